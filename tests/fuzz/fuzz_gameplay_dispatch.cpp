// Any server message into the song state's dispatcher, in every game mode: the first byte picks
// the game mode, the second the key style, show time and the local seat; then each message is a
// 16-bit id, a length byte and that many body bytes. The stage holds dancers and a dance of
// four segments (pets too in the pet game), so the progress reports reach the dancer sync and
// the replay's seat records. Nothing may crash, index the six-slot arrays out of range or keep
// more gift records than the limit. The couple game's start and leavers are seeded once first
// (FuzzCoupleSeeds.h).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCoupleSeeds.h"
#include "FuzzDance.h"
#include "FuzzMessages.h"
#include "FuzzSeats.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_gameplay_dispatch_target {

namespace {

class CFuzzState : public CStateGameplay {
public:
    using CStateGameplay::m_bShowTime;
    using CStateGameplay::m_nCurSegment;
    using CStateGameplay::m_nGameMode;
    using CStateGameplay::m_nKeyStyle;
    using CStateGameplay::m_nPartnerSeat;
    using CStateGameplay::m_pDanceSeq;
    using CStateGameplay::m_pPetDanceSeq;
};

CDanceSeq* NewDance(uint32_t segments)
{
    static const std::vector<uint8_t> image[2] = {FuzzDanceFile(4), FuzzDanceFile(2)};
    auto* seq = new CDanceSeq;
    const auto& file = image[segments == 4 ? 0 : 1];
    seq->LoadFromMemory(file.data(), file.size());
    return seq;
}

} // namespace

} // namespace fuzz_gameplay_dispatch_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_gameplay_dispatch_target;
    if (size < 2)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static const int kModes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 255};
    static const uint8_t kStyles[] = {0, 3, 6, 4};
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        fuzzcoupleseeds::RunCoupleSeeds(room);
    }
    const int mode = kModes[data[0] % (sizeof kModes / sizeof kModes[0])];
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return s != 1 && s != 4; });
    room.gameMode = uint8_t(mode);
    room.localSeat = uint8_t((data[1] >> 3) & 7);
    {
        CFuzzState state;
        state.CreateDancers();
        state.SetPlayPhase(CStateGameplay::PLAY_READY);
        state.m_nGameMode = mode;
        state.m_nKeyStyle = kStyles[data[1] & 3];
        state.m_bShowTime = (data[1] & 4) ? 1 : 0;
        state.m_nPartnerSeat = 2;
        state.m_pDanceSeq = NewDance((data[1] & 0x40) ? 2 : 4);
        state.m_nCurSegment = (data[1] >> 7) ? 3 : 0;
        if (mode == 6)
            for (int slot = 0; slot < 6; ++slot)
                state.m_pPetDanceSeq[slot] = NewDance(4);
        ForEachFuzzMessage(data, size, 2, [&](CMsg& msg) {
            state.OnNetMsg(&msg);
            if (state.GetPlayerCount() < 0 || state.GetPlayerCount() > 6 ||
                state.GiftRecords().size() > CStateGameplay::kMaxGiftRecords)
                __builtin_trap();
        });
        state.RequestWalk(1);
        state.StopWalk();
        state.StepSegment();
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
