// The family centre's pages and tabs, the ends of its effects, the ways out (one leaving
// procedure for all), the hall's two menus and the event inquiries.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "state/MusicTitle.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::OwnPlayer;

namespace familycenter {

// Moves the family centre between its three pages, and out of it, by way of window effects.
// OnPageTab checks a click, stores the new page in m_page and starts the old page's closing
// effect; when that ends, OnEffectEnd calls ShowPageNow, which swaps the windows and starts the
// opening effect. Leave works alike: it starts the closing effects, the end of tranwin12 sets
// m_leaveDone, and FinishLeaving changes the state. While m_leaving is set, OnEffectEnd shows no
// page. The rows of this table stand in the order create, list, own family, and their index is the
// page number.
const SPage kPages[3] = {
    {"Button0", "Family0", "bg01", "tranwin21", "tranwin22"},
    {"Button1", "Family1", "bg01", "tranwin31", "tranwin32"},
    {"Button2", "Family2", "bg02", "tranwin41", "tranwin42"},
};

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

uint32_t LocalNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void ClearInfoPanel()
{
    for (const char* label : {"Info1", "Info3", "Info4", "Info6"})
        lobbyui::SetText(Find(label), "");
    for (const char* picture : {"Info2", "Info5", "Info7"})
        lobbyui::SetFrames(Find(picture), lobbyui::Frames(kEmptyPicture));
}

} // namespace familycenter

namespace {
constexpr int kPlacesItems = 4;
constexpr int kServicesItems = 5;
// Hall arrival points of the ways out.
constexpr int kHallBack = 11;
constexpr int kHallPlaces0 = 34;
constexpr int kHallPlaces1 = 31;
constexpr int kHallOwnHouse = 32;
constexpr int kHallServices2 = 35;
constexpr int kHallServices3 = 33;

int ItemOf(ICtlInput* sender, const char* format, int count)
{
    // Compares controls, not names: with the format "Apply_Pop%d" a click on Apply_Pop2 fails at i
    // = 0 and 1 and gives 2. A null sender, or one without a control, gives -1, which the menus'
    // default cases ignore.
    for (int i = 0; i < count; ++i)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(lobbyui::Format(format, i).c_str()))
            return i;
    return -1;
}

int PageOfTab(ICtlInput* sender)
{
    for (int page = 0; page < 3; ++page)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(familycenter::kPages[page].tab))
            return page;
    return -1;
}

void WarnCenter(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateFamilyCenter::kSource, __LINE__, function, text.c_str());
}

} // namespace

