// Tests of the puzzle dialog over the starter layout. Clicks go through the UI manager, replies
// through the dialog's message handlers, and each request is compared with hand-written bytes.
// Smaller tests cover fragment keys, the task rows, line wrapping in the task panel and the
// choice of archive when a patch replaces a puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "2DControl/CtlTipWindow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "EventDlgFixture.h"
#include "dialog/events/PiecesDlg.h"
#include "support/TempFolder.h"
#include "support/files/ArchiveWriter.h"
#include "support/starter/PiecesStarter.h"
#include "system/files/ArcFile.h"

namespace pieces_dlg_test {

using LobbyDlgTest::I32;
using Bytes = std::vector<uint8_t>;
using D = CPiecesDlg;

// One record of the pieces reply. The id is the server's, which may differ from the key the dialog
// files it under, so two entries can name the same fragment.
struct SPiece {
    uint32_t id;
    int32_t count;
};

// Builds the reply to the task request: result 0, the task's id, state and progress, and the
// number taken today. The last six values are what GetPrices returns, 10 being the price asked for
// the sixth task.
Bytes TaskAnswer(int32_t task, int32_t state, int32_t progress, int32_t today)
{
    Bytes b;
    for (int32_t v : {0, task, state, progress, today, 10, 20, 30, 40, 50, 5})
        I32(b, v);
    return b;
}

// Builds a result of 0, the number of records, then three integers for each piece. An empty list
// is a valid reply of eight bytes, which the dialog treats as owning nothing.
Bytes PieceAnswer(const std::vector<SPiece>& pieces)
{
    Bytes b;
    I32(b, 0);
    I32(b, int32_t(pieces.size()));
    for (const SPiece& p : pieces) {
        I32(b, p.id);
        // A value unlike the counts used in these tests, so a dialog reading the wrong column
        // would show 77.
        I32(b, 77); // not used
        I32(b, p.count);
    }
    return b;
}

// Packs plain 32-bit integers, low byte first. In most replies below the first one is the result,
// with 0 for success.
Bytes Fields(std::initializer_list<int32_t> values)
{
    Bytes b;
    for (int32_t v : values)
        I32(b, v);
    return b;
}

// The dialog only asks whether a picture exists in some archive, so the starter files serve as
// the index here, none of them from a patch.
const SArcEntry* LooseEntry(const std::string& root, const char* path)
{
    // All files found share this one zeroed entry, so no piece differs from its neighbour in patch
    // number. It is static because the caller receives its address.
    static const SArcEntry entry{};
    std::string file = root + "/" + path;
    // The dialog's paths use backslashes, which a file system outside Windows would take as part
    // of a file name.
    std::replace(file.begin(), file.end(), '\\', '/');
    return std::filesystem::exists(file) ? &entry : nullptr;
}

// Runs a real dialog against loose starter files. A test opens it with OpenPieces or OpenWith,
// presses controls, feeds replies through Answer and inspects what Sent recorded.
class PiecesDlgTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        // The files have to be on disk before LoadPics looks for the pictures, and the package is
        // current only for that load.
        testsupport::WritePiecesFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics(D::kFolder, 0));
        ResetCurrentPackage();
    }
    // Leaves the dialog waiting for the task reply. The fixture's m_roomDlg owns it, so the
    // returned pointer is valid only until that is reset, for example by opening another dialog.
    D* OpenPieces()
    {
        auto* dlg = new D();
        const std::string root = m_cwd.Path();
        // Set before Run so that look-ups made while opening already reach the starter files. The
        // root is captured by value because the finder outlives this function.
        dlg->SetEntryFinder([root](const char* path) { return LooseEntry(root, path); });
        m_roomDlg.reset(dlg);
        dlg->Run();
        Frames(400);
        return dlg;
    }
    // Opens with task 1 on offer, `today` tasks already taken, and the pieces list.
    D* OpenWith(int32_t today, const std::vector<SPiece>& pieces)
    {
        D* dlg = OpenPieces();
        // The replies follow the order of the real exchange: the task reply makes the dialog ask
        // for pieces, record and prices, which are answered next.
        Answer(D::kMsgTaskAck, TaskAnswer(1, 0, 0, today));
        Answer(D::kMsgPiecesAck, PieceAnswer(pieces));
        // After the result come seven melting prices, one for each of puzzles 1 to 7, so puzzle n
        // costs 10 + n.
        Answer(D::kMsgCostsAck, Fields({0, 11, 12, 13, 14, 15, 16, 17}));
        Answer(D::kMsgOwnRecordAck, {});
        Frames(100);
        return dlg;
    }
    std::string Tip(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        auto* window = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return window && window->GetCaption() ? window->GetCaption()->GetText() : "<none>";
    }
    // No list gives an empty vector, whereas a blank panel gives one empty string; the tests rely
    // on telling these apart.
    std::vector<std::string> ContentRows()
    {
        std::vector<std::string> rows;
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("Content"));
        for (int32_t r = 0; list && r < list->GetRowCount(); ++r) {
            std::string text;
            list->GetItemText(r, 0, text);
            rows.push_back(text);
        }
        return rows;
    }
    void WriteTaskTable(const std::string& bytes)
    {
        // Binary mode keeps the GBK bytes and line ends as given. The temporary stream closes at
        // the end of the statement, so the table is complete on disk before the dialog is opened.
        std::ofstream(m_cwd.Path() + "/Datas/taskinfo.txt", std::ios::binary | std::ios::trunc) << bytes;
    }
    // Keeps the order of sending across all message kinds, which Sent, asked for one id at a time,
    // does not show.
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // The notice box's buttons as the other dialogs' tests answer them.
    void Yes()
    {
        Click("Dialog-Yes");
        Frames(300);
    }
    void CloseNotice()
    {
        Click("Dialog-Close");
        Frames(300);
    }
    // The titles are reached as children of the combo button by index. The result may be null, so
    // callers check it.
    Ctl2D::CCtlButton* Title(int i)
    {
        auto* group = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("RankListBody"));
        return group ? group->GetChild(i) : nullptr;
    }
    // Clicks the middle of the button, after turning its local rectangle into screen coordinates.
    // A failed assertion leaves only this helper; the calling test goes on.
    void PressTitle(int i)
    {
        Ctl2D::CCtlButton* button = Title(i);
        ASSERT_NE(button, nullptr) << i;
        Ctl2D::SRectI r = button->m_localRect;
        button->LocalToScreen(&r);
        ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

TEST(PiecesData, KeysTaskIdsRowsAndElements)
{
    // The second digit from the right of a server id goes away.
    const struct {
        // Only the tens digit is cleared: 100093 loses 90 and becomes 100003. The largest 32-bit
        // value becomes 4294967205, which would go wrong in signed arithmetic.
        uint32_t id, key;
    } keys[] = {{100003, 100003}, {100013, 100003}, {100093, 100003}, {700127, 700107}, {4294967295u, 4294967205u}};
    for (const auto& k : keys)
        EXPECT_EQ(pieces::PieceKeyOf(k.id), k.key) << k.id;
    // A key is the puzzle id times 100 plus the piece number: 2000 * 100 + 3.
    EXPECT_EQ(pieces::PieceKey(2000, 3), 200003u);
    // Rows map to ids in blocks of eight, each block starting ten later, so ids ending in 9 or 0
    // are skipped. Row 9 gives 9 + 2 = 11, and row 17 gives 17 + 4 = 21.
    const int rows[][2] = {{1, 1}, {8, 8}, {9, 11}, {16, 18}, {17, 21}, {25, 31}};
    for (const auto& r : rows)
        EXPECT_EQ(pieces::TaskIdOfRow(r[0]), r[1]) << r[0];
    EXPECT_STREQ(pieces::AlchemyElementName(101162), "小麦");
    EXPECT_STREQ(pieces::AlchemyElementName(101186), "完璧石");
    // An id without a name gives null, which is how the dialog knows to ignore such a material
    // reply.
    EXPECT_EQ(pieces::AlchemyElementName(101128), nullptr);

    // A row takes 16 bytes, or 15 when the sixteenth would split a two-byte character. Fifteen
    // letters plus one such character therefore break after the letters. A text of exactly 16
    // bytes still gets an empty second row, but a full second row adds no third.
    const std::string a15(15, 'a'), you = "\xC4\xE3"; // 你 in GBK
    const struct {
        std::string text;
        std::vector<std::string> rows;
    } cuts[] = {
        {"", {""}},
        {"abcdefghijklmnop", {"abcdefghijklmnop", ""}},
        {a15 + you, {a15, you}},
        {a15 + you + std::string(14, 'b'), {a15, you + std::string(14, 'b')}},
        {you + you + you + you + you + you + you + you + "c", {you + you + you + you + you + you + you + you, "c"}},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(pieces::TaskRows(c.text), c.rows) << c.text.size();
}

TEST(PiecesData, TaskTableKeepsTheIdsOfItsRows)
{
    std::string text;
    // Each line holds text, target and award. The broken second line is dropped but still counted,
    // so "task9" keeps row 9 and with it id 11; counting only good lines would give it id 8.
    for (int r = 1; r <= 9; ++r)
        text += r == 2 ? "broken line\r\n" : "task" + std::to_string(r) + " " + std::to_string(r) + " " + std::to_string(r * 2) + "\r\n";
    const pieces::TaskMap tasks = pieces::ReadTaskInfo(text.data(), text.size());
    ASSERT_EQ(tasks.size(), 8u);
    EXPECT_EQ(tasks.count(2), 0u);
    EXPECT_EQ(tasks.at(1).text, "task1");
    EXPECT_EQ(tasks.at(8).target, 8);
    EXPECT_EQ(tasks.at(11).text, "task9");
    EXPECT_EQ(tasks.at(11).award, 18);
}

TEST(PiecesData, PiecesStopAtThePieceOfAnotherPatchGroup)
{
    TempFolder folder("pieces_patch");
    ArchiveWriter archive;
    const std::string m = "UI\\PiecesDlg\\male\\unchecked\\";
    // Only the unchecked pictures are archived. The checked, show and mask paths expected below
    // are derived from the piece number, with no file behind them.
    archive.Add(m + "1\\1.png", "a");
    archive.Add(m + "1\\2.png", "b");
    archive.Add(m + "1\\3.png", "c", 0, 1); // brought by patch 1: a newer set
    // Piece 4 has the same patch number as pieces 1 and 2, yet it is not reached, because counting
    // ends at the first piece that differs.
    archive.Add(m + "1\\4.png", "d");
    // A puzzle wholly from one patch counts in full: pieces are compared with each other, not with
    // patch 0.
    archive.Add(m + "2\\1.png", "e", 0, 2);
    archive.Add(m + "2\\2.png", "f", 0, 2);
    archive.Add(m + "3\\2.png", "g"); // the first fragment missing
    ASSERT_TRUE(archive.Write(folder.String()));
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    const auto puzzles = pieces::BuildPuzzles(1, [](const char* path) { return CArcFile::FindEntry(path); });
    // Closed before the assertions, since a failing ASSERT leaves the test at once and would keep
    // the archive open for later tests.
    CArcFile::StopArc();
    // Entry 0 is the random target, which has no pieces; entries 1 to 7 are the puzzles, with ids
    // of 1000 times their index.
    ASSERT_EQ(puzzles.size(), 8u);
    EXPECT_EQ(puzzles[0].id, 0u);
    EXPECT_EQ(puzzles[0].normal, "PiecesDlg\\Random.png");
    EXPECT_EQ(puzzles[0].PieceCount(), 0u);
    EXPECT_EQ(puzzles[1].id, 1000u);
    ASSERT_EQ(puzzles[1].PieceCount(), 2u);
    EXPECT_EQ(puzzles[1].unchecked[1], "PiecesDlg\\male\\unchecked\\1\\2.png");
    EXPECT_EQ(puzzles[1].checked[1], "PiecesDlg\\male\\checked\\1\\2.png");
    EXPECT_EQ(puzzles[1].show[1], "PiecesDlg\\male\\show\\1\\2.png");
    EXPECT_EQ(puzzles[1].mask[1], "male\\mask\\1\\2.msk");
    EXPECT_EQ(puzzles[2].PieceCount(), 2u);
    EXPECT_EQ(puzzles[3].PieceCount(), 0u);
    EXPECT_EQ(puzzles[7].id, 7000u);
    EXPECT_EQ(puzzles[7].normal, "PiecesDlg\\male\\normal\\7.png");
    EXPECT_EQ(puzzles[7].grey, "PiecesDlg\\male\\grey\\7.png");
    // Without a finder the entries and their picture paths are still built. The first argument
    // selects the male or female folder.
    const auto female = pieces::BuildPuzzles(0, nullptr);
    EXPECT_EQ(female[2].grey, "PiecesDlg\\female\\grey\\2.png");
}

TEST_F(PiecesDlgTest, OpeningAsksForTheTaskThenForPiecesRecordAndPrices)
{
    D* dlg = OpenPieces();
    // Nothing else may go out before the task reply, and the window stays locked meanwhile.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{D::kMsgTask}));
    EXPECT_TRUE(Sent(D::kMsgTask)[0].empty());
    EXPECT_FALSE(Enabled("WinPiecesSys"));
    EXPECT_FALSE(Visible("WinRankList"));
    EXPECT_FALSE(Visible("WinTransformPiece"));
    EXPECT_EQ(Tip("Points"), "成功兑换一次拼图，可以获得1个积分哦！");
    EXPECT_EQ(Text("Puzzle0"), "1");
    EXPECT_TRUE(Checked("Puzzle0"));
    Answer(D::kMsgTaskAck, TaskAnswer(1, 0, 1, 2));
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{D::kMsgTask, D::kMsgPieces, D::kMsgOwnRecord, D::kMsgCosts}));
    EXPECT_EQ(dlg->GetPrices(), (std::vector<int32_t>{10, 20, 30, 40, 50, 5}));
    Answer(D::kMsgPiecesAck, PieceAnswer({}));
    EXPECT_EQ(ContentRows(), (std::vector<std::string>{"完成3首歌曲"}));
    EXPECT_EQ(Text("Degree"), "1");
    EXPECT_EQ(Text("Total"), "/3");
    EXPECT_EQ(Text("NumFree"), "/5");
    EXPECT_EQ(Text("NumObtain"), "1");
    EXPECT_EQ(Text("NumAccept"), "2");
    // State 0 means a task on offer: it can be accepted or changed, but not submitted or
    // abandoned.
    EXPECT_TRUE(Visible("Accept"));
    EXPECT_FALSE(Visible("Submit"));
    EXPECT_FALSE(Enabled("Abandon"));
    EXPECT_TRUE(Enabled("Change"));
    ASSERT_EQ(dlg->GetPuzzles().size(), 8u);
    EXPECT_EQ(dlg->GetPuzzles()[1].PieceCount(), 4u);
    EXPECT_EQ(dlg->GetPuzzles()[3].PieceCount(), 0u);
    Answer(D::kMsgCostsAck, Fields({0, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(dlg->GetPuzzles()[7].transformPrice, 17);
    // The random target has no price in the reply, so the first price belongs to puzzle 1 and
    // entry 0 stays at 0.
    EXPECT_EQ(dlg->GetPuzzles()[0].transformPrice, 0);
}

TEST_F(PiecesDlgTest, NoPiecesHideEveryButtonAndShowTheEmptyPiece)
{
    OpenWith(0, {});
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(Visible(("Piece" + std::to_string(i)).c_str())) << i;
    EXPECT_FALSE(Enabled("Exchange"));
    EXPECT_TRUE(Visible("ExchangeHideTip"));
    EXPECT_TRUE(ShowsPicture("PieceShow", "PiecesDlg\\empty.an"));
    EXPECT_EQ(Text("PieceCount"), "");
    EXPECT_FALSE(Enabled("TransformMaterial"));
    // An empty pieces reply still counts as an answer and unlocks the window.
    EXPECT_TRUE(Enabled("WinPiecesSys"));
}

TEST_F(PiecesDlgTest, AllPiecesListedMakeThePuzzleCompleteEvenWithACountOfZero)
{
    // Being listed is what counts towards a whole puzzle, not the amount: 100001 has count 0, yet
    // pieces 1 to 4 are all present. Puzzle 2 has only its first piece and stays incomplete.
    D* dlg = OpenWith(0, {{100001, 0}, {100002, 1}, {100003, 1}, {100004, 2}, {100008, 9}, {200001, 3}});
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Visible(("Piece" + std::to_string(i)).c_str())) << i;
    // Piece 8 is kept but the puzzle has no picture for it.
    for (int i = 4; i < 7; ++i)
        EXPECT_FALSE(Visible(("Piece" + std::to_string(i)).c_str())) << i;
    EXPECT_EQ(dlg->GetCounts().at(100008), 9);
    EXPECT_TRUE(dlg->GetPuzzles()[1].complete);
    EXPECT_FALSE(dlg->GetPuzzles()[2].complete);
    EXPECT_TRUE(Enabled("Exchange"));
    EXPECT_FALSE(Visible("ExchangeHideTip"));
    // The strip's second label shows puzzle 2: one piece, no exchange.
    Press("Puzzle1");
    EXPECT_EQ(dlg->GetCurrentPuzzle(), 2u);
    EXPECT_TRUE(Checked("Puzzle1"));
    EXPECT_FALSE(Checked("Puzzle0"));
    EXPECT_TRUE(Visible("Piece0"));
    EXPECT_FALSE(Visible("Piece1"));
    EXPECT_FALSE(Enabled("Exchange"));
    Press("Puzzle1"); // the current puzzle again: it stays
    EXPECT_TRUE(Checked("Puzzle1"));
    // The strip has six labels for seven puzzles, so one step shows 2 to 7 and reaches the end.
    // Puzzle 2 stays current, and its check mark moves from the second label to the first.
    Press("PuzzleNext");
    EXPECT_EQ(Text("Puzzle0"), "2");
    EXPECT_EQ(Text("Puzzle5"), "7");
    EXPECT_TRUE(Checked("Puzzle0"));
    EXPECT_FALSE(Enabled("PuzzleNext"));
    EXPECT_TRUE(Enabled("PuzzlePre"));
    Press("Puzzle5");
    EXPECT_EQ(dlg->GetCurrentPuzzle(), 7u);
    EXPECT_FALSE(Visible("Piece0"));
}

TEST_F(PiecesDlgTest, TaskTextsAreCutIntoRowsOfSixteenBytesOrFifteen)
{
    const std::string a15(15, 'a'), you = "\xC4\xE3";
    // The first text is exactly 16 bytes. In the second, the two-byte character would straddle the
    // sixteenth byte, so it moves to the next row with the rest.
    WriteTaskTable("abcdefghijklmnop 3 1\r\n" + a15 + you + "bb 2 1\r\n");
    OpenWith(0, {});
    EXPECT_EQ(ContentRows(), (std::vector<std::string>{"abcdefghijklmnop", ""}));
    // The abandon reply carries the next task as id, state and progress, which lets the test
    // switch tasks without reopening the dialog.
    Answer(D::kMsgAbandonAck, Fields({0, 2, 0, 0}));
    EXPECT_EQ(ContentRows(), (std::vector<std::string>{a15, you + "bb"}));
    // A task id the table lacks leaves the panel empty, target and award both 0.
    Answer(D::kMsgAbandonAck, Fields({0, 3, 1, 0}));
    EXPECT_EQ(ContentRows(), (std::vector<std::string>{""}));
    EXPECT_EQ(Text("Total"), "/0");
    EXPECT_EQ(Text("NumObtain"), "0");
    EXPECT_TRUE(Visible("Submit"));
    EXPECT_TRUE(Enabled("Abandon"));
}

TEST_F(PiecesDlgTest, TheSixthTaskOfTheDayAsksWithTheFirstPrice)
{
    // Five tasks are already taken, so the next is the first paid one. The request must wait for
    // the player's yes.
    OpenWith(5, {});
    Press("Accept");
    EXPECT_EQ(NoticeText(), "今日免费任务已全部完成，要接受第6个任务，需要花费10M币，但获得碎片的机率有所提高，是否接受任务");
    EXPECT_TRUE(Sent(D::kMsgAccept).empty());
    Yes();
    ASSERT_EQ(Sent(D::kMsgAccept).size(), 1u);
    Answer(D::kMsgAcceptAck, Fields({0}));
    // The accept reply holds only a result; the dialog itself raises the count from 5 to 6 and
    // switches the buttons to those of a running task.
    EXPECT_EQ(Text("NumAccept"), "6");
    EXPECT_FALSE(Visible("Accept"));
    EXPECT_TRUE(Visible("Submit"));
    EXPECT_TRUE(Enabled("Abandon"));
    EXPECT_FALSE(Enabled("Change"));
    Answer(D::kMsgAcceptAck, Fields({1}));
    EXPECT_EQ(NoticeText(), "余额不足！");
}

TEST_F(PiecesDlgTest, AFreeTaskIsAcceptedAtOnceAndASubmittedOneShowsItsPieces)
{
    OpenWith(2, {});
    Press("Accept");
    ASSERT_EQ(Sent(D::kMsgAccept).size(), 1u);
    Answer(D::kMsgAcceptAck, Fields({0}));
    Answer(D::kMsgAbandonAck, Fields({0, 1, 3, 0})); // the server reports the task done
    // Counted here because opening has already sent one pieces request; only the increase shows
    // what the submit reply causes.
    const size_t pieceRequests = Sent(D::kMsgPieces).size();
    // Like the abandon reply, this one brings the next task, here task 2 on offer.
    Answer(D::kMsgSubmitAck, Fields({0, 2, 0, 0}));
    EXPECT_EQ(NoticeText(), "恭喜您获得1块新碎片");
    EXPECT_EQ(Text("NumObtain"), "1"); // task 2's award
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 1);
}

TEST_F(PiecesDlgTest, TenTasksADayHideAcceptAndSoDoMore)
{
    // Ten is the daily limit. The values 11 and 200 show that it is compared as "at least", not as
    // "equal".
    for (int32_t today : {10, 11, 200}) {
        OpenWith(today, {});
        EXPECT_FALSE(Visible("Accept")) << today;
        EXPECT_FALSE(Enabled("Accept")) << today;
        EXPECT_TRUE(Visible("AcceptHideTip")) << today;
        EXPECT_FALSE(Enabled("Change")) << today;
        EXPECT_EQ(Tip("AcceptHideTip"), "今日任务已经全部完成，请明日再来！");
        Close();
    }
}

TEST_F(PiecesDlgTest, TheLastIdOfAKeyIsTheOneRequestsCarry)
{
    // 100013 and 100003 both map to 100003; the one that comes later wins.
    D* dlg = OpenWith(0, {{100001, 1}, {100003, 1}, {100013, 6}});
    EXPECT_EQ(dlg->GetPieceIds().at(100003), 100013u);
    Press("Piece2");
    EXPECT_EQ(dlg->GetSelectedKey(), 100003u);
    EXPECT_TRUE(Checked("Piece2"));
    // The later record replaces the earlier one: the count is 6, not 1 + 6 = 7.
    EXPECT_EQ(Text("PieceCount"), "6");
    EXPECT_TRUE(Enabled("TransformMaterial"));
    Press("Piece0");
    EXPECT_FALSE(Checked("Piece2"));
    EXPECT_EQ(Text("PieceCount"), "1");
    // Turning pieces into material takes five of the same fragment, so 6 enables the button and 1
    // does not.
    EXPECT_FALSE(Enabled("TransformMaterial"));
    Press("Piece2");
    Press("TransformMaterial");
    EXPECT_EQ(NoticeText(), "你的碎片已经达到5块，可以转化为炼金元素1个，是否转化");
    Yes();
    ASSERT_EQ(Sent(D::kMsgMaterial).size(), 1u);
    // This is 100013, the server's id, low byte first. Sending the key 100003 instead would give
    // A3 as the first byte.
    EXPECT_EQ(Sent(D::kMsgMaterial)[0], (Bytes{0xAD, 0x86, 0x01, 0x00}));
    const size_t pieceRequests = Sent(D::kMsgPieces).size();
    Answer(D::kMsgMaterialAck, Fields({0, 101186}));
    EXPECT_EQ(NoticeText(), "恭喜你获得了完璧石炼金元素1个");
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 1);
    Answer(D::kMsgMaterialAck, Fields({0, 101128})); // no element: nothing
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 1);
}

