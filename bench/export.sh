#!/usr/bin/env bash
# Exports of a sorted result against the sqlite3 shell writing the same rows, with peak memory:
#   bench/export.sh [BUILD_DIR] [--against OTHER_BUILD_DIR] [ROWS [PARADOX_ROWS]]
#                                         (rows default 1,000,000; Paradox rows 10,000,000)
# ORDERS.DBF of qdl-sample-gen, five columns sorted on CUSTNO: quendel --export to CSV and
# --query, against sqlite3 -csv on a SQLite file holding the same table and --dump-table of the
# table; then a Paradox export of PARADOX_ROWS rows (0 leaves it out) read back whole through
# pxlib (px-read.c). With --against the other build runs in turns with this one's. Figures are
# medians of RUNS runs (default 5) with their spread, (largest - smallest) / median. The files
# are made in a scratch directory and removed afterwards.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build/release}" && pwd)
shift || true
against=""
if [[ "${1:-}" == --against ]]; then
  against=$(cd "$2" && pwd)
  shift 2
fi
rows=${1:-1000000}
paradoxRows=${2:-10000000}
runs=${RUNS:-5}
quendel=$build/src/main/quendel

work=$(mktemp -d /tmp/qdl-export.XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$top/bench/common.sh"

line() {
  local name=$1 file=$2 base=${3:-} baseName=${4:-}
  read -r seconds mb spread < <(summary "$file")
  printf '  %-24s %7.3f s %6d MB  (spread %3d %%' "$name" "$seconds" "$mb" "$spread"
  if [[ -n "$base" ]]; then
    read -r baseSeconds _ _ < <(summary "$base")
    printf ', %.2f times %s' "$(awk -v a="$seconds" -v b="$baseSeconds" 'BEGIN { print a / b }')" \
      "$baseName"
  fi
  printf ')\n'
}

# Makes the tables and the sorted report of ROWS rows in a directory.
make_data() {
  local data=$1 count=$2
  mkdir -p "$data"
  "$build/bench/qdl-sample-gen" "$data" --orders "$count" --customers 100000 >/dev/null
  rm -f "$data/ITEMS.TXT"
  printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$data" >"$data/bench.ini"
  "$build/bench/qdl-bench-report" report "$data" ORDERS.DBF "$data/SORTED.QDL" CUSTNO 2>/dev/null
}

data=$work/data
make_data "$data" "$rows"
"$build/bench/qdl-bench-engine" sqlite "$data" >/dev/null
columns="ORDERNO, CUSTNO, SALEDATE, SHIPVIA, AMOUNT"
query="SELECT $columns FROM ORDERS ORDER BY CUSTNO"
for ((run = 1; run <= runs; ++run)); do
  for side in this other; do
    program=$quendel
    if [[ $side == other ]]; then
      [[ -n "$against" ]] || continue
      program=$against/src/main/quendel
    fi
    run_once "$work/csv-$side.runs" "$program" --engine-config "$data/bench.ini" \
      --export "$data/out.csv" "$data/SORTED.QDL"
    run_once "$work/query-$side.runs" "$program" --engine-config "$data/bench.ini" \
      --query "$query" --database BENCH
  done
  run_once "$work/shell.runs" sqlite3 -csv "$data/bench.sqlite" "$query"
  run_once "$work/dump.runs" "$quendel" --dump-table "$data/ORDERS.DBF"
done
echo "== $rows rows of five columns sorted on CUSTNO"
line "sqlite3 -csv:" "$work/shell.runs"
line "--dump-table (15 fields):" "$work/dump.runs"
line "--export CSV:" "$work/csv-this.runs" "$work/shell.runs" "the shell"
line "--query:" "$work/query-this.runs" "$work/shell.runs" "the shell"
if [[ -n "$against" ]]; then
  line "--export CSV, other:" "$work/csv-other.runs" "$work/shell.runs" "the shell"
  line "--query, other:" "$work/query-other.runs" "$work/shell.runs" "the shell"
fi
rm -rf "$data"

if [[ $paradoxRows -gt 0 ]]; then
  data=$work/paradox
  make_data "$data" "$paradoxRows"
  "$build/bench/qdl-bench-report" report "$data" ORDERS.DBF "$data/FIVE.QDL" 2>/dev/null
  cc -O2 -o "$work/px-read" "$top/bench/px-read.c" $(pkg-config --cflags --libs pxlib)
  run_once "$work/paradox.runs" "$quendel" --engine-config "$data/bench.ini" \
    --export "$data/OUT.DB" "$data/FIVE.QDL"
  echo "== Paradox export of $paradoxRows rows of five columns"
  line "--export OUT.DB:" "$work/paradox.runs"
  if [[ -f "$data/OUT.DB" ]]; then
    blockKb=$(od -An -tu1 -j5 -N1 "$data/OUT.DB" | tr -d ' ')
    start=$EPOCHREALTIME
    records=$("$work/px-read" "$data/OUT.DB" | wc -l)
    end=$EPOCHREALTIME
    printf '  pxlib read back %d records of %d in %.2f s (%d KB blocks, %d MB)\n' "$records" \
      "$paradoxRows" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$blockKb" \
      $(($(stat -c %s "$data/OUT.DB") / 1048576))
  else
    echo "  no OUT.DB written"
  fi
  rm -rf "$data"
fi
