// The shared house's residents on the starter set with a recording network client: the residents
// built from the session's records with their plates, the server's changes by its bytes (13057,
// 2141, 4093, 13081, 14006, 17013, the companions and the outing), and the player menu: a click
// on a resident queued, the menu's items pressed with the mouse and the requests byte by byte.
#include "CohabitResidentsFixture.h"

namespace cohabit_residents_test {

TEST_F(CohabitResidents, BothResidentsStandWithTheirPlatesAndBubbles)
{
    Enter();
    for (int i = 0; i < 2; ++i) {
        CRoomAvatar* avatar = state->GetResident(i);
        ASSERT_NE(avatar, nullptr) << i;
        const SHousePlate& p = state->GetPlate(i);
        ASSERT_NE(p.panel, nullptr);
        EXPECT_TRUE(p.panel->IsVisible()) << i;
        EXPECT_EQ(p.name->GetText(), i == 0 ? "新舞者" : "小舞");
        // The arrow marks the own resident only.
        EXPECT_EQ(p.arrow->IsVisible(), i == 0);
        EXPECT_EQ(state->GetChatSeats().avatars[i], avatar);
        // The blue bubble for the man, the red one for the woman, bound to the avatar.
        EXPECT_EQ(state->GetCurrentBubble(i), state->GetBubble(i, i == 0 ? 0 : 1));
        EXPECT_EQ(avatar->GetChatInput(), state->GetCurrentBubble(i));
    }
    // The own resident at its start spot; the other too, on resident 1's, since the spot its
    // record holds (40, 0, 10) was not said in this house.
    EXPECT_FLOAT_EQ(state->GetResident(0)->m_vPos.x, -148.0f);
    EXPECT_FLOAT_EQ(state->GetResident(0)->m_vPos.z, -33.0f);
    EXPECT_FLOAT_EQ(state->GetResident(1)->m_vPos.x, -30.0f);
    EXPECT_FLOAT_EQ(state->GetResident(1)->m_vPos.z, 1.0f);
    EXPECT_EQ(state->GetResident(0)->m_bCameraFollow, 1);
    EXPECT_EQ(state->GetResident(1)->m_bCameraFollow, 0);
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(state->GetPlate(1).level)->GetText(), "LV: 30");
}

// The idle a resident plays again: flag 0 only while flag 7 is clear, 17 before 18 (the build's
// order puts 18 first), 3 before 2, none at all category 0.
TEST(CohabitResidentIdle, TheCategoryOfTheFirstSetFlag)
{
    const struct {
        std::vector<int> flags;
        uint32_t category;
    } cases[] = {{{}, 0},          {{0}, 45},         {{0, 7}, 0},       {{0, 7, 9}, 46}, {{10, 8}, 102},
                 {{18, 17}, 134},  {{29, 21}, 110},   {{3, 2}, 105},     {{2}, 107},      {{28, 3}, 52},
                 {{16, 15}, 144}};
    for (const auto& c : cases) {
        uint8_t flags[30] = {};
        for (int f : c.flags)
            flags[f] = 1;
        EXPECT_EQ(myhouse::CohabitResidentIdleCategory(flags), c.category) << testing::PrintToString(c.flags);
    }
}

TEST_F(CohabitResidents, OneResidentOnlyLeavesTheOtherPlateHidden)
{
    house.residents[1] = nullptr;
    Enter();
    EXPECT_NE(state->GetResident(0), nullptr);
    EXPECT_EQ(state->GetResident(1), nullptr);
    EXPECT_FALSE(state->GetPlate(1).panel->IsVisible());
    EXPECT_EQ(state->GetChatSeats().avatars[1], nullptr);
}

TEST_F(CohabitResidents, AResidentBuiltTwiceKeepsItsPlate)
{
    partner->m_familyByte = 1;
    partner->m_familyEmblem = 3;
    std::strcpy(partner->m_familyName, "星光");
    Enter();
    const SHousePlate& p = state->GetPlate(1);
    const float at[] = {p.name->m_x, p.name->m_y, p.familyName->m_y, p.familyEmblem->m_x, p.arrow->m_y, p.level->m_x};
    // 13007 builds the entered resident again (the session read its block first).
    house.partnerResident = 1;
    Answer(13007, {});
    const float again[] = {p.name->m_x, p.name->m_y, p.familyName->m_y, p.familyEmblem->m_x, p.arrow->m_y, p.level->m_x};
    for (size_t k = 0; k < std::size(at); ++k)
        EXPECT_FLOAT_EQ(again[k], at[k]) << k;
    EXPECT_NE(state->GetResident(1), nullptr);
}

