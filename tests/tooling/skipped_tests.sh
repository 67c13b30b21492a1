#!/bin/sh
# Names each test of the last ctest run that skipped itself, with the reason it gave, so that
# "make test" says what it did not check (a chart test without rsvg-convert, a test that needs
# root, the package test without dpkg-deb). Reads ctest's log (Testing/Temporary/LastTest.log); says nothing when none skipped.
log=${1:-Testing/Temporary/LastTest.log}
[ -r "$log" ] || exit 0
awk '
  / Testing: / { name = $0; sub(/^.* Testing: /, "", name) }
  /: Skipped$/ { skipped = 1; next }
  /^SKIP: / { reasons[name] = substr($0, 7) }
  skipped { reasons[name] = $0; skipped = 0 }
  END {
    count = 0
    for (n in reasons) count++
    if (count == 0) exit
    print count " test" (count == 1 ? "" : "s") " skipped, not checked here:"
    fflush()
    for (n in reasons) print "  " n ": " reasons[n] | "sort"
    close("sort")
  }
' "$log"
