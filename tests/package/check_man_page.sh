#!/usr/bin/env bash
# The man page made from the manual: groff reads it without a warning, and it has the
# sections a reader looks for. Usage: check_man_page.sh PAGE.1 (exit 77: no groff here).
set -euo pipefail
page=$1
if ! command -v groff >/dev/null; then
  echo "SKIP: groff is not installed (Debian: groff), so the man page is not read through it"
  exit 77
fi
fail() {
  echo "FAIL: $*"
  exit 1
}
[[ -s $page ]] || fail "$page is missing or empty"
warnings=$(groff -man -Tutf8 -K utf8 -ww -z "$page" 2>&1) || fail "groff failed: $warnings"
[[ -z $warnings ]] || fail "groff warns: $warnings"
text=$(groff -man -Tutf8 -K utf8 -P-bcou "$page" 2>/dev/null)
for section in NOME SINOPSE DESCRIÇÃO TECLAS COMANDOS COLUNAS ARQUIVOS EXEMPLOS "STATUS DE SAÍDA"; do
  grep -q "^$section\$" <<<"$text" || fail "the man page has no section $section"
done
echo "ok"