TEST_F(CohabitResidents, TitlesShowTheirBandAtBuildAndAfter4093)
{
    // The partner is the local player: 4093 still changes the host (resident 0).
    house.ownResident = 1;
    house.residents[0] = partner;
    house.residents[1] = own;
    for (uint8_t title : {20, 40, 60, 100, 120}) {
        partner->m_room.title = title;
        Enter();
        const std::string band = RoomTitleOf(title).text;
        EXPECT_EQ(state->GetPlate(0).title->GetText(), band) << int(title);
        Answer(4093, {0, uint8_t(title == 20 ? 40 : 20)});
        EXPECT_EQ(state->GetPlate(0).title->GetText(), RoomTitleOf(title == 20 ? 40 : 20).text) << int(title);
        EXPECT_EQ(partner->m_room.title, title == 20 ? 40 : 20);
        state->ReleaseResources();
        delete state;
        state = nullptr;
        fx->current = nullptr;
    }
}

TEST_F(CohabitResidents, TheRecordValuesHideTheLevelOfAResidentOnly)
{
    Enter();
    CPlayerInfo seat;
    std::strcpy(seat.m_name, "小舞");
    seat.m_level = 30;
    fx->room->seatPlayers[1] = &seat;
    auto level = [this] { return state->GetPlate(1).level->GetText(); };
    Bytes stranger;
    I32(I32(I32(Str(stranger, "路人"), 1), 0), 0);
    Answer(2141, stranger);
    EXPECT_EQ(level(), "LV: 30");
    Bytes hidden;
    I32(I32(I32(Str(hidden, "小舞"), 1), 0), 0);
    Answer(2141, hidden);
    EXPECT_EQ(level(), "LV: ???");
    EXPECT_EQ(seat.m_room.levelHidden, 1);
    fx->room->seatPlayers[1] = nullptr;
}

TEST_F(CohabitResidents, TheVipBadgeOfLevelSevenShowsItsItemAndAsksForMore)
{
    Enter();
    Bytes level7{1};
    I32(I32(level7, 0), 7);
    Answer(17013, level7);
    EXPECT_EQ(state->GetVipBadge(1), "item 102040");
    EXPECT_EQ(state->GetPlate(1).name->GetTextColor(), 0xFFFFE400u);
    EXPECT_FALSE(state->GetPlate(1).vip->IsDisabled());
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{3077, {}}}));
    // Another level shows nothing and asks nothing; an index past the two is refused.
    net->m_sent.clear();
    Bytes level12{0};
    I32(I32(level12, 0), 12);
    Answer(17013, level12);
    Bytes stranger{2};
    I32(I32(stranger, 0), 3);
    Answer(17013, stranger);
    EXPECT_EQ(state->GetVipBadge(0), "");
    EXPECT_TRUE(net->m_sent.empty());
}

TEST_F(CohabitResidents, TheItemPackOfThePartnerIsTheLocalPlayersToo)
{
    Enter();
    Answer(14006, [] { Bytes b{1, 1}; return I32(b, 101314); }());
    EXPECT_TRUE(state->IsPackShown(1));
    EXPECT_EQ(state->GetPlateMode(1), 1);
    EXPECT_EQ(own->m_room.heldItemFlag, 1);
    EXPECT_EQ(own->m_room.heldItem, 101314);
    EXPECT_FALSE(state->GetPlate(1).name->IsVisible());
    Answer(14006, [] { Bytes b{1, 0}; return I32(b, 0); }());
    EXPECT_FALSE(state->IsPackShown(1));
    EXPECT_TRUE(state->GetPlate(1).name->IsVisible());
    EXPECT_EQ(own->m_room.heldItemFlag, 0);
}

