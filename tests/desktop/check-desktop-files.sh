#!/usr/bin/env bash
# The desktop entry and the metainfo as a software centre reads them: both validators without a
# single remark, the newest release the program's version, and one report file type throughout.
#   check-desktop-files.sh SOURCE_DIR VERSION
set -euo pipefail
desktop=$1/data/desktop
version=$2
id=io.github.quendel.quendel
status=0

fail() { echo "FAIL: $*" >&2; status=1; }

# --pedantic reports hints too; "clean" means not even those.
remarks=$(appstreamcli validate --pedantic --no-net --no-color "$desktop/$id.metainfo.xml" 2>&1 |
  grep -E '^[EWIP]:' || true)
[[ -z "$remarks" ]] || fail "appstreamcli: $remarks"
remarks=$(desktop-file-validate "$desktop/$id.desktop" 2>&1 || true)
[[ -z "$remarks" ]] || fail "desktop-file-validate: $remarks"

newest=$(grep -o '<release version="[^"]*"' "$desktop/$id.metainfo.xml" | head -n 1 | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "the newest release in the metainfo is $newest, the program is $version"

launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$desktop/$id.metainfo.xml")
[[ "$launchable" == "$id.desktop" && -f "$desktop/$launchable" ]] ||
  fail "the metainfo launches $launchable, which is not the desktop entry $id.desktop"

mime=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$desktop/quendel-mime.xml")
provided=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$desktop/$id.metainfo.xml")
opened=$(sed -n 's:^MimeType=\(.*\);$:\1:p' "$desktop/$id.desktop")
[[ "$provided" == "$mime" && "$opened" == "$mime" ]] ||
  fail "the report file type is $mime, the metainfo provides '$provided', the entry opens '$opened'"

exit $status
