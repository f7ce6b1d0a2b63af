#!/usr/bin/env bash
# with-xvfb.sh <command> [args...]: runs the command on an X server of its own (Xvfb, 1024 x 768,
# 24 bits) and stops that server after it, waiting until it is gone.
#
# Why not xvfb-run -a: it picks the display number by looking for lock files, and stops its
# server without waiting for it. When one xvfb-run follows another at once, the new server can
# take the number of the old one while the old one is still closing, and the old one then removes
# the socket file the new one listens on: the command meets a display that nobody answers on.
# Xvfb's own -displayfd chooses a free number while holding it, and the wait below lets no
# server outlive its command.
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: $0 <command> [args...]" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX")
# The server writes its display number to fd 3 once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'stop_server; exit 130' INT TERM

for ((i = 0; i < 300; i++)); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
number=$(head -n 1 "$dir/display" 2>/dev/null)
if [ -z "$number" ]; then
  echo "with-xvfb: Xvfb did not start: $(tail -5 "$dir/xvfb.log" 2>/dev/null)" >&2
  stop_server
  exit 1
fi

# No cookie is set: the server takes connections from this machine only (-nolisten tcp), and a
# cookie file left from another server must not be offered to this one.
# XVFB_PID lets the command raise the server's priority with its own (tools/demo/walk.sh).
DISPLAY=":$number" XAUTHORITY=/dev/null XVFB_PID="$server" "$@"
status=$?
stop_server
exit "$status"
