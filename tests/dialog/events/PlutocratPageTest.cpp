// The rich list's player page: the record's bars and icon rows (with the ratios that would
// divide by zero), the tabs, tags on the player, the tag catalogue, bracelets and VIP lines;
// the rules of the numbers over a table of cases.
#include <gtest/gtest.h>

#include "2DControl/CtlEdit.h"
#include "PlutocratDlgFixture.h"
#include "data/player/PlayerInfo.h"
#include "dialog/events/PlutocratRecordRules.h"
#include "dialog/events/PlutocratSystemDlg.h"

namespace plutocrat_page_test {

using namespace PlutocratTest;
using D = CPlutocratSystemDlg;
using namespace plutocrat;

// The values of one player answer; a test changes just the fields it is about. In the default
// counts the first four are games, wins before losses in each pair (3 and 1, then 1 and 0), and
// the last four are notes that add up to 100.
struct SRecord {
    std::string name = "bob";
    uint8_t sex = 1;
    int32_t fame = 0;
    uint16_t level = 10;
    uint32_t experience = 11000;
    uint8_t charm = 0;
    uint32_t counts[8] = {3, 1, 1, 0, 50, 30, 10, 10};
    int16_t luck = 0;
    uint32_t angelExp = 0;
    uint8_t angelLevel = 0;
    // The sense is inverted: 0 marks a VIP. The level below is put in the body only then.
    int32_t notVip = 1;
    int32_t vipLevel = 0;
};

// Writes the record in wire order with fixed widths. The reader has no field names to go by, so a
// field added, dropped or resized here shifts all that follow it. The zeros written directly hold
// the places of values these tests don't vary.
Bytes PlayerBody(const SRecord& r)
{
    Bytes b;
    I32(b, 0);
    Str(b, r.name);
    U8(b, r.sex);
    I32(b, r.fame);
    U16(b, r.level);
    I32(b, r.experience);
    I32(b, 0);
    U8(b, r.charm);
    for (uint32_t c : r.counts)
        I32(b, c);
    U8(b, 0);
    U8(b, 0);
    for (int i = 0; i < 5; ++i)
        I32(b, 0);
    I32(b, 0); // no items
    // The cast keeps the bits of a negative luck, so -5 travels as 0xFFFB and can be read back as
    // a signed 16-bit number.
    U16(b, uint16_t(r.luck));
    I32(b, r.angelExp);
    U8(b, r.angelLevel);
    I32(b, r.notVip);
    // A record that isn't a VIP's ends with the flag; writing the level regardless would leave
    // four extra bytes at the end.
    if (r.notVip == 0)
        I32(b, r.vipLevel);
    return b;
}

class PlutocratPage : public PlutocratDlg {
protected:
    // The player answer alone brings the page up, with no list answer and no row pressed first.
    // The name in the record becomes the viewed one, which the tabs later send.
    D* OpenPage(const SRecord& r)
    {
        auto* dlg = Open<D>();
        Answer(D::kMsgPlayerAck, PlayerBody(r));
        Frames(20);
        return dlg;
    }
    // Turns a row of picture controls into a string that can be compared at once: 'a' for the
    // first picture given, 'b' for the second, '.' for a slot that shows none of them. The format
    // must hold a single %d for the slot number.
    std::string Icons(const char* format, const char* const pictures[], int kinds)
    {
        std::string row;
        for (int k = 0; k < kIconCount; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, format, k);
            char shown = '.';
            for (int p = 0; p < kinds; ++p)
                if (ShowsPicture(name, pictures[p]))
                    shown = char('a' + p);
            row += shown;
        }
        return row;
    }
};

