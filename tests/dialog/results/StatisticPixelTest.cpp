// Six revealed rows of the plain results layout drawn on OpenGL and read back: each row's frame,
// its grade picture from the 21-frame strip, and the win picture. The stage results' five
// revealed rows with their stage marks (passed and not) and the win picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "dialog/results/StatisticOwner.h"
#include "dialog/results/StatisticStageDlg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/starter/StatisLayouts.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace statispixels {

// What a revealed row shows that a player reads: each label with a text and each picture
// among the row's controls, none of them over another.
void ExpectRowsApart(int rows)
{
    // Plain entries get the row number appended, while entries with %d carry it in the middle: for
    // row 2, "rank" becomes "rank2" and "pass%d_0" becomes "pass2_0".
    static const char* const kNames[] = {"rank", "levelup", "nick", "perfect", "great", "good", "cool", "bad",
                                         "miss", "combo", "score", "hit", "hitint", "dot", "hitdeci", "percent",
                                         "AllCombo", "petscore", "level", "pass%d_0", "pass%d_1", "pass%d_2",
                                         "pass%d_3", "pass%d_4"};
    for (int n = 1; n <= rows; ++n) {
        std::vector<std::pair<std::string, Ctl2D::SRectI>> shown;
        for (const char* base : kNames) {
            char name[32];
            if (std::strchr(base, '%'))
                std::snprintf(name, sizeof name, base, n);
            else
                std::snprintf(name, sizeof name, "%s%d", base, n);
            // One list serves several layouts, so names that a layout lacks or hides are passed
            // over.
            Ctl2D::CCtlBase* c = FindDlgCtl(name);
            if (!c || !c->IsVisible())
                continue;
            const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(c);
            // Pictures count by being visible, without a text. "level" is compared whole because
            // "levelup" is a label and shares its first letters; four letters are enough for the
            // pass marks.
            const bool picture = std::strcmp(base, "level") == 0 || std::strncmp(base, "pass", 4) == 0;
            // An empty label draws nothing to read, so it may lie over its neighbours.
            if (!picture && (!label || label->GetText().empty()))
                continue;
            // Works on a copy, because LocalToScreen changes the rectangle it is given and the
            // control must keep its local one.
            Ctl2D::SRectI r = c->m_localRect;
            c->LocalToScreen(&r);
            shown.emplace_back(name, r);
        }
        // With fewer than two entries the pair loop below would compare nothing and pass.
        EXPECT_GE(shown.size(), 2u) << "row " << n;
        // Starting j after i checks each pair once and never compares an entry with itself.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Ctl2D::SRectI& a = shown[i].second;
                const Ctl2D::SRectI& b = shown[j].second;
                // Right and bottom edges are exclusive: a box from 10 to 20 and one from 20 to 30
                // touch but count as apart. Being clear on one axis is enough.
                const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(apart) << shown[i].first << " (" << a.left << ", " << a.top << " to " << a.right << ", "
                                   << a.bottom << ") lies over " << shown[j].first << " (" << b.left << ", "
                                   << b.top << " to " << b.right << ", " << b.bottom << ")";
            }
    }
}

// Every column heading a player reads has a value under it in each revealed row: a shown label
// with a text (or the grade picture) whose columns meet the heading's.
void ExpectEveryHeadingFilled(int rows)
{
    static const char* const kValues[] = {"rank", "nick", "perfect", "great", "good", "cool", "bad", "miss",
                                          "combo", "score", "hit", "hitint", "petscore", "AllCombo", "level"};
    int headings = 0;
    // The bound must equal the number of names in kHeads; change both together.
    for (int h = 0; h < 12; ++h) {
        static const char* const kHeads[] = {"HeadRank", "HeadNick", "HeadCount0", "HeadCount1", "HeadCount2",
                                             "HeadCount3", "HeadCount4", "HeadCount5", "HeadScore", "HeadHit",
                                             "HeadLevel", "HeadPass"};
        const auto* head = dynamic_cast<const Ctl2D::CCtlLabel*>(FindDlgCtl(kHeads[h]));
        // Headings that the layout lacks, hides or leaves blank ask for no value.
        if (!head || !head->IsVisible() || head->GetText().empty())
            continue;
        ++headings;
        Ctl2D::SRectI hr = head->m_localRect;
        head->LocalToScreen(&hr);
        for (int n = 1; n <= rows; ++n) {
            // One matching value is enough, so several columns may share a heading.
            bool filled = false;
            for (const char* base : kValues) {
                char name[32];
                std::snprintf(name, sizeof name, "%s%d", base, n);
                Ctl2D::CCtlBase* c = FindDlgCtl(name);
                if (!c || !c->IsVisible())
                    continue;
                const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(c);
                // "level" is a picture and has no text to test; the other names must be labels
                // that say something.
                if (std::strcmp(base, "level") != 0 && (!label || label->GetText().empty()))
                    continue;
                Ctl2D::SRectI r = c->m_localRect;
                c->LocalToScreen(&r);
                // Compares columns alone, not heights. Under a heading from 100 to 160, a value
                // from 150 to 200 counts and one from 160 to 200 does not.
                filled = filled || (r.left < hr.right && hr.left < r.right);
            }
            EXPECT_TRUE(filled) << "nothing under " << kHeads[h] << " (" << head->GetText() << ") in row " << n;
        }
    }
    // Guards against an empty pass: with no headings found, the loop above would have checked
    // nothing.
    EXPECT_GE(headings, 5);
}

