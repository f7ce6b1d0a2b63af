/*
 * Runs the screen where the player picks a server and a channel. Load2DInterface binds the
 * controls, Initialize sends the requests, and OnNetMsg hands the answers to handlers that mostly
 * store data and raise flags. MainStep acts on those flags: m_refreshPending redraws the pages,
 * and m_changeRequested switches to m_nextState once no fade is running. Leaving therefore means
 * setting m_nextState and m_sceneChange first and raising the request afterwards, either directly
 * or through the end of the closing transition. The last server, channel and channel page live in
 * file-level variables, so they outlast the state object.
 */
#include "state/lobbysel/StateLobbySel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/ServerList.h"
#include "dialog/DlgControls.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobbysel/ChannelLoad.h"
#include "state/lobbysel/HallSceneKeeper.h"
#include "state/lobbysel/JudgeScriptReceiver.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr const char* kSource = ".\\state\\StateLobbySel";
constexpr int kSoundOpen = 231;
constexpr int kSoundClose = 230;
constexpr int kSoundEnter = 3;
constexpr int kHallEntry = 46;
constexpr int kWebPageSpecialServer = 10;

// Server and channel are indices over all pages, with -1 for nothing chosen yet; the position on a
// page is the index modulo the page size. The channel page counts from 1.
int g_rememberedServer = -1;
int g_rememberedChannel = -1;
int g_rememberedChannelPage = 1;

const char* const kEntryFolders[] = {"TeachingDlg\\", "NewPlayerDlg\\", "LobbyselHelp\\"};
const char* const kFullFolders[] = {"MerryDlg\\", "IntimateFriend\\", "GamingDlg\\", "ActDlg\\",
                                    "ActiveDegree\\", "StateCommunityHall\\", "lobbysel\\", "MiniGame\\",
                                    "Partner\\", "AngelBadge\\", "CohabitDlg\\"};

CQelUIMgr* Ui()
{
    return CQelUIMgr::Get();
}

// For controls the screen cannot work without: a missing one throws, so the callers use the result
// unchecked. FindF is the counterpart for optional controls and may return null.
CCtlBase* MustFind(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    CCtlBase* c = FindDlgCtl(name);
    if (!c)
        ThrowQelException(kSource, __LINE__, "CStateLobbySel::Load2DInterface", "Can't find control: Name=%s", name);
    return c;
}

CCtlBase* FindF(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return FindDlgCtl(name);
}

// A null control, or one that is not a three-state button, counts as not selected, because the
// cast then yields null.
bool IsSelected(CCtlBase* c)
{
    auto* b = dynamic_cast<CCtl3StateButton*>(c);
    return b && b->GetCheck();
}

void Select(CCtlBase* c, bool on)
{
    if (auto* b = dynamic_cast<CCtl3StateButton*>(c))
        b->SetCheck(on);
}

// Turns the control that sent an event into its position in the list. A null sender gives -1, and
// empty slots are skipped so that they never match it.
int IndexOf(CCtlBase* const* list, int count, ICtlInput* sender)
{
    CCtlBase* c = sender ? sender->GetCtl() : nullptr;
    for (int i = 0; i < count; ++i)
        if (list[i] && list[i] == c)
            return i;
    return -1;
}

void PlaySound(int id)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(id, 0, false);
}

void Notice(int kind, const char* text)
{
    if (CQelUIMgr* ui = Ui()) {
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text);
    }
}

void SetText(const char* name, const std::string& text)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(FindDlgCtl(name)))
        label->SetText(text);
}
} // namespace

void CStateLobbySel::ResetRemembered()
{
    g_rememberedServer = g_rememberedChannel = -1;
    g_rememberedChannelPage = 1;
}

int CStateLobbySel::RememberedServer()
{
    return g_rememberedServer;
}

int CStateLobbySel::RememberedChannel()
{
    return g_rememberedChannel;
}

CStateLobbySel::CStateLobbySel() = default;
CStateLobbySel::~CStateLobbySel() = default;

// After the hall the larger set of folders is still loaded, because UnloadPicFolders leaves it in
// place on the way there. Only the entry folders are loaded on each visit.
void CStateLobbySel::LoadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    for (const char* folder : kEntryFolders)
        pics->LoadPics(folder, 0);
    CStateMgr* mgr = CStateMgr::Get();
    if (mgr && mgr->GetPreviousStateId() == CStateMgr::kStateCommunityHall)
        return;
    for (const char* folder : kFullFolders)
        pics->LoadPics(folder, 0);
}

