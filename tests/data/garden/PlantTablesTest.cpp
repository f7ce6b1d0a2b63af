// The garden's plant tables: counts, the rows the dialogs lean on, the numberings, the scaling
// rules and the mesh choice.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/garden/PlantKinds.h"
#include "data/garden/PlantTables.h"

namespace PlantTablesTest {

using namespace garden;

// The counts here differ by one in places: kPlantNames has 17 rows for the panel indexes 0 to 16,
// and kPlantNamesByKind has 18 for the kind slots 1 to 18. Giving a panel index where a slot is
// expected therefore picks another plant.
TEST(PlantTables, TextRowsAndTheirEdges)
{
    EXPECT_EQ(std::size(kHousePlantNames), 15u);
    EXPECT_EQ(std::size(kPlantNames), 17u);
    EXPECT_EQ(std::size(kPlantHarvestTexts), 20u);
    EXPECT_EQ(std::size(kPlantNamesByKind), 18u);
    // Placed in the braced list, the arrays decay to plain pointers and lose their lengths, so the
    // loop has to take its bound from kHousePlantRows.
    for (const char* const* table : {kHousePlantNames, kHousePlantProducts, kHousePlantDescriptions})
        for (size_t i = 0; i < kHousePlantRows; ++i)
            ASSERT_TRUE(table[i] && *table[i]) << i;
    EXPECT_STREQ(kHousePlantDescriptions[7], kHousePlantDescriptions[8]);
    const std::string row13 = kHousePlantDescriptions[13];
    EXPECT_EQ(row13, "联系万千繁星的神树，是众多星座精\n灵在凡间的栖息地。");
    EXPECT_STREQ(kHousePlantDescriptions[14], "种子种子种子");
    EXPECT_STREQ(kHousePlantDescriptions[2], "香气宜人的苹果树，养育成熟后可获得苹果汁一个；\n而由神秘果树变化的苹果树更可获得可爱的苹果徽章标识");
    EXPECT_STREQ(kHousePlantNames[10], "香蕉树");
    EXPECT_STREQ(kPlantNames[10], "神秘果树");
    EXPECT_STREQ(kPlantNames[16], "七色花");
    EXPECT_STREQ(kPlantProducts[1], "蓝玫瑰花束");
    EXPECT_STREQ(PlantStageName(1), "萌芽期");
    EXPECT_STREQ(PlantStageName(3), "成熟期");
    // Stages count from 1 to 3. Both neighbours of that range return null, so a caller has to test
    // the result before using it as text.
    EXPECT_EQ(PlantStageName(0), nullptr);
    EXPECT_EQ(PlantStageName(4), nullptr);
    EXPECT_STREQ(PlantNameOfSlot(1), "红玫瑰");
    // Slot 11 is the banana tree while kPlantNames[10] is the mystery tree, so a slot is not
    // simply a panel index plus one in every row.
    EXPECT_STREQ(PlantNameOfSlot(11), "香蕉树");
    EXPECT_STREQ(PlantNameOfSlot(18), "七色花");
    EXPECT_EQ(PlantNameOfSlot(0), nullptr);
    EXPECT_EQ(PlantNameOfSlot(19), nullptr);
}

TEST(PlantTables, HarvestTextsByProduct)
{
    struct SCase {
        int32_t product;
        int32_t entry;
        const char* text;
    };
    const SCase cases[] = {
        {12839, 0, "玫瑰花束手（7天）"}, {12837, 1, "蓝色妖姬束手（7天）"}, {15320, 5, "爱心棒槌（7天)"},
        {1, 10, "苹果头顶标识"},        {4, 13, "樱桃头顶标识"},         {202096, 19, "七色花果实"},
    };
    for (const SCase& c : cases) {
        // The entry is used as a subscript on the next line, so a mismatch such as -1 has to end
        // the test here.
        ASSERT_EQ(HarvestTextIndex(c.product), c.entry) << c.product;
        EXPECT_STREQ(kPlantHarvestTexts[c.entry], c.text);
    }
    // Entry 8 ("100经验值") is chosen by no product value.
    EXPECT_STREQ(kPlantHarvestTexts[8], "100经验值");
    // Values without a harvest text give -1. 202097 sits just past 202096, the value of the last
    // entry, so the lookup has to match exact values.
    for (int32_t product : {0, 5, -1, 101116, 202097})
        EXPECT_EQ(HarvestTextIndex(product), -1) << product;
    // Walks the product values kept beside the texts. Row 8 is passed over because its own value
    // is not expected to lead to any particular entry.
    for (size_t i = 0; i < kHarvestTexts; ++i)
        if (i != 8)
            EXPECT_NE(HarvestTextIndex(kPlantHarvestProducts[i]), 8);
}

TEST(PlantKinds, PanelIndexToKindSlotAndCode)
{
    struct SCase {
        int32_t index;
        int32_t slot;
        uint8_t code;
    };
    // No panel index has slot 12: index 10 gives 11 and index 11 gives 13. From there the code
    // runs four ahead of the slot, 17 for slot 13 up to 22 for slot 18. Index 10 has code 255, and
    // indexes outside 0 to 16 give 0 for both values.
    const SCase cases[] = {{0, 1, 1},   {8, 9, 9},   {9, 10, 10}, {10, 11, 255}, {11, 13, 17},
                           {12, 14, 18}, {13, 15, 19}, {16, 18, 22}, {17, 0, 0},    {-1, 0, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(PanelKindSlot(c.index), c.slot) << c.index;
        EXPECT_EQ(PanelKindCode(c.index), c.code) << c.index;
    }
    // A panel index's kind code leads back to the same name by kind slot (the mystery tree aside).
    for (int32_t i = 0; i < int32_t(kPanelPlants); ++i)
        if (i != kMysteryIndex)
            EXPECT_STREQ(PlantNameOfSlot(KindSlotOfCode(PanelKindCode(i))), kPlantNames[i]) << i;
    // The codes 0 and 23 lie just outside the range in use and give slot 0, for which
    // PlantNameOfSlot returns null. An unknown code thus ends as a missing name and not as another
    // plant's.
    EXPECT_EQ(KindSlotOfCode(13), 13);
    EXPECT_EQ(KindSlotOfCode(23), 0);
    EXPECT_EQ(KindSlotOfCode(0), 0);
    // Both ends of the range are checked: 11 to 13 are in, their neighbours 10 and 14 are out.
    EXPECT_TRUE(PricedInG(11) && PricedInG(12) && PricedInG(13));
    EXPECT_FALSE(PricedInG(10) || PricedInG(14));
}

TEST(PlantKinds, PriceRowsAndWetness)
{
    // These rows are subscripted by kind slot minus one, so [17] belongs to slot 18, the last one.
    EXPECT_EQ(std::size(kPlantPrices), 18u);
    EXPECT_EQ(kPlantPrices[17], 0u);
    EXPECT_EQ(kPlantLeafPrices[17], 0);
    EXPECT_EQ(kPlantProductItems[17], 0);
    EXPECT_EQ(kPlantProductItems[8], 0); // the beginner's peach tree has no product
    // A leaf price can be -1 as well as 0, and the two differ: ScalePrice(-1, 90) below still
    // gives -1, where plain integer division of -90 by 100 would give 0.
    EXPECT_EQ(kPlantLeafPrices[8], -1);
    EXPECT_EQ(kPlantProductItems[10], 0);
    EXPECT_EQ(kPlantProductItems[12], 101203);
    EXPECT_EQ(kPlantGrowthPoints[10], 800); // the mystery tree's slot 11
    // Each pair is a kind code and its expected limit. Only codes 19 to 22 have a real one; any
    // other code tried, 18 just below them included, gives 255.
    const uint8_t wetness[][2] = {{19, 2}, {20, 5}, {21, 10}, {22, 20}, {18, 255}, {0, 255}, {255, 255}};
    for (const auto& w : wetness)
        EXPECT_EQ(FlowerWetnessMax(w[0]), w[1]) << int(w[0]);
}

TEST(PlantKinds, ScalingRoundsDown)
{
    // The first percentage acts on both price rows and the second on the growth points, so 100 as
    // the second leaves growth unscaled. A price of 1200 gives 1200 * 90 / 100 = 1080.
    SScaledPlantTables t = ScalePlantTables(90, 100);
    EXPECT_EQ(t.prices[1], 1080u);
    EXPECT_EQ(t.leafPrices[1], 540u);
    t = ScalePlantTables(70, 100);
    EXPECT_EQ(t.prices[2], 56u);
    EXPECT_EQ(t.prices[12], 7000u);
    // 199 * 90 / 100 is 179.1 and comes out as 179: the fraction is dropped.
    EXPECT_EQ(ScalePrice(199, 90), 179);
    EXPECT_EQ(ScalePrice(-1, 90), -1);
    EXPECT_EQ(ScalePrice(10000, 80), 8000);

    struct SGrowth {
        int32_t style, kind, percent;
    };
    // Style 1 asks for 75 percent and style 2 for 50, while other styles stay at 100. Kinds 19 to
    // 22 stay at 100 even in styles 1 and 2; kind 18, just below them, is still reduced.
    const SGrowth styles[] = {{0, 0, 100}, {1, 0, 75}, {2, 0, 50}, {3, 0, 100}, {255, 0, 100},
                              {1, 19, 100}, {2, 22, 100}, {2, 18, 50}};
    for (const SGrowth& s : styles)
        EXPECT_EQ(GrowthPercentOfStyle(s.style, s.kind), s.percent) << s.style << " " << s.kind;
    // Without a kind the style alone decides. A base of 1500 points gives 1125 at 75 percent and
    // 750 at 50.
    EXPECT_EQ(ScalePlantTables(100, GrowthPercentOfStyle(1)).growth[0], 1125);
    EXPECT_EQ(ScalePlantTables(100, GrowthPercentOfStyle(2)).growth[0], 750);
    // The flowers keep their points in every style when the pot holds one.
    for (int32_t style : {0, 1, 2, 7})
        for (int32_t kind = 19; kind <= 22; ++kind) {
            const SScaledPlantTables f = ScalePlantTables(100, GrowthPercentOfStyle(style, kind));
            // The expected points double with each kind: 100, 200, 400 and 800 for kinds 19 to 22.
            // The slot counts from 1, hence the minus one for the subscript.
            EXPECT_EQ(f.growth[KindSlotOfCode(kind) - 1], (100 << (kind - 19))) << style << " " << kind;
        }
    // 650 * 75 / 100 is 487.5, which is cut to 487 and not rounded up to 488.
    EXPECT_EQ(ScaleGrowth(650, 75), 487);
}

TEST(PlantKinds, PreviewAndStageMeshes)
{
    EXPECT_EQ(std::size(kPlantPreviewMeshes), 17u);
    EXPECT_EQ(std::size(kPlantStageMeshes), 17u);
    // Indexes 7 and 8 share their previews; kinds 8 and 9 their stage models.
    for (int32_t style : {0, 1, 2}) {
        EXPECT_STREQ(PreviewMesh(7, style), PreviewMesh(8, style));
        for (int32_t stage : {1, 2, 3})
            EXPECT_STREQ(StageMesh(8, stage, style), StageMesh(9, stage, style));
    }
    EXPECT_STREQ(PreviewMesh(0, 0), "101007_hua04");
    EXPECT_STREQ(PreviewMesh(11, 1), "101210_hua05");
    EXPECT_STREQ(PreviewMesh(11, 9), "101209_hua04"); // any other style takes style 2
    // 17 is one past the last preview row, so the result is null, whereas an unknown style still
    // gets a mesh.
    EXPECT_EQ(PreviewMesh(17, 0), nullptr);
    // Stage 1: one sprout per style, kind 10 its own.
    const char* sprout[] = {"101004_hua01", "101055_hua01", "101077_hua01"};
    // Both sprout lists are subscripted by style, 0 to 2.
    const char* richSprout[] = {"101099_hua01", "101102_hua04", "101105_hua07"};
    for (int32_t style : {0, 1, 2}) {
        EXPECT_STREQ(StageMesh(10, 1, style), richSprout[style]);
        for (int32_t kind : {1, 9, 11, 17, 22})
            EXPECT_STREQ(StageMesh(kind, 1, style), sprout[style]) << kind;
    }
    struct SCase {
        int32_t kind, stage, style;
        const char* mesh;
    };
    // Kinds 13 and 19 give the same stage 2 mesh, so a mesh name does not identify one kind.
    // Styles 5 and 255 still find a mesh, unlike a kind or stage outside the tables.
    const SCase cases[] = {
        {1, 2, 0, "101005_hua02"},   {1, 3, 2, "101080_hua04"},   {3, 2, 1, "101073_hua19"},
        {12, 3, 1, "101074_hua20"},  {17, 2, 2, "101208_hua03"},  {18, 3, 1, "101217_hua12"},
        {13, 2, 0, "101228_hua01"},  {19, 2, 0, "101228_hua01"},  {22, 2, 5, "101235_hua08"},
        {10, 3, 255, "101107_hua09"},
    };
    for (const SCase& c : cases)
        EXPECT_STREQ(StageMesh(c.kind, c.stage, c.style), c.mesh) << c.kind << " " << c.stage << " " << c.style;
    // Outside the tables: no mesh.
    for (const auto& [kind, stage] : {std::pair{1, 0}, std::pair{1, 4}, std::pair{0, 2}, std::pair{23, 2},
                                      std::pair{255, 2}, std::pair{-1, 1}})
        EXPECT_EQ(StageMesh(kind, stage, 0), nullptr) << kind << " " << stage;
    // Every kind code in use has a row.
    std::set<int> kinds;
    // A zero in a row's kind list is an unfilled place and is not counted. The set drops repeats,
    // so 22 means 22 different codes spread over the 17 rows.
    for (const SPlantStageMeshes& row : kPlantStageMeshes)
        for (uint8_t k : row.kinds)
            if (k)
                kinds.insert(k);
    EXPECT_EQ(kinds.size(), 22u);
    // Compares addresses: stage 1 has to return the shared framing object itself, not a copy with
    // equal values.
    EXPECT_EQ(StageFraming(1), &kYoungPlantFraming);
    EXPECT_EQ(StageFraming(3)->scale, 2.1f);
    EXPECT_EQ(StageFraming(0), nullptr);
}

} // namespace PlantTablesTest
