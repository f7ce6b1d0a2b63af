// The shared-house session against house message bodies written out byte by byte: the into-house
// answer and broadcast with their resident records (worn items, flags, pets, baby, badges, pots),
// the house information with its photo, leaving, a resident leaving and the house style.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "avatar/DressTable.h"
#include "data/RoomSessionFixture.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSessionBlocks.h"
#include "support/files/ByteWriter.h"

namespace cohabit_session_test {

namespace {
// Writes the text as the message bodies carry it: a 16-bit length in bytes, then the raw bytes
// without a terminator. The length counts bytes and not characters, so the four characters of the
// house name go out as length 8.
CByteWriter& Str(CByteWriter& w, const std::string& text)
{
    return w.U16(static_cast<uint16_t>(text.size())).Raw(text.data(), text.size());
}

// The defaults describe a resident with no worn items, pet, baby or badges. An id of -1 for the
// pet or the baby makes Resident write that id alone, without the section that would follow it.
struct SResident {
    std::string name = "Ann";
    std::vector<int32_t> worn;
    int32_t petId = -1;
    std::string petName = "dog";
    int32_t babyId = -1;
    std::vector<std::pair<int32_t, uint8_t>> badges;
    int32_t wornCountOverride = -1; // a count unlike the list
};

// One resident block, field by field.
void Resident(CByteWriter& w, const SResident& r)
{
    Str(w, r.name).U16(33).U8(1);                                       // name, level, stored
    w.U8(1).U8(2).U8(3).U8(4).U8(0x80).U8(5).U8(6);                     // sex .. two stored bytes
    w.U32(70).U32(71).U32(72);                                          // three stored values
    w.U8(1);                                                            // family member
    Str(w, "fam").U16(9).U8(2);                                         // family text, emblem, stored
    w.U32(80).U32(81).U32(100990);                                      // stored, stored, effect item
    w.U8(12).U32(4000);                                                 // title, fame
    w.U32(90).U32(91).U32(92).U8(7).U8(8);                              // three stored, aura, stored
    w.U32(60).U32(61).U32(62).U32(63);                                  // four stored values
    // An override of 0 or more replaces only the written count; the loop below still writes just
    // the ids in the list. With 1000 and one id, the reader is promised 4000 bytes of ids and
    // finds one id followed by the rest of the block.
    w.U32(r.wornCountOverride >= 0 ? uint32_t(r.wornCountOverride) : uint32_t(r.worn.size()));
    for (int32_t id : r.worn)
        w.U32(uint32_t(id));
    w.U32(uint32_t(r.petId));
    // The id doubles as the presence marker, so nothing may be written after -1. A stray byte here
    // would shift the baby, the badges and whatever follows the block.
    if (r.petId != -1) {
        Str(w, r.petName).U32(1000121);
        Str(w, "t").U8(1).U8(3).U32(50).U16(6).U16(7).U16(8).U8(2);
        for (int i = 0; i < 13; ++i)
            w.U32(uint32_t(i + 100));
    }
    w.U32(uint32_t(r.babyId));
    if (r.babyId != -1)
        Str(w, "kid").U32(1100001).U8(1).U16(2).U8(3).U8(4);
    w.U8(44);                                                           // stored
    // With no badges this count is the last four bytes of the block. BadInputIsLogged relies on
    // that when it cuts four bytes off and writes a false count in their place.
    w.U32(uint32_t(r.badges.size()));
    for (const auto& [id, kind] : r.badges)
        w.U32(uint32_t(id)).U8(kind);
}

// 13006's header: result 0, pot style 1, "爱的小屋", style 2, district 1, wallpaper, decoration.
CByteWriter IntoHeader(uint8_t own)
{
    // Ends at the own resident's index; the caller adds the partner byte, the optional index and
    // resident block, and then the pots. Tests that pass 255 as the own index leave the pots out
    // where they look only at the partner's record.
    CByteWriter w;
    w.U32(0).U8(1);
    Str(w, "\xB0\xAE\xB5\xC4\xD0\xA1\xCE\xDD"); // 爱的小屋
    w.U8(2).U8(1).U32(400102).U32(400203).U8(own);
    return w;
}

// Pot numbers count from 1 while the session's array counts from 0, so number 4 is checked in
// pots[3]. The first of the four bytes comes back as bugs: 1, 0, 0, 0 gives bugs 1 and healthy 0,
// and four zeros give healthy 1.
struct SPot {
    uint8_t number, kind, stage;
    uint32_t value;
    uint8_t bytes[4];
};

// Each pot takes 11 bytes: three single bytes, a 32-bit value and four more bytes. An empty list
// still writes its count of 0, which the answer needs once an own index is given.
void Pots(CByteWriter& w, const std::vector<SPot>& pots)
{
    w.U32(uint32_t(pots.size()));
    for (const SPot& p : pots)
        w.U8(p.number).U8(p.kind).U8(p.stage).U32(p.value).U8(p.bytes[0]).U8(p.bytes[1]).U8(p.bytes[2]).U8(p.bytes[3]);
}

CMsg Msg(uint16_t id, const CByteWriter& w)
{
    return CMsg(id, w.bytes.data(), w.bytes.size());
}
} // namespace

// Gives each test a fresh session on top of the room fixture, with fixed part codes for the five
// items whose slots the tests check.
class CohabitSession : public RoomSessionTest {
protected:
    void SetUp() override
    {
        RoomSessionTest::SetUp();
        m_house = std::make_unique<CCohabitRoomSession>();
        for (const auto& [id, code] : kParts) {
            // The old code is saved before it is overwritten, in the order of kParts, because
            // TearDown pairs the two lists by index. The dress table outlives the test, so a code
            // left behind would reach later tests.
            m_oldParts.push_back(GetDressTable().FindOrEmpty(id).m_nPartCode);
            GetDressTable().Get(id).m_nPartCode = code;
        }
        // The owner id is expected to become 42 once the own slot is filled, and to be -1 while no
        // house is entered.
        m_room->localPlayerId = 42;
    }
    void TearDown() override
    {
        for (size_t i = 0; i < m_oldParts.size(); ++i)
            GetDressTable().Get(kParts[i].first).m_nPartCode = m_oldParts[i];
        // The session goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        m_house.reset();
        RoomSessionTest::TearDown();
    }
    // Through the session's message entry, as the router offers it; the read position after.
    size_t House(CMsg msg)
    {
        // The message is a copy, so each call starts with its own read position. The entry is
        // expected to return true even for ids it does not read; the returned position is what
        // tells read from unread.
        EXPECT_TRUE(m_house->OnNetMsg(&msg));
        return msg.GetReadPos();
    }
    // Costume in the hand slot, a coat of flag 9, a kind without a house slot, a mask (slot 7)
    // and a one-piece (slot 2).
    static constexpr std::pair<int32_t, int32_t> kParts[] = {
        {16569, 4}, {17379, 1}, {912015, 15}, {912057, 157}, {912050, 50}};
    std::vector<int32_t> m_oldParts;
    std::unique_ptr<CCohabitRoomSession> m_house;
};

// Most fields use the top of their range as "none": 255 for bytes, 65535 for the requester,
// INT_MAX for the wallpaper. The district and the moving resident start at 0 instead, so 0 there
// does not prove that a message arrived.
TEST_F(CohabitSession, StartsOutsideAHouse)
{
    EXPECT_STREQ(m_house->houseName, "");
    EXPECT_EQ(m_house->ownResident, 255);
    EXPECT_EQ(m_house->partnerResident, 255);
    EXPECT_EQ(m_house->movingResident, 0);
    EXPECT_EQ(m_house->district, 0);
    EXPECT_EQ(m_house->houseId, -1);
    EXPECT_EQ(m_house->info.address, 255);
    EXPECT_EQ(m_house->info.level, 255);
    EXPECT_EQ(m_house->info.disbandPending, 255);
    EXPECT_EQ(m_house->info.disbandRequester, 65535);
    EXPECT_EQ(m_house->wallpaperItem, INT_MAX);
    for (const CohabitPotState* pot : m_house->pots)
        EXPECT_EQ(pot->bugs, 255);
}

TEST_F(CohabitSession, OtherIdsStayUnread)
{
    // The bodies hold four readable bytes, so a session that read any of them would leave a
    // position above 0.
    for (uint16_t id : {3003, 13005, 13020, 13022, 13041})
        EXPECT_EQ(House(CMsg(id, "\x01\x02\x03\x04", 4)), 0u) << id;
    // 13042 is answered to the house states; the session reads none of it.
    EXPECT_EQ(House(CMsg(13042, "\x00\x00\x00\x00\x01\x00\x00\x00", 8)), 0u);
}

// 13006 by partner byte and index: what the session and the records end with.
TEST_F(CohabitSession, IntoHouseAnswerByPartner)
{
    struct SCase {
        const char* what;
        bool partner;
        uint8_t index;
        std::vector<SPot> pots;
        bool ownSet;      // the own slot and pots reached
        uint8_t partnerIndex;
    };
    // The pair differs in the first trailing byte, so one pot is healthy and the other has bugs.
    // Numbers 1 and 4 are not adjacent, which shows that a pot is placed by its number and not by
    // its position in the list.
    const SPot two[2] = {{1, 3, 2, 500, {0, 0, 0, 0}}, {4, 5, 3, 900, {1, 0, 0, 0}}};
    const SCase cases[] = {
        {"no partner", false, 0, {two[0], two[1]}, true, 255},
        {"partner at 1", true, 1, {two[0], two[1]}, true, 1},
        {"partner index 2 stops there", true, 2, {two[0], two[1]}, false, 2},
        {"pot count 0", false, 0, {}, true, 255},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Records and session are both renewed for each case, and the own record is made after the
        // clear. Otherwise Ann or a filled slot from the case before could satisfy the checks.
        m_mgr->ClearPlayers();
        m_house = std::make_unique<CCohabitRoomSession>();
        CPlayerInfo* own = MakeOwn("Me");
        // Earlier pot values that every case with its own slot empties.
        m_house->pots[5]->kind = 9;
        CByteWriter w = IntoHeader(0);
        w.U8(c.partner ? 1 : 0);
        if (c.partner) {
            w.U8(c.index);
            SResident r;
            r.worn = {912050};
            Resident(w, r);
        }
        Pots(w, c.pots);
        const size_t end = House(Msg(13006, w));
        EXPECT_STREQ(m_house->houseName, "\xB0\xAE\xB5\xC4\xD0\xA1\xCE\xDD");
        EXPECT_EQ(m_house->potStyle, 1);
        EXPECT_EQ(m_house->houseStyle, 2);
        EXPECT_EQ(m_house->floorStyle, 2);
        EXPECT_EQ(m_house->district, 1);
        EXPECT_EQ(m_house->wallpaperItem, 400102);
        EXPECT_EQ(m_house->decorationItem, 400203);
        EXPECT_EQ(m_house->ownResident, 0);
        EXPECT_EQ(m_house->partnerResident, c.partnerIndex);
        CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
        // Ann is expected even for index 2: the answer reads the resident block into the manager's
        // record first, and only the slot is refused.
        EXPECT_EQ(ann != nullptr, c.partner);
        if (c.partner && c.index == 1)
            EXPECT_EQ(m_house->residents[1], ann);
        else
            EXPECT_EQ(m_house->residents[1], nullptr);
        // The own slot is filled after the partner part, so a partner index of 2 leaves both it
        // and the owner id at their starting values.
        EXPECT_EQ(m_house->residents[0], c.ownSet ? own : nullptr);
        EXPECT_EQ(m_house->ownerId, c.ownSet ? 42 : -1);
        // When the own slot is reached, the body is read to its last byte. For index 2 the pots
        // remain unread, so the position must fall short of the size.
        EXPECT_EQ(end == w.bytes.size(), c.ownSet);
        if (c.ownSet) {
            // The pots are emptied before the listed ones are filled. Pot 6 is in no list, so its
            // kind goes from 9 to 0, even with a pot count of 0.
            EXPECT_EQ(m_house->pots[5]->kind, 0);
            EXPECT_EQ(m_house->pots[0]->kind, c.pots.empty() ? 0 : 3);
            EXPECT_EQ(m_house->pots[3]->value, c.pots.empty() ? 0u : 900u);
            EXPECT_EQ(m_house->pots[3]->bugs, c.pots.empty() ? 255 : 1);
            EXPECT_EQ(m_house->pots[0]->healthy, c.pots.empty() ? 0 : 1);
            EXPECT_EQ(m_house->pots[3]->healthy, 0);
        } else {
            // Reading stopped before the pots, so the earlier value must survive.
            EXPECT_EQ(m_house->pots[5]->kind, 9);
        }
    }
}

TEST_F(CohabitSession, PartnerRecordTakesTheWholeBlock)
{
    MakeOwn("Me");
    CByteWriter w = IntoHeader(0);
    w.U8(1).U8(1);
    SResident r;
    r.worn = {912057, 912050, 912015, INT_MAX};
    r.petId = 5;
    r.babyId = 8;
    // Badges are stored by kind, one lower than the number sent: kind 2 goes to index 1 and kind 6
    // to index 5. The entry of kind 9 stands between them to show that the one after it still
    // lands.
    r.badges = {{301, 2}, {302, 9}, {303, 6}};
    Resident(w, r);
    Pots(w, {});
    House(Msg(13006, w));
    const CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->m_level, 33);
    EXPECT_EQ(ann->m_gender, 1);
    EXPECT_EQ(ann->m_bodyShape, 3);
    EXPECT_EQ(ann->m_bodyVariant, 4);
    // The top bit is set on purpose: a signed byte would read back as -128 and fail here.
    EXPECT_EQ(ann->m_room.value4, 0x80); // the status byte
    EXPECT_EQ(ann->m_familyByte, 1);
    EXPECT_STREQ(ann->m_familyName, "fam");
    EXPECT_EQ(ann->m_familyEmblem, 9);
    EXPECT_EQ(ann->m_room.extraItem, 100990);
    EXPECT_EQ(ann->m_room.title, 12);
    EXPECT_EQ(ann->m_famePoints, 4000);
    EXPECT_EQ(ann->m_room.aura, 7);
    EXPECT_EQ(ann->m_room.values6to9[3], 63);
    EXPECT_EQ(ann->m_room.value9, 44);
    EXPECT_EQ(ann->m_wornItems[7], 912057);
    EXPECT_EQ(ann->m_wornItems[2], 912050);
    EXPECT_EQ(ann->m_wornItems[15], INT_MAX) << "part kind 15 fills no slot";
    ASSERT_NE(ann->m_pCurrentPet, nullptr);
    EXPECT_EQ(ann->m_pCurrentPet->m_id, 5);
    EXPECT_STREQ(ann->m_pCurrentPet->m_name, "dog");
    ASSERT_NE(ann->m_pBaby, nullptr);
    EXPECT_EQ(ann->m_babyId, 8);
    EXPECT_STREQ(ann->m_pBaby->m_name, "kid");
    EXPECT_EQ(ann->m_hasKindValues, 1);
    EXPECT_EQ(ann->m_kindValues[1], 301);
    EXPECT_EQ(ann->m_kindValues[5], 303);
    EXPECT_EQ(ann->m_kindValues[0], -1);
}

