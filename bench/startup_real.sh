#!/usr/bin/env bash
# Starts the optimised client under Xvfb (OpenGL, software rasteriser) on the starter data set,
# several times, and reports how long each took from the process's start to its first log-in
# frame on the screen (target: at most 500 ms, the median of the runs), with the steps of the
# start that took longest in the median run. The client reports both itself with the setting
# "debug.traceStartup" (src/system/StartupTrace.h). Every wait is bounded: a client that does not
# draw the log-in screen within QEL_START_SECONDS, or does not end when asked, is ended by its
# process id. A benchmark reports; it never fails.
# Run from the repository root after `./dev.sh build` (./dev.sh bench does both).
set -euo pipefail
RUNS=${QEL_START_RUNS:-5}
SECONDS_START=${QEL_START_SECONDS:-30}
BENCH_NAME=startup_real
source "$(dirname "$0")/../tools/bench/client-run.sh"
printf 'debug.traceStartup = 1\n' > "$WORK/config/qelclient/settings.ini"

cat > "$WORK/run.sh" <<INNER
cd "$WORK/data"
for run in \$(seq $RUNS); do
  log="$WORK/run-\$run.log"
  "$CLIENT" 127.0.0.1 9 0 > "\$log" 2>&1 &
  pid=\$!
  for _ in \$(seq \$(( $SECONDS_START * 20 ))); do
    grep -q "drawn .* ms after the process started" "\$log" && break
    kill -0 \$pid 2>/dev/null || break
    sleep 0.05
  done
  # Ends the client: asked first, then by force after 5 s.
  kill -TERM \$pid 2>/dev/null || true
  for _ in \$(seq 50); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
  kill -KILL \$pid 2>/dev/null || true
  wait \$pid 2>/dev/null || true
done
INNER

XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 QEL_MESSAGE_BOXES=log \
  timeout $(( (SECONDS_START + 10) * RUNS + 30 )) "$ROOT/tools/with-xvfb.sh" bash "$WORK/run.sh" || true

times=()
for run in $(seq "$RUNS"); do
  ms=$(sed -n 's/^qelclient: state 1 drawn \([0-9.]*\) ms after the process started.*/\1/p' "$WORK/run-$run.log" 2>/dev/null | head -1)
  [ -n "$ms" ] && times+=("$ms:$run")
done
if [ ${#times[@]} -eq 0 ]; then
  echo "startup_real: the client drew no log-in frame:"
  tail -20 "$WORK/run-1.log" 2>/dev/null || true
  exit 0
fi
sorted=$(printf '%s\n' "${times[@]}" | sort -t: -k1,1n)
median=$(echo "$sorted" | sed -n "$(( (${#times[@]} + 1) / 2 ))p")
echo "startup_real: process start to the first drawn log-in frame over ${#times[@]} runs (ms): $(echo "$sorted" | cut -d: -f1 | tr '\n' ' ')"
echo "startup_real: median ${median%%:*} ms (target at most 500 ms); the median run's steps of 5 ms or more:"
grep -h "drawn .* after the process started" "$WORK/run-${median##*:}.log" | sed 's/^qelclient: /  /'
sed -n 's/^qelclient: start-up \(.*\) took \([0-9.]*\) ms (main thread \([0-9.]*\) ms)$/\2 \3 \1/p' "$WORK/run-${median##*:}.log" |
  sort -rn | awk '$1 >= 5 { printf "  %8.1f ms (main thread %7.1f ms)  %s %s\n", $1, $2, $3, $4 }'
