// The family room's side panels and its ways out (one leaving procedure for all), the players
// present with their refresh, the room objects' buttons with their refusals, and the answers
// about the family (details, notice, notice changed, the clock's text).
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "dialog/family/AfficheAmendDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyRoom.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::OwnPlayer;

namespace {
// Runs the room's side panels, its ways out and its buttons, and shows the answers about the
// family. Every way out ends in Leave, which locks the screen, sends 7543 and starts the closing
// effects; OnEffectEnd then marks the leaving as done. A panel change takes two steps as well:
// SwitchPanel records the new panel and starts a closing effect, and the end of that effect lets
// ShowPanelNow open it. The list of players is drawn from the family data, starting at
// m_memberFirst, and is asked for anew with 7585. Requests are built in the shared m_heldMsg,
// which is reset before each use.
constexpr int kRoomPlacesItems = 4;
constexpr int kRoomServicesItems = 5;
constexpr uint16_t kUnknownRoomLevel = 0xFFFF;
// The clock's text: at most 27 bytes.
constexpr size_t kClockTextSize = 28;
constexpr const char* kRoomEmpty = "FamilyRoom\\empty.an";
constexpr const char* kNoFamily = "对不起，您还没有家族！";
constexpr const char* kNoRights = "对不起，您没有相应权限！";

// Without family data the visited family is -1, the same value the requests then carry.
int32_t VisitedFamily()
{
    const CFamilyData* family = CFamilyData::Get();
    return family ? family->m_visitedFamilyId : -1;
}

// 0xFFFF marks a level that is not known. FillMemberList tests for it too, since as a number it
// would pass for a very high level.
std::string RoomLevelText(uint16_t level)
{
    if (level == kUnknownRoomLevel)
        return "???";
    return familycenter::LevelText(level);
}
} // namespace

bool CStateFamilyRoom::InOwnFamily() const
{
    // The family id alone is not enough: m_familyByte must be set as well. The check-in desk and
    // the family bank open on this test, while changing the notice and the furnishing needs
    // HasRoomRights.
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_familyByte && own->m_familyId == VisitedFamily();
}

bool CStateFamilyRoom::HasRoomRights() const
{
    const CPlayerInfo* own = OwnPlayer();
    // The role counts only together with the visited family's id, so the head of one family has no
    // rights in the room of another.
    return own && own->m_familyId == VisitedFamily() && (own->m_familyRole == kDutyHead || own->m_familyRole == 2);
}

// ---- Leaving ------------------------------------------------------------------------------

void CStateFamilyRoom::Leave(int nextState, int hallPage, bool passThrough, int centrePage)
{
    // Only the first way out counts; a further press during the closing effects would send 7543
    // again and could change the target state.
    if (m_leaving)
        return;
    // Until the community hall exists its ways lead to the lobby; a way to a state without a
    // class is refused and the room stays.
    if (nextState == kStateCommunityHall && !CStateFactory::CanCreate(nextState))
        nextState = 3;
    CStateMgr* mgr = CStateMgr::Get();
    // The refusal comes before any hall page, centre page or leaving flag is written, so the room
    // goes on working as before.
    if (!CStateFactory::CanCreate(nextState)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateFamilyRoom::Leave",
                       ("state " + std::to_string(nextState) + ": no state to go to, the room stays").c_str());
        if (mgr) {
            mgr->SetHallFirst(0);
            mgr->ChangeState(nextState); // its refusal notice
        }
        return;
    }
    // A negative page means the caller has no wish, and the value set earlier stays. The way to
    // the family centre passes -1 here and its page as centrePage.
    if (mgr && hallPage >= 0)
        mgr->SetHallPage(hallPage);
    if (mgr && passThrough)
        mgr->SetHallFirst(1);
    CFamilyData* family = CFamilyData::Get();
    if (family && centrePage >= 0)
        family->m_centerPageFromRoom = centrePage;
    m_nextState = nextState;
    m_leaving = true;
    m_changeBgScene = true;
    // The screen takes no input from here on, while the closing effects run.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgLeave);
    m_heldMsg.Write(int32_t(VisitedFamily()));
    StateNetSend(m_heldMsg, 0);
    // The order follows EPanel: the furnishing panel closes with tranwin12, the list with
    // tranwin22, the own figure with tranwin32. A new panel needs its entry here and a wider bound
    // in the next line.
    static const char* const kClosing[3] = {"tranwin12", "tranwin22", "tranwin32"};
    StartEffect(kClosing[m_panel >= 0 && m_panel < 3 ? m_panel : PANEL_SHAPE]);
    StartEffect("tranwin02");
    StartEffect("tranwin42");
    // Of the effects started, tranwin42 is the one whose end completes the leaving in OnEffectEnd,
    // so its presence is what has to be checked.
    CQelUIMgr* ui = CQelUIMgr::Get();
    // A layout without the leaving effect leaves on the next frame.
    if (!ui || !ui->FindEffect("tranwin42"))
        m_leaveDone = true;
}

