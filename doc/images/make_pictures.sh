#!/usr/bin/env bash
# The README's two charts, from a made-up but plausible year (make_sample_record.py) put
# through the program as a user would: the site typed on the configuration screen, the year
# imported, both reports drawn and turned into PNG (rsvg-convert, Debian package librsvg2-bin).
#   doc/images/make_pictures.sh [PROGRAM]     (default: build/solanta, after make)
set -euo pipefail
images=$(cd "$(dirname "$0")" && pwd)
solanta=$(realpath "${1:-$images/../../build/solanta}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# "3. Altera Configuração": Class A pan fetch 10 m, albedo 0.23, latitude 22.7° S, altitude
# 546 m, longitude 47.6° W, Angström a 0.25 and b 0.5, CAD 100, Penman and radiation
# corrections 1; then "5. Sair".
printf '%b' 3 '10\r' '0,23\r' '-22,7\r' '546\r' '-47,6\r' '0,25\r' '0,5\r' '100\r' '1\r' '1\r' 5 |
  "$solanta" >/dev/null

python3 "$images/make_sample_record.py" --year 2024 --seed 2 >dias.csv
"$solanta" import Piracicaba dias.csv
"$solanta" report Piracicaba --from 2024 --to 2024 --method penman --svg clima.svg >/dev/null
"$solanta" balance Piracicaba --method penman --svg balanco.svg >/dev/null
rsvg-convert -o "$images/clima.png" clima.svg
rsvg-convert -o "$images/balanco.png" balanco.svg
echo "written: $images/clima.png $images/balanco.png"
