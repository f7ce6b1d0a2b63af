// The companion motion menu and the expression pictures on the starter room screen: who the menu
// opens for, the learned motions a group lists, one request (11028, against its written bytes)
// after several group choices, the motion index a label names by species, the transformed
// player's notice; the monkey and kitty pictures over the seats of the named player (their
// frames and their end are the pixel test's, on the starter set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlInput.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/RoomAvatar.h"
#include "net/Msg.h"
#include "state/room/PetMotionMenu.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"
#include "support/ScriptedInputMgr.h"

namespace roompetmenutest {

using namespace roomtest;

// Drives the companion motion menu and the expression pictures through a real room frame by frame,
// with a scripted mouse and a recording network. A test gives the local player a pet, enters the
// room, queues a click on a dancer and lets one frame turn that click into an open menu. Choosing
// a group then fills the buttons from the pet's species and learned mask, and pressing one sends
// the request that the tests read back. The picture test delivers messages and checks which seats
// show something.
class RoomPetMenu : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        mouse.x = 200;
        mouse.y = 150;
    }
    // The local player's companion of a species with a learned-motion mask.
    CPetInfo* OwnPet(int32_t species, uint32_t learned)
    {
        // Tests call this repeatedly, so the earlier pet goes first; on an empty slot the delete
        // does nothing. The current-pet pointer dangles until it is set again below, so no frame
        // may run in between.
        delete own->m_pets[0]; // the record owns its pets
        auto* pet = new CPetInfo;
        pet->m_id = 77;
        pet->m_kind = species;
        // Bit i of the mask stands for motion index i, so 0xFFF means all twelve motions, 0 to 11,
        // are learned.
        pet->m_value3 = int32_t(learned);
        own->m_pets[0] = own->m_pCurrentPet = pet;
        own->m_currentPetId = 77;
        return pet;
    }
    void ClickDancer(int seat)
    {
        // Queuing alone opens nothing: the pick is handled in the next frame, so the frame must
        // run before the menu is looked at.
        room->QueueAvatarEventC(room->GetSeatActor(seat));
        Frame();
    }
    bool MenuOpen() const { return room->GetPetMotionMenu().IsOpen(); }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> out;
        auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(room->GetPetMotionMenu().GetButtons());
        // Hidden buttons are skipped, so the result is what the player sees, in button order. If
        // the cast fails the loop never runs and the list is empty.
        for (int i = 0; buttons && i < buttons->GetCount(); ++i)
            if (buttons->GetChild(i)->IsVisible())
                out.push_back(buttons->GetChild(i)->GetText());
        return out;
    }
    // A row chosen in the group list, as a click on it raises it.
    void ChooseGroup(int row)
    {
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(room->GetPetMotionMenu().GetGroupList());
        ASSERT_NE(list, nullptr);
        // The row is selected before the click is raised, and the raise goes through the handlers
        // attached to the list, which a direct call of the room's group method would bypass.
        list->SelectItem(row);
        list->Raise(Ctl2D::kOnClick, 0, 0, 0);
    }
    void PressButton(int index)
    {
        // The index is the button's place in the shown group, not the motion index: button 1 of
        // the interaction group can stand for motion 7.
        auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(room->GetPetMotionMenu().GetButtons());
        ASSERT_NE(buttons, nullptr);
        buttons->OnChildClick(0, buttons->GetChild(index));
    }
    std::vector<CMsg> SentOf(uint16_t id) const
    {
        std::vector<CMsg> out;
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == id)
                out.push_back(m);
        return out;
    }
    testsupport::CScriptedInputMgr mouse;
};

TEST_F(RoomPetMenu, OpensOnlyOnTheOwnDancerWithAMotionCompanion)
{
    struct SCase {
        const char* what;
        int32_t species; // 0: no companion
        int seat;
        bool opens;
    };
    // The accepted species run from 1000120 to 1000123, with 1000119 and 1000124 just outside. The
    // case on seat 2 keeps a fitting companion, so only the seat can refuse it.
    const SCase cases[] = {
        {"own dancer, species 1000120", 1000120, 0, true},
        {"own dancer, species 1000123", 1000123, 0, true},
        {"another player's dancer", 1000120, 2, false},
        {"species 1000119", 1000119, 0, false},
        {"species 1000124", 1000124, 0, false},
        {"no companion", 0, 0, false},
    };
    Other(2, "ann");
    Enter();
    for (const SCase& c : cases) {
        own->m_pCurrentPet = nullptr;
        if (c.species)
            OwnPet(c.species, 0xFFF);
        // The room is shared by the cases, so a menu left open by one would make the next look
        // open too. There may be no window before the first opening.
        if (Ctl2D::CCtlBase* window = room->GetPetMotionMenu().GetWindow())
            window->SetVisible(false);
        ClickDancer(c.seat);
        EXPECT_EQ(MenuOpen(), c.opens) << c.what;
        // The pick is used up even when no menu opens, so it cannot fire in a later frame.
        EXPECT_TRUE(room->GetCompanionPicks().empty()) << c.what;
    }
}

