#!/usr/bin/env bash
# Outputs named as something other than a regular file: a character device or a pipe is written
# through and stays what it is, a link is followed, a directory, socket or block device is
# refused; a replaced file keeps its mode, a new one takes the umask's. The nodes are made in
# the test's own folder, never the machine's.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
report=$source_dir/data/reports/CUSTOMERS.QDL
q=("$quendel" --engine-config "$config")

# write_to PATH: prints the report to PATH (.pdf) or exports it there.
write_to() {
  if [[ $1 == *.pdf ]]; then
    "${q[@]}" --pdf "$1" "$report"
  else
    "${q[@]}" --export "$1" "$report"
  fi
}

mkdir -p "$work/plain" "$work/nodes"
for name in OUT.pdf OUT.csv OUT.XLSX OUT.DBF; do
  write_to "$work/plain/$name" 2>/dev/null || fail "the plain $name could not be made"
done

# A pipe: a reader gets what a regular file would hold, and the pipe stays a pipe.
for name in OUT.pdf OUT.csv OUT.XLSX; do
  pipe=$work/nodes/pipe.$name
  mkfifo "$pipe"
  timeout 90 cat "$pipe" >"$work/nodes/read.$name" &
  reader=$!
  option=--export
  [[ $name == *.pdf ]] && option=--pdf
  expect_run "$name into a pipe" 0 "" -- timeout 60 "${q[@]}" "$option" "$pipe" "$report"
  wait "$reader" || true
  [[ -p "$pipe" ]] || fail "$name into a pipe: the pipe was replaced"
  case $name in
    *.csv) cmp -s "$work/nodes/read.$name" "$work/plain/$name" ||
      fail "$name into a pipe: the reader got other bytes than the file holds" ;;
    *.pdf) [[ $(head -c 5 "$work/nodes/read.$name") == "%PDF-" ]] &&
      tail -c 6 "$work/nodes/read.$name" | grep -q "%%EOF" ||
      fail "$name into a pipe: the reader got no whole PDF" ;;
    # A workbook carries the time it was made (docProps/core.xml), so its size may differ from
    # the earlier file's by a byte: every other part must be the same.
    *.XLSX) python3 - "$work/nodes/read.$name" "$work/plain/$name" <<'PY' ||
import sys, zipfile
read, plain = (zipfile.ZipFile(path) for path in sys.argv[1:])
assert read.testzip() is None
names = [n for n in plain.namelist() if n != "docProps/core.xml"]
assert sorted(read.namelist()) == sorted(plain.namelist())
assert all(read.read(n) == plain.read(n) for n in names)
PY
      fail "$name into a pipe: the reader got no whole workbook" ;;
  esac
  rm -f "$pipe"
done

# A link to a pipe is followed: the link and the pipe both stay.
mkfifo "$work/nodes/target.csv"
ln -s target.csv "$work/nodes/link.csv"
timeout 90 cat "$work/nodes/target.csv" >"$work/nodes/read-link.csv" &
reader=$!
expect_run "CSV through a link to a pipe" 0 "" -- timeout 60 "${q[@]}" --export "$work/nodes/link.csv" "$report"
wait "$reader" || true
[[ -L "$work/nodes/link.csv" && -p "$work/nodes/target.csv" ]] ||
  fail "CSV through a link to a pipe: the link or the pipe was replaced"
cmp -s "$work/nodes/read-link.csv" "$work/plain/OUT.csv" ||
  fail "CSV through a link to a pipe: the reader got other bytes"

# A link to a regular file: the file is replaced, the link stays a link.
echo earlier >"$work/nodes/real.csv"
ln -s real.csv "$work/nodes/to-real.csv"
expect_run "CSV through a link to a file" 0 "" -- "${q[@]}" --export "$work/nodes/to-real.csv" "$report"
[[ -L "$work/nodes/to-real.csv" ]] || fail "CSV through a link to a file: the link was replaced"
cmp -s "$work/nodes/real.csv" "$work/plain/OUT.csv" || fail "CSV through a link: the file was not written"

if [[ $(id -u) -eq 0 ]]; then
  # A character device of the null device's numbers, made here: written through, still a device.
  for name in OUT.pdf OUT.csv OUT.XLSX OUT.DBF; do
    node=$work/nodes/null.$name
    mknod -m 666 "$node" c 1 3
    expect_run "$name onto a character device" 0 "" -- write_to "$node"
    [[ -c "$node" ]] || fail "$name onto a character device: it is no longer a device"
    [[ $(stat -c %a "$node") == 666 ]] || fail "$name onto a character device: its mode changed"
  done
  # A block device is refused and stays.
  mknod "$work/nodes/block.csv" b 7 250
  expect_run "CSV onto a block device" 1 "it is not a regular file, a character device or a pipe" -- \
    "${q[@]}" --export "$work/nodes/block.csv" "$report"
  [[ -b "$work/nodes/block.csv" ]] || fail "CSV onto a block device: the device was replaced"
fi

# A directory and a socket are refused, and stay.
mkdir "$work/nodes/folder.pdf"
expect_run "PDF onto a directory" 1 "it is a directory" -- "${q[@]}" --pdf "$work/nodes/folder.pdf" "$report"
[[ -d "$work/nodes/folder.pdf" ]] || fail "PDF onto a directory: the directory went"
if python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])" "$work/nodes/socket.csv" 2>/dev/null; then
  expect_run "CSV onto a socket" 1 "it is not a regular file, a character device or a pipe" -- \
    "${q[@]}" --export "$work/nodes/socket.csv" "$report"
  [[ -S "$work/nodes/socket.csv" ]] || fail "CSV onto a socket: the socket was replaced"
fi

# Modes: a replaced file keeps its own, a new one takes the umask's; nothing else is left.
mkdir -p "$work/modes"
for name in OUT.pdf OUT.csv OUT.XLSX OUT.DBF; do
  (umask 077 && write_to "$work/modes/new.$name") 2>/dev/null || fail "new $name could not be made"
  [[ $(stat -c %a "$work/modes/new.$name") == 600 ]] ||
    fail "a new $name under umask 077 is $(stat -c %a "$work/modes/new.$name")"
  cp "$work/plain/$name" "$work/modes/kept.$name"
  chmod 640 "$work/modes/kept.$name"
  write_to "$work/modes/kept.$name" 2>/dev/null || fail "$name over a 0640 file could not be made"
  [[ $(stat -c %a "$work/modes/kept.$name") == 640 ]] ||
    fail "$name over a 0640 file left it $(stat -c %a "$work/modes/kept.$name")"
done
left=$(find "$work/modes" -name '*.part' -o -name 'qdl*' | head -3)
[[ -z "$left" ]] || fail "temporary files were left: $left"
finish
