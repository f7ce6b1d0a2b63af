// The baby dialog in the running client on the starter set, against the demo server's rules over
// TLS with the baby answers of this test before them, reached by a person's mouse only (SDL
// events): in room 1 a right click on the own seat opens the room's player menu, whose baby entry
// (shown on the own seat only) opens the real baby dialog through the room's maker; it asks for
// the babies and their items (11500, 11512, empty bodies), and the answer (11501) names the born
// baby on the my-baby page and draws the starter set's stand-in baby.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "data/room/RoomSession.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

namespace baby_room_root_test {

std::string g_name;
// The model babyavt shows once the answer came: built, with the stand-in's body on slot 0.
bool g_model = false, g_body = false;

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        CRoomSession* room = CRoomSession::Get();
        switch (stage) {
        case 2: // the room's entry over, the window active
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3: { // the own seat's click area
            if (m_frames - m_clicked < kGapFrames || !room || room->localSeat >= kPlayingSeats)
                break;
            const std::string seat = "AvatarCtl" + std::to_string(room->localSeat + 1);
            if (!testsupport::UiUsable(seat.c_str()))
                break;
            if (!testsupport::PushRightClickOn(seat.c_str()))
                return testsupport::RootRoomFail("no control " + seat);
            m_clicked = m_frames;
            stage = 4;
            break;
        }
        case 4: // the player menu on the own seat; a right click lost to the room's entry is given again
            if (GetPopMenu() && GetPopMenu()->IsVisible() && testsupport::UiUsable("Pop_BabyInfo")) {
                if (m_frames - m_clicked < kGapFrames)
                    break;
                if (!testsupport::PushClickOn("Pop_BabyInfo"))
                    return testsupport::RootRoomFail("no control Pop_BabyInfo");
                m_clicked = m_frames;
                stage = 5;
            } else if (m_frames - m_clicked > 200) {
                stage = 3;
            }
            break;
        case 5: // the dialog, once the answer named the baby
            if (!dynamic_cast<CBabyInfoDlg*>(GetDialog(RDLG_BABY)) || testsupport::UiLabel("BabyName").empty())
                break;
            {
                g_name = testsupport::UiLabel("BabyName");
                auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("babyavt"));
                g_model = show && show->m_pMain;
                g_body = g_model && show->m_pMain->GetPart(0);
            }
            testsupport::RootRoomDone(6);
            break;
        default: break;
        }
    }

private:
    static constexpr int kGapFrames = 40;
    int m_frames = 0;
    int m_clicked = 0;
};

constexpr const char* kBabyRules =
    "on 11500 send 11501 i32:0 u8:1 i32:9 i32:1100000 u8:2 u8:0 u8:0 str:\"dou\" u8:0 u8:3 u16:33 u8:80 u8:50\n"
    "on 11512 send 11513 i32:0\n";

class BabyRoomRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_name.clear();
        g_model = g_body = false;
    }
};

TEST_F(BabyRoomRoot, TheOwnSeatsMenuOpensTheDialogByMouseWhichAsksAndShowsTheBaby)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript(kBabyRules, peer, error)) << error;
    // Room 1, as its host, with the own record kept first (the menu's baby entry is the own seat's).
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 6, 120000, 1, true));
    EXPECT_EQ(g_name, "dou");
    // The starter set's stand-in baby of kind 1100000 (Datas\Baby\BabyAvatar.bin).
    EXPECT_TRUE(g_model);
    EXPECT_TRUE(g_body);
    std::vector<std::pair<uint16_t, size_t>> asked;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 11500 || m.GetID() == 11512)
            asked.emplace_back(m.GetID(), size_t(m.GetBodySize()));
    EXPECT_EQ(asked, (std::vector<std::pair<uint16_t, size_t>>{{11500, 0}, {11512, 0}}));
}

} // namespace baby_room_root_test
