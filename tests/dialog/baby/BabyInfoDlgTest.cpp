// The baby dialog on the starter layout: the requests when it opens (bytes by hand), the
// breeding page, naming, the my-baby page, the item slots and their pages, using an item, the
// arrows, the speech bubble on a hand-moved clock, the state check, and the answers.
#include "CoupleDlgFixture.h"

#include "2DControl/CtlScrollBar.h"
#include "data/ChatFilter.h"
#include "support/ScrollBarMouse.h"

namespace babyinfodlgtest {

using namespace coupledlgtest;

// Given() fills only the baby manager, so it comes before Open(); once the dialog is open,
// Answer() hands a message to both the manager and the dialog.
class BabyInfo : public CoupleDlg {
protected:
    // A second Open() frees the dialog of the first, so a pointer kept from before it must not be
    // used again.
    void Open() { m_dlg = OpenDialog<CBabyInfoDlg>(); }
    CBabyInfoDlg* m_dlg = nullptr; // owned by the fixture
};

TEST_F(BabyInfo, OpeningAsksForTheBabiesAndItemsAndShowsOnlyTheBreedingPageWithoutABornBaby)
{
    // Only state 2, the fixture's default, counts as born here. States 1 and 0 leave the count at
    // zero, and the breeding page shows the first record's values.
    Given({{.id = 5, .state = 1, .male = 20, .female = 10}, {.id = 6, .state = 0}});
    Open();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{11500, 11512}));
    EXPECT_EQ(m_net->m_flags, (std::vector<int>{1, 1}));
    EXPECT_EQ(Sent(11500)[0], Bytes{});
    EXPECT_EQ(Sent(11512)[0], Bytes{});
    EXPECT_EQ(m_dlg->BornCount(), 0);
    EXPECT_TRUE(Visible("winGetbaby"));
    EXPECT_FALSE(Visible("winBaby"));
    EXPECT_FALSE(Visible("wineditname"));
    EXPECT_TRUE(Ticked("GetBaby"));
    EXPECT_FALSE(Enabled("MyBaby"));
    EXPECT_EQ(BarPos("breedTotal"), 30);
    EXPECT_EQ(BarPos("breedMale"), 20);
    // The female bar ends at the sum, 20 + 10 = 30, and not at the female value of 10; the tip
    // gives the two values apart.
    EXPECT_EQ(BarPos("breedFemale"), 30);
    EXPECT_EQ(Tip("breedTotal"), "男:20/100    女:10/100");
    EXPECT_EQ(Text("BabyName"), "");
    // A click on the disabled tab does nothing.
    Click("MyBaby");
    EXPECT_FALSE(Visible("winBaby"));
}

TEST_F(BabyInfo, HaveBabyNeedsBothBreedingValuesTogetherAtAHundred)
{
    struct SCase {
        uint8_t male, female;
        bool enabled;
        int total;
    };
    // The sum decides: 60 + 39 = 99 is one short, and 100 + 100 = 200 passes, though the total bar
    // stops at 100.
    const SCase cases[] = {{60, 40, true, 100}, {60, 39, false, 99}, {100, 100, true, 100}};
    for (const SCase& c : cases) {
        Given({{.state = 1, .male = c.male, .female = c.female}});
        Open();
        EXPECT_EQ(Enabled("HaveBaby"), c.enabled) << int(c.male) << "+" << int(c.female);
        EXPECT_EQ(BarPos("breedTotal"), c.total);
        EXPECT_EQ(BarPos("breedMale"), c.male);
    }
}

