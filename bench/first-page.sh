#!/usr/bin/env bash
# The first and the last page of a single-table report against dumping the same table, with
# peak memory, at each size given:
#   bench/first-page.sh [BUILD_DIR] [ROWS ...]      (rows default: 1000000 10000000)
# The report lists five columns of ORDERS.DBF (from qdl-sample-gen), sorted on CUSTNO, AMOUNT
# totalled; quendel --pdf prints page 1, then the last page. Each figure is the median of three
# runs (wall seconds, maximum resident set). The tables are made in a scratch directory and
# removed afterwards: 10,000,000 rows take about 1.4 GB.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build/release}" && pwd)
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1000000 10000000)
quendel=$build/src/main/quendel

# Median wall seconds and median peak kB of three runs of a command, output discarded.
measure() {
  local times=() peaks=() line
  for run in 1 2 3; do
    /usr/bin/time -o "$work/time" -f '%e %M' "$@" >/dev/null 2>&1
    line=$(tail -n 1 "$work/time")
    times+=("${line% *}")
    peaks+=("${line#* }")
  done
  printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | sort -g | sed -n 2p)" \
    "$(printf '%s\n' "${peaks[@]}" | sort -g | sed -n 2p)"
}

for rows in "${sizes[@]}"; do
  work=$(mktemp -d /tmp/qdl-first-page.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  "$build/bench/qdl-sample-gen" "$work" --orders "$rows" --customers 100000 >/dev/null
  rm -f "$work/ITEMS.TXT"
  printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$work" >"$work/bench.ini"
  "$build/bench/qdl-bench-report" report "$work" ORDERS.DBF "$work/FIRST.QDL" CUSTNO
  report=("$quendel" --engine-config "$work/bench.ini" --pdf "$work/page.pdf" "$work/FIRST.QDL")
  read -r dump dumpPeak < <(measure "$quendel" --dump-table "$work/ORDERS.DBF")
  read -r first firstPeak < <(measure "${report[@]}" --pages 1-1)
  # Asking for a page past the end tells how many there are.
  pages=$( { "${report[@]}" --pages 999999999-999999999 2>&1 || true; } |
    sed -n 's/.*the report has \([0-9]*\) pages.*/\1/p')
  read -r last lastPeak < <(measure "${report[@]}" --pages "$pages-$pages")
  echo "== $rows rows (ORDERS.DBF $(($(stat -c %s "$work/ORDERS.DBF") / 1048576)) MB)"
  printf '  dump:       %6.2f s %6d MB\n' "$dump" $((dumpPeak / 1024))
  printf '  first page: %6.2f s %6d MB  (%.2f times the dump)\n' "$first" $((firstPeak / 1024)) \
    "$(awk -v a="$first" -v b="$dump" 'BEGIN { print a / b }')"
  printf '  last page:  %6.2f s %6d MB  (%.2f times the first)\n' "$last" $((lastPeak / 1024)) \
    "$(awk -v a="$last" -v b="$first" 'BEGIN { print a / b }')"
  rm -rf "$work"
  trap - EXIT
done