TEST(PlutocratRules, TheBarsClampAndNeverDivideByZero)
{
    EXPECT_EQ(RatioBar(0, 0), 0);   // no games, no notes
    EXPECT_EQ(RatioBar(5, 5), 99);  // 100 % shows the bar's top
    EXPECT_EQ(RatioBar(1, 3), 33);
    const struct {
        uint32_t exp;
        uint8_t level;
        int value;
        const char* text;
    } angels[] = {
        {320, 2, 99, " 320/320"},      // at the next threshold
        {200, 2, 50, " 200/320"},
        {0, 0, 0, " 0/20"},
        {1000, 10, 99, " 1000/28800"}, // the last level's step is 0
        {30000, 10, 99, " 30000/28800"},
        {50, 200, 99, " 50/28800"},    // past the table: taken as the last level
    };
    for (const auto& a : angels) {
        // The level is a uint8_t, which a stream would print as a character, so it is widened for
        // the trace.
        SCOPED_TRACE(int(a.level));
        // The bar is measured from the start of the level, not from zero. 200 of 320 would be 62
        // on a plain ratio but 50 is expected; a level starting at 80, for one, gives 120 of 240.
        // The text still shows the raw numbers.
        const SBar bar = AngelBar(a.exp, a.level);
        EXPECT_EQ(bar.value, a.value);
        EXPECT_EQ(bar.text, a.text);
    }
    // Level 65535 has its own text. Levels 198 and 250 lie past the table's last, 197, and show a
    // full bar.
    EXPECT_EQ(LevelBar(5, 65535).text, "???");
    EXPECT_EQ(LevelBar(5, 198).value, 99);
    EXPECT_EQ(LevelBar(5, 250).value, 99);
    // The thresholds are looked up rather than written out, so the case follows the table. It
    // needs an even step between the two levels: with an odd one the halved value falls just under
    // the middle.
    const int32_t low = LevelThreshold(10), high = LevelThreshold(11);
    EXPECT_EQ(LevelBar(uint32_t(low + (high - low) / 2), 10).value, 50);
    EXPECT_EQ(LevelBar(uint32_t(low), 10).text, " " + std::to_string(low) + "/" + std::to_string(high));
    // The last level of the table has no next threshold: the text repeats the experience.
    EXPECT_EQ(LevelBar(7, 197).text, " 7/7");
}

TEST(PlutocratRules, FameLuckAndCharmRows)
{
    // The expected rows fit a sun worth 16, a moon 4 and a star 1: 80 is five suns exactly, and 23
    // is 16 + 4 + 3.
    const IconRow suns = FameIcons(80);
    EXPECT_EQ(std::count(suns.begin(), suns.end(), ICON_SUN), 5);
    EXPECT_EQ(std::count(suns.begin(), suns.end(), ICON_MOON) + std::count(suns.begin(), suns.end(), ICON_STAR), 0);
    const IconRow mixed = FameIcons(23); // 1 sun, 1 moon, 3 stars
    // The icons run from the largest kind to the smallest with no gaps: sun in slot 0, moon in 1,
    // stars up to slot 4, then empty.
    EXPECT_EQ(mixed[0], ICON_SUN);
    EXPECT_EQ(mixed[1], ICON_MOON);
    EXPECT_EQ(mixed[4], ICON_STAR);
    EXPECT_EQ(mixed[5], ICON_EMPTY);
    EXPECT_EQ(LuckHalves(500), 12);
    EXPECT_EQ(LuckHalves(998), 24);
    EXPECT_EQ(LuckHalves(-5), 0);
    // Twelve halves fill slots 0 to 5 and slot 6 still gets a part picture. The page test below
    // expects the same row, as "aaaaaab.....".
    const IconRow luck = LuckIcons(12);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(luck[size_t(k)], ICON_FULL) << k;
    EXPECT_EQ(luck[6], ICON_PART);
    EXPECT_EQ(luck[7], ICON_EMPTY);
    EXPECT_EQ(LuckIcons(0), IconRow{});
    EXPECT_EQ(CharmIcons(0), IconRow{});
    EXPECT_EQ(CharmTier(25), 1);
    const IconRow charm = CharmIcons(25); // n = 1: the part at once
    EXPECT_EQ(charm[0], ICON_PART);
    EXPECT_EQ(charm[1], ICON_EMPTY);
    EXPECT_EQ(CharmIcons(100), IconRow{}); // no pictures past the fourth tier
}

