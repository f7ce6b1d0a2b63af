// The rights game dialog driven as a person does, with the server's answers written out here:
// the status and state answers, the countdowns on a fake clock, the interactions and their log
// lines, the rescue pages, the purchases and the event log's tables.
#include <gtest/gtest.h>

#include "2DControl/lists/CtlListCtrl.h"
#include "EventDlgFixture.h"
#include "dialog/events/RightsGameDlg.h"
#include "net/Msg.h"
#include "system/base/RuntimeRand.h"

namespace rights_game_test {
namespace {

using LobbyDlgTest::Str;
using Bytes = std::vector<uint8_t>;
using D = CRightsGameDlg;

void U32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// 63402: result 0, status, charms left, bought, rescues left, bought, charm potions, sobering
// potions and two unused values.
Bytes Status(uint32_t status, uint32_t charmsBought = 0, uint32_t charms = 3)
{
    Bytes b(4, 0);
    for (uint32_t v : {status, charms, charmsBought, 2u, 0u, 4u, 5u, 0u, 0u})
        U32(b, v);
    return b;
}

struct SEvent {
    uint32_t kind;
    std::string name, second;
};

struct SState {
    uint32_t interactions = 1, slots = 3;
    std::vector<std::pair<std::string, uint32_t>> attendants;
    std::string noble;
    uint32_t fled = 0, shield = 0, score = 800, shields = 1;
    std::vector<SEvent> events;
};

// 63404 as a noble (attendants) or an attendant (noble and countdown) receives it.
Bytes State(const SState& s)
{
    Bytes b(4, 0);
    U32(b, s.interactions);
    U32(b, s.slots);
    U32(b, uint32_t(s.attendants.size()));
    for (const auto& [name, left] : s.attendants) {
        Str(b, name);
        U32(b, left);
    }
    if (!s.noble.empty()) {
        Str(b, s.noble);
        U32(b, s.fled);
    }
    U32(b, s.shield);
    U32(b, s.score);
    U32(b, s.shields);
    U32(b, uint32_t(s.events.size()));
    for (const SEvent& e : s.events) {
        U32(b, e.kind);
        Str(b, e.name);
        if (e.kind == 4)
            Str(b, e.second);
    }
    return b;
}

// 63424: friends with their nobles, then the friends' log.
Bytes Friends(int count, const std::vector<SEvent>& events = {})
{
    Bytes b(4, 0);
    U32(b, uint32_t(count));
    for (int i = 0; i < count; ++i) {
        Str(b, "f" + std::to_string(i));
        Str(b, "n" + std::to_string(i));
    }
    U32(b, uint32_t(events.size()));
    for (const SEvent& e : events) {
        U32(b, e.kind);
        Str(b, e.name);
        if (e.kind < 10)
            Str(b, e.second);
    }
    return b;
}

Bytes Result(int32_t result)
{
    Bytes b;
    U32(b, uint32_t(result));
    return b;
}

class RightsGame : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("RightsGame\\", 0));
        ResetCurrentPackage();
        D::SetClock([this] { return m_seconds; });
    }
    void TearDown() override
    {
        D::SetClock(nullptr);
        EventDlg::TearDown();
    }
    D* OpenNoble(const SState& state)
    {
        D* dlg = Open<D>();
        Answer(rights_msg::kState, Status(2));
        Answer(rights_msg::kDataAck, State(state));
        return dlg;
    }
    // One more second on the dialog's clock, and a frame.
    void Seconds(int n)
    {
        m_seconds += n;
        Frames(20);
    }
    std::vector<std::string> Lines(const char* list) { return ListRows(list); }
    // The question's yes, clicked once the box is up.
    void AnswerYes()
    {
        Frames(300);
        Press("Dialog-Yes");
        Frames(300);
    }
    int64_t m_seconds = 1700000000;
};

