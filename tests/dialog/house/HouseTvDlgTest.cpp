// The house TV driven as a person does, on its starter layout over real replay and screenshot
// files in the test's own folder: the lists and their dates, the pages, the rows, playing,
// recording to video, deleting, and the folders' bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "2DControl/lists/CtlReportList.h"
#include "HouseDlgFixture.h"
#include "dialog/house/HouseTvDlg.h"

namespace house_tv_test {

using D = CHouseTvDlg;

// Adds typed access to the TV on top of the shared dialog fixture. Tests write their files first,
// then open the dialog, drive it by control name and read back labels, rows and selection.
class HouseTvTest : public HouseDlgTest::HouseDlg {
protected:
    D* OpenTv() { return Open<D>(); }
    std::string Page() { return Text("lblPage"); }
    // The row is counted within the list as shown, while GetReplaySelection counts through all
    // replays: the first row of page two is row 0 there but replay 10. A missing control, or one
    // that is not a report list, gives -2, which none of the expected rows can match.
    int32_t SelectedRow()
    {
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("TvList"));
        return list ? list->GetCurSel() : -2;
    }
};

TEST_F(HouseTvTest, TheReplayListShowsItsPagesAndAllRowsAtFirst)
{
    // Two row counts are kept because opening and pressing the tab fill the list differently. With
    // 11 replays the freshly opened list holds all 11 under "1 / 2", and pressing Movie cuts it to
    // the 10 of page one.
    struct SCase {
        int replays;
        const char* page;
        size_t openRows, tabRows;
    };
    for (const SCase& c : {SCase{0, "1 / 1", 0, 0}, SCase{10, "1 / 1", 10, 10}, SCase{11, "1 / 2", 11, 10}}) {
        // Each round starts from an empty folder, so the rows counted are only those it wrote.
        std::filesystem::remove_all(Folder("Record"));
        WriteReplays(c.replays);
        D* tv = OpenTv();
        EXPECT_EQ(Page(), c.page) << c.replays;
        EXPECT_EQ(Dates().size(), c.openRows) << c.replays;
        EXPECT_TRUE(Checked("Movie"));
        EXPECT_FALSE(Checked("Photo"));
        EXPECT_FALSE(Visible("WinPhoto"));
        EXPECT_EQ(Enabled("Play"), c.replays > 0);
        // The newest replay is selected on opening; -1 stands for no selection when the list is
        // empty.
        EXPECT_EQ(tv->GetReplaySelection(), c.replays ? 0 : -1);
        Press("Movie");
        EXPECT_EQ(Dates().size(), c.tabRows) << c.replays;
        EXPECT_TRUE(Checked("Movie"));
        EXPECT_EQ(Page(), c.page);
        Close();
    }
}

TEST_F(HouseTvTest, DatesReadNewestFirstByYearThenTheRest)
{
    // The year is given as an offset from 2000, so 10 reads as 2010. This replay is later in
    // month, day and time than new.rec yet must sort behind it, which shows that the year is
    // compared first.
    WriteReplay("old.rec", 10, 12, 31, 23, 59, 59);
    WriteReplay("new.rec", 11, 1, 1, 0, 0, 1);
    WriteReplay("mid.rec", 8, 5, 3, 9, 5, 7);
    WritePhoto("20100601_101010.bmp");
    WritePhoto("20110101_000000.bmp");
    WritePhoto("holiday.bmp"); // off the pattern: the oldest
    D* tv = OpenTv();
    // Month and day are padded to two digits but the time is not: 9, 5, 7 reads 9:5:7.
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2011年01月01日 0:0:1", "2010年12月31日 23:59:59", "2008年05月03日 9:5:7"}));
    // Stops the test here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(tv->GetReplays().size(), 3u);
    EXPECT_EQ(tv->GetReplays()[0].fileName, "new.rec");
    Press("Photo");
    // A screenshot's date comes from its name, 20100601_101010 giving 10:10:10 on 1 June 2010. A
    // name without a date gets zeros, and its year shows as 00 rather than 2000.
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2011年01月01日 0:0:0", "2010年06月01日 10:10:10", "00年00月00日 0:0:0"}));
    EXPECT_EQ(tv->GetPhotos()[2].fileName, "holiday.bmp");
    // The screenshot tab shows the view and neither plays nor records.
    EXPECT_TRUE(Checked("Photo"));
    EXPECT_FALSE(Checked("Movie"));
    EXPECT_TRUE(Visible("WinPhoto"));
    EXPECT_TRUE(Visible("Play"));
    EXPECT_FALSE(Enabled("Play"));
    EXPECT_FALSE(Enabled("Avi"));
}

