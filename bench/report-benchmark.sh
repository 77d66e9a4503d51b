#!/usr/bin/env bash
# Report output on large results, side by side:
#   bench/report-benchmark.sh [BUILD_DIR] [DATA_DIR]
# (1) the preview of a 1,000,000-row report: the last page against the first, also grouped;
# (2) quendel --pdf of a report of five columns of about 59,000 rows (1,000 pages) against
#     LibreOffice converting the same rows from a dBase file to PDF.
set -euo pipefail
build=${1:-build/release}
data=${2:-build/bench-data}
quendel=$build/src/main/quendel
mkdir -p "$data"
data=$(cd "$data" && pwd)
[[ -f $data/ORDERS.DBF ]] || "$build/bench/qdl-sample-gen" "$data" --orders 1000000 --customers 100000
printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$data" >"$data/bench.ini"

echo "== (1) preview pages of a 1,000,000-row report"
"$build/bench/qdl-bench-report" pages "$data"
echo "== (1b) the same report grouped by SHIPVIA, with subtotals"
"$build/bench/qdl-bench-report" groups "$data"

echo "== (2) PDF of 59,000 rows of five columns"
pdf=$data/pdf
mkdir -p "$pdf"
[[ -f $pdf/ORDERS.DBF ]] || "$build/bench/qdl-sample-gen" "$pdf" --orders 59000 --customers 5000
printf '[Alias BENCH]\nDriver=STANDARD\nPath=%s\n' "$pdf" >"$pdf/bench.ini"
"$build/bench/qdl-bench-report" report "$pdf" ORDERS.DBF "$pdf/ORDERS.QDL"
rm -f "$pdf/FIVE.DBF"
"$quendel" --engine-config "$pdf/bench.ini" --export "$pdf/FIVE.DBF" "$pdf/ORDERS.QDL" 2>/dev/null
"$build/bench/qdl-bench-report" report "$pdf" FIVE.DBF "$pdf/FIVE.QDL"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
hyperfine --warmup 1 --runs 3 \
  -n quendel "$quendel --engine-config $pdf/bench.ini --pdf $pdf/quendel.pdf $pdf/FIVE.QDL" \
  -n libreoffice "soffice -env:UserInstallation=file://$profile --headless --convert-to pdf --outdir $pdf/lo $pdf/FIVE.DBF"
echo "quendel:     $(pdfinfo "$pdf/quendel.pdf" | grep Pages)"
echo "libreoffice: $(pdfinfo "$pdf/lo/FIVE.pdf" | grep Pages)"