TEST_F(PlutocratPage, TheRecordShowsItsBarsWithNoGamesAndNoNotesAsZero)
{
    SRecord r;
    // With all counts at zero, the totals of games and of notes are zero too, so the dialog itself
    // is taken through the ratios that would divide by zero.
    std::fill(std::begin(r.counts), std::end(r.counts), 0u);
    r.angelExp = 320;
    r.angelLevel = 2;
    r.level = 65535;
    OpenPage(r);
    EXPECT_TRUE(Visible("PlayPlutocrat"));
    EXPECT_FALSE(Visible("Plutocrat"));
    for (const char* bar : {"ExpPlayAngleWin", "ExpPlayAngleHit", "ExpPlayAnglePerfact", "ExpPlayAngleMiss"})
        EXPECT_EQ(BarPos(bar), 0) << bar;
    EXPECT_EQ(BarPos("ExpPlayAngleTP"), 99);
    EXPECT_EQ(BarText("ExpPlayAngleTP"), " 320/320");
    EXPECT_EQ(BarText("ExpPlayAngleExp"), "???");
    EXPECT_EQ(Text("PlayPlutocratPlayerRecord"), "0 胜 0 负");
}

TEST_F(PlutocratPage, TheRecordsRatiosLevelAndIcons)
{
    SRecord r;
    r.level = 198;
    // The record carries fame points, not the fame level, so the points at which level 80 begins
    // are looked up. Level 80 then gives the five suns.
    r.fame = FameThreshold(80);
    r.luck = 500;
    r.charm = 25;
    auto* dlg = OpenPage(r);
    EXPECT_EQ(dlg->GetViewedName(), "bob");
    EXPECT_EQ(BarPos("ExpPlayAngleWin"), 80); // (3 + 1) of 5 games
    EXPECT_EQ(BarPos("ExpPlayAngleHit"), 80); // (50 + 30) of 100 notes
    EXPECT_EQ(BarPos("ExpPlayAngleCool"), 30);
    EXPECT_EQ(BarPos("ExpPlayAngleExp"), 99);
    EXPECT_EQ(Text("PlayPlutocratPlayerRecord"), "3 胜 1 负");
    EXPECT_EQ(Text("PlayPlutocratPlayerVZRecord"), "1 胜 0 负");
    const char* const fame[] = {"PlutocratSystem\\Playersun.an", "PlutocratSystem\\Playermoon.an"};
    // The star picture isn't in the array, so a star would also read as '.'. This row proves the
    // five suns and the absence of moons, but not the absence of stars.
    EXPECT_EQ(Icons("PlayPop%d", fame, 2), "aaaaa.......");
    const char* const luck[] = {"PlutocratSystem\\LuckALL.an", "PlutocratSystem\\LuckHalf.an"};
    EXPECT_EQ(Icons("PlayLuckNum%d", luck, 2), "aaaaaab.....");
    const char* const charm[] = {"PlutocratSystem\\CharmSecond0.an", "PlutocratSystem\\CharmSecond1.an"};
    EXPECT_EQ(Icons("PlayChramNum%d", charm, 2), "b...........");
    EXPECT_TRUE(ShowsPicture("PlayChram", "PlutocratSystem\\CharmLevel2_4BK.an"));
}

TEST_F(PlutocratPage, ANonVipsPrivilegeTabActsAsTheFirstAndAVipsShowsItsLines)
{
    SRecord r;
    OpenPage(r);
    // The player part is opened first so that the fallback can be seen: the privilege tab must
    // bring back the first window and also its first part, with the check mark moved to match.
    Press("PlayPlutocratCheckPlayer");
    EXPECT_TRUE(Visible("PlayPlutocratPlayer"));
    Press("PlayPlutocratBtnName3");
    EXPECT_TRUE(Visible("PlayPlutocratWinInit"));
    EXPECT_FALSE(Visible("PlayPlutocratWinVip"));
    EXPECT_TRUE(Checked("PlayPlutocrat0"));
    EXPECT_TRUE(Visible("PlayPlutocratAngle"));
    EXPECT_FALSE(Visible("PlayPlutocratPlayer"));
    Close();
    // With the flag at 0 the body also carries the level, and the same tab now opens its own
    // window. Level 2 has six lines, numbered 0 to 5, so the seventh label must stay empty.
    r.notVip = 0;
    r.vipLevel = 2;
    auto* dlg = OpenPage(r);
    Press("PlayPlutocratBtnName3");
    EXPECT_TRUE(Visible("PlayPlutocratWinVip"));
    EXPECT_EQ(dlg->GetVipLineCount(), 6);
    EXPECT_EQ(Text("VipPlutocraLevel"), "2");
    EXPECT_EQ(Text("VipPlutocraTex0"), "VIP2特权0");
    EXPECT_EQ(Text("VipPlutocraTex5"), "VIP2特权5");
    EXPECT_EQ(Text("VipPlutocraTex6"), "");
}