TEST_F(CohabitResidents, TheRedressSetsTheHouseFlagsAndKeepsThePets)
{
    Enter();
    // Body: index 1, skin 2, size 1, four values, three items.
    Bytes b{1, 2, 1};
    for (int32_t v : {5, 6, 7, 8})
        I32(b, v);
    I32(b, 3);
    for (int32_t id : {27738, 27693, 20003})
        I32(b, id);
    Answer(13057, b);
    EXPECT_EQ(partner->m_itemFlags[17], 1);
    EXPECT_EQ(partner->m_itemFlags[25], 1);
    EXPECT_EQ(partner->m_room.values6to9[3], 8);
    EXPECT_EQ(partner->m_bodyVariant, 2);
    // A count past the body changes nothing.
    Bytes cut{1, 0, 0};
    for (int32_t v : {0, 0, 0, 0, 1000})
        I32(cut, v);
    Answer(13057, cut);
    EXPECT_EQ(partner->m_itemFlags[17], 1);
}

TEST_F(CohabitResidents, ThePetCompanionsAndTheOuting)
{
    CPetInfo* owned = new CPetInfo;
    owned->m_id = 41;
    owned->m_kind = 1000120;
    own->m_pets[0] = owned;
    Enter();
    // 13058 -1 for the partner: the own record keeps its owned pet.
    Bytes none{1};
    I32(none, -1);
    Answer(13058, none);
    EXPECT_EQ(own->m_pets[0], owned);
    EXPECT_EQ(partner->m_pCurrentPet, nullptr);
    // A spirit of kind 12 stands in the scene, kind 5 leaves it.
    Answer(56017, {1, 12});
    EXPECT_EQ(partner->m_angelKind, 12);
    Answer(56017, {1, 5});
    EXPECT_EQ(partner->m_angelKind, 5);
    if (CAvatarModel* spirit = state->GetResident(1)->GetSpiritModel())
        EXPECT_EQ(spirit->GetParent(), nullptr);
    // Two items and 150 G: the third place is the bag of 101 to 200, the money counted.
    const int32_t coins = own->m_gCoins;
    Bytes outing;
    for (int32_t v : {0, 1, 2, 3001, 3002, 150})
        I32(outing, v);
    Answer(11013, outing);
    EXPECT_TRUE(state->IsOutingPending());
    EXPECT_EQ(state->GetPendingOutingValue(0), 3);
    EXPECT_EQ(state->GetPendingOutingValue(3), 1090901);
    EXPECT_EQ(own->m_gCoins, coins + 150);
    EXPECT_EQ(Sent().back().first, 2000);
    // Commands past the twelve and names of neither resident are refused.
    Bytes command;
    I32(Str(command, "路人"), 0);
    command.push_back(3);
    Answer(13068, command);
    Answer(11029, [] { Bytes b; I32(b, 0); b.push_back(12); return b; }());
}

// 13026: the other resident's walk goes into her record and onto her avatar (walking from the
// given spot, then stopping at the next); her next build stands her where the server said. The
// own resident's echo, an index past the two and a cut body move nobody.
TEST_F(CohabitResidents, TheOtherResidentWalksAsTheServerSays)
{
    Enter();
    auto walk = [](uint8_t index, uint8_t direction, uint8_t mode, float x, float y, float z) {
        Bytes b{index, direction, mode};
        Put(b, &x, 4);
        Put(b, &y, 4);
        Put(b, &z, 4);
        return b;
    };
    CRoomAvatar* other = state->GetResident(1);
    Answer(13026, walk(1, 3, 0, 10.0f, 1.0f, 20.0f));
    EXPECT_EQ(house.movingResident, 1);
    EXPECT_EQ(partner->m_room.seat.walkDirection, 3);
    EXPECT_EQ(partner->m_room.seat.walking, 0);
    EXPECT_FLOAT_EQ(partner->m_room.seat.z, 20.0f);
    EXPECT_EQ(other->m_bWalking, 1);
    EXPECT_FLOAT_EQ(other->m_vPos.x, 10.0f);
    EXPECT_FLOAT_EQ(other->m_vPos.z, 20.0f);
    Answer(13026, walk(1, 3, 1, 30.0f, 1.0f, 20.0f));
    EXPECT_EQ(partner->m_room.seat.walking, 1);
    EXPECT_FLOAT_EQ(partner->m_room.seat.x, 30.0f);
    // Built again (13007), she stands where the last walk left her record.
    house.partnerResident = 1;
    Answer(13007, {});
    EXPECT_FLOAT_EQ(state->GetResident(1)->m_vPos.x, 30.0f);
    // The own echo, resident 2 and a cut body change nothing.
    const float ownX = state->GetResident(0)->m_vPos.x;
    house.movingResident = 0;
    for (const Bytes& b : {walk(0, 1, 0, 99.0f, 1.0f, 99.0f), walk(2, 1, 0, 99.0f, 1.0f, 99.0f), Bytes{1, 1, 0, 0}}) {
        Answer(13026, b);
        EXPECT_FLOAT_EQ(state->GetResident(0)->m_vPos.x, ownX);
        EXPECT_FLOAT_EQ(partner->m_room.seat.x, 30.0f);
    }
    EXPECT_EQ(house.movingResident, 0);
}

