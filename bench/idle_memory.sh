#!/usr/bin/env bash
# Starts the optimised client under Xvfb with an empty data set, leaves it idle at the log-in
# state for a few seconds, and reports its peak resident set (target: at most 150 MB).
# Run from the repository root after `./dev.sh build` (./dev.sh bench does both).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLIENT=${QEL_CLIENT:-$ROOT/build/release/bin/qelclient}
SECONDS_IDLE=${QEL_IDLE_SECONDS:-5}
[ -x "$CLIENT" ] || { echo "idle_memory: $CLIENT not built (./dev.sh build)"; exit 0; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# An archive index with no members and no archives: the client starts without game data.
printf 'SAI0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' > "$WORK/Datas.sai"

cat > "$WORK/run.sh" <<INNER
cd "$WORK"
"$CLIENT" 127.0.0.1 9 0 > "$WORK/client.log" 2>&1 &
pid=\$!
sleep "$SECONDS_IDLE"
if kill -0 \$pid 2>/dev/null; then
  grep VmHWM /proc/\$pid/status > "$WORK/hwm"
  kill -TERM \$pid
fi
wait \$pid || true
INNER

XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$WORK/run.sh"

if [ ! -s "$WORK/hwm" ]; then
  echo "idle_memory: the client ended before it was measured:"
  tail -20 "$WORK/client.log"
  exit 0
fi
kb=$(awk '{print $2}' "$WORK/hwm")
echo "idle_memory: peak resident set $((kb / 1024)) MB after ${SECONDS_IDLE}s idle at the log-in state (target at most 150 MB)"
