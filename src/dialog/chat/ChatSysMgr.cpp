/*
 * Turns chat lines into coloured rows of the attached text lists and shows the lines kept in the
 * groups again on the next screen. AppendLine adds the rows; a tagged row carries as its data the
 * address of a heap copy that m_tags owns, and LineSender goes back from the row to that text. The
 * constructor publishes the instance together with its lineSender hook, and the destructor
 * withdraws both. Update does the per-frame work: the reply shortcut, hiding the lists in gameplay
 * and driving the loudspeaker dialog.
 */
#include "dialog/chat/ChatSysMgr.h"

#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSpeakerLink.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "dialog/chat/ExpressionPanel.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "ui/chat/ChatHelper.h"

namespace chat {

// Without an instance manager or a net handler the message is dropped silently.
void Send(const CMsg& msg, int flag)
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    if (INetHandler* net = inst ? inst->GetNetHandler() : nullptr)
        net->Send(msg, flag, 0);
}

uint32_t LocalNow()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

void Log(const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\chat\\ChatSysMgr", 0, function, message);
}

std::string CutGbk(const std::string& text, size_t limit)
{
    return text.substr(0, GbkCutLength(text.data(), text.size(), limit));
}

} // namespace chat

namespace {
CChatSysMgr* g_pChatSysMgr = nullptr;
}

CChatSysMgr::CChatSysMgr()
{
    g_pChatSysMgr = this;
    // The whisper shortcuts of the lobbies and the room read a line's speaker from here.
    LobbyLinks().chat.lineSender = [](Ctl2D::CCtlBase* list, int row) {
        const CChatSysMgr* chat = CChatSysMgr::Get();
        return chat ? chat->LineSender(list, row) : std::string();
    };
}

CChatSysMgr::~CChatSysMgr()
{
    // A later instance may have taken over the pointer; its hook must then survive this
    // destructor.
    if (g_pChatSysMgr == this) {
        g_pChatSysMgr = nullptr;
        LobbyLinks().chat.lineSender = nullptr;
    }
}

// The row's data serves only as a map key and is not dereferenced, so a value that is not a live
// tag address gives an empty name.
std::string CChatSysMgr::LineSender(Ctl2D::CCtlBase* list, int row) const
{
    const auto* lines = dynamic_cast<const Ctl2D::CCtlListCtrl*>(list);
    uintptr_t key = 0;
    if (!lines || !lines->GetItemData(row, &key) || !key)
        return {};
    const auto it = m_tags.find(key);
    return it != m_tags.end() ? std::string(it->second.get()) : std::string();
}

CChatSysMgr* CChatSysMgr::Get()
{
    return g_pChatSysMgr;
}

// An override of 0 or more wins; without a state manager the result is -1.
int CChatSysMgr::CurrentState() const
{
    if (m_stateOverride >= 0)
        return m_stateOverride;
    CStateMgr* states = CStateMgr::Get();
    return states ? states->GetCurrentStateId() : -1;
}

void CChatSysMgr::AppendLine(Ctl2D::CCtlTextList* list, const char* text, uint32_t colour, const char* tag, bool bold)
{
    if (!list || !text)
        return;
    // The row counts before and after show which rows a wrapped text took. With 198 rows and a
    // text of 5, rows 198 to 202 are styled and the oldest 3 then go.
    const int32_t before = list->GetRowCount();
    list->AddString(text, m_font ? &m_font : nullptr, false);
    const int32_t after = list->GetRowCount();
    const uint32_t font = bold && m_boldFont ? m_boldFont : m_font;
    for (int32_t row = before; row < after; ++row) {
        if (font)
            list->SetItemFontHandle(row, 0, font);
        list->SetItemColor(row, 0, colour);
        // Each row gets its own copy, so trimming the first row of a wrapped line leaves the
        // sender of its other rows intact.
        if (tag) {
            const size_t n = GbkCutLength(tag, std::strlen(tag), kTagBytes);
            auto copy = std::make_unique<char[]>(kTagBytes + 1);
            std::memcpy(copy.get(), tag, n);
            copy[n] = '\0';
            // The key is read before the move; moving the pointer does not change the address of
            // the buffer.
            const auto key = reinterpret_cast<uintptr_t>(copy.get());
            m_tags[key] = std::move(copy);
            list->SetRowData(row, key);
        }
    }
    // A wrapped text adds several rows: the oldest go until 200 remain, so the list never grows.
    bool trimmed = false;
    while (static_cast<size_t>(list->GetRowCount()) > kMaxRows) {
        // The tag goes first, because after the delete index 0 is already the next row.
        FreeRowTag(list, 0);
        list->DeleteItem(0);
        trimmed = true;
    }
    if (trimmed)
        list->UpdateScrollBar();
}