// Depends on m_nextState, which must already name the state being entered: it decides whether the
// hall scene and the shared folders stay.
void CStateLobbySel::UnloadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    for (const char* folder : kEntryFolders)
        pics->UnloadPics(folder);
    hallscene::KeepOrRelease(m_nextState);
    // The hall's folders stay for the hall.
    if (m_nextState == CStateMgr::kStateCommunityHall)
        return;
    // CohabitDlg is passed over, so its pictures stay loaded when the rest of the set goes.
    for (const char* folder : kFullFolders)
        if (std::strcmp(folder, "CohabitDlg\\") != 0)
            pics->UnloadPics(folder);
}

// Fills the control arrays that the other methods index. Server, channel and busy entries are
// non-null afterwards; the load bars and double-experience marks may be null and are reached only
// through calls or casts that allow for it.
void CStateLobbySel::Load2DInterface()
{
    CQelUIMgr* ui = Ui();
    if (!ui)
        return;
    ui->CloseNotice();
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    for (int i = 0; i < kServersPerPage; ++i) {
        m_servers[i] = MustFind("Server%d", i);
        m_servers[i]->AddHandler(kOnClick, MakeDelegate(this, &CStateLobbySel::OnServerButton));
    }
    for (int i = 0; i < kChannelsPerPage; ++i) {
        m_channels[i] = MustFind("Channel%d", i);
        m_busy[i] = MustFind("ChannelState%d", i);
        m_load[i] = FindF("exp_progress%d", i);
        m_double[i] = FindF("ExpDouble%d", i);
        m_channels[i]->AddHandler(kOnClick, MakeDelegate(this, &CStateLobbySel::OnChannelSelect));
        // A single click only selects a channel. A double click shares its handler with the
        // EnterRoom button and asks to enter.
        m_channels[i]->AddHandler(kOnDoubleClick, MakeDelegate(this, &CStateLobbySel::OnChannelClick));
        ShowCtl(m_busy[i], false);
        ShowCtl(m_double[i], false);
        if (auto* bar = dynamic_cast<CCtlProgressBar*>(m_load[i]))
            bar->SetRange(0, 9);
    }
    BindClick("EnterRoom", MakeDelegate(this, &CStateLobbySel::OnChannelClick));
    BindClick("Quit", MakeDelegate(this, &CStateLobbySel::OnBackToLogin));
    BindClick("ServerScroll", MakeDelegate(this, &CStateLobbySel::OnChannelScroll));
    BindClick("NewerTeach", MakeDelegate(this, &CStateLobbySel::OnNewerTeachButton));
    BindClick("keyboardmode", MakeDelegate(this, &CStateLobbySel::OnInputModeButton));
    BindClick("blanketmode", MakeDelegate(this, &CStateLobbySel::OnInputModeButton));
    for (const char* hidden : {"xmas", "normal", "new", "keyboardselected", "blanketselected", "ADhuanan_label",
                               "ADhuabei_label", "ADhuadong_label", "ADheilongjiang_label"})
        ShowCtl(FindDlgCtl(hidden), false);
    // Only the first effect of each transition set reports its end, and that one report stands for
    // the whole set.
    if (CEftBase* open = ui->FindEffect("tranwin11"))
        open->EndList().Add(MakeDelegate(this, &CStateLobbySel::OnOpenTransFormEnd));
    if (CEftBase* close = ui->FindEffect("tranwin12"))
        close->EndList().Add(MakeDelegate(this, &CStateLobbySel::OnCloseTransFormEnd));
    // With no remembered server the first button is marked. RefreshPages later reads this mark to
    // decide whose channels to show.
    SelectOnly(m_servers, kServersPerPage, g_rememberedServer < 0 ? 0 : g_rememberedServer % kServersPerPage);
    CRoomSession* room = CRoomSession::Get();
    // Without a room session the keyboard is taken as the choice.
    const bool keyboard = !room || room->keyboardPlay == 1;
    Select(FindDlgCtl("keyboardmode"), keyboard);
    Select(FindDlgCtl("blanketmode"), !keyboard);
    if (auto* scroll = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ServerScroll")))
        scroll->SetRange(0, 10);
}

void CStateLobbySel::Wait(const char* text)
{
    Notice(0, text);
}

// Drops the players and channels left from the previous state, then sends the requests. The
// waiting notice stays up until OnServerListAck closes it.
void CStateLobbySel::Initialize()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        hallscene::ShowBehindServerSelection(mgr->GetPreviousStateId());
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->ClearPlayers();
    Wait("与服务器连接中……");
    m_changeRequested = false;
    if (CServerList* list = CServerList::Get())
        list->ClearChannels();
    // Names are asked for before the list, since FillServerPage leaves out any slot whose name has
    // not arrived.
    StateNetSend(CMsg(kMsgServerNamesAsk), 1);
    if (!judgescript::IsComplete()) {
        // The old transfer is discarded before the request goes out, so that the first chunk of
        // the answer is read as the one carrying the total.
        judgescript::BeginRequest();
        StateNetSend(CMsg(kMsgScriptAsk), 1);
    }
    StateNetSend(CMsg(kMsgListAsk), 1);
    StateNetSend(CMsg(kMsgOptionsAsk), 1);
    PlaySound(kSoundEnter);
    if (CQelUIMgr* ui = Ui())
        ui->StartFadeIn(kFadeMs);
    m_firstLogin.OpenAtEntry();
}

