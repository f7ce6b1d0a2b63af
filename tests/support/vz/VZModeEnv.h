#pragma once
// The play mode of the second play style in tests: the rules script (the sequence comparisons
// and a grade by the phase's distance from the downbeat), a song in the enabled song list, the
// step list, a room session (seat 0), the key map, a local clock and a network client that
// records the reports, and a clock of key stamps that the test moves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/script/ScriptSlotMgr.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/vz/VZSequencerFixture.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"

namespace testsupport {

// Grades: the phase's distance d from the downbeat: below 0.03 perfect, 0.06 great, 0.1 cool,
// 0.2 bad, else a miss (the miss zone); an invalid index is the result -1.
extern const char kVZJudgeScript[];

class CStampClock : public plat::clock::ITimeSource {
public:
    uint32_t NowMs() const override { return now; }
    uint32_t now = 1000;
};

class CVZModeEnv {
public:
    static constexpr int32_t kSongId = 77;
    // Tempo 120 (a bar of 2000 ms), first play bar 2, last 20.
    explicit CVZModeEnv(float offset = 0, float tempo = 120, const char* file = "nosuchsong");
    ~CVZModeEnv();

    // Presses of a key at a stamp into the key map.
    void Press(uint32_t code, uint32_t stamp);
    // The bodies of the 4080 reports sent so far.
    std::vector<std::vector<uint8_t>> Reports() const;

    CScriptSlotMgr slots;
    CSongListMgr songs;
    CFakeLocalTime* clock; // owned by the instance manager
    CFakeNetHandler* net; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> instance;
    CRoomSession room;
    CKeyMap keys;
    CStampClock stamps;
    SMatchSongRecord song;
    VZStepList steps;
};

} // namespace testsupport