TEST_F(RightsGame, CreateAsksForTheStatusWithThePagesAsTheyStart)
{
    Open<D>();
    ASSERT_EQ(Sent(rights_msg::kPage).size(), 1u);
    EXPECT_TRUE(Sent(rights_msg::kPage)[0].empty());
    EXPECT_EQ(FlagOf(rights_msg::kPage), 0);
    EXPECT_TRUE(Visible("WinCapture"));
    EXPECT_FALSE(Visible("WinRescue"));
    EXPECT_FALSE(Visible("WinHelp"));
    EXPECT_FALSE(Visible("WinXinzi"));
    EXPECT_FALSE(Visible("JGZleft"));
    for (const char* off : {"CaptureBT", "Attendantadd", "Curse", "Torment0", "Release2", "UseProps0", "UseProps8"})
        EXPECT_FALSE(Enabled(off)) << off;
    EXPECT_TRUE(Enabled("RescueBT"));
    // The help covers the pages; its close brings them back.
    Press("Help");
    EXPECT_TRUE(Visible("WinHelp"));
    EXPECT_FALSE(Enabled("WinCapture"));
    Press("helpclose");
    EXPECT_FALSE(Visible("WinHelp"));
    EXPECT_TRUE(Enabled("WinCapture"));
}

TEST_F(RightsGame, TheNobleStatusAsksForTheStateAndTheStateFillsTheRows)
{
    Open<D>();
    Answer(rights_msg::kState, Status(2));
    ASSERT_EQ(Sent(rights_msg::kData).size(), 1u);
    EXPECT_TRUE(ShowsPicture("Crown", D::kCrownGray));
    EXPECT_FALSE(Enabled("Curse"));
    EXPECT_TRUE(Enabled("AllUserList"));
    EXPECT_EQ(Text("ConfuseNum"), "3");
    SState s;
    s.attendants = {{"amy", 7200}, {"cat", 300}};
    s.events = {{2, "amy", ""}, {4, "cat", "dan"}, {12, "cat", ""}, {77, "x", ""}};
    Answer(rights_msg::kDataAck, State(s));
    EXPECT_TRUE(Enabled("Torment0"));
    EXPECT_TRUE(Enabled("Release1"));
    EXPECT_FALSE(Enabled("Torment2"));
    EXPECT_FALSE(Enabled("Release2"));
    EXPECT_TRUE(Enabled("Attendantadd"));
    EXPECT_EQ(Text("InteractiveNum"), "1");
    EXPECT_EQ(Text("MyAttendantsNum"), "2/3");
    EXPECT_EQ(Text("score"), "800");
    EXPECT_EQ(Text("buynum1"), "拥有此道具1个");
    EXPECT_EQ(Text("buynum2"), "拥有此道具5个");
    EXPECT_EQ(Text("buynum3"), "拥有此道具4个");
    EXPECT_EQ(Lines("MyInteractive"), (std::vector<std::string>{"【迷惑】你成功迷惑amy成为你的侍从。", "【解救】dan解救了你的侍从cat。",
                                                                 "【互动】你让cat为你做足底按摩，他被熏得半死。你经验+1000", ""}));
    EXPECT_EQ(Lines("AllUserList"), (std::vector<std::string>{"amy", "cat"}));
    // Six interactions done: every row is off.
    s.interactions = 6;
    s.attendants.clear();
    s.events.clear();
    Answer(rights_msg::kDataAck, State(s));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Enabled(("Torment" + std::to_string(i)).c_str())) << i;
        EXPECT_FALSE(Enabled(("Release" + std::to_string(i)).c_str())) << i;
    }
}

TEST_F(RightsGame, ScoreAndSlotsSetTheirButtons)
{
    SState s;
    s.score = 749;
    s.slots = 7;
    OpenNoble(s);
    EXPECT_FALSE(Enabled("change"));
    EXPECT_FALSE(Enabled("Attendantadd"));
    Bytes score = Result(0);
    U32(score, 750);
    Answer(rights_msg::kScoreAck, score);
    EXPECT_TRUE(Enabled("change"));
    EXPECT_EQ(Text("score"), "750");
    Press("change");
    EXPECT_EQ(Sent(rights_msg::kHeartExchange).size(), 1u);
    score = Result(0);
    U32(score, 749);
    Answer(rights_msg::kScoreAck, score);
    EXPECT_FALSE(Enabled("change"));
}

