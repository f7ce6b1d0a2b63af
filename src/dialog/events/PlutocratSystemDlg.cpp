/*
 * Runs the list side of the dialog: it asks the server for the ranking, keeps the replies and
 * draws seven rows of them at a time. Create wires the controls and sends the first request;
 * OnNetMsg hands each reply to its reader, which fills a vector and its count and then draws from
 * position 0. Scrolling redraws from the same vectors without asking the server again. Clicks work
 * from the texts on screen: a name is read back from its label and sent. The close flag set on the
 * way out is reported by the destructor.
 */
#include "dialog/events/PlutocratSystemDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/events/PlutocratUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;
using coupledlg::Ctl;

namespace {

// An entry of either list: rank, a name of at least its length field, M points.
constexpr size_t kEntryMin = 4 + 2 + 4;

struct SLabelLook {
    const char* name;
    uint32_t text, shadow;
};
// Create applies these once. The texts come later: the first two from OnListAck or EmptyList, the
// name from ReadTopLook.
constexpr SLabelLook kStandingLooks[] = {
    {"PlutocratNowMPoint", 0xFFFFC029u, 0xFF29135Bu},
    {"PlutocratNowNum", 0xFF14FFE1u, 0xFF250A63u},
    {"PlutocratShowName", 0xFFEFBFF6u, 0xFF4E1161u},
};

} // namespace

CPlutocratSystemDlg::CPlutocratSystemDlg() = default;

CPlutocratSystemDlg::~CPlutocratSystemDlg()
{
    // The server learns how the list was left (1: through the rank button).
    CMsg msg(kMsgClosed);
    // The flag is 0 unless OnBtnRank was the last to set it, so every other way out reports 0.
    msg.Write(m_closeFlag);
    StateNetSend(msg, 1);
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

void CPlutocratSystemDlg::Close()
{
    m_closeFlag = 0;
    CDlgBase::Close();
}

void CPlutocratSystemDlg::Create()
{
    // This package stays current until ResetCurrentPackage below, so both the layout load and
    // CreatePage run under it. The layout has to be loaded before any control is looked up by
    // name.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // Just one of the three windows is shown at a time; the handlers that switch hide one and show
    // another.
    ShowCtl(Ctl("Plutocrat"), true);
    ShowCtl(Ctl("OldPlutocrat"), false);
    ShowCtl(Ctl("PlayPlutocrat"), false);
    BindClick("PlutocratBtnClose", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnClose));
    BindClick("PlutocratAddFriends", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnAddFriend));
    BindClick("PlutocratOld", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnOld));
    BindClick("OLDPlutocratBtnClose", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnOldClose));
    BindClick("PlayPlutocratBtnClose", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnPageClose));
    for (int row = 0; row < kRows; ++row) {
        // All seven buttons share one handler, which finds its row by comparing the sender.
        BindClick(coupledlg::Named("PlutocratBtnName%d", row).c_str(), MakeDelegate(this, &CPlutocratSystemDlg::OnBtnName));
        for (const char* format : {"PlutocratNum%d", "PlutocratName%d", "PlutocratMPoint%d", "OldPlutocratNum%d",
                                   "OldPlutocratName%d", "OldPlutocratMPoint%d"}) {
            coupledlg::SetText(Ctl(format, row), "");
            coupledlg::TextColour(Ctl(format, row), 0xFFFFFFFFu);
        }
    }
    for (const SLabelLook& look : kStandingLooks) {
        ShowCtl(Ctl(look.name), true);
        coupledlg::TextColour(Ctl(look.name), look.text);
        coupledlg::Shadow(Ctl(look.name), look.shadow, 2);
    }
    // A layout without this bar is accepted: the list is then drawn from its first entry and
    // cannot be scrolled.
    if (auto* bar = plutocrat::ScrollBar("PlutocratScrollBar")) {
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CPlutocratSystemDlg::ShowList));
        bar->SetStep(1);
    }
    if (auto* bar = plutocrat::ScrollBar("OldPlutocratScrollBar")) {
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CPlutocratSystemDlg::ShowOldList));
        bar->SetStep(1);
    }
    CreatePage();
    BindClick("PlutocratBtnRank", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnRank));
    ResetCurrentPackage();
    // Sent last, when the handlers are bound and the rows blank, so the reply finds the controls
    // ready.
    StateNetSend(CMsg(kMsgList), 1);
}

