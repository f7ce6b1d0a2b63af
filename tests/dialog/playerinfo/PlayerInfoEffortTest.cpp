// The card's achievement page: `Effort.txt` written here, the list answer 54121, the cells and
// equip slots, equipping (54122) and taking off (54124) against bytes written out here.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include <filesystem>
#include <fstream>

#include "2DControl/CtlScrollBar.h"
#include "dialog/playerinfo/PlayerInfoEffortTable.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"

namespace player_info_effort_test {
namespace {

using PlayerInfoTest::Str;

// Appends the low byte first, so 20 becomes 20, 0, 0, 0. The answers below are built with it by
// hand and not with a client writer, so that a mistake shared by writer and reader would still
// show.
void U32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Lines "position id picture value locked" for ids 20 + position, positions 0..count-1.
std::string EffortLines(int count)
{
    // Position p gets id 20 + p, so p = 3 gives "3 23 503 7 1". The tests lean on that fixed
    // distance: 14 lines cover the ids 20 to 33, and a cell's id follows from its position.
    std::string text;
    for (int p = 0; p < count; ++p)
        text += std::to_string(p) + " " + std::to_string(20 + p) + " " + std::to_string(500 + p) + " 7 1\r\n";
    return text;
}

// The result counts accepted lines, the table counts ids. Three lines have all five numbers (20,
// 21 and 21 again), so the parser returns 3 while the table holds 2 entries. The blank line, the
// short line and the words are passed over without ending the parse.
TEST(EffortTable, LinesIdsAndDefaults)
{
    CEffortTable table;
    const std::string text = "0 20 500 7 1\n\n1 21 501 8 0\n2 22 502\nnot a line\n1 21 600 9 1\n";
    EXPECT_EQ(ParseEffortTable(text.data(), text.size(), table), 3);
    // Asserted before the lookups below, because operator[] on a standard map inserts a missing id
    // and would change the size.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[21].pictureItem, 600); // the later line of an id wins
    EXPECT_EQ(table[21].value, 9);
    EXPECT_EQ(table[20].showLocked, 1);
    EXPECT_EQ(table[20].slot, 0);
    EXPECT_EQ(table.count(22), 0u); // three numbers only
    EXPECT_EQ(BuildEffortTip(1, 8, "苹果"), "苹果\n数值类\n\n"); // row 8 tells no condition
    EXPECT_EQ(EffortCategoryName(16), std::string("商品类"));
    EXPECT_EQ(EffortCategoryName(17), std::string(""));
}

// A tip is the name, the category line, an empty line and then the condition, if the row has one.
// A row without a condition, and a row below 0 or past 67, still gives the first three parts.
TEST(EffortTable, TheTipsConditionLineIsThatOfTheEntrysRow)
{
    struct SCase {
        int32_t row;
        const char* tip;
    };
    const SCase cases[] = {
        {0, "百日心\n时长类\n\n结为情侣关系达到100天\n"},
        {16, "百日心\n时长类\n\n种植神秘果树并收获后随机获得\n"},       // the fruits share one
        {36, "百日心\n时长类\n\n宝宝等级达到12级时获得\n"},             // "then 12, ..." expanded
        {56, "百日心\n时长类\n\n光天使虔诚度达到过1500点\n"},           // both believers
        {67, "百日心\n时长类\n\n累计成功抢购60次\n"},                  // the last row
        {7, "百日心\n时长类\n\n"},                                    // a row that tells none
        {68, "百日心\n时长类\n\n"},                                   // past the table
        {-1, "百日心\n时长类\n\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(BuildEffortTip(0, c.row, "百日心"), c.tip);
    }
    // A row without a condition is told by an empty string, not by null: the first character is
    // read without a check. The count catches a row lost or filled by mistake anywhere in the
    // table, which the sampled rows above would miss.
    int told = 0;
    for (int row = 0; row < kEffortTableRows; ++row)
        told += EffortCondition(row)[0] != '\0';
    EXPECT_EQ(told, 61); // 68 rows, seven without a condition
}

class PlayerInfoEfforts : public PlayerInfoTest::PlayerInfo {
protected:
    // Call it before Open, since a dialog already open keeps the table it has. The temporary
    // stream closes at the end of its statement, so the file is complete when the dialog reads it,
    // and binary mode keeps the line ends as written.
    void WriteEfforts(const std::string& text)
    {
        std::filesystem::create_directories(m_cwd.Path() + "/Datas");
        std::ofstream(m_cwd.Path() + "/Datas/Effort.txt", std::ios::binary) << text;
    }
    // 54121 with (id, name, slot) entries.
    void AnswerList(const std::vector<std::tuple<uint32_t, std::string, uint8_t>>& entries)
    {
        // The body is a zero, the count, then id, name and slot byte per entry. {20, "a", 4} alone
        // makes 16 bytes: 4 + 4 for the head, 4 for the id, 3 for the name and 1 for the slot.
        // Slot 0 means owned but not equipped.
        std::vector<uint8_t> body;
        U32(body, 0);
        U32(body, uint32_t(entries.size()));
        for (const auto& [id, name, slot] : entries) {
            U32(body, id);
            Str(body, name);
            body.push_back(slot);
        }
        Answer(54121, body);
    }
    Ctl2D::CCtlScrollBar* Scroll() { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("Effort_scroll")); }
};

// The range ends at the number of lines less 12, and not below 0: 30 lines give 18, while 12 and 5
// give 0.
TEST_F(PlayerInfoEfforts, ScrollRangeFollowsTheLinesOfTheTable)
{
    for (const auto& [lines, maximum] : {std::pair<int, int>{30, 18}, {12, 0}, {5, 0}}) {
        SCOPED_TRACE(lines);
        WriteEfforts(EffortLines(lines));
        // The old dialog goes first. Assigning a new one in Open would build it while the old one
        // still lives, with two sets of controls under the same names.
        m_dlg.reset();
        Open("bob");
        EXPECT_EQ(m_dlg->GetEffortTable().size(), size_t(lines));
        ASSERT_NE(Scroll(), nullptr);
        EXPECT_EQ(Scroll()->GetMin(), 0);
        EXPECT_EQ(Scroll()->GetMax(), maximum);
    }
}

// The request carries the name the card was opened with, not the own player's: length 3 as two
// bytes, then "bob".
TEST_F(PlayerInfoEfforts, OpeningAsksForTheShownPlayersList)
{
    Open("bob");
    ASSERT_EQ(Sent(54120).size(), 1u);
    EXPECT_EQ(Sent(54120)[0], (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
    EXPECT_EQ(FlagOf(54120), 1);
}

// A cell shows the position of its own number plus the scroll position. Ids 20 and 22 start in
// cells 0 and 2, id 33 at position 13 lies behind the twelve cells, and id 99 has no line in the
// table at all.
TEST_F(PlayerInfoEfforts, TheListFillsCellsAndSlotsAndScrollingMovesTheCells)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    AnswerList({{20, "甲", 0}, {22, "乙", 3}, {33, "丙", 0}, {99, "外", 0}});
    EXPECT_TRUE(Enabled("BtnEffort0"));
    EXPECT_FALSE(Enabled("BtnEffort1")); // not owned
    EXPECT_TRUE(Enabled("BtnEffort2"));
    // Equip slots count from 1 and their buttons from 0, so slot 3 is the button ending in 2.
    EXPECT_TRUE(Enabled("BtnEqipEffort2")); // slot 3
    EXPECT_FALSE(Enabled("BtnEqipEffort0"));
    EXPECT_EQ(m_dlg->GetEffortTable().at(22).name, "乙");
    EXPECT_EQ(m_dlg->GetEffortTable().at(99).position, -1); // named by the server only
    // One step on: every shown achievement one cell to the front.
    m_dlg->OnEffortScroll(Scroll(), 1);
    EXPECT_EQ(m_dlg->GetEffortPosition(), 1);
    // Cell 1 now shows position 2, which is id 22; cell 2 shows position 3, id 23, which the
    // answer did not name.
    EXPECT_TRUE(Enabled("BtnEffort1"));
    EXPECT_FALSE(Enabled("BtnEffort2"));
    // Scrolled past it, the slot-3 achievement keeps its equip slot.
    m_dlg->OnEffortScroll(Scroll(), 3);
    m_dlg->OnEffortScroll(Scroll(), 3); // the same position again changes nothing
    EXPECT_EQ(m_dlg->GetEffortPosition(), 3);
    EXPECT_TRUE(Enabled("BtnEqipEffort2"));
    EXPECT_FALSE(Enabled("BtnEffort0")); // now id 23, not owned
}

// A click selects, the button sends, and the table changes when the answer comes. Id 22 holds slot
// 1, so id 20 is offered slot 2.
TEST_F(PlayerInfoEfforts, EquippingTakesTheLowestFreeSlot)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    AnswerList({{20, "甲", 0}, {22, "乙", 1}});
    Click("BtnEffort0");
    // The row counts from 1: cell 0 at scroll position 0 gives row 1.
    EXPECT_EQ(m_dlg->GetEffortRow(), 1);
    EXPECT_TRUE(Enabled("EffortOk"));
    EXPECT_FALSE(Enabled("EffortUninstall"));
    Click("EffortOk");
    ASSERT_EQ(Sent(54122).size(), 1u);
    // The id as four bytes, then the chosen slot.
    EXPECT_EQ(Sent(54122)[0], (std::vector<uint8_t>{20, 0, 0, 0, 2}));
    EXPECT_EQ(FlagOf(54122), 1);
    // The answer equips it.
    std::vector<uint8_t> equipped;
    U32(equipped, 0);
    U32(equipped, 20);
    equipped.push_back(2);
    Answer(54123, equipped);
    EXPECT_EQ(m_dlg->GetEffortTable().at(20).slot, 2);
    EXPECT_TRUE(Enabled("BtnEqipEffort1"));
    // An equipped row offers taking off.
    Click("BtnEffort0");
    EXPECT_EQ(m_dlg->GetEffortSlot(), 2);
    EXPECT_TRUE(Enabled("EffortUninstall"));
    Click("EffortUninstall");
    ASSERT_EQ(Sent(54124).size(), 1u);
    // Taking off names the slot alone, without the achievement's id.
    EXPECT_EQ(Sent(54124)[0], (std::vector<uint8_t>{2}));
    // No answer 54125 has been given here: the slot's button goes grey with the request itself.
    EXPECT_FALSE(Enabled("BtnEqipEffort1"));
}

TEST_F(PlayerInfoEfforts, SixEquippedGiveTheFullMessageAndSendNothing)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    AnswerList({{20, "a", 1}, {21, "b", 2}, {22, "c", 3}, {23, "d", 4}, {24, "e", 5}, {25, "f", 6}, {26, "g", 0}});
    // With the slots 1 to 6 taken, the search ends one past the last, and 7 stands for "none
    // free".
    EXPECT_EQ(m_dlg->FindFreeEffortSlot().second, 7);
    Click("BtnEffort6");
    Click("EffortOk");
    EXPECT_EQ(NoticeText(), "所装备的成就数已满，请先卸下当前装备的成就图标");
    EXPECT_TRUE(Sent(54122).empty());
}

// The second click on the same slot sets the selection back to -1, and with nothing selected
// neither button may stay enabled.
TEST_F(PlayerInfoEfforts, ASecondSlotClickDeselects)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    AnswerList({{20, "a", 4}});
    Click("BtnEqipEffort3");
    EXPECT_EQ(m_dlg->GetEffortSlot(), 4);
    EXPECT_TRUE(Enabled("EffortUninstall"));
    Click("BtnEqipEffort3");
    EXPECT_EQ(m_dlg->GetEffortSlot(), -1);
    EXPECT_FALSE(Enabled("EffortUninstall"));
    EXPECT_FALSE(Enabled("EffortOk"));
}

