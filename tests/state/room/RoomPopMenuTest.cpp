// The room's player pop menu on the starter layout: which items stack where for the player
// himself, a friend, a blacklisted player and a player without a record; the menu kept inside
// the screen at the right and bottom edges; the nearer of two picked dancers; the host's pick
// (3008 with four bytes) and a guest's; the blacklist question's answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/RoomAvatar.h"
#include "state/room/RoomRealFixture.h"
#include "support/ScriptedInputMgr.h"

namespace roompopmenutest {

using roomtest::Bytes;

// Opens the room's player menu by right presses on seat controls and by queued dancer picks, then
// checks its items, its place and the messages its buttons send. A right press fixes the target,
// whose friend and blacklist flags come from the player manager and decide the items. Picks wait
// in queues until they are processed, which empties the queue whether or not anything came of
// them. Players must be seated before the room is entered, and Sent() lists only what went out
// after the entry.
class RoomPopMenu : public roomtest::RoomReal {
protected:
    void SetUp() override
    {
        RoomReal::SetUp();
        mouse.x = 300;
        mouse.y = 200;
    }
    Ctl2D::ICtlInput* Input(const std::string& name) const
    {
        return dynamic_cast<Ctl2D::ICtlInput*>(fx->Ctl(name.c_str()));
    }
    // The seat controls are numbered from 1, so seat 0 is AvatarCtl1.
    void RightPress(int seat) { real->OnSeatRightPress(Input("AvatarCtl" + std::to_string(seat + 1)), 1); }
    // The visible items from the top, with their places.
    std::vector<std::pair<std::string, int>> Stack() const
    {
        // The heights are relative to the menu: the first item is at 0 although the mouse is at y
        // 200.
        std::vector<std::pair<std::string, int>> out;
        for (int i = 0; i < CStateRoom::kPopItems; ++i)
            if (Ctl2D::CCtlBase* item = real->GetPopItem(i); item && item->IsVisible())
                out.emplace_back(item->m_name, int(item->m_y));
        return out;
    }
    // A record of the player information manager (the menu looks the target up there).
    void Known(const char* name, bool isFriend, bool blacklisted, uint8_t sex = 0)
    {
        // Seating a player does not replace this call here: a seated player without it is the
        // no-record case.
        CPlayerInfo p;
        std::snprintf(p.m_name, sizeof p.m_name, "%s", name);
        p.m_gender = sex;
        p.m_isFriend = isFriend;
        p.m_blacklisted = blacklisted;
        fx->players->AddOrUpdatePlayer(p, false, false);
    }
    testsupport::CScriptedInputMgr mouse;
};

TEST_F(RoomPopMenu, ItemsStackByWhoTheTargetIs)
{
    struct SCase {
        const char* name;
        bool known, isFriend, blacklisted;
        std::vector<std::pair<std::string, int>> stack;
        int viewedSex;
    };
    // Each shown item stands 27 below the one before and hidden items leave no gap, so the seventh
    // is at 6 * 27 = 162. The player himself gets four items, the last at 81.
    const SCase cases[] = {
        {"me", true, false, false,
         {{"PopBtn_Info", 0}, {"Pop_BabyInfo", 27}, {"PopBtn_InterMotion", 54}, {"PopBtn_Certificate", 81}}, 1},
        {"pal", true, true, false,
         {{"PopBtn_Info", 0},
          {"PopBtn_PrivateChat", 27},
          {"PopBtn_DelFriend", 54},
          {"PopBtn_SendMail", 81},
          {"PopBtn_AddBlacklist", 108},
          {"PopBtn_InterMotion", 135},
          {"PopBtn_Certificate", 162}},
         0},
        {"foe", true, false, true,
         {{"PopBtn_Info", 0},
          {"PopBtn_PrivateChat", 27},
          {"PopBtn_AddFriend", 54},
          {"PopBtn_SendMail", 81},
          {"PopBtn_DelBlacklist", 108},
          {"PopBtn_InterMotion", 135},
          {"PopBtn_Certificate", 162}},
         0},
        // No record: neither friend nor blacklisted, and sex 1.
        {"ghost", false, false, false,
         {{"PopBtn_Info", 0},
          {"PopBtn_PrivateChat", 27},
          {"PopBtn_AddFriend", 54},
          {"PopBtn_SendMail", 81},
          {"PopBtn_AddBlacklist", 108},
          {"PopBtn_InterMotion", 135},
          {"PopBtn_Certificate", 162}},
         1},
    };
    Other(1, "pal");
    Other(2, "foe");
    Other(3, "ghost");
    Known("pal", true, false);
    Known("foe", false, true);
    EnterRoom();
    // All cases press in the same room, so each press has to rebuild the stack and not add to the
    // previous target's items.
    for (const SCase& c : cases) {
        const int seat = std::string(c.name) == "me" ? 0 : std::string(c.name) == "pal" ? 1 : std::string(c.name) == "foe" ? 2 : 3;
        RightPress(seat);
        EXPECT_EQ(real->GetPopTarget(), c.name);
        EXPECT_EQ(Stack(), c.stack) << c.name;
        EXPECT_EQ(fx->players->m_viewedName, c.name);
        EXPECT_EQ(fx->players->m_viewedSex, c.viewedSex) << c.name;
        EXPECT_EQ(fx->players->m_certificateMode, c.viewedSex) << c.name;
        ASSERT_NE(real->GetPopMenu(), nullptr);
        EXPECT_TRUE(real->GetPopMenu()->IsVisible());
    }
}

TEST_F(RoomPopMenu, AnEmptySeatOpensNothing)
{
    EnterRoom();
    RightPress(4);
    // The menu is built on the first successful opening, so here it does not exist at all.
    EXPECT_EQ(real->GetPopMenu(), nullptr);
    EXPECT_EQ(real->GetPopTarget(), "");
}

TEST_F(RoomPopMenu, TheMenuStaysInsideTheScreen)
{
    // The layout's items stand at x 0 and y 0..243, each 96 x 25.
    struct SCase {
        int cx, cy;
        float x, y;
    };
    // At the right edge 800 - 96 = 704. At the bottom the layout's last item ends at 243 + 25 =
    // 268, giving 600 - 268 = 332. The layout's height counts, not the stacked one: seven stacked
    // items end at 187 and would give 413.
    const SCase cases[] = {
        {300, 200, 300, 200},
        {790, 100, 704, 100}, // the items end at x 800
        {704, 100, 704, 100}, // exactly at the edge: not moved
        {300, 590, 300, 332}, // the last item of the layout ends at y 600
    };
    Other(1, "pal");
    EnterRoom();
    for (const SCase& c : cases) {
        mouse.x = c.cx;
        mouse.y = c.cy;
        RightPress(1);
        ASSERT_NE(real->GetPopMenu(), nullptr);
        EXPECT_EQ(real->GetPopMenu()->m_x, c.x) << c.cx << "," << c.cy;
        EXPECT_EQ(real->GetPopMenu()->m_y, c.y) << c.cx << "," << c.cy;
    }
}

TEST_F(RoomPopMenu, APickOpensTheMenuOnTheNearerDancer)
{
    Other(1, "near");
    Other(2, "far");
    EnterRoom();
    CRoomAvatar* nearActor = real->GetSeatActor(1);
    CRoomAvatar* farActor = real->GetSeatActor(2);
    ASSERT_NE(nearActor, nullptr);
    ASSERT_NE(farActor, nullptr);
    struct SCase {
        float nearDepth, farDepth;
        std::vector<CRoomAvatar*> order;
        const char* target;
    };
    // The smaller head depth is the nearer dancer, whatever the order of the picks; the order
    // matters only for equal depths.
    const SCase cases[] = {
        {0.2f, 0.5f, {farActor, nearActor}, "near"},
        {0.7f, 0.5f, {nearActor, farActor}, "far"},
        {0.5f, 0.5f, {farActor, nearActor}, "far"}, // a tie: the first queued
    };
    for (const SCase& c : cases) {
        // The target outlives a case, so it is emptied to keep an old name from passing for a new
        // pick.
        real->SetPopTarget("");
        nearActor->m_fHeadDepth = c.nearDepth;
        farActor->m_fHeadDepth = c.farDepth;
        for (CRoomAvatar* a : c.order)
            real->QueueAvatarEventB(a);
        // The frame's block 27 (the frame's dancer step before it takes the depths anew).
        real->ProcessAvatarPicks();
        EXPECT_EQ(real->GetPopTarget(), c.target);
        // The losing pick is dropped along with the winner, so it cannot open a second menu later.
        EXPECT_TRUE(real->GetMenuPicks().empty());
    }
}

TEST_F(RoomPopMenu, APickedSeatWhoseDancerLeftOrWhoseSeatIsEmptyOpensNothing)
{
    Other(1, "gone");
    EnterRoom();
    real->QueueAvatarEventB(real->GetSeatActor(1));
    // The dancer goes between the pick and the frame that handles it, so the handling must look at
    // the seat again and not rely on the pick.
    real->SetSeatActor(1, nullptr);
    Frame();
    EXPECT_EQ(real->GetPopTarget(), "");
    EXPECT_TRUE(real->GetMenuPicks().empty());
    // None of these is a seat, the last one being 15, so the answer is -1 for no pick.
    EXPECT_EQ(real->NearestPick({16, 200, 255}), -1);
}

TEST_F(RoomPopMenu, TheHostsPickAsksForAnotherSeatWithFourBytes)
{
    Other(1, "guest");
    EnterRoom();
    real->QueueAvatarEventA(real->GetSeatActor(0)); // his own: nothing
    Frame();
    EXPECT_TRUE(Sent().empty());
    real->QueueAvatarEventA(real->GetSeatActor(1));
    Frame();
    // The seat number travels as a little-endian 32-bit value, hence 1, 0, 0, 0 for seat 1.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{3008, {1, 0, 0, 0}}}));
    EXPECT_EQ(net->m_flags.back(), 1);
    EXPECT_TRUE(real->GetHostPicks().empty());
}

TEST_F(RoomPopMenu, AGuestsHostPickSendsNothing)
{
    // The local player sits on seat 0, so moving the host to seat 1 makes him a guest.
    fx->room->hostSeat = 1;
    Other(1, "host");
    EnterRoom();
    real->QueueAvatarEventA(real->GetSeatActor(1));
    Frame();
    EXPECT_TRUE(Sent().empty());
    // A guest's pick is discarded, not kept for a time when he might be host.
    EXPECT_TRUE(real->GetHostPicks().empty());
}

TEST_F(RoomPopMenu, TheBlacklistQuestionsSendOnlyOnOk)
{
    Other(1, "pal");
    Other(2, "foe");
    Known("pal", true, false);
    Known("foe", false, true);
    EnterRoom();
    RightPress(1);
    fx->Click("PopBtn_AddBlacklist");
    EXPECT_EQ(fx->NoticeKind(), 3);
    EXPECT_EQ(fx->NoticeText(), "确定要将该好友放入黑名单吗？");
    fx->Click("Dialog-Cancel");
    EXPECT_TRUE(Sent().empty());
    // Cancelling leaves the target in place, so the question can be asked again without a new
    // right press.
    fx->Click("PopBtn_AddBlacklist");
    fx->Click("Dialog-OK");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2061, {3, 0, 'p', 'a', 'l'}}}));
    EXPECT_EQ(net->m_flags.back(), 1);

    // Moving the mark forward hides the 2061 already checked, so the last check sees only the
    // 2063.
    afterEntry = net->m_sent.size();
    // This name has no record and so is no friend, which selects the general question over the
    // friend's one. It is left unanswered and sends nothing.
    real->SetPopTarget("stranger");
    real->OnAddBlacklistButton(0, nullptr, 0);
    EXPECT_EQ(fx->NoticeText(), "确定要将该玩家加入黑名单吗？");

    RightPress(2);
    fx->Click("PopBtn_DelBlacklist");
    EXPECT_EQ(fx->NoticeText(), "确定要将该玩家从黑名单中删除吗？");
    fx->Click("Dialog-OK");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2063, {3, 0, 'f', 'o', 'e'}}}));
}

TEST_F(RoomPopMenu, TheItemsActOnTheTarget)
{
    Other(1, "pal");
    Known("pal", true, false);
    EnterRoom();
    RightPress(1);
    fx->Click("PopBtn_DelFriend");
    // Removing a friend asks no question: the click itself sends the name, as a 16-bit length and
    // its bytes.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2035, {3, 0, 'p', 'a', 'l'}}}));
    fx->Click("PopBtn_Info");
    ASSERT_NE(Live("player"), nullptr);
    EXPECT_EQ(Live("player")->args, "pal/0");
}

} // namespace roompopmenutest
