#!/usr/bin/env bash
# A report and a query over a PostgreSQL server table, side by side with psql:
#   QDL_TEST_POSTGRES="host=127.0.0.1 port=5432 user=postgres dbname=postgres" \
#     bench/server-benchmark.sh [BUILD_DIR] [ROWS]
# (1) the first and the last preview page of a report over a 10,000,000-row table (time and peak
#     memory) against psql forming the count and the sum of the same statement;
# (2) quendel --query of 1,000,000 rows against psql --csv;
# (3) the first page of the same report sorted on amount (descending) against psql running the
#     sorted statement with LIMIT 60;
# (4) quendel --query of 5,000,000 rows with a timestamp column against psql --csv.
# The table bench_orders is made once in the database of the connection string.
set -euo pipefail
build=${1:-build/release}
rows=${2:-10000000}
conninfo=${QDL_TEST_POSTGRES:?set QDL_TEST_POSTGRES to a libpq connection string}
quendel=$build/src/main/quendel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

have=$(psql "$conninfo" -Atc "SELECT count(entered) FROM bench_orders" 2>/dev/null || echo 0)
if [[ "$have" != "$rows" ]]; then
  echo "making bench_orders with $rows rows"
  psql "$conninfo" -q <<SQL
DROP TABLE IF EXISTS bench_orders;
CREATE TABLE bench_orders AS
  SELECT i AS orderno, 1000 + i % 100000 AS custno, DATE '2020-01-01' + i % 1500 AS saledate,
         (ARRAY['UPS', 'FedEx', 'DHL', 'Post'])[1 + i % 4]::varchar(7) AS shipvia,
         round((i % 100000) / 7.0, 2)::numeric(12,2) AS amount,
         TIMESTAMP '2020-01-01 08:00:00' + i * INTERVAL '7.25 seconds' AS entered
  FROM generate_series(1, $rows) AS s(i);
ANALYZE bench_orders;
SQL
fi

# The alias of the connection string's database.
alias_lines=$(python3 - "$conninfo" <<'PY'
import sys
parts = dict(p.split('=', 1) for p in sys.argv[1].split())
keys = {'host': 'Host', 'port': 'Port', 'dbname': 'Database', 'user': 'User'}
print('[Alias BENCH]\nDriver=POSTGRES')
for key, name in keys.items():
    if key in parts:
        print(f'{name}={parts[key]}')
PY
)
printf '%s\nAllowPrivilegedRole=Y\n' "$alias_lines" >"$work/engine.ini"

echo "== (1) preview pages of a report over $rows server rows"
"$build/bench/qdl-bench-report" server "$work/engine.ini" BENCH bench_orders
statement="SELECT orderno, custno, saledate, shipvia, amount FROM bench_orders"
hyperfine --warmup 1 --runs 5 \
  -n "psql count and sum" "psql '$conninfo' -Atc \"SELECT count(*), sum(amount) FROM ($statement) q\""

echo "== (2) 1,000,000 rows as CSV"
query="$statement WHERE orderno <= 1000000"
hyperfine --warmup 1 --runs 5 \
  -n "quendel --query" "$quendel --engine-config $work/engine.ini --query \"$query\" --database BENCH >$work/q.csv" \
  -n "psql --csv" "psql '$conninfo' --csv -c \"$query\" >$work/p.csv"
command time -f "quendel --query peak memory: %M KB" \
  "$quendel" --engine-config "$work/engine.ini" --query "$query" --database BENCH >"$work/q.csv"
echo "rows: quendel $(($(wc -l <"$work/q.csv") - 1)), psql $(($(wc -l <"$work/p.csv") - 1))"

echo "== (3) the first page of the report sorted on amount"
"$build/bench/qdl-bench-report" server "$work/engine.ini" BENCH bench_orders amount
hyperfine --warmup 1 --runs 5 \
  -n "psql sorted, LIMIT 60" "psql '$conninfo' -Atc \"$statement ORDER BY amount DESC LIMIT 60\" >/dev/null"

echo "== (4) 5,000,000 rows with a timestamp column as CSV"
wide="SELECT orderno, custno, saledate, entered, shipvia, amount FROM bench_orders WHERE orderno <= 5000000"
hyperfine --warmup 1 --runs 3 \
  -n "quendel --query" "$quendel --engine-config $work/engine.ini --query \"$wide\" --database BENCH >$work/q.csv" \
  -n "psql --csv" "psql '$conninfo' --csv -c \"$wide\" >$work/p.csv"
command time -f "quendel --query peak memory: %M KB" \
  "$quendel" --engine-config "$work/engine.ini" --query "$wide" --database BENCH >"$work/q.csv"
echo "rows: quendel $(($(wc -l <"$work/q.csv") - 1)), psql $(($(wc -l <"$work/p.csv") - 1))"
