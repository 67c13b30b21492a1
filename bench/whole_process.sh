#!/usr/bin/env bash
# Whole processes side by side, in rounds, over the century (36,525 days): the
# commands and the two report screens against `wc -l` of the station file and the plainly
# written awk programs beside this script (bench/awk/), then each ratio of the speed goals
# from the fastest runs and from the medians, and the peak memory of each command over the
# century and over four centuries.
#   bench/whole_process.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
solanta="$build/solanta"
writer="$build/bench/century_files"
network_writer="$build/bench/network_files"
rounds="$build/bench/rounds"

for program in "$solanta" "$writer" "$network_writer" "$rounds"; do
  [ -x "$program" ] || { echo "whole_process.sh: $program is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/solanta-whole-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/1" "$work/holes" "$work/4"
"$writer" "$work/1" 1
"$writer" "$work/4" 4
# The record with holes (0.5 % of the days and 5 % of the other readings missing) under the
# names of the complete one, so that the same commands read it.
ln "$work/1/CenturyHoles.agm" "$work/holes/Century.agm"
ln "$work/1/century_holes.csv" "$work/holes/century.csv"
ln "$work/1/Config.agm" "$work/1/inmet.txt" "$work/holes/"

for dir in "$work/1" "$work/holes"; do
  # Clima, "Relatório Geral" over the century, both screens; back to the main menu; then
  # Balanço Hídrico "Geral" with Penman, "Mensal" on the same file, and out of every menu.
  printf '12Century\rS\r1901\r2000\rS\rxok\r4' >"$dir/screens.keys"
  printf '411' >>"$dir/screens.keys"
  printf '1Century\rS\rx2635' >>"$dir/screens.keys"

  # Without Config.agm the report has no FAO-56 column, so it computes nothing per day.
  mkdir "$dir/bare"
  ln "$dir/Century.agm" "$dir/bare/Century.agm"
done

# The commands in rounds over the station file and the CSV of a directory: each round runs
# every command once, in turn, so that a spell in which this machine slows down (it doubles
# some runs of every reader at random) slows them all alike; the fastest run of each, the one
# the machine did not disturb, stands beside its median. The commands run without a shell,
# the screens with their keys as standard input.
measure() {  # directory, CSV file of the times
  local tab=$'\t'
  cat >"$1/commands.tsv" <<COMMANDS
wc -l${tab}true${tab}.${tab}wc -l Century.agm
report${tab}true${tab}.${tab}$solanta report Century --from 1901 --to 2000
report without FAO-56${tab}true${tab}bare${tab}$solanta report Century --from 1901 --to 2000
balance${tab}true${tab}.${tab}$solanta balance Century --method penman
screens${tab}true${tab}.${tab}$solanta <screens.keys
awk screens${tab}true${tab}.${tab}awk -f $here/awk/screens.awk Century.agm Century.agm
import${tab}rm -f Imported.agm${tab}.${tab}$solanta import Imported century.csv
import --from inmet${tab}rm -f Archive.agm${tab}.${tab}$solanta import Archive inmet.txt --from inmet
export${tab}true${tab}.${tab}$solanta export Century
awk csv sums${tab}true${tab}.${tab}awk -F, -f $here/awk/csv_sums.awk century.csv
COMMANDS
  (cd "$1" && "$rounds" "${ROUNDS:-30}" commands.tsv "$2")
}

# The fastest and the median run of a command, in ms: "fastest median".
times_of() {
  awk -F, -v name="$2" 'NR > 1 && $1 == name { printf "%.1f %.1f", $2 * 1000, $3 * 1000 }' "$1"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One row: the command's fastest and median, and both as a ratio to the yardstick's
# fastest and median (or, with "faster", the yardstick's over the command's).
row() {  # times CSV, label, command, yardstick, goal text, [faster]
  local own_min own_med yard_min yard_med
  read -r own_min own_med <<<"$(times_of "$1" "$3")"
  read -r yard_min yard_med <<<"$(times_of "$1" "$4")"
  if [ "${6:-}" = faster ]; then
    printf '  %-26s %7s %7s ms  %6sx %6sx faster than %-12s %s\n' "$2" "$own_min" "$own_med" \
      "$(ratio "$yard_min" "$own_min")" "$(ratio "$yard_med" "$own_med")" "$4" "$5"
  else
    printf '  %-26s %7s %7s ms  %6sx %6sx %-25s %s\n' "$2" "$own_min" "$own_med" \
      "$(ratio "$own_min" "$yard_min")" "$(ratio "$own_med" "$yard_med")" "$4" "$5"
  fi
}

summary() {  # title, times CSV
  local t=$2
  echo
  echo "$1: fastest and median run; each ratio against its yardstick, fastest and median"
  echo "(goal in brackets):"
  row "$t" "screens (scripted)" screens "awk screens" "(at least 10x)" faster
  row "$t" "screens (scripted)" screens "wc -l" "(at most 3x)"
  row "$t" "report (FAO-56 column)" report "wc -l" "(at most 2x)"
  row "$t" "report, no FAO-56 column" "report without FAO-56" "wc -l" ""
  row "$t" "balance --method penman" balance "wc -l" "(at most 1.5x)"
  row "$t" import import "awk csv sums" "(at most 1.5x)"
  row "$t" export export "awk csv sums" "(at most 1x)"
  read -r inmet_min inmet_med <<<"$(times_of "$t" "import --from inmet")"
  printf '  %-26s %7s %7s ms  (sixty years, 65,745 rows: well under a second)\n' "import --from inmet" "$inmet_min" \
    "$inmet_med"
  for yardstick in "wc -l" "awk screens" "awk csv sums"; do
    read -r y_min y_med <<<"$(times_of "$t" "$yardstick")"
    printf '  yardstick %-15s %7s %7s ms\n' "$yardstick" "$y_min" "$y_med"
  done
}

measure "$work/1" "$work/times.csv"
summary "The century" "$work/times.csv"
# The balance refuses a record without a complete year (every day with its ETo and rain),
# which the holes leave none of: it reads the whole file and then says so, exit status 1.
measure "$work/holes" "$work/holes-times.csv"
summary "The century with 5 % of its readings and 0.5 % of its days missing" "$work/holes-times.csv"

# The network: 600 station files of 60 years (13 million days, 4.5 GB) and the normals of
# all of them in one run, threads over the machine's cores, against `cat` of the same files
# on as many cores at once (xargs -P); then the run's peak memory.
network() {
  local dir="$work/network" cores tab=$'\t'
  cores=$(nproc)
  mkdir "$dir"
  "$network_writer" "$dir" "${NETWORK_STATIONS:-600}" "${NETWORK_YEARS:-60}"
  sed 's/$/.agm/' "$dir/names.txt" >"$dir/files.txt"
  cat >"$dir/commands.tsv" <<COMMANDS
cat${tab}true${tab}.${tab}xargs -P $cores -n 20 -a files.txt cat
normals${tab}true${tab}.${tab}$solanta normals $(tr '\n' ' ' <"$dir/names.txt")
COMMANDS
  (cd "$dir" && "$rounds" "${NETWORK_ROUNDS:-10}" commands.tsv "$work/network-times.csv")
  echo
  echo "The network: $(wc -l <"$dir/names.txt") stations of ${NETWORK_YEARS:-60} years," \
    "$(du -sh --apparent-size "$dir" | cut -f1)B, on $cores cores; fastest and median run:"
  row "$work/network-times.csv" "normals of every station" normals cat "(at most 1.5x)"
  read -r cat_min cat_med <<<"$(times_of "$work/network-times.csv" cat)"
  printf '  yardstick %-15s %7s %7s ms\n' "cat ($cores at once)" "$cat_min" "$cat_med"
  if [ -x /usr/bin/time ]; then
    (cd "$dir" && /usr/bin/time -f %M -o "$work/rss" "$solanta" normals $(tr '\n' ' ' <"$dir/names.txt") >/dev/null)
    printf '  peak resident memory of normals: %.1f MB (goal: under 64 MB)\n' "$(ratio "$(cat "$work/rss")" 1024)"
  fi
  rm -rf "$dir"
}
network

# Peak resident memory of one run over one and over four centuries.
if [ ! -x /usr/bin/time ]; then
  echo "peak memory skipped: /usr/bin/time is not installed (apt-get install time)"
  exit 0
fi
peak_kb() {  # directory, then the command's arguments
  local dir=$1
  shift
  (cd "$dir" && rm -f Imported.agm && /usr/bin/time -f %M -o "$work/rss" "$solanta" "$@" >/dev/null)
  cat "$work/rss"
}
echo
echo "Peak resident memory, one century and four (goal: under 10 MB, at most 20 % more for 4x):"
for command in report balance import archive export; do
  case $command in
    report) one=(report Century --from 1901 --to 2000); four=(report Century --from 1901 --to 2300) ;;
    balance) one=(balance Century --method penman); four=("${one[@]}") ;;
    import) one=(import Imported century.csv); four=("${one[@]}") ;;
    archive) one=(import Imported inmet.txt --from inmet); four=("${one[@]}") ;;
    export) one=(export Century); four=("${one[@]}") ;;
  esac
  a=$(peak_kb "$work/1" "${one[@]}")
  b=$(peak_kb "$work/4" "${four[@]}")
  printf '  %-8s %6.1f MB  %6.1f MB  (+%s %%)\n' "$command" "$(ratio "$a" 1024)" "$(ratio "$b" 1024)" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.0f", (b - a) * 100 / a }')"
done
