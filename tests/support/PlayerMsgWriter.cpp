/*
 * Builds the messages a server sends about players, field by field, from plain spec structs. Each
 * write appends to the message, so the order of the statements and the type of each field are the
 * wire format: a field moved or widened shifts all that follows. Lists of varying length come
 * after their count, and optional parts hang on a value written just before them, with the card's
 * profile as the exception.
 */
#include "support/PlayerMsgWriter.h"

namespace {
// Shared by the player card and the user info, so a change here alters both. The dress ids go out
// without a count: a reader has to know how many there are.
void WritePet(CMsg& m, const SPetBlock& p)
{
    m.Write(p.id) << p.name;
    m.Write(p.kind) << p.text2;
    m.Write(p.isOut).Write(p.level).Write(p.exp).Write(p.hunger).Write(p.mood).Write(p.value2).Write(p.stage);
    for (int32_t id : p.dressInWireOrder)
        m.Write(id);
    m.Write(p.byte2).Write(p.value3).Write(p.value4);
}
} // namespace

CMsg MakePlayerCard(const SPlayerCardSpec& s)
{
    CMsg m(2038);
    m.Write(s.result);
    // A result other than 0 is the whole message; none of the other fields follow it.
    if (s.result != 0)
        return m;
    m << s.name;
    m.Write(s.sex) << s.coupleName;
    m.Write(s.coupleBackKind) << s.text6;
    m.Write(s.value7).Write(s.byte8) << s.secondPartner;
    m.Write(s.intimacy).Write(s.byte11).Write(s.titleId).Write(s.famePoints).Write(s.experience).Write(s.gMoney).Write(s.mMoney);
    m.Write(s.charmValue).Write(s.charmLevel).Write(s.mvpPoints).Write(s.mvpLevel).Write(s.twtHidden);
    // These arrays have no count in front, so their length is part of the format.
    for (int32_t v : s.results)
        m.Write(v);
    for (int32_t v : s.judged)
        m.Write(v);
    m.Write(s.weightKind).Write(s.byte33).Write(s.backgroundItem).Write(s.gradePoints).Write(s.weeklyScore).Write(s.medalBits);
    for (int32_t v : s.values38)
        m.Write(v);
    // size() gives a size_t, which is eight bytes on a 64-bit machine; the cast makes the count a
    // 32-bit one.
    m.Write(static_cast<int32_t>(s.worn.size()));
    for (int32_t id : s.worn)
        m.Write(id);
    m << s.familyName;
    // The name doubles as the flag: an empty one is still written, and the family fields are then
    // left out.
    if (!s.familyName.empty()) {
        m.Write(s.familyValue).Write(s.familyByte).Write(s.familyContribution).Write(s.inFamily) << s.familyText;
    }
    m.Write(s.openBill).Write(s.openInvite).Write(s.openInfo);
    // This switch is not written itself, so nothing at this place in the message tells whether the
    // profile follows. A test has to set it to suit what its reader expects.
    if (s.writeProfile) {
        m.Write(s.age) << s.city;
        m << s.im << s.constellation;
    }
    m.Write(s.value46);
    for (int16_t v : s.puzzleMasks)
        m.Write(v);
    m.Write(s.miniDancerMinutes).Write(s.luck).Write(s.bytes50[0]).Write(s.bytes50[1]).Write(s.sendCount);
    for (int32_t v : s.values52)
        m.Write(v);
    // The pet count is a single byte, so a spec may hold at most 255 pets.
    m.Write(static_cast<uint8_t>(s.pets.size()));
    for (const SPetBlock& p : s.pets)
        WritePet(m, p);
    m.Write(s.babyId);
    // The id is always written, and -1 stands for no baby. The baby's fields do not go out in the
    // order of their names: byte2 comes before byte0 and byte1.
    if (s.babyId != -1) {
        m << s.baby.name;
        m.Write(s.baby.value1).Write(s.baby.byte2).Write(s.baby.value2).Write(s.baby.byte0).Write(s.baby.byte1);
    }
    m.Write(s.zodiac).Write(s.value56).Write(s.angelValue).Write(s.angelLevel);
    for (int32_t v : s.values59)
        m.Write(v);
    m.Write(s.performanceHidden).Write(s.value61).Write(static_cast<int32_t>(s.titles.size()));
    for (const auto& [value, slot] : s.titles)
        m.Write(value).Write(slot);
    return m;
}