TEST_F(PlutocratPage, OtherTabsAskForTheirPartsByName)
{
    OpenPage(SRecord{});
    Press("PlayPlutocratBtnName1");
    Press("PlayPlutocratBtnName2");
    Press("PlayPlutocratBtnName0");
    Press("PlayPlutocratCheckLabel");
    // Names travel as a 16-bit length and the bytes, with no terminating zero.
    const Bytes bob = {3, 0, 'b', 'o', 'b'};
    ASSERT_EQ(Sent(D::kMsgShowItems).size(), 1u);
    EXPECT_EQ(Sent(D::kMsgShowItems)[0], bob);
    ASSERT_EQ(Sent(D::kMsgBangleTab).size(), 1u);
    EXPECT_EQ(Sent(D::kMsgBangleTab)[0], bob);
    ASSERT_EQ(Sent(D::kMsgTags).size(), 1u);
    EXPECT_TRUE(Visible("PlayPlutocratLabel"));
}

TEST_F(PlutocratPage, TagsOnThePlayerFillSixSlotsAtMost)
{
    OpenPage(SRecord{});
    // The two entries differ in length. The first is 3, "nice", flag 0 and the extra 77; the
    // second is 5, "cool" and flag 1, with nothing after it. A reader that left the 77 unread
    // would take it for the next tag's id and lose "cool". The ids choose the background pictures,
    // Label3 and Label5.
    Bytes tags;
    I32(tags, 0);
    I32(tags, 2);
    I32(tags, 3);
    Str(tags, "nice");
    I32(tags, 0);
    I32(tags, 77); // read after a flag of 0
    I32(tags, 5);
    Str(tags, "cool");
    I32(tags, 1);
    Answer(D::kMsgTagsAck, tags);
    EXPECT_EQ(Text("LabelTex0"), "nice");
    EXPECT_EQ(Text("LabelTex1"), "cool");
    EXPECT_EQ(Text("LabelTex2"), "");
    EXPECT_TRUE(ShowsPicture("LabelTexBG0", "PlutocratSystem\\Label3.an"));
    EXPECT_TRUE(ShowsPicture("LabelTexBG1", "PlutocratSystem\\Label5.an"));
}

