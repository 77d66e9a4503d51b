#!/usr/bin/env bash
# scripts/quendel-dev's commands and arguments, run on a copy of the script with stand-ins for
# cmake, the package tools and two fuzzers: nothing is installed or built, no fuzzer really runs.
#   SOURCE  the source tree
set -u
source_dir=${SOURCE:?the source tree}
work=$(mktemp -d "${TMPDIR:-/tmp}/quendel-dev-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/build/fuzz/fuzz" "$work/bin"
cp "$source_dir/scripts/quendel-dev" "$source_dir/scripts/debian-packages.txt" "$tree/scripts/"
calls=$work/calls

# Every package counts as installed; installing one would be a fault here.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
printf 'install ok installed'
STUB
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 99\n' "$tool" "$calls" >"$work/bin/$tool"
done
printf '#!/bin/sh\necho "cmake $*" >>"%s"\n' "$calls" >"$work/bin/cmake"
# A fuzzer that prints libFuzzer's last status line; FAULTY_FUZZER names one that finds a fault.
for name in tables sql; do
  cat >"$tree/build/fuzz/fuzz/fuzz_$name" <<STUB
#!/bin/sh
echo "fuzz_$name \$*" >>"$calls"
printf '#1000\tINITED cov: 10 ft: 10 corp: 1/1b\n#4096\tDONE   cov: 321 ft: 654 corp: 12/3456b\n'
[ "\${FAULTY_FUZZER:-}" = "$name" ] && { echo "==1==ERROR: AddressSanitizer"; exit 1; }
exit 0
STUB
done
chmod +x "$work"/bin/* "$tree"/build/fuzz/fuzz/*
export PATH="$work/bin:$PATH"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# run NAME STATUS TEXT ARGS...: the script exits with STATUS and its output holds TEXT.
run() {
  local name=$1 status=$2 text=$3
  shift 3
  local rc=0
  : >"$calls"
  "$tree/scripts/quendel-dev" "$@" >"$work/out" 2>&1 </dev/null || rc=$?
  if [[ $rc -ne $status ]]; then
    fail "$name: exit $rc instead of $status: $(head -c 600 "$work/out")"
  elif ! grep -qF -- "$text" "$work/out"; then
    fail "$name: the output lacks \"$text\": $(head -c 600 "$work/out")"
  fi
}

usage="usage: scripts/quendel-dev fuzz MINUTES"
run "fuzz without minutes" 2 "$usage" fuzz
run "fuzz 0" 2 "$usage" fuzz 0
run "fuzz x" 2 "$usage" fuzz x
run "fuzz 1.5" 2 "$usage" fuzz 1.5
run "no command" 2 "usage: scripts/quendel-dev run | test | check | fuzz MINUTES"
run "unknown command" 2 "usage: scripts/quendel-dev run | test | check | fuzz MINUTES" lint

run "fuzz 2" 0 "Fuzzer summary (2 min each):" fuzz 2
grep -qE '^  sql +#4096	DONE   cov: 321' "$work/out" || fail "fuzz 2: no summary line for sql: $(cat "$work/out")"
grep -qE '^  tables +#4096	DONE   cov: 321' "$work/out" || fail "fuzz 2: no summary line for tables"
for name in tables sql; do
  grep -q "^fuzz_$name -max_total_time=120 " "$calls" || fail "fuzz 2: fuzz_$name not run for 120 s: $(cat "$calls")"
done
grep -q "^cmake --build --preset fuzz --target fuzzers" "$calls" || fail "fuzz 2: the fuzzers were not built"
grep -qE '^(apt-get|sudo) ' "$calls" && fail "fuzz 2: installed packages although all are there"

FAULTY_FUZZER=sql run "a fuzzer finds a fault" 1 "Fuzzer sql found a fault:" fuzz 1
grep -q "AddressSanitizer" "$work/out" || fail "a fuzzer finds a fault: its log is not shown"

if [[ $failures -ne 0 ]]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "All cases passed"