TEST_F(RightsGame, TheAttendantsCountdownSendsItsLossOnce)
{
    SState s;
    s.attendants = {{"amy", 1}, {"cat", 100}};
    auto* dlg = OpenNoble(s);
    EXPECT_TRUE(Sent(rights_msg::kAttendantGone).empty());
    Seconds(1); // less than two seconds: no tick
    EXPECT_EQ(dlg->Game().attendantSeconds[0], 1u);
    Seconds(1);
    EXPECT_EQ(dlg->Game().attendantSeconds[0], 0u);
    EXPECT_EQ(dlg->Game().attendantSeconds[1], 99u);
    Seconds(2);
    for (int i = 0; i < 5; ++i)
        Seconds(2);
    ASSERT_EQ(Sent(rights_msg::kAttendantGone).size(), 1u);
    EXPECT_EQ(Sent(rights_msg::kAttendantGone)[0], (Bytes{3, 0, 'a', 'm', 'y'}));
    EXPECT_EQ(FlagOf(rights_msg::kAttendantGone), 0);
    EXPECT_EQ(dlg->Game().attendantSeconds[0], D::kNone);
    // Its answer names him, empties the role's lists and starts again.
    Bytes lost = Result(0);
    Str(lost, "amy");
    Answer(rights_msg::kAttendantGoneAck, lost);
    EXPECT_EQ(NoticeText(), "你的侍从amy脱离了你的控制");
    EXPECT_TRUE(Lines("AllUserList").empty());
    EXPECT_TRUE(dlg->Game().attendants.empty());
    EXPECT_EQ(Sent(rights_msg::kPage).size(), 2u);
}

TEST_F(RightsGame, TheShieldAndTheFledCountdownAsTheyArrive)
{
    struct {
        uint32_t sent, kept;
    } shields[] = {{201, 161}, {200, 200}, {59, 59}};
    for (const auto& c : shields) {
        SState s;
        s.shield = c.sent;
        auto* dlg = OpenNoble(s);
        EXPECT_EQ(dlg->Game().counter, c.kept) << c.sent;
        Close();
    }
    // Below 60 the shield is gone by the next frame; above, it runs down a unit a tick.
    SState s;
    s.shield = 59;
    auto* dlg = OpenNoble(s);
    Frames(10);
    EXPECT_EQ(dlg->Game().counter, 0u);
    Seconds(2);
    EXPECT_FALSE(Visible("JGZleft"));
    Close();
    s.shield = 3661 + 40 + 1;
    dlg = OpenNoble(s);
    Seconds(2);
    EXPECT_TRUE(Visible("JGZleft"));
    EXPECT_EQ(Text("JGZleft"), "金刚罩倒计时:01:01:02");
    Close();
    // An attendant: the fled countdown arrives less 60 and shows rounded up.
    dlg = Open<D>();
    Answer(rights_msg::kState, Status(3));
    EXPECT_TRUE(ShowsPicture("Crown", D::kCrownBright));
    EXPECT_TRUE(Enabled("Curse"));
    SState a;
    a.noble = "boss";
    a.fled = 152420;
    Answer(rights_msg::kDataAck, State(a));
    EXPECT_EQ(dlg->Game().masterSeconds, 152360u);
    EXPECT_EQ(Text("MyNobility"), "boss");
    EXPECT_EQ(Text("FledCountdown"), "42:19:21");
    Close();
    // A countdown of 0 reports the escape once.
    dlg = Open<D>();
    Answer(rights_msg::kState, Status(3));
    a.fled = 0;
    Answer(rights_msg::kDataAck, State(a));
    Seconds(2);
    Seconds(2);
    EXPECT_EQ(Sent(rights_msg::kMasterGone).size(), 1u);
    EXPECT_EQ(Text("FledCountdown"), "");
}

