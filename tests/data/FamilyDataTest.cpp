// The family data over bodies written out byte by byte: the lists and their flags, the
// rankings' results, the room players' order, the owned goods, the family details, the goods
// file, and bad input (counts the body cannot hold, texts too long, files cut short).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "data/player/FamilyData.h"
#include "support/files/FamilyGoodsWriter.h"

namespace familydata_test {

using Bytes = std::vector<uint8_t>;

// The body goes in as a pointer and a size, so a test controls each byte, including counts and
// lengths that do not match what follows.
CMsg Msg(uint16_t id, const Bytes& body)
{
    return CMsg(id, body.data(), body.size());
}

// A UI manager that records the screen's input switch.
class CEnableRecordingUi : public CQelUIMgr {
public:
    // Records the argument without calling the base version. The vector keeps the calls in order,
    // so a test can check both their number and their values.
    void EnableScreen(bool enable) override { enables.push_back(enable); }
    std::vector<bool> enables;
};

// Adds two recorders to the player data fixture: a UI manager that notes its EnableScreen calls,
// and a notice maker whose kinds and texts end up in m_notices. The tests feed messages through
// Family() and then look straight at the members of m_family and m_mgr.
class FamilyData : public PlayerDataTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the lines below replace the m_ui it leaves behind,
        // and a later base call could undo that.
        PlayerDataTest::SetUp();
        // Destroys the present manager before the next one is constructed. With a single reset(new
        // ...) the new manager would be built while the old one was still alive.
        m_ui.reset();
        auto* ui = new CEnableRecordingUi;
        m_ui.reset(ui);
        // m_ui owns the object. This second pointer only gives access to the recorded calls
        // through the derived type, and must not be deleted.
        m_enableUi = ui;
        // Notes the kind when a notice is made and ignores the other three numbers. The notice
        // gets a pointer to m_notices, so its text can be compared after the dialog itself is out
        // of reach.
        m_ui->DialogMakers().notice = [this](int kind, int, int, int) {
            m_notices.kinds.push_back(kind);
            return new CRecordingNotice(&m_notices);
        };
    }
    // Takes the message by value so that a temporary from Msg() can be passed, while OnNetMsg
    // still gets a pointer it may read through and advance.
    void Family(CMsg msg) { m_family->OnNetMsg(&msg); }
    std::vector<std::string> MemberNames() const
    {
        std::vector<std::string> out;
        for (const CFamilyMember& m : m_family->m_myFamily.m_members)
            out.push_back(m.m_name);
        return out;
    }
    // Writes to the current directory and truncates an existing file, so each case of a loop
    // replaces the one before. A failed ASSERT here leaves only this helper, not the calling test.
    void WriteFile(const Bytes& bytes)
    {
        std::FILE* f = std::fopen("goods.dat", "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    CEnableRecordingUi* m_enableUi = nullptr;
};

// "a" = 61, "b" = 62; a text is its u16 length and its bytes.
TEST_F(FamilyData, MembersArriveInTwoAnswersAndTheFlagFollowsTheLast)
{
    // The body is four leading bytes, an int32 count, the entries, and one closing byte that says
    // whether more answers follow. The name and title carry their own lengths, so one misread
    // length would shift every field after it.
    Family(Msg(7550, {0, 0, 0, 0, /*count*/ 1, 0, 0, 0,
                      /*name*/ 1, 0, 'a', /*level*/ 7, 0, 0, 0, /*value*/ 9, 0, 0, 0, /*sex*/ 1, /*duty*/ 255,
                      /*title*/ 2, 0, 'h', 'd', /*more*/ 1}));
    EXPECT_EQ(m_family->m_membersIncomplete, 1);
    // The second answer must add to the list and not replace it, while the flag takes the newest
    // value. Its FF FF FF FF is a signed -1, checked below as b's value.
    Family(Msg(7550, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'b', 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, /*more*/ 0}));
    EXPECT_EQ(MemberNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m_family->m_membersIncomplete, 0);
    const CFamilyMember& head = m_family->m_myFamily.m_members[0];
    EXPECT_EQ(head.m_level, 7);
    EXPECT_EQ(head.m_memberValue, 9);
    EXPECT_EQ(head.m_sex, 1);
    EXPECT_EQ(head.m_duty, 255);
    EXPECT_STREQ(head.m_title, "hd");
    EXPECT_EQ(m_family->m_myFamily.m_members[1].m_memberValue, -1);
    // Both names are now known to the player information manager as reset records.
    ASSERT_NE(m_mgr->FindPlayer("b"), nullptr);
    // Compared with a freshly constructed record, not with the level 3 the message carried for b:
    // the family's numbers stay in the member entry and are not copied into the player record.
    EXPECT_EQ(m_mgr->FindPlayer("b")->m_level, CPlayerInfo().m_level);
}

