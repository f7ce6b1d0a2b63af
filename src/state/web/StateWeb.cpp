// The web screen's life: the page table, the screen and its buttons, the page host, the frame
// step, the way out and the channel entry.
#include "state/web/StateWeb.h"

#include <cstdio>
#include <new>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/MusicTitle.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"
#include "ui/web/SitePage.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;

const char* const CStateWeb::kListPictures[7] = {
    "StateWeb\\HeadGreen.an", "StateWeb\\HeadRed.an", "StateWeb\\Number1.an", "StateWeb\\Number2.an",
    "StateWeb\\Number3.an",   "StateWeb\\NoNumber.an", "StateWeb\\empty.an",
};

namespace {

// Loaded under this state's id and released by the same list, so a folder added here is covered by
// both.
constexpr const char* kFolders[] = {"StateWeb\\", "SuperCallDlg\\"};

// The sites, each a host setting (empty by default: nothing opens; docs/web.md).
constexpr const char* kSiteRegistration = "web.registrationHost";
constexpr const char* kSiteMain = "web.mainHost";
constexpr const char* kSiteClient = "web.clientHost";
constexpr const char* kSiteStatus = "web.statusHost";
constexpr const char* kSiteSms = "web.smsHost";
constexpr const char* kSiteMms = "web.mmsHost";
constexpr const char* kSiteService = "web.serviceHost";
constexpr const char* kSiteBlog = "web.blogHost";
constexpr const char* kSiteShop = "web.shopHost";

// What WebPageAddress appends to the path: nothing, the area number or the caller's query text.
enum class ESuffix { kNone, kArea, kQuery };

// The path has no leading slash; WebPageAddress adds it, so an empty path becomes "/".
struct SWebPage {
    const char* site;
    const char* path;
    ESuffix suffix;
};

// Indexed by page kind, so the order of the rows is part of their meaning: inserting one in the
// middle shifts all later kinds.
const SWebPage kPages[CStateWeb::kLastPage + 1] = {
    {kSiteRegistration, "client/index.php?areaid=", ESuffix::kArea},
    {kSiteMain, "gameweb/star/", ESuffix::kNone},
    {kSiteClient, "client/", ESuffix::kNone},
    {kSiteClient, "client/index_active.html", ESuffix::kNone},
    {kSiteStatus, "bbs/wyx.html", ESuffix::kNone},
    {kSiteMain, "guides/guide_3_1.html", ESuffix::kNone},
    {kSiteSms, "wyx/info.html?", ESuffix::kQuery},
    {kSiteRegistration, "client/mobile.html?", ESuffix::kQuery},
    {kSiteMms, "wyx/MMSSend.aspx?", ESuffix::kQuery},
    {kSiteService, "wyx/", ESuffix::kNone},
    {kSiteMain, "gameweb/client/paiming/index_1.html", ESuffix::kNone},
    {kSiteBlog, "blog.do?", ESuffix::kQuery},
    {kSiteShop, "", ESuffix::kNone},
};

// The five reasons of a refused channel entry.
const char* RefusalText(int32_t reason)
{
    // Other values give an empty text, including the 0 that OnChannelEntryAck passes when the
    // reason could not be read.
    switch (reason) {
    case -1: return "频道已满";
    case -2: return "频道不存在";
    case -3: return "非开放时间";
    case -4: return "比赛时间不能进入";
    case -5: return "G币/M币不足,请检查";
    default: return "";
    }
}

bool NoticeOpen()
{
    const CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && ui->GetNoticeDlg();
}

} // namespace

// Null for a kind outside the table, so the caller has to test the result before building text
// from it.
const char* WebPageHostKey(int kind)
{
    return kind >= 0 && kind <= CStateWeb::kLastPage ? kPages[kind].site : nullptr;
}

// For kind 0 and area 3 the path becomes "/client/index.php?areaid=3". The query is appended as
// given, without escaping, so it must arrive ready for an address.
std::string WebPageAddress(int kind, uint8_t area, const std::string& query)
{
    if (kind < 0 || kind > CStateWeb::kLastPage)
        return {};
    const SWebPage& page = kPages[kind];
    std::string path = std::string("/") + page.path;
    if (page.suffix == ESuffix::kArea)
        path += std::to_string(unsigned(area));
    else if (page.suffix == ESuffix::kQuery)
        path += query;
    return SitePageAddress(page.site, path.c_str());
}