// Click raises the event without looking at the disabled state, so this also covers events that
// reach a greyed button. Both ways to equip, button and double click, must stay silent on a card
// that is not the own one.
TEST_F(PlayerInfoEfforts, AnothersPageSendsNothingButTheList)
{
    WriteEfforts(EffortLines(14));
    Open("bob");
    AnswerList({{20, "a", 0}, {21, "b", 2}});
    Click("BtnEffort0");
    EXPECT_FALSE(Enabled("EffortOk"));
    Click("EffortOk");
    m_dlg->OnEffortDblClick(Ctl("BtnEffort0"), 0);
    Click("BtnEqipEffort1");
    EXPECT_FALSE(Enabled("EffortUninstall"));
    Click("EffortUninstall");
    // Goes through the messages sent since SetUp, those of opening the card included.
    for (const CMsg& m : m_net->m_sent)
        EXPECT_TRUE(m.GetID() != 54122 && m.GetID() != 54124) << m.GetID();
    EXPECT_EQ(Sent(54120).size(), 1u);
}

// A double click needs no selection and no press of the button: it sends at once, with the lowest
// free slot, here 1. Cell 5 shows id 25, which the answer did not list, so the count stays at 1.
TEST_F(PlayerInfoEfforts, DoubleClickEquipsOrTakesOff)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    AnswerList({{20, "a", 0}, {21, "b", 0}});
    m_dlg->OnEffortDblClick(Ctl("BtnEffort1"), 0);
    ASSERT_EQ(Sent(54122).size(), 1u);
    EXPECT_EQ(Sent(54122)[0], (std::vector<uint8_t>{21, 0, 0, 0, 1}));
    // Not owned: nothing.
    m_dlg->OnEffortDblClick(Ctl("BtnEffort5"), 0);
    EXPECT_EQ(Sent(54122).size(), 1u);
}

