// The split dialog: `AvatarDepart.txt` read into its table, the part's four texts, the 2143
// request per click and the 2144 answer shown as a notice before the dialog closes.
#include <filesystem>
#include <fstream>

#include "2DControl/lists/CtlReportList.h"
#include "CabinetFixture.h"
#include "dialog/wardrobe/AvtDepartDlg.h"
#include "dialog/wardrobe/WardrobeLinks.h"
#include "state/room/RoomDialogs.h"
#include "support/starter/HouseCabinetStarter.h"

namespace CabinetTest {

using namespace avtdepart;

// Each case parses a whole file's text and then reads fields 1 to 4 of one line, so the rules for
// splitting lines and fields and the size limits are checked together.
TEST(AvtDepartTable, LinesFieldsAndTheTableBounds)
{
    struct SCase {
        const char* what;
        std::string text;
        int line;
        std::vector<std::string> rows; // fields 1..4
    };
    // With "t," in front the line is 302 bytes. The 259 kept are the two leading bytes and 257 of
    // the x's, which is the length the case expects.
    const std::string longField(300, 'x');
    std::string manyLines;
    // 270 lines overrun the table's 260 rows, so index 259 must still be found and index 260 must
    // not.
    for (int i = 0; i < 270; ++i)
        manyLines += "n" + std::to_string(i) + ",t" + std::to_string(i) + "\n";
    std::string manyFields;
    for (int i = 0; i < 200; ++i)
        manyFields += "x,";
    // In the first case the blank line takes no index, so index 2 is "x,a,b,,c". Its field 0 is
    // "x", and the empty place between the commas is dropped, so "c" moves up to field 3 and field
    // 4 reads as empty.
    const SCase cases[] = {
        {"the third non-empty line for part 2", "zero,0a\n\none,1a\r\nx,a,b,,c\n", 2, {"a", "b", "c", ""}},
        {"leading and trailing commas give no field", ",,lead,a,,b,,,\n", 0, {"a", "b", "", ""}},
        {"a long line is cut at 259 bytes", "t," + longField + "\n", 0, {std::string(257, 'x'), "", "", ""}},
        {"a missing line gives empty rows", "only,a,b\n", 5, {"", "", "", ""}},
        {"the 260th line is the last kept", manyLines, 259, {"t259", "", "", ""}},
        {"past 260 lines nothing is kept", manyLines, 260, {"", "", "", ""}},
        {"an empty file", "", 0, {"", "", "", ""}},
    };
    for (const SCase& c : cases) {
        const DepartTable table = ParseDepartTable(c.text.data(), c.text.size());
        EXPECT_LE(table.size(), kTableRows) << c.what;
        // Fields are asked for from 1 because field 0 is the first word of the line, while `rows`
        // counts from 0.
        for (int k = 1; k <= kShownFields; ++k)
            EXPECT_EQ(DepartText(table, c.line, k), c.rows[size_t(k - 1)]) << c.what << " field " << k;
    }
    const DepartTable wide = ParseDepartTable(manyFields.data(), manyFields.size());
    // The 259 bytes kept hold 130 one-letter fields.
    ASSERT_EQ(wide.size(), 1u);
    // 129 pairs of "x," fill 258 bytes and the 259th byte is one more "x", giving 129 + 1 fields.
    EXPECT_EQ(wide[0].size(), 130u);
}

TEST(AvtDepartTable, PartsReadAsLines)
{
    for (auto [part, line] : {std::pair{50, 2}, {51, 7}, {57, 7}, {2, 2}, {7, 7}, {58, 58}, {66, 66}, {0, 0}, {-1, -1}})
        EXPECT_EQ(DepartLineOfPart(part), line) << part;
}

TEST(AvtDepartTable, GainLinesWithTheWingsSummedLast)
{
    struct SCase {
        std::vector<SGain> gains;
        std::string text;
    };
    // Material 26 is held back and printed once after the rest, wherever it came in the list. Its
    // sum wraps at one byte: 200 + 100 = 300, and 300 - 256 = 44. Without a 26 there is no wing
    // line, as the last case shows.
    const SCase cases[] = {
        {{{0, 3}, {26, 1}, {26, 2}}, "小麦\tX 3 \n精灵之翼\tX 3 \n"},
        {{{5, 1}, {6, 2}, {7, 1}}, "小牛皮\tX 1 \n小羊皮\tX 2 \n玻璃\tX 1 \n"},
        {{{26, 200}, {26, 100}, {1, 1}}, "玫瑰花蜜\tX 1 \n精灵之翼\tX 44 \n"},
        // A material past the names is skipped.
        {{{27, 1}, {255, 9}, {25, 4}}, "好友徽章\tX 4 \n"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GainText(c.gains), c.text);
}

// Adds the split dialog to the wardrobe fixture. Its table file is written before a dialog is
// opened, and a test can remove it first to see the dialog without one.
class Depart : public Cabinet {
protected:
    void SetUp() override
    {
        Cabinet::SetUp();
        std::filesystem::create_directories(m_cwd.Path() + "/Datas");
        // Line "two" has an empty place that must not become a field, and "three" to "six" have
        // only field 0, so they show as four empty rows. The last index is 7, so larger lines are
        // missing.
        WriteTable("zero,z1\n"
                   "one,o1\n"
                   "two,上衣一,上衣二,,上衣三\n"
                   "three\n"
                   "four\n"
                   "five\n"
                   "six\n"
                   "seven,鞋一,鞋二,鞋三,鞋四\n");
    }
    void TearDown() override
    {
        // The dialog goes before the base class tears down the objects it was run with.
        m_depart.reset();
        Cabinet::TearDown();
    }
    void WriteTable(const std::string& text)
    {
        // Binary mode keeps the line ends as given, and opening the stream this way replaces an
        // earlier table.
        std::ofstream(m_cwd.Path() + "/Datas/" + testsupport::kAvatarDepartMember, std::ios::binary) << text;
    }
    // Opens the dialog, lets 200 ms pass and then forgets the recorded requests, so a test counts
    // just what it causes afterwards. Assigning to `m_depart` would build the new dialog before
    // the old one is destroyed, so tests that open several reset it first.
    CAvtDepartDlg* OpenDepart(int32_t itemId, int32_t index = 0, const char* name = "外套")
    {
        CBagItem item;
        item.itemId = uint32_t(itemId);
        std::snprintf(item.name, sizeof item.name, "%s", name);
        // The named item stands second, behind a blank one, so index 1 finds the name and a wrong
        // index shows up as an empty text.
        std::vector<CBagItem> items = {CBagItem{}, item};
        m_depart = std::make_unique<CAvtDepartDlg>(itemId, items, index);
        m_depart->Run();
        Frames(200);
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        return m_depart.get();
    }
    void Frames(uint32_t ms)
    {
        // Time moves in steps of 10 ms, so 200 ms are 20 frames. The dialog is no longer run once
        // it has closed.
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_depart && !m_depart->IsClosed())
                m_depart->Run();
        }
    }
    void Answer(const Bytes& body)
    {
        // The answer goes straight to the dialog's handler, without passing through the recording
        // network.
        CMsg msg(CAvtDepartDlg::kMsgDepartAck, body.data(), body.size());
        m_depart->OnNetMsg(&msg);
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        // A missing control, or one of another kind, gives no rows at all, which differs from the
        // four empty rows of a part without texts.
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AvtItemList"));
        for (int32_t r = 0; list && r < list->GetRowCount(); ++r) {
            std::string text;
            list->GetItemText(r, 0, text);
            rows.push_back(text);
            EXPECT_EQ(list->GetRow(r)->cells[0].colour, CAvtDepartDlg::kRowColour);
        }
        return rows;
    }
    // Press and release on the control's centre through the UI manager.
    void PressDepart() { Press("Depart"); }

