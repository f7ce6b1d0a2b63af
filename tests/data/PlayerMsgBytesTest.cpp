// The message writer of the tests against bodies written out byte by byte.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/files/ByteWriter.h"
#include "support/PlayerMsgWriter.h"

namespace {
// Writes a string as it travels: a 16-bit length and then the characters, with no terminator. It
// returns the writer so that a call can go on with the next field.
CByteWriter& Str(CByteWriter& w, const std::string& text)
{
    return w.U16(static_cast<uint16_t>(text.size())).Raw(text.data(), text.size());
}

// Copies the body into a vector, so that two bodies compare by value and a failed check prints the
// bytes.
std::vector<uint8_t> Body(const CMsg& m)
{
    return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
}

} // namespace

TEST(PlayerMsgBytes, UserInfoWithEveryBlock)
{
    SUserInfoSpec s;
    // Four different bytes, so a wrong byte order cannot go unnoticed: on the wire they are 04 03
    // 02 01.
    s.ownId = 0x01020304;
    s.name = "ab";
    s.gender = 1;
    s.loverRing = 2;
    s.loverName = "L";
    s.experience = 200;
    s.worn = {16569};
    s.familyName = "f";
    s.familyId = 9;
    s.familyEmblem = -2;
    s.familyText = "t";
    s.currentPetId = 5;
    SPetBlock pet;
    pet.id = 5;
    pet.name = "p";
    pet.isOut = 1;
    // Thirteen different ids, 100 to 112. They must come out in exactly this order, so two swapped
    // entries show up.
    for (int i = 0; i < 13; ++i)
        pet.dressInWireOrder[i] = 100 + i;
    s.pets = {pet};
    s.babyId = 6;
    s.baby.name = "b";
    s.team.teamId = 3;
    s.team.name = "T";
    s.team.orderFlag = 1;
    s.team.marker = 0;
    s.team.partner = "q";
    s.typed = {{11, 1}};
    s.points3 = 73;

    // The expected body is put together here by hand, without the message class, so that a mistake
    // in the writer under test cannot hide in both sides. The numbers in the remarks count the
    // fields in wire order.
    CByteWriter w;
    w.U32(0).U32(0x01020304);
    Str(w, "ab").U8(1).U8(2);
    Str(w, "L").U8(0);
    Str(w, "").U32(0).U8(1).U32(200);           // #5 to #8
    w.U32(0).U32(0).U32(0).U32(0).U8(0).U8(0);  // #9 to #14
    w.U32(0).U32(0).U32(0).U32(0);              // #15 to #18
    w.U32(0).U32(0).U16(0).U16(0).U32(0);       // #19 to #23
    w.U8(0).U8(0).U32(0).U8(0);                 // #24 to #27
    // Fields the spec leaves alone are not all 0: these four are expected at the largest 32-bit
    // signed value.
    w.U32(INT_MAX).U32(INT_MAX).U32(INT_MAX).U32(INT_MAX);
    // Lists start with their count, here one worn item. This count has 32 bits, while the one
    // before the pets further down is a single byte.
    w.U32(1).U32(16569);
    // The emblem of -2 takes 16 bits on the wire, which makes it 0xFFFE.
    Str(w, "f").U32(9).U16(0xFFFE).U8(0).U32(0).U8(0);
    Str(w, "t").U8(0);
    w.U32(0).U32(0).U16(0).U32(0);              // #40 to #43
    for (int i = 0; i < 8; ++i)
        w.U16(0);
    w.U16(0).U32(5).U8(1);                      // luck, current pet, one pet
    w.U32(5);
    // 1000120 is not set in the spec above; it is the default the writer fills in for a pet, as
    // 1100000 is for the baby.
    Str(w, "p").U32(1000120);
    Str(w, "").U8(1).U8(1).U32(0).U16(0).U16(0).U16(0).U8(1);
    for (uint32_t id = 100; id < 113; ++id)
        w.U32(id);
    // Two fields of -1, written as 32-bit values.
    w.U8(0).U32(0xFFFFFFFF).U32(0xFFFFFFFF);
    w.U32(6);
    Str(w, "b").U32(1100000).U8(0).U16(0).U8(0).U8(0);
    w.U8(255).U8(0).U32(0).U8(255).U32(0).U32(0).U32(0).U32(0); // #56 to #63
    w.U32(3);
    Str(w, "T").U16(0).U8(1).U16(0).U16(0).U32(0);
    Str(w, "q");
    w.U8(0).U8(0).U8(0).U8(0).U8(0).U32(0).U8(0).U32(0); // #64 to #71
    // One typed entry, 11 with the value 1, and after a zero field the 73 of points3 that ends the
    // body.
    w.U32(1).U32(11).U8(1).U32(0).U32(73);

    const CMsg m = MakeUserInfo(s);
    EXPECT_EQ(m.GetID(), 2001);
    // Comparing the whole body also catches a missing or additional field, since everything after
    // it would shift.
    EXPECT_EQ(Body(m), w.bytes);
}

