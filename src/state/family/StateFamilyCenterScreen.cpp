// The family centre's screen: the layout, every control with its start state and handler, the
// pop-menu layout, the banner's clock, the own avatar, and the entry (page, effects, requests,
// membership buttons).
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "sound/MusicPlayer.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::OwnPlayer;

namespace {
// Every control and effect the screen needs (the layout must hold them all).
const char* const kScreenNames[] = {
    "shortcut", "AvatarShow", "ShapeFamilyname", "ShapeFamilyPop", "WinMain", "Family0", "Family1", "Family2", "Button0",
    "Button1", "Button2", "ReturnToHall", "bg01", "bg02", "familyfamily", "familyhouse", "familyrank", "familywedding",
    "Family0.1", "CreatFamily", "checkname", "submitcreate", "cancelcreate", "EditFamilyName", "EditAffiche", "EditIntro",
    "familycreat_scoll", "renqiFamily", "Leader", "highest", "RankList", "renqi", "rongyu", "PageupToHome", "Pageup",
    "Pagedown", "PagedownToEnd", "CancelApplyJoin", "ApplyJoin", "seemyfamily", "Search", "SearchFamily", "MyFamily",
    "JoinFamily", "CancelJoinFamily", "RankBg1", "RankBg2", "EnterFamilyRoom", "Family2.0", "familyinfo", "memberadmin",
    "enterfrommyfamily", "dibandfamily", "exitfamily", "SaveInfo", "IsOpen", "editfamilyinfo", "editslogan", "Family2.1",
    "formalmember", "applymember", "memberpageup", "memberpagedown", "applypageup", "applypagedown", "memberlistcur",
    "applylistcur", "memberlisttotal", "applylisttotal", "MusicName"};
// These names are only checked for presence. OnEffectEnd is attached through a separate list,
// kBoundEffects, so an effect whose end matters has to stand in both.
const char* const kEffectNames[] = {"tranwin01", "tranwin02", "tranwin11", "tranwin12", "tranwin21", "tranwin22", "tranwin31",
                                    "tranwin32", "tranwin41", "tranwin42", "AlphaTran", "tranwin52"};
constexpr uint32_t kFamilyLabelColour = 0xFF000000;
constexpr uint32_t kRankLabelColour = 0xFF865ADB;
constexpr uint32_t kPageLabelColour = 0xFFFAFFF2;
constexpr uint32_t kMusicColour = 0xFF335400;


} // namespace

// Looks a control up like Find, but hands over m_logged and the source name so that a missing one
// can be reported. Use it where the layout is expected to hold the control, and plain Find where
// absence is acceptable or the name has been checked before.
CCtlBase* CStateFamilyCenter::Need(const char* name)
{
    return familycenter::FindLogged(name, m_logged, kSource, "CStateFamilyCenter::Load2DInterface");
}

// Builds the screen in a fixed order: the old menu and notice go, the package is chosen, the
// layout is loaded, and only then are controls bound and set, since Find can give only controls
// that are already there. Without a UI manager it stops early and nothing is loaded, though the
// login flag has been cleared by then.
void CStateFamilyCenter::Load2DInterface()
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_loginFlag = 0; // the own-entrance announcement waits for the next hall
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->HidePopMenu();
    ui->CloseNotice();
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    BindControls();
    SetStartStates();

    // The member menus' layout; its menus stay hidden until a right click (an Apply_Pop item
    // the layout lacks is skipped).
    ui->CreatePopMenu(kPopMenu);
    for (const char* menu : {"Formal_Pop_Menu", "Apply_Pop_Menu"})
        Show(Need(menu), false);
    // The five items are looked up with Need, so a gap in them is reported, while the Apply_Pop
    // items below use plain Find and may be absent without a word.
    for (int i = 0; i < 5; ++i)
        Show(Need(lobbyui::Format("Formal_Pop%d", i).c_str()), false);
    for (int i = 0; i < 3; ++i)
        Show(Find(lobbyui::Format("Apply_Pop%d", i).c_str()), false);

    // The banner shows the current song's title from now on.
    if (CSysMusic* music = CSysMusic::Get()) {
        // Taken by reference, so the writes below reach the player's own track and not a copy. The
        // start time comes from LocalNow, the same clock UpdateMusicTitle passes on, which keeps
        // the two times comparable.
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        track.nStartTime = familycenter::LocalNow();
        track.bAnnounce = 1;
        track.bStarted = 1;
    }
    ShowOwnAvatar();
}

