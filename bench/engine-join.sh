#!/usr/bin/env bash
# The SQL engine against the sqlite3 shell on the same rows, side by side:
#   bench/engine-join.sh [BUILD_DIR] [DATA_DIR]
# (a) a fresh process loading a 1,000,000-row ORDERS.DBF and a 100,000-row CUSTOMER.DB and
#     running a filtered, grouped join, against the shell on a SQLite file holding both tables;
# (b) the same statement again in the same process (tables kept in memory);
# then moving to the last record of a 1,000,000-row result against moving to the second, and
# peak memory against the tables' file size.
set -euo pipefail
build=${1:-build/default}
data=${2:-build/bench-data}
bench=$build/bench/qdl-bench-engine
[[ -f $data/ORDERS.DBF && -f $data/bench.sqlite ]] || "$bench" generate "$data"
data=$(cd "$data" && pwd)
cat >"$data/join.sql" <<SQL
SELECT C.State, COUNT(*), SUM(O.Amount), AVG(O.Amount)
  FROM CUSTOMER C, ORDERS O
 WHERE C.CustNo = O.CustNo AND O.Amount > 100 AND O.Paid = 1
 GROUP BY C.State ORDER BY C.State;
SQL
echo "== (a) fresh process against the sqlite3 shell"
hyperfine --warmup 1 --runs 5 \
  -n engine "$bench query $data 1" \
  -n sqlite3 "sqlite3 $data/bench.sqlite < $data/join.sql"
echo "== (b) the same statement again in one process"
"$bench" query "$data" 6
echo "== moving in a 1,000,000-row result"
"$bench" move "$data"
