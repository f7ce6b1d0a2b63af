// The match's chat input: Enter in `ChatEdit` sends the line through the play screens' chat
// sender (state/gameplay/ChatLineSend.h) with the match screen's lists, its filter and the
// program's friend-name list of the match; Enter on an empty line disarms the chat, so that the
// next Enter outside the edit box only arms it again. A picked line of `ChatList` or
// `FriendChatList` starts a whisper to its sender.
#include "2DControl/CtlEdit.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/matchplay/StateGameplayMatch.h"

gameplay::SChatScreen CStateGameplayMatch::ChatScreen()
{
    using namespace gameplay::screen;
    gameplay::SChatScreen screen;
    screen.edit = As<Ctl2D::CCtlEdit>(Find("ChatEdit"));
    screen.chatList = Find("ChatList");
    screen.friendChatList = Find("FriendChatList");
    screen.familyChatList = Find("FamilyChatList");
    screen.filter = &m_chatFilter;
    screen.friendNames = &MatchFriendNames(); // each name once: each online friend gets one line
    screen.keepParsedMode = true;
    screen.now = Now();
    screen.mode = &m_chatMode;
    screen.friendPending = &m_friendChat;
    return screen;
}

void CStateGameplayMatch::OnChatEnter(Ctl2D::CCtlEdit*, uintptr_t)
{
    // The screen's own edit box (the handler's argument is the raising input's interface).
    const gameplay::SChatScreen screen = ChatScreen();
    if (!screen.edit)
        return;
    if (screen.edit->GetText().empty())
        m_chatOpened = false;
    else
        gameplay::SendChatLine(screen);
}

void CStateGameplayMatch::OnChatNamePicked(uintptr_t, intptr_t row)
{
    gameplay::PickChatName(ChatScreen(), int(row));
}
