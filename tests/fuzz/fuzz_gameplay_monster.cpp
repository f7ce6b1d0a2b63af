// A monster-hunt replay played back by the song state for 150 frames: the input gives the seated
// hunters, the room's monster (species, growth stage, life), the beat inputs, and the replay's
// events (the monster's 7, 37 and 38 among any others) with the frame lengths. Whatever monster
// the room names and whatever the replay asks of it, the state must neither crash nor leave the
// monster's dance segment outside 4..50.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzSeats.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "../support/FakeLocalTime.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"

namespace fuzzgameplaymonster {

// The song state with the replay handed to it.
class CMonsterState : public CStateGameplay {
public:
    // Without the monster's files the models are not built: bare companions (no skeleton) stand
    // in for them so that the monster's steps run.
    void Arm(CReplayRecorder* recorder)
    {
        delete m_pReplayRecorder;
        m_pReplayRecorder = recorder;
        m_nMsPerBeat = 100;
        if (m_pHuntPetRecord && m_pHuntDancer2 && !m_pHuntDancer2->GetCompanion()) {
            AdoptHuntDancer(new CDancer(0, nullptr, new CAvatarModel(nullptr)), m_pHuntPetRecord->m_kind,
                            m_pHuntPetRecord->m_stage);
            m_pHuntDancer2 = std::make_unique<CDancer>(0, nullptr, new CAvatarModel(nullptr));
        }
    }
};

int32_t Word(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace fuzzgameplaymonster

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzzgameplaymonster;
    if (size < 16)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static testsupport::CFakeLocalTime* clock = [] {
        auto* c = new testsupport::CFakeLocalTime;
        c->now = 1000;
        return c;
    }();
    static CInstanceMgr instance(nullptr, clock, nullptr);
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return data[0] & (1 << s); });
    for (int s = 0; s < 6; ++s)
        if (players[s])
            players[s]->m_hunterItem = 101032 + (data[1] % 4);
    room.specialMode = 2;
    room.localSeat = data[1] & 7;
    if (data[2] & 1) {
        CPetInfo monster;
        monster.m_kind = Word(data + 4);
        monster.m_stage = data[3];
        room.huntLink.SetMonster(monster, Word(data + 8));
    } else {
        room.huntLink.ClearMonster();
    }
    const uint32_t playTime = uint32_t(Word(data + 12));
    size_t at = 16;

    auto* recorder = new CReplayRecorder;
    plat::clock::FakeTimeSource time(clock->now);
    recorder->SetTimeSource(&time);
    uint8_t block[CReplayRecorder::kRoomBlockSize] = {};
    int32_t values[CReplayRecorder::kRoomValues] = {};
    recorder->Reset(nullptr);
    recorder->SetRoomInfo(values);
    recorder->StartRecording();
    std::vector<SReplayEvent> events;
    while (size - at >= sizeof(SReplayEvent) && events.size() < 256) {
        SReplayEvent e;
        std::memcpy(&e, data + at, sizeof e);
        at += sizeof e;
        // Most events are the monster's own.
        static constexpr int32_t kMonsterKinds[4] = {7, 37, 38, 13};
        if ((e.reserved1[0] & 3) != 0)
            e.kind = kMonsterKinds[e.reserved1[1] & 3];
        events.push_back(e);
    }
    recorder->AttachLoadedFile(CReplayRecorder::kTag, block, events);
    recorder->StartPlayback();
    {
        CMonsterState state;
        state.CreateDancers();
        state.LoadPetDances();
        state.SetHuntBeat(playTime, data[2] >> 1);
        state.SetHuntSegmentMs();
        state.Arm(recorder);
        state.SetupReplay();
        for (int frame = 0; frame < 150; ++frame) {
            clock->now += 16 + (data[frame % size] & 127);
            time.Set(clock->now);
            state.PlayReplay();
            state.UpdateIdleDancers();
            const int32_t segment = state.ReplayMonsterSegment();
            if (segment < 4 || segment > 50)
                __builtin_trap();
        }
    }
    room.huntLink.ClearMonster();
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
