#!/usr/bin/env bash
# Developer entry point: ./dev.sh deps | build | test | run [args] | bench [filter] | fuzz [seconds]
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}
# ccache keys on paths relative to the checkout, so clones and worktrees of the same sources on
# one machine share their compiled objects.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1

# Every Debian package the build, the tests and the benchmarks need.
PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config git
  libsdl2-dev libepoxy-dev libgl1-mesa-dri xvfb xauth
  libx11-dev libxi-dev libxtst-dev
  libssl-dev openssl libasio-dev libpugixml-dev
  libfreetype-dev fonts-arphic-uming
  liblua5.1-0-dev libogg-dev libvorbis-dev
  libstb-dev libpng-dev zlib1g-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xdotool x11-apps python3
)

deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "dev.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() { # configure <dir> <cmake args...>
  local dir=$1; shift
  # A folder configured otherwise (another compiler, other options) is made afresh: the compiler
  # of a CMake build folder cannot change.
  if [ -f "$dir/build.ninja" ] && [ "$(cat "$dir/dev-configure" 2>/dev/null)" != "$*" ]; then
    echo "dev.sh: $dir was configured otherwise; configuring it afresh"
    rm -rf "$dir"
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    echo "$*" >"$dir/dev-configure"
  fi
}

# One build for the tests and the fuzz targets (docs/ci-cost.md): clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, libFuzzer's coverage in the game's code, line tables for the
# sanitizers' reports.
configure_test() {
  configure build/test -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQEL_SANITIZE=ON -DQEL_TESTS=ON -DQEL_FUZZ=ON -DQEL_UNITY_TESTS=ON
}

build_test() {
  configure_test
  cmake --build build/test -j "$JOBS"
}

# The optimised build (./dev.sh build, run, bench): g++ -O2, its sources in the same batches as the
# test build's (QEL_UNITY_LIBS), so that every translation unit it compiles is one that CI's test
# build compiles too (docs/ci-cost.md).
RELEASE_ARGS=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQEL_TESTS=OFF -DQEL_BENCH=ON
  -DQEL_UNITY_LIBS=ON)
build_release() {
  configure build/release "${RELEASE_ARGS[@]}"
  cmake --build build/release -j "$JOBS"
}

# CI never compiles the optimised build: it configures it (a few seconds) and shows that each of
# its translation units is one the test build has just compiled (cmake/release-units).
check_release_units() {
  configure build/release-units "${RELEASE_ARGS[@]}"
  cmake/release-units build/test build/release-units
}

headless_env() {
  export SDL_AUDIODRIVER=dummy
  export LIBGL_ALWAYS_SOFTWARE=1
  # No test or benchmark may wait for a click on a message box: their texts go to stderr.
  export QEL_MESSAGE_BOXES=log
}

# One libFuzzer target for a bounded time. Each input may take at most 2 s and 1 GiB: a slow or
# greedy input fails the run like a crash does, and is kept under build/fuzz/artifacts/.
fuzz_one() { # fuzz_one <target> <seconds> [instance]: an instance number lets one target run twice
  local f=$1 seconds=$2 name dir
  name=$(basename "$f")${3:+-$3}
  # Absolute paths: some targets work in a folder of their own and change the current one.
  dir=$(pwd)/build/fuzz
  mkdir -p "$dir/corpus/$name" "$dir/artifacts" "$dir/logs"
  if "$f" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 -max_len=65536 -print_final_stats=0 \
      -artifact_prefix="$dir/artifacts/$name-" "$dir/corpus/$name" >"$dir/logs/$name.log" 2>&1; then
    echo "fuzz: $name ran ${seconds}s (per input at most 2 s, 1024 MB)"
  else
    tail -40 "$dir/logs/$name.log"
    echo "fuzz: $name failed; the input is kept in build/fuzz/artifacts/ ($f <input> runs it again)"
    return 1
  fi
}

# The fuzz targets come from the test build (already built by ./dev.sh test).
build_fuzz() {
  configure_test
  cmake --build build/test -j "$JOBS" --target fuzz_targets
}

run_fuzz() { # run_fuzz <seconds per target>: each target for itself, JOBS at a time
  local seconds=${1:-20}
  ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1 || return 0
  build_fuzz
  export -f fuzz_one
  # Each fuzz_<name> links to the one fuzz program, which runs the target its name says.
  find build/test/fuzz -maxdepth 1 -name 'fuzz_*' -type l ! -name fuzz_all | sort \
    | xargs -r -P "$JOBS" -I{} bash -c 'fuzz_one "$1" "$2"' _ {} "$seconds"
}

