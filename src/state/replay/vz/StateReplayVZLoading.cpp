// The replay's own loading thread: the recorder, the file's room block before anything else,
// the engine of the recorded mode, the file itself, then the screen, the stage with its cameras,
// the motions and the sound effects, and last the engine's start with the recorded mode and
// parameter. A file that cannot be read, or that is refused, leaves an empty replay in the
// normal mode; only errors of the client's own data end the thread with an error.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "state/LocalTimeSource.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/vz/ReplayEventFeedVZ.h"
#include "state/replay/vz/ReplayStageVZ.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZMode.h"
#include "system/base/LogMgr.h"
#include "system/files/FileWin32.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"

namespace statereplayvzloading {

constexpr char kLogSource[] = ".\\state\\StateReplay_VZ";
constexpr char kRecordFolder[] = "record\\";
constexpr uint32_t kPicState = 19;
// A replay of a long song stays far below this; a bigger file is not read past it (and is then
// refused as cut).
constexpr uint32_t kMostFileBytes = 64u << 20;
constexpr size_t kRecorderRoomBytes = 188;
constexpr size_t kSceneAt = 16;
constexpr size_t kPlayerCountAt = 20;
constexpr size_t kCameraStyleAt = 43;
constexpr size_t kModeParameterAt = 152;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, function, text.c_str());
}

// The file name after the record folder (the file date is its first six characters).
const char* NameOf(const std::string& path)
{
    const size_t n = std::strlen(kRecordFolder);
    return path.c_str() + (path.compare(0, n, kRecordFolder) == 0 ? n : 0);
}

} // namespace statereplayvzloading

using namespace statereplayvzloading;

void CStateReplay_VZ::LoadingThread()
{
    m_pRecorder = new CReplayRecorder;
    // The recorded events fall due on the clock the frames run on.
    m_pRecorder->SetTimeSource(&LocalTimeSource());
    const CGameOption* options = CGameOption::Get();
    const std::string path = std::string(kRecordFolder) + (options ? options->GetReplayFileName() : "");
    PreReadRoomBlock(path);
    m_pMode.reset(vzreplay::CreateReplayMode(Mode()));
    m_pMode->watchOnly = true;
    // The song's position (without music) and the events' times share that clock.
    m_pMode->SetTimeSource(&LocalTimeSource());
    ReadReplayFile(path);
    // The recorded mode's screen, with its picture folder.
    Load2DInterface(Mode());
    CreateScene();
    LoadMotions();
    LoadSoundEffects();
    m_pMode->Init(Mode(), int32_t(RoomWord(kModeParameterAt)));
}

void CStateReplay_VZ::PreReadRoomBlock(const std::string& path)
{
    // The whole file is read and checked once, here: the engine is chosen from a room block
    // that the rest of the file does not contradict.
    m_pending = std::make_unique<SVZReplayFileData>();
    m_pendingPath = path;
    const char* name = NameOf(path);
    m_readResult = vzreplayfile::READ_NOT_OPENED;
    if (!replayfile::IsBareFileName(name)) {
        Warn("CStateReplay_VZ::PreReadRoomBlock", std::string("the replay name \"") + name +
                                                      "\" is not a file name inside the record folder: nothing is read");
    } else {
        const std::string full = m_baseFolder + path;
        CFileWin32 file;
        if (!file.OpenRead(full.c_str())) {
            Warn("CStateReplay_VZ::PreReadRoomBlock", "the replay file " + full + " does not open");
        } else {
            const uint32_t size = std::min(file.GetSize(), kMostFileBytes);
            std::vector<uint8_t> bytes(size);
            bytes.resize(size ? file.Read(bytes.data(), size) : 0);
            file.Close();
            m_readResult = vzreplayfile::ReadBytes(bytes.data(), bytes.size(), replayfile::FileDate(name), *m_pending);
        }
    }
    if (m_readResult != vzreplayfile::READ_OK)
        return;
    std::memcpy(m_replayRoom, m_pending->room, kRoomBlockSize);
    int32_t values[CReplayRecorder::kRoomValues];
    std::memcpy(values, m_replayRoom, kRecorderRoomBytes);
    m_pRecorder->Reset(nullptr);
    m_pRecorder->SetRoomInfo(values);
}

void CStateReplay_VZ::ReadReplayFile(const std::string& path)
{
    if (!m_pending || m_pendingPath != path)
        PreReadRoomBlock(path);
    std::unique_ptr<SVZReplayFileData> data = std::move(m_pending);
    if (m_readResult != vzreplayfile::READ_OK) {
        // Nothing of the file is kept: an empty replay in the normal mode, which the exit
        // button leaves.
        std::memset(m_replayRoom, 0, kRoomBlockSize);
        m_pRecorder->StartRecording();
        return;
    }
    std::memcpy(m_replayRoom, data->room, kRoomBlockSize);
    m_pRecorder->AttachLoadedFile(data->tag, nullptr, {});
    m_pRecorder->SetStartOffset(data->StartOffset());
    m_roundCount = data->roundCount;
    m_nTeamMode = RoomByte(kCameraStyleAt);
    m_nDancers = m_nSeated = RoomWord(kPlayerCountAt);
    m_nModeByte = Mode();
    if (data->hasStepLists)
        m_pMode->SetHistories(std::move(data->stepLists), std::move(data->stepList));
    m_events = std::move(data->events);
    vzreplayevents::Feed(*m_pRecorder, data->tagNumber, m_events);
    for (int s = 0; s < kSeats; ++s)
        m_seatRecords[s] = std::move(data->players[s]);
}

void CStateReplay_VZ::LoadModePics()
{
    const char* folder = vzreplay::ModeFolder(Mode());
    if (!folder)
        return;
    m_loadedFolders.emplace_back(folder);
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(folder, kPicState);
}

void CStateReplay_VZ::UnloadModePics()
{
    const char* folder = vzreplay::ModeFolder(Mode());
    if (!folder)
        return;
    m_unloadedFolders.emplace_back(folder);
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(folder);
}

void CStateReplay_VZ::CreateScene()
{
    const int32_t scene = int32_t(RoomWord(kSceneAt));
    m_pStageScene = new CStageScene(scene);
    if (CSceneMgr* sceneMgr = CSceneMgr::Get())
        if (CSceneNode* root = sceneMgr->GetRoot(); root && m_pStageScene->GetSceneRoot() &&
                                                    !root->HasChild(m_pStageScene->GetSceneRoot()))
            root->AddChild(m_pStageScene->GetSceneRoot());
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    for (const vzplay::SCameraLoad& load : vzreplay::CameraLoads(Mode(), scene, PlayerCount())) {
        if (load.petOpening)
            cameras->LoadPetOpenCameras(load.list);
        else
            cameras->LoadCameraLists(load.list);
    }
}

