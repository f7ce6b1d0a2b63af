// The bracelet dialog in the running client on the starter set, against the demo server's rules
// over TLS: in a room the bracelet button opens the dialog, which asks for the counts (15022) and
// then the bracelet price list (15026); the forge tab shows the crafted bracelet at progress 40
// (15008), and a confirmed step with M coins leaves as 15016 {0, 2} once 1500 ms have passed on
// the local clock after the confirmation, not before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/room/StateRoom.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"

namespace bangle_room_root_test {

// What the run saw besides its stage.
struct SSeen {
    std::string price;
    uint32_t confirmed = 0;   // local time of the confirmation
    uint32_t stepLeft = 0;    // local time of the frame that sent the step
};
SSeen g_seen;

void Fail(const std::string& what)
{
    testsupport::RootRoomFail(what);
}

uint32_t ClockNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        auto* dlg = dynamic_cast<CBangleSystemDlg*>(GetDialog(RDLG_BANGLE));
        int& stage = testsupport::RootRoomRun().stage;
        switch (stage) {
        case 2:
            if (!testsupport::UiClick("BangleButton"))
                return Fail("no bracelet button");
            stage = 3;
            break;
        case 3: // the counts, then the price list
            if (!dlg || testsupport::UiLabel("BuyMoney0").empty() || testsupport::UiLabel("BuyMoney0") == "0M")
                break;
            g_seen.price = testsupport::UiLabel("BuyMoney0");
            if (!testsupport::UiClick("commonforging"))
                return Fail("no forge tab");
            stage = 4;
            break;
        case 4: // the crafted bracelet at progress 40
            if (!dlg || dlg->GetPriceM() != 3000)
                break;
            if (!testsupport::UiClick("MBtnSmithing"))
                return Fail("no forge button");
            stage = 5;
            break;
        case 5: // the question
            if (testsupport::UiNoticeText() != "是否花费3000M币完打造该手镯")
                break;
            g_seen.confirmed = ClockNow();
            if (!testsupport::UiClick("Dialog-OK"))
                return Fail("no OK on the question");
            if (!dlg || !dlg->IsForgeTimerOn())
                return Fail("the confirmation started no step");
            stage = 6;
            break;
        case 6: // the step leaves from the dialog's frame once its timer has run
            if (!dlg)
                return Fail("the dialog went");
            if (dlg->IsForgeTimerOn())
                break;
            g_seen.stepLeft = ClockNow();
            stage = 7;
            break;
        case 7: // its answer: the success picture and the bracelet again
            if (!dlg || !dlg->IsResultTimerOn())
                break;
            testsupport::RootRoomDone(8);
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
};

class BangleRoomRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(BangleRoomRoot, TheButtonOpensTheDialogAndAForgeStepLeavesAfterItsDelay)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 8, 90000));
    EXPECT_EQ(g_seen.price, "520M");
    // The step left only once more than 1500 ms had passed since the confirmation.
    EXPECT_GT(g_seen.stepLeft - g_seen.confirmed, CBangleSystemDlg::kForgeDelayMs);
    std::vector<uint16_t> bangleIds;
    std::vector<std::vector<uint8_t>> steps;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() >= 15000 && m.GetID() <= 15037)
            bangleIds.push_back(m.GetID());
        if (m.GetID() == 15016)
            steps.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    ASSERT_GE(bangleIds.size(), 2u);
    EXPECT_EQ(bangleIds[0], 15022);
    EXPECT_EQ(bangleIds[1], 15026);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], (std::vector<uint8_t>{0, 0, 0, 0, 2, 0, 0, 0}));
}

} // namespace bangle_room_root_test
