// The partner team page: its creation, the team page, the prize columns and their paging.
#include "dialog/partner/PartnerInfoDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PartnerPrize.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PartnerTeamRecord.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/FriendNamePicker.h"
#include "dialog/partner/PartnerDlgSupport.h"
#include "dialog/playerinfo/PlayerTextTables.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

// Requests the team record when the page is built, then fills the page when the answer arrives
// through OnNetMsg. OnTeamInfoAck orders the two members captain first and passes display copies
// to FillTeamPage, which sets the stars, names, commands, dancers and prizes and gives input back.
// The prize columns are a window of three onto the prize list: m_pageEnd is the index in the last
// column, and FillPrizePage rewrites m_exchangeable for the columns then in view. Paging and
// column selection both read that array afterwards, so the refill has to come before the exchange
// button is set. Controls are found by numbered names, so the numbers used here must match the
// layout.
const char* const CPartnerInfoDlg::kPrizeNameTable[kPrizeNames] = {
    "绿钻", "双绿钻", "超绿钻", "红钻", "双红钻", "超红钻", "银钻", "双银钻", "超银钻", "金钻", "双金钻", "超金钻", "天使",
};

namespace {

constexpr const char* kSource = ".\\Dialog\\PartnerInfoDlg";
constexpr int kMatchLobbyState = 4;
constexpr uint16_t kMatchServer = 7;
// Two-line name lines sit at 125; special levels use 118, seven units higher.
constexpr int kLineY = 125, kSpecialLineY = 118;

// Finds a layout control by prefix and number, so ("btn_tip", 2) looks up "btn_tip2". The buffer
// holds 31 characters plus the terminator; a longer name would be cut by snprintf and match the
// wrong control or none.
Ctl2D::CCtlBase* Numbered(const char* prefix, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%d", prefix, n);
    return FindDlgCtl(name);
}

void SetText(Ctl2D::CCtlBase* c, const std::string& text)
{
    lobbyui::SetText(c, text);
}

void Log(int line, const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, line, function, text);
}

const CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// A missing control and a control of another type both come back as null, so callers have one test
// to make.
Ctl2D::CCtlAvtShow* AvtShow(Ctl2D::CCtlBase* c)
{
    return dynamic_cast<Ctl2D::CCtlAvtShow*>(c);
}

} // namespace

// The module owns the points-to-level rule; the prize lock in FillPrizePage compares prize indexes
// with this result.
int32_t CPartnerInfoDlg::LevelOfPoints(uint16_t points)
{
    return CPartnerTeamMgr::TeamLevelOf(points);
}

int32_t CPartnerInfoDlg::StarsOfPoints(uint16_t points)
{
    // The cast drops the fraction, and the added 1 gives even a team without points one star. 99
    // points give 0.99 + 1, so 1 star; 100 give 1.001 + 1, so 2; 900 give 10. Higher values go
    // past ten, and the caller's loop over ten labels caps them.
    return int32_t(float(points) / 99.9f + 1.0f);
}

CPartnerInfoDlg::CPartnerInfoDlg()
{
    SetEffects(1, 1, 1);
    // The dialog's pictures are a folder of their own, loaded while it lives.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kFolder, 0);
}

// Clears the shared alive flag first, so a holder of a copy of the pointer can tell that the
// dialog is gone. The picture folder loaded in the constructor is then unloaded.
CPartnerInfoDlg::~CPartnerInfoDlg()
{
    *m_alive = false;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kFolder);
    ReleaseDialogLayer();
}

Ctl2D::CCtlBase* CPartnerInfoDlg::Button(int n) const
{
    return Numbered("btn", n);
}

Ctl2D::CCtlBase* CPartnerInfoDlg::Label(int n) const
{
    return Numbered("lbl", n);
}

// Switches just the dancers and the three prize previews; the other controls keep their state.
void CPartnerInfoDlg::ShowContents()
{
    ShowCtl(FindDlgCtl("avt_show"), true);
    for (int i = 0; i < kColumns; ++i)
        ShowCtl(Numbered("eft", i), true);
}

