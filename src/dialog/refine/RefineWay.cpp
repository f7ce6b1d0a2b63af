/*
 * Keeps the choices for one refinement and turns them into a percentage, notices, a request and a
 * local deduction. Open resets the choices for a product; StepSlot, SetMultiplier and StepProtect
 * then change them, and the first two also recompute the percentage. A refinement goes from
 * RefineClickText through ConfirmCheck to WriteRequest, and Deduct applies the answer. Deduct
 * reads the stone counts, multiplier and protective stone as they stand at that moment, so they
 * must still be the ones that were sent.
 */
#include "dialog/refine/RefineWay.h"

#include <cstdio>

#include "dialog/refine/RefineBook.h"
#include "net/Msg.h"

namespace {
// The levels each slot may hold, in the order of a right step: slots 1-2 low to high, 3-4 mid
// and high, 5 high only; 0 is empty.
constexpr int kCycle12[] = {0, 1, 2, 3};
constexpr int kCycle34[] = {0, 2, 3};
constexpr int kCycle5[] = {0, 3};

struct SCycle {
    const int* levels;
    int size;
};
// Slots count from 0 here, so slots 0-1 get the four-entry cycle, 2-3 the three-entry one and 4
// the last. The returned pointer stays valid because the arrays have static storage.
SCycle CycleOf(int slot)
{
    if (slot < 2)
        return {kCycle12, 4};
    if (slot < 4)
        return {kCycle34, 3};
    return {kCycle5, 2};
}

int Step(const SCycle& cycle, int level, bool right)
{
    // A level that is not in the cycle is treated as the first entry, the empty one.
    int at = 0;
    for (int i = 0; i < cycle.size; ++i)
        if (cycle.levels[i] == level)
            at = i;
    // Adding size - 1 steps back without a negative remainder: from index 0 of 4, left gives (0 +
    // 3) % 4 = 3.
    at = right ? (at + 1) % cycle.size : (at + cycle.size - 1) % cycle.size;
    return cycle.levels[at];
}

constexpr const char* kShortStoneTexts[3] = {
    "您的低级炼金石不够，请到炼金手册购买",
    "您的中级炼金石不够，请到炼金手册购买",
    "您的高级炼金石不够，请到炼金手册购买",
};
constexpr const char* kShortMaterials = "对不起您现有的素材量不够您所选的倍数，请继续收集";
// Sold by the piece; every other product for a term.
bool IsPieceProduct(int product)
{
    // Chooses only the wording of the confirmation: 5 and 10 pieces, or 7 and 30 days.
    return (product >= 30 && product <= 33) || product == 46;
}
// Single-precision constants, widened before the arithmetic.
constexpr float kLowGain = 0.2f;
constexpr float kMidGain = 0.5f;
constexpr float kMultiplierGain = 0.2f;
} // namespace

void CRefineWay::Open(int product, int32_t heldProp)
{
    m_product = product;
    m_heldProp = heldProp;
    m_multiplierExtra = 0;
    m_protectStone = 0;
    for (int& level : m_slotLevel)
        level = 0;
    m_lowCount = m_midCount = m_highCount = 0;
    const double base = RefineBaseRate(product);
    // The added 0.1 keeps truncation from losing a percent when a rate lies a hair under its
    // decimal value: 28.999999 becomes 29.099999 and shows 29.
    m_percent = static_cast<int>(base * 100.0 + 0.1) + Bonus();
}

int CRefineWay::Bonus() const
{
    return m_heldProp == kLuckyProps[0] || m_heldProp == kLuckyProps[1] ? kLuckyBonus : 0;
}

double CRefineWay::Factor() const
{
    // Stones add up among themselves, and the multiplier then scales their sum. One low and one
    // high stone with double material give (1 + 0.2 + 1.0) * 1.2 = 2.64 times the base rate, so a
    // base of 0.25 becomes 0.66.
    const double f = 1.0 + double(kLowGain) * m_lowCount + double(kMidGain) * m_midCount + 1.0 * m_highCount;
    const double g = 1.0 + double(kMultiplierGain) * m_multiplierExtra;
    return static_cast<double>(RefineBaseRate(m_product)) * f * g;
}

