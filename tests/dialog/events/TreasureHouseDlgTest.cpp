// The treasure house driven as a person does, on its starter layout: the board of the open
// answer, smashing with the hammer (the countdown on a fake clock, the cursor through a recording
// pointer), the devil, flipping, refreshing, buying, the coupon exchange, the rules, closing;
// the requests' bytes written out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/lists/CtlReportList.h"
#include "EventDlgFixture.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "system/effect/EffectInstance.h"
#include "system/render/Cursor.h"
#include "system/services/TimerTable.h"
#include "support/starter/TreasureHouseStarter.h"

namespace treasure_house_test {

using LobbyDlgTest::I32;
using Bytes = std::vector<uint8_t>;
using D = CTreasureHouseDlg;

// The contents of an open answer, with defaults a test changes one field at a time. Among the jars
// 0 is still closed, 2 is a closed gold one and -3 is already opened; the single non-zero entry in
// obtained makes the obtained count 1.
struct SBoard {
    std::vector<int32_t> badges = {1, 2, 3, 0, 0, 0, 0};
    int32_t hammers = 5, used = 1, available = 3;
    std::vector<int32_t> jars = {0, 2, 0, 0, 0, 0, 0, 0, -3};
    int32_t days = 4;
    std::vector<int32_t> obtained = {-3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t coupons = 12, refreshes = 0, bought = 0;
};

// The fields follow each other without any lengths: the result, 7 badges, 3 counters, 9 jars, the
// days, 10 obtained slots and 3 more counters, 34 values in all. A test that replaces a vector
// must therefore keep its size, or every later field shifts.
Bytes BoardBody(const SBoard& b)
{
    Bytes out;
    I32(out, 0);
    for (int32_t v : b.badges)
        I32(out, v);
    for (int32_t v : {b.hammers, b.used, b.available})
        I32(out, v);
    for (int32_t v : b.jars)
        I32(out, v);
    I32(out, b.days);
    for (int32_t v : b.obtained)
        I32(out, v);
    for (int32_t v : {b.coupons, b.refreshes, b.bought})
        I32(out, v);
    return out;
}

// Builds the short answers. A refusal is just its result, while a granted answer has 0 first and
// its data after it.
Bytes Values(std::initializer_list<int32_t> values)
{
    Bytes out;
    for (int32_t v : values)
        I32(out, v);
    return out;
}

class TreasureHouse : public EventDlgTest::EventDlg {
protected:
    // The starter files are written before the pictures are loaded, and the current package is set
    // only around the load, so later code does not inherit it.
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteTreasureHouseFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics(D::kFolder, 0));
        ResetCurrentPackage();
    }
    // The dialog goes first, while the base fixture it was opened with is still up.
    void TearDown() override
    {
        Close();
        EventDlg::TearDown();
    }
    // The short step after the answer lets the dialog run a few frames, so a test begins with a
    // board that has settled.
    D* OpenBoard(const SBoard& board = SBoard{})
    {
        D* dlg = Open<D>();
        Answer(D::kMsgOpenAck, BoardBody(board));
        Step(20);
        return dlg;
    }
    // Frames of 10 ms, the timer table ticked after each as the game's frame does.
    void Step(uint32_t ms)
    {
        // Whole frames only: 2960 ms is 296 frames, and a length such as 25 would be rounded up to
        // 30. The table is ticked after the frame, so a countdown that runs out is seen by the
        // dialog in the same step.
        for (uint32_t t = 0; t < ms; t += 10) {
            Frames(10);
            m_timers.TickAll();
        }
    }
    // The frames after the move matter, since the dialog may ask for its pointer while it runs and
    // not only when the mouse event arrives.
    void MoveTo(int x, int y)
    {
        m_ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, x, y));
        Step(20);
    }
    // Jars are counted from 0 here, as in the messages, while the control names start at 1. The
    // click is made at a screen position, so it reaches whatever the window order and the enabled
    // state allow there.
    void PressJar(int jar)
    {
        const testsupport::STreasurePoint at = testsupport::TreasureJarCentre(jar);
        ClickAt(at.x, at.y);
    }
    Ctl2D::CCtlButton* Jar(int jar) { return dynamic_cast<Ctl2D::CCtlButton*>(Ctl(("jar" + std::to_string(jar + 1)).c_str())); }
    // The frames a jar shows when disabled (its state slot 2) against a picture of the folder.
    bool JarOpenedAs(int jar, const std::string& picture)
    {
        // True only if the number of frames agrees and the first frame is the same byte for byte.
        // A missing picture has no frames and gives false, so it cannot pass for a match.
        Ctl2D::CCtlButton* button = Jar(jar);
        Ctl2D::CEftAnimation* look = button ? button->GetStateAni(Ctl2D::CCtlButton::kDisabledLook) : nullptr;
        if (!look)
            return false;
        SetCurrentPackage("Datas\\UI.bin");
        const std::vector<STexRect> expected = PictureFrames(("TreasureHouse\\" + picture).c_str());
        ResetCurrentPackage();
        return !expected.empty() && look->GetFrames().size() == expected.size() &&
               std::memcmp(&look->GetFrames()[0], &expected[0], sizeof(STexRect)) == 0;
    }
    // A control that is missing or of another type gives false, so a misspelt name cannot pass as
    // an empty slot. A frame with handle 0 counts as no picture.
    bool Empty(const char* name)
    {
        auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(name));
        std::vector<STexRect> frames;
        if (pic)
            pic->GetFrames(frames);
        return pic && (frames.empty() || frames[0].handle == 0);
    }
    // The smash of jar `jar` answered with `content` (the hammer taken up first).
    void Smash(int jar, int32_t content)
    {
        // The hammer has to be up before the jar is clicked, otherwise no smash is sent and the
        // answer that follows is ignored.
        Press("Play");
        PressJar(jar);
        Answer(D::kMsgSmashAck, Values({0, content}));
    }

    // Runs on the fixture's clock, so a three-second countdown passes as fast as its frames can be
    // run.
    CTimerTable m_timers{&m_clock};
    CCursor m_cursor;
};