CStateWeb::CStateWeb()
    : m_cohabit([this](int next) { LeaveWithHallAction(kHallActionMyHouse, 1, next); }, CFamilyCohabitInvite::EHost::kWeb)
{
}

// The alive flag is cleared first, so a notice answered later does not call back into this object
// through the handler set in HideBrowserUnderNotice.
CStateWeb::~CStateWeb()
{
    *m_alive = false;
    // No wait notice here: the next state is already built when this one goes, and a notice
    // shown now would stand over its screen. The leave sequence showed the one of the fade.
    // The state owns its page and its dialogs: none outlives it.
    delete m_browser;
    m_browser = nullptr;
    m_exchange.reset();
    m_inquiries.reset();
    m_rankReward.reset();
    m_playerInfo.reset();
    m_mail.reset();
}

// Read from the options at each call rather than stored, so a change of the option takes effect in
// the next frame; 0 without options.
int CStateWeb::PageKind()
{
    const CGameOption* options = CGameOption::Get();
    return options ? options->GetWebPage() : 0;
}

void CStateWeb::LoadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kFolders)
            pics->LoadPics(folder, kStateId);
}

void CStateWeb::UnloadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kFolders)
            pics->UnloadPics(folder);
    // The inquiries dialog goes together with the pictures; the destructor's reset then finds
    // nothing left.
    m_inquiries.reset();
}

// Builds the screen in a fixed order: the scene is emptied, the layout loaded, and only then are
// controls looked up by name, because Find needs the new screen. The browser is not made here but
// by MainStep once the fade is over.
void CStateWeb::Initialize()
{
    const int kind = PageKind();
    // 1. The hall's scene belongs to the state manager: it must not go with the cleared nodes.
    m_leaving = 0;
    CStateMgr* mgr = CStateMgr::Get();
    if (CSceneMgr* scene = CSceneMgr::Get()) {
        CStageScene* hall = mgr ? mgr->GetHallScene() : nullptr;
        CSceneNode* root = scene->GetRoot();
        // Detached only if it really hangs under this root, since the hall may be absent or
        // attached elsewhere.
        if (root && hall && root->HasChild(hall->GetSceneRoot()))
            root->RemoveChild(hall->GetSceneRoot());
        scene->ClearScene();
    }
    // 2.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui) {
        ui->ClearScreen();
        SetCurrentPackage(kPackage);
        ui->LoadScreen(kLayout);
    }
    if (CGameOption* options = CGameOption::Get())
        options->SetLessonsDone(255);
    // 3.
    SetVisibility(kind);
    // 4.
    lobbyui::Bind(Find("close"), kOnClick, MakeDelegate(this, &CStateWeb::OnCloseClick));
    // Both buttons share one handler, which tells them apart by the sender.
    lobbyui::Bind(Find("next"), kOnClick, MakeDelegate(this, &CStateWeb::OnCloseClick));
    lobbyui::Bind(Find("enter"), kOnClick, MakeDelegate(this, &CStateWeb::OnEnterClick));
    lobbyui::Bind(Find("back"), kOnClick, MakeDelegate(this, &CStateWeb::OnBackClick));
    m_place = Find(kind == kPageMatch ? "MatchWebPos"
                   : (kind == kPageRanking || kind == kPageBlog) ? "RankWebPos"
                                                                   : "WebPos");
    lobbyui::Bind(Find("GetReward"), kOnClick, MakeDelegate(this, &CStateWeb::OnGetRewardClick));
    InitRankScreen();
    BindRankScreen();
    BindShortcuts();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* picture : kListPictures)
            pics->GetPic(picture);
    // 5.
    if (kind == kPageRanking || kind == kPageBlog)
        StartRankPage();
    // 6.
    const bool rank = kind == kPageRanking || kind == kPageBlog;
    Show("RankWin", rank);
    Show("NormalWin", !rank);
    if (rank) {
        for (const char* shown : {"rankfamily", "rankhouse", "rankexit"})
            Show(shown, true);
        Show("rankrank", false);
    }
    // 7.
    m_returnState = mgr ? mgr->GetPreviousStateId() : 0;
    // The screen fades in, and a notice still standing from the previous state's way out is
    // closed, or it would cover this screen.
    if (ui) {
        ui->ReverseFade();
        ui->CloseNotice();
    }
}

