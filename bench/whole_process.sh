#!/usr/bin/env bash
# Whole processes side by side in one hyperfine run over the century (36,525 days): the
# commands and the two report screens against `wc -l` of the station file and the awk
# one-liners beside this script (bench/awk/), then each ratio of the speed goals, and the
# peak memory of each command over the century and over four centuries.
#   bench/whole_process.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
solanta="$build/solanta"
writer="$build/bench/century_files"

if ! command -v hyperfine >/dev/null 2>&1; then
  echo "whole-process comparison skipped: hyperfine is not installed (apt-get install hyperfine)"
  exit 0
fi
for program in "$solanta" "$writer"; do
  [ -x "$program" ] || { echo "whole_process.sh: $program is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/solanta-whole-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/1" "$work/4"
"$writer" "$work/1" 1
"$writer" "$work/4" 4

# Clima, "Relatório Geral" over the century, both screens; back to the main menu; then
# Balanço Hídrico "Geral" with Penman, "Mensal" on the same file, and out of every menu.
printf '12Century\rS\r1901\r2000\rS\rxok\r4' >"$work/1/screens.keys"
printf '411' >>"$work/1/screens.keys"
printf '1Century\rS\rx2635' >>"$work/1/screens.keys"

# Without Config.agm the report has no FAO-56 column, so it computes nothing per day.
mkdir "$work/1/bare"
ln "$work/1/Century.agm" "$work/1/bare/Century.agm"

cd "$work/1"
awk_monthly="awk -f $here/awk/monthly_sums.awk Century.agm"
awk_csv="awk -F, -f $here/awk/csv_sums.awk century.csv"
hyperfine --style basic --warmup 3 --min-runs 20 --export-csv "$work/times.csv" \
  -p true -n "wc -l" "wc -l Century.agm" \
  -p true -n "report" "$solanta report Century --from 1901 --to 2000" \
  -p true -n "report without FAO-56" "cd bare && $solanta report Century --from 1901 --to 2000" \
  -p true -n "balance" "$solanta balance Century --method penman" \
  -p true -n "screens" "$solanta <screens.keys" \
  -p true -n "awk monthly sums" "$awk_monthly" \
  -p "rm -f Imported.agm" -n "import" "$solanta import Imported century.csv" \
  -p "rm -f Archive.agm" -n "import --from inmet" "$solanta import Archive inmet.txt --from inmet" \
  -p true -n "export" "$solanta export Century" \
  -p true -n "awk csv sums" "$awk_csv"

# Median of each command, in ms, by name.
median() { awk -F, -v name="$1" 'NR > 1 && $1 == name { printf "%.1f", $4 * 1000 }' "$work/times.csv"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
wc_ms=$(median "wc -l")
awk_monthly_ms=$(median "awk monthly sums")
awk_csv_ms=$(median "awk csv sums")
echo
echo "Medians; each ratio against its yardstick (goal in brackets):"
printf '  %-26s %8s ms  %5sx wc -l            (at most 3x)\n' "report (FAO-56 column)" "$(median report)" "$(ratio "$(median report)" "$wc_ms")"
printf '  %-26s %8s ms  %5sx wc -l            (at most 3x)\n' "report, no FAO-56 column" "$(median "report without FAO-56")" \
  "$(ratio "$(median "report without FAO-56")" "$wc_ms")"
printf '  %-26s %8s ms  %5sx wc -l            (at most 3x)\n' "balance --method penman" "$(median balance)" "$(ratio "$(median balance)" "$wc_ms")"
printf '  %-26s %8s ms  %5sx wc -l            (at most 5x)\n' "screens (scripted)" "$(median screens)" "$(ratio "$(median screens)" "$wc_ms")"
printf '  %-26s %11s  %5sx faster than awk   (at least 10x)\n' "" "" "$(ratio "$awk_monthly_ms" "$(median screens)")"
printf '  %-26s %8s ms  %5sx awk csv sums      (at most 2x)\n' import "$(median import)" "$(ratio "$(median import)" "$awk_csv_ms")"
printf '  %-26s %8s ms  (sixty years, 65,745 rows: well under a second)\n' "import --from inmet" "$(median "import --from inmet")"
printf '  %-26s %8s ms  %5sx awk csv sums      (at most 2x)\n' export "$(median export)" "$(ratio "$(median export)" "$awk_csv_ms")"
printf '  yardsticks: wc -l %s ms, awk monthly sums %s ms, awk csv sums %s ms\n' "$wc_ms" "$awk_monthly_ms" "$awk_csv_ms"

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