# The fuzz runs of ./dev.sh test cost one fixed time however many targets there are:
# build/test/fuzz/fuzz_all runs every target in one process (an input's first byte chooses its
# target), JOBS such processes side by side for FUZZ_BUDGET seconds (90).
run_fuzz_all() {
  local seconds=${FUZZ_BUDGET:-90}
  ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1 || return 0
  build_fuzz
  export -f fuzz_one
  seq "$JOBS" | xargs -P "$JOBS" -I{} bash -c 'fuzz_one build/test/fuzz/fuzz_all "$1" "$2"' _ "$seconds" {}
}

# Each benchmark source's benchmarks once, briefly and with a time-out, in a process of their own
# (build/test/bench/bench_<name>, a link to the one benchmark program, runs that source's), so
# that a benchmark that aborts or hangs fails the test run (timings are ./dev.sh bench's). The
# time-out (600 s) catches a hang: beside the walk and the tests a source that takes 17 CPU-s
# alone may take minutes. One X server serves them all. The program links the system's benchmark library, built without the
# sanitizer, whose allocations ASan cannot pair.
bench_one_briefly() { # bench_one_briefly <program or link>
  local b=$1 log
  log=$(pwd)/build/bench-smoke/$(basename "$b").log
  # The leaks that system libraries keep (D-Bus, Mesa, SDL drivers) are the tests' suppressions.
  if ASAN_OPTIONS=alloc_dealloc_mismatch=0 LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:use_tls=0" \
      timeout 600 "$b" --benchmark_min_time=0.001 >"$log" 2>&1; then
    echo "bench: $(basename "$b") ran"
  else
    tail -20 "$log"
    echo "bench: $(basename "$b") FAILED (or passed 600 s); its output is $log"
    return 1
  fi
}

run_bench_smoke() {
  mkdir -p build/bench-smoke
  # The server's shell does not hand on exported functions: the inner bash defines it again.
  "$ROOT"/tools/with-xvfb.sh bash -c "$(declare -f bench_one_briefly); export -f bench_one_briefly
    find build/test/bench -maxdepth 1 -name 'bench_*' \\( -type l -o -type f -perm -u+x \\) | sort |
      xargs -r -P $JOBS -I{} bash -c 'bench_one_briefly \"\$1\"' _ {}"
}

# Beside the walk and the tests, the benchmark runs write what each ran to build/bench-smoke.log
# (a failure is printed with its output's end, as before).
run_bench_smoke_quietly() {
  mkdir -p build
  # Beside the walk and the tests they yield the cores to both (nice 10; see run_ctest).
  (renice -n 10 -p "$BASHPID" >/dev/null; run_bench_smoke) >build/bench-smoke.log 2>&1 && return 0
  grep -v "^bench: .* ran$" build/bench-smoke.log
  return 1
}

# The real client binary under Xvfb with real X input, from the log-in to the channel lobby
# (tools/demo/walk.sh); its screenshots stay in build/demo-walk.
run_demo_walk() {
  # The walk's legs, WALK_JOBS at a time (twice JOBS unless given, at most four: its legs mostly
  # wait), each under an X server of its own (tools/demo/walk.sh): the song leg reads the note
  # panel off the screen as the notes move, and six sanitised clients drawing at once starve its
  # frames.
  local jobs=${WALK_JOBS:-$((JOBS * 2))}
  WALK_JOBS=$(( jobs < 4 ? jobs : 4 )) tools/demo/walk.sh build/test/bin build/demo-walk
}

run_ctest() {
  # The test programs mostly wait (on the peer, on the game's clock): CTEST_JOBS (twice JOBS
  # unless given) run at once. The root tests' guards against a hang are long enough for that
  # (tests/support/HangGuard.h). Beside the walk they yield the cores to it (nice 5): its steps
  # pause for fixed times, while a test waits for what it waits for however long it takes.
  (cd build/test && nice -n 5 "$ROOT"/tools/with-xvfb.sh ctest --output-on-failure -j "${CTEST_JOBS:-$((JOBS * 2))}")
}

