#!/usr/bin/env bash
# Walks the real client binary through the demo as a person does, with real X input (xdotool):
# log-in (the trojan scan opened and closed) -> the server page's help page -> new avatar -> the first lesson played with the lane keys and passed, the lesson offer left -> server and channel -> the community hall (its
# arrival flight, a task giver's daily task accepted and submitted, the rank building's rich list and a row's page, the ranking screen (two lists, a page, a friend added from a row's menu), the play zone's carnival hub and back, the exit gate to the server page and back, its dance building) -> the hall's lobby view (its bar's 消息 and 返回, each there and back; its 信息 menu's 婚礼殿堂 and 娱乐 menu's 小屋 flights, each there and back; its bar's 小屋 into the own house and back) -> an award exchanged (信息 menu) -> its carnival hub's treasure house, a jar smashed -> the puzzle pieces from its carnival hub -> the help page and back -> the hub into the star
# agency (a harvest, the studio: a production sped up and harvested, the research room: a research sped up, the academy: a study and an upgrade sped up, the talent scout: 阿星 signed, the
# star record: his jacket off and on again, a friend's company visited and a star's study helped, back to the own
# company, satisfaction bought, the help pages, the day report, the rankings and a page on, the
# customers) and back by its 返回 -> the mail
# dialog -> a chat line typed (the peer must get it) -> the own panel's list view and back -> the
# options saved (信息 menu) -> the friend notice walked and a friend request sent -> the shop (娱乐
# menu) and back through the community hall (its glow, the wedding building's refusal of the
# close-friend dialog and its lovers dialog, the shared house's sofa, the right arrow's stand-up and walk, its photo on its frame, its pot's peach harvest and the photo booth (a pose, the photo), its information and house style dialogs, left by its places menu's 商城 for the hall's shop building, the own house: its menu, a walk by the left arrow,
# its mail and wardrobe, its garden's peach harvest, the garden log and a friend's watering, and its places menu into the lobby view) -> the family centre through
# the shop and the hall's flight (a list row, a search, the own family's information saved, a member appointed and an
# applicant approved) -> the own family's room (players, the clock, a furnishing saved, the message
# board with a post read, the check-in with its seal, the bank with a donation) and back
# through the hall -> into the first room as a guest of its host 阿杰 (by the lobby view's chat line)
# and out by Escape -> into it as its host and out by Escape -> into it again, the item animating over 阿杰's plate, a chat line sent and shown in its chat, an emote by its chat word and then a walk by the right arrow, and out by its leave button -> into it again for the invitation (阿杰 listed first, invited and refused), the boss notice and a cheer on 阿杰 by their chat words -> into it once more to play the song with the lane keys (judged, its results its own) and again without a key (only misses), where
# its host chooses the song in the song selection and opens the room name dialog, and plays a
# couple song from its chat line "couple" to the results and back -> the second
# play style's room (its help page ticked off): its song (state 13) played with the arrow keys and
# Space as its rows show (bars judged), its results, and back -> the
# item-battle room: two items bought, the magic mirror and the letter -> the free-mode room: its
# panel, level choice and the interface switch -> the house room: a pot watered, its task board's planting task accepted, the sofa, its house information, the
# wardrobe's tabs and pop menu -> the room information, room creation and quick-enter
# dialogs -> the item bag's title chooser, banner, radar and invitation, the lucky bag, the
# avatar bag's conversion and the lottery -> the pet dialog, its cabinet's item use and renaming
# -> the own card's honour window and
# a star lit on its constellation page -> the card's VIP button's VIP dialog -> a room's chat line opens the rainbow task dialog, whose
# task is accepted -> the room's player pop menu drops a friend, and a promoter's invitation is
# answered -> the pop menu's lover certificate and the room's wings dialog -> the room's carnival hub
# and its wish pool: the gifts, a quick wish to the dark angel, its prize and the wish list -> the own seat's menu's
# baby dialog and the carnival hub's love tree -> a room's chat line into the match lobby, whose row
# menu asks for a friend -> the match lobby's chat line into a match room: a walk (the other player
# walks along), the avatar menu's whisper, the own pet's action menu, out by its leave button -> back through the server page
# and a room's chat line into the stage-match lobby, whose chat line leads into the stage room -> SIGTERM. Each step keeps a screenshot in the output
# folder.
# Fails when a step is not reached in time, when the client shows a fatal box or ends on its
# own, when the name box, the password box or the chat line shows no caret, or when SIGTERM does
# not end it with status 0.
#
# The steps are cut into legs by the lines `leg N [how it begins]` in the walk (see The legs,
# before `leg 1`): each leg runs a client and a peer of its own from a log-in of its own, under
# an X server of its own (tools/with-xvfb.sh), WALK_JOBS legs (2 unless given) side by side, in
# the order of their lines; the walk fails when any leg fails. A new step goes into the leg whose
# steps it follows; a leg begins in the hall's lobby view (from_lobby) unless its line says
# otherwise. A leg grown long is cut where the walk stands in the lobby view by a line with the
# next free number (the numbers need not follow the lines' order).
#
#   tools/demo/walk.sh <folder of qelclient, qelstarter and testpeer> <output folder>
#       every leg; leg N's screenshots and logs in <output folder>/leg-N, its output in leg-N.log
#   tools/demo/walk.sh <folder of qelclient, qelstarter and testpeer> <output folder> <N>
#       leg N alone, on the X display of DISPLAY, into <output folder>
#
# Needs xdotool, xwd, python3 and Xvfb (a leg run alone: an X display of at least 800 x 600).
# The clicks' places come from our layouts (tests/support/starter).
set -uo pipefail
bin=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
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
  command grep -q "^\[Exception\]" "$out/client.log" 2>/dev/null && fail "the client shows a fatal error: $(command grep -m1 '^\[Exception\]' "$out/client.log")"
  kill -0 "$client" 2>/dev/null || fail "the client ended on its own"
}
# A click's pause (see click) is not slept at once but kept as a time before which nothing more
# is done: the screen is not looked at, no key or click is sent and no count of the peer's log is
# read until it has passed. Only wait_peer and wait_more, which poll for the step's own sign,
# run inside it, so a pause followed by such a wait costs the longer of the two, not their sum.
# Every command that acts or looks goes through these wrappers (xdotool, xwd, sleep, grep).
pause_until=0 # microseconds
settle() {
  local now=${EPOCHREALTIME/./}
  if [ "$pause_until" -gt "$now" ]; then
    command sleep "$(printf '%d.%06d' $(((pause_until - now) / 1000000)) $(((pause_until - now) % 1000000)))"
  fi
  pause_until=0
}
pause_for() { # pause_for <seconds>: nothing more before that time from now (see settle)
  local whole=${1%%.*} part=0
  [ "$whole" = "$1" ] || part=${1#*.}
  part=${part}000000
  pause_until=$((${EPOCHREALTIME/./} + 10#${whole:-0} * 1000000 + 10#${part:0:6}))
}
xdotool() { settle; command xdotool "$@"; }
xwd() { settle; command xwd "$@"; }
sleep() { settle; command sleep "$@"; }
grep() { settle; command grep "$@"; }
wait_peer() { # wait_peer <what> <pattern of the peer's log>: the client reached a step
  local i
  for ((i = 0; i < STEP_SECONDS * 10; i++)); do
    command grep -q -- "$2" "$out/peer.log" && return 0
    alive
    command sleep 0.1
  done
  fail "$1 was not reached within $STEP_SECONDS s (the peer saw no \"$2\")"
}
wait_more() { # wait_more <what> <pattern> <count before>: the peer saw the pattern once more
  local i
  for ((i = 0; i < STEP_SECONDS * 10; i++)); do
    [ "$(command grep -c -- "$2" "$out/peer.log")" -gt "$3" ] && return 0
    alive
    command sleep 0.1
  done
  fail "$1 was not reached within $STEP_SECONDS s (the peer saw no further \"$2\")"
}
seen() { grep -c -- "$1" "$out/peer.log"; }
# raised <command...>: a player that reads the screen (tools/demo/lane_keys.py for a song or a
# lesson, vz_keys.py for the second play style's song). It reads what is drawn as it moves and
# presses by what it read, so it needs this leg's client to draw in time and its X server to answer
# at once; with other legs, builds or tests on the same cores they fall behind and notes pass
# unseen. While it runs, the client (each of its threads), the X server (XVFB_PID from
# tools/with-xvfb.sh) and the player itself run ahead of the rest (nice -10, when the walk may
# raise priorities: as root, as CI runs), and go back to their own afterwards. Nothing else of
# the step changes.
raised() {
  local status raise=0
  [ "$(id -u)" -eq 0 ] && raise=1
  [ "$raise" -eq 1 ] && renice -n -10 -p "$BASHPID" $(lane_player_tasks) >/dev/null 2>&1
  "$@"
  status=$?
  # Threads the client started meanwhile took its priority: they go back too.
  [ "$raise" -eq 1 ] && renice -n 0 -p $(lane_player_tasks) >/dev/null 2>&1
  return "$status"
}
# lane_player <lane_keys.py's arguments>, vz_player <vz_keys.py's arguments>
lane_player() { raised python3 "$here/lane_keys.py" "$@"; }
vz_player() { raised python3 "$here/vz_keys.py" "$@"; }
lane_player_tasks() { # the threads of this leg's client and X server
  local p
  for p in "$client" "${XVFB_PID:-}"; do
    [ -n "$p" ] && [ -d "/proc/$p/task" ] && ls "/proc/$p/task"
  done
}
caret_shown() { # caret_shown <what> <x0> <y0> <x1> <y1>: the box's white caret, blinking, is seen there
  local i n
  # A loaded machine draws the sanitised client's frames unevenly: the caret's visible half may
  # be missed a few times in a row, so the walk looks for some seconds.
  for ((i = 0; i < 20; i++)); do
    xwd -root -silent >"$out/caret.xwd" 2>/dev/null
    n=$(python3 "$here/white_pixels.py" "$out/caret.xwd" "$2" "$3" "$4" "$5" 2>/dev/null || echo 0)
    rm -f "$out/caret.xwd"
    [ "$n" -gt 2 ] && return 0
    sleep 0.3
  done
  fail "no caret was seen in $1"
}
# room_chat_line: "hello" typed on the room's chat line and sent; its echo shows in the list.
room_chat_line() {
  local before after spot
  spot=$(shot_file)
  before=$(python3 "$here/white_pixels.py" "$spot" 6 466 394 562 2>/dev/null || echo 0)
  rm -f "$spot"
  click 150 580          # the room's chat line
  caret_shown "the room's chat line" 6 566 306 594
  xdotool type --delay 60 hello
  sleep 0.5
  xdotool key Return
  wait_peer "the room's chat line" "got message 3011 with body \[05 00 68 65 6c 6c 6f\]"
  sleep 1.5
  spot=$(shot_file)
  after=$(python3 "$here/white_pixels.py" "$spot" 6 466 394 562 2>/dev/null || echo 0)
  rm -f "$spot"
  [ "$after" -gt "$((before + 20))" ] || fail "the room's chat list does not show the line sent ($before, then $after white pixels)"
  shot room-chat-line
  # Return on the empty line hands the keys back to the dancer.
  xdotool key Return
  sleep 0.5
}
shot_file() { # shot_file: an X window dump of the screen now, its file's name printed
  xwd -root -silent >"$out/spot.xwd" 2>/dev/null
  echo "$out/spot.xwd"
}
pixel_at() { # pixel_at <x> <y>: the screen's colour there as RRGGBB (000000 when unread)
  xwd -root -silent >"$out/pixel.xwd" 2>/dev/null
  python3 "$here/pixel_colour.py" "$out/pixel.xwd" "$1" "$2" 2>/dev/null || echo 000000
  rm -f "$out/pixel.xwd"
}
# looks_human <what> <x0> <y0> <x1> <y1>: a dancer in the box stands as a person: the starter
# man's hair or face over his coat (the colours of tests/support/starter/StarterDancers), a head
# narrower than the torso over its middle (tools/demo/figure_shape.py).
looks_human() {
  local spot result
  spot=$(shot_file)
  result=$(python3 "$here/figure_shape.py" "$spot" "$2" "$3" "$4" "$5" 202080,20e0e0 2060ff 2>&1) ||
    fail "$1 shows no dancer shaped like a person ($result)"
  echo "walk: $1: $result"
}
# captioned <what> <x0> <y0> <x1> <y1>: the button in the box (its layout's) shows its caption on
# its face (tools/demo/caption_shown.py).
captioned() {
  local spot result
  spot=$(shot_file)
  result=$(python3 "$here/caption_shown.py" "$spot" "$2" "$3" "$4" "$5" 2>&1) || fail "$1 shows no caption ($result)"
  echo "walk: $1: $result"
}
near_colour() { # near_colour <x> <y> <RRGGBB> <tolerance>: yes when each channel there is that close
  python3 -c 'import sys; a, b, t = int(sys.argv[1], 16), int(sys.argv[2], 16), int(sys.argv[3]); print("yes" if all(abs(((a >> s) & 255) - ((b >> s) & 255)) <= t for s in (0, 8, 16)) else "no")' \
    "$(pixel_at "$1" "$2")" "$3" "$4"
}
click() { # click <x> <y> [pause]: press and release at once, as a person's quick click or a tap,
  # then nothing else for the pause (0.5 s unless given; a wait on the peer runs inside it)
  xdotool mousemove "$1" "$2" click 1
  pause_for "${3:-0.5}"
}
# hall_to_lobby <name>: the community hall (its family-item request 7589 once more than $halls)
# ends its flight in the overview; the pointer over the wedding building lights its glow; a
# click on the dance building flies there and opens the hall's lobby view (its room list 2002
# once more than $rooms).
hall_to_lobby() {
  wait_more "the hall ($1)" "got message 7589" "$halls"
  sleep 4
  alive
  shot "hall-$1"
  xdotool mousemove 400 200
  sleep 1.5
  shot "hall-$1-glow"
  if [ "$1" = after-channel ]; then
    hall_task_giver
    hall_rich_list
    hall_ranking
    hall_play_zone
    hall_exit_gate
  fi
  if [ "$1" = after-shop ]; then
    hall_wedding
    shared_house         # ends in the hall's overview (from its spot 21 by 返回)
    own_house            # ends in the lobby view by the house's places menu
  else
    click 680 200 1
  fi
  back_to_lobby_view "the lobby ($1)" "$rooms"
}
# hall_task_giver: the first task slot's giver (the small box beside its markers, at (746, 72) of
# the starter hall) opens the daily task (docs/event-dialogs.md); 接受任务 asks for task 5 (12104),
# which the demo accepts ("任务已接受", closed with its 关闭) and at once reports done; the giver
# again offers 提交任务 (12106), whose reward box is closed by its 确定.
hall_task_giver() {
  click 746 72 2
  alive
  shot hall-daily-task
  click 330 372          # 接受任务 (AcceptTask)
  wait_peer "the daily task" "got message 12104 with body \[05 00 00 00\]"
  sleep 1
  shot hall-daily-task-accepted
  click 450 342          # 关闭 of the box
  sleep 1
  click 746 72 2         # the giver again: the task is done, 提交任务 offered
  alive
  shot hall-daily-task-done
  click 330 372          # 提交任务 (SubmitTask)
  wait_peer "the daily task's submit" "got message 12106 with body \[05 00 00 00\]"
  sleep 1
  shot hall-daily-task-reward
  click 400 326          # 确定 of the reward's box
  sleep 1
  alive
}
# hall_rich_list: the rank building (排行大厅, at (120, 200)) flies there and opens the rich list
# (18000), which the peer fills with three players; 阿杰's row (his name at (265, 192)) opens his
# page (18004); the page's X (678, 82) leads back to the list, whose X there closes it (18012),
# and 返回 (hallexit, at (748, 570)) flies
# back to the overview.
hall_rich_list() {
  click 120 200 1
  wait_peer "the rich list" "got message 18000"
  sleep 2
  alive
  shot hall-rich-list
  click 265 192          # 阿杰's name
  wait_peer "a rich list row's page" "got message 18004"
  sleep 1
  shot hall-rich-list-page
  click 678 82 1         # the page's X (PlayPlutocratBtnClose): back to the list
  click 678 82           # the list's X (PlutocratBtnClose)
  wait_peer "the rich list's close" "got message 18012"
  click 748 570 4        # 返回: the flight back to the overview
  alive
  shot hall-after-rich-list
}
# region_changed <what> <before.xwd> <x0> <y0> <x1> <y1>: the screen now differs from the dump
# there, so the step led somewhere and the frame is drawn anew over that place (a screen that
# stopped being drawn keeps its old pixels).
region_changed() {
  python3 "$here/region_differs.py" "$2" "$(shot_file)" "$3" "$4" "$5" "$6" ||
    fail "$1: the screen did not change at ($3, $4)-($5, $6)"
}
# hall_play_zone: the play zone (娱乐场所, at (260, 150) of the overview) flies there and opens
# its carnival hub (WinCarnie at (220, 150), 360 x 260); Escape closes it as its X does, and the
# camera flies back to the overview, which is drawn again where the hub stood.
hall_play_zone() {
  cp "$(shot_file)" "$out/zone-before.xwd"
  click 260 150 4
  alive
  shot hall-play-zone
  region_changed "the play zone's carnival hub" "$out/zone-before.xwd" 230 160 570 400
  cp "$(shot_file)" "$out/zone-open.xwd"
  xdotool key Escape
  sleep 4
  alive
  shot hall-after-play-zone
  region_changed "the overview after the carnival hub" "$out/zone-open.xwd" 230 160 570 400
  rm -f "$out/zone-before.xwd" "$out/zone-open.xwd"
}
# hall_exit_gate: the exit gate (出口, at (400, 440) of the overview) says "退回服务器选择界面……"
# and leads back to the server page (its server list, 1002), which offers the lessons again; the
# offer left, the same channel and 进入 lead into
# the hall again, whose arrival flight ends in the overview (the family items asked, 7589).
hall_exit_gate() {
  local servers
  servers=$(seen "got message 1002")
  halls=$(seen "got message 7589")
  click 400 440 1
  alive
  shot hall-exit-gate
  wait_more "the server page by the hall's exit gate" "got message 1002" "$servers"
  sleep 2
  alive
  shot server-page-by-exit-gate
  # A player with an avatar, fewer than four lessons and no lobby visited yet is offered the
  # lessons at each visit of the server page; 退出 leaves the offer.
  click 635 465 1        # 退出 of the lesson offer
  click 390 167          # the first server's third channel, 双倍三线
  click 670 530          # 进入
  wait_more "the hall after its exit gate" "got message 7589" "$halls"
  sleep 4
  alive
  shot hall-after-exit-gate
}
# lobby_bar: the lobby view's lower bar entries that no other step takes. 消息 (lobbywedding, at
# (596, 521)) opens the reminders (the activity degree dialog at (100, 60)), whose Close closes
# them; 返回 (returnlubbysel, at (708, 521)) flies back to the hall's overview, whose dance
# building opens the lobby view again. Each leads somewhere and back, and the screen is drawn
# anew each time.
lobby_bar() {
  cp "$(shot_file)" "$out/bar-before.xwd"
  click 596 521 2        # 消息
  alive
  shot lobby-bar-messages
  region_changed "the lobby view's 消息" "$out/bar-before.xwd" 110 70 390 490
  cp "$(shot_file)" "$out/bar-open.xwd"
  click 347 512 1        # Close of the reminders
  alive
  shot lobby-bar-messages-closed
  region_changed "the reminders' Close" "$out/bar-open.xwd" 110 70 390 490
  cp "$(shot_file)" "$out/bar-before.xwd"
  click 708 521 4        # 返回
  alive
  shot lobby-bar-back
  region_changed "the lobby view's 返回" "$out/bar-before.xwd" 0 380 800 600
  lobby_view_again "the lobby view after its 返回"
  sleep 1
  alive
  shot lobby-bar-back-again
  rm -f "$out/bar-before.xwd" "$out/bar-open.xwd"
}
# lobby_menus: the lobby view's menus over their bar buttons: 信息 (lobbyhouse) shows its menu over
# itself, and its 婚礼殿堂 (Formal_Pop2, at (508, 441)) flies to the wedding building, whose panel
# slides in; 娱乐 (lobbyrank) its menu, whose 小屋 (Apply_Pop2, at (564, 466)) flies to the house
# building. 返回 (hallexit, at (748, 570)) flies back to the overview, and the dance building opens
# the lobby view again. The bar's 小屋 (3dentermyhouse, at (148, 521)) opens the own house (its
# pots asked, 13041), whose places menu (娱乐 at (670, 20), its first item at (715, 44)) leads
# back into the lobby view.
lobby_menus() {
  local item pots rooms
  for item in "484 470 441 wedding" "540 564 466 house"; do
    set -- $item
    sleep 1
    cp "$(shot_file)" "$out/menu-before.xwd"
    click "$1" 521 1     # 信息 (lobbyhouse) or 娱乐 (lobbyrank)
    alive
    shot "lobby-menu-$4-list"
    region_changed "the menu over its bar button" "$out/menu-before.xwd" "$(($2 - 40))" "$(($3 - 10))" "$(($2 + 40))" "$(($3 + 10))"
    click "$2" "$3" 6    # 婚礼殿堂 (Formal_Pop2) or 小屋 (Apply_Pop2): the flight and the panel
    alive
    shot "lobby-menu-$4"
    region_changed "the $4 building from the lobby view's menu" "$out/menu-before.xwd" 0 0 800 500
    cp "$(shot_file)" "$out/menu-there.xwd"
    click 748 570 5      # 返回: the flight back to the overview
    alive
    shot "lobby-menu-$4-back"
    region_changed "the overview after the $4 building" "$out/menu-there.xwd" 0 0 800 500
    lobby_view_again "the lobby view after the $4 building"
  done
  rm -f "$out/menu-before.xwd" "$out/menu-there.xwd"
  pots=$(seen "got message 13041")
  rooms=$(seen "got message 2002")
  click 148 521 1        # 小屋 (3dentermyhouse)
  wait_more "the own house from the lobby bar" "got message 13041" "$pots"
  sleep 4
  alive
  shot lobby-bar-house
  click 450 314 1        # 关闭 of the welcome window
  click 670 20 1         # 娱乐 (housewedding): the places menu
  click 715 44 5         # Apply_Pop0: back to the hall and its lobby view
  back_to_lobby_view "the lobby view after the own house" "$rooms"
  sleep 1
  alive
  shot lobby-bar-house-back
}
# lobby_view_again <what>: the dance building (at (680, 200) of the overview) opens the lobby view
# again within the same hall, which asks the server for nothing new: the walk waits until the
# view's frame (its colour 223649 at (5, 300), black in the overview and the flight) is drawn,
# then closes its reminders.
lobby_view_again() {
  local i
  click 680 200 1        # the dance building
  for ((i = 0; i < STEP_SECONDS; i++)); do
    [ "$(near_colour 5 300 223649 12)" = yes ] && break
    alive
    sleep 1
  done
  [ "$i" -lt "$STEP_SECONDS" ] || fail "$1 was not reached within $STEP_SECONDS s (the overview stayed)"
  sleep 3
  alive
  click 347 512 1        # Close of the reminders
}
# hall_ranking: the rank building's rich list again (18000); its 排行榜 (PlutocratBtnRank, at
# (290, 492)) asks the hall for the ranking screen (18012 {1}, answered 18013 {1}: state 17,
# docs/web.md), which shows the integrate list's first page (55000), the own row and the count
# (23 rows); label 2 (at (379, 481)) asks for page 2 (55000 {1}); the tab 等级 (at (165, 76)) the
# level list (55002); a right press on 小舞's row (the second, at (300, 166)) opens the row's menu
# at the pointer, whose 加为好友 (at (350, 205)) adds her (2033, "已将小舞添加到好友列表", closed
# with 关闭); 返回大厅 (rankexit, at (710, 564)) leads back to the hall, which arrives at its
# overview (hall code 14).
hall_ranking() {
  local lists halls_before friends
  lists=$(seen "got message 18000")
  friends=$(seen "got message 2033")
  halls_before=$(seen "got message 7589")
  click 120 200 1
  wait_more "the rich list again" "got message 18000" "$lists"
  sleep 2
  click 290 492          # 排行榜 (PlutocratBtnRank)
  wait_peer "the ranking screen's way in" "got message 18012 with body \[01 00 00 00\]"
  wait_peer "the ranking screen" "got message 55020"
  sleep 3
  alive
  shot ranking-integrate
  click 379 481 1        # page label 2
  wait_peer "the integrate list's second page" "got message 55000 with body \[01 00 00 00\]"
  sleep 1
  shot ranking-integrate-page-2
  click 165 76 1         # 等级 (LevelCheck)
  wait_peer "the level list" "got message 55002"
  sleep 1
  shot ranking-level
  xdotool mousemove 300 166 click 3
  sleep 1
  shot ranking-row-menu
  click 350 205          # 加为好友 (Rank_Pop1)
  wait_more "the friend from the ranking" "got message 2033" "$friends"
  sleep 1
  shot ranking-friend-added
  click 450 342          # 关闭 of the notice
  click 710 564          # 返回大厅 (rankexit)
  wait_more "the hall after the ranking screen" "got message 7589" "$halls_before"
  sleep 5
  alive
  shot hall-after-ranking
}
# back_to_lobby_view <what> <count of 2002 before>: the hall's lobby view is built (its room list
# 2002 once more); each entry opens its reminders (the activity degree dialog, at (100, 60) of the
# starter layout), whose Close (at (302, 500), 90 x 24) closes them.
back_to_lobby_view() {
  wait_more "$1" "got message 2002" "$2"
  sleep 3
  alive
  click 347 512 1        # Close of the reminders
}
# hall_wedding: a click on the wedding building flies there and slides its panel in (docs/hall.md);
# 密友 refuses the demo's man ("男生不能使用", closed with 关闭); 结婚 opens the lovers dialog
# (docs/lovers.md: 7000 {0}, 7017 and, without a lover, 2031), whose 离开 (quit1) leaves with
# code 13, and the hall flies back to its overview.
hall_wedding() {
  click 400 200 1
  sleep 5
  alive
  shot hall-wedding-panel
  click 700 164          # 密友
  sleep 1
  alive
  shot hall-close-friend-refused
  click 450 342          # 关闭 of the notice
  local extras
  extras=$(seen "got message 7017")
  click 700 124          # 结婚
  wait_more "the lovers dialog" "got message 7017" "$extras"
  sleep 2
  alive
  shot lovers-dialog
  click 570 435          # 离开 (quit1)
  sleep 5
  alive
  shot hall-after-wedding
}

# shared_house: the house building's 进入同居 (Intohouse, the panel's third row at (700, 204))
# asks to move in (13005); the peer's house (13006, mode house) opens the shared house (state 26),
# which asks for its residents' VIP badges (17012, answered with the player's level 2 and 小舞's
# level 7, 17013) and for the mail list (6000 {1}); both residents stand in the house with their
# pets; its screen shows the house name, the district and the chat line under the
# welcome notice, closed by its 关闭 (then shared_house_garden: the photo on its frame, pot 1's
# harvest and 拍照 into the photo booth (shared_house_booth)). Both residents stand with their name plates over their
# heads (小舞's item pack over her plate gives way to the plate after 10 s), the player on her
# start spot, 小舞 (whose walk the house has not been told yet) on the partner's, right of the
# player; a right click on 小舞's face opens the player menu at the pointer; its
# third row 加为好友 (PopBtn_AddFriend) asks the server (2033 {小舞}; the answer 2034 goes to the
# player records, and the house says "已将小舞添加到好友列表", closed by its 关闭); the sofa
# (shared_house_sofa). 邮件 (mail at (50, 174)) opens the mail dialog (its list
# request 6000 with an empty body); Escape there leaves the player in the house (no 13022), and
# the dialog's 关闭 closes it. 消息 (housefamily at (420, 20)) opens the reminders, whose fourth
# 前往 (the item bag's, at (425, 172)) opens the item bag (its list 7017), closed by its X (740, 58).
# 娱乐 (housewedding at (670, 20)) opens the places menu, whose 商城 (Apply_Pop1 at (715, 69)) asks
# to leave (13022 with an empty body), which the peer grants (13023 {0}): the hall comes back at
# its spot 21, the shop building with its panel, and its bar's 返回 (748, 570) flies back to the
# overview.
shared_house() {
  local entries asks halls_before mails bags leaves
  entries=$(seen "got message 13005")
  asks=$(seen "got message 6000 with body \[01\]")
  click 220 360 5        # the house building: the flight and its panel
  alive
  click 700 204          # 进入同居 (Intohouse)
  wait_more "the way into the shared house" "got message 13005" "$entries"
  wait_more "the shared house's entry requests" "got message 6000 with body \[01\]" "$asks"
  sleep 4
  alive
  shot shared-house
  click 450 314 1        # 关闭 of the welcome notice
  sleep 10
  alive
  shot shared-house-residents
  shared_house_garden
  friends=$(seen "got message 2033 with body \[04 00 d0 a1 ce e8\]")
  xdotool mousemove 693 200 sleep 0.3 click 3   # a right click on 小舞 (her face)
  sleep 1
  alive
  shot shared-house-player-menu
  click 741 266          # 加为好友 (PopBtn_AddFriend)
  wait_more "小舞's friend request" "got message 2033 with body \[04 00 d0 a1 ce e8\]" "$friends"
  sleep 1
  alive
  shot shared-house-friend-asked
  click 450 342 1        # 关闭 of the notice "已将小舞添加到好友列表"
  shared_house_sofa
  mails=$(seen "got message 6000 with body \[\] (0 bytes)")
  click 50 174 2         # 邮件 (mail)
  wait_more "the shared house's mail dialog" "got message 6000 with body \[\] (0 bytes)" "$mails"
  sleep 1
  shot shared-house-mail
  leaves=$(seen "got message 13022")
  xdotool key Escape
  sleep 2
  alive
  [ "$(seen "got message 13022")" -eq "$leaves" ] || fail "Escape over the shared house's mail dialog left the house"
  click 710 523 1        # 关闭 of the mail dialog
  bags=$(seen "got message 7017")
  click 420 20 2         # 消息 (housefamily): the reminders
  shot shared-house-reminders
  click 425 172          # the item bag's 前往
  wait_more "the shared house's item bag" "got message 7017" "$bags"
  sleep 2
  alive
  shot shared-house-item-bag
  click 740 58 2         # X of the item bag
  house_dialogs
  halls_before=$(seen "got message 7589")
  leaves=$(seen "got message 13022 with body \[\] (0 bytes)")
  click 670 20 1         # 娱乐 (housewedding): the places menu
  alive
  shot shared-house-places
  cp "$(shot_file)" "$out/shared-house-before.xwd"
  click 715 69           # Apply_Pop1 (商城): leave for the hall's spot 21
  wait_more "the shared house's leave" "got message 13022 with body \[\] (0 bytes)" "$leaves"
  wait_more "the hall after the shared house" "got message 7589" "$halls_before"
  sleep 5
  alive
  shot hall-after-shared-house
  # The hall stands at the shop building with its panel (进入商城) where the house's bar was.
  region_changed "the hall's spot 21 after the shared house" "$out/shared-house-before.xwd" 640 90 790 200
  rm -f "$out/shared-house-before.xwd"
  click 748 570 5        # 返回 (hallexit): the flight back to the overview
  alive
  shot hall-overview-after-shared-house
}

# shared_house_sofa: a press on scene 40's sofa (object 7, the starter's blue box at (694, 397) in
# the house camera's view) asks to sit (13075 {1}); the peer's seat 1 (13076 {0, 1}) seats the
# player on the sofa; the right arrow held stands the player up (13077, granted with 13078) and,
# once the stand-up has played, walks to the right from seat 1's stand-up spot (13025 {3, 0,
# -264, 0, 2}); its release stops (13025 {3, 1, ...}).
shared_house_sofa() {
  local stops
  click 694 397          # the sofa's box
  wait_peer "the shared house's sofa" "got message 13075 with body \[01 00 00 00\]"
  sleep 2
  alive
  shot shared-house-sofa
  xdotool keydown Right
  wait_peer "standing up from the sofa" "got message 13077"
  wait_peer "the walk from the sofa" "got message 13025 with body \[03 00 00 00 84 c3 00 00 00 00 00 00 00 40\]"
  sleep 1
  shot shared-house-walking
  stops=$(seen "got message 13025 with body \[03 01")
  xdotool keyup Right
  wait_more "the stop after the walk from the sofa" "got message 13025 with body \[03 01" "$stops"
  sleep 1
  alive
  shot shared-house-stood-up
}

# shared_house_garden (in the shared house): the house photo of 13021 (background 1, pink) shows
# on scene 40's photo frame (a colour check at the frame); a pot (each holds a ripe peach in 13042)
# asks "您确定要收获该植物吗？", whose 是 sends the harvest (13050 {新舞者, pot, kind 9, mode 0}) and the
# peach is told in words ("您收获了小桃树，获得了100经验值"), closed by 关闭; 拍照 (Btn_photo at
# (752, 52)) invites 小舞 (13101); the server's answer "邀请已经发送，等待对方回复" gives way to the
# booth (shared_house_booth).
shared_house_garden() {
  local frameshot spot px py harvests booths pots
  frameshot=$(shot_file)
  spot=$(python3 "$here/colour_spot.py" "$frameshot" f0b0d0 95 70 800 430 12 2>/dev/null)
  shot shared-house-photo-frame
  [ -n "$spot" ] || { rm -f "$frameshot"; fail "the house photo (pink) is not on the shared house's photo frame"; }
  # The leftmost of the scene's brown pots (lit, 5d3c1e), right of the bar's buttons.
  spot=$(python3 "$here/colour_spot.py" "$frameshot" 5d3c1e 95 150 800 440 24 left 2>/dev/null)
  rm -f "$frameshot"
  [ -n "$spot" ] || fail "no pot is drawn in the shared house"
  read -r px py <<<"$spot"
  harvests=$(seen "got message 13050")
  pots=$(seen "got message 13041 with body \[00\]")
  click "$px" "$py" 1    # a pot: its ripe peach
  wait_more "the shared house's pot" "got message 13041 with body \[00\]" "$pots"
  sleep 1
  alive
  shot shared-house-harvest-question
  click 350 342          # 是 of the question
  wait_more "the shared house's harvest" "got message 13050 with body \[06 00 d0 c2 ce e8 d5 df 0[1-4] 09 00 00 00 00\]" "$harvests"
  sleep 1
  alive
  shot shared-house-harvest-peach
  click 450 342          # 关闭 of the notice
  booths=$(seen "got message 13101")
  click 752 52 1         # 拍照 (Btn_photo)
  wait_more "the photo booth's invitation" "got message 13101" "$booths"
  shared_house_booth
}

# shared_house_booth (after 拍照 in the shared house): the partner's yes (13106 {小舞, 1}) opens
# the photo-sticker booth as host: both residents posed side by side over background 0, the
# costume panel on the right, 动作 5 under them; 下个动作 (btn_PosNext at (228, 396)) asks for
# pose 6 (13110), granted (13111 {0}: 动作6); 拍照 (btn_TakePhoto at (648, 571)) asks
# "拍摄照片并张贴至爱的小屋需要100M币 确定要拍摄吗？", whose 确定 (300, 342) sends the photo (13116,
# 148 bytes) with the shutter's sound; the peer takes it (13117 {0}): "照片拍摄成功,..." whose 关闭
# closes the booth, which asks for the house again (13020); the house and its chat line come back.
shared_house_booth() {
  local poses photos
  sleep 2
  alive
  shot shared-house-booth
  poses=$(seen "got message 13110")
  click 228 396 1        # 下个动作 (btn_PosNext)
  wait_more "the booth's next pose" "got message 13110 with body \[06 00 00 00\]" "$poses"
  sleep 1
  alive
  shot shared-house-booth-pose
  click 648 571 1        # 拍照 (btn_TakePhoto)
  alive
  shot shared-house-booth-question
  photos=$(seen "got message 13116")
  click 350 342 1        # 确定 (Dialog-OK)
  wait_more "the booth's photo" "got message 13116" "$photos"
  sleep 1
  alive
  shot shared-house-booth-photo-taken
  click 450 342 2        # 关闭 of the notice: the booth closes
  alive
  shot shared-house-after-booth
}

# house_room_tasks: the house room is the player's own house (house 7), so its task board (scene
# 40's object 4, the violet box above the sofa) opens the shared-house tasks on their list page
# (the hall asked for them: 13032 {503, 601, 705}); 种植任务 (Type_1) and 查看任务 show task 503,
# whose 接受任务 asks for it (13035 {503}); the peer grants it (13036 {0}): a notice, the board
# closes, and the states are asked for again (13033). 关闭 closes the notice.
house_room_tasks() {
  local states
  states=$(seen "got message 13033")
  shot house-room-before-tasks
  click 467 330 1        # the task board's box, above the sofa
  alive
  shot house-room-task-list
  click 305 213          # 种植任务 (Type_1; the starter board at (230, 140))
  click 310 402 1        # 查看任务 (TaskListOk)
  alive
  shot house-room-task
  click 310 402          # 接受任务 (TaskAccept)
  wait_peer "the task's acceptance" "got message 13035 with body \[f7 01 00 00\]"
  wait_more "the task states after the acceptance" "got message 13033" "$states"
  sleep 1
  alive
  shot house-room-task-accepted
  click 450 342 1        # 关闭 of the notice
}

# house_dialogs (in the shared house): 小屋信息 (Visit at (588, 52)) opens the house information,
# which asks for the player's house (2080 {新舞者}); the peer's house (2081: 别墅 at 彩虹岛 with
# 小舞, two pots, 590 plants harvested) asks for both partners' records (2037 新舞者, then 小舞),
# and both avatars stand side by side; 植物信息 (296, 86) shows the plant page (the first pot's
# plant, its bar, four badges), 确定 (400, 492) closes. 装修 (xiaowu at (670, 52)) opens the house
# style dialog with the starter's three wallpapers; 购买 (340, 472) asks, the question's 确定
# (300, 342) buys the first (13052 {0, 400101, 0}), which the peer grants (13053 {0}): the dialog
# asks for the own record again (2000) and closes.
house_dialogs() {
  local infos partners own
  infos=$(seen "got message 2080")
  partners=$(seen "got message 2037 with body \[04 00 d0 a1 ce e8\]")
  click 588 52 2         # 小屋信息 (Visit)
  wait_more "the house information" "got message 2080" "$infos"
  wait_more "the partner's record" "got message 2037 with body \[04 00 d0 a1 ce e8\]" "$partners"
  sleep 3
  alive
  shot shared-house-info
  click 296 86 2         # 植物信息 (PlantInfo)
  alive
  shot shared-house-info-plants
  click 400 492 2        # 确定 (confirm)
  click 670 52 2         # 装修 (xiaowu)
  alive
  shot shared-house-style
  own=$(seen "got message 2000 with body")
  click 340 472 1        # 购买 (singlebreed)
  shot shared-house-style-question
  click 350 342          # 确定 of the question
  wait_peer "the wallpaper bought" "got message 13052 with body \[00 00 00 00 e5 1a 06 00 00 00 00 00\]"
  wait_more "the own record after the purchase" "got message 2000 with body" "$own"
  sleep 2
  alive
  shot shared-house-style-bought
}

# own_house: the hall's house building (its panel's 我的小屋 at (700, 124)) opens the own house
# (state 15), which asks for its pots (13041). In the starter layout MyHouseEx the menu on the
# left opens with 打开 (OnOpen); the left arrow held walks the own avatar; 邮件 (mail) opens the mail
# dialog (6000 with an empty body), closed by its 关闭; 衣柜 (yigui) opens the wardrobe (7000), closed
# by its 关闭; 娱乐 (housewedding) opens the places menu, whose first item (Apply_Pop0 at (715, 44))
# leads back to the hall and into its lobby view.
own_house() { # own_house [at-panel: the hall already shows the house building's panel]
  local pots mails lists
  pots=$(seen "got message 13041")
  if [ "${1:-}" != at-panel ]; then
    click 220 360 5      # the house building: the flight and its panel
  fi
  alive
  shot hall-house-panel
  cp "$(shot_file)" "$out/house-before.xwd"
  click 700 124          # 我的小屋 (MyHouse)
  wait_more "the own house" "got message 13041" "$pots"
  sleep 4
  alive
  shot my-house
  # The house's scene is drawn where the hall stood, not only its panel and a plate.
  region_changed "the own house after 我的小屋" "$out/house-before.xwd" 0 250 500 500
  rm -f "$out/house-before.xwd"
  click 50 534 1         # 打开 (OnOpen)
  alive
  shot my-house-menu
  xdotool keydown Left
  sleep 0.6
  xdotool keyup Left
  sleep 1
  alive
  shot my-house-walked
  mails=$(seen "got message 6000 with body \[\] (0 bytes)")
  click 50 174           # 邮件 (mail)
  wait_more "the own house's mail dialog" "got message 6000 with body \[\] (0 bytes)" "$mails"
  sleep 2
  alive
  shot my-house-mail
  cp "$(shot_file)" "$out/house-mail.xwd"
  click 710 523 1        # 关闭 of the mail dialog
  alive
  region_changed "the own house after its mail dialog" "$out/house-mail.xwd" 100 100 700 500
  rm -f "$out/house-mail.xwd"
  lists=$(seen "got message 7000")
  click 50 206           # 衣柜 (yigui)
  wait_more "the own house's wardrobe" "got message 7000" "$lists"
  sleep 2
  alive
  shot my-house-wardrobe
  click 670 538 2        # 关闭 of the wardrobe
  alive
  # The own garden (the welcome window closed first): 花园 (plant) pops the plant menu (My3dHouse\Plant_PopMenu.xml); 种植
  # (plantPlant) chooses pot 1 and asks for it (13041). The demo's pot holds a ripe peach, so the
  # house asks "您确定要收获该植物吗？"; 是 sends the own harvest (13050 {新舞者, pot 1, kind 9,
  # house mode 1, 新舞者}) and the peach is told in words, closed by 关闭. 花园 again and 花园日志
  # (plantLog) show the garden window (Win_GrowSys at (220, 120)) and ask for the log and the
  # friends (13092, 13094): the log page with its two lines and their pictures. Its 花园好友 tab
  # shows the friends; 阿杰's 浇水 waters his plant (13043 {1, 4, 1, 0, 阿杰, 0, 0}) and closes the
  # window at once, and "浇水成功。" is closed by its 关闭.
  local garden
  click 450 314 1        # 关闭 of the welcome window, which stands over the garden window
  garden=$(seen "got message 13041 with body \[01\]")
  click 50 430 1         # 花园 (plant): the plant menu
  alive
  shot my-house-plant-menu
  click 142 430          # 种植 (plantPlant): pot 1
  wait_more "the own pot's query" "got message 13041 with body \[01\]" "$garden"
  sleep 1
  alive
  shot my-house-harvest-question
  click 350 342          # 是 of the question
  wait_peer "the own harvest" "got message 13050 with body \[06 00 d0 c2 ce e8 d5 df 01 09 01 06 00 d0 c2 ce e8 d5 df\]"
  sleep 1
  alive
  shot my-house-harvest-peach
  click 450 342          # 关闭 of the notice
  garden=$(seen "got message 13094")
  click 50 430 1         # 花园 (plant)
  click 142 404          # 花园日志 (plantLog)
  wait_peer "the garden log's request" "got message 13092"
  wait_more "the garden friends' request" "got message 13094" "$garden"
  sleep 1
  alive
  shot my-house-garden-log
  click 356 431 1        # 花园好友 (Btn_GrowFriend)
  alive
  shot my-house-garden-friends
  click 470 142          # 浇水 of 阿杰's row (Btn_GrowSysFriendIrrigate_1)
  wait_peer "the friend's watering" "got message 13043 with body \[01 04 01 00 04 00 b0 a2 bd dc 00 00\]"
  sleep 1
  alive
  shot my-house-friend-watered
  click 450 342          # 关闭 of the notice
  click 670 20 1         # 娱乐 (housewedding): the places menu
  alive
  shot my-house-places
  click 715 44 5         # Apply_Pop0: back to the hall and its lobby view
  alive
}

# lobby_to_shop: 商城 of the lobby view's 娱乐 menu (lobbyrank, then Apply_Pop1 of the starter
# layout's StateCommunityHall\PopMenu.xml, which the shop shares: the hall shows each menu over
# its bar button, the shop moves them to the top right) flies to the shop building, whose
# 进入商城 (shop1) opens the shop.
lobby_to_shop() {
  click 540 521 1        # 娱乐 (lobbyrank)
  click 564 441 5        # 商城 (Apply_Pop1): the flight
  alive
  click 700 124 1.5      # 进入商城
}

# start_client: the leg's own peer (on a free port) and client, up to the client's window.
start_client() {
  mkdir -p "$out/run" "$out/xdg/qelclient"
  # A display that does not answer would leave the client running on no screen at all.
  xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the X display ${DISPLAY:-(none)} does not answer"
  # The legs of one walk share the starter set that run_legs wrote once (WALK_STARTER): each
  # gets a copy of its own to run in.
  if [ -n "${WALK_STARTER:-}" ]; then
    cp -a "$WALK_STARTER/." "$out/run/" || fail "the starter set could not be copied from $WALK_STARTER"
  else
    "$bin/qelstarter" "$out/run" >/dev/null || fail "the starter set could not be written"
  fi
  "$bin/testpeer" "$here/frontdoor.peer" --port 0 --cert-out "$out/peer.pem" >"$out/peer.log" 2>&1 &
  peer=$!
  local i windows waits
  for ((i = 0; i < 100; i++)); do grep -q "listening" "$out/peer.log" 2>/dev/null && break; sleep 0.1; done
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$out/peer.log")
  [ -n "$port" ] || fail "the test peer did not start: $(cat "$out/peer.log")"
  # WALK_FRAME_RATE caps the client's frames a second (30 unless given; 0: no cap), so that an
  # idle screen leaves the cores to the other legs, the peer, the X server and the screenshots.
  # A leg with no player that reads the screen as it moves (leg_plays) draws at
  # WALK_IDLE_FRAME_RATE (10 unless given): the sanitised client's frames on llvmpipe cost
  # about 0.4 of a core at 30 a second, 0.2 at 15, and the walk's steps pause half a second
  # (five frames) or more.
  local rate=${WALK_FRAME_RATE:-30}
  leg_plays "${leg:-1}" || rate=${WALK_IDLE_FRAME_RATE:-10}
  printf 'net.caFile = %s\ndebug.maxFrameRate = %s\n' "$out/peer.pem" "$rate" \
    >"$out/xdg/qelclient/settings.ini"
  # A sanitised build reports leaks at the end as the tests do, with the same suppressions of the
  # system libraries' own.
  (cd "$out/run" && exec env XDG_CONFIG_HOME="$out/xdg" QEL_MESSAGE_BOXES=log SDL_AUDIODRIVER=dummy \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:use_tls=0" \
    "$bin/qelclient" 127.0.0.1 "$port" 0 >"$out/client.log" 2>&1) &
  client=$!

  # The log-in screen: its window, then a few frames drawn. The sanitised client's start-up has
  # once taken over a minute on a busy machine, so the window gets three steps' time.
  for ((i = 0; i < STEP_SECONDS * 30; i++)); do
    xdotool search --name QELOnline >/dev/null 2>&1 && break
    alive
    sleep 0.1
  done
  if ! xdotool search --name QELOnline >/dev/null 2>&1; then
    windows=$(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' ',')
    waits=$(cat /proc/"$client"/task/*/wchan 2>/dev/null | tr '\0' ',')
    fail "no window within $((STEP_SECONDS * 3)) s (windows: ${windows:-none}; the client's threads wait in: ${waits:-?})"
  fi
}

# from_lessons: a leg's own way from the log-in screen to the server page that offers a new
# player the lessons, as the first leg goes (the server page's help and the new avatar).
from_lessons() {
  local i
  # The carets show when the log-in screen takes keys (a loaded machine draws it late) and that
  # the name and the password went in.
  sleep 3
  alive
  caret_shown "the name box" 351 211 519 233
  click 400 232          # the name box
  xdotool type --delay 60 walker
  caret_shown "the name box behind the typed name" 380 211 519 233
  click 400 272          # the password box
  xdotool type --delay 60 secret
  caret_shown "the password box" 350 250 520 274
  click 340 345          # 登录
  wait_peer "the server page" "got message 2041"
  for ((i = 0; i < 5; i++)); do
    click 540 415 2      # OK of the help page
    click 400 492 2      # 确定 of the new avatar
    [ "$(seen "got message 1015")" -gt 0 ] && break
    alive
  done
  wait_peer "the first avatar" "got message 1015"
  sleep 1
}

# from_lobby: a leg's own way from the log-in screen into the hall's lobby view, as the first leg
# goes (from_lessons, the lesson offer left unplayed, the channel 双倍三线, the hall's arrival and
# its dance building), ending as back_to_lobby_view does.
from_lobby() {
  from_lessons
  click 635 465 1        # 退出 of the lessons a new player is offered
  halls=$(seen "got message 7589")
  rooms=$(seen "got message 2002")
  click 390 167          # the first server's third channel, 双倍三线
  click 670 530          # the server page's 进入
  hall_to_lobby "leg-$leg"
  wait_peer "the lobby view" "got message 11014"
  sleep 3
  alive
  shot "lobby-leg-$leg"
}

# from_room_with_pet: from_lobby, then the own pet carried in the pet dialog (伙伴, 携带 and its
# X, as leg 5 leaves it: the peer answers the own record with the pet from then on) and the
# first room entered as its host.
from_room_with_pet() {
  local lists
  from_lobby
  lists=$(seen "got message 11010")
  click 652 467 2        # 伙伴
  wait_more "the pet dialog's list" "got message 11010" "$lists"
  sleep 1
  lists=$(seen "got message 11010")
  click 168 491          # takeon
  wait_peer "the pet carried" "got message 11006"
  wait_more "the pet list again" "got message 11010" "$lists"
  sleep 1
  click 662 77 1         # the dialog's X
  alive
  enter_room "room-leg-$leg"
}

# The legs. The lines `leg N [how it begins]` below cut the walk's steps into legs, each run on
# a client, a peer, a run folder and an X server of its own, from a log-in of its own (leg 1 from
# the log-in screen, the others by from_lobby), so that the legs run side by side: the walk is
# mostly waiting on the client. Every leg ends with the lines after `leg end` (SIGTERM must end
# its client with status 0). A leg's lines may use the functions defined anywhere in the walk.
# The legs are numbered 1 to N, each once, in any order of their lines (legs 8 and 7 stand inside
# what was leg 1, after the first lesson and after the star agency).
leg_script() { # leg_script <N>: the functions of the whole walk, then leg N's lines
  awk -v want="$1" '
    /^leg [0-9a-z]+( |$)/ { started = 1; part = $2; if (part == want) { $1 = ""; $2 = ""; lines = lines $0 "\n" }; next }
    !started { next }
    part == want { lines = lines $0 "\n"; next }
    /^[A-Za-z_][A-Za-z_0-9]*\(\) *\{/ { body = !/; *\}[[:space:]]*$/; print; next }
    body { print; if (/^\}/) body = 0 }
    END { printf "%s", lines }
  ' "$self"
}
# leg_plays <N>: whether leg N has a player that reads the screen as it moves (lane_player,
# vz_player): its own lines name one, or a function of the walk whose body names one or such a
# function, however deep.
leg_plays() {
  awk -v want="$1" '
    function words(text, into,   w) {
      while (match(text, /[A-Za-z_][A-Za-z_0-9]*/)) { w = substr(text, RSTART, RLENGTH); into[w] = 1; text = substr(text, RSTART + RLENGTH) }
    }
    /^[A-Za-z_][A-Za-z_0-9]*\(\) *\{/ { name = $1; sub(/\(\).*/, "", name); body[name] = ""; infn = !/; *\}[[:space:]]*$/; if (!infn) body[name] = $0; next }
    infn { sub(/#.*/, ""); body[name] = body[name] " " $0; if (/^\}/) infn = 0; next }
    /^leg [0-9a-z]+( |$)/ { part = $2; next }
    part == want { sub(/#.*/, ""); own = own " " $0 }
    END {
      plays["lane_player"] = 1; plays["vz_player"] = 1
      do {
        grown = 0
        for (f in body) if (!(f in plays)) {
          delete seen; words(body[f], seen)
          for (w in seen) if (w in plays) { plays[f] = 1; grown = 1; break }
        }
      } while (grown)
      delete seen; words(own, seen)
      for (w in seen) if (w in plays) exit 0
      exit 1
    }
  ' "$self"
}
# run_legs: every leg, WALK_JOBS at a time (default 2), each by this script under
# tools/with-xvfb.sh into <output folder>/leg-N; fails when any leg fails.
run_legs() {
  local n running=0 failed=()
  # The starter set is written once for all legs (12 CPU-s each time in the sanitised build).
  "$bin/qelstarter" "$out/starter" >/dev/null || { echo "walk: FAILED: the starter set could not be written" >&2; return 1; }
  export WALK_STARTER=$out/starter
  # The legs start in the order of their lines in the walk, whatever their numbers: a leg cut out
  # of another takes the next free number and still starts where its steps stand.
  for n in $leg_order; do
    if [ "$running" -ge "${WALK_JOBS:-2}" ]; then
      wait -n
      running=$((running - 1))
    fi
    (
      start=$SECONDS
      "$root/tools/with-xvfb.sh" "$self" "$bin" "$out/leg-$n" "$n" >"$out/leg-$n.log" 2>&1
      status=$?
      echo "$status $((SECONDS - start))" >"$out/leg-$n.status"
      if [ "$status" -eq 0 ]; then
        echo "walk: leg $n of $legs passed in $((SECONDS - start)) s"
      else
        echo "walk: leg $n of $legs FAILED after $((SECONDS - start)) s (its output is $out/leg-$n.log):"
        tail -30 "$out/leg-$n.log"
      fi
    ) &
    running=$((running + 1))
  done
  wait
  rm -rf "$out/starter"
  for n in $leg_order; do
    [ "$(cut -d' ' -f1 "$out/leg-$n.status" 2>/dev/null)" = 0 ] || failed+=("$n")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "walk: FAILED: leg(s) ${failed[*]} of $legs (screenshots and logs in $out/leg-N)" >&2
    return 1
  fi
  shots=$(find "$out" -name '*.png' | wc -l)
  source <(leg_script none)
  if declare -F walk_summary >/dev/null; then walk_summary; else echo "walk: all $legs legs passed"; fi
}

leg=${3:-}
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")   # this file, also when it is a cut copy
leg_order=$(command sed -n 's/^leg \([0-9][0-9]*\)\( .*\)\{0,1\}$/\1/p' "$self")
legs=$(echo "$leg_order" | wc -w)
if [ -z "$leg" ]; then
  run_legs
  exit
fi
start_client
# A step that names no function of the walk fails its leg: bash runs the not-found handler in a
# child, which tells this shell by a signal; the trap fails the leg after the child returns.
trap 'fail "a step of leg $leg named no function of the walk (command not found: $(cat "$out/not-found" 2>/dev/null))"' USR1
command_not_found_handle() {
  echo "$1" >"$out/not-found"
  echo "walk: $1: command not found" >&2
  kill -USR1 $$
  return 127
}
source <(leg_script "$leg")
unset -f command_not_found_handle
trap - USR1
end_leg || exit 1
exit 0

leg 1
# The screen is ready once the account box takes text: wait for a frame after the loading.
sleep 3
alive
shot login
# The log-in gives the name box the keyboard: its caret blinks there before any click, and
# stands behind the name once it is typed.
caret_shown "the name box" 351 211 519 233
click 400 232
xdotool type --delay 60 walker
caret_shown "the name box behind the typed name" 380 211 519 233
click 400 272
xdotool type --delay 60 secret
caret_shown "the password box" 350 250 520 274
shot login-typed
# 查毒 (virus, at (460, 387) of the starter layout) opens the trojan scan (docs/event-dialogs.md).
# No scanner library is shipped: its line says that no scan can run, and 全盘扫描 (Scan, at
# (223, 483)) reports none. 关闭 (Close, at (583, 483)) closes it. The top of its panel (at
# (610, 110)) shows the panel's dark green only while it is open.
click 460 387 2
alive
[ "$(near_colour 610 110 273e2f 24)" = yes ] || fail "the trojan scan did not open"
click 223 483 1
alive
shot virus-scan
click 583 483 1
[ "$(near_colour 610 110 273e2f 24)" = no ] || fail "the trojan scan did not close"
click 340 345
wait_peer "the server page" "got message 2041"
sleep 1
shot server-help
# The run's first server page shows its help page (OK, ButtonOK, at (540, 415) of the starter
# layout); the new player's avatar comes once it is closed, and the same spot then lies on the
# avatar dialog's bare panel. Neither takes a click while the server page's "connecting" notice
# stands over them (until the server list arrives, later on a loaded machine): a person clicks
# again. 确定 of the avatar dialog lies below the help page, where the help takes no click.
for ((i = 0; i < 5; i++)); do
  click 540 415 2
  [ $i -eq 0 ] && shot new-avatar
  click 400 492 2
  [ "$(seen "got message 1015")" -gt 0 ] && break
  alive
done
wait_peer "the first avatar" "got message 1015"
sleep 1
shot lessons
# The first lesson (docs/teaching.md): 第1课 shows the key page, whose 开始 plays lesson 0 in
# state 9 with the starter set's note panel. The lane player presses its notes as they reach
# their keys; a pass (80 % of the notes judged class 3 or 4) is reported (1013 {1}) and
# confirmed, and the lesson returns to the server page (its list asked again, 2041), which
# offers the lessons again: 退出 leaves the offer. A failed lesson also returns there; a loaded
# machine that drew the notes too late is given the lesson again, three times at most.
passed=0
for ((try = 1; try <= 3 && passed == 0; try++)); do
  pages=$(seen "got message 2041")
  click 140 416          # 第1课
  sleep 1.5
  alive
  click 510 456          # 开始 of the key page
  rm -f "$out/lesson-over"
  lane_player 90 --stop-file "$out/lesson-over" >"$out/lesson-lanes.txt" 2>&1 &
  player=$!
  sleep 8
  alive
  [ "$try" -eq 1 ] && shot lesson
  for ((i = 0; i < STEP_SECONDS * 10; i++)); do
    [ "$(seen "got message 1013 with body \[01\]")" -gt 0 ] && break
    [ "$(seen "got message 2041")" -gt "$pages" ] && break
    alive
    sleep 0.1
  done
  touch "$out/lesson-over"
  wait "$player" || fail "the lane player of the lesson failed: $(cat "$out/lesson-lanes.txt")"
  [ "$(seen "got message 1013 with body \[01\]")" -gt 0 ] && passed=1
  echo "walk: lesson, try $try: $(cat "$out/lesson-lanes.txt")$([ "$passed" -eq 1 ] && echo ", passed")"
  wait_more "the server page after the lesson" "got message 2041" "$pages"
  sleep 2
  alive
done
[ "$passed" -eq 1 ] || fail "the first lesson was not passed in three tries with the lane keys"
shot lessons-after-lesson
leg 8 from_lessons
click 635 465          # 退出 of the lesson dialog that a new player is offered
sleep 1
shot server-page
halls=0
rooms=0
click 390 167          # the first server's third channel, 双倍三线
click 670 530          # 进入
# The channel entry leads into the community hall (its arrival flight to the overview); its dance
# building opens the lobby view, which asks for the own record (2000) and, with it, the pets
# (11014).
hall_to_lobby after-channel
wait_peer "the lobby view" "got message 11014"
grep -q "got message 1004 with body \[00 00 02 00\]" "$out/peer.log" || fail "the clicked channel was not the one asked for: $(grep 'message 1004' "$out/peer.log")"
sleep 3
alive
shot lobby
lobby_bar
lobby_menus
# 奖励兑换 of the 信息 menu opens the award exchange (docs/event-dialogs.md): the demo's player
# (12 stars and 12 hearts) can afford the first award, 酒红长发 (10 of each); its 兑换 asks for
# it by mail (12108 {1}), which the demo grants (12109 {0}): the box says so and the own record
# is asked again (2000). 关闭 closes the box, X the dialog.
records=$(seen "got message 2000 ")
click 484 521 1        # 信息 (lobbyhouse)
click 470 416          # 奖励兑换 (Formal_Pop1)
sleep 2
alive
shot award-exchange
click 176 458          # 兑换 of the first award (Exchange_0)
wait_peer "the award exchange" "got message 12108 with body \[01\]"
wait_more "the own record after the exchange" "got message 2000 " "$records"
sleep 1
shot award-exchanged
click 450 342          # 关闭 of the box
sleep 1
click 678 80           # X (CloseDlg)
sleep 1
alive
# The treasure house (docs/event-dialogs.md): the 娱乐 menu's carnival hub; its strip's fourth
# button (entry 8) opens the treasure house (the starter layout TreasureHouse\TreasureHouse.xml at
# (40, 20)), which asks for the board (63201): five hammers, jar 2 gold, jar 9 opened. 拿起锤子
# takes the hammer up and jar 1 is smashed (63211 {0}); three seconds later it shows the demo's
# prize. Its X asks for the balances (2086) and the own record, and closes it.
boards=$(seen "got message 63201")
for ((try = 0; try < 4; try++)); do
  click 540 521 1        # 娱乐 (lobbyrank)
  click 564 491 2        # Apply_Pop3: the carnival hub
  alive
  click 513 303 3        # the strip's fourth button: the treasure house
  [ "$(seen "got message 63201")" -gt "$boards" ] && break
done
wait_more "the treasure house" "got message 63201" "$boards"
sleep 2
alive
shot treasure-house
click 145 432 1        # 拿起锤子 (Play)
click 145 125          # jar 1
wait_peer "the treasure house's smash" "got message 63211 with body \[00 00 00 00\]"
sleep 4
alive
shot treasure-house-smashed
records=$(seen "got message 2000 ")
click 740 38 1.5       # X of the treasure house
wait_more "the own record after the treasure house" "got message 2000 " "$records"
sleep 1
alive
# The puzzle pieces (docs/event-dialogs.md): the lobby view's 娱乐 (lobbyrank) menu opens the
# carnival hub, whose 拼图 (PiecesCheck, code 7) opens the pieces dialog (the starter layout
# PiecesDlg\PiecesDlg.xml, its window at (100, 40)). It asks for the task (62003); the demo's
# task 1 then asks for the pieces (62001): all four of puzzle 1, whose third piece has five
# copies. The third piece is chosen (its count and the transform buttons), 兑换 exchanges puzzle 1
# (62021 {1000}), the demo's mail answer is said in the box; 关闭 closes box and dialog.
puzzles=$(seen "got message 62003")
for ((try = 0; try < 4; try++)); do
  click 540 521 1        # 娱乐 (lobbyrank)
  click 564 491 2        # Apply_Pop3: the carnival hub
  alive
  click 480 223 3        # 拼图 (PiecesCheck)
  [ "$(seen "got message 62003")" -gt "$puzzles" ] && break
done
wait_more "the pieces dialog's task" "got message 62003" "$puzzles"
wait_peer "the pieces dialog's pieces" "got message 62001"
sleep 2
alive
shot pieces
click 180 300          # the third piece (Piece2), lower left of puzzle 1
sleep 1
shot pieces-third-chosen
exchanges=$(seen "got message 62021 with body \[e8 03 00 00\]")
click 356 392          # 兑换 (Exchange)
wait_more "the exchange of puzzle 1" "got message 62021 with body \[e8 03 00 00\]" "$exchanges"
sleep 1
shot pieces-exchanged
click 450 342          # 关闭 of the box
sleep 1
click 660 62           # 关闭 (Close)
sleep 1
alive
# 帮助 of the lobby view opens the help page (state 17, docs/web.md): the page goes to the desktop's
# browser, which the demo leaves out (its page hosts are empty settings), and the screen says
# where the page went; 关闭 leads back to the hall's lobby view (its room list 2002 again).
rooms=$(seen "got message 2002")
click 204 521 3        # 帮助 (help)
alive
shot web-help
click 710 564 1        # 关闭 (close)
back_to_lobby_view "the lobby after the help page" "$rooms"
# The star agency (docs/star-agency.md): the lobby view's 娱乐 (lobbyrank) menu's fourth item
# (Apply_Pop3) opens the carnival hub (angel\carnie.xml, the panel at (220, 150)), whose 经纪公司
# (SuperStarCheck) leaves the hall for the agency screen (state 27, the starter layout
# StateSuperStar\StateSuperStar.xml). It asks for the company (63001) and its status; the answers
# chain the building countdowns, the research room, the academy and the shelves (63035), and the
# figures show the demo's company and the street with its customer. 返回 (Close_btn at (730, 6)) says goodbye (63091) and leads
# back to the hall, whose dance building opens the lobby view again.
agencies=$(seen "got message 63001")
for ((try = 0; try < 4; try++)); do
  click 540 521 1        # 娱乐 (lobbyrank)
  click 564 491 2        # Apply_Pop3: the carnival hub
  alive
  [ "$try" = 0 ] && shot lobby-carnival-hub
  click 480 263 3        # 经纪公司 (SuperStarCheck)
  [ "$(seen "got message 63001")" -gt "$agencies" ] && break
done
wait_more "the star agency's company" "got message 63001" "$agencies"
wait_peer "the star agency's shelves" "got message 63035"
sleep 3
alive
shot star-agency
# A customer walks on the street to the counter; 星星's finished records wait under the harvest
# button of shelf 0 (Produce_0 at (124, 472)): the harvest sends the status request and 63047,
# the answer shows what was taken and asks for the shelves again.
shelves=$(seen "got message 63035")
click 154 483 1          # Produce_0 (收获)
wait_peer "the star agency's harvest" "got message 63047"
wait_more "the shelves after the harvest" "got message 63035" "$shelves"
sleep 1
alive
shot star-agency-harvested
agency_studio
agency_research
agency_academy
agency_scout
agency_friends
agency_reports
halls=$(seen "got message 7589")
rooms=$(seen "got message 2002")
click 760 20 1           # 返回 (Close_btn)
wait_peer "the star agency's goodbye" "got message 63091"
hall_to_lobby after-agency
leg 7 from_lobby
# 邮件 of the lower bar opens the mail dialog (its own list request), the bill (the fourth row) is
# read with 6002, and the dialog is closed. The places of the lobby view come from the starter
# layout (tests/support/starter/HallLobbyLayout).
click 36 521           # 邮件 (NotesButton)
wait_peer "the mail dialog's list" "got message 6000 with body \[\] (0 bytes)"
sleep 2
alive
shot mail-list
click 90 157           # the fourth row: the bill
wait_peer "the bill" "got message 6002"
sleep 1
alive
shot mail-bill
click 710 523          # 关闭
sleep 1
alive
shot mail-closed
click 166 487          # the chat line
caret_shown "the chat line" 16 476 316 498
xdotool type --delay 60 hello
xdotool key Return
# The lobby view's public line (2012): its length, then the text.
wait_peer "the chat line" "got message 2012 with body \[05 00 68 65 6c 6c 6f\]"
shot lobby-chat
# The own panel's 列表 slides the list of the player's records over the avatar; 形象 brings the
# avatar back (the button in the same place).
click 608 467 1.5      # 列表
alive
shot lobby-list-view
click 608 467 1.5      # 形象
alive
shot lobby-avatar-view
# 选项 of the 信息 menu opens the options on the volume page; the key tab shows the four keys,
# 保存 sends the option record (2039, which the demo server keeps without a word) and 关闭 leaves.
click 484 521 1        # 信息 (lobbyhouse)
click 470 491          # 选项 (Formal_Pop4)
sleep 2
alive
shot options
click 222 135          # 键位
sleep 1
shot options-keys
click 400 492          # 保存
sleep 1
alive
click 545 492          # 关闭
sleep 2
alive
# The friend tab shows the three players who added the player (2047 after the lobby's entry):
# 下一个 twice reaches the third, 加为好友 asks the server (2033), 确定 closes.
click 634 81           # 好友 (FriendButton)
sleep 2
alive
shot friend-notice
click 400 332          # 下一个
sleep 1
click 400 332          # 下一个
sleep 1
click 310 332          # 加为好友
wait_peer "the friend request" "got message 2033"
shot friend-notice-last
click 490 332          # 确定
sleep 2
alive
# 活动 opens the activities dialog (the demo reports a running event, 2099 {1}): the lobby view
# asks for the progress (2090, answered with 2091). The lobby view's entry asked for the activity
# catalogue (2088 with no version: the run folder had none), whose two chunks (2089) the client
# wrote to ActAddPrizeFile.dat (765 bytes) and loaded: the choice window lists the demo's
# activity, its dates in white on the first line (LabelActSelTime1 at (320, 210), 260 x 18).
# 关闭 of the choice window leaves.
[ "$(stat -c %s "$out/run/ActAddPrizeFile.dat" 2>/dev/null || echo 0)" -eq 765 ] ||
  fail "the activity catalogue was not written whole: $(ls -l "$out/run/ActAddPrizeFile.dat" 2>&1)"
progress=$(seen "got message 2090")
click 260 521          # 活动 (actandprize)
wait_more "the activities dialog" "got message 2090" "$progress"
sleep 2
alive
shot activities
spot=$(shot_file)
dates=$(python3 "$here/white_pixels.py" "$spot" 320 210 580 228 2>/dev/null || echo 0)
rm -f "$spot"
[ "$dates" -gt 20 ] || fail "the activities dialog lists no activity (white pixels of its dates line: $dates)"
click 560 427          # 关闭
sleep 2
alive
# 商城 of the 娱乐 menu flies to the shop building, and the shop opens.
lobby=$(seen "got message 2000")
lobby_to_shop
wait_peer "the shop" "got message 63442"
sleep 2
alive
shot shop
click 88 17            # the clothing tab: the demo catalogue's coats fill their page
sleep 1
shot shop-clothing
xdotool mousemove 68 150  # the pointer onto the first coat's tile (its model zooms) and off again
sleep 1
shot shop-tile-hover
# The zoomed coat (gold, 20001) still drawn: its grown view, moved up and left, stays on the screen.
spot=$(shot_file)
coat=$(python3 "$here/colour_spot.py" "$spot" ffc020 0 90 170 270 2>/dev/null)
rm -f "$spot"
[ -n "$coat" ] || fail "the hovered tile's coat is not drawn"
xdotool mousemove 300 520
sleep 1
alive
# The first coat bought: its 购买 opens the buy form; the form's 购买 asks about H coins; OK sends
# 5002, the demo server's 5003 asks whether to wear the coat; 是 wears it at once (7002), and the
# item use's answer makes the shop ask for the dress (5025), whose answer dresses the avatar.
click 31 225           # 购买 of the first coat's tile
sleep 1.5
shot shop-buy
click 340 478          # 购买 of the buy form
sleep 1
shot shop-buy-hcoins
click 350 342          # 确定
wait_peer "the purchase" "got message 5002"
sleep 1
shot shop-bought
click 350 342          # 是 (wear it now)
wait_peer "the dress after wearing the coat" "got message 5025"
sleep 1.5
shot shop-bought-worn
alive
# The coat tried on and the outfit bought at once: 全买 opens the buy-all dialog with the coat's
# line; its 购买 sends 5020 and the demo server's 5021 tells that it went to the house.
click 68 160           # the first coat's model: tried on
sleep 1
click 697 397          # 全买
sleep 1.5
shot shop-buy-all
click 340 478          # 购买 of the buy-all dialog
wait_peer "the outfit's purchase" "got message 5020"
sleep 1
shot shop-bought-all
click 450 342          # 关闭
sleep 1.5
alive
click 74 48            # the trousers category
sleep 1
shot shop-trousers
# The flash-sale tab asks for the sale's goods (59002): the demo's coat and trousers fill its
# panel and its countdown runs. Then the super-star panel (the demo player has no stars: both
# arrows off, no tiles).
sales=$(seen "got message 59002")
click 574 17           # the flash-sale tab (Shop_29)
wait_more "the flash sale's goods" "got message 59002" "$sales"
sleep 1.5
shot shop-flash-sale
click 520 17           # the super-star tab (Shop_9)
sleep 1
shot shop-star-panel
alive
# Escape leads to the community hall, whose dance building leads to the lobby.
halls=$(seen "got message 7589")
rooms=$(seen "got message 2002")
xdotool key Escape
hall_to_lobby after-shop
sleep 2
alive
shot lobby-after-shop
leg 2 from_lobby

# The family centre (state 23): the shop's services menu leads there (家族中心) through the
# community hall, whose camera flies from the shop building to the family building first. Its
# entry asks for the top family first (7539); the demo player heads 星光舞社, so the centre opens
# on the family list and refuses the founding tab. Escape closes that notice, then leads back to
# the hall, and the hall's dance building to the lobby.
lobby=$(seen "got message 2000")
shops=$(seen "got message 63442")
lobby_to_shop
wait_more "the shop again" "got message 63442" "$shops"
sleep 2
alive
click 736 17 1          # the shop's services menu (shopwedding)
click 715 44 1.5       # its first item, 家族中心
wait_peer "the family centre" "got message 7539"
sleep 3
alive
shot family-centre
click 65 31            # 创建家族: refused for the head of a family
sleep 1
alive
shot family-centre-refused
xdotool key Escape
sleep 1
# The family list: a row's click asks for that family's details (7545 once more); a search
# (7527) shows what the demo server found. The own family's page: its information saved (7551),
# the member 阿杰 (second row) made a manager from the right-click menu (7563 after the
# confirmation) and the applicant 小舞 approved (7514); each answer's notice closed by Escape.
details=$(seen "got message 7545")
click 100 138          # the second row of the list (月光舞团; the own family is held already)
wait_more "a family's details" "got message 7545" "$details"
sleep 1
shot family-list-row
click 360 89           # the search box
xdotool type --delay 60 moon
click 491 90           # 搜索
wait_peer "the family search" "got message 7527"
sleep 1
shot family-list-search
click 257 31 3         # 我的家族 (the page changes at the end of the list's closing effect)
# A busy machine may end the closing effect late or lose the tab's click: the tab (a no-op once
# its page shows) is clicked again until the own family's page, reddish where the list's is
# green, shows; only then is 保存 clicked, so that no click lands in the list instead.
for ((try = 0; try < 10; try++)); do
  colour=$(pixel_at 100 450)
  [ $((16#${colour:0:2})) -gt $((16#${colour:2:2} + 16)) ] && break
  click 257 31 3       # 我的家族 again
done
shot family-mine
for ((try = 0; try < 4; try++)); do
  click 460 266 2      # 保存 of the information
  grep -q "got message 7551" "$out/peer.log" && break
done
wait_peer "the family information saved" "got message 7551"
sleep 1
xdotool key Escape
sleep 1
click 176 64 2         # 成员管理
shot family-members
xdotool mousemove 200 124 click 3   # right click on 阿杰
sleep 1
shot family-member-menu
click 715 69           # 任命管理员
shot family-member-confirm
click 350 342          # 确定
wait_peer "the appointment" "got message 7563"
sleep 1
shot family-member-appointed
xdotool key Escape
sleep 1
xdotool mousemove 100 350 click 3   # right click on the applicant 小舞
sleep 1
click 715 69           # 批准加入
click 350 342          # 确定
wait_peer "the approval" "got message 7514"
sleep 1
shot family-applicant-approved
xdotool key Escape
sleep 1
# The own family's room (state 24): entered from the own page (7541, the demo server lets the
# player in); it asks for the looks (7587), the players present (7585), the notice (7593) and the
# details (7545). The list panel, the clock's reading (2104), the furnishing panel with the
# clock's first goods previewed and saved (7591); 返回 leaves the room (7543) for the hall,
# whose dance building leads to the lobby.
click 320 64           # 进入会所
wait_peer "the family room" "got message 7593"
sleep 3
alive
shot family-room
click 672 56 3         # 成员
shot family-room-players
click 495 105          # the clock
wait_peer "the clock's reading" "got message 2104"
sleep 1
shot family-room-clock
xdotool key Escape
sleep 1
# The panel opens at the end of the shown panel's closing effect: the steps are tried again
# until the peer has 7591.
for ((try = 0; try < 6; try++)); do
  click 596 56 3       # 布置
  click 719 85 1       # the clocks
  click 700 112 1      # the first clock previewed (its slot, above the name)
  [ "$try" = 0 ] && shot family-room-disposal
  click 620 375 2      # 保存
  grep -q "got message 7591" "$out/peer.log" && break
done
wait_peer "the furnishing saved" "got message 7591"
sleep 1
shot family-room-saved
xdotool key Escape
sleep 1
# The room's dialogs: the message board (7579) with its eight posts and the first post read
# (7581); the check-in desk (7553) and a sign-in (7555) that stamps the seal; the bank (7557,
# 7559) and a donation of 10 M coins (7561), thanked once its list has come again (Escape
# closes the thanks). Each dialog is left by its own button.
click 185 115 2        # the message board
wait_peer "the message board" "got message 7579"
sleep 2
alive
shot family-board
xdotool mousemove 300 112 click --repeat 2 --delay 60 1   # the first post, read
wait_peer "a post read" "got message 7581"
sleep 1.5
shot family-board-post
click 470 410 1        # 取消 of the reading window
click 400 495 2        # 返回
click 75 115 2         # the check-in desk
wait_peer "the check-in desk" "got message 7553"
sleep 2
alive
shot family-check-in
click 340 415 1        # 签到
wait_peer "the sign-in" "got message 7555"
sleep 2
shot family-check-in-sealed
click 460 415 2        # 离开
click 75 255 2         # the bank
wait_peer "the bank" "got message 7559"
sleep 2
alive
shot family-bank
click 300 435 2        # 捐献
click 400 276 1.5      # the amount (the box takes the keys once clicked)
xdotool type --delay 100 10
sleep 1
click 340 330 2        # 确定
wait_peer "the donation" "got message 7561"
sleep 2
shot family-bank-donated
xdotool key Escape
sleep 1
click 500 435 2        # 离开
alive
# The badge exchange (the room's 徽章兑换): it asks for the own badges (7597) and shows the
# special badge page (the starter layout BadgeExchange\BadgeExchange.xml: the dialog at (150, 60));
# 家族徽章 shows the grid with badges 1 and 2 owned; 兑换 exchanges the first cell's badge
# (7601 {0}) and the answer's result notice (kind 11) closes with its 关闭; the X closes the dialog.
badges=$(seen "got message 7597")
click 302 22 2         # 徽章兑换
wait_more "the badge exchange's badges" "got message 7597" "$badges"
sleep 1
alive
shot family-badges
click 330 80 1         # 家族徽章
shot family-badges-grid
click 315 512          # 兑换
wait_peer "the badge exchange" "got message 7601"
sleep 1.5
alive
shot family-badge-exchanged
click 510 352 1        # 关闭 of the result
click 628 80 1         # X of the badge exchange
alive
halls=$(seen "got message 7589")
rooms=$(seen "got message 2002")
click 755 22           # 返回
wait_peer "the room left" "got message 7543"
hall_to_lobby after-family-centre
sleep 2
alive
shot lobby-after-family-centre

# The first room ("新手乐园") as a guest: the lobby view's chat line "guest" stands in for the
# server placing the player there beside 阿杰, its host (3003); the entry asks for the mail
# (6000), and the screenshot shows the guest's ready button and none of the host's (no start,
# the song choice and the room name change off). Escape asks to leave (3005), the peer grants it
# and the room's leave animation leads back to the hall's lobby view (its room list 2002 again).
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
mail=$(seen "got message 6000")
click 166 487          # the chat line
xdotool type --delay 60 guest
xdotool key Return
wait_peer "the way into room 1 as a guest" "got message 2012 with body \[05 00 67 75 65 73 74\]"
wait_more "the room as a guest" "got message 6000" "$mail"
sleep 3
alive
shot room-guest
xdotool key Escape
wait_more "the guest's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the room as a guest" "$lobby"
shot lobby-after-room-guest

# Into the first room (the only one that lets the player in), now as its host: a double click on
# its row of the lobby view. The room's entry asks for the mail (6000) as the lobby view did;
# Escape asks to leave (3005), the peer grants it and the room's leave animation leads back to
# the hall's lobby view (its room list 2002 again).
enter_room() { # enter_room <name of the screenshot> [x, y of the row: 393 92 the second, 139 92 the first]
  local mail asks i x=${2:-393} y=${3:-92}
  mail=$(seen "got message 6000")
  asks=$(seen "got message 3002")
  # A double click on the second row (the list puts room 2 first); a loaded machine may take
  # the two clicks for two single ones, so the walk tries again a few times.
  for ((i = 0; i < 5; i++)); do
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
    sleep 3
    [ "$(seen "got message 3002")" -gt "$asks" ] && break
    alive
  done
  wait_more "the room's entry request" "got message 3002" "$asks"
  wait_more "the room" "got message 6000" "$mail"
  sleep 3
  alive
  shot "$1"
}
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
enter_room room
xdotool key Escape
wait_more "the room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the room" "$lobby"
shot lobby-after-room
# Again, out by the room's leave button (返回, the room layout's leaveroom).
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
enter_room room-again
# The room's seat item request (14007) brings item 101314 animating over 阿杰's plate (14006),
# its angel flower request (3063) one gift pack (3064).
wait_peer "the room's seat item request" "got message 14007"
wait_peer "the room's angel flower request" "got message 3063"
sleep 1
alive
shot room-item-badge
# A line typed on the room's chat line (its dark box under the stage shows the white caret) goes
# out as 3011; the peer passes it on as a server does (3012 "新舞者" and the line), and the chat
# list above the line shows it in white.
room_chat_line
# The emote word "yo" typed on the room's chat line asks for the emote (3034), which the peer
# grants (3035, emote 3): the dancer plays it and is free again when its clip ends. The room's
# first Return hands the keys from the chat line to the dancer's own chat input, so the arrows
# walk again; Return once more, on the empty chat line, keeps them there (the player plays by
# keyboard, so Return starts nothing).
emotes=$(seen "got message 3034")
click 150 580          # the room's chat line
xdotool type --delay 60 yo
sleep 0.5
xdotool key Return
wait_more "the room's emote" "got message 3034" "$emotes"
sleep 1
alive
shot room-emote
sleep 0.5
xdotool key Return
sleep 3
# The right arrow held then walks the player's dancer over the stage (4033: stand and walk on
# the press's next frame, stand on the release); the peer's 阿杰 walks along (4034). A dancer
# still in the emote's clip (a loaded machine draws its frames late) takes no walk: the arrow
# stays down until the walk has started, and a second longer.
walks=$(seen "got message 4033")
xdotool keydown Right
wait_more "the room's walk by the arrow" "got message 4033" "$((walks + 1))"
sleep 1
# 阿杰 wears the trail bangle 102046 in room 1 (docs/avatar.md "Hand trails"): every eleventh
# frame both his hands drop effect 736 (the starter set's yellow-green, d0ff00), and the drops
# stay where they fell while he walks along with the player's dancer. The screen is taken at
# once, before the slow screenshot: a dancer that has stopped (at the stage's edge) gathers the
# ring of nine at his hands, where the overlapping drops add up to another colour. A leg without
# a player draws ten frames a second, so the first drop may fall only after a second of walking:
# the screen is looked at again, a third of a second apart, for up to three seconds.
trail=
for look in 1 2 3 4 5 6 7 8 9; do
  trailshot=$(shot_file)
  trail=$(python3 "$here/colour_spot.py" "$trailshot" d0ff00 0 300 800 460 2>/dev/null)
  rm -f "$trailshot"
  [ -n "$trail" ] && break
  sleep 0.33
done
[ -n "$trail" ] || fail "阿杰's trail bangle left no drops behind his walk in the room"
shot room-walking
xdotool keyup Right
wait_more "the room's stop after the walk" "got message 4033" "$((walks + 2))"
sleep 1
alive
shot room-walked
click 744 514          # 离开 (leaveroom): the starter layout puts it at (698, 499), 92 x 30
wait_more "the room's leave request by its button" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the room" "$lobby"
shot lobby-after-room-button

# The room's event dialogs. The room's invite (邀请, the starter layout puts it under the stage at (502, 499),
# 92 x 30) opens the invitation, which asks for the channel's users (2010) and lists the demo's
# lobby players, 阿杰 (the higher intimacy) first; a click on his row and 邀请 send the invitation
# (2057 {"阿杰"}), which the peer refuses as for a player under level 10 (2119: its notice is
# closed with 关闭); 取消 closes the invitation. The chat line "boss" brings the boss notice
# (2168), closed by its 确定; "cheer" brings a cheer band used on 阿杰 (3046). The leave button
# leads back to the lobby view.
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
enter_room room-events
asks=$(seen "got message 2010")
click 548 514          # 邀请 (invite)
wait_more "the invitation's user request" "got message 2010" "$asks"
sleep 2
alive
shot room-invite
click 420 152          # 阿杰's row, the first of AllUserList (at (220, 140), rows of 24)
click 280 462          # 邀请 (Invite at (240, 450), 80 x 24)
wait_peer "the invitation of 阿杰" "got message 2057 with body \[04 00 b0 a2 bd dc\]"
sleep 1
alive
shot room-invite-refused
click 450 342          # 关闭 of the refusal's notice
click 400 462          # 取消 (Close1 at (360, 450), 80 x 24)
alive
click 150 580          # the room's chat line
xdotool type --delay 60 boss
sleep 0.5
xdotool key Return
wait_peer "the boss notice" "got message 3011 with body \[04 00 62 6f 73 73\]"
sleep 2
alive
shot room-boss
click 400 412          # 确定 of the boss notice (TheBossDlg_Btn_OK at (360, 400), 80 x 24)
alive
click 150 580          # the room's chat line
xdotool type --delay 60 cheer
sleep 0.5
xdotool key Return
wait_peer "the cheer on 阿杰" "got message 3011 with body \[05 00 63 68 65 65 72\]"
sleep 2
alive
shot room-cheer
click 744 514          # 离开 (leaveroom)
wait_more "the event room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the event room" "$lobby"
leg 3 from_lobby

# A song from the room: room 1 holds the player as its host and 阿杰, who gets ready once the
# room has entered; 开始 (the starter layout's start at (404, 466), 92 x 30) sends the scroll
# speed and the start (4010), the peer's 4011 shows "游戏开始……" and the song loads (4027); its
# results (after 4016) close with OK (the results layout's ok at (680, 540), 80 x 28) towards
# the room (3013), which the peer sends again. The song is played twice: once with the lane keys
# (tools/demo/lane_keys.py watches the note panel and presses A S W D as each lane's note reaches
# its key), once letting it pass. The first play's segment reports (4014) carry judged notes and
# judgement words show in the panel; the second's carry only misses; the results row of each
# shows its own counts and score. Escape later leaves the room for the lobby.
play_song() { # play_song <name> <keys|no-keys>: from the room to the results, then back
  local starts readies ends backs player hits misses reports
  starts=$(seen "got message 4010")
  readies=$(seen "got message 4027")
  ends=$(seen "got message 4016")
  click 450 481          # 开始
  wait_more "the room's start ($1)" "got message 4010" "$starts"
  wait_more "the song's ready report ($1)" "got message 4027" "$readies"
  rm -f "$out/$1-over"
  if [ "$2" = keys ]; then
    LANE_KEYS_LOG="$out/$1-lanes.log" lane_player 120 --stop-file "$out/$1-over" >"$out/$1-lanes.txt" 2>&1 &
  else
    LANE_KEYS_LOG="$out/$1-lanes.log" lane_player 120 --no-keys --stop-file "$out/$1-over" >"$out/$1-lanes.txt" 2>&1 &
  fi
  player=$!
  sleep 4
  alive
  shot "$1"
  # The dancers stand on the stage right of the note panel (the starter set's still camera of
  # tests/support/starter/StageCameras), each as a person.
  looks_human "the song's dancers ($1)" 315 0 800 570
  # Some measures in: notes, long notes and the score on the panel and beside it, the dancers
  # in another step of their dance.
  sleep 9
  alive
  shot "$1-playing"
  # The starter song lasts 70 s: its end may come more than a step's time after its start.
  STEP_SECONDS=$((STEP_SECONDS + 80)) wait_more "the song's end report ($1)" "got message 4016" "$ends"
  touch "$out/$1-over"
  wait "$player" || fail "the lane player of $1 failed: $(cat "$out/$1-lanes.txt")"
  echo "walk: $1: $(cat "$out/$1-lanes.txt")"
  read -r hits misses reports combo < <(python3 "$here/song_reports.py" "$out/peer.log")
  echo "walk: $1: the segment reports judged $hits notes and missed $misses ($reports reports, combo $combo)"
  [ "$reports" -gt 0 ] || fail "no segment report (4014) of $1"
  if [ "$2" = keys ]; then
    # The easy level's 80 notes (a long note's head and end each one, a chord's two notes two:
    # tests/support/starter/StarterSong.cpp) rise through the panel; a loaded machine's screen
    # reads miss a few (71 of 80 seen at a load of 47 on six cores), so three in four must be
    # seen. Its long notes are held.
    read -r seen _ < <(sed -n 's/^notes \([0-9]*\) .*/\1/p' "$out/$1-lanes.txt")
    [ "${seen:-0}" -ge 60 ] || fail "the note panel of $1 did not show the song's 80 notes: $(cat "$out/$1-lanes.txt")"
    grep -q " holds [1-9]" "$out/$1-lanes.txt" || fail "no long note of $1 was held: $(cat "$out/$1-lanes.txt")"
    [ "$hits" -gt 0 ] || fail "the keys of $1 judged no note"
    # A combo of 50 sends its milestone (4044 {4}) as it is reached, one of 100 its combo word
    # (4035 {0}); the peer logs both.
    if [ "$combo" -ge 50 ]; then
      grep -q "got message 4044 with body \[04 00\]" "$out/peer.log" || fail "the combo of $combo in $1 sent no milestone 4044"
    fi
    if [ "$combo" -ge 100 ]; then
      grep -q "got message 4035 with body \[00 00\]" "$out/peer.log" || fail "the combo of $combo in $1 sent no 4035"
    fi
    grep -q " words" "$out/$1-lanes.txt" || fail "no judgement word showed in the panel of $1"
  else
    # Let pass, the song ends when the life runs out: the panel showed its notes until then.
    grep -q "^notes [1-9]" "$out/$1-lanes.txt" || fail "the note panel of $1 showed no note: $(cat "$out/$1-lanes.txt")"
    [ "$hits" -eq 0 ] && [ "$misses" -gt 0 ] || fail "$1 without keys judged $hits notes and missed $misses"
  fi
  sleep 4
  alive
  cp "$(shot_file)" "$out/$1-results.xwd"
  shot "$1-results"
  backs=$(seen "got message 3013")
  click 720 554          # OK of the results
  wait_more "the way back to the room ($1)" "got message 3013" "$backs"
  sleep 5
  alive
  shot "room-after-$1"
}
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
enter_room room-before-song
# The room as a person sees it: 开始 (the starter layout's start at (404, 466), 92 x 30) shows its
# caption, and the player's dancer, whom the room's camera follows into the stage's middle,
# stands there as a person.
captioned "the room's 开始" 404 466 496 496
looks_human "the room's own dancer" 250 140 550 460
play_song song keys
play_song song-unplayed no-keys
# The player's results row (the first, at (60, 90) to (740, 134)): counts, combo and score.
python3 "$here/region_differs.py" "$out/song-results.xwd" "$out/song-unplayed-results.xwd" 240 95 600 130 ||
  fail "the results of the played and the unplayed song show the same row"
rm -f "$out/song-results.xwd" "$out/song-unplayed-results.xwd"
# The song selection (docs/song-selection.md): the host's 选歌 (the starter layout's songselect
# at (698, 466)) opens the dialog, which asks for the favourites (3019; the peer's list holds
# song 101, which the favourites tab shows: the dialog's window stands at (100, 50), the tab at
# (112, 46) in it); the first row (at (20, 80)) is chosen and OK (at (400, 460)) sends the
# settings and the song (4000), which the peer confirms (4001).
asks=$(seen "got message 3019")
songs=$(seen "got message 4000")
click 744 481          # 选歌 (songselect)
wait_more "the song selection's favourites request" "got message 3019" "$asks"
sleep 2
alive
shot song-select
click 234 106          # the favourites tab
sleep 1
alive
shot song-select-favourites
click 235 140          # the first row
sleep 1
click 530 521          # OK
wait_more "the song chosen" "got message 4000" "$songs"
sleep 2
alive
shot room-after-song-select
# The room name dialog: 改名 (the starter layout's changeroomname at (404, 499)) opens it with the
# room's name and mode; its Cancel (at (180, 200) of the window at (250, 160)) closes it.
click 450 514          # 改名 (changeroomname)
sleep 2
alive
shot room-name
click 460 371          # Dialog-Cancel
sleep 2
alive
# The couple song (docs/gameplay.md): still in room 1, whose rules answer (a room joined later
# would bring its own), the chat line "couple" makes it a couple room (3014: game mode 2, the
# player and 小舞 of room team 1); 开始 sends the couple start (4037), the peer's 4038 loads the
# song (4027). The walk hits no notes: the couple takes no pose and no photo, and its results
# (after 4016) close with OK towards the room (3013), which the peer sends as the plain room.
couples=$(seen "got message 4037")
readies=$(seen "got message 4027")
ends=$(seen "got message 4016")
backs=$(seen "got message 3013")
click 150 580          # the room's chat line
xdotool type --delay 60 couple
sleep 0.5
xdotool key Return
wait_peer "the couple room" "got message 3011 with body \[06 00 63 6f 75 70 6c 65\]"
sleep 2
alive
shot couple-room
click 450 481          # 开始
wait_more "the couple room's start" "got message 4037" "$couples"
wait_more "the couple song's ready report" "got message 4027" "$readies"
sleep 4
alive
shot couple-song
# The couple song ends when both partners are out or at its end, 70 s after its start: more than a
# step's time when the partner plays on.
STEP_SECONDS=$((STEP_SECONDS + 80)) wait_more "the couple results' end report" "got message 4016" "$ends"
sleep 4
alive
shot couple-results
click 720 554          # OK of the results
wait_more "the way back to the room after the couple song" "got message 3013" "$backs"
sleep 5
alive
shot room-after-couple-song
xdotool key Escape
wait_more "the room's leave request after the song" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the song" "$lobby"
shot lobby-after-song

# The PK room ("男女对决", room 12, game mode 1; docs/gameplay.md "PK and family games"): the
# lobby view's chat line "pk" stands in for the server placing the player there beside 阿杰, its
# host, and two women; F1 (the ready key of a guest) gets the player ready and the host starts
# (4013). The player duels 小舞 in the first round (the peer relays her progress on each of the
# player's reports, 4014) and watches the second pair; after both rounds' results (4021) the
# ending opens the results (4016), whose OK leads back to the room (3013); Escape leaves.
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
mail=$(seen "got message 6000")
readies=$(seen "got message 4027")
rounds=$(seen "got message 4021")
backs=$(seen "got message 3013")
ends=$(seen "got message 4016")
click 166 487          # the chat line
xdotool type --delay 60 pk
xdotool key Return
wait_peer "the way into the PK room" "got message 2012 with body \[02 00 70 6b\]"
wait_more "the PK room" "got message 6000" "$mail"
sleep 3
alive
shot pk-room
xdotool key F1
wait_peer "the PK room's ready" "got message 4008"
wait_more "the PK song's ready report" "got message 4027" "$readies"
wait_peer "the player's duel" "got message 4014 with body \[01 00 00 00"
sleep 1
alive
shot pk-duel
# The player's round ends when the life, pressing nothing, runs out; the second pair's round, which
# the player watches, lasts the starter song's 70 s.
STEP_SECONDS=$((STEP_SECONDS + 80)) wait_more "the first round's result" "got message 4021" "$rounds"
STEP_SECONDS=$((STEP_SECONDS + 80)) wait_more "the second round's result" "got message 4021" "$((rounds + 1))"
wait_more "the PK results' end report" "got message 4016" "$ends"
sleep 4
alive
shot pk-results
click 720 554          # OK of the results
wait_more "the way back to the PK room" "got message 3013" "$backs"
sleep 5
alive
shot pk-room-after-song
xdotool key Escape
wait_more "the PK room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the PK room" "$lobby"
# The second play style's room ("天舞一起来", room 5, the list's fourth row; docs/vz-gameplay.md):
# 开始 sends the start (4010), whose answer there (4079) hands the room to state 13; its ready
# report (4027) gets the start half a second ahead and the song plays after the mode's wait of
# 5 s. tools/demo/vz_keys.py plays it: it types each first row of arrows the head-up display
# offers and hits Space on the bar's downbeat, read off the judge bar's ball; the judgement
# reports (4080) must judge some bars. Its results (after 4016) close with OK towards the room
# (3013), which the peer sends again; Escape leaves it for the lobby view.
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
starts=$(seen "got message 4010")
readies=$(seen "got message 4027")
ends=$(seen "got message 4016")
backs=$(seen "got message 3013")
enter_room vz-room 393 192
wait_peer "the second-style room" "got message 3002 with body \[05"
# Once the room's help slide is in, the help page of the second play style opens by itself (its
# switch is on in a fresh run): its tick 以后不再显示 (at (290, 420) of the starter layout) keeps it
# shut from now on, also when the room comes back after the song, and 确定 (ButtonOK, at (540, 421))
# closes it.
sleep 1
alive
shot vz-room-help
click 290 420 1
click 540 421 2
alive
click 450 481          # 开始
wait_more "the second-style room's start" "got message 4010" "$starts"
wait_more "the second-style song's ready report" "got message 4027" "$readies"
rm -f "$out/vz-over"
VZ_KEYS_LOG="$out/vz-keys.log" vz_player 150 --stop-file "$out/vz-over" >"$out/vz-keys.txt" 2>&1 &
player=$!
sleep 9
alive
shot vz-song
# Some bars in: longer rows of a higher level, the typed arrows lit.
sleep 5
alive
shot vz-song-playing
# The dancers stand over the arrow display (its judge bar and boards from y 350), each as a person.
looks_human "the second-style song's dancers" 240 0 760 350
STEP_SECONDS=$((STEP_SECONDS + 60)) wait_more "the second-style song's end report" "got message 4016" "$ends"
touch "$out/vz-over"
wait "$player" || fail "the second-style song's player failed: $(cat "$out/vz-keys.txt")"
echo "walk: vz-song: $(cat "$out/vz-keys.txt")"
# The judgement reports (4080) since the start: the typed rows hit on the downbeat are judged.
read -r judged missed reports < <(python3 "$here/song_reports.py" --second-style "$out/peer.log")
echo "walk: vz-song: the judgement reports judged $judged bars and missed $missed ($reports reports)"
[ "$judged" -gt 0 ] || fail "the keys of the second-style song judged no bar: $(cat "$out/vz-keys.txt")"
sleep 3
alive
shot vz-results
click 720 554          # OK of the results
wait_more "the way back to the second-style room" "got message 3013" "$backs"
sleep 4
alive
shot vz-room-after-song
xdotool key Escape
wait_more "the second-style room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the second-style room" "$lobby"
leg 4 from_lobby
# The item-battle room ("钻石舞台", room 2, the list's first slot; docs/room.md): its item panel
# shows the fifteen items with their prices and the player's 5000 G. The smoke (type3) is bought
# (3065 {01}) and the first-aid pill (type0, 3067 {01}); the slots show them and the balance
# follows. The chat line "mirror" brings the magic mirror the player used on himself (its line,
# the dancer in preset outfit 1), "letter" the letter's window; Escape leaves. The item panel's items
# (each its picture with its price) stand three a row in the panel on the stage's right, from
# (604, 216), 64 apart and 26 a row (tests/support/starter/RoomScreenLayout).
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
enter_room item-room 139
click 616 254          # type3, the smoke
wait_peer "the smoke bought" "got message 3065 with body \[01\]"
click 616 228          # type0, the first-aid pill
wait_peer "the pill bought" "got message 3067 with body \[01\]"
sleep 1
alive
shot item-room-bought
click 150 580          # the room's chat line
xdotool type --delay 60 mirror
sleep 0.5
xdotool key Return
wait_peer "the magic mirror" "got message 3011 with body \[06 00 6d 69 72 72 6f 72\]"
sleep 2
alive
shot item-room-mirror
click 150 580          # the room's chat line
xdotool type --delay 60 letter
sleep 0.5
xdotool key Return
wait_peer "the letter" "got message 3011 with body \[06 00 6c 65 74 74 65 72\]"
sleep 1
alive
shot item-room-letter
xdotool key Escape
wait_more "the item room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the item room" "$lobby"

# The free-mode room ("键盘高手", room 6, the list's fifth slot: the kind-2 room first, then the
# waiting rooms by number; docs/room.md "Free mode"): the panel at the foot of the left column shows the bonus of two
# players and, to the player (a guest), the level choice, whose right arrow steps the difficulty;
# the interface's hide button takes the panel away, the show button (shown once the slides are
# done) brings it back; Escape leaves.
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
enter_room free-room 139 292
click 180 438          # FMLvlSelR, the difficulty one up
sleep 1
alive
shot free-room-level
click 36 250           # uihide
sleep 1
alive
shot free-room-hidden
click 100 250          # uidisplay
sleep 1
alive
shot free-room-shown
xdotool key Escape
wait_more "the free room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the free room" "$lobby"

# The house room ("爱的小屋", room 7, the list's sixth slot; docs/room.md "The garden"): house
# scene 40 with its four pots, pot 1's apple tree and pot 2's peach sprout as green boxes over
# the lower stage. A click on pot 2 asks about it (13041); the peer's answer has tend flag 1, so
# the care panel opens; 独自培养 sends the watering (13043, pot 2, care kind 4) and the owner's
# answer plays the pot's water picture and opens the own result, closed by 确定. A click on the
# ripe pot 1 asks whether to harvest; 是 sends 13050, the harvest shows the apple badge, 领取
# asks for the reward (13082), the draw rolls to 88 and its 领取 takes it (13084). Escape leaves.
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
queries=$(seen "got message 13041")
enter_room house-room 393 292
wait_peer "the house room" "got message 3002 with body \[07 00 00 00\]"
click 185 397          # pot 2's box (no control of the room stands over the pots)
wait_more "the pot's query" "got message 13041" "$queries"
sleep 1
alive
shot house-room-care-panel
click 280 452          # 独自培养 (the starter care panel at (200, 80), the button at (30, 360), 100 x 24)
wait_peer "the care" "got message 13043 with body \[02 04 00 00"
sleep 1
alive
shot house-room-care-result
click 400 352          # 确定 of the result (the dialog at (250, 150), the button at (110, 190), 80 x 24)
sleep 1
queries=$(seen "got message 13041")
click 102 385          # pot 1's box
wait_more "the ripe pot's query" "got message 13041" "$queries"
sleep 1
alive
shot house-room-harvest-question
click 350 342          # 是 of the question (the starter notice layout puts Dialog-Yes at (320, 330), 60 x 24)
wait_peer "the harvest" "got message 13050"
sleep 1
alive
shot house-room-harvest
click 400 352          # 领取 of the harvest (as the result's 确定)
wait_peer "the reward's request" "got message 13082 with body \[03 01\]"
sleep 6                # the draw rolls for about three seconds (longer on a loaded machine)
alive
shot house-room-draw
# 领取 of the draw, enabled once the roll has ended: pressed again until the peer has the request.
for ((i = 0; i < 10; i++)); do
  [ "$(seen "got message 13084")" -gt 0 ] && break
  click 400 352
  sleep 1
done
wait_peer "the reward taken" "got message 13084 with body \[01 00\]"
sleep 1
alive
# The two garden games (docs/room.md "The garden"): pot 2's care panel again, its third plan box
# (CheckPlan3, at (420, 360) on the screen) and 独自培养 ask for the plant game (13043 with action
# 2); the peer's answer opens it over the room: 开始 (start, at (400, 332)) starts its pots and
# 关闭 (BNclose, at (750, 32)) closes it without a result. The fourth plan box (at (510, 360))
# asks for the worm game (action 1), whose logo gives way to the difficulty choice: 普通 (at
# (390, 250)) and 开始 (BNStartGame, at (400, 382)) start it, 关闭 closes it.
queries=$(seen "got message 13041")
click 185 397          # pot 2's box
wait_more "the pot's query before the plant game" "got message 13041" "$queries"
sleep 1
click 420 360          # the third plan
sleep 0.5
click 280 452          # 独自培养
wait_peer "the plant game's care" "got message 13043 with body \[02 02 00 00"
sleep 2
alive
click 400 332          # 开始
sleep 2
alive
shot house-room-plant-game
click 750 32           # 关闭
sleep 1.5
alive
queries=$(seen "got message 13041")
click 185 397          # pot 2's box
wait_more "the pot's query before the worm game" "got message 13041" "$queries"
sleep 1
click 510 360          # the fourth plan
sleep 0.5
click 280 452          # 独自培养
wait_peer "the worm game's care" "got message 13043 with body \[02 01 00 00"
sleep 4                # the first logo's move
alive
click 390 250          # 普通
sleep 0.5
click 400 382          # 开始
sleep 3
alive
shot house-room-worm-game
click 750 32           # 关闭
sleep 1.5
alive
shot house-room-after-games
# Pot 3 is empty: a click on it (the brown pot right of pot 2's green sprout) asks about the
# pots (13041) and the plant panel opens (the starter panel at (200, 80)); > (at (540, 222))
# chooses the next plant, 金叶 (the J box at (350, 440)) pays in gold leaves and 种植 (at
# (350, 477)) plants (13039 for pot 3); the peer's 13040 plants 红玫瑰 there. A loaded machine's
# press may come as the pot is being drawn: other points of the pot are tried.
queries=$(seen "got message 13041")
for spot in "290 388" "290 385" "286 385" "294 385" "281 406"; do
  read -r px py <<<"$spot"
  click "$px" "$py"    # pot 3
  sleep 2
  [ "$(seen "got message 13041")" -gt "$queries" ] && break
  alive
done
wait_more "the empty pot's query" "got message 13041" "$queries"
sleep 1.5
alive
shot house-room-plant-panel
click 540 222          # >
sleep 1
click 350 440          # 金叶
sleep 1
click 350 477          # 种植
wait_peer "the planting" "got message 13039"
sleep 1.5
alive
shot house-room-planted
house_room_tasks
# The sofa (scene 40's object 7, a blue box right of the third pot): a press asks to sit (4123 {1}),
# the peer's 4124 seats the player at place 1.
click 467 397          # the sofa's box
wait_peer "the sofa" "got message 4123 with body \[01 00 00 00\]"
sleep 1
alive
shot house-room-sofa
# The house room's 小屋 (CohabitInfos, under the stage) opens the house information of its host,
# the player (2080 {新舞者}); the peer's house (别墅 at 彩虹岛 with 小舞) asks for both partners'
# records (2037 新舞者, then 小舞), which stand side by side; 植物信息 (296, 86) shows the plant
# page, 确定 (400, 492) closes it.
infos=$(seen "got message 2080")
partners=$(seen "got message 2037 with body \[04 00 d0 a1 ce e8\]")
click 646 580          # 小屋 (CohabitInfos)
wait_more "the house room's house information" "got message 2080" "$infos"
wait_more "the house partner's record" "got message 2037 with body \[04 00 d0 a1 ce e8\]" "$partners"
sleep 3
alive
shot house-room-house-info
click 296 86 2         # 植物信息 (PlantInfo)
alive
shot house-room-house-info-plants
click 400 492 2        # 确定 (confirm)
# The wardrobe (docs/wardrobe.md): the room's 衣柜 (ClosetButton, under the stage) opens it; it asks
# for the item list (7000) and, the list whole, tells the server (7017). In the starter layout
# MyHouseDlg\HouseCabinetDlg.xml (the window at (60, 40)) the wear page shows the worn coat and the
# trousers, 礼物 the gift box of seven; a right press on the first slot of 衣服 opens the pop menu
# with its one entry at (665, 30); 关闭 closes.
asked=$(seen "got message 7000")
told=$(seen "got message 7017")
click 548 547          # 衣柜 (ClosetButton)
wait_more "the wardrobe's list request" "got message 7000" "$asked"
wait_more "the wardrobe's whole list" "got message 7017" "$told"
sleep 2
alive
shot house-room-wardrobe
click 415 66           # 礼物
sleep 1
alive
shot house-room-wardrobe-gifts
click 335 66           # 衣服
sleep 1
# (on the coat's figure, with the room's dancer behind the wardrobe: the wardrobe takes the press)
xdotool mousemove 365 200 sleep 0.3 click 3   # a right press on the first slot
sleep 1
alive
shot house-room-wardrobe-menu
# The pop menu's one entry, 拆分道具 (at (665, 32) in the starter pop menu), opens the split dialog
# (MyHouseDlg\AvtDepartDlg.xml, its window at (200, 150)) for the permanent coat; its 拆分 (at
# (180, 250) in the window, at (380, 400) on the screen) asks to split it (2143 with the coat's id 20001), the peer's answer
# (wheat and two lots of wings) is told in a notice, closed by its 关闭, and a new wardrobe opens
# (7000 again). A double click on the coat in the new wardrobe uses it (7002); the answer (7003)
# has the wardrobe ask for its lists again (7000).
click 705 44           # 拆分道具
sleep 1.5
alive
shot house-room-split
asked=$(seen "got message 7000")
click 420 412          # 拆分 of the split dialog
wait_peer "the coat's split" "got message 2143 with body \[21 4e 00 00\]"
sleep 1.5
alive
shot house-room-split-notice
click 450 342          # 关闭 of the notice
wait_more "the new wardrobe after the split" "got message 7000" "$asked"
sleep 2
alive
asked=$(seen "got message 7000")
uses=$(seen "got message 7002")
xdotool mousemove 365 200 click --repeat 2 --delay 120 1
wait_more "the coat used by a double click" "got message 7002" "$uses"
wait_more "the wardrobe's lists after the use" "got message 7000" "$asked"
sleep 1.5
alive
shot house-room-wardrobe-used
click 670 538 2        # 关闭
alive
xdotool key Escape
wait_more "the house room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the house room" "$lobby"

# The room dialogs (docs/lobby-dialogs.md): the information of "新手乐园" (a right click on its
# row asks with 2084; the peer's answer lists two players), closed by 取消; the create-room
# dialog (it asks for the shared house with 13020), closed by 取消; the quick-enter dialog,
# closed by 取消. The dialogs' places come from tests/support/starter/LobbyDialogsLayout.
asks=$(seen "got message 2084")
xdotool mousemove 393 92 click 3
wait_more "the room information" "got message 2084" "$asks"
sleep 2
alive
shot room-information
click 510 451          # 取消 of the room information
sleep 1
click 50 361 1.5       # 创建舞台
wait_peer "the room creation" "got message 13020"
sleep 1
alive
shot room-create
click 460 411          # 取消 of the room creation
sleep 1
click 136 361 1.5      # 快速加入
alive
shot quick-enter
click 470 451          # 取消 of the quick enter
sleep 1
alive
shot lobby-after-room-dialogs

# The hall's quick enter (docs/hall.md "Deliberate differences"): 快速加入, the family list's
# 怪物狩猎 (game mode choice 250, special mode choice 2) and 确定 search the waiting rooms by the
# monster hunt's rule: a hunt room is taken as it is, and with the choice 250 every open room that
# is not locked is a candidate. The demo lists no hunt room, so the first open room of the waiting
# list, "钻石舞台" (room 2, the list's first row), is asked for as a 32-bit number and entered;
# Escape leaves it for the lobby view. The places come from tests/support/starter/LobbyDialogsLayout
# (the dialog at (240, 100); its family list's rows 18 high from (190, 62)).
lobby=$(seen "got message 2002")
leaves=$(seen "got message 3005")
mail=$(seen "got message 6000")
searched=$(seen "got message 3002 with body \[02 00 00 00 00 00 00\]")
click 136 361 1.5      # 快速加入
click 460 149          # the family list's drop-down (dragdown_2)
click 480 225          # 怪物狩猎, the list's fourth row
alive
shot quick-enter-hunt
click 330 451          # 确定
wait_more "the room the quick enter picks" "got message 3002 with body \[02 00 00 00 00 00 00\]" "$searched"
wait_more "the quick-entered room" "got message 6000" "$mail"
sleep 3
alive
shot quick-entered-room
xdotool key Escape
wait_more "the quick-entered room's leave request" "got message 3005" "$leaves"
back_to_lobby_view "the lobby after the quick-entered room" "$lobby"

# The item bag (物品 of the lobby view's lower bar) and its feature windows: the level title card's
# chooser (a title chosen, 4092), the banner loudspeaker (100051: receiver and text typed, the
# queue question answered 是, 2054), the radar in use (a right press on its equipped row, a
# name searched, 2050) and a wedding invitation to the first friend (6004); then the bag closes.
# The places come from the starter layout ItemDlg\ItemDlg.xml: the main window at (40, 40), the
# cabinet slots 82 apart from (260, 140), the feature windows at their own places.
bag_lists=$(seen "got message 7017")
click 92 521 2         # 物品
wait_more "the item bag" "got message 7017" "$bag_lists"
sleep 2
alive
shot item-bag
xdotool mousemove 462 185 click --repeat 2 --delay 60 1   # the third slot: the level title card
sleep 1
shot item-bag-titles
click 400 160          # the second row (the first title)
click 335 464          # 确定
wait_peer "the title chosen" "got message 4092"
sleep 1
xdotool mousemove 462 285 click --repeat 2 --delay 60 1   # the seventh slot: the banner loudspeaker
sleep 1
click 290 195          # the receiver
xdotool type --delay 60 friend
click 400 250          # the text
xdotool type --delay 60 hello
shot item-bag-banner
click 230 453          # 发送
wait_peer "the banner queue" "got message 2159"
sleep 1
shot item-bag-banner-queue
click 350 342          # 是
wait_peer "the banner" "got message 2054"
sleep 1
shot item-bag-banner-sent
click 450 342          # 关闭 of the notice
sleep 1
xdotool mousemove 170 170 sleep 0.3 click 3   # a right press on the radar's equipped row
sleep 1
click 400 252          # the name to find
xdotool type --delay 60 friend
click 335 324          # 使用
wait_peer "the radar" "got message 2050"
sleep 1
shot item-bag-radar
click 450 342          # 关闭 of the notice
sleep 1
xdotool mousemove 544 185 click --repeat 2 --delay 60 1   # the fourth slot: the wedding invitations
sleep 1
click 340 300          # the first friend
click 250 453          # 发送
wait_peer "the invitation" "got message 6004 with body \[04 00 b0 a2 bd dc"
sleep 1
shot item-bag-invitation
click 450 342          # 关闭 of the notice
sleep 1

# The lucky bag (the fifth slot, 100970) opens and closes (the demo gives no lucky coins, so
# 兑换 stays off); the trade-in card (page 2, first slot, 101035) opens the avatar bag, whose
# permanent M-coin coat is converted (是, 4121); the growth fruit (page 1, eighth slot, 202093)
# opens the lottery, whose draw (13096) ends the bag with a notice.
xdotool mousemove 298 285 click --repeat 2 --delay 60 1   # the fifth slot: the lucky bag
sleep 1
shot item-bag-lucky-bag
click 485 424          # 关闭 of the lucky bag
sleep 1
click 380 357          # > to page 2
wardrobe=$(seen "got message 7000")
xdotool mousemove 298 185 click --repeat 2 --delay 60 1   # page 2, first slot: the trade-in card
wait_more "the avatar bag's wardrobe" "got message 7000" "$wardrobe"
sleep 1
click 180 145          # the first piece (the permanent coat)
click 285 494          # 确定
sleep 1
shot item-bag-avatar-question
click 350 342          # 是
wait_peer "the conversion" "got message 4121 with body \[21 4e 00 00\]"
sleep 1
shot item-bag-avatar-converted
click 450 342          # 关闭 of the notice
sleep 1
click 280 357          # < to page 1
xdotool mousemove 544 285 click --repeat 2 --delay 60 1   # the eighth slot: the growth fruit
sleep 1
shot item-bag-lottery
click 345 484          # 抽奖
wait_peer "the lottery's draw" "got message 13096 with body \[6d 15 03 00\]"
sleep 2
alive
shot item-bag-closed-by-the-draw
click 450 342          # 关闭 of the notice
sleep 1

leg 5 from_lobby
# The pet dialog (伙伴 of the lobby view's own panel): the demo's one resting pet is listed
# (11010), carried with 携带 (takeon, 11006) and the list asked again; then the dialog closes.
# The places come from the starter layout PetInfoDlg\PetInfoDlg.xml: the window at (120, 60).
sleep 2                # the bag's closing effects end and the lobby lets it go
lists=$(seen "got message 11010")
click 652 467 2        # 伙伴
wait_more "the pet dialog's list" "got message 11010" "$lists"
sleep 1
alive
shot pet-dialog
lists=$(seen "got message 11010")
click 168 491          # takeon
wait_peer "the pet carried" "got message 11006"
wait_more "the pet list again" "got message 11010" "$lists"
sleep 1
shot pet-dialog-carried
# The cabinet: the clothes page shows the demo bag's expired hat; 道具 turns to the item page (the
# rename card, the cakes). A double click on the cake asks, 确定 sends 11004 and the answer
# (11005) speaks: 关闭. A double click on the rename card opens the rename window; the name typed
# and its 确定 send 11004 again, whose answer closes the window: 关闭. A loaded machine may take a
# double click for two single ones, so each is tried again a few times.
click 623 461          # 道具
sleep 1
shot pet-items
lists=$(seen "got message 11010")
uses=$(seen "got message 11004")
for ((i = 0; i < 5; i++)); do
  xdotool mousemove 198 462 click --repeat 2 --delay 60 1   # the cake
  sleep 1.5
  shot pet-item-question
  click 350 342        # 确定
  sleep 1.5
  [ "$(seen "got message 11004")" -gt "$uses" ] && break
  alive
done
wait_more "the cake used" "got message 11004" "$uses"
wait_more "the pet list after the cake" "got message 11010" "$lists"
sleep 1
shot pet-item-used
click 450 342          # 关闭 of the answer
sleep 1
uses=$(seen "got message 11004")
for ((i = 0; i < 5; i++)); do
  xdotool mousemove 158 462 click --repeat 2 --delay 60 1   # the rename card
  sleep 1.5
  click 390 250        # the name box of the rename window
  xdotool type --delay 80 "Lucky"
  sleep 0.5
  shot pet-rename
  click 328 291        # 确定
  sleep 1.5
  [ "$(seen "got message 11004")" -gt "$uses" ] && break
  alive
done
wait_more "the pet renamed" "got message 11004" "$uses"
sleep 1
shot pet-renamed
click 450 342          # 关闭 of the answer
sleep 1
click 662 77 1         # the dialog's X
alive
shot pet-dialog-closed

# The own card (详细 of the own panel): after its VIP answer it asks for its constellation page
# (56000); its honour window (徽章) opens over the card and closes; on the statistics page the
# sign 天蝎 (7) opens its stars, the fourth lights after the question (56013 {7, 3}, then the
# page again), the sign and the card close. The places come from the starter layout
# PlayerInformationDlg\PlayerInformationDlg_man.xml: the card at (100, 40), its X at (670, 46); the
# star and honour windows take the card's place, their X where the card has its own.
sleep 2                # the pet dialog's closing effects end
zodiac=$(seen "got message 56000")
click 564 467 2        # 详细
wait_more "the own card's constellation page" "got message 56000" "$zodiac"
sleep 2
alive
shot card
# The card's dancer (AvatarShow at (564, 138), 72 x 232) stands whole, his head over his coat.
looks_human "the card's dancer" 556 130 644 378
click 627 57 1.5       # 徽章
shot card-honours
click 682 57 1.5       # X of the honour window
click 204 155 1        # the statistics tab
shot card-statistics
click 208 434 1.5      # 天蝎
shot card-sign-7
zodiac=$(seen "got message 56000")
click 280 190 1        # the fourth star
shot card-star-question
click 350 342          # 确定
wait_peer "the star lit" "got message 56013 with body \[07 03\]"
wait_more "the page asked again" "got message 56000" "$zodiac"
sleep 1
shot card-star-lit
click 682 57 1         # X of the star window
click 682 57 1.5       # X of the card
alive
shot card-closed
# The own card's VIP button (the card's top bar, beside 徽章) hands the hall the VIP dialog, which
# asks for the own state (17000) and shows the demo's level 2; its X (at (628, 102) of the starter
# layout VipSystem\VipSystem.xml) closes it.
sleep 2
vips=$(seen "got message 17000")
click 564 467 2        # 详细
sleep 2
alive
click 558 57 2         # VIP
wait_more "the VIP dialog" "got message 17000" "$vips"
sleep 2
alive
shot vip-dialog
click 628 102 1.5      # X of the VIP dialog
shot vip-closed
# The match lobby: in a room the chat line "match" (the demo's word for "比赛", which xdotool
# cannot type reliably) brings the server's call to a match channel (12024); the server page enters match channel 5 and the match lobby opens (57009). Its
# question about the unread mail is answered 否; a right click on 小舞's row (the first of the
# user list, at (550, 96) in rows of 20) opens the row's pop menu at the pointer, whose third
# entry 加为好友 (23 pixels a row; 阿杰, already a friend, would show 删除好友 instead) asks the
# server for the friend (2033).
enter_room room-for-match
# The rainbow tasks: in the room the chat line "rainbow" (the demo's word for "七彩") brings the
# state (63301) and the room opens the rainbow dialog at colour 3 (the starter layout
# RainbowDlg\RainbowDlg.xml: the window at (150, 70)); 接受 sends 63302, the answer shows the
# first ring (关闭 of its notice), and the dialog's X closes it (2086).
click 150 580          # the room's chat line
xdotool type --delay 60 rainbow
sleep 0.5
xdotool key Return
sleep 3
alive
shot rainbow
accepts=$(seen "got message 63302")
click 270 411          # 接受
wait_more "the rainbow task accepted" "got message 63302" "$accepts"
sleep 1
shot rainbow-accepted
click 450 342          # 关闭 of the notice
sleep 1
click 628 87 2         # X of the rainbow dialog
alive
# The player pop menu (docs/room.md): a right press on 阿杰's seat (AvatarCtl2, 2号位 over the foot
# of the second seat card's portrait, at (104, 62), 42 x 20) opens the menu at the pointer; its third visible item,
# 删除好友 (27 pixels a row), asks the server (2035), whose answer (2036) shows its text, closed
# with 关闭. The chat line "promoter" brings 小舞's promoter invitation (4504); 否 answers it
# (4505 {1, 小舞, 77}) and the server's 4506 shows its notice, closed with 关闭.
xdotool mousemove 125 72
sleep 0.3
xdotool click 3
sleep 1
alive
shot room-pop-menu
drops=$(seen "got message 2035")
click 173 138          # 删除好友
wait_more "the friend dropped from the room's menu" "got message 2035" "$drops"
sleep 1
alive
shot room-friend-dropped
click 450 342          # 关闭 of the notice
click 150 580          # the room's chat line
xdotool type --delay 60 promoter
sleep 0.5
xdotool key Return
wait_peer "the promoter's invitation" "got message 3011 with body \[08 00 70 72 6f 6d 6f 74 65 72\]"
sleep 1
alive
shot room-promoter-question
click 450 342          # 否
wait_peer "the answer to the promoter" "got message 4505"
sleep 1
alive
shot room-promoter-answered
click 450 342          # 关闭 of the notice
# The lover certificate from the player pop menu: 阿杰's menu again, its last item 爱情证书 (the
# seventh visible row) asks for his certificate (6518 {阿杰}); the answer (6519: ring 7, both
# partners) draws it read-only, and its 关闭 (CateQuitBtn of the starter layout
# CertificateDlg\CertificateDlg.xml: the dialog at (100, 30)) closes it.
xdotool mousemove 125 72
sleep 0.3
xdotool click 3
sleep 1
alive
certificates=$(seen "got message 6518")
click 173 246          # 爱情证书
wait_more "the certificate from the room's menu" "got message 6518" "$certificates"
sleep 2
alive
shot room-certificate
click 520 535 1        # 关闭 of the certificate
alive
# The growth wings dialog: the room's 翅膀 (WingButton, under the stage) opens
# it; it asks for the wing kinds (7031) and, with the answer, the wing's level (7021). Its X
# (the starter layout ChibangDlg\ChinbangDlg.xml: the dialog at (150, 80)) closes it.
kinds=$(seen "got message 7031")
levels=$(seen "got message 7021")
click 450 580          # 翅膀 (WingButton)
wait_more "the wings dialog's kinds" "got message 7031" "$kinds"
wait_more "the wing's level" "got message 7021" "$levels"
sleep 2
alive
shot room-wings
click 632 98 1         # X of the wings dialog
alive
# The bracelet dialog: the room's 手镯 (BangleButton, under the stage) opens it; it asks for the
# counts (15022) and, with them, the bracelet price list (15026). In the starter layout
# BangleSystem\BangleSystem.xml (the dialog at (80, 40)) the first slot's 选择 and 购买 buy the
# first bracelet after the question's OK (15000); the purchase asks for the counts and the list
# again. The 打造 tab shows the crafted bracelet (15008); M币打造 and OK forge one step, which
# leaves 1500 ms later (15016) and shows the success picture. Its X closes it.
counts=$(seen "got message 15022")
prices=$(seen "got message 15026")
click 548 580          # 手镯 (BangleButton)
wait_more "the bracelet dialog's counts" "got message 15022" "$counts"
wait_more "the bracelet price list" "got message 15026" "$prices"
sleep 2
alive
shot room-bracelets
bought=$(seen "got message 15000")
click 320 382          # 选择 of the first slot
click 400 472          # 购买
click 350 342          # 确定 of the question
wait_more "the bracelet purchase" "got message 15000" "$bought"
sleep 1
alive
click 450 342          # 关闭 of the notice
crafted=$(seen "got message 15008")
click 412 62           # 打造
wait_more "the forge page's bracelet" "got message 15008" "$crafted"
sleep 1
alive
shot room-bracelet-forge
forged=$(seen "got message 15016")
click 355 472          # M币打造
click 350 342          # 确定 of the question
wait_more "the forge step" "got message 15016" "$forged"
sleep 0.5
alive
shot room-bracelet-forged
# The show page (展示): the counts, the worn box (15030), bracelet 0 of the received list (15012)
# and the give list (15004) with its three gifts; the present page (赠送): the bracelet to give
# (15012) and, with the recipient's box empty, 赠送 and the question's OK give it (15006).
shown=$(seen "got message 15004")
click 232 62           # 展示
wait_more "the show page's give list" "got message 15004" "$shown"
sleep 1.5
alive
shot room-bracelet-show
given=$(seen "got message 15006")
click 502 62 1.5       # 赠送
shot room-bracelet-present
click 400 472          # 赠送 of the page
click 350 342          # 确定 of the question
wait_more "the gift" "got message 15006" "$given"
sleep 1
alive
click 450 342          # 关闭 of the notice
click 698 62 1         # X of the bracelet dialog
alive
# Another player's bracelets: 阿杰's menu again (a right press on his seat), its first row 查看信息
# opens his card (2037 {阿杰}); the card's 情缘 (BtnBangleDlg of the starter layout
# PlayerInformationDlg\PlayerInformationDlg_man.xml: the card at (100, 40)) closes the card and
# opens his bracelet show dialog (BangleSystem\BangleSystemShow.xml at (80, 40)), which asks for
# his counts (15032 {阿杰}); their answer (15033) brings the requests of his worn box (15036), his
# first bracelet (15034) and the give list (15004), answered with box 102101, bracelet 102005
# engraved "永结同心" and the three gifts. Its X closes it.
cards=$(seen "got message 2037")
xdotool mousemove 125 72
sleep 0.3
xdotool click 3
sleep 1
alive
click 173 84           # 查看信息
wait_more "阿杰's card" "got message 2037" "$cards"
sleep 2
alive
shot room-card-other
others=$(seen "got message 15032")
otherbangles=$(seen "got message 15034")
shown=$(seen "got message 15004")
click 494 57           # 情缘 (BtnBangleDlg) of the card
wait_more "阿杰's bracelet counts" "got message 15032" "$others"
wait_more "阿杰's bracelet" "got message 15034" "$otherbangles"
wait_more "the show dialog's give list" "got message 15004" "$shown"
sleep 1.5
alive
shot room-bracelet-other
click 698 62 1         # X of the show dialog
alive
leg 6 from_room_with_pet
# The carnival hub and the wish pool (docs/wish-pool.md): the room's 游乐场 (roomangel, under the stage
# at (600, 532)) opens the hub (the starter layout angel\carnie.xml: the panel at (220, 150)); the
# strip's third entry (the pool) shows the angel gifts first in the run (57019), whose 确定 opens
# the pool (57000: the light angel at level 3, the dark one at level 1, five bouquets; the
# dialogs at (200, 100)); 进入许愿池, 暗天使 and 确定 open the angel dialog (57000 again); 快速许愿
# and 许愿 ask first, and the question's 确定 sends the quick wish (57007), whose prize, a coat,
# shows in the item notice (its 关闭). The angel dialog's X returns to the pool, whose 暗天使 opens
# the dark angel's wish list (57011); its X returns to the pool, whose X ends the chain.
# A busy machine may lose a click to an opening effect: the hub's steps are tried again until
# the peer has the gifts' request (a second 游乐场 finds the hub open).
gifts=$(seen "got message 57019")
for ((try = 0; try < 4; try++)); do
  click 646 547 2      # 游乐场 (roomangel)
  alive
  [ "$try" = 0 ] && shot carnival-hub
  click 437 303 3      # the strip's third entry: the wish pool
  [ "$(seen "got message 57019")" -gt "$gifts" ] && break
done
wait_more "the angel gifts" "got message 57019" "$gifts"
sleep 2
alive
shot angel-gifts
angels=$(seen "got message 57000")
click 400 389          # 确定 of the gifts
wait_more "the wish pool" "got message 57000" "$angels"
sleep 2
alive
shot wish-pool
click 400 273 1        # 进入许愿池
click 470 263 1        # 暗天使
shot wish-pool-choice
angels=$(seen "got message 57000")
click 330 323          # 确定
wait_more "the angel dialog" "got message 57000" "$angels"
sleep 2
alive
shot angel-dialog
wishes=$(seen "got message 57007")
click 270 233          # 快速许愿
click 400 233 1        # 许愿
shot wish-question
click 350 342          # 确定 of the question
wait_more "the quick wish" "got message 57007" "$wishes"
sleep 1.5
alive
shot wish-prize
click 510 352 1        # 关闭 of the item notice
click 575 123 2        # X of the angel dialog: back to the pool
lists=$(seen "got message 57011")
for ((try = 0; try < 4; try++)); do
  sleep 1
  click 530 163 3      # 暗天使: the dark angel's wish list
  [ "$(seen "got message 57011")" -gt "$lists" ] && break
done
wait_more "the wish list" "got message 57011" "$lists"
sleep 2
alive
shot wish-list
click 575 123 2        # X of the list: back to the pool
click 575 123 1        # X of the pool
alive
# The baby dialog (docs/couple-dialogs.md): a right press on the player's own seat (AvatarCtl1,
# 1号位 over the first card's portrait's foot at (2, 62), 42 x 20) opens the player menu with the own entries (查看信息, 宝宝信息,
# 互动动作, 爱情证书, 27 pixels a row, the menu at the pointer); 宝宝信息 opens the baby dialog
# (the starter layout Baby\BabyInfoDlg.xml: the dialog at (150, 60)), which asks for the babies
# and their items (11500, 11512). The peer's born baby 豆豆 enables 我的宝宝, whose page shows the
# starter set's stand-in baby (a cyan box) in babyavt and the two items of the 道具 tab; its X
# closes it.
babies=$(seen "got message 11500")
babyitems=$(seen "got message 11512")
xdotool mousemove 23 72
sleep 0.3
xdotool click 3
sleep 1
alive
shot room-own-menu
click 71 111           # 宝宝信息, the menu's second visible row
wait_more "the baby dialog's babies" "got message 11500" "$babies"
wait_more "the baby dialog's items" "got message 11512" "$babyitems"
sleep 2
alive
shot room-baby
click 300 81 1         # 我的宝宝
click 504 331 1        # 道具
shot room-baby-mine
click 632 77 1         # X of the baby dialog
alive
# The love tree: the room's angel button (roomangel, under the stage) opens the carnival
# hub (angel\carnie.xml at (220, 150)); its strip's second button (entry 1) leads to the love
# tree (the starter layout LoveTreeSys\LoveTreeSystem.xml at (140, 60)), which asks for the tree
# (16000): 139 points show the small tree, and buttons 0 and 2 glow. 奖励 shows the prizes
# (16006), 兑换 the exchange page (16010) with its two entries; the page's X, the prizes' 关闭
# and the tree's X close them, and the closed tree asks for the own record (2000).
trees=$(seen "got message 16000")
click 646 547 1        # 游乐场 (roomangel)
alive
shot room-carnival
click 361 303          # the strip's second button: the love tree
wait_more "the love tree" "got message 16000" "$trees"
sleep 2
alive
shot room-love-tree
prizes=$(seen "got message 16006")
click 260 82           # 奖励
wait_more "the love tree's prizes" "got message 16006" "$prizes"
sleep 1
alive
shot room-love-tree-prizes
offers=$(seen "got message 16010")
click 420 492          # 兑换
wait_more "the love tree's exchange" "got message 16010" "$offers"
sleep 1
alive
shot room-love-tree-exchange
click 578 118 1        # X of the exchange page
click 520 492 1        # 关闭 of the prizes
records=$(seen "got message 2000")
click 642 78           # X of the love tree
wait_more "the own record after the love tree" "got message 2000" "$records"
sleep 1
alive
shot room-love-tree-closed
# The item list and a dress change: the chat line "dress" brings the own item list (7018, three
# small loudspeakers worn: the chat send button's tip counts them) and 阿杰's dress change
# (3024): his dancer in seat 1 wears the coat of preset outfit 3 at once.
click 150 580          # the room's chat line
xdotool type --delay 60 dress
sleep 0.5
xdotool key Return
wait_peer "the dress change" "got message 3011 with body \[05 00 64 72 65 73 73\]"
sleep 1
alive
shot room-dress-change
# The interaction motions (docs/room.md): the chat line "interact" brings 阿杰's invitation to
# 友好拥抱 (2131); 是 answers it (2130 with answer 1) and the peer announces the motion (2132),
# which both dancers play side by side.
click 150 580          # the room's chat line
xdotool type --delay 60 interact
sleep 0.5
xdotool key Return
wait_peer "the interaction invitation" "got message 3011 with body \[08 00 69 6e 74 65 72 61 63 74\]"
sleep 1
alive
shot room-interaction-question
click 350 342          # 是
wait_peer "the answer to the interaction invitation" "got message 2130"
sleep 2
alive
shot room-interaction-motion
click 150 580          # the room's chat line (ChatEdit, under the stage at (6, 566), 300 x 28)
xdotool type --delay 60 match
sleep 0.5
xdotool key Return
wait_peer "the match lobby" "got message 57009"
sleep 4
alive
shot match-lobby
click 450 342          # 否 of the question about the unread mail
sleep 1
xdotool mousemove 620 106 click 3
sleep 1
alive
shot match-lobby-menu
friends=$(seen "got message 2033")
click 670 165          # 加为好友
wait_more "the friend request from the match lobby" "got message 2033" "$friends"
sleep 1
alive
shot match-lobby-friend

# The match room (state 7, docs/match-room.md): a match channel's server places the player when
# a match begins; the demo's match lobby takes the chat line "enter" for that moment (3003: the
# player the host at seat 0, 阿杰 at seat 1 beside him with his pet 小黑). The room asks for its
# countdown (2500; its other arrival requests 2048 and 4039 go unlogged). The right arrow held walks the player's dancer
# (4033), and the peer's walking rule walks 阿杰 along (4034 for seat 1). (The match line keeps
# 选歌 disabled: its match rooms play the server's songs.) A right click on 阿杰's
# dancer opens the avatar menu on him (the normal room's Room\PopMenu.xml at the pointer, 27
# pixels a row, its items in the layout's places); its third row 悄悄话 (whisper) puts "[阿杰] " into the chat line. The room's 离开
# (leaveroom at (698, 499) in the band under the stage) leaves for the match lobby (3005 -> 3006).
click 450 342          # 关闭 of the friend's notice
sleep 1
arrivals=$(seen "got message 2500")
lobbies=$(seen "got message 57009")
click 150 575          # the match lobby's chat line (ChatEdit in the chat window at (10, 360))
xdotool type --delay 60 enter
sleep 0.5
xdotool key Return
wait_peer "the match room's placement" "got message 2012 with body \[05 00 65 6e 74 65 72\]"
wait_more "the match room" "got message 2500" "$arrivals"
sleep 4
alive
shot match-room
# The player's own pet (小白 of kind 1000120, carried in the pet dialog: the starter set's orange
# box behind the player's dancer, left of 阿杰's): a right click on it opens its action menu at the
# pointer (the menu's purple under its rows); the first row 单体动作 lists the learned actions
# beside it, and the first (高兴) sends 11028, which the peer answers (11029, 3048); the choice
# closes the menu.
petshot=$(shot_file)
spot=$(python3 "$here/colour_spot.py" "$petshot" ff8000 0 150 465 460 2>/dev/null)
rm -f "$petshot"
[ -n "$spot" ] || fail "the own pet is not drawn in the match room"
read -r px py <<<"$spot"
# The menu (170 x 230, Room\motionpop.xml of the starter set) stands at the pointer, moved left
# or up by its size where it would pass the screen's edge.
mx=$px my=$py
[ $((px + 170)) -gt 799 ] && mx=$((px - 170))
[ $((py + 230)) -gt 599 ] && my=$((py - 230))
xdotool mousemove "$px" "$py"
sleep 0.5
xdotool click 3
for ((try = 0; try < 20; try++)); do
  colour=$(pixel_at $((mx + 40)) $((my + 60)))
  [ $((16#${colour:4:2})) -gt $((16#${colour:2:2} + 64)) ] && [ $((16#${colour:0:2})) -gt $((16#${colour:2:2} + 32)) ] && break
  sleep 0.3
done
alive
shot match-room-pet-menu
[ "$try" -lt 20 ] || fail "the right click on the own pet at ($px, $py) opened no action menu (colour $colour)"
actions=$(seen "got message 11028")
click $((mx + 14)) $((my + 9)) 1 # 单体动作, the first row (the menu's own rows at (4, 4))
click $((mx + 127)) $((my + 9)) # 高兴, the first learned action
wait_more "the own pet's action" "got message 11028" "$actions"
sleep 1
alive
shot match-room-pet-action
walks=$(seen "got message 4033")
xdotool keydown Right
sleep 1
shot match-room-walking
xdotool keyup Right
wait_more "the match room's walk by the arrow" "got message 4033" "$((walks + 2))"
sleep 2
alive
shot match-room-walked
xdotool mousemove 530 220  # 阿杰's coat (he stands at x = 40)
sleep 0.5
xdotool click 3
# The menu's first row (查看信息, orange) at the pointer, where 阿杰's blue coat shows without it.
for ((try = 0; try < 20; try++)); do
  colour=$(pixel_at 535 232)
  [ $((16#${colour:0:2})) -gt $((16#${colour:4:2} + 64)) ] && break
  sleep 0.3
done
alive
shot match-room-avatar-menu
[ "$try" -lt 20 ] || fail "the right click on 阿杰 opened no avatar menu (colour $colour at the pointer)"
click 578 286          # 私聊, the menu's third row (the menu at the pointer; the layout's second, 宝宝信息, stays)
sleep 1
alive
shot match-room-whisper
leaves=$(seen "got message 3005")
click 744 514          # 离开 (leaveroom)
wait_more "the match room's leave request" "got message 3005" "$leaves"
wait_more "the match lobby after the match room" "got message 57009" "$lobbies"
sleep 3
alive
shot match-lobby-after-room
# The stage room (state 8): the match lobby's 返回 (returnlubbysel at (680, 6), 90 x 28) leads
# back to the server page; its channel and 进入 to the hall and its lobby view, a room and its chat line
# "stage" (the demo's word for "闯关") to the stage-match channel of line 6 (12024), whose
# match lobby places the player at the chat line "npc" (3003: the player the host at seat 1,
# 阿杰 the computer dancer at seat 0). The stage room sends only 4039 and 2500 on arrival (the
# walk sees 2500; the peer logs no ignored message). Its 开始 stays hidden while players are
# seated, as in every match room: the server begins the stage match. The first stage notice
# (2048 {0}, five seconds in) gets a countdown of 25 s, the second (2048 {1}, 20 s left) the
# match's start 4041 with the stage values, and the stage match (state 12) asks for its five
# songs (2503), reports them loaded (2511) and builds its stage on the schedule (2506, 4027).
click 450 342          # 否 of the match lobby's question about the unread mail
sleep 1
servers=$(seen "got message 1002")
click 725 20           # 返回
wait_more "the server page after the match lobby" "got message 1002" "$servers"
sleep 2
alive
shot server-page-again
halls=$(seen "got message 7589")
rooms=$(seen "got message 2002")
click 390 167          # the first server's third channel, 双倍三线
click 670 530          # 进入
hall_to_lobby after-match-lobby
sleep 3
alive
enter_room room-for-stage
lobbies=$(seen "got message 57009")
click 150 580          # the room's chat line
xdotool type --delay 60 stage
sleep 0.5
xdotool key Return
wait_more "the stage-match lobby" "got message 57009" "$lobbies"
sleep 4
alive
shot stage-lobby
click 450 342          # 否 of the match lobby's question about the unread mail
sleep 1
arrivals=$(seen "got message 2500")
loads=$(seen "got message 2511")
readies=$(seen "got message 4027")
click 150 575          # the match lobby's chat line
xdotool type --delay 60 npc
sleep 0.5
xdotool key Return
wait_peer "the stage room's placement" "got message 2012 with body \[03 00 6e 70 63\]"
wait_more "the stage room" "got message 2500" "$arrivals"
sleep 3
alive
shot stage-room
wait_peer "the stage room's first notice" "got message 2048 with body \[00\]"
wait_peer "the stage room's second notice" "got message 2048 with body \[01\]"
wait_more "the stage match's songs" "got message 2511" "$loads"
wait_more "the stage match's stage" "got message 4027" "$readies"
sleep 3
alive
shot stage-match

leg end
# Every leg ends here: SIGTERM ends the client as the quit question's OK does, with status 0.
end_leg() {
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
  echo "walk: leg $leg of $legs: SIGTERM ended the client with status 0 ($shots screenshots in $out)"
}
# agency_friends: on the agency screen, 好友 (Friend_btn) lists the friends (2031 -> 2032) and
# their companies (63066 -> 63067: 阿杰's of level 3, 远方的朋友's of level 0, not to be
# visited) on the right; 阿杰's check visits his company (63072 -> 63073), where his studying
# star 小美 waits in the help window; 帮助学习 helps her (63025 -> 63026, ten minutes shorter).
# 回去 (Back_btn) returns to the own company (63001 again). 满意 (BuyApprove) opens the
# satisfaction purchase: 购买 asks, 是 buys the first offer (63092 -> 63093), 关闭 closes it.
# 帮助 (Help_btn) opens the help pages: three 下一页 to the last page, whose 关闭 closes it.
agency_friends() {
  click 60 360 1           # 好友 (Friend_btn)
  wait_peer "the friends' companies" "got message 63066"
  sleep 2
  alive
  shot star-agency-friends
  click 778 94 1           # 阿杰's check (FriendCheck_0)
  wait_peer "阿杰's company" "got message 63072"
  sleep 3
  alive
  shot star-agency-visit
  click 254 343 1          # 帮助学习 (HelpStudy_btn)
  wait_peer "the help with study" "got message 63025"
  sleep 1
  alive
  shot star-agency-helped
  click 450 342 1          # the thanks' 关闭 (Dialog-Close of the kind-1 notice)
  local companies
  companies=$(seen "got message 63001")
  click 628 52 1           # 回去 (Back_btn)
  wait_more "the own company again" "got message 63001" "$companies"
  sleep 3
  alive
  click 388 52 2           # 满意 (BuyApprove)
  shot star-agency-approve
  click 345 349 1          # 购买 (Btn_ApproveAccept)
  click 350 342 1          # 是 of the question
  wait_peer "the satisfaction purchase" "got message 63092"
  sleep 1
  click 450 342 1          # the purchase's 关闭 (Dialog-Close of the kind-1 notice)
  click 455 349 1          # 关闭 (Btn_ApproveClose)
  sleep 1
  click 508 52 2           # 帮助 (Help_btn)
  shot star-agency-help
  for page in 1 2 3; do
    click 400 429 1        # 下一页 (Btn_HelpNext)
  done
  shot star-agency-help-last
  click 535 429 1          # 关闭 (Btn_HelpClose)
  sleep 1
  alive
}
# agency_studio: on the agency screen, 制作 (REC_btn at (10, 260) in the button column) opens the
# recording studio (SuperStarDialog\ManufactureDlg\ManufactureDlg.xml, the window at (40, 50)):
# the idle 星星's 录唱片 button (Record_0) opens the setting window (at (200, 130)) with half an
# hour of records; 开始生产 sends the production (63051 {101, 1, 30}), whose answer shows 星星
# producing with its countdown, bar and speed-up button (SpeedUp_0, in the magazine column); the
# panel's 确定加速 sends its first option (63088 {101, 0}), which finishes the production. 关闭
# closes the studio, and the harvest button over shelf 0 takes the records (63047): 星星 is idle
# again for the academy.
agency_studio() {
  click 60 273 2         # 制作 (REC_btn)
  alive
  shot star-studio
  click 568 164 1        # 录唱片 (Record_0)
  alive
  shot star-studio-setting
  click 330 396 1        # 开始生产 (SettingEnter)
  wait_peer "the studio's production" "got message 63051 with body \[65 00 00 00 01 00 00 00 1e 00 00 00\]"
  sleep 1
  alive
  shot star-studio-producing
  click 664 164 1        # 加速 (SpeedUp_0)
  alive
  shot star-studio-speed-up
  click 400 411 1        # 确定加速 (SP:SpeedUp)
  wait_peer "the studio's speed-up" "got message 63088 with body \[65 00 00 00 00 00 00 00\]"
  sleep 1
  click 720 71 2         # 关闭 (Close)
  local harvests
  harvests=$(seen "got message 63047")
  click 154 483 1        # Produce_0 (收获)
  wait_more "the harvest of the studio's records" "got message 63047" "$harvests"
  sleep 1
  alive
  shot star-studio-harvested
}
# agency_research: 研发 (Develop_btn at (10, 318)) opens the research room
# (SuperStarDialog\ResearchRoomDlg\ResearchRoomDlg.xml, the window at (60, 50)) with the first
# technology's next level (唱片技术2) chosen: 研发 asks for its 200 M coins and 是 sends the
# research (63031 {1, 2}); the answer shows it under way with its icon and countdown. 加速研发
# opens the panel, whose 确定加速 sends the first option (63033 {1}): the answer finishes the
# research, and the list shows the technology's next level. 关闭 closes the room.
agency_research() {
  click 60 331 2         # 研发 (Develop_btn)
  alive
  shot star-research
  click 490 380 1        # 研发 (ResearchAndDevelopment)
  alive
  shot star-research-question
  click 350 342 1        # 是 of the question
  wait_peer "the research" "got message 63031 with body \[01 00 00 00 02 00 00 00\]"
  sleep 1
  alive
  shot star-research-running
  click 490 230 1        # 加速研发 (SpeedUp)
  alive
  click 400 411 1        # 确定加速 (SP:SpeedUp)
  wait_peer "the research's speed-up" "got message 63033 with body \[01 00 00 00\]"
  sleep 1
  alive
  shot star-research-done
  click 700 71 2         # 关闭 (Close)
  alive
}
# agency_academy: on the agency screen, 学院 (School_btn at (10, 86) in the button column)
# opens the star academy (SuperStarDialog\AcademyDlg\AcademyDlg.xml, the window at (60, 50)):
# 本页全选 selects the page's stars, 普通教室 opens the classroom (at (180, 130)) with the idle 星星,
# + raises the study to two hours and 开始学习 sends the study (63023 {0, 2, 1, 星星}); the answer
# shows 星星 studying with its countdown. 升级学院 asks for 500 star coins, 是 sends the upgrade
# (63062 {1}); the countdown shows with 加速, whose panel (SP at (240, 130)) offers the five
# options; 确定加速 sends the first (63068 {1, 1}), which finishes the upgrade at once (level 2).
# 关闭 closes the academy.
agency_academy() {
  click 60 99 2          # 学院 (School_btn)
  alive
  shot star-academy
  click 295 420 1        # 本页全选 (SelectAll)
  click 144 466 1        # 普通教室 (NormalClassroom)
  click 355 366 1        # + (TimeUp)
  alive
  shot star-academy-classroom
  click 330 422 1        # 开始学习 (Study)
  wait_peer "the academy's study" "got message 63023 with body \[00 00 00 00 02 00 00 00 01 00 00 00 04 00 d0 c7 d0 c7\]"
  sleep 1
  alive
  shot star-academy-studying
  click 245 104 1        # 升级学院 (Upgrade)
  alive
  shot star-academy-upgrade-question
  click 350 342 1        # 是 of the question
  wait_peer "the academy's upgrade" "got message 63062 with body \[01 00 00 00\]"
  sleep 1
  click 607 104 1        # 加速 (UpgradeSpeedUp)
  alive
  shot star-academy-speed-up
  click 400 411 1        # 确定加速 (SP:SpeedUp)
  wait_peer "the academy's speed-up" "got message 63068 with body \[01 00 00 00 01 00 00 00\]"
  sleep 1
  alive
  shot star-academy-upgraded
  click 700 71 2         # 关闭 (Close)
  alive
}

# agency_scout: on the agency screen, 星探 (Detective_btn at (10, 115) in the button column)
# opens the talent scout (SuperStarDialog\DetectorDlg\DetectorDlg.xml, the window at (40, 40)),
# which asks for its report (63007 -> 63008): 阿星, 丽丽, 星星 (already the player's: its 签约 is
# grey) and 小雨. 阿星's 签约 (Buy_0) signs him (63009 {阿星} -> 63010), 关闭 closes the
# congratulation and 关闭 the scout. 档案 (Record_btn) opens the star record
# (SuperStarDialog\RecordDlg\RecordDlg.xml at (30, 30)) on 阿星, first in name order, in the
# candidate's clothes: the jacket's 脱下 (Btn_RecordDress_1) takes it off (63015), the bag's first
# 穿上 (Btn_RecordXuanZhong_0) puts it on again (63013); 关闭 closes the record.
agency_scout() {
  click 60 128 2         # 星探 (Detective_btn)
  wait_peer "the scout's report" "got message 63007"
  sleep 2
  alive
  shot star-scout
  click 131 489 1        # 阿星's 签约 (Buy_0)
  wait_peer "the signing of 阿星" "got message 63009 with body \[04 00 b0 a2 d0 c7\]"
  sleep 1
  alive
  shot star-scout-signed
  click 450 342 1        # the congratulation's 关闭 (Dialog-Close)
  click 714 63 1         # 关闭 (Close)
  sleep 1
  click 60 215 2         # 档案 (Record_btn)
  sleep 2
  alive
  shot star-record
  click 191 529 1        # the jacket's 脱下 (Btn_RecordDress_1)
  wait_peer "the jacket taken off" "got message 63015 with body \[04 00 b0 a2 d0 c7 12 3e 11 00 01 00 00 00\]"
  sleep 1
  alive
  shot star-record-undressed
  click 502 281 1        # the bag's first 穿上 (Btn_RecordXuanZhong_0)
  wait_peer "the jacket put on" "got message 63013 with body \[04 00 b0 a2 d0 c7 12 3e 11 00 01 00 00 00\]"
  sleep 1
  alive
  shot star-record-dressed
  click 724 53 1         # 关闭 (Btn_RecordClose)
  sleep 1
  alive
}

# agency_reports: on the agency screen, 评分 (Score_btn) opens the day report (63074 -> 63075:
# three days plotted on the record chart at the right end, their grades on the calendar), 关闭
# closes it; 排行 (Rank_btn) opens the level ranking (63084 {0} -> 63085: 25 companies, the
# player 57th under the page), 下一页 asks for the second page (63084 {1}), 关闭 closes it; 顾客
# (Client_btn) opens the customers (63054 -> 63055: the student kind on the first place), 关闭
# closes it.
agency_reports() {
  local days ranks kinds
  days=$(seen "got message 63074")
  click 60 186 2           # 评分 (Score_btn)
  wait_more "the day report" "got message 63074" "$days"
  sleep 2
  alive
  shot star-agency-day-report
  click 740 60 2           # 关闭 (Close)
  ranks=$(seen "got message 63084")
  click 60 302 2           # 排行 (Rank_btn)
  wait_more "the level ranking" "got message 63084" "$ranks"
  sleep 2
  alive
  shot star-agency-ranking
  click 345 493 2          # 下一页 (Btn_RankNextPage)
  wait_peer "the ranking's second page" "got message 63084 with body \[01 00 00 00\]"
  sleep 1
  alive
  shot star-agency-ranking-page-2
  click 575 493 2          # 关闭 (Btn_RankCancel)
  kinds=$(seen "got message 63054")
  click 60 157 2           # 顾客 (Client_btn)
  wait_more "the customers" "got message 63054" "$kinds"
  sleep 2
  alive
  shot star-agency-customers
  click 720 72 2           # 关闭 (Close)
  alive
}

# walk_summary: what the legs walked through, said once all of them have passed.
walk_summary() {
  echo "walk: log-in with the trojan scan opened and closed, the server page's help, avatar, the first lesson played and passed, server, channel, the hall (a task giver's daily task accepted and submitted, the rank building's rich list and a row's page, the ranking screen's lists and a friend added from a row, the play zone's carnival hub, the exit gate to the server page and back) and its lobby view (its bar's 消息 and 返回, its menus' flights to the wedding and house buildings and back, its bar's 小屋 into the own house and back), an award exchanged, the carnival hub's treasure house and a jar smashed, the puzzle pieces from the carnival hub (a piece chosen, puzzle 1 exchanged), the help page (state 17) and back, the carnival hub into the star agency (a harvest, the studio: a production sped up and harvested, the research room: a research sped up, the academy: a study, an upgrade sped up, the talent scout's 阿星 signed and his jacket taken off and put on again in the star record, 阿杰's company visited and a study helped, back to the own company, satisfaction bought, the help pages, the day report, the rankings and a page on, the customers) and back, the mail dialog, a chat line, the list view and back, the options saved, the friend notice and its request, the shop (a coat bought, the outfit bought, the flash-sale tab and the star panel) and back through the community hall (the wedding building's close-friend refusal and lovers dialog, the shared house entered (小舞 befriended, its sofa taken and left by the right arrow's stand-up and walk, its photo on the frame, the peach harvested from its pot, the photo booth opened as host (a pose, the photo taken), its mail kept open by Escape, the reminders' item bag, its house information with both partners and its plant page, a wallpaper bought in its house style dialog) and left by its places menu's 商城 for the hall's shop building, the own house's menu, a walk by the left arrow, its mail and wardrobe, its garden's peach harvest, garden log and a friend's watering, and its places menu into the lobby view), the family centre's list, search and own family, the family room with its board, check-in, bank and badge exchange and back through the hall, a room entered and left twice (a chat line sent and shown, a walk by the arrow keys between), the song played from it with the lane keys and again without a key and back, a couple song from it to its results and back, a PK match of four in the PK room to its results and back, the second play style's song from its room played with the arrow keys and Space (bars judged) and back, the item-battle room's panel, mirror and letter, the free-mode room's panel and interface switch, the house room's pot cared for, its result, the ripe pot's harvest and reward draw, the plant game and the worm game started and closed, a plant planted in the empty pot, its task board's planting task accepted, its sofa taken, its house information (both partners, the plant page) and its wardrobe's tabs, pop menu, split and double click, the room dialogs and the item bag's title chooser, banner, radar, invitation, lucky bag, conversion and lottery and the pet dialog's list and carry, its cake and renaming, and the own card's honour window and its VIP dialog and a star of its constellation page, the rainbow task accepted in a room, the room's pop menu dropping a friend and a promoter's invitation answered, the lover certificate from the pop menu and the wings dialog from the room's wing button, the bracelet dialog's purchase, forge step, show page and gift, 阿杰's bracelets from his card, the carnival hub's wish pool (the angel gifts, a quick wish to the dark angel and its prize, the dark angel's wish list), the baby dialog from the own seat's menu and the love tree from the carnival hub, a room's item list and a guest's dress change, an interaction motion accepted and played, and a room's chat line into the match lobby and its row menu's friend request passed, the match room (a walk with the other player walking along, the avatar menu's whisper, the own pet's action menu, leaving), the stage-match lobby, the stage room and its stage match; SIGTERM ended each leg's client with status 0 ($legs legs side by side, ${WALK_JOBS:-2} at a time; $shots screenshots in $out/leg-N)"
}