TEST_F(BabyInfo, TwoBornBabiesLeaveNothingToBreed)
{
    // Both records have the default state 2, so their breeding values of 80 and 90 must not reach
    // the bars, and the item counts of 3 and 2 must not enable the feeding buttons.
    Given({{.id = 1, .male = 80, .female = 80}, {.id = 2, .kind = 1100001, .male = 90}},
          {{1120001, 3, "男"}, {1120002, 2, "女"}});
    Open();
    EXPECT_EQ(m_dlg->BornCount(), 2);
    for (const char* button : {"UseMale", "UseFemale", "HaveBaby"})
        EXPECT_FALSE(Enabled(button)) << button;
    for (const char* bar : {"breedTotal", "breedMale", "breedFemale"})
        EXPECT_EQ(BarPos(bar), 0) << bar;
    EXPECT_EQ(Tip("breedTotal"), "男: 0/100    女: 0/100");
    EXPECT_EQ(Text("Male"), "3");
    EXPECT_EQ(Text("Female"), "2");
    EXPECT_TRUE(Enabled("MyBaby"));
}

TEST_F(BabyInfo, FeedingSendsTheBreedingItem)
{
    // A count of 0 keeps the female button disabled although the item is in the list.
    Given({{.state = 1}}, {{1120001, 1, "男"}, {1120002, 0, "女"}});
    Open();
    EXPECT_TRUE(Enabled("UseMale"));
    EXPECT_FALSE(Enabled("UseFemale"));
    ClearSent();
    Click("UseMale");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{11502});
    // 1120001 is 0x00111701, sent with the low byte first.
    EXPECT_EQ(Sent(11502)[0], (Bytes{0x01, 0x17, 0x11, 0x00}));
    EXPECT_EQ(m_net->m_flags, std::vector<int>{1});
}

TEST_F(BabyInfo, NamingSendsTheNextBabysIdAndAFilteredNameIsRefused)
{
    // The word list is set through a static call and outlives the fixture, so the test empties it
    // again at its end.
    CChatFilter::SetWordList("bad\n", 4);
    Given({{.id = 21, .state = 1, .male = 50, .female = 50}});
    Open();
    Click("HaveBaby");
    EXPECT_TRUE(Visible("wineditname"));
    // The breeding page is disabled while the name window is open, and comes back after a refused
    // name as well.
    EXPECT_FALSE(Enabled("winGetbaby"));
    ClearSent();
    Type("Petname", "bad");
    Click("Changenameok");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    EXPECT_EQ(NoticeText(), "宝宝名含有非法字符");
    EXPECT_FALSE(Visible("wineditname"));
    EXPECT_TRUE(Enabled("winGetbaby"));
    // The notice disables the dialog layer, so it has to be closed before the next click can reach
    // HaveBaby.
    m_ui->CloseNotice();
    Frames(50);
    Click("HaveBaby");
    Type("Petname", "dou");
    Click("Changenameok");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{11504});
    // The id takes four bytes and the name's length two, low byte first; the letters follow
    // without a terminating zero.
    EXPECT_EQ(Sent(11504)[0], (Bytes{21, 0, 0, 0, 3, 0, 'd', 'o', 'u'}));
    EXPECT_EQ(m_net->m_flags, std::vector<int>{1});
    EXPECT_FALSE(Visible("wineditname"));
    // The naming's answer: one more born baby, the information asked for with flag 0.
    ClearSent();
    Answer(11505, Result(0));
    EXPECT_EQ(m_dlg->BornCount(), 1);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{11500});
    EXPECT_EQ(m_net->m_flags, std::vector<int>{0});
    CChatFilter::SetWordList("", 0);
}

