# Shared by the fault scripts: the program under test, a scratch folder with the sample tables,
# an engine configuration for them and checks that name the case that failed.
#   QUENDEL  the program;  SOURCE  the source tree
set -u
quendel=${QUENDEL:?the program to test}
source_dir=${SOURCE:?the source tree}
work=$(mktemp -d "${TMPDIR:-/tmp}/quendel-faults.XXXXXX")
cleanup_steps=()
cleanup() {
  local step
  for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/samples"
cp "$source_dir"/data/samples/* "$work/samples/"
config=$work/engine.ini
printf '[Alias DEMO]\nDriver=STANDARD\nPath=%s\n' "$work/samples" >"$config"
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect_run NAME STATUS TEXT -- COMMAND...: the command exits with STATUS and its standard error
# holds TEXT.
expect_run() {
  local name=$1 status=$2 text=$3
  shift 4
  local err=$work/err rc=0
  "$@" 2>"$err" || rc=$?
  if [[ $rc -ne $status ]]; then
    fail "$name: exit $rc instead of $status; standard error: $(head -c 400 "$err")"
  elif [[ -n "$text" ]] && ! grep -qF -- "$text" "$err"; then
    fail "$name: standard error lacks \"$text\": $(head -c 400 "$err")"
  fi
}

finish() {
  if [[ $failures -gt 0 ]]; then
    echo "$failures case(s) failed" >&2
    exit 1
  fi
  echo "all cases passed"
}
