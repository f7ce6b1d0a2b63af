#pragma once
// A PK or family match in the song state on a fake network client: a song of 9 s over 3
// measures whose dance has 4 beats a measure and six segments of 2 s (a beat of 9000 / 12 =
// 750 ms), played in every round, the seated players (sides by the first and second half of the
// seats, teams 1 and 2), and the state entered, its loading ended, its rounds loaded and its
// stage set up. `BeginMatch` then stands in for the play update's start of the match: the local
// slot and dancer and the first round's duellists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "GameplaySongEndFixture.h"
#include "GameplayStateFixture.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/StateGameplay.h"
#include "support/files/ChartWriter.h"
#include "support/files/SceneFiles.h"
#include "support/files/SongListWriter.h"
#include "system/motion/DanceSeq.h"

namespace gameplaypk {

constexpr int32_t kPkSong = 88;
constexpr uint32_t kSegments = 6;

// A row of 4018 as the server writes it in a room without show time in key style 0.
inline songendfx::SBytes PkResultRow(uint8_t seat, uint8_t place, int32_t score)
{
    return songendfx::SBytes()
        .U8(seat)
        .U32(11).U32(12).U32(13).U32(14) // perfect, cool, bad, miss
        .U32(15).U32(uint32_t(score))    // combo, score
        .U8(place)
        .U16(0x0101).U16(0x0202)         // the two 16-bit values
        .U32(31).U32(32).U8(1)           // experience, coins, level up
        .U32(34).U8(0)                   // money, level task
        .U8(1).U32(60).U32(70).U32(71)   // no reminder, minutes, prize, bonus experience
        .U8(9).U8(0).U8(0);              // award kind, two unused bytes
}

class CPkProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bOnlooker;
    using CStateGameplay::m_nComboCount;
    using CStateGameplay::m_nCurSegment;
    using CStateGameplay::m_nLifeDelta;
    using CStateGameplay::m_nMySlot;
    using CStateGameplay::m_nPlayPhase;
    using CStateGameplay::m_nSegmentMs;
    using CStateGameplay::m_nStartValue;
    using CStateGameplay::m_nSyncMark;
    using CStateGameplay::m_pDancer;
    using CStateGameplay::m_pMyDancer;
    using CStateGameplay::m_pk;
    using CStateGameplay::m_queSlotDance;

    // What the play update does when the match starts: the local slot and dancer, the first
    // round's pair (slots 0 and the round count) and whether the local dancer is one of them.
    void BeginMatch()
    {
        const uint8_t seat = m_room->localSeat;
        if (seat < kSlots) {
            m_nMySlot = SeatToSlot(seat);
            m_pMyDancer = m_nMySlot < kSlots ? m_pDancer[m_nMySlot] : nullptr;
        } else {
            m_nMySlot = seat;
            m_bOnlooker = 1;
        }
        if (m_pk.count > 0) {
            m_pk.duel[0] = m_pDancer[0];
            m_pk.duel[1] = m_pDancer[m_pk.count];
        }
        m_pk.localInDuel = m_pk.IsDuellist(m_pMyDancer) ? 1 : 0;
        m_nPlayPhase = PLAY_READY;
    }
    CNewNote* RoundNote(int i) { return m_pk.rounds[size_t(i)].track->GetNote(); }
};

class CPkRoom {
public:
    CPkRoom(const std::string& folder, CRoomSession& room, int seated, int localSeat, uint8_t gameMode = 1)
        : m_room(room)
    {
        record = testsupport::MakeSongRecord("pk01.ogg", kPkSong, 1, 150.0f, "PkSong", "pk01.dps");
        uint16_t rating[3] = {100, 200, 300};
        std::memcpy(record.bytes + 476, rating, sizeof rating);
        int32_t seconds[3] = {9, 9, 9};
        std::memcpy(record.bytes + 728, seconds, sizeof seconds);
        songs.m_availableByKind[0].push_back(&record);

        testsupport::CChartWriter chart;
        for (uint32_t& t : chart.playTime)
            t = 9;
        for (int level = 0; level < 3; ++level) {
            chart.Add(level, 0, 10, {testsupport::NoteEvent(1000)});
            chart.Add(level, 1, 2, {testsupport::NoteEvent(1), 0, 0, 0});
            chart.Add(level, 3, 10, {0});
        }
        auto container = chart.Build();
        std::filesystem::create_directories(folder + "/Music");
        gameplayfixture::WriteFile(folder + "/Music/pk01.ogn", container.file);
        std::filesystem::create_directories(folder + "/Datas/Dance");
        gameplayfixture::WriteFile(folder + "/Datas/Dance/pk01.dps",
                                   fixture::WriteDps(3, 4, fixture::EvenDance(kSegments)));

        room.songId = kPkSong;
        room.difficulty = 1;
        room.keyboardPlay = 1;
        room.sceneId = 3;
        room.keyStyle = 0;
        room.gameMode = gameMode;
        room.scrollSpeedIndex = 3;
        std::snprintf(room.roomName, sizeof room.roomName, "PK room");
        for (int r = 0; r < CRoomSession::kStartBuffers; ++r) {
            room.startValues[r] = r < 3 ? kPkSong : 0;
            room.SetStartBuffer(0, r, r < 3 ? container.key.bytes : nullptr);
        }
        for (int s = 0; s < seated; ++s) {
            auto p = std::make_unique<CPlayerInfo>();
            std::snprintf(p->m_name, sizeof p->m_name, "P%d", s);
            p->m_gender = uint8_t(s & 1);
            p->m_roomTeam = s < seated / 2 ? 1 : 2;
            room.seatPlayers[s] = p.get();
            room.seatStates[s] = 1;
            players.push_back(std::move(p));
        }
        room.localSeat = uint8_t(localSeat);
        room.hostSeat = 0;
    }
    ~CPkRoom()
    {
        for (auto& s : m_room.seatPlayers)
            s = nullptr;
        for (auto& s : m_room.seatStates)
            s = 0;
    }
    CPlayerInfo& Player(int seat) { return *players[size_t(seat)]; }

    CRoomSession& m_room;
    SSongRecord record;
    CSongListMgr songs;
    std::vector<std::unique_ptr<CPlayerInfo>> players;
};

class GameplayPk : public gameplayfixture::StateTest {
protected:
    // The state entered in the room's game mode, loaded, its rounds and stage built.
    CPkProbe* Build()
    {
        auto* st = new CPkProbe;
        m_fx.Enter(st);
        while (st->WaitLoading() != 0) {
        }
        st->LoadPkRounds();
        st->SetupStage();
        return st;
    }
    CPkProbe* Match()
    {
        CPkProbe* st = Build();
        st->BeginMatch();
        ClearSent();
        return st;
    }
    void Deliver(uint16_t id, const std::function<void(CMsg&)>& fill)
    {
        CMsg m(id);
        fill(m);
        m.Clear();
        m_fx.current->OnNetMsg(&m);
    }
    // The replay's seat-motion events (13): seat, category, position.
    std::vector<std::array<int, 3>> SeatMotions(const CStateGameplay& st) const
    {
        std::vector<std::array<int, 3>> out;
        for (const SReplayEvent& e : st.GetReplayRecorder()->GetEvents())
            if (e.kind == 13)
                out.push_back({int(e.seat), int(e.Byte(33)), int(e.Byte(34))});
        return out;
    }
    std::vector<int> EventKinds(const CStateGameplay& st) const
    {
        std::vector<int> out;
        for (const SReplayEvent& e : st.GetReplayRecorder()->GetEvents())
            out.push_back(e.kind);
        return out;
    }
};

} // namespace gameplaypk
