// The own player's information (2001).
#include "avatar/DressTable.h"
#include "data/PlayerDataFixture.h"
#include "data/items/WornSlots.h"
#include "support/PlayerMsgWriter.h"

namespace {
using Ids = std::vector<uint16_t>;

// Most tests here follow one path: a spec is filled in, MakeUserInfo turns it into a 2001 body,
// Deliver hands that over, and the checks read the own record, the messages sent or the log count.
// Several tests deliver more than once on purpose, because much of the behaviour lies in what a
// later 2001 overwrites, clears or leaves alone.
class UserInfoTest : public PlayerDataTest {
protected:
    void SetUp() override
    {
        PlayerDataTest::SetUp();
        // Women's part codes are 100 more: the slot comes from the code modulo 100.
        GetDressTable().Get(16569).m_nPartCode = 104;
        GetDressTable().Get(17380).m_nPartCode = 2;
        // Two steps lead to the slot: 157 % 100 = 57, and PartKindsToSlots below shows kind 57
        // mapped to slot 7.
        GetDressTable().Get(30001).m_nPartCode = 157; // mask: slot 7
        GetDressTable().Get(30002).m_nPartCode = 67;  // no such slot
        GetDressTable().Get(30003).m_nPartCode = 3;
        GetDressTable().Get(30004).m_nPartCode = 103; // replaces 30003
    }
    // Each call starts from a fresh spec, so a test sets just the fields it is about and nothing
    // carries over from an earlier delivery unless the same spec is reused.
    static SUserInfoSpec Spec(const char* name = "Me")
    {
        SUserInfoSpec s;
        s.ownId = 4711;
        s.name = name;
        return s;
    }
    static SPetBlock PetBlock(int32_t id, uint8_t out = 0, uint8_t level = 1)
    {
        SPetBlock p;
        p.id = id;
        p.name = "pet" + std::to_string(id);
        p.isOut = out;
        p.level = level;
        return p;
    }
    // The lookup is repeated on each call. EXPECT_NE records a failure but does not stop, since
    // the ASSERT macros cannot be used in a function that returns a value, so call this after a
    // delivery that has made the own record.
    CPlayerInfo& Own()
    {
        EXPECT_NE(m_mgr->GetOwnInfo(), nullptr);
        return *m_mgr->GetOwnInfo();
    }
};
} // namespace