TEST_F(RightsGame, ATormentSendsItsKindAndItsAnswerWritesTheLine)
{
    SState s;
    s.attendants = {{"amy", 7200}, {"cat", 300}};
    OpenNoble(s);
    Press("Torment1");
    Press("Torment1"); // in the same second: the same kind
    const auto sent = Sent(rights_msg::kTorment);
    ASSERT_EQ(sent.size(), 2u);
    CRuntimeRand rand{uint32_t(m_seconds)};
    const uint32_t kind = 11 + uint32_t(rand.Next() % 10);
    Bytes expected;
    Str(expected, "cat");
    U32(expected, kind);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(sent[1], expected);
    Answer(rights_msg::kTormentAck, Result(0));
    EXPECT_EQ(Text("InteractiveNum"), "2");
    SRightsNews line{kind, "cat", ""};
    EXPECT_EQ(Lines("MyInteractive").back(), RightsNewsLine(line));
    Answer(rights_msg::kTormentAck, Result(-2));
    EXPECT_EQ(NoticeText(), "侍从也是人啊，您稍微消停会儿吧。");
    m_ui->CloseNoticeNow();
    // A release, then an answer that empties the list: the late release changes nothing.
    Press("Release0");
    ASSERT_EQ(Sent(rights_msg::kRelease).size(), 1u);
    EXPECT_EQ(Sent(rights_msg::kRelease)[0], (Bytes{3, 0, 'a', 'm', 'y'}));
    Answer(rights_msg::kMasterGoneAck, Result(0));
    Answer(rights_msg::kReleaseAck, Result(0));
    EXPECT_TRUE(Lines("MyInteractive").empty());
}

TEST_F(RightsGame, TheReleaseTakesTheAttendantOut)
{
    SState s;
    s.attendants = {{"amy", 7200}, {"cat", 300}};
    auto* dlg = OpenNoble(s);
    Press("Release0");
    Answer(rights_msg::kReleaseAck, Result(0));
    EXPECT_EQ(NoticeText(), "你的奴隶已经释放了");
    EXPECT_EQ(Lines("MyInteractive").back(), "【释放】你大发慈悲释放了你的侍从amy");
    EXPECT_EQ(dlg->Game().attendants, (std::vector<std::string>{"cat"}));
    EXPECT_EQ(Lines("AllUserList"), (std::vector<std::string>{"cat"}));
    EXPECT_EQ(Text("MyAttendantsNum"), "1/3");
    EXPECT_FALSE(Enabled("Torment1"));
}

TEST_F(RightsGame, TheFifthCharmAsksFiftyThousandAndTheYesSends)
{
    const struct {
        uint32_t bought;
        const char* text;
    } cases[] = {{0, "这是你今天第1次购买迷惑次数，是否花费5000G币购买一次"},
                 {3, "这是你今天第4次购买迷惑次数，是否花费30000G币购买一次"},
                 {4, "这是你今天第5次购买迷惑次数，是否花费50000G币购买一次"},
                 {7, "这是你今天第8次购买迷惑次数，是否花费50000G币购买一次"}};
    for (const auto& c : cases) {
        Open<D>();
        Answer(rights_msg::kState, Status(2, c.bought));
        Press("Confuseadd");
        EXPECT_EQ(NoticeText(), c.text);
        Close();
        m_ui->CloseNoticeNow();
    }
    Open<D>();
    Answer(rights_msg::kState, Status(2, 4));
    Press("Confuseadd");
    AnswerYes();
    EXPECT_EQ(Sent(rights_msg::kBuyConfuse).size(), 1u);
    Answer(rights_msg::kBuyConfuseAck, Result(0));
    EXPECT_EQ(Text("ConfuseNum"), "4");
    Answer(rights_msg::kBuyConfuseAck, Result(-1));
    EXPECT_EQ(NoticeText(), "G币不足呀，无法添加");
}