TEST_F(BabyInfo, TheMyBabyPageShowsTheSelectedBaby)
{
    Given({{.id = 7, .name = "dou", .carried = 1, .level = 3, .experience = 33, .stamina = 41, .charm = 60}});
    Open();
    Click("MyBaby");
    EXPECT_TRUE(Visible("winBaby"));
    EXPECT_FALSE(Visible("winGetbaby"));
    EXPECT_TRUE(Ticked("MyBaby"));
    EXPECT_FALSE(Ticked("GetBaby"));
    // Showing the page plays the sound of the selected baby's kind, 330 for the default kind
    // 1100000.
    EXPECT_EQ(m_sounds, std::vector<int>{330});
    EXPECT_EQ(Text("BabyName"), "dou");
    // Level 3 needs 66 experience, so 33 fills half of the bar.
    EXPECT_EQ(BarPos("exper"), 50);
    EXPECT_EQ(Tip("exper"), "LV: 3");
    EXPECT_EQ(BarPos("thew"), 41);
    // 41 is the lowest stamina with this word; 40 would still give the tired one.
    EXPECT_EQ(Tip("thew"), "神清气爽");
    EXPECT_EQ(BarPos("charm"), 60);
    EXPECT_EQ(Tip("charm"), "携带宝宝游戏胜利增加1点宝宝魅力值，游戏失败扣除1点宝宝魅力值");
    // Carried: only leaving it at home is offered.
    EXPECT_FALSE(Enabled("take"));
    EXPECT_TRUE(Enabled("untake"));
    EXPECT_TRUE(Visible("iftake"));
    ClearSent();
    Click("untake");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{11510});
    EXPECT_EQ(Sent(11510)[0], (Bytes{7, 0, 0, 0}));
    ClearSent();
    Answer(11511, Result(0));
    // No new 11501 has been fed at this point, so the buttons and the carried mark change on the
    // result 0 alone, ahead of the list that the dialog asks for again.
    EXPECT_TRUE(Enabled("take"));
    EXPECT_FALSE(Visible("iftake"));
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{11500});
    Click("take");
    EXPECT_EQ(Sent(11508).at(0), (Bytes{7, 0, 0, 0}));
    Answer(11509, Result(0));
    EXPECT_FALSE(Enabled("take"));
    EXPECT_TRUE(Visible("iftake"));
    Click("GetBaby");
    EXPECT_TRUE(Visible("winGetbaby"));
    EXPECT_FALSE(Visible("winBaby"));
}

TEST_F(BabyInfo, PreAndNextNeedTwoBornBabies)
{
    Given({{.id = 1}});
    Open();
    Click("MyBaby");
    // Opening the page has already played a sound, so the list is cleared to leave only what the
    // arrows cause.
    m_sounds.clear();
    Click("Next");
    Click("Pre");
    EXPECT_EQ(m_dlg->Selected(), 0);
    EXPECT_EQ(m_sounds, std::vector<int>{});
    Given({{.id = 1, .name = "boy"}, {.id = 2, .kind = 1100001, .name = "girl"}});
    Open();
    Click("MyBaby");
    m_sounds.clear();
    Click("Next");
    EXPECT_EQ(m_dlg->Selected(), 1);
    EXPECT_EQ(Text("BabyName"), "girl");
    // The selection wraps both ways: Next goes from 1 back to 0, and Pre from 0 to 1. Each move
    // plays the sound of the baby it reaches, hence 329, 330, 329.
    Click("Next");
    EXPECT_EQ(m_dlg->Selected(), 0);
    Click("Pre");
    EXPECT_EQ(m_dlg->Selected(), 1);
    EXPECT_EQ(m_sounds, (std::vector<int>{329, 330, 329}));
}

// Each item's count equals its place in the list, counted from 1, so the count text on a slot
// tells which item it shows. Ids run on from 1120010, which makes item 5 number 1120014.
std::vector<SItem> Items(int count)
{
    std::vector<SItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back({uint32_t(1120010 + i), uint16_t(i + 1), "item" + std::to_string(i + 1)});
    return items;
}