// Works in two passes: first the names in both lists are checked, so that gaps in the layout show
// up together, then the handlers are attached with plain Find. Handlers are added to the controls'
// lists, so this belongs once after each loading of the screen.
void CStateFamilyCenter::BindControls()
{
    for (const char* name : kScreenNames)
        Need(name);
    CQelUIMgr* ui = CQelUIMgr::Get();
    // An effect that is not found is passed to Need, which looks for it as a control and so brings
    // its name into the same report as the missing controls.
    for (const char* name : kEffectNames)
        if (!ui || !ui->FindEffect(name))
            Need(name);
    // The page changes and the leave both wait for OnEffectEnd, so kBoundEffects has to contain
    // the closing effects of kPages and tranwin12.
    for (const char* name : kBoundEffects)
        if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr)
            effect->EndList().Add(MakeDelegate(this, &CStateFamilyCenter::OnEffectEnd));
    // The three tabs share one handler, which finds the page by comparing the sender with the tab
    // controls in kPages.
    for (const char* tab : {"Button0", "Button1", "Button2"})
        lobbyui::Bind(Find(tab), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnPageTab));
    lobbyui::Bind(Find("ReturnToHall"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnReturnToHall));
    // This button and familywedding open the same menu; SetStartStates disables this one, which
    // leaves familywedding as the way to it.
    lobbyui::Bind(Find("familyfamily"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::ShowServicesMenu));
    lobbyui::Bind(Find("familywedding"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::ShowServicesMenu));
    lobbyui::Bind(Find("familyhouse"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::ShowPlacesMenu));
    lobbyui::Bind(Find("familyrank"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OpenEventInquiries));
    lobbyui::Bind(Find("familyinfo"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnMyFamilyTab));
    lobbyui::Bind(Find("memberadmin"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnMyFamilyTab));
    // Membership (the list pages bind their own controls).
    lobbyui::Bind(Find("CreatFamily"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnCreateFamily));
    lobbyui::Bind(Find("checkname"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnCheckName));
    lobbyui::Bind(Find("submitcreate"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnSubmitCreate));
    lobbyui::Bind(Find("cancelcreate"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnCancelCreate));
    // The numbered emblem boxes are not in kScreenNames, so they go through Need here to be
    // checked as well as bound.
    for (int i = 0; i < kEmblemsOnView; ++i)
        lobbyui::Bind(Need(lobbyui::Format("emblemcheck%d", i).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnEmblemCheck));
    // The cast gives null both for a missing control and for one of another type; in either case
    // the handler is left out and the rest of the binding goes on.
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("familycreat_scoll")))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CStateFamilyCenter::OnEmblemScroll));
    lobbyui::Bind(Find("ApplyJoin"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnApplyJoin));
    lobbyui::Bind(Find("CancelApplyJoin"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnCancelApplyJoin));
    lobbyui::Bind(Find("seemyfamily"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnSeeMyFamily));
    lobbyui::Bind(Find("EnterFamilyRoom"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnEnterFamilyRoom));
    lobbyui::Bind(Find("enterfrommyfamily"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnEnterFromMyFamily));
    lobbyui::Bind(Find("dibandfamily"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnDisbandFamily));
    lobbyui::Bind(Find("exitfamily"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnExitFamily));
    // The family list page.
    if (CCtlReportList* list = lobbyui::List("RankList")) {
        list->m_clickHandlers.Add(MakeDelegate(this, &CStateFamilyCenter::OnRankListSelect));
        list->m_doubleClickHandlers.Add(MakeDelegate(this, &CStateFamilyCenter::OnRankListDoubleClick));
    }
    for (const char* kind : {"renqi", "rongyu"})
        lobbyui::Bind(Find(kind), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnRankKind));
    // The numbered page labels share one handler too, so it has to tell from its arguments which
    // label was clicked.
    for (int i = 0; i < familycenter::kStripLabels; ++i)
        lobbyui::Bind(Find(lobbyui::Format("RankNum%d", i).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnPageLabel));
    lobbyui::Bind(Find("PageupToHome"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnPageupToHome));
    lobbyui::Bind(Find("Pageup"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnPageup));
    lobbyui::Bind(Find("Pagedown"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnPagedown));
    lobbyui::Bind(Find("PagedownToEnd"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnPagedownToEnd));
    lobbyui::Bind(Find("Search"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnSearch));
    if (auto* search = dynamic_cast<CCtlEdit*>(Find("SearchFamily")))
        search->EnterHandlers().Add(MakeDelegate(this, &CStateFamilyCenter::OnSearchEnter));
    // The own family's page.
    lobbyui::Bind(Find("SaveInfo"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnSaveInfo));
    if (CCtlReportList* members = lobbyui::List("formalmember"))
        members->m_rightClickHandlers.Add(MakeDelegate(this, &CStateFamilyCenter::OnMemberRightClick));
    if (CCtlReportList* applicants = lobbyui::List("applymember"))
        applicants->m_rightClickHandlers.Add(MakeDelegate(this, &CStateFamilyCenter::OnApplicantRightClick));
    lobbyui::Bind(Find("memberpageup"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnMemberPageup));
    lobbyui::Bind(Find("memberpagedown"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnMemberPagedown));
    lobbyui::Bind(Find("applypageup"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnApplicantPageup));
    lobbyui::Bind(Find("applypagedown"), kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnApplicantPageup));
}