// The worn-item flags of one list by the message that carries it.
TEST_F(CohabitSession, WornFlagsByMessage)
{
    // The answer and the broadcast apply different rules to the same worn list, so each case holds
    // two sets of expected flags.
    struct SCase {
        const char* what;
        std::vector<int32_t> worn;
        uint8_t flags6006[3]; // flags 0, 5, 8 after 13006
        uint8_t flags6007[3]; // the same after 13007
    };
    // In the broadcast the order of the list counts: 8448 sets flag 0 and a later 11106 clears it,
    // while 11106 followed by 8448 leaves it set. In the answer flag 0 stays 1 both ways. Not
    // every later item clears it: after 17358 or 16569 it is still set in both messages.
    const SCase cases[] = {
        {"21768 and 17358", {21768, 17358}, {1, 0, 0}, {0, 0, 1}},
        {"17592 of the answer's flag 8", {17592}, {0, 0, 1}, {0, 0, 0}},
        {"15279 is in neither flag 5", {15279, 15283}, {0, 0, 0}, {0, 0, 0}},
        {"11114 sets flag 5", {11114}, {0, 1, 0}, {0, 1, 0}},
        {"general, then flag 1", {8448, 11106}, {1, 0, 0}, {0, 0, 0}},
        {"flag 1, then general", {11106, 8448}, {1, 0, 0}, {1, 0, 0}},
        {"general, then flag 12", {8448, 23877}, {1, 0, 0}, {0, 0, 0}},
        {"general, then flag 8", {8448, 17358}, {1, 0, 0}, {1, 0, 1}},
        {"general, then flag 7", {8448, 16569}, {1, 0, 0}, {1, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SResident r;
        r.worn = c.worn;
        // The own index is 255 and no pots follow, since only the partner's record is checked.
        CByteWriter answer = IntoHeader(255);
        answer.U8(1).U8(1);
        Resident(answer, r);
        House(Msg(13006, answer));
        const CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
        ASSERT_NE(ann, nullptr);
        EXPECT_EQ(ann->m_itemFlags[0], c.flags6006[0]);
        EXPECT_EQ(ann->m_itemFlags[5], c.flags6006[1]);
        EXPECT_EQ(ann->m_itemFlags[8], c.flags6006[2]);
        CByteWriter broadcast;
        broadcast.U8(1);
        Resident(broadcast, r);
        House(Msg(13007, broadcast));
        // Looked up again by name, so the checks do not rest on a pointer taken before the
        // broadcast.
        ann = m_mgr->FindPlayer("Ann");
        ASSERT_NE(ann, nullptr);
        EXPECT_EQ(ann->m_itemFlags[0], c.flags6007[0]);
        EXPECT_EQ(ann->m_itemFlags[5], c.flags6007[1]);
        EXPECT_EQ(ann->m_itemFlags[8], c.flags6007[2]);
    }
}

TEST_F(CohabitSession, CoatOverCostumeByOrder)
{
    struct SCase {
        std::vector<int32_t> worn;
        bool handBack;
    };
    // The same two items in both orders. A coat after the costume returns the hand slot to the
    // base part and clears flag 7. A costume after the coat keeps the slot and both flags. The
    // coat takes slot 1 either way.
    for (const SCase& c : {SCase{{16569, 17379}, true}, SCase{{17379, 16569}, false}}) {
        SCOPED_TRACE(c.handBack ? "coat after the costume" : "costume after the coat");
        CByteWriter w;
        w.U8(0);
        SResident r;
        r.worn = c.worn;
        Resident(w, r);
        House(Msg(13007, w));
        const CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
        ASSERT_NE(ann, nullptr);
        EXPECT_EQ(m_house->residents[0], ann);
        EXPECT_EQ(ann->m_itemFlags[9], 1);
        EXPECT_EQ(ann->m_itemFlags[7], c.handBack ? 0 : 1);
        if (c.handBack) {
            EXPECT_EQ(ann->m_wornItems[4], ann->m_baseParts[4]);
            // Guards the check above: it would prove nothing if the base part were the costume
            // itself.
            EXPECT_NE(ann->m_wornItems[4], 16569);
        } else {
            EXPECT_EQ(ann->m_wornItems[4], 16569);
        }
        EXPECT_EQ(ann->m_wornItems[1], 17379);
    }
}

TEST_F(CohabitSession, BroadcastMarksTheRecordListed)
{
    CByteWriter w;
    w.U8(1);
    Resident(w, SResident{});
    EXPECT_EQ(House(Msg(13007, w)), w.bytes.size());
    const CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->m_inUserList, 1);
    EXPECT_EQ(ann->m_level, 33);
    EXPECT_EQ(ann->m_room.value1, 1);
    EXPECT_EQ(m_house->residents[1], ann);
    EXPECT_EQ(m_house->partnerResident, 1);
    // An index above 1 ends the message at once.
    CByteWriter high;
    // Unlike the answer, the broadcast checks the index before it reads the resident block, so one
    // byte is consumed. The index is still stored as the partner's, while the slot keeps Ann.
    high.U8(2);
    Resident(high, SResident{});
    EXPECT_EQ(House(Msg(13007, high)), 1u);
    EXPECT_EQ(m_house->partnerResident, 2);
    EXPECT_EQ(m_house->residents[1], ann);
}

TEST_F(CohabitSession, OwnResidentKeepsItsPets)
{
    CPlayerInfo* own = MakeOwn("Me");
    CPetInfo a, b;
    a.m_id = 5;
    std::strcpy(a.m_name, "old");
    b.m_id = 6;
    SetRoomPet(*own, 5, a, true);
    SetRoomPet(*own, 6, b, true);
    ASSERT_EQ(own->m_petCount, 2);
    CByteWriter w = IntoHeader(1);
    // The block at index 0 carries the player's own name while the header gives own index 1, so
    // both slots must end up with the one own record.
    w.U8(1).U8(0);
    SResident r;
    r.name = "Me";
    // Pet 5 is already owned under the name "old". The message must renew it in place as "dog",
    // with pet 6 untouched and the count still 2.
    r.petId = 5;
    Resident(w, r);
    Pots(w, {});
    House(Msg(13006, w));
    ASSERT_EQ(m_mgr->GetOwnInfo(), own);
    EXPECT_EQ(own->m_petCount, 2);
    ASSERT_NE(own->m_pCurrentPet, nullptr);
    EXPECT_EQ(own->m_pCurrentPet->m_id, 5);
    EXPECT_STREQ(own->m_pCurrentPet->m_name, "dog");
    int kept = 0;
    for (const CPetInfo* pet : own->m_pets)
        kept += pet && (pet->m_id == 5 || pet->m_id == 6);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(m_house->residents[0], own);
    EXPECT_EQ(m_house->residents[1], own);
}

TEST_F(CohabitSession, ReplacedPetAndBabyGoOnce)
{
    SResident r;
    r.petId = 5;
    r.babyId = 8;
    // Each round sends the same pet id under a new name, p0 to p2, so a pet left from the round
    // before would show in the name check.
    for (int round = 0; round < 3; ++round) {
        r.petName = "p" + std::to_string(round);
        CByteWriter w;
        w.U8(1);
        Resident(w, r);
        House(Msg(13007, w));
        const CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
        ASSERT_NE(ann, nullptr);
        ASSERT_NE(ann->m_pCurrentPet, nullptr);
        // The current pet points into the record's own list and is no second object, so it must be
        // released only through one of the two.
        EXPECT_EQ(ann->m_pCurrentPet, ann->m_pets[0]);
        EXPECT_EQ(ann->m_pCurrentPet->m_name, r.petName);
        ASSERT_NE(ann->m_pBaby, nullptr);
    }
    // The same record by the answer twice: a pet of the record is replaced in place.
    for (int round = 0; round < 2; ++round) {
        CByteWriter w = IntoHeader(255);
        w.U8(1).U8(1);
        Resident(w, r);
        House(Msg(13006, w));
    }
    const CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->m_petCount, 1);
    EXPECT_EQ(ann->m_pCurrentPet, ann->m_pets[0]);
    // No pet out: the record keeps the one it owns.
    r.petId = -1;
    r.babyId = -1;
    CByteWriter w = IntoHeader(255);
    w.U8(1).U8(1);
    Resident(w, r);
    House(Msg(13006, w));
    ann = m_mgr->FindPlayer("Ann");
    // An id of -1 takes away the current pet's pointer and id only; the owned pet and the baby
    // stay in the record.
    EXPECT_EQ(ann->m_pCurrentPet, nullptr);
    EXPECT_EQ(ann->m_currentPetId, -1);
    EXPECT_EQ(ann->m_petCount, 1);
    EXPECT_NE(ann->m_pets[0], nullptr);
    EXPECT_NE(ann->m_pBaby, nullptr);
}