TEST_F(PiecesDlgTest, AFragmentMeltsForTheRandomTargetOrAnUnfinishedPuzzle)
{
    D* dlg = OpenWith(0, {{100001, 1}, {100002, 1}, {100003, 5}, {100004, 1}});
    Answer(D::kMsgCostsAck, Fields({0, 11, 12, 13, 14, 15, 16, 17}));
    Press("Piece2");
    Press("TransformPiece");
    EXPECT_TRUE(Visible("WinTransformPiece"));
    EXPECT_FALSE(Enabled("WinPiecesSys"));
    EXPECT_EQ(dlg->GetTransformTarget(), 0u);
    EXPECT_EQ(Text("TransformMoney"), "0");
    EXPECT_TRUE(ShowsPicture("Word", "PiecesDlg\\Word0.an"));
    // Puzzle 1 is already whole, so nothing is asked of the server.
    Press("TransformNext");
    EXPECT_EQ(dlg->GetTransformTarget(), 1u);
    EXPECT_EQ(Text("TransformMoney"), "11");
    Press("Transform");
    EXPECT_EQ(NoticeText(), "拼图已集齐，请转化为其他碎片吧");
    EXPECT_TRUE(Sent(D::kMsgTransform).empty());
    CloseNotice();
    Press("TransformPre");
    // Targets form a ring of eight: from 1 back to 0, then on to 7. The next step forward wraps to
    // 0 again.
    Press("TransformPre");
    EXPECT_EQ(dlg->GetTransformTarget(), 7u);
    Press("TransformNext");
    Press("Transform");
    ASSERT_EQ(Sent(D::kMsgTransform).size(), 1u);
    // Piece 100003 comes first, then the target. The random target, index 0 in the dialog, travels
    // as 255.
    EXPECT_EQ(Sent(D::kMsgTransform)[0], (Bytes{0xA3, 0x86, 0x01, 0x00, 0xFF, 0, 0, 0}));
    const size_t pieceRequests = Sent(D::kMsgPieces).size();
    Answer(D::kMsgTransformAck, Fields({0, 200002}));
    EXPECT_FALSE(Visible("WinTransformPiece"));
    EXPECT_EQ(Text("AwardText"), "恭喜你获得了新碎片1块");
    // Locked again until the refreshed pieces are in.
    EXPECT_FALSE(Enabled("WinPiecesSys"));
    Answer(D::kMsgPiecesAck, PieceAnswer({{100001, 1}, {100002, 1}, {100003, 4}, {100004, 1}, {200002, 1}}));
    Click("closebaoxiang"); // the award box
    Frames(300);
    EXPECT_TRUE(Enabled("WinPiecesSys"));
    EXPECT_EQ(Text("PieceCount"), "4");
    // Melting needs five of a fragment: with 5 the button could be pressed, and after the refresh
    // to 4 it is disabled.
    EXPECT_FALSE(Enabled("TransformPiece"));
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 1);
    // A piece that belongs to no puzzle shows no box, yet the pieces are still asked for again.
    Answer(D::kMsgTransformAck, Fields({0, 900001}));
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 2);
    Answer(D::kMsgTransformAck, Fields({1}));
    EXPECT_EQ(NoticeText(), "余额不足！");
    // A refused melt changes nothing on the server's side of the count, so no new pieces request
    // follows.
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 2);
}

