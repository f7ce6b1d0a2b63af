// The answer 2038: its bytes, the shown and partner records, titles, levels, pets and bad bodies.
#include "dialog/playerinfo/PlayerInfoFixture.h"
#include "avatar/DressTable.h"

#include "dialog/playerinfo/PlayerCard.h"
#include "dialog/playerinfo/PlayerTextTables.h"

namespace PlayerInfoTest {
namespace {

void I32(std::vector<uint8_t>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
void I16(std::vector<uint8_t>& out, int16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(uint16_t(v) >> 8));
}

// Another player's card written out field by field: open info 0, so no age and texts.
std::vector<uint8_t> HandWrittenCard(int32_t wornCount = 0)
{
    std::vector<uint8_t> b;
    I32(b, 0);                         // 1 result
    Str(b, "bob");         // 2 name
    b.push_back(0);                    // 3 sex
    Str(b, "");            // 4 couple name
    b.push_back(0);                    // 5 couple background
    Str(b, "");            // 6
    I32(b, 0);                         // 7
    b.push_back(0);                    // 8
    Str(b, "");            // 9 second partner
    I32(b, 5);                         // 10 intimacy
    b.push_back(0);                    // 11
    b.push_back(134);                  // 12 title
    I32(b, 0);                         // 13 fame
    I32(b, 250);                       // 14 experience: level 2
    I32(b, 1000);                      // 15 G
    I32(b, 20);                        // 16 M
    I32(b, 77);                        // 17 charm value
    b.push_back(3);                    // 18 charm level
    I32(b, 9);                         // 19 MVP points
    b.push_back(2);                    // 20 MVP level
    b.push_back(0);                    // 21 TWT shown
    for (int32_t v : {10, 5, 3, 2, 7, 8}) // 22-27 results
        I32(b, v);
    for (int32_t v : {60, 20, 10, 10}) // 28-31 judged
        I32(b, v);
    b.push_back(2);                    // 32 weight
    b.push_back(0);                    // 33
    I32(b, 0);                         // 34 background item
    I32(b, 400);                       // 35 grade points: grade 2
    I32(b, 12);                        // 36 weekly
    I16(b, 0x0003);                    // 37 medals 1 and 2
    for (int i = 0; i < 4; ++i)
        I32(b, 0);                     // 38-41
    I32(b, wornCount);                 // 42 no worn items (a count without its ids: bad)
    Str(b, "");            // 43 no family
    b.insert(b.end(), {0, 1, 0});      // 44 bill, invite, info 0: row 45 absent
    I32(b, 0x11223344);                // 46
    for (int i = 0; i < 8; ++i)
        I16(b, 0);                     // 47
    I32(b, 600);                       // 48 mini-dancer minutes
    I16(b, 42);                        // 49 luck
    b.insert(b.end(), {0, 0});         // 50
    I32(b, 33);                        // 51 send count
    for (int i = 0; i < 3; ++i)
        I32(b, 0);                     // 52
    b.push_back(0);                    // 53 no pets
    I32(b, -1);                        // 54 no baby
    b.push_back(0);                    // 55 zodiac
    I32(b, 0);                         // 56
    I32(b, 20);                        // 57 angel value
    b.push_back(1);                    // 58 angel level
    for (int i = 0; i < 4; ++i)
        I32(b, 0);                     // 59
    I32(b, 0);                         // 60 performance shown
    I32(b, 0);                         // 61
    I32(b, 0);                         // 62 no special titles
    return b;
}

SPlayerCardSpec Card(const std::string& name)
{
    SPlayerCardSpec s;
    s.name = name;
    return s;
}

TEST_F(PlayerInfo, HandWrittenCardOfAnotherPlayerFillsTheHeaderAndProfile)
{
    Open("bob", 0);
    Answer(2038, HandWrittenCard());
    EXPECT_EQ(Text("name"), "bob");
    EXPECT_EQ(Text("level"), "Level:2");
    EXPECT_EQ(Text("chenghao"), "Quorin国王");
    EXPECT_EQ(Text("SendNum"), "33");
    EXPECT_EQ(Text("performance"), "10胜5负");
    EXPECT_EQ(Text("minidancertime"), "10 小时");
    EXPECT_EQ(m_dlg->GetShownCard().value46, 0x11223344); // row 46 right after row 44
    EXPECT_EQ(m_dlg->GetShownRecord()->m_age, 0);
    EXPECT_EQ(m_dlg->GetProfileText(0), "");
    EXPECT_TRUE(Enabled("Confirm"));
    EXPECT_TRUE(Enabled("SendMail"));
    EXPECT_TRUE(Enabled("CohabitInfo"));
    EXPECT_FALSE(Enabled("OpenBill"));
    ASSERT_EQ(Sent(56000).size(), 1u);
    EXPECT_EQ(FlagOf(56000), 1);
    EXPECT_EQ(Sent(7597).size(), 1u);
}

TEST_F(PlayerInfo, WriterMatchesTheHandWrittenBytes)
{
    SPlayerCardSpec s = Card("bob");
    s.sex = 0;
    s.intimacy = 5;
    s.titleId = 134;
    s.experience = 250;
    s.gMoney = 1000;
    s.mMoney = 20;
    s.charmValue = 77;
    s.charmLevel = 3;
    s.mvpPoints = 9;
    s.mvpLevel = 2;
    const int32_t results[6] = {10, 5, 3, 2, 7, 8};
    std::copy(std::begin(results), std::end(results), s.results);
    const int32_t judged[4] = {60, 20, 10, 10};
    std::copy(std::begin(judged), std::end(judged), s.judged);
    s.weightKind = 2;
    s.gradePoints = 400;
    s.weeklyScore = 12;
    s.medalBits = 3;
    s.openInvite = 1;
    s.openInfo = 0;
    s.writeProfile = false;
    s.value46 = 0x11223344;
    s.miniDancerMinutes = 600;
    s.luck = 42;
    s.sendCount = 33;
    s.angelValue = 20;
    s.angelLevel = 1;
    const CMsg msg = MakePlayerCard(s);
    EXPECT_EQ(std::vector<uint8_t>(msg.GetBody(), msg.GetBody() + msg.GetBodySize()), HandWrittenCard());
}

TEST_F(PlayerInfo, TitlesByIdAndLadderCounts)
{
    struct {
        uint8_t id;
        const char* text;
    } cases[] = {{0, ""}, {255, ""}, {12, ""}, {1, "新新人类"}, {134, "Quorin国王"}, {161, "人见人爱 "}, {26, "宠爱一生"}};
    for (const auto& c : cases) {
        Open("bob");
        SPlayerCardSpec s = Card("bob");
        s.titleId = c.id;
        Answer(MakePlayerCard(s));
        EXPECT_EQ(Text("chenghao"), c.text) << int(c.id);
    }
    EXPECT_EQ(sizeof(kMedalNames) / sizeof(kMedalNames[0]), 16u);
    EXPECT_STREQ(kDiamondTiers[1][2], "0");
    EXPECT_STREQ(kMedalNames[15], "悠喜猴CICI");
}

TEST_F(PlayerInfo, ASpecialTitleLeavesTheTitleLabel)
{
    Open("bob");
    SPlayerCardSpec s = Card("bob");
    s.titleId = 134;
    Answer(MakePlayerCard(s));
    s.titleId = 1;
    s.titles = {{7, 2}, {9, 9}}; // slot 9 names no place: skipped
    Answer(MakePlayerCard(s));
    EXPECT_EQ(Text("chenghao"), "Quorin国王");
    EXPECT_EQ(m_dlg->GetShownCard().specialTitles[2], 7);
}

TEST_F(PlayerInfo, HighLevelsShowTheNameInOrange)
{
    struct {
        int32_t experience;
        bool orange;
    } cases[] = {{-1, false}, {0, false}, {LevelThreshold(196), true}};
    for (const auto& c : cases) {
        Open("bob");
        SPlayerCardSpec s = Card("bob");
        s.experience = c.experience;
        Answer(MakePlayerCard(s));
        auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->m_textColour == 0xffff7600u, c.orange) << c.experience;
    }
}

TEST_F(PlayerInfo, APartnerIsAskedForOnceAndTheCoupleShownAfterItsAnswer)
{
    Open("bob", 1);
    SPlayerCardSpec s = Card("bob");
    s.coupleName = "amy";
    Answer(MakePlayerCard(s));
    // The show hook asked for bob's card (flag 0); the answer asks once for the partner's (flag 1).
    const std::vector<uint8_t> amy = {3, 0, 'a', 'm', 'y'};
    auto partnerRequests = [&] {
        int n = 0;
        for (size_t i = 0; i < m_net->m_sent.size(); ++i) {
            const CMsg& m = m_net->m_sent[i];
            if (m.GetID() == 2037 && std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()) == amy) {
                EXPECT_EQ(m_net->m_flags[i], 1);
                ++n;
            }
        }
        return n;
    };
    EXPECT_EQ(partnerRequests(), 1);
    EXPECT_TRUE(Enabled("checkcouple"));
    EXPECT_FALSE(Enabled("Confirm")); // the profile waits for the partner
    EXPECT_TRUE(Sent(7597).empty());
    // A card of someone else is not the partner's.
    Answer(MakePlayerCard(Card("zed")));
    EXPECT_EQ(m_dlg->GetPartnerRecord()->m_name[0], 0);
    SPlayerCardSpec partner = Card("amy");
    partner.sex = 0;
    partner.experience = 250;
    Answer(MakePlayerCard(partner));
    EXPECT_STREQ(m_dlg->GetPartnerRecord()->m_name, "amy");
    EXPECT_EQ(Text("couplename"), "bob");
    EXPECT_EQ(Text("name"), "amy");
    EXPECT_EQ(Text("level"), "LV:2");
    EXPECT_EQ(Text("couplelevel"), "LV:1");
    EXPECT_TRUE(Enabled("Confirm"));
    EXPECT_EQ(partnerRequests(), 1);
    EXPECT_EQ(Sent(56000).size(), 2u);
}