TEST_F(RoomPetMenu, TheMenuAtTheMouseWithTheTwoGroupsInBold)
{
    OwnPet(1000120, 0xFFF);
    Enter();
    ClickDancer(0);
    ASSERT_TRUE(MenuOpen());
    const CPetMotionMenu& menu = room->GetPetMotionMenu();
    EXPECT_EQ(menu.GetWindow()->m_x, 200.0f);
    EXPECT_EQ(menu.GetWindow()->m_y, 150.0f);
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(menu.GetGroupList());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 2);
    std::string first, second;
    EXPECT_TRUE(list->GetItemText(0, 0, first));
    EXPECT_TRUE(list->GetItemText(1, 0, second));
    EXPECT_EQ(first, "单体动作");
    EXPECT_EQ(second, "交互动作");
    EXPECT_FALSE(menu.GetButtons()->IsVisible()) << "no group chosen yet";
}

TEST_F(RoomPetMenu, AGroupListsItsLearnedMotions)
{
    struct SCase {
        int32_t species;
        uint32_t learned;
        int group;
        std::vector<std::string> labels;
    };
    // The mask is filtered by group as well as by bit. For species 1000121 bit 6 is 胜利, an
    // interaction, and bit 7 is 怒, a single motion, so group 1 lists just 胜利.
    const SCase cases[] = {
        {1000120, 0xFFF, 0, {"高兴", "悲伤", "再见", "加油", "示好", "不屑", "倒", "OTL"}},
        {1000120, 0xFFF, 1, {"抱", "胜利", "失败", "欢庆"}},
        {1000121, 0xFFF, 0, {"高兴", "悲伤", "再见", "加油", "求爱", "怒", "倒", "OTL"}},
        {1000121, (1u << 6) | (1u << 7), 1, {"胜利"}},
        // Only interaction motions learned: the single group is empty.
        {1000120, (1u << 5) | (1u << 11), 0, {}},
        {1000122, 0, 1, {}},
    };
    Enter();
    for (const SCase& c : cases) {
        OwnPet(c.species, c.learned);
        ClickDancer(0);
        ASSERT_TRUE(MenuOpen());
        room->OnPetMotionGroupSelected(c.group);
        EXPECT_EQ(Labels(), c.labels) << c.species << " group " << c.group;
    }
}

TEST_F(RoomPetMenu, ThreeGroupChoicesThenOneButtonSendOneRequest)
{
    OwnPet(1000120, 0xFFF);
    Enter();
    ClickDancer(0);
    // The choices go through the list's click event, so a handler attached again on every choice
    // would show up below as more than one request.
    ChooseGroup(0);
    ChooseGroup(1);
    ChooseGroup(1);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"抱", "胜利", "失败", "欢庆"}));
    PressButton(1); // 胜利: index 7 for species 1000120
    const std::vector<CMsg> sent = SentOf(11028);
    ASSERT_EQ(sent.size(), 1u);
    // The body is two little-endian 32-bit values: pet id 77, then motion index 7.
    const CMsg expected = MakeBytes(11028, {77, 0, 0, 0, 7, 0, 0, 0});
    EXPECT_EQ(std::vector<uint8_t>(sent[0].GetBody(), sent[0].GetBody() + sent[0].GetBodySize()),
              std::vector<uint8_t>(expected.GetBody(), expected.GetBody() + expected.GetBodySize()));
    EXPECT_FALSE(MenuOpen()) << "the menu hides once a motion is asked for";
}

