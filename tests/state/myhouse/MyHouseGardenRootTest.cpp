// The own house's garden in the running client on the starter set, against a scripted peer over
// TLS, by the mouse as a person uses it: the bag (7018) sets the partner-team and hunting flags;
// a press on the scene's first object asks for nothing, a press on the pot asks for it (13041);
// an empty pot opens the plant panel; a ripe peach asks "您确定要收获该植物吗？", Yes sends 13050
// and the answer shows the peach's text; the plant menu's garden log asks for the log and the
// friends (13092, 13094), and watering a friend's plant sends 13043.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/myhouse/MyHouseLogInStandIn.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/HousePotPoints.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/services/MonsterHuntMgr.h"

namespace myhousegardenroottest {

constexpr const char* kOwnName = myhousetest::kRootOwnName;

struct SSeen {
    bool partnerFlag = false, huntMark = false;
    bool panelOpened = false;
    std::string question, harvestText, logLine, logLine2;
    int pressesOnScene = 0;
};
SSeen g_seen;

struct SScenePresses {
    void OnPress(Ctl2D::ICtlInput*, int, int) { ++g_seen.pressesOnScene; }
};
SScenePresses g_presses;

class CGardenHouse : public CStateMyHouse {
public:
    void MainStep() override
    {
        CStateMyHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        auto click = [this](const char* name, int next) {
            testsupport::RootRoomClick(m_frames, m_clicked, kGapFrames, name, next);
        };
        switch (stage) {
        case 2: // the bag's flags, then where the two objects stand on screen
            if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
                g_seen.partnerFlag = team->HasItemFlag(8);
            if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
                g_seen.huntMark = hunt->GetOwnedFlags()[1] != 0;
            if (!g_seen.partnerFlag || !g_seen.huntMark || m_frames < kGapFrames)
                break;
            testsupport::PushWindowFocus();
            if (Ctl2D::CCtlBase* scene = testsupport::UiCtl("shortcut"); scene && GetStage()) {
                scene->AddHandler(Ctl2D::kOnStaticPress, Ctl2D::MakeDelegate(&g_presses, &SScenePresses::OnPress));
                m_first = testsupport::HousePotPoints(*GetStage(), scene, 0).clear;
                m_pot = testsupport::HousePotPoints(*GetStage(), scene, 1).clear;
            }
            if (m_first.empty() || m_pot.empty())
                return testsupport::RootRoomFail("the scene's two objects are not both clear on screen");
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3: // the first object: nothing is asked for
            Press(m_first, 31);
            break;
        case 31:
            if (g_seen.pressesOnScene > m_pressesBefore && m_frames - m_clicked > kGapFrames) {
                m_tries = 0;
                stage = 4;
            } else if (Retry()) {
                stage = 3;
            }
            break;
        case 4: Press(m_pot, 5); break;
        case 5: // 13041 -> 13042 empty -> the plant panel by its maker
            if (GetDialog(DLG_PLANT)) {
                g_seen.panelOpened = true;
                SetDialog(DLG_PLANT, nullptr);
                m_clicked = m_frames;
                m_tries = 0;
                stage = 6;
            } else if (Retry()) {
                stage = 4;
            }
            break;
        case 6: Press(m_pot, 7); break;
        case 7: // 13041 -> 13042 ripe -> the question
            if (testsupport::UiUsable("Dialog-Yes")) {
                g_seen.question = testsupport::UiNoticeText();
                click("Dialog-Yes", 8);
            } else if (Retry()) {
                stage = 6;
            }
            break;
        case 8: // 13050 -> 13051 -> the peach's text
            if (const std::string text = testsupport::UiNoticeText(); !text.empty() && text != g_seen.question) {
                g_seen.harvestText = text;
                click("Dialog-Close", 9);
            }
            break;
        case 9: click("OnOpen", 10); break;
        case 10: click("plant", 11); break;
        case 11: click("plantLog", 12); break;
        case 12: // 13092 -> 13093: the log's two lines; then the friends' tab at the window's foot
            if (testsupport::UiLabel("Lab_GrowSysLog_1") != "" && m_frames - m_clicked > kGapFrames) {
                g_seen.logLine = testsupport::UiLabel("Lab_GrowSysLog_1");
                g_seen.logLine2 = testsupport::UiLabel("Lab_GrowSysLog_2");
                click("Btn_GrowFriend", 121);
            }
            break;
        case 121: // 13094 -> 13095: the friends' rows
            if (testsupport::UiUsable("Btn_GrowSysFriendIrrigate_1"))
                click("Btn_GrowSysFriendIrrigate_1", 13);
            break;
        case 13:
            if (const CTestPeer* peer = testsupport::RootRoomRun().peer; peer && peer->WaitReceived(13043, 0))
                testsupport::RootRoomDone(14);
            break;
        default: break;
        }
    }

private:
    void Press(const std::vector<testsupport::SPotPoint>& points, int next)
    {
        if (m_frames - m_clicked < kGapFrames)
            return;
        if (m_tries >= kTries || m_tries >= points.size())
            return testsupport::RootRoomFail("no press reached the house scene");
        m_pressesBefore = g_seen.pressesOnScene;
        testsupport::PushClickAt(points[m_tries].x, points[m_tries].y);
        ++m_tries;
        m_clicked = m_frames;
        testsupport::RootRoomRun().stage = next;
    }
    // A press that no control passed on to the scene is tried again at the next point.
    bool Retry() const { return g_seen.pressesOnScene == m_pressesBefore && m_frames - m_clicked > kPressFrames; }