// A player with a partner wears an effect wing (effect flag 1) in slot 8, an item of part 18
// and one of part 21. The record has no body parts of slots 8 and 18 to put in their place: the
// card keeps all three items.
TEST_F(PlayerInfo, ACoupledCardKeepsItsWingAndItsSlot18AndSlot21Items)
{
    const struct {
        int32_t id, code;
    } dress[] = {{17697, 8}, {555018, 18}, {555021, 121}};
    for (const auto& d : dress)
        GetDressTable().Get(d.id).m_nPartCode = d.code;
    Open("bob", 1);
    SPlayerCardSpec s = Card("bob");
    s.coupleName = "amy";
    s.worn = {17697, 555018, 555021};
    Answer(MakePlayerCard(s));
    const CPlayerInfo* shown = m_dlg->GetShownRecord();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_wornItems[8], 17697);
    EXPECT_EQ(shown->m_wornItems[18], 555018);
    EXPECT_EQ(shown->m_wornItems[21], 555021);
    GetDressTable().Clear();
}

TEST_F(PlayerInfo, OwnCardReadsTheProfileTextsEvenWhenPrivate)
{
    Open("me");
    SPlayerCardSpec s = Card("me");
    s.openInfo = 0;
    s.age = 21;
    s.city = "x";
    Answer(MakePlayerCard(s));
    EXPECT_EQ(m_dlg->GetProfileText(0), "21");
    EXPECT_EQ(m_dlg->GetProfileText(1), "x");
    EXPECT_TRUE(Enabled("age_edit"));
    EXPECT_FALSE(Visible("Radar"));
}

