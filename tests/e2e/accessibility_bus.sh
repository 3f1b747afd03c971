# The accessibility bus of the screen-reader tests: at-spi2-core's own, started by its bus launcher in a D-Bus
# session of the test's, so that nothing of the desktop's listens and the test's reader hears only its program.
# Sourced by their scripts after real_program.sh (for fail).
# shellcheck shell=bash

# in_own_dbus_session "$@": runs the calling script anew inside a D-Bus session of its own, ended with it; returns
# at once when it already runs in one.
in_own_dbus_session() {
  [ -n "${TESSEL_IN_TEST_SESSION:-}" ] && return 0
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session: run tools/setup.sh"; exit 1; }
  exec dbus-run-session -- env TESSEL_IN_TEST_SESSION=1 "$0" "$@"
}

# start_accessibility_bus <folder>: the bus, launched at once rather than when a reader asks for it (the registry
# comes with it); sets bus_pid, or fails with the launcher's log (<folder>/bus.log).
bus_pid=""
start_accessibility_bus() {
  command -v dbus-send >/dev/null || fail "missing dbus-send: run tools/setup.sh"
  [ -x /usr/libexec/at-spi-bus-launcher ] || fail "missing at-spi2-core: run tools/setup.sh"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/bus.log" 2>&1 &
  bus_pid=$!
  local _
  for _ in $(seq 100); do accessibility_bus_up && return 0; sleep 0.1; done
  fail "the accessibility bus did not start: $(cat "$1/bus.log")"
}

# Asked only whether the launcher holds its name: a call to the name itself would have D-Bus start a second one.
accessibility_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

stop_accessibility_bus() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  bus_pid=""
}