TEST_F(BabyInfo, ItemPageOneStartsAtTheFifthItemAndUsingItNamesAndSendsIt)
{
    Given({{.id = 9, .name = "dou"}}, Items(11));
    Open();
    Click("MyBaby");
    Click("Item");
    EXPECT_EQ(m_dlg->Tab(), CBabyInfoDlg::kTabItem);
    EXPECT_TRUE(Ticked("Item"));
    EXPECT_FALSE(Ticked("clothing"));
    EXPECT_EQ(Text("itemNum0"), "1");
    // One position is a row of four, so position 1 skips items 1 to 4; the seven left fill slots 0
    // to 6 and slot 7 stays empty.
    m_dlg->OnScroll(1); // a drag of the thumb to position 1
    EXPECT_EQ(m_dlg->Page(), 1);
    // Items 5 to 11 in seven slots.
    EXPECT_EQ(Text("itemNum0"), "5");
    EXPECT_EQ(Text("itemNum6"), "11");
    EXPECT_EQ(Text("itemNum7"), "");
    EXPECT_TRUE(Enabled("check6"));
    EXPECT_FALSE(Enabled("check7"));
    ClearSent();
    // The double click ticks the slot and only asks; the request goes out once the question is
    // answered with OK.
    Click("check0", true);
    EXPECT_TRUE(Ticked("check0"));
    EXPECT_EQ(NoticeText(), "要给宝宝dou使用item5吗？");
    AnswerNotice(1);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{11514});
    // The item's id comes first, then the id of the selected baby, each as four bytes.
    Bytes expected = {0x0E, 0x17, 0x11, 0x00, 9, 0, 0, 0}; // 1120014
    EXPECT_EQ(Sent(11514)[0], expected);
    EXPECT_EQ(m_net->m_flags, std::vector<int>{1});
}

TEST_F(BabyInfo, OneScrollClickMovesSixteenEntriesOnlyWhenTheListHoldsThem)
{
    struct SCase {
        int items;
        int32_t page;
        const char* firstCount;
    };
    // Position 4 starts at entry 4 x 4 = 16. With 11 items nothing lies there, so the page stays 0
    // while the bar still stands at 4; with 20 items the first slot shows the seventeenth.
    const SCase cases[] = {{11, 0, "1"}, {20, 4, "17"}};
    for (const SCase& c : cases) {
        Given({{.id = 9}}, Items(c.items));
        Open();
        Click("MyBaby");
        Click("Item");
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("scroll"));
        ASSERT_NE(bar, nullptr);
        testsupport::PageScrollBarForward(*m_ui, *bar);
        Frames(20);
        EXPECT_EQ(bar->GetPos(), 4) << c.items;
        EXPECT_EQ(m_dlg->Page(), c.page) << c.items;
        EXPECT_EQ(Text("itemNum0"), c.firstCount) << c.items;
    }
}

TEST_F(BabyInfo, ClothingShowsPicturesWithoutCountsAndTheMotionTabStaysEmpty)
{
    // The id decides the tab: 1110000 goes to clothing and 1120003 to the items, while 1000
    // appears on neither. The hat shows no count and its slot cannot be ticked.
    Given({{.id = 9}}, {{1110000, 1, "hat"}, {1120003, 2, "pill"}, {1000, 1, "dropped"}});
    Open();
    Click("MyBaby");
    EXPECT_EQ(m_dlg->Tab(), CBabyInfoDlg::kTabClothing);
    EXPECT_EQ(Text("itemNum0"), "");
    EXPECT_FALSE(Enabled("check0"));
    Click("Item");
    EXPECT_EQ(Text("itemNum0"), "2");
    EXPECT_EQ(Text("itemNum1"), "");
    Click("motion");
    EXPECT_EQ(Text("itemNum0"), "");
    EXPECT_FALSE(Enabled("check0"));
}

