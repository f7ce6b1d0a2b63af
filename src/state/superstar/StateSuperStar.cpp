// The agency screen's life: picture folders, the screen with its controls and bindings, the
// company at entry, the frame step, the buttons, the dialog openers and the leaving steps.
#include "state/superstar/StateSuperStar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/RoomAvatar.h"
#include "avatar/StarItemPairs.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyTimers.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;

// LoadPicFolders and Leave both walk this list, so a folder added here is loaded and unloaded
// without further changes. The array size is also fixed in the header and has to change with it.
const char* const CStateSuperStar::kFolders[13] = {
    "StateSuperStar\\",
    "Room\\",
    "SuperStarDialog\\SpeedUpDlg\\",
    "SuperStarDialog\\DetectorDlg\\",
    "SuperStarDialog\\RecordDlg\\",
    "SuperStarDialog\\AcademyDlg\\",
    "SuperStarDialog\\ManufactureDlg\\",
    "SuperStarDialog\\DailyGradeDlg\\",
    "SuperStarDialog\\ResearchRoomDlg\\",
    "SuperStarDialog\\CustomerDlg\\",
    "SuperStarDialog\\RankDlg\\",
    "SuperStarDialog\\HelpDlg\\",
    "SuperStarDialog\\ApproveDlg\\",
};

namespace {
// Controls looked up once; a missing one is logged by the look-up.
const char* const kControlNames[] = {
    "Win_SuperStarBtnLst1", "Win_SuperStarBtnLst2", "Record_btn", "RecordUp_btn", "Friend_btn", "Back_btn", "Up_btn",
    "Pre_btn", "Next_btn", "shortcut", "CompanySell", "CompanyLevel", "CompanyApprove", "CompanyEvaluate", "My_M_Money",
    "Page_Label", "HaveStarNum", "StarLvProgress", "tranwin11", "tranwin12", "AlphaTran", "ProduceTip", "tranwin21",
    "tranwin22", "AlphaTran2", "ProduceTip2", "tranwin31", "tranwin32", "tranwin41", "tranwin42", "AlphaTran3",
    "AlphaTran4", "School_btn", "Detective_btn", "Client_btn", "Score_btn", "REC_btn", "Rank_btn", "Shop_btn",
    "Develop_btn", "Close_btn", "Help_btn", "BuyApprove", "Music_On", "Music_Off", "Left_btn", "Right_btn",
    "HelpStudy_btn", "ProduceTipImage", "UpgradeEffect", "Win_HelpStudy"};
const char* const kShelfNames[] = {"Produce_%d", "StarName_%d", "product_%d", "Lock_Label_%d", "bg_progress_%d",
                                   "Empty_Label_%d", "Progress_%d"};
const char* const kFriendNames[] = {"FriendAvt_%d", "FriendName_%d", "FriendCheck_%d"};
// Company levels at which the break-through button can show.
constexpr int32_t kBreakLevels[] = {9, 19, 29, 39};

// Takes ownership of the delegate: a control that exists receives it, and otherwise it is deleted
// here, so callers can pass a fresh MakeDelegate result without checking the name first.
void Bind(const char* name, CDelegate* d)
{
    if (CCtlBase* c = Find(name))
        c->AddHandler(kOnClick, d);
    else
        delete d;
}
} // namespace

// Spreads the pool evenly over the routes and puts each customer on its route's start point. With
// 8 routes, customer 10 gets route 10 % 8 = 2 and the three coordinates of kRoutePoints[2][0].
CStateSuperStar::CStateSuperStar()
{
    for (int i = 0; i < kCustomerPool; ++i) {
        m_customers[i].route = uint8_t(i % kRoutes);
        std::copy(kRoutePoints[i % kRoutes][0], kRoutePoints[i % kRoutes][0] + 3, m_customers[i].pos);
    }
}

// Repeats the clean-up of Leave for a state that is destroyed without having left. After Leave
// m_timers is null, so the groups are not removed a second time. The comparison with the current
// table keeps a pointer to a replaced or vanished table from being used.
CStateSuperStar::~CStateSuperStar()
{
    m_dialog.reset();
    ReleaseStreet();
    if (m_timers && m_timers == CTimerTable::Get())
        staragency::RemoveTimerGroups(*m_timers);
}

void CStateSuperStar::LogOnce(const std::string& what)
{
    // insert reports false for a text already in the set, so a message repeated on many calls
    // reaches the log once per state object.
    if (!m_logged.insert(what).second)
        return;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStateSuperStar", what.c_str());
}

