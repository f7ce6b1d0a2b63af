// The hall's life: construction, picture folders, the entry steps, the frame step, leaving for
// another state, Esc, and the leave steps when the state is replaced.
#include "state/hall/StateCommunityHall.h"

#include <cstdlib>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/login/SuperCallDlg.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/FontMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UISharedFont.h"

namespace {
CQelUIMgr* Ui()
{
    return CQelUIMgr::Get();
}
} // namespace

int CStateCommunityHall::Destination()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr ? mgr->GetHallPage() : 0;
}

void CStateCommunityHall::SetDestination(int code)
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetHallPage(code);
}

void CStateCommunityHall::Send(uint16_t id, int flag)
{
    StateNetSend(CMsg(id), flag);
}

void CStateCommunityHall::StorePlace()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetHallPlace(hallPlace);
}

CStateCommunityHall::CStateCommunityHall()
{
    CStateMgr* mgr = CStateMgr::Get();
    // The manager has taken up this state's number; the one being left is the previous one.
    m_previousState = mgr ? mgr->GetPreviousStateId() : 0;
    const int p = m_previousState;
    if (p == 10 || p == 13 || p == 14 || p == 15 || p == 17 || p == 26) {
        SetCurrentPackage("Datas\\Loading.bin");
        char name[32];
        std::snprintf(name, sizeof(name), "LoadingS_%d.png", 1 + RuntimeRand() % 4);
        CTextureMgr* textures = CTextureMgr::Get();
        m_loadingPics.push_back(textures ? textures->LoadTexture(name, 1, false, false) : 0);
        DrawLoadingPicture(0, 2, 8);
    }
    if (CFontMgr* fonts = CFontMgr::Get())
        SharedListFont() = fonts->GetFont("SimSun", 0, 12, 14, false);
}

CStateCommunityHall::~CStateCommunityHall()
{
    *m_alive = false;
    // Effects of the screen outlive the state until the next screen replaces them.
    for (const std::string& name : m_boundEffects)
        if (Ctl2D::CEftBase* effect = Effect(name.c_str()))
            effect->EndList().Remove(Ctl2D::MakeDelegate(this, &CStateCommunityHall::OnHallEffectEnd));
    for (int slot : {HALL_COHABIT_CREATE, HALL_COHABIT_INVITE, HALL_ROOMMATE_SEARCH, HALL_HALL_BOSS, HALL_RICH_LIST})
        m_dialogs[slot].reset();
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->enabled = 1;
    for (auto& dialog : m_dialogs)
        dialog.reset();
}

void CStateCommunityHall::LoadPics()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kPicFolders)
            pics->LoadPics(folder, 0);
}

void CStateCommunityHall::Render()
{
    if (hallScene)
        hallScene->Update();
}

