/*
 * Plays a four-frame picture as a billboard in the test scene and checks which frame shows, where
 * the billboard hangs and what an unknown picture leaves behind. The fixture writes the picture
 * files, loads them through a picture manager and hands out loaded billboards. Each frame has its
 * own left edge, so the rectangle on the billboard set tells which frame is up. Run moves the
 * fixture's clock by hand after each update, so the expected frame lists are exact.
 */
#include <gtest/gtest.h>

#include "DancerFixture.h"
#include "avatar/BillboardAnim.h"
#include "support/files/UIPicWriter.h"
#include "system/base/RuntimeRand.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"

namespace {

// Heart pictures whose frame f has left edge 10 * f.
class BillboardAnimTest : public dancer_test::DancerFixture {
protected:
    void SetUp() override
    {
        DancerFixture::SetUp();
        std::vector<testsupport::UIPicEntry> pics;
        testsupport::UIPicEntry big{"Hearts\\big_heart.an", {}};
        for (int f = 0; f < 4; ++f)
            big.frames.push_back({0, 10 * f, 0, 10 * f + 8, 8, 1});
        // The list takes a copy, so the frames have to be filled in before this.
        pics.push_back(big);
        archive.Add("UI\\Hearts\\pid.dat", testsupport::UIPidBytes({"Hearts\\hearts.png"}));
        // ani.dat and ann.dat are written from the same list, so they agree on the picture's name
        // and frames.
        archive.Add("UI\\Hearts\\ani.dat", testsupport::UIAniBytes(pics));
        archive.Add("UI\\Hearts\\ann.dat", testsupport::UIAnnBytes(pics));
        StartLibrary(0);
        pics_ = std::make_unique<CUIPicMgr>();
        SetCurrentPackage(CUIPicMgr::kPackage);
        ASSERT_TRUE(pics_->LoadPics("Hearts\\", 0));
        ResetCurrentPackage();
    }
    void TearDown() override
    {
        // The pictures are released first, while the base fixture's world still stands.
        pics_.reset();
        DancerFixture::TearDown();
    }
    std::unique_ptr<CBillboardAnim> Heart(CSceneNode* parent = nullptr)
    {
        auto a = std::make_unique<CBillboardAnim>();
        a->SetClock(&clock);
        a->Load("Hearts\\big_heart.an", 256, 256, 1, 2, 3, 0.3f, parent);
        return a;
    }
    // A left edge of 30 gives frame 3. The billboard must have a set, so this cannot be called for
    // a picture that was not found.
    static int Shown(const CBillboardAnim& a) { return int(a.GetSet()->rectLeft / 10); }
    // Frames shown at each of `ticks` calls 100 ms apart.
    std::vector<int> Run(CBillboardAnim& a, int ticks, bool startAtOnce, bool stop)
    {
        std::vector<int> shown;
        for (int i = 0; i < ticks; ++i) {
            a.Update(100, startAtOnce, stop);
            shown.push_back(Shown(a));
            // The clock moves after the reading, so the first update runs at the starting time.
            clock.now += 100;
        }
        return shown;
    }
    std::unique_ptr<CUIPicMgr> pics_;
};

TEST_F(BillboardAnimTest, LoadsOnTheRootOrFacingUnderAParent)
{
    auto root = Heart();
    CBillboardSet* set = root->GetSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetParent(), scene.GetRoot());
    EXPECT_EQ(set->m_queue, 2u);
    EXPECT_EQ(set->m_srcBlend, 4u);
    EXPECT_EQ(set->m_destBlend, 5u);
    EXPECT_FLOAT_EQ(set->localScale.x, 0.3f);
    EXPECT_EQ(set->localPosition.z, 3.0f);
    EXPECT_EQ(set->mode, 0u);
    auto child = Heart(set);
    EXPECT_EQ(child->GetSet()->GetParent(), set);
    // Heart passes z = 3 here too, but under a parent the billboard sits at -1 instead.
    EXPECT_EQ(child->GetSet()->localPosition.z, -1.0f);
    EXPECT_EQ(child->GetSet()->mode, 1u);
    EXPECT_EQ(child->GetFrameCount(), 4u);
}

TEST_F(BillboardAnimTest, NonLoopingRunStaysOnItsLastFrame)
{
    auto a = Heart();
    a->SetRewind(false);
    // The first update already leaves frame 0. The index ends at 4, one past the last frame, while
    // the picture stays on 3.
    EXPECT_EQ(Run(*a, 6, true, false), (std::vector<int>{1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(a->GetFrameIndex(), 4);
    a->SetRewind(false); // leaves the index
    EXPECT_EQ(a->GetFrameIndex(), 4);
}

TEST_F(BillboardAnimTest, RunsAndPausesBySeed)
{
    // With the start-at-once flag runs follow each other.
    auto a = Heart();
    EXPECT_EQ(Run(*a, 9, true, false), (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    // Stop flag with the random pause off: one run, then rest on frame 0.
    auto b = Heart();
    EXPECT_EQ(Run(*b, 12, false, true), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Both flags clear: each run after the first waits the pause drawn before it.
    for (uint32_t seed : {3u, 11u}) {
        RuntimeSrand(seed);
        // Seeded like the runtime generator, so its first number is the one the billboard draws.
        // Another draw between the seeding and the run would shift the two apart. The remainder
        // keeps the pause between 0 and 7.
        CRuntimeRand expected(seed);
        auto c = Heart();
        Run(*c, 4, false, false); // first run: frames 1, 2, 3 and back to 0
        const int32_t pause = expected.Next() % 8;
        EXPECT_EQ(c->GetPause(), 0);
        // Back on frame 0: it waits the pause of the first run (0) and draws the next.
        c->Update(100, false, false);
        EXPECT_EQ(c->GetPause(), pause) << seed;
        EXPECT_EQ(Shown(*c), 1);
    }
}

TEST_F(BillboardAnimTest, VisibilityLinksOnceAndEmptyPicturesDoNothing)
{
    auto a = Heart();
    a->SetVisible(true);
    a->SetVisible(false);
    EXPECT_FALSE(a->IsVisible());
    a->SetVisible(true);
    a->SetVisible(true);
    int links = 0;
    for (CSceneNode* c = scene.GetRoot()->GetFirstChild(); c; c = c->GetNextSibling())
        links += c == a->GetSet();
    EXPECT_EQ(links, 1);
    a->SetPosition({4, 5, 6});
    EXPECT_EQ(a->GetPosition().y, 5.0f);

    CBillboardAnim empty;
    empty.SetClock(&clock);
    empty.Load("Hearts\\none.an", 10, 10, 0, 0, 0, 1, nullptr);
    EXPECT_EQ(empty.GetSet(), nullptr);
    // With no set to work on, these calls must change nothing: the frame count stays 0 even though
    // SetFrames is given a rectangle.
    empty.Update(100, true, false);
    empty.SetFrames(STexRect{});
    empty.SetPosition({1, 1, 1});
    EXPECT_EQ(empty.GetFrameCount(), 0u);
    // One rectangle replaces the four loaded frames and shows without an update: left edge 70
    // reads as 7.
    a->SetFrames(STexRect{0, 70, 0, 78, 8, 1});
    EXPECT_EQ(a->GetFrameCount(), 1u);
    EXPECT_EQ(Shown(*a), 7);
}

} // namespace