// The star page shows "next" and NormalWeb; the match page shows MatchWeb alone; the ranking and
// blog pages hide all four, as their controls are in RankWin. Other kinds show "close" and
// NormalWeb.
void CStateWeb::SetVisibility(int kind)
{
    const bool star = kind == kPageStar;
    const bool rank = kind == kPageRanking || kind == kPageBlog;
    const bool match = kind == kPageMatch;
    Show("next", star);
    Show("close", !star && !rank && !match);
    Show("NormalWeb", !rank && !match);
    Show("MatchWeb", match);
}

void CStateWeb::StartRankPage()
{
    if (auto* title = dynamic_cast<CCtlLabel*>(Find("MusicName"))) {
        lobbyui::SetTextMode(title, 5);
        title->SetShadowMode(1);
        title->SetShadowColor(0xFF335400);
    }
    // The track is stamped with the same clock that MainStep hands to UpdateMusicTitle every
    // frame.
    if (CSysMusic* music = CSysMusic::Get()) {
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        track.nStartTime = Ctl2D::LocalNow();
        track.bStarted = 1;
        track.bAnnounce = 1;
    }
    // Three requests open the list: its first page, the player's own row and the count for the
    // integrate list.
    SendPageQuery(ranklists::kIntegrate, 0);
    CMsg mine(kMsgMyRank);
    mine.Write(int32_t(ranklists::kIntegrate));
    StateNetSend(mine, 0);
    // Queued behind earlier requests, so the entries stand in the order in which own rows were
    // asked for.
    m_pendingMine.push_back(ranklists::kIntegrate);
    StateNetSend(CMsg(kMsgIntegrateCount), 0);
}

// Takes the owner by reference and tests it again after Run, because running a dialog may lead to
// code that empties the same member.
void CStateWeb::RunDialog(std::unique_ptr<IUIDialog>& dialog)
{
    if (!dialog)
        return;
    dialog->Run();
    if (dialog && dialog->IsClosed())
        dialog.reset();
}

void CStateWeb::MainStep()
{
    const int kind = PageKind();
    // 1.
    RunDialog(m_rankReward);
    RunDialog(m_playerInfo);
    RunDialog(m_mail);
    // 2.
    if (kind == kPageRanking || kind == kPageBlog)
        UpdateMusicTitle(m_shownMusic, Ctl2D::LocalNow());
    // 3.
    RunDialog(m_inquiries);
    // 4.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    // 5.
    RunDialog(m_exchange);
    // 6.
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Waits for the fade to end. Leave destroys the page but keeps m_browser set, so the way out
    // does not create a second one here.
    if (!m_browser && !(ui && ui->IsFading()))
        CreateBrowser();
    // 7. The page host follows its place every frame (the control's own input step).
    // 8.
    if (m_leaving && (!ui || ui->IsFadeDone())) {
        // The blog page goes to the hall whatever target was chosen before.
        if (kind == kPageBlog)
            m_nextState = kStateHall;
        // -1 means that no target was set, and the state the player came from is used. A click on
        // "next" sets one, which then wins over m_returnState.
        const int target = m_nextState != -1 ? m_nextState : m_returnState;
        // Cleared before the change, so that it is requested once.
        m_leaving = 0;
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeSceneAndState(target);
    }
    // 9.
    if (m_place && m_browser && !NoticeOpen() && !(ui && ui->IsBrowserHidden())) {
        // The page copies the visibility of its place. While a notice is open the block is
        // skipped, so a page hidden for the notice stays hidden until it is answered.
        if (m_browser->IsVisible() != m_place->IsVisible())
            m_browser->SetVisible(m_place->IsVisible());
        m_browser->UpdateInput();
    }
}