void CPartnerInfoDlg::HideContents()
{
    ShowCtl(FindDlgCtl("avt_show"), false);
    for (int i = 0; i < kColumns; ++i)
        ShowCtl(Numbered("eft", i), false);
}

// The model views are hidden before the base dialog closes. Every close made by this page's own
// code goes through the same two steps.
void CPartnerInfoDlg::Close()
{
    HideContents();
    CDlgBase::Close();
}

void CPartnerInfoDlg::OnBtnClose(int, Ctl2D::ICtlInput*, int)
{
    Close();
}

void CPartnerInfoDlg::Create()
{
    // The layout and the pictures below are looked up in this package, so it stays current until
    // ResetCurrentPackage near the end.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->GetPic(kGems, &m_gems);
        char name[64];
        // Pictures 191 to 195 land in m_levelPics[0] to [4]; FillNameLine indexes them with level
        // - 191.
        for (int n = 0; n < 5; ++n) {
            std::snprintf(name, sizeof name, "Partner\\PartnerInfoDlg\\level_pic%d.an", 191 + n);
            pics->GetPic(name, &m_levelPics[n]);
        }
    }
    using Handler = void (CPartnerInfoDlg::*)(int, Ctl2D::ICtlInput*, int);
    // The position in this array is the button number: entry 3 serves "btn3". Entries 8 and 9
    // share OnBtnPage, which tells them apart by the sender's number. Reordering the array rewires
    // the buttons.
    const Handler handlers[kButtons] = {
        &CPartnerInfoDlg::OnBtnClose,      &CPartnerInfoDlg::OnBtnSignUp, &CPartnerInfoDlg::OnBtnCancelSignUp,
        &CPartnerInfoDlg::OnBtnTransferCaptain, &CPartnerInfoDlg::OnBtnDisband, &CPartnerInfoDlg::OnBtnLeave,
        &CPartnerInfoDlg::OnBtnInvite,     &CPartnerInfoDlg::OnBtnKick,   &CPartnerInfoDlg::OnBtnPage,
        &CPartnerInfoDlg::OnBtnPage,       &CPartnerInfoDlg::OnBtnExchange,
    };
    for (int n = 0; n < kButtons; ++n)
        if (Ctl2D::CCtlBase* button = Button(n))
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handlers[n]));
    // Back is off because the first page starts at prize 0, and exchange is off until a column is
    // selected.
    EnableCtl(Button(8), false);
    EnableCtl(Button(10), false);
    for (int j = 0; j < kColumns; ++j) {
        if (Ctl2D::CCtlBase* column = Numbered("btn_tip", j))
            column->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPartnerInfoDlg::OnSelectColumn));
        ShowCtl(Numbered("eft", j), false);
        ShowCtl(Numbered("blackbg", j), false);
        char caption[32];
        std::snprintf(caption, sizeof caption, "caption%d", j);
        SetText(FindDlgCtl(caption), "兑换需要拥有：");
    }
    // Hides the third requirement slot of each column (pictures 23, 26, 29 and numbers 32, 35, 38)
    // and the three selection marks 40 to 42.
    for (int n : {23, 26, 29, 32, 35, 38, 40, 41, 42})
        ShowCtl(Label(n), false);
    for (int n : {14, 15})
        lobbyui::SetTextColour(Label(n), kNameLineColour);
    ShowCtl(FindDlgCtl("win_invite"), false);
    ShowCtl(FindDlgCtl("win_friend_lst"), false);
    BindClick("friend", MakeDelegate(this, &CPartnerInfoDlg::OnBtnFriendList));
    BindClick("invite_ok", MakeDelegate(this, &CPartnerInfoDlg::OnInviteButtons));
    BindClick("invite_cancel", MakeDelegate(this, &CPartnerInfoDlg::OnInviteButtons));
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("friend_list")))
        list->m_clickHandlers.Add(MakeDelegate(this, &CPartnerInfoDlg::OnFriendPicked));
    if (Ctl2D::CCtlAvtShow* show = AvtShow(FindDlgCtl("avt_show"))) {
        show->m_vFramePos[0] = 0.0f;
        show->m_vFramePos[1] = -4.0f;
        show->m_vFramePos[2] = 50.0f;
        show->m_fFrameScale = 2.4f;
    }
    FillFriendList();
    ResetCurrentPackage();
    // Asks for the team record; the reply comes back through OnNetMsg to OnTeamInfoAck, which
    // fills the page.
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->RequestTeamInfo();
    // The page stays closed to input until the team record has filled it.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableDialogScreen(false);
}