TEST_F(BabyInfo, TheBubbleShowsTheStaminaLineAtOnceTheCharmLineAfterTwoSecondsAndGoes)
{
    // Stamina 95 and charm 80 choose the two lines expected below: stamina above 90 gives the
    // first, and both values above 70 give the second.
    Given({{.id = 9, .stamina = 95, .charm = 80}});
    Open();
    Bytes state;
    U16(state, 0);
    U8(state, 0);
    U8(state, 0);
    U8(state, 1);
    Answer(11507, state);
    EXPECT_EQ(NoticeText(), "您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
    Frames(10);
    EXPECT_TRUE(Visible("Bubble"));
    EXPECT_EQ(Text("labeltext"), "我是超人，体力充沛～");
    // Time since the answer runs 10, 1990, 2020, 3980 and 4030 ms, so the checks stand just before
    // and just after the change at two seconds and the end at four.
    Frames(1980);
    EXPECT_EQ(Text("labeltext"), "我是超人，体力充沛～");
    Frames(30);
    EXPECT_EQ(Text("labeltext"), "光彩照人,魅力四射");
    Frames(1960);
    EXPECT_TRUE(Visible("Bubble"));
    Frames(50);
    EXPECT_FALSE(Visible("Bubble"));
    EXPECT_EQ(Text("labeltext"), "");
    EXPECT_FALSE(m_dlg->IsBubbleRunning());
    // The phase keeps its last value after the bubble ends, so IsBubbleRunning() is what tells
    // whether one is showing.
    EXPECT_EQ(m_dlg->BubblePhase(), 1);
}

TEST_F(BabyInfo, TheStateIsAskedForAtOnceThenEveryFiveMinutesForTheCarriedBaby)
{
    Own().m_babyId = 9;
    Given({{.id = 9, .carried = 1}});
    // The dialog is made here without Open(), which would run 100 ms of frames and shift the
    // times. The checks fall at 10, 299010 and 300110 ms, on both sides of 300000.
    m_dialog = std::make_unique<CBabyInfoDlg>();
    m_dialog->Run();
    Frames(10);
    EXPECT_EQ(Sent(11506).size(), 1u);
    Frames(299000);
    EXPECT_EQ(Sent(11506).size(), 1u);
    Frames(1100);
    EXPECT_EQ(Sent(11506).size(), 2u);
}

TEST_F(BabyInfo, AListWithoutRecordsClosesTheDialog)
{
    Given({{.id = 9}});
    Open();
    // The result is 0 but the list has no records, which the dialog treats as an error. The closed
    // dialog can still be read, as the fixture owns it.
    Answer(11501, BabyList({}));
    EXPECT_EQ(NoticeText(), "对不起，宝宝信息错误");
    EXPECT_TRUE(m_dlg->IsClosed());
}

TEST_F(BabyInfo, AFirstListAfterOpeningCountsItsBornBabies)
{
    // Opening with an empty manager is allowed: the dialog stays open with no born baby until the
    // first 11501 arrives.
    Open();
    EXPECT_EQ(m_dlg->BornCount(), 0);
    Answer(11501, BabyList({{.id = 9}}));
    EXPECT_EQ(m_dlg->BornCount(), 1);
    EXPECT_TRUE(Enabled("MyBaby"));
}

TEST_F(BabyInfo, AnswersSpeakTheirTablesAndAskAgain)
{
    struct SCase {
        uint16_t id;
        Bytes body;
        const char* text;
        std::vector<uint16_t> sent;
    };
    // A successful 11515 has one more byte after the result; 1 here picks the text of the snack
    // that went bad.
    Bytes snack = Result(0);
    U8(snack, 1);
    const SCase cases[] = {
        {11503, Result(2), "对不起，宝宝当天的培育值已满", {}},
        {11503, Result(0), "<none>", {11500, 11512}},
        {11509, Result(3), "对不起，您的宝宝正处于昏迷状态，请至商店购买神奇大力丸", {}},
        {11515, Result(6), "对不起，无法对您未携带的宝宝使用道具", {}},
        {11515, snack, "宝宝吃坏肚子了，体力值减少了", {11512, 11500}},
        {11505, Result(9), "<none>", {}},
    };
    // Every case uses the snack first, because 11515 carries no item id and its success text
    // depends on the item last used. The notices and requests of that step are cleared before the
    // answer under test.
    for (const SCase& c : cases) {
        Given({{.id = 9, .name = "dou"}}, {{1120005, 1, "snack"}});
        Open();
        Click("MyBaby");
        Click("Item");
        Click("check0", true);
        AnswerNotice(1);
        m_ui->CloseNotice();
        Frames(50);
        ClearSent();
        Answer(c.id, c.body);
        EXPECT_EQ(NoticeText(), c.text) << c.id;
        EXPECT_EQ(SentIds(), c.sent) << c.id;
        m_ui->CloseNotice();
    }
}

} // namespace babyinfodlgtest
