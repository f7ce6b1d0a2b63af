// The other players' and the server's play messages into a song state with dancers and a dance
// sequence: judgements (4036), events (4045), show times (4047), drum rolls (4072), the shared
// list (4024), the leave answer (3006), time samples (2030), the record values (4071, 4075),
// the challenge text (14005) and the result names (58002), followed by local judgements. The
// first bytes pick the modes, seats and segment lengths; then each message is a handler
// selector, a length byte and that many body bytes. Seats, slots, counts, lengths and cut
// bodies must never crash the state nor index its six-slot arrays out of range.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzRecords.h"
#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_gameplay_judge_target {

namespace {

class CFuzzState : public CStateGameplay {
public:
    // A sequence of `count` segments of the given lengths (beats), 500 ms a beat.
    void SetDance(const uint8_t* lengths, int count)
    {
        std::vector<uint8_t> image(8 + 260 + 4, 0);
        std::memcpy(image.data(), "PAS00000", 8);
        const uint32_t n = uint32_t(count);
        std::memcpy(image.data() + 268, &n, 4);
        for (int i = 0; i < count; ++i) {
            const uint32_t words[3] = {0, lengths[i], 0};
            const auto* p = reinterpret_cast<const uint8_t*>(words);
            image.insert(image.end(), p, p + sizeof words);
        }
        auto* seq = new CDanceSeq;
        seq->LoadFromMemory(image.data(), image.size());
        delete m_pDanceSeq;
        m_pDanceSeq = seq;
        m_nMsPerBeat = 500;
    }
    void SetModes(int gameMode, uint8_t showTimeLevel)
    {
        m_nGameMode = gameMode;
        m_nShowTimeLevel = showTimeLevel;
    }
};

using Handler = void (CStateGameplay::*)(CMsg*);

void Mission(CStateGameplay*, CMsg* msg) { CStateGameplay::OnMissionInfo(msg); }

} // namespace

} // namespace fuzz_gameplay_judge_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_gameplay_judge_target;
    if (size < 10)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static CPlayerInfoMgr players;
    static const struct {
        uint16_t id;
        Handler handler;
    } kHandlers[] = {
        {4036, &CStateGameplay::OnPlayerJudge},    {4045, &CStateGameplay::OnPlayerEvent},
        {4047, &CStateGameplay::OnPlayerShowTime}, {4072, &CStateGameplay::OnPlayerRoll},
        {4024, &CStateGameplay::OnShuffleList},    {3006, &CStateGameplay::OnLeaveAck},
        {2030, &CStateGameplay::OnXGTimeSampleAck}, {4071, &CStateGameplay::OnLifeRestoreCount},
        {4075, &CStateGameplay::OnRecordValue},    {58002, &CStateGameplay::OnResultNames},
        {14005, nullptr},
    };
    constexpr size_t kCount = sizeof kHandlers / sizeof kHandlers[0];
    std::unique_ptr<CPlayerInfo> seated[6];
    SeatFuzzPlayers(room, seated, [&](int s) { return data[0] & (1 << (s % 6)); });
    static const uint8_t kModes[] = {0, 1, 2, 3, 5, 7, 8, 11, 12};
    room.gameMode = kModes[data[1] % sizeof kModes];
    room.localSeat = data[2] & 15;
    room.specialMode = data[3] % 5;
    room.modeValue = data[3] & 8;
    {
        CFuzzState state;
        state.CreateDancers();
        state.SetDance(data + 4, 1 + data[9] % 5);
        state.SetModes(room.gameMode, data[2] >> 4 < 4 ? uint8_t(data[2] >> 4) : uint8_t(255));
        state.SetPlayPhase(data[3] & 0x80 ? CStateGameplay::PLAY_PLAYING : CStateGameplay::PLAY_READY);
        std::vector<int> heard;
        state.m_vecDelegates.push_back([&](int slot, int) {
            if (slot < 0 || slot >= CStateGameplay::kSlots)
                __builtin_trap();
            heard.push_back(slot);
        });
        size_t at = 10;
        SFuzzRecord r;
        while (NextFuzzRecord(data, size, at, r)) {
            const auto& entry = kHandlers[r.selector % kCount];
            CMsg msg(entry.id, r.body, r.size);
            if (entry.handler)
                (state.*entry.handler)(&msg);
            else
                Mission(&state, &msg);
        }
        for (int cls = 0; cls <= 4; ++cls) {
            int c = cls;
            state.OnJudge(&c);
        }
        for (int slot = 0; slot < CStateGameplay::kSlots; ++slot)
            if (state.ShowLength(slot) < 0 || state.ShowLength(slot) > 255 * 500 * 5 * 4)
                __builtin_trap();
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
