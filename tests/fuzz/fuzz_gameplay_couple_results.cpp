// The couple game's results and finale under any server messages: the first byte picks two,
// four or six seated players, their room teams (the seat bytes the rows take their teams from,
// 0..3 or out of range), the local seat, the pet game's row layout and whether the results
// dialog is open; then each message is a 16-bit value (4018 for even values, else a finale step
// with the value's bits as the ratio and phase), a length byte and that many body bytes. The
// stage is set up as the couple update would. Nothing may crash, index past the couples or the
// dialog's rows, or answer 4018 without the dialog.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "FuzzMessages.h"
#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/MotionLib.h"

namespace fuzz_gameplay_couple_results_target {

class CFuzzState : public CStateGameplay {
public:
    using CStateGameplay::m_couple;
    using CStateGameplay::m_pMyDancer;
};

} // namespace fuzz_gameplay_couple_results_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_gameplay_couple_results_target;
    if (size < 2)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    const int seated = 2 + 2 * (data[0] % 3);
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return s < seated; });
    for (int s = 0; s < seated; ++s) {
        // Teams in pairs, or whatever the input says (a team byte past 3 joins no couple).
        const uint8_t team = (data[1] & 0x80) ? uint8_t((data[1] >> s) & 7) : uint8_t(1 + s / 2);
        players[s]->m_roomTeam = team;
        room.seatBytesA[s] = team;
        room.seatTexts[s] = std::string(1, char('A' + s));
        std::snprintf(players[s]->m_name, sizeof players[s]->m_name, "%c", 'A' + s);
    }
    room.gameMode = 2;
    room.localSeat = uint8_t((data[0] >> 2) & 7);
    {
        CFuzzState state;
        state.SetupCoupleStage();
        state.m_pMyDancer = state.GetDancer(state.SeatToSlot(room.localSeat));
        if (data[0] & 0x20)
            room.gameMode = 6; // the room's byte: the rows carry the pet game's gains
        if (data[0] & 0x80)
            state.OpenStatisticDlg(0, 0); // the results read 4018 only while it is open
        ForEachFuzzMessage(data, size, 2, [&](CMsg& raw) {
            if (raw.GetID() % 2 == 0) {
                CMsg msg(CStateGameplay::kMsgGameResult, raw.GetBody(), raw.GetBodySize());
                state.OnNetMsg(&msg);
            } else {
                state.m_couple.endingPhase = int32_t((raw.GetID() >> 1) % 10);
                state.m_couple.finale.presented = uint8_t((raw.GetID() >> 5) % 5);
                state.m_couple.noteClass = uint8_t(raw.GetID() >> 8);
                state.StepCoupleFinale();
            }
            if (state.Couples().count > 3 || state.Couples().endingPhase < 0 || state.Couples().endingPhase > 9)
                __builtin_trap();
        });
    }
    room.gameMode = 2;
    for (auto& p : room.seatPlayers)
        p = nullptr;
    for (int s = 0; s < 6; ++s) {
        room.seatBytesA[s] = 255;
        room.seatTexts[s].clear();
    }
    return 0;
}