void CStateCommunityHall::Initialize()
{
    CStateMgr* mgr = CStateMgr::Get();
    CQelUIMgr* ui = Ui();
    const int previous = m_previousState;
    // 1. Back from a song the camera starts at the rank building's return position.
    if (previous == 10 || previous == 13)
        SetDestination(14);
    // 2. The merchandise page comes from the settings.
    webLaunchPage = plat::GetSettings().GetString(kMerchandisePageKey);
    // 3.
    if (ui) {
        ui->CloseNotice();
        ui->HidePopMenu();
    }
    flightState = 0;
    flightStarted = 0;
    hoverTransitionBuilding = 0;
    // 4. The screen and the hall view.
    SetCurrentPackage("Datas\\UI.bin");
    if (ui)
        ui->LoadScreen(kLayout);
    BindHallView();
    // 5. The family's opened family items.
    Send(kMsgFamilyItems);
    // 6.
    if (ui)
        ui->EnableScreen(false);
    lobbyui::Show("hallwin0", true);
    if (Ctl2D::CCtlBase* name = lobbyui::Find("CommunityName")) {
        lobbyui::SetTextColour(name, 0xFF5CB1B9u);
        lobbyui::SetTextMode(name, 1);
        lobbyui::SetTextMode(name, 2);
    }
    // 7. The hall scene.
    hallScene = mgr ? mgr->GetHallScene() : nullptr;
    if (previous == kStateLobbySel) {
        hallPlace = 8;
        StorePlace();
    } else if (previous == 23 || previous == 24 || previous == 25) {
        hallPlace = 5;
        StorePlace();
    } else if (CSceneMgr* scene = CSceneMgr::Get()) {
        CSceneNode* root = scene->GetRoot();
        CModelNode* hallRoot = hallScene ? hallScene->GetSceneRoot() : nullptr;
        // The hall scene is the manager's: it must never go with the cleared scene.
        if (root && hallRoot && root->HasChild(hallRoot))
            root->RemoveChild(hallRoot);
        scene->ClearScene();
        if (root && hallRoot)
            root->AddChild(hallRoot);
        if (root) {
            auto* light = new CLightNode();
            light->SetDirection(-1, -1, 1);
            light->directionChanged = 1;
            light->diffuse = plat::math::ColorValue{1, 1, 1, 1};
            if (root->AddChild(light))
                delete light;
        }
    }
    // 8. A flight that started in the previous state continues.
    const int code = Destination();
    if (hallScene && ((code >= 9 && code <= 15) || code == 46))
        hallScene->hallPhase = 9;
    if (code >= 16 && code <= 45) {
        // The bar goes as it does when the hall itself starts a flight.
        FadeOutButtonBar();
        flightState = 1;
        flightStarted = 0;
        if (hallScene) {
            hallScene->hallPhase = 2;
            hallScene->hallHovered = -1;
        }
        ShowGlows(false);
    }
    // 9.
    SetEntryCamera();
    // The kept scene keeps the mode of its last visit: an entry into the overview without a
    // flight starts it again from mode 0, so that it takes building clicks.
    if (hallScene && hallPlace == -1 && flightState == 0 && Destination() == 0)
        hallScene->hallPhase = 0;
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->hallCamera = 1;
    // 10.
    ResetLobbyFields();
    LoadLobbyInterface();
    // 11.
    if (LobbyLinks().loadItemCatalog)
        LobbyLinks().loadItemCatalog();
    // 12. The hall's requests.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    Send(kMsgOwnInfo);
    Send(7017);
    Send(13020);
    if (players && players->m_dailyTaskQuery) {
        Send(12100);
        Send(12102);
    }
    if (players && players->m_cohabitQuery) {
        Send(13031);
        Send(13033);
    }
    Send(11500);
    Send(11512);
    if (players)
        players->ClearPlayers();
    Send(2010);
    Send(2031);
    SendConfigRequest();
    // 13.
    if (ui && previous != kStateLobbySel && previous != 23 && previous != 24)
        ui->ReverseFade();
    // 14. Back from a room the player lands in the lobby view.
    CGameOption* options = CGameOption::Get();
    if (previous == kStateRoom || (previous == kStateWeb && options && options->GetWebPage() == 5)) {
        hallPlace = 4;
        StorePlace();
        if (hallScene)
            hallScene->hallPhase = 6;
        // The lobby view covers the hall: its button bar goes as at the end of a flight there.
        FadeOutButtonBar();
        EnterLobbyView();
    }
    // 15.
    if (previous == kStateLobbySel) {
        CMsg items(kMsgItemList);
        items.Write(int32_t(0));
        StateNetSend(items, 1);
        Send(7017);
        CMsg first(13041);
        first.Write(uint8_t(1));
        StateNetSend(first, 1);
    }
    // 16. The camera starts inside the shop building.
    if (Destination() == 48) {
        RestartEffect("tranhallwin0_0");
        RestartEffect("transhop1");
        hallPlace = 3;
        StorePlace();
        if (hallScene)
            hallScene->hallPhase = 9;
        ShowGlows(false);
    }
    // 17.
    Send(2117);
    // 18. The anti-idle check of the room session.
    CRoomSession* room = CRoomSession::Get();
    if (room && mgr && (CFangGuaJiDlg::IsPuzzlePending(*room) || CFangGuaJiDlg::IsNoticePending(*room))) {
        auto* check = new CFangGuaJiDlg;
        check->Create();
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, check);
    }
    // 19. The player tables.
    if (players) {
        players->Load3DEffectTable();
        players->LoadHonourInfo();
        players->LoadRainbowMissions();
        players->LoadRainbowRewardSingle();
        players->LoadRainbowRewardColor();
    }
    // 20.
    if (players && players->m_hallBossPending) {
        OpenDialog(HALL_HALL_BOSS);
        players->m_hallBossPending = 0;
    }
    m_initialized = true;
}

void CStateCommunityHall::LeaveFor(int next, bool notice)
{
    nextStateId = next;
    leaveRequested = 1;
    changeBackground = 1;
    if (CQelUIMgr* ui = Ui())
        ui->StartFadeOut(kFadeMs);
    if (notice)
        lobbyui::Notice(0, "");
}

