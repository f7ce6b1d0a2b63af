// The node pool and the instance slots of the effect manager, with nodes linked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "system/effect/EffectMgr.h"

namespace effect_mgr_pool_test {

namespace {
// Stand-ins for handle addresses: the manager only compares owners.
const CEffectInstance* Owner(int i)
{
    // Static storage keeps the addresses the same between calls, and an index must stay within 0
    // to 7.
    static char storage[8];
    return reinterpret_cast<const CEffectInstance*>(&storage[i]);
}

// Sets up the pool and the slots without Initialize, so no clock, package or template takes part.
// Tests then link nodes through Occupy or take them straight from the pool.
class EffectMgrPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = std::make_unique<CEffectMgr>();
        // Both calls are needed: this one chains the pool's nodes for TakeFreeNode, and ResetAll
        // stacks the 256 free slots.
        mgr->BuildFreeList();
        mgr->ResetAll();
    }

    // Takes a slot as CreateInstance does and gives it `count` hand-made live nodes.
    int Occupy(const CEffectInstance* owner, int count)
    {
        // Slots are counted from 0 by the fixture and the record is filled directly. Neither the
        // free nor the used slot list changes here.
        const int slot = nextSlot++;
        EftInstanceRecord* record = mgr->GetRecord(slot);
        record->slot = slot;
        record->owner = owner;
        for (int i = 0; i < count; ++i) {
            CEftEmitter* node = mgr->TakeFreeNode();
            // An ASSERT can't be used in a function that returns a value, so the check is followed
            // by an explicit break that keeps a null node from being written to.
            EXPECT_NE(node, nullptr);
            if (!node)
                break;
            *node = CEftEmitter{};
            node->instance = record;
            node->life = 5;
            // The test keeps no pointer to this array. From here on only the node refers to it.
            node->vertices = new EftVertex[4];
            node->vertexCount = 4;
            mgr->AppendLive(node);
            ++record->liveNodes;
        }
        return slot;
    }

    std::unique_ptr<CEffectMgr> mgr;
    int nextSlot = 0;
};

TEST_F(EffectMgrPoolTest, ConstructionTakesTheSlotAndBuildsNothing)
{
    CEffectMgr* first = mgr.get();
    EXPECT_EQ(CEffectMgr::Get(), first);
    // Destroying the manager clears the global pointer, which leaves it free for the next one
    // constructed below.
    mgr.reset();
    EXPECT_EQ(CEffectMgr::Get(), nullptr);

    CEffectMgr fresh;
    EXPECT_TRUE(fresh.GetFreeSlots().empty());
    EXPECT_TRUE(fresh.GetUsedSlots().empty());
    EXPECT_EQ(fresh.TakeFreeNode(), nullptr); // no free list before Initialize
    EXPECT_EQ(fresh.GetLiveCount(), 0);
    EXPECT_EQ(fresh.GetAddressStage(), 0);
    EXPECT_EQ(fresh.GetAddressMode(), 0);
    // The last valid id. GetTemplate works before Initialize, making a zeroed template, while 837
    // and -1 give null.
    EftTemplate* last = fresh.GetTemplate(836);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->header.rootCount, 0);
    EXPECT_EQ(last->elements[31].spawnCount, 0);
    EXPECT_EQ(fresh.GetTemplate(837), nullptr);
    EXPECT_EQ(fresh.GetTemplate(-1), nullptr);
    EXPECT_EQ(fresh.GetPreviewScale(), (plat::math::Vector3{1, 1, 1}));
}

TEST_F(EffectMgrPoolTest, ResetAllStacksSlotsWithZeroOnTop)
{
    const std::vector<int>& free = mgr->GetFreeSlots();
    ASSERT_EQ(free.size(), 256u);
    // Slots are taken from the back, so with 0 there and 255 in front they are handed out as 0, 1,
    // 2 and so on.
    EXPECT_EQ(free.back(), 0);
    EXPECT_EQ(free.front(), 255);
}