// A null message and ids without a case are ignored. Each reader checks the message for errors
// itself, as nothing is validated here.
void CPlutocratSystemDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgListAck: OnListAck(*msg); break;
    case kMsgOldListAck: OnOldListAck(*msg); break;
    case kMsgPlayerAck: OnPlayerAck(*msg); break;
    case kMsgShowItemsAck: OnShowItemsAck(*msg); break;
    case kMsgTagsAck: OnTagsAck(*msg); break;
    case kMsgStickTagAck: OnStickTagAck(*msg); break;
    case kMsgCatalogueAck: OnCatalogueAck(*msg); break;
    case kMsgBangleCounts: OnBangleCountsAck(*msg); break;
    case kMsgBanglePageAck: OnBanglePageAck(*msg); break;
    default: break;
    }
}

// False means the count was refused and out is untouched. A list that breaks off midway still
// returns true with the entries read so far, so callers must take the size of out and not count.
bool CPlutocratSystemDlg::ReadEntries(CMsg& msg, int32_t count, std::vector<SRichListEntry>& out, const char* function)
{
    // Bounds the loop by what the body can hold: 5 entries need at least 50 bytes. The negative
    // test comes first because the cast would turn -1 into a huge number; in 64 bits the product
    // cannot overflow.
    if (count < 0 || uint64_t(count) * kEntryMin > msg.GetRemaining()) {
        plutocrat::Log(function, "list refused: count " + std::to_string(count) + " does not fit the body");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        SRichListEntry entry;
        std::string name;
        msg.Read(entry.rank);
        msg.ReadString(name);
        msg.Read(entry.mPoints);
        // Checked after all three reads, so a half-read entry is never added.
        if (msg.HasError()) {
            plutocrat::Log(function, "list ends after " + std::to_string(i) + " of " + std::to_string(count) + " entries");
            break;
        }
        entry.name = plutocrat::CutName(name, kEntryNameBytes, function);
        out.push_back(std::move(entry));
    }
    return true;
}

// Blanks the rows directly rather than through ShowList, so the medals and the scroll bar's range
// stay as they were. The disabled name buttons keep a click from asking for an empty name.
void CPlutocratSystemDlg::EmptyList()
{
    EnableCtl(Ctl("PlutocratScrollBar"), false);
    EnableCtl(Ctl("PlutocratAddFriends"), false);
    for (int row = 0; row < kRows; ++row) {
        for (const char* format : {"PlutocratNum%d", "PlutocratName%d", "PlutocratMPoint%d"})
            coupledlg::SetText(Ctl(format, row), "");
        EnableCtl(Ctl("PlutocratBtnName%d", row), false);
    }
    coupledlg::SetText(Ctl("PlutocratNowNum"), "");
    coupledlg::SetText(Ctl("PlutocratNowMPoint"), "");
}