void CStateCommunityHall::Update()
{
    // The records' order after this frame's arrivals.
    if (m_playersUnsorted) {
        m_playersUnsorted = false;
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            players->SortPlayers();
    }
    // 1.
    RunDialog(HALL_BABY);
    RunDialog(HALL_RICH_LIST);
    // 2.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    // 3. The house building's player information.
    if (hallPlace == 6)
        RunPlayerInfo(true);
    // 4. The lobby view's upkeep (elsewhere its dialogs opened from the hall still run).
    if (hallPlace == 4)
        UpdateLobbyView();
    else
        RunLobbyViewDialogs();
    // 5. A pet adventure result waits until none of these is open.
    if (riskResultPending &&
        NoDialogOpen({HALL_MARRIAGE, HALL_MAIL, HALL_ROOM_PASSWORD, HALL_PARTNER, HALL_PARTNER_INFO, HALL_REFINE,
                      HALL_COMPOSE, HALL_CERTIFICATE, HALL_BRACELET, HALL_VIP, HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME,
                      HALL_LOVE_TREE, HALL_RAINBOW, HALL_CLOSE_FRIEND})) {
        OpenRiskResult();
        riskResultPending = 0;
    }
    // 6. (the scene's own update runs in Render)
    // 7.
    RunDialogsEarly();
    // 8.
    RunOverlayRequests();
    // 9.
    RunDialogsMiddle();
    // 10.
    UpdateLeaving();
    // 11.
    UpdateHover();
    // 12.
    StartFlight();
    CheckFlightEnd();
    // 13. The arrival, once a fade that the flight started is over.
    CQelUIMgr* ui = Ui();
    if (hallScene && hallScene->hallPhase == 5) {
        if (arrivalFadePending) {
            if (!ui || ui->IsFadeDone()) {
                if (ui)
                    ui->ReverseFade();
                arrivalFadePending = 0;
            }
        } else {
            OnArrival();
            flightState = 0;
            flightStarted = 0;
            SetDestination(0);
            if (hallScene)
                hallScene->hallPhase = 6;
        }
    }
    // 14.
    if (lobbyExitFadePending && (!ui || ui->IsFadeDone())) {
        if (CSceneMgr* scene = CSceneMgr::Get())
            scene->enabled = 1;
        lobbyui::Show("lobby", false);
        if (ui)
            ui->ReverseFade();
        lobbyExitFadePending = 0;
    }
    // 15.
    UpdateGlows();
    // 16.
    if (!m_dialogs[HALL_MARRIAGE] && !m_dialogs[HALL_CLOSE_FRIEND])
        UpdateNowPlaying();
    // 17.
    RunDialogsLate();
}

bool CStateCommunityHall::NoDialogOpen(std::initializer_list<int> slots) const
{
    for (int slot : slots)
        if (m_dialogs[slot])
            return false;
    return true;
}

void CStateCommunityHall::UpdateLeaving()
{
    const bool wanted = hallPlace == 4 ? lobbyLeaveRequested != 0 : leaveRequested != 0;
    if (!wanted)
        return;
    CQelUIMgr* ui = Ui();
    if (ui && !ui->IsFadeDone() && ui->IsFading())
        return;
    // The lobby view's return asks for no state (0): its dialogs go, and the hall stays until the
    // flight back to the overview has moved it out of the lobby view. No state is asked for, so
    // no refusal's notice stands over the flight.
    if (nextStateId == 0) {
        if (hallPlace == 4)
            CloseLobbyDialogs();
        return;
    }
    // A state this client does not make: the state manager refuses it once (its notice, the
    // screen back from the fade) and the hall stays as it is, its background and scene included.
    // Asked again every frame, the refusal kept the screen from being drawn.
    if (nextStateId >= 0 && !CStateFactory::CanCreate(nextStateId)) {
        lobbyLeaveRequested = 0;
        leaveRequested = 0;
        changeBackground = 0;
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeState(nextStateId);
        nextStateId = -1;
        return;
    }
    if (hallPlace == 4)
        CloseLobbyDialogs();
    // A forced leave without a next state stays in the hall: no state -1 is asked for.
    if (nextStateId < 0) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateCommunityHall::Update",
                       "the hall was asked to leave without a next state; it stays");
        lobbyLeaveRequested = 0;
        leaveRequested = 0;
        if (ui)
            ui->ReverseFade();
        return;
    }
    if (nextStateId == kStateLobbySel)
        Send(kMsgLeaveChannel);
    CStateServices& services = GetStateServices();
    if (changeBackground && services.changeScene)
        services.changeScene(nextStateId);
    const int code = Destination();
    if (code != 41 && code != 42)
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeState(nextStateId);
}

