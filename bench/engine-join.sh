#!/usr/bin/env bash
# The SQL engine against the sqlite3 shell on the same rows, side by side:
#   bench/engine-join.sh [BUILD_DIR] [DATA_DIR] [ORDERS]
# (a) a fresh process (with the cache of loaded tables warm, and with it off) reading an ORDERS.DBF of ORDERS rows (1,000,000 unless given) and a
#     100,000-row CUSTOMER.DB (from qdl-sample-gen) and running a filtered, grouped join, against
#     the shell on a SQLite file already holding both tables;
# (b) the same statement again in the same process (CUSTOMER stays loaded with the index of its
#     link field; ORDERS, the biggest, is read in place each time);
# then moving to the last record of a 1,000,000-row result against moving to the second, and
# peak memory against the tables' file size.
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
echo "== (a) fresh process against the sqlite3 shell"
hyperfine --warmup 1 --runs 5 \
  -n engine "$bench query $data 1" \
  -n engine-nocache "$bench query $data 1 nocache" \
  -n sqlite3 "sqlite3 $data/bench.sqlite < $data/join.sql"
echo "== (b) the same statement again in one process, then the shell three times"
"$bench" query "$data" 6
for run in 1 2 3; do /usr/bin/time -f "sqlite3: %e s" sqlite3 "$data/bench.sqlite" <"$data/join.sql" >/dev/null; done
echo "== moving in a 1,000,000-row result"
"$bench" move "$data"
