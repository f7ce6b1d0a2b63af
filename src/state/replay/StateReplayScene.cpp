// Building a read replay: chart header, dance sequences, hand-trail textures, stage, recorder,
// step timing, cameras. Whatever the file names that the client does not have (a song, a dance,
// a scene) is logged and left out; the replay then builds without it.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/ReplayCameraLists.h"
#include "state/replay/ReplayEventFeed.h"
#include "state/replay/ReplayPetDances.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/render/TextureMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"

namespace statereplayscene {

constexpr char kLogSource[] = ".\\state\\StateReplay";
constexpr char kFunction[] = "CStateReplay::LoadReplayScene";
// These are byte offsets into m_data.room. The scene, player count, song and beat length are read
// there as 32-bit words through RoomWord, while the key style, camera style and special mode are
// single bytes read by plain indexing. Seat positions take 12 bytes a seat, three floats, so seat
// 2 starts at 236 + 24 = 260.
constexpr size_t kSceneAt = 16;
constexpr size_t kPlayerCountAt = 20;
constexpr size_t kFirstSongAt = 24;
constexpr size_t kKeyStyleAt = 41;
constexpr size_t kCameraStyleAt = 43;
constexpr size_t kMsPerBeatAt = 140;
constexpr size_t kSpecialModeAt = 145;
constexpr size_t kSeatPositionsAt = 236;
constexpr int kHuntMode = 2;

// LoadTrailTextures copies this order into m_texLocus index by index, so moving a name changes
// which slot holds it, and kTrailTextures may not exceed the seven names here.
constexpr const char* kTrailTextureFiles[7] = {"locus\\locus.png",   "locus\\locus1.png",  "locus\\locus2.png",
                                           "locus\\locus3.png",  "locus\\locus_h.png", "locus\\locus_b.png",
                                           "locus\\locus_z.png"};
// Costume players: a player of one of these names makes the replay a costume replay.
constexpr const char* kCostumeNames[4] = {"天线宝宝—小波", "天线宝宝—拉拉", "天线宝宝—迪西", "天线宝宝—丁丁"};
// The places of the hunt (special mode 2), by seat.
constexpr float kHuntPlaces[6][3] = {{-45, 0, 165}, {45, 0, 165}, {-75, 0, 115},
                                     {75, 0, 115},  {-100, 0, 65}, {100, 0, 65}};

// Without a log manager the message is dropped and loading goes on.
void Warn(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, kFunction, text.c_str());
}

// Tells LoadSeq which resolve call the sequence needs, and for MOTIONS_DANCE also that the motions
// lie in another package.
enum EMotions { MOTIONS_DANCE, MOTIONS_PET, MOTIONS_BABY };

// A dance sequence from a package, its motions looked up by kind; a file that is missing or
// damaged leaves an empty sequence and a log entry.
std::unique_ptr<CDanceSeq> LoadSeq(const char* package, const char* file, EMotions motions)
{
    // Created before anything can fail, so callers get a sequence in every case and must look at
    // its segment count, not at the pointer, to know whether there is a dance.
    auto seq = std::make_unique<CDanceSeq>();
    SetCurrentPackage(package);
    bool loaded = false;
    try {
        // A null or empty name is skipped without a log entry; callers use it when they have no
        // dance to name.
        loaded = file && *file && seq->LoadFromFile(file);
    } catch (const CQelException& e) {
        // Drops whatever was read before the throw. As loaded is still false, the general warning
        // below follows this one.
        seq->Clear();
        Warn(std::string("the dance ") + file + ": " + e.GetMessage());
    }
    if (!loaded && file && *file)
        Warn(std::string("the dance ") + file + " does not load: no dancing to it");
    // The dance motions lie in their own package, so it has to be current before they are
    // resolved. Pet and baby motions are resolved with the sequence's own package still current.
    if (motions == MOTIONS_DANCE) {
        SetCurrentPackage("Datas\\Motion.bin");
        seq->ResolveMotions();
    } else if (motions == MOTIONS_PET) {
        seq->ResolvePetMotions();
    } else {
        seq->ResolveBabyMotions();
    }
    ResetCurrentPackage();
    return seq;
}

// The comparison is byte for byte, so the encoding this source is compiled in has to match that of
// the recorded names.
bool IsCostumeName(const char* name)
{
    for (const char* costume : kCostumeNames)
        if (std::strcmp(name, costume) == 0)
            return true;
    return false;
}

