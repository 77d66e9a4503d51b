#!/usr/bin/env bash
# Peak memory and time of the first page of a grouped report against dumping the same table, for
# one group per record and one group per ten records, at each size given:
#   bench/grouped-first-page.sh [BUILD_DIR] [--against OTHER_BUILD_DIR] [ROWS ...]
#                                                     (rows default: 1000000 10000000)
# The table is ORDERS.DBF of qdl-sample-gen with a customer per ten orders; the reports show five
# of its fields, AMOUNT totalled, grouped on ORDERNO, which no two orders share, or on CUSTNO;
# quendel --pdf prints page 1. The peer is quendel --dump-table of the table, and each line says
# how many times the dump it took. With --against, the other build's quendel runs in turns with
# this one's on the same files. Each figure is the median of RUNS runs (default 3; wall seconds,
# maximum resident set). The tables are made in a scratch directory under /tmp and removed
# afterwards.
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
runs=${RUNS:-3}

work=$(mktemp -d /tmp/qdl-grouped-page.XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$top/bench/common.sh"

for rows in "${sizes[@]}"; do
  data=$work/$rows
  mkdir -p "$data"
  "$build/bench/qdl-sample-gen" "$data" --orders "$rows" --customers $(((rows + 9) / 10)) \
    >/dev/null
  rm -f "$data/ITEMS.TXT"
  printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$data" >"$data/bench.ini"
  for group in ORDERNO CUSTNO; do
    "$build/bench/qdl-bench-report" grouped-report "$data" ORDERS.DBF "$data/$group.QDL" "$group" \
      2>/dev/null
  done
  rm -f "$work"/*.runs
  for ((run = 1; run <= runs; ++run)); do
    run_once "$work/dump.runs" "$build/src/main/quendel" --dump-table "$data/ORDERS.DBF"
    for group in ORDERNO CUSTNO; do
      report=(--engine-config "$data/bench.ini" --pdf "$data/page.pdf" "$data/$group.QDL")
      run_once "$work/$group.runs" "$build/src/main/quendel" "${report[@]}" --pages 1-1
      if [[ -n "$against" ]]; then
        run_once "$work/$group-other.runs" "$against/src/main/quendel" "${report[@]}" --pages 1-1
      fi
    done
  done
  echo "== $rows rows"
  line "dump:" "$work/dump.runs"
  for group in ORDERNO CUSTNO; do
    name="a group per record:"
    [[ $group == ORDERNO ]] || name="a group per ten rows:"
    line "$name" "$work/$group.runs" "$work/dump.runs" "the dump"
    [[ -z "$against" ]] || line "  other build:" "$work/$group-other.runs" "$work/dump.runs" "the dump"
  done
  rm -rf "$data"
done
