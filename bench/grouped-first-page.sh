#!/usr/bin/env bash
# Peak memory and time of the first page of a grouped report with one group per record, at each
# size given:
#   bench/grouped-first-page.sh [BUILD_DIR] [--against OTHER_BUILD_DIR] [ROWS ...]
#                                                     (rows default: 1000000 10000000)
# The table is ORDERS.DBF of qdl-sample-gen; the report shows five of its fields grouped on
# ORDERNO, which no two orders share, AMOUNT totalled; quendel --pdf prints page 1. With
# --against, the other build's quendel runs in turns with this one's on the same files. Each
# figure is the median of RUNS runs (default 3; wall seconds, maximum resident set). The tables
# are made in a scratch directory under /tmp and removed afterwards.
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

line() {
  awk -v name="$1" '{ t[NR] = $1; m[NR] = $2 }
    END {
      n = asort(t); asort(m)
      mid = int((n + 1) / 2)
      printf "  %-24s %7.3f s %6d MB\n", name, t[mid], m[mid] / 1024
    }' "$2"
}

for rows in "${sizes[@]}"; do
  data=$work/$rows
  mkdir -p "$data"
  "$build/bench/qdl-sample-gen" "$data" --orders "$rows" --customers 100000 >/dev/null
  rm -f "$data/ITEMS.TXT"
  printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$data" >"$data/bench.ini"
  "$build/bench/qdl-bench-report" grouped-report "$data" ORDERS.DBF "$data/GROUPED.QDL" ORDERNO \
    2>/dev/null
  report=(--engine-config "$data/bench.ini" --pdf "$data/page.pdf" "$data/GROUPED.QDL")
  rm -f "$work"/*.runs
  for ((run = 1; run <= runs; ++run)); do
    run_once "$work/this.runs" "$build/src/main/quendel" "${report[@]}" --pages 1-1
    if [[ -n "$against" ]]; then
      run_once "$work/other.runs" "$against/src/main/quendel" "${report[@]}" --pages 1-1
    fi
  done
  echo "== $rows rows, one group per record"
  line "first page:" "$work/this.runs"
  [[ -z "$against" ]] || line "first page, other:" "$work/other.runs"
  rm -rf "$data"
done
