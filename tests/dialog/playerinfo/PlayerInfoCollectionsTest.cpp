// The card's family emblems (7598) and puzzle pieces (the masks of 2038, merging with 3502 and
// its answer 3503), against bytes written out here.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include "2DControl/CtlScrollBar.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"

namespace player_info_collections_test {
namespace {

// Builds a 7598 body: four zero bytes, the announced count as 32 bits with the low byte first,
// then three bytes per emblem (id, count low, count high). The announced count is passed apart
// from the list so that a test can make the two disagree.
std::vector<uint8_t> Emblems(const std::vector<std::pair<uint8_t, uint16_t>>& list, uint32_t announced)
{
    std::vector<uint8_t> body = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        body.push_back(uint8_t(announced >> (8 * i)));
    for (const auto& [id, count] : list)
        body.insert(body.end(), {id, uint8_t(count), uint8_t(count >> 8)});
    return body;
}

using Collections = PlayerInfoTest::PlayerInfo;

TEST_F(Collections, EmblemsFillTheSlotsAndScrollOnlyWithTenLeft)
{
    Open("bob");
    auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("emblem_scroll"));
    ASSERT_NE(scroll, nullptr);
    // Three emblems: nothing to scroll.
    Answer(7598, Emblems({{3, 7}, {4, 12}, {9, 1}}, 3));
    EXPECT_EQ(Text("nownum"), "3");
    EXPECT_EQ(Text("allnum"), "50");
    EXPECT_EQ(scroll->GetMax(), 0);
    // The count is padded to two places, so 7 gives "X 7" and 12 gives "X12".
    EXPECT_EQ(Text("emblemnum1"), "X 7");
    EXPECT_EQ(Text("emblemnum2"), "X12");
    EXPECT_TRUE(Visible("Avtfamilly3"));
    EXPECT_FALSE(Visible("Avtfamilly4"));
    // A slot past the end of the list loses its text as well as its picture.
    EXPECT_EQ(Text("emblemnum4"), "");
    // Twelve: the range is 0..2; a position with fewer than ten left does nothing.
    std::vector<std::pair<uint8_t, uint16_t>> twelve;
    // Each count equals its id, so the label of the first slot tells which emblem stands there.
    for (uint8_t i = 1; i <= 12; ++i)
        twelve.push_back({i, uint16_t(i)});
    Answer(7598, Emblems(twelve, 12));
    // Twelve emblems less the ten that must remain give a maximum of 2. Position 2 puts the third
    // emblem first, "X 3"; position 3 would leave nine and is refused, or the label would read "X
    // 4".
    EXPECT_EQ(scroll->GetMax(), 2);
    m_dlg->OnEmblemScroll(scroll, 2);
    EXPECT_EQ(Text("emblemnum1"), "X 3");
    m_dlg->OnEmblemScroll(scroll, 3);
    EXPECT_EQ(Text("emblemnum1"), "X 3");
    // A count larger than the body reads what is there.
    Answer(7598, Emblems({{5, 2}}, 4000000));
    // Four million are announced but only one entry of three bytes follows, so reading must end
    // with the body and not with the count.
    EXPECT_EQ(m_dlg->GetEmblems().size(), 1u);
}

TEST_F(Collections, MedalTabsShowTheirWindowAndHalf)
{
    Open("bob");
    AnswerPlainCard("bob");
    EXPECT_TRUE(Checked("familly"));
    Click("xunzhang1");
    EXPECT_TRUE(Checked("xunzhang1"));
    EXPECT_FALSE(Checked("familly"));
    EXPECT_TRUE(Visible("playerxunzhang"));
    EXPECT_FALSE(Visible("playerfamilly"));
    // Both medal tabs share one window: tab 1 shows 13 and hides 12, tab 0 the reverse. The
    // buttons of the hidden half must be off too.
    EXPECT_TRUE(Visible("AvtXunzhang13"));
    EXPECT_FALSE(Visible("AvtXunzhang12"));
    EXPECT_FALSE(Enabled("BtnXunzhang12"));
    Click("xunzhang0");
    EXPECT_FALSE(Checked("xunzhang1"));
    EXPECT_TRUE(Visible("AvtXunzhang12"));
    EXPECT_FALSE(Visible("AvtXunzhang13"));
    EXPECT_FALSE(Enabled("BtnXunzhang16"));
    Click("familly");
    EXPECT_TRUE(Visible("playerfamilly"));
    EXPECT_FALSE(Visible("playerxunzhang"));
    EXPECT_FALSE(Checked("xunzhang0"));
}

TEST_F(Collections, PuzzleMasksShowPiecesCountsAndTheMergeButtonOnOnesOwnCard)
{
    struct SCase {
        const char* name;
        bool merge;
    };
    for (const SCase& c : {SCase{"me", true}, SCase{"bob", false}}) {
        SCOPED_TRACE(c.name);
        m_dlg.reset();
        Open(c.name);
        SPlayerCardSpec card;
        card.name = c.name;
        card.puzzleMasks[0] = 0x3F;   // all six
        card.puzzleMasks[7] = 0x0105; // pieces 0, 2 and 8 of twelve
        Answer(MakePlayerCard(card));
        EXPECT_EQ(pinfo_ui::TextOf(Ctl("Complete0")), "6");
        EXPECT_EQ(pinfo_ui::TextOf(Ctl("All0")), "6");
        EXPECT_TRUE(Visible("PinTuComplete0"));
        EXPECT_EQ(Visible("PinTu0"), c.merge);
        // The count is the number of set bits: 0x0105 is 256 + 4 + 1, so three. The bit number is
        // also the suffix of the piece's control, as in PinTu7_8.
        EXPECT_EQ(pinfo_ui::TextOf(Ctl("Complete7")), "3");
        EXPECT_EQ(pinfo_ui::TextOf(Ctl("All7")), "12");
        EXPECT_TRUE(Visible("PinTu7_8"));
        EXPECT_FALSE(Visible("PinTu7_1"));
        // An incomplete puzzle offers no merging, even on one's own card.
        EXPECT_FALSE(Visible("PinTu7"));
        EXPECT_EQ(pinfo_ui::TextOf(Ctl("Complete3")), "0");
    }
}

TEST_F(Collections, MergingAsksSendsAndEveryAnswerAsksForTheOwnCard)
{
    Open("me");
    SPlayerCardSpec card;
    card.name = "me";
    card.puzzleMasks[2] = 0x3F;
    Answer(MakePlayerCard(card));
    Click("PinTu2");
    EXPECT_EQ(NoticeText(), "确定要合并该碎片吗?");
    Ctl("Dialog-OK")->SetVisible(true);
    Click("Dialog-OK");
    ASSERT_EQ(Sent(3502).size(), 1u);
    EXPECT_EQ(Sent(3502)[0], (std::vector<uint8_t>{2}));
    EXPECT_EQ(FlagOf(3502), 1);
    // The pieces are gone from the card once the request is sent, before any 3503 arrives.
    EXPECT_EQ(pinfo_ui::TextOf(Ctl("Complete2")), "0");
    m_ui->CloseNoticeNow();
    // Opening the card may already have sent 2037, so only the growth from here is compared.
    const size_t before = Sent(2037).size();
    struct SCase {
        int32_t result;
        const char* text;
    };
    const SCase cases[] = {{0, "碎片拼合成功,请至短信收件箱查收"}, {1, "您的碎片没凑齐"},
                           {2, "您的道具栏满了，请扩充"},       {7, "数据库错误"}};
    for (const SCase& c : cases) {
        std::vector<uint8_t> body = {uint8_t(c.result), 0, 0, 0};
        Answer(3503, body);
        EXPECT_EQ(NoticeText(), c.text);
    }
    // Four answers lead to a single 6000, while 2037 goes out after each of them, failures
    // included.
    ASSERT_EQ(Sent(6000).size(), 1u);
    EXPECT_EQ(Sent(6000)[0], (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(Sent(2037).size(), before + 4);
    EXPECT_EQ(Sent(2037).back(), (std::vector<uint8_t>{2, 0, 'm', 'e'}));
}

} // namespace
} // namespace player_info_collections_test