TEST_F(CohabitSession, HouseInformationAndPhoto)
{
    // Set before each message so that the checks can see the message clear it.
    m_mgr->m_houseTasksBlocked = 1;
    CByteWriter none;
    // House id 0 means no house: the address, level and texts are left out and the photo's
    // presence byte follows at once.
    none.U32(0).U8(1);
    for (int i = 0; i < 12; ++i)
        none.F32(float(i));
    none.U8(1).U8(0).U32(3).U32(4).U32(7);
    // Two dresses of ten values each: the last, 1019, lands in dress[1][9]. Index 10 is not sent
    // and must hold INT_MAX.
    for (int i = 0; i < 20; ++i)
        none.U32(uint32_t(1000 + i));
    none.U8(1).U8(2).U8(3).U8(0).U8(1).U8(0);
    EXPECT_EQ(House(Msg(13021, none)), none.bytes.size());
    EXPECT_EQ(m_house->houseId, 0);
    EXPECT_EQ(m_mgr->m_houseTasksBlocked, 0);
    EXPECT_EQ(m_house->photo.present, 1);
    EXPECT_EQ(m_house->photo.background, 7);
    EXPECT_EQ(m_house->photo.dress[1][9], 1019);
    EXPECT_EQ(m_house->photo.dress[1][10], INT_MAX);
    // The twelve floats are 0 to 11, three to a position, so the second position starts at 3.
    EXPECT_EQ(m_house->photo.positions[1][0], 3.0f);

    m_mgr->m_houseTasksBlocked = 1;
    CByteWriter house;
    // The three texts go to date, text and partnerName in that order; distinct values make a swap
    // visible.
    house.U32(7).U8(4).U8(2);
    Str(house, "a");
    Str(house, "\xB0\xAE\xB5\xC4\xD0\xA1\xCE\xDD");
    Str(house, "c");
    house.U8(0).U32(12345).U8(0); // state, value, no photo
    EXPECT_EQ(House(Msg(13021, house)), house.bytes.size());
    EXPECT_EQ(m_house->houseId, 7);
    EXPECT_EQ(m_house->info.address, 4);
    EXPECT_EQ(m_house->info.level, 2);
    EXPECT_STREQ(m_house->info.text, "\xB0\xAE\xB5\xC4\xD0\xA1\xCE\xDD");
    EXPECT_EQ(m_house->info.disbandPending, 0);
    EXPECT_EQ(m_house->info.disbandRequester, 12345);
    EXPECT_EQ(m_house->info.houseFlag, m_house->houseId);
    EXPECT_STREQ(m_house->info.date, "a");
    EXPECT_STREQ(m_house->info.partnerName, "c");
    EXPECT_EQ(m_mgr->m_houseTasksBlocked, 0);
    EXPECT_EQ(m_house->photo.background, 7) << "presence 0 keeps the old photo";
}

