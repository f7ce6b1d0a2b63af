// Loading a song: the dance sequence on the loading thread, then on the main thread the effect
// pictures, the stage, the dancers, the music and the chart, the thresholds, the beat length,
// the replay recorder with its room block and the local player's slot.
#include <cstring>
#include <ctime>
#include <thread>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "note/script/JudgeScript.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "sound/SoundMgr.h"
#include "state/StateServices.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/RandomMT.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "avatar/AvatarModel.h"
#include "system/stage/StageScene.h"

// Brings a song from the room's choice to a state that is ready to play. FindSongRecord serves
// both halves: the loading body takes the dance file from the record, PrepareSong the music, chart
// and level rating. The body's outcome crosses threads through an error string and an atomic end
// flag, which the poll turns into wait, go on or throw. PrepareSong has to follow a finished load,
// because the beat length and the pet dances read m_pDanceSeq. SetCurrentPackage selects the
// package for the loads after it, so each selection must stay ahead of its loads.
void GameplayLogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateGameplay", 0, function, text.c_str());
}

namespace {

// The result points into the song manager's own lists and is not a copy. The tests run in order of
// priority: key style 5 is decided before special mode 4, and special mode 4 before key style 6.
// The last line serves every remaining key style.
const std::vector<SSongRecord*>* ListOf(const CSongListMgr& songs, uint8_t keyStyle, uint8_t specialMode,
                                        bool keyboard)
{
    if (keyStyle == 3)
        return &songs.m_available[CSongListMgr::MODE_MOVEUP];
    if (keyStyle == 4)
        return &songs.m_available[CSongListMgr::MODE_DRUM];
    if (keyStyle == 5)
        return &songs.m_sixKeyByKind[keyboard ? 0 : 1];
    if (specialMode == 4)
        return &songs.m_available[CSongListMgr::MODE_NEWLEAN];
    if (keyStyle == 6)
        return &songs.m_available[CSongListMgr::MODE_PLIMO];
    return &songs.m_availableByKind[keyboard ? 0 : 1];
}

} // namespace

// The id written to the replay's room block and named in the missing-song warning. A plimoFlag of
// 2 wins over special mode 4 here; without a room the id is 0.
int32_t CStateGameplay::RoomBlockSongId() const
{
    if (!m_room)
        return 0;
    if (GameplayRoomValues().plimoFlag == 2)
        return GameplayRoomValues().plimoSongId;
    if (m_nSpecialMode == 4)
        return m_room->colorfulSongId;
    return m_room->songId;
}

// Null means no song manager, no room or no such id in the chosen list. Both the loading body and
// PrepareSong treat that as a song that cannot start, so callers must test the result before using
// it.
const SSongRecord* CStateGameplay::FindSongRecord() const
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs || !m_room)
        return nullptr;
    const bool keyboard = m_room->keyboardPlay == 1;
    const auto* list = ListOf(*songs, m_nKeyStyle, m_nSpecialMode, keyboard);
    int32_t id = m_room->songId;
    if (m_nSpecialMode == 4)
        id = m_room->colorfulSongId;
    else if (m_nKeyStyle == 6 || (m_nKeyStyle == 5 && GameplayRoomValues().plimoFlag == 2))
        id = GameplayRoomValues().plimoSongId;
    return list ? CSongListMgr::FindSongById(id, *list) : nullptr;
}

// Needs no error handling of its own: an exception from a load is caught by
// gameplay::RunLoadingBody when that runs this as its body.
void CStateGameplay::RunLoadingBody()
{
    if (m_nGameMode == 8)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->LoadEffectFiles2();
    const SSongRecord* record = FindSongRecord();
    if (!record)
        return; // the frame logs the missing song and leaves for the room
    // The sequence file and the motions it refers to sit in different packages, so the package is
    // switched between LoadFromFile and ResolveMotions. Swapping these steps would look for one of
    // them in the wrong package.
    SetCurrentPackage(m_nKeyStyle == 6 ? "Datas\\Dance\\plimodance.bin" : "Datas\\Dance.bin");
    auto* seq = new CDanceSeq;
    seq->LoadFromFile(record->DanceFile().c_str());
    SetCurrentPackage("Datas\\Motion.bin");
    seq->ResolveMotions();
    // Published only once the sequence is loaded and resolved, so a load that throws leaves the
    // member as it was instead of pointing at a half-filled sequence.
    m_pDanceSeq = seq;
}

