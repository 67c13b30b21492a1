#!/usr/bin/env bash
# The fault sweeps over the real program's writers, through strace: every write path stopped
# by SIGKILL and by SIGTERM at each of its system calls in turn, and EIO given back by each
# stat, open, read, write, fsync and rename it makes, one at a time. After each run a reader
# (`export`, or `config` for Config.agm) looks at the file, then the next writer clears what
# was left, and the script checks that
#   - the file is the old one or the new one, byte for byte (never anything in between);
#   - a run that ended with status 0 left the new one, and one that left the new one ended
#     with status 0 (a SIGTERM or an EIO after the commit never fails a write that is done;
#     only a SIGKILL, which nothing catches, may end such a run with 137);
#   - the reader in between saw what stayed: the old file's contents while the write was
#     not committed, the new one's once it was.
#   bench/fault_sweeps.sh BUILD_DIR [PATH...]     (paths: append start replace truncate config)
# Prints one line of counts a path and sweep, and every run that broke a rule; exits 1 if any did.
set -uo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
solanta="$build/solanta"
[ -x "$solanta" ] || { echo "fault_sweeps.sh: $solanta is missing; build first" >&2; exit 1; }
command -v strace >/dev/null || { echo "fault_sweeps.sh: needs strace (Debian: strace)" >&2; exit 1; }
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(append start replace truncate config)

work=$(mktemp -d "${TMPDIR:-/tmp}/solanta-sweeps-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

header="data,seco,umido,max,min,insolacao,chuva,eca,vento"
rows() {  # rows FIRST_DAY COUNT: COUNT days of January 2000 from FIRST_DAY on
  local d
  for ((d = $1; d < $1 + $2; d++)); do echo "$d/1/2000,25,20,30,18,8,0,5,10"; done
}
"$solanta" config --lat -22.7 --lon -47.6 --alt 546 >/dev/null
cp Config.agm config.old
{ echo "$header"; rows 1 5; } >base.csv
{ echo "$header"; rows 6 5; } >more.csv
{ echo "$header"; rows 3 2 | sed 's/,25,/,27,/'; } >replace.csv
echo "$header" >none.csv
"$solanta" import F base.csv >/dev/null
cp F.agm F.old

# The old and new file of each path, made once without faults.
expected() {  # expected PATH: leaves old.bytes (or none) and new.bytes
  rm -f F.agm old.bytes new.bytes .F.agm.* F.agm.~*
  cp config.old Config.agm
  case $1 in
    config) cp Config.agm old.bytes; "$solanta" config --lat -10.5 --lon -47.6 --alt 546 >/dev/null; cp Config.agm new.bytes ;;
    start) run_path start >/dev/null 2>&1; cp F.agm new.bytes ;;
    *) cp F.old F.agm; cp F.agm old.bytes; run_path "$1" >/dev/null 2>&1; cp F.agm new.bytes ;;
  esac
}
prepare() {  # the files as they were before the path's write
  rm -f F.agm .F.agm.* .Config.agm.* F.agm.~* Config.agm.~*
  cp config.old Config.agm
  case $1 in start | config) ;; *) cp F.old F.agm ;; esac
}
run_path() {  # run_path PATH [strace options...]: the write, under strace when options are given
  local path=$1
  shift
  local wrap=()
  [ $# -gt 0 ] && wrap=(strace -f -qq -o /dev/null "$@")
  case $path in
    append | start) "${wrap[@]}" "$solanta" import F more.csv ;;
    replace) "${wrap[@]}" "$solanta" import F replace.csv --replace ;;
    truncate) "${wrap[@]}" "$solanta" truncate F --after 3/1/2000 ;;
    config) "${wrap[@]}" "$solanta" config --lat -10.5 --lon -47.6 --alt 546 ;;
  esac
}
target() { [ "$1" = config ] && echo Config.agm || echo F.agm; }
reader() {  # what a reader shows of the path's file
  if [ "$1" = config ]; then "$solanta" config 2>/dev/null; else "$solanta" export F 2>/dev/null; fi
}
shown_of() {  # shown_of PATH BYTES_FILE: what a reader shows of a file holding those bytes
  local keep
  keep=$(mktemp -d "$work/shown-XXXXXX")
  (cd "$keep" && cp "$work/config.old" Config.agm && { [ -f "$work/$2" ] && cp "$work/$2" "$(target "$1")"; } &&
    if [ "$1" = config ]; then "$solanta" config 2>/dev/null; else "$solanta" export F 2>/dev/null; fi)
  rm -rf "$keep"
}
clear_leftovers() {  # the next writer of the file
  if [ "$1" = config ]; then "$solanta" config >/dev/null 2>&1; else "$solanta" import F none.csv >/dev/null 2>&1; fi
}

