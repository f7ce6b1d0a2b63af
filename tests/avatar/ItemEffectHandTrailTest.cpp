// The trail bangles drop an effect at each hand every eleventh pass, into the next place of a ring
// of nine per hand. The effect manager holds endless one-node effects for 708 and 736 whose node
// size tells which generation of the template a live node was started from.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ItemEffectPassFixture.h"
#include "support/files/EftElements.h"
#include "system/effect/EffectMgr.h"

namespace item_effect_hand_trail_test {

namespace {
using namespace item_effect_fixture;

constexpr int kPassesPerDrop = 11;

class HandTrail : public ItemEffectPass {
protected:
    void SetUp() override
    {
        ItemEffectPass::SetUp();
        effects.BuildFreeList();
        effects.ResetAll();
        for (int id : {708, 736})
            Mark(id, 1);
    }
    // The effect's one endless node takes `mark` as its size from the next start on.
    void Mark(int id, float mark)
    {
        EftTemplate* t = effects.GetTemplate(id);
        t->elements[0] = testsupport::QuadElement(-1);
        t->elements[0].size = Vector3(mark, mark, mark);
        t->header.rootCount = 1;
        t->header.rootElement[0] = 0;
    }
    CEffectInstance& Ring(bool left, int place) { return model->GetRingEffect(left, place); }
    // The marks of the live nodes that the instance started, and the pass and key they draw in.
    std::vector<float> Marks(const CEffectInstance& owner) const
    {
        std::vector<float> out;
        for (const CEftEmitter* n = effects.GetFirstLive(); n; n = n->next)
            if (n->instance && n->instance->owner == &owner)
                out.push_back(n->size.x);
        return out;
    }
    const EftInstanceRecord* RecordOf(const CEffectInstance& owner) const
    {
        for (const CEftEmitter* n = effects.GetFirstLive(); n; n = n->next)
            if (n->instance && n->instance->owner == &owner)
                return n->instance;
        return nullptr;
    }
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    int Key() const { return CEffectMgr::KeyOf(static_cast<const IRenderable*>(model.get())); }

    CEffectMgr effects;
};
} // namespace

TEST_F(HandTrail, TheFirstDropComesOnTheEleventhPassIntoPlaceZeroOfBothRings)
{
    Wear(19, 102046);
    Passes(kPassesPerDrop - 1);
    EXPECT_EQ(effects.GetLiveCount(), 0);
    EXPECT_EQ(model->RingEffectCounter, 10);
    Pass();
    EXPECT_EQ(effects.GetLiveCount(), 2);
    EXPECT_EQ(Ring(false, 0).GetEffectId(), 736);
    EXPECT_EQ(Ring(true, 0).GetEffectId(), 736);
    for (bool left : {false, true}) {
        const CEffectInstance& drop = Ring(left, 0);
        EXPECT_EQ(drop.GetPosition(), At(left ? "Bip01_L_Hand" : "Bip01_R_Hand"));
        EXPECT_EQ(drop.GetRotation(), Vector3(0, 0, 0));
        EXPECT_EQ(drop.GetScale(), Vector3(5, 5, 5));
        const EftInstanceRecord* r = RecordOf(drop);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->pass, 4); // drawn with the scene
        EXPECT_EQ(r->key, 0);
    }
    EXPECT_EQ(model->RingEffectCounter, 0);
    EXPECT_EQ(model->RingEffectIndex, 1);
}