TEST_F(TreasureHouse, OpeningAsksForTheBoardAndShowsItsCountersJarsAndBadges)
{
    Open<D>();
    ASSERT_EQ(Sent(D::kMsgOpen).size(), 1u);
    EXPECT_TRUE(Sent(D::kMsgOpen)[0].empty());
    EXPECT_EQ(FlagOf(D::kMsgOpen), 0);
    // Before the answer the counter already shows its zero format. The widths differ by label: the
    // used count has two digits and a slash, the days have three digits, so 4 reads 004.
    EXPECT_EQ(Text("numuse"), "00/");
    EXPECT_EQ(Text("BuyHammer3"), "3次100MB");
    EXPECT_FALSE(Visible("WinMainChange"));
    EXPECT_FALSE(Enabled("WinMainChange"));
    Answer(D::kMsgOpenAck, BoardBody(SBoard{}));
    EXPECT_EQ(Text("numday"), "004");
    EXPECT_EQ(Text("numhammer"), "05");
    EXPECT_EQ(Text("numuse"), "01/");
    EXPECT_EQ(Text("numcanuse"), "03");
    EXPECT_TRUE(Visible("numcanuse"));
    EXPECT_FALSE(Visible("numcanusered"));
    EXPECT_FALSE(Visible("HammerNum"));
    EXPECT_TRUE(ShowsPicture("jar2", "TreasureHouse\\gold.an"));
    // Index 1 holds 2, so the jar has the gold picture in its normal look and its disabled look
    // alike. Index 8 holds -3 and is shown opened with that content.
    EXPECT_TRUE(JarOpenedAs(1, "gold.an"));
    EXPECT_TRUE(JarOpenedAs(8, "price_-3.an"));
    EXPECT_FALSE(Enabled("jar9"));
    EXPECT_TRUE(Enabled("jar1"));
    EXPECT_TRUE(ShowsPicture("obtain1", "TreasureHouse\\pt_-3.an"));
    EXPECT_TRUE(ShowsPicture("badgeempty3", "TreasureHouse\\3.an"));
    EXPECT_EQ(D::ObtainedCount(), 1);
    // Bought chances are counted in red.
    SBoard bought;
    // The 3 available chances stay the same; a non-zero bought count only moves them from the
    // ordinary label to the red one.
    bought.bought = 1;
    Answer(D::kMsgOpenAck, BoardBody(bought));
    EXPECT_TRUE(Visible("numcanusered"));
    EXPECT_FALSE(Visible("numcanuse"));
    EXPECT_EQ(Text("numcanusered"), "03");
}