TEST_F(UserInfoTest, NonZeroResultChangesNothing)
{
    SUserInfoSpec s = Spec();
    s.result = 1;
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(m_mgr->m_ownId, 0);
    EXPECT_EQ(m_mgr->GetPlayerCount(), 0u);
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(UserInfoTest, FirstMakesTheOwnRecordAndLaterOnesFillItInPlace)
{
    SUserInfoSpec s = Spec();
    s.gender = 1;
    s.loverRing = 3;
    s.loverName = "Lover";
    s.closeFriendName = "Pal";
    // No level is set in this spec. The record's level follows from the experience: 600 gives
    // level 3 here, and the second delivery with 200 brings it down to 2.
    s.experience = 600;
    // Positions in the body are not positions in the record: stats[0] lands in m_statValues[2],
    // stats[3] in m_statValues[6] and values2[0] in m_values2[7].
    s.stats[0] = 2;
    s.stats[3] = 6;
    s.baseParts[0] = 111; // entry 1
    s.baseParts[3] = 555; // entry 5
    s.thirdPoints = 700;
    s.famePoints = 999;
    s.values2[0] = 7;
    s.points1 = 72;
    s.points3 = 73;
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(SentIds(), (Ids{14000, 63003}));
    EXPECT_EQ(m_mgr->m_ownId, 4711);
    CPlayerInfo& own = Own();
    EXPECT_STREQ(own.m_name, "Me");
    EXPECT_EQ(own.m_placeholder, 0);
    EXPECT_STREQ(own.m_loverName, "Lover");
    EXPECT_EQ(own.m_loverRingCopy, 3);
    EXPECT_EQ(own.m_level, 3);
    EXPECT_EQ(own.m_thirdLevel, 3);
    EXPECT_EQ(own.m_famePoints, 999);
    EXPECT_EQ(own.m_fameLevel, 0); // only the fame greeting computes it
    EXPECT_EQ(own.m_statValues[2], 2);
    EXPECT_EQ(own.m_statValues[6], 6);
    EXPECT_EQ(own.m_values2[7], 7);
    EXPECT_EQ(own.m_baseParts[1], 111);
    EXPECT_EQ(own.m_baseParts[5], 555);
    EXPECT_EQ(own.m_baseParts[0], 900001); // default dress of a male record
    // The spec lists no worn items, so slot 5 shows the base part of the same entry.
    EXPECT_EQ(own.m_wornItems[5], 555);
    EXPECT_EQ(own.m_points1, 72);
    EXPECT_EQ(own.m_points3, 73);

    // The address is kept to prove that the second delivery updates the same object, so pointers
    // and references taken earlier, such as own, stay valid.
    CPlayerInfo* const first = &own;
    s.experience = 200;
    s.familyName = "Fam";
    s.familyId = 0x0A0B;
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    Deliver(MakeUserInfo(s)); // the hall reads the same 2001 a second time
    EXPECT_EQ(m_mgr->GetOwnInfo(), first);
    EXPECT_EQ(m_mgr->GetPlayerCount(), 1u);
    EXPECT_EQ(first->m_level, 2);
    ASSERT_EQ(SentIds(), (Ids{7545, 7549}));
    // The body is a two-byte length, low byte first, and then the text. The literal is split
    // because a hex escape takes in as many hex digits as follow, and the F and a of Fam are hex
    // digits.
    EXPECT_EQ(m_net->m_sent[0], CMsg(7545, "\x03\x00" "Fam", 5));
    // The family id 0x0A0B goes out as four bytes, low byte first. The size is passed explicitly
    // because the body contains zero bytes.
    EXPECT_EQ(m_net->m_sent[1], CMsg(7549, "\x0B\x0A\x00\x00", 4));
    EXPECT_EQ(m_net->m_flags, (std::vector<int>{1, 1}));
}

TEST_F(UserInfoTest, ARecordOfTheOwnNameStoredByAnotherListBecomesTheOwnRecord)
{
    // A family's member list that arrives after the records were emptied stores the own name
    // as a plain record; the own information that follows must still make it the own record.
    m_mgr->AddOrUpdatePlayer(Record("Other", 5), false, false);
    m_mgr->AddOrUpdatePlayer(Record("Me", 9), false, false);
    ASSERT_EQ(m_mgr->GetOwnInfo(), nullptr);
    SUserInfoSpec s = Spec();
    s.experience = 600;
    Deliver(MakeUserInfo(s));
    ASSERT_NE(m_mgr->GetOwnInfo(), nullptr);
    EXPECT_STREQ(m_mgr->GetOwnInfo()->m_name, "Me");
    EXPECT_EQ(m_mgr->GetOwnInfo()->m_level, 3);
    // Still two records: the stored one was turned into the own record, and no second "Me" was
    // added beside it.
    EXPECT_EQ(m_mgr->GetPlayerCount(), 2u);
    EXPECT_EQ(m_mgr->FindPlayer("Me"), m_mgr->GetOwnInfo());
    // The star agency's data, emptied with the records, is asked for again.
    EXPECT_EQ(SentIds(), (Ids{63003}));
}

TEST_F(UserInfoTest, FamilyFieldsOnlyWithAName)
{
    // The member is a marker: a body with a family name empties the member list, so its
    // disappearance shows that the family part was handled.
    m_family->m_myFamily.m_members.push_back(CFamilyMember{"member"});
    SUserInfoSpec s = Spec();
    s.familyName = "Fam";
    s.familyId = 5;
    s.familyEmblem = 12;
    s.familyRole = 2;
    s.familyText = "motto";
    Deliver(MakeUserInfo(s));
    EXPECT_TRUE(m_family->m_myFamily.m_members.empty());
    EXPECT_EQ(Own().m_familyEmblem, 12);
    EXPECT_STREQ(Own().m_familyText, "motto");

    s.familyName.clear();
    m_net->m_sent.clear();
    // The marker is put back because the delivery above removed it. Without a family name the list
    // must survive and neither 7545 nor 7549 may be sent.
    m_family->m_myFamily.m_members.push_back(CFamilyMember{"member"});
    Deliver(MakeUserInfo(s));
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_family->m_myFamily.m_members.size(), 1u);
    EXPECT_STREQ(Own().m_familyName, "");
    EXPECT_EQ(Own().m_familyEmblem, 12); // not in the body: kept
}