// Has the card's pattern of result, strings and counted lists, but its own field order; only the
// pet and baby blocks are the same in both.
CMsg MakeUserInfo(const SUserInfoSpec& s)
{
    CMsg m(2001);
    m.Write(s.result);
    if (s.result != 0)
        return m;
    m.Write(s.ownId) << s.name;
    m.Write(s.gender).Write(s.loverRing) << s.loverName;
    m.Write(s.closeFriendRing) << s.closeFriendName;
    m.Write(s.profileValue1).Write(s.listFlag).Write(s.experience).Write(s.wins).Write(s.losses);
    m.Write(s.pkWins).Write(s.pkLosses).Write(s.charmLevel).Write(s.mvpLevel);
    for (int32_t v : s.stats)
        m.Write(v);
    m.Write(s.gCoins).Write(s.mCoins).Write(s.listShort1).Write(s.listShort2).Write(s.points2);
    m.Write(s.bodyShape).Write(s.bodyVariant).Write(s.listValue).Write(s.profileByte3);
    for (int32_t v : s.baseParts)
        m.Write(v);
    m.Write(static_cast<int32_t>(s.worn.size()));
    for (int32_t id : s.worn)
        m.Write(id);
    m << s.familyName;
    // The same rule as in the card, with other fields: here the family text stands between the
    // level and the last byte.
    if (!s.familyName.empty()) {
        m.Write(s.familyId).Write(s.familyEmblem).Write(s.familyRole).Write(s.familyValue).Write(s.familyLevel);
        m << s.familyText;
        m.Write(s.familyByte);
    }
    m.Write(s.thirdPoints).Write(s.extraValue2).Write(s.extraShort).Write(s.extraValue1);
    for (uint16_t v : s.extraShorts)
        m.Write(v);
    m.Write(s.luck).Write(s.currentPetId).Write(static_cast<uint8_t>(s.pets.size()));
    for (const SPetBlock& p : s.pets)
        WritePet(m, p);
    m.Write(s.babyId);
    if (s.babyId != -1) {
        m << s.baby.name;
        m.Write(s.baby.value1).Write(s.baby.byte2).Write(s.baby.value2).Write(s.baby.byte0).Write(s.baby.byte1);
    }
    m.Write(s.zodiac).Write(s.onlineTimeHidden).Write(s.onlineMinutes).Write(s.byte59).Write(s.famePoints);
    for (int32_t v : s.values2)
        m.Write(v);
    m.Write(s.team.teamId);
    // Two conditions nest here. Team id 0 writes the id alone; team id 7 with marker -1 adds the
    // name and the five values; any other marker adds the partner's name too.
    if (s.team.teamId != 0) {
        m << s.team.name;
        m.Write(s.team.value1).Write(s.team.orderFlag).Write(s.team.value2).Write(s.team.value3).Write(s.team.marker);
        if (s.team.marker != -1)
            m << s.team.partner;
    }
    m.Write(s.promoterState).Write(s.listByte1).Write(s.listByte2).Write(s.starCount).Write(s.heartCount);
    m.Write(s.angelPoints).Write(s.angelLevel).Write(s.hunterPoints);
    // The count is of pairs, each written as value, then kind.
    m.Write(static_cast<int32_t>(s.typed.size()));
    for (const auto& [value, kind] : s.typed)
        m.Write(value).Write(kind);
    m.Write(s.points1).Write(s.points3);
    return m;
}