// Puts each control into a known state before any data has arrived. Initialize builds on this: it
// changes the tabs, windows and backgrounds for the page of entry, and ShowMembershipButtons only
// turns buttons on, so those hidden here stay hidden unless the player's standing calls for them.
void CStateFamilyCenter::SetStartStates()
{
    for (const char* label : {"ShapeFamilyname", "ShapeFamilyPop"}) {
        lobbyui::SetText(Find(label), "");
        lobbyui::SetTextColour(Find(label), kFamilyLabelColour);
    }
    Show(Find("WinMain"), true);
    // The marks are cleared first so that Button1, the list page, ends up as the only one set.
    // Initialize repeats this for the page it chooses.
    for (const char* tab : {"Button0", "Button1", "Button2"})
        lobbyui::Check(Find(tab), false);
    lobbyui::Check(Find("Button1"), true);
    lobbyui::SetTip("ReturnToHall", "返回");
    for (const char* bg : {"bg01", "bg02"})
        Show(Find(bg), false);
    lobbyui::SetTip("familyfamily", "消息盒子");
    lobbyui::Enable(Find("familyfamily"), false);
    lobbyui::SetTip("familyhouse", "娱乐场所");
    lobbyui::SetTip("familyrank", "赛事查询");
    // Hidden although its click is bound to OpenEventInquiries; the handler is reachable by this
    // button only if something shows it again.
    Show(Find("familyrank"), false);
    lobbyui::SetTip("familywedding", "信息咨询");
    Show(Find("Family0.1"), false);
    // Box i gets picture i, so the first view starts at emblem 0 with nothing chosen.
    for (int i = 0; i < kEmblemsOnView; ++i) {
        lobbyui::SetFrames(Find(lobbyui::Format("emblem%d", i).c_str()), lobbyui::Frames(lobbyui::Format(kEmblemPicture, i).c_str()));
        lobbyui::Check(Find(lobbyui::Format("emblemcheck%d", i).c_str()), false);
    }
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("familycreat_scoll"))) {
        bar->SetRange(0, kEmblemScrollMax);
        // Sets the position the bar already has once more, now that the range is known.
        bar->SetPos(bar->GetPos());
        bar->SetStep(kEmblemScrollStep);
        bar->EnableWheel(true);
    }
    for (const char* label : {"renqiFamily", "Leader", "highest"})
        lobbyui::SetTextColour(Find(label), kRankLabelColour);
    lobbyui::Check(Find("renqi"), true);
    lobbyui::Check(Find("rongyu"), false);
    ResetStrip();
    // The membership buttons exclude one another, so they all start hidden and the player's
    // standing decides which appear.
    for (const char* hidden : {"CancelApplyJoin", "ApplyJoin", "seemyfamily", "MyFamily", "JoinFamily", "CancelJoinFamily",
                               "RankBg2", "dibandfamily", "exitfamily", "Family2.1"})
        Show(Find(hidden), false);
    lobbyui::SetText(Find("SearchFamily"), "");
    familycenter::ClearInfoPanel();
    Show(Find("Family2.0"), true);
    lobbyui::Check(Find("familyinfo"), true);
    lobbyui::Check(Find("memberadmin"), false);
    lobbyui::Check(Find("IsOpen"), true);
    for (const char* edit : {"editfamilyinfo", "editslogan"})
        SetEditQuiet(edit, "");
    // Both page counters start at 1, while the totals below only get their colour, as the number
    // of rows is not known yet.
    for (const char* label : {"memberlistcur", "applylistcur"}) {
        lobbyui::SetText(Find(label), "1");
        lobbyui::SetTextColour(Find(label), kPageLabelColour);
    }
    for (const char* label : {"memberlisttotal", "applylisttotal"})
        lobbyui::SetTextColour(Find(label), kPageLabelColour);
    if (CCtlBase* title = Find("MusicName")) {
        lobbyui::SetTextMode(title, 5);
        lobbyui::SetTextColour(title, kMusicColour);
    }
}

void CStateFamilyCenter::ShowOwnAvatar()
{
    familycenter::ShowOwnAvatar(Find("AvatarShow"));
}

