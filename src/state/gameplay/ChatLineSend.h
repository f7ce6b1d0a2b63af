#pragma once
// The chat sender of the play screens (the song screen and the match screens): Enter in a
// screen's `ChatEdit` sends the typed line to the room, as a whisper, to the family or to the
// friends, by the line's prefix and the list that is shown, with the chat's flood guard and
// banned-word filter; a picked line of the chat lists starts a whisper to its sender. One
// routine over a screen's chat controls: what the screens do differently is a field of
// `SChatScreen`.
#include <cstdint>
#include <string>
#include <vector>

class CChatFilter;
namespace Ctl2D {
class CCtlBase;
class CCtlEdit;
} // namespace Ctl2D

namespace gameplay {

struct SChatScreen {
    Ctl2D::CCtlEdit* edit = nullptr;
    Ctl2D::CCtlBase* chatList = nullptr;
    Ctl2D::CCtlBase* friendChatList = nullptr;
    Ctl2D::CCtlBase* familyChatList = nullptr;
    CChatFilter* filter = nullptr; // the screen's banned-word filter (its mask cycles per screen)
    // The friend names the friend line goes to (those online among them).
    const std::vector<std::string>* friendNames = nullptr;
    // The song screen's copy of the names may run ahead of the friend count the player manager
    // keeps: it walks at most that many. The match's list is walked whole.
    bool friendCountBounds = false;
    // The match keeps the prefix's mode as soon as the line is parsed (also for a line that goes
    // no further); the song screen keeps the mode the line was sent in.
    bool keepParsedMode = false;
    uint32_t now = 0; // the flood guard's clock (ms)
    // The screen's chat mode (0 room, 1 whisper, 2 family) and friend-line mark, written as the
    // line goes.
    uint8_t* mode = nullptr;
    uint8_t* friendPending = nullptr;
};

// A screen's chat controls (any screen references with `chatEdit`, `chatList`,
// `friendChatList` and `familyChatList`) with its filter, friend names, clock and chat fields.
template <class Refs>
SChatScreen ChatScreenOf(const Refs& ui, CChatFilter* filter, const std::vector<std::string>* friendNames,
                         uint32_t now, uint8_t* mode, uint8_t* friendPending)
{
    SChatScreen screen;
    screen.edit = ui.chatEdit;
    screen.chatList = ui.chatList;
    screen.friendChatList = ui.friendChatList;
    screen.familyChatList = ui.familyChatList;
    screen.filter = filter;
    screen.friendNames = friendNames;
    screen.now = now;
    screen.mode = mode;
    screen.friendPending = friendPending;
    return screen;
}

// Sends the edit box's line (a non-empty one; the caller handles Enter on an empty line).
void SendChatLine(const SChatScreen& screen);

// Row `row` of the first enabled list of `ChatList` and `FriendChatList` was picked: a sender
// other than the own player gets "[" name "] " in the edit box, which takes the focus.
void PickChatName(const SChatScreen& screen, int row);

} // namespace gameplay