// Starts the three opening or the three closing effects, whichever of them the layout has. The end
// handlers continue from there: the opening one hands over the screen, the closing one requests
// the state change.
void CStateLobbySel::StartTransitions(bool opening)
{
    CQelUIMgr* ui = Ui();
    const char* names[3] = {"tranwin11", "tranwin21", "tranwin31"};
    const char* closing[3] = {"tranwin12", "tranwin22", "tranwin32"};
    bool started = false;
    for (const char* name : opening ? names : closing) {
        CEftBase* effect = ui ? ui->FindEffect(name) : nullptr;
        if (effect) {
            effect->Start();
            started = true;
        }
    }
    // A layout without its transitions moves on at once.
    if (!started) {
        // Calling the end handler directly keeps a layout without effects from waiting forever for
        // m_openingDone or m_changeRequested.
        if (opening)
            OnOpenTransFormEnd(nullptr);
        else
            OnCloseTransFormEnd(nullptr);
    }
}

// Called repeatedly while the state runs. Work that network and button handlers only request is
// done here, so a state change never happens in the middle of a handler.
void CStateLobbySel::MainStep()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    if (m_firstLogin.Step())
        StartLesson();
    if (m_refreshPending)
        RefreshPages();
    // The opening starts on the first step rather than in Initialize, and only once.
    if (!m_firstStepDone) {
        m_firstStepDone = true;
        PlaySound(kSoundOpen);
        StartTransitions(true);
    }
    CQelUIMgr* ui = Ui();
    // The change waits only while a fade is still running. Without a UI, with a finished fade or
    // with none started it goes ahead on this step.
    if (m_changeRequested && (!ui || ui->IsFadeDone() || !ui->IsFading())) {
        // Cleared before the call, so that one request leads to one change.
        m_changeRequested = false;
        if (CStateMgr* mgr = CStateMgr::Get()) {
            if (m_sceneChange)
                mgr->ChangeSceneAndState(m_nextState);
            else
                mgr->ChangeState(m_nextState);
        }
    }
    // Repeated on every step until the opening has ended, because other handlers may enable the
    // screen in the meantime.
    if (!m_openingDone && ui)
        ui->EnableScreen(false);
}

// Brings both pages in line with a newly arrived list and picks defaults where nothing is
// remembered. The order matters: the server buttons must be filled before a default can be found
// among them, and the server must be selected before its channels are shown.
void CStateLobbySel::RefreshPages()
{
    FillServerPage();
    ShowChannelPage(g_rememberedChannelPage);
    CServerList* list = CServerList::Get();
    const int count = list ? list->GetServerCount() : 0;
    m_serverPageCount = channelload::PageCount(count, kServersPerPage);
    if (g_rememberedServer == -1) {
        for (int k = 0; k < kServersPerPage; ++k) {
            if (m_servers[k]->IsVisible() && !m_servers[k]->IsDisabled()) {
                // Pages count from 1, so the third button on page 2 of a six-button page would be
                // 2 + 1 * 6 = 8. Taking 8 modulo 6 gives the position 2 back.
                g_rememberedServer = k + (m_serverPage - 1) * kServersPerPage;
                break;
            }
        }
    }
    if (g_rememberedServer >= 0) {
        const int k = g_rememberedServer % kServersPerPage;
        if (!m_servers[k]->IsDisabled() && m_servers[k]->IsVisible())
            SelectOnly(m_servers, kServersPerPage, k);
    }
    // Shown a second time because the selected server may have changed just above, and the channel
    // page is built from that selection.
    ShowChannelPage(g_rememberedChannelPage);
    // The channels follow the servers' rule: with none chosen yet the first open one is, so that
    // 进入 enters a channel at once. The list may arrive while the screen's windows are still
    // disabled (the opening), so a channel's own flag tells whether it is open.
    if (g_rememberedChannel == -1) {
        for (int k = 0; k < kChannelsPerPage; ++k) {
            if (m_channels[k]->IsVisible() && !m_channels[k]->m_disabled) {
                g_rememberedChannel = k + (m_channelPage - 1) * kChannelsPerPage;
                break;
            }
        }
    }
    if (g_rememberedChannel >= 0) {
        const int k = g_rememberedChannel % kChannelsPerPage;
        // A remembered channel that is now closed is not selected, so its button stays unmarked.
        if (!m_channels[k]->m_disabled)
            SelectOnly(m_channels, kChannelsPerPage, k);
    }
    m_refreshPending = false;
}

