#!/usr/bin/env bash
# An export killed at random points, again and again: afterwards the table is the earlier one,
# whole, or the new one, complete; never a mix of rows, nor of a table and another's memo file.
#   QDL_KILL_ROUNDS  kills per table kind (default 12)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
rounds=${QDL_KILL_ROUNDS:-12}
q=("$quendel" --engine-config "$config")
earlier_report=$here/fixtures/FEWNOTES.QDL
new_report=$here/fixtures/NOTES.QDL

dump() { "${q[@]}" --dump-table "$1" 2>/dev/null | md5sum | cut -d' ' -f1; }

for name in OUT.DB OUT.DBF; do
  mkdir -p "$work/earlier" "$work/new" "$work/target"
  rm -f "$work"/earlier/* "$work"/new/*
  "${q[@]}" --export "$work/earlier/$name" "$earlier_report" 2>/dev/null ||
    fail "the earlier $name could not be made"
  start=$(date +%s%N)
  "${q[@]}" --export "$work/new/$name" "$new_report" 2>/dev/null ||
    fail "the new $name could not be made"
  duration_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  old_sum=$(dump "$work/earlier/$name")
  new_sum=$(dump "$work/new/$name")
  [[ "$old_sum" != "$new_sum" ]] || fail "$name: the earlier and the new table read the same"
  kept=0 replaced=0 broken=0
  for ((round = 0; round < rounds; ++round)); do
    rm -rf "$work/target"
    mkdir -p "$work/target"
    cp "$work"/earlier/* "$work/target/"
    "${q[@]}" --export "$work/target/$name" "$new_report" >/dev/null 2>&1 &
    pid=$!
    # Spread the kills over the whole export, start-up and final renames included.
    delay_ms=$(( RANDOM % (duration_ms + 50) ))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sum=$(dump "$work/target/$name")
    if [[ "$sum" == "$old_sum" ]]; then
      kept=$((kept + 1))
    elif [[ "$sum" == "$new_sum" ]]; then
      replaced=$((replaced + 1))
    else
      broken=$((broken + 1))
      fail "$name, killed after ${delay_ms} ms: the table is neither the earlier nor the new one"
    fi
  done
  echo "$name: $rounds kills (export ${duration_ms} ms): $kept earlier whole, $replaced new complete, $broken mixed"
done

# Workbooks and CSV files killed half-way leave their temporary files behind; the next export
# into the folder removes them, so after it only the target is there.
large_report=$here/fixtures/ITEMS.QDL
# Forty times the sample items, so that the kills fall while the file is written.
for ((copy = 0; copy < 40; ++copy)); do cat "$source_dir/data/samples/ITEMS.TXT"; done >"$work/samples/ITEMS.TXT"
for name in OUT.XLSX OUT.CSV; do
  rm -rf "$work/sheets"
  mkdir -p "$work/sheets"
  start=$(date +%s%N)
  "${q[@]}" --export "$work/sheets/$name" "$large_report" 2>/dev/null || fail "the first $name could not be made"
  duration_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  for ((round = 0; round < rounds; ++round)); do
    "${q[@]}" --export "$work/sheets/$name" "$large_report" >/dev/null 2>&1 &
    pid=$!
    delay_ms=$(( RANDOM % (duration_ms + 50) ))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  "${q[@]}" --export "$work/sheets/$name" "$large_report" 2>/dev/null || fail "the last $name could not be made"
  echo "$name: $rounds kills (export ${duration_ms} ms), then one more export"
  left=$(cd "$work/sheets" && ls -A | grep -vx "$name" | head -3 | tr '\n' ' ')
  [[ -z "$left" ]] || fail "$name: after $rounds kills and one more export the folder holds $left"
done
finish
