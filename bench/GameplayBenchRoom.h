#pragma once
// A room of six seated players about to play a 250 s song of 4,000 notes, on a fake network
// client and the log-in fixture's screens, for the gameplay frame benchmarks: the state is
// requested and run to play phase 5 (`EnterPlaying`).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/files/ChartWriter.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/SceneFiles.h"
#include "support/files/SongListWriter.h"

namespace gameplaybench {

constexpr int32_t kSongId = 91;
constexpr int kMeasures = 125;     // 2,000 ms each at 120 beats a minute
constexpr int kRowsPerMeasure = 8; // in each of the four lanes: 125 x 4 x 8 = 4,000 notes

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A room of six seated players about to play a 250 s song of 4,000 notes.
struct SBigRoom {
    SBigRoom() : net(new CFakeNetHandler), fx(net, [] { return new Ctl2D::C2DBatch(); })
    {
        net->SetConnected(true);
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        const std::string folder = fx.cwd.Path();
        record = testsupport::MakeSongRecord("big01.ogg", kSongId, 1, 120.0f, "Big", "big01.dps");
        const uint16_t rating = 200;
        std::memcpy(record.bytes + 476, &rating, 2);
        const int32_t seconds = kMeasures * 2;
        std::memcpy(record.bytes + 728, &seconds, 4);
        songs.m_availableByKind[0].push_back(&record);

        testsupport::CChartWriter chart;
        chart.playTime[0] = uint32_t(seconds);
        chart.noteCount[0] = uint32_t(kMeasures * 4 * kRowsPerMeasure);
        chart.Add(0, 0, 10, {testsupport::NoteEvent(1000)});
        const std::vector<uint32_t> lane(kRowsPerMeasure, testsupport::NoteEvent(1));
        for (int m = 1; m <= kMeasures; ++m)
            for (uint16_t channel = 2; channel < 6; ++channel)
                chart.Add(0, m, channel, lane);
        chart.Add(0, kMeasures + 1, 10, {0});
        auto container = chart.Build();
        std::filesystem::create_directories(folder + "/Music");
        WriteBytes(folder + "/Music/big01.ogn", container.file);
        std::filesystem::create_directories(folder + "/Datas/Dance");
        WriteBytes(folder + "/Datas/Dance/big01.dps", fixture::WriteDps(3, 4, fixture::EvenDance(uint32_t(kMeasures))));

        CRoomSession& room = *fx.room;
        room.songId = kSongId;
        room.startBuffers[0][0] = new uint8_t[84];
        std::memcpy(room.startBuffers[0][0], container.key.bytes, 84);
        for (int s = 0; s < 6; ++s) {
            players[s] = std::make_unique<CPlayerInfo>();
            std::snprintf(players[s]->m_name, sizeof players[s]->m_name, "P%d", s);
            players[s]->m_gender = uint8_t(s & 1);
            room.seatPlayers[s] = players[s].get();
            room.seatStates[s] = 1;
        }
        room.localSeat = 0;
        room.hostSeat = 0;
    }
    ~SBigRoom()
    {
        for (auto& p : fx.room->seatPlayers)
            p = nullptr;
        GetStateServices().sleep = nullptr;
    }

    // A new state requested and run, 50 ms of game time a frame, to play phase 5.
    CStateGameplay* EnterPlaying()
    {
        auto* st = new CStateGameplay;
        fx.Enter(st);
        for (int i = 0; i < 1000 && st->GetPlayPhase() < CStateGameplay::PLAY_READY; ++i) {
            fx.clock->now += 50;
            st->MainStep();
        }
        CMsg start(CStateGameplay::kMsgStart);
        start.Write<uint32_t>(fx.clock->now);
        start.Clear();
        st->OnNetMsg(&start);
        for (int i = 0; i < 1000 && st->GetPlayPhase() < CStateGameplay::PLAY_PLAYING; ++i) {
            fx.clock->now += 50;
            st->MainStep();
        }
        return st;
    }

    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    SSongRecord record;
    CSongListMgr songs;
    std::unique_ptr<CPlayerInfo> players[6];
};

// What the state holds once playing: the chart's notes and the dancers that have a model.
inline void Count(benchmark::State& s, const CStateGameplay& st)
{
    const CNewNote* note = st.GetNoteTrack() ? st.GetNoteTrack()->GetNote() : nullptr;
    s.counters["notes"] = note ? double(note->GetNoteSerialCount()) : 0.0;
    int models = 0;
    for (int i = 0; i < CStateGameplay::kSlots; ++i)
        models += st.GetDancer(i) && st.GetDancer(i)->GetAvatar() ? 1 : 0;
    s.counters["dancers"] = double(models);
}

} // namespace gameplaybench
