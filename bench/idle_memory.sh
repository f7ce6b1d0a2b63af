#!/usr/bin/env bash
# Starts the optimised client under Xvfb on the starter data set, waits until the log-in state
# runs, leaves it idle there for a few seconds, and reports its peak resident set (target: at
# most 150 MB). Every wait is bounded: a client that does not reach the log-in state within
# QEL_START_SECONDS, or does not end when asked, is ended by its process id. Message boxes go to
# the log (QEL_MESSAGE_BOXES=log), never on screen. A benchmark reports; it never fails.
# Run from the repository root after `./dev.sh build` (./dev.sh bench does both).
set -euo pipefail
SECONDS_IDLE=${QEL_IDLE_SECONDS:-5}
SECONDS_START=${QEL_START_SECONDS:-60}
BENCH_NAME=idle_memory
source "$(dirname "$0")/../tools/bench/client-run.sh"
# The client names each state that starts running on its standard error.
echo "debug.traceStates = 1" > "$WORK/config/qelclient/settings.ini"

cat > "$WORK/run.sh" <<INNER
cd "$WORK/data"
"$CLIENT" 127.0.0.1 9 0 > "$WORK/client.log" 2>&1 &
pid=\$!
# Ends the client: asked first, then by force after 5 s.
stop() {
  kill -TERM \$pid 2>/dev/null || return 0
  for _ in \$(seq 50); do kill -0 \$pid 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL \$pid 2>/dev/null || true
}
for _ in \$(seq \$(( $SECONDS_START * 10 ))); do
  grep -q "state 1 \(running\|entered\)" "$WORK/client.log" && break
  kill -0 \$pid 2>/dev/null || break
  sleep 0.1
done
if grep -q "state 1 \(running\|entered\)" "$WORK/client.log" && kill -0 \$pid 2>/dev/null; then
  sleep "$SECONDS_IDLE"
  kill -0 \$pid 2>/dev/null && grep VmHWM /proc/\$pid/status > "$WORK/hwm"
fi
stop
wait \$pid 2>/dev/null || true
INNER

XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 QEL_MESSAGE_BOXES=log \
  timeout $((SECONDS_START + SECONDS_IDLE + 30)) "$ROOT/tools/with-xvfb.sh" bash "$WORK/run.sh" || true

if [ ! -s "$WORK/hwm" ]; then
  echo "idle_memory: the client did not stay in the log-in state long enough to be measured:"
  tail -20 "$WORK/client.log"
  exit 0
fi
kb=$(awk '{print $2}' "$WORK/hwm")
echo "idle_memory: peak resident set $((kb / 1024)) MB after ${SECONDS_IDLE}s idle at the log-in state (target at most 150 MB)"
