#!/usr/bin/env bash
# A report and a query over a PostgreSQL server table, side by side with psql, and over a MariaDB
# table through ODBC, side by side with the mariadb client:
#   QDL_TEST_POSTGRES="host=127.0.0.1 port=5432 user=postgres dbname=postgres" \
#   QDL_TEST_MARIADB="Server=127.0.0.1;Port=3306;User=root" \
#     bench/server-benchmark.sh [BUILD_DIR] [ROWS] [MARIADB_ROWS]
# (scripts/quendel-dev servers bench/server-benchmark.sh runs it on throw-away servers). Each part
# runs when its server's variable is set and QDL_BENCH_SKIP_POSTGRES or QDL_BENCH_SKIP_MARIADB
# is not.
# (1) the first and the last preview page of a report over a 10,000,000-row table (time and peak
#     memory) against psql forming the count and the sum of the same statement;
# (2) quendel --query of 1,000,000 rows against psql --csv;
# (3) the first, the last and a middle page of the same report sorted on amount (descending)
#     against psql running the sorted statement with LIMIT 60, and the reversed one with LIMIT 60
#     (the last page's rows);
# (4) quendel --query of 5,000,000 rows with a timestamp column against psql --csv;
# MariaDB through its ODBC driver (QDL_TEST_MARIADB: an ODBC connection string without the driver):
# (5) the first and the last preview page of the report over a 5,000,000-row table, with the peak
#     memory of the whole run, against the mariadb client reading the rows whole in the order the
#     pages after the first come in (every column);
# (6) quendel --query of 1,000,000 rows against mariadb --batch;
# (7) the first page of the same report sorted on amount (descending) against the mariadb client
#     running the sorted statement with LIMIT 60.
# The table bench_orders is made once in the database of the connection string (PostgreSQL) or in
# the database qdl_bench (MariaDB).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build/release}
rows=${2:-10000000}
maria_rows=${3:-5000000}
quendel=$build/src/main/quendel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$top/bench/common.sh"
if [[ -z "${QDL_TEST_POSTGRES:-}" && -z "${QDL_TEST_MARIADB:-}" ]]; then
  echo "set QDL_TEST_POSTGRES to a libpq connection string or QDL_TEST_MARIADB to an ODBC one" >&2
  exit 1
fi

postgres_runs() {
conninfo=$QDL_TEST_POSTGRES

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
  -n "psql sorted, LIMIT 60" "psql '$conninfo' -Atc \"$statement ORDER BY amount DESC LIMIT 60\" >/dev/null" \
  -n "psql reversed, LIMIT 60" "psql '$conninfo' -Atc \"$statement ORDER BY amount, 1, 2, 3, 4, 5 LIMIT 60\" >/dev/null"

echo "== (4) 5,000,000 rows with a timestamp column as CSV"
wide="SELECT orderno, custno, saledate, entered, shipvia, amount FROM bench_orders WHERE orderno <= 5000000"
hyperfine --warmup 1 --runs 3 \
  -n "quendel --query" "$quendel --engine-config $work/engine.ini --query \"$wide\" --database BENCH >$work/q.csv" \
  -n "psql --csv" "psql '$conninfo' --csv -c \"$wide\" >$work/p.csv"
command time -f "quendel --query peak memory: %M KB" \
  "$quendel" --engine-config "$work/engine.ini" --query "$wide" --database BENCH >"$work/q.csv"
echo "rows: quendel $(($(wc -l <"$work/q.csv") - 1)), psql $(($(wc -l <"$work/p.csv") - 1))"
}

mariadb_runs() {
  # Server=...;Port=...;User=... as the mariadb client's options.
  local client=(mariadb --no-defaults)
  local part key value
  IFS=';' read -ra parts <<<"$QDL_TEST_MARIADB"
  for part in "${parts[@]}"; do
    key=${part%%=*} value=${part#*=}
    case "${key,,}" in
      server) client+=(-h "$value") ;;
      port) client+=(-P "$value") ;;
      user | uid) client+=(-u "$value") ;;
    esac
  done
  "${client[@]}" -e "CREATE DATABASE IF NOT EXISTS qdl_bench"
  client+=(qdl_bench)
  local have
  have=$("${client[@]}" -N -e "SELECT count(entered) FROM bench_orders" 2>/dev/null || echo 0)
  if [[ "$have" != "$maria_rows" ]]; then
    echo "making bench_orders with $maria_rows rows in MariaDB"
    "${client[@]}" <<SQL