// Turns every exception of the body into text, since one that escapes a std::thread's function
// ends the program. The string is not cleared on success, so the caller must pass it in empty.
void gameplay::RunLoadingBody(const std::function<void()>& body, std::string& error)
{
    bool failed = false;
    try {
        body();
    } catch (const CQelException& e) {
        failed = true;
        error = e.GetMessage() ? e.GetMessage() : "";
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    } catch (...) {
        failed = true;
    }
    // An empty string means success to PollLoadingThread, so a failure without a message, or of an
    // unknown type, still needs some text here.
    if (failed && error.empty())
        error = "loading failed";
}

// Returns 1 while the loading runs, after sleeping once, and 0 when there is nothing left to wait
// for. A failed load is rethrown here, on the polling thread, as a CQelException carrying the
// stored text.
int gameplay::PollLoadingThread(std::thread& thread, const std::atomic<bool>& ended, bool& open,
                                const std::string& error, uint32_t sleepMs, const char* source, int line,
                                const char* function)
{
    if (!open)
        return 0;
    if (!ended.load()) {
        CStateServices& services = GetStateServices();
        if (services.sleep)
            services.sleep(sleepMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        return 1;
    }
    // The join comes before the error is read: it guarantees that the thread has finished writing
    // the string.
    if (thread.joinable())
        thread.join();
    // Cleared before the throw, so a further poll after a failure returns 0 at once and does not
    // raise the same error again.
    open = false;
    if (!error.empty())
        ThrowQelException(source, line, function, "%s", error.c_str());
    return 0;
}

int CStateGameplay::WaitLoading()
{
    return gameplay::PollLoadingThread(m_loadThread, m_loadEnded, m_loadOpen, m_loadError, kLoadingPollSleepMs,
                                       ".\\state\\StateGameplay", 2097, "CStateGameplay::WaitLoading");
}

// A song whose notes cannot be judged (its chart did not load, or the server's rules script has no
// judge function for the key style) is not played as a song of misses: the reason is kept for the
// server's start, which tells the player and goes back to the room (`StartPlay`).
void CStateGameplay::CheckPlayable(CNewNote& note, bool chartLoaded, const std::string& chart)
{
    // Drops the reason of an earlier check; an empty string afterwards means that the song may
    // start.
    m_unplayable.clear();
    // The file the loader opened (the base path when it is too long to name one).
    std::string file = CNewNote::ChartFileName(chart.c_str(), m_nKeyStyle, m_nKeyStyle == 6);
    if (file.empty())
        file = chart;
    // The function name depends on the key style alone: 4 and 3 have their own judge, and the
    // other styles, 5 and 6 included, share ChoseJudgeResult.
    const char* judge = m_nKeyStyle == 4 ? "ChoseDrumJudgeResult"
                        : m_nKeyStyle == 3 ? "ChoseMoveupJudgeResult"
                                           : "ChoseJudgeResult";
    // The order matters: a chart that failed is reported first, whatever the script holds. A
    // script that is absent altogether only logs and leaves m_unplayable empty, while a loaded
    // script without the judge function blocks the song.
    if (!chartLoaded) {
        GameplayLogWarning("CStateGameplay::PrepareSong", "chart " + file + " did not load");
        m_unplayable = "曲谱文件 " + file + " 无法读取";
    } else if (!note.Script().IsLoaded()) {
        // Without the server's rules script every press is judged a miss; the song still runs.
        GameplayLogWarning("CStateGameplay::PrepareSong", "no rules script from the server: the presses of chart " +
                                                              file + " are not judged");
    } else if (!note.Script().HasFunction(judge)) {
        GameplayLogWarning("CStateGameplay::PrepareSong", std::string("the rules script has no ") + judge +
                                                              ": chart " + file + " cannot be judged");
        m_unplayable = std::string("判定脚本缺少 ") + judge;
    }
}

// Needs m_room to be set, as it is dereferenced at once. The stage and dancers are built before
// the song record is looked up, so the early return for a missing song leaves them in place but
// creates no note track and no recorder.
void CStateGameplay::PrepareSong()
{
    CRoomSession& room = *m_room;
    SGameplayRoomValues& values = GameplayRoomValues();
    // Only the listed modes get life deltas; 3, 4 and 10, for instance, are passed over.
    static constexpr int kLifeModes[] = {0, 1, 2, 5, 6, 7, 8, 9, 11};
    for (int m : kLifeModes)
        if (m == m_nGameMode)
            SetLifeDeltas(room.difficulty);

    // Effect pictures: trails, the game-over animation, the pointer frames.
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        SetCurrentPackage("Datas\\3DEft.bin");
        for (int i = 0; i < 7; ++i)
            m_texLocus[i] = textures->LoadTexture(gameplay::kLocusTextures[i], 1, false, false);
        SetCurrentPackage("Datas\\effect.bin");
        const char* over = "gameover5\\gameover.an";
        switch (values.playOption) {
        case 3: over = "gameover8\\gameover.an"; break;
        case 4: over = "gameover9\\gameover.an"; break;
        case 5: over = "gameover10\\gameover.an"; break;
        case 7: case 8: over = "gameover2\\gameover.an"; break;
        default: break;
        }
        textures->LoadAnimTextures(over, &m_vecGameOverTex, 1, false);
        m_nGameOverFrames = int(m_vecGameOverTex.size());
    }
    SetCurrentPackage("Datas\\UI.bin");
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic("Arrow\\arrow.an", &m_vecArrowFrames);

    m_pStageScene = new CStageScene(room.sceneId);
    // Only layout 0 fills the first centre seat here: the server's value if there is one, else the
    // host's seat. A seat of kSlots or above has no dancer and becomes -1, the mark for no centre.
    if (room.teamLayout == 0) {
        uint8_t centre = values.centreSeat != kNone ? values.centreSeat : room.hostSeat;
        m_nCentreSeat[0] = centre < kSlots ? centre : -1;
    }
    m_nPlayerCount = m_nSeatedNow = room.CountSeatedPlayers();
    static constexpr int kDancerModes[] = {0, 5, 6, 8, 9, 11};
    for (int m : kDancerModes)
        if (m == m_nGameMode)
            CreateDancers();
    if (m_nGameMode == 2)
        SetupCoupleStage();
    if (m_nGameMode == 6 || m_nSpecialMode == 2)
        LoadPetDances();
    for (CDancer* d : m_pDancer)
        if (d)
            d->LoadRandomBreakingSequences();

    // Music and chart of the local player.
    const SSongRecord* record = FindSongRecord();
    // The phase is set along with the state request, and the return skips all that follows,
    // including LinkSceneNodes, so the new stage and dancers are not attached to the scene.
    if (!record) {
        GameplayLogWarning("CStateGameplay::PrepareSong",
                           "song " + std::to_string(RoomBlockSongId()) + " is not in the song list of key style " +
                               std::to_string(m_nKeyStyle) + "; back to the room");
        m_nPlayPhase = PLAY_LEAVING;
        RequestSceneAndState(kStateRoom);
        return;
    }
    const std::string file = record->FileName();
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        // Swaps the last four characters, the extension with its dot, for the music's own: an
        // eight-letter name with a three-letter extension has 12 characters, keeps the first 8 and
        // gets ".ogg". A name shorter than four is kept whole, since the subtraction would wrap
        // around.
        std::string music = "music\\" + (file.size() >= 4 ? file.substr(0, file.size() - 4) : file) + ".ogg";
        sound->LoadGameMusic(music.c_str());
    }
    const char* folder = "Music\\";
    // Key styles 3 and 4 use level 0 whatever the room's difficulty. That holds for the chart
    // only: the thresholds and the replay block below still take room.difficulty.
    uint32_t level = room.difficulty;
    if (m_nKeyStyle == 3)
        folder = "Music\\MoveUp\\", level = 0;
    else if (m_nKeyStyle == 4)
        folder = "Music\\Drum\\", level = 0;
    else if (m_nSpecialMode == 4)
        folder = "Music\\NewLean\\";
    else if (m_nKeyStyle == 5)
        folder = "Music\\sixkey\\";
    else if (m_nKeyStyle == 6)
        folder = "Music\\Plimo\\";
    const std::string chart = folder + file;
    m_pNoteTrack = new CNoteTrack;
    m_pNoteTrack->CreateNote();
    CNewNote* note = m_pNoteTrack->GetNote();
    note->SetScrollSpeed(room.scrollSpeedIndex);
    note->SetLevel(level);
    SNoteLoadInput input;
    input.keyStyle = m_nKeyStyle;
    input.gameMode = uint8_t(m_nGameMode);
    input.specialMode = m_nSpecialMode;
    input.noteMod1 = room.ringEffect1 | room.ringEffect2;
    // What the room's start answer left: the marked notes, the battle's item notes (one per row
    // of its block) and the pet dance's notes.
    input.markCounts[0] = room.markedNotes1;
    input.markCounts[1] = room.markedNotes2;
    input.markCounts[2] = room.markedNotes3;
    input.itemNoteCount = room.battleRows;
    input.petNoteCount = room.petDanceValue;
    // Scroll speed, level and this input are all handed over before the chart is loaded further
    // down; keep them ahead of LoadNote and LoadPLNNote.
    note->SetLoadInput(input);
    SChartKeyBlock key;
    // The copy reads the full size of the key block, so a buffer that is present must hold at
    // least that many bytes. The local copy is used again at the end by Build3DNotesShow.
    bool haveKey = room.startBuffers[0][0] != nullptr;
    if (haveKey)
        std::memcpy(key.bytes, room.startBuffers[0][0], sizeof key.bytes);
    // For key style 6 haveKey changes its meaning: it now tells whether the two plimo blocks came,
    // and the start buffer no longer counts.
    if (m_nKeyStyle == 6) {
        // A plimo chart and its music open with the room's two plimo chart blocks; the engine
        // keeps pointers to them, so they live as long as the state.
        haveKey = room.plimoChartBlocksSet != 0;
        if (haveKey) {
            m_plimoKeys = std::make_unique<SChartKeyBlock[]>(2);
            std::memcpy(m_plimoKeys[0].bytes, room.plimoChartBlocks[0], sizeof m_plimoKeys[0].bytes);
            std::memcpy(m_plimoKeys[1].bytes, room.plimoChartBlocks[1], sizeof m_plimoKeys[1].bytes);
            note->SetPlimoKeyBlocks(&m_plimoKeys[0], &m_plimoKeys[1]);
        } else {
            GameplayLogWarning("CStateGameplay::PrepareSong", "plimo chart " + chart + " without the room's chart blocks");
        }
    }
    bool loaded = false;
    try {
        // Without a key no load is tried and loaded stays false, which CheckPlayable then reports
        // like a chart that could not be read. A CQelException ends the same way, and the
        // preparation goes on, since the refusal waits for the start.
        loaded = haveKey && (m_nKeyStyle == 6 ? note->LoadPLNNote(chart.c_str()) : note->LoadNote(chart.c_str(), &key));
    } catch (const CQelException& e) {
        GameplayLogWarning("CStateGameplay::PrepareSong", std::string("chart ") + chart + ": " + e.GetMessage());
    }
    CheckPlayable(*note, loaded, chart);
    if ((m_nKeyStyle == 4 || m_nSpecialMode == 4))
        if (CGameOption* options = CGameOption::Get())
            options->SetStickyKeys(true);
    // A ring effect in plain play forces option 1. This replaces any earlier choice, so an 11 is
    // gone before the test for 11 at the end of this method.
    if (m_nKeyStyle == 0 && (m_nGameMode == 0 || m_nGameMode == 11) && !m_bShowTime && m_nSpecialMode == 0 &&
        (room.ringEffect1 | room.ringEffect2) != 0)
        values.playOption = 1;
    if (m_nGameMode == 8 && m_nKeyStyle != 3 && m_nKeyStyle != 4 && m_nKeyStyle != 5 && m_nKeyStyle != 6 &&
        m_nSpecialMode != 4)
        SetUpGemPartner(*note);

    // Level thresholds and the beat length.
    int32_t species = 0, petLevel = 0;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        if (const CPlayerInfo* own = players->GetOwnInfo(); own && own->m_pCurrentPet) {
            species = own->m_pCurrentPet->m_kind;
            petLevel = own->m_pCurrentPet->m_level;
        }
    gameplay::LevelThresholds(record->LevelRating(int(room.difficulty)), species, petLevel, m_nKeyStyle == 3,
                              m_nLevelThreshold);
    const uint32_t playTime = note->GetSongTime();
    const uint32_t measures = note->GetMeasureCount();
    const uint32_t beats = m_pDanceSeq ? m_pDanceSeq->GetHeaderValue() : 0;
    // Either count can be zero, for example when there is no dance sequence, and the division
    // below would then have no valid result.
    if (measures == 0 || beats == 0) {
        GameplayLogWarning("CStateGameplay::PrepareSong", "the song has " + std::to_string(measures) + " measures of " +
                                                              std::to_string(beats) +
                                                              " beats: the segment clock stays off");
        m_nMsPerBeat = 0;
    } else {
        // Seconds become milliseconds, shared over all beats of the song and cut to a whole
        // number: 100 s with 70 measures of 4 beats give 100000 / 280 = 357.14, stored as 357.
        m_nMsPerBeat = int32_t(double(playTime) * 1000.0 / (double(measures) * double(beats)));
    }
    SetHuntBeat(playTime, measures);

    // Reminder seconds: a value above 20, then one above 40, drawn only while the play time
    // allows one (else 0, so that the reminder never plays).
    CRandomMT& random = CRandomMT::Get();
    auto draw = [&](uint32_t above) -> int {
        if (playTime <= above)
            return 0;
        for (;;) {
            uint32_t v = (random.Next() >> 17) % playTime;
            if (v > above)
                return int(v);
        }
    };
    m_nCheerAt1 = draw(20);
    m_nCheerAt2 = draw(40);

    // Replay recorder and its room block.
    m_pReplayRecorder = new CReplayRecorder;
    m_pReplayRecorder->Reset(nullptr);
    m_pReplayRecorder->StartRecording();
    gameplay::SRoomBlockInput in;
    in.random = random.Next();
    in.scene = room.sceneId;
    in.seated = room.CountSeatedPlayers();
    in.songId = RoomBlockSongId();
    in.localSeat = room.localSeat;
    in.playTime = playTime;
    in.songValue = record->LevelRating(int(room.difficulty));
    in.level = room.difficulty;
    in.keyboard = room.keyboardPlay;
    // A show-time song is recorded as mode 4, whatever m_nGameMode holds.
    in.gameMode = m_bShowTime ? 4 : uint8_t(m_nGameMode);
    in.teamLayout = uint8_t(room.teamLayout);
    std::strncpy(in.roomName, room.roomName, sizeof in.roomName - 1);
    in.scrollSpeed = room.scrollSpeedIndex;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0: for March 2024 they are 124 and 2, stored as 24
    // and 3.
    in.year = local.tm_year % 100, in.month = local.tm_mon + 1, in.day = local.tm_mday;
    in.hour = local.tm_hour, in.minute = local.tm_min, in.second = local.tm_sec;
    in.msPerBeat = m_nMsPerBeat;
    in.plimo = values.plimoFlag == 2 ? 2 : 0;
    in.specialMode = m_nSpecialMode;
    std::memcpy(in.pairFirst, room.vzTeamBytesA, 3);
    std::memcpy(in.pairSecond, room.vzTeamBytesB, 3);
    gameplay::BuildRoomBlock(in, m_roomBlock);
    m_pReplayRecorder->SetRoomInfo(m_roomBlock);
    m_pReplayRecorder->SetSlotValue(0, in.songId);
    // The loop runs over seats, while m_pDancer is indexed by slot, hence the way through
    // m_nSeatToSlot. A seat without a dancer still gets its player record, but no position.
    for (int s = 0; s < kSlots; ++s) {
        const CPlayerInfo* p = room.seatPlayers[s];
        if (!p)
            continue;
        // The whole record, so that the replay dresses the dancer with its items, pet and baby.
        AddReplayPlayer(replayplayer::FromRecord(*p), s);
        if (CDancer* d = m_nSeatToSlot[s] < kSlots ? m_pDancer[m_nSeatToSlot[s]] : nullptr)
            m_pReplayRecorder->SetSeatValues(s, d->m_vBasePos.x, d->m_vBasePos.y, d->m_vBasePos.z);
    }

    // Comes after the stage and the dancers have been created, as it attaches only what exists at
    // this moment.
    LinkSceneNodes();
    int n = 0;
    for (int i = 0; i < 3; ++i)
        m_nCentreSeatList[i] = -1;
    // Packs the centre seats to the front and keeps their order: {-1, 4, 2} becomes {4, 2, -1}, so
    // a reader can stop at the first -1.
    for (int i = 0; i < 3; ++i)
        if (m_nCentreSeat[i] != -1)
            m_nCentreSeatList[n++] = m_nCentreSeat[i];
    // In special mode 2 the odd slots are left out, the same slots that LinkSceneNodes does not
    // attach.
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i)
        if (m_pDancer[i] && !(m_nSpecialMode == 2 && (i & 1)))
            m_pDancer[i]->StartStageEffect();

    // The local player's slot.
    if (room.localSeat >= kSlots && room.localSeat != kNone) {
        m_nMySlot = room.localSeat;
        m_bOnlooker = 1;
    } else {
        m_nMySlot = GetSlotOfSeat(room.localSeat);
        m_pMyDancer = m_nMySlot < kSlots ? m_pDancer[m_nMySlot] : nullptr;
        // The own dancer keeps a copy of the thresholds, so they must have been computed by now; a
        // later change to m_nLevelThreshold would not reach the dancer.
        if (m_pMyDancer)
            for (int i = 0; i < 3; ++i)
                m_pMyDancer->m_nLevelThreshold[i] = m_nLevelThreshold[i];
    }
    // Key styles 5 and 6 switch to option 12 instead of building the show. Testing them first also
    // means that haveKey below refers to the start buffer, never to the plimo blocks.
    if (values.playOption == 11) {
        if (m_nKeyStyle == 5 || m_nKeyStyle == 6)
            values.playOption = 12;
        else if (haveKey)
            Build3DNotesShow(chart, key);
    }
}