// Keeps the invite window modal over the page: while it is visible the page is disabled. Once it
// is gone, the friend list is hidden with it and the page is enabled again, whichever way the
// invite window was closed.
void CPartnerInfoDlg::Update()
{
    Ctl2D::CCtlBase* invite = FindDlgCtl("win_invite");
    Ctl2D::CCtlBase* page = FindDlgCtl("win_partner_info");
    if (invite && invite->IsVisible()) {
        EnableCtl(page, false);
        return;
    }
    ShowCtl(FindDlgCtl("win_friend_lst"), false);
    EnableCtl(page, true);
}

void CPartnerInfoDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    // The message serves only as a signal here. The handlers take the result and the record from
    // the team module, which has to process the message before this dialog does.
    switch (msg->GetID()) {
    // A new item list can change which prizes the team qualifies for, so only the prize columns
    // are refilled.
    case kMsgItemList:
        if (team)
            FillPrizePage(team->GetTeam());
        break;
    case CPartnerTeamMgr::kMsgTeamInfoAck: OnTeamInfoAck(); break;
    case CPartnerTeamMgr::kMsgHandOverAck: OnTransferAck(); break;
    case CPartnerTeamMgr::kMsgDisbandAck: OnDisbandAck(); break;
    case CPartnerTeamMgr::kMsgInviteAck: OnInviteAccepted(); break;
    case CPartnerTeamMgr::kMsgKickAck: OnKickAck(); break;
    case CPartnerTeamMgr::kMsgExchangeAck: OnExchangeAck(); break;
    case CPartnerTeamMgr::kMsgSignUpAck: OnSignUpAck(); break;
    case CPartnerTeamMgr::kMsgCancelSignUpAck: OnCancelSignUpAck(); break;
    case CPartnerTeamMgr::kMsgLeaveAck: OnLeaveAck(); break;
    case CPartnerTeamMgr::kMsgDisbanded:
        HideContents();
        CDlgBase::Close();
        break;
    default: break;
    }
}

void CPartnerInfoDlg::OnTeamInfoAck()
{
    CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    if (!team)
        return;
    // -1 closes the page with a fixed notice and -3 with the text the module kept. Any other
    // result goes on to fill the page.
    const int32_t result = team->GetLastResult();
    if (result == -1) {
        partnerdlg::Tell("您所在的队伍已经解散或被队长踢除，请与大厅再次单击“搭档”以建立搭档队伍或等待其他玩家的邀请，谢谢！");
        Close();
        return;
    }
    if (result == -3) {
        partnerdlg::Tell(team->GetLastText());
        Close();
        return;
    }
    const PartnerTeamRecord& rec = team->GetTeam();
    const CPlayerInfo* own = OwnRecord();
    const CPlayerInfo* partner = rec.partner.get();
    // The captain goes first. If the own name is not the captain's, the partner takes the first
    // place and the player the second. Without an own record the partner is first and the second
    // place stays empty.
    const bool ownFirst = own && std::string(own->m_name) == rec.captain;
    const CPlayerInfo* first = ownFirst ? own : partner;
    const CPlayerInfo* second = ownFirst ? partner : own;
    // Copies for display: the special worn items give way to their plain forms.
    m_first = first ? std::make_unique<CPlayerInfo>(*first) : nullptr;
    m_second = second ? std::make_unique<CPlayerInfo>(*second) : nullptr;
    // Only the copies are changed, so the records held by the player and team modules keep the
    // items really worn.
    for (CPlayerInfo* r : {m_first.get(), m_second.get()})
        if (r)
            ReplaceSpecialWingItem(*r);
    FillTeamPage(rec, m_first.get(), m_second.get());
}