// Gives the dialog a room to work with and ignores its calls, since these tests judge the drawn
// pixels.
class CSilentOwner : public IStatisticOwner {
public:
    SStatisticRoom& StatisticRoom() override { return room; }
    void SendKeyPressCount() override {}
    void ClearActiveCamera() override {}
    void PlayEffect3D(int, int, const float*, const float*, float, bool) override {}
    void StopEffect3D(int) override {}
    void ShowPlayerHead(Ctl2D::CCtlBase*, const CPlayerInfo&) override {}
    SStatisticRoom room;
};

class StatisticPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ending here leaves the pointers below empty. GoogleTest still calls TearDown, which is
        // why it tests ui before the shutdown.
        if (!h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        SaveStartDirectory();
        // The layout files must be on disk before LoadPics and the dialogs look for them.
        testsupport::WriteStatisFiles(cwd.Path());
        // The services are global, so each test starts from an empty set before its own objects
        // are created.
        GetStateServices() = CStateServices{};
        clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        pics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(pics->LoadPics(testsupport::kStatisFolder, 0));
        ui = std::make_unique<CQelUIMgr>();
        // Set before Initialize, so that the interface draws through real batches whose pixels can
        // be read back.
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        room = std::make_unique<CRoomSession>();
        players = std::make_unique<CPlayerInfoMgr>();
        CPlayerInfo me;
        std::strcpy(me.m_name, "Me");
        players->AddOrUpdatePlayer(me, true, false);
        room->localSeat = 0;
        // Seat 0 points at the manager's record of the local player; the local me is gone when
        // SetUp returns.
        room->seatPlayers[0] = players->GetOwnInfo();
        room->seatStates[0] = 1;
    }
    void TearDown() override
    {
        // The dialogs go while the interface, players and room they work with still exist. The
        // instance manager goes last of the objects and takes the clock with it, so clock must not
        // be used after that.
        stage.reset();
        dlg.reset();
        if (ui)
            ui->Shutdown();
        ui.reset();
        players.reset();
        room.reset();
        pics.reset();
        instance.reset();
        // Clears the global services once the objects are gone, so that no pointer to them reaches
        // the next test.
        GetStateServices() = CStateServices{};
        Ctl2D::SetCurPicFolder("");
        ResetCurrentPackage();
    }
    void Step(uint32_t ms)
    {
        // Time moves first, then the dialogs react to it, and the interface updates last with what
        // they changed.
        clock->now += ms;
        if (dlg)
            dlg->Run();
        if (stage)
            stage->Run();
        ui->Update();
    }
    std::vector<uint32_t> Frame()
    {
        h.rs->BeginScene();
        // Starts from black, so a spot that nothing draws on reads as 0 and fails the colour
        // checks.
        h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        // Drawn from back to front: a later layer covers an earlier one, as it does on screen.
        ui->RenderBackLayer();
        ui->RenderLayer1();
        ui->RenderScreens();
        ui->RenderFade();
        ui->RenderTopLayer();
        h.rs->EndScene();
        std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
        // Drops the alpha byte, so pixels compare as plain RRGGBB; the expected colours are masked
        // the same way.
        for (uint32_t& p : px)
            p &= 0x00FFFFFF;
        return px;
    }

    // Declared first and so destroyed last: the device outlives the pictures, the interface and
    // the dialogs.
    testsupport::CUi2DHarness h;
    CTempCwd cwd;
    testsupport::CFakeLocalTime* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CRoomSession> room;
    std::unique_ptr<CPlayerInfoMgr> players;
    // Declared above the dialogs that keep its address, so it outlives them.
    CSilentOwner owner;
    std::unique_ptr<CStatisticDlg> dlg;
    std::unique_ptr<CStatisticStageDlg> stage;
};

