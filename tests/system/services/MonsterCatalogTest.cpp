// The monster catalogue: the 23 built-in monsters, the entries' states from the catalogue answer
// 12310 and the one notice of newly met monsters, the bounded life gauge, paging of the list,
// and the gauges a monster makes from a life value or from a song.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "MonsterHuntTestSupport.h"
#include "data/player/PlayerInfo.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "system/services/MonsterCatalog.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/MonsterSongValues.h"
#include "system/services/MonsterTable.h"

namespace monstercatalogtest {

using monsterhunttest::CHuntServices;

// 12310 with the degrees given (the rest not written).
CMsg Catalogue(const std::vector<int16_t>& degrees)
{
    CMsg msg(12310);
    for (int16_t d : degrees)
        msg.Write(d);
    // Clear keeps the body: the degrees written above still reach OnNetMsg.
    msg.Clear();
    return msg;
}

// One degree per monster, position 0 being monster 1; -1 means not met.
std::vector<int16_t> AllUnmet() { return std::vector<int16_t>(23, -1); }

// Each test starts with 23 unmet entries and no answer received yet. m_services is declared before
// m_hunt, so the notice box is installed before the manager is built and goes away after it.
class MonsterCatalog : public ::testing::Test {
protected:
    MonsterCatalog() { m_hunt.BuildCatalog(); }
    CMonsterCatalog& Catalog() { return m_hunt.GetCatalog(); }
    CMonsterEntry* Entry(uint16_t index) { return Catalog().FindEntry(&index); }
    void Answer(const std::vector<int16_t>& degrees)
    {
        // Hands the answer straight to the manager's handler, without a connection.
        CMsg msg = Catalogue(degrees);
        m_hunt.OnNetMsg(&msg);
    }