TEST_F(HouseTvTest, PageButtonsStayWithinThePagesAndSelectThePagesFirstRow)
{
    WriteReplays(11);
    D* tv = OpenTv();
    PressTvRow(3);
    EXPECT_EQ(tv->GetReplaySelection(), 3);
    // Already on page one, so the page stays, but the press still moves the selection from 3 to 0
    // and refills the list with the page's 10 rows.
    Press("PageLeft");
    EXPECT_EQ(Page(), "1 / 2");
    EXPECT_EQ(tv->GetReplaySelection(), 0);
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(Dates().size(), 10u);
    Press("PageRight");
    EXPECT_EQ(Page(), "2 / 2");
    // Ten replays fill page one, so row 0 of page two is replay 10, the last of the 11.
    EXPECT_EQ(tv->GetReplaySelection(), 10);
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2020年01月01日 12:0:0"}));
    Press("PageRight");
    EXPECT_EQ(Page(), "2 / 2");
    EXPECT_EQ(tv->GetReplaySelection(), 10);
}

TEST_F(HouseTvTest, ARowOfPageTwoSelectsItsReplayAndAVZReplayCannotBeRecorded)
{
    WriteReplays(13);
    // Replay index 12 is the oldest: make it a VZ replay of the same day.
    WriteReplay("r00.rec", 20, 1, 1, 12, 0, 0, 101, 0, 1);
    D* tv = OpenTv();
    EXPECT_TRUE(Enabled("Avi"));
    Press("PageRight");
    EXPECT_TRUE(Enabled("Avi"));
    // Row 2 of page two is replay 10 + 2 = 12.
    PressTvRow(2);
    EXPECT_EQ(tv->GetReplaySelection(), 12);
    EXPECT_FALSE(Enabled("Avi"));
    // Going back to an ordinary replay must enable the button again, so its state follows the
    // selection.
    PressTvRow(0);
    EXPECT_EQ(tv->GetReplaySelection(), 10);
    EXPECT_TRUE(Enabled("Avi"));
}

TEST_F(HouseTvTest, DeletingTheLastPagesOnlyReplayGoesBackAPage)
{
    WriteReplays(11);
    D* tv = OpenTv();
    Press("PageRight");
    // Removes replay 10, the only row of page two. The 10 left fit one page, so the selection
    // falls back to the new last replay, 9.
    Press("Delete");
    EXPECT_FALSE(Exists("Record", "r00.rec"));
    EXPECT_TRUE(Exists("Record", "r01.rec"));
    EXPECT_EQ(tv->GetReplays().size(), 10u);
    EXPECT_EQ(Page(), "1 / 1");
    EXPECT_EQ(tv->GetReplaySelection(), 9);
    EXPECT_EQ(SelectedRow(), 9);
    EXPECT_EQ(Dates().size(), 10u);
}

TEST_F(HouseTvTest, DeletingTheLastReplayLeavesAnEmptyListThatNeitherPlaysNorDeletes)
{
    WriteReplay("only.rec", 20, 2, 2, 2, 2, 2);
    D* tv = OpenTv();
    Press("Delete");
    EXPECT_FALSE(Exists("Record", "only.rec"));
    EXPECT_TRUE(tv->GetReplays().empty());
    EXPECT_EQ(tv->GetReplaySelection(), -1);
    EXPECT_EQ(Page(), "1 / 1");
    EXPECT_TRUE(Dates().empty());
    // With nothing selected both presses must do nothing: the dialog stays open and no replay is
    // marked as chosen.
    Press("Play");
    Press("Delete");
    EXPECT_FALSE(tv->IsClosed());
    EXPECT_FALSE(tv->IsReplayChosen());
}

TEST_F(HouseTvTest, PlayHandsTheReplayToItsOwnerAndRefusesModesItCannotPlay)
{
    // Closing and handing over a replay are separate results: a withdrawn song closes the dialog
    // with nothing chosen, while a refused mode leaves it open. A null notice means the notice
    // text is not checked.
    struct SCase {
        const char* what;
        int32_t song;
        uint8_t mode;
        bool closes, chosen;
        const char* notice;
    };
    const SCase cases[] = {
        {"a team game", 101, 0, true, true, nullptr},
        {"mode 1", 101, 1, false, false, D::kModeRefused},
        {"mode 3", 101, 3, false, false, D::kModeRefused},
        {"mode 7", 101, 7, false, false, D::kModeRefused},
        {"a song no longer offered", 555, 0, true, false, D::kSongWithdrawn},
    };
    for (const SCase& c : cases) {
        std::filesystem::remove_all(Folder("Record"));
        WriteReplay("one.rec", 20, 1, 1, 1, 1, 1, c.song, c.mode);
        // Clears the name and the notice left by the round before, so the checks below see only
        // this round's.
        m_options->SetReplayFileName("");
        m_ui->CloseNotice();
        Frames(100);
        D* tv = OpenTv();
        Press("Play");
        Frames(600);
        EXPECT_EQ(tv->IsClosed(), c.closes) << c.what;
        // The file name is stored in the options even when playing is refused.
        EXPECT_STREQ(m_options->GetReplayFileName(), "one.rec") << c.what;
        if (c.notice)
            EXPECT_EQ(NoticeText(), c.notice) << c.what;
        std::string name;
        EXPECT_EQ(tv->TakeReplayName(&name), c.chosen) << c.what;
        EXPECT_EQ(name, c.chosen ? "one.rec" : "") << c.what;
        // Taking the name uses up the choice, so a second call fails in every case.
        EXPECT_FALSE(tv->TakeReplayName(&name)) << "taken once";
        EXPECT_EQ(tv->GetReplaySelection(), 0) << c.what;
        Close();
    }
}

