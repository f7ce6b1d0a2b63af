#include "data/ActivityPrizeTable.h"
#include "data/house/CohabitHouseSet.h"
#include "data/player/PartnerTeamMgr.h"
#include "system/QelGameMgrSteps.h"

#include <sys/stat.h>

#include "dialog/notice/SuperCallMgr.h"
#include "dialog/notice/SysNotice.h"
#include "net/NetHandler.h"
#include "note/script/ScriptEngine.h"
#include "note/script/ScriptSlotMgr.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "platform/EventPump.h"
#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "system/files/ArcFile.h"
#include "system/scene/CameraMgr.h"
#include "system/render/Cursor.h"
#include "system/files/DomTable.h"
#include "system/effect/EffectMgr.h"
#include "system/options/GameOption.h"
#include "system/render/GaussianGlow.h"
#include "system/input/InputMgr.h"
#include "system/InstanceMgr.h"
#include "system/SysRoot.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/services/TimerTable.h"
#include "platform/WindowMessage.h"
#include "system/base/LogMgr.h"
#include "system/motion/MotionLib.h"
#include "system/motion/PetMotionTable.h"
#include "avatar/DressTable.h"
#include "system/QelGameMgr.h"
#include "system/StartupTrace.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"
#include "ui/BgSceneMgr.h"
#include "ui/web/WebRadio.h"

namespace {
void StartArchives(CQelGameMgr&)
{
    CArcFile::StartArc("Datas");
}

void KeepStartDirectory(CQelGameMgr&)
{
    SaveStartDirectory();
}

// The common picture folders are read on a worker from here, once the archives are mounted,
// while the motion library, the glow and the logo take the main thread (the glow's probe and the
// logo's first draw make the renderer build its programs), and registered in their step of the
// system root's second stage (CUIPicMgr::LoadPicLists).
void BeginCommonPics(CQelGameMgr&)
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->BeginCommonPics();
}

// The game's shutdown ends the read-ahead its start began before anything it reads goes: a
// client closed within its first moments would otherwise have the worker loading textures from
// stopped archives into a texture manager the render system's shutdown has deleted.
void CancelCommonPics(CQelGameMgr&)
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->CancelCommonPics();
}

void InitResources(CQelGameMgr&)
{
    if (CResourceMgr* res = CResourceMgr::Get())
        res->Initialize();
}

void LoadTypedTables(CQelGameMgr&)
{
    LoadDomTables();
}

// A script that calls a function it does not have shows the script engine's box.
void CreateScriptSlots(CQelGameMgr&)
{
    if (!CScriptSlotMgr::Get())
        new CScriptSlotMgr();
    CScriptEngine::SetMessageBoxHook([](const char* text, const char* caption) {
        plat::ShowMessageBox(caption ? caption : "", text ? text : "", plat::MessageBoxIcon::Error);
    });
}

void DeleteScriptSlots(CQelGameMgr&)
{
    CScriptEngine::SetMessageBoxHook(nullptr);
    delete CScriptSlotMgr::Get();
}

void StopArchives(CQelGameMgr&)
{
    CArcFile::StopArc();
}

void TickTimerTable(CQelGameMgr&)
{
    if (CTimerTable* timers = CTimerTable::Get())
        timers->TickAll();
}

void UpdateGameTimer(CQelGameMgr&)
{
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INormalTimer* timer = inst->GetNormalTimer())
            timer->Update();
}

// The pointer asked for during the last frame is shown once per frame.
void UpdateCursor(CQelGameMgr&)
{
    if (CCursor* cursor = CCursor::Get())
        cursor->Update();
}

// While a video is recorded every frame counts exactly 50 ms, however long it took, and a frame
// that came sooner waits for its 50 ms of real time first; with a fixed frame time set
// ("debug.fixedFrameMs") every frame counts that time in the same way.
void TickLocalClock(CQelGameMgr& game)
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    if (!clock)
        return;
    if (game.IsRecording()) {
        game.PaceRecordedFrame();
        clock->SetTime(clock->GetTime() + 50);
        clock->SetFrameTime(50);
    } else if (const uint32_t fixed = game.FixedFrameTime()) {
        game.PaceFixedFrame();
        clock->SetTime(clock->GetTime() + fixed);
        clock->SetFrameTime(fixed);
    } else {
        clock->Tick();
    }
}

void UpdateCameras(CQelGameMgr&)
{
    if (CCameraMgr* cam = CCameraMgr::Get())
        cam->Update();
}