TEST_F(CohabitSession, LeavingAndResidentLeft)
{
    CPlayerInfo* own = MakeOwn("Me");
    CByteWriter w = IntoHeader(0);
    w.U8(1).U8(1);
    Resident(w, SResident{});
    Pots(w, {});
    House(Msg(13006, w));
    ASSERT_NE(m_house->residents[1], nullptr);

    // An index outside the two slots is still stored as the partner's, but neither slot is
    // emptied.
    CByteWriter three;
    three.U8(3);
    House(Msg(13024, three));
    EXPECT_EQ(m_house->partnerResident, 3);
    EXPECT_NE(m_house->residents[0], nullptr);
    EXPECT_NE(m_house->residents[1], nullptr);

    CByteWriter one;
    one.U8(1);
    House(Msg(13024, one));
    EXPECT_EQ(m_house->residents[1], nullptr);
    EXPECT_EQ(m_house->residents[0], own);
    EXPECT_NE(m_mgr->FindPlayer("Ann"), nullptr) << "the record stays with the manager";

    // A result other than 0 must leave the session as it was, so the same fields are checked
    // before and after the real leave.
    CByteWriter refused;
    refused.U32(uint32_t(-1));
    House(Msg(13023, refused));
    EXPECT_EQ(m_house->ownResident, 0);
    EXPECT_EQ(m_house->residents[0], own);
    EXPECT_EQ(m_house->ownerId, 42);

    CByteWriter left;
    left.U32(0);
    House(Msg(13023, left));
    EXPECT_EQ(m_house->ownResident, 255);
    EXPECT_EQ(m_house->partnerResident, 255);
    EXPECT_EQ(m_house->residents[0], nullptr);
    EXPECT_EQ(m_house->ownerId, -1);
}