// Called by MainStep while there is no browser. It builds the address, makes the page host over
// m_place and, after a match, also puts up the closing notice.
void CStateWeb::CreateBrowser()
{
    const int kind = PageKind();
    // 6.1
    CGameOption* options = CGameOption::Get();
    m_url = WebPageAddress(kind, options ? options->GetArea() : 0, options ? options->GetWebQuery() : std::string());
    if (kind == kPageRanking)
        m_noBrowser = 1;
    // The query serves one visit: it is cleared after the address has been built from it, so the
    // next web page does not inherit it.
    if (options)
        options->SetWebQuery("");
    if (!m_place || m_noBrowser)
        return;
    // An empty address is only logged; the control is still created.
    if (m_url.empty())
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateWeb::MainStep",
                       (std::string("no page is opened: ") + (WebPageHostKey(kind) ? WebPageHostKey(kind) : "the kind") +
                        " names no host").c_str());
    // 6.2 The page opens in the desktop's browser at once: showing it is what the screen is for.
    const SRectI& local = m_place->m_localRect;
    // Same size as the place but with its corner at 0,0, because LocalToScreen expects coordinates
    // relative to the control: a place from 100,50 to 740,530 starts as 0,0,640,480.
    SRectI rect{0, 0, local.right - local.left, local.bottom - local.top};
    m_place->LocalToScreen(&rect);
    auto* browser = new CCtlWebBrowse;
    if (!browser->Create(m_url.c_str(), &rect, nullptr, true)) {
        // Nothing else owns the control yet, so it has to be deleted before the throw; m_browser
        // is set only after success.
        delete browser;
        ThrowQelException(kSource, 584, "CStateWeb::MainStep", "%s", kCreateFailed);
    }
    m_browser = browser;
    // 6.3
    if (m_returnState == 11 || m_returnState == 12) {
        // Coming from state 11 or 12, the player goes on to the server selection instead of back.
        m_returnState = kStateServerSelection;
        lobbyui::Notice(1, kMatchOverText);
        // Has to follow both the assignment of m_browser, which it hides, and the notice, to which
        // it attaches its handler.
        HideBrowserUnderNotice();
        if (CSoundMgr* sound = CSoundMgr::Get()) {
            sound->SetRestartFlag(true);
            sound->SetMusicOff(false);
        }
    }
}

void CStateWeb::HideBrowserUnderNotice()
{
    if (m_browser)
        m_browser->SetVisible(false);
    // The handler may run after this state is gone, so it holds only a weak reference to the flag
    // and touches the state while the flag exists and is true.
    std::weak_ptr<bool> alive = m_alive;
    if (NoticeOpen())
        lobbyui::OnNoticeResult([this, alive](int answer) {
            if (auto live = alive.lock(); live && *live)
                ShowWebPos(answer);
        });
}

// Shows the place, not the page itself: step 9 of MainStep passes the visibility on to the
// browser. The answer does not matter.
void CStateWeb::ShowWebPos(int)
{
    Show(m_place, true);
}

// Starts the way out; MainStep changes the state when the fade is done. Unless `always` is set, a
// return state outside 1 to kLastReturnState, such as the 0 of a missing state manager, makes it
// do nothing.
void CStateWeb::Leave(bool always)
{
    if (!always && !(m_returnState >= 1 && m_returnState <= kLastReturnState))
        return;
    // Takes the page down before the fade, while the control object stays until the destructor.
    if (m_browser)
        m_browser->DestroyBrowser();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    m_leaving = 1;
    lobbyui::Notice(0, "");
}

void CStateWeb::OnCloseClick(int, ICtlInput* sender, int)
{
    // The null test matters: if the layout had no "next", the cast would give null too, and a null
    // sender from OnBack would be taken for that button.
    if (sender && sender == dynamic_cast<ICtlInput*>(Find("next")))
        m_nextState = kStateServerSelection;
    // Leave may decline, yet the hall page below is set in either case.
    Leave(false);
    CStateMgr* mgr = CStateMgr::Get();
    switch (PageKind()) {
    case kPageRanking:
        if (mgr)
            mgr->SetHallPage(14);
        break;
    case kPageShop:
        if (mgr)
            mgr->SetHallPage(48);
        break;
    case kPageBlog:
        m_nextState = kStateHall;
        if (mgr)
            mgr->SetHallPage(14);
        break;
    default:
        break;
    }
}

