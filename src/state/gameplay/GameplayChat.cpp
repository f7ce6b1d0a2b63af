// The song screen's chat input: Enter in `ChatEdit` and a picked name in the chat lists go to
// the play screens' chat sender (ChatLineSend.h) with the song screen's controls and rules. The
// chat manager holds the screen's chat controls while the song runs, so the lines received
// during it reach the song screen's lists.
#include "2DControl/CtlByName.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"

namespace gameplay {

SChatHistory& ChatHistory()
{
    static SChatHistory history;
    return history;
}

void LinkChatHooks(bool on)
{
    SScreenHooks& hooks = ScreenHooks();
    if (!on) {
        hooks.chatEnter = nullptr;
        hooks.chatNamePicked = nullptr;
        return;
    }
    hooks.chatEnter = [](CStateGameplay& state, Ctl2D::CCtlEdit&) { state.SubmitChat(); };
    hooks.chatNamePicked = [](CStateGameplay& state, int row) { state.PickChatName(row); };
}

} // namespace gameplay

void CStateGameplay::SubmitChat()
{
    Ctl2D::CCtlEdit* edit = m_ui.chatEdit;
    if (!edit)
        return;
    if (edit->GetText().empty())
        m_bChatFocus = 0;
    else
        SendChatLine();
}

gameplay::SChatScreen CStateGameplay::ChatScreen()
{
    gameplay::SChatScreen screen =
        gameplay::ChatScreenOf(m_ui, &m_chatFilter, &m_chatNames, Now(), &m_nChatMode, &m_bFriendChatPending);
    screen.friendCountBounds = true;
    return screen;
}

void CStateGameplay::SendChatLine()
{
    gameplay::SendChatLine(ChatScreen());
}

void CStateGameplay::PickChatName(int row)
{
    gameplay::PickChatName(ChatScreen(), row);
}

void CStateGameplay::AttachChat()
{
    CChatSysMgr* chat = CChatSysMgr::Get();
    if (!chat)
        return;
    const gameplay::SScreenRefs& r = m_ui;
    chat->AttachControls(r.chatEdit, dynamic_cast<Ctl2D::CCtlTextList*>(r.chatList),
                         dynamic_cast<Ctl2D::CCtlTextList*>(r.friendChatList),
                         dynamic_cast<Ctl2D::CCtlTextList*>(r.familyChatList), r.chatMode, r.friendChatMode,
                         r.familyChatMode, r.expression, r.chatSend, dynamic_cast<Ctl2D::CCtlStatic*>(r.winChat));
    m_bChatAttached = 1;
}

void CStateGameplay::DetachChat()
{
    // Only this screen's controls: a state deleted after another screen attached leaves that one.
    CChatSysMgr* chat = CChatSysMgr::Get();
    if (chat && m_bChatAttached && chat->GetEdit() == m_ui.chatEdit)
        chat->DetachControls();
    m_bChatAttached = 0;
}

void CStateGameplay::ShowAngelPassTask()
{
    if (m_nSpecialMode != 3)
        return;
    Ctl2D::CCtlBase* window = m_ui.panels.winAngelDA;
    if (window)
        window->SetVisible(true);
    // The task label is numbered by the player's certification level; a level the layout has no
    // label for shows the window alone.
    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    if (!own)
        return;
    if (Ctl2D::CCtlBase* task = GetCtlByNumber("DAContent%d", own->m_angelLevel))
        task->SetVisible(true);
}