TEST_F(CohabitSession, HouseStyle)
{
    CByteWriter refused;
    refused.U32(uint32_t(-2)).U8(3).U32(400101).U32(400201);
    // Only the four bytes of the result are read on refusal; the style and items behind it must
    // not be taken over.
    EXPECT_EQ(House(Msg(13053, refused)), 4u);
    EXPECT_EQ(m_house->houseStyle, 255);
    CByteWriter done;
    done.U32(0).U8(3).U32(400101).U32(400201);
    EXPECT_EQ(House(Msg(13053, done)), done.bytes.size());
    EXPECT_EQ(m_house->houseStyle, 3);
    EXPECT_EQ(m_house->floorStyle, 3);
    EXPECT_EQ(m_house->wallpaperItem, 400101);
    EXPECT_EQ(m_house->decorationItem, 400201);
    CByteWriter bc;
    // The broadcast has no result field, so its first byte is already the style.
    bc.U8(1).U32(400105).U32(0);
    EXPECT_EQ(House(Msg(13070, bc)), bc.bytes.size());
    EXPECT_EQ(m_house->houseStyle, 1);
    EXPECT_EQ(m_house->wallpaperItem, 400105);
    EXPECT_EQ(m_house->decorationItem, 0);
}

// Counts, numbers and texts the body cannot back: logged, and nothing else is lost.
TEST_F(CohabitSession, BadInputIsLogged)
{
    MakeOwn("Me");
    struct SCase {
        const char* what;
        CByteWriter body;
        uint16_t id;
    };
    std::vector<SCase> cases;
    {
        CByteWriter w = IntoHeader(0);
        w.U8(1).U8(1);
        SResident r;
        r.worn = {912050};
        r.wornCountOverride = 1000;
        Resident(w, r);
        cases.push_back({"worn count", w, 13006});
    }
    {
        CByteWriter w;
        w.U8(1);
        SResident r;
        Resident(w, r);
        // Cuts off the count of 0 that ends the block, so that the false count takes its place.
        w.bytes.resize(w.bytes.size() - 4);
        w.U32(500); // badge count without its badges
        cases.push_back({"badge count", w, 13007});
    }
    {
        CByteWriter w = IntoHeader(0);
        w.U8(0).U32(40); // pot count without its pots
        cases.push_back({"pot count", w, 13006});
    }
    {
        CByteWriter w = IntoHeader(0);
        w.U8(0);
        // Valid numbers start at 1, so 0 and 7 probe both sides of the range.
        Pots(w, {{7, 1, 1, 1, {0, 0, 0, 0}}, {0, 1, 1, 1, {0, 0, 0, 0}}});
        cases.push_back({"pot numbers 7 and 0", w, 13006});
    }
    {
        CByteWriter w;
        w.U32(0).U8(1);
        for (int i = 0; i < 12; ++i)
            w.F32(1.0f); // and nothing more
        cases.push_back({"photo cut short", w, 13021});
    }
    for (SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks are set anew for each case, as a sign that rejected input has overwritten nothing.
        m_house->pots[2]->kind = 4;
        m_house->photo.background = 99;
        const unsigned before = LogCount();
        House(Msg(c.id, c.body));
        EXPECT_GT(LogCount(), before);
        EXPECT_EQ(m_house->photo.background, 99);
        CPlayerInfo* ann = m_mgr->FindPlayer("Ann");
        // The block has to be checked as a whole before a record is made; otherwise a half-read
        // Ann would be found here.
        EXPECT_EQ(ann, nullptr) << "a resident block that does not fit changes no record";
        if (c.id == 13006 && std::string(c.what) != "pot numbers 7 and 0")
            EXPECT_EQ(m_house->pots[2]->kind, 4);
    }
    EXPECT_EQ(m_house->pots[2]->kind, 4) << "the last case kept its pot";
}