void CPartnerInfoDlg::FillTeamPage(const PartnerTeamRecord& team, const CPlayerInfo* first, const CPlayerInfo* second)
{
    // 1. The stars (at most the ten labels).
    const int32_t stars = StarsOfPoints(team.points);
    // Labels 2 to 11 are the stars; the ones past the count are hidden, so a refill with fewer
    // points also takes stars away.
    for (int i = 0; i < kStars; ++i)
        ShowCtl(Label(2 + i), i < stars);
    // 2. Names, counters, points.
    SetText(Label(0), std::string(team.teamName, strnlen(team.teamName, sizeof team.teamName)));
    // The names are fixed-size arrays; strnlen stops at the array's end even when a name fills it
    // without a terminator.
    SetText(Label(12), std::string(team.captain, strnlen(team.captain, sizeof team.captain)));
    SetText(Label(13), team.member[0] ? std::string(team.member, strnlen(team.member, sizeof team.member)) : "暂无搭档");
    ShowCounters(team);
    // 65535 marks points that are not known and is shown as question marks, not as a number.
    SetText(Label(1), team.points == kUnknownPoints ? std::string("???") : std::to_string(team.points));
    // 3. The commands.
    EnableCommands(team);
    // 4, 5. The dancers and their name lines.
    ShowMembers(first, second);
    // Without a record for the first member, the captain's name from the team record is used with
    // the unknown level.
    if (first)
        FillNameLine(14, "levelEmblem", first->m_name, first->m_level);
    else
        FillNameLine(14, "levelEmblem", team.captain, kUnknownLevel);
    if (first && second) {
        ShowCtl(Label(15), true);
        FillNameLine(15, "levelEmblemMember", second->m_name, second->m_level);
    } else {
        ShowCtl(Label(15), false);
    }
    // 6. The prizes; the page takes input again.
    FillPrizePage(team);
    // Undoes the input lock set at the end of Create, after all parts of the page are filled.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableDialogScreen(true);
}

void CPartnerInfoDlg::ShowCounters(const PartnerTeamRecord& team)
{
    SetText(Label(16), lobbyui::Format("X %d", team.exchange1));
    SetText(Label(17), lobbyui::Format("X %d", team.exchange2));
}

// Sets the team commands by role. The captain gets dissolve in place of leave, the member leave in
// place of dissolve, and a signed-up team has its commands disabled. A name matching neither role
// leaves the buttons as they were.
void CPartnerInfoDlg::EnableCommands(const PartnerTeamRecord& team)
{
    const CStateMgr* states = CStateMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    if ((states && states->GetCurrentStateId() == kMatchLobbyState) || (room && room->lineKind == kMatchServer)) {
        // In the match lobby or on a match server all team commands, 1 to 7, are off. Close,
        // paging and exchange (0, 8, 9 and 10) are not touched here.
        for (int n = 1; n <= 7; ++n)
            EnableCtl(Button(n), false);
        return;
    }
    const CPlayerInfo* own = OwnRecord();
    const CPartnerTeamMgr* module = CPartnerTeamMgr::Get();
    const bool signedUp = module && module->IsSignedUp() != 0;
    const bool hasMember = team.member[0] != 0;
    const std::string name = own ? own->m_name : "";
    if (!name.empty() && name == team.captain) {
        ShowCtl(Button(5), false);
        ShowCtl(Button(4), true);
        EnableCtl(Button(4), !signedUp);
        ShowCtl(Button(1), true);
        EnableCtl(Button(1), !signedUp);
        ShowCtl(Button(2), false);
        // Handing over and removing need a member, while inviting needs the place to be free, so
        // buttons 3 and 7 are never enabled together with 6.
        EnableCtl(Button(3), hasMember && !signedUp);
        EnableCtl(Button(7), hasMember && !signedUp);
        EnableCtl(Button(6), !hasMember && !signedUp);
    } else if (!name.empty() && name == team.member) {
        ShowCtl(Button(5), true);
        EnableCtl(Button(5), !signedUp);
        ShowCtl(Button(4), false);
        ShowCtl(Button(1), true);
        EnableCtl(Button(1), false);
        ShowCtl(Button(2), false);
        for (int n : {3, 6, 7})
            EnableCtl(Button(n), false);
    }
}