// The camera's view and projection, wherever the frame goes back to the 3D scene's camera.
void RestoreCamera()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CCameraMgr* cam = CCameraMgr::Get();
    if (!rs || !cam)
        return;
    rs->SetViewTransform(&cam->GetViewMatrix());
    rs->SetProjectionTransform(&cam->GetProjectionMatrix());
}

void SetCamera(CQelGameMgr&)
{
    RestoreCamera();
}

void ClearDepth()
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->Clear(2, 0, 1.0f, 0);
}

void ClearZ(CQelGameMgr&)
{
    ClearDepth();
}

void RestoreCameraClearZ(CQelGameMgr&)
{
    RestoreCamera();
    ClearDepth();
}

void UpdateEffects(CQelGameMgr&)
{
    if (CEffectMgr* effects = CEffectMgr::Get())
        effects->Update();
}

// Effects draw blended (source alpha, inverse source alpha) with the alpha test off.
void RenderEffects(int pass)
{
    CEffectMgr* effects = CEffectMgr::Get();
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!effects || !rs)
        return;
    rs->SetBlendMode(4, 5);
    rs->SetAlphaTest(1, 0);
    effects->Render(pass, 0);
}

void RenderEffects0(CQelGameMgr&)
{
    RenderEffects(0);
}

void RenderEffects2(CQelGameMgr&)
{
    RenderEffects(2);
}

// Effects shown inside the interface are drawn with one fixed camera of their own.
void SetInterfaceEffectView(CQelGameMgr&)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs)
        return;
    plat::math::Matrix world, view, projection;
    plat::math::MatrixIdentity(&world);
    const plat::math::Vector3 eye(-3.0f, 46.0f, -181.0f), at(-2.0f, 38.0f, 21.0f), up(0.0f, 1.0f, 0.0f);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    plat::math::MatrixPerspectiveFovLH(&projection, 3.14159265f / 4.0f, 1.3333334f, 5.0f, 75000.0f);
    rs->SetWorldTransform(&world);
    rs->SetViewTransform(&view);
    rs->SetProjectionTransform(&projection);
}

// The 3D scene goes into the substitute back buffer when one is held (the glow filter's), and
// is drawn onto the back buffer at its end; without one both are nothing.
void BeginStandIn(CQelGameMgr&)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->BeginStandInTarget();
}

void EndStandIn(CQelGameMgr&)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->EndStandInTarget();
}

// While a replay is recorded to video the frame is drawn into the recording target, and
// taken from it before the layer that is drawn only over the recording.
void SetRecordTarget(CQelGameMgr& game)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get(); rs && game.IsRecording())
        rs->SetRecordRenderTarget();
}

void ResolveRecordTarget(CQelGameMgr& game)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get(); rs && game.IsRecording())
        rs->ResolveRecordTarget();
}

void SwapBuffers(CQelGameMgr&)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SwapBuffers();
    startuptrace::NoteFrameShown();
}

// A lost device (or one not made) skips the rest of the frame's drawing.
void BeginScene(CQelGameMgr& game)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        game.m_sceneBegun = rs->BeginScene();
}

void EndScene(CQelGameMgr&)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->EndScene();
}

// PrintScreen while the window is active saves the screen into "screensave", made when missing;
// a file of that name in the way prevents screenshots silently.
void Screenshot(CQelGameMgr& game)
{
    IInputMgr* input = IInputMgr::Get();
    CSysRoot* root = CSysRoot::Get();
    if (!input || !root || !root->IsActive() || !input->IsKeyPressed(0xB7))
        return;
    struct stat st {};
    if (stat("screensave", &st) != 0) {
        if (mkdir("screensave", 0755) != 0)
            return;
    } else if (!S_ISDIR(st.st_mode)) {
        return;
    }
    game.SaveScreenshot("screensave/", ".bmp");
}

void DrawOverlay(CQelGameMgr&)
{
    DrawStateOverlay();
}

// The game manager owns the motion library: made and filled at start-up, its clips given back
// before it is deleted at shutdown.
void CreateMotionLib(CQelGameMgr&)
{
    CMotionLib* lib = CMotionLib::Get();
    if (!lib)
        lib = new CMotionLib();
    lib->Load();
}

// The activity prize table loads the activity catalogue at once (an absent file leaves it empty,
// and the lobby's 2088 then asks the server for it) and keeps the activity notices of a song.
void CreateActivityPrizeTable(CQelGameMgr&)
{
    CActivityPrizeTable* table = CActivityPrizeTable::Get();
    if (!table)
        table = new CActivityPrizeTable();
    table->LoadDefault();
    LinkActivityPrizeTable(true);
}

