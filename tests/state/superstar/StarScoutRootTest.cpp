// The talent scout and the star record in the running client on the starter set, against the
// demo server's rules over TLS (tools/demo/frontdoor.peer): on the agency screen a person clicks
// Detective_btn, whose report (63007 -> 63008) shows four candidates (星星, already the
// player's, cannot be signed), signs 阿星 (63009 -> 63010), closes the scout and opens the record
// with Record_btn: 阿星 (first in name order) wears the candidate's clothes; the person takes his
// jacket off (63015) and puts it on again from the bag (63013), and, once he has earned the
// experience, levels him up (63082 -> 63083). Request bytes by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/superstar/SuperStarDetectorDlg.h"
#include "dialog/superstar/SuperStarRecordDlg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyDialogs.h"
#include "state/superstar/StateSuperStar.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/net/TestPeer.h"

#include "StarAgencyRootFixture.h"

namespace starscoutroottest_state {

// The agency screen fills this while the client runs and the test body reads it after the run has
// ended. The defaults differ from the expected values (nextState starts at -2 against 16,
// levelAfter empty against "2"), so a stage that is never reached shows up as a failed
// expectation.
struct SSeen {
    std::vector<std::string> candidates;
    bool ownedDisabled = false;
    bool signedStar = false;
    int32_t signedLevel = 0;
    std::string recordName;
    bool jacketOff = false, jacketOn = false;
    std::string levelAfter;
    int nextState = -2;
};
SSeen g_seen;
using staragencyroot::LabelText;

const char* const kOwn = "新舞者";

// The real screen with a person at the mouse.
class CWatchedAgency : public CStateSuperStar {
public:
    // Each frame first lets the real screen work, then tries the step that run.stage names. The
    // number passed last to RootRoomClick is the case that follows, so the script runs 2, 10 to
    // 19, then 3. A case whose condition does not hold yet simply breaks and is tried again next
    // frame.
    void MainStep() override
    {
        CStateSuperStar::MainStep();
        if (!testsupport::RootRoomGuard())
            return;
        ++m_frame;
        auto& run = testsupport::RootRoomRun();
        auto* scout = dynamic_cast<CSuperStarDetectorDlg*>(GetOpenDialog());
        auto* record = dynamic_cast<CSuperStarRecordDlg*>(GetOpenDialog());
        CSuperStarData* data = CSuperStarData::Get();
        // Looked up anew each frame and not kept between frames. It is null until the signing has
        // put 阿星 into the player's stars, so each use below tests it first.
        SuperStarInfo* signedStar = data ? data->FindStar(kOwn, "阿星") : nullptr;
        switch (run.stage) {
        case 2:
            if (lobbyui::Find("Detective_btn") && !lobbyui::Find("Detective_btn")->IsDisabled() && LabelText("HaveStarNum") != "") {
                // m_lastClick starts at -100, so this block runs once, on the first frame when the
                // screen is ready. The wait before the first click then counts from that frame,
                // and the window gets its focus before any click is sent.
                if (m_lastClick < 0) {
                    m_lastClick = m_frame;
                    testsupport::PushWindowFocus();
                }
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Detective_btn", 10);
            }
            break;
        case 10:
            // StarName_3 is the last of the four rows, so its name appearing shows that the report
            // has filled the list.
            if (scout && LabelText("StarName_3") == "小雨") {
                // The case repeats on each frame until the click moves the stage on. The size test
                // stops the names being appended again: after the first pass there are four and
                // the loop body no longer runs.
                for (int i = 0; i < 4 && g_seen.candidates.size() < 4; ++i)
                    g_seen.candidates.push_back(LabelText(("StarName_" + std::to_string(i)).c_str()));
                // Row 2 is 星星, whom the player already has. The null test comes first because Find
                // may give no control.
                g_seen.ownedDisabled = lobbyui::Find("Buy_2") && lobbyui::Find("Buy_2")->IsDisabled();
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Buy_0", 11);
            }
            break;
        case 11:
            // Waits for both the star in the data and the notice on screen, since the next click
            // needs the notice's button and the level is read through the pointer.
            if (signedStar && lobbyui::IsVisible("Dialog-Close")) {
                g_seen.signedStar = true;
                g_seen.signedLevel = signedStar->level;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Dialog-Close", 12);
            }
            break;
        case 12: testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Close", 13); break;
        case 13:
            // The button belongs to the agency screen, so the click waits until the scout has
            // really closed.
            if (!GetOpenDialog())
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Record_btn", 14);
            break;
        case 14:
            // This button stands for the worn jacket: it shows here, is gone in stage 15 once the
            // jacket is off, and is back in stage 16.
            if (record && record->IsOpened() && lobbyui::IsVisible("Btn_RecordDress_1")) {
                g_seen.recordName = LabelText("Lab_RecordStarNickname");
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Btn_RecordDress_1", 15);
            }
            break;
        case 15:
            if (record && !lobbyui::IsVisible("Btn_RecordDress_1") && lobbyui::IsVisible("Btn_RecordXuanZhong_0")) {
                g_seen.jacketOff = true;
                // He has earned the experience of his next level meanwhile.
                if (signedStar)
                    signedStar->experience = 200;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Btn_RecordXuanZhong_0", 16);
            }
            break;
        case 16:
            // The jacket must be back on and the level-up button enabled. The experience of 200
            // set in stage 15 is there for this step.
            if (record && lobbyui::IsVisible("Btn_RecordDress_1") && lobbyui::Find("Btn_RecordUpgrade") &&
                !lobbyui::Find("Btn_RecordUpgrade")->IsDisabled()) {
                g_seen.jacketOn = true;
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Btn_RecordUpgrade", 17);
            }
            break;
        case 17:
            // He was signed at level 1, so level 2 in the data marks the one level-up. The label
            // is read while the record is still open behind the notice.
            if (signedStar && signedStar->level == 2 && lobbyui::IsVisible("Dialog-Close")) {
                g_seen.levelAfter = LabelText("Lab_RecordStarLevel");
                testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Dialog-Close", 18);
            }
            break;
        case 18: testsupport::RootRoomClick(m_frame, m_lastClick, 30, "Btn_RecordClose", 19); break;
        case 19:
            if (!GetOpenDialog())
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Close_btn", 3);
            break;
        // Runs on each frame after Close_btn until the screen is replaced, so the last value seen
        // is the one kept.
        case 3: g_seen.nextState = GetNextState(); break;
        default: break;
        }
    }

private:
    int m_frame = 0;
    int m_lastClick = -100;
};

// Takes the hall's place. Stage 4, which ends the run, is set from here, so the run completes only
// if the agency screen really handed over.
class CHallWatch : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (testsupport::RootRoomGuard())
            testsupport::RootRoomDone(4);
    }
};

