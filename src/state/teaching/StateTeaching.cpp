// The lesson state's object: construction with its loading picture, the picture folders, the
// screen, the start with the dance-loading thread, the server's answer, leaving and release.
#include "state/teaching/StateTeaching.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateServices.h"
#include "state/teaching/TeachingTutors.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace stateteaching {
constexpr char kLogSource[] = ".\\state\\StateTeaching";
// WaitLoading passes this fixed number to Warn as the line, where other calls pass __LINE__.
constexpr int kWaitLoadingLine = 127;
// The order matters: UnloadPics unloads entry 0 alone, so a folder put in front would take the
// place of the lesson's own.
constexpr const char* kPicFolders[] = {"Teaching\\", "arrow\\"};
constexpr const char* kScreen = "Teaching\\QelGamePlay.xml";
constexpr int kScreenLayer = 3;
constexpr int kDialogLayer = 6;
} // namespace stateteaching

CStateTeaching::CStateTeaching()
{
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        SetCurrentPackage("Datas\\Loading.bin");
        // A texture number of 0 counts as not loaded and is not added to the list.
        if (uint32_t texture = textures->LoadTexture("Loading_1.png", 1, false, false))
            m_loadingPics.push_back(texture);
        ResetCurrentPackage();
    }
    DrawLoadingPicture(0, 1, 4);
    // The time is taken after the loading picture is drawn, so intervals measured from it do not
    // include the texture load.
    m_dwConstructTime = Now();
}

CStateTeaching::~CStateTeaching()
{
    // A state deleted while its dance was still loading waits for the thread: it fills our
    // sequence.
    if (m_danceThread.joinable())
        m_danceThread.join();
    ReleaseLesson();
}

uint32_t CStateTeaching::Now() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    // Without an instance manager or a clock the time is 0, so callers need no check of their own.
    return clock ? clock->GetTime() : 0;
}

bool CStateTeaching::Elapsed(uint32_t since, uint32_t interval) const
{
    // Unsigned subtraction keeps the result right when the clock wraps past its 32-bit limit:
    // since 4294967290 and now 10 give 16. Comparing against since + interval would fail there.
    return Now() - since >= interval;
}

void CStateTeaching::Warn(int line, const char* function, const std::string& text) const
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, stateteaching::kLogSource, line, function, text.c_str());
}

void CStateTeaching::DrawLoading()
{
    DrawLoadingPicture(0, 1, 4);
}

void CStateTeaching::LoadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : stateteaching::kPicFolders)
            pics->LoadPics(folder, kStateNumber);
}

void CStateTeaching::Load2DInterface()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\Ui.bin");
    ui->CreateScreenFromXml(stateteaching::kScreenLayer, stateteaching::kScreen);
    // The controls are looked up by name only after the screen has been created. A missing "left"
    // control leaves the screen without its quit handler but does not stop the loading.
    m_pLeft = ui->FindRegisteredCtl("left");
    if (m_pLeft)
        m_pLeft->AddHandler(kOnClick, MakeDelegate(this, &CStateTeaching::OnQuit));
    m_pMusicName = ui->FindRegisteredCtl("musicname");
    m_pMusicLev = ui->FindRegisteredCtl("musiclev");
    m_pMusicTime = ui->FindRegisteredCtl("musictime");
    ResetCurrentPackage();
}

void CStateTeaching::Initialize()
{
    const CGameOption* options = CGameOption::Get();
    m_nLesson = options ? options->GetCurrentLesson() : 0;
    // A lesson outside the four (a damaged options byte) has no tutor, song or frames: the state
    // goes back to server selection instead of reading past its tables.
    if (!teaching::IsLesson(m_nLesson)) {
        Warn(__LINE__, "CStateTeaching::Initialize",
             "lesson " + std::to_string(m_nLesson) + " does not exist: back to server selection");
        // The return below comes before the thread is started. WaitLoading must cope with a lesson
        // that never began loading, and OnNetMsg uses this flag to ignore late answers.
        m_bBadLesson = true;
        m_nNextState = kNextState;
        return;
    }
    char name[16];
    // Lesson 2 gives "wyxm2", and the thread loads "wyxm2.dps". The name must be complete before
    // the thread starts, because the thread reads it.
    std::snprintf(name, sizeof name, "wyxm%d", m_nLesson);
    m_lessonName = name;
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->HidePopMenu();
        ui->StopFade();
    }
    // Both flags are set before the thread is created. Clearing m_danceEnded afterwards could wipe
    // out the end mark of a quick load, and WaitLoading would then wait forever.
    m_danceEnded = false;
    m_danceOpen = true;
    m_danceThread = std::thread([this] {
        LoadDanceThread();
        // This is set last, after the sequence and the error text are written, so WaitLoading
        // looks at them only when they are complete.
        m_danceEnded = true;
    });
    if (CGameOption* writable = CGameOption::Get()) {
        writable->SetTransparence(255);
        writable->SetNotePadPos(0);
    }
}

