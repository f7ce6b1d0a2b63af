// The house information dialog: creation, the house answer (2081), the two player records (2038)
// and the avatars, the base page, the tabs and the disband requests.
#include "dialog/house/CohabitHouseInfoDlg.h"

#include <cstdio>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/garden/PlantKinds.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/house/HouseDlgUi.h"
#include "dialog/playerinfo/PlayerCard.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace cohabithouseinfodlg {
constexpr const char* kSource = ".\\dialog\\house\\CohabitHouseInfoDlg";
constexpr const char* kReadFailed = "读取用户信息失败";
constexpr const char* kNotRequester = "对不起，只有提出解散要求的玩家才能恢复爱的小屋";
// The worn slots left empty on the two avatars: wings and the two hand slots.
constexpr int kBareSlots[] = {8, 17, 18};

void Log(const char* function, const std::string& text)
{
    DataLogWarning(kSource, function, text);
}

// Gives null both when no control has this name and when the control is of another kind, so
// callers must test the result.
Ctl2D::CCtlAvtShow* AvtShow(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl(name));
}

void SetPushed(const char* name, bool pushed)
{
    housedlg::SetSelectedLook(FindDlgCtl(name), pushed);
}

// A null text empties the label. FillBaseInfo relies on this when it passes on the names of a
// level or address outside its table, which are null.
void SetLabel(const char* name, const char* text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl(name)))
        label->SetText(text ? text : "");
}

void ShowAndEnable(const char* name, bool on)
{
    Ctl2D::CCtlBase* control = FindDlgCtl(name);
    ShowCtl(control, on);
    EnableCtl(control, on);
}

// Empty when there is no player manager or no own record yet.
std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? own->m_name : "";
}
} // namespace cohabithouseinfodlg

namespace chid = cohabithouseinfodlg;

int32_t CMyCohabitHouseInfoDlg::ScaledGrowth(int row, uint8_t potStyle)
{
    if (row < 0 || row >= kPlantRows)
        return 0;
    return garden::ScaleGrowth(garden::kPlantGrowthPoints[row], garden::GrowthPercentOfStyle(potStyle));
}

CMyCohabitHouseInfoDlg::CMyCohabitHouseInfoDlg() { Init(chid::OwnName()); }

CMyCohabitHouseInfoDlg::CMyCohabitHouseInfoDlg(const std::string& name) { Init(name); }

// Shared by both constructors. The name is cut to at most kNameField - 1 = 16 bytes, and
// GbkCutLength picks the cut so that a two-byte character is not split: a 16-byte name passes
// whole, a 17-byte one is logged and shortened. The growth totals are worked out here from the pot
// style the session has at construction.
void CMyCohabitHouseInfoDlg::Init(const std::string& name)
{
    SetEffects(1, 1, 1);
    if (name.size() >= kNameField)
        chid::Log("CMyCohabitHouseInfoDlg", "a name longer than 16 bytes is cut");
    m_name = name.substr(0, GbkCutLength(name.c_str(), name.size(), kNameField - 1));
    m_house.Reset();
    m_selectedPot = kNoPot;
    m_shown = std::make_unique<CPlayerInfo>();
    m_partner = std::make_unique<CPlayerInfo>();
    const CCohabitRoomSession* session = CCohabitRoomSession::Get();
    const uint8_t style = session ? session->potStyle : 255;
    for (int row = 0; row < kPlantRows; ++row)
        m_growth[size_t(row)] = ScaledGrowth(row, style);
}

CMyCohabitHouseInfoDlg::~CMyCohabitHouseInfoDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CMyCohabitHouseInfoDlg::ShowContents() { ShowCtl(FindDlgCtl("AvatarShow"), true); }

void CMyCohabitHouseInfoDlg::HideContents() { ShowCtl(FindDlgCtl("AvatarShow"), false); }