TEST_F(PiecesDlgTest, ExchangingSendsThePuzzleAndAsksAgain)
{
    OpenWith(0, {{100001, 1}, {100002, 1}, {100003, 1}, {100004, 1}});
    Press("Exchange");
    ASSERT_EQ(Sent(D::kMsgExchange).size(), 1u);
    // The puzzle's id, 1000, rather than its index 1.
    EXPECT_EQ(Sent(D::kMsgExchange)[0], (Bytes{0xE8, 0x03, 0, 0}));
    const size_t records = Sent(D::kMsgOwnRecord).size(), pieceRequests = Sent(D::kMsgPieces).size();
    Answer(D::kMsgExchangeAck, Fields({0}));
    EXPECT_EQ(NoticeText(), "兑换成功，请去邮箱查收");
    EXPECT_EQ(Sent(D::kMsgOwnRecord).size(), records + 1);
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 1);
    // Any refresh here would show as an extra pieces request, which only a result of 0 may cause.
    Answer(D::kMsgExchangeAck, Fields({3})); // refused: nothing more
    EXPECT_EQ(Sent(D::kMsgPieces).size(), pieceRequests + 1);
}

TEST_F(PiecesDlgTest, PointsUnlockTitlesAndATitleIsWorn)
{
    OpenWith(0, {});
    CPlayerInfo* own = m_players.GetOwnInfo();
    const struct {
        int32_t points;
        int listed;
        // Four titles unlock by points; the first needs 5 and the second 30, so 3 points leave 2
        // to go and 5 leave 25. A negative score counts as 0 for the tip, though the label still
        // shows -4.
        const char* tip;
    } cases[] = {{-4, 0, "再兑换5张拼图就能开启新头衔哦！"},
                 {3, 0, "再兑换2张拼图就能开启新头衔哦！"},
                 {5, 1, "再兑换25张拼图就能开启新头衔哦！"},
                 {300, 4, "您已获得所有头衔！"}};
    for (const auto& c : cases) {
        own->m_puzzlesExchanged = c.points;
        // The reply's body is empty: the dialog takes points and title from the own player info,
        // so the test changes that first and uses the reply to trigger a redraw.
        Answer(D::kMsgOwnRecordAck, {});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Title(i) && Title(i)->IsVisible(), i < c.listed) << c.points << " " << i;
        EXPECT_EQ(Tip("Rank"), c.tip) << c.points;
        EXPECT_EQ(Text("Points"), std::to_string(c.points));
        EXPECT_EQ(Text("Rank"), "未装备");
    }
    ASSERT_NE(Title(3), nullptr);
    EXPECT_EQ(Title(3)->GetText(), "拼图达人");
    own->m_shownTitle = 182; // entry 2 of the title table
    Answer(D::kMsgOwnRecordAck, {});
    EXPECT_EQ(Text("Rank"), "拼拼更健康");
    Press("RankButton");
    EXPECT_TRUE(Visible("WinRankList"));
    PressTitle(0);
    ASSERT_EQ(Sent(D::kMsgTitle).size(), 1u);
    EXPECT_EQ(Sent(D::kMsgTitle)[0], (Bytes{0xD6, 0x86, 0x01, 0x00, 0x01, 0, 0, 0}));
    // The new title shows as soon as the request is sent; the reply comes only afterwards.
    EXPECT_EQ(Text("Rank"), "碎片收集者");
    EXPECT_FALSE(Visible("WinRankList"));
    // A starred control closes the list too.
    Answer(D::kMsgTitleAck, {});
    Press("RankButton");
    EXPECT_TRUE(Visible("WinRankList"));
    Press("Accept");
    EXPECT_FALSE(Visible("WinRankList"));
}

