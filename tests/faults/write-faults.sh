#!/usr/bin/env bash
# Exports and PDF files written where they cannot be: a file system that fills up, a file size
# limit, a read-only directory. Each must fail with exit 1 and the system's reason, and leave
# the earlier file byte for byte as it was, with no temporary file behind.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
small=$source_dir/data/reports/CUSTOMERS.QDL
large=$here/fixtures/ITEMS.QDL
q=("$quendel" --engine-config "$config")
outputs=(OUT.DB OUT.DBF OUT.TXT OUT.csv OUT.pdf)

# write_to DIR NAME REPORT: exports or prints REPORT into DIR/NAME.
write_to() {
  local dir=$1 name=$2 report=$3
  if [[ $name == *.pdf ]]; then
    "${q[@]}" --pdf "$dir/$name" "$report"
  else
    "${q[@]}" --export "$dir/$name" "$report"
  fi
}

# The files of a directory with their checksums, to compare before and after.
snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r md5sum); }

# check_fault CASE DIR REASON [PREFIX...]: the earlier small output in DIR stays whole when the
# large one fails with REASON; PREFIX runs the program (a ulimit wrapper).
check_fault() {
  local case=$1 dir=$2 reason=$3
  shift 3
  local name before
  for name in "${outputs[@]}"; do
    before=$(snapshot "$dir")
    expect_run "$case, $name" 1 "$reason" -- "$@" write_to "$dir" "$name" "$large"
    [[ "$(snapshot "$dir")" == "$before" ]] ||
      fail "$case, $name: the directory changed: $(diff <(echo "$before") <(snapshot "$dir"))"
    if grep -qF "successfully created" "$work/err"; then
      fail "$case, $name: a failed write says it succeeded"
    fi
  done
}

# Earlier outputs of the small report, made where there is room.
mkdir -p "$work/earlier"
for name in "${outputs[@]}"; do
  write_to "$work/earlier" "$name" "$small" 2>/dev/null || fail "the earlier $name could not be made"
done

# A file size limit, for any user: writes past it fail with EFBIG instead of the signal.
limited() { (trap '' XFSZ; ulimit -f 12; "$@"); }
mkdir -p "$work/limit"
cp "$work/earlier"/* "$work/limit/"
check_fault "a file size limit" "$work/limit" "File too large" limited

if [[ $(id -u) -eq 0 ]] && mkdir -p "$work/full" && mount -t tmpfs -o size=96k tmpfs "$work/full" 2>/dev/null; then
  cleanup_steps+=("umount '$work/full'")
  cp "$work/earlier"/* "$work/full/"
  # Fill what is left, so the large output cannot fit.
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
  rm -f "$work/full/filler"
  dd if=/dev/zero of="$work/full/filler" bs=1k count=$(( $(df -k --output=avail "$work/full" | tail -1) - 8 )) 2>/dev/null || true
  check_fault "a full file system" "$work/full" "No space left on device"

  mkdir -p "$work/readonly"
  mount -t tmpfs -o size=1m tmpfs "$work/readonly"
  cleanup_steps+=("umount '$work/readonly'")
  cp "$work/earlier"/* "$work/readonly/"
  mount -o remount,ro "$work/readonly"
  check_fault "a read-only file system" "$work/readonly" "Read-only file system"
else
  echo "not root or no tmpfs: the full file system case is left to the file size limit"
fi

if [[ $(id -u) -ne 0 ]]; then
  mkdir -p "$work/readonly"
  cp "$work/earlier"/* "$work/readonly/"
  chmod 555 "$work/readonly"
  cleanup_steps+=("chmod 755 '$work/readonly'")
  check_fault "a read-only directory" "$work/readonly" "Permission denied"
fi
finish
