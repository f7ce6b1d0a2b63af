// The item match's battle on a fake clock: pick-ups from the round's item table (a full slot, a
// byte naming a fourth slot, a row past the table), the uses of the three slots (the top row's
// throw lost silently, a blocked target, a second shield, a shield meeting a pending hit with
// nobody above), the relayed hits (reflected hits pass shields), the bytes of 4048, 4054, 4052
// and 4050 written by hand, and hostile seats and items.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "2DControl/effects/EftBase.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/matchplay/MatchFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"

namespace matchitemstest {

class MatchItems : public matchfixture::MatchTest {
protected:
    MatchItems() { m_log = std::make_unique<CLogMgr>((m_fx.cwd.Path() + "/items-log.xml").c_str()); }
    // An item match of seats 0, 1 and 2 (local 1) dancing, the board rows by score: seat 0 on
    // row 0, the local seat on row 1, seat 2 on row 2 (unless `localTop`).
    CStateGameplayMatch* Battle(bool localTop = false)
    {
        MakeRoom({0, 1, 2}, 1);
        m_fx.room->gameMode = 5;
        CStateGameplayMatch* st = EnterDancing<CStateGameplayMatch>();
        const int32_t scores[3] = {localTop ? 100 : 300, localTop ? 300 : 200, 50};
        for (int seat = 0; seat < 3; ++seat)
            st->Dancer(st->SeatToDancer(seat))->m_nScore = scores[seat];
        st->UpdateRankBoard();
        ClearSent();
        return st;
    }
    static CNewNote& Note(CStateGameplayMatch* st) { return *st->RoundTrack(st->GetRound())->GetNote(); }
    // A ready item of `kind` in `slot`, through the round's item table.
    void Give(CStateGameplayMatch* st, int slot, uint8_t kind)
    {
        m_fx.room->matchItemColumns = 1;
        m_fx.room->matchItemRows[st->GetRound()] = 6;
        m_fx.room->matchItemTables[st->GetRound()].assign(6, uint8_t(slot * 64 + kind));
        st->OnItemPickup(0);
        Note(st).SetItemSlotActive(slot, 1);
    }
    void Item(uint16_t id, std::vector<uint8_t> body)
    {
        Deliver(id, [&](CMsg& m) {
            for (uint8_t b : body)
                m.Write<uint8_t>(b);
        });
    }
    std::vector<std::vector<uint8_t>> ItemSent() const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() >= 4048 && m.GetID() <= 4054) {
                std::vector<uint8_t> row = {uint8_t(m.GetID() - 4000)};
                row.insert(row.end(), m.GetBody(), m.GetBody() + m.GetBodySize());
                out.push_back(row);
            }
        return out;
    }
    unsigned Warnings() const { return m_log->GetDefaultTarget()->GetEventCount(); }
    std::unique_ptr<CLogMgr> m_log;
};

// The item table of the round: the local player's board row picks its row, the code its column;
// the byte's upper two bits name the slot and a full slot keeps its item.
TEST_F(MatchItems, PickUpsFromTheRoundsTable)
{
    CStateGameplayMatch* st = Battle();
    m_fx.room->matchItemColumns = 3;
    m_fx.room->matchItemRows[0] = 2;
    // Row 0 is another player's; row 1 (the local one): 1 x 64 + 5, 200 (a fourth slot), 1 x 64 + 7.
    m_fx.room->matchItemTables[0] = {0, 0, 0, 69, 200, 71};
    st->OnItemPickup(0);
    EXPECT_EQ(Note(st).GetItemSlotKind(1), 5);
    st->OnItemPickup(2); // slot 1 is full: it keeps 5
    EXPECT_EQ(Note(st).GetItemSlotKind(1), 5);
    const unsigned before = Warnings();
    st->OnItemPickup(1); // 200 / 64 = 3: no such slot
    EXPECT_EQ(Warnings(), before + 1);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(Note(st).GetItemSlotKind(slot), slot == 1 ? 5 : 0);
    // A row past the table: the local player falls to row 2.
    st->Dancer(st->SeatToDancer(1))->m_nScore = 10;
    st->UpdateRankBoard();
    st->OnItemPickup(0);
    EXPECT_EQ(Warnings(), before + 2);
}