// The content -5 has no obtained picture but still takes up a slot. With 100082, -5 and -4 the
// count is 3 and -4 stays in the third slot; closing the gap would put each later picture one
// place too early.
TEST_F(TreasureHouse, WingsLeaveTheirObtainedSlotEmptyAfterTheOpenAnswerAndAfterASmash)
{
    SBoard board;
    board.obtained = {100082, -5, -4, 0, 0, 0, 0, 0, 0, 0};
    OpenBoard(board);
    EXPECT_EQ(D::ObtainedCount(), 3);
    EXPECT_TRUE(ShowsPicture("obtain1", "TreasureHouse\\pt_100082.an"));
    EXPECT_TRUE(Empty("obtain2"));
    EXPECT_TRUE(ShowsPicture("obtain3", "TreasureHouse\\pt_-4.an"));
    Smash(0, -5);
    // The full three seconds have to pass, because a smash reaches the obtained row only when its
    // countdown ends.
    Step(3000);
    EXPECT_EQ(D::ObtainedCount(), 4);
    EXPECT_TRUE(Empty("obtain4"));
    EXPECT_EQ(Text("NoticeTip11"), "恭喜您砸到金罐子，获得翅膀");
    EXPECT_FALSE(Enabled("WinMainTH"));
    // The notice keeps the board disabled, so it must be closed before the next smash can be made.
    Press("Noticeclose1");
    Smash(1, 100140);
    Step(3000);
    EXPECT_TRUE(Empty("obtain4"));
    EXPECT_TRUE(ShowsPicture("obtain5", "TreasureHouse\\pt_100140.an"));
}

TEST_F(TreasureHouse, ASmashPlaysAtItsJarAndItsCountdownEndsOnceAfterThreeSeconds)
{
    D* dlg = OpenBoard();
    PressJar(3);
    EXPECT_TRUE(Sent(D::kMsgSmash).empty()) << "no hammer taken up yet";
    Press("Play");
    PressJar(3);
    ASSERT_EQ(Sent(D::kMsgSmash).size(), 1u);
    // The request carries the jar counted from 0 as four bytes, low byte first: the control jar4
    // is sent as 3.
    EXPECT_EQ(Sent(D::kMsgSmash)[0], (Bytes{4 - 1, 0, 0, 0}));
    EXPECT_EQ(FlagOf(D::kMsgSmash), 1);
    Answer(D::kMsgSmashAck, Values({0, -4}));
    EXPECT_TRUE(dlg->IsArmed());
    EXPECT_FALSE(Enabled("WinMainTH"));
    EXPECT_FALSE(Enabled("jar4"));
    // While the animation plays the jar shows a neutral opened picture; the one for its content,
    // price_-4.an, follows when the countdown ends.
    EXPECT_TRUE(JarOpenedAs(3, "price.an"));
    EXPECT_TRUE(Visible("Lantern"));
    // The dialog's own count drops from 5 to 4 with the answer, ahead of the label. Code that
    // needs the current number should read the count and not the text.
    EXPECT_EQ(dlg->GetHammers(), 4);
    EXPECT_EQ(Text("numhammer"), "05") << "the counters wait for the animation";
    EXPECT_EQ(dlg->Effect().GetEffectId(), D::kSmashEffect);
    EXPECT_FLOAT_EQ(dlg->Effect().GetPosition().x, -27.0f);
    EXPECT_FLOAT_EQ(dlg->Effect().GetPosition().y, 38.0f);
    EXPECT_FLOAT_EQ(dlg->Effect().GetScale().z, 15.0f);
    // One frame group short of the end: 2960 ms leaves the board locked, and the 40 ms after it
    // complete the 3000.
    Step(2960);
    EXPECT_FALSE(Enabled("WinMainTH"));
    Step(40);
    EXPECT_TRUE(Enabled("WinMainTH"));
    EXPECT_FALSE(Visible("Lantern"));
    EXPECT_TRUE(dlg->Effect().IsStopped());
    EXPECT_TRUE(JarOpenedAs(3, "price_-4.an"));
    EXPECT_EQ(Text("numhammer"), "04");
    EXPECT_EQ(Text("numuse"), "02/");
    // The content -4 adds one coupon, from 12 to 13. Another five seconds must not add a second
    // one, which would happen if the countdown were left in the table.
    EXPECT_EQ(dlg->GetCoupons(), 13);
    EXPECT_EQ(m_timers.GetCountdownCount(D::kTimerGroup), 0u);
    Step(5000);
    EXPECT_EQ(dlg->GetCoupons(), 13) << "the countdown ends once";
}

