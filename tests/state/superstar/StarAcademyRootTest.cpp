// The star academy in the running client on the starter set, against the demo server's rules
// over TLS (tools/demo/frontdoor.peer): on the agency screen a person clicks School_btn, selects
// the page's stars, opens the normal classroom, raises the hours to two and starts the study
// (63023 with both idle stars, bytes by hand); the answer (63024) starts their countdowns. Then
// the person upgrades the academy (the question's OK sends 63062 {1}), speeds the upgrade up with
// the panel's first option (63068 {1, 1}), which finishes it (63069), closes the academy and
// leaves by Close_btn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"
#include "state/superstar/StarAgencyTimers.h"
#include "state/superstar/StateSuperStar.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "system/services/TimerTable.h"

#include "StarAgencyRootFixture.h"

namespace staracademyroottest_state {

using staragencyroot::LabelText;

struct SSeen {
    bool opened = false, classroomShown = false;
    std::vector<std::string> rows;
    int32_t studyState[2] = {-1, -1};
    uint32_t studyLeft = 0;
    int32_t coinsAfterStudy = 0;
    bool timerShown = false, panelShown = false;
    std::string panelPrice;
    std::string levelAfter;
    int32_t mCoinsAfter = 0;
    int nextState = -2;
};
SSeen g_seen;

std::string OwnName()
{
    return "新舞者";
}

// The real screen with a person at the mouse.
class CWatchedAgency : public CStateSuperStar {
public:
    void MainStep() override
    {
        CStateSuperStar::MainStep();
        if (!testsupport::RootRoomGuard())
            return;
        ++m_frame;
        auto& run = testsupport::RootRoomRun();
        auto* academy = dynamic_cast<CSuperStarAcademyDlg*>(GetOpenDialog());
        CSuperStarData* data = CSuperStarData::Get();
        switch (run.stage) {
        case 2:
            if (lobbyui::Find("School_btn") && !lobbyui::Find("School_btn")->IsDisabled() && LabelText("HaveStarNum") != "") {
                if (m_lastClick < 0) {
                    m_lastClick = m_frame;
                    testsupport::PushWindowFocus();
                    // 星星's records and 月月's study have finished since the stars were sent:
                    // both are idle (星星 first).
                    if (data) {
                        data->SetStarState(OwnName(), "星星", 0);
                        data->SetStarState(OwnName(), "月月", 0);
                    }
                }
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "School_btn", 10);
            }
            break;
        case 10:
            if (academy && academy->IsOpened()) {
                g_seen.opened = true;
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "SelectAll", 11);
            }
            break;
        case 11: testsupport::RootRoomClick(m_frame, m_lastClick, 20, "NormalClassroom", 12); break;
        case 12:
            if (lobbyui::IsVisible("WinClassroom")) {
                g_seen.classroomShown = true;
                testsupport::RootRoomClick(m_frame, m_lastClick, 20, "TimeUp", 13);
            }
            break;
        case 13: testsupport::RootRoomClick(m_frame, m_lastClick, 20, "Study", 14); break;
        case 14:
            if (academy && !lobbyui::IsVisible("WinClassroom") && data && data->FindStar(OwnName(), "星星") &&
                data->FindStar(OwnName(), "星星")->state == 1) {
                g_seen.studyState[0] = data->FindStar(OwnName(), "星星")->state;
                g_seen.studyState[1] = data->FindStar(OwnName(), "月月") ? data->FindStar(OwnName(), "月月")->state : -1;
                staragency::StarStudyKey key("星星");
                g_seen.studyLeft = CTimerTable::Get() ? CTimerTable::Get()->GetRemaining(staragency::kGroupStudy, &key) : 0;
                CSuperStarCompany* company = CSuperStarCompany::Get();
                g_seen.coinsAfterStudy = company && company->GetCompany() ? company->GetCompany()->starCoins : 0;
                testsupport::RootRoomClick(m_frame, m_lastClick, 20, "Upgrade", 15);
            }
            break;
        case 15:
            if (lobbyui::IsVisible("Dialog-Yes"))
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Dialog-Yes", 16);
            break;
        case 16:
            if (lobbyui::IsVisible("UpgradeSpeedUp") && lobbyui::IsVisible("UpgradeTimer")) {
                g_seen.timerShown = true;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "UpgradeSpeedUp", 17);
            }
            break;
        case 17:
            if (lobbyui::IsVisible("SP") && m_frame - m_lastClick > 10) {
                g_seen.panelShown = true;
                g_seen.panelPrice = LabelText("SP:Money");
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "SP:SpeedUp", 18);
            }
            break;
        case 18:
            if (lobbyui::IsVisible("Upgrade") && !lobbyui::IsVisible("UpgradeTimer")) {
                g_seen.levelAfter = LabelText("Level");
                CPlayerInfo* own = staragency::read::OwnPlayer();
                g_seen.mCoinsAfter = own ? own->m_mCoins : 0;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Close", 19);
            }
            break;
        case 19:
            if (!GetOpenDialog())
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Close_btn", 3);
            break;
        case 3: g_seen.nextState = GetNextState(); break;
        default: break;
        }
    }

private:
    int m_frame = 0;
    int m_lastClick = -100;
};

class CHallWatch : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (testsupport::RootRoomGuard())
            testsupport::RootRoomDone(4);
    }
};

class StarAcademyRoot : public staragencyroot::CAgencyRootTest {
protected:
    void SetUp() override
    {
        CAgencyRootTest::SetUp();
        g_seen = SSeen();
        UseScreen<CWatchedAgency>();
        UseHall<CHallWatch>();
    }
};

TEST_F(StarAcademyRoot, AStudyOfTwoStarsAndASpedUpUpgradeOverTheDemoRules)
{
    CTestPeer peer;
    RunOverDemoRules(peer, 4);
    EXPECT_TRUE(g_seen.opened);
    EXPECT_TRUE(g_seen.classroomShown);
    // Normal classroom, two hours, the two idle stars in the list's order (星星, then 月月).
    const std::vector<uint8_t> study = {0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,
                                        4, 0, 0xD0, 0xC7, 0xD0, 0xC7, // "星星" in GBK
                                        4, 0, 0xD4, 0xC2, 0xD4, 0xC2}; // "月月"
    ASSERT_EQ(testsupport::ReceivedBodies(peer, 63023).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63023)[0], study);
    EXPECT_EQ(g_seen.studyState[0], 1);
    EXPECT_EQ(g_seen.studyState[1], 1);
    EXPECT_GT(g_seen.studyLeft, 2u * 3600u - 10u);
    EXPECT_LE(g_seen.studyLeft, 2u * 3600u);
    EXPECT_EQ(g_seen.coinsAfterStudy, 1500 - 100);
    // The upgrade (63062 {1}) then the speed-up of its first option (63068 {1, 1}).
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63062), (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0}}));
    EXPECT_TRUE(g_seen.timerShown);
    EXPECT_TRUE(g_seen.panelShown);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63068), (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0, 1, 0, 0, 0}}));
    EXPECT_EQ(g_seen.levelAfter, "2");
    EXPECT_EQ(g_seen.mCoinsAfter, 1400);
    EXPECT_EQ(g_seen.nextState, 16);
}

} // namespace staracademyroottest_state
