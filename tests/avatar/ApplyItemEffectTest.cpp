// Starting a worn item's effect: which of the model's instances an item stops and starts, with
// which effect, in which pass and under which key, and the partner-team effect that follows.
// The effect manager has no effect loaded: every start takes a fresh instance slot and keeps it,
// so its in-use list records each start in order (owner, pass, key).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "avatar/AvatarModel.h"
#include "data/player/PartnerTeamMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMgr.h"

namespace apply_item_effect_test {

namespace {
constexpr int kMarker = 5; // an effect every instance plays before the call, to see what is touched

struct SStart {
    int instance;
    int effect;
    int pass;
    int key;
    bool operator==(const SStart&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SStart& s)
{
    return os << "{" << s.instance << ", " << s.effect << ", pass " << s.pass << ", key " << s.key << "}";
}

class ApplyItemEffect : public ::testing::Test {
protected:
    void SetUp() override
    {
        effects.BuildFreeList();
        effects.ResetAll();
    }

    // Every instance but the partner-team one plays the marker (31 of the manager's 256 slots,
    // which without live nodes come back only with ResetAll).
    void PlayMarkers()
    {
        for (int i = 0; i < CAvatarModel::kItemEffectCount; ++i)
            if (i != 22)
                model->GetItemEffect(i).Play(kMarker, 2, 4);
        mark = effects.GetUsedSlots().size();
    }

    // The starts since the last mark.
    std::vector<SStart> Starts()
    {
        std::vector<SStart> out;
        const std::vector<int>& used = effects.GetUsedSlots();
        for (size_t n = mark; n < used.size(); ++n) {
            const EftInstanceRecord* r = effects.GetRecord(used[n]);
            int instance = -1;
            for (int i = 0; i < CAvatarModel::kItemEffectCount; ++i)
                if (r->owner == &model->GetItemEffect(i))
                    instance = i;
            out.push_back({instance, instance >= 0 ? model->GetItemEffect(instance).GetEffectId() : -1, r->pass, r->key});
        }
        return out;
    }

    // Instances the call stopped and left stopped.
    std::vector<int> StoppedOnly()
    {
        std::vector<int> out;
        for (int i = 0; i < CAvatarModel::kItemEffectCount; ++i)
            if (i != 22 && model->GetItemEffect(i).IsStopped())
                out.push_back(i);
        return out;
    }

    int Key() const { return CEffectMgr::KeyOf(static_cast<const IRenderable*>(model.get())); }

