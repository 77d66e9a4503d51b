#!/usr/bin/env bash
# Loads the Chinook sample database for the agreement test of report queries:
#   tests/database/load-chinook.sh CHINOOK_DIR SQLITE_FILE
# CHINOOK_DIR holds the scripts Chinook_PostgreSql.sql, Chinook_MySql.sql and Chinook_Sqlite.sql.
# QDL_TEST_POSTGRES (a libpq connection string) and QDL_TEST_MARIADB (Server=...;Port=...;User=...)
# name administrator connections of the test servers; each gets a database chinook, made again
# from the script. A server whose variable is unset is left out; the SQLite file is always made.
set -euo pipefail
scripts=$1
sqlite_file=$2
if [[ ! -f "$scripts/Chinook_Sqlite.sql" ]]; then
  echo "No Chinook scripts in $scripts: nothing loaded"
  exit 0
fi

mkdir -p "$(dirname "$sqlite_file")"
rm -f "$sqlite_file" "$sqlite_file.part"
sqlite3 -bail "$sqlite_file.part" <"$scripts/Chinook_Sqlite.sql" >/dev/null
mv "$sqlite_file.part" "$sqlite_file"
echo "Chinook in $sqlite_file"

if [[ -n "${QDL_TEST_POSTGRES:-}" ]]; then
  # The script drops and creates the database chinook itself and connects to it (\c chinook).
  psql "$QDL_TEST_POSTGRES" -X -q -v ON_ERROR_STOP=1 -f "$scripts/Chinook_PostgreSql.sql" \
    >/dev/null 2>"${sqlite_file%/*}/postgres-load.log" ||
    { cat "${sqlite_file%/*}/postgres-load.log" >&2; exit 1; }
  echo "Chinook in the PostgreSQL test server, database chinook"
fi

if [[ -n "${QDL_TEST_MARIADB:-}" ]]; then
  server=127.0.0.1 port=3306 user=root
  IFS=';' read -ra parts <<<"$QDL_TEST_MARIADB"
  for part in "${parts[@]}"; do
    case "${part,,}" in
      server=*) server=${part#*=} ;;
      port=*) port=${part#*=} ;;
      user=* | uid=*) user=${part#*=} ;;
    esac
  done
  # The script's texts are UTF-8 with letters beyond Latin-1 (Stanisław): the client must send
  # them as utf8mb4, not in its default character set. Its database `Chinook` is named chinook
  # here, as on the other servers.
  sed 's/`Chinook`/`chinook`/g' "$scripts/Chinook_MySql.sql" |
    mariadb --no-defaults --protocol=TCP --host="$server" --port="$port" --user="$user" \
      --default-character-set=utf8mb4 --batch
  echo "Chinook in the MariaDB test server, database chinook"
fi
