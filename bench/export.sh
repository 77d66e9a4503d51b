#!/usr/bin/env bash
# Exports of a sorted result against the sqlite3 shell writing the same rows, with peak memory:
#   bench/export.sh [BUILD_DIR] [--against OTHER_BUILD_DIR] [ROWS [PARADOX_ROWS]]
#                                         (rows default 1,000,000; Paradox rows 10,000,000)
# ORDERS.DBF of qdl-sample-gen, five columns sorted on CUSTNO: quendel --export to CSV, DBF, DB,
# TXT and XLSX and --query, against sqlite3 -csv on a SQLite file holding the same table,
# --dump-table of the table and openpyxl's write-only workbook of the same rows (XLSX up to a
# worksheet's 1,048,575 rows); then a Paradox export of PARADOX_ROWS rows (0 leaves it out) read
# back whole through pxlib (px-read.c). KINDS (default "csv query dbf db txt xlsx") names the
# exports to run. With --against the other build runs in turns with this one's. Figures are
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
kinds=${KINDS:-csv query dbf db txt xlsx}
quendel=$build/src/main/quendel

work=$(mktemp -d /tmp/qdl-export.XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$top/bench/common.sh"

# Makes the tables and the sorted report of ROWS rows in a directory.
make_data() {
  local data=$1 count=$2
  mkdir -p "$data"
  "$build/bench/qdl-sample-gen" "$data" --orders "$count" --customers 100000 >/dev/null
  rm -f "$data/ITEMS.TXT"
  printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$data" >"$data/bench.ini"
  "$build/bench/qdl-bench-report" report "$data" ORDERS.DBF "$data/SORTED.QDL" CUSTNO 2>/dev/null
}

# The rows of the statement into a write-only openpyxl workbook, headings bold as quendel's.
openpyxlWriter='
import sqlite3, sys
from openpyxl import Workbook
from openpyxl.cell import WriteOnlyCell
from openpyxl.styles import Font
database, query, out = sys.argv[1:4]
book = Workbook(write_only=True)
sheet = book.create_sheet()
rows = sqlite3.connect(database).execute(query)
headings = []
for column in rows.description:
    cell = WriteOnlyCell(sheet, value=column[0])
    cell.font = Font(bold=True)
    headings.append(cell)
sheet.append(headings)
for row in rows:
    sheet.append(row)
book.save(out)
'

data=$work/data
make_data "$data" "$rows"
"$build/bench/qdl-bench-engine" sqlite "$data" >/dev/null
columns="ORDERNO, CUSTNO, SALEDATE, SHIPVIA, AMOUNT"
query="SELECT $columns FROM ORDERS ORDER BY CUSTNO"
wants() { [[ " $kinds " == *" $1 "* ]]; }
# A worksheet holds 1,048,576 rows, the headings' among them.
xlsx=no
if wants xlsx && ((rows < 1048576)); then
  xlsx=yes
  openpyxl=$(command -v /usr/bin/python3 || command -v python3)
fi
sides=(this)
if [[ -n "$against" ]]; then sides+=(other); fi
for ((run = 1; run <= runs; ++run)); do
  for side in "${sides[@]}"; do
    program=$quendel
    if [[ $side == other ]]; then program=$against/src/main/quendel; fi
    for kind in csv dbf db txt xlsx; do
      { wants $kind && [[ $kind != xlsx || $xlsx == yes ]]; } || continue
      rm -f "$data"/OUT.*
      run_once "$work/$kind-$side.runs" "$program" --engine-config "$data/bench.ini" \
        --export "$data/OUT.${kind^^}" "$data/SORTED.QDL"
    done
    if wants query; then
      run_once "$work/query-$side.runs" "$program" --engine-config "$data/bench.ini" \
        --query "$query" --database BENCH
    fi
  done
  run_once "$work/shell.runs" sqlite3 -csv "$data/bench.sqlite" "$query"
  run_once "$work/dump.runs" "$quendel" --dump-table "$data/ORDERS.DBF"
  if [[ $xlsx == yes ]]; then
    run_once "$work/openpyxl.runs" "$openpyxl" - "$data/bench.sqlite" "$query" \
      "$data/openpyxl.xlsx" <<<"$openpyxlWriter"
  fi
done
echo "== $rows rows of five columns sorted on CUSTNO"
line "sqlite3 -csv:" "$work/shell.runs"
line "--dump-table (15 fields):" "$work/dump.runs"
if [[ $xlsx == yes ]]; then line "openpyxl write-only:" "$work/openpyxl.runs"; fi
for side in "${sides[@]}"; do
  suffix=""
  if [[ $side == other ]]; then suffix=", other"; fi
  if wants csv; then
    line "--export CSV$suffix:" "$work/csv-$side.runs" "$work/shell.runs" "the shell"
  fi
  if wants query; then
    line "--query$suffix:" "$work/query-$side.runs" "$work/shell.runs" "the shell"
  fi
  for kind in dbf db txt; do
    if wants $kind; then
      line "--export ${kind^^}$suffix:" "$work/$kind-$side.runs" "$work/dump.runs" "the dump"
    fi
  done
  if [[ $xlsx == yes ]]; then
    line "--export XLSX$suffix:" "$work/xlsx-$side.runs" "$work/openpyxl.runs" "openpyxl"
  fi
done
if [[ $xlsx == yes && -f "$data/OUT.XLSX" ]]; then
  printf '  XLSX %d KB, openpyxl %d KB\n' $(($(stat -c %s "$data/OUT.XLSX") / 1024)) \
    $(($(stat -c %s "$data/openpyxl.xlsx") / 1024))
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