// Makes the buttons behave as a group with one choice. A position outside the list clears them
// all.
void CStateLobbySel::SelectOnly(CCtlBase* const* buttons, int count, int position)
{
    for (int i = 0; i < count; ++i)
        Select(buttons[i], i == position);
}

// Without a selection this returns kServersPerPage, one past the last position, which
// ShowChannelPage tests for. SelectedChannelPosition returns -1 in the same case, so the two
// results cannot be checked alike.
int CStateLobbySel::SelectedServerPosition() const
{
    for (int i = 0; i < kServersPerPage; ++i)
        if (IsSelected(m_servers[i]))
            return i;
    return kServersPerPage;
}

int CStateLobbySel::SelectedChannelPosition() const
{
    for (int i = 0; i < kChannelsPerPage; ++i)
        if (IsSelected(m_channels[i]))
            return i;
    return -1;
}

void CStateLobbySel::FillServerPage()
{
    CServerList* list = CServerList::Get();
    if (!list)
        return;
    for (int k = 0; k < kServersPerPage; ++k) {
        // The same index finds the server in the list and its name in m_serverNames. It has to be
        // below both sizes, because list and names come in separate messages.
        const int i = k + (m_serverPage - 1) * kServersPerPage;
        if (i >= list->GetServerCount() || i >= static_cast<int>(m_serverNames.size()))
            continue;
        const CServerInfo* server = list->FindServer(static_cast<uint16_t>(i));
        // A server without channels offers nothing to enter, so its button is hidden and cannot
        // become the default choice in RefreshPages.
        if (!server || server->channels.empty()) {
            ShowCtl(m_servers[k], false);
            continue;
        }
        ShowCtl(m_servers[k], true);
        if (auto* label = dynamic_cast<CCtlLabel*>(m_servers[k])) {
            label->SetText(m_serverNames[i]);
            label->SetTextColor(0xFFFFFFFF);
        }
    }
    // Recomputed here because the two page labels below show it.
    m_serverPageCount = channelload::PageCount(list->GetServerCount(), kServersPerPage);
    SetText("curServerpage", std::to_string(m_serverPage));
    SetText("maxServerpage", std::to_string(m_serverPageCount));
}

