// The manager's frame side: the fixed 20 ms update, slot collection, instance creation limits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "system/effect/EffectMgr.h"

using plat::math::Vector3;

namespace {
// Runs a real CEffectMgr on a hand-set clock and checks its ticks, slot reuse, record contents and
// owner checks. A test makes records through Create, hangs nodes on them with Waiting, then sets
// `now` and calls Update, or calls TickAll for a single tick, and reads the outcome from the slot
// lists, the records and the nodes' start delays. No effect file is loaded, so nodes exist only
// where Waiting links them. The clock lambda reads the fixture's `now`, which must therefore
// change before the call that is to see it.
const CEffectInstance* Owner(int i)
{
    // Static, so the same index gives the same address in each call. The bytes only lend distinct
    // addresses, and an index must stay within 0 to 7.
    static char storage[8];
    return reinterpret_cast<const CEffectInstance*>(&storage[i]);
}

class EffectMgrFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = std::make_unique<CEffectMgr>();
        // The clock goes in before Initialize, which stamps the last update from it: 1000 at the
        // start of each test.
        mgr->SetClock([this] { return now; });
        mgr->Initialize(); // no package: slots and clock only
        // Initialize builds no node list when the package is absent, so it is built here. Without
        // it TakeFreeNode returns null and Waiting would write through that null pointer.
        mgr->BuildFreeList();
    }

    int Create(int id, const CEffectInstance* owner, uint8_t pass = 0, int key = 0)
    {
        return mgr->CreateInstance(id, Vector3{}, Vector3{}, Vector3{1, 1, 1}, 1, owner, pass, false, nullptr,
                                   nullptr, key);
    }

    // A waiting node of `slot`: its start delay counts the ticks it gets.
    CEftEmitter* Waiting(int slot, int delay)
    {
        // The node is blanked before AppendLive, because the assignment also overwrites its links.
        // Blanking it afterwards would cut the live list.
        CEftEmitter* node = mgr->TakeFreeNode();
        *node = CEftEmitter{};
        node->instance = mgr->GetRecord(slot);
        node->blendKind = 0;
        node->life = 5;
        node->totalLife = 5;
        node->startDelay = delay;
        mgr->AppendLive(node);
        // The record's count is raised by hand together with the link, so the count and the list
        // agree when the tick removes the node.
        ++node->instance->liveNodes;
        return node;
    }

    uint32_t now = 1000;
    std::unique_ptr<CEffectMgr> mgr;
};

TEST_F(EffectMgrFrameTest, UpdateTicksEveryWhole20Milliseconds)
{
    const int slot = Create(440, Owner(0));
    // The delay must outlast the 501 ticks of this test, or the node would start and its delay
    // would stop counting them.
    CEftEmitter* node = Waiting(slot, 1000);
    // 19 ms is short of a tick, so the last update also stays at 1000 and the time goes on adding
    // up.
    now = 1019;
    mgr->Update();
    EXPECT_EQ(node->startDelay, 1000);
    EXPECT_EQ(mgr->GetLastUpdate(), 1000u);
    now = 1039; // 39 ms after the last update: one tick, the other 19 ms are dropped
    mgr->Update();
    EXPECT_EQ(node->startDelay, 999);
    EXPECT_EQ(mgr->GetLastUpdate(), 1039u);
    now = 1039 + 10000; // a 10-second stall runs 500 ticks at once
    mgr->Update();
    EXPECT_EQ(node->startDelay, 499);
}

TEST_F(EffectMgrFrameTest, IdsWithoutAFileTakeASlotThatTheNextTickReturns)
{
    // 837 is one past the last table id and -1 lies before the first. Both still take a slot, as
    // the ids inside the table do.
    for (int id : {440, 804, 835, 837, -1}) {
        const int slot = Create(id, Owner(0));
        EXPECT_EQ(slot, 0) << id;
        // The slot counts as used although no node was made. It is the tick that finds it empty
        // and puts it back, so each round gets slot 0 again.
        EXPECT_EQ(mgr->GetUsedSlots(), (std::vector<int>{0}));
        EXPECT_EQ(mgr->GetLiveCount(), 0);
        mgr->TickAll(nullptr);
        EXPECT_TRUE(mgr->GetUsedSlots().empty());
        EXPECT_EQ(mgr->GetFreeSlots().size(), 256u);
    }
}

TEST_F(EffectMgrFrameTest, The257thInstanceGetsNothing)
{
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(Create(440, Owner(1)), i);
    EXPECT_TRUE(mgr->GetFreeSlots().empty());
    // A refused creation returns 0, which is also a valid slot number. The planted key and the
    // first owner show that record 0 was not overwritten.
    mgr->GetRecord(0)->key = 42;
    EXPECT_EQ(Create(440, Owner(2), 3, 7), 0);
    EXPECT_EQ(mgr->GetUsedSlots().size(), 256u);
    EXPECT_EQ(mgr->GetRecord(0)->owner, Owner(1));
    EXPECT_EQ(mgr->GetRecord(0)->key, 42);
}