DROP TABLE IF EXISTS bench_orders;
CREATE TABLE bench_orders (orderno int, custno int, saledate date, shipvia varchar(7),
                           amount decimal(12,2), entered datetime) ENGINE=MyISAM;
INSERT INTO bench_orders
  SELECT seq, 1000 + seq % 100000, DATE '2020-01-01' + INTERVAL (seq % 1500) DAY,
         ELT(1 + seq % 4, 'UPS', 'FedEx', 'DHL', 'Post'), ROUND((seq % 100000) / 7.0, 2),
         TIMESTAMP '2020-01-01 08:00:00' + INTERVAL (seq * 29 DIV 4) SECOND
  FROM seq_1_to_$maria_rows;
SQL
  fi
  local connection="Driver={MariaDB Unicode};${QDL_TEST_MARIADB_READER:-$QDL_TEST_MARIADB}"
  printf '[Alias MBENCH]\nDriver=ODBC\nConnectionString=%s;Database=qdl_bench\n' "$connection" \
    >"$work/maria.ini"
  [[ -z "${QDL_TEST_MARIADB_READER:-}" ]] && echo "AllowPrivilegedRole=Y" >>"$work/maria.ini"

  echo "== (5) preview pages of a report over $maria_rows MariaDB rows through ODBC"
  /usr/bin/time -o "$work/time" -f '%M' \
    "$build/bench/qdl-bench-report" server "$work/maria.ini" MBENCH bench_orders
  echo "peak memory of the whole run: $(($(tail -n 1 "$work/time") / 1024)) MB"
  local i ordered="SELECT orderno, custno, saledate, shipvia, amount FROM bench_orders"
  ordered+=" ORDER BY 1, 2, 3, 4, 5"
  rm -f "$work/client.runs"
  for i in 1 2 3; do
    run_once "$work/client.runs" "${client[@]}" --batch -e "$ordered"
  done
  read -r c_time c_mb c_spread < <(summary "$work/client.runs")
  printf 'mariadb --batch, the rows in the order of every column: %.2f s (spread %d%%)\n' \
    "$c_time" "$c_spread"

  echo "== (6) 1,000,000 MariaDB rows through ODBC as CSV"
  local query="SELECT orderno, custno, saledate, shipvia, amount FROM bench_orders"
  query+=" WHERE orderno <= 1000000"
  local i
  rm -f "$work/quendel.runs" "$work/client.runs"
  for i in 1 2 3 4 5; do
    run_once "$work/quendel.runs" "$quendel" --engine-config "$work/maria.ini" --query "$query" \
      --database MBENCH
    run_once "$work/client.runs" "${client[@]}" --batch -e "$query"
  done
  read -r q_time q_mb q_spread < <(summary "$work/quendel.runs")
  read -r c_time c_mb c_spread < <(summary "$work/client.runs")
  printf 'quendel --query %.2f s, %d MB (spread %d%%); mariadb --batch %.2f s (%.2f times)\n' \
    "$q_time" "$q_mb" "$q_spread" "$c_time" "$(awk -v a="$q_time" -v b="$c_time" 'BEGIN { print a / b }')"
  "$quendel" --engine-config "$work/maria.ini" --query "$query" --database MBENCH >"$work/q.csv"
  "${client[@]}" --batch -e "$query" >"$work/m.tsv"
  echo "rows: quendel $(($(wc -l <"$work/q.csv") - 1)), mariadb $(($(wc -l <"$work/m.tsv") - 1))"

  echo "== (7) the first page of the MariaDB report sorted on amount"
  "$build/bench/qdl-bench-report" server "$work/maria.ini" MBENCH bench_orders amount
  local sorted="SELECT orderno, custno, saledate, shipvia, amount FROM bench_orders"
  sorted+=" ORDER BY amount DESC LIMIT 60"
  rm -f "$work/client.runs"
  for i in 1 2 3; do
    run_once "$work/client.runs" "${client[@]}" --batch -e "$sorted"
  done
  read -r c_time c_mb c_spread < <(summary "$work/client.runs")
  printf 'mariadb sorted, LIMIT 60: %.2f s (spread %d%%)\n' "$c_time" "$c_spread"
}

if [[ -n "${QDL_TEST_POSTGRES:-}" && -z "${QDL_BENCH_SKIP_POSTGRES:-}" ]]; then
  postgres_runs
fi
if [[ -n "${QDL_TEST_MARIADB:-}" && -z "${QDL_BENCH_SKIP_MARIADB:-}" ]]; then
  mariadb_runs
fi