// The win picture in its box with its word 胜利 drawn dark over it, none at its left end (the
// picture may still be pulsing in, larger than its box, with the word in its middle).
void ExpectWinPicture(const std::vector<uint32_t>& px)
{
    // Counts dark pixels between two columns, leaving out ten lines at the top and bottom of the
    // picture.
    auto dark = [&](int left, int right) {
        int n = 0;
        for (int y = testsupport::kStatisWinY + 10; y < testsupport::kStatisWinY + testsupport::kStatisWinH - 10; ++y)
            for (int x = left; x < right; ++x) {
                const uint32_t c = px[size_t(y) * 800 + size_t(x)];
                // The comparison applies to the sum of the three channels. The limit is 288, an
                // average of 0x60: 0x202020 sums to 96 and counts, while 0x606060 sums to exactly
                // 288 and does not.
                n += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 0x60 ? 1 : 0;
            }
        return n;
    };
    const int x = testsupport::kStatisWinX;
    // This spot lies in the left end, where no word is drawn, so it must show the picture's plain
    // colour.
    EXPECT_EQ(px[size_t(testsupport::kStatisWinY + 30) * 800 + size_t(x + 10)], testsupport::kStatisWinColour & 0xFFFFFF);
    EXPECT_GT(dark(x + 40, x + testsupport::kStatisWinW), 20) << "胜利 on the picture";
    // Starts two pixels in, leaving out the left edge itself.
    EXPECT_EQ(dark(x + 2, x + 40), 0);
}

TEST_F(StatisticPixels, SixRevealedRowsWithGradesAndYouWin)
{
    dlg = std::make_unique<CStatisticDlg>(&owner, 0, 0, 0, 0, 0, 0);
    dlg->SetOwnerSeat(0);
    dlg->Run();
    // Rates 100, 87.5, 70, 50, 9.9 and nothing judged: grade frames 0, 4, 7, 15, 20, 20.
    const struct {
        int32_t perfect, bad;
        int frame;
    } rows[] = {{8, 0, 0}, {7, 1, 4}, {7, 3, 7}, {5, 5, 15}, {99, 901, 20}, {0, 0, 20}};
    dlg->SetRevealCount(6);
    for (int i = 0; i < 6; ++i) {
        CPlayerInfo r;
        std::snprintf(r.m_name, sizeof r.m_name, i == 0 ? "Me" : "P%d", i);
        // The local player takes seat 0, the one seat filled in SetUp, and the others take 11 to
        // 15, so no other row shares the local seat.
        r.m_seat = static_cast<uint8_t>(i == 0 ? 0 : 10 + i);
        r.m_profileByte2 = static_cast<uint8_t>(i + 1);
        r.m_statValues[2] = rows[i].perfect;
        r.m_statValues[4] = rows[i].bad;
        r.m_onlineTimeHidden = 1;
        dlg->FillResults(r, i);
    }
    // Four seconds in steps of 100 ms rather than one jump, so the reveal gets a run for each of
    // its steps.
    for (int i = 0; i < 40; ++i)
        Step(100);
    // Stops the test if the reveal has not come far enough; the pixels below would mean nothing
    // then.
    ASSERT_GE(dlg->GetRevealStep(), 5);
    const std::vector<uint32_t> px = Frame();
    // Must hold before at() is used, because it indexes the buffer without a range check.
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
    for (int n = 1; n <= 6; ++n) {
        const int y = testsupport::StatisRowY(n);
        EXPECT_EQ(dlg->GetGradeFrame(n - 1), rows[n - 1].frame);
        // Each frame of the strip has its own colour, so a wrong grade shows up as a wrong pixel.
        // Row 2 has 7 perfect and 1 bad, 87.5 percent, and must show the colour of frame 4.
        EXPECT_EQ(at(testsupport::kStatisLevelX + 20, y + 10 + 12),
                  testsupport::StatisGradeColour(rows[n - 1].frame) & 0xFFFFFF)
            << "grade of row " << n;
        EXPECT_EQ(at(testsupport::kStatisRowX + 620, y + 40), testsupport::kStatisRowColour & 0xFFFFFF)
            << "frame of row " << n;
    }
    ExpectWinPicture(px);
    // The counts, score, hit rate and grade each in a column of their own, none headed empty.
    ExpectRowsApart(6);
    ExpectEveryHeadingFilled(6);
}