void CStateCommunityHall::GoBack()
{
    if (flightState == 1)
        return;
    if (Destination() != 0 || m_dialogs[HALL_MARRIAGE] || m_dialogs[HALL_CLOSE_FRIEND]) {
        if (hallScene)
            hallScene->hallHovered = -1;
        return;
    }
    auto flyBack = [this](const char* labelOut, int code) {
        RestartEffect(labelOut);
        HideOverviewControls();
        lobbyui::PlaySound(kSoundBack);
        SetDestination(code);
        flightState = 1;
    };
    switch (hallPlace) {
    case 0: flyBack("transhop2", 14); break;
    case 3: flyBack("transhop2", 9); break;
    case 6:
        if (EffectFinished("tranhouse1"))
            flyBack("tranhouse2", 12);
        break;
    case 2:
    case 9:
    case 10:
        ResetEffect("tranwedding1");
        ResetEffect("tranwedding2");
        lobbyui::PlaySound(kSoundBack);
        SetDestination(13);
        break;
    case 4:
        if (!CloseFirstLobbyDialog())
            OnReturnClick();
        break;
    default:
        CloseDialog(HALL_RAINBOW);
        CloseDialog(HALL_BOSS_EVENT);
        if (m_dialogs[HALL_OPTIONS]) {
            CloseDialog(HALL_OPTIONS);
            break;
        }
        HideOverviewControls();
        lobbyui::PlaySound(kSoundBack);
        nextStateId = kStateLobbySel;
        SetDestination(47);
        flightState = 1;
        flightStarted = 0;
        if (hallScene) {
            hallScene->hallPhase = 8;
            hallScene->hallHovered = -1;
        }
        ShowGlows(false);
        glowState.fill(0);
        break;
    }
}

void CStateCommunityHall::Leave()
{
    CStateMgr* mgr = CStateMgr::Get();
    LeaveTo(mgr ? mgr->GetCurrentStateId() : nextStateId);
}

void CStateCommunityHall::LeaveTo(int next)
{
    CStateMgr* mgr = CStateMgr::Get();
    // 1.
    if (!lobbyNotEntered) {
        CloseLobbyDialogs();
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->hallCamera = 0;
    }
    // 2.
    SetDestination(0);
    SetLeaveCamera(next);
    // 3.
    for (int slot : {HALL_MARRIAGE, HALL_CLOSE_FRIEND, HALL_MAIL, HALL_REFINE, HALL_COMPOSE, HALL_CERTIFICATE,
                     HALL_BRACELET, HALL_VIP, HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME, HALL_LOVE_TREE, HALL_RAINBOW,
                     HALL_ROOM_PASSWORD, HALL_PARTNER, HALL_PARTNER_INFO, HALL_EVENT_INQUIRIES, HALL_AWARD_EXCHANGE,
                     HALL_DAILY_TASK, HALL_BABY, HALL_PLAY_ZONE, HALL_ANGEL_GIFT, HALL_WISH, HALL_ANGEL, HALL_WISH_LIST,
                     HALL_WISH_GIFT_LIST, HALL_PIECES})
        m_dialogs[slot].reset();
    // 4. Server selection and the family centre keep showing the hall scene.
    if (next != kStateLobbySel && next != kStateFamilyCenter && hallScene)
        if (CSceneMgr* scene = CSceneMgr::Get())
            if (CSceneNode* root = scene->GetRoot(); root && root->HasChild(hallScene->GetSceneRoot()))
                root->RemoveChild(hallScene->GetSceneRoot());
    // 5.
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (mgr && dynamic_cast<CFangGuaJiDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)))
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    if (pics)
        pics->UnloadPics("FangGuaJiDlg\\");
    if (mgr)
        mgr->SetDialog(CStateMgr::DLG_THIRD, nullptr);
    if (pics) {
        pics->UnloadPics("SuperCallDlg\\");
        pics->UnloadPics("Baby\\");
    }
}

// Effects.

Ctl2D::CEftBase* CStateCommunityHall::Effect(const char* name)
{
    CQelUIMgr* ui = Ui();
    return ui ? ui->FindEffect(name) : nullptr;
}

void CStateCommunityHall::RestartEffect(const char* name)
{
    if (Ctl2D::CEftBase* effect = Effect(name)) {
        effect->Reset();
        effect->Start();
    }
}

void CStateCommunityHall::ResetEffect(const char* name)
{
    if (Ctl2D::CEftBase* effect = Effect(name))
        effect->Reset();
}

void CStateCommunityHall::FadeOutButtonBar() { RestartEffect("tranhallwin0_1"); }

void CStateCommunityHall::HideOverviewControls()
{
    FadeOutButtonBar();
    HideTaskMarkers();
    lobbyui::Show("BnBubble", false);
}

bool CStateCommunityHall::EffectFinished(const char* name)
{
    Ctl2D::CEftBase* effect = Effect(name);
    return !effect || effect->IsFinished();
}