// Shows one page of channels for the server whose button is selected, not for the remembered one.
// Callers therefore select the server first. The page is also stored for the next visit.
void CStateLobbySel::ShowChannelPage(int page)
{
    for (CCtlBase* c : m_channels)
        Select(c, false);
    m_channelPage = page;
    g_rememberedChannelPage = page;
    m_selectedServer = SelectedServerPosition() + (m_serverPage - 1) * kServersPerPage;
    auto hideAll = [this](bool bars) {
        for (int k = 0; k < kChannelsPerPage; ++k) {
            ShowCtl(m_channels[k], false);
            ShowCtl(m_busy[k], false);
            if (bars)
                ShowCtl(m_load[k], false);
        }
    };
    CServerList* list = CServerList::Get();
    // Covers both a page without a selected server and a missing list. The computed
    // m_selectedServer would belong to the next page in the first case, so it is not looked up.
    if (SelectedServerPosition() >= kServersPerPage || !list) {
        hideAll(false);
        return;
    }
    const CServerInfo* server = list->FindServer(static_cast<uint16_t>(m_selectedServer));
    if (!server) {
        // With no such server there are no pages, and a count of 0 makes OnChannelScroll ignore
        // every position.
        m_channelPage = m_channelPageCount = 0;
        hideAll(false);
        return;
    }
    if (server->channels.empty()) {
        hideAll(true);
        return;
    }
    const int channels = static_cast<int>(server->channels.size());
    m_channelPageCount = channelload::PageCount(channels, kChannelsPerPage);
    if (auto* scroll = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ServerScroll"))) {
        scroll->SetRange(0, m_channelPageCount);
        // The new server may have fewer pages than the last one, so the old scroll position is
        // pulled back into range.
        scroll->SetPos(std::clamp(scroll->GetPos(), 0, m_channelPageCount));
    }
    for (int k = 0; k < kChannelsPerPage; ++k) {
        // Channels are matched by id rather than by their order in the list. With ids 0, 1 and 3
        // on the first page, the third button stays empty and disabled, and id 3 still appears on
        // the fourth.
        const int c = k + (page - 1) * kChannelsPerPage;
        ShowCtl(m_channels[k], true);
        EnableCtl(m_channels[k], true);
        const CChannelInfo* info = nullptr;
        for (const CChannelInfo& ch : server->channels)
            if (ch.channelId == c) {
                info = &ch;
                break;
            }
        auto* label = dynamic_cast<CCtlLabel*>(m_channels[k]);
        if (info && info->open) {
            // The shown name is cut to 49 bytes, after which the leading space is added.
            if (label)
                label->SetText(std::string(" ") + std::string(info->name).substr(0, 49));
            ShowCtl(m_load[k], true);
            if (auto* bar = dynamic_cast<CCtlProgressBar*>(m_load[k])) {
                bar->SetRange(0, 9);
                bar->SetPos(channelload::LoadPosition(info->players, info->capacity));
            }
            const bool busy = channelload::IsBusy(info->players, info->capacity);
            ShowCtl(m_busy[k], busy);
            // A mark that becomes visible starts its blinking from the beginning instead of from
            // wherever it last stood.
            if (busy)
                RestartBusyMark(m_busy[k]);
            // The mark appears from a rate of 2 upwards.
            ShowCtl(m_double[k], info->expRate >= 2);
        } else {
            if (label)
                label->SetText("");
            // Closed and absent channels are treated alike: the button stays visible but blank and
            // disabled, which also keeps it from being picked as the default.
            EnableCtl(m_channels[k], false);
            ShowCtl(m_busy[k], false);
            ShowCtl(m_load[k], false);
            ShowCtl(m_double[k], false);
        }
    }
    if (g_rememberedChannel >= 0) {
        const int k = g_rememberedChannel % kChannelsPerPage;
        // The selection was cleared at the top of this method, so the remembered position is
        // marked again here if its channel is open.
        if (!m_channels[k]->m_disabled)
            Select(m_channels[k], true);
    }
}

void CStateLobbySel::RestartBusyMark(CCtlBase* mark)
{
    // The mark's own UI effects (its blinking) start again from their beginning.
    if (!mark)
        return;
    for (size_t i = 0; i < mark->GetEffectCount(); ++i)
        if (CEftBase* effect = mark->GetEffect(i)) {
            effect->Reset();
            effect->Start();
        }
}

