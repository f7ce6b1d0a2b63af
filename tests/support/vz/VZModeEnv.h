#pragma once
// The play mode of the second play style in tests: the rules script (the sequence comparisons
// and a grade by the phase's distance from the downbeat), a song in the enabled song list, the
// step list, a room session (seat 0), the key map, a local clock and a network client that
// records the reports, and a clock of key stamps that the test moves.
#include <cstdint>
#include <functional>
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

class CVZMode;

namespace testsupport {

class CStampClock : public plat::clock::ITimeSource {
public:
    uint32_t NowMs() const override { return now; }
    uint32_t now = 1000;
};

class CVZModeEnv {
public:
    static constexpr int32_t kSongId = 77;
    // Tempo 120 (a bar of 2000 ms), first play bar 2, last 20.
    // `client` (owned by the instance manager) carries the reports; null: a recording one (`net`).
    explicit CVZModeEnv(float offset = 0, float tempo = 120, const char* file = "nosuchsong",
                        INetHandler* client = nullptr);
    ~CVZModeEnv();

    // Presses of a key at a stamp into the key map.
    void Press(uint32_t code, uint32_t stamp);
    // Plays the song from the mode's start in frames of `frameStep()` ms until `end`: in every bar
    // from 3 to `lastTypedBar` the keys of the first offer are typed from 650 ms into the bar, 30 ms
    // apart, and the hit key is pressed 20 ms before the next downbeat. `afterFrame` runs after
    // each frame.
    void PlayTypedSong(CVZMode& mode, int lastTypedBar, uint32_t end, const std::function<uint32_t()>& frameStep,
                       const std::function<void()>& afterFrame = {});
    // The bodies of the 4080 reports sent so far.
    std::vector<std::vector<uint8_t>> Reports() const;

    CScriptSlotMgr slots;
    CSongListMgr songs;
    CFakeLocalTime* clock; // owned by the instance manager
    CFakeNetHandler* net = nullptr; // owned by the instance manager; null with a client of the test's
    std::unique_ptr<CInstanceMgr> instance;
    CRoomSession room;
    CKeyMap keys;
    CStampClock stamps;
    SMatchSongRecord song;
    VZStepList steps;
};

} // namespace testsupport
