#!/bin/sh
# skipped_tests.sh over a ctest log of three tests, two of which skipped themselves (one in
# GoogleTest's words, one by its exit status and a "SKIP:" line): both named with their reason.
here=$(dirname "$0")
expected='2 tests skipped, not checked here:
  Charts.BothChartsRenderToPng: rsvg-convert is not installed (Debian: librsvg2-bin); the charts are not rendered
  package_contents: dpkg-deb is not installed'
got=$(sh "$here/skipped_tests.sh" "$here/last_test.log")
if [ "$got" != "$expected" ]; then
  printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$got"
  exit 1
fi
# A run where nothing skipped says nothing.
got=$(grep -v -e Skipped -e SKIP "$here/last_test.log" > "${TMPDIR:-/tmp}/no_skip.$$.log"; sh "$here/skipped_tests.sh" "${TMPDIR:-/tmp}/no_skip.$$.log")
rm -f "${TMPDIR:-/tmp}/no_skip.$$.log"
[ -z "$got" ] || { printf 'expected nothing, got:\n%s\n' "$got"; exit 1; }
echo ok
