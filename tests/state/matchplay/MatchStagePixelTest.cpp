// The match screen over its stage on the test display (OpenGL, read back): two seated players'
// dancers with their name plates in the overlay layer and the rank board of the screen, the
// local player's row in the own colour above the other's; and the results dialog over the two
// replay dancers that dance the match again behind it; the stage match's screen with its two
// portraits, bar and marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/batch/2DBatch.h"
#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "support/starter/StatisLayouts.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/gfx/Device.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/GameplayPictures.h"
#include "data/player/PlayerInfo.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "state/gameplay/GameplayFixture.h"

namespace matchstagepixels {

// The fixture has none of the state's picture folders: only the stage's frame lists are read.
class CProbe : public CStateGameplayMatch_Stage {
public:
    void LoadPicFolders() override {}
    using CStateGameplayMatch_Stage::m_computerScore;
    using CStateGameplayMatch_Stage::m_roundNoteCount;
    using CStateGameplayMatch_Stage::m_stageScore;
};

class MatchStagePixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
    }
    void TearDown() override
    {
        m_song.reset();
        m_fx.reset();
        m_pics.reset();
    }
    void Deliver(CMsg m)
    {
        m.Clear();
        m_fx->current->OnNetMsg(&m);
    }
    // Entered, the five rounds answered, the stage built on the schedule.
    template <class TState = CStateGameplayMatch>
    TState* EnterStaged()
    {
        auto* st = new TState;
        m_fx->Enter(st);
        for (int i = 0; i < 400 && st->GetMatchPhase() != CStateGameplayMatch::MATCH_LOADING; ++i) {
            m_fx->clock->now += 50;
            st->MainStep();
        }
        for (int r = 0; r < 5; ++r) {
            CMsg m(CStateGameplayMatch::kMsgMusicData);
            m.Write<int32_t>(0).Write<int32_t>(gameplayfixture::kSongId).Write<uint8_t>(0);
            m.WriteData(m_fx->room->startBuffers[0][0], 84).WriteData(m_fx->room->startBuffers[0][0], 84);
            Deliver(std::move(m));
        }
        m_fx->clock->now += 50;
        st->MainStep();
        CMsg schedule(CStateGameplayMatch::kMsgSchedule);
        for (int i = 0; i < 6; ++i)
            schedule.Write<uint8_t>(255).Write<uint32_t>(0).Write<uint8_t>(0);
        Deliver(std::move(schedule));
        return st;
    }
    // `dialogs`: the top layer too, where the dialogs stand.
    std::vector<uint32_t> Frame(CStateGameplayMatch& st, bool dialogs = false)
    {
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderLayer1();
        st.Draw();
        m_fx->ui->RenderScreens();
        if (dialogs)
            m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        std::vector<uint32_t> px = testsupport::ReadTarget(m_h.device);
        for (uint32_t& p : px)
            p &= 0x00FFFFFF;
        return px;
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    static int Count(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1, uint32_t colour)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += At(px, x, y) == colour;
        return n;
    }

    // Pixels of a rectangle that changed from `before` and whose colour `test` accepts.
    template <class F>
    static int Count(const std::vector<uint32_t>& px, const std::vector<uint32_t>& before, int x0, int y0, int x1,
                     int y1, F test)
    {
        int n = 0;
        for (int y = y0 < 0 ? 0 : y0; y < y1 && y < 600; ++y)
            for (int x = x0 < 0 ? 0 : x0; x < x1 && x < 800; ++x)
                if (At(px, x, y) != At(before, x, y) && test(At(px, x, y)))
                    ++n;
        return n;
    }
    // Lit text whose blue is at least `minBlue` and at most `maxBlue` parts of 16 of its red.
    static auto Tint(int minBlue, int maxBlue)
    {
        return [=](uint32_t c) {
            const int r = int(c >> 16 & 0xFF), b = int(c & 0xFF);
            return r > 0x90 && b * 16 >= r * minBlue && b * 16 <= r * maxBlue;
        };
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    std::unique_ptr<CUIPicMgr> m_pics;
};