TEST_F(StatisticPixels, StageRowsWithTheirMarksAndYouWin)
{
    // The room is set to the stage match before the dialog is built.
    room->lineKind = kChannelStageMatch;
    // The stage pictures are loaded on top of the plain ones from SetUp.
    ASSERT_TRUE(pics->LoadPics("MatchStatisStage\\", 0));
    stage = std::make_unique<CStatisticStageDlg>(&owner, 0, 1);
    stage->SetStageIndex(4);
    stage->Run();
    // Marks passed per row; the local player comes first with all five, and the third row, with 0,
    // covers the case of none.
    const int passed[] = {5, 3, 0, 1, 4};
    stage->SetRevealCount(5);
    for (int i = 0; i < 5; ++i) {
        CPlayerInfo r;
        std::snprintf(r.m_name, sizeof r.m_name, i == 0 ? "Me" : "P%d", i);
        r.m_seat = static_cast<uint8_t>(i);
        r.m_profileByte2 = static_cast<uint8_t>(i + 1);
        r.m_onlineTimeHidden = 1;
        stage->FillRow(r, i, passed[i], 0);
    }
    // The reveal is started after all five rows are filled.
    stage->SetRevealState(1);
    for (int i = 0; i < 40; ++i)
        Step(100);
    ASSERT_GE(stage->RevealState(), 5);
    ASSERT_TRUE(stage->Won());
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
    // Half a mark's side, used to sample each mark in its middle, away from its borders.
    const int half = testsupport::kStatisPassSide / 2;
    for (int n = 1; n <= 5; ++n) {
        const int y = testsupport::StatisRowY(n);
        EXPECT_EQ(at(testsupport::kStatisRowX + 620, y + 40), testsupport::kStatisRowColour & 0xFFFFFF)
            << "frame of row " << n;
        for (int mark = 0; mark < 5; ++mark) {
            // Marks stand one pixel apart, so each starts a side plus one to the right of the
            // last.
            const int x = testsupport::kStatisPassX + mark * (testsupport::kStatisPassSide + 1) + half;
            // With 3 passed, marks 0 to 2 are on and show strip frame 0, while marks 3 and 4 are
            // off and show frame 6.
            const bool on = mark < passed[n - 1];
            EXPECT_EQ(at(x, y + 4 + half), testsupport::StatisStripColour(true, on ? 0 : 6) & 0xFFFFFF)
                << "mark " << mark << " of row " << n;
        }
    }
    ExpectWinPicture(px);
    ExpectRowsApart(5);
}

// The second play style's results take their pictures from their own folder, loaded as that
// play state loads it: the panel and the OK a player leaves by are drawn, and no gift window
// their dialog has no use for.
TEST_F(StatisticPixels, SecondStyleResultsShowTheirPanelAndOk)
{
    ASSERT_TRUE(pics->LoadPics("Statis\\Statistic_VZ\\", 0));
    // A local dialog that Step does not know about, so the loop below moves the clock and runs it
    // by hand.
    auto vz = std::make_unique<CStatisticDlg_VZ>(&owner, 0);
    vz->SetOwnerSeat(0);
    vz->Run();
    vz->SetRevealCount(1);
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    me.m_onlineTimeHidden = 1;
    // A score of six digits gives the overlap check below a wide text to measure.
    me.m_statValues[1] = 123456;
    vz->FillPlayerInfo(me, 0);
    for (int i = 0; i < 10; ++i) {
        clock->now += 100;
        vz->Run();
        ui->Update();
    }
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
    EXPECT_EQ(at(780, 300), 0x101828u) << "the panel";
    EXPECT_EQ(at(690, 560), 0x3080C0u) << "the OK button";
    // The point shows the panel's own colour, so nothing has been drawn over the panel there.
    EXPECT_EQ(at(300, 312), 0x101828u) << "no gift window of the plain results";
    ExpectRowsApart(1);
    ExpectEveryHeadingFilled(1);
    // The layout folder's grade frames are taken; the row shows none of them.
    EXPECT_EQ(vz->GetGradeFrameCount(), size_t(testsupport::kStatisGradeFrames));
    // The control itself must exist in this layout; what is checked is that the dialog keeps it
    // hidden.
    EXPECT_FALSE(FindDlgCtl("level1")->IsVisible());
    // Destroyed here, while the interface is still running and before TearDown shuts it down.
    vz.reset();
}

} // namespace statispixels