// Chooses the page of entry and shows it at once, without a closing effect, so OnEffectEnd and
// ShowPageNow take no part. It works on controls found by name and therefore needs the screen
// loaded. Coming back from the family room or the shop, the player returns to the page remembered
// for that way; from elsewhere m_page keeps the value it had.
void CStateFamilyCenter::Initialize()
{
    // The fade-out of the way in belongs to the state before (the shop leaves through one); left
    // on, it would hide the whole centre.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (ui->IsFading())
            ui->StopFade();
    CFamilyData* family = CFamilyData::Get();
    CStateMgr* mgr = CStateMgr::Get();
    const int previous = mgr ? mgr->GetPreviousStateId() : 0;
    if (family && previous == kStateFamilyRoom)
        m_page = family->m_centerPageFromRoom;
    else if (family && previous == kStateFamilyShop)
        m_page = family->m_centerPageFromShop;
    // A remembered page out of range would show no page at all.
    if (m_page < PAGE_CREATE || m_page >= PAGE_COUNT)
        m_page = PAGE_LIST;
    // With both equal, the state starts as if no page change were under way.
    m_prevPage = m_page;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        lobbyui::Check(Find(familycenter::kPages[page].tab), false);
        Show(Find(familycenter::kPages[page].window), false);
    }
    lobbyui::Check(Find(familycenter::kPages[m_page].tab), true);
    Show(Find(familycenter::kPages[m_page].window), true);
    Show(Find("bg02"), m_page == PAGE_MINE);
    Show(Find("bg01"), m_page != PAGE_MINE);
    // These two are the counterparts of tranwin02 and tranwin12, which Leave starts on the way
    // out.
    StartEffect("tranwin01");
    StartEffect("tranwin11");
    // The names repeat the opening effects in the kPages rows, so a change there has to be made
    // here too.
    if (m_page == PAGE_LIST)
        StartEffect("tranwin31");
    else if (m_page == PAGE_MINE)
        StartEffect("tranwin41");
    SendEntryRequests();
    ShowMembershipButtons(OwnPlayer());
    // Draws from the rankings already held, which may be empty on a first visit because the
    // requests have only just been sent.
    FillFamilyList();
}

// Asks only for what is needed. The rankings are kept between visits and requested when empty,
// while the own family is dropped and fetched anew. With both rankings empty and a family name,
// six messages go out; without a family name three; with both rankings held and no family name
// just one.
void CStateFamilyCenter::SendEntryRequests()
{
    CFamilyData* family = CFamilyData::Get();
    StateNetSend(CMsg(kMsgTopFamily), 1);
    if (!family || family->m_popularityRanking.empty())
        StateNetSend(CMsg(kMsgPopularity), 1);
    if (!family || family->m_honourRanking.empty())
        StateNetSend(CMsg(kMsgHonour), 1);
    if (family)
        family->ClearMyFamily();
    CPlayerInfo* own = OwnPlayer();
    // A player without a family name has nothing more to ask for. The name is also set while an
    // application is waiting, so an applicant's requests go out as well.
    if (!own || !own->m_familyName[0])
        return;
    CMsg details(kMsgFamilyDetails);
    // The details are asked for by family name, the two lists below by family id.
    details << own->m_familyName;
    StateNetSend(details, 1);
    // The old rows go now, so that none of them are on hand when the answer is taken in.
    if (family)
        family->m_myFamily.m_members.clear();
    CMsg members(kMsgMembers);
    // The cast keeps the value 32 bits wide in the message whatever type the field has.
    members.Write(int32_t(own->m_familyId));
    StateNetSend(members, 1);
    if (family)
        family->m_myFamily.m_applicants.clear();
    CMsg applicants(kMsgApplicants);
    applicants.Write(int32_t(own->m_familyId));
    StateNetSend(applicants, 1);
}

// Shows one button for the player's standing: no family name gives ApplyJoin, a name with
// m_familyByte 0 gives CancelApplyJoin, and a name with another value gives seemyfamily. It hides
// nothing, so a later call after a change of standing needs the old buttons hidden first.
void CStateFamilyCenter::ShowMembershipButtons(const CPlayerInfo* own)
{
    if (!own)
        return;
    // The role counts only together with a family name, so a leftover head's role without one does
    // not bring up the disband button.
    const bool head = own->m_familyName[0] && own->m_familyRole == kDutyHead;
    Show(Find(head ? "dibandfamily" : "exitfamily"), true);
    if (!own->m_familyName[0])
        Show(Find("ApplyJoin"), true);
    else if (own->m_familyByte == 0)
        Show(Find("CancelApplyJoin"), true);
    else
        Show(Find("seemyfamily"), true);
}

// A missing control, or one that is not an edit, gives the same empty text as an edit left blank,
// so callers cannot tell these apart.
std::string CStateFamilyCenter::EditText(const char* name)
{
    auto* edit = dynamic_cast<CCtlEdit*>(Find(name));
    return edit ? edit->GetText() : std::string();
}

// Does nothing when the edit is missing, so start states can be set on a layout that lacks it.
void CStateFamilyCenter::SetEditQuiet(const char* name, const char* text)
{
    if (auto* edit = dynamic_cast<CCtlEdit*>(Find(name)))
        edit->SetText(text);
}
