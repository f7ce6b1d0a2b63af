// The song screen's chat: the six kinds of chat line the state shows itself (a replay feeds its
// recorded lines through them), a click on a line starting a whisper, Enter and the expressions
// of the edit box, the loudspeaker send (the chat's own) and the typed line (the play screens'
// shared sender, ChatLineSend.h).
#include <algorithm>
#include <cstring>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ExpressionPanel.h"
#include "net/Msg.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "ui/chat/ChatHelper.h"

namespace {

constexpr size_t kNameBytes = 16;
constexpr size_t kMaxEditText = 259;
constexpr int kExpressions = 48;
constexpr uint32_t kWhite = 0xFFFFFFFF, kFamilyGreen = 0xFF00FF00, kWhisperBlue = 0xFF1EFFFF,
                   kOwnEcho = 0xFFEBBED7, kSpeakerDefault = 0xFFFF8400;
constexpr int32_t kHighlightSpeaker = 100891;

// A name from a line is cut at 16 bytes on a character boundary (logged when it was longer).
std::string ReadName(CMsg& msg, const char* where)
{
    std::string name;
    msg >> name;
    const size_t n = GbkCutLength(name.c_str(), name.size(), kNameBytes);
    if (n < name.size()) {
        VZLogWarning(where, "a name longer than 16 bytes was cut");
        name.resize(n);
    }
    return name;
}

const CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

bool IsOwnName(const std::string& name)
{
    const CPlayerInfo* own = Own();
    return own && name == own->m_name;
}

// A sender without a record in the player manager counts as not ignored, so lines from unknown
// names are shown.
bool Ignored(const std::string& sender)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* p = players ? players->FindPlayer(sender.c_str()) : nullptr;
    return p && p->m_blacklisted;
}

} // namespace

uint32_t vzplay::SpeakerColour(int32_t item)
{
    switch (item) {
    case 100070: return 0xFFFF2525;
    case 100071: return 0xFF6F58FF;
    case 100072: return 0xFF5DFF4C;
    case kHighlightSpeaker: return kWhite;
    default: return kSpeakerDefault;
    }
}

// Adds the code at the end, not at the caret, and cuts the whole to at most 259 bytes on a
// character boundary: 250 bytes plus a 4-byte code stay whole at 254, while 258 plus 4 make 262
// and lose the tail.
std::string vzplay::WithExpressionCode(const std::string& text, const std::string& code)
{
    std::string out = text + code;
    out.resize(GbkCutLength(out.c_str(), out.size(), kMaxEditText));
    return out;
}

void CStateGamePlay_VZ::AddChatLine(Ctl2D::CCtlTextList* list, const std::string& text, uint32_t colour,
                                    const char* sender, bool highlight)
{
    if (!list)
        return;
    if (CChatSysMgr* chat = CChatSysMgr::Get()) {
        chat->AppendLine(list, text.c_str(), colour, sender, highlight);
        return;
    }
    // Without the chat system the list still keeps its last 200 rows.
    list->AddStringColor(text.c_str(), colour, false);
    // Rows go from the top until the count is back at the limit; the loop copes with more than one
    // row too many.
    while (list->GetRowCount() > int32_t(CChatSysMgr::kMaxRows))
        list->DeleteItem(0);
}

std::string CStateGamePlay_VZ::FilteredChat(const std::string& text)
{
    std::string out;
    m_chatFilter.FilterText(out, text.c_str());
    return out;
}

void CStateGamePlay_VZ::OnChatLine(CMsg& msg)
{
    const std::string sender = ReadName(msg, "CStateGamePlay_VZ::OnChatLine");
    std::string text;
    msg >> text;
    if (Ignored(sender))
        return;
    AddChatLine(m_ui.chatList, sender + ":" + FilteredChat(text), kWhite, sender.c_str(), false);
}