TEST_F(HandTrail, DropsStayWhereTheyFellAndTheTenthReturnsToPlaceZero)
{
    Wear(19, 102050);
    std::vector<Vector3> dropped;
    for (int drop = 0; drop < 9; ++drop) {
        Bone("Bip01_R_Hand")->world = Moved(float(drop) * 10, 5, 0); // the hand moves on
        Passes(kPassesPerDrop);
        dropped.push_back(At("Bip01_R_Hand"));
    }
    EXPECT_EQ(model->RingEffectIndex, 0);
    EXPECT_EQ(effects.GetLiveCount(), 18);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(Ring(false, k).GetPosition(), dropped[size_t(k)]) << k;

    // Place 0 still plays: the tenth drop ends it and starts a new one at the hand.
    Mark(736, 2);
    Bone("Bip01_R_Hand")->world = Moved(-50, 5, 0);
    Passes(kPassesPerDrop);
    EXPECT_EQ(Marks(Ring(false, 0)), std::vector<float>{2});
    EXPECT_EQ(Marks(Ring(true, 0)), std::vector<float>{2});
    EXPECT_EQ(Marks(Ring(false, 1)), std::vector<float>{1});
    EXPECT_EQ(Ring(false, 0).GetPosition(), Vector3(-50, 5, 0));
    EXPECT_EQ(Ring(false, 1).GetPosition(), dropped[1]);
    EXPECT_EQ(model->RingEffectIndex, 1);
}

TEST_F(HandTrail, ABangleAfterAnotherCarriesOnWithTheCounterAndThePlace)
{
    Wear(19, 102027);
    Passes(kPassesPerDrop + 4); // one drop of 708, four passes counted
    EXPECT_EQ(Ring(false, 0).GetEffectId(), 708);
    EXPECT_EQ(Ring(false, 0).GetScale(), Vector3(0.5f, 0.5f, 0.5f));
    Wear(19, 102035);
    Passes(kPassesPerDrop - 5);
    EXPECT_EQ(Ring(false, 1).GetEffectId(), -1); // stopped at construction, not yet dropped
    Pass();
    EXPECT_EQ(Ring(false, 1).GetEffectId(), 708);
    Wear(19, 102046);
    Passes(kPassesPerDrop);
    EXPECT_EQ(Ring(true, 2).GetEffectId(), 736);
    EXPECT_EQ(Ring(true, 2).GetScale(), Vector3(5, 5, 5));
    // Taken off, the drops play on where they fell.
    Wear(19, 0);
    Passes(kPassesPerDrop * 2);
    EXPECT_EQ(effects.GetLiveCount(), 6);
    EXPECT_EQ(model->RingEffectIndex, 3);
}

TEST_F(HandTrail, APlacePlayedOutStaysDarkUntilTheRingsAreCleared)
{
    Wear(19, 102046);
    Passes(kPassesPerDrop * 9);
    effects.ResetAll(); // every drop has played out; the instances still hold 736
    EXPECT_TRUE(Ring(false, 0).IsFinished());
    Bone("Bip01_R_Hand")->world = Moved(7, 8, 9);
    Passes(kPassesPerDrop);
    EXPECT_EQ(effects.GetLiveCount(), 0); // dark, only moved
    EXPECT_EQ(Ring(false, 0).GetPosition(), Vector3(7, 8, 9));

    model->ClearParts(); // stops all 18
    Wear(19, 102046);
    Passes(kPassesPerDrop);
    EXPECT_EQ(effects.GetLiveCount(), 2);
    EXPECT_EQ(Marks(Ring(false, 1)), std::vector<float>{1});
}

TEST_F(HandTrail, TheViewFlagCopiedAtApplyPicksPassAndKey)
{
    const struct {
        uint8_t view;
        int pass;
        bool keyed;
    } cases[] = {{0, 4, false}, {1, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        Build("");
        effects.ResetAll();
        ASSERT_TRUE(model->RegisterItemEffect(102046, 19));
        model->ApplyItemEffect(c.view, 19, 0);
        EXPECT_EQ(model->RingEffectViewFlag, c.view);
        model->ItemEffectViewFlag = !c.view; // the pass reads the ring's own copy
        Passes(kPassesPerDrop);
        for (bool left : {false, true}) {
            const EftInstanceRecord* r = RecordOf(Ring(left, 0));
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->pass, c.pass);
            EXPECT_EQ(r->key, c.keyed ? Key() : 0);
        }
    }
}

} // namespace item_effect_hand_trail_test
