// The second play style's song end (null back end): 1,000 received chat lines into a chat list
// that already holds its 200 rows (target: at most 20 ms), and 256 gift records matched to the
// seats before the gift show starts (target: at most 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/gameplay/songend/GiftRecord.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "VZBenchRoom.h"

namespace bench_vz_end {

namespace {

using vzbench::SSongRoom;

CMsg ChatLine(int i)
{
    CMsg msg(1);
    msg << std::string("P1") << ("line number " + std::to_string(i));
    msg.Clear();
    return msg;
}

void BM_VZChatThousandLinesIntoAFullList(benchmark::State& state)
{
    SSongRoom room;
    CChatSysMgr chat;
    CStateGamePlay_VZ* st = room.ToPlaying();
    for (int i = 0; i < 200; ++i) {
        CMsg msg = ChatLine(i);
        st->OnChatLine(msg);
    }
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            CMsg msg = ChatLine(i);
            st->OnChatLine(msg);
        }
    }
}
BENCHMARK(BM_VZChatThousandLinesIntoAFullList)->Unit(benchmark::kMillisecond);

class CMatchBench : public CStateGamePlay_VZ {
public:
    // The show's start is the stage's: only the matching is measured.
    void StartStageShow() override {}
    void Forget()
    {
        m_mGiven.clear();
        m_mReceived.clear();
    }
};

void BM_VZMatch256Gifts(benchmark::State& state)
{
    SSongRoom room;
    CMatchBench* st = room.ToPlaying<CMatchBench>();
    std::vector<gameplay::SGiftRecord> gifts;
    for (int i = 0; i < 256; ++i)
        gifts.push_back(gameplay::MakeGiftRecord(i % 2 ? 100965 : 100966, "P" + std::to_string(i % 7),
                                                 "P" + std::to_string((i + 3) % 7), uint8_t(i)));
    for (auto _ : state) {
        st->Forget();
        st->m_vGifts = gifts;
        st->MatchGifts();
        benchmark::DoNotOptimize(st->ReceivedGifts(0).size());
    }
}
BENCHMARK(BM_VZMatch256Gifts)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_vz_end
