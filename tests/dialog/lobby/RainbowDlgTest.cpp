// The rainbow task dialog over the player information manager's rainbow fields and a fake colour
// table: the cups and colour texts, the pages, the transform kinds and their questions, the
// requests, the answers 63303..63315 and the cool-down clock on a fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/RainbowDlg.h"
#include "LobbyDlgFixture.h"

namespace rainbow_dlg_test {

using Bytes = std::vector<uint8_t>;
using LobbyDlgTest::I32;
using LobbyDlgTest::LobbyDlg;
using LobbyDlgTest::U8;

// Each test writes the manager's rainbow fields first and opens the dialog after, because the
// dialog fills its controls from those fields as it opens. From then on a test either clicks
// controls or feeds answers, and reads the result from control texts, sent bodies and the same
// manager fields.
class RainbowDlgTest : public LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        // The package is chosen only while the pictures load and is put back afterwards, so the
        // tests start with the default one.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("RainbowDlg\\", 0));
        ResetCurrentPackage();
        // Colour 3: base 10 %, the free, G and M additions 2, 5 and 8 %, the G and M prices 300
        // and 30.
        SRainbowReward reward;
        // Index 4 holds the base rate, 5 the free addition, 6 and 7 the G price and addition, 8
        // and 9 the M price and addition.
        const int32_t values[10] = {100, 0, 0, 0, 10, 2, 300, 5, 30, 8};
        std::copy(std::begin(values), std::end(values), reward.values);
        // Only row 3 of the table is filled, so tests that look at rates or prices have to stay at
        // colour 3.
        m_players.m_rainbowColor[3] = reward;
        m_players.m_rainbowMissions[4] = "跳一首歌";
    }
    // The state as 63301 leaves it, stamped now.
    void State(uint8_t colour, uint8_t accepted, uint8_t ring = 0, int32_t task = 0, int32_t wait = 0)
    {
        // The bonus of 1 set below is added to the shown rate: the free addition 2 appears as 3%.
        // The wait counts from timerStart, so with wait 0 the clock text is already at zero when
        // the dialog opens.
        m_players.m_rainbowLevel = colour;
        m_players.m_rainbowBonus = 1;
        m_players.m_rainbow.accepted = accepted;
        m_players.m_rainbow.ring = ring;
        m_players.m_rainbow.taskState = task;
        m_players.m_rainbow.redCount = 2;
        m_players.m_rainbow.waitMinutes = wait;
        m_players.m_rainbow.timerStart = m_instance->GetLocalTime()->GetTime();
    }
    CRainbowDlg* OpenDlg() { return Open<CRainbowDlg>(); }
    // A check box as a player's click leaves it: its mark turned over, then its click raised.
    void Tick(const char* name)
    {
        // The cast gives null both for a missing control and for one of another type. The fatal
        // assertion leaves only this helper, so the calling test carries on after it.
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        ASSERT_NE(box, nullptr) << name;
        box->SetCheck(!box->GetCheck());
        Click(name);
    }
    // Answers the notice box and lets its closing run.
    void Reply(const char* button)
    {
        Click(button);
        Frames(400);
    }
    // Messages and flags are cleared together, so later counts and flags cover only what is sent
    // from here on.
    void Sent0() { m_net->m_sent.clear(), m_net->m_flags.clear(); }
    // The transform, accept, submit, save and reset buttons' enabled states, in that order.
    std::string Buttons()
    {
        // One digit per button, 1 for enabled: "01011" means transform and submit are disabled
        // while accept, save and reset are enabled.
        std::string out;
        for (const char* b : {"RainbowDlg_Transform", "RainbowDlg_Mission_Accept", "RainbowDlg_Mission_Submission",
                              "RainbowDlg_Mission_Save", "RainbowDlg_Mission_Reload"})
            out += Enabled(b) ? '1' : '0';
        return out;
    }
    std::string Page()
    {
        // The digits stand for the transform page, task A, task B and the completed page.
        // Comparing the whole string also proves that the other three pages are hidden.
        std::string out;
        for (const char* root : {"RainbowTransformBGRoot", "RainbowMissionABGRoot", "RainbowMissionBBGRoot",
                                 "RainbowMissionCompletedBGRoot"})
            out += Visible(root) ? '1' : '0';
        return out;
    }
};