// Loads the layout, puts the dialog into its base-page state and asks for the house. The page is
// filled only when the answer reaches OnHouseInfoAck, so everything that depends on the house
// starts hidden here.
void CMyCohabitHouseInfoDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    // The flag lets a repeated Create lay the dialog out again without binding the click handlers
    // a second time.
    if (!m_bound) {
        m_bound = true;
        for (const char* name : {"confirm", "Close"})
            BindClick(name, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
        BindClick("disband", MakeDelegate(this, &CMyCohabitHouseInfoDlg::OnDisband));
        BindClick("CHI_CancleDis", MakeDelegate(this, &CMyCohabitHouseInfoDlg::OnCancelDisband));
        BindClick("BaseInfo", MakeDelegate(this, &CMyCohabitHouseInfoDlg::OnBaseInfoTab));
        BindClick("PlantInfo", MakeDelegate(this, &CMyCohabitHouseInfoDlg::OnPlantInfoTab));
        BindClick("leftarrow", MakeDelegate(this, &CMyCohabitHouseInfoDlg::OnPrevPot));
        BindClick("rightarrow", MakeDelegate(this, &CMyCohabitHouseInfoDlg::OnNextPot));
    }
    // Which of the two buttons applies is known only from the house answer; FillBaseInfo then
    // shows one of them.
    for (const char* name : {"disband", "CHI_CancleDis"})
        ShowCtl(FindDlgCtl(name), false);
    ShowCtl(FindDlgCtl("HouseBase"), true);
    ShowCtl(FindDlgCtl("HousePlantInfo"), false);
    for (const char* name : {"BaseInfo", "PlantInfo"}) {
        chid::ShowAndEnable(name, true);
    }
    chid::SetPushed("BaseInfo", true);
    chid::SetPushed("BabyInfo", true);
    EnableCtl(FindDlgCtl("BabyInfo"), false);
    ShowCtl(FindDlgCtl("UserName2"), true);
    ShowCtl(FindDlgCtl("UserName1"), true);
    if (Ctl2D::CCtlAvtShow* show = chid::AvtShow("AvatarShow")) {
        show->SetCamera(0.0f, -4.0f, 50.0f);
        show->m_fFrameScale = kAvatarScale;
        // The view has no avatars yet; ShowAvatars fills and shows it once both player records
        // have been read.
        ShowCtl(show, false);
    }
    HideLevelPictures();
    // The plant page.
    if (auto* text = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("PlantInfoLabel")))
        text->SetFormat(text->m_hFormat, text->m_vFormat, 0);
    coupledlg::TextColour(FindDlgCtl("progressbar"), kBarTextColour);
    coupledlg::Shadow(FindDlgCtl("progressbar"), kBarShadowColour, kBarShadowMode);
    for (int pot = 1; pot <= kPots; ++pot)
        ShowCtl(coupledlg::Ctl("Show%d", pot), false);
    for (int badge = 1; badge <= kBadges; ++badge)
        ShowCtl(coupledlg::Ctl("count%d", badge), false);
    // The request carries the cut name, so the same dialog serves the own house and any other
    // player's.
    CMsg msg(kMsgHouse);
    msg << m_name;
    DataNetSend(msg, 1);
}

void CMyCohabitHouseInfoDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgHouseAck: OnHouseInfoAck(*msg); break;
    case kMsgRecordAck: OnUserInfoAck(*msg); break;
    default: break;
    }
}

// Reads the whole body into locals and commits only after the last read succeeded, so a truncated
// answer leaves the house, the session's pots and the page as they were. A non-zero result also
// changes nothing. After the commit the pots go to the session, and then both pages are filled
// from the stored data.
void CMyCohabitHouseInfoDlg::OnHouseInfoAck(CMsg& msg)
{
    static constexpr const char* kFunction = "CMyCohabitHouseInfoDlg::OnHouseInfoAck";
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        chid::Log(kFunction, "an answer without its result changes nothing");
        return;
    }
    if (result != 0)
        return;
    CohabitHouseInfo read;
    r >> read.houseFlag;
    std::vector<SCohabitPotEntry> entries;
    int32_t harvestTotal = 0;
    // With a flag of 0 no further field is read: the body may end there, and m_house becomes an
    // otherwise default record.
    if (read.houseFlag != 0) {
        r >> read.address;
        r.Text(read.text);
        r.Text(read.date);
        r >> read.level;
        r.Text(read.partnerName);
        r >> read.disbandPending >> read.disbandRequester;
        const int32_t count = r.Get<int32_t>();
        // The count comes from the message, so it is checked against the bytes left before the
        // vector is sized from it. If an earlier read already failed, this test is passed over,
        // the vector stays empty and the Ok test below reports the short body.
        if (r.Ok() && !r.CanHold(count, SCohabitPotEntry::kBytes)) {
            chid::Log(kFunction, "a pot count of " + std::to_string(count) + " does not fit the body; nothing changed");
            return;
        }
        entries.resize(r.Ok() ? size_t(count) : 0);
        for (SCohabitPotEntry& e : entries)
            ReadCohabitPotEntry(r, e);
        r >> harvestTotal;
    }
    if (!r.Ok()) {
        chid::Log(kFunction, "the body ends inside the house; nothing changed");
        return;
    }
    m_house = read;
    if (m_house.houseFlag != 0) {
        // The pots are the shared-house session's: all six emptied, then filled by number.
        if (CCohabitRoomSession* session = CCohabitRoomSession::Get())
            for (uint8_t pot : session->StorePotEntries(entries))
                chid::Log(kFunction, "pot " + std::to_string(pot) + " is not one of the six; skipped");
        // The plant tab can be clicked only when the answer listed at least one pot.
        EnableCtl(FindDlgCtl("PlantInfo"), !entries.empty());
    }
    FillPlantPage();
    FillBaseInfo();
    // A house flag of 0 brings no harvest total: the badges and the tip stay as they were.
    if (m_house.houseFlag != 0)
        UpdateBadges(harvestTotal);
}

