/*
 * Holds the client's start-up and shutdown as ordered tables, with the small functions their rows
 * point to. Control enters through the tables, and each function gets the system root but mostly
 * looks its manager up through a static Get. The functions return nothing, so a failure shows only
 * as a log entry or an exception. Dependencies between managers are expressed by row position
 * alone, so moving a row changes what is ready when it runs. Row names are labels and need not
 * match the call made.
 */
#include "data/player/PartnerTeamMgr.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/SuperCallMgr.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "system/render/Cursor.h"
#include "system/render/FontMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/files/DomTable.h"
#include "system/effect/EffectMgr.h"
#include "system/GameMgr.h"
#include "system/input/InputMgr.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/ProifoTable.h"
#include "system/render/RenderSysD3D.h"
#include "system/base/RandomMT.h"
#include "system/files/ResourceMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/StateMgrAccess.h"
#include "system/options/GameOption.h"
#include "system/SysRoot.h"
#include "system/SysRootTables.h"
#include "system/render/UIPicMgr.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/WindowWnd.h"
#include "ui/QelUIMgr.h"
#include "ui/StatePicPreloader.h"

namespace {
// timeGetTime: milliseconds of the monotonic clock.
uint32_t MilliTime()
{
    return plat::clock::GetSteadyTimeSource().NowMs();
}

void StartGameTimer(CSysRoot&)
{
    // The timer is reached through the instance manager, so both pointers are tested; if either is
    // null the timer is simply not started.
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INormalTimer* timer = inst->GetNormalTimer())
            timer->Start(0, 0);
}

// The table places this after the window step, and ShutdownRenderSystem before DestroyWindow, so
// the window exists for as long as the renderer is initialised.
void InitRenderSystem(CSysRoot&)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->Initialize();
}

void ShutdownRenderSystem(CSysRoot&)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->Shutdown();
}

// Its row follows the renderer, font and game steps and precedes the effects, so the logo code can
// count on the first three steps having run, but not on effects.
void ShowLogo(CSysRoot& root)
{
    root.LoadLogo();
}

// The call goes through the IInputMgr interface, although the row's label names one
// implementation.
void InitInput(CSysRoot&)
{
    if (IInputMgr* input = IInputMgr::Get())
        input->Initialize();
}

void ShutdownInput(CSysRoot&)
{
    if (IInputMgr* input = IInputMgr::Get())
        input->Shutdown();
}

void ResetCameraFlags(CSysRoot&)
{
    if (CCameraMgr* cam = CCameraMgr::Get())
        cam->ResetFlags();
}

// Without the effect package the lists fail and no effect loads; the start goes on.
void InitEffects(CSysRoot&)
{
    if (CEffectMgr* effects = CEffectMgr::Get())
        effects->Initialize();
}

// Runs before CResourceMgr::ReleaseAll and before the renderer shuts down, so effects are closed
// while both are still there.
void ShutdownEffects(CSysRoot&)
{
    if (CEffectMgr* effects = CEffectMgr::Get())
        effects->Shutdown();
}

void ShutdownCameras(CSysRoot&)
{
    if (CCameraMgr* cam = CCameraMgr::Get())
        cam->Shutdown();
}

void LoadProifo(CSysRoot&)
{
    if (CProifoTable* t = CProifoTable::Get())
        t->Load();
}

void StartPreloader(CSysRoot&)
{
    if (CStatePicPreloader* p = CStatePicPreloader::Get())
        p->Start();
}

// Comes second in the shutdown, ahead of the package reset, the unloading of common pictures and
// the release of resources; those steps start only after Stop has returned.
void StopPreloader(CSysRoot&)
{
    if (CStatePicPreloader* p = CStatePicPreloader::Get())
        p->Stop();
}

void InitPartnerTeam(CSysRoot&)
{
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->Init();
}

// By the time this runs the renderer is shut down and the window destroyed, so Release cannot rely
// on either. The same holds for ClearMonsterCatalog and ClearProifo.
void ReleasePartnerTeam(CSysRoot&)
{
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->Release();
}

