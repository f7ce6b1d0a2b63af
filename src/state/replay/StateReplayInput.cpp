// What the replay answers: the exit button, F2 for the fixed cameras, and the server's plimo
// chart blocks (2070) that a plimo replay waits for before it builds its stage and note track.
#include <cstring>
#include <string>

#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/ChartTypes.h"
#include "note/chart/SongListMgr.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplayinput {

constexpr char kLogSource[] = ".\\state\\StateReplay";
constexpr size_t kChartBlock = CRoomSession::kChartBlockSize;
constexpr size_t kFirstSongAt = 24;
constexpr int kLastFixedCamera = CStateReplay::kFixedCameras - 1;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, function, text.c_str());
}

} // namespace statereplayinput

void CStateReplay::OnExit(int32_t, uintptr_t, uintptr_t)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->StartFadeOut(kFadeMs);
        // A fresh, empty notice of kind 0 in place of whatever the replay left.
        ui->ShowNotice(0, 0, 0, 0);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    CloseSoundTrack();
}

void CStateReplay::OnShortcutKey(uint32_t key, uintptr_t, uintptr_t)
{
    if (key != kShortcutCameraKey || !m_bCameraSwitch)
        return;
    // A couple-mode file of a later version switches only once its music has started.
    if (m_data.GameMode() == 2 && !IsFirstTag() && !m_bMode2MusicStarted)
        return;
    CCameraMgr* cameras = CCameraMgr::Get();
    m_nCameraFocus = m_nCameraFocus >= statereplayinput::kLastFixedCamera ? -1 : m_nCameraFocus + 1;
    if (!cameras)
        return;
    if (m_nCameraFocus < 0) {
        cameras->SetCameraListHold(false);
        return;
    }
    cameras->SetCameraListHold(true);
    if (CCamera* camera = m_pFixedCamera[m_nCameraFocus].get())
        cameras->ChangeCamera(camera);
}

void CStateReplay::OnNetMsg(CMsg* msg)
{
    if (msg && msg->GetID() == kMsgPlimoChartsAck)
        OnChartDataAck(msg);
}

void CStateReplay::OnChartDataAck(CMsg* msg)
{
    // The answer is taken only while our request waits, and only once: a stray or repeated
    // answer would build the stage a second time under a running replay.
    if (!m_bChartRequestOpen) {
        statereplayinput::Warn("CStateReplay::OnChartDataAck", "a chart answer without a waiting request: dropped");
        return;
    }
    int32_t result = -1;
    msg->Read(result);
    if (msg->HasError()) {
        statereplayinput::Warn("CStateReplay::OnChartDataAck", "a chart answer without its result: dropped");
        return;
    }
    if (result != 0) {
        // Refused: the replay never starts. With a video the exit button is hidden, so the
        // recording ends here.
        if (m_pVideo) {
            statereplayinput::Warn("CStateReplay::OnChartDataAck", "the charts were refused: the recording ends");
            m_bChartRequestOpen = false;
            OnExit();
        }
        return;
    }
    uint8_t unused = 0;
    uint8_t blocks[2][statereplayinput::kChartBlock] = {};
    msg->Read(unused);
    msg->ReadData(blocks[0], int(statereplayinput::kChartBlock));
    msg->ReadData(blocks[1], int(statereplayinput::kChartBlock));
    if (msg->HasError()) {
        statereplayinput::Warn("CStateReplay::OnChartDataAck", "a chart answer of " + std::to_string(msg->GetBodySize()) +
                                                                   " bytes, short of its two chart blocks: dropped");
        return;
    }
    m_bChartRequestOpen = false;
    if (CRoomSession* room = CRoomSession::Get())
        room->SetPlimoChartBlocks(blocks[0], blocks[1]);
    LoadReplayScene();
}

void CStateReplay::OnChartReady()
{
    if (m_bChartReady)
        return;
    m_bChartReady = true;
    m_nDancePhase = DANCE_WAITING;
}

void CStateReplay::CreatePlimoNoteTrack()
{
    DestroyPlimoNoteTrack();
    CRoomSession* room = CRoomSession::Get();
    CSongListMgr* songs = CSongListMgr::Get();
    const int32_t songId = int32_t(m_data.RoomWord(statereplayinput::kFirstSongAt));
    const SSongRecord* record =
        songs ? CSongListMgr::FindSongById(songId, songs->m_songs[CSongListMgr::MODE_PLIMO]) : nullptr;
    if (!room || !room->plimoChartBlocksSet || !record) {
        statereplayinput::Warn("CStateReplay::LoadReplayScene", "the plimo song " + std::to_string(songId) +
                                                                    " or its chart blocks are missing: no note track");
        return;
    }
    m_pNoteTrack = new CNoteTrack;
    m_pNoteTrack->CreateNote();
    CNewNote* note = m_pNoteTrack->GetNote();
    // The engine keeps pointers to the blocks: they live as long as the track.
    m_pPlimoKeys = std::make_unique<SChartKeyBlock[]>(2);
    std::memcpy(m_pPlimoKeys[0].bytes, room->plimoChartBlocks[0], sizeof m_pPlimoKeys[0].bytes);
    std::memcpy(m_pPlimoKeys[1].bytes, room->plimoChartBlocks[1], sizeof m_pPlimoKeys[1].bytes);
    note->SetPlimoKeyBlocks(&m_pPlimoKeys[0], &m_pPlimoKeys[1]);
    const std::string chart = "Music\\Plimo\\" + record->FileName();
    bool loaded = false;
    try {
        loaded = note->LoadPLNNote(chart.c_str());
    } catch (const CQelException& e) {
        statereplayinput::Warn("CStateReplay::LoadReplayScene", "the plimo chart " + chart + ": " + e.GetMessage());
    }
    // The chart loads here in one go: it is ready as soon as it has loaded.
    if (loaded)
        OnChartReady();
    else
        statereplayinput::Warn("CStateReplay::LoadReplayScene", "the plimo chart " + chart + " did not load");
}

void CStateReplay::DestroyPlimoNoteTrack()
{
    if (!m_pNoteTrack)
        return;
    m_pNoteTrack->DestroyNote();
    delete m_pNoteTrack;
    m_pNoteTrack = nullptr;
    m_pPlimoKeys.reset();
}