// All pictures are hidden first, so at most one shows. Level 2 shows InfoPic_2, while 0 or 4
// leaves none.
void CMyCohabitHouseInfoDlg::ShowLevelPicture(int level)
{
    HideLevelPictures();
    if (level >= 1 && level <= kLevels)
        ShowCtl(coupledlg::Ctl("InfoPic_%d", level), true);
}

void CMyCohabitHouseInfoDlg::HideLevelPictures()
{
    for (int level = 1; level <= kLevels; ++level)
        ShowCtl(coupledlg::Ctl("InfoPic_%d", level), false);
}

// Besides filling the labels, this starts the record exchange: it requests the shown player's
// record, and OnUserInfoAck asks for the partner's after that. m_house must therefore be stored
// before the call. With a house flag of 0 the labels keep their text and no record is requested.
void CMyCohabitHouseInfoDlg::FillBaseInfo()
{
    static constexpr const char* kFunction = "CMyCohabitHouseInfoDlg::FillBaseInfo";
    ShowLevelPicture(m_house.level);
    if (m_house.houseFlag != 0) {
        // Both buttons are turned off before one is turned on, so a second answer with a changed
        // pending state cannot leave both showing. A pending value of 1 shows CHI_CancleDis, 0
        // shows disband.
        chid::ShowAndEnable("disband", false);
        chid::ShowAndEnable("CHI_CancleDis", false);
        chid::ShowAndEnable(m_house.disbandPending != 0 ? "CHI_CancleDis" : "disband", true);
        chid::SetLabel("UserName2", m_name.c_str());
        SendRecordRequest(m_name.c_str(), 0);
        chid::SetLabel("UserName1", m_house.partnerName);
        // A level or address outside its table shows nothing.
        if (!LevelName(m_house.level))
            chid::Log(kFunction, "level " + std::to_string(m_house.level) + " has no name; none shown");
        if (!AddressName(m_house.address))
            chid::Log(kFunction, "address " + std::to_string(m_house.address) + " has no name; none shown");
        chid::SetLabel("RoomLv", LevelName(m_house.level));
        chid::SetLabel("Exp", LevelBonus(m_house.level));
        chid::SetLabel("Address", AddressName(m_house.address));
        chid::SetLabel("Time", m_house.date);
    }
    // This has to come after the choice above, because it overrides it: outside the shared house
    // neither button shows, whatever the pending flag says.
    if (!InSharedHouse()) {
        ShowCtl(FindDlgCtl("disband"), false);
        ShowCtl(FindDlgCtl("CHI_CancleDis"), false);
    }
}

// Without a state manager this counts as being outside the house, which keeps the disband buttons
// hidden.
bool CMyCohabitHouseInfoDlg::InSharedHouse() const
{
    const CStateMgr* states = CStateMgr::Get();
    return states && states->GetCurrentStateId() == kCohabitHouseState;
}

void CMyCohabitHouseInfoDlg::SendRecordRequest(const char* name, int flag)
{
    CMsg msg(kMsgRecord);
    msg << name;
    DataNetSend(msg, flag);
}