    CHuntServices m_services;
    CMonsterHuntMgr m_hunt;
};

TEST_F(MonsterCatalog, TheBuiltInTable)
{
    ASSERT_EQ(Catalog().GetCount(), 23);
    struct SRow {
        uint16_t index;
        const char* name;
        int32_t species;
        float factor;
        int32_t tier;
    } rows[] = {
        {1, "矮脚驼", 1000145, 1.1f, 0},
        {3, "小猪", 1000147, 1.0f, 0},
        {6, "矮脚象", 1000150, 1.3f, 1},
        {17, "迟钝变色龙（红）", 1000161, 1.4f, 1},
        {18, "沙漠河马", 1000162, 1.3f, 2},
        {23, "机器大老板", 1000167, 1.6f, 2},
    };
    for (const SRow& row : rows) {
        CMonsterEntry* entry = Entry(row.index);
        ASSERT_NE(entry, nullptr) << row.index;
        const CMonsterInfo* info = entry->GetInfo();
        EXPECT_EQ(info->GetName(), row.name);
        EXPECT_EQ(const_cast<CMonsterInfo*>(info)->GetSpecies(), row.species);
        EXPECT_EQ(info->GetFactor(), row.factor);
        EXPECT_EQ(info->GetTier(), row.tier);
        EXPECT_EQ(info->GetBaseDegree(), 0);
        EXPECT_EQ(info->GetRequiredDegree(), 100);
        EXPECT_EQ(entry->GetRequiredDegree(), 100);
        EXPECT_EQ(entry->GetIndex(), row.index);
        EXPECT_EQ(entry->GetState(), MONSTER_UNMET);
        EXPECT_EQ(entry->GetTameDegree(), -1);
    }
    // Every species in index order, none missing.
    for (uint16_t i = 1; i <= 23; ++i)
        EXPECT_EQ(Catalog().FindInfo(&i)->GetSpecies(), 1000144 + i);
    // The neighbours of the valid range 1 to 23: indexes start at 1, so 0 has no monster either.
    const uint16_t none[] = {0, 24};
    for (uint16_t i : none) {
        EXPECT_EQ(Catalog().FindInfo(&i), nullptr);
        EXPECT_EQ(Catalog().FindEntry(&i), nullptr);
    }
}

TEST_F(MonsterCatalog, AnOccupiedIndexKeepsItsEntry)
{
    const uint16_t index = 3;
    CMonsterEntry* before = Entry(index);
    auto other = std::make_unique<CMonsterInfo>("x", 1, 1.0f, 0, 0, 100);
    // Index 3 is taken since BuildCatalog, so the new entry is refused and the pointer found
    // earlier stays valid.
    EXPECT_FALSE(Catalog().AddEntry(&index, std::make_unique<CMonsterEntry>(std::move(other), index)));
    EXPECT_EQ(Entry(index), before);
    EXPECT_FALSE(Catalog().AddEntry(&index, nullptr));
    // An entry without info reports -1 as its required degree instead of reaching through the null
    // pointer.
    const CMonsterEntry bare(nullptr, 5);
    EXPECT_EQ(bare.GetRequiredDegree(), -1);
}

TEST_F(MonsterCatalog, CatalogueAnswerStatesAndTheNewMonsterNotice)
{
    // The first answer after start-up sets states but never announces, even for new monsters.
    std::vector<int16_t> first = AllUnmet();
    first[0] = 0;  // 1 seen
    first[1] = 40; // 2 taming
    Answer(first);
    EXPECT_EQ(Entry(1)->GetState(), MONSTER_SEEN);
    EXPECT_EQ(Entry(2)->GetState(), MONSTER_TAMING);
    EXPECT_EQ(Entry(2)->GetTameDegree(), 40);
    EXPECT_EQ(Entry(3)->GetState(), MONSTER_UNMET);
    // Any first answer uses up the first-load flag; from then on changes can be announced.
    EXPECT_FALSE(Catalog().IsFirstLoad());
    EXPECT_FALSE(Catalog().HasNewMonster());
    // Without a pending new monster the call shows nothing.
    Catalog().ShowNewMonsterNotice();
    EXPECT_EQ(m_services.ui.shown, 0);

    // A later one turning monster 3 from -1 to 0 raises it once; -2 keeps the state, stores -2.
    std::vector<int16_t> later = first;
    later[2] = 0;
    later[1] = -2;
    Answer(later);
    EXPECT_TRUE(Catalog().HasNewMonster());
    EXPECT_EQ(Entry(3)->GetState(), MONSTER_SEEN);
    EXPECT_EQ(Entry(2)->GetState(), MONSTER_TAMING);
    EXPECT_EQ(Entry(2)->GetTameDegree(), -2);
    Catalog().ShowNewMonsterNotice();
    EXPECT_EQ(m_services.ui.shown, 1);
    EXPECT_EQ(m_services.ui.lastKind, 1);
    EXPECT_EQ(m_services.ui.text, "您的怪兽大图鉴中有新的怪兽显示了，请赶快去查看一下吧！");
    // Showing the notice consumes the flag, so the second call below leaves the count at 1.
    EXPECT_FALSE(Catalog().HasNewMonster());
    Catalog().ShowNewMonsterNotice();
    EXPECT_EQ(m_services.ui.shown, 1);

    // Monster 2 from -2 (negative) to 5 counts as new; a degree going down does not; -1 unmet.
    std::vector<int16_t> again = later;
    // What counts is the stored degree, not the state: monster 2 is still in the taming state, but
    // its degree was -2, so 5 is a step from negative to non-negative.
    again[1] = 5;
    Answer(again);
    EXPECT_TRUE(Catalog().HasNewMonster());
    std::vector<int16_t> down = again;
    down[1] = 3;
    down[2] = -1;
    // The notice raised by the previous answer was never shown, yet the flag is down afterwards:
    // each later answer decides it afresh instead of adding to it.
    Answer(down);
    EXPECT_FALSE(Catalog().HasNewMonster());
    EXPECT_EQ(Entry(3)->GetState(), MONSTER_UNMET);
}

TEST_F(MonsterCatalog, AShortAnswerAppliesTheDegreesRead)
{
    // Monsters 4 to 23 are absent from this answer and keep their -1.
    Answer({7, 0, -1});
    EXPECT_EQ(Entry(1)->GetTameDegree(), 7);
    EXPECT_EQ(Entry(2)->GetState(), MONSTER_SEEN);
    EXPECT_EQ(Entry(4)->GetTameDegree(), -1);
    // A half degree at the end is not read.
    CMsg odd(12310);
    // The body has three bytes: a full degree for monster 1 and one stray byte. Monster 2
    // therefore keeps the 0 of the answer before.
    odd.Write(int16_t(9)).Write(uint8_t(1));
    odd.Clear();
    m_hunt.OnNetMsg(&odd);
    EXPECT_EQ(Entry(1)->GetTameDegree(), 9);
    EXPECT_EQ(Entry(2)->GetTameDegree(), 0);
}

TEST_F(MonsterCatalog, ListEntriesPositions)
{
    // start is an offset from 0 while indexes begin at 1, so start 20 gives monster 21 first. A
    // page running past the end is cut, and a start past the end or a count of 0 gives an empty
    // page.
    struct SCase {
        int32_t start, count;
        std::vector<uint16_t> indexes;
    } cases[] = {
        {20, 10, {21, 22, 23}}, {0, 4, {1, 2, 3, 4}}, {4, 4, {5, 6, 7, 8}}, {22, 1, {23}},
        {23, 4, {}},            {30, 2, {}},          {5, 0, {}},
    };
    std::vector<CMonsterEntry*> out;
    for (const SCase& c : cases) {
        // The same vector serves all cases, which works because ListEntries replaces its content
        // rather than appending.
        Catalog().ListEntries(&out, &c.start, &c.count);
        std::vector<uint16_t> got;
        for (const CMonsterEntry* e : out)
            got.push_back(e->GetIndex());
        EXPECT_EQ(got, c.indexes) << c.start << "," << c.count;
    }
    // A negative start or a negative count selects the whole list; with count -1 even the start of
    // 4 is ignored.
    const int32_t minus = -1, four = 4;
    Catalog().ListEntries(&out, &minus, &four);
    EXPECT_EQ(out.size(), 23u);
    Catalog().ListEntries(&out, &four, &minus);
    EXPECT_EQ(out.size(), 23u);
    // 4 + INT32_MAX does not fit in 32 bits, so the end of the page cannot be found by a plain
    // int32_t sum. The 23 - 4 = 19 entries that remain are expected.
    const int32_t big = INT32_MAX;
    Catalog().ListEntries(&out, &four, &big);
    EXPECT_EQ(out.size(), 19u);
    m_hunt.ClearCatalog();
    EXPECT_EQ(Catalog().GetCount(), 0);
    Catalog().ListEntries(&out, &minus, &minus);
    EXPECT_TRUE(out.empty());
}

TEST(MonsterGauge, BoundedCounter)
{
    // A gauge starts full, and its owner may be null.
    CMonsterGauge gauge(50, nullptr);
    EXPECT_EQ(gauge.GetCurrent(), 50);
    EXPECT_EQ(gauge.GetMax(), 50);
    // SetCurrent ignores a value outside 0 to the maximum rather than clamping it: -1 leaves 50,
    // where clamping would give 0.
    struct SSet {
        int32_t value, after;
    } sets[] = {{51, 50}, {-1, 50}, {0, 0}, {50, 50}, {20, 20}};
    for (const SSet& s : sets) {
        gauge.SetCurrent(&s.value);
        EXPECT_EQ(gauge.GetCurrent(), s.after) << s.value;
    }
    const int32_t thirty = 30;
    // Decrease returns the new value: 20 - 30 = -10. The next blow finds the gauge already spent
    // and takes nothing off.
    EXPECT_EQ(gauge.Decrease(&thirty), -10); // may end below 0
    EXPECT_EQ(gauge.Decrease(&thirty), -10); // at or below 0 nothing more
    const int32_t zero = 0;
    gauge.SetCurrent(&zero);
    EXPECT_EQ(gauge.Decrease(&thirty), 0);
    // A blow past the counter's range stops at its edge.
    CMonsterGauge full(5, nullptr);
    // Taking off a negative amount adds: 5 + 2147483648 is above INT32_MAX, which is 2147483647.
    const int32_t huge = INT32_MIN;
    EXPECT_EQ(full.Decrease(&huge), INT32_MAX);
}

TEST_F(MonsterCatalog, GaugesOfAValueAndOfASong)
{
    uint16_t index = 6; // factor 1.3, tier 1
    CMonsterInfo* info = Catalog().FindInfo(&index);
    ASSERT_NE(info, nullptr);
    // A life of 0 or less makes no gauge at all.
    const int32_t values[] = {0, -5};
    for (int32_t v : values)
        EXPECT_EQ(info->CreateGauge(&v), nullptr) << v;
    const int32_t life = 400;
    // The caller owns the gauge returned.
    std::unique_ptr<CMonsterGauge> gauge(info->CreateGauge(&life));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetMax(), 400);
    EXPECT_EQ(gauge->GetCurrent(), 400);
    EXPECT_EQ(gauge->GetOwner(), info);