// The body holds a result, the count with the player's own points and rank, a second result, the
// top player's look and then the entries. Each part is read only if the one before it was good,
// and an early return leaves m_entries as it was, except for a count of 0, which clears it.
void CPlutocratSystemDlg::OnListAck(CMsg& msg)
{
    int32_t result = -1, count = 0, ownPoints = 0, ownRank = -1;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(count).Read(ownPoints).Read(ownRank);
    if (msg.HasError()) {
        plutocrat::Log("CPlutocratSystemDlg::OnListAck", "list head cut short");
        return;
    }
    // Just 0 means empty; a negative count goes on and is refused by ReadEntries.
    if (count == 0) {
        // No look and no entries follow: the avatar keeps what it showed.
        m_entries.clear();
        m_count = 0;
        EmptyList();
        return;
    }
    // Undoes EmptyList, which may have disabled both after an earlier reply.
    EnableCtl(Ctl("PlutocratScrollBar"), true);
    EnableCtl(Ctl("PlutocratAddFriends"), true);
    int32_t second = -1;
    msg.Read(second);
    if (msg.HasError() || second != 0)
        return;
    // Must come before ReadEntries, as the look precedes the entries in the body. It returns
    // nothing, so a cut message shows only in the message's error state.
    ReadTopLook(msg);
    if (msg.HasError()) {
        plutocrat::Log("CPlutocratSystemDlg::OnListAck", "top player's look cut short");
        return;
    }
    // Read into a local vector, so a refused list does not disturb the one on screen.
    std::vector<SRichListEntry> entries;
    if (!ReadEntries(msg, count, entries, "CPlutocratSystemDlg::OnListAck"))
        return;
    // Vector and count change together: ShowList checks against m_count and then indexes
    // m_entries.
    m_entries = std::move(entries);
    m_count = int32_t(m_entries.size());
    if (auto* bar = plutocrat::ScrollBar("PlutocratScrollBar")) {
        bar->SetRange(0, m_count);
        bar->SetStep(1);
        bar->SetPos(0);
    }
    // Called directly, so the rows are drawn even when the scroll bar is missing.
    ShowList(nullptr, 0);
    // An own rank of -1 stands for not being in the list and is shown as words.
    coupledlg::SetText(Ctl("PlutocratNowNum"), ownRank == -1 ? std::string(kNotRanked) : std::to_string(ownRank));
    coupledlg::SetText(Ctl("PlutocratNowMPoint"), std::to_string(ownPoints));
}

void CPlutocratSystemDlg::ReadTopLook(CMsg& msg)
{
    CPlayerInfo record;
    record.Reset();
    if (!plutocrat::ReadLook(msg, record, "CPlutocratSystemDlg::ReadTopLook"))
        return;
    record.FillDefaultDress();
    // OnBtnAddFriend later reads the name back from this label, so the text is also the button's
    // input.
    coupledlg::SetText(Ctl("PlutocratShowName"), record.m_name);
    plutocrat::ShowAvatar(Ctl("PrizeAvatar"), record);
}

// Unlike OnListAck, this clears the old entries before reading, so a refused or broken reply never
// leaves earlier ones on view. ReadEntries' result can be ignored because the count is taken from
// the vector.
void CPlutocratSystemDlg::OnOldListAck(CMsg& msg)
{
    m_oldEntries.clear();
    int32_t result = -1;
    msg.Read(result);
    if (!msg.HasError() && result == 0) {
        int32_t count = 0;
        msg.Read(count);
        if (!msg.HasError())
            ReadEntries(msg, count, m_oldEntries, "CPlutocratSystemDlg::OnOldListAck");
    }
    // A refusal still switches to the (empty) previous list.
    m_oldCount = int32_t(m_oldEntries.size());
    if (auto* bar = plutocrat::ScrollBar("OldPlutocratScrollBar")) {
        bar->SetRange(0, m_oldCount);
        bar->SetPos(0);
    }
    ShowOldList(nullptr, 0);
    ShowCtl(Ctl("Plutocrat"), false);
    ShowCtl(Ctl("OldPlutocrat"), true);
}

void CPlutocratSystemDlg::ShowList(Ctl2D::CCtlScrollBar*, int32_t p)
{
    ShowCtl(Ctl("Plutocrat2DEFT"), p < 1);
    // The medals stand beside the first three ranks only.
    for (int j = 0; j < kMedals; ++j) {
        // At p = 1 the three pictures get medals 1, 2 and none. The sum is made in 64 bits so that
        // a large p cannot overflow.
        const int64_t medal = int64_t(p) + j;
        plutocrat::ShowPicture(Ctl("No%d", j), medal >= 0 && medal <= 2 ? coupledlg::Named("PlutocratSystem\\No%d.an", int(medal))
                                                                      : std::string("PlutocratSystem\\empty.an"));
    }
    for (int j = 0; j < kRows; ++j) {
        const int64_t index = int64_t(p) + j;
        // With 8 entries and p = 5, rows 0 to 2 show entries 5 to 7 and the other four are blanked
        // with their buttons disabled. A negative index is blank too.
        const bool filled = index >= 0 && index < m_count;
        const SRichListEntry* e = filled ? &m_entries[size_t(index)] : nullptr;
        coupledlg::SetText(Ctl("PlutocratNum%d", j), e ? std::to_string(e->rank) : "");
        coupledlg::SetText(Ctl("PlutocratName%d", j), e ? e->name : "");
        coupledlg::SetText(Ctl("PlutocratMPoint%d", j), e ? std::to_string(e->mPoints) : "");
        EnableCtl(Ctl("PlutocratBtnName%d", j), filled);
    }
}