TEST_F(PlayerInfoEfforts, TakingOffSlotTwoEmptiesItsPictures)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    AnswerList({{20, "a", 2}});
    std::vector<uint8_t> off;
    U32(off, 0);
    U32(off, 20);
    off.push_back(2);
    // The answer is applied although no request went out before it. Slot 2 belongs to the controls
    // ending in 1, and both the icon and its position picture have to be emptied.
    Answer(54125, off);
    EXPECT_EQ(m_dlg->GetEffortTable().at(20).slot, 0);
    EXPECT_TRUE(ShowsPicture("AvtEqipEffort1", "PlayerInformationDlg\\empty.an"));
    EXPECT_TRUE(ShowsPicture("PosEqipEffort1", "PlayerInformationDlg\\empty.an"));
    // A refused answer and one with a slot outside 1..6 change nothing.
    std::vector<uint8_t> odd;
    U32(odd, 0);
    U32(odd, 20);
    // Slot 9 must not reach the table: the entry keeps slot 0.
    odd.push_back(9);
    Answer(54123, odd);
    EXPECT_EQ(m_dlg->GetEffortTable().at(20).slot, 0);
}

// The count claims a million entries and the body holds one. Reading has to end with the body;
// since an id without a line adds an entry, as 99 does above, a size of 14 shows that nothing was
// made up past the end.
TEST_F(PlayerInfoEfforts, ACountLargerThanTheBodyReadsWhatIsThere)
{
    WriteEfforts(EffortLines(14));
    Open("me");
    std::vector<uint8_t> body;
    U32(body, 0);
    U32(body, 1000000);
    U32(body, 20);
    Str(body, "a");
    body.push_back(0);
    Answer(54121, body);
    EXPECT_EQ(m_dlg->GetEffortTable().at(20).owned, 1);
    EXPECT_EQ(m_dlg->GetEffortTable().size(), 14u);
}

} // namespace
} // namespace player_info_effort_test