TEST(PlayerMsgBytes, ShortBodies)
{
    struct Case {
        CMsg msg;
        uint16_t id;
        std::vector<uint8_t> bytes;
    };
    // Takes plain ints, so that characters and numbers can be mixed in one list, and cuts each
    // down to a byte.
    auto bytes = [](std::initializer_list<int> list) {
        std::vector<uint8_t> out;
        for (int b : list)
            out.push_back(static_cast<uint8_t>(b));
        return out;
    };
    SUserInfoSpec refused;
    refused.result = 1;
    // Level 0x0102 must appear as 2, 1 and item 0x200001 as 1, 0, 0x20, 0, which tells the 16-bit
    // field from the 32-bit one.
    SUserListEntry user{"ab", 0x0102, 1, 0, 3, 0x200001, 4, 5, 6, 7};
    // A failing result ends several messages early: a refused user info, a friend list with result
    // 2 and a blacklist answer of -1 are four bytes long, whatever else was passed in. Widths
    // differ as well: task states have a one-byte count, the user and friend lists a four-byte
    // one. House task 603 is 0x25B and so travels as 0x5B, 2, 0, 0.
    const std::vector<Case> cases = {
        {MakeUserInfo(refused), 2001, bytes({1, 0, 0, 0})},
        {MakeUserList({user}), 2011,
         bytes({1, 0, 0, 0, 0, 2, 0, 'a', 'b', 2, 1, 1, 0, 3, 1, 0, 0x20, 0, 4, 5, 6, 0, 0, 0, 7, 0, 0, 0})},
        {MakeFriendList(0, {{"c", 1, 2, -1}}), 2032,
         bytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'c', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF})},
        {MakeFriendList(2, {{"c", 1, 2, 3}}), 2032, bytes({2, 0, 0, 0})},
        {MakeNameThenResult(2034, "c", 0), 2034, bytes({1, 0, 'c', 0, 0, 0, 0})},
        {MakeNameThenResult(2064, "c", -1), 2064, bytes({1, 0, 'c', 0xFF, 0xFF, 0xFF, 0xFF})},
        {MakeBlackList(0, {"x", "yz"}), 2060, bytes({0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 'x', 2, 0, 'y', 'z'})},
        {MakeAddBlacklistAck(0, "x"), 2062, bytes({0, 0, 0, 0, 1, 0, 'x'})},
        {MakeAddBlacklistAck(-1, "x"), 2062, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {MakeTaskStates(12103, {{101, 2}}), 12103, bytes({1, 101, 0, 0, 0, 2})},
        {MakeTaskId(12110, 0x0203), 12110, bytes({3, 2, 0, 0})},
        {MakeHouseTasks(501, 603, 706), 13032, bytes({0xF5, 1, 0, 0, 0x5B, 2, 0, 0, 0xC2, 2, 0, 0})},
        {MakePlayerExtraAck(0, "p", 3, {{7, 30, 1, 40}}), 14001,
         bytes({0, 0, 0, 0, 1, 0, 'p', 3, 1, 0, 0, 0, 7, 0, 0, 0, 30, 0, 0, 0, 1, 40, 0, 0, 0})},
        {MakePlayerExtraAck(-1, "p", 3, {}), 14001, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {MakePlayerItemList("p", {{9, 1}}), 14004,
         bytes({1, 0, 'p', 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {MakeZodiacAck(0, 4), 56016, bytes({0, 0, 0, 0, 4})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.msg.GetID(), c.id);
        EXPECT_EQ(Body(c.msg), c.bytes) << c.id;
    }
}
