// The rounds of a PK or family match: cleared when the state is built, loaded once the state's
// loading has ended (a replay recorder, a note engine with the round's chart and the round's
// dance per round, the beat length of the first round), freed when the state leaves.
#include <cstring>
#include <string>

#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/chart/ChartTypes.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkTables.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"

namespace gameplay {

SPkRound::SPkRound() = default;
// A round still holding its track has the note engine destroyed through the track first; a round
// whose track was moved away holds null here and skips the call.
SPkRound::~SPkRound()
{
    if (track)
        track->DestroyNote();
}
// Declaring the destructor suppresses the implicit moves, so they are defaulted by hand. The move
// leaves the source's track null, which keeps its destructor from destroying the engine that now
// belongs to the new round.
SPkRound::SPkRound(SPkRound&&) noexcept = default;
SPkRound& SPkRound::operator=(SPkRound&&) noexcept = default;

} // namespace gameplay

namespace pkroundsload {

constexpr char kFunction[] = "CStateGameplay::LoadPkRounds";

// A round's dance from the song's dance file, its motions resolved.
std::unique_ptr<CDanceSeq> LoadDance(const SSongRecord& record)
{
    auto seq = std::make_unique<CDanceSeq>();
    // The current package is global state: the dance file has to be read with the dance package
    // current, and the motions are looked up only after the switch to the motion package. On
    // return the motion package is still current, so a caller that needs another one must set it
    // again.
    SetCurrentPackage("Datas\\Dance.bin");
    seq->LoadFromFile(record.DanceFile().c_str());
    SetCurrentPackage("Datas\\Motion.bin");
    seq->ResolveMotions();
    return seq;
}

} // namespace pkroundsload

void CStateGameplay::ResetPkRounds()
{
    // Assigning a fresh value resets the counters and flags along with the rounds, unlike
    // ReleasePkRounds, which leaves them as they are.
    m_pk = gameplay::SPkRounds{};
}

