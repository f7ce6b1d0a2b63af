// The pet's and the baby's icon cycles on the fake clock with seeded rand: each cycle gathers
// its own moods, an empty mood list shows no expression, the two companions never share frame
// state, and the icons stand at their heights.
#include <gtest/gtest.h>

#include <vector>

#include "RoomAvatarFixture.h"
#include "support/files/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"

namespace room_avatar_icons_test {

using room_avatar_test::RoomAvatarTest;
using Icons = CRoomAvatar::SCompanionIcons;

// Every picture's frame f has the left edge base + f: empty 1, the mood flip 100 (three
// frames, pet and baby alike), the pet expressions 200 + 10 m, the baby expressions 300 (mood 0)
// and 400 + 10 m (two or three frames).
testsupport::UIPicEntry Picture(const char* name, int32_t base, int frames) {
    testsupport::UIPicEntry e{name, {}};
    for (int f = 0; f < frames; ++f)
        e.frames.push_back({0, base + f, 0, base + f + 8, 8, 1});
    return e;
}

class RoomAvatarIconsTest : public RoomAvatarTest {
protected:
    void AddFiles() override {
        std::vector<testsupport::UIPicEntry> expr{Picture("PetExpr\\expr0.an", 100, 3),
                                                  Picture("PetExpr\\Babyexpr0.an", 300, 3)};
        for (int m = 1; m <= 4; ++m)
            expr.push_back(Picture(("PetExpr\\expr1" + std::to_string(m) + ".an").c_str(), 200 + 10 * m, 2));
        for (int m = 1; m <= 4; ++m)
            expr.push_back(Picture(("PetExpr\\Babyexpr" + std::to_string(m) + ".an").c_str(), 400 + 10 * m, 2));
        const std::vector<testsupport::UIPicEntry> room{Picture("room\\empty.an", 1, 1)};
        archive.Add("UI\\PetExpr\\pid.dat", testsupport::UIPidBytes({"PetExpr\\expr.png"}));
        archive.Add("UI\\PetExpr\\ani.dat", testsupport::UIAniBytes(expr));
        archive.Add("UI\\PetExpr\\ann.dat", testsupport::UIAnnBytes(expr));
        archive.Add("UI\\room\\pid.dat", testsupport::UIPidBytes({"room\\room.png"}));
        archive.Add("UI\\room\\ani.dat", testsupport::UIAniBytes(room));
        archive.Add("UI\\room\\ann.dat", testsupport::UIAnnBytes(room));
    }
    void SetUp() override {
        RoomAvatarTest::SetUp();
        if (!rs)
            return;
        pics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage(CUIPicMgr::kPackage);
        ASSERT_TRUE(pics->LoadPics("PetExpr\\", 0));
        ASSERT_TRUE(pics->LoadPics("room\\", 0));
        ResetCurrentPackage();
        pet.m_kind = 1000120; // a kind without clips
        baby.m_value1 = 1100000;
        record.m_babyId = 5;
    }
    void TearDown() override {
        record.m_pCurrentPet = nullptr;
        record.m_pBaby = nullptr;
        RoomAvatarTest::TearDown();
        pics.reset();
    }
    // An actor whose pet and baby stand on models of their own, with both icon sets.
    CRoomAvatar* WithCompanions() {
        CRoomAvatar* a = Actor();
        delete a->m_pPetModel;
        a->m_pPetModel = NewModel();
        delete a->m_pBabyModel;
        a->m_pBabyModel = NewModel();
        for (Icons* icons : {&a->m_petIcons, &a->m_babyIcons})
            for (CBillboardSet** set : {&icons->expression, &icons->mood})
                if (!*set)
                    *set = CBillboardSet::Create();
        return a;
    }
    static int32_t Shown(const CBillboardSet* set) { return set->texture || set->useRect ? int32_t(set->rectLeft) : -1; }
    // Runs a cycle 100 ms a step until it reaches `state`; the frames its mood icon showed.
    std::vector<int32_t> RunTo(CRoomAvatar* a, bool baby, int32_t state, int maxSteps = 200) {
        Icons& icons = baby ? a->m_babyIcons : a->m_petIcons;
        std::vector<int32_t> shown;
        for (int i = 0; i < maxSteps && icons.state != state; ++i) {
            time->now += 100;
            const int32_t before = Shown(icons.mood);
            baby ? a->UpdateBabyExpression() : a->UpdatePetExpression();
            if (Shown(icons.mood) != before)
                shown.push_back(Shown(icons.mood));
        }
        EXPECT_EQ(icons.state, state);
        return shown;
    }

    // An actor whose pet cycle is wanted with the given status values.
    CRoomAvatar* PetCycle(int32_t status1, int32_t status2) {
        CRoomAvatar* a = WithCompanions();
        record.m_pCurrentPet = &pet;
        a->m_petIcons.wanted = 1;
        a->m_petIcons.status1 = status1;
        a->m_petIcons.status2 = status2;
        return a;
    }

