// The family message board on the starter layout: a list answer of 500 posts (7580, pinned
// every tenth) read, ordered and shown as its first page of six (target: at most 1 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/family/MessageBoardDlg.h"
#include "net/Msg.h"
#include "support/LoginFixture.h"
#include "ui/QelUIMgr.h"

namespace bench_family_room_dialogs {

namespace {

void BM_MessageBoardListOf500(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CFamilyData family;
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
    own.m_familyId = 7;
    fx.players->AddOrUpdatePlayer(own, true, true);
    CMessageBoardDlg board;
    board.Run();
    CMsg list(7580);
    list.Write(int32_t(500)).Write(uint8_t(0));
    for (int32_t i = 0; i < 500; ++i) {
        list.Write(i * 7919 % 1000).Write(int32_t(0)) << "author" << "a title of the board";
        list.Write(uint8_t(i % 10 == 0)) << "200801311405";
    }
    for (auto _ : state) {
        CMsg msg = list;
        board.OnNetMsg(&msg);
        benchmark::DoNotOptimize(board.GetShownPosts().data());
    }
}
BENCHMARK(BM_MessageBoardListOf500)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_family_room_dialogs
