#!/usr/bin/env bash
# The first and the last page of a sorted single-table report against dumping the same table and
# against the floor, with peak memory, for a narrow and a wide table at each size given:
#   bench/first-page.sh [BUILD_DIR] [--against OTHER_BUILD_DIR] [ROWS ...]
#                                                     (rows default: 1000000 10000000)
# The wide table is ORDERS.DBF of qdl-sample-gen (15 fields); the narrow one the five columns
# the report shows, exported from it. The report lists those five columns sorted on CUSTNO,
# AMOUNT totalled; quendel --pdf prints page 1, then the last page. The floor is dbf-top.c: one
# pass over the records keeping the 60 smallest CUSTNO in a heap, then those records read by
# their places. With --against, the other build's quendel runs in turns with this one's, so both
# see the same load. Each figure is the median of RUNS runs (default 5; wall seconds, maximum
# resident set), with the spread of the runs, (largest - smallest) / median, as the noise. The
# tables are made in a scratch directory and removed afterwards: 10,000,000 rows take 1.8 GB.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build/release}" && pwd)
shift || true
against=""
if [[ "${1:-}" == --against ]]; then
  against=$(cd "$2" && pwd)
  shift 2
fi
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1000000 10000000)
runs=${RUNS:-5}
quendel=$build/src/main/quendel

work=$(mktemp -d /tmp/qdl-first-page.XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$top/bench/common.sh"
cc -O2 -o "$work/dbf-top" "$top/bench/dbf-top.c"

line() {
  local name=$1 file=$2 base=${3:-}
  read -r seconds mb spread < <(summary "$file")
  printf '  %-22s %7.3f s %6d MB  (spread %3d %%' "$name" "$seconds" "$mb" "$spread"
  if [[ -n "$base" ]]; then
    read -r baseSeconds _ _ < <(summary "$base")
    printf ', %.2f times the dump' "$(awk -v a="$seconds" -v b="$baseSeconds" 'BEGIN { print a / b }')"
  fi
  printf ')\n'
}

for rows in "${sizes[@]}"; do
  data=$work/$rows
  mkdir -p "$data"
  "$build/bench/qdl-sample-gen" "$data" --orders "$rows" --customers 100000 >/dev/null
  rm -f "$data/ITEMS.TXT"
  printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$data" >"$data/bench.ini"
  "$build/bench/qdl-bench-report" report "$data" ORDERS.DBF "$data/FIVE.QDL" 2>/dev/null
  "$quendel" --engine-config "$data/bench.ini" --export "$data/NARROW.DBF" "$data/FIVE.QDL" \
    >/dev/null 2>&1
  for table in NARROW.DBF ORDERS.DBF; do
    "$build/bench/qdl-bench-report" report "$data" "$table" "$data/SORTED.QDL" CUSTNO 2>/dev/null
    report=(--engine-config "$data/bench.ini" --pdf "$data/page.pdf" "$data/SORTED.QDL")
    # Asking for a page past the end tells how many there are.
    pages=$( { "$quendel" "${report[@]}" --pages 999999999-999999999 2>&1 || true; } |
      sed -n 's/.*the report has \([0-9]*\) pages.*/\1/p')
    rm -f "$work"/*.runs
    for ((run = 1; run <= runs; ++run)); do
      run_once "$work/dump.runs" "$quendel" --dump-table "$data/$table"
      run_once "$work/floor.runs" "$work/dbf-top" "$data/$table" CUSTNO 60
      run_once "$work/first.runs" "$quendel" "${report[@]}" --pages 1-1
      run_once "$work/last.runs" "$quendel" "${report[@]}" --pages "$pages-$pages"
      if [[ -n "$against" ]]; then
        run_once "$work/first-other.runs" "$against/src/main/quendel" "${report[@]}" --pages 1-1
        run_once "$work/last-other.runs" "$against/src/main/quendel" "${report[@]}" \
          --pages "$pages-$pages"
      fi
    done
    size=$(stat -c %s "$data/$table")
    recordSize=$(od -An -tu2 -j10 -N2 "$data/$table" | tr -d ' ')
    echo "== $rows rows, $table ($((size / 1048576)) MB, $recordSize bytes a record, $pages pages)"
    line "dump:" "$work/dump.runs"
    line "floor (heap of 60):" "$work/floor.runs" "$work/dump.runs"
    line "first page:" "$work/first.runs" "$work/dump.runs"
    line "last page:" "$work/last.runs" "$work/dump.runs"
    if [[ -n "$against" ]]; then
      line "first page, other:" "$work/first-other.runs" "$work/dump.runs"
      line "last page, other:" "$work/last-other.runs" "$work/dump.runs"
    fi
  done
  rm -rf "$data"
done
