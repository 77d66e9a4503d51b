#!/bin/sh
# Compiles the locales the tests run under into DIR (for LOCPATH), so no root and no system
# locale set-up is needed: make-test-locales.sh DIR de_DE.UTF-8 fr_FR.UTF-8 ...
set -eu
dir=$1
shift
mkdir -p "$dir"
for name in "$@"; do
  [ -d "$dir/$name" ] && continue
  localedef -i "${name%%.*}" -f "${name#*.}" "$dir/$name.tmp"
  mv "$dir/$name.tmp" "$dir/$name"
done
