// The treasure house in the running client on the starter set, against the demo server's rules
// over TLS, reached by a person's mouse only (SDL events): in room 1 the 游乐场 button opens the
// carnival hub, whose fourth entry (code 8) opens the treasure house; it asks for the board
// (63201) and shows the demo's gold jar 2; 拿起锤子 and a click on jar 1 smash it (63211 {0}), and
// three seconds later jar 1 shows the demo's prize 100082 and the second obtained slot its picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftAnimation.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "system/files/Package.h"

namespace treasure_house_root_test {

struct SSeen {
    bool goldJar = false;
    bool prizeJar = false;
    bool prizeObtained = false;
    std::string hammers;
};
SSeen g_seen;

bool SameFrames(const std::vector<STexRect>& shown, const char* picture)
{
    SetCurrentPackage("Datas\\UI.bin");
    const std::vector<STexRect> expected = PictureFrames(picture);
    ResetCurrentPackage();
    return !expected.empty() && shown.size() == expected.size() &&
           std::memcmp(&shown[0], &expected[0], sizeof(STexRect)) == 0;
}

bool Shows(const char* control, const char* picture)
{
    auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(testsupport::UiCtl(control));
    std::vector<STexRect> frames;
    if (pic)
        pic->GetFrames(frames);
    return pic && SameFrames(frames, picture);
}

bool OpenedAs(const char* jar, const char* picture)
{
    auto* button = dynamic_cast<Ctl2D::CCtlButton*>(testsupport::UiCtl(jar));
    Ctl2D::CEftAnimation* look = button ? button->GetStateAni(Ctl2D::CCtlButton::kDisabledLook) : nullptr;
    return look && button->IsDisabled() && SameFrames(look->GetFrames(), picture);
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        auto click = [this](const char* name, int next) {
            testsupport::RootRoomClick(m_frames, m_clicked, kGapFrames, name, next);
        };
        auto* house = dynamic_cast<CTreasureHouseDlg*>(GetDialog(RDLG_TREASURE_HOUSE));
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
                click("carnieCheck3", 5);
            else if (m_frames - m_clicked > 200)
                stage = 3;
            break;
        case 5: // the board, with the demo's gold jar
            if (!house || testsupport::UiLabel("numhammer") != "05")
                break;
            g_seen.goldJar = Shows("jar2", "TreasureHouse\\gold.an");
            click("Play", 6);
            break;
        case 6:
            if (house && house->IsArmed())
                click("jar1", 7);
            break;
        case 7: // the prize once the smash's three seconds are over
            if (!house || testsupport::UiLabel("numhammer") != "04")
                break;
            g_seen.hammers = testsupport::UiLabel("numhammer");
            g_seen.prizeJar = OpenedAs("jar1", "TreasureHouse\\price_100082.an");
            g_seen.prizeObtained = Shows("obtain2", "TreasureHouse\\pt_100082.an");
            testsupport::RootRoomDone(8);
            break;
        default: break;
        }
    }

private:
    static constexpr int kGapFrames = 40;
    int m_frames = 0;
    int m_clicked = 0;
};

class TreasureHouseRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(TreasureHouseRoot, TheHubsFourthEntryOpensTheBoardAndASmashShowsItsPrize)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 8, 120000, 1)); // room 1, as its host
    EXPECT_TRUE(g_seen.goldJar);
    EXPECT_TRUE(g_seen.prizeJar);
    EXPECT_TRUE(g_seen.prizeObtained);
    EXPECT_EQ(g_seen.hammers, "04");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CTreasureHouseDlg::kMsgOpen), std::vector<std::vector<uint8_t>>{{}});
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CTreasureHouseDlg::kMsgSmash), (std::vector<std::vector<uint8_t>>{{0, 0, 0, 0}}));
}

} // namespace treasure_house_root_test