void CStateFamilyRoom::OnReturnToHall(int, ICtlInput*, int)
{
    Leave(kStateCommunityHall, 11, false, -1);
}

void CStateFamilyRoom::OnBtnFamilyCenter(int, ICtlInput*, int)
{
    // This way and OnBtnMyFamily lead to the same state; only the centre page differs, 1 here and
    // 2 there.
    Leave(kStateFamilyCenter, -1, false, 1);
}

void CStateFamilyRoom::OnBtnMyFamily(int, ICtlInput*, int)
{
    const CPlayerInfo* own = OwnPlayer();
    // Both a family name and a set m_familyByte are needed; a player with only one of them gets
    // the notice and stays.
    if (!own || !own->m_familyName[0] || !own->m_familyByte) {
        lobbyui::Notice(1, kNoFamily);
        return;
    }
    Leave(kStateFamilyCenter, -1, false, 2);
}

void CStateFamilyRoom::OnBtnFamilyShop(int, ICtlInput*, int)
{
    Leave(kStateFamilyShop, -1, false, -1);
}

int CStateFamilyRoom::ItemOfKind(ICtlInput* sender, const char* format, int count) const
{
    // The sender is compared by its control, looked up under each numbered name: for
    // "DisposalType%d" the control DisposalType2 gives 2. No sender, a sender without a control
    // and a foreign control all give -1. The furnishing panel uses this as well.
    for (int i = 0; i < count; ++i)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(lobbyui::Format(format, i).c_str()))
            return i;
    return -1;
}

void CStateFamilyRoom::ShowPlacesMenu(int, ICtlInput*, int)
{
    // The last argument lists the items to disable and has to agree with the items OnPlacesItem
    // leaves to its default case.
    familycenter::ShowHallMenu(true, [this] { return MakeDelegate(this, &CStateFamilyRoom::OnPlacesItem); }, {3});
}

void CStateFamilyRoom::ShowServicesMenu(int, ICtlInput*, int)
{
    // Items 0, 1 and 4 are disabled here, so OnServicesItem handles only 2 and 3.
    familycenter::ShowHallMenu(false, [this] { return MakeDelegate(this, &CStateFamilyRoom::OnServicesItem); }, {0, 1, 4});
}

void CStateFamilyRoom::OnPlacesItem(int, ICtlInput* sender, int)
{
    switch (ItemOfKind(sender, "Apply_Pop%d", kRoomPlacesItems)) {
    case 0: Leave(kStateCommunityHall, 34, false, -1); break;
    case 1: Leave(kStateCommunityHall, 31, false, -1); break;
    // The one way with passThrough set: the hall page is stored and the hall-first mark raised
    // although the target state is the house.
    case 2: Leave(kStateMyHouse, 32, true, -1); break;
    default: break; // item 3 is disabled
    }
}

void CStateFamilyRoom::OnServicesItem(int, ICtlInput* sender, int)
{
    switch (ItemOfKind(sender, "Formal_Pop%d", kRoomServicesItems)) {
    case 2: Leave(kStateCommunityHall, 35, false, -1); break;
    case 3: Leave(kStateCommunityHall, 33, false, -1); break;
    default: break; // items 0, 1 and 4 are disabled
    }
}

// ---- Panels ---------------------------------------------------------------------------------

void CStateFamilyRoom::SwitchPanel(int panel, const char* closing)
{
    // m_panel names the new panel at once, while the old window stays visible until the closing
    // effect ends. Code that reads m_panel in between already sees the new value.
    m_prevPanel = m_panel;
    m_panel = panel;
    // Choosing the open panel again starts no effect, so its window does not close and reopen.
    if (m_panel == m_prevPanel)
        return;
    StartEffect(closing);
}

void CStateFamilyRoom::OnEffectEnd(CEftBase* effect)
{
    if (!effect)
        return;
    const std::string name = effect->GetName();
    // While leaving, the end of a panel's closing effect must not open a panel again; only
    // tranwin42 matters then.
    if (m_leaving) {
        if (name == "tranwin42")
            m_leaveDone = true;
        return;
    }
    // Any of the three closing effects will do, since ShowPanelNow goes by m_panel and not by the
    // effect that ended.
    if (name == "tranwin12" || name == "tranwin22" || name == "tranwin32")
        ShowPanelNow();
}

