// The rounds and the ending of a PK or family match under any server messages: the first byte
// picks the game mode (1 or 7), four or six seated players, the local seat, the round being
// played and whether the results dialog is open; then each message is a 16-bit value choosing
// one of 4015, 4107, 4020, 4022, 3007, 4028, 4018 and 4026, a length byte and that many body
// bytes. The stage is set up and the rounds hold dances of five segments and note engines
// without charts; the local duellist's reports and judgements and the ending's steps run between
// the messages. Nothing may crash, count a player twice or index past the rounds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzDance.h"
#include "FuzzMessages.h"
#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_gameplay_pk_target {

namespace {

class CFuzzState : public CStateGameplay {
public:
    using CStateGameplay::m_nMySlot;
    using CStateGameplay::m_pMyDancer;
    using CStateGameplay::m_pk;

    // The rounds as loading leaves them, without the song files: a dance and an engine a round.
    void FakeRounds(int count, int index)
    {
        static const std::vector<uint8_t> image = FuzzDanceFile(5);
        m_pk.count = count;
        m_pk.rounds.resize(size_t(count));
        for (gameplay::SPkRound& r : m_pk.rounds) {
            r.dance = std::make_unique<CDanceSeq>();
            r.dance->LoadFromMemory(image.data(), image.size());
            r.track = std::make_unique<CNoteTrack>();
            r.track->CreateNote();
        }
        m_pk.index = index;
        m_pk.duel[0] = GetDancer(index);
        m_pk.duel[1] = GetDancer(count + index);
    }
};

constexpr uint16_t kIds[] = {4015, 4107, 4020, 4022, 3007, 4028, 4018, 4026};

} // namespace

} // namespace fuzz_gameplay_pk_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_gameplay_pk_target;
    if (size < 1)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    const bool six = data[0] & 1;
    const int seated = six ? 6 : 4;
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return s < seated; });
    room.gameMode = (data[0] & 2) ? 7 : 1;
    room.localSeat = uint8_t((data[0] >> 2) & 7);
    {
        CFuzzState state;
        state.SetupStage();
        state.FakeRounds(seated / 2, (data[0] >> 5) % (seated / 2));
        state.m_nMySlot = state.SeatToSlot(room.localSeat);
        state.m_pMyDancer = state.GetDancer(state.m_nMySlot);
        state.SetPlayPhase(CStateGameplay::PLAY_READY);
        if (data[0] & 0x80)
            state.OpenStatisticDlg(0, 0); // the results read 4018 only while it is open
        ForEachFuzzMessage(data, size, 1, [&](CMsg& raw) {
            CMsg msg(kIds[raw.GetID() % (sizeof kIds / sizeof kIds[0])], raw.GetBody(), raw.GetBodySize());
            state.OnNetMsg(&msg);
            const gameplay::SPkRounds& r = state.PkRounds();
            if (state.GetPlayerCount() < 0 || state.GetPlayerCount() > 6 || r.index < 0 || r.index > r.count)
                __builtin_trap();
            int judgement = raw.GetID() % 5;
            state.OnJudge(&judgement);
            state.StepPkReport();
            state.ReportPkGameOver();
            state.ShowRoundResult();
            state.ReportRoundShown();
            state.CanSeatWalk(uint8_t(raw.GetID() % 7));
            if (raw.GetID() % 11 == 0)
                state.StartPkEnding();
            state.StepPkEnding();
        });
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