void CStateSuperStar::LoadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kFolders)
            pics->LoadPics(folder, kStateId);
}

void CStateSuperStar::Initialize()
{
    // 1.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusic(kMusic, true);
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ClearScreen();
        // The way here left its wait notice open (the hub's, the shop's): it would stand over
        // the screen and take its clicks.
        ui->CloseNotice();
        // The steps from here to SetStartStates depend on their order: the layout has to be loaded
        // before its controls can be checked, bound and put into their first state.
        SetCurrentPackage(kPackage);
        ui->LoadScreen(kLayout);
    }
    // 2.-4.
    FindControls();
    BindControls();
    SetStartStates();
    // 5.
    m_companyTable.Load();
    if (CTimerTable* timers = CTimerTable::Get()) {
        // Remembered so that Leave and the destructor can tell whether the current table is still
        // the one that holds these groups.
        m_timers = timers;
        staragency::CreateTimerGroups(*timers);
    }
    if (CSuperStarData* data = CSuperStarData::Get())
        data->LoadTables();
    // 6. Each comes back when its answer has arrived.
    for (const char* name : {"Detective_btn", "School_btn", "Develop_btn", "REC_btn"})
        lobbyui::Enable(name, false);
    // 7.
    StartCompany();
    // 8.
    if (CItemCatalog* catalog = CItemCatalog::Get())
        BuildStarItemPairs(catalog->StarLookup());
    // The state that led here faded the screen to black, and a finished fade-out stays black:
    // the screen fades back in, or the player would see nothing of it.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ReverseFade();
}

// Checks and reports only: no pointer is kept, and later code looks its controls up by name again.
// A missing control is therefore not fatal here, it just leaves a line in the log.
void CStateSuperStar::FindControls()
{
    for (const char* name : kControlNames)
        if (!Find(name))
            LogOnce(std::string("Can't find control: Name=") + name);
    for (int i = 0; i < kShelves; ++i)
        for (const char* format : kShelfNames)
            if (!Find(lobbyui::Format(format, i).c_str()))
                LogOnce("Can't find control: Name=" + lobbyui::Format(format, i));
    for (int j = 0; j < kFriendEntries; ++j)
        for (const char* format : kFriendNames)
            if (!Find(lobbyui::Format(format, j).c_str()))
                LogOnce("Can't find control: Name=" + lobbyui::Format(format, j));
}

void CStateSuperStar::BindControls()
{
    Bind("School_btn", MakeDelegate(this, &CStateSuperStar::OpenAcademyDlg));
    Bind("Detective_btn", MakeDelegate(this, &CStateSuperStar::OpenDetectorDlg));
    Bind("Client_btn", MakeDelegate(this, &CStateSuperStar::OpenCustomerDlg));
    Bind("Score_btn", MakeDelegate(this, &CStateSuperStar::OpenDailyGradeDlg));
    Bind("Record_btn", MakeDelegate(this, &CStateSuperStar::OpenRecordDlg));
    Bind("RecordUp_btn", MakeDelegate(this, &CStateSuperStar::OpenRecordDlg));
    Bind("REC_btn", MakeDelegate(this, &CStateSuperStar::OpenManufactureDlg));
    Bind("Rank_btn", MakeDelegate(this, &CStateSuperStar::OpenRankDlg));
    Bind("Shop_btn", MakeDelegate(this, &CStateSuperStar::OnShop));
    Bind("Develop_btn", MakeDelegate(this, &CStateSuperStar::OpenResearchRoomDlg));
    Bind("Close_btn", MakeDelegate(this, &CStateSuperStar::OnClose));
    Bind("Help_btn", MakeDelegate(this, &CStateSuperStar::OpenHelpDlg));
    Bind("BuyApprove", MakeDelegate(this, &CStateSuperStar::OpenApproveDlg));
    Bind("Music_On", MakeDelegate(this, &CStateSuperStar::OnMusicOn));
    Bind("Music_Off", MakeDelegate(this, &CStateSuperStar::OnMusicOff));
    Bind("Up_btn", MakeDelegate(this, &CStateSuperStar::OnUpButton));
    BindFriendControls();
    // All ten shelf buttons share one handler, which receives the pressed control as its sender.
    for (int i = 0; i < kShelves; ++i)
        Bind(lobbyui::Format("Produce_%d", i).c_str(), MakeDelegate(this, &CStateSuperStar::OnProduceButton));
    // Bind cannot be used because it registers for kOnClick, while this control reports
    // kOnStaticPress to a handler with another signature. The delegate is made only once the
    // control is found, so none is left over to delete.
    if (CCtlBase* shortcut = Find("shortcut"))
        shortcut->AddHandler(kOnStaticPress, MakeDelegate(this, &CStateSuperStar::OnShortcut));
}

