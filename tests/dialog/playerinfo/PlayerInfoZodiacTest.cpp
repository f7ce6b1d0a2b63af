// The card's constellation page: 56001 into the record and the page, the stars of a sign, the
// guardian and angel requests, a star lit, the trials (56006 to 56011) and the answers 56014 and
// 56016, against bytes written out here.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include <array>

#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"

namespace player_info_zodiac_test {
namespace {

using PlayerInfoTest::Str;

// A 56001 body: result 0, the name, the last lit stars (given by sign, written in the wire's
// order of signs 8..11, 4..7, 0..3), the passed flags, the summoned value and the spirits.
std::vector<uint8_t> ZodiacBody(const std::string& name, const std::array<uint8_t, 12>& lit,
                                const std::array<uint8_t, 12>& passed, uint8_t summoned, uint32_t spirits)
{
    // Four zero bytes are the 32-bit result, and zero means success. The refused answer in the
    // tests below is just such a field with a 1 in it and nothing after it.
    std::vector<uint8_t> body = {0, 0, 0, 0};
    Str(body, name);
    for (int sign : {8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3})
        body.push_back(lit[size_t(sign)]);
    body.insert(body.end(), passed.begin(), passed.end());
    body.push_back(summoned);
    // The spirits go out as four bytes, low byte first: 123 becomes 7B 00 00 00. They are the last
    // field, so cutting a few bytes off the body damages this number and leaves the signs whole.
    for (int i = 0; i < 4; ++i)
        body.push_back(uint8_t(spirits >> (8 * i)));
    return body;
}

std::vector<uint8_t> I32(int32_t v)
{
    // Low byte first. The top byte is shifted as unsigned, and the casts keep eight bits of each
    // shift, so negative results come out in two's complement: -1 gives four FF bytes and -2 gives
    // FE FF FF FF.
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)};
}

// A sign's byte is the index of its last lit star, not a count, so 0 already means one lit star.
// 255 is the value for a sign with no star lit.
constexpr std::array<uint8_t, 12> kNoneLit = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
constexpr std::array<uint8_t, 12> kNonePassed = {};

// Marks the first signs, counted from sign 0: Passed(5) sets signs 0 to 4 and leaves 5 to 11
// clear. The count must stay within 0 to 12, since the array is indexed without a check.
std::array<uint8_t, 12> Passed(int count)
{
    std::array<uint8_t, 12> flags = {};
    for (int i = 0; i < count; ++i)
        flags[size_t(i)] = 1;
    return flags;
}

class Zodiac : public PlayerInfoTest::PlayerInfo {
protected:
    // Brings the card to a filled constellation page: it opens the card, answers the plain card
    // for the same name, and then sends 56001. The name decides whether the page is the player's
    // own ("me") or another's. A summoned value of 255 means that nothing is out.
    void OpenWith(const std::string& name, const std::array<uint8_t, 12>& lit, const std::array<uint8_t, 12>& passed,
                  uint8_t summoned, uint32_t spirits = 55)
    {
        Open(name);
        AnswerPlainCard(name);
        Answer(56001, ZodiacBody(name, lit, passed, summoned, spirits));
    }
    // Confirms a question. The button is made visible by hand before the click, and the notice is
    // closed at once so that a later NoticeText reads the text of the next notice.
    void Ok()
    {
        Ctl("Dialog-OK")->SetVisible(true);
        Click("Dialog-OK");
        m_ui->CloseNoticeNow();
    }
    // Builds a control name from one or two numbers, such as "Star%d%d" with 0 and 3 for "Star03".
    // It returns a string by value, so a c_str() taken from it is good only within the same full
    // expression.
    std::string S(const char* format, int a, int b = 0) { return pinfo_ui::Numbered(format, a, b); }
};