// A walk of a paired resident ends the pair on both sides first.
TEST_F(CohabitResidents, AWalkDissolvesAPair)
{
    Enter();
    for (int i = 0; i < 2; ++i)
        state->GetResident(i)->SetPaired();
    state->DissolvePair(0); // a pair that was never noted clears the one side only
    EXPECT_EQ(state->GetResident(0)->m_nPaired, 0);
    EXPECT_EQ(state->GetResident(1)->m_nPaired, 1);
    float at[3] = {5.0f, 1.0f, 5.0f};
    Bytes b{1, 0, 1};
    Put(b, at, 12);
    Answer(13026, b);
    EXPECT_EQ(state->GetResident(1)->m_nPaired, 0);
    EXPECT_EQ(state->GetPairedResident(1), -1);
}

// The own emote and prop action start on the own resident when the answer grants them; the
// broadcasts start them on the resident they name (prop action 100 is action 0); a refusal and an
// index past the two start nothing.
TEST_F(CohabitResidents, EmotesAndPropActionsStartOnTheirResident)
{
    const struct {
        uint16_t id;
        Bytes body;
        int resident; // -1: nobody
    } cases[] = {
        {3035, [] { Bytes b; I32(b, 0); b.push_back(3); return b; }(), 0},
        {3035, [] { Bytes b; I32(b, -1); b.push_back(3); return b; }(), -1},
        {13072, {1, 5}, 1},
        {13072, {2, 5}, -1},
        {3041, [] { Bytes b; I32(b, 0); b.push_back(100); return b; }(), 0},
        {13069, {1, 17}, 1},
        {13069, {1}, -1},
    };
    for (const auto& c : cases) {
        Enter();
        Answer(c.id, c.body);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(state->GetResident(i)->m_bActionRunning, i == c.resident ? 1 : 0)
                << c.id << " resident " << i << " case resident " << c.resident;
        state->ReleaseResources();
        delete state;
        fx->current = nullptr;
        state = nullptr;
    }
}

// The worn prop of slot 8 that keeps a resident off the sofa or the bed: the house's mount list
// (27693 one of them), 29973 for the sofa only, the tail's bed wording like the others.
TEST(CohabitSeats, TheWornPropsThatForbidTheSofaOrTheBed)
{
    const struct {
        int32_t prop;
        bool sofa;
        const char* text;
    } cases[] = {{29973, true, "请先卸下坐骑，再坐沙发吧"},  {29973, false, nullptr},
                 {27693, false, "请先卸下坐骑，再躺上床吧"},  {28480, true, "请先卸下坐骑，再坐沙发吧"},
                 {910100, false, "请先卸下尾巴，再躺上床吧"}, {17537, true, "请先卸下筋斗云，再坐沙发吧"},
                 {27684, false, "请先卸下飞行扫把，再躺上床吧"}, {23269, true, "请先卸下跷跷板，再坐沙发吧"},
                 {23314, false, "请先卸下气球，再躺上床吧"},   {20003, true, nullptr}};
    for (const auto& c : cases) {
        const char* got = H::SeatRefusal(c.prop, c.sofa);
        EXPECT_EQ(std::string(got ? got : "-"), std::string(c.text ? c.text : "-")) << c.prop << " sofa " << c.sofa;
    }
    // Scene 41's first seats stand up at (-255, 0, -13) here; the others as in the house room.
    const plat::math::Vector3 up = H::CohabitStandUpPlace(41, 1);
    EXPECT_FLOAT_EQ(up.x, -255.0f);
    EXPECT_FLOAT_EQ(up.z, -13.0f);
    EXPECT_FLOAT_EQ(H::CohabitStandUpPlace(40, 2).x, -264.0f);
}

