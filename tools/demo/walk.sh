#!/usr/bin/env bash
# Walks the real client binary through the demo as a person does, with real X input (xdotool):
# log-in -> new avatar -> server and channel -> channel lobby -> a chat line typed -> a lobby exit that
# has no state yet (the refusal notice) -> SIGTERM. Each step keeps a screenshot in the output
# folder. Fails when a step is not reached in time, when the client shows a fatal box or ends
# on its own, or when SIGTERM does not end it with status 0.
#
#   tools/demo/walk.sh <folder of qelclient, qelstarter and testpeer> <output folder>
#
# Needs an X display of at least 800 x 600 (./dev.sh test runs it under xvfb-run) and xdotool,
# xwd and python3. The clicks' places come from our layouts (tests/support/starter).
set -uo pipefail
bin=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/xdg/qelclient"
out=$(cd "$out" && pwd)
# Each step may take this long (the sanitised build starts in about ten seconds).
STEP_SECONDS=${WALK_STEP_SECONDS:-60}
peer=""
client=""
shots=0

stop() {
  [ -n "$client" ] && kill -KILL "$client" 2>/dev/null
  [ -n "$peer" ] && kill -TERM "$peer" 2>/dev/null && wait "$peer" 2>/dev/null
}
fail() {
  echo "walk: FAILED: $*" >&2
  shot failed
  echo "walk: the client's output (last lines):" >&2
  tail -20 "$out/client.log" >&2
  echo "walk: screenshots and logs are in $out" >&2
  stop
  exit 1
}
shot() { # shot <name>: the screen as it is now
  shots=$((shots + 1))
  local name
  name=$(printf '%02d-%s' "$shots" "$1")
  xwd -root -silent >"$out/$name.xwd" 2>/dev/null && python3 "$here/xwd2png.py" "$out/$name.xwd" "$out/$name.png" 2>/dev/null
  rm -f "$out/$name.xwd"
}
alive() {
  grep -q "^\[Exception\]" "$out/client.log" 2>/dev/null && fail "the client shows a fatal error: $(grep -m1 '^\[Exception\]' "$out/client.log")"
  kill -0 "$client" 2>/dev/null || fail "the client ended on its own"
}
wait_peer() { # wait_peer <what> <pattern of the peer's log>: the client reached a step
  local i
  for ((i = 0; i < STEP_SECONDS * 10; i++)); do
    grep -q -- "$2" "$out/peer.log" && return 0
    alive
    sleep 0.1
  done
  fail "$1 was not reached within $STEP_SECONDS s (the peer saw no \"$2\")"
}
click() { # click <x> <y>: press and release at once, as a person's quick click or a tap
  xdotool mousemove "$1" "$2" click 1
  sleep "${3:-0.5}"
}

"$bin/qelstarter" "$out/run" >/dev/null || fail "the starter set could not be written"
"$bin/testpeer" "$here/frontdoor.peer" --port 0 --cert-out "$out/peer.pem" >"$out/peer.log" 2>&1 &
peer=$!
for ((i = 0; i < 100; i++)); do grep -q "listening" "$out/peer.log" && break; sleep 0.1; done
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$out/peer.log")
[ -n "$port" ] || fail "the test peer did not start: $(cat "$out/peer.log")"
printf 'net.caFile = %s\n' "$out/peer.pem" >"$out/xdg/qelclient/settings.ini"
# A sanitised build reports leaks at the end as the tests do, with the same suppressions of the
# system libraries' own.
(cd "$out/run" && exec env XDG_CONFIG_HOME="$out/xdg" QEL_MESSAGE_BOXES=log SDL_AUDIODRIVER=dummy \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:use_tls=0" \
  "$bin/qelclient" 127.0.0.1 "$port" 0 >"$out/client.log" 2>&1) &
client=$!

# The log-in screen: its window, then a few frames drawn.
for ((i = 0; i < STEP_SECONDS * 10; i++)); do
  xdotool search --name QELOnline >/dev/null 2>&1 && break
  alive
  sleep 0.1
done
xdotool search --name QELOnline >/dev/null 2>&1 || fail "no window within $STEP_SECONDS s"
# The screen is ready once the account box takes text: wait for a frame after the loading.
sleep 3
alive
shot login
click 400 232
xdotool type --delay 60 walker
click 400 272
xdotool type --delay 60 secret
shot login-typed
click 340 345
wait_peer "the server page" "got message 2041"
sleep 1
shot new-avatar
click 400 492          # 确定 of the new player's avatar
wait_peer "the first avatar" "got message 1015"
sleep 1
shot server-page
click 390 87           # the first server's first channel, 自由一线
click 670 530          # 进入
wait_peer "the channel lobby" "got message 11014"
sleep 3
alive
shot lobby
click 166 576          # the chat line
xdotool type --delay 60 hello
xdotool key Return
sleep 1
shot lobby-chat
click 360 341          # 否: the new-mail question closes
lobby_entries=$(grep -c "got message 2000" "$out/peer.log" || true)
click 233 20 1.5       # 商城: the shop opens
wait_peer "the shop" "got message 63442"
sleep 2
alive
shot shop
click 88 17            # the clothing tab
sleep 1
shot shop-clothing
xdotool key Escape     # back to the lobby (the hall does not exist yet)
for ((i = 0; i < STEP_SECONDS * 10; i++)); do
  [ "$(grep -c "got message 2000" "$out/peer.log" || true)" -gt "$lobby_entries" ] && break
  alive
  sleep 0.1
done
[ "$(grep -c "got message 2000" "$out/peer.log" || true)" -gt "$lobby_entries" ] || fail "the lobby was not entered again after the shop"
sleep 2
alive
shot lobby-after-shop

# SIGTERM ends the client as the quit question's OK does, with status 0.
kill -TERM "$client"
status=0
for ((i = 0; i < STEP_SECONDS * 10; i++)); do
  kill -0 "$client" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$client" 2>/dev/null; then
  fail "SIGTERM did not end the client within $STEP_SECONDS s"
fi
wait "$client" || status=$?
client=""
[ "$status" -eq 0 ] || fail "the client ended with status $status after SIGTERM"
grep -q "client gone" "$out/peer.log" || sleep 1
stop
echo "walk: log-in, avatar, server, channel, lobby, the shop and back passed; SIGTERM ended the client with status 0 ($shots screenshots in $out)"