failures=0
# One run: the write under the fault, then the reader, the next writer and the checks.
one_run() {  # one_run PATH LABEL STRACE_OPTIONS...
  local path=$1 label=$2
  shift 2
  prepare "$path"
  run_path "$path" "$@" >/dev/null 2>&1
  local status=$?
  local shown
  shown=$(reader "$path")
  clear_leftovers "$path"
  local file
  file=$(target "$path")
  local state=bad
  if [ ! -e "$file" ] && [ ! -e old.bytes ]; then state=old
  elif [ -e "$file" ] && [ -e old.bytes ] && cmp -s "$file" old.bytes; then state=old
  elif [ -e "$file" ] && cmp -s "$file" new.bytes; then state=new
  fi
  local why=""
  [ $state = bad ] && why="the file is neither old nor new"
  [ $state = old ] && [ $status -eq 0 ] && why="status 0, the file old"
  # A SIGKILL after the commit ends the run with 137 and the file new: nothing can catch it.
  [ $state = new ] && [ $status -ne 0 ] && [ "${label#SIGKILL}" = "$label" ] && why="status $status, the file new"
  if [ $state = old ] && [ "$shown" != "$shown_old" ]; then why="${why:+$why; }the reader saw other than the old file"; fi
  if [ $state = new ] && [ "$shown" != "$shown_new" ]; then why="${why:+$why; }the reader saw other than the new file"; fi
  if [ -n "$why" ]; then
    echo "  $path $label: $why (status $status)"
    failures=$((failures + 1))
    count_bad=$((count_bad + 1))
  elif [ $state = old ]; then count_old=$((count_old + 1))
  else count_new=$((count_new + 1))
  fi
}

for path in "${paths[@]}"; do
  expected "$path"
  shown_old=""
  [ -e old.bytes ] && shown_old=$(shown_of "$path" old.bytes)
  shown_new=$(shown_of "$path" new.bytes)
  # The system calls of the write, by name, in the order made.
  prepare "$path"
  strace -f -qq -o "$work/calls" "$solanta" $(case $path in
    append | start) echo import F more.csv ;;
    replace) echo import F replace.csv --replace ;;
    truncate) echo truncate F --after 3/1/2000 ;;
    config) echo config --lat -10.5 --lon -47.6 --alt 546 ;;
  esac) >/dev/null 2>&1
  mapfile -t names < <(sed -nE 's/^([0-9]+ +)?([a-z_0-9]+)\(.*/\2/p' "$work/calls" | grep -v '^exit_group$')
  declare -A seen=()
  for signal in SIGKILL SIGTERM; do
    count_old=0 count_new=0 count_bad=0
    seen=()
    for name in "${names[@]}"; do
      seen[$name]=$((${seen[$name]:-0} + 1))
      one_run "$path" "$signal at $name #${seen[$name]}" -e "inject=$name:signal=$signal:when=${seen[$name]}"
    done
    echo "$path: $signal at each of ${#names[@]} system calls: $count_old old, $count_new new, $count_bad broken"
  done
  count_old=0 count_new=0 count_bad=0
  total=0
  for class in "newfstatat statx lstat stat fstat" "openat open" "read pread64" "write pwrite64" \
               "fsync fdatasync" "rename renameat renameat2 link"; do
    for name in $class; do
      calls=$(printf '%s\n' "${names[@]}" | grep -cx "$name")
      for ((i = 1; i <= calls; i++)); do
        one_run "$path" "EIO at $name #$i" -e "inject=$name:error=EIO:when=$i"
        total=$((total + 1))
      done
    done
  done
  echo "$path: EIO at each of $total stat, open, read, write, fsync and rename calls: $count_old old, $count_new new, $count_bad broken"
done
[ $failures -eq 0 ]