void DeleteActivityPrizeTable(CQelGameMgr&)
{
    LinkActivityPrizeTable(false);
    delete CActivityPrizeTable::Get();
}

void CreateWebRadio(CQelGameMgr&)
{
    CWebRadio* radio = CWebRadio::Get();
    if (!radio)
        radio = new CWebRadio();
    radio->Init();
    LinkWebRadio(true);
}

void DeleteWebRadio(CQelGameMgr&)
{
    LinkWebRadio(false);
    if (CWebRadio* radio = CWebRadio::Get()) {
        radio->Stop();
        delete radio;
    }
}

void LoadPetMotionNames(CQelGameMgr&)
{
    // Without the file the table stays empty; nothing depends on it at start-up.
    LoadPetMotionTable();
}

// The dress tables: a table whose file does not open stays empty, and its lookups then give
// empty entries, so no mesh loads for those items.
void LoadPlayerDress(CQelGameMgr&) { LoadDressTable(); }
void LoadPetDress(CQelGameMgr&) { LoadPetDressTable(); }
void LoadStarDress(CQelGameMgr&) { LoadStarDressTable(); }
void LoadBabyDress(CQelGameMgr&) { LoadBabyDressTable(); }
void LoadAngelDress(CQelGameMgr&) { LoadAngelDressTable(); }
void LoadPetHeadEars(CQelGameMgr&) { LoadPetHeadEarTable(); }
// Without the file the house style dialog offers nothing.
void LoadHouseSet(CQelGameMgr&) { LoadCohabitHouseSet(); }

void DeleteMotionLib(CQelGameMgr&)
{
    if (CMotionLib* lib = CMotionLib::Get()) {
        lib->ReleaseAll();
        delete lib;
    }
}

void LogResourceInit(CQelGameMgr&)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_INFORMATION, ".\\QelGameMgr", 87, "CQelGameMgr::Initialize", "资源管理初始化");
}

void ClearFlags(CQelGameMgr& game)
{
    game.m_lostConnectionNotice = 0;
    game.m_recording = 0;
    const int64_t fixed = plat::GetSettings().GetInt(CQelGameMgr::kFixedFrameSetting, 0);
    if (fixed < 0 || fixed > int64_t(CQelGameMgr::kMaxFixedFrameMs)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\QelGameMgr", 0, "CQelGameMgr::Initialize",
                       "debug.fixedFrameMs out of range (0 to 1000); frames keep real time");
        game.SetFixedFrameTime(0);
    } else {
        game.SetFixedFrameTime(uint32_t(fixed));
    }
    game.m_initialized = 1;
}

// The state manager asked to quit and no state is loading: the window goes, the loop ends.
void CheckQuit(CQelGameMgr&)
{
    if (!IsStateQuitRequested() || IsStateBusy())
        return;
    CWindowWnd* wnd = CWindowWnd::Get();
    plat::EventPump::Get().PostMessage(wnd ? wnd->GetTopWindow() : nullptr, plat::WM_DESTROY, 0, 0);
}

// The server connection dropped in a connected state (2 to 27, web pages excepted) with no
// state loading: one box tells the player, and closing it goes back to the log-in state.
void CheckLostConnection(CQelGameMgr& game)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (game.m_lostConnectionNotice) {
        // Only a box the UI manager still holds is looked at; a box it dropped was closed.
        IUINoticeDlg* current = ui ? ui->GetNoticeDlg() : nullptr;
        if (!current || current != game.m_lostConnectionDlg || current->IsClosed())
            game.OnLostConnectionClosed();
        return;
    }
    const int state = GetCurrentStateNumber();
    if (state < 2 || state > 27 || state == 17 || IsStateBusy())
        return;
    CInstanceMgr* inst = CInstanceMgr::Get();
    INetHandler* net = inst ? inst->GetNetHandler() : nullptr;
    if (!net || net->IsConnected())
        return;
    game.m_lostConnectionNotice = 1;
    if (!ui)
        return;
    ui->CloseNoticeNow();
    ui->HideTips();
    ui->HidePopMenu();
    ui->ShowNotice(1, 0, 0, 0);
    ui->SetNoticeTextF("与服务器连接中断!");
    game.m_lostConnectionDlg = ui->GetNoticeDlg();
}

void UpdateStates(CQelGameMgr&)
{
    UpdateStateMgr();
}