    // Song 77 carries 90 for tier 1 and 0 for tier 2: 90 x 1.3 x 3 / 30 = 11.7, truncated 11.
    CSongListMgr songs;
    auto* record = new SSongRecord;
    record->SetId(77);
    // One 32-bit value per tier, tier 0 first. The 500 exposes a wrong index: it would give 65
    // instead of 11.
    const uint32_t tiers[3] = {500, 90, 0};
    std::memcpy(record->bytes + monsterhunt::MonsterValuesOffset(), tiers, sizeof tiers);
    songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(record);
    const int32_t song = 77, players = 3;
    gauge.reset(info->CreateSongGauge(&song, &players));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetMax(), 11);
    EXPECT_EQ(gauge->GetCurrent(), 11);
    index = 18; // tier 2: song value 0 gives a gauge of 0
    gauge.reset(Catalog().FindInfo(&index)->CreateSongGauge(&song, &players));
    // A song value of 0 still gives a gauge, unlike a life of 0 above; null is left for a song
    // that is not found.
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetMax(), 0);
    const int32_t unknown = 78;
    EXPECT_EQ(info->CreateSongGauge(&unknown, &players), nullptr);
    // About 4.29 billion x 1.6 x 1000 / 30 is some 229 billion, held at INT32_MAX. The negative
    // player count below would give about -6.7 and is held at 0.
    EXPECT_EQ(CMonsterInfo::SongGaugeValue(0xFFFFFFFFu, 1.6f, 1000), INT32_MAX);
    EXPECT_EQ(CMonsterInfo::SongGaugeValue(100, 1.0f, -2), 0);
}

TEST_F(MonsterCatalog, PetRecordOfAMonster)
{
    const uint16_t index = 3;
    // The record is a new pet of the monster's species at stage 1; the caller owns it.
    std::unique_ptr<CPetInfo> pet = Catalog().FindInfo(&index)->CreatePetRecord();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->m_kind, 1000147);
    EXPECT_EQ(pet->m_stage, 1);
    EXPECT_EQ(pet->m_value2, 1);
    EXPECT_EQ(pet->m_id, -1);
    EXPECT_EQ(pet->m_dress2[1], kNoItem);
    char name[5];
    Catalog().FindInfo(&index)->CopyName(name, sizeof name);
    EXPECT_STREQ(name, "小猪"); // four bytes and the terminator
    // Three bytes remain beside the terminator. The first character takes two, the second would
    // need two more, so copying stops after the first.
    char cut[4];
    Catalog().FindInfo(&index)->CopyName(cut, sizeof cut);
    EXPECT_EQ(std::strlen(cut), 2u); // never half a character
}

} // namespace monstercatalogtest
