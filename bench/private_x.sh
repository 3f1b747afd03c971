# Sourced by the scripts of bench/: a private X server (Xvfb) on the first free display from :71 on.
# start_private_x sets DISPLAY and xvfb_pid; the caller stops it with stop_private_x when it ends.
# shellcheck shell=bash

xvfb_pid=""

require() {  # require PROGRAM...: each built, and the X tools installed
  local program tool
  for program in "$@"; do
    [ -x "$program" ] || { echo "missing $program: build first (./test.sh)"; exit 1; }
  done
  for tool in Xvfb xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh"; exit 1; }
  done
}

start_private_x() {  # start_private_x LOGFILE
  local n
  for n in $(seq 71 79); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp 2>"$1" &
    xvfb_pid=$!
    for _ in $(seq 50); do
      xdpyinfo -display ":$n" >/dev/null 2>&1 && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then
      export DISPLAY=":$n"
      # The unit tests' offscreen platform would keep the programs off this server.
      unset QT_QPA_PLATFORM
      return 0
    fi
    stop_private_x  # another server took the display meanwhile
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