void CStateGamePlay_VZ::OnFamilyChat(CMsg& msg)
{
    std::string family, text;
    msg >> family;
    const std::string sender = ReadName(msg, "CStateGamePlay_VZ::OnFamilyChat");
    msg >> text;
    const CPlayerInfo* own = Own();
    // A line for another family is dropped, and so is every family line while the own record is
    // missing, since there is no family name to compare with.
    if (!own || family != own->m_familyName || Ignored(sender))
        return;
    const std::string line = "<家族>" + sender + ":" + FilteredChat(text);
    AddChatLine(m_ui.chatList, line, kFamilyGreen, sender.c_str(), false);
    AddChatLine(m_ui.familyChatList, line, kFamilyGreen, sender.c_str(), false);
}

void CStateGamePlay_VZ::OnWhisper(CMsg& msg)
{
    const std::string sender = ReadName(msg, "CStateGamePlay_VZ::OnWhisper");
    std::string text;
    msg >> text;
    // The player's own whisper is not shown here; OnWhisperAck makes the line for it.
    if (IsOwnName(sender) || Ignored(sender))
        return;
    // Set only past the checks above, so an ignored sender leaves the prefix of the last accepted
    // whisper in place.
    m_strWhisperPrefix = "[" + sender + "] ";
    const std::string line = sender + "对你说:" + FilteredChat(text);
    AddChatLine(m_ui.friendChatList, line, kWhisperBlue, sender.c_str(), false);
    AddChatLine(m_ui.chatList, line, kWhisperBlue, sender.c_str(), false);
}

// Makes one of three lines. Echo 1 shows the player's own words and is dropped unless the name is
// the player's and the result is 0. With any other echo, a nonzero result says the named player is
// not in this channel, and 0 shows the text as sent to that player.
void CStateGamePlay_VZ::OnWhisperAck(CMsg& msg)
{
    int32_t result = 0;
    uint8_t echo = 0;
    msg.Read(result);
    const std::string name = ReadName(msg, "CStateGamePlay_VZ::OnWhisperAck");
    std::string text;
    msg >> text;
    msg.Read(echo);
    std::string line;
    uint32_t colour = kWhisperBlue;
    const char* sender = nullptr;
    if (echo == 1) {
        if (!IsOwnName(name) || result != 0)
            return;
        line = "你说:" + FilteredChat(text);
        colour = kOwnEcho;
    } else if (result != 0) {
        line = name + "不在当前频道";
    } else {
        line = "你对" + name + "说:" + FilteredChat(text);
        // Points into the local name, which lives until both AddChatLine calls are done; the other
        // two cases pass null, so their rows carry no sender.
        sender = name.c_str();
    }
    AddChatLine(m_ui.chatList, line, colour, sender, false);
    AddChatLine(m_ui.friendChatList, line, colour, sender, false);
}

// Serves both loudspeaker sizes, which differ in tag, tip and counter. The fields come as result,
// sender, item and text, and all are read before a failed result or an unready screen drops the
// line.
void CStateGamePlay_VZ::OnSpeakerLine(CMsg& msg, bool big)
{
    const char* const where = big ? "CStateGamePlay_VZ::OnBigSpeaker" : "CStateGamePlay_VZ::OnSmallSpeaker";
    int32_t result = 0, item = 0;
    msg.Read(result);
    const std::string sender = ReadName(msg, where);
    msg.Read(item);
    std::string text;
    msg >> text;
    if (IsNotReady() || result != 0)
        return;
    if (IsOwnName(sender)) {
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        if (players)
            players->RequestPlayerExtra(sender.c_str());
        const CPlayerInfo* own = Own();
        // The send control's tip tells how many loudspeakers the own record holds: 3 big ones give
        // "剩余大喇叭个数: 3". Zero, or no own record, gives the text for none.
        const int32_t left = own ? (big ? own->m_bigSpeakerCount : own->m_smallSpeakerCount) : 0;
        if (auto* tip = dynamic_cast<Ctl2D::ICtlInput*>(m_ui.chatSend)) {
            if (left <= 0)
                tip->SetTipTextF("%s", "没有喇叭");
            else
                tip->SetTipTextF(big ? "剩余大喇叭个数: %d" : "剩余小喇叭个数: %d", left);
        }
    }
    const std::string line = std::string(big ? "[大喇叭]" : "[小喇叭]") + sender + ":" + FilteredChat(text);
    // Item 100891 gives a white, highlighted line; 100070 to 100072 have their own colours without
    // the highlight, and other items take the default colour.
    AddChatLine(m_ui.chatList, line, vzplay::SpeakerColour(item), sender.c_str(), item == kHighlightSpeaker);
}

