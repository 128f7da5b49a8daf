#!/usr/bin/env bash
# The tools a user would pick instead of kelmora, raced on the bench's typical file. Run by hand
# (neither CI nor the build runs it); it needs hyperfine, mawk, gawk, datamash, sqlite3, miller,
# nodejs and npm from Debian, and the bench preset built. DuckDB and Polars come from the npm
# registry, at the versions below, into the race's own directory. Each contender must give
# kelmora's answer, or the race stops.
#
#   bench/versenytarsak.sh [records = 10000000] [rounds = 7]
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-10000000}
korok=${2:-7}
mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT
f=$mappa/ugyfelek.txt
build/bench/bin/kelmora_meres --fajl "$f" "$n"
echo "$f" >"$mappa/nev"
cat >"$mappa/import.sql" <<SQL
CREATE TABLE t(id TEXT, bal INTEGER);
.separator ;
.import $f t
SQL
sqlite3 "$mappa/db" <"$mappa/import.sql"
npm install --prefix "$mappa/npm" --no-audit --no-fund --no-save --loglevel=error \
  @duckdb/node-api@1.5.6-r.1 nodejs-polars@0.25.2 nodejs-polars-linux-x64-gnu@0.25.2
export NODE_PATH=$mappa/npm/node_modules

awk_parancs='{b=$2+0} b>=0 && (!f || b<m) {m=b; id=$1; f=1} END{print (f ? "Volt ilyen: " id : "Nem volt ilyen!")}'
declare -A parancs=(
  [kelmora]="build/bench/bin/kelmora <'$mappa/nev' | tail -n 1"
  [wc]="wc -l '$f'"
  [mawk]="mawk -F';' '$awk_parancs' '$f'"
  [gawk]="gawk -F';' '$awk_parancs' '$f'"
  [datamash]="m=\$(grep -v ';-' '$f' | datamash -t';' min 2); echo \"Volt ilyen: \$(grep -m1 \";\$m\\\$\" '$f' | cut -d';' -f1)\""
  [sqlite3]="echo \"Volt ilyen: \$(sqlite3 '$mappa/db' 'SELECT id FROM t WHERE bal >= 0 ORDER BY bal, rowid LIMIT 1')\""
  [duckdb]="node bench/kerdes_duckdb.js '$f'"
  [polars]="node bench/kerdes_polars.js '$f'"
  [miller]="echo \"Volt ilyen: \$(mlr --icsv --onidx --ifs ';' --implicit-csv-header filter '\$2 >= 0' then sort -n 2 then head -n 1 then cut -f 1 '$f')\""
)
sorrend=(kelmora wc mawk gawk datamash sqlite3 duckdb polars miller)

valasz=$(bash -c "${parancs[kelmora]}")
for nev in "${sorrend[@]}"; do
  [ "$nev" = wc ] && continue
  kapott=$(bash -c "${parancs[$nev]}")
  [ "$kapott" = "$valasz" ] || { echo "$nev answered '$kapott', kelmora '$valasz'" >&2; exit 1; }
done
echo "every contender answers: $valasz"
args=()
for nev in "${sorrend[@]}"; do args+=(-n "$nev" "${parancs[$nev]}"); done
hyperfine --warmup 1 --runs "$korok" --export-markdown "$mappa/eredmeny.md" "${args[@]}" >/dev/null
cat "$mappa/eredmeny.md"
