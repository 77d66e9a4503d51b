#!/usr/bin/env bash
# Which layers each folder of src/database may include: a format never sees the engine, the SQL
# front end no format, and nothing of the database layer sees the report layers above it. The
# libraries are linked in the same order; this catches a header-only reach the linker cannot.
#   SOURCE  the source tree
set -u
source_dir=${SOURCE:?the source tree}
cd "$source_dir/src" || exit 2

# The top folder's values and fields, which every layer speaks; its other files are "tables".
values_headers=" Value.h Field.h TypeCode.h DatabaseError.h FieldValues.h ValueText.h TableReader.h CsvRecordSource.h WriterOptions.h "
declare -A allowed=(
  [values]="values codepage platform"
  [codepage]="codepage values platform"
  [io]="io values codepage platform"
  [text]="text io codepage values platform"
  [paradox]="paradox io codepage values platform"
  [dbase]="dbase text io codepage values platform"
  [tables]="tables paradox dbase text io codepage values platform"
  [localsql]="localsql values platform"
  [engine]="engine localsql tables paradox dbase text io codepage values platform"
)

# The layer of a path below src/, or of an included "database/..." name.
layer_of() {
  local path=$1 rest
  case $path in
    platform/*) echo platform ;;
    database/*/*)
      rest=${path#database/}
      echo "${rest%%/*}"
      ;;
    database/*)
      if [[ $values_headers == *" ${path#database/} "* || $path == database/FieldValues.cpp ||
        $path == database/ValueText.cpp ]]; then
        echo values
      else
        echo tables
      fi
      ;;
    *) echo "${path%%/*}" ;;
  esac
}

faults=0
while IFS= read -r file; do
  own=$(layer_of "$file")
  while IFS= read -r included; do
    target=$(layer_of "$included")
    if [[ " ${allowed[$own]} " != *" $target "* ]]; then
      echo "$file ($own) includes $included ($target)"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find database -name '*.h' -o -name '*.cpp' | sort)

if ((faults > 0)); then
  echo "$faults includes cross the database layers"
  exit 1
fi
echo "The database layers include only what lies below them"
