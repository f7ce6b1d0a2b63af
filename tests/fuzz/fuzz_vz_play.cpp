// Server messages into the second play style's song state with dancers on the stage: any id
// and body (the state's eleven and others) in each mode byte, with and without the results
// dialog; the six chat line operations on any body; the gift show's steps after the gift lists. The first byte picks the seated seats, the second the mode byte (0..11), the third
// the local seat and whether the dialog exists; then each message is an id selector, a length
// byte and that many body bytes. Seats, counts, grades, expressions, teams and cut bodies must
// never crash the state nor index its six-slot arrays out of range.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzQuietNet.h"
#include "FuzzRecords.h"
#include "FuzzSeats.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/input/NumLock.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "system/InstanceMgr.h"

namespace fuzz_vz_play_target {

class CFuzzVZState : public CStateGamePlay_VZ {
public:
    void MakeDancers()
    {
        m_nDancers = 0;
        for (uint8_t s = 0; s < kSeats; ++s) {
            if (!m_room || !m_room->seatPlayers[s])
                continue;
            m_pDancers[m_nDancers] = new CDancerVZ(s & 1, CAvatarModel::Create(nullptr), nullptr);
            m_nSeatToDancer[s] = uint8_t(m_nDancers++);
        }
        m_bWatchOnly = m_room && m_room->localSeat >= kSeats;
        m_nLocalIndex = SeatToDancer(m_room ? m_room->localSeat : 255);
        m_pLocalDancer = m_nLocalIndex < kSeats ? m_pDancers[m_nLocalIndex] : nullptr;
        m_nPlayPhase = PLAY_READY;
    }
    void Check() const
    {
        if (m_nDancers > uint32_t(kSeats) || (m_pLocalDancer && m_nLocalIndex >= kSeats))
            __builtin_trap();
    }
};

// The keypad's lock stays the machine's: the state's switch goes here.
class CQuietNumLock : public plat::input::INumLockSwitch {
public:
    bool IsOn() const override { return false; }
    void Set(bool) override {}
};

const uint16_t kVZIds[] = {2032, 2097, 2111, 2116, 3006, 3007, 4028, 4081, 4083, 4085, 4095, 4084, 1};

} // namespace fuzz_vz_play_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_vz_play_target::CFuzzVZState;
    using fuzz_vz_play_target::CQuietNumLock;
    using fuzz_vz_play_target::kVZIds;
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
        room.vzTeamBytesA[i] = uint8_t(i);
        room.vzTeamBytesB[i] = uint8_t(3 + i);
    }
    for (int s = 0; s < 6; ++s)
        room.seatBytesA[s] = uint8_t((data[0] >> 6) * s % 5);
    {
        CFuzzVZState state;
        state.MakeDancers();
        if (data[2] & 0x80)
            state.SetResultDialog(std::make_unique<CStatisticDlg_VZ>(&state, 0));
        size_t at = 3;
        SFuzzRecord r;
        while (NextFuzzRecord(data, size, at, r)) {
            constexpr size_t kIds = sizeof kVZIds / sizeof kVZIds[0];
            const size_t pick = r.selector % (kIds + 6);
            CMsg msg(pick < kIds ? kVZIds[pick] : uint16_t(1), r.body, r.size);
            switch (pick < kIds ? -1 : int(pick - kIds)) {
            case -1: state.OnNetMsg(&msg); break;
            case 0: state.OnChatLine(msg); break;
            case 1: state.OnFamilyChat(msg); break;
            case 2: state.OnWhisper(msg); break;
            case 3: state.OnWhisperAck(msg); break;
            case 4: state.OnSmallSpeaker(msg); break;
            default: state.OnBigSpeaker(msg); break;
            }
            if (state.IsStageShow())
                state.StepGiftShow();
            state.Check();
        }
        if (!(data[2] & 0x80))
            state.SetResultDialog(std::make_unique<CStatisticDlg_VZ>(&state, 0));
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