TEST_F(UserInfoTest, CoatOfFlagNineSetsAsideTheEarlierCostume)
{
    SUserInfoSpec s = Spec();
    // The order of the worn list matters. 16569 comes first and fills slot 4 (104 % 100), then
    // 17380 takes slot 2, sets flag 9, clears flag 7 and empties slot 4 back to its default.
    s.worn = {16569, 17380};
    Deliver(MakeUserInfo(s));
    CPlayerInfo& own = Own();
    EXPECT_EQ(own.m_itemFlags[7], 0);
    EXPECT_EQ(own.m_itemFlags[9], 1);
    EXPECT_EQ(own.m_wornItems[4], 900011); // base part 4 (none), then the default of a female record
    EXPECT_EQ(own.m_wornItems[2], 17380);

    // The same two items reversed: the costume now comes after the coat, so nothing sets it aside
    // and both flags stay set.
    s.worn = {17380, 16569};
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(own.m_itemFlags[7], 1);
    EXPECT_EQ(own.m_itemFlags[9], 1);
    EXPECT_EQ(own.m_wornItems[4], 16569);
}

TEST_F(UserInfoTest, WornItemsFillTheirSlotsAndBadSlotsAreSkipped)
{
    // Old values are planted first to tell what a new worn list resets: slot 10 and flag 3 are
    // cleared, flag 6 is not.
    CPlayerInfo stale = Record("Me");
    stale.m_itemFlags[6] = 1;
    stale.m_itemFlags[3] = 1;
    stale.m_wornItems[10] = 12345;
    m_mgr->AddOrUpdatePlayer(stale, true, true);
    SUserInfoSpec s = Spec();
    // 30003 and 30004 both come to slot 3 (3 and 103 % 100), and the later one wins.
    s.worn = {30001, 30002, 30003, 30004, 99999};
    const unsigned logBefore = LogCount();
    Deliver(MakeUserInfo(s));
    CPlayerInfo& own = Own();
    EXPECT_EQ(own.m_wornItems[7], 30001);
    EXPECT_EQ(own.m_wornItems[3], 30004);
    EXPECT_EQ(own.m_wornItems[10], kNoItem);
    EXPECT_EQ(own.m_itemFlags[6], 1); // never cleared by the list
    EXPECT_EQ(own.m_itemFlags[3], 0);
    EXPECT_EQ(LogCount(), logBefore + 2); // 30002 and the unknown 99999
}

TEST_F(UserInfoTest, PartKindsToSlots)
{
    struct Case {
        int kind, slot;
    };
    // Kinds without a slot, such as 67 and -1, come back unchanged, so the result must be
    // range-checked before it is used as an index.
    for (Case c : {Case{0, 0}, Case{6, 6}, Case{9, 9}, Case{50, 2}, Case{51, 1}, Case{57, 7}, Case{58, 11},
                   Case{64, 17}, Case{65, 18}, Case{66, 19}, Case{67, 67}, Case{-1, -1}})
        EXPECT_EQ(WornSlotOfPartKind(c.kind), c.slot) << c.kind;
}

TEST_F(UserInfoTest, TypedValuesOfKindsOneToSix)
{
    SUserInfoSpec s = Spec();
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(Own().m_hasKindValues, 0);
    // Each pair is a value and its kind, and kind k is stored at index k - 1: 11 of kind 1 goes to
    // index 0, 66 of kind 6 to index 5. Kinds 0 and 7 are ignored, and the entries in between read
    // -1.
    s.typed = {{70, 7}, {11, 1}, {66, 6}, {5, 0}};
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(Own().m_hasKindValues, 1);
    EXPECT_EQ(Own().m_kindValues[0], 11);
    EXPECT_EQ(Own().m_kindValues[5], 66);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Own().m_kindValues[i], -1);
}