// Goes without the return state test of Leave and leaves the page to the destructor.
void CStateWeb::OnBackClick(int, ICtlInput*, int)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    m_leaving = 1;
    lobbyui::Notice(0, "");
}

void CStateWeb::OnGetRewardClick(int, ICtlInput*, int)
{
    // One counter at a time: a second click while it is open changes nothing.
    if (m_rankReward)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Without a registered maker the click has no effect.
    if (ui && ui->DialogMakers().rankReward)
        m_rankReward.reset(ui->DialogMakers().rankReward());
}

// Takes ownership in both cases: a second dialog is deleted while one is open, so the caller must
// not use the pointer afterwards.
void CStateWeb::OpenExchangeAward(IUIDialog* dialog)
{
    if (m_exchange) {
        delete dialog;
        return;
    }
    m_exchange.reset(dialog);
}

void CStateWeb::OnEnterClick(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // A click during a fade is dropped, so no entry is requested while the screen is coming or
    // going.
    if (ui && ui->IsFading())
        return;
    const CRoomSession* room = CRoomSession::Get();
    CMsg msg(kMsgEnterChannel);
    msg.Write(uint16_t(room ? room->lineKind : 0)).Write(uint16_t(room ? room->channelNumber : 0));
    StateNetSend(msg, 1);
    // Disabled until OnChannelEntryAck enables it again, which keeps a second click from sending
    // another request.
    if (ui)
        ui->EnableScreen(false);
}

void CStateWeb::OnChannelEntryAck(CMsg& msg)
{
    // Comes before every early return, so that a refused or cut answer does not leave the screen
    // disabled.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateWeb::OnChannelEntryAck", "1005 without a result");
        return;
    }
    if (result == 0) {
        CInstanceMgr* instances = CInstanceMgr::Get();
        if (INormalTimer* timer = instances ? instances->GetNormalTimer() : nullptr)
            timer->OnChannelEntered();
        // Set before leaving, as MainStep reads it when the fade ends. Leave(true) skips the
        // return state test, because the target no longer depends on it.
        m_nextState = kStateMatchLobby;
        Leave(true);
        return;
    }
    if (result == 1) {
        int32_t reason = 0;
        msg.Read(reason);
        lobbyui::Notice(1, RefusalText(msg.HasError() ? 0 : reason));
        HideBrowserUnderNotice();
        return;
    }
    // Any result other than 0 and 1 carries a mode byte and does not leave the screen.
    uint8_t mode = 0;
    msg.Read(mode);
    if (msg.HasError())
        return;
    // Only the last decimal digit counts, and a digit above 3 becomes 0: 13 gives 3, while 27
    // gives 7 and so 0.
    mode = uint8_t(mode % 10);
    if (CRoomSession* room = CRoomSession::Get())
        room->matchMode = mode > 3 ? 0 : mode;
}

void CStateWeb::OnBack()
{
    if (m_rankReward)
        m_rankReward->Close();
    // With a null sender the target stays as it is, so this acts like "close", not like "next".
    OnCloseClick(0, nullptr, 0);
}

void CStateWeb::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    const uint16_t id = msg->GetID();
    // One handler of the state takes the message, and the cohabit invitation gets what no other
    // branch claims. The open dialogs see every message afterwards, handled or not.
    if (id == kMsgEnterChannelAck)
        OnChannelEntryAck(*msg);
    else if (const int kind = ranklists::KindOfAnswer(id); kind >= 0)
        OnRankPageAck(kind, *msg);
    else if (id == kMsgMyRankAck)
        OnMyRankAck(*msg);
    else if (id == kMsgIntegrateCountAck)
        OnIntegrateCountAck(*msg);
    else if (id == kMsgAddFriendAck)
        OnAddFriendAck(*msg);
    else
        m_cohabit.OnNetMsg(msg);
    for (std::unique_ptr<IUIDialog>* dialog : {&m_playerInfo, &m_rankReward, &m_mail, &m_exchange, &m_inquiries}) {
        if (!*dialog)
            continue;
        // Needed before each dialog, because the handler above and the dialogs before it may
        // already have read from the same message.
        msg->Clear();
        (*dialog)->OnNetMsg(msg);
    }
}