TEST_F(RainbowDlgTest, ColourThreeShowsFourCupsItsColourTextsAndTheTransformPage)
{
    State(3, 0);
    OpenDlg();
    std::string cups;
    for (int i = 0; i < 7; ++i)
        cups += Visible(("RainbowCup" + std::to_string(i) + "BG").c_str()) ? '1' : '0';
    // Cups 0 up to the current colour are visible, so colour 3 gives four.
    EXPECT_EQ(cups, "1111000");
    EXPECT_EQ(Text("RainbowNowCupMission"), "绿色");
    EXPECT_EQ(Text("RainbowNextCupMission"), "黄色");
    EXPECT_EQ(Page(), "1000");
    // Transform is disabled here because no kind has been ticked yet; accept is enabled because no
    // task has been accepted.
    EXPECT_EQ(Buttons(), "01011");
    EXPECT_EQ(Text("RainbowDlgRedTimesBG"), "2");
    // Only the hours are padded to two digits; minutes and seconds are written as plain numbers.
    EXPECT_EQ(Text("RainbowTimeBG"), "00:0:0");
}

TEST_F(RainbowDlgTest, TheLastColourHasNoNextCupAndAColourPastItAcceptsNothing)
{
    // Colours run from 0 to 6, so 6 has a name of its own but no following one.
    State(6, 0);
    OpenDlg();
    EXPECT_EQ(Text("RainbowNowCupMission"), "红色");
    EXPECT_EQ(Text("RainbowNextCupMission"), "");
    Sent0();
    Click("RainbowDlg_Mission_Accept");
    ASSERT_EQ(Sent(63302).size(), 1u);
    EXPECT_EQ(Sent(63302)[0], (Bytes{6}));
    EXPECT_EQ(FlagOf(63302), 0);
    // The level changes while the dialog is open, which shows that the click reads the manager's
    // current value. Nothing was cleared since the first click, so a count still at 1 means the
    // second click sent nothing.
    m_players.m_rainbowLevel = 7;
    Click("RainbowDlg_Mission_Accept");
    EXPECT_EQ(Sent(63302).size(), 1u);
}

TEST_F(RainbowDlgTest, TransformKindsShowTheirRatesAndAskTheirPrices)
{
    State(3, 0);
    OpenDlg();
    // Each addition is the table value plus the bonus of 1: 2, 5 and 8 become 3%, 6% and 9%. The
    // prices 300 and 30 in the questions come from the same row.
    struct SCase {
        const char* box;
        int32_t kind;
        std::string base, addition, question;
    } cases[] = {
        {"RainbowDlg_Free_Transform_chk", 0, "10%+", "3%", "免费的七彩变幻任务,是否继续?"},
        {"RainbowDlg_GB_Transform_chk", 1, "10%+", "6%", "七彩变幻任务需要花费300G币,是否继续?"},
        {"RainbowDlg_MB_Transform_chk", 2, "10%+", "9%", "七彩变幻任务需要花费30M币,是否继续?"},
    };
    // All three kinds are ticked in one dialog, so each pass also covers the move from the kind
    // ticked before.
    for (const SCase& c : cases) {
        Tick(c.box);
        EXPECT_TRUE(Checked(c.box)) << c.box;
        EXPECT_TRUE(Enabled("RainbowDlg_Transform"));
        EXPECT_EQ(m_players.m_rainbowPayKind, c.kind);
        EXPECT_EQ(Text("RainbowBaseBG"), c.base);
        EXPECT_EQ(Text("RainbowBaseAddBG"), c.addition);
        Sent0();
        Click("RainbowDlg_Transform");
        EXPECT_EQ(NoticeText(), c.question);
        Reply("Dialog-No");
        EXPECT_TRUE(Sent(63308).empty()) << "No sends nothing";
        // The box is not ticked again after No, so this click shows that the choice outlives a
        // refused question.
        Click("RainbowDlg_Transform");
        Reply("Dialog-Yes");
        ASSERT_EQ(Sent(63308).size(), 1u);
        // The kind travels as a four-byte integer, low byte first.
        EXPECT_EQ(Sent(63308)[0], (Bytes{uint8_t(c.kind), 0, 0, 0}));
    }
    // Ticking the later kinds must have cleared this first box.
    EXPECT_FALSE(Checked("RainbowDlg_Free_Transform_chk"));
}

