#!/usr/bin/env bash
# Runs a command beside a CUPS of its own: cupsd with its configuration, spool and logs in a
# throw-away directory, on a free port of 127.0.0.1, with one cups-pdf queue "quendel-test" as the
# default printer. cups-pdf writes each job's PDF into $QDL_TEST_PRINT_OUTPUT. The backend reads
# its settings only from /etc/cups, so it runs in a mount namespace of its own in which a
# throw-away directory stands in for /etc/cups; nothing of the machine's CUPS is read or changed.
# cupsd, its queue and the directory go when the command ends, whatever its end.
# Exit 77 (skipped) without root (cupsd runs cups-pdf only as root) or without the packages.
#   with-print-queue.sh COMMAND [ARGUMENTS...]
set -euo pipefail
# A step that fails says which, so a rare failure under load can be told from a fault.
trap 'echo "with-print-queue.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR
if [[ $(id -u) -ne 0 ]]; then
  echo "the print queue test needs root to run cupsd with cups-pdf: skipped"
  exit 77
fi
if [[ ! -x /usr/sbin/cupsd || ! -x /usr/lib/cups/backend/cups-pdf ]] || ! unshare -m true 2>/dev/null; then
  echo "cupsd, cups-pdf or mount namespaces are missing: skipped"
  exit 77
fi

dir=$(mktemp -d /tmp/quendel-cups.XXXXXX)
cupsd_pid=""
stop() {
  [[ -n "$cupsd_pid" ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
chmod 755 "$dir"
mkdir -p "$dir"/{etc/ppd,spool,tmp,cache,state,log,home,out,cups-pdf-etc,cups-pdf-spool} \
  "$dir/serverbin/backend"
chmod 1777 "$dir/out" "$dir/cups-pdf-spool"
chgrp lp "$dir/spool" "$dir/tmp" "$dir/cache" && chmod 0770 "$dir/spool" "$dir/tmp" && chmod 0775 "$dir/cache"
port=$((20000 + RANDOM % 20000))

cat >"$dir/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
PageLogFormat %j %{job-name} %P
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin $dir/serverbin
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice No
User lp
Group lp
SystemGroup root
CONF

# The programs of the machine's CUPS, but a cups-pdf that sees the stand-in for /etc/cups.
for part in /usr/lib/cups/*; do
  [[ "${part##*/}" == backend ]] || ln -s "$part" "$dir/serverbin/${part##*/}"
done
cat >"$dir/serverbin/backend/cups-pdf" <<BACKEND
#!/bin/sh
exec unshare --mount sh -c 'mount --bind "$dir/cups-pdf-etc" /etc/cups && exec /usr/lib/cups/backend/cups-pdf "\$@"' cups-pdf "\$@"
BACKEND
chmod 0700 "$dir/serverbin/backend/cups-pdf"
cat >"$dir/cups-pdf-etc/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/cups-pdf-spool
Label 0
TitlePref 1
Grp root
CONF

/usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=127.0.0.1:$port HOME=$dir/home
# lpstat -r exits 0 whether or not the scheduler runs: its words say which.
for _ in $(seq 100); do
  [[ "$(lpstat -r 2>/dev/null)" == "scheduler is running" ]] && break
  sleep 0.1
done
# The queue's PDF keeps its text for pdftotext only when cups-filters renders the job's PDF to
# PostScript with pdftocairo; its other renderers leave glyphs without their characters.
lpadmin -p quendel-test -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o pdftops-renderer-default=pdftocairo 2>/dev/null
lpadmin -d quendel-test

export QDL_TEST_PRINT_OUTPUT=$dir/out QDL_TEST_PRINT_LOG=$dir/log/page_log
status=0
"$@" || status=$?
if [[ $status -ne 0 && -f "$dir/log/error_log" ]]; then
  echo "CUPS error log:"; tail -n 40 "$dir/log/error_log"
fi
exit $status