void CStateTeaching::LoadDanceThread()
{
    auto seq = std::make_unique<CDanceSeq>();
    try {
        SetCurrentPackage("Datas\\Dance.bin");
        seq->LoadFromFile((m_lessonName + ".dps").c_str());
        SetCurrentPackage("Datas\\Motion.bin");
        seq->ResolveMotions();
    } catch (const CQelException& e) {
        m_danceError = e.GetMessage();
    }
    ResetCurrentPackage();
    // A load can end without an exception and still give no segments. The test for an empty text
    // keeps an earlier, more exact error from being overwritten.
    if (seq->GetSegmentCount() == 0 && m_danceError.empty())
        m_danceError = "the dance " + m_lessonName + ".dps did not load";
    // The sequence is handed over even after an error, so the pointer is set but the dance may be
    // empty or only partly resolved.
    m_pDanceSeq = std::move(seq);
}

// Returns 1 while the dance is loading and 0 when there is nothing to wait for. The short sleep
// keeps a caller that polls in a loop from using up the processor.
int CStateTeaching::WaitLoading()
{
    if (!m_danceOpen)
        return 0;
    if (!m_danceEnded.load()) {
        CStateServices& services = GetStateServices();
        if (services.sleep)
            services.sleep(kLoadingPollMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(kLoadingPollMs));
        return 1;
    }
    if (m_danceThread.joinable())
        m_danceThread.join();
    // Closing the wait makes later calls return 0 at once, so a load error is logged a single
    // time.
    m_danceOpen = false;
    if (!m_danceError.empty())
        Warn(stateteaching::kWaitLoadingLine, "CStateTeaching::WaitLoading", m_danceError);
    return 0;
}

void CStateTeaching::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != kMsgLessonPassedAck)
        return;
    CGameOption* options = CGameOption::Get();
    // Passing lesson 2 gives a count of 3. The late-answer path below compares with this number
    // and never lowers a higher count.
    const uint8_t unlocked = uint8_t(m_nLesson + 1);
    if (m_bReportPending) {
        // The mark is cleared first, so a repeated answer takes the path below and does not start
        // the reaction twice.
        m_bReportPending = false;
        if (options)
            options->SetLessonsDone(unlocked);
        ShowFrame(PassedFrame(m_nLesson));
        m_nStage = STAGE_REACTION;
        return;
    }
    // An answer that no report of ours asked for (late, repeated, or before the lesson was
    // built) may only raise the count: it never jumps into the reaction mid-song.
    if (m_bBadLesson)
        return;
    if (options && options->GetLessonsDone() < unlocked)
        options->SetLessonsDone(unlocked);
    Warn(__LINE__, "CStateTeaching::OnNetMsg", "1014 without a pending report: only the unlocked count is raised");
}

void CStateTeaching::OnQuit(int, ICtlInput*, int)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();
    m_nNextState = kNextState;
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->StartFadeOut(kFadeMs);
        // The state stays on screen while the fade runs. Both layers are disabled so that their
        // controls take no more input in that time.
        for (int layer : {stateteaching::kScreenLayer, stateteaching::kDialogLayer})
            if (CCtlBase* root = ui->GetLayer(layer))
                root->SetEnable(false);
    }
}

void CStateTeaching::Render()
{
    // Nothing is drawn during the loading stage or while the track has no note.
    if (m_nStage != STAGE_LOADING && m_pNoteTrack && m_pNoteTrack->GetNote())
        m_pNoteTrack->Render(true);
}

void CStateTeaching::UnloadPics()
{
    // This runs on each call, while the flag below limits the unloading of the pictures to the
    // first one. Releasing twice does no harm, as the pointers are null after the first pass.
    ReleaseLesson();
    // "arrow\" is the song screens' too and stays loaded.
    if (CUIPicMgr* pics = CUIPicMgr::Get(); pics && !m_bPicsUnloaded)
        pics->UnloadPics(stateteaching::kPicFolders[0]);
    m_bPicsUnloaded = true;
}

// Called from UnloadPics and again from the destructor. The join comes first because the thread
// writes m_pDanceSeq, which is released below.
void CStateTeaching::ReleaseLesson()
{
    if (m_danceThread.joinable())
        m_danceThread.join();
    m_danceOpen = false;
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ResetTracks();
        cameras->ClearCameraLists();
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    // The manager holds a plain pointer to the active camera. It is cleared before our camera is
    // destroyed, and only if the active one is ours.
    if (CCameraMgr* cameras = CCameraMgr::Get())
        if (m_pCamera && cameras->GetActiveCamera() == m_pCamera.get())
            cameras->ClearActiveCamera();
    m_pCamera.reset();
    // The billboard hangs on the tutor's model: it goes first.
    delete m_pBillboard;
    m_pBillboard = nullptr;
    m_pDancer.reset();
    // The tutor is not deleted here; the pointer is only cleared once the dancer is gone.
    m_pTutor = nullptr;
    delete m_pLight;
    m_pLight = nullptr;
    if (m_pNoteTrack) {
        // The note is destroyed while its track still exists, then the track itself goes.
        m_pNoteTrack->DestroyNote();
        m_pNoteTrack.reset();
    }
    // The sequence goes before the library releases the dance motions, so it does not outlive the
    // motions it resolved.
    m_pDanceSeq.reset();
    if (CMotionLib* motions = CMotionLib::Get())
        motions->ReleaseDanceMotions();
}