void CStateSuperStar::SetStartStates()
{
    for (const char* hidden : {"Win_SuperStarBtnLst2", "Back_btn", "Up_btn"})
        Show(hidden, false);
    lobbyui::Enable("Shop_btn", false);
    lobbyui::SetTip("RecordUp_btn", kRecordUpTip);
    for (int i = 0; i < kShelves; ++i) {
        // Controls count shelves from 0 and ShelfLockText from 1: Lock_Label_0 shows the text of
        // shelf 1. A null text, which means there is nothing to show, becomes an empty label.
        lobbyui::SetText(lobbyui::Format("Lock_Label_%d", i).c_str(), ShelfLockText(i + 1) ? ShelfLockText(i + 1) : "");
        Show(lobbyui::Format("Produce_%d", i).c_str(), false);
        // Until a shelf list says what stands on it, a shelf shows only its lock text.
        for (const char* part : {"StarName_%d", "product_%d", "Progress_%d", "bg_progress_%d", "Empty_Label_%d"})
            Show(lobbyui::Format(part, i).c_str(), false);
    }
    for (const char* hidden : {"ProduceTipImage", "UpgradeEffect", "Win_HelpStudy"})
        Show(hidden, false);
}

// Compares by name. Both names sit in fixed-size arrays, so strnlen stops at the array's end even
// when no terminator is present. Without an own player record the answer is false, and the company
// then counts as somebody else's.
bool CStateSuperStar::IsOwnCompany(const CompanyRecord& company)
{
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own && std::string(company.name, strnlen(company.name, sizeof company.name)) ==
                      std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name));
}

// Has two ways in. If a company is already held, the scene and figures are built at once and only
// its star list is requested. Otherwise nothing is built here, and the company's data and status
// are requested instead.
void CStateSuperStar::StartCompany()
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    CompanyRecord* company = holder ? holder->GetCompany() : nullptr;
    if (company) {
        BuildScene();
        ShowCompanyInfo();
        // Resets the customer kinds to empty records under the keys 0 to customerKinds - 1: a
        // count of 3 gives keys 0, 1 and 2, each with number -1. A count of zero leaves the map
        // empty.
        m_kinds.clear();
        for (int32_t k = 0; k < company->customerKinds; ++k)
            m_kinds[k] = CustomerKind{};
        CMsg msg(kMsgCompanyStars);
        msg << std::string(company->name, strnlen(company->name, sizeof company->name));
        StateNetSend(msg, 0);
        return;
    }
    StateNetSend(CMsg(kMsgCompanyInfo), 0);
    StateNetSend(CMsg(kMsgCompanyStatus), 1);
}

// Fills in the texts that depend on the held company and does nothing without one. Up_btn is only
// ever shown here, never hidden; its hidden start comes from SetStartStates.
void CStateSuperStar::ShowCompanyInfo()
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CompanyRecord* company = holder ? holder->GetCompany() : nullptr;
    if (!company)
        return;
    lobbyui::SetText("CompanySell", std::to_string(company->starCoins));
    lobbyui::SetText("CompanyLevel", std::to_string(company->level));
    lobbyui::SetText("CompanyEvaluate", lobbyui::Format("%d%%", company->evaluation));
    // The break-through waits at the last level of each band once the next level's requirement
    // is met; a level the table lacks reads 0 and shows no button.
    const bool band = std::find(std::begin(kBreakLevels), std::end(kBreakLevels), company->level) != std::end(kBreakLevels);
    // If column 6 reads 500 for level 19, experience 500 shows the button and 499 does not. At
    // level 20 it stays as it was whatever the experience, because 20 is not in kBreakLevels.
    const int32_t needed = m_companyTable.Column(company->level, 6);
    if (band && needed > 0 && company->experience >= needed)
        Show("Up_btn", true);
}