void CPartnerInfoDlg::ShowMembers(const CPlayerInfo* first, const CPlayerInfo* second)
{
    Ctl2D::CCtlAvtShow* show = AvtShow(FindDlgCtl("avt_show"));
    // Without a first member the view is left as it is; the models are cleared only once there is
    // something to put in their place.
    if (!show || !first)
        return;
    // The avatars are built from this package, so it must be current during the CreatePlayerAvatar
    // calls and is reset after them.
    SetCurrentPackage("Datas\\Avatar.bin");
    show->ClearModels();
    if (second) {
        CAvatarModel* a = CreatePlayerAvatar(*first, true, true, false);
        CAvatarModel* b = CreatePlayerAvatar(*second, true, true, false);
        // Two members of one gender use the pair view with its own motion and keep captain-first
        // order. A mixed team uses the couple view.
        if (first->m_gender == second->m_gender) {
            uint8_t mode = kViewPair;
            show->SetAvatarPair(a, b, mode, first->m_gender);
            show->SetViewMode(kViewPair);
            show->SetMotion(kMotionPair, true);
        } else {
            // The couple shows the man first.
            const bool firstMale = first->m_gender == 1;
            // Gender 1 is the man. With a woman as captain, a is hers and b is his, so the call
            // receives b, a.
            show->SetCoupleView(firstMale ? a : b, firstMale ? b : a, 1);
            show->SetViewMode(kViewPair);
        }
    } else {
        show->SetAvatar(CreatePlayerAvatar(*first, true, true, false), first->m_gender);
        show->SetViewMode(kViewAlone);
        show->SetMotion(kMotionAlone, true);
    }
    ResetCurrentPackage();
}

// Writes one member's name and level and sets the emblem beside it. Colour, position and emblem
// are set on every call, so nothing remains from a member shown earlier.
void CPartnerInfoDlg::FillNameLine(int label, const char* emblem, const char* name, uint16_t level)
{
    Ctl2D::CCtlBase* line = Label(label);
    Ctl2D::CCtlBase* picture = FindDlgCtl(emblem);
    std::string text;
    int y = kLineY;
    lobbyui::SetTextColour(line, kNameLineColour);
    // Levels 191 to 195 show the name alone, with the level as a picture: 193 takes
    // m_levelPics[2].
    if (level >= 191 && level <= 195) {
        text = name;
        y = kSpecialLineY;
        lobbyui::SetFrames(picture, m_levelPics[level - 191]);
    } else {
        // The unknown level, 65535, must be tested before the range above 195, or it would be
        // shown as S65340. A real level of 200 becomes S5.
        if (level == kUnknownLevel)
            text = lobbyui::Format("%s\nLevel: %s", name, "???");
        else if (level > 195) {
            text = lobbyui::Format("%s\nLevel: S%d", name, level - 195);
            y = kSpecialLineY;
            lobbyui::SetTextColour(line, kSuperLevelColour);
        } else
            text = lobbyui::Format("%s\nLevel: %d", name, level);
        lobbyui::SetFrames(picture, lobbyui::Frames(kEmptyEmblem));
    }
    SetText(line, text);
    if (line)
        line->m_y = y;
}

// Gives 0 without a team module or prize table, which keeps the forward button off.
int32_t CPartnerInfoDlg::PrizeCount() const
{
    const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    const CPartnerPrizeTable* table = team ? team->GetPrizeTable() : nullptr;
    return table ? int32_t(table->GetPrizes().size()) : 0;
}

// Returns null for an index outside the table, so a column without a prize is handled by the
// caller as locked. The prize remains owned by the table.
const CPartnerPrize* CPartnerInfoDlg::PrizeAt(int32_t index) const
{
    const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    const CPartnerPrizeTable* table = team ? team->GetPrizeTable() : nullptr;
    if (!table || index < 0 || size_t(index) >= table->GetPrizes().size())
        return nullptr;
    return table->GetPrizes()[size_t(index)].get();
}