bool IsPkMode(uint8_t mode)
{
    return mode == 1 || mode == 7;
}

// The two pair modes plus mode 3. These modes keep one sequence per round in m_pRoundSeq and leave
// m_pDanceSeq unused during loading.
bool IsRoundsMode(uint8_t mode)
{
    return mode == 1 || mode == 3 || mode == 7;
}

} // namespace statereplayscene

void CStateReplay::LoadReplayScene()
{
    // A second build (a repeated chart answer) starts from nothing, so nothing is held twice.
    ReleaseScene();
    m_bChartHeader = false;
    m_bCostumeReplay = false;
    m_costumeName.clear();
    // -1 means no seat; StepDance passes over such a side.
    m_nPkSeat[0] = m_nPkSeat[1] = -1;
    // Comes before the sequences, because the pet and song loaders take the dance file's name from
    // the header.
    CopyChartHeader();
    const uint8_t mode = m_data.GameMode();
    const uint32_t players = m_data.RoomWord(statereplayscene::kPlayerCountAt);
    // Modes 1 and 7 give 3 pairs for six players and 2 for any other count; mode 3 gives kRounds,
    // the rest 1. LoadRoundSequences loops up to this number, so it must be set first.
    m_nRoundPairs = statereplayscene::IsPkMode(mode) ? (players == 6 ? 3 : 2) : mode == 3 ? kRounds : 1;
    LoadDanceSequences();
    LoadTrailTextures();
    m_pStageScene = std::make_unique<CStageScene>(int32_t(m_data.RoomWord(statereplayscene::kSceneAt)));
    FillRecorder();
    CreateDancers();
    // Needs the loaded sequences: the delay comes from the first segment's length.
    TakeStepTiming();
    replayevents::Feed(*m_pRecorder, m_data.events);
    LoadCameras();
    CreateFixedCameras();
    if (statereplayscene::IsPkMode(mode))
        SetPkPair(0);
    // The block's start offset goes with it; from here the recorder plays the file.
    m_pRecorder->AttachLoadedFile(m_data.tag, m_data.room, m_pRecorder->GetEvents());
    m_bTrailsEnabled = true;
    // A plimo replay plays its chart's music through a note track; it starts once the chart is in.
    m_nDancePhase = 0;
    if (m_data.PlayStyle() == 2)
        CreatePlimoNoteTrack();
    // Set after LoadCameras has run, since that method takes a nonzero stage as the sign of an
    // earlier build whose lists must be cleared.
    m_nLoadingStage = 1;
}

// Play style 2 searches its own list by id alone; otherwise the key style must match too. The
// record stays the song list's property, so callers copy it, and they must expect null.
const SSongRecord* CStateReplay::FindSongRecord(int32_t songId) const
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs)
        return nullptr;
    if (m_data.PlayStyle() == 2)
        return CSongListMgr::FindSongById(songId, songs->m_songs[CSongListMgr::MODE_PLIMO]);
    return CSongListMgr::FindSongByIdAndKind(songId, songs->m_songs[CSongListMgr::MODE_NORMAL],
                                             m_data.room[statereplayscene::kKeyStyleAt]);
}

void CStateReplay::CopyChartHeader()
{
    // Replays of the second play style have a state of their own.
    if (m_data.PlayStyle() == 1)
        return;
    const int32_t songId = int32_t(m_data.RoomWord(statereplayscene::kFirstSongAt));
    const SSongRecord* record = FindSongRecord(songId);
    if (!record) {
        statereplayscene::Warn("the song " + std::to_string(songId) + " is not in the song lists: the replay builds without dancing");
        return;
    }
    // A copy, so the replay does not depend on the list's record afterwards. m_bChartHeader is
    // what tells the other loaders that it holds a song.
    m_chartHeader = *record;
    m_bChartHeader = true;
}

void CStateReplay::LoadDanceSequences()
{
    // Round modes stop here. Mode 6 goes on to load both the companions' sequences and the song's.
    if (statereplayscene::IsRoundsMode(m_data.GameMode())) {
        LoadRoundSequences();
        return;
    }
    if (m_data.GameMode() == 6)
        LoadPetSequences();
    LoadSongSequence();
}