TEST_F(FamilyData, AKnownMemberKeepsHisPlayerRecord)
{
    CPlayerInfo known = Record("a");
    known.m_level = 42;
    m_mgr->AddOrUpdatePlayer(known, false, false);
    // The message gives level 1 for a player already on record with 42. The record must keep 42,
    // and the count of 1 shows that no second record was made for the same name.
    Family(Msg(7550, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'a', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(m_mgr->FindPlayer("a"), nullptr);
    EXPECT_EQ(m_mgr->FindPlayer("a")->m_level, 42);
    EXPECT_EQ(m_mgr->GetPlayerCount(), 1u);
}

TEST_F(FamilyData, ACountPastTheBodyKeepsTheWholeEntriesAndIsLogged)
{
    // Only growth of the log count is checked, so the number of lines written for one bad message
    // may change without breaking this test.
    const unsigned before = LogCount();
    // 1,000 announced, two entries and the flag byte sent.
    Family(Msg(7550, {0, 0, 0, 0, 0xE8, 0x03, 0, 0,
                      1, 0, 'a', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                      1, 0, 'b', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // E8 03 00 00 is 1,000 in little-endian order. After the two 15-byte entries one byte is left,
    // too short even for a name's length, so the loop has to stop there without adding a half-read
    // third member.
    EXPECT_EQ(MemberNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_GT(LogCount(), before);
    // A negative count reads nothing and is logged too.
    const unsigned later = LogCount();
    // FF FF FF FF is -1 as a signed count. Read as unsigned it would ask for over four billion
    // entries.
    Family(Msg(7548, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
    EXPECT_TRUE(m_family->m_myFamily.m_applicants.empty());
    EXPECT_GT(LogCount(), later);
}

TEST_F(FamilyData, ANameLongerThanItsFieldIsCutAtAWholeCharacterAndLogged)
{
    // 15 'x' and one double-byte character: 17 bytes for a field of 16.
    Bytes body = {0, 0, 0, 0, 1, 0, 0, 0, 17, 0};
    // The 15 'x' and a terminator fill the 16-byte field, so nothing of the double-byte character
    // after them fits.
    body.insert(body.end(), 15, 'x');
    body.insert(body.end(), {0xC4, 0xE3, 5, 0, 0, 0, 0});
    const unsigned before = LogCount();
    Family(Msg(7548, body));
    ASSERT_EQ(m_family->m_myFamily.m_applicants.size(), 1u);
    const CFamilyMember& a = m_family->m_myFamily.m_applicants[0];
    EXPECT_EQ(std::string(a.m_name), std::string(15, 'x'));
    // Level 5 comes out right only if the reader skips all 17 bytes of the name and not just the
    // 15 it keeps; otherwise C4 E3 would become part of the level.
    EXPECT_EQ(a.m_level, 5);
    EXPECT_EQ(a.m_sex, 0);
    // An applicant's entry holds just name, level and sex. Duty 255 and value -1 are what the
    // entry has when no message sets them.
    EXPECT_EQ(a.m_duty, 255);
    EXPECT_EQ(a.m_memberValue, -1);
    EXPECT_GT(LogCount(), before);
}

TEST_F(FamilyData, RoomPlayersOfTheShownFamilyComeFirstByDutyThenLevel)
{
    // Must be set before the message arrives, since the entries are compared with this id while
    // the list is built.
    m_family->m_visitedFamilyId = 7;
    // Each entry is family id, duty byte, name, two-byte level and one more byte. The sending
    // order is deliberately unlike the sorted one, and the visitor has a high duty and level to
    // show that neither puts him ahead of the shown family.
    Family(Msg(7586, {/*count*/ 4, 0, 0, 0, /*more*/ 1,
                      /*visitor*/ 9, 0, 0, 0, 255, 1, 0, 'v', 50, 0, 1,
                      /*member*/ 7, 0, 0, 0, 0, 1, 0, 'm', 10, 0, 0,
                      /*head*/ 7, 0, 0, 0, 255, 1, 0, 'h', 1, 0, 1,
                      /*member, higher level*/ 7, 0, 0, 0, 0, 1, 0, 'n', 0x2C, 0x01, 0}));
    std::vector<std::string> order;
    for (const CFamilyRoomMember& m : m_family->m_roomMembers)
        order.push_back(m.m_name);
    // Family 7 comes before 9. Within it duty 255 puts h first in spite of level 1, then n at
    // level 300 precedes m at level 10. v stays last although his duty is 255 and his level 50.
    EXPECT_EQ(order, (std::vector<std::string>{"h", "n", "m", "v"}));
    EXPECT_EQ(m_family->m_roomMembersIncomplete, 1);
    // 2C 01 is 0x012C, or 300. A reader that took only one byte would get 44 and shift the fields
    // after it.
    EXPECT_EQ(m_family->m_roomMembers[1].m_level, 300);
    EXPECT_EQ(m_family->m_roomMembers[0].m_ownFamily, 1);
    EXPECT_EQ(m_family->m_roomMembers[3].m_ownFamily, 0);
    // Players of the room are made known to the player manager as well, even one from another
    // family.
    EXPECT_NE(m_mgr->FindPlayer("v"), nullptr);
}

TEST_F(FamilyData, RankingResultsDecideBetweenDataNoticeAndSilence)
{
    struct Case {
        uint16_t id;
        Bytes body;
        size_t popularity, honour;
        std::vector<std::string> notices;
    };
    // One family: id 3, "f", level 2, value 0x100, rank 0, public, slogan "s".
    const Bytes entry = {3, 0, 0, 0, 1, 0, 'f', 2, 0, 1, 0, 0, 0, 1, 1, 0, 's'};
    // An int32 result of 0 and a one-byte count come before the entries, unlike the member list
    // with its int32 count.
    Bytes ok = {0, 0, 0, 0, 1};
    ok.insert(ok.end(), entry.begin(), entry.end());
    // The result decides: 0 reads the entries, -1 shows the database error, and 5 gives neither
    // data nor notice. The order matters too, since the checks after the loop use what the last
    // case leaves in the honour ranking.
    const Case cases[] = {
        {7536, {5, 0, 0, 0, 1}, 0, 0, {}},
        {7536, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 0, {"数据库错误"}},
        {7538, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 0, {"数据库错误"}},
        {7536, ok, 1, 0, {}},
        {7538, ok, 0, 1, {}},
    };
    for (const Case& c : cases) {
        // All cases share one m_family. Without clearing, a ranking filled by one case could be
        // mistaken for the result of the next.
        m_family->m_popularityRanking.clear();
        m_family->m_honourRanking.clear();
        m_notices = {};
        Family(Msg(c.id, c.body));
        EXPECT_EQ(m_family->m_popularityRanking.size(), c.popularity) << c.id;
        EXPECT_EQ(m_family->m_honourRanking.size(), c.honour) << c.id;
        EXPECT_EQ(m_notices.texts, c.notices) << c.id;
        // The kind is checked only where a notice is expected. In the silent cases the empty text
        // list already shows that nothing was said.
        if (!c.notices.empty())
            EXPECT_EQ(m_notices.kinds, std::vector<int>{1});
    }
    const CFamilyInfo& f = m_family->m_honourRanking[0];
    EXPECT_EQ(f.m_familyId, 3);
    EXPECT_STREQ(f.m_name, "f");
    EXPECT_EQ(f.m_level, 2);
    // For 7538 the value goes to honour, and popularity stays at 0.
    EXPECT_EQ(f.m_honour, 0x100u);
    EXPECT_EQ(f.m_popularity, 0u);
    EXPECT_EQ(f.m_rank, 0);
    EXPECT_EQ(f.m_infoOpen, 1);
    EXPECT_STREQ(f.m_slogan, "s");
}

TEST_F(FamilyData, TopFamilySearchAndApplicantsReadTheirFields)
{
    // A body of nothing but the result -1 is accepted and leaves the id at -1, which stands for no
    // top family.
    Family(Msg(7540, {0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(m_family->m_topFamilyId, -1);
    // After the result 0 come id 8, the names "t" and "ld", and a two-byte number: 10 27 is
    // 0x2710, or 10,000.
    Family(Msg(7540, {0, 0, 0, 0, 8, 0, 0, 0, 1, 0, 't', 2, 0, 'l', 'd', 0x10, 0x27}));
    EXPECT_EQ(m_family->m_topFamilyId, 8);
    EXPECT_STREQ(m_family->m_topFamilyName, "t");
    EXPECT_STREQ(m_family->m_topFamilyLeader, "ld");
    EXPECT_EQ(m_family->m_topFamilyHighest, 10000);

    // No search answer has arrived yet, so 1 is the starting value; the answer below with its
    // closing 0 is what clears it.
    EXPECT_EQ(m_family->m_searchIncomplete, 1);
    // This answer has no result in front: the first int32 is already the count. The entry carries
    // honour and popularity as separate numbers, 5 and 6, where a ranking entry has one value.
    Family(Msg(7528, {1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 'q', 5, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, /*more*/ 0}));
    ASSERT_EQ(m_family->m_searchResults.size(), 1u);
    const CFamilyInfo& found = m_family->m_searchResults[0];
    EXPECT_EQ(found.m_familyId, 4);
    EXPECT_EQ(found.m_honour, 5u);
    EXPECT_EQ(found.m_popularity, 6u);
    EXPECT_EQ(found.m_infoOpen, 0);
    // The search entry has no rank, so the field keeps its default of 255, which is distinct from
    // the rank 0 a ranking can send.
    EXPECT_EQ(found.m_rank, 255);
    EXPECT_EQ(m_family->m_searchIncomplete, 0);

    // The first four bytes are 9 on purpose. The applicant is still read, so in this message they
    // do not act as a result that could refuse the list.
    Family(Msg(7548, {9, 9, 9, 9, 1, 0, 0, 0, 1, 0, 'p', 4, 0, 0, 0, 2, /*more*/ 1}));
    ASSERT_EQ(m_family->m_myFamily.m_applicants.size(), 1u);
    EXPECT_EQ(m_family->m_myFamily.m_applicants[0].m_level, 4);
    EXPECT_EQ(m_family->m_applicantsIncomplete, 1);
}

TEST_F(FamilyData, OwnedGoodsAreReplacedAndARefusalLeavesThemEmpty)
{
    // 5A 02 is 602 and 5F 02 is 607, both goods codes of the sixth section.
    Family(Msg(7590, {0, 0, 0, 0, 2, 0, 0, 0, 0x5A, 0x02, 0, 0, 0x5F, 0x02, 0, 0}));
    EXPECT_EQ(m_family->m_ownedGoods, (std::vector<int32_t>{602, 607}));
    // Result 1 is a refusal. The count and the code behind it must not be read, and the two goods
    // from the first answer must go as well.
    Family(Msg(7590, {1, 0, 0, 0, 1, 0, 0, 0, 0x5A, 0x02, 0, 0}));
    EXPECT_TRUE(m_family->m_ownedGoods.empty());
    // The screen is switched on again after either answer. If the refusal skipped this call, the
    // list here would hold one entry and input could stay blocked.
    EXPECT_EQ(m_enableUi->enables, (std::vector<bool>{true, true}));
}

TEST_F(FamilyData, FindMemberLooksAtMembersThenApplicantsByExactBytes)
{
    CFamilyMember member, applicant;
    std::snprintf(member.m_name, sizeof(member.m_name), "Ann");
    std::snprintf(applicant.m_name, sizeof(applicant.m_name), "Bob");
    m_family->m_myFamily.m_members.push_back(member);
    m_family->m_myFamily.m_applicants.push_back(applicant);
    // Addresses are compared: FindMember returns the entry inside the list, not a copy. Such a
    // pointer becomes invalid once the vector grows and moves its entries.
    EXPECT_EQ(m_family->FindMember("Ann"), &m_family->m_myFamily.m_members[0]);
    EXPECT_EQ(m_family->FindMember("Bob"), &m_family->m_myFamily.m_applicants[0]);
    EXPECT_EQ(m_family->FindMember("bob"), nullptr);
    EXPECT_EQ(m_family->FindMember(nullptr), nullptr);
}

TEST_F(FamilyData, ClearMyFamilyKeepsTheSloganAndTheLists)
{
    CFamilyInfo& f = m_family->m_myFamily;
    std::snprintf(f.m_slogan, sizeof(f.m_slogan), "go");
    std::snprintf(f.m_name, sizeof(f.m_name), "old");
    f.m_familyId = 12;
    f.m_rank = 3;
    f.m_members.emplace_back();
    f.m_applicants.emplace_back();
    // Resets the fields in place, so the reference f stays valid. The id and the bank money go to
    // -1 and the rank to 255, while the details count as open; the slogan and both lists are left
    // alone.
    m_family->ClearMyFamily();
    EXPECT_STREQ(f.m_slogan, "go");
    EXPECT_STREQ(f.m_name, "");
    EXPECT_EQ(f.m_familyId, -1);
    EXPECT_EQ(f.m_rank, 255);
    EXPECT_EQ(f.m_bankMoney, -1);
    EXPECT_EQ(f.m_infoOpen, 1);
    EXPECT_EQ(f.m_members.size(), 1u);
    EXPECT_EQ(f.m_applicants.size(), 1u);
}

TEST_F(FamilyData, FamilyDetailsAreReadInTheirOrderAndKeptOnlyForTheOwnFamily)
{
    const Bytes body = {0, 0, 0, 0, /*id*/ 21, 0, 0, 0, 1, 0, 'n', 1, 0, 'L', /*emblem*/ 3, 0,
                        /*honour*/ 4, 0, 0, 0, /*popularity*/ 5, 0, 0, 0, /*level*/ 6, /*limit*/ 50, 0,
                        /*count*/ 7, 0, /*bank*/ 0x10, 0x27, 0, 0, /*intro*/ 1, 0, 'i', /*rank*/ 2, /*open*/ 0,
                        /*slogan*/ 1, 0, 'z'};
    CFamilyInfo read;
    // The message has no affiche. Filling it beforehand shows that reading the details leaves a
    // field alone that the body does not carry.
    std::snprintf(read.m_affiche, sizeof(read.m_affiche), "kept");
    // Starts at 1 so that the 0 checked below must have been written by the call.
    int32_t result = 1;
    CMsg msg = Msg(7546, body);
    ASSERT_TRUE(ReadFamilyDetails(msg, &result, read));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read.m_familyId, 21);
    EXPECT_STREQ(read.m_name, "n");
    EXPECT_STREQ(read.m_leaderName, "L");
    EXPECT_EQ(read.m_emblem, 3);
    EXPECT_EQ(read.m_honour, 4u);
    EXPECT_EQ(read.m_popularity, 5u);
    EXPECT_EQ(read.m_level, 6);
    EXPECT_EQ(read.m_memberLimit, 50);
    EXPECT_EQ(read.m_memberCount, 7);
    EXPECT_EQ(read.m_bankMoney, 10000);
    EXPECT_STREQ(read.m_intro, "i");
    EXPECT_EQ(read.m_rank, 2);
    EXPECT_EQ(read.m_infoOpen, 0);
    EXPECT_STREQ(read.m_slogan, "z");
    EXPECT_STREQ(read.m_affiche, "kept");

    // A body cut inside the fields changes nothing; a refusal reads no fields.
    CFamilyInfo untouched;
    // Dropping two bytes leaves half of the slogan's length field. Everything before it can be
    // read, yet the record must stay as it was, so the fields may be handed over only after the
    // last one has been read.
    CMsg cut = Msg(7546, Bytes(body.begin(), body.end() - 2));
    EXPECT_FALSE(ReadFamilyDetails(cut, &result, untouched));
    EXPECT_EQ(untouched.m_familyId, -1);
    // FE FF FF FF is -2. The call returns false as for the cut body, but the result is still
    // stored, so a caller can tell the reason.
    CMsg refused = Msg(7546, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(ReadFamilyDetails(refused, &result, untouched));
    EXPECT_EQ(result, -2);

    // The own family's record takes them only when the own player belongs to that family.
    CPlayerInfo own = Record("me");
    // The details read above belong to family 21. With the own player in family 20 the first
    // KeepOwnDetails must change nothing.
    own.m_familyId = 20;
    m_mgr->AddOrUpdatePlayer(own, true, true);
    // The details carry no member list, so read.m_members is empty. This entry shows that taking
    // them over does not wipe the members already held.
    m_family->m_myFamily.m_members.emplace_back();
    m_family->KeepOwnDetails(read);
    EXPECT_EQ(m_family->m_myFamily.m_familyId, -1);
    m_mgr->GetOwnInfo()->m_familyId = 21;
    m_family->KeepOwnDetails(read);
    EXPECT_EQ(m_family->m_myFamily.m_familyId, 21);
    EXPECT_EQ(m_family->m_myFamily.m_members.size(), 1u);
}

// The goods file's bytes, by hand: a record is 32 bytes of name, popularity, price, 128 bytes
// of description.
Bytes GoodsRecord(char name, int32_t popularity, int32_t price)
{
    Bytes r(168, 0);
    r[0] = uint8_t(name);
    r[32] = uint8_t(popularity);
    r[36] = uint8_t(price);
    r[40] = 'd';
    return r;
}
// Gives the four bytes in little-endian order, as the file has them: 100 becomes 64 00 00 00, and
// -5 becomes FB FF FF FF.
Bytes Int(int32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(FamilyData, GoodsFileCasesKeepTheSectionsReadSoFar)
{
    struct Case {
        const char* what;
        Bytes file;
        bool ok;
        std::vector<size_t> sizes;
    };
    // A whole file: the version 100, then for each of the six sections its number, a count and
    // that many records.
    const Bytes empty6 = Cat({Int(100), Int(1), Int(0), Int(2), Int(0), Int(3), Int(0), Int(4), Int(0), Int(5), Int(0),
                              Int(6), Int(0)});
    // In the first case 4 stands where section 3 must start: loading fails, but sections 1 and 2
    // keep their one record each. A count of 3 with two records behind it likewise keeps two. A
    // negative count ends the load at once, so the section 2 after it is never reached.
    const Case cases[] = {
        {"tag 4 in the third section", Cat({Int(100), Int(1), Int(1), GoodsRecord('a', 1, 2), Int(2), Int(1), GoodsRecord('b', 3, 4), Int(4), Int(0)}),
         false, {1, 1, 0, 0, 0, 0}},
        {"count 0 everywhere", empty6, true, {0, 0, 0, 0, 0, 0}},
        {"another version", Cat({Int(99), Int(1), Int(0)}), false, {0, 0, 0, 0, 0, 0}},
        {"a count past the end", Cat({Int(100), Int(1), Int(3), GoodsRecord('a', 1, 2), GoodsRecord('b', 1, 2)}), false,
         {2, 0, 0, 0, 0, 0}},
        {"a negative count", Cat({Int(100), Int(1), Int(-5), Int(2), Int(0)}), false, {0, 0, 0, 0, 0, 0}},
    };
    // Each load works on the sections left by the one before. The negative count follows a case
    // that left two records and still ends with none, so loading has to empty the old sections
    // first.
    for (const Case& c : cases) {
        WriteFile(c.file);
        EXPECT_EQ(m_family->LoadGoods("goods.dat"), c.ok) << c.what;
        std::vector<size_t> sizes;
        for (const auto& s : m_family->m_goods)
            sizes.push_back(s.size());
        EXPECT_EQ(sizes, c.sizes) << c.what;
    }
    // The last case left all sections empty. The first file is loaded again so that m_goods[1][0]
    // below exists.
    WriteFile(cases[0].file);
    ASSERT_FALSE(m_family->LoadGoods("goods.dat"));
    const CFamilyShopGoods& g = m_family->m_goods[1][0];
    EXPECT_STREQ(g.m_name, "b");
    EXPECT_EQ(g.m_popularity, 3);
    EXPECT_EQ(g.m_price, 4);
    EXPECT_STREQ(g.m_description, "d");
    EXPECT_EQ(g.m_state, 255);
    // A missing file leaves the sections as they were.
    EXPECT_FALSE(m_family->LoadGoods("none.dat"));
    EXPECT_EQ(m_family->m_goods[0].size(), 1u);
}

TEST_F(FamilyData, AGoodsNameFillingItsFieldIsCutAtAWholeCharacter)
{
    // The name fills all 32 bytes and has no terminator. One byte is needed for it, so 31 could
    // stay, but that would split the last character; 30 remain. The description of 128 'd' loses
    // just one byte.
    Bytes rec(168, 0);
    for (int i = 0; i < 30; ++i)
        rec[size_t(i)] = 'n';
    rec[30] = 0xC4; // a double-byte character in bytes 30 and 31
    rec[31] = 0xE3;
    for (int i = 40; i < 168; ++i)
        rec[size_t(i)] = 'd';
    WriteFile(Cat({Int(100), Int(1), Int(1), rec, Int(2), Int(0), Int(3), Int(0), Int(4), Int(0), Int(5), Int(0), Int(6), Int(0)}));
    ASSERT_TRUE(m_family->LoadGoods("goods.dat"));
    EXPECT_EQ(std::string(m_family->m_goods[0][0].m_name), std::string(30, 'n'));
    EXPECT_EQ(std::string(m_family->m_goods[0][0].m_description), std::string(127, 'd'));
}

TEST_F(FamilyData, GoodsCodesNameASectionAndAnIndex)
{
    struct Case {
        int32_t code;
        bool found;
        int section, index;
    };
    // Section 1 covers the codes 1 to 200, index 199 being the last. From section 2 on a code is
    // the section times 100 plus the index plus 1: 305 is section 3, index 4. Zero, negative codes
    // and 701, beyond the sixth section, have no place.
    const Case cases[] = {{1, true, 1, 0}, {200, true, 1, 199}, {201, true, 2, 0}, {305, true, 3, 4},
                          {602, true, 6, 1}, {614, true, 6, 13}, {0, false, 0, 0}, {701, false, 0, 0}, {-4, false, 0, 0}};
    for (const Case& c : cases) {
        int section = 0, index = 0;
        EXPECT_EQ(FamilyGoodsSlot(c.code, &section, &index), c.found) << c.code;
        if (!c.found)
            continue;
        EXPECT_EQ(section, c.section) << c.code;
        EXPECT_EQ(index, c.index) << c.code;
        // The way back must give the same code, so the two functions have to be changed together.
        EXPECT_EQ(FamilyGoodsCode(section, index), c.code);
    }
    ASSERT_TRUE(testsupport::WriteFamilyGoodsFile(".", testsupport::StarterFamilyGoods()));
    ASSERT_TRUE(m_family->LoadGoods(CFamilyData::kGoodsFile));
    ASSERT_NE(m_family->FindGoods(611), nullptr);
    // Codes count sections from 1 and m_goods counts from 0, so 611, section 6 and index 10, is
    // m_goods[5][10].
    EXPECT_EQ(m_family->FindGoods(611), &m_family->m_goods[5][10]);
    // 612 is a valid code, but its index 11 is past the end of the starter section's 11 goods.
    // FindGoods has to check the list's size as well as the code.
    EXPECT_EQ(m_family->FindGoods(612), nullptr);
}

TEST_F(FamilyData, TheNoticeIsTheOwnFamilysAffiche)
{
    m_family->SetNotice("hello");
    EXPECT_STREQ(m_family->m_myFamily.m_affiche, "hello");
    // Unlike the slogan, the notice does not survive the reset. GetNotice then returns an empty
    // text, not null.
    m_family->ClearMyFamily();
    EXPECT_STREQ(m_family->GetNotice(), "");
}

} // namespace familydata_test