// Does nothing without a scene root. Avatar and companion are separate children of the root, so
// each has to be attached by itself.
void CStateGameplay::LinkSceneNodes()
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (!root)
        return;
    if (m_pStageScene && m_pStageScene->GetSceneRoot())
        root->AddChild(m_pStageScene->GetSceneRoot());
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i) {
        CDancer* d = m_pDancer[i];
        if (!d || (m_nSpecialMode == 2 && (i & 1)))
            continue;
        if (d->GetAvatar())
            root->AddChild(d->GetAvatar());
        if (d->GetCompanion())
            root->AddChild(d->GetCompanion());
    }
}

// The hunt dance is loaded for both callers' cases, game mode 6 and special mode 2; the sequences
// per slot are for mode 6 only.
void CStateGameplay::LoadPetDances()
{
    LoadHuntDance();
    if (m_nGameMode != 6 || !m_room)
        return;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Stored before any test, so in mode 6 every slot has a sequence object, though it stays
        // unloaded for a slot without a dancer, or whose player has neither pet nor baby.
        auto* seq = new CDanceSeq;
        m_pPetDanceSeq[slot] = seq;
        if (!m_pDancer[slot])
            continue;
        // Slots and seats are numbered differently, so the player record is found through the
        // dancer's seat.
        uint8_t seat = FindSeatOfDancer(m_pDancer[slot]);
        const CPlayerInfo* p = seat < kSlots ? m_room->seatPlayers[seat] : nullptr;
        if (!p)
            continue;
        // A current pet takes precedence: the baby's dance is considered only for a player without
        // one.
        if (const CPetInfo* pet = p->m_pCurrentPet) {
            SetCurrentPackage("Datas\\PetDance.bin");
            std::string file;
            if (pet->m_stage == 0) {
                const char* egg = gameplay::EggDanceFile(GameplayRoomValues().petDanceIndex);
                file = egg ? egg : "";
                // Shares the slot's sequence instead of making another, so the object must be
                // released through only one of the two pointers. With several eggs the last slot's
                // sequence stays here.
                m_pEggDanceSeq = seq;
            } else if (pet->m_stage == 1) {
                file = gameplay::PetStage1DanceFile(pet->m_kind);
            } else if (pet->m_stage == 2) {
                file = gameplay::PetStage2DanceFile(pet->m_kind);
            }
            // A stage 3 pet dances the song's own dance, loaded into a separate sequence and
            // resolved with the dancers' motions; the continue keeps it away from the pet motions
            // below. If the song has no dance sequence, no file is loaded and only the pet motions
            // are resolved.
            if (pet->m_stage == 3 && m_pDanceSeq) {
                if (const SSongRecord* record = FindSongRecord()) {
                    SetCurrentPackage("Datas\\Dance.bin");
                    seq->LoadFromFile(record->DanceFile().c_str());
                    SetCurrentPackage("Datas\\Motion.bin");
                    seq->ResolveMotions();
                }
                continue;
            }
            if (!file.empty())
                seq->LoadFromFile(file.c_str());
            seq->ResolvePetMotions();
        } else if (const CBabyInfo* baby = p->m_pBaby) {
            SetCurrentPackage("Datas\\Baby\\BabyDance.bin");
            // A value other than these two loads no file, yet the motions are still resolved on
            // the empty sequence.
            if (baby->m_value1 == 1100000)
                seq->LoadFromFile("BabyDanceMale.dps");
            else if (baby->m_value1 == 1100001)
                seq->LoadFromFile("BabyDanceFemale.dps");
            seq->ResolveBabyMotions();
        }
    }
}
