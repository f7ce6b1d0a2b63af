// The song screen's chat input: Enter in `ChatEdit` sends the typed line to the room, as a
// whisper, to the family or to the friends, by the line's prefix and the list that is shown,
// with the chat's flood guard and banned-word filter; a picked name in the chat lists starts a
// whisper to its sender. The chat manager holds the screen's chat controls while the song runs,
// so the lines received during it reach the song screen's lists.
#include <algorithm>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "net/Msg.h"
#include "state/DeveloperStates.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "ui/chat/ChatHelper.h"

namespace {

constexpr uint16_t kMsgRoomLine = 3011, kMsgWhisper = 2017, kMsgFamilyLine = 7529;
constexpr const char* kDebugKeyword = "vomba";
constexpr uint32_t kNoFamilyColour = 0xFF00FF00;

bool Shown(const Ctl2D::CCtlBase* ctl)
{
    return ctl && ctl->IsVisible();
}

void ShowChatLine(Ctl2D::CCtlBase* list, const char* text, uint32_t colour)
{
    auto* rows = dynamic_cast<Ctl2D::CCtlTextList*>(list);
    if (!rows)
        return;
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AppendLine(rows, text, colour, nullptr, false);
    else
        rows->AddStringColor(text, colour, false);
}

void SendWhisper(const std::string& name, const std::string& text, uint8_t kind)
{
    CMsg msg(kMsgWhisper);
    msg << name << text;
    msg.Write<uint8_t>(kind);
    StateNetSend(msg, 0);
}


void SetEditNoNotify(Ctl2D::CCtlEdit* edit, const std::string& text)
{
    if (edit && edit->GetEngine())
        edit->GetEngine()->SetTextNoNotify(text.c_str());
}

} // namespace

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

void CStateGameplay::SendChatLine()
{
    Ctl2D::CCtlEdit* edit = m_ui.chatEdit;
    if (!edit)
        return;
    std::string text = edit->GetText();
    const std::string typed = text;
    std::string name;
    uint8_t mode = static_cast<uint8_t>(CChatHelper::StripFamilyCommand(text, name));
    if (text.empty())
        return;
    // The keyword switches the judge script's lane play only on a developer's client; the line
    // goes out as typed either way.
    if (typed == kDebugKeyword && DeveloperStatesOn())
        if (CChatSysMgr* chat = CChatSysMgr::Get())
            chat->ToggleDebugFlag();
    CChatHelper* helper = CChatHelper::Get();
    const int flood = helper ? helper->CheckFlood(text, Now()) : 0;
    if (flood == 2)
        ShowChatLine(m_ui.chatList, chat::kFloodText, ChatColour::kYellow);
    if (flood != 0)
        return;
    std::string filtered;
    m_chatFilter.FilterText(filtered, text.c_str());
    text = filtered;

    m_bFriendChatPending = 0;
    gameplay::SChatHistory& history = gameplay::ChatHistory();
    history.fresh = 1;
    history.lines.push_back(typed);
    while (history.lines.size() > gameplay::SChatHistory::kMaxLines)
        history.lines.pop_front();

    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    if (mode != 1 && Shown(m_ui.familyChatList)) {
        mode = 2;
        name = own && own->m_familyId != 0 ? std::string(own->m_familyName) : std::string();
    }
    m_nChatMode = mode;
    if (mode == 0) {
        if (Shown(m_ui.friendChatList)) {
            m_bFriendChatPending = 1;
        } else {
            CMsg msg(kMsgRoomLine);
            msg << text;
            StateNetSend(msg, 0);
            edit->SetText("");
        }
    } else if (mode == 1) {
        if (!own || name != own->m_name) {
            SendWhisper(name, text, 0);
            SetEditNoNotify(edit, "[" + name + "] ");
        } else {
            SetEditNoNotify(edit, "");
        }
    } else if (!name.empty()) {
        CMsg msg(kMsgFamilyLine);
        msg << name << text;
        StateNetSend(msg, 0);
        SetEditNoNotify(edit, chat::kFamilyCommand);
    } else {
        ShowChatLine(m_ui.familyChatList, chat::kNoFamilyText, kNoFamilyColour);
        ShowChatLine(m_ui.chatList, chat::kNoFamilyText, kNoFamilyColour);
    }
    if (!m_bFriendChatPending)
        return;
    SendWhisper(own ? own->m_name : "", text, 1);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    // The friend count may run ahead of the names copied so far: stop at the list's end.
    const size_t count = std::min(size_t(std::max(players->m_friendCount, 0)), m_chatNames.size());
    for (size_t i = 0; i < count; ++i) {
        const CPlayerInfo* friendRecord = players->FindPlayer(m_chatNames[i].c_str());
        if (friendRecord && friendRecord->m_inUserList)
            SendWhisper(m_chatNames[i], text, 1);
    }
}

void CStateGameplay::PickChatName(int row)
{
    Ctl2D::CCtlBase* source = nullptr;
    if (m_ui.chatList && !m_ui.chatList->IsDisabled())
        source = m_ui.chatList;
    else if (m_ui.friendChatList && !m_ui.friendChatList->IsDisabled())
        source = m_ui.friendChatList;
    auto* rows = dynamic_cast<Ctl2D::CCtlListCtrl*>(source);
    uintptr_t data = 0;
    if (!rows || !m_ui.chatEdit || !rows->GetItemData(row, &data) || data == 0)
        return;
    const std::string name(reinterpret_cast<const char*>(data));
    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    if (name.empty() || (own && name == own->m_name))
        return;
    SetEditNoNotify(m_ui.chatEdit, "[" + name + "] ");
    m_ui.chatEdit->TakeFocus();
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