TEST_F(PiecesDlgTest, AnswersCutShortChangeNothing)
{
    D* dlg = OpenWith(0, {{100001, 2}});
    // One record is complete and the second is missing, yet not even the first is taken over: the
    // old list stays until a whole reply has been read.
    Answer(D::kMsgPiecesAck, Fields({0, 3, 100002, 0, 1})); // three promised, one cut short
    EXPECT_EQ(dlg->GetCounts().size(), 1u);
    Answer(D::kMsgPiecesAck, Fields({0, -1}));
    EXPECT_EQ(dlg->GetCounts().size(), 1u);
    Answer(D::kMsgAbandonAck, Fields({0, 2}));
    EXPECT_EQ(ContentRows(), (std::vector<std::string>{"完成3首歌曲"}));
    // Two prices of seven. Puzzle 1 keeps 11 instead of taking the 1 that did arrive.
    Answer(D::kMsgCostsAck, Fields({0, 1, 2}));
    EXPECT_EQ(dlg->GetPuzzles()[1].transformPrice, 11);
}

// When another screen (the cheer target dialog here) has taken over the dialog layer, closing the
// puzzle dialog must not remove that screen's controls.
TEST_F(PiecesDlgTest, ClosingLeavesTheLayerAnotherScreenTook)
{
    OpenWith(0, {});
    SetCurrentPackage("Datas\\UI.bin");
    m_ui->OpenDialogScreen("Cheerbanddlg\\Cheerbanddlg.xml", true);
    ResetCurrentPackage();
    // Proves the other screen is really up; otherwise the check after Close could fail for an
    // unrelated reason.
    ASSERT_NE(Ctl("CheckList"), nullptr);
    Close();
    EXPECT_NE(Ctl("CheckList"), nullptr);
}

} // namespace pieces_dlg_test