// Each refusal of a smash disarms the hammer and shows its words.
TEST_F(TreasureHouse, SmashRefusalsShowTheirNoticesAndAnUnknownOneOpensTheBoard)
{
    // An empty first text means that no notice is expected. The two flags tell whether the devil's
    // window is up and whether the board still takes clicks.
    struct SCase {
        int32_t result;
        const char* first;
        const char* second;
        bool devilWindow;
        bool boardOpen;
    };
    const SCase cases[] = {
        {-1, "你还没有砸罐子的机会", "", false, false},
        {-2, "你还没有砸罐子的机会", "", false, false},
        {-3, "您今天的砸罐子机会已经使用完，", "要继续请购买。", false, false},
        {-4, "你没有道具锤子", "请去跳几局吧", false, false},
        {-5, "", "", true, false},
        {-6, "每日0时系统更新，", "请重新登录藏宝屋。", false, false},
        {7, "", "", false, true},
    };
    for (const SCase& c : cases) {
        // Every case gets a new dialog, since a refusal puts the hammer down and may leave a
        // window covering the board.
        D* dlg = OpenBoard();
        Press("Play");
        PressJar(0);
        Answer(D::kMsgSmashAck, Values({c.result}));
        EXPECT_FALSE(dlg->IsArmed()) << c.result;
        EXPECT_EQ(Visible("WinMainDevil1"), c.devilWindow) << c.result;
        EXPECT_EQ(Enabled("WinMainTH"), c.boardOpen) << c.result;
        if (*c.first) {
            EXPECT_TRUE(Visible("WinMainNotice1")) << c.result;
            EXPECT_EQ(Text("NoticeTip11"), c.first);
            EXPECT_EQ(Text("NoticeTip12"), c.second);
        }
        Close();
    }
}

TEST_F(TreasureHouse, AnAnswerWithoutASmashedJarChangesNothing)
{
    D* dlg = OpenBoard();
    // The result is 0, yet no jar was clicked, so there is nothing to open: the hammers stay at 5
    // and the obtained count at 1.
    Answer(D::kMsgSmashAck, Values({0, 100082}));
    EXPECT_TRUE(Enabled("WinMainTH"));
    EXPECT_EQ(dlg->GetHammers(), 5);
    EXPECT_EQ(D::ObtainedCount(), 1);
}

