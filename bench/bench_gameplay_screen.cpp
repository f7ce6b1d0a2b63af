// Building the song screen: the normal layout with its common controls and panels, the holders,
// name labels and pointers over the dancers, and the red-envelope overlays of the six slots
// with their gift windows (pictures loaded, null graphics). Each run starts from a fresh UI.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/starter/GameplayPictures.h"
#include "support/LoginFixture.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace bench_gameplay_screen {

namespace {

struct SScreenRoom {
    SScreenRoom() : net(new CFakeNetHandler), fx(net)
    {
        song = std::make_unique<gameplayfixture::CSongRoom>(fx.cwd.Path(), *fx.room, std::vector<int>{0, 1, 2, 3});
        testsupport::WriteGameplayPictures(fx.cwd.Path());
        pics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage("Datas\\UI.bin");
        for (const std::string& folder : testsupport::GameplayPictureFolders())
            pics->LoadPics(folder.c_str(), 0);
        ResetCurrentPackage();
    }
    ~SScreenRoom()
    {
        delete state;
        pics.reset();
    }
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    std::unique_ptr<gameplayfixture::CSongRoom> song;
    std::unique_ptr<CUIPicMgr> pics;
    CStateGameplay* state = nullptr;
};

void BM_GameplayScreenNormalWithEnvelopes(benchmark::State& s)
{
    GameplayRoomValues() = SGameplayRoomValues{};
    GameplayRoomValues().eventValue = 1;
    for (auto _ : s) {
        s.PauseTiming();
        auto room = std::make_unique<SScreenRoom>();
        room->state = new CStateGameplay;
        s.ResumeTiming();
        room->state->Load2DInterface();
        s.PauseTiming();
        benchmark::DoNotOptimize(room->state->Screen().overlays.gift[5].winCrow);
        room.reset();
        s.ResumeTiming();
    }
    GameplayRoomValues() = SGameplayRoomValues{};
}
BENCHMARK(BM_GameplayScreenNormalWithEnvelopes)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

} // namespace bench_gameplay_screen