void CPartnerInfoDlg::FillPrizePage(const PartnerTeamRecord& team)
{
    const int32_t level = LevelOfPoints(team.points);
    for (int j = 0; j < kColumns; ++j) {
        // With m_pageEnd 2 the columns show prizes 0, 1 and 2; with 12 they show 10, 11 and 12.
        const int32_t k = int32_t(m_pageEnd) - 2 + j;
        const CPartnerPrize* prize = PrizeAt(k);
        int32_t requiredSlot = -1;
        // Starts true for an existing prize and is cleared by the first requirement that fails, so
        // a prize without requirements counts as met.
        bool met = prize != nullptr;
        // 1. The requirements take the column's three slots in order.
        const size_t count = prize ? std::min<size_t>(prize->kinds.size(), kSlots) : 0;
        if (prize && prize->kinds.size() > kSlots)
            Log(__LINE__, "CPartnerInfoDlg::FillPrizePage", "a prize with more than three requirements shows three");
        for (int s = 0; s < kSlots; ++s) {
            // Each column owns three consecutive labels in both ranges: column 1, slot 2 uses
            // picture 26 and number 35.
            Ctl2D::CCtlBase* picture = Label(21 + j * 3 + s);
            Ctl2D::CCtlBase* number = Label(30 + j * 3 + s);
            if (size_t(s) >= count) {
                ShowCtl(picture, false);
                ShowCtl(number, false);
                continue;
            }
            // kinds lists indexes into conditions, so the value is checked against the array's
            // size before use.
            const int32_t slot = prize->kinds[size_t(s)];
            if (slot < 0 || slot >= CPartnerPrize::kKinds) {
                ShowCtl(picture, false);
                ShowCtl(number, false);
                continue;
            }
            const CPartnerPrize::SCondition& c = prize->conditions[slot];
            const bool isPrize = c.type >= CPartnerPrize::kFirstItem && c.type <= CPartnerPrize::kLastItem;
            // Type 0 is paid from the first counter and type 1 from the second. A type in the
            // prize item range requires that the team already has that prize. An unknown type is
            // never met.
            bool ok;
            if (c.type == 0)
                ok = team.exchange1 >= c.required;
            else if (c.type == 1)
                ok = team.exchange2 >= c.required;
            else if (isPrize)
                ok = team.itemFlags[c.type - CPartnerPrize::kFirstItem] != 0;
            else
                ok = false;
            met = met && ok;
            // The first required prize is remembered for the column's separate "need" picture;
            // item requirements are not drawn in the counter slots.
            if (isPrize && requiredSlot < 0)
                requiredSlot = slot;
            const bool shown = s < 2 && !isPrize;
            ShowCtl(picture, shown);
            ShowCtl(number, shown);
            if (shown) {
                if (size_t(slot) < m_gems.size())
                    lobbyui::SetFrames(picture, {m_gems[size_t(slot)]});
                SetText(number, lobbyui::Format("X %d", c.required));
            }
            lobbyui::SetTextColour(number, ok ? kBlack : kRed);
        }
        // 2. The description and the required prize.
        const int32_t row = prize ? prize->prizeId - CPartnerPrize::kFirstItem : -1;
        FillPrizeColumn(j, row, requiredSlot);
        // 3. All met: the three texts black.
        if (met)
            for (int s = 0; s < kSlots; ++s)
                lobbyui::SetTextColour(Label(30 + j * 3 + s), kBlack);
        // 4. The level lock.
        Ctl2D::CCtlBase* title = Numbered("title", j);
        // A prize opens when the team level reaches its index. At level 3 with m_pageEnd 4 the
        // columns hold prizes 2, 3 and 4, and only the last is locked. This test alone decides
        // m_exchangeable; the requirements above affect the colours.
        if (!prize || k > level) {
            ShowCtl(Label(18 + j), true);
            ShowCtl(Numbered("eft", j), false);
            lobbyui::SetTextColour(title, kRed);
            m_exchangeable[j] = 0;
        } else {
            ShowCtl(Label(18 + j), false);
            if (Ctl2D::CCtlAvtShow* preview = AvtShow(Numbered("eft", j))) {
                const CPlayerInfo* own = OwnRecord();
                // The preview item is loaded from the avatar package; the old model is cleared
                // first because paging puts another prize into the same view. The item is shown
                // for the player's own gender, or for gender 1 without an own record.
                SetCurrentPackage("Datas\\Avatar.bin");
                preview->ClearModels();
                preview->ShowItem(prize->prizeId, own ? own->m_gender : 1);
                preview->SetCamera(0.0f, 0.0f, 6.0f);
                ResetCurrentPackage();
                ShowCtl(preview, true);
            }
            lobbyui::SetTextColour(title, kBlack);
            ShowCtl(Numbered("blackbg", j), true);
            m_exchangeable[j] = 1;
        }
    }
}

