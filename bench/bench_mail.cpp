// The mail list as a player with a full mailbox meets it: a 6001 of 1,000 mails read into the
// mail box as the state does, then handed to the open mail dialog, which refills its list over
// our layout (target: at most 5 ms).
#include <benchmark/benchmark.h>

#include <climits>
#include <string>

#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "dialog/mail/MailDlg.h"
#include "net/Msg.h"
#include "support/LoginFixture.h"
#include "support/starter/MailDlgLayout.h"

namespace bench_mail {

namespace {

void BM_MailListOf1000StoredAndListed(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteMailDlgFiles(fx.cwd.Path());
    CMailBox box;
    CMailDlg dlg;
    dlg.Run();
    constexpr int32_t kMails = 1000;
    CMsg list(CMailDlg::kMsgListAck);
    list.Write(kMails).Write(uint8_t(0));
    for (int32_t id = 1; id <= kMails; ++id) {
        const std::string n = std::to_string(id);
        list.Write(id) << ("sender" + n) << ("title of mail " + n) << ("list " + n);
        list.Write(id % 3 == 0 ? id : INT_MAX).Write(uint8_t(id % 2));
    }
    for (auto _ : state) {
        CMsg msg(list);
        msg.Clear();
        box.Clear();
        ReadMailList(msg, &box);
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(box.Size());
    }
}
BENCHMARK(BM_MailListOf1000StoredAndListed)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_mail