// Slot 0 aims at the row above, slot 2 at the row below; a target already under an item blocks
// the throw and keeps the item; the top row's throw ahead is lost without a message.
TEST_F(MatchItems, ThrowsAheadAndBehind)
{
    CStateGameplayMatch* st = Battle();
    Give(st, 0, 5);
    EXPECT_TRUE(st->UseItemSlot(0));
    Give(st, 2, 6);
    EXPECT_TRUE(st->UseItemSlot(2));
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{48, 1, 0, 5, 0}, {48, 1, 2, 6, 0}}));
    ClearSent();
    st->Dancer(st->SeatToDancer(0))->m_nItemBattle[0] = 3;
    Give(st, 0, 7);
    EXPECT_FALSE(st->UseItemSlot(0));
    EXPECT_EQ(Note(st).GetItemSlotKind(0), 7);
    EXPECT_TRUE(ItemSent().empty());
}

TEST_F(MatchItems, TopRowThrowAheadIsLostSilently)
{
    CStateGameplayMatch* st = Battle(true);
    Give(st, 0, 5);
    EXPECT_TRUE(st->UseItemSlot(0));
    EXPECT_EQ(Note(st).GetItemSlotKind(0), 0);
    EXPECT_TRUE(ItemSent().empty());
}

// A shield goes to the local seat; a second one while it runs is refused and kept.
TEST_F(MatchItems, SecondShieldIsRefused)
{
    CStateGameplayMatch* st = Battle();
    Give(st, 1, 12);
    EXPECT_TRUE(st->UseItemSlot(1));
    EXPECT_EQ(st->OwnDancer()->m_nItemBattle[1], 12);
    Give(st, 1, 13);
    EXPECT_FALSE(st->UseItemSlot(1));
    EXPECT_EQ(Note(st).GetItemSlotKind(1), 13);
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{48, 1, 1, 12, 0}}));
}

// The local player on the top row raises shield 13 against a pending hit: nobody is above, so
// the hit is only absorbed (4054).
TEST_F(MatchItems, PassingShieldWithNobodyAboveOnlyAbsorbs)
{
    CStateGameplayMatch* st = Battle(true);
    Item(4049, {2, 1, 4, 0});
    EXPECT_EQ(st->PendingItem(), 4);
    Give(st, 1, 13);
    EXPECT_TRUE(st->UseItemSlot(1));
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{48, 1, 1, 13, 0}, {54}}));
    EXPECT_EQ(st->PendingItem(), 0);
}

// A running shield meets a hit: 14 sends it back to the attacker, unless it was sent back once
// already (reflected 1): that one lands.
TEST_F(MatchItems, ReflectedHitsPassShields)
{
    CStateGameplayMatch* st = Battle();
    Give(st, 1, 14);
    ASSERT_TRUE(st->UseItemSlot(1));
    ClearSent();
    Item(4049, {2, 1, 4, 0});
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{54}, {48, 1, 2, 4, 1}}));
    EXPECT_EQ(st->PendingItem(), 0);
    Item(4049, {2, 1, 6, 1});
    EXPECT_EQ(st->PendingItem(), 6);
    EXPECT_TRUE(Note(st).IsBlinking());
}

// On the fake clock: the hit lands 2000 ms after it came (4052 {attacker, own, kind,
// reflected}), runs 8000 ms and reports the share of good judgements meanwhile (4050 {own, kind,
// share}); a shield runs 20000 ms and reports 0.
TEST_F(MatchItems, HitAndShieldReportTheirEnds)
{
    CStateGameplayMatch* st = Battle();
    Item(4049, {2, 1, 4, 0});
    Frames(st, 1, 1999);
    EXPECT_TRUE(ItemSent().empty());
    Frames(st, 1, 1);
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{52, 2, 1, 4, 0}}));
    EXPECT_EQ(st->OwnDancer()->m_nItemBattle[0], 4);
    EXPECT_FALSE(Note(st).IsBlinking());
    ClearSent();
    for (int cls : {4, 3, 0})
        st->OnJudge(cls);
    Frames(st, 1, 7999);
    EXPECT_TRUE(ItemSent().empty());
    Frames(st, 1, 1);
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{50, 1, 4, 66}}));
    EXPECT_EQ(st->OwnDancer()->m_nItemBattle[0], 0);
    ClearSent();
    // Without a judgement the share is 0.
    Item(4049, {0, 1, 3, 0});
    Frames(st, 1, 2000);
    Frames(st, 1, 8000);
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{52, 0, 1, 3, 0}, {50, 1, 3, 0}}));
    ClearSent();
    Give(st, 1, 15);
    ASSERT_TRUE(st->UseItemSlot(1));
    EXPECT_EQ(Note(st).GetItemEffectKind(), 15);
    ClearSent();
    Frames(st, 1, 19999);
    EXPECT_TRUE(ItemSent().empty());
    Frames(st, 1, 1);
    EXPECT_EQ(ItemSent(), (std::vector<std::vector<uint8_t>>{{50, 1, 15, 0}}));
    EXPECT_EQ(st->OwnDancer()->m_nItemBattle[1], 0);
}