void CStateFamilyCenter::StartEffect(const char* name)
{
    // Reset comes before Start so that an effect that has already played can run again. A name the
    // screen lacks is passed over silently and reports no end, so a page change needs its closing
    // effect in the layout.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}

void CStateFamilyCenter::ChangePage(int page, int closingOf)
{
    // Only the target is stored here; the windows change when the closing effect ends. With
    // closingOf out of range, such as -1, no effect starts and this call alone leaves the old
    // window on view.
    m_page = page;
    if (closingOf >= 0 && closingOf < PAGE_COUNT)
        StartEffect(familycenter::kPages[closingOf].closing);
}

void CStateFamilyCenter::OnPageTab(int, ICtlInput* sender, int)
{
    const int clicked = PageOfTab(sender);
    if (clicked < 0)
        return;
    const CPlayerInfo* own = OwnPlayer();
    // A name with m_familyByte 0 is an application still waiting, the case in which
    // ShowMembershipButtons offers CancelApplyJoin. Such a player is refused both the create page
    // and the own family's page; one without a name is refused only the latter.
    const bool named = own && own->m_familyName[0];
    const char* refusal = nullptr;
    if (clicked == PAGE_CREATE && named)
        refusal = "对不起，您已加入或正在申请加入某家族！";
    else if (clicked == PAGE_MINE && (!named || own->m_familyByte == 0))
        refusal = "对不起，您还没有家族！";
    if (refusal) {
        // m_page has not changed yet, so it still names the tab whose mark must come back.
        lobbyui::Check(Find(familycenter::kPages[clicked].tab), false);
        lobbyui::Check(Find(familycenter::kPages[m_page].tab), true);
        lobbyui::Notice(1, refusal);
        return;
    }
    m_prevPage = m_page;
    m_page = clicked;
    if (m_page == m_prevPage) {
        lobbyui::Check(Find(familycenter::kPages[m_page].tab), true);
        return;
    }
    // OnEffectEnd reads m_page when the effect ends, so a second tab clicked before then decides
    // which page appears.
    StartEffect(familycenter::kPages[m_prevPage].closing);
}

void CStateFamilyCenter::ShowPageNow(int page)
{
    for (int p = 0; p < PAGE_COUNT; ++p) {
        lobbyui::Check(Find(familycenter::kPages[p].tab), false);
        Show(Find(familycenter::kPages[p].window), false);
    }
    // The index is not checked here, so page must be a valid row of the table.
    const familycenter::SPage& shown = familycenter::kPages[page];
    lobbyui::Check(Find(shown.tab), true);
    Show(Find(shown.window), true);
    Show(Find("bg01"), page != PAGE_MINE);
    Show(Find("bg02"), page == PAGE_MINE);
    CQelUIMgr* ui = CQelUIMgr::Get();
    // This page's closing effect may have played when the page was last left; it is reset before
    // the opening one starts.
    if (CEftBase* closing = ui ? ui->FindEffect(shown.closing) : nullptr)
        closing->Reset();
    StartEffect(shown.opening);
    CFamilyData* family = CFamilyData::Get();
    switch (page) {
    case PAGE_CREATE: Show(Find("Family0.1"), false); break;
    case PAGE_LIST:
        ResetStrip();
        FillFamilyList();
        familycenter::ClearInfoPanel();
        break;
    case PAGE_MINE:
        // Both lists go back to their first row before RefreshMemberLists draws them.
        m_memberFirst = 0;
        m_applicantFirst = 0;
        lobbyui::Check(Find("familyinfo"), true);
        Show(Find("Family2.0"), true);
        lobbyui::Check(Find("memberadmin"), false);
        Show(Find("Family2.1"), false);
        RefreshMemberLists();
        if (family && family->m_myFamily.m_infoOpen)
            lobbyui::Check(Find("IsOpen"), true);
        break;
    default: break;
    }
}

void CStateFamilyCenter::OnEffectEnd(CEftBase* effect)
{
    if (!effect)
        return;
    const std::string name = effect->GetName();
    if (m_leaving) {
        // The leave ends with the window effect; a page change asked meanwhile is dropped.
        if (name == "tranwin12")
            m_leaveDone = true;
        return;
    }
    // Only closing effects lead to a page; the end of an opening effect matches no row here and
    // does nothing.
    for (const familycenter::SPage& page : familycenter::kPages)
        if (name == page.closing) {
            ShowPageNow(m_page);
            return;
        }
}

void CStateFamilyCenter::OnMyFamilyTab(int, ICtlInput* sender, int)
{
    CCtlBase* info = Find("familyinfo");
    // A call without a sender counts as a click on the info tab, so code can open that part
    // directly.
    const bool infoTab = !sender || sender->GetCtl() == info;
    lobbyui::Check(info, infoTab);
    Show(Find("Family2.0"), infoTab);
    lobbyui::Check(Find("memberadmin"), !infoTab);
    Show(Find("Family2.1"), !infoTab);
    if (infoTab) {
        SetEditQuiet("editfamilyinfo", "");
        SetEditQuiet("editslogan", "");
        CFamilyData* family = CFamilyData::Get();
        lobbyui::Check(Find("IsOpen"), family && family->m_myFamily.m_infoOpen);
        ShowMyFamilyInfo();
        return;
    }
    m_memberFirst = 0;
    m_applicantFirst = 0;
    RefreshMemberLists();
}

// ---- Leaving ------------------------------------------------------------------------------

void CStateFamilyCenter::Leave(int nextState, int hallPage, bool passThrough)
{
    // A second way out chosen while the first is under way is ignored and cannot replace its
    // target or hall page.
    if (m_leaving)
        return;
    // Until the community hall exists its ways lead to the lobby, as the shop's do; a way to a
    // place without a state is refused and the centre stays.
    if (nextState == kStateCommunityHall && !CStateFactory::CanCreate(nextState))
        nextState = kStateLobby;
    if (!CStateFactory::CanCreate(nextState)) {
        WarnCenter("CStateFamilyCenter::Leave", "state " + std::to_string(nextState) + ": no state to go to, the centre stays");
        if (CStateMgr* mgr = CStateMgr::Get()) {
            // A pass-through set for this way (the shared-house move sets one) would send the
            // next way out through the hall.
            mgr->SetHallFirst(0);
            mgr->ChangeState(nextState); // its refusal notice
        }
        return;
    }
    // Set before any effect starts, so that OnEffectEnd does not take the end of the page's
    // closing effect for a page change.
    m_leaving = true;
    m_changeBgScene = true;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
    StartEffect(familycenter::kPages[m_page].closing);
    StartEffect("tranwin02");
    StartEffect("tranwin12");
    CStateMgr* mgr = CStateMgr::Get();
    // A negative hallPage leaves the state manager's value as it is. Item 2 of the places menu
    // passes 32 and true, so the hall page becomes 32 and the pass-through is set as well.
    if (mgr && hallPage >= 0)
        mgr->SetHallPage(hallPage);
    if (mgr && passThrough)
        mgr->SetHallFirst(1);
    m_nextState = nextState;
    // A layout without the leaving effect leaves on the next frame.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !ui->FindEffect("tranwin12"))
        m_leaveDone = true;
}

void CStateFamilyCenter::FinishLeaving()
{
    // Cleared first, so that one finished leave asks for one state change.
    m_leaveDone = false;
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    if (m_changeBgScene)
        mgr->ChangeSceneAndState(m_nextState);
    else
        mgr->ChangeState(m_nextState);
}

void CStateFamilyCenter::OnReturnToHall(int, ICtlInput*, int)
{
    Leave(kStateCommunityHall, kHallBack, false);
}

// ---- The hall's menus ---------------------------------------------------------------------

void CStateFamilyCenter::ShowPlacesMenu(int, ICtlInput*, int)
{
    // The last list holds the disabled items and has to agree with those DoPlacesItem leaves to
    // its default case.
    familycenter::ShowHallMenu(true, [this] { return MakeDelegate(this, &CStateFamilyCenter::OnPlacesItem); }, {3});
}

void CStateFamilyCenter::ShowServicesMenu(int, ICtlInput*, int)
{
    familycenter::ShowHallMenu(false, [this] { return MakeDelegate(this, &CStateFamilyCenter::OnServicesItem); }, {0, 4});
}

void CStateFamilyCenter::OnPlacesItem(int, ICtlInput* sender, int)
{
    DoPlacesItem(ItemOf(sender, "Apply_Pop%d", kPlacesItems));
}

void CStateFamilyCenter::OnServicesItem(int, ICtlInput* sender, int)
{
    DoServicesItem(ItemOf(sender, "Formal_Pop%d", kServicesItems));
}

void CStateFamilyCenter::DoPlacesItem(int item)
{
    switch (item) {
    case 0: Leave(kStateCommunityHall, kHallPlaces0, false); break;
    case 1: Leave(kStateCommunityHall, kHallPlaces1, false); break;
    case 2: Leave(kStateMyHouse, kHallOwnHouse, true); break;
    default: break; // item 3 is disabled
    }
}

void CStateFamilyCenter::DoServicesItem(int item)
{
    switch (item) {
    case 1: OpenAwardExchange(); break;
    case 2: Leave(kStateCommunityHall, kHallServices2, false); break;
    case 3: Leave(kStateCommunityHall, kHallServices3, false); break;
    default: break; // items 0 and 4 are disabled
    }
}

void CStateFamilyCenter::OpenAwardExchange()
{
    if (!FamilyCenterLinks().exchangeAward) {
        LogOnce("CExchangeAwardDlg");
        return;
    }
    m_dialogs[SLOT_AWARD_EXCHANGE].reset(FamilyCenterLinks().exchangeAward());
}

void CStateFamilyCenter::OpenEventInquiries(int, ICtlInput*, int)
{
    // The old dialog is deleted before the new one is built, whereas OpenAwardExchange runs its
    // maker first. A maker set in the links takes precedence over the built-in class.
    m_dialogs[SLOT_EVENT_INQUIRIES].reset();
    const auto& maker = LobbyLinks().dialogs.eventInquiries;
    m_dialogs[SLOT_EVENT_INQUIRIES].reset(maker ? maker() : new CEventInquiresDlg);
}

// The leading :: in the body picks the free function; without it the name would find this member,
// which takes no arguments.
void CStateFamilyCenter::UpdateMusicTitle()
{
    ::UpdateMusicTitle(m_shownMusic, familycenter::LocalNow());
}
