// The status actions, their answers, evolution, the selection buttons and the bubble cycle.
#include "dialog/pet/PetInfoFixture.h"

#include "dialog/DlgControls.h"
#include "system/effect/EffectInstance.h"

namespace PetInfoTest {
namespace {

// Builds the head shared by the answer bodies below: two 32-bit numbers, low byte first. The
// result code goes first except for 11021, which expects it in the second place, so that case
// passes it as the second argument. Tests append any further fields to the returned bytes.
Bytes Result(int32_t code, int32_t second = 0)
{
    Bytes out;
    I32(out, code);
    I32(out, second);
    return out;
}

// The id is sent low byte first, so 0x01020304 becomes 04 03 02 01. Carrying (1) and resting (0)
// add a single byte, while the adventure (3) adds four. The first two clicks send at once, but the
// adventure waits for the OK handler. The carried pet's "takeon" is disabled, yet Click still
// reaches its handler because it raises the event directly.
TEST_F(PetInfo, StatusRequestsCarryOneByteOrFourForTheAdventure)
{
    Open();
    SPet pet;
    pet.id = 0x01020304;
    pet.state = 1;
    pet.power = 100;
    Answer(11011, List({pet}));
    Click("takeon");
    Click("gorest");
    Click("goRisk");
    EXPECT_EQ(NoticeText(), "确定要让伙伴外出探宝吗？（每次探宝需耗费30分钟） ");
    m_dlg->OnGoRiskConfirm(CPetInfoDlg::kAnswerOk);
    const auto sent = Sent(11006);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Bytes{0x04, 0x03, 0x02, 0x01, 0x01}));
    EXPECT_EQ(sent[1], (Bytes{0x04, 0x03, 0x02, 0x01, 0x00}));
    EXPECT_EQ(sent[2], (Bytes{0x04, 0x03, 0x02, 0x01, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(FlagOf(11006), 1);
}

// The baby and its value are given non-default contents first, so that the reset to null and -1
// can be observed. Code 0 is the granted case.
TEST_F(PetInfo, AGrantedStatusChangeAsksForTheListAndDropsTheBaby)
{
    Open();
    SPet pet;
    Answer(11011, List({pet}));
    Own().m_pBaby = new CBabyInfo;
    Own().m_babyValue = 5;
    Answer(11007, Result(0));
    ASSERT_EQ(Sent(11010).size(), 1u);
    EXPECT_EQ(FlagOf(11010), 1);
    EXPECT_EQ(Own().m_pBaby, nullptr);
    EXPECT_EQ(Own().m_babyValue, -1);
}

// Every row opens a new dialog and needs a pet in the list before its answer arrives. Neighbouring
// rows expect different texts, so a notice left from the row before cannot satisfy the next one.
// Keep that when adding rows.
TEST_F(PetInfo, RefusedAnswersShowTheirTexts)
{
    struct SCase {
        uint16_t id;
        Bytes body;
        const char* text;
    };
    Bytes renew = Result(0, 4); // 11021 puts the result second
    const SCase cases[] = {
        {11007, Result(-2), "已有伙伴在探险，不能再携带其他伙伴"},
        {11007, Result(-9), "处于饥饿的伙伴不能探险"},
        {11007, Result(-20), "未知错误。"},
        {11003, Result(-3), "数据库错误"},
        {11003, Result(5), "未知错误。"},
        {11021, renew, "钱不够! "},
        {11025, Result(2), "伙伴已过期，请续费后再进化"},
    };
    for (const SCase& c : cases) {
        Open();
        SPet pet;
        Answer(11011, List({pet}));
        Answer(c.id, c.body);
        EXPECT_EQ(NoticeText(), c.text) << c.id;
    }
}

// The third number is the amount taken, and it is subtracted although the code is a refusal: 1000
// - 300 leaves 700.
TEST_F(PetInfo, APaymentAnswerTakesTheCoinsInEveryCase)
{
    Open();
    Own().m_mCoins = 1000;
    Bytes body = Result(-1, 0);
    I32(body, 300);
    Answer(11001, body);
    EXPECT_EQ(NoticeText(), "M币不够");
    EXPECT_EQ(Own().m_mCoins, 700);
}

// The confirmed renewal sends only the four-byte pet id. In the answer the result is the second
// number and the third is the gain quoted in the notice, here 12. The follow-up list request
// carries flag 0, unlike the one made on opening, which carries 1.
TEST_F(PetInfo, ARenewalOffersThePriceAndGoesThroughTheGuard)
{
    Open();
    SPet pet;
    pet.id = 5;
    pet.name = "豆豆";
    pet.species = 1000003;
    pet.stage = 0;
    pet.expired = 1;
    Answer(11011, List({pet}));
    ASSERT_TRUE(Visible("xufei"));
    Click("xufei");
    EXPECT_EQ(NoticeText(), "您的伙伴已到期，花费5300M币，就能永久拥有伙伴豆豆!");
    m_dlg->OnRenewPetConfirm(CPetInfoDlg::kAnswerOk);
    ASSERT_EQ(Sent(11020).size(), 1u);
    EXPECT_EQ(Sent(11020)[0], (Bytes{5, 0, 0, 0}));
    Bytes granted = Result(0, 0);
    I32(granted, 12);
    Answer(11021, granted);
    EXPECT_EQ(NoticeText(), "续费成功\n(本次续费使您获得12知名度)");
    EXPECT_EQ(FlagOf(11010), 0);
    EXPECT_EQ(FlagOf(2000), 1);
}

// The fee panel locks the main window until it is answered. The granted answer adds one byte after
// the two numbers, the new stage, which is written into the player's pet entry. The waiting notice
// is gone once frames have run, so the last check needs Frames first.
TEST_F(PetInfo, EvolutionAsksTheFeeWaitsAndPlaysItsEffect)
{
    Open();
    SPet pet;
    pet.id = 3;
    pet.species = 1000122;
    pet.stage = 1;
    pet.level = 20;
    Answer(11011, List({pet}));
    ASSERT_TRUE(Enabled("elevel1"));
    Click("elevel1");
    EXPECT_EQ(Text("labelevolution"), "伙伴进化需要500M币，确定要进化吗？");
    EXPECT_TRUE(Visible("maonv2"));
    EXPECT_FALSE(Enabled("PetInfo"));
    Click("evolutionok");
    ASSERT_EQ(Sent(11024).size(), 1u);
    EXPECT_EQ(Sent(11024)[0], (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(NoticeText(), "请稍候……");
    Bytes granted = Result(0, 0);
    U8(granted, 2);
    Answer(11025, granted);
    EXPECT_EQ(Own().m_pets[0]->m_stage, 2);
    EXPECT_EQ(m_dlg->GetEvolutionEffect().GetEffectId(), 78);
    EXPECT_EQ(m_dlg->GetEvolutionEffect().GetPosition().x, -35);
    EXPECT_EQ(m_dlg->GetEvolutionEffect().GetScale().z, 50);
    EXPECT_FALSE(Enabled("elevel1"));
    EXPECT_EQ(FlagOf(2086), 0);
    EXPECT_EQ(m_effects, (std::vector<int>{150}));
    Frames(200);
    EXPECT_EQ(Notice(), nullptr);
}

// Code 9 has no text of its own, but the waiting notice must still go away, or the player would be
// left behind it.
TEST_F(PetInfo, AnEvolutionAnswerWithAnUnknownCodeEndsTheWait)
{
    Open();
    SPet pet;
    pet.species = 1000120;
    pet.level = 25;
    Answer(11011, List({pet}));
    Click("elevel1");
    Click("evolutionok");
    ASSERT_EQ(NoticeText(), "请稍候……");
    Answer(11025, Result(9));
    Frames(200);
    EXPECT_EQ(Notice(), nullptr);
}

// With three pets the selection runs from 0 to 2: prev from 0 gives 2, and next from 2 gives 0.
// Control names count from 1, so selection 2 is shown by "PetShow3".
TEST_F(PetInfo, PrevAndNextWrapAndDoNothingWithoutAPet)
{
    Open();
    Click("prev");
    Click("next");
    EXPECT_EQ(m_dlg->GetSelected(), 0);
    SPet a, b, c;
    a.id = 1, b.id = 2, c.id = 3;
    Answer(11011, List({a, b, c}));
    Click("prev");
    EXPECT_EQ(m_dlg->GetSelected(), 2);
    EXPECT_TRUE(Visible("PetShow3"));
    EXPECT_FALSE(Visible("PetShow1"));
    Click("next");
    EXPECT_EQ(m_dlg->GetSelected(), 0);
}

// One cycle is followed by the clock: hunger is read at 36 s, mood at 66 s, and by 69 s a new
// cycle has cleared the text.
TEST_F(PetInfo, TheBubbleSpeaksOfHungerAndMood)
{
    struct SCase {
        int16_t hunger, mood;
        const char* at36s; // text at 36 s ("" none)
        const char* at66s;
    };
    // The last two rows hold values that stay silent: hunger 41 and 90, mood 30 and 70. The mood
    // limits are strict, so 30 is not yet unhappy and 70 is not yet happy.
    const SCase cases[] = {
        {0, 100, "主人，我好饿啊!\n去商城给我买点吃的好吗~ ", "心情真好，\n亲爱的主人，么么~"},
        {95, 10, "吃的好撑，好满足啊！\n主人你真好~", "不开心！\n我要跳宠舞模式啦~ "},
        {41, 30, "", ""},
        {90, 70, "", ""},
    };
    for (const SCase& c : cases) {
        // A carried pet when the dialog is made starts the cycle then; opening takes 1200 ms.
        delete Own().m_pets[0];
        // The entry is replaced before Open because the dialog looks for a carried pet while it is
        // being made. The count must be 1 as well for the entry to belong to the table.
        Own().m_pets[0] = new CPetInfo;
        Own().m_pets[0]->m_isOut = 1;
        Own().m_petCount = 1;
        Open();
        SPet pet;
        pet.state = 1;
        pet.hunger = c.hunger;
        pet.mood = c.mood;
        Answer(11011, List({pet}));
        // Dropping what was recorded so far leaves only the effects of this cycle for the exact
        // comparison below.
        m_effects.clear();
        bool bubble = false;
        // Starts at 1200 because Open has used that much of the cycle; 87 steps of 400 ms then end
        // at 36000. The bubble is sampled after every step, so it counts as seen even if it is
        // hidden again by the end.
        for (int t = 1200; t < 36000; t += 400) {
            Frames(400);
            bubble |= Visible("Bubble");
        }
        EXPECT_EQ(Text("labeltext"), c.at36s) << c.hunger;
        EXPECT_EQ(bubble, *c.at36s != 0) << c.hunger;
        Frames(30000);
        EXPECT_EQ(Text("labeltext"), c.at66s) << c.mood;
        // Mood above 70 plays effect 140 and mood below 30 plays 141, once each. Hunger lines play
        // none, so a row with a middle mood expects an empty list.
        const std::vector<int> effects = c.mood > 70 ? std::vector<int>{140} : c.mood < 30 ? std::vector<int>{141} : std::vector<int>{};
        EXPECT_EQ(m_effects, effects) << c.mood;
        Frames(3000);
        EXPECT_EQ(Text("labeltext"), "") << "a new cycle";
        EXPECT_FALSE(Visible("Bubble"));
    }
}

// Species 1000158 at stage 0 is a monster whose list carries a minutes field after the pets. A
// value of 0 means the time is already up: the countdown does not run and the gift button is
// enabled.
TEST_F(PetInfo, TheCarryCountdownTicksDownAndStopsAtZero)
{
    Open();
    SPet monster;
    monster.species = 1000158;
    monster.stage = 0;
    Answer(11011, List({monster}, {100}));
    Frames(20);
    EXPECT_EQ(Text("lblGift"), "100:00"); // minutes are not capped
    Answer(11011, List({}));              // an empty list stops it; the window stays hidden
    EXPECT_FALSE(m_dlg->IsCountdownRunning());
    Open();
    Answer(11011, List({monster}, {0}));
    Frames(50);
    EXPECT_FALSE(m_dlg->IsCountdownRunning());
    EXPECT_TRUE(Enabled("btnGiftCounter"));
    EXPECT_EQ(Text("lblGift"), "00:00");
}

// The body is a level byte, four bytes of experience and three 16-bit values, 11 bytes in all.
// State 1 matters, since the status is written through the carried pet's pointer, which only a
// carried pet sets.
TEST_F(PetInfo, TheOwnPetStatusGoesIntoTheCarriedPet)
{
    Open();
    SPet pet;
    pet.state = 1;
    Answer(11011, List({pet}));
    Bytes status;
    U8(status, 21);
    I32(status, 500);
    I16(status, 10);
    I16(status, 80);
    I16(status, 33);
    Answer(11019, status);
    const CPetInfo& carried = *Own().m_pCurrentPet;
    EXPECT_EQ(carried.m_level, 21);
    EXPECT_EQ(carried.m_exp, 500u);
    EXPECT_EQ(carried.m_hunger, 10);
    EXPECT_EQ(carried.m_mood, 80);
    EXPECT_EQ(carried.m_value2, 33);
    EXPECT_EQ(Text("level"), "level:21");
    // Ten of the 11 bytes remain, so the last 16-bit value is incomplete and the update must
    // report false.
    Bytes cut(status.begin(), status.end() - 1);
    CMsg msg(11019, cut.data(), cut.size());
    EXPECT_FALSE(UpdateOwnPetStatus(&msg));
    EXPECT_EQ(carried.m_value2, 33);
}

} // namespace
} // namespace PetInfoTest

namespace PetInfoTest {
namespace {

TEST_F(PetInfo, AnotherDialogsLayoutInTheLayerLeavesTheDeletedControlsAlone)
{
    Open();
    SPet pet;
    pet.state = 1;
    Answer(11011, List({pet}));
    // An overlay dialog loads its layout into the dialog layer, deleting this one's controls.
    LoadDialogLayout("logindlg\\QiutDlg.xml");
    // Runs the dialog's frame work while the controls it was built on no longer exist; it must not
    // reach them through old pointers.
    Frames(100);
    pet.id = 2;
    Answer(11011, List({pet}));
    EXPECT_EQ(Own().m_pets[0]->m_id, 2);
    // Closing and the frames after it must also cope with the missing controls.
    m_dlg->Close();
    Frames(100);
}

} // namespace
} // namespace PetInfoTest