void CStateReplay::LoadRoundSequences()
{
    // The second bound keeps r inside m_pRoundSeq whatever m_nRoundPairs holds.
    for (int r = 0; r < m_nRoundPairs && r < kRounds; ++r) {
        const int32_t songId = m_data.RoundSongId(r);
        // -1 marks a round without a song, so it is passed over without a warning.
        if (songId == -1)
            continue;
        const SSongRecord* record = FindSongRecord(songId);
        if (!record) {
            statereplayscene::Warn("round " + std::to_string(r) + " plays the song " + std::to_string(songId) +
                 ", which is not in the song lists: no dance for it");
            continue;
        }
        // Each round that is found overwrites the header, so after the loop it holds the last one
        // found: with rounds 0 and 1 found and round 2 missing, it is round 1's.
        m_chartHeader = *record;
        m_bChartHeader = true;
        m_pRoundSeq[r] = statereplayscene::LoadSeq("Datas\\Dance.bin", record->DanceFile().c_str(), statereplayscene::MOTIONS_DANCE);
    }
}

void CStateReplay::LoadPetSequences()
{
    for (int seat = 0; seat < kSeats; ++seat) {
        const CPlayerInfo* player = m_data.players[seat].get();
        if (!player)
            continue;
        // A current pet goes before a baby; a player with both gets only the pet's sequence.
        if (const CPetInfo* pet = player->m_pCurrentPet) {
            // A stage 3 pet dances the song's own dance. Without a chart header the name is empty,
            // which yields an empty sequence and no log entry.
            if (pet->m_stage == 3) {
                const std::string dance = m_bChartHeader ? m_chartHeader.DanceFile() : std::string();
                m_pPetSeq[seat] = statereplayscene::LoadSeq("Datas\\Dance.bin", dance.c_str(), statereplayscene::MOTIONS_DANCE);
                continue;
            }
            const char* file = nullptr;
            // Stage 0 takes its dance from the index recorded in the file, the same for every such
            // seat; the other stages choose by stage and kind.
            if (pet->m_stage == 0) {
                file = replaypets::EggDanceFile(m_data.petDanceIndex);
                if (!file)
                    statereplayscene::Warn("pet dance index " + std::to_string(m_data.petDanceIndex) + ": no pet dance");
            } else {
                file = replaypets::GrownDanceFile(pet->m_stage, pet->m_kind);
            }
            m_pPetSeq[seat] = statereplayscene::LoadSeq("Datas\\PetDance.bin", file, statereplayscene::MOTIONS_PET);
            // A borrowed pointer to the lowest seat's stage 0 sequence. m_pPetSeq owns it, so it
            // must not be used once that seat's entry is released or replaced.
            if (pet->m_stage == 0 && !m_pFirstPetSeq)
                m_pFirstPetSeq = m_pPetSeq[seat].get();
        } else if (const CBabyInfo* baby = player->m_pBaby) {
            m_pPetSeq[seat] = statereplayscene::LoadSeq("Datas\\Baby\\BabyDance.bin", replaypets::BabyDanceFile(baby->m_value1),
                                      statereplayscene::MOTIONS_BABY);
        }
    }
}

void CStateReplay::LoadSongSequence()
{
    // Stands before the header check, so the monster gets its dance even when the song is unknown.
    if (m_data.room[statereplayscene::kSpecialModeAt] == statereplayscene::kHuntMode && replayfile::HasMonsterRecord(m_data.tagNumber)) {
        char file[32];
        // Pet id 12 gives "12_pdance.dps". The longest 32-bit number has 11 characters, which with
        // the 11 of the suffix and the terminator makes 23, within the buffer.
        std::snprintf(file, sizeof file, "%d_pdance.dps", int32_t(m_data.monster.petId));
        m_pMonsterSeq = statereplayscene::LoadSeq("Datas\\PetDance.bin", file, statereplayscene::MOTIONS_PET);
    }
    if (!m_bChartHeader)
        return;
    const char* package = m_data.PlayStyle() == 2 ? "Datas\\Dance\\plimodance.bin" : "Datas\\Dance.bin";
    m_pDanceSeq = statereplayscene::LoadSeq(package, m_chartHeader.DanceFile().c_str(), statereplayscene::MOTIONS_DANCE);
}

