# Timing helpers the benchmark scripts share; source it after setting work to a scratch folder.

# Appends "seconds kB" of one run of a command, output discarded, to the file named.
run_once() {
  local into=$1
  shift
  local start=$EPOCHREALTIME
  /usr/bin/time -o "$work/time" -f '%M' "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') $(tail -n 1 "$work/time")" \
    >>"$into"
}

# "median-seconds median-MB spread-percent" of the runs in a file.
summary() {
  awk '{ t[NR] = $1; m[NR] = $2 }
    END {
      n = asort(t); asort(m)
      mid = int((n + 1) / 2)
      spread = t[mid] > 0 ? (t[n] - t[1]) / t[mid] * 100 : 0
      printf "%.3f %d %.0f\n", t[mid], m[mid] / 1024, spread
    }' "$1"
}

# Prints the figures of a file of runs: "NAME  seconds MB (spread, ratio to a base run file)".
line() {
  local name=$1 file=$2 base=${3:-} baseName=${4:-}
  read -r seconds mb spread < <(summary "$file")
  printf '  %-24s %7.3f s %6d MB  (spread %3d %%' "$name" "$seconds" "$mb" "$spread"
  if [[ -n "$base" ]]; then
    read -r baseSeconds _ _ < <(summary "$base")
    printf ', %.2f times %s' "$(awk -v a="$seconds" -v b="$baseSeconds" 'BEGIN { print a / b }')" \
      "$baseName"
  fi
  printf ')\n'
}
