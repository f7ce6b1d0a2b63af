// The wardrobe in the running client on the starter set, against the demo server's rules over
// TLS, reached by a person's mouse only (SDL events): in the house room 7 the room's
// `ClosetButton` opens the wardrobe through the room's maker; it asks for the item list (7000)
// and, the list whole, tells the server (7017); the wear page shows the two cabinet clothes, the
// gift tab the gift box of seven, a right press on the coat's figure in the first slot (where the
// room's own dancer stands behind the wardrobe) the wardrobe's pop menu with its one entry and not
// the room's player menu, and `close` closes the wardrobe, which the room then deletes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/wardrobe/AvtDepartDlg.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "state/StateFactory.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

namespace wardrobe_room_root_test {

struct SSeen {
    size_t wearItems = 0;
    int wearSlots = 0;
    int giftSlots = 0;
    std::string giftCount;
    std::string entry;
    bool otherEntriesHidden = false;
    int32_t selected = 0;
    bool deleted = false;
    bool closetAtWalkPoint = false;
    // The right press on the coat's figure: a room dancer's model lay under the pressed point,
    // and the room's player menu stayed shut (it names its player when it opens).
    bool dancerBehindFigure = false;
    std::string menuTargetBefore;
    std::string roomMenuTarget;
    // The split run: the pop menu's entry instead of closing.
    bool split = false;
    std::string splitName;
    std::string splitTerm;
    std::string notice;
    bool reopened = false;
    // The use run: a double click on the worn coat instead of the pop menu.
    bool use = false;
    bool usedAndAskedAgain = false;
};
SSeen g_seen;

bool ShownChain(const Ctl2D::CCtlBase* c)
{
    for (; c; c = c->m_parent)
        if (!c->IsVisible() || c->IsDisabled())
            return false;
    return true;
}

bool Usable(const char* name) { return ShownChain(testsupport::UiCtl(name)); }

bool Checked(const char* name) { return lobbydlg::IsChecked(testsupport::UiCtl(name)); }

int UsableSlots()
{
    int n = 0;
    for (int i = 1; i <= 9; ++i)
        n += Usable(("CabinetButton" + std::to_string(i)).c_str()) ? 1 : 0;
    return n;
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        auto click = [this, &stage](const char* name, int next, bool right = false) {
            if (m_frames - m_clicked < kGapFrames || !Usable(name))
                return;
            if (!(right ? testsupport::PushRightClickOn(name) : testsupport::PushClickOn(name)))
                return testsupport::RootRoomFail(std::string("no control ") + name);
            m_clicked = m_frames;
            stage = next;
        };
        auto* wardrobe = dynamic_cast<CHouseCabinetDlg*>(GetDialog(RDLG_WARDROBE));
        switch (stage) {
        case 2: // the room's entry over, the window active
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3:
            // The demo walk presses the button at (548, 547).
            if (Ctl2D::CCtlBase* closet = testsupport::UiCtl("ClosetButton")) {
                Ctl2D::SRectI r = closet->m_localRect;
                closet->LocalToScreen(&r);
                g_seen.closetAtWalkPoint = 548 > r.left && 548 < r.right && 547 > r.top && 547 < r.bottom;
            }
            click("ClosetButton", 4);
            break;
        case 4: // the list whole: the tabs are on again
            if (!wardrobe || !Usable("coat") || !Usable("CabinetButton1"))
                break;
            g_seen.wearItems = wardrobe->CategoryItems().size();
            g_seen.wearSlots = UsableSlots();
            click("gift", 5);
            break;
        case 5:
            if (!Checked("gift"))
                break;
            g_seen.giftSlots = UsableSlots();
            g_seen.giftCount = testsupport::UiLabel("Time1");
            click("coat", 6);
            break;
        case 6:
            if (!Checked("coat"))
                break;
            if (g_seen.use) {
                if (m_frames - m_clicked < kGapFrames || !Usable("CabinetButton1"))
                    break;
                if (!testsupport::PushDoubleClickOn("CabinetButton1"))
                    return testsupport::RootRoomFail("no control CabinetButton1");
                m_clicked = m_frames;
                stage = 30;
                break;
            }
            if (m_frames - m_clicked < kGapFrames || !Usable("CabinetButton1"))
                break;
            {
                // On the coat's figure, at a point where the room's dancer stands behind the
                // wardrobe (the centre when none does: the check below then fails).
                int x = 0, y = 0;
                g_seen.dancerBehindFigure = DancerBehind("CabinetWear1", &x, &y);
                g_seen.menuTargetBefore = GetPopTarget();
                testsupport::PushRightClickAt(x, y);
            }
            m_clicked = m_frames;
            stage = 7;
            break;
        case 30: { // the use's answer has the wardrobe ask for the whole list again
            const CTestPeer* peer = testsupport::RootRoomRun().peer;
            if (!peer || peer->ReceivedCountOf(CHouseCabinetDlg::kMsgListRequest) < 3 ||
                !peer->WaitReceived(CHouseCabinetDlg::kMsgUse, 0))
                break;
            g_seen.usedAndAskedAgain = wardrobe != nullptr;
            testsupport::RootRoomDone(31);
            break;
        }
        case 7:
            if (!Usable("Formal_Pop_Menu") || !wardrobe)
                break;
            g_seen.roomMenuTarget = GetPopTarget();
            g_seen.entry = testsupport::UiLabel("Formal_Pop0");
            g_seen.otherEntriesHidden = !Usable("Formal_Pop1") && !Usable("Formal_Pop4") && !Usable("Apply_Pop_Menu");
            g_seen.selected = wardrobe->SelectedItemId();
            if (g_seen.split) {
                click("Formal_Pop0", 20);
                break;
            }
            // The menu stands over the corner's `cLose`: the bottom button closes.
            click("close", 8);
            break;
        case 8:
            if (!wardrobe) {
                g_seen.deleted = true;
                testsupport::RootRoomDone(9);
            }
            break;
        case 20: // the wardrobe gone, the split dialog open on the coat
            if (wardrobe || !GetDialog(RDLG_ITEM_SPLIT) || !Usable("Depart"))
                break;
            g_seen.splitName = testsupport::UiLabel("AvtName");
            g_seen.splitTerm = testsupport::UiLabel("TimeLimit");
            click("Depart", 21);
            break;
        case 21: // the answer's notice over the new wardrobe, the split dialog gone
            if (GetDialog(RDLG_ITEM_SPLIT) || !wardrobe || testsupport::UiNoticeText().empty())
                break;
            g_seen.notice = testsupport::UiNoticeText();
            click("Dialog-Close", 22);
            break;
        case 22: // the new wardrobe's list whole
            if (!wardrobe || !Usable("coat"))
                break;
            g_seen.reopened = true;
            testsupport::RootRoomDone(23);
            break;
        default: break;
        }
    }

private:
    // A point of the control's box where a seated dancer's model is hit (the centre first); the
    // centre when no dancer lies under it.
    bool DancerBehind(const char* name, int* x, int* y) const
    {
        Ctl2D::CCtlBase* c = testsupport::UiCtl(name);
        if (!c)
            return false;
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        *x = (r.left + r.right) / 2;
        *y = (r.top + r.bottom) / 2;
        auto hit = [this](int px, int py) {
            for (int seat = 0; seat < kSeats; ++seat) {
                const CRoomAvatar* actor = GetSeatActor(seat);
                const CAvatarModel* model = actor ? actor->GetModel() : nullptr;
                if (model && model->HitTest(float(px), float(py), nullptr))
                    return true;
            }
            return false;
        };
        if (hit(*x, *y))
            return true;
        for (int py = r.top + 2; py < r.bottom - 2; py += 4)
            for (int px = r.left + 2; px < r.right - 2; px += 4)
                if (hit(px, py)) {
                    *x = px;
                    *y = py;
                    return true;
                }
        return false;
    }

