#pragma once
// A room ready to play a song in state 10: a song list with one song, its two-level chart, a
// four-segment dance sequence written to the test's folder, and seated players in the room
// session. The chart's play time is 8 s over four measures and the dance has four beats a
// measure, so the dance beat is 500 ms and each dance segment (four beats) 2000 ms; the notes
// run one measure longer (120 beats a minute: 2000 ms a measure).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "support/files/ChartWriter.h"
#include "support/files/SceneFiles.h"
#include "support/files/SongListWriter.h"

namespace gameplayfixture {

constexpr int32_t kSongId = 77;

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class CSongRoom {
public:
    // `folder`: the test's working folder. `seats`: the playing seats that hold players.
    CSongRoom(const std::string& folder, CRoomSession& room, std::vector<int> seats, int localSeat = -1,
              uint32_t segments = 4)
        : m_room(room)
    {
        record = testsupport::MakeSongRecord("song01.ogg", kSongId, 1, 120.0f, "Song", "song01.dps");
        uint16_t rating = 200;
        std::memcpy(record.bytes + 476, &rating, 2);
        int32_t seconds = 8;
        std::memcpy(record.bytes + 728, &seconds, 4);
        songs.m_availableByKind[0].push_back(&record);

        testsupport::CChartWriter chart;
        chart.playTime[0] = chart.playTime[1] = 8;
        chart.Add(0, 0, 10, {testsupport::NoteEvent(1000)});
        chart.Add(0, 1, 2, {testsupport::NoteEvent(1), 0, 0, 0});
        chart.Add(0, 3, 3, {testsupport::NoteEvent(1), 0, 0, 0});
        chart.Add(0, 4, 10, {0}); // the chart runs one measure past the dance
        chart.Add(1, 3, 4, {testsupport::NoteEvent(1)});
        auto container = chart.Build();
        std::filesystem::create_directories(folder + "/Music");
        WriteFile(folder + "/Music/song01.ogn", container.file);
        std::filesystem::create_directories(folder + "/Datas/Dance");
        WriteFile(folder + "/Datas/Dance/song01.dps", fixture::WriteDps(3, 4, fixture::EvenDance(segments)));

        room.songId = kSongId;
        room.difficulty = 0;
        room.keyboardPlay = 1;
        room.sceneId = 0;
        room.keyStyle = 0;
        room.gameMode = 0;
        room.startBuffers[0][0] = new uint8_t[84];
        std::memcpy(room.startBuffers[0][0], container.key.bytes, 84);
        for (int s : seats) {
            auto p = std::make_unique<CPlayerInfo>();
            std::snprintf(p->m_name, sizeof p->m_name, "P%d", s);
            p->m_gender = uint8_t(s & 1);
            room.seatPlayers[s] = p.get();
            room.seatStates[s] = 1;
            players.push_back(std::move(p));
        }
        room.localSeat = localSeat < 0 ? (seats.empty() ? 255 : uint8_t(seats[0])) : uint8_t(localSeat);
        room.hostSeat = seats.empty() ? 255 : uint8_t(seats[0]);
    }
    ~CSongRoom()
    {
        for (auto& s : m_room.seatPlayers)
            s = nullptr;
    }

    CRoomSession& m_room;
    SSongRecord record;
    CSongListMgr songs;
    std::vector<std::unique_ptr<CPlayerInfo>> players;
};

} // namespace gameplayfixture