void CStateFamilyRoom::ShowPanelNow()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Each panel resets its own closing effect before its opening one starts; an effect the layout
    // lacks is passed over.
    auto reset = [ui](const char* name) {
        if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr)
            effect->Reset();
    };
    Show(Find("DisposalWin"), m_panel == PANEL_DISPOSAL);
    Show(Find("HouseListWin"), m_panel == PANEL_LIST);
    Show(Find("HouseUserShape"), m_panel == PANEL_SHAPE);
    switch (m_panel) {
    case PANEL_DISPOSAL:
        lobbyui::Check(Find("RoomDisposal"), true);
        reset("tranwin12");
        StartEffect("tranwin11");
        break;
    case PANEL_LIST:
        reset("tranwin22");
        StartEffect("tranwin21");
        break;
    // The own figure is also the fallback, as it is in Leave.
    default:
        lobbyui::Check(Find("RoomDisposal"), false);
        reset("tranwin32");
        StartEffect("tranwin31");
        break;
    }
}

void CStateFamilyRoom::OnBtnRoomList(int, ICtlInput*, int)
{
    // The list opens on its first page with the records already held; new ones are asked for only
    // by the update button.
    m_memberFirst = 0;
    FillMemberList();
    SwitchPanel(PANEL_LIST, "tranwin32");
}

void CStateFamilyRoom::OnBtnUserShape(int, ICtlInput*, int)
{
    SwitchPanel(PANEL_SHAPE, "tranwin22");
}

// ---- The players present ----------------------------------------------------------------------

void CStateFamilyRoom::FillMemberList()
{
    const CFamilyData* family = CFamilyData::Get();
    // The reference below binds to this empty list when there is no family data, so it has to live
    // as long as the function.
    const std::vector<CFamilyRoomMember> none;
    const std::vector<CFamilyRoomMember>& present = family ? family->m_roomMembers : none;
    const int32_t count = int32_t(present.size());
    // With 23 players and m_memberFirst at 20 this shows page 3, and the total is (23 + 9) / 10 =
    // 3. An empty list still shows page 1 of 1.
    lobbyui::SetText(Find("curpage"), std::to_string(m_memberFirst / kRowsPerPage + 1));
    lobbyui::SetText(Find("totalpage"), std::to_string(count == 0 ? 1 : (count + kRowsPerPage - 1) / kRowsPerPage));
    CCtlReportList* list = lobbyui::List("memberlist");
    if (!list)
        return;
    list->DeleteAllItems();
    list->UpdateScrollRange();
    const bool formal = OwnPlayer() && OwnPlayer()->m_familyByte == 1;
    // The rows run from m_memberFirst to the last record and do not stop after kRowsPerPage, which
    // only sets the paging step and the page numbers.
    for (int32_t i = m_memberFirst; i >= 0 && i < count; ++i) {
        const CFamilyRoomMember& player = present[size_t(i)];
        const int row = list->InsertItem("", 0);
        if (row < 0)
            return;
        familycenter::SetCellPicture(list, row, 0, lobbyui::Format("FamilyRoom\\sex%d.an", int(player.m_sex)), kRoomEmpty);
        // A duty picture needs two things: the listed player belongs to the visited family, and
        // the own player's m_familyByte is 1. Otherwise the picture for another family stands in
        // its place.
        const bool ownDuty = player.m_familyId == VisitedFamily() && formal;
        familycenter::SetCellPicture(list, row, 1,
                                     ownDuty ? lobbyui::Format("FamilyRoom\\duty%d.an", int(player.m_duty))
                                             : std::string("FamilyRoom\\otherfamily.an"),
                                     kRoomEmpty);
        const bool star = player.m_level != kUnknownRoomLevel && player.m_level > familycenter::kStarLevel;
        familycenter::SetCell(list, row, 2, player.m_name, star ? familycenter::kStarNameColour : 0);
        familycenter::SetCell(list, row, 3, RoomLevelText(player.m_level));
    }
}

void CStateFamilyRoom::OnRoomMembersAck()
{
    const CFamilyData* family = CFamilyData::Get();
    // While the family data marks the list as incomplete nothing is redrawn and the update button
    // stays disabled; the answer that completes the list does both.
    if (!family || family->m_roomMembersIncomplete)
        return;
    lobbyui::Enable(Find("updatelist"), true);
    m_memberFirst = 0;
    FillMemberList();
}