TEST_F(TreasureHouse, TheDevilBlocksEveryJarUntilItIsPaidAway)
{
    SBoard board;
    // A jar value of -2 is the devil. Wherever it sits, it blocks the whole board and not just its
    // own jar.
    board.jars[4] = -2;
    D* dlg = OpenBoard(board);
    EXPECT_TRUE(dlg->HasDevil());
    Press("Play");
    // Jar 2 is an ordinary one, but the dialog stops the click itself: nothing is sent and the
    // devil's window opens instead.
    PressJar(2);
    EXPECT_TRUE(Sent(D::kMsgSmash).empty());
    EXPECT_TRUE(Visible("WinMainDevil1"));
    EXPECT_FALSE(Enabled("WinMainTH"));
    Press("Devilclose1");
    EXPECT_TRUE(Visible("WinMainDevil2"));
    Press("Devilok2");
    EXPECT_TRUE(Enabled("WinMainTH"));
    // Declining only closed the windows, so another click on a jar is needed to bring back the one
    // with the paying button.
    PressJar(2);
    Press("Devilok1");
    ASSERT_EQ(Sent(D::kMsgDriveDevil).size(), 1u);
    EXPECT_TRUE(Sent(D::kMsgDriveDevil)[0].empty());
    EXPECT_EQ(FlagOf(D::kMsgDriveDevil), 1);
    // A refused payment leaves the devil in place; only the result 0 removes it.
    Answer(D::kMsgDriveDevilAck, Values({-1}));
    EXPECT_EQ(Text("NoticeTip11"), "对不起，M币不足！");
    EXPECT_TRUE(dlg->HasDevil());
    Answer(D::kMsgDriveDevilAck, Values({0}));
    EXPECT_FALSE(dlg->HasDevil());
    EXPECT_FALSE(Visible("WinMainDevil1"));
    EXPECT_EQ(Text("NoticeTip11"), "恭喜您成功赶走了恶魔，");
    Press("Noticeclose1");
    EXPECT_TRUE(Enabled("WinMainTH"));
    // Play is not pressed again: the hammer taken up at the start survives the devil's windows,
    // and this click sends the first smash.
    PressJar(2);
    EXPECT_EQ(Sent(D::kMsgSmash).size(), 1u);
}

TEST_F(TreasureHouse, TheHammerPointerShowsOnlyOverAJarWithTheHammerUp)
{
    OpenBoard();
    const testsupport::STreasurePoint jar = testsupport::TreasureJarCentre(4);
    // Being over a jar is not enough, the hammer must be up as well. The move to the corner
    // afterwards makes the next arrival at the jar a fresh one.
    MoveTo(jar.x, jar.y);
    EXPECT_EQ(m_cursor.GetRequested(), CCursor::SHAPE_ARROW) << "no hammer yet";
    MoveTo(20, 590);
    Press("Play");
    MoveTo(jar.x, jar.y);
    EXPECT_EQ(m_cursor.GetRequested(), CCursor::SHAPE_BITMAP);
    MoveTo(jar.x + 200, 590);
    EXPECT_EQ(m_cursor.GetRequested(), CCursor::SHAPE_ARROW);
    // Whatever asked for the hammer elsewhere, the next frame puts the arrow back.
    m_cursor.SetCursorType(CCursor::SHAPE_BITMAP);
    // A single frame is enough, so the dialog corrects the pointer while it runs and does not wait
    // for the mouse to move.
    Step(10);
    EXPECT_EQ(m_cursor.GetRequested(), CCursor::SHAPE_ARROW);
}

