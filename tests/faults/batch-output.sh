#!/usr/bin/env bash
# Batch output that cannot be written fails with the system's reason, and page ranges that
# cannot be printed are refused: nothing passes silently.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
report=$source_dir/data/reports/SALES.QDL
q=("$quendel" --engine-config "$config")

expect_run "--sql into a full device" 1 "No space left on device" -- \
  "${q[@]}" --sql "$report" >/dev/full
expect_run "--help into a full device" 1 "No space left on device" -- "${q[@]}" --help >/dev/full
expect_run "--version into a full device" 1 "No space left on device" -- \
  "${q[@]}" --version >/dev/full
expect_run "--query into a full device" 1 "No space left on device" -- \
  "${q[@]}" --query "SELECT * FROM CUSTOMER" --database DEMO >/dev/full
expect_run "--dump-table into a full device" 1 "No space left on device" -- \
  "${q[@]}" --dump-table "$work/samples/ITEMS.TXT" >/dev/full

# A reader that stops early (the output is larger than a pipe's buffer), with SIGPIPE ignored as some shells and services do: the writes
# fail with EPIPE instead of ending the program.
pipe_status() {
  (trap '' PIPE; "$@" 2>"$work/err" | head -n 1 >/dev/null; echo "${PIPESTATUS[0]}")
}
rc=$(pipe_status "${q[@]}" --query "SELECT * FROM CUSTOMER A, CUSTOMER B" --database DEMO)
[[ $rc -eq 1 ]] && grep -qF "Broken pipe" "$work/err" ||
  fail "--query into a closed pipe: exit $rc, $(head -c 300 "$work/err")"

# Well-formed output still passes.
expect_run "--sql" 0 "" -- "${q[@]}" --sql "$report" >"$work/sql.txt"
grep -q "SELECT" "$work/sql.txt" || fail "--sql printed no statement"

expect_run "a reversed page range" 2 "--pages 5-2: the first page comes after the last" -- \
  "${q[@]}" --pdf "$work/out.pdf" "$report" --pages 5-2
expect_run "a range past the last page" 1 "the report has 1 page" -- \
  "${q[@]}" --pdf "$work/out.pdf" "$report" --pages 500-600
[[ -e "$work/out.pdf" ]] && fail "a refused range wrote $work/out.pdf"
expect_run "a range inside the report" 0 "" -- \
  "${q[@]}" --pdf "$work/out.pdf" "$report" --pages 1-600
[[ -s "$work/out.pdf" ]] || fail "--pages 1-600 wrote no PDF file"

# Something named like a table that is not a regular file is refused at once, not waited on.
mkfifo "$work/samples/PIPE.DB"
expect_run "a pipe named like a table" 1 "it is not a regular file" -- \
  timeout 20 "${q[@]}" --dump-table "$work/samples/PIPE.DB"
mkfifo "$work/PIPE.QDL"
expect_run "a pipe named like a report" 1 "it is not a regular file" -- \
  timeout 20 "${q[@]}" --sql "$work/PIPE.QDL"
mkfifo "$work/pipe.ini"
expect_run "a pipe as the engine configuration" 1 "it is not a regular file" -- \
  timeout 20 "$quendel" --engine-config "$work/pipe.ini" --sql "$report"
mkdir "$work/samples/DIR.DB"
expect_run "a directory named like a table" 1 "it is a directory" -- \
  timeout 20 "${q[@]}" --dump-table "$work/samples/DIR.DB"
# An export onto a table the report reads is refused before anything is written.
before=$(md5sum <"$work/samples/CUSTOMER.DB")
expect_run "an export onto the report's own table" 1 "is a table the report reads" -- \
  "${q[@]}" --export "$work/samples/CUSTOMER.DB" "$report"
[[ "$(md5sum <"$work/samples/CUSTOMER.DB")" == "$before" ]] ||
  fail "the export onto its own table changed it"
grep -qF "successfully created" "$work/err" && fail "the refused export says it succeeded"
finish
