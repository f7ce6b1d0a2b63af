// The milestone billboards over the dancers: each slot dancer gets its board showing the empty
// frame; a milestone plays its picture there on the 200 ms tick for at least 3000 ms and stops on
// its last frame, the board then shows the empty frame again off the model; the board goes with
// its dancer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/files/ImageFixtures.h"
#include "support/LoginFixture.h"
#include "support/starter/StatisLayouts.h"
#include "support/files/UIPicWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "GameplayFixture.h"

namespace gameplaymilestones {

// Two pictures in one UI folder: the empty expression (one frame) and the 50-combo milestone
// (three frames of different widths, so each frame is known by its rectangle).
bool WriteMilestonePictures(const std::string& root)
{
    const std::string dir = root + "/Datas/UI/Milestone";
    std::filesystem::create_directories(dir);
    for (const char* name : {"empty", "combo"})
        if (!testsupport::WritePng(dir + "/" + name + ".png", 64, 16, std::vector<uint32_t>(64 * 16, 0xFFFFFFFF)))
            return false;
    return testsupport::WriteUIPicFolder(
        dir, {"Milestone\\empty.png", "Milestone\\combo.png"},
        {{"Expressions\\empty.an", {{0, 0, 0, 16, 16, 1}}},
         {"PlayingExp\\Combo50.an", {{1, 0, 0, 16, 16, 1}, {1, 16, 0, 32, 16, 1}, {1, 32, 0, 48, 16, 1}}}});
}

class GameplayMilestones : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_h.Start(plat::gfx::BackendKind::Null);
        m_net = new CFakeNetHandler;
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net);
        ASSERT_TRUE(WriteMilestonePictures(m_fx->cwd.Path()));
        m_pics = std::make_unique<CUIPicMgr>();
        ASSERT_TRUE(m_pics->LoadPics("Milestone\\", 0));
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx->cwd.Path(), *m_fx->room, std::vector<int>{0, 2, 4});
        m_state = std::make_unique<CStateGameplay>();
        m_state->CreateDancers();
        ASSERT_EQ(m_state->GetPlayerCount(), 3);
    }
    void TearDown() override
    {
        m_state.reset();
        m_song.reset();
        m_pics.reset();
        m_fx.reset();
    }
    // Steps of 300 ms, each past the 200 ms tick.
    void Tick(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            m_fx->clock->now += 300;
            m_state->StepMilestones(m_fx->clock->now);
        }
    }
    static bool OnModel(const CDancer* d) { return d->GetAvatar()->HasChild(d->m_pMilestoneBoard); }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    std::unique_ptr<CStateGameplay> m_state;
};

TEST_F(GameplayMilestones, EverySlotDancerGetsAnEmptyBoard)
{
    const STexRect empty = m_pics->GetPic("Expressions\\empty.an");
    ASSERT_NE(empty.handle, 0u);
    EXPECT_EQ(m_state->EmptyMilestoneFrame().handle, empty.handle);
    for (int slot = 0; slot < 3; ++slot) {
        const CDancer* d = m_state->GetDancer(slot);
        ASSERT_NE(d, nullptr);
        const CBillboardSet* set = d->m_pMilestoneBoard;
        ASSERT_NE(set, nullptr) << slot;
        EXPECT_EQ(set->GetBillboardCount(), 1u);
        EXPECT_EQ(set->texture, empty.handle);
        EXPECT_EQ(set->rectRight, 16u);
        EXPECT_EQ(set->m_queue, 2u);
        EXPECT_EQ(set->m_srcBlend, 4u);
        EXPECT_EQ(set->m_destBlend, 5u);
        EXPECT_EQ(set->mode, 1u);
        EXPECT_EQ(set->localPosition.x, 15.0f);
        EXPECT_EQ(set->localPosition.y, 60.0f);
        EXPECT_EQ(set->localPosition.z, -20.0f);
        EXPECT_EQ(set->GetParent(), nullptr);
    }
    // The seat dancers (replay figures) carry none.
    EXPECT_EQ(m_state->GetSeatDancer(0)->m_pMilestoneBoard, nullptr);
}