CMsg MakeUserList(const std::vector<SUserListEntry>& entries, uint8_t more)
{
    CMsg m(2011);
    // This message has no result code: the count comes first, and `more` is passed on as given,
    // whatever the number of entries.
    m.Write(static_cast<int32_t>(entries.size())).Write(more);
    for (const SUserListEntry& e : entries) {
        m << e.name;
        m.Write(e.level).Write(e.gender).Write(e.listFlag).Write(e.status).Write(e.icon);
        m.Write(e.listByte2).Write(e.listByte1).Write(e.value).Write(e.sortKey);
    }
    return m;
}

CMsg MakeFriendList(int32_t result, const std::vector<SFriendEntry>& entries)
{
    CMsg m(2032);
    m.Write(result);
    if (result != 0)
        return m;
    // An empty list still writes its count of 0, which sets it apart from a failure, where the
    // message ends after the result.
    m.Write(static_cast<int32_t>(entries.size()));
    for (const SFriendEntry& e : entries) {
        m << e.name;
        m.Write(e.listByte2).Write(e.listByte1).Write(e.sortKey);
    }
    return m;
}

CMsg MakeNameThenResult(uint16_t id, const std::string& name, int32_t result)
{
    CMsg m(id);
    // The name comes first and is there whatever the result, unlike MakeAddBlacklistAck, which
    // writes the result first and the name only on success.
    m << name;
    m.Write(result);
    return m;
}

CMsg MakeBlackList(int32_t result, const std::vector<std::string>& names)
{
    CMsg m(2060);
    m.Write(result);
    if (result != 0)
        return m;
    m.Write(static_cast<int32_t>(names.size()));
    for (const std::string& name : names)
        m << name;
    return m;
}

CMsg MakeAddBlacklistAck(int32_t result, const std::string& name)
{
    CMsg m(2062);
    m.Write(result);
    if (result == 0)
        m << name;
    return m;
}

CMsg MakeTaskStates(uint16_t id, const std::vector<std::pair<int32_t, uint8_t>>& states)
{
    CMsg m(id);
    // The count is one byte here, not the 32 bits of the player lists, so at most 255 states fit.
    m.Write(static_cast<uint8_t>(states.size()));
    for (const auto& [task, state] : states)
        m.Write(task).Write(state);
    return m;
}

CMsg MakeTaskId(uint16_t id, int32_t taskId)
{
    CMsg m(id);
    m.Write(taskId);
    return m;
}

CMsg MakeHouseTasks(int32_t first, int32_t second, int32_t third)
{
    CMsg m(13032);
    m.Write(first).Write(second).Write(third);
    return m;
}

CMsg MakePlayerExtraAck(int32_t result, const std::string& player, uint8_t slots,
                        const std::vector<SHonourProgress>& entries)
{
    CMsg m(14001);
    m.Write(result);
    if (result != 0)
        return m;
    m << player;
    // `slots` is independent of the number of entries; the two are not checked against each other.
    m.Write(slots).Write(static_cast<int32_t>(entries.size()));
    for (const SHonourProgress& e : entries)
        m.Write(e.id).Write(e.progress).Write(e.kind).Write(e.goal);
    return m;
}

CMsg MakePlayerItemList(const std::string& player, const std::vector<std::pair<int32_t, uint8_t>>& equipped)
{
    CMsg m(14004);
    m << player;
    // The casts choose the width of the constant fields: a bare 0 would be an int and not the
    // single byte meant here.
    m.Write(uint8_t(0)).Write(static_cast<int32_t>(equipped.size()));
    for (const auto& [id, flag] : equipped)
        m.Write(id).Write(int32_t(0)).Write(flag).Write(int32_t(0));
    return m;
}

CMsg MakeZodiacAck(int32_t result, uint8_t index)
{
    CMsg m(56016);
    m.Write(result);
    // The index follows only a result of 0.
    if (result == 0)
        m.Write(index);
    return m;
}