TEST_F(Zodiac, TheAnswerFillsTheRecordTabsSpiritsAndStars)
{
    std::array<uint8_t, 12> lit = kNoneLit;
    lit[0] = 7; // sign 0 full (eight stars)
    lit[8] = 2; // the wire's first byte
    lit[3] = 1;
    std::array<uint8_t, 12> passed = kNonePassed;
    passed[0] = 1;
    OpenWith("me", lit, passed, 255, 123);
    const CPlayerInfo* record = m_dlg->GetShownRecord();
    // The record is indexed by sign while the wire starts with sign 8. Three different values in
    // signs 8, 0 and 3, one from each group of four, would show a group put in the wrong place.
    EXPECT_EQ(record->m_slotBytesA[8], 2);
    EXPECT_EQ(record->m_slotBytesA[0], 7);
    EXPECT_EQ(record->m_slotBytesA[3], 1);
    EXPECT_EQ(record->m_zodiacValue, 123);
    EXPECT_EQ(Text("elfNum"), "123");
    EXPECT_EQ(Text("starelfNum"), "123");
    EXPECT_TRUE(Visible("ZoTabCheck0"));
    EXPECT_FALSE(Visible("ZoTabGrayCheck0"));
    EXPECT_TRUE(Visible("ZoTabGrayCheck1"));
    EXPECT_TRUE(Visible("ZoCallAngelX"));
    EXPECT_FALSE(Visible("ZoCallAngelD"));
    EXPECT_TRUE(Visible("StarTask"));
    // Sign 0, all eight lit: shown but disabled, lit pictures blinking; it has no ninth star.
    for (int star = 0; star < 8; ++star) {
        EXPECT_TRUE(Visible(S("Star%d%d", 0, star).c_str())) << star;
        EXPECT_FALSE(Enabled(S("Star%d%d", 0, star).c_str())) << star;
        EXPECT_TRUE(Visible(S("StarBG%d%d", 0, star).c_str())) << star;
        EXPECT_TRUE(m_dlg->IsStarBlinking(0, star)) << star;
    }
    // Sign 0 has stars 0 to 7, so the layout holds no control for an index of 8 or 9 and the
    // lookup gives null.
    EXPECT_EQ(Ctl("Star08"), nullptr);
    EXPECT_EQ(Ctl("Star09"), nullptr);
    // Sign 3, two lit: the third offered, the rest hidden, nothing blinking.
    EXPECT_FALSE(Enabled("Star31"));
    EXPECT_TRUE(Visible("StarBG31"));
    EXPECT_TRUE(Visible("Star32"));
    EXPECT_TRUE(Enabled("Star32"));
    EXPECT_TRUE(Visible("Stararrow32"));
    EXPECT_FALSE(Visible("StarBG32"));
    EXPECT_FALSE(Visible("Star33"));
    EXPECT_FALSE(m_dlg->IsStarBlinking(3, 0));
    // Sign 5, none lit: only the first star, with its arrow.
    EXPECT_TRUE(Enabled("Star50"));
    EXPECT_TRUE(Visible("Stararrow50"));
    EXPECT_FALSE(Visible("Star51"));
}

TEST_F(Zodiac, AnswersForOtherPlayersOrCutShortChangeNothing)
{
    OpenWith("me", kNoneLit, kNonePassed, 255, 5);
    std::array<uint8_t, 12> lit = kNoneLit;
    lit[2] = 4;
    Answer(56001, ZodiacBody("stranger", lit, Passed(3), 255, 99));
    std::vector<uint8_t> cut = ZodiacBody("me", lit, Passed(3), 255, 99);
    // Three of the four spirits bytes go, while the signs and flags before them stay readable. The
    // answer must still be dropped as a whole, because applying the readable part would leave 4 in
    // sign 2.
    cut.resize(cut.size() - 3);
    Answer(56001, cut);
    Answer(56001, {1, 0, 0, 0}); // refused
    // These are the values that OpenWith set. Had the stranger's answer or the cut one been taken,
    // sign 2 would read 4, and the stranger's would also put 99 in the spirits.
    EXPECT_EQ(m_dlg->GetShownRecord()->m_slotBytesA[2], 255);
    EXPECT_EQ(Text("elfNum"), "5");
}