TEST_F(RainbowDlgTest, QuestionsAskTheirPricesAndYesSendsTheRequest)
{
    // An accepted task at ring 4 in state 1 selects page B.
    State(3, 1, 4, 1);
    OpenDlg();
    EXPECT_EQ(Page(), "0010");
    EXPECT_EQ(Buttons(), "10101") << "page B leaves the transform button as it was";
    // The submission body is colour, fast flag, ring: {3, 0, 4}. The other three requests carry no
    // body.
    struct SCase {
        const char* button;
        std::string question;
        uint16_t id;
        Bytes body;
    } cases[] = {
        {"RainbowDlg_Mission_Submission", "提交该任务,是否继续?", 63304, {3, 0, 4}},
        {"RainbowDlg_Mission_Save", "是否愿意花费1500M币保留当前进度？第二天可以从保留处继续变幻任务直到红色为止哦！", 63312, {}},
        {"RainbowDlg_Mission_Reload", "重置任务需要花费1500M币,是否继续?", 63306, {}},
        {"RainbowDlg_Add", "是否花费500M币跳过等待时间？", 63310, {}},
    };
    // Save is disabled on this page, yet its click still brings the question. The loop therefore
    // covers the click handlers, not which buttons a player can press.
    for (const SCase& c : cases) {
        Sent0();
        Click(c.button);
        EXPECT_EQ(NoticeText(), c.question);
        Reply("Dialog-Yes");
        ASSERT_EQ(Sent(c.id).size(), 1u) << c.button;
        EXPECT_EQ(Sent(c.id)[0], c.body);
        EXPECT_EQ(FlagOf(c.id), 0);
    }
    // The fast box of page B enables its button; the fast submission sends no ring.
    Tick("RainbowDlg_FastMissionB_GB_chk");
    EXPECT_TRUE(Enabled("RainbowDlg_Mission_FastB"));
    Sent0();
    Click("RainbowDlg_Mission_FastB");
    EXPECT_EQ(NoticeText(), "快速完成了20环任务，您可以提交任务一次获得所有的奖励");
    Reply("Dialog-Yes");
    ASSERT_EQ(Sent(63304).size(), 1u);
    EXPECT_EQ(Sent(63304)[0], (Bytes{3, 1, 0}));
    Sent0();
    Click("RainbowDlg_Close");
    EXPECT_EQ(Sent(2086).size(), 1u);
    // Closing sends its message with flag 1, unlike the rainbow requests above, which use 0.
    EXPECT_EQ(FlagOf(2086), 1);
}

