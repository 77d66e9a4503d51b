#!/usr/bin/env bash
# Runs a command beside a real secret service of its own: a private D-Bus session bus and
# gnome-keyring-daemon with a fresh login keyring in a throw-away home. Both are stopped and the
# home removed when the command ends, whatever its end. Exit 77 (skipped) when they are missing.
#   with-secret-service.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if ! command -v dbus-daemon >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  echo "dbus-daemon or gnome-keyring-daemon is not installed: skipped"
  exit 77
fi

home=$(mktemp -d /tmp/quendel-keyring.XXXXXX)
bus_pid=""
keyring_pid=""
stop() {
  [[ -n "$keyring_pid" ]] && kill "$keyring_pid" 2>/dev/null && wait "$keyring_pid" 2>/dev/null
  [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
  rm -rf "$home"
}
trap stop EXIT

mkdir -m 700 "$home/run"
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config
export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run
{ read -r address; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address

# The login keyring is created with this password and unlocked, as a desktop login does.
gnome-keyring-daemon --foreground --components=secrets --unlock <<<"quendel-test-login" \
  >"$home/keyring.log" 2>&1 &
keyring_pid=$!
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
    grep -q "boolean true" && break
  sleep 0.1
done

export QDL_TEST_SECRET_SERVICE=1
status=0
"$@" || status=$?
exit $status