// Same windowing as ShowList, without medals or name buttons.
void CPlutocratSystemDlg::ShowOldList(Ctl2D::CCtlScrollBar*, int32_t p)
{
    for (int j = 0; j < kRows; ++j) {
        const int64_t index = int64_t(p) + j;
        const SRichListEntry* e = index >= 0 && index < m_oldCount ? &m_oldEntries[size_t(index)] : nullptr;
        coupledlg::SetText(Ctl("OldPlutocratNum%d", j), e ? std::to_string(e->rank) : "");
        coupledlg::SetText(Ctl("OldPlutocratName%d", j), e ? e->name : "");
        coupledlg::SetText(Ctl("OldPlutocratMPoint%d", j), e ? std::to_string(e->mPoints) : "");
    }
}

void CPlutocratSystemDlg::OnBtnClose(int, Ctl2D::ICtlInput*, int)
{
    m_closeFlag = 0;
    CDlgBase::Close();
}

// Calls the base Close, as the override would set the flag to 0. The flag is written afterwards,
// so the dialog must still exist when that call returns.
void CPlutocratSystemDlg::OnBtnRank(int, Ctl2D::ICtlInput*, int)
{
    CDlgBase::Close();
    m_closeFlag = 1;
}

// Only asks; the windows switch in OnOldListAck when the answer arrives.
void CPlutocratSystemDlg::OnBtnOld(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgOldList), 1); }

void CPlutocratSystemDlg::OnBtnOldClose(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("OldPlutocrat"), false);
    ShowCtl(Ctl("Plutocrat"), true);
}

void CPlutocratSystemDlg::OnBtnPageClose(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("PlayPlutocrat"), false);
    ShowCtl(Ctl("Plutocrat"), true);
}

void CPlutocratSystemDlg::OnBtnName(int, Ctl2D::ICtlInput* sender, int)
{
    for (int row = 0; row < kRows; ++row) {
        Ctl2D::CCtlBase* button = Ctl("PlutocratBtnName%d", row);
        // The cast makes both sides the same base pointer before comparing. Without the null test
        // a null sender would match a missing button.
        if (!button || static_cast<Ctl2D::ICtlInput*>(button) != sender)
            continue;
        CMsg msg(kMsgPlayer);
        // The label already holds the name for the current scroll position, so no index into
        // m_entries is needed.
        msg << coupledlg::GetText(Ctl("PlutocratName%d", row));
        StateNetSend(msg, 1);
        return;
    }
}

void CPlutocratSystemDlg::OnBtnAddFriend(int, Ctl2D::ICtlInput*, int)
{
    AskAddFriend(coupledlg::GetText(Ctl("PlutocratShowName")));
}

void CPlutocratSystemDlg::AskAddFriend(const std::string& name)
{
    char question[96];
    // A long name is cut to fit the question only; the message below sends the whole name.
    std::snprintf(question, sizeof question, "是否添加%s为好友", name.c_str());
    // The callback holds its own copy of the name and no pointer to the dialog, so it can run
    // after this function has returned. Any answer other than 1 sends nothing.
    lobbydlg::Notice(3, question, m_alive, [name](int answer) {
        if (answer != 1)
            return;
        CMsg msg(kMsgAddFriend);
        msg << name;
        StateNetSend(msg, 1);
    });
}