void CStateGamePlay_VZ::OnSmallSpeaker(CMsg& msg) { OnSpeakerLine(msg, false); }
void CStateGamePlay_VZ::OnBigSpeaker(CMsg& msg) { OnSpeakerLine(msg, true); }

// Built afresh for each use, so it carries the current time. It is given the addresses of this
// state's filter, friend names, chat mode and friend-chat flag, so it must not outlive the state.
gameplay::SChatScreen CStateGamePlay_VZ::ChatScreen()
{
    gameplay::SChatScreen screen =
        gameplay::ChatScreenOf(m_ui, &m_chatFilter, &m_friendNames, Now(), &m_nChatMode, &m_bFriendChat);
    // The friends loop stops at the end of the names 2032 gave, whatever the friend count says.
    screen.friendCountBounds = true;
    return screen;
}

void CStateGamePlay_VZ::OnChatListEvent(uintptr_t, intptr_t)
{
    // The first enabled list of the two gives the selected row (PickChatName reads the same one).
    Ctl2D::CCtlTextList* list = nullptr;
    // The main list comes first: the friend list is asked only when the main one is absent or
    // disabled. With both out of use the click does nothing.
    if (m_ui.chatList && !m_ui.chatList->IsDisabled())
        list = m_ui.chatList;
    else if (m_ui.friendChatList && !m_ui.friendChatList->IsDisabled())
        list = m_ui.friendChatList;
    if (list)
        gameplay::PickChatName(ChatScreen(), list->GetCurSel());
}

void CStateGamePlay_VZ::OnChatEnter()
{
    if (m_ui.chatEdit && !m_ui.chatEdit->GetText().empty())
        OnChatInput();
}

void CStateGamePlay_VZ::OnChatInput()
{
    if (m_ui.chatEdit && !m_ui.chatEdit->GetText().empty())
        gameplay::SendChatLine(ChatScreen());
}

void CStateGamePlay_VZ::OnChatSend(uintptr_t)
{
    // The loudspeaker send is the chat's own; it empties the edit box, so the chat's own binding
    // of the same click (it runs after this one) finds nothing left to send.
    CChatSysMgr* chat = CChatSysMgr::Get();
    // Sends only when the chat system's edit box is the one on this screen; otherwise the click
    // would act on another box's text.
    if (chat && m_ui.chatEdit && chat->GetEdit() == m_ui.chatEdit)
        chat->OnSpeakerSend();
}

void CStateGamePlay_VZ::InsertExpression(int index)
{
    if (index < 0 || index >= kExpressions) {
        VZLogWarning("CStateGamePlay_VZ::InsertExpression", "an expression outside 0-47");
        return;
    }
    Ctl2D::CCtlEdit* edit = m_ui.chatEdit;
    if (!edit)
        return;
    std::string code;
    CChatHelper::GetExpressionCode(index, code);
    // An index without a code changes neither the text nor the focus.
    if (code.empty())
        return;
    const std::string text = vzplay::WithExpressionCode(edit->GetText(), code);
    if (edit->GetEngine())
        edit->GetEngine()->SetTextNoNotify(text.c_str());
    // Focus returns to the box so that typing can go on after the expression was picked.
    edit->TakeFocus();
}

void CStateGamePlay_VZ::ShowExpressionPanel()
{
    CChatSysMgr* chat = CChatSysMgr::Get();
    CExpressionPanel* panel = chat ? chat->GetExpressionPanel() : nullptr;
    if (!panel)
        return;
    // Moved before it is shown, so it does not appear for a moment at its old place.
    panel->MoveToCursor();
    panel->Show(true);
    panel->ShowCurrentPage();
}
