// The puzzle pieces in the running client on the starter set, against the demo server's rules
// over TLS: the room's 游乐场 opens the carnival hub, whose 拼图 (code 7) opens the pieces dialog;
// the demo's task and pieces (puzzle 1 complete, its third piece sent as id 100013) show, a piece
// is chosen, and 兑换 exchanges puzzle 1 (62021 {1000}); the demo sends it by mail (62022 {0}).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/events/PiecesDlg.h"
#include "state/room/StateRoom.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"

namespace pieces_root_test {

struct SSeen {
    std::string count;
    std::string accepted;
    uint32_t selected = 0;
    std::string notice;
};
SSeen g_seen;

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        auto* pieces = dynamic_cast<CPiecesDlg*>(GetDialog(RDLG_PIECES));
        switch (stage) {
        case 2: // the room's 游乐场
            if (!testsupport::UiClick("roomangel"))
                return testsupport::RootRoomFail("no play zone button");
            stage = 3;
            break;
        case 3: // the hub's 拼图
            if (testsupport::UiUsable("PiecesCheck")) {
                testsupport::UiClick("PiecesCheck");
                stage = 4;
            }
            break;
        case 4: // the pieces are in: the third piece chosen
            if (!pieces || !pieces->IsOpened() || !testsupport::UiUsable("Piece2") || !testsupport::UiUsable("Exchange"))
                break;
            testsupport::UiClick("Piece2");
            g_seen.count = testsupport::UiLabel("PieceCount");
            g_seen.accepted = testsupport::UiLabel("NumAccept");
            g_seen.selected = pieces->GetSelectedKey();
            testsupport::UiClick("Exchange");
            stage = 5;
            break;
        case 5:
            g_seen.notice = testsupport::UiNoticeText();
            if (g_seen.notice == "兑换成功，请去邮箱查收")
                testsupport::RootRoomDone(6);
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
};

class PiecesRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(PiecesRoot, TheHubsPiecesEntryOpensTheDialogAndPuzzleOneIsExchanged)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 6, 90000));
    EXPECT_EQ(g_seen.selected, 100003u);
    EXPECT_EQ(g_seen.count, "5");
    EXPECT_EQ(g_seen.accepted, "2");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CPiecesDlg::kMsgTask), std::vector<std::vector<uint8_t>>{{}});
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CPiecesDlg::kMsgExchange),
              (std::vector<std::vector<uint8_t>>{{0xE8, 0x03, 0x00, 0x00}}));
    EXPECT_EQ(g_seen.notice, "兑换成功，请去邮箱查收");
}

} // namespace pieces_root_test