// Relayed uses and ends set and clear the other players' items; seats past the playing seats
// and item kinds outside the battle's change nothing.
TEST_F(MatchItems, RelayedItemsAndHostileOnes)
{
    CStateGameplayMatch* st = Battle();
    CDancer* other = st->Dancer(st->SeatToDancer(2));
    Item(4053, {0, 2, 7, 0});
    EXPECT_EQ(other->m_nItemBattle[0], 7);
    Item(4049, {0, 2, 13, 0});
    EXPECT_EQ(other->m_nItemBattle[1], 13);
    Item(4051, {2, 7});
    EXPECT_EQ(other->m_nItemBattle[0], 0);
    Item(4051, {2, 13});
    EXPECT_EQ(other->m_nItemBattle[1], 0);
    const unsigned before = Warnings();
    Item(4049, {200, 1, 4, 0});
    Item(4053, {0, 200, 4, 0});
    Item(4051, {9, 4});
    EXPECT_EQ(Warnings(), before + 3);
    EXPECT_EQ(st->PendingItem(), 0);
    Item(4049, {0, 1, 255, 0});
    Item(4053, {0, 2, 255, 0});
    EXPECT_EQ(st->PendingItem(), 0);
    EXPECT_EQ(other->m_nItemBattle[0], 0);
    Item(4049, {0, 1}); // cut short
    EXPECT_EQ(st->PendingItem(), 0);
}

// The opening before the round: one step a frame when its time has come, a slow frame delays
// the later steps without skipping them; at 5000 ms the round starts with `winitemgame`.
TEST_F(MatchItems, OpeningStepsOneAFrame)
{
    MakeRoom({0, 1}, 0);
    m_fx.room->gameMode = 5;
    auto* st = EnterCountingDown<CStateGameplayMatch>(1);
    auto shown = [&](const char* name) { return m_fx.Ctl(name) && m_fx.Ctl(name)->IsVisible(); };
    const char* order[] = {"ItemBattle1", "ItemBattle2", "ItemBattle3", "ItemStar5", "ItemStar4",
                           "ItemStar6",   "ItemStar2",   "ItemStar1",   "ItemStar3"};
    for (const char* name : order)
        ASSERT_NE(m_fx.Ctl(name), nullptr) << name;
    Frames(st, 1, 10);
    EXPECT_TRUE(shown("ItemBattle1"));
    EXPECT_FALSE(shown("ItemBattle2"));
    Frames(st, 1, 3000); // a slow frame: 3010 ms, every later step is due, one comes
    EXPECT_TRUE(shown("ItemBattle2"));
    EXPECT_FALSE(shown("ItemBattle3"));
    for (size_t k = 2; k < 9; ++k) {
        Frames(st, 1, 1);
        EXPECT_TRUE(shown(order[k])) << order[k];
        if (k + 1 < 9)
            EXPECT_FALSE(shown(order[k + 1])) << order[k + 1];
    }
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    EXPECT_FALSE(shown("winitemgame"));
    Frames(st, 1, 2000);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
    EXPECT_TRUE(shown("winitemgame"));
}

// The end of any of the item layout's effects readies the three slots (an item is used only
// from a ready slot); during the opening the scale effects chain.
TEST_F(MatchItems, EffectEndsReadyTheSlots)
{
    CStateGameplayMatch* st = Battle();
    m_fx.room->matchItemColumns = 1;
    m_fx.room->matchItemRows[0] = 6;
    m_fx.room->matchItemTables[0].assign(6, 64 + 12);
    st->OnItemPickup(0);
    EXPECT_FALSE(st->UseItemSlot(1)); // not ready yet
    Ctl2D::CEftBase* scale = gameplay::screen::Effect("ScaleItem2");
    ASSERT_NE(scale, nullptr);
    st->OnUIEffectEnd(scale);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(Note(st).IsItemSlotActive(slot)) << slot;
    EXPECT_TRUE(st->UseItemSlot(1));
}

} // namespace matchitemstest