// The own request and the server's seat: a prop of the list refuses with its notice, the bed
// asks with 0, a second click while seated and a held arrow ask nothing; a refused seat lets the
// player stand; seat 2 of scene 40 puts the player at (-239, 0, 67) facing -90 with the prop
// flags off, and standing up goes to (-264, 0, 2) with 13077 and the flags back.
TEST_F(CohabitResidents, TheOwnResidentSitsAndStandsUp)
{
    own->m_wornItems[8] = 29973;
    Enter();
    state->RequestSeat(true);
    EXPECT_TRUE(Sent().empty()) << "the sofa is refused";
    state->RequestSeat(false);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13075, {0, 0, 0, 0}}));
    EXPECT_TRUE(state->IsResidentSeated(0));
    state->RequestSeat(false);
    EXPECT_EQ(Sent().size(), 1u) << "already seated";
    // Refused: the player does not sit.
    Answer(13076, [] { Bytes b; I32(b, -2); return b; }());
    EXPECT_FALSE(state->IsResidentSeated(0));
    state->SetHeldDirection(1);
    state->RequestSeat(false);
    EXPECT_EQ(Sent().size(), 1u) << "an arrow is held";
    state->SetHeldDirection(-1);
    state->RequestSeat(false);
    ASSERT_EQ(Sent().size(), 2u);
    CRoomAvatar* avatar = state->GetResident(0);
    avatar->m_byCostume[9] = 1;
    Answer(13076, [] { Bytes b; I32(b, 0); b.push_back(2); return b; }());
    EXPECT_EQ(state->GetOwnSeat(), 2);
    EXPECT_FLOAT_EQ(avatar->m_vPos.x, -239.0f);
    EXPECT_FLOAT_EQ(avatar->m_vPos.z, 67.0f);
    EXPECT_FLOAT_EQ(avatar->m_fHeading, -90.0f);
    EXPECT_EQ(avatar->m_byCostume[9], 0);
    state->StandUp();
    EXPECT_FALSE(state->IsResidentSeated(0));
    EXPECT_FLOAT_EQ(avatar->m_vPos.x, -264.0f);
    EXPECT_FLOAT_EQ(avatar->m_vPos.z, 2.0f);
    EXPECT_EQ(avatar->m_byCostume[9], 1);
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[2], (std::pair<uint16_t, Bytes>{13077, {}}));
    // A seat past the eight places nobody.
    state->RequestSeat(true);
    own->m_wornItems[8] = INT_MAX;
    state->RequestSeat(true);
    Answer(13076, [] { Bytes b; I32(b, 0); b.push_back(8); return b; }());
    EXPECT_FALSE(state->IsResidentSeated(0));
    EXPECT_FLOAT_EQ(avatar->m_vPos.x, -264.0f);
}

// The other resident sits where the server says (13079) and stands up at that seat's spot
// (13080), her looping pose stopped on the dancer shown; a name of neither resident seats nobody.
TEST_F(CohabitResidents, TheOtherResidentSitsAndStandsUpByTheServer)
{
    Enter();
    Bytes stranger;
    Str(stranger, "路人").push_back(3);
    Answer(13079, stranger);
    EXPECT_FALSE(state->IsResidentSeated(1));
    Bytes sits;
    Str(sits, "小舞").push_back(3);
    Answer(13079, sits);
    CRoomAvatar* other = state->GetResident(1);
    EXPECT_TRUE(state->IsResidentSeated(1));
    EXPECT_FLOAT_EQ(other->m_vPos.x, -35.0f);
    EXPECT_FLOAT_EQ(other->m_vPos.z, 97.0f);
    EXPECT_FLOAT_EQ(other->m_fHeading, 0.0f);
    Bytes stands;
    Str(stands, "小舞");
    Answer(13080, stands);
    EXPECT_FALSE(state->IsResidentSeated(1));
    EXPECT_FLOAT_EQ(other->m_vPos.x, -43.0f);
    EXPECT_FLOAT_EQ(other->m_vPos.z, 90.0f);
    if (CAnimController* animation = other->GetModel() ? other->GetModel()->GetAnimController() : nullptr)
        EXPECT_FALSE(animation->IsPlaying());
    // The answer to the stand-up is read and dropped.
    Answer(13078, [] { Bytes b; I32(b, 0); return b; }());
}