TEST_F(RightsGame, TenFriendsGiveTwoPagesAndNineOne)
{
    Open<D>();
    Answer(rights_msg::kState, Status(2));
    Press("RescueBT");
    Press("CaptureBT");
    Press("RescueBT");
    EXPECT_EQ(Sent(rights_msg::kRescueList).size(), 1u); // once in the dialog's life
    Answer(rights_msg::kRescueListAck, Friends(9));
    EXPECT_FALSE(Enabled("RCBT"));
    EXPECT_EQ(Text("RCLB"), "1");
    for (int count : {10, 18}) {
        Answer(rights_msg::kRescueListAck, Friends(count));
        EXPECT_TRUE(Enabled("RCBT")) << count;
        EXPECT_FALSE(Enabled("LCBT"));
        EXPECT_EQ(Text("RCLB"), "2");
    }
    Answer(rights_msg::kRescueListAck, Friends(10));
    Press("RCBT");
    EXPECT_EQ(Text("LCLB"), "2");
    EXPECT_EQ(Text("friend0"), "f9");
    EXPECT_EQ(Text("Nobility0"), "n9");
    EXPECT_TRUE(Enabled("UseProps0"));
    EXPECT_FALSE(Enabled("UseProps1"));
    EXPECT_FALSE(Enabled("RCBT"));
    EXPECT_TRUE(Enabled("LCBT"));
    // The last friend rescued: the list closes up to one page.
    Press("UseProps0");
    ASSERT_EQ(Sent(rights_msg::kRescue).size(), 1u);
    EXPECT_EQ(Sent(rights_msg::kRescue)[0], (Bytes{2, 0, 'f', '9'}));
    Answer(rights_msg::kRescueAck, Result(0));
    EXPECT_EQ(NoticeText(), "您成功解救了好友");
    EXPECT_EQ(Text("RCLB"), "1");
    EXPECT_EQ(Text("LCLB"), "1");
    EXPECT_EQ(Text("friend0"), "f0");
    EXPECT_FALSE(Enabled("LCBT"));
    EXPECT_EQ(Lines("MyInteractive").back(), "【解救】你大发慈悲解救了奄奄一息的f9。");
    EXPECT_EQ(Text("RescueNum"), "1");
    EXPECT_EQ(Text("buynum2"), "拥有此道具4个");
    m_ui->CloseNoticeNow();
    // Ten again, a rescue on the first page: one page is left, and no next page.
    Answer(rights_msg::kRescueListAck, Friends(10));
    EXPECT_TRUE(Enabled("RCBT"));
    Press("UseProps3");
    Answer(rights_msg::kRescueAck, Result(0));
    m_ui->CloseNoticeNow();
    EXPECT_FALSE(Enabled("RCBT"));
    EXPECT_EQ(Text("RCLB"), "1");
    EXPECT_EQ(Text("friend3"), "f4");
    // A later list shortened under the chosen row: the late answer changes nothing.
    Press("UseProps8");
    Answer(rights_msg::kRescueListAck, Friends(2));
    Answer(rights_msg::kRescueAck, Result(0));
    EXPECT_EQ(Text("friend1"), "f1");
}