void CStateReplay::LoadTrailTextures()
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    SetCurrentPackage("Datas\\3DEft.bin");
    for (int i = 0; i < kTrailTextures; ++i)
        m_texLocus[i] = textures->LoadTexture(statereplayscene::kTrailTextureFiles[i], 1, false, false);
    ResetCurrentPackage();
}

void CStateReplay::FillRecorder()
{
    CReplayRecorder& recorder = *m_pRecorder;
    recorder.Reset(nullptr);
    int32_t values[CReplayRecorder::kRoomValues];
    // Copied as bytes because the room block is a byte array; it must hold at least kRoomValues
    // 32-bit values.
    std::memcpy(values, m_data.room, sizeof values);
    recorder.SetRoomInfo(values);
    if (CRoomSession* room = CRoomSession::Get())
        room->sceneId = int32_t(m_data.RoomWord(statereplayscene::kSceneAt));
    const bool hunt = m_data.room[statereplayscene::kSpecialModeAt] == statereplayscene::kHuntMode;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CPlayerInfo* player = m_data.players[seat].get();
        if (!player)
            continue;
        recorder.AddPlayer(replayplayer::FromRecord(*player), seat, &m_data.monster);
        // Where the seat's dancer stands: the hunt's places, else the recorded stage position.
        float place[3];
        if (hunt)
            std::memcpy(place, statereplayscene::kHuntPlaces[seat], sizeof place);
        else
            std::memcpy(place, m_data.room + statereplayscene::kSeatPositionsAt + 12 * size_t(seat), sizeof place);
        recorder.SetSeatValues(seat, place[0], place[1], place[2]);
        // A costume name in any seat turns the costume replay on, but only seat 0's name is kept.
        if (statereplayscene::IsCostumeName(player->m_name)) {
            m_bCostumeReplay = true;
            if (seat == 0)
                m_costumeName = player->m_name;
        }
    }
}

void CStateReplay::TakeStepTiming()
{
    m_nStepUnitMs = m_data.RoomWord(statereplayscene::kMsPerBeatAt);
    const CDanceSeq* seq = statereplayscene::IsRoundsMode(m_data.GameMode()) ? m_pRoundSeq[0].get() : m_pDanceSeq.get();
    // Widened to 64 bits before multiplying so that a large length cannot wrap. A first segment of
    // length 8 at 500 ms a unit gives 4000 ms; no sequence, or an empty one, gives 0. Round modes
    // measure round 0 only.
    const uint64_t delay = seq && seq->GetSegmentCount() ? uint64_t(seq->GetSegmentLength(0)) * m_nStepUnitMs : 0;
    // A delay past a day is no song's intro: it is cut there rather than wrap.
    constexpr uint64_t kMostDelayMs = 24ull * 3600 * 1000;
    if (delay > kMostDelayMs)
        statereplayscene::Warn("the first step's delay of " + std::to_string(delay) + " ms is cut to a day");
    m_nFirstStepDelayMs = uint32_t(delay > kMostDelayMs ? kMostDelayMs : delay);
}

void CStateReplay::LoadCameras()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    // The lists of an earlier build of this replay go first.
    if (m_nLoadingStage != 0)
        cameras->ClearCameraLists();
    replaycameras::SCameraInput in;
    in.tag = m_data.tagNumber;
    in.gameMode = m_data.GameMode();
    in.cameraStyle = m_data.room[statereplayscene::kCameraStyleAt];
    in.players = m_data.RoomWord(statereplayscene::kPlayerCountAt);
    in.scene = int32_t(m_data.RoomWord(statereplayscene::kSceneAt));
    for (uint32_t list : replaycameras::ListsFor(in))
        cameras->LoadCameraLists(list);
    // Playing comes after the loop so that the lists are loaded by then; for other tags and modes
    // they are loaded but not started here.
    if (replaycameras::PlaysMainList(in.tag, in.gameMode))
        cameras->PlayCameraList();
}

void CStateReplay::CreateFixedCameras()
{
    for (int i = 0; i < kFixedCameras; ++i) {
        const replaycameras::SFixedCamera& c = replaycameras::kFixedCameras[i];
        // CreateLookAt hands over a raw pointer; reset takes ownership and frees the camera of an
        // earlier build.
        m_pFixedCamera[i].reset(CCamera::CreateLookAt({c.eye[0], c.eye[1], c.eye[2]},
                                                      {c.target[0], c.target[1], c.target[2]}));
    }
}