void CStateGameplay::LoadPkRounds()
{
    using pkroundsload::kFunction;
    m_pk.matchOver = 0;
    m_pk.rounds.clear();
    // The count stays at -1 until the whole loop below has succeeded. After an early return
    // CheckPkMatchOver therefore does nothing and PkHalf falls back to half the seated players.
    m_pk.count = -1;
    // The recorder is replaced before the room is tested, so even a failed setup leaves a new
    // recorder that has started recording.
    if (m_pReplayRecorder) {
        m_pReplayRecorder->Clear();
        delete m_pReplayRecorder;
    }
    m_pReplayRecorder = new CReplayRecorder;
    m_pReplayRecorder->Reset(nullptr);
    m_pReplayRecorder->StartRecording();
    if (!m_room) {
        m_pk.setupFailed = 1;
        return;
    }
    CRoomSession& room = *m_room;
    const int seated = room.CountSeatedPlayers();
    m_nSeatedNow = seated;
    // The seated players must fill the seats from 0 without a gap: with 6 seated and seat 2 empty,
    // the setup fails here, before a round is created.
    for (int s = 0; s < seated && s < kSlots; ++s)
        if (!room.seatPlayers[s]) {
            GameplayLogWarning(kFunction, "seat " + std::to_string(s) + " of " + std::to_string(seated) +
                                              " seated players has no player: the match is broken");
            m_pk.setupFailed = 1;
            return;
        }
    const int count = gameplay::PkRoundCount(seated);
    if (count == 0) {
        GameplayLogWarning(kFunction, std::to_string(seated) + " seated players play no rounds: the match is broken");
        m_pk.setupFailed = 1;
        return;
    }

    m_pk.rounds.resize(size_t(count));
    m_pk.finished[0] = m_pk.finished[1] = 0;
    if (CGameOption* options = CGameOption::Get())
        options->SetNotePadPos(0);
    CSongListMgr* songs = CSongListMgr::Get();
    for (int i = 0; i < count; ++i) {
        gameplay::SPkRound& round = m_pk.rounds[size_t(i)];
        // Each round takes its song number from the room's start values, cut to 16 bits, and its
        // chart key from the first set of start buffers under the same index.
        round.songId = uint16_t(room.startValues[i]);
        const uint8_t* chartRecord = room.startBuffers[0][i];
        // Keyboard play searches list 0 and everything else list 1. Without a song list the record
        // stays null and takes the same failure path as an unknown song.
        round.record = songs ? CSongListMgr::FindSongById(round.songId,
                                                          songs->m_availableByKind[room.keyboardPlay == 1 ? 0 : 1])
                             : nullptr;
        if (!round.record || !chartRecord) {
            GameplayLogWarning(kFunction, "round " + std::to_string(i) + " (song " + std::to_string(round.songId) +
                                              (round.record ? ") has no chart record" : ") is not in the song list") +
                                              ": the match is broken");
            m_pk.setupFailed = 1;
            // Rounds built before the failing one are dropped too, their engines going through the
            // round's destructor, so a match has all its rounds or none.
            m_pk.rounds.clear();
            return;
        }
        round.track = std::make_unique<CNoteTrack>();
        round.track->CreateNote();
        CNewNote* note = round.track->GetNote();
        // Speed, level and load input are handed to the engine before LoadNote, so that they are
        // in place when the chart is read.
        note->SetScrollSpeed(room.scrollSpeedIndex);
        note->SetLevel(room.difficulty);
        SNoteLoadInput input;
        input.keyStyle = m_nKeyStyle;
        input.gameMode = uint8_t(m_nGameMode);
        input.markCounts[0] = room.markedNotes1;
        input.markCounts[1] = room.markedNotes2;
        input.markCounts[2] = room.markedNotes3;
        note->SetLoadInput(input);
        SChartKeyBlock key;
        // The block is copied out in full, so a chart record must be at least as long as the key.
        std::memcpy(key.bytes, chartRecord, sizeof key.bytes);
        const std::string chart = "Music\\" + round.record->FileName();
        // An unreadable chart does not stop the setup, unlike a missing record: the round stays in
        // the list and only warnings are logged, two of them when the load threw.
        bool loaded = false;
        try {
            loaded = note->LoadNote(chart.c_str(), &key);
        } catch (const CQelException& e) {
            GameplayLogWarning(kFunction, "chart " + chart + ": " + e.GetMessage());
        }
        if (!loaded)
            GameplayLogWarning(kFunction, "chart " + chart + " of round " + std::to_string(i) + " did not load");
        m_pReplayRecorder->SetSlotValue(i, round.songId);
    }
    // From here on the match counts as set up, and the checks that need a positive count begin to
    // work.
    m_pk.count = count;
    ApplyLevelLifeDeltas(room.difficulty);
    // The record can be dereferenced without a test, because the loop above returned on the first
    // round that had none.
    for (gameplay::SPkRound& round : m_pk.rounds)
        round.dance = pkroundsload::LoadDance(*round.record);
    const gameplay::SPkRound& first = m_pk.rounds.front();
    // Only the first round's beat length is set here; StartNextRound works out the later ones as
    // they begin.
    m_nMsPerBeat = gameplay::PkBeatLength(first.track->GetNote()->GetSongTime(),
                                          first.track->GetNote()->GetMeasureCount(), first.dance->GetHeaderValue());
    if (m_nMsPerBeat == 0)
        GameplayLogWarning(kFunction, "the first round's chart has no measures or its dance no beats: no beat length");
    // The recorder lists the rounds' songs: their dances are loaded for it the same way.
    for (gameplay::SPkRound& round : m_pk.rounds)
        round.recorderDance = pkroundsload::LoadDance(*round.record);
}

void CStateGameplay::ReleasePkRounds()
{
    m_pk.rounds.clear();
    // The duellists are borrowed from the stage's dancer slots, so the pointers are dropped and
    // nothing is deleted.
    m_pk.duel[0] = m_pk.duel[1] = nullptr;
    m_pk.ending.plate.reset();
}

void CStateGameplay::FreePkRounds()
{
    // The rounds go before the room is tested, so they are released even when there is no session.
    ReleasePkRounds();
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    // The session does not own its players' records: only the pointers go.
    for (int s = 0; s < kRoomSeats; ++s) {
        room.seatPlayers[s] = nullptr;
        room.seatStates[s] = 0;
    }
    room.localSeat = kNoSeat;
    room.resultsArrived = 0;
    for (int set = 0; set < 2; ++set)
        for (int slot = 0; slot < CRoomSession::kStartBuffers; ++slot)
            room.SetStartBuffer(set, slot, nullptr);
}