    static constexpr int kGapFrames = 40;
    int m_frames = 0;
    int m_clicked = 0;
};

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class WardrobeRoomRoot : public testsupport::CStarterRootTest {
protected:
    WardrobeRoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(WardrobeRoomRoot, TheClosetButtonOpensTheWardrobeWhichReadsTheWholeList)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 90000, m_hooks, 7, true)); // the house room 7, the own record kept
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 9);
    EXPECT_EQ(g_seen.wearItems, 2u);
    EXPECT_EQ(g_seen.wearSlots, 2);
    EXPECT_EQ(g_seen.giftSlots, 1);
    EXPECT_EQ(g_seen.giftCount, "X 7");
    EXPECT_EQ(g_seen.entry, "拆分道具");
    EXPECT_TRUE(g_seen.otherEntriesHidden);
    EXPECT_TRUE(g_seen.dancerBehindFigure);
    EXPECT_EQ(g_seen.menuTargetBefore, "");
    EXPECT_EQ(g_seen.roomMenuTarget, "");
    EXPECT_TRUE(g_seen.deleted);
    EXPECT_TRUE(g_seen.closetAtWalkPoint);
    // The worn coat comes first.
    EXPECT_EQ(g_seen.selected, 20001);
    // The room's own request after the mail list, then the wardrobe's.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CHouseCabinetDlg::kMsgListRequest),
              (std::vector<std::vector<uint8_t>>{{0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_FALSE(testsupport::ReceivedBodies(peer, CHouseCabinetDlg::kMsgListComplete).empty());
}

// The pop menu's split entry on the worn permanent coat: the wardrobe closes, the room opens the
// split dialog, `Depart` asks the server, its answer shows the materials and the room opens a
// new wardrobe, which asks for the list again.
TEST_F(WardrobeRoomRoot, TheSplitEntryOpensTheSplitDialogAndANewWardrobeAfterIt)
{
    g_seen.split = true;
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 90000, m_hooks, 7, true));
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 23);
    EXPECT_EQ(g_seen.selected, 20001);
    EXPECT_EQ(g_seen.splitName, "星光上衣");
    EXPECT_EQ(g_seen.splitTerm, "永久");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CAvtDepartDlg::kMsgDepart),
              (std::vector<std::vector<uint8_t>>{{0x21, 0x4E, 0, 0}}));
    EXPECT_EQ(g_seen.notice, "恭喜获得\n 小麦\tX 3 \n精灵之翼\tX 3 \n");
    EXPECT_TRUE(g_seen.reopened);
    // The room's own request, the first wardrobe's and the new one's.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CHouseCabinetDlg::kMsgListRequest).size(), 3u);
}

// A double click on the worn permanent coat uses it (7002 with its id); the server's answer has
// the wardrobe, still open, ask for its whole list again.
TEST_F(WardrobeRoomRoot, ADoubleClickOnTheCoatUsesItAndTheListIsAskedAgain)
{
    g_seen.use = true;
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 90000, m_hooks, 7, true));
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 31);
    EXPECT_TRUE(g_seen.usedAndAskedAgain);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CHouseCabinetDlg::kMsgUse),
              (std::vector<std::vector<uint8_t>>{{0x21, 0x4E, 0, 0}}));
    // The room's own request, the wardrobe's, and the one after the use.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CHouseCabinetDlg::kMsgListRequest),
              (std::vector<std::vector<uint8_t>>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
}

} // namespace wardrobe_room_root_test