    std::unique_ptr<CAvtDepartDlg> m_depart;
};

TEST_F(Depart, ShowsThePartsTextsNameAndTerm)
{
    struct SCase {
        int code;
        std::vector<std::string> rows;
    };
    // Code 102 reads the same line as code 2. Code 3 finds a line with nothing after field 0, and
    // code 66 lies past the table; both give four empty rows.
    const SCase cases[] = {
        {2, {"上衣一", "上衣二", "上衣三", ""}},
        {102, {"上衣一", "上衣二", "上衣三", ""}},
        {50, {"上衣一", "上衣二", "上衣三", ""}},
        {51, {"鞋一", "鞋二", "鞋三", "鞋四"}},
        {57, {"鞋一", "鞋二", "鞋三", "鞋四"}},
        {3, {"", "", "", ""}},
        {66, {"", "", "", ""}},
    };
    for (const SCase& c : cases) {
        // The table is shared, so it is emptied to leave the code of this case alone in it.
        GetDressTable().Clear();
        Dress(20001, c.code);
        OpenDepart(20001, 1);
        EXPECT_EQ(Rows(), c.rows) << c.code;
        m_depart.reset();
    }
    // The entry with code 66 from the last case is still in place, so name and term appear even
    // for a part without texts.
    OpenDepart(20001, 1, "蓝色外套");
    EXPECT_EQ(Text("AvtName"), "蓝色外套");
    EXPECT_EQ(Text("TimeLimit"), "永久");
    auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("AvtName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetTextColor(), CAvtDepartDlg::kTextColour);
    // An index outside the list shows no name and nothing else changes.
    m_depart.reset();
    OpenDepart(20001, 7);
    EXPECT_EQ(Text("AvtName"), "");
    EXPECT_EQ(Text("TimeLimit"), "永久");
}

TEST_F(Depart, AMissingFileLeavesFourEmptyRows)
{
    // SetUp has already written the file, so it must go before the dialog is opened.
    std::filesystem::remove(m_cwd.Path() + "/Datas/" + testsupport::kAvatarDepartMember);
    Dress(20001, 2);
    OpenDepart(20001, 1);
    EXPECT_TRUE(m_depart->Table().empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(Depart, EachClickSendsTheRequestAndTheFirstAnswerCloses)
{
    Dress(20001, 2);
    OpenDepart(20001, 1);
    // The press passes its time through `Steps`, which calls Run on `m_cabinet` alone. No answer
    // comes between the clicks, and the first request does not block the second.
    PressDepart();
    PressDepart();
    const std::vector<Bytes> sent = Sent(CAvtDepartDlg::kMsgDepart);
    ASSERT_EQ(sent.size(), 2u);
    // The item id goes out as four bytes, lowest first: 20001 is 0x4E21, hence 21 4E 00 00.
    EXPECT_EQ(sent[0], (Bytes{0x21, 0x4E, 0x00, 0x00}));
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_EQ(FlagOf(CAvtDepartDlg::kMsgDepart), 1);
    // Four bytes of result come first, then pairs of material and count: 3 of material 0, then 1
    // and 2 of material 26, which the notice joins into 3.
    Answer({0, 0, 0, 0, 0, 3, 26, 1, 26, 2});
    EXPECT_TRUE(m_depart->IsClosed());
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->GetKind(), 1);
    EXPECT_EQ(NoticeText(), "恭喜获得\n 小麦\tX 3 \n精灵之翼\tX 3 \n");
}

TEST_F(Depart, AnswersByResult)
{
    struct SCase {
        const char* what;
        Bytes body;
        std::string notice; // empty: no notice
    };
    // FF FF FF FF reads as -1, and the pairs after it are ignored. In the body that ends early, 8
    // and 4 make a pair while the lone 9 has no count and is dropped.
    const SCase cases[] = {
        {"three materials in order", {0, 0, 0, 0, 5, 1, 6, 2, 7, 1}, "恭喜获得\n 小牛皮\tX 1 \n小羊皮\tX 2 \n玻璃\tX 1 \n"},
        {"a refusal closes silently", {0xFF, 0xFF, 0xFF, 0xFF, 5, 1, 6, 2, 7, 1}, ""},
        {"a material past the names is skipped", {0, 0, 0, 0, 40, 1, 6, 2, 7, 1}, "恭喜获得\n 小羊皮\tX 2 \n玻璃\tX 1 \n"},
        {"a body ending early lists what came", {0, 0, 0, 0, 8, 4, 9}, "恭喜获得\n 铜片\tX 4 \n"},
        {"a body without its result closes silently", {0, 0}, ""},
    };
    Dress(20001, 2);
    for (const SCase& c : cases) {
        OpenDepart(20001, 1);
        // The text of an earlier case's notice can still be there, so a silent close is shown by
        // an unchanged text, not by an empty one.
        const std::string before = NoticeText();
        Answer(c.body);
        EXPECT_TRUE(m_depart->IsClosed()) << c.what;
        if (c.notice.empty())
            EXPECT_EQ(NoticeText(), before) << c.what;
        else
            EXPECT_EQ(NoticeText(), c.notice) << c.what;
        m_depart.reset();
    }
}

TEST_F(Depart, TheRoomsSplitMakerMakesTheDialog)
{
    LinkWardrobeDialog(true);
    ASSERT_TRUE(RoomLinks().dialogs.itemSplit);
    SRoomSplitRequest request;
    request.item = 20001;
    CBagItem item;
    item.itemId = 20001;
    request.records = {item};
    request.index = 0;
    // The maker returns a bare pointer that the caller must own, so it is wrapped at once and
    // freed even if a later assertion ends the test.
    std::unique_ptr<IUIDialog> made(RoomLinks().dialogs.itemSplit(request));
    auto* depart = dynamic_cast<CAvtDepartDlg*>(made.get());
    ASSERT_NE(depart, nullptr);
    EXPECT_EQ(depart->ItemId(), 20001);
    // The links outlive the test, so the maker is taken out again; this also checks that unlinking
    // clears it.
    LinkWardrobeDialog(false);
    EXPECT_FALSE(RoomLinks().dialogs.itemSplit);
}

} // namespace CabinetTest
