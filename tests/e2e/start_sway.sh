# Starts a Wayland compositor of its own (sway, headless, one 1280 x 1024 output) for a Wayland test or benchmark;
# sourced by their scripts.
# shellcheck shell=bash
# start_sway <folder> [config line...]: starts sway with the config lines given after the tests' own, and sets
# sway_pid and sway_dir, and exports WAYLAND_DISPLAY (the compositor's socket, by its full path), SWAYSOCK (its
# command socket) and XDG_RUNTIME_DIR (a folder of the clients' own inside <folder>); DISPLAY is unset, so that
# nothing reaches an X server instead. Returns 1, with the reason in <folder>/sway.log, when sway does not answer.
# stop_sway ends it and removes its folder.
sway_pid=""
sway_dir=""

start_sway() {
  local folder=$1 socket="" i
  shift
  command -v sway >/dev/null || { echo "sway is not installed: run tools/setup.sh" >"$folder/sway.log"; return 1; }
  # sway refuses to run as root: as root (CI), it runs as nobody in a runtime folder of that user's, and the
  # clients, root, reach its socket by its full path.
  sway_dir=$(mktemp -d /tmp/tessel-sway.XXXXXX)
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$sway_dir"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  # No borders or title bars: a window's content is its whole rectangle. Without Xwayland nothing can fall back
  # to X unseen.
  {
    echo "output HEADLESS-1 resolution 1280x1024"
    echo "default_border none"
    echo "default_floating_border none"
    echo "xwayland disable"
    for i in "$@"; do echo "$i"; done
  } >"$sway_dir/config"
  chmod 644 "$sway_dir/config"
  "${as_user[@]}" env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$sway_dir/config" >"$folder/sway.log" 2>&1 &
  sway_pid=$!
  for _ in $(seq 100); do
    socket=$(find "$sway_dir" -maxdepth 1 -type s -name 'wayland-*' | head -1)
    SWAYSOCK=$(find "$sway_dir" -maxdepth 1 -type s -name 'sway-ipc.*' | head -1)
    [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
  done
  export WAYLAND_DISPLAY=$socket SWAYSOCK
  export XDG_RUNTIME_DIR=$folder/run
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  unset DISPLAY
  for _ in $(seq 50); do
    [ -n "$socket" ] && swaymsg -t get_outputs >/dev/null 2>&1 && return 0
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "sway did not answer on ${socket:-a socket of its own}" >>"$folder/sway.log"
  stop_sway
  return 1
}

stop_sway() {
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  sway_pid=""
  [ -z "$sway_dir" ] || rm -rf "$sway_dir"
  sway_dir=""
}