TEST_F(EffectMgrFrameTest, CreateFillsTheRecord)
{
    plat::math::Matrix view = plat::math::Matrix::Identity(), projection = plat::math::Matrix::Identity();
    // Each matrix differs from identity in its own cell, so swapped or skipped matrices would show
    // in the record.
    view(3, 2) = 5.0f;
    projection(0, 0) = 2.0f;
    const int slot = mgr->CreateInstance(440, Vector3{1, 2, 3}, Vector3{0, 0, 0}, Vector3{2, 2, 2}, 1, Owner(3), 5,
                                         true, &view, &projection, 9);
    const EftInstanceRecord* r = mgr->GetRecord(slot);
    EXPECT_EQ(r->slot, slot);
    EXPECT_EQ(r->pass, 5);
    EXPECT_EQ(r->owner, Owner(3));
    EXPECT_EQ(r->hasCamera, 1);
    EXPECT_EQ(r->view(3, 2), 5.0f);
    EXPECT_EQ(r->projection(0, 0), 2.0f);
    EXPECT_EQ(r->key, 9);
    EXPECT_EQ(r->fullViewport, 1);
    EXPECT_EQ(r->position, (Vector3{1, 2, 3}));
    // The translation sits in the last row of the world matrix, so (3, 1) is the position's y, 2.
    // With no rotation, (0, 0) is the x scale alone.
    EXPECT_FLOAT_EQ(r->world(3, 1), 2.0f);
    EXPECT_FLOAT_EQ(r->world(0, 0), 2.0f);
}

TEST_F(EffectMgrFrameTest, TransformIsOwnerChecked)
{
    const int slot = Create(440, Owner(0));
    EXPECT_FALSE(mgr->SetInstanceTransform(slot, Owner(1), Vector3{9, 9, 9}, Vector3{}, Vector3{1, 1, 1}));
    EXPECT_EQ(mgr->GetRecord(slot)->position, (Vector3{0, 0, 0}));
    EXPECT_TRUE(mgr->SetInstanceTransform(slot, Owner(0), Vector3{9, 9, 9}, Vector3{}, Vector3{1, 1, 1}));
    EXPECT_EQ(mgr->GetRecord(slot)->position, (Vector3{9, 9, 9}));
    // Slots run from 0 to 255, so 300 is refused even with an owner that holds an instance.
    EXPECT_FALSE(mgr->SetInstanceTransform(300, Owner(0), Vector3{}, Vector3{}, Vector3{1, 1, 1}));
}

TEST_F(EffectMgrFrameTest, RemoveInstanceReturnsTheSlotAndDoesNothingAfterDeath)
{
    const int a = Create(440, Owner(0));
    const int b = Create(440, Owner(1));
    Waiting(a, 100);
    Waiting(a, 100);
    Waiting(b, 100);
    mgr->RemoveInstance(Owner(0));
    EXPECT_EQ(mgr->GetUsedSlots(), (std::vector<int>{b}));
    // A freed slot goes to the back of the list, the end from which the next instance takes its
    // slot.
    EXPECT_EQ(mgr->GetFreeSlots().back(), a);
    EXPECT_EQ(mgr->GetLiveCount(), 1);
    // A copy, to compare with the list after the second call. A slot returned twice could later be
    // handed to two instances.
    const std::vector<int> before = mgr->GetFreeSlots();
    mgr->RemoveInstance(Owner(0));
    EXPECT_EQ(mgr->GetFreeSlots(), before);
}

TEST_F(EffectMgrFrameTest, DeadNodesLeaveInTheTickAndTheirSlotWithThem)
{
    const int slot = Create(440, Owner(0));
    CEftEmitter* node = Waiting(slot, 0);
    // With no start delay left, this single unit of life is used up in the next tick.
    node->life = 1; // remaining 1: the next tick ends it
    node->totalLife = 1;
    mgr->TickAll(nullptr);
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_EQ(mgr->GetRecord(slot)->liveNodes, 0);
    // The slot goes back in the same tick that removes its last node, with no further tick needed.
    EXPECT_TRUE(mgr->GetUsedSlots().empty());
    EXPECT_TRUE(mgr->IsInstanceFinished(Owner(0)));
}
TEST_F(EffectMgrFrameTest, PreviewPlaysEffectOneAtThePreviewTransform)
{
    mgr->SetPreviewTransform(Vector3{1, 2, 3}, Vector3{0, 90, 0}, Vector3{2, 2, 2});
    EXPECT_EQ(mgr->PlayPreviewEffect(), 0);
    ASSERT_EQ(mgr->GetUsedSlots(), (std::vector<int>{0}));
    const EftInstanceRecord* r = mgr->GetRecord(0);
    EXPECT_EQ(r->owner, nullptr);
    EXPECT_EQ(r->tag, 1);
    EXPECT_EQ(r->pass, 0);
    EXPECT_EQ(r->hasCamera, 0);
    EXPECT_EQ(r->position, (Vector3{1, 2, 3}));
    EXPECT_EQ(r->rotation, (Vector3{0, 90, 0}));
    EXPECT_EQ(r->scale, (Vector3{2, 2, 2}));
}

TEST_F(EffectMgrFrameTest, ASecondInitializeStartsFromNoNodeAndAllSlotsFree)
{
    const int slot = Create(440, Owner(0));
    Waiting(slot, 50);
    Waiting(slot, 50);
    // Initialize must take the clock anew. From the old stamp of 1000, the next Update would run
    // (7000 - 1000) / 20 = 300 ticks at once.
    now = 7000;
    mgr->Initialize();
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_EQ(mgr->GetFirstLive(), nullptr);
    EXPECT_TRUE(mgr->GetUsedSlots().empty());
    ASSERT_EQ(mgr->GetFreeSlots().size(), 256u);
    EXPECT_EQ(mgr->GetFreeSlots().back(), 0);
    EXPECT_EQ(mgr->GetLastUpdate(), 7000u);
}
} // namespace
