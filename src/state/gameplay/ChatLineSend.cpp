// The play screens' chat sender: one routine over a screen's chat controls (ChatLineSend.h).
#include "state/gameplay/ChatLineSend.h"

#include <algorithm>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/ChatFilter.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "net/Msg.h"
#include "state/DeveloperStates.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayTables.h"
#include "ui/chat/ChatHelper.h"

namespace chatlinesendcpp {

// Takes a typed line through prefix parsing, the flood guard, the word filter and the history,
// then sends it by one route: room, whisper, family or friends. The prefix sets the mode, but a
// visible family list overrides everything except a whisper, and a visible friend list claims what
// would have been a room line. One name variable serves as the whisper's target or as the family
// name, depending on the mode. Picking a row writes the bracketed name that starts a whisper.
constexpr uint16_t kMsgRoomLine = 3011, kMsgWhisper = 2017, kMsgFamilyLine = 7529;
constexpr const char* kDebugKeyword = "vomba";
constexpr uint32_t kNoFamilyColour = 0xFF00FF00;

bool Shown(const Ctl2D::CCtlBase* ctl)
{
    return ctl && ctl->IsVisible();
}

void ShowChatLine(Ctl2D::CCtlBase* list, const char* text, uint32_t colour)
{
    // The cast gives null for a null list as well as for another kind of control, so callers may
    // pass a list their screen does not have.
    auto* rows = dynamic_cast<Ctl2D::CCtlTextList*>(list);
    if (!rows)
        return;
    // Without a chat manager the row goes straight into the list, so the notice still appears.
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

void SetMode(const gameplay::SChatScreen& screen, uint8_t mode)
{
    if (screen.mode)
        *screen.mode = mode;
}

void SetFriendPending(const gameplay::SChatScreen& screen, uint8_t on)
{
    if (screen.friendPending)
        *screen.friendPending = on;
}

// The friend line: the own copy first, then every listed friend who is online.
void SendFriendLine(const gameplay::SChatScreen& screen, const CPlayerInfo* own, const std::string& text)
{
    SendWhisper(own ? own->m_name : "", text, 1);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || !screen.friendNames)
        return;
    const std::vector<std::string>& names = *screen.friendNames;
    size_t count = names.size();
    // A negative count is raised to 0 before the cast, because -1 as a size_t would be huge and
    // lift the limit. A count of 3 with 5 names walks 3.
    if (screen.friendCountBounds)
        count = std::min(size_t(std::max(players->m_friendCount, 0)), count);
    for (size_t i = 0; i < count; ++i) {
        const CPlayerInfo* friendRecord = players->FindPlayer(names[i].c_str());
        if (friendRecord && friendRecord->m_inUserList)
            SendWhisper(names[i], text, 1);
    }
}

} // namespace chatlinesendcpp

namespace gameplay {

void SendChatLine(const SChatScreen& screen)
{
    using namespace chatlinesendcpp;
    Ctl2D::CCtlEdit* edit = screen.edit;
    if (!edit)
        return;
    std::string text = edit->GetText();
    // Kept from before the prefix is stripped and the words are filtered: the keyword test and the
    // history both need the line as it was entered.
    const std::string typed = text;
    std::string name;
    uint8_t mode = static_cast<uint8_t>(CChatHelper::StripFamilyCommand(text, name));
    if (screen.keepParsedMode)
        SetMode(screen, mode);
    // A line with nothing left after its prefix ends here, before the flood guard counts it, and
    // the edit box keeps its text.
    if (text.empty())
        return;
    // The keyword switches the judge script's lane play only on a developer's client; the line
    // goes out as typed either way.
    if (typed == kDebugKeyword && DeveloperStatesOn())
        if (CChatSysMgr* chat = CChatSysMgr::Get())
            chat->ToggleDebugFlag();
    CChatHelper* helper = CChatHelper::Get();
    const int flood = helper ? helper->CheckFlood(text, screen.now) : 0;
    // Only result 2 tells the player; any other non-zero result drops the line silently. Either
    // way it stays out of the history and in the edit box.
    if (flood == 2)
        ShowChatLine(screen.chatList, chat::kFloodText, ChatColour::kYellow);
    if (flood != 0)
        return;
    if (screen.filter) {
        std::string filtered;
        screen.filter->FilterText(filtered, text.c_str());
        text = filtered;
    }

    // Cleared for every line that gets this far and set again only on the friend route, so the
    // mark of an earlier line does not linger.
    SetFriendPending(screen, 0);
    bool friendLine = false;
    SChatHistory& history = ChatHistory();
    history.fresh = 1;
    history.lines.push_back(typed);
    while (history.lines.size() > SChatHistory::kMaxLines)
        history.lines.pop_front();

    const CPlayerInfo* own = OwnPlayerRecord();
    if (mode != 1 && Shown(screen.familyChatList)) {
        mode = 2;
        // An own player without a record or a family gets an empty name, which leads to the notice
        // in the last branch instead of a message.
        name = own && own->m_familyId != 0 ? std::string(own->m_familyName) : std::string();
    }
    SetMode(screen, mode);
    if (mode == 0) {
        if (Shown(screen.friendChatList)) {
            // Only marks the route here; the whispers go out after the branches, when the mode and
            // the pending mark are already written.
            friendLine = true;
            SetFriendPending(screen, 1);
        } else {
            CMsg msg(kMsgRoomLine);
            msg << text;
            StateNetSend(msg, 0);
            edit->SetText("");
        }
    } else if (mode == 1) {
        // A whisper to oneself is not sent and the prefix is dropped. Otherwise the prefix is put
        // back, so the next line goes to the same player.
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
        ShowChatLine(screen.familyChatList, chat::kNoFamilyText, kNoFamilyColour);
        ShowChatLine(screen.chatList, chat::kNoFamilyText, kNoFamilyColour);
    }
    if (friendLine)
        SendFriendLine(screen, own, text);
}

void PickChatName(const SChatScreen& screen, int row)
{
    using namespace chatlinesendcpp;
    Ctl2D::CCtlBase* source = nullptr;
    if (screen.chatList && !screen.chatList->IsDisabled())
        source = screen.chatList;
    else if (screen.friendChatList && !screen.friendChatList->IsDisabled())
        source = screen.friendChatList;
    auto* rows = dynamic_cast<Ctl2D::CCtlListCtrl*>(source);
    uintptr_t data = 0;
    // A row's data is read as a pointer to the sender's name, so a zero must be refused before the
    // string is built from it.
    if (!rows || !screen.edit || !rows->GetItemData(row, &data) || data == 0)
        return;
    const std::string name(reinterpret_cast<const char*>(data));
    const CPlayerInfo* own = OwnPlayerRecord();
    if (name.empty() || (own && name == own->m_name))
        return;
    SetEditNoNotify(screen.edit, "[" + name + "] ");
    screen.edit->TakeFocus();
}

} // namespace gameplay