TEST_F(UserInfoTest, PetBlocks)
{
    SUserInfoSpec s = Spec();
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(Own().m_pets[0], nullptr);

    s.pets = {PetBlock(1, 0, 4), PetBlock(2, 1, 9), PetBlock(3, 0, 2)};
    for (int i = 0; i < 13; ++i)
        s.pets[1].dressInWireOrder[i] = 100 + i;
    s.pets[1].stage = 2;
    s.pets[1].hunger = 91;
    Deliver(MakeUserInfo(s));
    CPlayerInfo& own = Own();
    EXPECT_EQ(own.m_petCount, 3);
    ASSERT_NE(own.m_pets[2], nullptr);
    EXPECT_EQ(own.m_pets[3], nullptr);
    EXPECT_EQ(own.m_pCurrentPet, own.m_pets[1]);
    EXPECT_STREQ(own.m_pets[1]->m_name, "pet2");
    EXPECT_EQ(own.m_pets[1]->m_stage, 2);
    EXPECT_EQ(own.m_pets[1]->m_hunger, 91);
    // order[i] is the dress index that receives the i-th value of the body. For example, the third
    // value, 102, ends up in m_dress[9].
    const int order[13] = {0, 1, 9, 2, 4, 5, 8, 11, 3, 10, 7, 6, 12};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(own.m_pets[1]->m_dress[order[i]], 100 + i);
    EXPECT_EQ(own.m_maxPetLevel, 9);

    // Seventeen pets: sixteen are kept, the last block is read past, later fields stay in place.
    s.pets.clear();
    // The out flag is put on the seventeenth pet, the one that is not kept, so the current pet
    // must end up null and not point at a dropped block.
    for (int i = 0; i < 17; ++i)
        s.pets.push_back(PetBlock(100 + i, i == 16 ? 1 : 0));
    s.zodiac = 4;
    s.points3 = 73;
    const unsigned logBefore = LogCount();
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(own.m_petCount, 16);
    EXPECT_EQ(own.m_pets[15]->m_id, 115);
    EXPECT_EQ(own.m_pCurrentPet, nullptr);
    EXPECT_EQ(own.m_zodiac, 4);
    EXPECT_EQ(own.m_points3, 73);
    EXPECT_EQ(LogCount(), logBefore + 1);

    // Slots from the new count upward keep their pets.
    s.pets = {PetBlock(7)};
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(own.m_pets[0]->m_id, 7);
    // 101 is left from the delivery before, so a non-null entry does not mean that the pet was in
    // the latest list.
    EXPECT_EQ(own.m_pets[1]->m_id, 101);
}

TEST_F(UserInfoTest, BabyOnlyWhenItsIdIsNotMinusOne)
{
    SUserInfoSpec s = Spec();
    s.babyId = 55;
    s.baby.name = "kid";
    s.baby.value1 = 1100001;
    s.baby.byte0 = 8;
    s.baby.byte1 = 9;
    Deliver(MakeUserInfo(s));
    ASSERT_NE(Own().m_pBaby, nullptr);
    EXPECT_EQ(Own().m_pBaby->m_id, 55);
    EXPECT_STREQ(Own().m_pBaby->m_name, "kid");
    EXPECT_EQ(Own().m_pBaby->m_value1, 1100001u);
    EXPECT_EQ(Own().m_pBaby->m_bytes[1], 9);
    s.babyId = -1;
    // A changed value in a later field shows that reading goes on at the right place when the body
    // carries no baby.
    s.points3 = 3;
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(Own().m_babyId, -1);
    ASSERT_NE(Own().m_pBaby, nullptr); // kept
    EXPECT_EQ(Own().m_points3, 3);
}

// The own baby's name of eight double-byte characters (sixteen GBK bytes) arrives whole.
TEST_F(UserInfoTest, ASixteenByteBabyNameArrivesWhole)
{
    SUserInfoSpec s = Spec();
    s.babyId = 3;
    s.baby.name = "\xBB\xB6\xBB\xB6\xCF\xB2\xCF\xB2\xD0\xA1\xB1\xA6\xB1\xB4\xB6\xF9";
    Deliver(MakeUserInfo(s));
    ASSERT_NE(Own().m_pBaby, nullptr);
    EXPECT_EQ(std::string(Own().m_pBaby->m_name), s.baby.name);
}

TEST_F(UserInfoTest, PartnerTeamMemberOrder)
{
    struct Case {
        uint8_t order;
        int32_t marker;
        const char* member1;
        const char* member2;
    };
    // An order flag of 1 puts the own name first as captain, 0 puts the partner first. A marker of
    // -1 leaves the partner's place empty although the body still names a partner.
    for (Case c : {Case{1, 0, "Me", "Partner"}, Case{0, 0, "Partner", "Me"}, Case{1, -1, "Me", ""},
                   Case{0, -1, "", "Me"}}) {
        SUserInfoSpec s = Spec();
        s.team.teamId = 12;
        s.team.name = "Duo";
        s.team.orderFlag = c.order;
        s.team.value1 = 5;
        s.team.marker = c.marker;
        s.team.partner = "Partner";
        s.promoterState = 6;
        Deliver(MakeUserInfo(s));
        const PartnerTeamRecord& team = CPartnerTeamMgr::Get()->GetTeam();
        EXPECT_EQ(team.teamId, 12);
        EXPECT_STREQ(team.teamName, "Duo");
        EXPECT_EQ(team.points, 5);
        EXPECT_STREQ(team.captain, c.member1);
        EXPECT_STREQ(team.member, c.member2);
        EXPECT_EQ(Own().m_promoterState, 6);
    }
    // Unlike the family fields, the team does not keep its old values: a body without a team
    // resets the id and the names.
    Deliver(MakeUserInfo(Spec()));
    EXPECT_EQ(CPartnerTeamMgr::Get()->GetTeam().teamId, 0);
    EXPECT_STREQ(CPartnerTeamMgr::Get()->GetTeam().captain, "");
}