TEST_F(MatchStagePixels, TwoDancersWithPlatesAndTheBoard)
{
    m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx->cwd.Path(), *m_fx->room, std::vector<int>{0, 3}, 3);
    m_song->songs.m_songs[0].push_back(new SSongRecord(m_song->record));
    CStateGameplayMatch* st = EnterStaged();
    ASSERT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_STAGE);
    ASSERT_EQ(st->DancerCount(), 2u);
    ASSERT_EQ(st->OwnDancerIndex(), 1);

    // Seat 3 (the local player) scored more: it leads the board.
    st->Dancer(1)->m_nScore = 700;
    st->Dancer(0)->m_nScore = 300;
    auto* nick0 = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx->Ctl("nick0"));
    auto* nick1 = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx->Ctl("nick1"));
    ASSERT_TRUE(nick0 && nick1);
    // The frame without plates and board, then with them: what they add is theirs.
    for (int k = 0; k < 2; ++k)
        st->Overlay(k)->SetVisible(false);
    const std::vector<uint32_t> empty = Frame(*st);
    st->UpdateRankBoard();
    ASSERT_EQ(nick0->GetText(), "P3");
    ASSERT_EQ(nick1->GetText(), "P0");
    // The two dancers' plates where their overlays stand (the stage camera is not this test's).
    const int plateX[2] = {250, 550}, plateY = 420;
    for (int k = 0; k < 2; ++k) {
        Ctl2D::CCtlStatic* overlay = st->Overlay(k);
        ASSERT_NE(overlay, nullptr);
        overlay->m_x = float(plateX[k]);
        overlay->m_y = float(plateY);
        overlay->SetVisible(true);
        ASSERT_NE(st->NamePlate(k), nullptr);
        EXPECT_TRUE(st->NamePlate(k)->IsVisible());
    }
    const std::vector<uint32_t> px = Frame(*st);

    // Each plate writes its name (team colour 0xFFFFFECF: white-ish) inside its rectangle, and
    // the own arrow shows over dancer 1 only.
    for (int k = 0; k < 2; ++k)
        EXPECT_GT(Count(px, empty, plateX[k] - 50, plateY - 50, plateX[k] + 50, plateY, Tint(12, 17)), 5) << k;
    // The board: the first row's name in the own colour (0xfffeff96, blue about 0.59 of red),
    // the second's in the others' (0xffffae11, blue about 0.07 of red); the shadows are 0xa61b00.
    const auto own = Tint(7, 11), other = Tint(0, 3);
    auto lit = [&](const Ctl2D::CCtlLabel* label, const auto& tint) {
        if (!label->m_world)
            return -1;
        const int x = int(label->m_world->_41), y = int(label->m_world->_42);
        return Count(px, empty, x, y, x + 90, y + 18, [&](uint32_t c) { return c != 0xa61b00u && tint(c); });
    };
    EXPECT_GT(lit(nick0, own), 3);
    EXPECT_EQ(lit(nick0, other), 0);
    EXPECT_GT(lit(nick1, other), 3);
    EXPECT_EQ(lit(nick1, own), 0);
}


TEST_F(MatchStagePixels, ResultsDialogOverTwoReplayDancers)
{
    testsupport::WriteStatisFiles(m_fx->cwd.Path());
    m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx->cwd.Path(), *m_fx->room, std::vector<int>{0, 3}, 3);
    m_song->songs.m_songs[0].push_back(new SSongRecord(m_song->record));
    CStateGameplayMatch* st = EnterStaged();
    ASSERT_EQ(st->DancerCount(), 2u);
    // The dialog's pictures (the state's folders hold none of the fixture's).
    std::unique_ptr<CUIPicMgr> pics;
    if (!CUIPicMgr::Get())
        pics = std::make_unique<CUIPicMgr>();
    SetCurrentPackage("Datas\\UI.bin");
    ASSERT_TRUE(CUIPicMgr::Get()->LoadPics(testsupport::kStatisFolder, 0));
    ResetCurrentPackage();
    st->OpenResults();
    ASSERT_NE(st->GetStatisticDlg(), nullptr);
    st->GetReplay()->StartPlayback();
    for (int i = 0; i < 40; ++i) { // the replay dancers take the stage; the dialog opens
        m_fx->clock->now += 50;
        st->MainStep();
    }
    ASSERT_EQ(st->Dancer(0), nullptr);
    ASSERT_NE(st->ReplayDancer(0), nullptr);
    ASSERT_NE(st->ReplayDancer(3), nullptr);
    Ctl2D::CCtlBase* dialog = st->GetStatisticDlg()->GetMainWnd();
    ASSERT_NE(dialog, nullptr);
    // The replay dancers' plates where their overlays stand.
    const int plateX[2] = {120, 680}, plateY = 560;
    for (int k = 0; k < 2; ++k) {
        st->Overlay(k)->m_x = float(plateX[k]);
        st->Overlay(k)->m_y = float(plateY);
        st->Overlay(k)->SetVisible(false);
    }
    dialog->SetVisible(false);
    const std::vector<uint32_t> empty = Frame(*st, true);
    for (int k = 0; k < 2; ++k)
        st->Overlay(k)->SetVisible(true);
    const std::vector<uint32_t> stage = Frame(*st, true);
    dialog->SetVisible(true);
    const std::vector<uint32_t> px = Frame(*st, true);
    // The replay dancers' plates are drawn on the stage behind the dialog ...
    EXPECT_EQ(st->NamePlate(0)->GetText(), "P0");
    EXPECT_EQ(st->NamePlate(1)->GetText(), "P3");
    for (int k = 0; k < 2; ++k)
        EXPECT_GT(Count(stage, empty, plateX[k] - 50, plateY - 50, plateX[k] + 50, plateY, Tint(12, 17)), 5) << k;
    // ... and the open dialog is drawn over the whole stage, plates included.
    EXPECT_GT(Count(px, stage, 0, 0, 800, 600, [](uint32_t) { return true; }), 400000);
    for (int k = 0; k < 2; ++k) {
        int shown = 0; // lit plate pixels of the stage that the dialog left as they were
        for (int y = plateY - 50; y < plateY; ++y)
            for (int x = plateX[k] - 50; x < plateX[k] + 50; ++x)
                shown += At(stage, x, y) != At(empty, x, y) && At(px, x, y) == At(stage, x, y);
        EXPECT_EQ(shown, 0) << k;
    }
}