void CStateLobbySel::OnServerButton(int code, ICtlInput* sender, int)
{
    // Choices are ignored until a server list that allows them has arrived; see OnServerListAck.
    if (code != 1 || !m_choicesAllowed)
        return;
    const int k = IndexOf(m_servers, kServersPerPage, sender);
    if (k < 0)
        return;
    // Selected before ShowChannelPage, which reads the buttons to learn the server. A new server
    // starts at its first page and first channel, replacing any mark that ShowChannelPage made
    // from the remembered channel.
    SelectOnly(m_servers, kServersPerPage, k);
    ShowChannelPage(1);
    SelectOnly(m_channels, kChannelsPerPage, 0);
    if (auto* scroll = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ServerScroll")))
        scroll->SetPos(0);
}

void CStateLobbySel::OnChannelSelect(int code, ICtlInput* sender, int)
{
    if (code != 1 || !m_choicesAllowed)
        return;
    const int k = IndexOf(m_channels, kChannelsPerPage, sender);
    if (k < 0)
        return;
    SelectOnly(m_channels, kChannelsPerPage, k);
    // Position 3 on page 2 of a ten-button page would be channel 3 + 1 * 10 = 13.
    m_selectedChannel = k + (m_channelPage - 1) * kChannelsPerPage;
}

void CStateLobbySel::OnChannelScroll(int, ICtlInput* sender, int)
{
    if (!m_choicesAllowed)
        return;
    auto* scroll = dynamic_cast<CCtlScrollBar*>(sender ? sender->GetCtl() : nullptr);
    const int page = scroll ? scroll->GetPos() : 0;
    // The scroll position is used as the page number itself. Position 0, where the bar rests after
    // a server change, is below the first page and leaves the display alone.
    if (page >= 1 && page <= m_channelPageCount)
        ShowChannelPage(page);
}

// Works out server and channel from the marked buttons, stores them for the next visit and in the
// room session, and then either opens the web state or asks the server for entry. The state change
// for a normal channel waits for OnEnterChannelAck.
void CStateLobbySel::OnChannelClick(int, ICtlInput*, int)
{
    if (!m_choicesAllowed)
        return;
    CServerList* list = CServerList::Get();
    const int channelPos = SelectedChannelPosition();
    m_selectedServer = SelectedServerPosition() + (m_serverPage - 1) * kServersPerPage;
    m_selectedChannel = (channelPos < 0 ? kChannelsPerPage : channelPos) + (m_channelPage - 1) * kChannelsPerPage;
    // Remembered before the checks below, so a choice that they turn down is kept as well.
    g_rememberedServer = m_selectedServer;
    g_rememberedChannel = m_selectedChannel;
    // The counts are compared as int before anything is narrowed to uint16_t, so an index past the
    // end is turned down before it can wrap to a valid one.
    if (!list || m_selectedServer >= list->GetServerCount() || m_selectedChannel >= list->GetChannelCount(m_selectedServer) ||
        !list->IsChannelOpen(static_cast<uint16_t>(m_selectedServer), static_cast<uint16_t>(m_selectedChannel)))
        return;
    // From here on the ids from the list are used. They go into the message and the session, while
    // the local indices serve only for lookups.
    const uint16_t serverId = list->GetServerId(m_selectedServer);
    const uint16_t channelId = list->GetChannelId(m_selectedServer, m_selectedChannel);
    if (CFamilyData* family = CFamilyData::Get()) {
        // The lobbies rebuild their family lists from the kept members only on the same channel.
        family->m_channelChanged = family->m_lastServerId != serverId || family->m_lastChannelId != channelId;
        family->m_lastServerId = serverId;
        family->m_lastChannelId = channelId;
    }
    if (CRoomSession* room = CRoomSession::Get()) {
        room->lineKind = serverId;
        room->channelNumber = channelId;
        // The names may not have arrived yet; the line name is then left empty instead of reading
        // past the vector.
        const std::string name = m_selectedServer < static_cast<int>(m_serverNames.size()) ? m_serverNames[m_selectedServer] : "";
        CopyTextCut(room->lineName, sizeof(room->lineName), name.c_str());
        CopyTextCut(room->channelName, sizeof(room->channelName),
                    list->GetChannelName(m_selectedServer, m_selectedChannel).c_str());
    }
    // These two servers lead to the web state without an entry request, so there is no answer to
    // wait for and the change is requested at once. MainStep still holds it until the fade-out has
    // ended.
    if (serverId == 5 || serverId == 6) {
        m_nextState = CStateMgr::kStateWeb;
        m_sceneChange = true;
        m_changeRequested = true;
        if (CGameOption* options = CGameOption::Get())
            options->SetWebPage(kWebPageSpecialServer);
        if (CQelUIMgr* ui = Ui())
            ui->StartFadeOut(kFadeMs);
        StartTransitions(false);
        PlaySound(kSoundClose);
        Wait("进入游戏大厅中……");
        return;
    }
    // One entry request at a time. A refusal clears the flag; after a success it stays set, so no
    // second request is sent while the screen closes.
    if (m_requestPending)
        return;
    CMsg msg(kMsgEnterChannel);
    msg.Write(serverId).Write(channelId);
    StateNetSend(msg, 1);
    m_requestPending = true;
    if (CQelUIMgr* ui = Ui())
        ui->EnableScreen(false);
}

// Leaves without asking the server. The input is blocked first, and the state changes when
// MainStep sees the fade-out finished.
void CStateLobbySel::OnBackToLogin(int, ICtlInput*, int)
{
    Wait("退回登录界面……");
    if (CQelUIMgr* ui = Ui())
        ui->EnableScreen(false);
    m_nextState = CStateMgr::kStateLogin;
    m_sceneChange = true;
    StartTransitions(false);
    PlaySound(kSoundClose);
    if (CQelUIMgr* ui = Ui())
        ui->StartFadeOut(kFadeMs);
    m_changeRequested = true;
}

void CStateLobbySel::OnOpenTransFormEnd(CEftBase*)
{
    // Stops MainStep from disabling the screen on every step. It has to be set even when a notice
    // is open, or the screen would stay disabled after the notice has gone.
    m_openingDone = true;
    CQelUIMgr* ui = Ui();
    // The banner picture's address is a setting, empty by default: no banner is fetched.
    if (ui && !ui->GetNoticeDlg())
        ui->EnableScreen(true);
    // The last choice is applied again: a dance mat that has gone falls back to the keyboard.
    CCtlBase* keyboard = FindDlgCtl("keyboardmode");
    CCtlBase* mat = FindDlgCtl("blanketmode");
    // The mat counts only when it alone is marked. With both or neither marked the keyboard is
    // taken.
    CCtlBase* selected = IsSelected(mat) && !IsSelected(keyboard) ? mat : keyboard;
    // The control is passed as the sender of a click, so the check for the mat and the storing of
    // the choice run exactly as for a real one.
    if (selected)
        OnInputModeButton(1, selected, 0);
}

// Only asks for the progress. The answer goes to m_firstLogin through OnTeachingProgressAck, and
// the lesson starts when Step reports it in MainStep.
void CStateLobbySel::OnNewerTeachButton(int, ICtlInput*, int)
{
    StateNetSend(CMsg(kMsgTeachingAsk), 1);
}

void CStateLobbySel::OnTeachingProgressAck(CMsg* msg)
{
    uint8_t lessons = 0;
    msg->Read(lessons);
    // Tested before the count is passed on, so that a cut message is not taken for a player with 0
    // lessons.
    if (msg->HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateLobbySel::OnTeachingProgressAck", "a lesson count without its byte is dropped");
        return;
    }
    m_firstLogin.OnTeachingProgress(lessons);
}

// Does not raise m_changeRequested itself: the closing transition does so when it ends, or at once
// if the layout has none.
void CStateLobbySel::StartLesson()
{
    m_nextState = kStateTeaching;
    m_sceneChange = true;
    StartTransitions(false);
    PlaySound(kSoundClose);
    // An empty notice that is not shown keeps the screen from taking input until the change.
    if (CQelUIMgr* ui = Ui()) {
        ui->ShowNotice(0, 0, 0, 0);
        ui->StartFadeOut(kFadeMs);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();
}

void CStateLobbySel::OnCloseTransFormEnd(CEftBase*)
{
    // The change itself is left to the next MainStep, which may still wait for a fade.
    m_changeRequested = true;
    for (const char* name : {"win1", "win2", "win3"})
        ShowCtl(FindDlgCtl(name), false);
}

// Sorts the messages of this state by their id. Handlers below receive a non-null message and need
// not check it.
void CStateLobbySel::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgServerList:
        OnServerListAck(msg);
        break;
    case kMsgEnterChannelAck:
        OnEnterChannelAck(msg);
        break;
    case kMsgServerNames:
        OnServerNamesAck(msg);
        break;
    case kMsgOptions:
        // The router hands 2042 to the options object already.
        break;
    case kMsgSceneVariant: {
        uint8_t variant = 0;
        msg->Read(variant);
        if (CRoomSession* room = CRoomSession::Get())
            room->sceneByte = variant;
        break;
    }
    case kMsgScript:
        judgescript::OnChunk(*msg);
        break;
    case kMsgTeachingProgress:
        OnTeachingProgressAck(msg);
        break;
    case kMsgPasswordAck:
        // A right password given to the log-in question's close button switches the check off.
        CSecurityPassword::Instance()->ApplySwitchOff(msg);
        break;
    default:
        break;
    }
    // Every message goes on to the first-login dialogs, read from its start.
    msg->Clear();
    m_firstLogin.OnNetMsg(msg);
}