    CEffectMgr effects;
    CPartnerTeamMgr teams;
    std::unique_ptr<CAvatarModel> model{CAvatarModel::Create(nullptr)};
    size_t mark = 0;
};
} // namespace

TEST_F(ApplyItemEffect, EachRowStopsAndStartsItsOwnInstancesInThePassOfTheView)
{
    const struct {
        int32_t id;
        int slot;
        std::vector<std::pair<int, int>> starts; // (instance, effect)
        std::vector<int> stopped;                // stopped and left so
    } cases[] = {
        {18231, 2, {{2, 204}}, {}},
        {21053, 2, {{2, 230}, {20, 230}}, {}},
        {23215, 4, {{4, 265}, {24, 266}}, {}},
        {27002, 5, {{5, 462}, {22, 454}}, {}},
        {23952, 4, {{4, 289}}, {24}},            // the second instance only stopped
        {27386, 13, {{4, 482}, {24, 482}}, {}}, // accepted in 4 and 13: the lower slot's instances
        {7121, 14, {{13, 433}}, {}},
        {102005, 19, {{19, 662}}, {}},
        {1000308, 21, {{21, 531}}, {}},
        {12828, 4, {}, {4}},       // effect none: only stops
        {16565, 4, {}, {4, 24}},
        {17379, 8, {}, {8}},
        {7163, 15, {}, {}},        // registered, no row: nothing touched
        {17380, 8, {}, {}},
        {23849, 8, {}, {}},
        {31147, 8, {}, {}},
    };
    for (uint8_t view : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.id << " view " << int(view));
            model.reset(CAvatarModel::Create(nullptr));
            effects.ResetAll(); // the slots of the cases before go back
            model->ItemEffectViewFlag = !view;
            model->m_nItemEffectIds[c.slot] = c.id;
            PlayMarkers();
            model->ApplyItemEffect(view, c.slot, 0);
            EXPECT_EQ(model->ItemEffectViewFlag, view);
            std::vector<SStart> expected;
            for (auto [instance, effect] : c.starts)
                expected.push_back({instance, effect, view ? 3 : 4, view ? Key() : 0});
            EXPECT_EQ(Starts(), expected);
            EXPECT_EQ(StoppedOnly(), c.stopped);
            for (int i = 0; i < CAvatarModel::kItemEffectCount; ++i) {
                const bool touched = std::count(c.stopped.begin(), c.stopped.end(), i) ||
                                     std::any_of(c.starts.begin(), c.starts.end(), [i](auto s) { return s.first == i; });
                if (i != 22 && !touched)
                    EXPECT_EQ(model->GetItemEffect(i).GetEffectId(), kMarker) << "instance " << i;
            }
        }
}

TEST_F(ApplyItemEffect, ItemsTwentyEightOneTwentyOneAndFiveShowOneEffectInTheSceneAndAnotherInAView)
{
    for (int32_t id : {28121, 28125}) {
        model->m_nItemEffectIds[2] = id;
        mark = effects.GetUsedSlots().size();
        model->ApplyItemEffect(0, 2, 0);
        EXPECT_EQ(Starts(), (std::vector<SStart>{{2, 553, 4, 0}})) << id;
        mark = effects.GetUsedSlots().size();
        model->ApplyItemEffect(1, 2, 0);
        EXPECT_EQ(Starts(), (std::vector<SStart>{{2, 554, 3, Key()}})) << id;
    }
}

TEST_F(ApplyItemEffect, ARingItemOnlySetsTheRingViewFlag)
{
    for (int32_t id : {102027, 102035, 102046, 102050}) {
        model.reset(CAvatarModel::Create(nullptr));
        model->m_nItemEffectIds[19] = id;
        model->m_nItemEffectIds[25] = 2;
        PlayMarkers();
        model->ApplyItemEffect(1, 19, 0);
        EXPECT_EQ(model->ItemEffectViewFlag, 1);
        EXPECT_EQ(model->RingEffectViewFlag, 1);
        EXPECT_EQ(Starts(), (std::vector<SStart>{{22, 117, 3, Key()}})) << id; // only the partner team
        EXPECT_TRUE(StoppedOnly().empty());
        model->ApplyItemEffect(0, 19, 0);
        EXPECT_EQ(model->RingEffectViewFlag, 0);
    }
}

TEST_F(ApplyItemEffect, AnEmptySlotInAViewReturnsBeforeThePartnerTeam)
{
    model->m_nItemEffectIds[25] = 6;
    PlayMarkers();
    model->ApplyItemEffect(1, 2, 0);
    EXPECT_EQ(model->ItemEffectViewFlag, 1);
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(StoppedOnly().empty());

    model->ApplyItemEffect(0, 2, 0); // in the scene the partner-team step still runs
    EXPECT_EQ(model->ItemEffectViewFlag, 0);
    EXPECT_EQ(Starts(), (std::vector<SStart>{{22, 108, 4, 0}}));
    EXPECT_TRUE(StoppedOnly().empty());
}

TEST_F(ApplyItemEffect, PartnerTeamValueSelectsTheEffectOfInstanceTwentyTwo)
{
    const std::map<int32_t, int> cases = {{2, 117}, {3, 105}, {14, 116}, {1, -1}, {15, -1}, {0, -1}};
    for (auto [value, effect] : cases) {
        model.reset(CAvatarModel::Create(nullptr));
        model->m_nItemEffectIds[25] = value;
        model->m_nItemEffectIds[16] = 7163; // registered, no row
        mark = effects.GetUsedSlots().size();
        model->ApplyItemEffect(0, 16, 0);
        std::vector<SStart> expected;
        if (effect > 0)
            expected.push_back({22, effect, 4, 0});
        EXPECT_EQ(Starts(), expected) << value;
    }
}

TEST_F(ApplyItemEffect, TheSameCallTwiceRestartsTheItemButNotThePartnerTeam)
{
    model->m_nItemEffectIds[2] = 18231;
    model->m_nItemEffectIds[25] = 3;
    mark = effects.GetUsedSlots().size();
    model->ApplyItemEffect(1, 2, 0);
    const int itemSlot = model->GetItemEffect(2).GetSlot();
    const int teamSlot = model->GetItemEffect(22).GetSlot();
    model->ApplyItemEffect(0, 2, 0);
    EXPECT_EQ(Starts(), (std::vector<SStart>{{2, 204, 3, Key()}, {22, 105, 3, Key()}, {2, 204, 4, 0}}));
    EXPECT_NE(model->GetItemEffect(2).GetSlot(), itemSlot);
    EXPECT_EQ(model->GetItemEffect(22).GetSlot(), teamSlot);
    EXPECT_EQ(effects.GetRecord(teamSlot)->pass, 3); // the team effect keeps the view it started in
}

TEST_F(ApplyItemEffect, ASlotOutsideTheModelDoesNothing)
{
    model->m_nItemEffectIds[25] = 2;
    model->ItemEffectViewFlag = 0;
    mark = effects.GetUsedSlots().size();
    for (int slot : {-1, 32, 1000})
        model->ApplyItemEffect(1, slot, 0);
    EXPECT_EQ(model->ItemEffectViewFlag, 0);
    EXPECT_TRUE(Starts().empty());
}

} // namespace apply_item_effect_test
