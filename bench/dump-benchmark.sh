#!/usr/bin/env bash
# Dumping a 1,000,000-row ORDERS.DBF as CSV, side by side with python3-dbfread iterating the
# same file and with a minimal C loop writing the same CSV (dbf-csv.c, built here with cc -O2),
# and the peak memory of the dump; then dumping a Paradox CUSTOMER.DB of 100,000 and of
# 1,000,000 rows against pxlib reading and writing the same records (px-read.c, blobs left out).
#   bench/dump-benchmark.sh [BUILD_DIR] [ORDERS]
# BUILD_DIR defaults to build/release (configure and build the release preset first). The
# tables are generated into a scratch directory and removed afterwards.
set -euo pipefail
# The shell's printf and awk read and write the timings with the locale's decimal point; the
# figures are for scripts, so they take the C form whatever the session's locale.
export LC_ALL=C.UTF-8
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build/release}
orders=${2:-1000000}
work=$(mktemp -d /tmp/qdl-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$build/bench/qdl-sample-gen" "$work" --orders "$orders" --customers 100000
table=$work/ORDERS.DBF
echo "ORDERS.DBF: $orders rows, $(stat -c %s "$table") bytes"

dump=("$build/bench/qdl-dump-table" "$table")
cc -O2 -o "$work/dbf-csv" "$top/bench/dbf-csv.c"
loop=("$work/dbf-csv" "$table")
cmp <("${dump[@]}") <("${loop[@]}") && echo "the C loop writes the same CSV"
python=(/usr/bin/python3 -c "import sys, dbfread
for record in dbfread.DBF(sys.argv[1]): pass" "$table")

seconds() {  # wall seconds of one run, output discarded
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }' 
}

# Best of three for each, alternating so both see the same machine state.
best_dump=999999
best_python=999999
best_loop=999999
for round in 1 2 3; do
  d=$(seconds "${dump[@]}")
  p=$(seconds "${python[@]}")
  c=$(seconds "${loop[@]}")
  printf 'round %d: dump %.3f s, dbfread %.3f s, C loop %.3f s\n' "$round" "$d" "$p" "$c"
  best_dump=$(awk -v a="$d" -v b="$best_dump" 'BEGIN { print (a < b ? a : b) }')
  best_python=$(awk -v a="$p" -v b="$best_python" 'BEGIN { print (a < b ? a : b) }')
  best_loop=$(awk -v a="$c" -v b="$best_loop" 'BEGIN { print (a < b ? a : b) }')
done
printf 'best: dump %.3f s, dbfread %.3f s, dump is %.1f times faster\n' \
  "$best_dump" "$best_python" "$(awk -v a="$best_python" -v b="$best_dump" 'BEGIN { print a / b }')"
printf 'best: C loop %.3f s, the dump takes %.2f times its time\n' \
  "$best_loop" "$(awk -v a="$best_dump" -v b="$best_loop" 'BEGIN { print a / b }')"

peak=$( { /usr/bin/time -f '%M' "${dump[@]}" >/dev/null; } 2>&1 | tail -n 1 )
printf 'dump peak memory: %.1f MB (maximum resident set size)\n' "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"

cc -O2 -o "$work/px-read" "$top/bench/px-read.c" $(pkg-config --cflags --libs pxlib)
for customers in 100000 1000000; do
  px=$work/px$customers
  mkdir -p "$px"
  "$build/bench/qdl-sample-gen" "$px" --orders 1 --customers "$customers" >/dev/null
  best_px=999999
  best_pdump=999999
  for round in 1 2 3; do
    d=$(seconds "$build/bench/qdl-dump-table" "$px/CUSTOMER.DB")
    p=$(seconds "$work/px-read" "$px/CUSTOMER.DB")
    best_pdump=$(awk -v a="$d" -v b="$best_pdump" 'BEGIN { print (a < b ? a : b) }')
    best_px=$(awk -v a="$p" -v b="$best_px" 'BEGIN { print (a < b ? a : b) }')
  done
  printf 'CUSTOMER.DB, %d rows: dump %.3f s, pxlib %.3f s, dump is %.1f times faster\n' \
    "$customers" "$best_pdump" "$best_px" "$(awk -v a="$best_px" -v b="$best_pdump" 'BEGIN { print a / b }')"
  rm -rf "$px"
done
