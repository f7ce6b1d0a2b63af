# Sourced by the benchmarks that run the optimised client itself (bench/idle_memory.sh,
# bench/startup_real.sh): finds the client and the starter set's writer, returns from the
# benchmark with a note when either is not built, and makes a work folder (removed on exit)
# holding the starter data set in data/ and an empty settings folder in config/qelclient/.
# The caller sets BENCH_NAME first.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BIN=${QEL_BIN_DIR:-$ROOT/build/release/bin}
CLIENT=${QEL_CLIENT:-$BIN/qelclient}
STARTER=$BIN/qelstarter
for exe in "$CLIENT" "$STARTER"; do
  [ -x "$exe" ] || { echo "$BENCH_NAME: $exe not built (./dev.sh build)"; exit 0; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/data" "$WORK/config/qelclient"
"$STARTER" "$WORK/data" > /dev/null
