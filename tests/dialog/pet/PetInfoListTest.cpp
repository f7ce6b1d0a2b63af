// The pet list (11011) and the information window: selection, time fields, countdown, tips, bars,
// state marks and digits, written byte by byte.
#include "dialog/pet/PetInfoFixture.h"

namespace PetInfoTest {
namespace {

// Builds the dialog by hand, since Open would clear the very request being checked. The first Run
// sends nothing; the request has an empty body.
TEST_F(PetInfo, ShowingAsksForTheListWithFlagOne)
{
    m_dlg = std::make_unique<CPetInfoDlg>();
    m_dlg->Run();
    EXPECT_TRUE(Sent(11010).empty()) << "asked for once the opening effects have ended";
    Frames(1200);
    ASSERT_EQ(Sent(11010).size(), 1u);
    EXPECT_TRUE(Sent(11010)[0].empty());
    EXPECT_EQ(FlagOf(11010), 1);
}

// With no pets the dialog asks for 2000 with flag 0 and for 11014 with flag 1. "takeon" stays
// visible but disabled, while the name is hidden.
TEST_F(PetInfo, AnEmptyListClearsTheWindowAndAsksForTheRecordAndTheBag)
{
    Open();
    Answer(11011, List({}));
    EXPECT_EQ(Own().m_petCount, 0);
    EXPECT_EQ(Own().m_pCurrentPet, nullptr);
    ASSERT_EQ(Sent(2000).size(), 1u);
    EXPECT_EQ(FlagOf(2000), 0);
    ASSERT_EQ(Sent(11014).size(), 1u);
    EXPECT_EQ(FlagOf(11014), 1);
    EXPECT_FALSE(Visible("petname"));
    EXPECT_FALSE(Enabled("takeon"));
    EXPECT_TRUE(Visible("takeon"));
}

// State 1 makes the pet the player's current one and turns the bubble on. "takeon" is disabled
// because the pet is already carried, and prev and next have nothing to move to.
TEST_F(PetInfo, OnePetHidesPrevAndNextAndBecomesTheCarriedPet)
{
    Open();
    SPet pet;
    pet.id = 77;
    pet.name = "小白";
    pet.state = 1;
    pet.level = 12;
    Answer(11011, List({pet}));
    EXPECT_FALSE(Visible("prev"));
    EXPECT_FALSE(Visible("next"));
    ASSERT_NE(Own().m_pCurrentPet, nullptr);
    EXPECT_EQ(Own().m_currentPetId, 77);
    EXPECT_EQ(Own().m_maxPetLevel, 12);
    EXPECT_EQ(Text("petname"), "小白");
    EXPECT_EQ(Text("level"), "level:12");
    EXPECT_TRUE(Visible("xiedaiing"));
    EXPECT_FALSE(Enabled("takeon"));
    EXPECT_TRUE(m_dlg->IsBubbleEnabled());
    ASSERT_EQ(Sent(11014).size(), 1u);
    EXPECT_EQ(FlagOf(11014), 1);
}

// The carried pet is taken only when the selected entry is empty: from 5 the selection moves to
// index 2, where c is. With nobody carried, even the empty entry 7 stays selected.
TEST_F(PetInfo, TheSelectionStaysOnAPetAndMovesToTheCarriedOneFromAnEmptyEntry)
{
    Open();
    SPet a, b, c;
    a.id = 1, b.id = 2, c.id = 3;
    m_dlg->SetSelected(1);
    Answer(11011, List({a, b, c})); // all resting: the selected entry holds a pet and stays
    EXPECT_EQ(m_dlg->GetSelected(), 1);
    m_dlg->SetSelected(5);
    c.state = 1;
    Answer(11011, List({a, b, c})); // entry 5 is empty: the carried pet is taken
    EXPECT_EQ(m_dlg->GetSelected(), 2);
    m_dlg->SetSelected(7);
    c.state = 0;
    Answer(11011, List({a, b, c})); // no carried pet: the selection stays
    EXPECT_EQ(m_dlg->GetSelected(), 7);
}

// The adventurer needs one time field and the stage 0 monster another, so {7, 5} gives an
// adventure time of 7 and 5 * 60000 = 300000 ms.
TEST_F(PetInfo, TheAdventureTimeComesBeforeTheCarryMinutesAndASetCountdownIsKept)
{
    Open();
    SPet adventurer, monster;
    adventurer.state = 3;
    monster.id = 2;
    monster.species = 1000150;
    monster.stage = 0;
    Answer(11011, List({adventurer, monster}, {7, 5}));
    EXPECT_EQ(m_dlg->GetAdventureTime(), 7);
    EXPECT_EQ(m_dlg->GetCountdown(), 5u * 60000u);
    EXPECT_TRUE(m_dlg->IsCountdownRunning());
    EXPECT_TRUE(Visible("win_gift_counter"));
    Frames(2000);
    const uint32_t running = m_dlg->GetCountdown();
    EXPECT_LT(running, 5u * 60000u);
    // The adventure time follows the new list, but the 30 minutes are ignored while the countdown
    // runs. Otherwise each refreshed list would restart it.
    Answer(11011, List({adventurer, monster}, {6, 30}));
    EXPECT_EQ(m_dlg->GetAdventureTime(), 6);
    EXPECT_EQ(m_dlg->GetCountdown(), running);
    EXPECT_TRUE(m_dlg->IsCountdownRunning());
}


TEST_F(PetInfo, ThePetTable)
{
    // A null tip means that the row does not check it.
    struct SCase {
        const char* what;
        SPet pet;
        std::vector<const char*> shown, hidden;
        const char* tip;       // of PetTip
        const char* hungerTip; // of the hunger bar shown
    };
    // Applies one change to a default pet, so each row names only what differs from a resting pet
    // with hunger 50.
    auto pet = [](auto change) {
        SPet p;
        change(p);
        return p;
    };
    // The hunger rows sit on the limits: 29 uses the second bar and 30 the first, though both
    // still read as hungry, and 90 already reads as overfull. An expiry in 2031 shows as permanent
    // while 1 January 2030 shows as a date. An expired monster offers no renewal, unlike an
    // expired pet, and an unknown state shows no mark at all.
    const SCase cases[] = {
        {"permanent", pet([](SPet& p) { p.expiry = "2031年1月1日"; }), {"resting"}, {"guoqi"}, "到期日期：永久", "暂时不饿"},
        {"dated", pet([](SPet& p) { p.expiry = "2030年1月1日"; }), {}, {}, "到期日期：2030年1月1日", "暂时不饿"},
        {"hunger 29", pet([](SPet& p) { p.hunger = 29; }), {"pro_hunger2"}, {"pro_hunger"}, nullptr, "饥饿"},
        {"hunger 30", pet([](SPet& p) { p.hunger = 30; }), {"pro_hunger"}, {"pro_hunger2"}, nullptr, "饥饿"},
        {"hunger 90", pet([](SPet& p) { p.hunger = 90; }), {"pro_hunger"}, {"pro_hunger2"}, nullptr, "吃得很撑"},
        {"expired monster", pet([](SPet& p) { p.species = 1000145, p.stage = 0, p.expired = 1; }), {"guoqi"}, {"xufei", "resting"}, nullptr, nullptr},
        {"expired pet", pet([](SPet& p) { p.expired = 1; }), {"guoqi", "xufei"}, {"resting"}, nullptr, nullptr},
        {"away", pet([](SPet& p) { p.state = 2; }), {"claim", "yiqi"}, {"PetShow1"}, nullptr, nullptr},
        {"state 9", pet([](SPet& p) { p.state = 9; }), {}, {"xiedaiing", "resting", "risking", "guoqi", "petbeaway"}, nullptr, nullptr},
    };
    for (const SCase& c : cases) {
        Open();
        // Species 1000145 to 1000167 are the monsters, whose list is given a minutes field after
        // the pets.
        Answer(11011, c.pet.species >= 1000145 && c.pet.species <= 1000167 ? List({c.pet}, {10}) : List({c.pet}));
        for (const char* name : c.shown)
            EXPECT_TRUE(Visible(name)) << c.what << ": " << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(Visible(name)) << c.what << ": " << name;
        if (c.tip)
            EXPECT_EQ(Tip("PetTip"), c.tip) << c.what;
        // Chooses the bar by the same limit of 30 that decides which one is shown.
        if (c.hungerTip)
            EXPECT_EQ(Tip(c.pet.hunger >= 30 ? "pro_hunger" : "pro_hunger2"), c.hungerTip) << c.what;
    }
}

// Level 10 needs 204 experience, so 102 fills 50 percent. Hunger 140 is capped at 100, and mood 20
// goes to the second mood bar. State 3 is why the list must end with an adventure time.
TEST_F(PetInfo, AnAdventureShowsRecallAndTheBars)
{
    Open();
    SPet pet;
    pet.state = 3;
    pet.level = 10;
    pet.exp = 102; // 102 of 204
    pet.hunger = 140;
    pet.mood = 20;
    pet.power = 60;
    Answer(11011, List({pet}, {7}));
    EXPECT_TRUE(Visible("callback"));
    EXPECT_TRUE(Visible("risking"));
    EXPECT_FALSE(Visible("goRisk"));
    EXPECT_EQ(BarPos("pro_exp"), 50);
    EXPECT_EQ(BarPos("pro_hunger"), 100);
    EXPECT_EQ(BarPos("pro_happy2"), 20);
    EXPECT_TRUE(Visible("pro_happy2"));
    EXPECT_EQ(BarPos("pro_pow"), 60);
}

// Pets 17 and 18 must still be read in full although they are not stored; otherwise their bytes
// would be taken for the time field. The state of a dropped pet also still decides that an
// adventure time follows.
TEST_F(PetInfo, PetsPastTheSixteenthAreDroppedAndTheTimeFieldsStayInPlace)
{
    Open();
    std::vector<SPet> pets(18);
    for (int i = 0; i < 18; ++i)
        pets[size_t(i)].id = i + 1;
    pets[17].state = 3; // the adventurer lies past the table: its time field is still there
    Answer(11011, List(pets, {42}));
    EXPECT_EQ(Own().m_petCount, 16);
    EXPECT_EQ(Own().m_pets[15]->m_id, 16);
    EXPECT_EQ(m_dlg->GetAdventureTime(), 42);
}

// Nothing may be stored until the whole list has been read.
TEST_F(PetInfo, AListThatEndsEarlyChangesNothingAndGivesInputBack)
{
    Open();
    SPet pet;
    pet.id = 9;
    Answer(11011, List({pet}));
    Bytes cut = List({pet, pet});
    // Removes three of the four bytes of the second pet's last number, so the first pet is
    // complete but the list is not.
    cut.resize(cut.size() - 3);
    Answer(11011, cut);
    EXPECT_EQ(Own().m_petCount, 1);
    EXPECT_EQ(Own().m_pets[0]->m_id, 9);
    // A count of 200 with no pets behind it: the count alone must not change the table.
    Bytes huge = {200};
    Answer(11011, huge);
    EXPECT_EQ(Own().m_petCount, 1);
}

// A terminator leaves 15 bytes for text. Fourteen letters fit, and the fifteenth byte would be
// half of a two-byte character, so the cut falls after the letters.
TEST_F(PetInfo, LongNamesAreCutOnACharacter)
{
    Open();
    SPet pet;
    pet.name = std::string("abcdefghijklmn") + "\xC4\xE3\xC4\xE3"; // 18 bytes for a 16-byte field
    Answer(11011, List({pet}));
    EXPECT_STREQ(Own().m_pets[0]->m_name, "abcdefghijklmn");
}

} // namespace
} // namespace PetInfoTest