TEST_F(EffectMgrPoolTest, LiveListKeepsCreationOrder)
{
    Occupy(Owner(0), 2);
    Occupy(Owner(1), 1);
    std::vector<int> slots;
    for (CEftEmitter* n = mgr->GetFirstLive(); n; n = n->next)
        slots.push_back(n->instance->slot);
    // AppendLive adds at the tail: the two nodes of slot 0 come before the one of slot 1, in the
    // order they were linked.
    EXPECT_EQ(slots, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(mgr->GetLiveCount(), 3);
}

TEST_F(EffectMgrPoolTest, PoolStopsAt2048Nodes)
{
    Occupy(Owner(0), CEffectMgr::kNodeCount);
    EXPECT_EQ(mgr->GetLiveCount(), CEffectMgr::kNodeCount);
    EXPECT_EQ(mgr->TakeFreeNode(), nullptr);
    // Removing one node of the full pool gives exactly the room that the next TakeFreeNode needs.
    mgr->RemoveNode(mgr->GetFirstLive());
    EXPECT_NE(mgr->TakeFreeNode(), nullptr);
}

TEST_F(EffectMgrPoolTest, NodesComeInPoolOrderAndAFreedNodeComesFirst)
{
    CEftEmitter* first = mgr->TakeFreeNode();
    CEftEmitter* second = mgr->TakeFreeNode();
    ASSERT_NE(first, nullptr);
    // The pool is one array chained in index order, so the pointers can be compared by arithmetic.
    EXPECT_EQ(second, first + 1);
    // Both nodes are linked first, because RemoveNode takes a node out of the live list.
    mgr->AppendLive(first);
    mgr->AppendLive(second);
    mgr->RemoveNode(first);
    EXPECT_EQ(mgr->TakeFreeNode(), first);
    // Once the freed node is used up, the list goes on where it had stopped, at the third node,
    // since the second is still live.
    EXPECT_EQ(mgr->TakeFreeNode(), second + 1);
    // A rebuilt list starts again from the pool's first node.
    mgr->BuildFreeList();
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_EQ(mgr->TakeFreeNode(), first);
}

TEST_F(EffectMgrPoolTest, RemoveInstanceFreesOnlyTheOwnersNodesAndItsSlot)
{
    Occupy(Owner(0), 3);
    const int b = Occupy(Owner(1), 1);
    EXPECT_FALSE(mgr->IsInstanceFinished(Owner(0)));
    mgr->RemoveInstance(Owner(0));
    EXPECT_TRUE(mgr->IsInstanceFinished(Owner(0)));
    EXPECT_FALSE(mgr->IsInstanceFinished(Owner(1)));
    EXPECT_EQ(mgr->GetLiveCount(), 1);
    // The remaining node belongs to the other owner, so nodes are picked by their record's owner
    // and not by their place in the list.
    EXPECT_EQ(mgr->GetFirstLive()->instance->slot, b);
    // A second call finds nothing and changes nothing.
    const std::vector<int> before = mgr->GetFreeSlots();
    mgr->RemoveInstance(Owner(0));
    EXPECT_EQ(mgr->GetFreeSlots(), before);
}

TEST_F(EffectMgrPoolTest, ResetAllDropsEveryNode)
{
    Occupy(Owner(0), 10);
    mgr->ResetAll();
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_EQ(mgr->GetFirstLive(), nullptr);
    EXPECT_EQ(mgr->GetFreeSlots().size(), 256u);
    EXPECT_TRUE(mgr->GetUsedSlots().empty());
}

TEST_F(EffectMgrPoolTest, ViewportIsOwnerChecked)
{
    const int slot = Occupy(Owner(0), 1);
    plat::gfx::Rect rect;
    rect.left = 1;
    rect.top = 2;
    rect.right = 30;
    rect.bottom = 40;
    EXPECT_FALSE(mgr->SetInstanceViewport(slot, Owner(1), rect));
    // A refused call must leave the record as it was: the full viewport flag drops to 0 only when
    // the rectangle is taken over.
    EXPECT_EQ(mgr->GetRecord(slot)->fullViewport, 1);
    EXPECT_TRUE(mgr->SetInstanceViewport(slot, Owner(0), rect));
    EXPECT_EQ(mgr->GetRecord(slot)->fullViewport, 0);
    EXPECT_EQ(mgr->GetRecord(slot)->viewport.bottom, 40);
    // The right owner doesn't help here. Slots end at 255, so the index has to be checked before
    // any record is read.
    EXPECT_FALSE(mgr->SetInstanceViewport(256, Owner(0), rect));
    EXPECT_FALSE(mgr->SetInstanceViewport(-1, Owner(0), rect));
}

TEST_F(EffectMgrPoolTest, TablesRefuseIndicesOutside)
{
    EXPECT_EQ(mgr->GetMeshEntry(-1), nullptr);
    EXPECT_EQ(mgr->GetMeshEntry(200), nullptr);
    ASSERT_NE(mgr->GetMeshEntry(199), nullptr);
    // Texture indices end at 330. Outside them the handle is 0, the same value a texture that
    // failed to load has.
    EXPECT_EQ(mgr->GetTexture(331), 0u);
    EXPECT_EQ(mgr->GetTexture(-5), 0u);
    EXPECT_STREQ(mgr->GetTextureName(400), "");
    EXPECT_EQ(mgr->GetRecord(256), nullptr);
}
} // namespace

namespace {
TEST(EffectMgrPassTest, PassesThreeAndFiveSelectByKey)
{
    struct Case {
        uint8_t recordPass;
        int recordKey;
        int pass;
        int key;
        bool drawn;
    };
    // The record's pass must equal the asked one in each case. Pass 3 also needs equal keys, so 7
    // against 8 is not drawn but 0 against 0 is. Pass 5 ignores the asked key and needs a non-zero
    // key in the record: 7 is drawn for 0 and 8, while 0 is not. The other passes ignore both
    // keys.
    const Case cases[] = {
        {0, 0, 0, 0, true},   {0, 7, 0, 3, true},   {1, 0, 0, 0, false}, {4, 0, 4, 9, true},
        {3, 7, 3, 7, true},   {3, 7, 3, 8, false},  {3, 0, 3, 0, true},  {5, 7, 3, 7, false},
        {5, 7, 5, 0, true},   {5, 7, 5, 8, true},   {5, 0, 5, 0, false}, {3, 7, 5, 7, false},
        {2, 0, 2, 1, true},
    };
    for (const Case& c : cases) {
        EftInstanceRecord record;
        record.pass = c.recordPass;
        record.key = c.recordKey;
        // The cast makes the pass print as a number, since a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(CEffectMgr::IsInPass(record, c.pass, c.key), c.drawn)
            << int(c.recordPass) << " " << c.recordKey << " " << c.pass << " " << c.key;
    }
}
} // namespace

} // namespace effect_mgr_pool_test
