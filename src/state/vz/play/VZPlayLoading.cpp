// Loading a song of the second play style: the state's own thread builds the step table and the
// play-mode engine of the room's mode byte, binds the engine's event lists to the state, loads
// the stage with its camera lists, the motion tables and the sound effects; the main thread
// polls it, raises its error again, and then reports itself ready (4027).
#include <functional>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayTables.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZModeEvents.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZStepTable.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/base/QelException.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace vzplayloading {

// A sequencer state listener over a member of the state.
class CStateChangeListener final : public IVZStateListener {
public:
    explicit CStateChangeListener(std::function<void(const uint8_t*)> f) : m_f(std::move(f)) {}
    // The state pointer is passed on as it comes, without a copy.
    void OnStateChanged(const uint8_t* state) override { m_f(state); }

private:
    std::function<void(const uint8_t*)> m_f;
};

} // namespace vzplayloading

using vzplayloading::CStateChangeListener;

void CStateGamePlay_VZ::StartLoadThread()
{
    // The flags are reset before the thread starts; done later, this could wipe out the end it has
    // already reported. An earlier thread must have been joined by now, since assigning over a
    // joinable std::thread ends the program.
    m_loadEnded.store(false);
    m_loadError.clear();
    m_loadOpen = true;
    m_loadThread = std::thread([this] { RunLoadingThread(); });
}

void CStateGamePlay_VZ::RunLoadingThread()
{
    gameplay::RunLoadingBody([this] { LoadThreadProc(); }, m_loadError);
    // Set last: once the main thread sees true, m_loadError has been written and can be read
    // without a lock.
    m_loadEnded.store(true);
}

// The order matters. The engine must exist before its listeners are bound, and the stage, motions
// and sounds are loaded before Init. The listeners are bound in two groups, and the sequencer is
// asked for after Init.
void CStateGamePlay_VZ::LoadThreadProc()
{
    m_pStepTable = std::make_unique<CVZStepTable>();
    m_pMode.reset(CreateVZMode(m_nModeByte));
    BindModeListeners();
    LoadStageScene();
    LoadMotionTables();
    LoadSoundEffects();
    m_pMode->Init(m_nModeByte, m_room ? m_room->vzValue : 0);
    BindModeStateListeners();
}

void CStateGamePlay_VZ::BindModeListeners()
{
    // Wraps a handler in a listener for one event list. The handlers hold a pointer to this state,
    // so the state must still exist whenever the engine raises an event.
    auto bind = [this](int list, std::function<void(const void*, const void*, const void*)> f) {
        m_pMode->AddListener(list, new CVZModeListener(std::move(f)));
    };
    bind(VZEV_JUDGED, [this](auto a, auto b, auto c) { OnLocalJudge(a, b, c); });
    bind(VZEV_CHANCE_STARTED, [this](auto a, auto b, auto c) { OnFreeStyleResult(a, b, c); });
    bind(VZEV_FINISH_MOVE, [this](auto a, auto b, auto c) { OnFinishMove(a, b, c); });
    bind(VZEV_SONG_OVER, [this](auto a, auto b, auto c) { OnSongOver(a, b, c); });
    bind(VZEV_CRAZY_FINALE_JUDGED, [this](auto a, auto b, auto c) { OnCrazyJudge(a, b, c); });
    // The countdown's four stages, recorded as sub-kinds 6 to 9.
    for (int list = VZEV_CRAZY_STAGE_0; list <= VZEV_CRAZY_STAGE_3; ++list)
        bind(list, [this, list](auto a, auto b, auto c) { OnCrazyStage(6 + list - VZEV_CRAZY_STAGE_0, a, b, c); });
    bind(VZEV_CRAZY_SKIPPED, [this](auto a, auto b, auto c) { OnCrazySkipped(a, b, c); });
}

void CStateGamePlay_VZ::BindModeStateListeners()
{
    // An engine without a sequencer still gets the three listeners below.
    if (CVZSequencer* sequencer = m_pMode->GetSequencer()) {
        sequencer->AddLayoutListener(new CStateChangeListener([this](const uint8_t* s) { OnLayoutChange(s); }));
        sequencer->AddReverseListener(new CStateChangeListener([this](const uint8_t* s) { OnReverseChange(s); }));
    }
    m_pMode->AddListener(VZEV_LEVEL_CHANGED,
                         new CVZModeListener([this](auto a, auto b, auto c) { OnLevelChange(a, b, c); }));
    m_pMode->AddListener(VZEV_PET_ROUND_NEXT, new CVZModeListener([this](auto a, auto b, auto c) { OnPetEvent(a, b, c); }));
    m_pMode->AddListener(VZEV_PET_ROUND_JUDGED,
                         new CVZModeListener([this](auto a, auto b, auto c) { OnPetJudge(a, b, c); }));
}

void CStateGamePlay_VZ::LoadStageScene()
{
    const int32_t scene = m_room ? m_room->sceneId : 0;
    m_pStageScene = new CStageScene(scene);
    // Without a scene manager or a root the stage is still made, but it is not hung into the
    // scene.
    if (CSceneMgr* sceneMgr = CSceneMgr::Get())
        if (CSceneNode* root = sceneMgr->GetRoot(); root && m_pStageScene->GetSceneRoot())
            root->AddChild(m_pStageScene->GetSceneRoot());
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    const uint32_t variant = m_room ? m_room->stageLayout : 0;
    // The choice of lists depends on the mode byte, the scene, m_nSeated and the layout, so these
    // must be settled before loading starts.
    for (const vzplay::SCameraLoad& load : vzplay::CameraLoads(m_nModeByte, scene, m_nSeated, variant)) {
        if (load.petOpening)
            cameras->LoadPetOpenCameras(load.list);
        else
            cameras->LoadCameraLists(load.list);
    }
}

void CStateGamePlay_VZ::LoadSoundEffects()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->LoadEffectFiles();
}

// Works on the members that StartLoadThread resets and the loading thread fills, so it belongs
// after StartLoadThread. The result of the poll is handed on unchanged.
int CStateGamePlay_VZ::WaitLoading()
{
    return gameplay::PollLoadingThread(m_loadThread, m_loadEnded, m_loadOpen, m_loadError, kLoadingPollSleepMs,
                                       ".\\state\\StateGamePlay_VZ", 5364, "CStateGamePlay_VZ::WaitLoading");
}

void CStateGamePlay_VZ::SendReady()
{
    // Sent without adding a body; the phase moves on at once and does not wait for an answer.
    StateNetSend(CMsg(kMsgReady), 0);
    m_nPlayPhase = PLAY_READY;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->CloseNotice();
    CChatSysMgr* chat = CChatSysMgr::Get();
    // The message and the phase are already done here, so a missing chat manager costs only the
    // chat controls, and m_bChatAttached is left as it was.
    if (!chat)
        return;
    const vzplay::SScreenRefs& r = m_ui;
    chat->AttachControls(r.chatEdit, r.chatList, r.friendChatList, r.familyChatList, r.chatMode[0], r.chatMode[1],
                         r.chatMode[2], r.expression, r.chatSend, r.winChat);
    m_bChatAttached = true;
}
