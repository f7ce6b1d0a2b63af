// The own house in the running client on the starter set, against a scripted peer over TLS: the
// log-in's stand-in connects and enters the real house, which asks for its entry data; the
// place menus under 娱乐场所 and 信息咨询 are clicked as a player does. Apply_Pop1 fades the house
// out and the state manager goes to the hall with the arrival code 21; Formal_Pop0 goes to the
// hall first with code 23 and the hall-first flag, and the hall hands on to the family centre.
// At home the peer's lover application is accepted with Yes (6504), a pet outing asks for the own
// record (2000), and a stage invitation accepted with OK joins the room (3002), whose entry
// answer takes the house into the room state. Back from a replay (state 18) the house asks for
// its entry data again and the music, off during the replay, plays again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/myhouse/MyHouseLogInStandIn.h"
#include "state/myhouse/StateMyHouse.h"
#include "sound/SoundMgr.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

namespace myhouseroottest {

struct SSeen {
    bool menuShown = false, fadingOut = false;
    int hallPage = -1, hallFirst = -1, deferred = -1, previousAtHall = -1;
    bool inCentre = false;
    bool musicOn = false;
    int previousAtReturn = -1;
    int previousAtCentre = -1;
};
SSeen g_seen;
const char* g_button = "";
const char* g_item = "";
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

// The real house: once its screen takes clicks, the place menu's button and the item.
class CWatchedHouse : public CStateMyHouse {
public:
    void MainStep() override
    {
        CStateMyHouse::MainStep();
        if (!testsupport::RootRoomGuard() || m_clicked || ++m_frames < 5 || !testsupport::UiUsable(g_button))
            return;
        m_clicked = true;
        testsupport::UiClick(g_button);
        g_seen.menuShown = testsupport::UiUsable(g_item);
        testsupport::UiClick(g_item);
        CQelUIMgr* ui = CQelUIMgr::Get();
        g_seen.fadingOut = ui && ui->IsFadingOut();
        testsupport::RootRoomRun().stage = 3;
    }

private:
    bool m_clicked = false;
    int m_frames = 0;
};

// Stands in for the hall: notes how it was reached; a way through the hall hands on to the
// state set aside, as the hall does on its arrival, else the run ends here.
class CHallStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard() || m_done)
            return;
        m_done = true;
        CStateMgr* mgr = CStateMgr::Get();
        g_seen.hallPage = mgr->GetHallPage();
        g_seen.hallFirst = mgr->GetHallFirst();
        g_seen.deferred = mgr->GetDeferredState();
        g_seen.previousAtHall = mgr->GetPreviousStateId();
        if (!mgr->GetHallFirst()) {
            testsupport::RootRoomDone(4);
            return;
        }
        mgr->SetHallFirst(0);
        const int next = mgr->GetDeferredState();
        mgr->SetDeferredState(0);
        ChangeStateTo(next);
    }

private:
    bool m_done = false;
};

class CCentreStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard())
            return;
        g_seen.inCentre = true;
        g_seen.previousAtCentre = CStateMgr::Get()->GetPreviousStateId();
        testsupport::RootRoomDone(4);
    }
};

// The real house answering its questions as a player does: Yes to a question, OK to a notice.
class CAnsweringHouse : public CStateMyHouse {
public:
    void MainStep() override
    {
        CStateMyHouse::MainStep();
        if (!testsupport::RootRoomGuard())
            return;
        for (const char* button : {"Dialog-Yes", "Dialog-OK"})
            if (testsupport::UiUsable(button))
                testsupport::UiClick(button);
    }
};

// Stands in for the room: reached from the house, the run ends.
class CRoomStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard())
            return;
        g_seen.previousAtCentre = CStateMgr::Get()->GetPreviousStateId();
        testsupport::RootRoomDone(4);
    }
};

class MyHouseRoot : public testsupport::CStarterRootTest {
protected:
    MyHouseRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_boxes.clear();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new myhousetest::CMyHouseLogInStandIn); });
        CStateFactory::Register(15, [] { return static_cast<IState*>(new CWatchedHouse); });
        CStateFactory::Register(16, [] { return static_cast<IState*>(new CHallStandIn); });
        CStateFactory::Register(23, [] { return static_cast<IState*>(new CCentreStandIn); });
    }
    void Run(const char* button, const char* item)
    {
        g_button = button;
        g_item = item;
        CTestPeer peer;
        myhousetest::ExpectHouseEntry(peer);
        EXPECT_TRUE(testsupport::RunRootRoom(peer, 60000, m_hooks));
        EXPECT_EQ(peer.GetFailure(), "");
        EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
        EXPECT_EQ(g_boxes, std::vector<std::string>{});
        EXPECT_EQ(testsupport::RootRoomRun().stage, 4);
        EXPECT_TRUE(g_seen.menuShown);
        EXPECT_TRUE(g_seen.fadingOut);
        EXPECT_EQ(g_seen.previousAtHall, 15);
    }
};