TEST_F(RainbowDlgTest, AcceptAnswerShowsTaskAOfTheFirstRing)
{
    // Ring 9 and colour 2 differ from what the answer must leave, so the checks for ring 0 and
    // colour 3 cannot pass on old values.
    State(2, 0, 9);
    OpenDlg();
    m_players.m_rainbowMissions[0] = "完成一首歌";
    // Four bytes of result, then the new colour. The answer has no ring; the handler sets it to 0
    // itself.
    Answer(63303, {0, 0, 0, 0, 3});
    EXPECT_EQ(m_players.m_rainbowLevel, 3);
    EXPECT_EQ(m_players.m_rainbow.accepted, 1);
    EXPECT_EQ(m_players.m_rainbow.ring, 0);
    EXPECT_EQ(Page(), "0100");
    // The page counts rings from 1, so stored ring 0 reads "1".
    EXPECT_EQ(Text("RainbowMissionNumBG"), "1");
    EXPECT_EQ(Text("RainbowMissionBG"), "完成一首歌");
    EXPECT_EQ(Text("RainbowFastCostABG"), "500M");
    EXPECT_EQ(NoticeText(), "接受任务成功");
    Reply("Dialog-Close");
    EXPECT_EQ(Buttons(), "00001");
    // These bytes are -3, low byte first.
    Answer(63303, {0xFD, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "该任务已经接受");
}

TEST_F(RainbowDlgTest, ASubmissionStoresAfterItsRedraw)
{
    State(3, 1, 19, 1);
    OpenDlg();
    // Fast 0 at ring 20: the redraw shows the completed page, then the state goes back to 0.
    Answer(63305, {0, 0, 0, 0, 4, 0, 20});
    EXPECT_EQ(Page(), "0001");
    EXPECT_EQ(m_players.m_rainbow.taskState, 0);
    EXPECT_EQ(m_players.m_rainbow.ring, 20);
    EXPECT_EQ(m_players.m_rainbowLevel, 4);
    EXPECT_EQ(NoticeText(), "提交任务成功");
    // Fast 1: the ring becomes 19 and the state 2 after the redraw.
    Answer(63305, {0, 0, 0, 0, 4, 1, 5});
    // The ring 5 in the body is not kept when the fast flag is 1.
    EXPECT_EQ(m_players.m_rainbow.ring, 19);
    EXPECT_EQ(m_players.m_rainbow.taskState, 2);
    EXPECT_EQ(NoticeText(), "快速完成了20环任务，您可以提交任务一次获得所有的奖励");
}

TEST_F(RainbowDlgTest, TheCooldownCountsDownFromFiveMinutesAndStops)
{
    State(3, 0);
    OpenDlg();
    Sent0();
    // Body order: result, one byte each for kind and new colour, then bonus and waiting minutes as
    // four-byte integers.
    Bytes ok;
    I32(ok, 0);
    U8(ok, 1);
    U8(ok, 4);
    I32(ok, 7);
    I32(ok, 5);
    // The dialog was opened 400 ms after the state's stamp; the clock runs from there.
    m_players.m_rainbow.timerStart = m_instance->GetLocalTime()->GetTime();
    Answer(63309, ok);
    EXPECT_EQ(NoticeText(), "七彩变幻成功");
    EXPECT_EQ(m_players.m_rainbowPayKind, 1);
    EXPECT_EQ(m_players.m_rainbowLevel, 4);
    EXPECT_EQ(m_players.m_rainbowBonus, 7);
    EXPECT_EQ(Text("RainbowTimeBG"), "00:5:0");
    EXPECT_EQ(Sent(63314).size(), 1u);
    EXPECT_EQ(FlagOf(63314), 0);
    Frames(61000);
    // 300 s less 61 s leaves 239 s, which is 3 minutes 59.
    EXPECT_EQ(Text("RainbowTimeBG"), "00:3:59");
    // 301 s have now passed, one more than the wait, so the text must stop at zero and not run
    // below it.
    Frames(240000);
    EXPECT_EQ(Text("RainbowTimeBG"), "00:0:0");
    // The timer still reports running at zero, so a zero text does not mean it has ended.
    EXPECT_TRUE(m_roomDlg && static_cast<CRainbowDlg*>(m_roomDlg.get())->IsTimerRunning());
    // 63315 sets the minutes; 63311 clears them.
    Answer(63315, {2, 0, 0, 0});
    EXPECT_EQ(m_players.m_rainbow.waitMinutes, 2);
    Answer(63311, {0, 0, 0, 0});
    EXPECT_EQ(m_players.m_rainbow.waitMinutes, 0);
    EXPECT_EQ(NoticeText(), "冷却时间已清除");
}

TEST_F(RainbowDlgTest, AFailedTransformSpeaksAndStillAsksForTheCooldown)
{
    State(3, 0);
    OpenDlg();
    Sent0();
    // The result is -4. The next body has two bytes, too few for a result, and the request count
    // grows all the same.
    Answer(63309, {0xFC, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "冷却时间未到");
    EXPECT_EQ(Sent(63314).size(), 1u);
    Answer(63309, {0, 0});
    EXPECT_EQ(Sent(63314).size(), 2u) << "a body without a result still asks";
}

TEST_F(RainbowDlgTest, UnlistedResultsAndShortBodiesChangeNothing)
{
    // The fields other than the accepted flag and task state have values that differ from each
    // other and from zero, so a stray write would show.
    State(3, 1, 4, 1, 9);
    OpenDlg();
    Answer(63313, {0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "保留进度成功！");
    Reply("Dialog-Close");
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(m_players.m_rainbowLevel, 3) << what;
        EXPECT_EQ(m_players.m_rainbow.accepted, 1) << what;
        EXPECT_EQ(m_players.m_rainbow.ring, 4) << what;
        EXPECT_EQ(m_players.m_rainbow.taskState, 1) << what;
        EXPECT_EQ(m_players.m_rainbow.waitMinutes, 9) << what;
        EXPECT_EQ(NoticeText(), "<none>") << what << ": no new notice";
    };
    for (uint16_t id : {63303, 63305, 63307, 63309, 63311, 63313})
        Answer(id, {0xF6, 0xFF, 0xFF, 0xFF}); // -10
    unchanged("-10");
    // Successes whose fields are missing.
    for (uint16_t id : {63303, 63305, 63309})
        Answer(id, {0, 0, 0, 0});
    // The ring byte is missing. It is required even with fast flag 1, where its value would not be
    // used.
    Answer(63305, {0, 0, 0, 0, 4, 1});
    Answer(63315, {1, 0});
    unchanged("short bodies");
}

TEST_F(RainbowDlgTest, ResetAnswerReturnsToTheTransformPageAtColourZero)
{
    // State 2 selects the completed page even at ring 7.
    State(5, 1, 7, 2, 3);
    OpenDlg();
    EXPECT_EQ(Page(), "0001");
    EXPECT_EQ(Buttons(), "10000") << "the completed page leaves the transform button as it was";
    // Result texts belong to the message: -4 here means no task was accepted, while in 63309 it
    // means the cool-down is not over.
    Answer(63307, {0xFC, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "当前没有接任务");
    EXPECT_EQ(m_players.m_rainbowLevel, 5);
    Answer(63307, {0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "重置任务任务成功");
    EXPECT_EQ(Page(), "1000");
    EXPECT_EQ(m_players.m_rainbowLevel, 0);
    EXPECT_EQ(m_players.m_rainbow.ring, 0);
    EXPECT_EQ(m_players.m_rainbow.waitMinutes, 0);
}

TEST_F(RainbowDlgTest, AnotherDialogsLayoutInTheLayerLeavesTheDeletedControlsAlone)
{
    // A wait of 5 minutes keeps the clock counting during the frames below, when its text control
    // no longer exists. A control pointer kept since opening would dangle there.
    State(3, 0, 0, 0, 5);
    OpenDlg();
    // An overlay dialog loads its layout into the dialog layer, deleting this one's controls; the
    // running clock and the answers still reach the manager.
    LoadDialogLayout("logindlg\\QiutDlg.xml");
    Frames(100);
    Answer(63303, {0, 0, 0, 0, 2});
    EXPECT_EQ(m_players.m_rainbowLevel, 2);
    EXPECT_EQ(m_players.m_rainbow.accepted, 1);
    // Closing has to work without the controls as well.
    m_roomDlg->Close();
    Frames(100);
}

} // namespace rainbow_dlg_test