    static constexpr int kGapFrames = 40, kPressFrames = 300;
    static constexpr size_t kTries = 6;
    size_t m_tries = 0;
    int m_pressesBefore = 0;
    int m_frames = 0;
    int m_clicked = 0;
    std::vector<testsupport::SPotPoint> m_first, m_pot;
};

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

CMsg GardenData(int32_t count, uint8_t kind, uint8_t stage)
{
    CMsg m(13042);
    m.Write(int32_t(0)).Write(count);
    if (count > 0) {
        m.Write(uint8_t(1)).Write(kind).Write(stage).Write(int32_t(500));
        for (int i = 0; i < 4; ++i)
            m.Write(uint8_t(0));
        m.Write(int32_t(55)).Write(uint8_t(7));
    }
    for (uint8_t v : {1, 0, 1, 0, 2})
        m.Write(uint8_t(v));
    for (int32_t seeds : {3, 4, 5, 6})
        m.Write(seeds);
    return m;
}

void BagEntry(CMsg& m, int16_t kind, int32_t item, uint8_t inUse)
{
    m.Write(kind).Write(item).Write(int16_t(1)).Write(uint8_t(0)).WriteString("").Write(uint8_t(0)).WriteString("");
    m.Write(int16_t(0)).Write(inUse);
}

class MyHouseGardenRoot : public testsupport::CStarterRootTest {
protected:
    MyHouseGardenRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new myhousetest::CMyHouseLogInStandIn); });
        CStateFactory::Register(15, [] { return static_cast<IState*>(new CGardenHouse); });
    }
};

TEST_F(MyHouseGardenRoot, PotHarvestLogAndAFriendsWateringByMouse)
{
    CTestPeer peer;
    myhousetest::ExpectHouseEntry(peer);
    // A press the scene did not get is tried again 300 frames on, up to six times: on a loaded
    // machine that takes longer than the entry's 30 s a step, so the peer waits as long as the
    // tries may take (a guard against a hang, not a judgement).
    peer.SetDefaultTimeout(180000);
    // The entry's answer is only kept; the bag: partner-team item 8 in use, hunting mark 1.
    peer.Send(GardenData(1, 9, 2));
    CMsg bag(7018);
    bag.Write(int32_t(100)).Write(uint8_t(0)).Write(int32_t(2));
    BagEntry(bag, 48, CPartnerTeamMgr::kFirstItem + 8, 1);
    BagEntry(bag, 49, 101025, 0);
    peer.Send(bag);
    // The pot pressed: empty, then ripe.
    CMsg potQuery(13041);
    potQuery.Write(uint8_t(1));
    peer.Expect(potQuery);
    peer.Send(GardenData(0, 0, 0));
    peer.Expect(potQuery);
    peer.Send(GardenData(1, 9, 3));
    // Yes: the own harvest {own name, pot 1, kind 9, 1, own name}; the peach (kind 9, form 0).
    CMsg harvest(13050);
    harvest.WriteString(kOwnName).Write(uint8_t(1)).Write(uint8_t(9)).Write(uint8_t(1)).WriteString(kOwnName);
    peer.Expect(harvest);
    CMsg peach(13051);
    peach.Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(9)).Write(uint8_t(0)).Write(uint8_t(0)).WriteString("x");
    peer.Send(peach);
    // The garden log: both lists asked for, two friends sent; watering the first one.
    peer.Expect(CMsg(13092));
    peer.Expect(CMsg(13094));
    CMsg log(13093);
    log.Write(int32_t(2)).WriteString("amy").Write(uint8_t(18)).Write(uint8_t(0)).WriteString("12:30");
    log.WriteString("bob").Write(uint8_t(19)).Write(uint8_t(1)).WriteString("12:31");
    peer.Send(log);
    CMsg friends(13095);
    friends.Write(int32_t(2)).WriteString("amy").Write(uint8_t(1)).Write(uint8_t(0)).Write(int32_t(40));
    friends.WriteString("bob").Write(uint8_t(0)).Write(uint8_t(1)).Write(int32_t(60));
    peer.Send(friends);
    CMsg water(13043);
    water.Write(uint8_t(1)).Write(uint8_t(4)).Write(uint8_t(1)).Write(uint8_t(0)).WriteString("amy");
    water.Write(uint8_t(0)).Write(uint8_t(0));
    peer.Expect(water);
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 90000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 14);
    EXPECT_TRUE(g_seen.partnerFlag);
    EXPECT_TRUE(g_seen.huntMark);
    EXPECT_TRUE(g_seen.panelOpened);
    EXPECT_EQ(g_seen.question, "您确定要收获该植物吗？");
    EXPECT_EQ(g_seen.harvestText, "您收获了小桃树，获得了100经验值");
    EXPECT_EQ(g_seen.logLine, "12:30: amy来你的小屋给你的果树浇了水。");
    EXPECT_EQ(g_seen.logLine2, "12:31: bob来你的小屋偷了你的一品梅果实1个。");
    EXPECT_GE(g_seen.pressesOnScene, 3) << "every press reached the scene";
    // The entry's query and the pot's two: the press on the first object asked for nothing.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13041).size(), 3u);
}

} // namespace myhousegardenroottest