TEST_F(MyHouseRoot, ThePlacesMenusSecondItemFadesIntoTheHallsSpot21)
{
    Run("housewedding", "Apply_Pop1");
    EXPECT_EQ(g_seen.hallPage, 21);
    EXPECT_EQ(g_seen.hallFirst, 0);
    EXPECT_FALSE(g_seen.inCentre);
}

TEST_F(MyHouseRoot, TheServicesMenusFirstItemPassesTheHallIntoTheFamilyCentre)
{
    Run("houseangel", "Formal_Pop0");
    EXPECT_EQ(g_seen.hallPage, 23);
    EXPECT_EQ(g_seen.hallFirst, 1);
    EXPECT_EQ(g_seen.deferred, 23);
    EXPECT_TRUE(g_seen.inCentre);
    EXPECT_EQ(g_seen.previousAtCentre, 16);
}

TEST_F(MyHouseRoot, AnApplicationAnOutingAndAStageInvitationAreAnsweredAtHome)
{
    CStateFactory::Register(15, [] { return static_cast<IState*>(new CAnsweringHouse); });
    CStateFactory::Register(6, [] { return static_cast<IState*>(new CRoomStandIn); });
    CTestPeer peer;
    myhousetest::ExpectHouseEntry(peer);
    // A lover application from Ann with ring 3 and the vow "v": Yes sends 6504 {1, "Ann", 3, 0, "v"}.
    CMsg application(6501);
    application.Write(uint8_t(0)).Write(int32_t(1)).WriteString("Ann").Write(uint8_t(3)).WriteString("v");
    peer.Send(application);
    CMsg accepted(6504);
    accepted.Write(uint8_t(1)).WriteString("Ann").Write(uint8_t(3)).Write(uint8_t(0)).WriteString("v");
    peer.Expect(accepted);
    // The pet comes back with nothing: the regret notice and 2000.
    CMsg outing(11013);
    outing.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(0)).Write(int32_t(0));
    peer.Send(outing);
    peer.Expect(CMsg(2000));
    // Kai invites into room 7: OK sends 3002 {7, "", 1}; the entry is granted.
    CMsg invitation(2058);
    invitation.WriteString("Kai").Write(uint8_t(7)).Write(uint8_t(0));
    peer.Send(invitation);
    CMsg join(3002);
    join.Write(uint8_t(7)).WriteString("").Write(uint8_t(1));
    peer.Expect(join);
    CMsg granted(3003);
    granted.Write(int32_t(0));
    peer.Send(granted);
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 60000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(g_boxes, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 4);
    EXPECT_EQ(g_seen.previousAtCentre, 15) << "the room is reached from the house";
}

// Stands in for a replay: the music is off while it plays; then the house again.
class CReplayStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard())
            return;
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->SetMusicOff(true);
        testsupport::RootRoomRun().stage = 3;
        ChangeStateTo(CStateMyHouse::kStateId);
    }
};

// The house after the log-in leaves for the replay once; back from it, the music is on.
class CHouseAroundAReplay : public CStateMyHouse {
public:
    void MainStep() override
    {
        CStateMyHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames < 5)
            return;
        if (testsupport::RootRoomRun().stage == 2) {
            testsupport::RootRoomRun().stage = 21;
            ChangeStateTo(18);
        } else if (testsupport::RootRoomRun().stage == 3) {
            CSoundMgr* sound = CSoundMgr::Get();
            g_seen.previousAtReturn = CStateMgr::Get()->GetPreviousStateId();
            g_seen.musicOn = sound && !sound->IsMusicOff();
            testsupport::RootRoomDone(4);
        }
    }

private:
    int m_frames = 0;
};

TEST_F(MyHouseRoot, BackFromAReplayTheMusicPlaysAgain)
{
    CStateFactory::Register(15, [] { return static_cast<IState*>(new CHouseAroundAReplay); });
    CStateFactory::Register(18, [] { return static_cast<IState*>(new CReplayStandIn); });
    CTestPeer peer;
    myhousetest::ExpectHouseEntry(peer);
    // The second entry's requests, after the replay.
    for (uint16_t id : {17008, 6000, 2000, 7017, 13041})
        peer.ExpectId(id);
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 60000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 4);
    EXPECT_EQ(g_seen.previousAtReturn, 18);
    EXPECT_TRUE(g_seen.musicOn) << "the music is on again";
}

} // namespace myhouseroottest