void CRefineWay::PercentAfterStones()
{
    // Narrowing to float before truncation matters: 0.2999999999 rounds to about 0.30000001 and
    // gives 30, while PercentAfterMultiplier, which stays in double, would cut it to 29. The two
    // computations are therefore not interchangeable.
    const float rate = static_cast<float>(Factor());
    m_percent = static_cast<int>(static_cast<double>(rate) * 100.0) + Bonus();
}

void CRefineWay::PercentAfterMultiplier()
{
    m_percent = static_cast<int>(Factor() * 100.0) + Bonus();
}

void CRefineWay::Recount()
{
    // Levels index this array directly, so a slot must hold 0..3. Entry 0 counts the empty slots
    // and is not used.
    int counts[4] = {};
    for (int level : m_slotLevel)
        ++counts[level];
    m_lowCount = static_cast<uint8_t>(counts[1]);
    m_midCount = static_cast<uint8_t>(counts[2]);
    m_highCount = static_cast<uint8_t>(counts[3]);
}

std::string CRefineWay::StepSlot(int slot, bool right)
{
    if (slot < 0 || slot >= kSlots)
        return {};
    // Stones already placed in the slots are still in the book's stock, so they are counted here
    // and set against what is owned.
    int holding[4] = {};
    for (int level : m_slotLevel)
        ++holding[level];
    const int old = m_slotLevel[slot];
    const SCycle cycle = CycleOf(slot);
    int level = Step(cycle, old, right);
    // A level needs one owned stone more than the slots already hold of it: with one low stone
    // owned and placed in slot 0, slot 1 skips level 1. The loop ends because each cycle contains
    // 0, which needs no stone.
    while (level != 0 && m_book.Owned(CRefineBook::kLowStone + level - 1) < holding[level] + 1)
        level = Step(cycle, level, right);
    // Starting from empty and arriving at empty means that each level of the cycle was tried and
    // none could be afforded. The text names the lowest stone the slot takes.
    if (level == 0 && old == 0)
        return kShortStoneTexts[slot < 2 ? 0 : slot < 4 ? 1 : 2];
    m_slotLevel[slot] = level;
    Recount();
    PercentAfterStones();
    return {};
}

void CRefineWay::SetMultiplier(bool x2, bool x3)
{
    // Stores the extra portions, not the factor: 0, 1 or 2 for single, double or triple material.
    // Code that needs the factor adds 1.
    m_multiplierExtra = x3 ? 2 : x2 ? 1 : 0;
    PercentAfterMultiplier();
}

std::string CRefineWay::MultiplierText() const
{
    if (m_multiplierExtra == 0)
        return {};
    char text[96];
    std::snprintf(text, sizeof(text), "您将使用%d倍素材来提高合成成功率", m_multiplierExtra + 1);
    return text;
}

std::string CRefineWay::OpeningText() const
{
    const CRefineTable* recipe = m_book.Recipe(m_product);
    return "目前" + (recipe ? recipe->m_name : std::string()) + "合成成功率为" + std::to_string(ShownPercent()) +
           "%," + "使用界面下方炼金石可提高合成成功率";
}

std::string CRefineWay::StepProtect(bool right)
{
    // Right: none, flawless, keeping; left runs back.
    const uint8_t next = right ? (m_protectStone + 1) % 3 : (m_protectStone + 2) % 3;
    // Unlike StepSlot, a missing stone is not stepped over; the choice stays where it was and only
    // the notice is returned.
    if (next == 1 && m_book.Owned(CRefineBook::kFlawlessStone) < 1)
        return "您没有完璧石，请到炼金手册购买";
    if (next == 2 && m_book.Owned(CRefineBook::kKeepingStone) < 1)
        return "您没有保留石，请到炼金手册购买";
    m_protectStone = next;
    if (next == 1)
        return "装备完璧石后，您的所有炼金石在炼金失败后都将被保留";
    if (next == 2)
        return "装备保留石后，合成失败将不扣除相关素材";
    return {};
}