void CStateFamilyRoom::OnBtnUpdateList(int, ICtlInput*, int)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    // Without a clock there is no waiting time and the request goes out.
    if (clock && !clock->IsElapsed(&m_refreshStamp, kRefreshMs, true)) {
        lobbyui::Notice(1, "您的点击速度太快，请休息一下");
        m_refreshStamp = 0;
        return;
    }
    // The old records go before the request, so the answer does not add to them. The rows on
    // screen stay until OnRoomMembersAck redraws them.
    if (CFamilyData* family = CFamilyData::Get())
        family->m_roomMembers.clear();
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgRoomMembers);
    StateNetSend(m_heldMsg, 0);
    m_memberFirst = 0;
    // Disabled until the complete list has arrived, so no second request can start from this
    // button while one is open.
    lobbyui::Enable(Find("updatelist"), false);
}

void CStateFamilyRoom::OnBtnListPageUp(int, ICtlInput*, int)
{
    // The first record moves in steps of kRowsPerPage from 0, so testing for 0 is enough to keep
    // it from going negative.
    if (m_memberFirst == 0)
        return;
    m_memberFirst -= kRowsPerPage;
    FillMemberList();
}

void CStateFamilyRoom::OnBtnListPageDown(int, ICtlInput*, int)
{
    const CFamilyData* family = CFamilyData::Get();
    // With 20 players the first page can move on, as 10 is not above 19, but the second cannot, as
    // 20 is. With 21 players a third page opens for the last one. An empty list never moves.
    const int32_t count = family ? int32_t(family->m_roomMembers.size()) : 0;
    // The last page holds the record count - 1.
    if (m_memberFirst + kRowsPerPage > count - 1)
        return;
    m_memberFirst += kRowsPerPage;
    FillMemberList();
}

void CStateFamilyRoom::OnMemberRightClick(ICtlInput*, int row)
{
    // Column 2 is where FillMemberList puts the name; a row without one opens nothing.
    const std::string name = familycenter::CellText(lobbyui::List("memberlist"), row, 2);
    if (name.empty())
        return;
    CFamilyData* family = CFamilyData::Get();
    // The record is looked up among the family's members, so a visitor from elsewhere may have
    // none and the dialog then gets 1 as the sex.
    const CFamilyMember* record = family ? family->FindMember(name.c_str()) : nullptr;
    // The old dialog is destroyed before the new one is made; the second reset alone would build
    // the new one while the old still lives.
    m_dialogs[SLOT_PLAYER_INFO].reset();
    m_dialogs[SLOT_PLAYER_INFO].reset(MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg",
                                                      name.c_str(), record ? int(record->m_sex) : 1));
}

void CStateFamilyRoom::OnChatListClick(ICtlInput*, int row)
{
    CCtlBase* list = Find("AllChatList");
    // The list of all lines comes first, and the friends' list is used only when that one is
    // missing or disabled. The row belongs to whichever list is chosen.
    if (!list || list->IsDisabled())
        list = Find("FriendChatList");
    if (!list || list->IsDisabled() || !LobbyLinks().chat.lineSender)
        return;
    const std::string name = LobbyLinks().chat.lineSender(list, row);
    const CPlayerInfo* own = OwnPlayer();
    // A click on one's own line does not address oneself.
    if (name.empty() || (own && name == own->m_name))
        return;
    if (auto* edit = dynamic_cast<CCtlEdit*>(Find("ChatEdit"))) {
        // This replaces whatever was typed so far, and the focus lets the player write on right
        // after the name.
        edit->SetText(("[" + name + "] ").c_str());
        edit->TakeFocus();
    }
}

void CStateFamilyRoom::OnShortcutKey(int key, ICtlInput*, int)
{
    if (LobbyLinks().chat.historyKey)
        LobbyLinks().chat.historyKey(key);
}

// ---- The room objects -----------------------------------------------------------------------

void CStateFamilyRoom::OnBtnMessageBoard(int, ICtlInput*, int)
{
    // The message board opens for visitors as well; the check-in desk and the bank refuse them.
    OpenLinked(SLOT_BOARD, FamilyRoomLinks().messageBoard, "CMessageBoardDlg");
}

void CStateFamilyRoom::OnBtnCheckIn(int, ICtlInput*, int)
{
    if (!InOwnFamily()) {
        lobbyui::Notice(1, "对不起，无法查看其它家族点将台！");
        return;
    }
    OpenLinked(SLOT_CHECK_IN, FamilyRoomLinks().checkIn, "CCheckInDlg");
}

void CStateFamilyRoom::OnBtnFortune(int, ICtlInput*, int)
{
    if (!InOwnFamily()) {
        lobbyui::Notice(1, "对不起，无法查看其它家族金库！");
        return;
    }
    OpenLinked(SLOT_FORTUNE, FamilyRoomLinks().fortune, "CFamilyFortuneDlg");
}