TEST_F(RightsGame, TheEventLogTables)
{
    // Own kind 4 reads a second name, kind 5 does not.
    for (const auto& [kind, reads] : {std::pair<uint32_t, bool>{4, true}, {5, false}}) {
        Bytes b;
        U32(b, kind);
        Str(b, "one");
        Str(b, "two");
        CMsg msg(1, b.data(), b.size());
        SRightsNews event;
        ASSERT_TRUE(ReadRightsNews(&msg, false, event, kRightsTextMax));
        EXPECT_EQ(event.second, reads ? "two" : "") << kind;
        EXPECT_EQ(msg.GetRemaining(), reads ? 0u : 5u) << kind;
    }
    // A friends' event of kind 10 carries no second name and gives an empty line.
    Bytes b;
    U32(b, 10);
    Str(b, "one");
    CMsg msg(1, b.data(), b.size());
    SRightsNews event;
    ASSERT_TRUE(ReadRightsNews(&msg, true, event, kRightsTextMax));
    EXPECT_EQ(msg.GetRemaining(), 0u);
    EXPECT_EQ(RightsFriendNewsLine(event), "");
    // Own curses (21..30) name the current noble; 63424's kind 9 names the rescuer first, 63432's
    // keeps the order.
    Open<D>();
    Answer(rights_msg::kState, Status(3));
    SState a;
    a.noble = "boss";
    a.fled = 500;
    a.events = {{25, "other", ""}, {36, "boss", ""}};
    Answer(rights_msg::kDataAck, State(a));
    EXPECT_EQ(Lines("MyInteractive"),
              (std::vector<std::string>{"【互动】你给boss哼了首小曲儿，五音不全，害的他暂时性失聪。你经验+1000",
                                        "【互动boss请你看恐怖电影，吓的你屁滚尿流。boss经验+1000"}));
    Answer(rights_msg::kRescueListAck, Friends(1, {{9, "saved", "hero"}, {10, "x", ""}, {1, "f0", "n0"}}));
    EXPECT_EQ(Lines("FriendInteractive"), (std::vector<std::string>{"【解救】hero大发慈悲解救了奄奄一息的saved。", "",
                                                                     "【迷惑】你的好友f0被n0迷惑成为他的侍从。"}));
    Bytes pushed = Result(0);
    U32(pushed, 9);
    Str(pushed, "saved");
    Str(pushed, "hero");
    Answer(rights_msg::kFriendEvent, pushed);
    EXPECT_EQ(Lines("FriendInteractive").back(), "【解救】saved大发慈悲解救了奄奄一息的hero。");
}

TEST_F(RightsGame, BadInputIsDroppedAndLongNamesAreCut)
{
    Open<D>();
    Answer(rights_msg::kState, Status(2));
    // A count past the body stops at the body's end: the attendants read so far are kept.
    Bytes cut = Result(0);
    for (uint32_t v : {1u, 3u, 1000u})
        U32(cut, v);
    Str(cut, "amy");
    U32(cut, 50);
    Answer(rights_msg::kDataAck, cut);
    EXPECT_TRUE(Lines("AllUserList").empty()); // the body then ends before the shield: dropped
    EXPECT_EQ(Text("buynum1"), "拥有此道具0个"); // the labels are shown whatever the answer
    // A 300-byte name is cut to 259 bytes, never inside a two-byte character.
    SState s;
    s.attendants = {{"a" + std::string(298, '\xB0'), 100}};
    s.attendants[0].first.push_back('\xA1');
    Answer(rights_msg::kDataAck, State(s));
    ASSERT_EQ(Lines("AllUserList").size(), 1u);
    EXPECT_EQ(Lines("AllUserList")[0].size(), 259u);
    // Rows past the list do nothing; 5003 for another item shows nothing.
    Click("Torment2");
    EXPECT_TRUE(Sent(rights_msg::kTorment).empty());
    const std::string before = NoticeText();
    Bytes other = Result(0);
    U32(other, 0);
    U32(other, 100001);
    Answer(rights_msg::kBuyItemAck, other);
    EXPECT_EQ(NoticeText(), before);
    Bytes shield = Result(0);
    U32(shield, 0);
    U32(shield, 101246);
    Answer(rights_msg::kBuyItemAck, shield);
    EXPECT_EQ(NoticeText(), "购买金刚罩成功");
    EXPECT_EQ(Text("buynum1"), "拥有此道具2个");
    Answer(rights_msg::kBuyItemAck, Result(-14));
    EXPECT_EQ(NoticeText(), "道具个数达到上限，不能再购买");
}

} // namespace
} // namespace rights_game_test