// The stage screen: the local player's portrait by sex and the computer dancer's by name, each
// its frame's colour, and the bar of a level race with its marker at the middle.
TEST_F(MatchStagePixels, StagePortraitsBarAndMarker)
{
    if (!CUIPicMgr::Get())
        m_pics = std::make_unique<CUIPicMgr>();
    testsupport::WriteStatisFiles(m_fx->cwd.Path());
    m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx->cwd.Path(), *m_fx->room, std::vector<int>{0, 3}, 3);
    m_song->songs.m_songs[0].push_back(new SSongRecord(m_song->record));
    std::snprintf(m_fx->room->seatPlayers[0]->m_name, 17, "%s", "天线宝宝—拉拉");
    m_fx->room->seatPlayers[3]->m_gender = 0;
    m_fx->room->stageTargets[0] = 1000;
    // The layout's pictures (the bars' and the marker's) from the stage's folder.
    testsupport::WriteGameplayPictures(m_fx->cwd.Path());
    SetCurrentPackage("Datas\\UI.bin");
    ASSERT_TRUE(CUIPicMgr::Get()->LoadPics("GamePlay\\PlayMatchStage\\", 0));
    ResetCurrentPackage();
    CProbe* st = EnterStaged<CProbe>();
    Deliver(CMsg(CStateGameplayMatch_Stage::kMsgNoSchedule)); // built again without a schedule
    ASSERT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_STAGE);
    ASSERT_EQ(st->PortraitFrames().size(), 6u);

    // The two portraits: the local player's (frame 0) at (210, 450), the computer dancer's
    // (frame 3, by name) at (550, 450), 40 x 40 each.
    Ctl2D::CCtlBase* a = m_fx->Ctl("Stage_Me_Progress");
    Ctl2D::CCtlBase* b = m_fx->Ctl("Stage_NPC_Progress");
    Ctl2D::CCtlBase* marker = m_fx->Ctl("stageprogresscenter");
    ASSERT_TRUE(a && b && marker);
    a->SetVisible(false);
    b->SetVisible(false);
    marker->SetVisible(false);
    const std::vector<uint32_t> bare = Frame(*st);
    EXPECT_EQ(At(bare, 230, 470), testsupport::StagePortraitColour(0) & 0x00FFFFFF);
    EXPECT_EQ(At(bare, 570, 470), testsupport::StagePortraitColour(3) & 0x00FFFFFF);

    // A level race: bar A at the middle of its range, the marker at x0 + W / 2 (bar A from 300,
    // 200 wide; the marker 8 wide: 300 - 4 + 100).
    st->m_roundNoteCount = 100;
    st->m_stageScore = 500;
    st->m_computerScore = 500;
    st->DrawStageBars();
    marker->SetVisible(true);
    ASSERT_TRUE(st->Bars().showA);
    EXPECT_EQ(marker->m_x, 396.0f);
    const std::vector<uint32_t> px = Frame(*st);
    // The bar's fore picture fills its left half and nothing of the right; the marker stands
    // above and below the bar at the middle.
    const uint32_t green = testsupport::kStageBarColour & 0x00FFFFFF;
    EXPECT_GT(Count(px, 300, 466, 396, 478, green), 1000);
    EXPECT_EQ(Count(px, 404, 466, 500, 478, green), 0);
    EXPECT_EQ(Count(px, 396, 460, 404, 466, green), 8 * 6);
    EXPECT_EQ(Count(px, 396, 478, 404, 484, green), 8 * 6);
    EXPECT_EQ(Count(bare, 300, 460, 500, 484, green), 0);
    // The portraits stay as they were.
    EXPECT_EQ(At(px, 230, 470), At(bare, 230, 470));
    EXPECT_EQ(At(px, 570, 470), At(bare, 570, 470));
}

} // namespace matchstagepixels