TEST_F(RoomPetMenu, ALabelNamesItsIndexBySpecies)
{
    // The same label has different indices by species. The value 12, one past the last index,
    // means not found: species 1000121 has 求爱 where 1000120 has 示好, and an empty label matches
    // nothing.
    EXPECT_EQ(CPetMotionMenu::IndexOfLabel(1000120, "胜利"), 7);
    EXPECT_EQ(CPetMotionMenu::IndexOfLabel(1000122, "胜利"), 6);
    EXPECT_EQ(CPetMotionMenu::IndexOfLabel(1000121, "示好"), 12);
    EXPECT_EQ(CPetMotionMenu::IndexOfLabel(1000120, ""), 12);
    // For a kind-1000122 pet the button of 胜利 asks for index 6.
    OwnPet(1000122, 0xFFF);
    Enter();
    ClickDancer(0);
    room->OnPetMotionGroupSelected(1);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"抱", "胜利", "失败", "欢庆"}));
    room->OnPetMotionButton(1);
    const std::vector<CMsg> sent = SentOf(11028);
    ASSERT_EQ(sent.size(), 1u);
    // Reading moves the message's position, so a copy is used; Clear puts it back to the start and
    // keeps the body.
    CMsg m = sent[0];
    m.Clear();
    uint32_t id = 0, index = 0;
    m.Read(id).Read(index);
    EXPECT_EQ(id, 77u);
    EXPECT_EQ(index, 6u);
}

TEST_F(RoomPetMenu, ATransformedPlayerGetsTheNoticeAndNoButtons)
{
    OwnPet(1000120, 0xFFF);
    own->m_room.presetOutfit = 3;
    Enter();
    ClickDancer(0);
    // The transformation does not stop the menu from opening; the refusal comes when a group is
    // chosen.
    ASSERT_TRUE(MenuOpen());
    room->OnPetMotionGroupSelected(0);
    EXPECT_EQ(fx->NoticeText(), "对不起，不能在变身的时候做其他动作！");
    EXPECT_FALSE(room->GetPetMotionMenu().GetButtons()->IsVisible());
}

TEST_F(RoomPetMenu, ExpressionsOverEverySeatOfTheNamedPlayer)
{
    Other(2, "ann");
    Enter();
    // Both kinds have a picture for each seat right after the entry, hidden until a message shows
    // it.
    for (int kind = 0; kind < 2; ++kind)
        for (int seat = 0; seat < CStateRoom::kSeats; ++seat) {
            Ctl2D::CCtlBase* picture = room->GetExpressionPicture(kind, seat);
            ASSERT_NE(picture, nullptr) << kind << "/" << seat;
            EXPECT_FALSE(picture->IsVisible());
        }
    CMsg monkey(3039);
    monkey.Write(int32_t(0)).WriteString("ann").Write(uint8_t(1)).Write(uint8_t(2));
    Deliver(monkey);
    auto* shown = dynamic_cast<Ctl2D::CCtlStatic*>(room->GetExpressionPicture(CStateRoom::EXPRESSION_MONKEY, 2));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(room->GetExpressionPicture(CStateRoom::EXPRESSION_MONKEY, 0)->IsVisible());
    EXPECT_FALSE(room->GetExpressionPicture(CStateRoom::EXPRESSION_KITTY, 2)->IsVisible());
    // A non-zero result, a name on no seat and a short message show nothing.
    CMsg refused(3054);
    // The body starts with a 32-bit result and the name; here the name is seated, so only the
    // result 1 can refuse it.
    refused.Write(int32_t(1)).WriteString("me").Write(uint8_t(1));
    Deliver(refused);
    CMsg nobody(3054);
    nobody.Write(int32_t(0)).WriteString("bob").Write(uint8_t(1));
    Deliver(nobody);
    // The string claims two bytes but one follows, so the name cannot be read whole.
    Deliver(MakeBytes(3054, {0, 0, 0, 0, 2, 0, 'm'}));
    for (int seat = 0; seat < CStateRoom::kSeats; ++seat)
        EXPECT_FALSE(room->GetExpressionPicture(CStateRoom::EXPRESSION_KITTY, seat)->IsVisible()) << seat;
    CMsg kitty(3054);
    kitty.Write(int32_t(0)).WriteString("me").Write(uint8_t(1));
    Deliver(kitty);
    EXPECT_TRUE(room->GetExpressionPicture(CStateRoom::EXPRESSION_KITTY, 0)->IsVisible());
}

} // namespace roompetmenutest