void RenderStates(CQelGameMgr&)
{
    RestoreCamera();
    RenderStateMgr();
}

// The game manager owns the scene manager: made and initialised at start-up, deleted at shutdown.
void CreateScene(CQelGameMgr&)
{
    CSceneMgr* scene = CSceneMgr::Get();
    if (!scene)
        scene = new CSceneMgr();
    scene->Initialize();
    // The scene draws effect passes 1 and 4 between its queues.
    scene->effectPass = [](int pass) {
        if (CEffectMgr* effects = CEffectMgr::Get())
            effects->Render(pass, 0);
    };
}

void UpdatePartnerTeam(CQelGameMgr&)
{
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->Update();
}

void UpdateScene(CQelGameMgr&)
{
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->Update();
}

void RenderScene(CQelGameMgr&)
{
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->Render();
}

void DeleteScene(CQelGameMgr&)
{
    delete CSceneMgr::Get();
}

void UpdateUI(CQelGameMgr&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->Update();
}

void RenderUIBackLayer(CQelGameMgr&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RenderBackLayer();
}

void RenderUILayer1(CQelGameMgr&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RenderLayer1();
}

void RenderUIScreens(CQelGameMgr&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RenderScreens();
}

void RenderUIFadeTop(CQelGameMgr&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->RenderFade();
        ui->RenderTopLayer();
    }
}

// The recording controls are seen on screen but are not part of the recorded picture, so they
// come after it has been taken.
void RenderUIRecordingLayer(CQelGameMgr& game)
{
    if (!game.IsRecording())
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RenderLayer10();
}

// The game manager owns the background scene holder: made at start-up with the login's
// background requested, stepped before the state manager, deleted first at shutdown.
void CreateBgScenes(CQelGameMgr&)
{
    CBgSceneMgr* bg = CBgSceneMgr::Get();
    if (!bg)
        bg = new CBgSceneMgr();
    bg->RequestLogin();
}

void UpdateBgScenes(CQelGameMgr&)
{
    if (CBgSceneMgr* bg = CBgSceneMgr::Get())
        bg->Update();
}

void DeleteBgScenes(CQelGameMgr&)
{
    if (CBgSceneMgr* bg = CBgSceneMgr::Get()) {
        bg->ReleaseScenes();
        delete bg;
    }
}

void StartStates(CQelGameMgr&)
{
    StartStateMgr();
}

void StopStates(CQelGameMgr&)
{
    StopStateMgr();
}
// The glow filter: a 128 x 128 target pair with three taps; the options switch it on and off.
void CreateGlow(CQelGameMgr&)
{
    CGaussianGlow* glow = CGaussianGlow::Get();
    if (!glow)
        glow = new CGaussianGlow(128, 3, nullptr);
    if (CGameOption* option = CGameOption::Get())
        glow->SetEnabled(option->GetGlow());
    CGameOption::Links().setGlow = [](bool on) {
        if (CGaussianGlow* g = CGaussianGlow::Get())
            g->SetEnabled(on);
    };
}

void ApplyGlow(CQelGameMgr&)
{
    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->Apply();
}

void HandleNoticeClicks(CQelGameMgr&)
{
    if (CSysNotice* notice = CSysNotice::Get())
        notice->HandleClicks();
}

void UpdateSuperCall(CQelGameMgr&)
{
    if (CSuperCallMgr* calls = CSuperCallMgr::Get())
        calls->Update();
}

void DeleteGlow(CQelGameMgr&)
{
    CGameOption::Links().setGlow = nullptr;
    delete CGaussianGlow::Get();
}
} // namespace

const SGameStep kGameInitializeSteps[] = {
    {"CArcFile::StartArc", &StartArchives},
    {"SaveStartDirectory", &KeepStartDirectory},
    {"CUIPicMgr::BeginCommonPics", &BeginCommonPics},
    {"LogResourceInit", &LogResourceInit},
    {"CResourceMgr::Initialize", &InitResources},
    {"LoadTypedTables", &LoadTypedTables},
    {"CScriptSlotMgr", &CreateScriptSlots},
    {"CBgSceneMgr", &CreateBgScenes},
    {"CStateMgr::Start", &StartStates},
    {"CSceneMgr::Initialize", &CreateScene},
    {"CMotionLib::Load", &CreateMotionLib},
    {"CActivityPrizeTable::LoadDefault", &CreateActivityPrizeTable},
    {"CWebRadio::Init", &CreateWebRadio},
    {"LoadDressTable", &LoadPlayerDress},
    {"LoadPetDressTable", &LoadPetDress},
    {"LoadStarDressTable", &LoadStarDress},
    {"LoadBabyDressTable", &LoadBabyDress},
    {"LoadAngelDressTable", &LoadAngelDress},
    {"LoadPetMotionTable", &LoadPetMotionNames},
    {"LoadPetHeadEarTable", &LoadPetHeadEars},
    {"LoadCohabitHouseSet", &LoadHouseSet},
    {"CGaussianGlow", &CreateGlow},
    {"ClearFlags", &ClearFlags},
};
const size_t kGameInitializeStepCount = sizeof(kGameInitializeSteps) / sizeof(kGameInitializeSteps[0]);