# side_by_side <name> <function> [<name> <function> ...]: runs the phases at once, each saying
# when it ends what it took; fails when any of them failed. The benchmark runs, the demo walk and
# the test programs mostly wait (on X servers, peers, the game's clock and the walk's pauses), so
# on two cores they take together little more than the longest of them (docs/ci-cost.md).
side_by_side() {
  local pids=() pid status=0
  while [ $# -ge 2 ]; do
    (
      begin=$SECONDS
      "$2" && ended=took || ended="FAILED after"
      cpu_now
      echo "dev.sh: $1 $ended $((SECONDS - begin)) s ($CPU_NOW CPU-s)"
      [ "$ended" = took ]
    ) &
    pids+=($!)
    shift 2
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  return "$status"
}

# cpu_now: CPU_NOW becomes the CPU time (user + system, whole seconds) of the children this shell
# has waited for. The builtin times reports them only in the shell itself (not in a pipeline or a
# command substitution, which are children of their own), so it is called as a command.
cpu_now() {
  local file
  file=$(mktemp)
  times >"$file"
  CPU_NOW=$(awk 'NR == 2 { n = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); n += p[1] * 60 + p[2] } printf "%d", n }' "$file")
  rm -f "$file"
}

cmd=${1:-test}
shift || true
case "$cmd" in
  deps) deps ;;
  build) deps; build_release ;;
  test)
    deps
    # Each phase says what it cost, so that CI's time budget can be watched (docs/ci-cost.md):
    # its wall time and the CPU time of its processes.
    begin_all=$SECONDS
    start=$SECONDS
    build_test
    check_release_units
    cpu_now
    echo "dev.sh: test build took $((SECONDS - start)) s ($CPU_NOW CPU-s)"
    cpu_before=$CPU_NOW
    headless_env
    # Bounded fuzz runs first, alone: they use every core for their fixed time.
    start=$SECONDS
    run_fuzz_all
    cpu_now
    echo "dev.sh: fuzz runs took $((SECONDS - start)) s ($((CPU_NOW - cpu_before)) CPU-s)"
    # Pixel tests fail rather than skip when the display does not come up.
    export QEL_REQUIRE_DISPLAY=1
    start=$SECONDS
    status=0
    side_by_side "benchmark runs" run_bench_smoke_quietly "the demo walk" run_demo_walk "tests" run_ctest ||
      status=1
    echo "dev.sh: benchmark runs, demo walk and tests side by side took $((SECONDS - start)) s"
    echo "dev.sh: the whole test run took $((SECONDS - begin_all)) s"
    exit "$status"
    ;;
  run)
    deps; build_release
    # The client reads its data from archives beside its working folder. Without game data,
    # run it in build/run on the starter set (docs/starter-data.md), written afresh each time.
    # QEL_DATA_DIR names a folder that holds real archives instead.
    data=${QEL_DATA_DIR:-$ROOT/build/run}
    if [ -z "${QEL_DATA_DIR:-}" ]; then
      build/release/bin/qelstarter "$data" >/dev/null
    fi
    if [ $# -gt 0 ]; then
      cd "$data"
      exec "$ROOT/build/release/bin/qelclient" "$@"
    fi
    # No arguments: the demo. The scripted test peer plays the server on 127.0.0.1 by the rules
    # of tools/demo/frontdoor.peer (docs/login-screens.md names its accounts); the client runs
    # with settings of its own that trust the peer's certificate, and the peer is stopped after.
    demo=$ROOT/build/run-demo
    port=${QEL_DEMO_PORT:-7000}
    rm -rf "$demo"
    mkdir -p "$demo/xdg/qelclient"
    build/release/bin/testpeer "$ROOT/tools/demo/frontdoor.peer" --port "$port" --cert-out "$demo/peer.pem" \
      >"$demo/peer.log" 2>&1 &
    peer=$!
    for _ in $(seq 50); do
      grep -q "listening" "$demo/peer.log" 2>/dev/null && break
      kill -0 "$peer" 2>/dev/null || break
      sleep 0.1
    done
    if ! grep -q "listening" "$demo/peer.log" 2>/dev/null; then
      echo "dev.sh run: the test peer did not start:" >&2
      cat "$demo/peer.log" >&2
      kill "$peer" 2>/dev/null
      exit 1
    fi
    printf 'net.caFile = %s\n' "$demo/peer.pem" >"$demo/xdg/qelclient/settings.ini"
    status=0
    (cd "$data" && XDG_CONFIG_HOME="$demo/xdg" "$ROOT/build/release/bin/qelclient" 127.0.0.1 "$port" 0) || status=$?
    kill -TERM "$peer" 2>/dev/null
    wait "$peer" 2>/dev/null
    echo "dev.sh run: the peer's log is $demo/peer.log"
    exit "$status"
    ;;
  bench)
    deps; build_release
    headless_env
    # Every benchmark runs even when one fails; the failed ones are named at the end.
    failed=()
    for b in build/release/bench/bench_*; do
      [ -x "$b" ] || continue
      case "$(basename "$b")" in *${1:-}*) ;; *) continue ;; esac
      "$ROOT"/tools/with-xvfb.sh "$b" || failed+=("$(basename "$b")")
    done
    for s in bench/*.sh; do [ -f "$s" ] && { bash "$s" || failed+=("$s"); }; done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "dev.sh bench: failed: ${failed[*]}" >&2
      exit 1
    fi
    ;;
  fuzz) deps; run_fuzz "${1:-60}" ;;
  *) echo "usage: ./dev.sh deps | build | test | run [args] | bench [filter] | fuzz [seconds]" >&2; exit 2 ;;
esac
