// Other players' judgements and moves into the second play style's stage: 4081 and 4095 bodies
// queue moves (seats, move ids, bars, offsets), frame records set the engine's bars, phase, bar
// length and tempo and run the queue (moves, the family clash), the leaders and the rank board,
// and direct records call PlayMove with any dancer, move id, special flag, start and companion
// kind. The first byte picks the seated seats, the second the mode byte (0..11), the third the
// local seat and the team mode. No record may crash the state or index its six-slot arrays.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzQuietNet.h"
#include "FuzzRecords.h"
#include "FuzzSeats.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/input/NumLock.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "system/InstanceMgr.h"

namespace fuzz_vz_moves_target {

// The engine's bar clock as the test sets it.
class CBarClock : public CVZMode {
public:
    void Set(int32_t current, int32_t nearest, float p, float length, float t)
    {
        currentBar = current;
        nearestBar = nearest;
        phase = p;
        barLength = length;
        tempo = t;
    }
};

class CFuzzStage : public CStateGamePlay_VZ {
public:
    CBarClock* clock = nullptr;
    void MakeDancers(uint8_t teamMode)
    {
        m_nDancers = 0;
        for (uint8_t s = 0; s < kSeats; ++s) {
            if (!m_room || !m_room->seatPlayers[s])
                continue;
            auto* d = new CDancerVZ(s & 1, CAvatarModel::Create(nullptr), nullptr);
            d->m_nTeam = uint8_t(s % 5);
            m_pDancers[m_nDancers] = d;
            m_nSeatToDancer[s] = uint8_t(m_nDancers++);
        }
        m_bWatchOnly = m_room && m_room->localSeat >= kSeats;
        m_nLocalIndex = SeatToDancer(m_room ? m_room->localSeat : 255);
        m_pLocalDancer = m_nLocalIndex < kSeats ? m_pDancers[m_nLocalIndex] : nullptr;
        m_nPlayPhase = PLAY_PLAYING;
        m_nTeamMode = teamMode;
        clock = new CBarClock;
        m_pMode.reset(clock);
        LoadMotionTables();
    }
    void Check() const
    {
        if (m_nDancers > uint32_t(kSeats) || m_vPendingMoves.size() > kMaxQueued)
            __builtin_trap();
        for (int i = 0; i < 3; ++i)
            if (m_nLeader[i] < -1 || m_nLeader[i] >= kSeats)
                __builtin_trap();
    }
};

class CQuietNumLock : public plat::input::INumLockSwitch {
public:
    bool IsOn() const override { return false; }
    void Set(bool) override {}
};

template <class T>
T ReadAt(const uint8_t* body, size_t size, size_t at)
{
    T v{};
    if (at + sizeof v <= size)
        std::memcpy(&v, body + at, sizeof v);
    return v;
}

} // namespace fuzz_vz_moves_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_vz_moves_target;
    if (size < 3)
        return 0;
    static CInstanceMgr* instance = new CInstanceMgr(nullptr, CreateLocalTime(), new CFuzzQuietNet);
    (void)instance;
    static CQuietNumLock numLock;
    plat::input::SetNumLockSwitch(&numLock);
    static CRoomSession room;
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return data[0] & (1 << s); });
    room.vzMode = uint8_t(data[1] % 12);
    room.localSeat = data[2] & 15;
    for (int i = 0; i < 3; ++i) {
        room.vzTeamBytesA[i] = uint8_t((data[1] >> 4) & 1 ? 255 : i);
        room.vzTeamBytesB[i] = uint8_t(3 + i);
    }
    {
        CFuzzStage state;
        state.MakeDancers(uint8_t((data[2] >> 4) % 5));
        size_t at = 3;
        SFuzzRecord r;
        while (NextFuzzRecord(data, size, at, r)) {
            switch (r.selector % 4) {
            case 0: {
                CMsg msg(r.selector & 4 ? CStateGamePlay_VZ::kMsgPlayerJudge2 : CStateGamePlay_VZ::kMsgPlayerJudge,
                         r.body, r.size);
                state.OnNetMsg(&msg);
                break;
            }
            case 1:
                state.clock->Set(ReadAt<int16_t>(r.body, r.size, 0), ReadAt<int16_t>(r.body, r.size, 2),
                                 float(ReadAt<uint8_t>(r.body, r.size, 4)) / 128.0f,
                                 float(ReadAt<uint16_t>(r.body, r.size, 5)), float(ReadAt<uint8_t>(r.body, r.size, 7)));
                state.PlayQueuedMoves();
                break;
            case 2:
                state.PlayMove(ReadAt<uint8_t>(r.body, r.size, 0), ReadAt<int16_t>(r.body, r.size, 1),
                               ReadAt<uint8_t>(r.body, r.size, 3), ReadAt<uint32_t>(r.body, r.size, 4),
                               ReadAt<uint8_t>(r.body, r.size, 8));
                break;
            default:
                for (int d = 0; d < 6 && size_t(d) < r.size; ++d)
                    if (CDancerVZ* dancer = state.GetDancer(d))
                        dancer->m_nScore = int32_t(r.body[d]) - 64;
                state.UpdateLeaderPositions();
                state.UpdateRanking();
                break;
            }
            state.Check();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