class StarScoutRoot : public staragencyroot::CAgencyRootTest {
protected:
    void SetUp() override
    {
        CAgencyRootTest::SetUp();
        // The record is a global, so it is cleared before each run.
        g_seen = SSeen();
        UseScreen<CWatchedAgency>();
        UseHall<CHallWatch>();
    }
};

TEST_F(StarScoutRoot, ACandidateSignedDressedInTheRecordAndLevelledUpOverTheDemoRules)
{
    CTestPeer peer;
    RunOverDemoRules(peer, 4);
    EXPECT_EQ(g_seen.candidates, (std::vector<std::string>{"阿星", "丽丽", "星星", "小雨"}));
    EXPECT_TRUE(g_seen.ownedDisabled);
    // The double braces mean one request with an empty body. An empty outer list would mean that
    // nothing was sent.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63007), (std::vector<std::vector<uint8_t>>{{}}));
    // "阿星" in GBK.
    const std::vector<uint8_t> name = {4, 0, 0xB0, 0xA2, 0xD0, 0xC7};
    // The body is a 16-bit length, low byte first, and then the name: two characters of two bytes
    // each give 4.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63009), std::vector<std::vector<uint8_t>>{name});
    EXPECT_TRUE(g_seen.signedStar);
    EXPECT_EQ(g_seen.signedLevel, 1);
    EXPECT_EQ(g_seen.recordName, "阿星");
    // The jacket (1130002, kind 1) off and on again.
    std::vector<uint8_t> jacket = name;
    // 1130002 is 0x113E12, sent low byte first as 12 3E 11 00, and the kind follows as a second
    // 32-bit number. With the six bytes of the name the body is 14 bytes long.
    for (uint8_t b : {0x12, 0x3E, 0x11, 0x00, 0x01, 0x00, 0x00, 0x00})
        jacket.push_back(b);
    // Taking off and putting on send the same body and differ only in the message number.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63015), std::vector<std::vector<uint8_t>>{jacket});
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63013), std::vector<std::vector<uint8_t>>{jacket});
    EXPECT_TRUE(g_seen.jacketOff);
    EXPECT_TRUE(g_seen.jacketOn);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63082), std::vector<std::vector<uint8_t>>{name});
    EXPECT_EQ(g_seen.levelAfter, "2");
    EXPECT_EQ(g_seen.nextState, 16);
}

} // namespace starscoutroottest_state