TEST_F(Zodiac, AnothersPageHidesTheOwnersButtonsAndLightsNothing)
{
    // All twelve signs are passed, so a missing summon button can't be put down to too few passed
    // signs. What differs from the own page is the name.
    OpenWith("bob", kNoneLit, Passed(12), 255);
    for (const char* hidden : {"StarTask", "StarCall", "StarHide", "ZoCallAngelD", "ZoCallAngelX", "Stararrow00"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    // The clicks go to the controls although the owner's buttons are hidden, so the handlers
    // themselves must refuse: no trial (56006), star (56013) or summon (56015) request may leave.
    Click("ZoTabGrayCheck0");
    Click("Star00");
    Click("ZoCallAngelD");
    Click("StarTask");
    for (uint16_t id : {56006, 56013, 56015})
        EXPECT_TRUE(Sent(id).empty()) << id;
}

TEST_F(Zodiac, GuardianAndAngelRequests)
{
    // The byte sent with 56015 is a sign for its guardian, 12 for the small angel, 13 for the big
    // one and 255 to hide what is out. No sign tab is clicked here, so StarCall works on sign 0,
    // and one passed sign is enough for it.
    struct SCase {
        const char* name;
        int passed;
        uint8_t summoned;
        const char* button;
        std::vector<uint8_t> sent; // empty: nothing sent
        const char* notice;
    };
    const SCase cases[] = {
        {"five passed", 5, 255, "ZoCallAngelX", {}, "你还没有累计通过6个星座的考验，无法召唤星座小天使！"},
        {"six passed", 6, 255, "ZoCallAngelX", {12, 0, 0, 0}, nullptr},
        {"all passed", 12, 255, "ZoCallAngelD", {13, 0, 0, 0}, nullptr},
        {"big angel out", 12, 13, "ZoHideAngelD", {255}, nullptr},
        {"sign passed", 1, 255, "StarCall", {0}, nullptr},
        {"sign not passed", 0, 255, "StarCall", {}, "你还没有通过本星座的考验，无法召唤本星座的守护神！"},
        {"guardian out", 1, 0, "StarHide", {255}, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the dialog and emptying the network log keeps the cases apart. Without this,
        // the check for exactly one 56015 would also count the requests of earlier cases.
        m_dlg.reset();
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        OpenWith("me", kNoneLit, Passed(c.passed), c.summoned);
        // The button is shown by hand, so the case tests what its handler does whatever the page
        // decided about its visibility.
        Ctl(c.button)->SetVisible(true);
        Click(c.button);
        // An empty body stands for a refusal made by the client itself: a notice appears and no
        // request goes out. The notice field is null in the sending cases and is therefore read in
        // this branch alone.
        if (c.sent.empty()) {
            EXPECT_TRUE(Sent(56015).empty());
            EXPECT_EQ(NoticeText(), c.notice);
            m_ui->CloseNoticeNow();
        } else {
            ASSERT_EQ(Sent(56015).size(), 1u);
            EXPECT_EQ(Sent(56015)[0], c.sent);
            EXPECT_EQ(FlagOf(56015), 1);
        }
    }
}

TEST_F(Zodiac, AStarIsLitAfterTheQuestionAndTheAnswerAsksForThePageAgain)
{
    std::array<uint8_t, 12> lit = kNoneLit;
    // Last lit index 1 means that stars 0 and 1 are lit, so Star72, the third star, is the next
    // one that can be lit.
    lit[7] = 1;
    OpenWith("me", lit, kNonePassed, 255);
    Click("ZoTabGrayCheck7");
    EXPECT_EQ(m_dlg->GetZodiacSign(), 7);
    EXPECT_TRUE(Visible("ZoStar"));
    EXPECT_TRUE(Visible("ZoTabWindow7"));
    // The card behind is disabled while the sign's window is open. Closing the sign has to enable
    // it again, which the end of the test checks.
    EXPECT_FALSE(Enabled("WinPlayerInfo"));
    Click("Star72");
    EXPECT_EQ(NoticeText(), "你确定要点亮这颗星星吗？需要消耗24星座精灵。");
    Ok();
    ASSERT_EQ(Sent(56013).size(), 1u);
    EXPECT_EQ(Sent(56013)[0], (std::vector<uint8_t>{7, 2}));
    // Opening the card may already have asked for the page, so the count is taken here and the
    // answer is judged by the difference of one.
    const size_t asked = Sent(56000).size();
    std::vector<uint8_t> lit7 = I32(0);
    // A successful 56014 carries the sign and the star after its result. The failing answer
    // further down is a bare result, so the handler must be able to deal with a body without these
    // two bytes.
    lit7.insert(lit7.end(), {7, 2});
    Answer(56014, lit7);
    ASSERT_EQ(Sent(56000).size(), asked + 1);
    EXPECT_EQ(Sent(56000).back(), (std::vector<uint8_t>{2, 0, 'm', 'e'}));
    Answer(56014, I32(-1));
    EXPECT_EQ(NoticeText(), "对不起，您剩余星座精灵不足以点亮这颗星星！");
    m_ui->CloseNoticeNow();
    // Closing the sign gives the card back.
    Click("ZoZodiacClose");
    EXPECT_FALSE(Visible("ZoStar"));
    EXPECT_TRUE(Enabled("WinPlayerInfo"));
    EXPECT_EQ(m_dlg->GetZodiacSign(), 0);
}

TEST_F(Zodiac, TrialsAskOnlyForFullSigns)
{
    std::array<uint8_t, 12> lit = kNoneLit;
    lit[4] = 9; // Leo full (ten stars)
    lit[5] = 3;
    // Passed(5) covers signs 0 to 4, so sign 4 is already marked as passed and its trial is asked
    // for all the same. What holds back sign 5 is its stars: index 3 means four lit.
    OpenWith("me", lit, Passed(5), 255);
    Click("ZoTabGrayCheck5");
    Click("StarTask");
    EXPECT_EQ(NoticeText(), "本星座的星星没有被全部点亮，无法接受星座考验，请继续收集星座精灵点亮星星！");
    m_ui->CloseNoticeNow();
    EXPECT_TRUE(Sent(56006).empty());
    EXPECT_FALSE(Enabled("ZoTaskAccept"));
    Click("ZoZodiacClose");
    Click("ZoTabGrayCheck4");
    Click("StarTask");
    ASSERT_EQ(Sent(56006).size(), 1u);
    EXPECT_EQ(Sent(56006)[0], (std::vector<uint8_t>{4}));
    // Accepting asks first; the answer asks for the trial again.
    Ctl("ZoTaskAccept")->SetVisible(true);
    // No 56007 answer arrives in this test, and that is the answer which shows and enables this
    // button. It is therefore set up by hand before the click.
    EnableCtl(Ctl("ZoTaskAccept"), true);
    Click("ZoTaskAccept");
    Ok();
    ASSERT_EQ(Sent(56008).size(), 1u);
    EXPECT_EQ(Sent(56008)[0], (std::vector<uint8_t>{4}));
    Answer(56009, I32(0));
    EXPECT_EQ(NoticeText(), "你接受了考验，赶快去努力完成吧！");
    m_ui->CloseNoticeNow();
    // One request came from StarTask and the second from the successful 56009. The 56011 below
    // adds a third.
    EXPECT_EQ(Sent(56006).size(), 2u);
    // Passed as the sixth: the longer text, then the trial and the page again.
    const size_t pages = Sent(56000).size();
    std::vector<uint8_t> pass = I32(0);
    // The byte after the result is the number of signs passed so far. Six is the number from which
    // the small angel can be summoned, hence the second sentence in the expected notice.
    pass.push_back(6);
    Answer(56011, pass);
    EXPECT_EQ(NoticeText(), "恭喜你通过了本星座的考验！你获得了10个星座精灵，你现在可以召唤本星座的守护神了！"
                            "你累计通过了6个星座考验，可以召唤星座小天使！");
    EXPECT_EQ(Sent(56006).size(), 3u);
    EXPECT_EQ(Sent(56000).size(), pages + 1); // no partner
}

TEST_F(Zodiac, TrialAnswers)
{
    Open("me");
    // A 56007 body is the result, the sign, the state and four progress bytes. States 0 and 1 show
    // the accept button, enabled in 0 alone; states 2 and 3 show the OK button, enabled in 2
    // alone. In the Scorpio row the progress bytes 9, 1, 2, 0 give red 0, yellow 2 and zombie 1,
    // so the last three are read backwards and the 9 does not appear.
    struct SCase {
        const char* name;
        std::vector<uint8_t> body;
        const char* info;
        const char* progress;
        const char* state;
        bool acceptShown, acceptEnabled, okShown, okEnabled;
    };
    const SCase cases[] = {
        {"Cancer in progress", {0, 0, 0, 0, 3, 1, 4, 0, 0, 0},
         "巨蟹座非常顾家，必须连续5天，每天家族签到一次，才能完成巨蟹考验！", "已连续4天签到", "进行中", true, false, false, false},
        {"Scorpio's bytes", {0, 0, 0, 0, 7, 0, 9, 1, 2, 0},
         "充满神秘气息的天蝎座，需要进行神秘的炼金考验！成功合成爱心弹头（红）2次，爱心弹头（黄）2次，僵尸弹头1次，即可完成天蝎考验！",
         "已合成0次爱心弹头（红），2次爱心弹头（黄），1次僵尸弹头", "未接受", true, true, false, false},
        {"Aquarius passed", {0, 0, 0, 0, 10, 3, 0, 0, 0, 0},
         "水瓶座是出了名的细心，得分最后一位刚好为2，才可通过考验！", "已完成", "已通过", false, false, true, false},
        {"a sign past the table", {0, 0, 0, 0, 12, 2, 5, 0, 0, 0},
         "水瓶座是出了名的细心，得分最后一位刚好为2，才可通过考验！", "已完成", "已完成", false, false, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each trial answer disables the star window, as the last check of the loop expects. It is
        // enabled again here so that the check can't pass on what the previous case left behind.
        EnableCtl(Ctl("ZoStar"), true);
        Answer(56007, c.body);
        EXPECT_EQ(Text("taskinfo"), c.info);
        EXPECT_EQ(Text("taskTotalState"), c.progress);
        EXPECT_EQ(Text("taskcurstate"), c.state);
        EXPECT_EQ(Visible("ZoTaskAccept"), c.acceptShown);
        EXPECT_EQ(Enabled("ZoTaskAccept"), c.acceptEnabled);
        EXPECT_EQ(Visible("ZoTaskOK"), c.okShown);
        EXPECT_EQ(Enabled("ZoTaskOK"), c.okEnabled);
        EXPECT_TRUE(Visible("ZoTask"));
        EXPECT_FALSE(Enabled("ZoStar"));
    }
    // Libra keeps its percent sign.
    Answer(56007, {0, 0, 0, 0, 6, 0, 0, 0, 0, 0});
    // The text holds a literal percent sign, which printf-style formatting would take for the
    // start of a conversion. It has to reach the label unchanged.
    EXPECT_EQ(Text("taskinfo"), "天秤座重视平衡、拿捏恰当的考验：尝试在狩猎模式下，自身血量少于50%时狩猎成功，并且不杀死猎物！");
}

TEST_F(Zodiac, GuardianAnswers)
{
    OpenWith("me", kNoneLit, Passed(12), 255);
    // One dialog takes the four answers in a row, so each row also tests the change from the one
    // before. Value 3 swaps StarCall for StarHide although no sign tab was clicked, while 12 and
    // 13, the angels, bring StarCall back.
    struct SCase {
        uint8_t value;
        const char* angel;
        bool callShown;
        const char* text;
    };
    const SCase cases[] = {
        {255, "ZoCallAngelD", true, "隐藏成功！"},
        {3, "ZoCallAngelD", false, "成功召唤星座守护神！你同时只能召唤1个星座守护神或星座天使。"},
        {12, "ZoHideAngelX", true, "成功召唤星座小天使！你同时只能召唤1个星座守护神或星座天使。"},
        {13, "ZoHideAngelD", true, "成功召唤星座大天使！你同时只能召唤1个星座守护神或星座天使。"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(int(c.value));
        std::vector<uint8_t> body = I32(0);
        body.push_back(c.value);
        Answer(56016, body);
        EXPECT_TRUE(Visible(c.angel));
        EXPECT_EQ(Visible("StarCall"), c.callShown);
        EXPECT_EQ(Visible("StarHide"), !c.callShown);
        EXPECT_EQ(NoticeText(), c.text);
        m_ui->CloseNoticeNow();
    }
    // A negative result comes without a value byte. The text for -2 is the same one the client
    // shows when it refuses a guardian by itself.
    Answer(56016, I32(-2));
    EXPECT_EQ(NoticeText(), "你还没有通过本星座的考验，无法召唤本星座的守护神！");
}

} // namespace
} // namespace player_info_zodiac_test
