// The wish pool in the running client on the starter set, against the demo server's rules over
// TLS, reached by a person's mouse only (SDL events): in room 1 the 游乐场 button opens the carnival
// hub, whose pool entry shows the angel gifts first (57019); their 确定 opens the pool (57000),
// which shows the angels' levels; 进入许愿池, the dark angel and 确定 open the angel dialog; a quick
// wish asks first, and its OK sends the wish (57007), whose item prize shows in the item notice.
// The run enters room 1 as the lobby does (3002), so that the room holds the server's seats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace wish_pool_root_test {

struct SSeen {
    std::string lightPoints;
    std::string question;
    std::string prize;
    int prizeKind = -1;
};
SSeen g_seen;

bool Checked(const char* name)
{
    return lobbydlg::IsChecked(testsupport::UiCtl(name));
}

CNoticeDlg* Notice()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        // A control's click once it takes input, some frames after the last one (the opening
        // effects of a dialog end before it takes clicks).
        auto click = [this](const char* name, int next) {
            testsupport::RootRoomClick(m_frames, m_clicked, kGapFrames, name, next);
        };
        switch (stage) {
        case 2: // the room's entry over, the window active
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3:
            click("roomangel", 4);
            break;
        case 4: // the hub; a click lost to the room's entry is given again
            if (dynamic_cast<CCarnieDlg*>(GetDialog(RDLG_ANGEL_ENTRY)))
                click("carnieCheck2", 5);
            else if (m_frames - m_clicked > 200)
                stage = 3;
            break;
        case 5: // the gifts (first entry of the run), with the server's eleven
            if (dynamic_cast<CAngelGiftDlg*>(GetDialog(RDLG_ANGEL_GIFT)))
                click("GiftOK", 6);
            break;
        case 6: // the pool, with the angels' levels
            if (!dynamic_cast<CWishDlg*>(GetDialog(RDLG_WISH)) || testsupport::UiLabel("wishpointw0").empty())
                break;
            g_seen.lightPoints = testsupport::UiLabel("wishpointw0");
            click("EnterPool", 7);
            break;
        case 7:
            click("poolbcheck", 8);
            break;
        case 8:
            if (Checked("poolbcheck"))
                click("wishpoolok", 9);
            break;
        case 9: // the angel dialog, the dark angel's heart shown
            if (dynamic_cast<CAngelDlg*>(GetDialog(RDLG_ANGEL)) && testsupport::UiUsable("AngelHeart0"))
                click("overcheck", 10);
            break;
        case 10:
            if (Checked("overcheck"))
                click("MakeOneWish", 11);
            break;
        case 11: // the question
            if (!Notice() || Notice()->GetText() != CAngelDlg::kDarkQuestion)
                break;
            g_seen.question = Notice()->GetText();
            click("Dialog-OK", 12);
            break;
        case 12: // the prize, in the item notice
            if (!Notice() || Notice()->GetKind() != 8 || testsupport::UiLabel("Gaming-ItemName1").empty())
                break;
            g_seen.prize = testsupport::UiLabel("Gaming-ItemName1");
            g_seen.prizeKind = Notice()->GetKind();
            testsupport::RootRoomDone(13);
            break;
        default: break;
        }
    }

private:
    static constexpr int kGapFrames = 40;
    int m_frames = 0;
    int m_clicked = 0;
};

class WishPoolRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(WishPoolRoot, FromTheRoomToAQuickWishByMouse)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 13, 120000, 1)); // room 1, as its host
    EXPECT_EQ(g_seen.lightPoints, "(420/600)") << "the light angel at level 3 with 420 devotion";
    EXPECT_EQ(g_seen.question, CAngelDlg::kDarkQuestion);
    EXPECT_EQ(g_seen.prize, "许愿成功啦！您获得了紫晶天使外套,快去邮箱领取吧，暗天使虔诚度增加1点，光天使虔诚度降低5点");
    EXPECT_EQ(g_seen.prizeKind, 8);
    // The pool's requests in order, each with its exact body.
    std::vector<uint16_t> pool;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() >= 57000 && m.GetID() <= 57020)
            pool.push_back(m.GetID());
    // (The angels asked again after the wish may reach the peer after the run's end.)
    ASSERT_GE(pool.size(), 4u);
    EXPECT_EQ(std::vector<uint16_t>(pool.begin(), pool.begin() + 4), (std::vector<uint16_t>{57019, 57000, 57000, 57007}));
    for (size_t i = 4; i < pool.size(); ++i)
        EXPECT_EQ(pool[i], 57000) << i;
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 57019), std::vector<std::vector<uint8_t>>{{}});
    for (const auto& body : testsupport::ReceivedBodies(peer, 57000))
        EXPECT_TRUE(body.empty());
    // Dark angel, 3, quick, not silent, not as a couple, no text.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 57007), (std::vector<std::vector<uint8_t>>{{1, 3, 1, 0, 0, 0, 0}}));
}

} // namespace wish_pool_root_test