TEST_F(HouseTvTest, RecordingToVideoSetsTheFlagOrKeepsTheDialogForAWithdrawnSong)
{
    // Being a day newer, a.rec is row 0 and b.rec, with the withdrawn song, is row 1.
    WriteReplay("a.rec", 20, 1, 2, 0, 0, 0, 101);
    WriteReplay("b.rec", 20, 1, 1, 0, 0, 0, 555);
    D* tv = OpenTv();
    PressTvRow(1);
    Press("Avi");
    Frames(600);
    // Unlike Play, which closes on a withdrawn song, recording keeps the dialog open, so the same
    // one is used for the second try.
    EXPECT_FALSE(tv->IsClosed());
    EXPECT_EQ(NoticeText(), D::kSongWithdrawn);
    EXPECT_FALSE(m_options->GetRecordVideo());
    m_ui->CloseNotice();
    Frames(100);
    PressTvRow(0);
    Press("Avi");
    Frames(600);
    EXPECT_TRUE(tv->IsClosed());
    EXPECT_TRUE(m_options->GetRecordVideo());
    EXPECT_STREQ(m_options->GetReplayFileName(), "a.rec");
    std::string name;
    EXPECT_TRUE(tv->TakeReplayName(&name));
    EXPECT_EQ(name, "a.rec");
}

TEST_F(HouseTvTest, AScreenshotIsShownAndDeleted)
{
    WritePhoto("20200101_010101.bmp");
    WritePhoto("20200102_010101.bmp");
    D* tv = OpenTv();
    Press("Photo");
    EXPECT_EQ(tv->GetPhotoSelection(), 0);
    EXPECT_TRUE(Visible("LabelPhoto"));
    // Newest first, so row 1 is the screenshot of 1 January.
    PressTvRow(1);
    EXPECT_EQ(tv->GetPhotoSelection(), 1);
    Press("Delete");
    EXPECT_FALSE(Exists("screensave", "20200101_010101.bmp"));
    EXPECT_TRUE(Exists("screensave", "20200102_010101.bmp"));
    // The deleted row was the last, so the selection steps back to the one left.
    EXPECT_EQ(tv->GetPhotoSelection(), 0);
    Press("Delete");
    EXPECT_FALSE(Exists("screensave", "20200102_010101.bmp"));
    EXPECT_FALSE(Visible("LabelPhoto"));
    EXPECT_EQ(tv->GetPhotoTexture(), 0u) << "the deleted screenshot's picture goes with it";
}

TEST_F(HouseTvTest, OnlyTheFoldersOwnFilesAreListedAndTheCurrentFolderStays)
{
    WriteReplay("good.rec", 20, 1, 1, 1, 1, 1);
    // A folder and a link that both end in .rec, to show that the name alone does not get an entry
    // listed.
    std::filesystem::create_directories(Folder("Record") + "/folder.rec");
    std::filesystem::create_symlink(Folder("Record") + "/good.rec", Folder("Record") + "/link.rec");
    // A file shorter than its header: the date it lacks reads as 0.
    testsupport::WriteBytes(Folder("Record") + "/short.rec", std::vector<uint8_t>(100, 0));
    testsupport::WriteBytes(Folder("Record") + "/notes.txt", std::vector<uint8_t>(400, 0));
    testsupport::WriteBytes(Folder("outside.rec"), std::vector<uint8_t>(400, 0));
    char before[4096] = {}, after[4096] = {};
    ASSERT_TRUE(getcwd(before, sizeof before));
    D* tv = OpenTv();
    ASSERT_TRUE(getcwd(after, sizeof after));
    EXPECT_STREQ(before, after);
    ASSERT_EQ(tv->GetReplays().size(), 2u);
    EXPECT_EQ(tv->GetReplays()[0].fileName, "good.rec");
    EXPECT_EQ(tv->GetReplays()[1].fileName, "short.rec");
    EXPECT_EQ(tv->GetReplays()[1].year, 0);
    // One press per listed file: the selection moves on to short.rec once good.rec is gone.
    Press("Delete");
    Press("Delete");
    EXPECT_TRUE(tv->GetReplays().empty());
    EXPECT_TRUE(std::filesystem::exists(Folder("Record") + "/folder.rec"));
    // The link's target has just been deleted, so exists() would follow it and report false;
    // is_symlink looks at the link itself.
    EXPECT_TRUE(std::filesystem::is_symlink(Folder("Record") + "/link.rec"));
    EXPECT_TRUE(std::filesystem::exists(Folder("outside.rec")));
    EXPECT_TRUE(std::filesystem::exists(Folder("Record") + "/notes.txt"));
}

} // namespace house_tv_test
