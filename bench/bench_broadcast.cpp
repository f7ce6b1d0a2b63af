// The broadcasts on the null back end: one frame of the three lines (top bar, system notice,
// banner with its text coming out of the scroll; target 50 us or less), and the baby item list
// 11513 of 1,000 items (target 1 ms or less).
#include <benchmark/benchmark.h>

#include <string>

#include "2DControl/batch/2DBatch.h"
#include "data/player/BabyInfoMgr.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/NoticeContext.h"
#include "dialog/notice/NoticeDrawing.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "net/Msg.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"

namespace bench_broadcast {

namespace {

namespace gfx = plat::gfx;

void BM_ThreeLinesFrame(benchmark::State& state)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::Null)) {
        state.SkipWithError("no device");
        return;
    }
    if (gfx::NullBackend* recorder = h.Recorder())
        recorder->SetRecording(false);
    uint32_t now = 0;
    NoticeContext().now = [&now] { return now; };
    NoticeContext().currentState = [] { return 2; };
    {
        CTopNoticeBar bar;
        CSysNotice notice;
        CBannerMgr banner;
        bar.InitFont();
        notice.InitFont();
        banner.InitFont();
        bar.SetText("系统公告：今晚八点举行全服舞会，欢迎各位玩家参加  Tonight at eight: the grand ball");
        notice.SetText("活动详情请看  www.example.cn/event  或者  https://example.cn/news  谢谢");
        CMsg msg(2055);
        msg.Write(int32_t(0)).Write(int32_t(2));
        msg << "舞者小明" << "舞者小红" << "愿我们永远在一起，每天都跳舞，直到世界的尽头";
        banner.OnNetMsg(&msg);
        for (auto _ : state) {
            // Banners show their text half out of the scroll; the lines run on.
            now = (now + 20) % 4000;
            h.rs->BeginScene();
            h.Begin2D();
            DrawBroadcastLines();
            h.batch->Flush();
            h.rs->EndScene();
        }
    }
    NoticeContext() = SNoticeContext();
}
BENCHMARK(BM_ThreeLinesFrame)->Unit(benchmark::kMicrosecond);

CMsg BabyItems(int count)
{
    CMsg msg(11513);
    msg.Write(int32_t(count));
    for (int i = 0; i < count; ++i) {
        msg.Write(int32_t(i % 3 == 0 ? 1110000 + i : 1120003 + i)).Write(uint16_t(i)).Write(uint8_t(0));
        msg << "2027-01-01";
        msg.Write(uint8_t(1));
        msg << "宝宝的神奇大力丸";
        msg.Write(uint16_t(1)).Write(uint8_t(0));
    }
    return msg;
}

void BM_BabyItems1000(benchmark::State& state)
{
    CBabyInfoMgr babies;
    CMsg msg = BabyItems(1000);
    for (auto _ : state) {
        babies.OnNetMsg(&msg);
        benchmark::DoNotOptimize(babies.GetItems().size());
    }
}
BENCHMARK(BM_BabyItems1000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_broadcast
