// The second play style's play mode, every class (normal, free, synchronised, crazy, companion,
// family), on arbitrary keys and music positions: a song of any tempo and offset (refused ones included) is loaded on the local
// clock, then up to 600 frames each advance the clocks by an amount of the input and carry key
// events of any code (keypad, navigation block, companion keys, the hit key, the switches, others)
// stamped anywhere around the frame, for a playing seat or an onlooker. The rules script grades
// the phases, any grade; the level stays 1..11 and nothing crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzQuietNet.h"
#include "FuzzReplay.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/script/ScriptState.h"
#include "platform/clock/TimeSource.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/vz/VZJudgeScript.h"
#include "support/vz/VZRulesScript.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"

namespace fuzz_vz_mode_target {

// The local clock is also the stamps' clock.
class CClock : public fuzzreplay::CFuzzClock, public plat::clock::ITimeSource {
public:
    uint32_t NowMs() const override { return now; }
};

float FloatOf(const uint8_t* p)
{
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

} // namespace fuzz_vz_mode_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_vz_mode_target;
    if (size < 12)
        return 0;
    CScriptState::SetDebugOutput([](const char*) {});
    CScriptSlotMgr slots;
    CSongListMgr songs;
    const std::string script = std::string(testsupport::kVZRulesScript) + testsupport::kVZJudgeScript;
    songs.AppendScript(script.c_str(), script.size());
    songs.SetScriptReady(true);
    auto* clock = new CClock;
    CInstanceMgr instance(nullptr, clock, new CFuzzQuietNet);
    CRoomSession room;
    room.localSeat = data[0] & 0x80 ? 7 : 0;
    CKeyMap keys;
    // A few steps of every length on four and eight keys.
    std::vector<std::unique_ptr<VZStepInfo>> records;
    for (int len = 1; len <= 11; ++len)
        for (int layout : {4, 8})
            for (int i = 0; i < 3; ++i) {
                auto r = std::make_unique<VZStepInfo>();
                std::memset(r.get(), 0, sizeof *r);
                r->stepId = int32_t(records.size());
                r->keyCount = len;
                for (int k = 0; k < len; ++k)
                    r->keys[k] = (layout == 4 ? "2468" : "12346789")[(i + k * 3) % (layout == 4 ? 4 : 8)];
                r->layout = layout;
                g_VZStepList.push_back(r.get());
                records.push_back(std::move(r));
            }
    SMatchSongRecord song;
    song.SetId(5);
    song.SetTempo(data[1] & 1 ? FloatOf(data + 2) : 60.0f + float(data[2]));
    song.SetFirstBeatOffset(data[1] & 2 ? FloatOf(data + 6) : float(data[6] % 4) / 4.0f);
    song.SetPlayBars(int32_t(data[10] % 6) - 1, int32_t(data[11] % 40) - 1);
    songs.m_matchAvailable.push_back(&song);
    {
        // The mode byte picks the class; the family's team bytes and the seated count come from
        // the input too (a byte beyond 5 names nobody; alone or with another player).
        static const uint8_t kModeBytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 5, 7, 8, 6};
        const uint8_t modeByte = kModeBytes[data[0] & 15];
        for (int i = 0; i < 3; ++i) {
            room.vzTeamBytesA[i] = data[3 + i];
            room.vzTeamBytesB[i] = data[7 + i];
        }
        room.seatStates[0] = SEAT_OCCUPIED;
        room.seatStates[1] = data[0] & 0x40 ? SEAT_OCCUPIED : 0;
        std::unique_ptr<CVZMode> mode(CreateVZMode(modeByte));
        mode->SetTimeSource(clock);
        mode->Init(modeByte, int32_t(data[1]));
        mode->LoadSong(5);
        static const uint32_t kCodes[] = {0x4F, 0x50, 0x51, 0x4B, 0x4D, 0x47, 0x48, 0x49, 0xCF, 0xD0, 0xD1,
                                          0xCB, 0xCD, 0xC7, 0xC8, 0xC9, 0x1F, 0x1E, 0x20, 0x11, 0x39, 0x39,
                                          0x39, 0xD2, 0xD3, 0x10, 0x8001};
        size_t at = 12;
        for (int frame = 0; frame < 600 && at + 2 <= size; ++frame) {
            clock->now += data[at] * 4u;
            const int events = data[at + 1] % 6;
            at += 2;
            for (int e = 0; e < events && at + 2 <= size; ++e, at += 2) {
                SInputEvent ev;
                ev.nType = data[at] & 0x80 ? INPUT_KEY_UP : INPUT_KEY_DOWN;
                ev.nParam = kCodes[data[at] % (sizeof kCodes / sizeof kCodes[0])];
                ev.nTime = clock->now - data[at + 1] * 2u + 50u; // before the frame, or a little after
                keys.GetEvents().push_back(ev);
            }
            mode->Update();
            if (mode->GetLevel() < 1 || mode->GetLevel() > 11)
                std::abort();
        }
    }
    songs.m_matchAvailable.clear();
    g_VZStepList.clear();
    CScriptState::SetDebugOutput(nullptr);
    return 0;
}