// The price doubles with the refreshes already made today, 10000, 20000 and 40000 G coins for 0, 1
// and 2, and stays at 100 M coins from 3 on. The refusal's words depend on the same count, as they
// name the currency that was short.
TEST_F(TreasureHouse, RefreshCostsByTheDaysRefreshesAndItsRefusals)
{
    struct SCase {
        int32_t refreshes;
        const char* cost;
        const char* refusal1;
        const char* refusal2;
    };
    const SCase cases[] = {
        {0, "刷新需要消耗10000G币", "所需G币不足", ""},
        {1, "刷新需要消耗20000G币", "所需G币不足", ""},
        {2, "刷新需要消耗40000G币", "所需G币不足", ""},
        {3, "刷新需要消耗100M币", "对不起，M币不足！", "请去充值"},
        {9, "刷新需要消耗100M币", "对不起，M币不足！", "请去充值"},
    };
    for (const SCase& c : cases) {
        SBoard board;
        board.refreshes = c.refreshes;
        OpenBoard(board);
        Press("Refresh");
        EXPECT_EQ(Text("NoticeokTip21"), c.cost);
        EXPECT_FALSE(Enabled("WinMainTH"));
        // The question is still open when the refusal comes, so this also checks that the answer
        // closes it.
        Answer(D::kMsgRefreshAck, Values({1}));
        EXPECT_FALSE(Visible("WinMainNoticeOK2"));
        EXPECT_EQ(Text("NoticeTip11"), c.refusal1) << c.refreshes;
        EXPECT_EQ(Text("NoticeTip12"), c.refusal2) << c.refreshes;
        Close();
    }
}

