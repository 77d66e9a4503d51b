#!/usr/bin/env bash
# The SQL engine against the sqlite3 shell on the same rows, side by side:
#   bench/engine-join.sh [BUILD_DIR] [DATA_DIR] [ORDERS]
# (a) a fresh process (with the cache of loaded tables warm, and with it off) reading an
#     ORDERS.DBF of ORDERS rows (1,000,000 unless given) and a 100,000-row CUSTOMER.DB (from
#     qdl-sample-gen) and running a filtered, grouped join, against the shell on a SQLite file
#     already holding both tables;
# (b) side by side in turns: the same statement again in one process (CUSTOMER stays loaded,
#     keyed by its link field; ORDERS, the biggest, is read in place each time, grouped in
#     ranges on as many connections as the engine takes, and again on one), a fresh process
#     with the cache warm, the shell, and DuckDB warm (the npm package @duckdb/node-api, the
#     statement again in one process) on its own database file and reading the CSV dumps;
# then a selective filter of ORDERS.DBF alone (its conditions tested in the scan), moving to the
# last record of a 1,000,000-row result against moving to the second, and peak memory against
# the tables' file size.
set -euo pipefail
build=${1:-build/release}
data=${2:-build/bench-data}
orders=${3:-1000000}
bench=$build/bench/qdl-bench-engine
if [[ ! -f $data/ORDERS.DBF || ! -f $data/bench.sqlite ]]; then
  "$build/bench/qdl-sample-gen" "$data" --orders "$orders" --customers 100000
  "$bench" sqlite "$data"
fi
data=$(cd "$data" && pwd)
# DuckDB for comparison only: installed beside the build, never part of the program.
duck=$(mkdir -p "$build/duckdb-node" && cd "$build/duckdb-node" && pwd)
if [[ ! -d $duck/node_modules/@duckdb/node-api ]]; then
  echo '{"private": true}' >"$duck/package.json"
  npm install --prefix "$duck" --no-audit --no-fund @duckdb/node-api >/dev/null
fi
# Node finds the package from the script's folder.
cp "$(dirname "${BASH_SOURCE[0]}")/duckdb-join.mjs" "$duck/"
duckdb=(node "$duck/duckdb-join.mjs")
for table in ORDERS.DBF CUSTOMER.DB; do
  csv=$data/${table%.*}.csv
  [[ -f $csv ]] || "$build/bench/qdl-dump-table" "$data/$table" >"$csv"
done
if [[ ! -f $data/bench.duckdb ]]; then
  rm -f "$data/bench.duckdb.part"
  "${duckdb[@]}" setup "$data" >/dev/null
  mv "$data/bench.duckdb.part" "$data/bench.duckdb"
fi
# The cache of loaded tables goes beside the data, not into the home folder.
export XDG_CACHE_HOME=$data/cache
cat >"$data/join.sql" <<SQL
SELECT C.State, COUNT(*), SUM(O.AMOUNT), AVG(O.AMOUNT)
  FROM CUSTOMER C, ORDERS O
 WHERE C.CustNo = O.CUSTNO AND O.AMOUNT > 100 AND O.PAID = 1
 GROUP BY C.State ORDER BY C.State;
SQL
echo "== the engine's result, then the shell's"
"$bench" query "$data" 1 | head -n 1
sqlite3 "$data/bench.sqlite" <"$data/join.sql" | head -n 3
"${duckdb[@]}" query "$data" file 1 | sed -n 2p
"${duckdb[@]}" query "$data" csv 1 | sed -n 2p
echo "== (a) fresh process against the sqlite3 shell"
hyperfine --warmup 1 --runs 5 \
  -n engine "$bench query $data 1" \
  -n engine-nocache "$bench query $data 1 nocache" \
  -n sqlite3 "sqlite3 $data/bench.sqlite < $data/join.sql"
echo "== (b) side by side: the statement again in one process, a fresh process, the shell, DuckDB"
# Five rounds, each: a process running the statement four times (the median of runs 2 to 4), the
# same grouped on one connection, a
# fresh process running it once with the cache of loaded tables warm (wall time), the shell,
# and DuckDB warm (the median of runs 2 to 4 in one process) on its file and on the CSV dumps.
# On a shared machine they take turns so that all meet the same load.
export LC_ALL=C.UTF-8
rounds=$data/rounds.txt
: >"$rounds"
wall() {
  /usr/bin/time -o "$data/wall.time" -f '%e' "$@" >/dev/null
  awk '{ printf "%d", $1 * 1000 }' "$data/wall.time"
}
warm() { sed -n 's/^run [234]: \([0-9]*\) ms.*/\1/p' | sort -n | sed -n 2p; }
for round in 1 2 3 4 5; do
  again=$("$bench" query "$data" 4 | warm)
  one=$("$bench" query "$data" 4 one | warm)
  fresh=$(wall "$bench" query "$data" 1)
  shell=$(wall sqlite3 "$data/bench.sqlite" <"$data/join.sql")
  duckfile=$("${duckdb[@]}" query "$data" file 4 | warm)
  duckcsv=$("${duckdb[@]}" query "$data" csv 4 | warm)
  echo "  round $round: again in one process $again ms (on one connection $one ms)," \
    "fresh process $fresh ms, sqlite3 $shell ms, DuckDB file $duckfile ms, DuckDB CSV $duckcsv ms"
  echo "$again $fresh $shell $duckfile $duckcsv $one" >>"$rounds"
done
# Medians of the rounds, and the median of each round's ratio (which the load shifts less).
median() { sort -g | sed -n 3p; }
column() { cut -d' ' -f"$1" "$rounds" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ printf "%.3f\n", $a / $b }' "$rounds" | median; }
echo "  medians: again $(column 1) ms (one connection $(column 6) ms), fresh $(column 2) ms," \
  "sqlite3 $(column 3) ms, DuckDB file $(column 4) ms, DuckDB CSV $(column 5) ms"
echo "  ratios: again/sqlite3 $(ratio 1 3), one connection/sqlite3 $(ratio 6 3)," \
  "again/one connection $(ratio 1 6), fresh/sqlite3 $(ratio 2 3), fresh/again $(ratio 2 1)"
echo "  ratios: again/DuckDB file $(ratio 1 4), again/DuckDB CSV $(ratio 1 5)"
# The peak memory of one run against the size of the tables, grouped on several connections
# and on one.
"$bench" query "$data" 1 | tail -n 2
"$bench" query "$data" 1 one | tail -n 1
echo "== a selective, grouped filter of ORDERS.DBF alone, read in place (median of runs 2 to 4)"
echo "  $("$bench" filter "$data" 4 | warm) ms"
echo "== moving in the result of every record of ORDERS.DBF"
"$bench" move "$data"