// Looks at the count and the flag first, then lets the list read the whole message. The flag
// decides what the player may do: 1 blocks choices and the refresh, other values allow both, and
// only 0 also closes the waiting notice.
void CStateLobbySel::OnServerListAck(CMsg* msg)
{
    CServerList* list = CServerList::Get();
    if (!list)
        return;
    int32_t count = 0;
    uint8_t flag = 0;
    msg->Read(count).Read(flag);
    CStateMgr* mgr = CStateMgr::Get();
    if (flag == 0) {
        if (CQelUIMgr* ui = Ui())
            ui->CloseNotice();
        // With a partner challenge set, the channel is already known and is asked for right away,
        // without a click. Setting m_requestPending lets OnEnterChannelAck accept the answer.
        if (mgr && mgr->GetPartnerChallenge()) {
            if (CRoomSession* room = CRoomSession::Get()) {
                CMsg enter(kMsgEnterChannel);
                enter.Write(room->requestedLine).Write(room->requestedChannel);
                StateNetSend(enter, 1);
                m_requestPending = true;
                if (CQelUIMgr* ui = Ui())
                    ui->EnableScreen(false);
            }
        }
    }
    m_refreshPending = m_choicesAllowed = flag != 1;
    // Count and flag were only read ahead; ReadFromMsg needs the message from its start.
    msg->Clear();
    list->ReadFromMsg(*msg);
    const struct {
        const char* region;
        const char* mark;
    } regions[] = {{"华东一区", "ADhuadong_label"}, {"华北一区", "ADhuabei_label"}, {"华南一区", "ADhuanan_label"},
                   {"黑龙江", "ADheilongjiang_label"}};
    for (const auto& r : regions) {
        if (std::strcmp(list->GetRegion(), r.region) != 0)
            continue;
        // Shows the matching region's mark and hides the other three. The pointers can be compared
        // because both sides come from the same table. An unlisted region changes no mark.
        for (const auto& other : regions)
            ShowCtl(FindDlgCtl(other.mark), other.mark == r.mark);
    }
    // Every list asks the log-in question until it has been answered.
    CSecurityPassword::Instance()->CheckOnLogin();
}