// The monster catalogue is filled once the room session exists, so that its hunt link is bound.
void BuildMonsterCatalog(CSysRoot&)
{
    if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
        hunt->BuildCatalog();
}

void ClearMonsterCatalog(CSysRoot&)
{
    if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
        hunt->ClearCatalog();
}

void ClearProifo(CSysRoot&)
{
    if (CProifoTable* t = CProifoTable::Get())
        t->Clear();
}

void InitMusic(CSysRoot&)
{
    if (CSysMusic* music = CSysMusic::Get())
        music->Init();
}

// A sound module that cannot start leaves the client without sound, nothing more.
void InitSound(CSysRoot& root)
{
    CSoundMgr* sound = CSoundMgr::Get();
    // Without a sound manager there is nothing to report either: the step ends with no log entry.
    if (!sound)
        return;
    // Channels are created before the device is opened, so this call has been made even when
    // InitDirectSound then fails.
    sound->CreateChannels();
    // The window comes from the first start-up stage; if the root has none, a null handle is
    // passed on instead of skipping the sound start.
    void* window = root.m_pWindow ? static_cast<void*>(root.m_pWindow->GetChildWindow()) : nullptr;
    if (!sound->InitDirectSound(window)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, ".\\system\\SysRoot", 759, "CSysRoot::Startup2", "create sound failed.");
    }
}

void LoadSoundTables(CSysRoot&)
{
    // Reached even when InitSound has logged a failure, because steps hand back no result; these
    // three calls may therefore run without an open sound device.
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->LoadEffectFiles();
        sound->LoadEffectFiles2();
        sound->PreloadSoundFiles();
    }
}

// The option record starts from its defaults once the key map and the sound module exist, so
// that the default key layouts are bound and the effect switches read as on before the server's
// stored record (2042) arrives.
void ResetOptions(CSysRoot&)
{
    if (CGameOption* options = CGameOption::Get())
        options->ResetToDefaults();
}

void SeedRandom(CSysRoot&)
{
    // The clock is read twice, once for the seed and once for the skip count, so the two values
    // may differ by a few milliseconds. Both vary from one start to the next.
    RuntimeSrand(MilliTime());
    SkipRandom(MilliTime());
}

// Last row of the second stage, so the common pictures, options and random seed have been dealt
// with before the song configuration is reloaded.
void ReloadSongConfig(CSysRoot&)
{
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->ReloadServerConfig();
}

void ReleaseTypedTables(CSysRoot&)
{
    ReleaseDomTables();
}

void ResetPackage(CSysRoot&)
{
    ResetCurrentPackage();
}

// Placed after the game, UI and effect shutdowns and before those of fonts, input, cameras and
// renderer, so the game, UI and effects are closed before shared resources go.
void ReleaseResources(CSysRoot&)
{
    if (CResourceMgr* res = CResourceMgr::Get())
        res->ReleaseAll();
}

// Uses the root's own window pointer, not a singleton. CWindowWnd::Initialize throws when no
// window can be created or no display mode fits, and nothing here catches it, so the exception
// leaves this step.
void InitializeWindow(CSysRoot& root)
{
    if (root.m_pWindow)
        root.m_pWindow->Initialize();
}

void InitializeGame(CSysRoot&)
{
    if (IGameMgr* game = IGameMgr::Get())
        game->Initialize();
}

void ReleaseShowSkeletons(CSysRoot&)
{
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
}

void ShutdownGame(CSysRoot&)
{
    if (IGameMgr* game = IGameMgr::Get())
        game->Shutdown();
}

// Destroys or detaches the platform window only; the CWindowWnd object and the root's pointer to
// it remain. Its destructor may call Destroy again, which then returns at once.
void DestroyWindow(CSysRoot& root)
{
    if (root.m_pWindow)
        root.m_pWindow->Destroy();
}

void InitUI(CSysRoot&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->Initialize();
}