std::string CRefineWay::RefineClickText(bool& confirm)
{
    confirm = false;
    if (!m_book.HasMaterialsFor(m_product, m_multiplierExtra + 1))
        return kShortMaterials;
    confirm = true;
    // The uncapped value is kept because the second line is worked out from it: 130 shows 99% on
    // the first line and 130 / 5 = 26% on the second.
    const int before = m_percent;
    if (m_percent > kShownMax)
        m_percent = kShownMax;
    const bool piece = IsPieceProduct(m_product);
    char text[256];
    std::snprintf(text, sizeof(text), piece ? "该道具您拥有5个的成功率为%d%%,\n" : "该道具您拥有7天的成功率为%d%%,\n",
                  m_percent);
    std::string out = text;
    std::snprintf(text, sizeof(text), piece ? "该道具您拥有10个的成功率为%d%%,\n" : "该道具您拥有30天的成功率为%d%%,\n",
                  before / 5);
    out += text;
    return out + "您确定合成吗？";
}

std::string CRefineWay::ConfirmCheck() const
{
    const uint8_t counts[3] = {m_lowCount, m_midCount, m_highCount};
    char text[96];
    for (int level = 1; level <= 3; ++level) {
        const int kind = CRefineBook::kLowStone + level - 1;
        // Reads the stock again at the moment of confirming. Levels 1..3 map to three consecutive
        // material kinds starting at kLowStone, and the first shortage found is the one reported.
        if (m_book.Owned(kind) < counts[level - 1]) {
            std::snprintf(text, sizeof(text), "你的%s不够", m_book.m_materials[kind].m_name.c_str());
            return text;
        }
    }
    if (m_protectStone == 1 && m_book.Owned(CRefineBook::kFlawlessStone) == 0) {
        std::snprintf(text, sizeof(text), "你的%s不够", m_book.m_materials[CRefineBook::kFlawlessStone].m_name.c_str());
        return text;
    }
    if (!m_book.HasMaterialsFor(m_product, m_multiplierExtra + 1))
        return kShortMaterials;
    return {};
}

void CRefineWay::WriteRequest(CMsg& msg) const
{
    const CRefineTable* recipe = m_book.Recipe(m_product);
    // The field order and widths are the layout of the request: the item id as 32 bits, then six
    // single bytes ending with the product. Without a recipe the item id is 0.
    msg.Write<uint32_t>(recipe ? recipe->m_itemId : 0);
    msg.Write(m_lowCount).Write(m_midCount).Write(m_highCount).Write(m_protectStone).Write(m_multiplierExtra);
    msg.Write(static_cast<uint8_t>(m_product));
}

void CRefineWay::Deduct(int32_t result, int product)
{
    // Any other result code leaves the local stock untouched.
    if (result != kResultSuccess && result != kResultFailed)
        return;
    const bool failed = result == kResultFailed;
    // The flawless stone saves the refining stones only on a failure; after a success they are
    // deducted as usual.
    if (!(failed && m_protectStone == 1)) {
        m_book.Deduct(CRefineBook::kLowStone, m_lowCount);
        m_book.Deduct(CRefineBook::kLowStone + 1, m_midCount);
        m_book.Deduct(CRefineBook::kLowStone + 2, m_highCount);
    }
    // The chosen protective stone is used up on success as well as on failure.
    if (m_protectStone == 1)
        m_book.Deduct(CRefineBook::kFlawlessStone, 1);
    else if (m_protectStone == 2)
        m_book.Deduct(CRefineBook::kKeepingStone, 1);
    const CRefineTable* recipe = m_book.Recipe(product);
    // The keeping stone saves the materials only on a failure. Otherwise each need is taken times
    // the multiplier, so a need of 4 with triple material removes 4 * 3 = 12.
    if (recipe && !(failed && m_protectStone == 2))
        for (const CRefineItemSlot& need : recipe->m_needs)
            m_book.Deduct(need.m_kind, need.m_count * (m_multiplierExtra + 1));
}