// A success chooses the next state and starts the closing transition, whose end requests the
// change. A refusal carries a second number with the reason and gives the screen back for another
// try.
void CStateLobbySel::OnEnterChannelAck(CMsg* msg)
{
    // The flag is set by both places that send an entry request, so an answer without it belongs
    // to no request of this screen.
    if (!m_requestPending) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateLobbySel::OnEnterChannelAck",
                       "a channel answer without a request is dropped");
        return;
    }
    int32_t result = 0;
    msg->Read(result);
    CStateMgr* mgr = CStateMgr::Get();
    // A message too short for its result counts as a refusal, even though the value would still be
    // 0.
    if (result == 0 && !msg->HasError()) {
        // The server learns the player's choice of the password check before the channel.
        CSecurityPassword::Instance()->SendSwitch();
        m_sceneChange = true;
        if (mgr && mgr->GetPartnerChallenge()) {
            m_nextState = CStateMgr::kStateMatchLobby;
            if (CRoomSession* room = CRoomSession::Get()) {
                // OnChannelClick did not run for this entry, so the session's current line and
                // channel are filled from the requested ones here.
                room->lineKind = room->requestedLine;
                room->channelNumber = room->requestedChannel;
            }
        } else {
            m_nextState = CStateMgr::kStateCommunityHall;
            // The hall plays its arrival flight on entry.
            if (mgr)
                mgr->SetHallPage(kHallEntry);
        }
        StartTransitions(false);
        PlaySound(kSoundClose);
        return;
    }
    // A refused challenge is cancelled, or the next server list would send the same request again.
    if (mgr)
        mgr->SetPartnerChallenge(false);
    int32_t code = 0;
    msg->Read(code);
    // Cleared on every refusal so that the player can choose another channel.
    m_requestPending = false;
    switch (code) {
    case -1: {
        Notice(1, "频道已满,请尝试其他频道");
        const int k = SelectedChannelPosition();
        if (k >= 0)
            ShowCtl(m_busy[k], true);
        // All visible marks restart together, which keeps the newly shown one blinking in step
        // with the others.
        for (CCtlBase* mark : m_busy)
            if (mark && mark->IsVisible())
                RestartBusyMark(mark);
        break;
    }
    case -2:
        Notice(1, "频道不存在");
        break;
    case -6:
        Notice(1, "等级超过30级，不能进入初级频道！");
        break;
    default:
        // No notice is shown for other codes, so the screen that was disabled with the request is
        // enabled directly.
        if (CQelUIMgr* ui = Ui())
            ui->EnableScreen(true);
        break;
    }
}

// Reads a fixed number of names, kServerNames, and stores each under its position, which is the
// server index used by FillServerPage. The vector is emptied first so that a repeated message
// replaces the names instead of appending to them.
void CStateLobbySel::OnServerNamesAck(CMsg* msg)
{
    m_serverNames.clear();
    CServerList* list = CServerList::Get();
    for (int i = 0; i < kServerNames; ++i) {
        // Zeroed for each round, so that no part of the previous name can remain in the buffer.
        char name[CServerInfo::kNameSize] = {};
        msg->ReadString(name, sizeof(name));
        if (list)
            list->SetServerName(i, name);
        m_serverNames.push_back(name);
    }
}