TEST_F(UserInfoTest, BrokenBodiesChangeNothing)
{
    SUserInfoSpec s = Spec();
    s.experience = 600;
    Deliver(MakeUserInfo(s));
    CPlayerInfo& own = Own();
    // The first, valid delivery sends messages of its own. They are dropped here so that the check
    // at the end sees just what the broken bodies caused.
    m_net->m_sent.clear();

    SUserInfoSpec later = Spec();
    later.experience = 200;
    later.familyName = "Fam";
    const CMsg whole = MakeUserInfo(later);
    std::vector<CMsg> broken;
    // Even a body short of its last byte must leave the experience at 600, so nothing may be
    // stored before the whole body has been read.
    for (size_t cut : {size_t(1), size_t(5), whole.GetBodySize() / 2})
        broken.emplace_back(2001, whole.GetBody(), whole.GetBodySize() - cut);
    CMsg hugeCount(2001);
    hugeCount.Write(int32_t(0)).Write(int32_t(1)) << "Me";
    hugeCount.Write(int32_t(0x7FFFFFFF));
    broken.push_back(hugeCount);
    SUserInfoSpec worn = later;
    worn.worn = {1, 2};
    CMsg wornBroken = MakeUserInfo(worn);
    // Patch the worn count (after the fixed fields) to a value the body cannot hold.
    std::vector<uint8_t> bytes(wornBroken.GetBody(), wornBroken.GetBody() + wornBroken.GetBodySize());
    // The terms add up to 101. The third 4 is the name "Me" with its two-byte length, so a name of
    // another length in Spec would move the count.
    const size_t countAt = 4 + 4 + 4 + 1 + 1 + 2 + 1 + 2 + 4 + 1 + 5 * 4 + 2 + 4 * 4 + 4 + 4 + 2 + 2 + 4 + 1 + 1 + 4 + 1 +
                           16;
    // This is the highest byte of the count, which turns 2 into 0x10000002, or 268435458 items.
    bytes[countAt + 3] = 0x10;
    broken.emplace_back(2001, bytes.data(), bytes.size());
    broken.emplace_back(2001, "", 0);
    for (CMsg& m : broken) {
        const unsigned logBefore = LogCount();
        Deliver(m);
        EXPECT_EQ(own.m_experience, 600);
        EXPECT_EQ(own.m_familyName[0], 0);
        EXPECT_EQ(LogCount(), logBefore + 1);
    }
    // The truncated bodies come from a spec with a family name, which would have sent 7545 and
    // 7549 had it been accepted.
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_mgr->GetPlayerCount(), 1u);
}

TEST_F(UserInfoTest, LongTextsAreCutOnCharacterBoundaries)
{
    SUserInfoSpec s = Spec();
    // Fifteen letters leave one byte of the sixteen, too little for the two-byte character. The
    // text ends there, and the single-byte letters behind it are not moved up to fill the gap.
    s.loverName = std::string(15, 'x') + "\xB0\xA1" + "yy"; // the double-byte character would straddle 16
    s.familyName = std::string(20, 'f');
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(std::string(Own().m_loverName), std::string(15, 'x'));
    EXPECT_EQ(std::string(Own().m_familyName), std::string(12, 'f'));
}

namespace {
// The second of the two capacities is the item bag's.
TEST_F(UserInfoTest, TheSecondCapacityIsTheItemBags)
{
    SUserInfoSpec s = Spec();
    // The two values differ so that reading them in the wrong order would fail the test.
    s.listShort1 = 96;
    s.listShort2 = 48;
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(Own().m_bagCapacity, 48);
    EXPECT_EQ(Own().m_listShort1, 96);
}
} // namespace
