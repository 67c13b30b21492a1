#!/usr/bin/env bash
# The Debian package, built by CPack into a scratch directory: its files, its control
# fields and dependencies as dpkg-deb reads them, a stripped binary that runs, a man page
# that renders without warnings and a completion that bash loads; then `cmake --install
# --strip` (what `make install` runs) into a scratch prefix, which strips the binary too.
#   check_package.sh BUILD_DIR CPACK_COMMAND CMAKE_COMMAND VERSION
set -euo pipefail
build=$1 cpack=$2 cmake=$3 version=$4
for tool in dpkg-deb readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[[ $(wc -l <<<"$deb") -eq 1 && -n $deb ]] || fail "expected one package, found: $deb"
echo "package: ${deb##*/}"

# The files (directories aside), exactly these.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
cat >"$work/expected" <<'LIST'
./usr/bin/solanta
./usr/share/bash-completion/completions/solanta
./usr/share/doc/solanta/README.md
./usr/share/doc/solanta/changelog.Debian.gz
./usr/share/doc/solanta/copyright
./usr/share/doc/solanta/doc/images/balanco.png
./usr/share/doc/solanta/doc/images/clima.png
./usr/share/doc/solanta/doc/manual.md
./usr/share/man/man1/solanta.1.gz
LIST
diff -u "$work/expected" "$work/files" || fail "file list"
dpkg-deb -c "$deb" | awk '{print $2}' | sort -u | grep -qvx 'root/root' && fail "files not owned by root"

# Control fields.
[[ $(dpkg-deb -f "$deb" Package) == solanta ]] || fail "Package"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "Version"
[[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(sed 's/ *([^)]*)//g' <<<"$depends" | tr ',' '\n' | tr -d ' ')
for package in libncursesw6 libtinfo6 libstdc++6 libc6; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
done

# The description names every command.
description=$(dpkg-deb -f "$deb" Description)
for command in config import export truncate report balance check; do
  grep -qw "$command" <<<"$description" || fail "the description does not name $command"
done

# The files themselves.
dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/solanta
readelf -S "$binary" | grep -q '\.symtab' && fail "the packaged binary is not stripped"
[[ $("$binary" --version) == "solanta $version" ]] || fail "solanta --version"
page=$work/root/usr/share/man/man1/solanta.1.gz
gzip -t "$page" || fail "man page is no gzip file"
if command -v groff >/dev/null; then
  warnings=$(zcat "$page" | groff -man -Tutf8 -K utf8 -ww -z 2>&1) || fail "groff"
  [[ -z $warnings ]] || fail "man page warnings: $warnings"
  zcat "$page" | groff -man -Tutf8 -K utf8 -P-bcou 2>/dev/null | grep -q '^NOME' || fail "man page has no NOME section"
fi
bash -c "source '$work/root/usr/share/bash-completion/completions/solanta' && complete -p solanta" >/dev/null ||
  fail "the completion does not load"
grep -q 'Copyright' "$work/root/usr/share/doc/solanta/copyright" || fail "copyright"
doc=$work/root/usr/share/doc/solanta
# The changelog: gzip, and its newest entry is this version.
gzip -t "$doc/changelog.Debian.gz" || fail "changelog.Debian.gz is no gzip file"
[[ $(zcat "$doc/changelog.Debian.gz" | head -n 1) == "solanta ($version) "* ]] ||
  fail "changelog.Debian.gz does not start with version $version"
zcat "$doc/changelog.Debian.gz" | grep -qE '^ -- .+ <.+>  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} ' ||
  fail "changelog.Debian.gz has no trailer line"
# Every picture the packaged README links, and the manual it links, is in the package,
# where the link points.
grep -o '!\[[^]]*\]([^)]*)' "$doc/README.md" | sed 's/.*(\(.*\))/\1/' >"$work/images"
[[ -s $work/images ]] || fail "the README links no picture"
grep -o '\](doc/[^)#]*' "$doc/README.md" | sed 's/^](//' | sort -u >"$work/links"
grep -qx 'doc/manual.md' "$work/links" || fail "the README does not link the manual"
while read -r linked; do
  [[ -f $doc/$linked ]] || fail "the packaged README links $linked, which the package lacks"
  cmp -s "$doc/$linked" "$(dirname "$0")/../../$linked" || fail "$linked differs from the checkout's"
done < <(sort -u "$work/images" "$work/links")

# make install: stripped as well.
"$cmake" --install "$build" --prefix "$work/prefix" --strip >/dev/null || fail "cmake --install --strip"
readelf -S "$work/prefix/bin/solanta" | grep -q '\.symtab' && fail "the installed binary is not stripped"
[[ -f $work/prefix/share/man/man1/solanta.1.gz ]] || fail "installed man page"
echo "ok"