TEST_F(GameplayMilestones, MilestonePlaysOnItsDancerThenStopsOnItsLastFrame)
{
    // The empty picture counts as shown since time 0: after 3000 ms the boards leave the models.
    Tick(11);
    CDancer* d = m_state->GetDancer(1);
    ASSERT_FALSE(OnModel(d));

    m_state->OnMilestone(1, 4);
    const CBillboardSet* set = d->m_pMilestoneBoard;
    // Frames advance from the first one on every tick, wrapping, while 3000 ms have not passed.
    const uint32_t lefts[] = {16, 32, 0, 16, 32, 0, 16, 32, 0};
    for (uint32_t left : lefts) {
        Tick();
        EXPECT_EQ(set->rectLeft, left);
        EXPECT_TRUE(OnModel(d));
    }
    // 3000 ms have passed, but the picture is not on its last frame: it goes on to it.
    Tick();
    EXPECT_EQ(set->rectLeft, 16u);
    Tick();
    EXPECT_EQ(set->rectLeft, 32u);
    EXPECT_TRUE(OnModel(d));
    // Past 3000 ms on the last frame: the board empties and leaves the model.
    Tick();
    EXPECT_EQ(set->texture, m_state->EmptyMilestoneFrame().handle);
    EXPECT_EQ(set->rectLeft, 0u);
    EXPECT_FALSE(OnModel(d));
    // The other dancers' boards never moved.
    EXPECT_FALSE(OnModel(m_state->GetDancer(0)));
    EXPECT_FALSE(OnModel(m_state->GetDancer(2)));
    // A milestone of a slot or kind without a picture changes nothing.
    m_state->OnMilestone(7, 4);
    m_state->OnMilestone(1, 9);
    Tick();
    EXPECT_FALSE(OnModel(d));
}

TEST_F(GameplayMilestones, FirstFrameAtOnceThenOneTickIn200Ms)
{
    Tick(11);
    CDancer* d = m_state->GetDancer(0);
    ASSERT_FALSE(OnModel(d));
    m_state->OnMilestone(0, 4);
    const uint32_t at[] = {10, 150, 100};
    const uint32_t lefts[] = {16, 16, 32};
    for (int i = 0; i < 3; ++i) {
        m_fx->clock->now += at[i];
        m_state->StepMilestones(m_fx->clock->now);
        EXPECT_TRUE(OnModel(d));
        EXPECT_EQ(d->m_pMilestoneBoard->rectLeft, lefts[i]) << i;
    }
}

TEST_F(GameplayMilestones, ResultsDialogHoldsThePictures)
{
    Tick(11);
    testsupport::WriteStatisFiles(m_fx->cwd.Path());
    m_state->OpenStatisticDlg(0, 0);
    ASSERT_NE(m_state->GetStatisticDlg(), nullptr);
    m_state->OnMilestone(0, 4);
    Tick(2);
    EXPECT_FALSE(OnModel(m_state->GetDancer(0)));
    EXPECT_EQ(m_state->GetDancer(0)->m_pMilestoneBoard->texture, m_state->EmptyMilestoneFrame().handle);
}

TEST_F(GameplayMilestones, BoardsGoWithTheirDancers)
{
    const uint32_t freeBefore = CBillboardSet::GetPoolFree();
    m_state->OnMilestone(1, 4);
    m_state->OnMilestone(2, 4);
    Tick();
    ASSERT_TRUE(OnModel(m_state->GetDancer(1)));
    // Seat 2 (slot 1) leaves while its board hangs on its model; the last dancer takes its slot
    // with its own board.
    CDancer* last = m_state->GetDancer(2);
    CMsg left(CStateGameplay::kMsgPlayerLeft);
    left.Write<uint8_t>(2);
    left.Clear();
    m_state->OnPlayerLeft(&left);
    ASSERT_EQ(m_state->GetDancer(1), last);
    EXPECT_EQ(CBillboardSet::GetPoolFree(), freeBefore + 1);
    Tick();
    EXPECT_TRUE(OnModel(last));
    m_state.reset();
    EXPECT_EQ(CBillboardSet::GetSetCount(), 0u);
}

} // namespace gameplaymilestones