void CStateSuperStar::ShowLevelProgress(const CompanyRecord& company)
{
    const int32_t needed = m_companyTable.Column(company.level, 6);
    if (auto* bar = dynamic_cast<CCtlProgressBar*>(Find("StarLvProgress"))) {
        bar->SetRange(0, needed);
        // std::clamp needs its lower bound not to exceed the upper one, so a negative requirement
        // is raised to 0 first. Only the bar is limited, not the text: experience 250 of 200 fills
        // the bar to 200 and reads "250/200".
        bar->SetPos(std::clamp(company.experience, int32_t(0), std::max(needed, int32_t(0))));
        bar->SetText(lobbyui::Format("%d/%d", company.experience, needed));
    }
}

// Called by MainStep in every frame, so changes in the held data appear without a message handler
// having to refresh the texts. Until a company and at least one technology are present, the texts
// are left untouched.
void CStateSuperStar::ShowFigures()
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CompanyRecord* company = holder ? holder->GetCompany() : nullptr;
    if (!company || holder->GetTechnologyCount() == 0)
        return;
    lobbyui::SetText("CompanySell", std::to_string(company->starCoins));
    // The satisfaction limit is the level's column 3 plus a technology number: 100 and 20 with a
    // satisfaction of 80 give "80 / 120".
    const int32_t maximum = lobbyui::WrapAdd(m_companyTable.Column(company->level, 3), holder->GetTechNumber(9, 0));
    lobbyui::SetText("CompanyApprove", lobbyui::Format("%d / %d", company->satisfaction, maximum));
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The player's own coins are shown only in the own company; in a friend's company the text is
    // emptied.
    lobbyui::SetText("My_M_Money", own && IsOwnCompany(*company) ? std::to_string(own->m_mCoins) : std::string());
    CSuperStarData* data = CSuperStarData::Get();
    const int stars = data ? data->GetStarCount(std::string(company->name, strnlen(company->name, sizeof company->name))) : 0;
    lobbyui::SetText("HaveStarNum", lobbyui::Format("%d/%d", stars, m_companyTable.Column(company->level, 5)));
    ShowLevelProgress(*company);
}

void CStateSuperStar::MainStep()
{
    // 1.
    CSuperStarData* data = CSuperStarData::Get();
    // The two record buttons take turns: exactly one of them is asked to show, and both open the
    // same dialog. Without star data the plain one is chosen.
    const bool levelUp = data && data->AnyStarCanLevelUp();
    Show("Record_btn", !levelUp);
    Show("RecordUp_btn", levelUp);
    // 2.
    HandleCustomerInput();
    // 3.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(kMusic);
    // 4.
    ShowFigures();
    // 5.
    if (m_stage)
        m_stage->Update();
    // 6.
    if (m_leave) {
        // The buttons only note the wish to leave; the change of state happens here, once the
        // fade-out has finished. With no UI manager there is no fade to wait for, so the change
        // follows at once.
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (!ui || ui->IsFadeDone()) {
            // Cleared before the change is requested, so that one button press leads to one
            // request.
            m_leave = 0;
            if (CStateMgr* mgr = CStateMgr::Get()) {
                // OnClose and OnShop set m_background and so change the scene together with the
                // state; OnUpButton does not set it.
                if (m_background)
                    mgr->ChangeSceneAndState(m_nextState);
                else
                    mgr->ChangeState(m_nextState);
            }
        }
    }
    // 7.
    for (CRoomAvatar* star : m_streetStars) {
        // Places on the street without a star hold null.
        if (!star)
            continue;
        star->UpdateEffects();
        star->PlayIdleMotion();
    }
    // 8., 9.
    ShowEmptyStockShelves();
    StepCustomers();
    // 10.
    if (m_dialog) {
        m_dialog->Run();
        // A dialog that has closed is deleted here, after its Run has returned. From then on
        // NotifyDialog drops its notices and OpenCustomerDlgIfNone may open a new one.
        if (m_dialog && m_dialog->IsClosed())
            m_dialog.reset();
    }
}

// Runs when the state is left, through UnloadPicFolders. The dialog and the street go first; then
// the company is judged, and the countdown groups are removed last.
void CStateSuperStar::Leave()
{
    // 1.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kFolders)
            pics->UnloadPics(folder);
    // 2.
    m_dialog.reset();
    ReleaseStreet();
    // 3.
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CompanyRecord* company = holder ? holder->GetCompany() : nullptr;
    // Has to be worked out before Clear below, because the company record belongs to the holder.
    const bool another = company && !IsOwnCompany(*company);
    // The server is told of the departure except when a friend's company is being kept. With
    // m_keep 0 the message goes out for any company; with m_keep 1 it goes out for the own one or
    // for none, but not for a friend's.
    const bool send = !(m_keep && another);
    if (!m_keep && holder)
        holder->Clear();
    if (send)
        StateNetSend(CMsg(kMsgLeaveAgency), 0);
    // 4.
    if (m_timers && m_timers == CTimerTable::Get())
        staragency::RemoveTimerGroups(*m_timers);
    // Makes the destructor skip the removal that has just been done.
    m_timers = nullptr;
}