    std::unique_ptr<CUIPicMgr> pics;
    CPetInfo pet;
    CBabyInfo baby;
};

TEST_F(RoomAvatarIconsTest, EachPetCycleShowsOnlyTheMoodsItSaw) {
    if (!rs)
        GTEST_SKIP();
    CRoomAvatar* a = PetCycle(10, 50); // hungry: mood 2
    Icons& p = a->m_petIcons;
    EXPECT_EQ(RunTo(a, false, 3), (std::vector<int32_t>{100, 101, 102}));
    RunTo(a, false, 5);
    EXPECT_EQ(p.moods, std::vector<int32_t>{2});
    RunTo(a, false, 6);
    EXPECT_EQ(Shown(p.expression), 221) << "the last frame of expr12";
    RunTo(a, false, 1);
    EXPECT_EQ(p.wanted, 0);
    EXPECT_EQ(Shown(p.expression), 1);
    EXPECT_EQ(Shown(p.mood), 1);

    // The next cycle starts afresh: only the new mood, never the hungry one of before.
    p.wanted = 1;
    p.status1 = 95; // mood 1
    RunTo(a, false, 5);
    EXPECT_EQ(p.moods, std::vector<int32_t>{1});
    RunTo(a, false, 6);
    EXPECT_EQ(Shown(p.expression), 211);
}

TEST_F(RoomAvatarIconsTest, AnEmptyMoodListShowsNoExpression) {
    if (!rs)
        GTEST_SKIP();
    CRoomAvatar* a = PetCycle(-5, 50); // outside every band: no mood
    Icons& p = a->m_petIcons;
    RunTo(a, false, 5);
    EXPECT_TRUE(p.moods.empty());
    EXPECT_EQ(p.frameCount, 0);
    RunTo(a, false, 6);
    EXPECT_EQ(a->m_petIcons.expression->texture, 0u);
    EXPECT_EQ(Shown(p.expression), 0) << "no frame: nothing shown";
}

TEST_F(RoomAvatarIconsTest, CalmPetsAndUnwantedCyclesStayPut) {
    if (!rs)
        GTEST_SKIP();
    CRoomAvatar* a = PetCycle(50, 50);
    a->UpdatePetExpression();
    EXPECT_EQ(a->m_petIcons.state, 1);
    a->m_babyIcons.wanted = 0;
    a->UpdateBabyExpression();
    EXPECT_EQ(a->m_babyIcons.state, 1);
}

TEST_F(RoomAvatarIconsTest, BabyMoodsByStatus) {
    if (!rs)
        GTEST_SKIP();
    const struct {
        int32_t s1, s2;
        std::vector<int32_t> moods;
    } cases[] = {
        {39, 29, {0, 2}},
        {40, 70, {3, 3}},
        {91, 71, {1, 4}},
    };
    for (const auto& c : cases) {
        CRoomAvatar* a = WithCompanions();
        Icons& b = a->m_babyIcons;
        b.wanted = 1;
        b.status1 = c.s1;
        b.status2 = c.s2;
        EXPECT_EQ(RunTo(a, true, 4), (std::vector<int32_t>{100, 101, 102}));
        EXPECT_EQ(b.moods, c.moods) << c.s1 << " " << c.s2;
    }
}

TEST_F(RoomAvatarIconsTest, PetAndBabyCyclesKeepTheirOwnFrames) {
    if (!rs)
        GTEST_SKIP();
    CRoomAvatar* a = WithCompanions();
    record.m_pCurrentPet = &pet;
    a->m_petIcons.wanted = a->m_babyIcons.wanted = 1;
    a->m_petIcons.status1 = 10;
    a->m_babyIcons.status1 = 10;
    std::vector<int32_t> petShown, babyShown;
    for (int i = 0; i < 25; ++i) {
        time->now += 100;
        a->UpdatePetExpression();
        if (i >= 2) // the baby starts 200 ms later
            a->UpdateBabyExpression();
        if (petShown.empty() || petShown.back() != Shown(a->m_petIcons.mood))
            petShown.push_back(Shown(a->m_petIcons.mood));
        if (babyShown.empty() || babyShown.back() != Shown(a->m_babyIcons.mood))
            babyShown.push_back(Shown(a->m_babyIcons.mood));
    }
    // Each flip shows all three of its own frames once, in order.
    EXPECT_EQ(petShown, (std::vector<int32_t>{-1, 100, 101, 102}));
    EXPECT_EQ(babyShown, (std::vector<int32_t>{-1, 100, 101, 102}));
}

TEST_F(RoomAvatarIconsTest, IconsStandAtTheirHeights) {
    if (!rs)
        GTEST_SKIP();
    const struct {
        int32_t kind;
        uint8_t stage;
        float expression, mood;
    } cases[] = {
        {1000120, 0, 30, 30},
        {1000120, 3, 60, 60},
        {1000138, 1, 40, 60},
    };
    for (const auto& c : cases) {
        pet.m_kind = c.kind;
        pet.m_stage = c.stage;
        CRoomAvatar* a = WithCompanions();
        record.m_pCurrentPet = &pet;
        a->CreatePetModel();
        ASSERT_NE(a->m_petIcons.expression, nullptr);
        EXPECT_FLOAT_EQ(a->m_petIcons.expression->localPosition.y, c.expression);
        EXPECT_FLOAT_EQ(a->m_petIcons.expression->localPosition.z, -0.05f);
        EXPECT_FLOAT_EQ(a->m_petIcons.mood->localPosition.y, c.mood);
        EXPECT_EQ(Shown(a->m_petIcons.mood), 1) << "the empty picture";
        EXPECT_EQ(a->m_petIcons.state, 1);
        // Each frame the icons ride above the pet, the expression just in front.
        a->m_pet.pos = plat::math::Vector3(5, 0, 7);
        a->Update();
        EXPECT_FLOAT_EQ(a->m_petIcons.mood->localPosition.y, c.mood);
        EXPECT_FLOAT_EQ(a->m_petIcons.mood->localPosition.z, 7.0f);
        EXPECT_FLOAT_EQ(a->m_petIcons.expression->localPosition.z, 6.99f);
    }
}

} // namespace room_avatar_icons_test