TEST_F(PlutocratPage, AStuckTagOfBlanksIsSentAsTypedAndTheRefusalsAreNamed)
{
    OpenPage(SRecord{});
    Press("PlayPlutocratCheckLabel");
    Press("PlutocratBtnLabel");
    EXPECT_EQ(Sent(D::kMsgCatalogue).size(), 1u);
    EXPECT_TRUE(Visible("PlayPlutocratWinLabel"));
    // The page behind is disabled while the tag window is open, and is enabled again once the tag
    // has been accepted.
    EXPECT_FALSE(Enabled("PlayPlutocrat"));
    Bytes catalogue;
    I32(catalogue, 0);
    I32(catalogue, 3);
    // The ids skip 3 on purpose for the checks below: a box's position is not its tag's id. Box 1
    // stands for id 2 and box 2 for id 4, so sending the position would show in the bytes.
    for (int tag : {1, 2, 4}) {
        I32(catalogue, tag);
        I32(catalogue, tag != 2); // the second costs G coins
        I32(catalogue, tag * 100);
    }
    Answer(D::kMsgCatalogueAck, catalogue);
    EXPECT_EQ(Text("PlayLabelPointText1"), "200G");
    EXPECT_EQ(Text("PlayLabelPointText2"), "400M");
    // The catalogue has three entries, so the fourth box has nothing to offer and can't be chosen.
    EXPECT_FALSE(Enabled("PlayLabelCheck3"));
    // OK checks in a fixed order: the text first, then the frame, and only then the question. Each
    // notice is answered before the next attempt.
    Press("PlayLableBtnOK");
    EXPECT_EQ(NoticeText(), "请输入文字");
    AnswerYes();
    // Three blanks count as text: the next refusal is about the frame, and the blanks are sent
    // untrimmed further down.
    Type("PlayLabelSetText", "   ");
    Press("PlayLableBtnOK");
    EXPECT_EQ(NoticeText(), "请选择边框");
    AnswerYes();
    // One box at a time: checking box 1 clears box 2, and the tag sent is that of the last one
    // pressed.
    Press("PlayLabelCheck2");
    Press("PlayLabelCheck1");
    EXPECT_FALSE(Checked("PlayLabelCheck2"));
    EXPECT_TRUE(Checked("PlayLabelCheck1"));
    Press("PlayLableBtnOK");
    EXPECT_EQ(NoticeText(), "是否贴上该标签");
    AnswerYes();
    ASSERT_EQ(Sent(D::kMsgStickTag).size(), 1u);
    // Name "bob", tag id 2, the three blanks as typed.
    EXPECT_EQ(Sent(D::kMsgStickTag)[0], (Bytes{3, 0, 'b', 'o', 'b', 2, 0, 0, 0, 3, 0, ' ', ' ', ' '}));
    // Opening the label part has already asked for the tags, so the count is taken here and
    // compared with one more at the end. Since it spans both answers, asking again after the
    // refusal would fail the test as well.
    const size_t tagAsks = Sent(D::kMsgTags).size();
    Answer(D::kMsgStickTagAck, {2, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "金钱不足");
    AnswerYes();
    Answer(D::kMsgStickTagAck, {0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "成功");
    AnswerYes();
    EXPECT_FALSE(Visible("PlayPlutocratWinLabel"));
    EXPECT_TRUE(Enabled("PlayPlutocrat"));
    EXPECT_EQ(Sent(D::kMsgTags).size(), tagAsks + 1);
}

TEST_F(PlutocratPage, BraceletPagesFollowTheirCountsAndPlaces)
{
    OpenPage(SRecord{});
    Bytes counts;
    I32(counts, 0);
    for (int v : {9, 3, 2, 9})
        I32(counts, v);
    Answer(D::kMsgBangleCounts, counts);
    ASSERT_EQ(Sent(D::kMsgBangleBox).size(), 1u);
    ASSERT_EQ(Sent(D::kMsgBanglePage).size(), 1u);
    // Name, type 0, page 0.
    EXPECT_EQ(Sent(D::kMsgBanglePage)[0], (Bytes{3, 0, 'b', 'o', 'b', 0, 0, 0, 0, 0, 0, 0, 0}));
    // Switches to another bracelet type, whose count is 3. Page 0 therefore has a next page but
    // none before it.
    Press("BanglePlutocratBtnPresent");
    Bytes page;
    I32(page, 0);
    // One bracelet: its number, a zero and two strings. The strings differ so that the check can
    // tell them apart; the first is the one shown as text.
    I32(page, 1);
    I32(page, 102027);
    I32(page, 0);
    Str(page, "desc");
    Str(page, "name");
    Answer(D::kMsgBanglePageAck, page);
    EXPECT_EQ(Text("PlayPlutocratBangleTex"), "desc");
    EXPECT_TRUE(Enabled("BanglePlutocratBtnNext")); // page 0 of 3
    EXPECT_FALSE(Enabled("BanglePlutocratBtnBack"));
    EXPECT_FLOAT_EQ(Ctl("PlayPlutocratBangle")->m_x, 540.0f);
    EXPECT_FLOAT_EQ(Ctl("PlayPlutocratBangleTex")->m_y, 312.0f);
    // A refusal leaves both arrows off and the texts empty.
    Answer(D::kMsgBanglePageAck, {1, 0, 0, 0});
    EXPECT_FALSE(Enabled("BanglePlutocratBtnNext"));
    EXPECT_EQ(Text("PlayPlutocratBangleTex"), "");
}

} // namespace plutocrat_page_test
