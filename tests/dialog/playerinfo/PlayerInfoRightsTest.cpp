// The card's servant game page: state and data answers, countdowns, prices, pranks, releases,
// rescues and the game's items, against bytes written out here.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include "2DControl/lists/CtlListCtrl.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"

namespace player_info_rights_test {
namespace {

using PlayerInfoTest::Str;

// Appends the low byte first, so 101248 (0x00018B80) goes out as 80 8B 01 00. Each call adds to
// the end, which makes the order of calls the order of fields in the message.
void U32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// 63402: result 0 and the nine values (standing, confusions, bought, rescues, bought, confusion
// potions, sober potions, two more).
std::vector<uint8_t> State(std::vector<uint32_t> values)
{
    // Fills a short list up with zeros, so State({2}) means standing 2 and eight zero values. The
    // body is 40 bytes long whatever the caller passes.
    values.resize(9);
    std::vector<uint8_t> body = {0, 0, 0, 0};
    for (uint32_t v : values)
        U32(body, v);
    return body;
}

// One news entry. `second` is written only for type 4, which names two players; for other types it
// is left out of the bytes, whatever it holds.
struct SNews {
    uint32_t type;
    std::string first, second;
};

// 63404 for a master (attendants with their seconds) or an attendant (master and countdown).
std::vector<uint8_t> Data(uint32_t interactions, uint32_t capacity, const std::vector<std::pair<std::string, uint32_t>>& attendants,
                          const std::string& master, uint32_t countdown, uint32_t score, uint32_t shields,
                          const std::vector<SNews>& news)
{
    std::vector<uint8_t> body = {0, 0, 0, 0};
    U32(body, interactions);
    U32(body, capacity);
    U32(body, uint32_t(attendants.size()));
    for (const auto& [name, seconds] : attendants) {
        Str(body, name);
        U32(body, seconds);
    }
    // Nothing in the body marks whether this pair is present. The tests therefore answer 63402
    // first, with standing 2 before a list of attendants and standing 3 before a master.
    if (!master.empty()) {
        Str(body, master);
        U32(body, countdown);
    }
    U32(body, 0); // the counter
    U32(body, score);
    U32(body, shields);
    U32(body, uint32_t(news.size()));
    for (const SNews& n : news) {
        U32(body, n.type);
        Str(body, n.first);
        if (n.type == 4)
            Str(body, n.second);
    }
    return body;
}

// Every test feeds answers to an open card and then reads its controls and requests. Sent(id)
// counts over the whole test, so an unchanged size after a later step means that step sent
// nothing.
class Rights : public PlayerInfoTest::PlayerInfo {
protected:
    // Answers an open notice. The button is made visible first so the click does not depend on the
    // notice having shown it, and the notice is closed at once so a later NoticeText() cannot read
    // this one.
    void Reply(const char* button)
    {
        Ctl(button)->SetVisible(true);
        Click(button);
        m_ui->CloseNoticeNow();
    }
    std::vector<std::string> News(const char* list) { return ListRows(list); }
    // A master with two attendants ("amy" 100 s, "cat" 50 s), three slots and a day's counts.
    void Master(uint32_t interactions = 1)
    {
        // The order matters: the standing 2 from 63402 comes before the 63404 body, which is built
        // in the master's form.
        Open("me");
        Answer(63402, State({2, 3, 0, 2, 0, 4, 5}));
        Answer(63404, Data(interactions, 3, {{"amy", 100}, {"cat", 50}}, "", 0, 800, 2, {}));
    }
};

TEST_F(Rights, TheStateAsksForTheDataAndShowsTheCounts)
{
    Open("me");
    Answer(63402, State({3, 7, 1, 2, 0, 4, 5}));
    ASSERT_EQ(Sent(63403).size(), 1u);
    EXPECT_TRUE(Sent(63403)[0].empty());
    EXPECT_EQ(FlagOf(63403), 0);
    EXPECT_EQ(Text("ConfuseNum"), "7");
    EXPECT_EQ(Text("RescueNum"), "2");
    EXPECT_TRUE(Enabled("Curse")); // an attendant may curse
    Answer(63402, {1, 0, 0, 0});   // refused: nothing
    Answer(63402, {0, 0, 0, 0, 2}); // cut short: nothing
    EXPECT_EQ(Sent(63403).size(), 1u);
    // The cut body began its first value with 2, so a standing still at 3 shows that no part of it
    // was taken over.
    EXPECT_EQ(m_dlg->GetRightsGame().Standing(), 3);
}

TEST_F(Rights, AMastersDataFillsRowsNewsAndCountsAndReportsATimeRunOut)
{
    Open("me");
    Answer(63402, State({2, 3, 0, 2, 0, 4, 5}));
    // "cat" arrives with 0 seconds left, which makes the card report that name in 63435 below.
    // Type 99 has no text of its own, yet it still takes a row, an empty one.
    Answer(63404, Data(1, 3, {{"amy", 100}, {"cat", 0}}, "", 0, 800, 2,
                       {{2, "amy", ""}, {4, "cat", "dan"}, {36, "boss", ""}, {99, "x", ""}}));
    EXPECT_TRUE(Enabled("Torment0"));
    EXPECT_TRUE(Enabled("Release1"));
    // The capacity is three but only two attendants came, so the third row stays off while adding
    // another is still possible.
    EXPECT_FALSE(Enabled("Torment2"));
    EXPECT_EQ(Text("MyAttendantsNum"), "2/3");
    EXPECT_EQ(Text("InteractiveNum"), "1");
    EXPECT_EQ(Text("score"), "800");
    EXPECT_TRUE(Enabled("change"));
    EXPECT_TRUE(Enabled("Attendantadd"));
    // The three item counts come from two answers: 2 is the shields of 63404, while 5 and 4 are
    // the sober and confusion potions of 63402, which carries them in the opposite order.
    EXPECT_EQ(Text("buynum1"), "拥有此道具2个");
    EXPECT_EQ(Text("buynum2"), "拥有此道具5个");
    EXPECT_EQ(Text("buynum3"), "拥有此道具4个");
    EXPECT_EQ(News("MyInteractive"), (std::vector<std::string>{"【迷惑】你成功迷惑amy成为你的侍从。", "【解救】dan解救了你的侍从cat。",
                                                               "【互动boss请你看恐怖电影，吓的你屁滚尿流。boss经验+1000", ""}));
    ASSERT_EQ(Sent(63435).size(), 1u);
    EXPECT_EQ(Sent(63435)[0], (std::vector<uint8_t>{3, 0, 'c', 'a', 't'}));
    // Six interactions: every row off after the next data.
    Answer(63404, Data(6, 3, {{"amy", 100}, {"cat", 50}}, "", 0, 10, 2, {}));
    for (const char* row : {"Torment0", "Torment1", "Release0"})
        EXPECT_FALSE(Enabled(row)) << row;
    EXPECT_FALSE(Enabled("change"));
    // A count larger than the body reads what is there.
    std::vector<uint8_t> huge = Data(1, 3, {{"amy", 100}}, "", 0, 10, 2, {});
    // Bytes 12 and 13 are the low half of the attendant count, after the result, interactions and
    // capacity of four bytes each. The count becomes 65535 while a single attendant follows.
    huge[12] = 0xFF;
    huge[13] = 0xFF;
    Answer(63404, huge);
    // Two is the size left by the previous answer; had the cut body been applied, its one "amy"
    // would have replaced them.
    EXPECT_EQ(m_dlg->GetRightsGame().attendants.size(), 2u); // the cut body changed nothing
}

// The refresh 63438 as its bytes go: the result, the nine state values, then the interactions,
// the capacity, the attendants and the counter; no heart score follows, and the one shown stays.
TEST_F(Rights, TheRefreshReadsTheStateAndTheDataUpToTheCounter)
{
    Master();
    EXPECT_EQ(Text("score"), "800");
    const std::vector<uint8_t> body = {
        0, 0, 0, 0,                                  // result
        2, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0,          // master, 6 confusions, none bought
        1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,          // 1 rescue, none bought, 3 confusion potions
        4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          // 4 sober potions, two kept values
        2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0,          // 2 interactions, capacity 4, one attendant
        3, 0, 'b', 'o', 'b', 90, 0, 0, 0,            // bob, 90 seconds left
        0, 0, 0, 0,                                  // the counter
    };
    Answer(63438, body);
    EXPECT_EQ(Text("ConfuseNum"), "6");
    EXPECT_EQ(Text("RescueNum"), "1");
    EXPECT_EQ(Text("InteractiveNum"), "2");
    EXPECT_EQ(Text("MyAttendantsNum"), "1/4");
    // The list is replaced and not added to: "amy" and "cat" from Master() are gone.
    EXPECT_EQ(m_dlg->GetRightsGame().attendants, (std::vector<std::string>{"bob"}));
    EXPECT_EQ(Text("score"), "800");
}

TEST_F(Rights, AnAttendantsCountdown)
{
    Open("me");
    Answer(63402, State({3}));
    struct SCase {
        uint32_t seconds;
        const char* text;
    };
    // The texts for 3599, 59 and 3661 are those of one second more: 59 reads as a full minute,
    // 00:01:00, and 3661 as 01:01:02.
    const SCase cases[] = {{3599, "01:00:00"}, {59, "00:01:00"}, {3661, "01:01:02"}, {152500, "42:20:41"}};
    for (const SCase& c : cases) {
        Answer(63404, Data(0, 3, {}, "boss", c.seconds, 0, 0, {}));
        EXPECT_EQ(Text("FledCountdown"), c.text) << c.seconds;
    }
    // 0: empty, reported once.
    Answer(63404, Data(0, 3, {}, "boss", 0, 0, 0, {}));
    EXPECT_EQ(Text("FledCountdown"), "");
    EXPECT_EQ(Sent(63433).size(), 1u);
    Answer(63439, {0, 0, 0, 0, 5, 0, 0, 0});
    EXPECT_EQ(Text("score"), "5");
    EXPECT_EQ(Sent(63433).size(), 1u);
    // Once the end has been reported, the countdown holds this marker, and the 63439 above did not
    // cause a second 63433.
    EXPECT_EQ(m_dlg->GetRightsGame().masterSeconds, SRightsGame::kMarkedGone);
}

TEST_F(Rights, PricesGrowWithTheDaysPurchases)
{
    struct SCase {
        uint32_t bought;
        const char* confuse;
        const char* rescue;
    };
    // The text names the coming purchase, one more than the count already bought: 3 bought reads
    // as the 4th. The price is not simply 5000 times that number, since the 4th costs 30000.
    const SCase cases[] = {
        {0, "这是你今天第1次购买迷惑次数，是否花费5000G币购买一次", "这是你今天第1次购买解救次数，是否花费5000G币购买一次"},
        {3, "这是你今天第4次购买迷惑次数，是否花费30000G币购买一次", "这是你今天第4次购买解救次数，是否花费30000G币购买一次"},
        {5, "这是你今天第6次购买迷惑次数，是否花费50000G币购买一次", "这是你今天第6次购买解救次数，是否花费50000G币购买一次"},
    };
    Open("me");
    for (const SCase& c : cases) {
        // The same count goes into the third and fifth values, the purchases of confusions and of
        // rescues, so one answer serves both buttons.
        Answer(63402, State({2, 1, c.bought, 1, c.bought}));
        Click("Confuseadd");
        EXPECT_EQ(NoticeText(), c.confuse);
        m_ui->CloseNoticeNow();
        Click("Rescueadd");
        EXPECT_EQ(NoticeText(), c.rescue);
        m_ui->CloseNoticeNow();
    }
    Click("Confuseadd");
    Reply("Dialog-Yes");
    EXPECT_EQ(Sent(63411).size(), 1u);
    Answer(63412, {0, 0, 0, 0});
    // The count goes from 1 to 2 on the answer with result 0. The next answer is result -1, which
    // brings a notice instead.
    EXPECT_EQ(Text("ConfuseNum"), "2");
    Answer(63412, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "G币不足呀，无法添加");
}

TEST_F(Rights, PranksAndReleasesActOnTheChosenRow)
{
    Master();
    Click("Torment1");
    ASSERT_EQ(Sent(63417).size(), 1u);
    const std::vector<uint8_t> prank = Sent(63417)[0];
    // Two bytes of length, three of the name and four of the action.
    ASSERT_EQ(prank.size(), 9u);
    EXPECT_EQ(std::vector<uint8_t>(prank.begin(), prank.begin() + 5), (std::vector<uint8_t>{3, 0, 'c', 'a', 't'}));
    // Puts the action together from its low byte up. The top byte is widened to unsigned before
    // the shift, because shifting it as an int could reach the sign bit.
    const uint32_t action = prank[5] | prank[6] << 8 | prank[7] << 16 | uint32_t(prank[8]) << 24;
    // Only the range is checked, so any of the ten actions from 11 to 20 passes.
    EXPECT_GE(action, 11u);
    EXPECT_LE(action, 20u);
    Answer(63418, {0, 0, 0, 0});
    // The answer carries only a result, so the raised count and the news row naming "cat" rest on
    // the row chosen by the earlier click.
    EXPECT_EQ(Text("InteractiveNum"), "2");
    ASSERT_EQ(News("MyInteractive").size(), 1u);
    EXPECT_NE(News("MyInteractive")[0].find("cat"), std::string::npos);
    Answer(63418, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "侍从也是人啊，您稍微消停会儿吧。");
    m_ui->CloseNoticeNow();
    // A row past the list sends nothing.
    Click("Torment2");
    EXPECT_EQ(Sent(63417).size(), 1u);
    // Releasing "amy": the list, the rows and the count follow.
    Click("Release0");
    ASSERT_EQ(Sent(63419).size(), 1u);
    EXPECT_EQ(Sent(63419)[0], (std::vector<uint8_t>{3, 0, 'a', 'm', 'y'}));
    Answer(63420, {0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "你的奴隶已经释放了");
    m_ui->CloseNoticeNow();
    EXPECT_EQ(m_dlg->GetRightsGame().attendants, (std::vector<std::string>{"cat"}));
    EXPECT_EQ(Text("MyAttendantsNum"), "1/3");
    // With "amy" gone, "cat" moves up to the first row, so that row stays on and the second goes
    // off.
    EXPECT_TRUE(Enabled("Torment0"));
    EXPECT_FALSE(Enabled("Torment1"));
    EXPECT_EQ(News("MyInteractive").back(), "【释放】你大发慈悲释放了你的侍从amy");
    // A second answer without a chosen attendant changes nothing.
    Answer(63420, {0, 0, 0, 0});
    EXPECT_EQ(m_dlg->GetRightsGame().attendants.size(), 1u);
}

TEST_F(Rights, ReleasingTheOnlyAttendant)
{
    Open("me");
    Answer(63402, State({2}));
    Answer(63404, Data(6, 3, {{"amy", 100}}, "", 0, 0, 0, {}));
    Click("Release0"); // disabled on screen at six interactions; the click still names the row
    Answer(63420, {0, 0, 0, 0});
    m_ui->CloseNoticeNow();
    EXPECT_EQ(Text("MyAttendantsNum"), "0/3");
    EXPECT_TRUE(Enabled("Attendantadd"));
    for (const char* row : {"Torment0", "Release0", "Torment1"})
        EXPECT_FALSE(Enabled(row)) << row;
}

TEST_F(Rights, RescuePagesAndTheRescueAnswer)
{
    Open("me");
    // Standing 1, three rescues and two sober potions; the rescue below lowers both counts by one.
    Answer(63402, State({1, 0, 0, 3, 0, 0, 2}));
    Click("RescueBT");
    Click("CaptureBT");
    Click("RescueBT");
    EXPECT_EQ(Sent(63423).size(), 1u); // once in the card's life
    std::vector<uint8_t> list = {0, 0, 0, 0};
    U32(list, 10);
    for (int i = 0; i < 10; ++i) {
        Str(list, "f" + std::to_string(i));
        Str(list, "n" + std::to_string(i));
    }
    U32(list, 1);
    U32(list, 1);
    Str(list, "f0");
    Str(list, "boss");
    Answer(63424, list);
    // A page holds nine friends, friend0 to friend8, so the ten sent here need two pages and "f9"
    // stands alone on the second.
    EXPECT_EQ(Text("friend8"), "f8");
    EXPECT_EQ(Text("Nobility0"), "n0");
    EXPECT_FALSE(Enabled("LCBT"));
    EXPECT_TRUE(Enabled("RCBT"));
    EXPECT_EQ(News("FriendInteractive"), (std::vector<std::string>{"【迷惑】你的好友f0被boss迷惑成为他的侍从。"}));
    Click("RCBT");
    EXPECT_EQ(Text("friend0"), "f9");
    EXPECT_FALSE(Enabled("UseProps1"));
    // The row counts from the start of the page: the first row of the second page is the tenth
    // friend, and the request must name "f9", not "f0".
    Click("UseProps0");
    ASSERT_EQ(Sent(63425).size(), 1u);
    EXPECT_EQ(Sent(63425)[0], (std::vector<uint8_t>{2, 0, 'f', '9'}));
    Answer(63426, {0xFC, 0xFF, 0xFF, 0xFF}); // -4: nothing
    EXPECT_EQ(m_dlg->GetRightsGame().rescueFriends.size(), 10u);
    Answer(63426, {0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "您成功解救了好友");
    m_ui->CloseNoticeNow();
    EXPECT_EQ(Text("RescueNum"), "2");
    // The rescued friend leaves the list. Nine friends fit one page, so the view falls back from
    // page two to page one and both arrows go off.
    EXPECT_EQ(Text("RCLB"), "1");
    EXPECT_EQ(Text("LCLB"), "1");
    EXPECT_FALSE(Enabled("RCBT"));
    EXPECT_FALSE(Enabled("LCBT"));
    EXPECT_EQ(Text("friend8"), "f8");
    EXPECT_EQ(Text("buynum2"), "拥有此道具1个");
    EXPECT_EQ(News("MyInteractive").back(), "【解救】你大发慈悲解救了奄奄一息的f9。");
    Answer(63426, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "对方不是奴隶");
}

TEST_F(Rights, TheGamesItems)
{
    Master();
    CSecurityPassword* password = CSecurityPassword::Instance();
    // The password object is reached through Instance() and not through the fixture, so its state
    // is set here instead of relying on what ran before. With no password set, the single click
    // below sends the purchase.
    password->Restart();
    password->m_hasPassword = 0;
    Click("buybutton2");
    ASSERT_EQ(Sent(5002).size(), 1u);
    EXPECT_EQ(Sent(5002)[0], (std::vector<uint8_t>{0x80, 0x8B, 0x01, 0x00, 0, 0, 0, 0, 0, 0})); // 101248
    EXPECT_EQ(FlagOf(5002), 1);
    struct SCase {
        std::vector<uint8_t> body;
        const char* text;
    };
    const SCase cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0x7E, 0x8B, 0x01, 0x00}, "购买金刚罩成功"}, // 101246
        {{0xFD, 0xFF, 0xFF, 0xFF}, "G币/M币/积分不足 请检查"},
        {{0xD9, 0xFF, 0xFF, 0xFF}, "当前已经是VIP了,不能购买该卡"},
    };
    for (const SCase& c : cases) {
        Answer(5003, c.body);
        EXPECT_EQ(NoticeText(), c.text);
        m_ui->CloseNoticeNow();
    }
    // The shields went from 2 to 3 with the one success; the two refusals left the count alone.
    EXPECT_EQ(Text("buynum1"), "拥有此道具3个");
    Answer(5003, {0xEC, 0xFF, 0xFF, 0xFF}); // -20: silent
    EXPECT_EQ(NoticeText(), "<none>");
}

} // namespace
} // namespace player_info_rights_test
