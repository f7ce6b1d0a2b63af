// The results dialogs: creating one from its layout (parse included) and filling its rows (six
// of a song's results, five of a stage match's), the work of the first frames after a song or
// a stage (target: at most 20 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "dialog/results/StatisticStageDlg.h"
#include "support/LoginFixture.h"
#include "support/starter/StatisLayouts.h"

namespace bench_statistic {

namespace {

// Stands in for the screen that owns a results dialog. The calls back into it do nothing, so the
// timings hold the dialog's own work and no camera, effect or head drawing.
class CBenchOwner : public IStatisticOwner {
public:
    // Hands out a reference to the member, so the owner has to outlive the dialogs; both
    // benchmarks declare it before the loop for that reason.
    SStatisticRoom& StatisticRoom() override { return room; }
    void SendKeyPressCount() override {}
    void ClearActiveCamera() override {}
    void PlayEffect3D(int, int, const float*, const float*, float, bool) override {}
    void StopEffect3D(int) override {}
    void ShowPlayerHead(Ctl2D::CCtlBase*, const CPlayerInfo&) override {}
    SStatisticRoom room;
};

void BM_ResultsCreateAndFillSixRows(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    // Written once ahead of the timed loop, so the cost of making the files stays out of the
    // result.
    testsupport::WriteStatisFiles(fx.cwd.Path());
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    fx.players->AddOrUpdatePlayer(me, true, false);
    fx.room->localSeat = 0;
    // Taken after the own player is added, since the seat keeps a pointer to the stored record and
    // not to the local "me".
    fx.room->seatPlayers[0] = fx.players->GetOwnInfo();
    fx.room->seatStates[0] = 1;
    CPlayerInfo rows[6];
    for (int i = 0; i < 6; ++i) {
        // Row 0 takes the own player's name; its format has no %d, so the extra argument is
        // ignored.
        std::snprintf(rows[i].m_name, sizeof rows[i].m_name, i ? "P%d" : "Me", i);
        // Row 0 sits at the local seat 0 and the others at 11 to 15, so just one row matches it.
        rows[i].m_seat = static_cast<uint8_t>(i ? 10 + i : 0);
        rows[i].m_profileByte2 = static_cast<uint8_t>(i + 1);
        // Falls by 7 a row, from 100 in row 0 to 65 in row 5.
        rows[i].m_statValues[2] = 100 - i * 7;
        rows[i].m_statValues[4] = i * 3;
        rows[i].m_onlineTimeHidden = 1;
    }
    CBenchOwner owner;
    for (auto _ : state) {
        // The dialog dies at the end of each pass, so its destruction is timed too and no pass
        // reuses a filled one.
        auto dlg = std::make_unique<CStatisticDlg>(&owner, 0, 0, 0, 0, 0, 0);
        dlg->SetOwnerSeat(0);
        dlg->Run();
        dlg->SetRevealCount(6);
        for (int i = 0; i < 6; ++i)
            dlg->FillResults(rows[i], i);
        benchmark::DoNotOptimize(dlg->GetGradeFrame(5));
    }
}
BENCHMARK(BM_ResultsCreateAndFillSixRows)->Unit(benchmark::kMillisecond);

void BM_StageResultsCreateAndFillFiveRows(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteStatisFiles(fx.cwd.Path());
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    fx.players->AddOrUpdatePlayer(me, true, false);
    fx.room->localSeat = 0;
    fx.room->lineKind = kChannelStageMatch;
    CPlayerInfo rows[5];
    // Seats here run 0 to 4, equal to the row index, and row 0 is again the local seat.
    for (int i = 0; i < 5; ++i) {
        std::snprintf(rows[i].m_name, sizeof rows[i].m_name, i ? "P%d" : "Me", i);
        rows[i].m_seat = static_cast<uint8_t>(i);
        rows[i].m_profileByte2 = static_cast<uint8_t>(i + 1);
        rows[i].m_onlineTimeHidden = 1;
    }
    CBenchOwner owner;
    for (auto _ : state) {
        auto dlg = std::make_unique<CStatisticStageDlg>(&owner, 0, 1);
        dlg->SetStageIndex(4);
        dlg->Run();
        dlg->SetRevealCount(5);
        // The third argument counts down as the row goes up: 5 for row 0, 1 for row 4.
        for (int i = 0; i < 5; ++i)
            dlg->FillRow(rows[i], i, 5 - i, 0);
        benchmark::DoNotOptimize(dlg->AnyRowPlaced());
    }
}
BENCHMARK(BM_StageResultsCreateAndFillFiveRows)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_statistic
