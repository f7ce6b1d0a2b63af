// The match rooms' pets on our layout with a fake network client: the action menu by owner and
// kind, the learned actions of a row, the request 11028 (bytes written out), the adventure
// result with its dialog, notices and 2000, a seat's pet record from 3032, the mood, the pet
// flags of 4099 and the bounds of seats and action indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlInput.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/RoomAvatar.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "MatchRoomFixture.h"

namespace matchroompets_test {

using namespace matchroomtest;

// Adds pet helpers to the match room fixture. Tests put pets straight into player records, open
// the menu through the state's queue and read the results from the controls, the sent messages and
// the seat actors.
class MatchRoomPets : public MatchRoom {
protected:
    // A pet of the kind as the player's first and current pet.
    CPetInfo* GivePet(CPlayerInfo* player, int32_t id, int32_t kind, int32_t learned = -1)
    {
        auto* pet = new CPetInfo;
        pet->m_id = id;
        pet->m_kind = kind;
        pet->m_isOut = 1;
        // The learned actions are a bit mask. The default -1 sets every bit, so all actions of the
        // kind count as learned.
        pet->m_value3 = learned;
        // The record owns its pet, so the old one is freed here and a pointer from an earlier
        // GivePet is no longer valid. The current pet pointer is moved along with it, since it may
        // point at the freed one.
        delete player->m_pets[0];
        player->m_pets[0] = pet;
        player->m_pCurrentPet = pet;
        player->m_currentPetId = id;
        return pet;
    }
    Ctl2D::CCtlComboButton* Buttons() { return dynamic_cast<Ctl2D::CCtlComboButton*>(fx.Ctl("Pop_Button")); }
    // Gives the texts of the visible buttons in child order. Hidden ones are left out, and a
    // missing group gives an empty list.
    std::vector<std::string> ShownButtons()
    {
        std::vector<std::string> out;
        Ctl2D::CCtlComboButton* group = Buttons();
        for (int i = 0; group && i < group->GetCount(); ++i)
            if (group->GetChild(i)->IsVisible())
                out.push_back(group->GetChild(i)->GetText());
        return out;
    }
    // The menu is hidden first, so a true result can only come from this opening and not from an
    // earlier one.
    bool OpenMenuOn(int seat)
    {
        if (Ctl2D::CCtlBase* menu = fx.Ctl("Pop_Menu"))
            menu->SetVisible(false);
        state->PetMenuQueue().push_back(seat);
        state->ShowPetActionMenu();
        return Shown("Pop_Menu");
    }
    // As the client does: the room session reads the message first, then the state.
    void DeliverThroughSession(const CMsg& m)
    {
        CMsg copy = m;
        copy.Clear();
        // The session reads its own copy, which leaves m unread for the state. The state gets the
        // message only when the session returns true.
        if (fx.room->OnNetMsg(&copy))
            Deliver(m);
    }
    static CMsg Adventure(std::vector<int32_t> values)
    {
        CMsg m(11013);
        for (int32_t v : values)
            m.Write(v);
        return m;
    }
};

TEST_F(MatchRoomPets, MenuOnlyOnTheOwnPetOfAnActingKind)
{
    CPlayerInfo* own = Seat(0, "me", 0, 1);
    CPlayerInfo* other = Seat(2, "阿杰", 0, 1);
    Enter(0);
    ASSERT_NE(state->GetSeatActor(0), nullptr);
    ASSERT_NE(state->GetSeatActor(2), nullptr);
    GivePet(other, 77, 1000120);
    struct SCase {
        int seat;
        int32_t ownKind;
        bool menu;
    } cases[] = {{0, 1000120, true}, {0, 1000123, true}, {0, 1000119, false}, {0, 1000124, false}, {2, 1000120, false}};
    // The kinds 1000119 and 1000124 lie just outside the acting range, with 1000120 and 1000123 as
    // its tested ends. Seat 2 has a pet of an acting kind, so its refusal comes from the owner
    // alone. The queue has to be empty after a refusal too.
    for (const SCase& c : cases) {
        GivePet(own, 5, c.ownKind);
        EXPECT_EQ(OpenMenuOn(c.seat), c.menu) << c.seat << " " << c.ownKind;
        EXPECT_TRUE(state->PetMenuQueue().empty());
    }
    // Without a pet: no menu.
    own->m_pCurrentPet = nullptr;
    // The pet is still in m_pets[0]: the menu goes by the current pet pointer. The next GivePet
    // frees that pet.
    EXPECT_FALSE(OpenMenuOn(0));
    GivePet(own, 5, 1000120);
    ASSERT_TRUE(OpenMenuOn(0));
    EXPECT_TRUE(Shown("dongzuoxuanze"));
    EXPECT_TRUE(Shown("dongzuobody"));
    // The button panel stays hidden until a row is chosen, which matches the empty selection
    // checked at the end.
    EXPECT_FALSE(Shown("combo"));
    auto* rows = dynamic_cast<Ctl2D::CCtlListCtrl*>(fx.Ctl("dongzuobody"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetRowCount(), 2);
    std::string text;
    rows->GetItemText(0, 0, text);
    EXPECT_EQ(text, "单体动作");
    rows->GetItemText(1, 0, text);
    EXPECT_EQ(text, "交互动作");
    EXPECT_EQ(rows->GetCurSel(), -1);
}

TEST_F(MatchRoomPets, RowsListTheLearnedActionsOfTheKind)
{
    CPlayerInfo* own = Seat(0, "me", 0, 1);
    Enter(0);
    // Row 0 holds the single actions and row 1 those done together. With bits 6 and 7 set, kind
    // 1000121 shows one button in each row. With all bits set, kind 1000120 shows 8 and 4, its
    // twelve actions. With no bit set the row is empty, but the panel still opens.
    struct SCase {
        int32_t kind, learned;
        int row;
        std::vector<std::string> buttons;
    } cases[] = {
        {1000121, (1 << 6) | (1 << 7), 1, {"胜利"}},
        {1000121, (1 << 6) | (1 << 7), 0, {"怒"}},
        {1000120, -1, 0, {"高兴", "悲伤", "再见", "加油", "示好", "不屑", "倒", "OTL"}},
        {1000120, -1, 1, {"抱", "胜利", "失败", "欢庆"}},
        {1000122, (1 << 5) | (1 << 11), 1, {"抱", "欢庆"}},
        {1000120, 0, 0, {}},
    };
    for (const SCase& c : cases) {
        GivePet(own, 5, c.kind, c.learned);
        ASSERT_TRUE(OpenMenuOn(0));
        state->OnPetActionRow(nullptr, c.row);
        EXPECT_EQ(ShownButtons(), c.buttons) << c.kind << " row " << c.row;
        EXPECT_TRUE(Shown("combo"));
    }
    // The last case shows no button, but the child still exists and keeps its style.
    Ctl2D::CCtlButton* first = Buttons()->GetChild(0);
    EXPECT_EQ(first->m_weight, 700);
    EXPECT_EQ(first->GetTextColor(), 0xff003492u);
}

TEST_F(MatchRoomPets, ChoosingVictorySendsTheIndexOfTheKindOnce)
{
    CPlayerInfo* own = Seat(0, "me", 0, 1);
    Enter(0);
    // The same text has another index in each kind: victory is 7 for 1000120 and 6 for 1000122.
    // The body is two 32-bit numbers, low byte first: pet id 12345 is 0x3039, written 39 30 00 00,
    // and then the index.
    struct SCase {
        int32_t kind;
        Bytes body;
    } cases[] = {
        {1000120, {0x39, 0x30, 0, 0, 7, 0, 0, 0}},
        {1000122, {0x39, 0x30, 0, 0, 6, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        GivePet(own, 12345, c.kind);
        ASSERT_TRUE(OpenMenuOn(0));
        // Two row choices in one menu bind the group once.
        state->OnPetActionRow(nullptr, 0);
        state->OnPetActionRow(nullptr, 1);
        ASSERT_EQ(Buttons()->GetChild(1)->GetText(), "胜利");
        net->m_sent.clear();
        // The click goes through the group's own event, so a handler bound twice by the two row
        // choices would send 11028 twice and fail the next check.
        Buttons()->OnChildClick(0, static_cast<Ctl2D::ICtlInput*>(Buttons()->GetChild(1)));
        ASSERT_EQ(SentIds(), (std::vector<uint16_t>{11028})) << c.kind;
        EXPECT_EQ(Body(net->m_sent[0]), c.body);
        EXPECT_FALSE(Shown("Pop_Menu"));
    }
    // A text that is no action name of the kind sends index 12.
    Buttons()->GetChild(0)->SetText("跳舞");
    net->m_sent.clear();
    // The index is looked up from the button's text and not from its position. The pet is still
    // the last case's 1000122, and 12 is one past the last action index, 11.
    state->OnPetActionChoice(nullptr, 0);
    ASSERT_EQ(net->m_sent.size(), 1u);
    EXPECT_EQ(Body(net->m_sent[0]), (Bytes{0x39, 0x30, 0, 0, 12, 0, 0, 0}));
}

TEST_F(MatchRoomPets, AdventureResultDialogNoticeAndAlways2000)
{
    Seat(0, "me", 0, 1);
    int dialogs = 0, lastCount = 0;
    int32_t lastItems[5] = {};
    // The items are copied because the array is only lent for the call. Returning null leaves no
    // dialog open, so one case does not hold back the next.
    LobbyLinks().dialogs.riskResult = [&](int count, const int32_t(&items)[5]) -> ILobbyDialog* {
        ++dialogs;
        lastCount = count;
        std::copy(items, items + 5, lastItems);
        return nullptr;
    };
    Enter(0);
    CPlayerInfo* own = fx.players->GetOwnInfo();
    own->m_gCoins = 10;
    // A result of 0 is followed by a kind, a count, that many ids and the coin gain. In the first
    // case 150 coins also add the item 1090901, so 2 ids become 3 and 10 coins become 160. With
    // five ids there is no place left for a coin item, but the 300 still count. Coins carry over
    // from case to case, so the order matters; the sum stops at 2147483647.
    struct SCase {
        const char* what;
        std::vector<int32_t> body;
        int dialogs;
        int count;
        std::vector<int32_t> items;
        const char* notice;
        int32_t coins;
    } cases[] = {
        {"two ids and 150", {0, 1, 2, 501, 502, 150}, 1, 3, {501, 502, 1090901, 0, 0}, "", 160},
        {"nothing", {0, 1, 0, 0}, 0, -1, {0, 0, 0, 0, 0}, "很遗憾,您的伙伴一无所获,下次努力吧!  ", 160},
        {"five ids and a gain", {0, 1, 5, 1, 2, 3, 4, 5, 300}, 1, 5, {1, 2, 3, 4, 5}, "", 460},
        {"a gain past the top", {0, 1, 0, 2147483647}, 1, 1, {1090902, 0, 0, 0, 0}, "", 2147483647},
        {"event 7", {0, 0, 7}, 0, -1, {0, 0, 0, 0, 0}, "您的伙伴在外打工，经验值增加了", 2147483647},
        {"refused", {3}, 0, -1, {0, 0, 0, 0, 0}, "", 2147483647},
        {"cut", {0, 1}, 0, -1, {0, 0, 0, 0, 0}, "", 2147483647},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = 0;
        // Closes the notice of the case before, so that an empty expected text really means that
        // no new one came.
        fx.ui->CloseNotice();
        net->m_sent.clear();
        Deliver(Adventure(c.body));
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(state->GetAdventureCount(), c.count);
        EXPECT_EQ(std::vector<int32_t>(state->GetAdventureValues(), state->GetAdventureValues() + 5), c.items);
        // Without a dialog lastCount still holds the value of an earlier case, so it is compared
        // only when one was asked for.
        if (c.dialogs)
            EXPECT_EQ(lastCount, c.count);
        EXPECT_EQ(fx.NoticeText(), c.notice);
        EXPECT_EQ(own->m_gCoins, c.coins);
        // 2000 goes out with an empty body in every case, also for the refused and the cut
        // message.
        ASSERT_EQ(SentIds(), (std::vector<uint16_t>{2000}));
        EXPECT_TRUE(Body(net->m_sent[0]).empty());
    }
    // An open dialog holds the result back until it has closed.
    auto* open = new CClosingDlg;
    state->SetDialog(CStateMatchRoom::SLOT_OPTION, open);
    dialogs = 0;
    // One id, 900, and no coins. The result is kept as pending while the option slot is taken, and
    // the first step after the dialog has closed shows it.
    Deliver(Adventure({0, 1, 1, 900, 0}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(state->IsAdventurePending());
    open->closed = true;
    Step();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(lastItems[0], 900);
    EXPECT_FALSE(state->IsAdventurePending());
}

TEST_F(MatchRoomPets, SeatPetRecordMoodFlagsAndBounds)
{
    Seat(0, "me", 0, 1);
    CPlayerInfo* other = Seat(2, "阿杰", 0, 1);
    Enter(0);
    CRoomAvatar* actor = state->GetSeatActor(2);
    ASSERT_NE(actor, nullptr);
    // 3032 with a pet that is not out: the session's record stays, no pet is shown.
    CMsg pet(3032);
    pet.Write(uint8_t(2)).Write(int32_t(88)).WriteString("小白").Write(int32_t(1000120)).WriteString("");
    // The first byte here is the flag that the pet is out. It is 0, so the record is stored but
    // the actor gets no model.
    pet.Write(uint8_t(0)).Write(uint8_t(3)).Write(int32_t(40)).Write(int16_t(1)).Write(int16_t(2)).Write(int16_t(3)).Write(uint8_t(1));
    for (int i = 0; i < 13; ++i)
        pet.Write(int32_t(0x7FFFFFFF));
    DeliverThroughSession(pet);
    ASSERT_NE(other->m_pCurrentPet, nullptr);
    EXPECT_EQ(other->m_pCurrentPet->m_id, 88);
    EXPECT_EQ(actor->GetPetModel(), nullptr);
    // -1: the pet goes.
    CMsg none(3032);
    // With id -1 the message ends after the id; no name or values follow.
    none.Write(uint8_t(2)).Write(int32_t(-1));
    DeliverThroughSession(none);
    EXPECT_EQ(other->m_pCurrentPet, nullptr);
    EXPECT_EQ(other->m_currentPetId, -1);
    EXPECT_EQ(actor->GetPetModel(), nullptr);
    // A seat past the sixteen changes nothing.
    CMsg far(3032);
    // Seats run from 0 to 15, so 16 is the first number out of range.
    far.Write(uint8_t(16)).Write(int32_t(-1));
    DeliverThroughSession(far);

    // Mood: mood 1 and mood 2 on the seat's pet icons; seat 16 ignored.
    CMsg mood(3033);
    // The moods are signed 16-bit values, and -3 has to arrive as -3.
    mood.Write(uint8_t(2)).Write(int16_t(55)).Write(int16_t(-3));
    Deliver(mood);
    EXPECT_EQ(actor->m_petIcons.status1, 55);
    EXPECT_EQ(actor->m_petIcons.status2, -3);
    EXPECT_EQ(actor->m_petIcons.wanted, 1);
    CMsg moodFar(3033);
    moodFar.Write(uint8_t(16)).Write(int16_t(1)).Write(int16_t(1));
    Deliver(moodFar);
    EXPECT_EQ(actor->m_petIcons.status1, 55);

    // 11019: b is mood 1, a mood 2 on the own pet icons.
    CMsg status(11019);
    // The three last values are a, b and one more. They go in crosswise: b, 22, becomes mood 1 and
    // a, 11, becomes mood 2.
    status.Write(uint8_t(4)).Write(int32_t(100)).Write(int16_t(11)).Write(int16_t(22)).Write(int16_t(33));
    Deliver(status);
    EXPECT_EQ(state->GetSeatActor(0)->m_petIcons.status1, 22);
    EXPECT_EQ(state->GetSeatActor(0)->m_petIcons.status2, 11);

    // 4099: seat 2 takes flags 1 and 7 (its pet the second too), mark 255 skips seat 0.
    GivePet(other, 89, 1000121);
    CPlayerInfo* own = fx.players->GetOwnInfo();
    // A value found nowhere in the message, so that a write to the skipped seat would show.
    own->m_itemFlags[0] = 9;
    CMsg flags(4099);
    // Sixteen groups of mark, flag 1 and flag 7, one for each seat. Only seat 2 has a mark other
    // than 255. The others carry 5, which must not turn up in any record.
    for (int seat = 0; seat < 16; ++seat) {
        const uint8_t mark = seat == 2 ? 2 : 255;
        flags.Write(mark).Write(uint8_t(seat == 2 ? 1 : 5)).Write(uint8_t(seat == 2 ? 4 : 5));
    }
    Deliver(flags);
    EXPECT_EQ(other->m_itemFlags[0], 1);
    // The flags are counted from 1 but stored from 0, so flag 7 is at index 6.
    EXPECT_EQ(other->m_itemFlags[6], 4);
    EXPECT_EQ(other->m_pCurrentPet->m_itemFlag6, 4);
    EXPECT_EQ(own->m_itemFlags[0], 9);
    // A short 4099 changes nothing.
    CMsg cut(4099);
    // The one group for seat 0 is complete, with flag 1 as 7. That the 9 stays shows that a short
    // message is dropped as a whole and not applied seat by seat.
    cut.Write(uint8_t(0)).Write(uint8_t(7)).Write(uint8_t(7));
    Deliver(cut);
    EXPECT_EQ(own->m_itemFlags[0], 9);

    // Action indices above 11 play nothing (and end well).
    CMsg ack(11029);
    // Index 12 is the first one past the twelve actions, and 200 below is far past them. The last
    // message has the valid index 6. Nothing is compared here: the test passes when all three
    // deliveries return.
    ack.Write(int32_t(0)).Write(uint8_t(12));
    Deliver(ack);
    CMsg played(3048);
    played.WriteString("阿杰").Write(int32_t(0)).Write(uint8_t(200));
    Deliver(played);
    CMsg playedOk(3048);
    playedOk.WriteString("阿杰").Write(int32_t(0)).Write(uint8_t(6));
    Deliver(playedOk);
}

TEST_F(MatchRoomPets, RoomPetOpensThePetInformation)
{
    Seat(0, "me", 0, 1);
    int made = 0;
    // The hook only counts its calls and gives back no dialog. One click must ask for the pet
    // information exactly once.
    LobbyLinks().dialogs.petInfo = [&made]() -> ILobbyDialog* {
        ++made;
        return nullptr;
    };
    Enter(0);
    fx.Click("RoomPet");
    EXPECT_EQ(made, 1);
}

} // namespace matchroompets_test
