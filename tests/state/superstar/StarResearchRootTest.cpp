// The research room and the recording studio in the running client on the starter set, against
// the demo server's rules over TLS (tools/demo/frontdoor.peer): on the agency screen a person
// clicks Develop_btn, starts the research of the first technology's next level (the question's
// OK sends 63031 {1, 2}, bytes by hand), speeds it up with the panel's first option (63033 {1}),
// whose answer finishes it (63034, then the screen's notice clears the research), and closes the
// room; then REC_btn opens the studio, 星星's record button opens the setting window and 开始生产
// sends half an hour of records (63051 {101, 1, 30}); the answer (63052) makes 星星 produce. The
// person closes the studio and leaves by Close_btn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/superstar/SuperStarManufactureDlg.h"
#include "dialog/superstar/SuperStarResearchRoomDlg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"
#include "state/superstar/StarAgencyTimers.h"
#include "state/superstar/StateSuperStar.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/net/TestPeer.h"
#include "support/starter/SuperStarStudioStarter.h"
#include "system/services/TimerTable.h"

#include "StarAgencyRootFixture.h"

namespace starresearchroottest_state {

struct SSeen {
    bool roomOpened = false, researching = false, panelShown = false, finished = false;
    std::string researchName, row0;
    int32_t mCoinsAfterSpeedUp = 0;
    bool studioOpened = false, settingShown = false;
    std::string output;
    int32_t producingState = -1, productionMinutes = 0;
    uint32_t productionLeft = 0;
    int nextState = -2;
};
SSeen g_seen;
using staragencyroot::LabelText;

const char* const kOwn = "新舞者";

// The first record button of the studio's list, when it shows.
Ctl2D::CCtlButton* FirstRecordButton()
{
    auto* group = dynamic_cast<Ctl2D::CCtlComboButton*>(lobbyui::Find("Record"));
    Ctl2D::CCtlButton* button = group ? group->GetChild(0) : nullptr;
    return button && button->IsVisible() ? button : nullptr;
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
        auto* room = dynamic_cast<CSuperStarResearchRoomDlg*>(GetOpenDialog());
        auto* studio = dynamic_cast<CSuperStarManufactureDlg*>(GetOpenDialog());
        const CompanyRecord* company = staragency::read::Company();
        CSuperStarData* data = CSuperStarData::Get();
        switch (run.stage) {
        case 2:
            if (lobbyui::Find("Develop_btn") && !lobbyui::Find("Develop_btn")->IsDisabled() && LabelText("HaveStarNum") != "") {
                if (m_lastClick < 0) {
                    m_lastClick = m_frame;
                    testsupport::PushWindowFocus();
                }
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Develop_btn", 10);
            }
            break;
        case 10:
            if (room && room->IsOpened()) {
                g_seen.roomOpened = true;
                g_seen.row0 = RowText(0);
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "ResearchAndDevelopment", 11);
            }
            break;
        case 11:
            if (lobbyui::IsVisible("Dialog-Yes"))
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Dialog-Yes", 12);
            break;
        case 12:
            if (company && company->researching == 1 && lobbyui::Find("SpeedUp") && !lobbyui::Find("SpeedUp")->IsDisabled()) {
                g_seen.researching = true;
                g_seen.researchName = LabelText("TechnologyName");
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "SpeedUp", 13);
            }
            break;
        case 13:
            if (lobbyui::IsVisible("SP") && m_frame - m_lastClick > 10) {
                g_seen.panelShown = true;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "SP:SpeedUp", 14);
            }
            break;
        case 14:
            if (company && company->researching == 0 && LabelText("TechnologyName").empty()) {
                g_seen.finished = true;
                CPlayerInfo* own = staragency::read::OwnPlayer();
                g_seen.mCoinsAfterSpeedUp = own ? own->m_mCoins : 0;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Close", 15);
            }
            break;
        case 15:
            if (!GetOpenDialog()) {
                // 星星's records have been harvested since the stars were sent: it is idle.
                if (data && data->FindStar(kOwn, "星星") && data->FindStar(kOwn, "星星")->state != 0)
                    data->SetStarState(kOwn, "星星", 0);
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "REC_btn", 16);
            }
            break;
        case 16:
            if (studio && studio->IsOpened() && FirstRecordButton() && m_frame - m_lastClick > 60) {
                g_seen.studioOpened = true;
                Ctl2D::CCtlButton* button = FirstRecordButton();
                Ctl2D::SRectI r = button->m_localRect;
                button->LocalToScreen(&r);
                testsupport::PushClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                m_lastClick = m_frame;
                run.stage = 17;
            }
            break;
        case 17:
            if (lobbyui::IsVisible("WinSettingDlg") && m_frame - m_lastClick > 20) {
                g_seen.settingShown = true;
                g_seen.output = LabelText("ProduceOutput");
                testsupport::RootRoomClick(m_frame, m_lastClick, 20, "SettingEnter", 18);
            }
            break;
        case 18:
            if (data && data->FindStar(kOwn, "星星") && data->FindStar(kOwn, "星星")->state == 2) {
                const SuperStarInfo* star = data->FindStar(kOwn, "星星");
                g_seen.producingState = star->state;
                g_seen.productionMinutes = star->productionMinutes;
                staragency::StarProductionKey key(kOwn, star->id);
                g_seen.productionLeft = CTimerTable::Get() ? CTimerTable::Get()->GetRemaining(staragency::kGroupProduction, &key) : 0;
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
    static std::string RowText(int row)
    {
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(lobbyui::Find("TechnologyList"));
        std::string text;
        if (list)
            list->GetItemText(row, 1, text);
        return text;
    }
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

class StarResearchRoot : public staragencyroot::CAgencyRootTest {
protected:
    void SetUp() override
    {
        CAgencyRootTest::SetUp();
        g_seen = SSeen();
        UseScreen<CWatchedAgency>();
        UseHall<CHallWatch>();
    }
};

TEST_F(StarResearchRoot, AResearchSpedUpAndAProductionOverTheDemoRules)
{
    CTestPeer peer;
    RunOverDemoRules(peer, 4);
    // The first technology at level 1 offers the table's second row.
    EXPECT_TRUE(g_seen.roomOpened);
    EXPECT_EQ(g_seen.row0, "唱片技术2");
    // Technology 1, the number of "唱片技术2".
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63031), (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0, 2, 0, 0, 0}}));
    EXPECT_TRUE(g_seen.researching);
    EXPECT_EQ(g_seen.researchName, "唱片技术2");
    EXPECT_TRUE(g_seen.panelShown);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63033), (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0}}));
    EXPECT_TRUE(g_seen.finished);
    EXPECT_EQ(g_seen.mCoinsAfterSpeedUp, 1200);
    // Half an hour of records: company level 4 makes 40 in that time.
    EXPECT_TRUE(g_seen.studioOpened);
    EXPECT_TRUE(g_seen.settingShown);
    EXPECT_EQ(g_seen.output, "40");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63051),
              (std::vector<std::vector<uint8_t>>{{101, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0}}));
    EXPECT_EQ(g_seen.producingState, 2);
    EXPECT_EQ(g_seen.productionMinutes, 30);
    EXPECT_GT(g_seen.productionLeft, 1800u - 10u);
    EXPECT_LE(g_seen.productionLeft, 1800u);
    EXPECT_EQ(g_seen.nextState, 16);
}

} // namespace starresearchroottest_state
