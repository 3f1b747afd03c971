# The one private X server (Xvfb) of the end-to-end tests and the benchmarks; sourced by their scripts.
# shellcheck shell=bash
# start_private_x <folder>: starts the server, exports DISPLAY and sets xvfb_pid, or returns 1 with the server's
# log in <folder>/xvfb.log. It also leaves the session's own displays behind: the unit tests' offscreen platform and
# a Wayland compositor would both keep the program off this server. stop_private_x ends it (also when none runs).
# By default Xvfb takes the first free display itself. Where several people share a machine and have agreed on
# display numbers, TESSEL_E2E_DISPLAYS lists the ones to try, e.g. "81 82 83".

xvfb_pid=""

start_private_x() {
  local folder=$1 n args attempt
  # Two tests that start their servers at the same moment have once left one of them with a display number
  # nobody answered on: a server counts as started only once a client has spoken to it, else it is started anew.
  for attempt in 1 2 3; do
    for n in ${TESSEL_E2E_DISPLAYS:-any}; do
      args=(-displayfd 3 -screen 0 1280x1024x24 -nolisten tcp)
      [ "$n" = any ] || args=(":$n" "${args[@]}")
      : >"$folder/display"
      # The server writes its display number to fd 3 once it listens; a taken number makes it exit instead.
      Xvfb "${args[@]}" 3>"$folder/display" 2>>"$folder/xvfb.log" &
      xvfb_pid=$!
      for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
      done
      if [ -s "$folder/display" ]; then
        DISPLAY=":$(head -1 "$folder/display")"
        export DISPLAY
        for _ in $(seq 50); do
          if xdpyinfo >/dev/null 2>&1; then
            unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET
            return 0
          fi
          kill -0 "$xvfb_pid" 2>/dev/null || break
          sleep 0.1
        done
        echo "attempt $attempt: nobody answered on $DISPLAY" >>"$folder/xvfb.log"
      fi
      stop_private_x
    done
  done
  return 1
}

stop_private_x() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=""
}

# private_x_session: for a script that runs one test program on a server of its own: checks for the X tools, makes
# work (a folder of its own, removed at the end), starts the server and stops it on every way out.
private_x_session() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
    { echo "missing Xvfb or xdotool: run tools/setup.sh"; exit 1; }
  work=$(mktemp -d)
  trap 'stop_private_x; rm -rf "$work"' EXIT
  trap 'exit 1' INT TERM HUP
  start_private_x "$work" || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
}
