// The chat's costs: a 99-byte line through the banned-word filter with 10,000 words (aim: at
// most 200 us), 1,000 received lines into attached lists (aim: 20 ms; 250 to 2,000 lines,
// growing in step with the count), and an attach that restores three groups of 200 kept lines
// (aim: 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/ChatFilter.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "support/files/ByteWriter.h"
#include "support/ChatFixtures.h"
#include "ui/chat/ChatHelper.h"

namespace bench_chat {

namespace {

// Makes the words w0x, w1x and so on, one to a line. The list is set through a static call and so
// is not tied to one filter object.
void LoadWords(int count)
{
    std::string file;
    for (int i = 0; i < count; ++i)
        file += "w" + std::to_string(i) + "x\n";
    file += "end\n";
    CChatFilter::SetWordList(file.data(), file.size());
}

// Each string is written as a 16-bit byte count followed by its bytes without a terminator: "Ann"
// becomes 3 and three bytes.
CMsg Line(uint16_t id, const std::string& sender, const std::string& text)
{
    CByteWriter w;
    w.U16(static_cast<uint16_t>(sender.size())).Raw(sender.data(), sender.size());
    w.U16(static_cast<uint16_t>(text.size())).Raw(text.data(), text.size());
    return CMsg(id, w.bytes.data(), w.bytes.size());
}

void BM_FilterLineAgainst10000Words(benchmark::State& state)
{
    LoadWords(10000);
    CChatFilter filter;
    std::string line;
    // The piece takes 17 bytes in UTF-8, so six copies make 102 and the cut to 99 drops "2x ".
    // Five whole w12x remain, a word that is in the list, and no Chinese character is split.
    while (line.size() < 99)
        line += "中文 chat w12x ";
    line.resize(99);
    std::string out;
    for (auto _ : state) {
        filter.FilterText(out, line.c_str());
        benchmark::DoNotOptimize(out);
    }
    // The list would otherwise stay in force for whatever runs next in this process.
    CChatFilter::SetWordList("", 0);
}
BENCHMARK(BM_FilterLineAgainst10000Words)->Unit(benchmark::kMicrosecond);

// The chat is declared last, so it is built after the player, family and helper objects and
// destroyed before them.
struct SChatWorld {
    CSuperStarData stars;
    CFamilyData family;
    CPlayerInfoMgr players;
    CChatHelper helper;
    CChatSysMgr chat;
    SChatWorld()
    {
        players.AddOrUpdatePlayer(testsupport::ChatRecord("Me", 1, "Fam"), true, false);
        chat.SetStateOverride(3);
    }
    // The chat receives plain pointers while the screen keeps ownership, so DetachControls has to
    // be called before the screen is destroyed.
    void Attach(testsupport::SChatScreen& s)
    {
        chat.AttachControls(s.edit.get(), s.main.get(), s.friends.get(), s.family.get(), s.publicBtn.get(),
                            s.friendBtn.get(), s.familyBtn.get(), nullptr, nullptr, nullptr);
    }
};

// The argument is the number of lines: the lists keep their last 200, so each line should cost
// the same however many came before it.
void BM_ReceivedLines(benchmark::State& state)
{
    const int count = int(state.range(0));
    SChatWorld world;
    const CMsg pub = Line(2013, "Ann", "hello there, a line of chat /GO with a code");
    const CMsg whisper = Line(2019, "Bob", "a whisper for you");
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::SChatScreen screen;
        // Clearing comes before attaching, because an attach restores kept lines and the lists
        // would not start empty.
        world.chat.ClearLists();
        world.Attach(screen);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            // Every fourth line is a whisper, beginning with the first: 1000 lines are 250
            // whispers and 750 public ones. The copy leaves the two prepared messages untouched
            // for the next round.
            CMsg m = (i % 4) ? pub : whisper;
            world.chat.OnNetMsg(&m);
        }
        state.PauseTiming();
        world.chat.DetachControls();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReceivedLines)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_AttachRestoring600Lines(benchmark::State& state)
{
    SChatWorld world;
    {
        // This screen serves only to receive the lines. It is detached and destroyed before the
        // timing, while the chat keeps the lines for later attaches.
        testsupport::SChatScreen screen;
        world.Attach(screen);
        for (int i = 0; i < 200; ++i) {
            CMsg w = Line(2019, "Bob", "whisper " + std::to_string(i));
            world.chat.OnNetMsg(&w);
            CByteWriter f;
            // The body has three strings where Line writes two, so it is built here in the same
            // counted layout. "Fam" is also the family given to the own player's record.
            for (const char* s : {"Fam", "Kin", "family line"})
                f.U16(static_cast<uint16_t>(std::string(s).size())).Raw(s, std::string(s).size());
            CMsg fam(7530, f.bytes.data(), f.bytes.size());
            world.chat.OnNetMsg(&fam);
        }
        world.chat.DetachControls();
    }
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::SChatScreen screen;
        state.ResumeTiming();
        // Detaching keeps the stored lines and each round brings a new screen, so every timed
        // attach has the same lines to restore.
        world.Attach(screen);
        state.PauseTiming();
        world.chat.DetachControls();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttachRestoring600Lines)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_chat