// The two record answers are told apart by order alone. With m_recordsReceived at 0 the card goes
// into m_shown, the counter becomes 1 and the partner's record is requested; the next card goes
// into m_partner and the avatars are built. Requesting the partner only after the first card is
// stored keeps that order certain. An unreadable card is logged and does not advance the counter,
// while a non-zero result shows a notice and closes the dialog.
void CMyCohabitHouseInfoDlg::OnUserInfoAck(CMsg& msg)
{
    static constexpr const char* kFunction = "CMyCohabitHouseInfoDlg::OnUserInfoAck";
    SPlayerCard card;
    std::string why;
    if (!ReadPlayerCard(msg, chid::OwnName().c_str(), card, why)) {
        chid::Log(kFunction, "a record dropped: " + why);
        return;
    }
    if (card.result != 0) {
        coupledlg::Notice(1, chid::kReadFailed);
        Close();
        return;
    }
    if (m_recordsReceived == 0) {
        ApplyCardToRecord(card, *m_shown);
        m_recordsReceived = 1;
        SendRecordRequest(m_house.partnerName, 1);
        return;
    }
    ApplyCardToRecord(card, *m_partner);
    ShowAvatars();
}

// Needs both records filled. The bare slots are cleared in the dialog's own two records before the
// models are built from them, so the avatars are made without those items.
void CMyCohabitHouseInfoDlg::ShowAvatars()
{
    for (CPlayerInfo* record : {m_shown.get(), m_partner.get()})
        for (int slot : chid::kBareSlots)
            record->m_wornItems[slot] = 0;
    Ctl2D::CCtlAvtShow* show = chid::AvtShow("AvatarShow");
    if (!show)
        return;
    // The avatar package is current only while the two models are built and is reset before the
    // control is touched.
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* partner = CreatePlayerAvatar(*m_partner, false, true, false);
    CAvatarModel* shown = CreatePlayerAvatar(*m_shown, false, true, false);
    ResetCurrentPackage();
    uint8_t mode = kAvatarViewMode;
    // The shown player comes first and the partner second, in the models as in the gender flags; a
    // flag is 1 for gender 1 and 0 for any other value.
    show->SetAvatarPairEx(shown, partner, mode, m_shown->m_gender == 1 ? 1 : 0, m_partner->m_gender == 1 ? 1 : 0);
    show->SetMotion(kAvatarMotion, true);
    ShowCtl(show, true);
}

// The level picture and the avatar view are switched along with the page containers. Returning to
// the base page picks the picture again from the stored level, so no new request is needed.
void CMyCohabitHouseInfoDlg::SelectTab(bool base)
{
    if (base)
        ShowLevelPicture(m_house.level);
    else
        HideLevelPictures();
    chid::SetPushed("BaseInfo", base);
    chid::SetPushed("PlantInfo", !base);
    ShowCtl(FindDlgCtl("HouseBase"), base);
    ShowCtl(FindDlgCtl("HousePlantInfo"), !base);
    ShowCtl(FindDlgCtl("AvatarShow"), base);
}

void CMyCohabitHouseInfoDlg::OnBaseInfoTab(int, Ctl2D::ICtlInput*, int) { SelectTab(true); }

void CMyCohabitHouseInfoDlg::OnPlantInfoTab(int, Ctl2D::ICtlInput*, int) { SelectTab(false); }

// Sends nothing itself: it records the wish and closes, and the house collects it through
// TakeDisbandRequest.
void CMyCohabitHouseInfoDlg::OnDisband(int, Ctl2D::ICtlInput*, int)
{
    m_disbandRequested = 1;
    Close();
}

// Only the player who asked for the disband may take it back; anyone else gets a notice and the
// dialog stays open. Without a player manager the own id falls back to kNoRequester, which would
// equal the requester of a house where nobody asked, so the second test rules that match out.
void CMyCohabitHouseInfoDlg::OnCancelDisband(int, Ctl2D::ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const int32_t own = players ? players->m_ownId : CohabitHouseInfo::kNoRequester;
    if (m_house.disbandRequester == own && own != CohabitHouseInfo::kNoRequester) {
        m_cancelDisbandRequested = 1;
        Close();
        return;
    }
    coupledlg::Notice(1, chid::kNotRequester);
}

// Reading clears the flag, so one click is reported once: the first call gives true, the next
// gives false.
bool CMyCohabitHouseInfoDlg::TakeDisbandRequest()
{
    const bool asked = m_disbandRequested != 0;
    m_disbandRequested = 0;
    return asked;
}

// Works like TakeDisbandRequest but on its own flag, so taking one request leaves the other
// untouched.
bool CMyCohabitHouseInfoDlg::TakeCancelDisbandRequest()
{
    const bool asked = m_cancelDisbandRequested != 0;
    m_cancelDisbandRequested = 0;
    return asked;
}