void CChatSysMgr::FreeRowTag(Ctl2D::CCtlTextList* list, int32_t row)
{
    uintptr_t data = 0;
    if (!list->GetItemData(row, &data) || !data)
        return;
    // Row data is zeroed only when it was a tag of ours. An address left behind could match a
    // later allocation and name the wrong speaker.
    if (m_tags.erase(data))
        list->SetRowData(row, 0);
}

void CChatSysMgr::ForgetListTags(Ctl2D::CCtlTextList* list)
{
    if (!list)
        return;
    for (int32_t row = 0; row < list->GetRowCount(); ++row)
        FreeRowTag(list, row);
}

// The group must be 0 to 2, as it is not checked here. A null tag is stored as an empty string,
// which RestoreLines turns back into null.
void CChatSysMgr::Keep(int group, const std::string& text, uint32_t colour, const char* tag, bool bold)
{
    m_groups[group].Add(text, colour, tag ? tag : "", bold);
}

void CChatSysMgr::ShowLine(std::initializer_list<Ctl2D::CCtlTextList*> lists, const std::string& text,
                           uint32_t colour, const char* tag, bool bold)
{
    for (Ctl2D::CCtlTextList* list : lists)
        AppendLine(list, text.c_str(), colour, tag, bold);
}

// True lets the line go out. Verdict 2 blocks it with the warning, other nonzero verdicts block it
// silently, and without a helper nothing is blocked.
bool CChatSysMgr::FloodWarning(std::string_view text)
{
    CChatHelper* helper = CChatHelper::Get();
    if (!helper)
        return true;
    const int verdict = helper->CheckFlood(text, chat::LocalNow());
    if (verdict == 2)
        AppendLine(m_main, chat::kFloodText, ChatColour::kYellow, nullptr, false);
    return verdict == 0;
}

// Replays through AppendLine alone, so the groups do not grow. Group 0 fills the main list, and in
// the room and hall the second list too; groups 1 and 2 fill friends and family.
void CChatSysMgr::RestoreLines()
{
    const int state = CurrentState();
    const bool second = state == chat::kRoom || state == chat::kHall;
    for (const SChatLine& l : m_groups[0].Lines()) {
        const char* tag = l.tag.empty() ? nullptr : l.tag.c_str();
        AppendLine(m_main, l.text.c_str(), l.colour, tag, l.bold);
        if (second)
            AppendLine(m_second, l.text.c_str(), l.colour, tag, l.bold);
    }
    for (const SChatLine& l : m_groups[1].Lines())
        AppendLine(m_friends, l.text.c_str(), l.colour, l.tag.empty() ? nullptr : l.tag.c_str(), l.bold);
    for (const SChatLine& l : m_groups[2].Lines())
        AppendLine(m_family, l.text.c_str(), l.colour, l.tag.empty() ? nullptr : l.tag.c_str(), l.bold);
}

void CChatSysMgr::ClearLists()
{
    for (ChatLineGroup& g : m_groups)
        g.Clear();
}

bool CChatSysMgr::IsShown(const Ctl2D::CCtlBase* ctl) const
{
    return ctl && ctl->IsVisible();
}

// Restarts the hide timer that Update checks. The visible mode button marks the chosen channel, so
// only its list comes back.
void CChatSysMgr::GameplayShow()
{
    if (!chat::IsGameplay(CurrentState()))
        return;
    m_gameplayLineTime = chat::LocalNow();
    if (m_main && IsShown(m_publicBtn))
        m_main->SetVisible(true);
    if (m_friends && IsShown(m_friendBtn))
        m_friends->SetVisible(true);
    if (m_family && IsShown(m_familyBtn))
        m_family->SetVisible(true);
}

void CChatSysMgr::Update()
{
    // The whole box is replaced, so text already standing after the shortcut is lost with it.
    if (m_edit) {
        const std::string& text = m_edit->GetText();
        if (text.size() > 2 && text.compare(0, 3, "/r ") == 0)
            SetEditNoNotify(m_replyPrefix.c_str());
    }
    if (chat::IsGameplay(CurrentState())) {
        CInstanceMgr* inst = CInstanceMgr::Get();
        ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
        // Hides the three channel lists once 10 seconds have passed since the time GameplayShow
        // last stored.
        if (clock && clock->IsElapsed(&m_gameplayLineTime, kGameplayHideMs, true)) {
            for (Ctl2D::CCtlTextList* list : {m_main, m_friends, m_family})
                if (list)
                    list->SetVisible(false);
        }
    }
    if (m_speakerDlg)
        m_speakerDlg->UpdateFromChat();
}

void CChatSysMgr::AttachSpeakerDlg(IChatSpeakerDlg* dialog)
{
    if (m_speakerDlg || !dialog)
        return;
    m_speakerDlg = dialog;
    dialog->SetContent(m_edit ? m_edit->GetText().c_str() : "");
}

// Only drops the pointer; closing the dialog from the chat's side is done in
// ForgetDeletedControls.
void CChatSysMgr::DetachSpeakerDlg()
{
    m_speakerDlg = nullptr;
}