// A resident whose record shows a seat sits as the house opens.
TEST_F(CohabitResidents, AResidentWhoSitsAlreadySitsAsTheHouseOpens)
{
    partner->m_room.furniturePlace = 5;
    Enter();
    EXPECT_TRUE(state->IsResidentSeated(1));
    EXPECT_FALSE(state->IsResidentSeated(0));
    EXPECT_FLOAT_EQ(state->GetResident(1)->m_vPos.x, 24.0f);
    EXPECT_FLOAT_EQ(state->GetResident(1)->m_vPos.z, 97.0f);
}

TEST_F(CohabitResidents, TheNearerOfTwoQueuedResidentsGetsTheMenuOnce)
{
    Enter();
    state->GetResident(0)->m_fHeadDepth = 0.6f;
    state->GetResident(1)->m_fHeadDepth = 0.4f;
    ClickResident(0);
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    EXPECT_EQ(state->GetPopMenuName(), "小舞");
    EXPECT_TRUE(state->GetResidentEvents().empty());
    ASSERT_NE(state->GetPopMenu(), nullptr);
    EXPECT_TRUE(state->GetPopMenu()->IsVisible());
    // Equal depths: the first queued.
    state->GetResident(0)->m_fHeadDepth = 0.4f;
    ClickResident(0);
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    EXPECT_EQ(state->GetPopMenuName(), "新舞者");
}

TEST_F(CohabitResidents, TheMenuShowsTheEntriesOfItsPlayer)
{
    Enter();
    struct SCase {
        int resident;
        bool isFriend;
        std::vector<std::string> shown;
    };
    const SCase cases[] = {
        {0, false, {"PopBtn_Info@0", "Pop_BabyInfo@27", "PopBtn_InterMotion@54", "PopBtn_Certificate@81"}},
        {1, true,
         {"PopBtn_Info@0", "PopBtn_PrivateChat@27", "PopBtn_DelFriend@54", "PopBtn_SendMail@81", "PopBtn_AddBlacklist@108",
          "PopBtn_InterMotion@135", "PopBtn_Certificate@162"}},
        {1, false,
         {"PopBtn_Info@0", "PopBtn_PrivateChat@27", "PopBtn_AddFriend@54", "PopBtn_SendMail@81", "PopBtn_AddBlacklist@108",
          "PopBtn_InterMotion@135", "PopBtn_Certificate@162"}},
    };
    for (const SCase& c : cases) {
        partner->m_isFriend = c.isFriend ? 1 : 0;
        ClickResident(c.resident);
        state->UpdatePlayerPopMenu();
        EXPECT_EQ(ShownItems(), c.shown) << c.resident << c.isFriend;
        EXPECT_EQ(fx->players->m_viewedName, c.resident == 0 ? "新舞者" : "小舞");
    }
    // A menu opened at the bottom right corner stays on the screen.
    input.x = 790;
    input.y = 590;
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    Ctl2D::CCtlBase* menu = state->GetPopMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_LT(menu->m_x, 790.0f);
    EXPECT_LT(menu->m_y, 590.0f);
}

TEST_F(CohabitResidents, TheMenuItemsAskTheServerForTheClickedPlayer)
{
    Enter();
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    Press(state->GetPopItem(3)); // PopBtn_AddFriend
    Bytes name;
    Str(name, "小舞");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2033, name}}));
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    // The blacklist asks first: cancelled, nothing goes; OK sends 2061. A friend is asked in the
    // friend's words.
    net->m_sent.clear();
    partner->m_isFriend = 1;
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    Press(state->GetPopItem(6)); // PopBtn_AddBlacklist
    EXPECT_EQ(fx->NoticeText(), "确定要将该好友放入黑名单吗？");
    fx->Click("Dialog-Cancel");
    EXPECT_TRUE(net->m_sent.empty());
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    Press(state->GetPopItem(6));
    fx->Click("Dialog-OK");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2061, name}}));
    // The whisper puts the name into the chat line; the own name leaves it alone.
    ClickResident(1);
    state->UpdatePlayerPopMenu();
    Press(state->GetPopItem(2));
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(std::string(edit->GetEngine()->GetText()), "[小舞] ");
    edit->GetEngine()->SetTextNoNotify("");
    ClickResident(0);
    state->UpdatePlayerPopMenu();
    state->OnPrivateChatButton(0, nullptr, 0);
    EXPECT_EQ(std::string(edit->GetEngine()->GetText()), "");
}

} // namespace cohabit_residents_test