void CPartnerInfoDlg::FillPrizeColumn(int column, int32_t row, int32_t requiredSlot)
{
    char name[32];
    const bool known = row >= 0 && row < kPrizeNames;
    // An empty column passes -1 and is expected, so only other rows outside the table are logged.
    if (!known && row != -1)
        Log(__LINE__, "CPartnerInfoDlg::FillPrizeColumn", "a prize item outside the partner prizes shows no description");
    for (int t = 0; t < 6; ++t) {
        std::snprintf(name, sizeof name, "tip%d_%d", column, t);
        SetText(FindDlgCtl(name), known ? kDiamondTiers[row][t] : "");
    }
    std::snprintf(name, sizeof name, "title%d", column);
    SetText(FindDlgCtl(name), known ? kDiamondTiers[row][0] : "");
    std::snprintf(name, sizeof name, "need%d", column);
    Ctl2D::CCtlBase* need = FindDlgCtl(name);
    // The picture frame is chosen by requirement slot; -1 or a slot past the loaded frames hides
    // it.
    if (requiredSlot >= 0 && size_t(requiredSlot) < m_gems.size()) {
        lobbyui::SetFrames(need, {m_gems[size_t(requiredSlot)]});
        ShowCtl(need, true);
    } else {
        ShowCtl(need, false);
    }
}

void CPartnerInfoDlg::RefreshPageButtons()
{
    const int32_t count = PrizeCount();
    // With 13 prizes forward stays on until m_pageEnd is 12. With three or fewer both buttons are
    // off, as the window cannot move.
    EnableCtl(Button(9), int32_t(m_pageEnd) < count - 1);
    EnableCtl(Button(8), m_pageEnd > 2);
}

void CPartnerInfoDlg::OnBtnPage(int, Ctl2D::ICtlInput* sender, int)
{
    const int n = TrailingNumber(sender);
    const int32_t count = PrizeCount();
    // The limits are checked again here, so m_pageEnd never drops below 2 and the first column's
    // index cannot become negative. Each click moves the window by one prize.
    if (n == 8 && m_pageEnd > 2)
        --m_pageEnd;
    else if (n == 9 && int32_t(m_pageEnd) < count - 1)
        ++m_pageEnd;
    RefreshPageButtons();
    if (const CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        FillPrizePage(team->GetTeam());
    // The selection belongs to the column, not the prize. After paging, the selected column holds
    // another prize, so the exchange button is set again from the values FillPrizePage has just
    // written.
    if (m_selected >= 0)
        EnableCtl(Button(10), IsExchangeable(m_selected));
}

void CPartnerInfoDlg::OnSelectColumn(int, Ctl2D::ICtlInput* sender, int)
{
    const int j = TrailingNumber(sender);
    if (j < 0 || j >= kColumns)
        return;
    // All three marks are hidden first, so only the chosen column's mark is left showing.
    for (int n = 40; n <= 42; ++n)
        ShowCtl(Label(n), false);
    m_selected = j;
    ShowCtl(Label(40 + j), true);
    // A locked column can be selected, but exchange stays disabled for it.
    EnableCtl(Button(10), IsExchangeable(j));
}

void CPartnerInfoDlg::FillFriendList()
{
    FillFriendNames("friend_list", kFriendColour);
}