TEST_F(CohabitSession, LongHouseNameIsCutOnACharacter)
{
    CByteWriter w;
    w.U32(0).U8(0);
    std::string name;
    for (int i = 0; i < 13; ++i)
        name += "\xB0\xAE"; // 26 bytes of 爱
    Str(w, name);
    w.U8(1).U8(1).U32(0).U32(0).U8(255).U8(0);
    const unsigned before = LogCount();
    House(Msg(13006, w));
    EXPECT_GT(LogCount(), before);
    // The 26 bytes are cut to 24, which is twelve whole two-byte characters.
    EXPECT_EQ(std::strlen(m_house->houseName), 24u);
    // The full 26 bytes must be consumed although fewer are kept, or the style would be read from
    // the middle of the name.
    EXPECT_EQ(m_house->houseStyle, 1);
}

TEST_F(CohabitSession, ResidentsFollowTheManagersRecords)
{
    MakeOwn("Me");
    CByteWriter w;
    w.U8(1);
    Resident(w, SResident{});
    House(Msg(13007, w));
    ASSERT_NE(m_house->residents[1], nullptr);
    // The removal goes through the manager alone, with no message to the session, and the slot
    // must still become null and not dangle.
    m_mgr->RemovePlayer("Ann");
    EXPECT_EQ(m_house->residents[1], nullptr);
    // The same body fills the slot again, so emptying it does not stop later messages from using
    // it.
    House(Msg(13007, w));
    ASSERT_NE(m_house->residents[1], nullptr);
    m_mgr->ClearPlayers();
    EXPECT_EQ(m_house->residents[1], nullptr);
}

} // namespace cohabit_session_test