// Starts the way back to the hall without changing state itself: the fade runs for 1000 ms, and
// MainStep makes the change when it is done. The friend page goes back to 0, so the list starts
// from its beginning next time.
void CStateSuperStar::OnClose(int, ICtlInput*, int)
{
    lobbyui::Notice(0, "");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetHallChoice(kHallChoice);
    m_nextState = kStateHall;
    m_leave = 1;
    m_background = 1;
    if (CSuperStarData* data = CSuperStarData::Get())
        data->SetFriendPage(0);
}

// Leaves in the same way as OnClose, but keeps the friend page and the hall choice as they are.
void CStateSuperStar::OnShop(int, ICtlInput*, int)
{
    m_nextState = kStateShop;
    m_leave = 1;
    m_background = 1;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
}

// Sends the company upgrade request and then enters this same state again after the fade, so the
// screen is set up anew. m_background is not touched: as long as no other button has set it,
// MainStep uses the plain ChangeState.
void CStateSuperStar::OnUpButton(int, ICtlInput*, int)
{
    CMsg msg(kMsgCompanyUpgrade);
    msg.Write(int32_t(3));
    StateNetSend(msg, 0);
    lobbyui::Notice(0, "");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    m_nextState = kStateId;
    m_leave = 1;
}

void CStateSuperStar::OnShortcut(ICtlInput*, int, int)
{
    // The street scene's objects are picked by the street's code; without a scene there is
    // nothing under the point.
}

void CStateSuperStar::OnMusicOn(int, ICtlInput*, int)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusic(kMusic, true);
}

void CStateSuperStar::OnMusicOff(int, ICtlInput*, int)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();
}

void CStateSuperStar::OpenDlg(EAgencyDlg kind)
{
    const AgencyDlgMaker& maker = GetAgencyDlgMaker(kind);
    // Tested before the open dialog is deleted, so asking for a kind without a maker leaves the
    // current dialog standing.
    if (!maker) {
        LogOnce(std::string(AgencyDlgName(kind)) + ": no such dialog yet, nothing opens");
        return;
    }
    // The dialog shown before is deleted first: replacing the pointer alone would leak it.
    m_dialog.reset();
    // m_dialog takes ownership of what the maker returns. While the maker runs the pointer is
    // empty, so a notice raised during construction reaches no dialog.
    m_dialog.reset(maker(*this));
}

// Takes ownership and deletes the dialog held before; null simply closes it.
void CStateSuperStar::SetOpenDialog(IUIDialog* dialog)
{
    m_dialog.reset(dialog);
}

void CStateSuperStar::OnBuyApproveAnswer(int answer)
{
    // Any other answer leaves the open dialog and the screen unchanged.
    if (answer == 3)
        OpenDlg(EAgencyDlg::kApprove);
}

// Unlike the button's OpenCustomerDlg, this never replaces a dialog that is already open.
void CStateSuperStar::OpenCustomerDlgIfNone()
{
    if (!m_dialog)
        OpenDlg(EAgencyDlg::kCustomer);
}

// Hands the dialog a message built in memory, through the same entry that takes network messages;
// nothing is sent. The message lives on the stack, so the dialog must read it during the call and
// not keep the pointer. A null value gives a message without content.
void CStateSuperStar::NotifyDialog(uint16_t id, const int32_t* value)
{
    if (!m_dialog)
        return;
    CMsg notice(id);
    if (value)
        notice.Write(*value);
    m_dialog->OnNetMsg(&notice);
}

// NotifyUpgradeDone(2), for example, delivers notice 63201 carrying the int32 2. The address of
// the parameter is enough, since the value is written into the message before the call returns.
void CStateSuperStar::NotifyUpgradeDone(int32_t kind)
{
    NotifyDialog(kNoticeUpgradeDone, &kind);
}

void CStateSuperStar::NotifyStudyChanged()
{
    // Carries no value, so the dialog learns that something changed but not which study it was.
    NotifyDialog(kNoticeStudyChanged, nullptr);
}

void CStateSuperStar::NotifyTechAdvanced(int32_t position)
{
    NotifyDialog(kNoticeTechAdvanced, &position);
}