TEST_F(TreasureHouse, ARefreshDealsFreshJarsAndAFlipShowsThemAll)
{
    D* dlg = OpenBoard();
    Press("Refresh");
    Press("Noticeokok2");
    ASSERT_EQ(Sent(D::kMsgRefresh).size(), 1u);
    // The result is followed by the nine new jars. The only 2 is the eighth value, so the gold
    // look moves from jar2 to jar8, and jar9, opened before, can be clicked again.
    Answer(D::kMsgRefreshAck, Values({0, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(dlg->GetRefreshCount(), 1);
    EXPECT_TRUE(Enabled("jar9"));
    EXPECT_TRUE(ShowsPicture("jar9", "TreasureHouse\\jar9.an"));
    EXPECT_TRUE(ShowsPicture("jar2", "TreasureHouse\\jar2.an"));
    EXPECT_TRUE(ShowsPicture("jar8", "TreasureHouse\\gold.an"));
    Press("Remake");
    EXPECT_EQ(Text("NoticeokTip11"), "翻牌后此轮砸罐子结束，必");
    EXPECT_EQ(Text("NoticeokTip12"), "须刷新后才能继续砸罐子");
    Press("Noticeokok1");
    ASSERT_EQ(Sent(D::kMsgFlip).size(), 1u);
    EXPECT_EQ(FlagOf(D::kMsgFlip), 0);
    // After the result come the contents in jar order: index 0 is 100140, index 5 is -6 and index
    // 7 is 555. The last has no picture, so that jar keeps the gold look it got from the refresh.
    Answer(D::kMsgFlipAck, Values({0, 100140, -1, -4, 100717, -2, -6, 100807, 555, -3}));
    EXPECT_TRUE(Enabled("WinMainTH"));
    EXPECT_FALSE(Visible("WinMainNoticeOK1"));
    // A flip ends the round, so every jar is disabled whatever it held.
    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE(Enabled(("jar" + std::to_string(k + 1)).c_str())) << k;
    EXPECT_TRUE(JarOpenedAs(0, "price_100140.an"));
    EXPECT_TRUE(JarOpenedAs(5, "price_-6.an"));
    EXPECT_TRUE(JarOpenedAs(7, "gold.an")) << "an unknown content sets no picture";
}

TEST_F(TreasureHouse, BuyingChancesAsksForTheChosenCountAndShowsThemInRed)
{
    D* dlg = OpenBoard();
    EXPECT_FALSE(Visible("WinMainBuyHammer"));
    Press("AddHammer");
    EXPECT_TRUE(Visible("WinMainBuyHammer"));
    Press("BuyHammer3");
    EXPECT_EQ(Text("NoticeokTip31"), "您确定要购买3次砸罐子机会吗？");
    Press("Noticeokok3");
    ASSERT_EQ(Sent(D::kMsgBuy).size(), 1u);
    // The request carries the chosen number of chances, 3, and not the position of the button.
    EXPECT_EQ(Sent(D::kMsgBuy)[0], (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(FlagOf(D::kMsgBuy), 0);
    // The answer repeats the number bought, which is added to what was there: 3 + 3 = 6. From then
    // on the red label shows it.
    Answer(D::kMsgBuyAck, Values({0, 3}));
    EXPECT_EQ(dlg->GetAvailable(), 6);
    EXPECT_TRUE(Visible("numcanusered"));
    EXPECT_EQ(Text("numcanusered"), "06");
    EXPECT_EQ(Text("NoticeTip11"), "您成功购买了3次使用机会");
    Answer(D::kMsgBuyAck, Values({-2}));
    EXPECT_EQ(Text("NoticeTip11"), "每天最多购买五次，");
    // The notice has to go before the button can be reached. The purchase left the small buy
    // window open, so this press of AddHammer hides it.
    Press("Noticeclose1");
    Press("AddHammer");
    EXPECT_FALSE(Visible("WinMainBuyHammer"));
}

TEST_F(TreasureHouse, ThePrizesWrapAroundAndAnExchangeSubtractsTheOwnSexsPrice)
{
    // Set before the dialog is opened, because the prize list and the prices depend on the own
    // player's gender; 0 gives the female list.
    m_players.GetOwnInfo()->m_gender = 0;
    D* dlg = OpenBoard();
    Press("change");
    EXPECT_TRUE(Visible("WinMainChange"));
    EXPECT_FALSE(Enabled("WinMainTH"));
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("PrizeList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 5);
    const char* prices[] = {"10张兑换卷", "10张兑换卷", "10张兑换卷", "30张兑换卷", "30张兑换卷"};
    for (int r = 0; r < 5; ++r) {
        std::string price, name, again;
        list->GetItemText(r, 0, price);
        list->GetItemText(r, 1, name);
        list->GetItemText(r, 2, again);
        EXPECT_EQ(price, prices[r]) << r;
        EXPECT_EQ(again, prices[r]) << r;
        EXPECT_EQ(name, D::kFemalePrizes[r].name) << r;
    }
    EXPECT_EQ(Text("Labelidx"), "奖品1");
    // The choice wraps at both ends of the five prizes: back from 0 gives 4, forward from 4 gives
    // 0, and two steps back then give 3. The list's selection has to follow the buttons.
    Press("prev");
    EXPECT_EQ(dlg->GetSelectedPrize(), 4);
    EXPECT_EQ(Text("Labelidx"), "奖品5");
    EXPECT_EQ(list->GetCurSel(), 4);
    Press("next");
    EXPECT_EQ(dlg->GetSelectedPrize(), 0);
    Press("prev");
    Press("prev");
    EXPECT_EQ(dlg->GetSelectedPrize(), 3);
    Press("confirmChange");
    ASSERT_EQ(Sent(D::kMsgExchange).size(), 1u);
    // The request has the prize's index from 0, so the fourth prize is sent as 3.
    EXPECT_EQ(Sent(D::kMsgExchange)[0], (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(FlagOf(D::kMsgExchange), 0);
    Answer(D::kMsgExchangeAck, Values({0}));
    // The exchange answer carries no new balance, so the dialog subtracts the price of the chosen
    // row itself: 12 - 30 = -18.
    EXPECT_EQ(dlg->GetCoupons(), 12 - 30);
    EXPECT_EQ(Text("NoticeTip21"), "你成功兑换了道具，");
    Press("Noticeclose2");
    Answer(D::kMsgExchangeAck, Values({1}));
    EXPECT_EQ(Text("NoticeTip21"), "你还没达到所需的数量，");
    Press("Noticeclose2");
    Press("cancelChange");
    EXPECT_FALSE(Visible("WinMainChange"));
    EXPECT_TRUE(Enabled("WinMainTH"));
    // Cancelling puts the choice back to the first prize, unlike the window's close button, which
    // keeps it.
    EXPECT_EQ(dlg->GetSelectedPrize(), 0);
}

TEST_F(TreasureHouse, TheMaleListsPricesAndAClickedRow)
{
    D* dlg = OpenBoard();
    Press("change");
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("PrizeList"));
    ASSERT_NE(list, nullptr);
    std::string price;
    list->GetItemText(2, 0, price);
    // The same row costs 10 in the female list, so 15 shows that the male prices are in use with
    // the fixture's own player.
    EXPECT_EQ(price, "15张兑换卷");
    PressRow("PrizeList", 2, 24);
    EXPECT_EQ(dlg->GetSelectedPrize(), 2);
    EXPECT_EQ(Text("Labelidx"), "奖品3");
    Press("closeMoShi");
    EXPECT_FALSE(Visible("WinMainChange"));
    EXPECT_EQ(dlg->GetSelectedPrize(), 2) << "the close keeps the choice";
}

TEST_F(TreasureHouse, TheRulesListEighteenLinesWithTheIconOnEachRulesFirst)
{
    OpenBoard();
    EXPECT_FALSE(Visible("rulelist"));
    EXPECT_FALSE(Visible("game_badges"));
    Press("game_rule");
    EXPECT_TRUE(Visible("rulelist"));
    EXPECT_FALSE(Visible("badgeempty1"));
    EXPECT_FALSE(Visible("game_rule"));
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("PrizeListRule"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 18);
    std::string first, last;
    list->GetItemText(0, 0, first);
    list->GetItemText(17, 0, last);
    EXPECT_EQ(first, "  连续上线，会获得更");
    EXPECT_EQ(last, "  次数次日不累加。");
    const STexRect icon = m_pics.GetPic("TreasureHouse\\tip.an");
    // Guards the comparison below: an icon that failed to load would have no width and could match
    // cells without a picture.
    ASSERT_EQ(icon.right - icon.left, 12) << "the starter's rule icon";
    for (int r = 0; r < 18; ++r) {
        // The six rules start at these rows and run over the lines up to the next start; the last
        // one takes rows 12 to 17. A change of the wrapping moves these starts.
        const bool first = r == 0 || r == 3 || r == 6 || r == 8 || r == 10 || r == 12;
        const Ctl2D::SListCell& cell = list->GetRow(r)->cells[0];
        // A row counts as having the icon only if the picture, its right edge and the flag to use
        // the rectangle all agree, and the other twelve rows must fail this test.
        EXPECT_EQ(cell.picture == icon.handle && cell.picRect.right == icon.right && cell.useRect == 1, first) << r;
    }
    Press("game_badges");
    EXPECT_TRUE(Visible("badgeempty1"));
    EXPECT_FALSE(Visible("rulelist"));
}

TEST_F(TreasureHouse, ClosingAsksForTheBalancesAndTheRecordWhichFillTheOwnRecord)
{
    D* dlg = OpenBoard();
    // This answer has no result in front: the four values are the item in slot 5, the M coins, the
    // G coins and the points, in that order.
    Answer(D::kMsgMoneyAck, Values({7, 300, 40000, 9}));
    const CPlayerInfo* own = m_players.GetOwnInfo();
    EXPECT_EQ(own->m_itemSlots[5].item, 7);
    EXPECT_EQ(own->m_mCoins, 300);
    EXPECT_EQ(own->m_gCoins, 40000);
    EXPECT_EQ(own->m_points2, 9);
    // An answer with two of the four values is dropped as a whole, so the record never holds a
    // mixture of old and new balances.
    Answer(D::kMsgMoneyAck, Values({1, 2}));
    EXPECT_EQ(own->m_mCoins, 300) << "cut short";
    // Emptied so that the first two messages below are the ones sent by closing, with the balances
    // asked for before the record.
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    Press("close");
    Step(500);
    // Both entries are indexed next, so fewer than two must stop the test; further messages are
    // allowed.
    ASSERT_GE(m_net->m_sent.size(), 2u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), D::kMsgMoney);
    EXPECT_EQ(m_net->m_sent[1].GetID(), D::kMsgOwnRecord);
    EXPECT_TRUE(dlg->IsClosed());
}

} // namespace treasure_house_test