void CStateFamilyRoom::OnBtnAfficheAmend(int, ICtlInput*, int)
{
    if (!HasRoomRights()) {
        lobbyui::Notice(1, kNoRights);
        return;
    }
    m_dialogs[SLOT_AFFICHE].reset(new CAfficheAmendDlg);
}

void CStateFamilyRoom::OnBtnClock(int, ICtlInput*, int)
{
    // The button itself shows nothing; the text comes with 2105 and is shown by OnClockTextAck.
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgClock);
    StateNetSend(m_heldMsg, 0);
}

void CStateFamilyRoom::OnBtnBadgeExchange(int, ICtlInput*, int)
{
    lobbyui::Check(Find("BadgeExchange"), true);
    OpenLinked(SLOT_BADGE, FamilyRoomLinks().badgeExchange, "CBadgeExchangeDlg");
}

void CStateFamilyRoom::OpenEventInquiries(int, ICtlInput*, int)
{
    // As with the player information, the old dialog goes first, so two never exist at once.
    m_dialogs[SLOT_EVENT_INQUIRIES].reset();
    const auto& maker = LobbyLinks().dialogs.eventInquiries;
    // A maker set in the lobby links takes precedence over the built-in dialog.
    m_dialogs[SLOT_EVENT_INQUIRIES].reset(maker ? maker() : new CEventInquiresDlg);
}

// ---- Answers ----------------------------------------------------------------------------------

void CStateFamilyRoom::OnClockTextAck(CMsg& msg)
{
    std::string raw;
    msg.ReadString(raw);
    if (msg.HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateFamilyRoom::OnClockTextAck", "an answer without its text shows nothing");
        return;
    }
    // One of the 28 bytes is the closing zero, so a text of 40 bytes is cut to 27 at most before
    // it is shown.
    char text[kClockTextSize] = {};
    CopyTextCut(text, sizeof(text), raw.c_str());
    lobbyui::Notice(1, text);
}

void CStateFamilyRoom::OnAfficheChangeAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyRoom::OnAfficheChangeAck", result))
        return;
    // Success carries no text, so the board keeps the old notice until the request below is
    // answered with 7594. Results other than 0, -1 and -2 show nothing.
    if (result == 0) {
        lobbyui::Notice(1, "公告已修改");
        m_heldMsg.Reset();
        m_heldMsg.ID(kMsgNotice);
        StateNetSend(m_heldMsg, 0);
    } else if (result == -1) {
        lobbyui::Notice(1, "您不是族长，不可以修改");
    } else if (result == -2) {
        lobbyui::Notice(1, "您输入的字符过长");
    }
}

void CStateFamilyRoom::OnFamilyInfoAck(CMsg& msg)
{
    CFamilyInfo record;
    int32_t result = 0;
    // The details go into a local record and from there to the labels only; an answer that cannot
    // be read leaves the labels as they are.
    if (!ReadFamilyDetails(msg, &result, record))
        return;
    lobbyui::SetText(Find("ListFamilyname"), record.m_name);
    lobbyui::SetText(Find("ListFamilyShaikh"), record.m_leaderName);
    lobbyui::SetText(Find("ListFamilyPopulation"), std::to_string(record.m_memberCount));
    lobbyui::SetText(Find("ListFamilyPop"), std::to_string(record.m_popularity));
}

void CStateFamilyRoom::OnAfficheTextAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyRoom::OnAfficheTextAck", result))
        return;
    if (result == -1) {
        lobbyui::Notice(1, "数据库错误");
        return;
    }
    if (result == 1) {
        lobbyui::Notice(1, "当前家族信息错误");
        return;
    }
    // The text is read only after result 0; with any other result the stored notice and the board
    // stay unchanged.
    if (result != 0)
        return;
    std::string raw;
    msg.ReadString(raw);
    CFamilyData* family = CFamilyData::Get();
    if (family)
        family->SetNotice(raw.c_str()); // cut to its field on a whole character
    // The stored notice is taken back after the cut, so the board shows the same text that
    // ShowVariant later gets through RoomNotice. The raw text is used only without family data.
    const char* notice = family ? family->GetNotice() : "";
    // The text is cleared in all variants and then set in the one that m_shownVariant names, which
    // keeps the hidden boards empty.
    for (int v = 0; v < familyroom::kObjectKinds[familyroom::KIND_NOTICE].variants; ++v)
        lobbyui::SetText(Find(lobbyui::Format("affichedetail%d", v).c_str()), "");
    lobbyui::SetText(Find(lobbyui::Format("affichedetail%d", m_shownVariant[familyroom::KIND_NOTICE]).c_str()),
                     family ? notice : raw);
}
