#!/usr/bin/env bash
# A PostgreSQL server of the tests' own, in a folder of its own, for the suites that keep a
# company on a server.
#
#   scripts/pg-test-server.sh start   starts one and prints the folder it lives in; the
#                                     folder's file "env" sets what the tests read:
#                                     DOVRANE_TEST_PG (the server, database and user, as libpq
#                                     takes them) and PGPASSFILE (the password, readable by its
#                                     owner alone)
#   scripts/pg-test-server.sh stop DIR
#                                     stops it and removes its folder
#   scripts/pg-test-server.sh halt DIR | resume DIR
#                                     stops it, every session ended, keeping its folder;
#                                     starts it again (the tests of a server that goes away)
#   scripts/pg-test-server.sh ctest-start STATE | ctest-stop STATE
#                                     what ctest runs around the suites when no server is
#                                     given (DOVRANE_TEST_PG unset, as when ctest is run by
#                                     hand): one of its own for the run, its "env" kept in
#                                     the folder STATE, which the tests read
#
# The tests' user may make databases: the suites' server runs give each test a company
# database of its own, made from the one the company creation wrote.
# The server listens on no network port, only on a socket in its folder, so that servers of
# several build trees on one machine never meet (a test of TLS, which runs over the network
# alone, starts one that also listens on 127.0.0.1 at the port DOVRANE_PG_TCP_PORT names, its
# socket named by that port too); the tests' user signs in with a password, as
# a shop's computers do. The server runs as an unprivileged user: as root, the system user
# dovrane-pgtest (made here when missing), since PostgreSQL refuses to run as root.
set -euo pipefail

bindir="${DOVRANE_PG_BINDIR:-/usr/lib/postgresql/15/bin}"

as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u dovrane-pgtest -- "$@"
  else
    "$@"
  fi
}

# Starts the server of a folder start made (again, after halt).
run_server() {
  local dir="$1"
  local listen="''"
  if [ -f "$dir/tcp-port" ]; then
    listen="'127.0.0.1' -c port=$(cat "$dir/tcp-port")"
  fi
  as_server "$bindir/pg_ctl" -D "$dir/data" -l "$dir/log/server.log" -w -t 60 \
    -o "-c listen_addresses=$listen -c unix_socket_directories='$dir/socket' -c fsync=off -c max_connections=200 -c autovacuum=off" \
    start >/dev/null || { cat "$dir/log/server.log" >&2; exit 1; }
}

start() {
  [ -x "$bindir/initdb" ] || { echo "PostgreSQL's programs are not in $bindir (scripts/setup.sh installs them)" >&2; exit 1; }
  if [ "$(id -u)" -eq 0 ] && ! id dovrane-pgtest >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin dovrane-pgtest
  fi
  local dir
  dir="$(mktemp -d "${TMPDIR:-/tmp}/dovrane-pg.XXXXXX")"
  chmod 755 "$dir"
  mkdir -m 700 "$dir/data"
  mkdir -m 755 "$dir/socket" "$dir/log"
  # The superuser's password and the tests' own, each in a file only its owner reads.
  local admin_pw user_pw
  admin_pw="$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
  user_pw="$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
  (umask 077; printf '%s\n' "$admin_pw" >"$dir/data.pw")
  if [ "$(id -u)" -eq 0 ]; then
    chown dovrane-pgtest "$dir/data" "$dir/socket" "$dir/log" "$dir/data.pw"
  fi
  # No autovacuum: the tests' user drops a test's database WITH (FORCE) while the server may
  # be vacuuming it, and a vacuum worker is no process of that user's to end (the drop then
  # fails); the tests' databases live for a test alone.
  # Locale C, as the README has a shop make Dovrane's database: the server then reads A to Z
  # as a to z and leaves every other letter as it is, as the company file does (and at its
  # own speed: under any other locale each case-blind compare asks the locale for the lower
  # case of both texts).
  as_server "$bindir/initdb" -D "$dir/data" -U dovrane_admin --pwfile="$dir/data.pw" \
    --auth=scram-sha-256 --encoding=UTF8 --locale=C \
    >"$dir/log/initdb.log" 2>&1 || { cat "$dir/log/initdb.log" >&2; exit 1; }
  rm -f "$dir/data.pw"
  if [ -n "${DOVRANE_PG_TCP_PORT:-}" ]; then
    echo "$DOVRANE_PG_TCP_PORT" >"$dir/tcp-port"
  fi
  run_server "$dir"
  (umask 077; printf '*:*:*:dovrane_admin:%s\n*:*:*:dovrane_test:%s\n' "$admin_pw" "$user_pw" >"$dir/pgpass")
  # The statements go in on standard input: a password never stands on a command line.
  PGPASSFILE="$dir/pgpass" "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" ${DOVRANE_PG_TCP_PORT:+-p "$DOVRANE_PG_TCP_PORT"} -U dovrane_admin -d postgres \
    >/dev/null <<SQL
CREATE ROLE dovrane_test LOGIN CREATEDB PASSWORD '$user_pw';
CREATE DATABASE dovrane_test OWNER dovrane_test TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C';
SQL
  local port=""
  [ -f "$dir/tcp-port" ] && port=" port=$(cat "$dir/tcp-port")"
  cat >"$dir/env" <<ENV
export DOVRANE_TEST_PG='host=$dir/socket${port} dbname=dovrane_test user=dovrane_test'
export PGPASSFILE='$dir/pgpass'
ENV
  echo "$dir"
}

# Stops the server of a folder at once, as a power cut or a crash would (every session ends
# where it stands: a transaction waiting inside its save never goes on to commit, whichever
# session the server ends first), keeping the folder for resume; resume starts it again, its
# databases as they were at their last commit.
halt() {
  local dir="${1:?the folder start printed}"
  [ -f "$dir/data/PG_VERSION" ] || { echo "$dir holds no test server" >&2; exit 1; }
  as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
}

resume() {
  local dir="${1:?the folder start printed}"
  [ -f "$dir/data/PG_VERSION" ] || { echo "$dir holds no test server" >&2; exit 1; }
  as_server "$bindir/pg_ctl" -D "$dir/data" status >/dev/null 2>&1 && return 0 # running
  run_server "$dir"
}

stop() {
  local dir="${1:?the folder start printed}"
  [ -f "$dir/data/PG_VERSION" ] || { echo "$dir holds no test server" >&2; exit 1; }
  as_server "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}

ctest_stop() {
  local state="${1:?the state folder}"
  if [ -f "$state/dir" ] && [ -d "$(cat "$state/dir")" ]; then
    stop "$(cat "$state/dir")"
  fi
  rm -rf "$state"
}

ctest_start() {
  local state="${1:?the state folder}"
  ctest_stop "$state" # a server left by a run that was cut short
  [ -n "${DOVRANE_TEST_PG:-}" ] && exit 0 # given by scripts/test.sh
  local dir
  dir="$(start)"
  mkdir -p "$state"
  echo "$dir" >"$state/dir"
  cp "$dir/env" "$state/env"
}

case "${1:-}" in
  start) start ;;
  stop) stop "${2:-}" ;;
  halt) halt "${2:-}" ;;
  resume) resume "${2:-}" ;;
  ctest-start) ctest_start "${2:-}" ;;
  ctest-stop) ctest_stop "${2:-}" ;;
  *) echo "usage: $0 start | stop DIR | halt DIR | resume DIR | ctest-start STATE | ctest-stop STATE" >&2; exit 2 ;;
esac