const SGameStep kGameUpdateSteps[] = {
    {"CTimerTable::TickAll", &TickTimerTable},
    {"CSysNotice::HandleClicks", &HandleNoticeClicks},
    {"INormalTimer::Update", &UpdateGameTimer},
    {"ILocalTime::Tick", &TickLocalClock},
    {"CCursor::Update", &UpdateCursor},
    {"CCameraMgr::Update", &UpdateCameras},
    {"CBgSceneMgr::Update", &UpdateBgScenes},
    {"CStateMgr::Update", &UpdateStates},
    {"CQelUIMgr::Update", &UpdateUI},
    {"CSceneMgr::Update", &UpdateScene},
    {"CPartnerTeamMgr::Update", &UpdatePartnerTeam},
    {"CEffectMgr::Update", &UpdateEffects},
    {"Quit", &CheckQuit},
    {"LostConnection", &CheckLostConnection},
    {"CSuperCallMgr::Update", &UpdateSuperCall},
};
const size_t kGameUpdateStepCount = sizeof(kGameUpdateSteps) / sizeof(kGameUpdateSteps[0]);

const SGameStep kGameRenderSteps[] = {
    {"CRenderSysD3D::SwapBuffers", &SwapBuffers},
    {"CRenderSysD3D::BeginScene", &BeginScene},
    {"CRenderSysD3D::BeginStandInTarget", &BeginStandIn},
    {"CRenderSysD3D::SetRecordRenderTarget", &SetRecordTarget},
    {"CQelUIMgr::RenderBackLayer", &RenderUIBackLayer},
    {"SetCamera", &SetCamera},
    {"CSceneMgr::Render", &RenderScene},
    {"CEffectMgr::Render0", &RenderEffects0},
    {"CQelUIMgr::RenderLayer1", &RenderUILayer1},
    {"CRenderSysD3D::EndStandInTarget", &EndStandIn},
    {"CStateMgr::Render", &RenderStates},
    {"ClearZ", &ClearZ},
    {"CQelUIMgr::RenderScreens", &RenderUIScreens},
    {"CStateMgr::DrawOverlay", &DrawOverlay},
    {"CGaussianGlow::Apply", &ApplyGlow},
    {"RestoreCameraClearZ", &RestoreCameraClearZ},
    {"SetInterfaceEffectView", &SetInterfaceEffectView},
    {"CEffectMgr::Render2", &RenderEffects2},
    {"RestoreCameraClearZ", &RestoreCameraClearZ},
    {"CQelUIMgr::RenderFadeTop", &RenderUIFadeTop},
    {"RecordTarget", &ResolveRecordTarget},
    {"CQelUIMgr::RenderLayer10", &RenderUIRecordingLayer},
    {"CRenderSysD3D::EndScene", &EndScene},
    {"Screenshot", &Screenshot},
};
const size_t kGameRenderStepCount = sizeof(kGameRenderSteps) / sizeof(kGameRenderSteps[0]);

const SGameStep kGameShutdownSteps[] = {
    {"CUIPicMgr::CancelCommonPics", &CancelCommonPics},
    {"CBgSceneMgr", &DeleteBgScenes},
    {"CStateMgr::Stop", &StopStates},
    {"CScriptSlotMgr", &DeleteScriptSlots},
    {"CGaussianGlow", &DeleteGlow},
    {"CSceneMgr", &DeleteScene},
    {"CMotionLib", &DeleteMotionLib},
    {"CWebRadio", &DeleteWebRadio},
    {"CActivityPrizeTable", &DeleteActivityPrizeTable},
    {"CArcFile::StopArc", &StopArchives},
};
const size_t kGameShutdownStepCount = sizeof(kGameShutdownSteps) / sizeof(kGameShutdownSteps[0]);