TEST_F(PlayerInfo, BadBodiesChangeNothing)
{
    Open("bob");
    const CMsg good = MakePlayerCard(Card("bob"));
    std::vector<uint8_t> body(good.GetBody(), good.GetBody() + good.GetBodySize());
    // Cut anywhere after the result: dropped whole.
    for (size_t cut : {size_t(6), body.size() / 2, body.size() - 1}) {
        Answer(2038, std::vector<uint8_t>(body.begin(), body.begin() + long(cut)));
        EXPECT_EQ(Text("name"), "") << cut;
    }
    // Counts larger than the body.
    Answer(2038, HandWrittenCard(1000000));
    Answer(2038, HandWrittenCard(-1));
    EXPECT_EQ(Text("name"), "");
    EXPECT_TRUE(Sent(56000).empty());
}

TEST_F(PlayerInfo, PetsPastSixteenAreReadAndDropped)
{
    SPlayerCardSpec s = Card("bob");
    for (int i = 0; i < 17; ++i) {
        SPetBlock pet;
        pet.id = i;
        pet.name = "p" + std::to_string(i);
        s.pets.push_back(pet);
    }
    s.titles = {{5, 1}};
    CMsg msg = MakePlayerCard(s);
    SPlayerCard card;
    std::string why;
    ASSERT_TRUE(ReadPlayerCard(msg, "me", card, why));
    EXPECT_EQ(card.pets.size(), 16u);
    EXPECT_EQ(card.petCountRead, 17);
    EXPECT_EQ(card.specialTitles[1], 5); // the fields after the pets were read in place
    EXPECT_FALSE(why.empty());
}

TEST_F(PlayerInfo, PartCodesAndEffectFlags)
{
    struct {
        int32_t code;
        int slot;
    } slots[] = {{50, 2}, {151, 1}, {57, 7}, {58, 11}, {66, 19}, {3, 3}, {120, 20}, {21, 21}, {22, -1}, {67, -1}};
    for (const auto& c : slots)
        EXPECT_EQ(WornSlotOfPartCode(c.code), c.slot) << c.code;
    EXPECT_EQ(EffectFlagOfItem(28940), 4);
    EXPECT_EQ(EffectFlagOfItem(910101), 18);
    EXPECT_EQ(EffectFlagOfItem(1), 0);
}

TEST_F(PlayerInfo, ResultNotZeroTellsAndCloses)
{
    Open("bob");
    Answer(2038, {1, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "读取用户信息失败");
    Frames(1000);
    EXPECT_TRUE(m_dlg->IsClosed());
}

} // namespace
} // namespace PlayerInfoTest