// Runs after UnloadCommonPics and ShutdownGame, so the UI's Shutdown must not need the common
// pictures or a running game.
void ShutdownUI(CSysRoot&)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->Shutdown();
}

// Has to precede the InitFont steps of the notice bar and system notice in this stage, and those
// of the banner and super call in the second.
void InitFonts(CSysRoot&)
{
    if (CFontMgr* fonts = CFontMgr::Get())
        fonts->Initialize();
}

void ShutdownFonts(CSysRoot&)
{
    if (CFontMgr* fonts = CFontMgr::Get())
        fonts->Shutdown();
}

// The common picture folders; a folder that is not in the data stops the start with
// "Fail to Load CUIPics <folder>!".
void PreloadCommonPics(CSysRoot&)
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->PreloadCommonPics();
}

void UnloadCommonPics(CSysRoot&)
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadCommonPics();
}

void LoadCursor(CSysRoot&)
{
    if (CCursor* cursor = CCursor::Get())
        cursor->Load();
}

void InitTopNoticeFont(CSysRoot&)
{
    if (CTopNoticeBar* bar = CTopNoticeBar::Get())
        bar->InitFont();
}

void InitSysNoticeFont(CSysRoot&)
{
    if (CSysNotice* notice = CSysNotice::Get())
        notice->InitFont();
}

void InitBannerFont(CSysRoot&)
{
    if (CBannerMgr* banner = CBannerMgr::Get())
        banner->InitFont();
}

void InitSuperCall(CSysRoot&)
{
    if (CSuperCallMgr* calls = CSuperCallMgr::Get())
        calls->InitFont();
}

// Only pictures are released here, though the row is labelled as a shutdown. It runs before the
// common picture folders are unloaded.
void ShutdownBanner(CSysRoot&)
{
    if (CBannerMgr* banner = CBannerMgr::Get())
        banner->ReleasePics();
}

void ShutdownSuperCall(CSysRoot&)
{
    if (CSuperCallMgr* calls = CSuperCallMgr::Get())
        calls->Shutdown();
}

// A state still loading when the client closes keeps running on its thread; the state must
// not be deleted under it.
void WaitForLoading(CSysRoot&)
{
    // Must stay the first shutdown row: the later ones tear down managers and data that a loading
    // state may still be using.
    WaitForStateLoading();
}
} // namespace

// The package lock and the UI picture lock are std::mutex objects: they need no start-up step.
const SStartupStep kStartup1Steps[] = {
    {"INormalTimer::Start", nullptr, 0, &StartGameTimer},
    {"CWindowWnd::Initialize", "窗口初始化", 546, &InitializeWindow},
    {"CRenderSysD3D::Initialize", "渲染系统初始化", 549, &InitRenderSystem},
    {"CCameraMgr::ResetFlags", "摄像机管理初始化", 553, &ResetCameraFlags},
    {"CInputMgrDInput::Initialize", "输入初始化", 556, &InitInput},
    {"CFontMgr::Initialize", "字体管理初始化", 559, &InitFonts},
    {"CQelGameMgr::Initialize", "游戏管理初始化", 563, &InitializeGame},
    {"CSysRoot::DrawLogo", nullptr, 0, &ShowLogo},
    {"CEffectMgr::Initialize", "效果系统初始化", 571, &InitEffects},
    {"CTopNoticeBar::InitFont", "公告板初始化", 574, &InitTopNoticeFont},
    {"CSysNotice::InitFont", nullptr, 0, &InitSysNoticeFont},
    {"CStatePicPreloader::Start", nullptr, 0, &StartPreloader},
    {"CPartnerTeamMgr::Init", nullptr, 0, &InitPartnerTeam},
    {"CMonsterHuntClient::Start", nullptr, 0, &BuildMonsterCatalog},
    {"CProifoTable::Load", nullptr, 0, &LoadProifo},
    {"CAngelBadgeChallenge::Start", nullptr, 0, nullptr},
    {"CCursor::Load", nullptr, 0, &LoadCursor},
    {"CChatFilter::Load", nullptr, 0, nullptr},
};
// The row count has to be computed here, where the array's size is known; the header declares the
// array without a bound. Rows with a null function count too: 18 rows give 18.
const size_t kStartup1StepCount = sizeof(kStartup1Steps) / sizeof(kStartup1Steps[0]);

// Order matters inside this stage: common pictures load before the UI starts, and sound is set up
// before its tables load and before the options are reset.
const SStartupStep kStartup2Steps[] = {
    {"CSysMusic::Init", nullptr, 0, &InitMusic},
    {"CUIPicMgr::LoadPicLists", "界面资源初始化", 742, &PreloadCommonPics},
    {"CQelUIMgr::Initialize", "界面管理初始化", 745, &InitUI},
    {"CBannerMgr::InitFont", "横幅初始化", 748, &InitBannerFont},
    {"CSuperCallMgr::Initialize", "呼叫卡初识化", 752, &InitSuperCall},
    {"CSoundMgr::Initialize", "声音模块初始化", 756, &InitSound},
    {"CSoundMgr::LoadSoundTables", nullptr, 0, &LoadSoundTables},
    {"CGameOption::ResetToDefaults", nullptr, 0, &ResetOptions},
    {"SeedRandom", nullptr, 0, &SeedRandom},
    {"CSongListMgr::ReloadServerConfig", "歌曲管理初始化", 769, &ReloadSongConfig},
};
const size_t kStartup2StepCount = sizeof(kStartup2Steps) / sizeof(kStartup2Steps[0]);

// This is not the start-up order reversed. Loading and preloading stop first, then users of shared
// data close, then the renderer and the window, and last the managers that hold game data.
const SStartupStep kShutdownSteps[] = {
    {"CStateMgr::WaitForLoading", nullptr, 0, &WaitForLoading},
    {"CStatePicPreloader::Stop", nullptr, 0, &StopPreloader},
    {"Ctl2D::CCtlAvtShow::ReleaseSharedResources", nullptr, 0, &ReleaseShowSkeletons},
    {"ReleaseTypedTables", nullptr, 0, &ReleaseTypedTables},
    {"ResetCurrentPackage", nullptr, 0, &ResetPackage},
    {"CBannerMgr::Shutdown", nullptr, 0, &ShutdownBanner},
    {"CSuperCallMgr::Shutdown", nullptr, 0, &ShutdownSuperCall},
    {"CUIPicMgr::ReleaseAll", nullptr, 0, &UnloadCommonPics},
    {"CQelGameMgr::Shutdown", nullptr, 0, &ShutdownGame},
    {"CQelUIMgr::Shutdown", nullptr, 0, &ShutdownUI},
    {"CEffectMgr::Shutdown", nullptr, 0, &ShutdownEffects},
    {"CResourceMgr::ReleaseAll", nullptr, 0, &ReleaseResources},
    {"CFontMgr::Shutdown", nullptr, 0, &ShutdownFonts},
    {"CInputMgrDInput::Shutdown", nullptr, 0, &ShutdownInput},
    {"CCameraMgr::Shutdown", nullptr, 0, &ShutdownCameras},
    {"CRenderSysD3D::Shutdown", nullptr, 0, &ShutdownRenderSystem},
    {"CWindowWnd::Destroy", nullptr, 0, &DestroyWindow},
    {"CSysMusic::Shutdown", nullptr, 0, nullptr},
    {"CPartnerTeamMgr::Release", nullptr, 0, &ReleasePartnerTeam},
    {"CMonsterHuntClient::Shutdown", nullptr, 0, &ClearMonsterCatalog},
    {"CProifoTable::Clear", nullptr, 0, &ClearProifo},
    {"CAngelBadgeChallenge::Shutdown", nullptr, 0, nullptr},
};
const size_t kShutdownStepCount = sizeof(kShutdownSteps) / sizeof(kShutdownSteps[0]);
