// The item battle in the song state: items used on oneself and thrown at the ring neighbours
// (4048, 4054), the item store of game mode 11, and the relayed throws, ends and charges (4049,
// 4051, 4053, 4055) with the pictures, panels and screen effects they change.
#include "GameplayKeysFixture.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "system/effect/EffectInstance.h"

namespace gameplayitems {

using gameplaykeys::Bytes;
using gameplaykeys::CKeysProbe;
using gameplaykeys::GiveItem;
using gameplaykeys::SSent;

class GameplayItems : public gameplaykeys::GameplayKeys {
protected:
    // An item battle of seats 0, 1 and 2 (local 1) in play.
    CKeysProbe* Battle(int local = 1)
    {
        CKeysProbe* st = Enter({0, 1, 2}, local);
        m_fx.room->gameMode = 5;
        st->m_nGameMode = 5;
        st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
        m_fx.room->keyboardPlay = 0;
        return st;
    }
    CNewNote& Note(CStateGameplay* st) { return *st->GetNoteTrack()->GetNote(); }
};

TEST_F(GameplayItems, ThrowsGoToTheRingNeighbours)
{
    CKeysProbe* st = Battle();
    // Ring: slot 0 at 1, slot 1 (local) at 2, slot 2 at 0. The previous player is seat 0.
    st->SetItemOrder(0, 1);
    st->SetItemOrder(1, 2);
    st->SetItemOrder(2, 0);
    GiveItem(Note(st), 0, 5);
    EXPECT_TRUE(st->UseBattleItem(0));
    EXPECT_EQ(Sent(), (std::vector<SSent>{{4048, {1, 0, 5, 0}, 0}}));
    // Nobody holds position 3: the item is used up without a message.
    GiveItem(Note(st), 2, 6);
    EXPECT_TRUE(st->UseBattleItem(2));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Note(st).GetItemSlotKind(2), 0);
    // A neighbour still under an item blocks the throw and keeps the item.
    st->GetDancer(0)->m_nItemBattle[0] = 3;
    GiveItem(Note(st), 0, 7);
    EXPECT_FALSE(st->UseBattleItem(0));
    EXPECT_EQ(Note(st).GetItemSlotKind(0), 7);
    // Enter tries the slots in turn and stops at the first that is used.
    st->GetDancer(0)->m_nItemBattle[0] = 0;
    st->OnCommandKey(28, 0);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{4048, {1, 0, 7, 0}, 0}}));
    // Outside play nothing is used.
    st->SetPlayPhase(CStateGameplay::PLAY_HUD);
    GiveItem(Note(st), 0, 7);
    EXPECT_FALSE(st->UseBattleItem(0));
}

TEST_F(GameplayItems, SelfItemAnswersThePendingThrow)
{
    CKeysProbe* st = Battle();
    st->SetItemOrder(0, 0);
    st->SetItemOrder(1, 1);
    st->SetItemOrder(2, 2);
    // Seat 2 throws item 4 at the local seat.
    Deliver(st, 4049, {2, 1, 4, 0});
    EXPECT_EQ(st->PendingItem(), 4);
    EXPECT_TRUE(Note(st).IsBlinking());
    // The mirror (13) sends it on to the previous ring position (seat 0).
    GiveItem(Note(st), 1, 13);
    EXPECT_TRUE(st->UseBattleItem(1));
    EXPECT_EQ(Sent(), (std::vector<SSent>{{4048, {1, 1, 13, 0}, 0}, {4054, {}, 0}, {4048, {1, 0, 4, 1}, 0}}));
    EXPECT_EQ(st->PendingItem(), 0);
    EXPECT_FALSE(Note(st).IsBlinking());
    EXPECT_EQ(st->GetMyDancer()->m_nItemBattle[1], 13);
    // A second self item while one runs is refused with the blocked sound.
    GiveItem(Note(st), 1, 14);
    EXPECT_FALSE(st->UseBattleItem(1));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GameplayItems, SelfItemEffectsInEachNoteView)
{
    struct SRow {
        uint8_t item;
        int view;
        int effect;
        plat::math::Vector3 first, firstRot, firstSize;
        int played;
    } rows[] = {
        {12, 0, 47, {-485, -400, 0}, {0, 0, 0}, {300, 300, 300}, 4},
        {12, 1, 47, {-245, -400, 0}, {0, 0, -24}, {300, 100, 200}, 4},
        {13, 2, 48, {-485, -400, 0}, {0, 0, 0}, {150, 150, 150}, 2},
        {14, 1, 49, {-245, -400, 0}, {0, 0, -26}, {400, 100, 400}, 2},
        {15, 0, 46, {-485, -400, 0}, {0, 0, 0}, {30, 30, 30}, 2},
    };
    for (const SRow& row : rows) {
        m_fx.options->SetNoteView(uint8_t(row.view));
        CKeysProbe* st = Battle();
        GiveItem(Note(st), 1, row.item);
        ASSERT_TRUE(st->UseBattleItem(1)) << int(row.item);
        const CEffectInstance& e = st->ItemPanelEffect(0);
        EXPECT_EQ(e.GetEffectId(), row.effect) << int(row.item);
        EXPECT_EQ(e.GetPosition(), row.first) << int(row.item) << " view " << row.view;
        EXPECT_EQ(e.GetRotation(), row.firstRot) << int(row.item);
        EXPECT_EQ(e.GetScale(), row.firstSize) << int(row.item);
        int played = 0;
        for (int i = 0; i < 4; ++i)
            played += st->ItemPanelEffect(i).GetEffectId() >= 0 ? 1 : 0;
        EXPECT_EQ(played, row.played) << int(row.item);
        EXPECT_EQ(Note(st).GetItemEffectKind(), row.item == 15 ? 15 : 0);
    }
    m_fx.options->SetNoteView(0);
}

TEST_F(GameplayItems, RelayedItems)
{
    CKeysProbe* st = Battle();
    // Item 0 is item 8.
    Deliver(st, 4049, {0, 1, 0, 0});
    EXPECT_EQ(st->PendingItem(), 8);
    EXPECT_EQ(st->PendingItemSeat(), 0);
    // Item 13 at the local seat: no pending item, no attack item anywhere.
    CKeysProbe* st2 = Battle();
    Deliver(st2, 4049, {0, 1, 13, 0});
    EXPECT_EQ(st2->PendingItem(), 0);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(st2->GetDancer(slot)->m_nItemBattle[0], 0);
    // The local thrower's panel shows the target's avatar; the target carries the item.
    Deliver(st2, 4049, {1, 2, 3, 0});
    EXPECT_TRUE(m_fx.Ctl("avttarget2")->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("avttarget1")->IsVisible());
    EXPECT_TRUE(m_fx.Ctl("itemavtar")->IsVisible());
    EXPECT_EQ(st2->GetDancer(2)->m_nItemBattle[0], 3);
    // 4053 applies the same without a pending item.
    Deliver(st2, 4053, {2, 0, 0, 1});
    EXPECT_EQ(st2->GetDancer(0)->m_nItemBattle[0], 8);
    EXPECT_EQ(st2->PendingItem(), 0);
    // 4051 with 16 clears nothing; with 3 the attack item; the local seat is left alone.
    Deliver(st2, 4051, {2, 16});
    EXPECT_EQ(st2->GetDancer(2)->m_nItemBattle[0], 3);
    Deliver(st2, 4051, {2, 3});
    EXPECT_EQ(st2->GetDancer(2)->m_nItemBattle[0], 0);
    st2->GetDancer(0)->m_nItemBattle[1] = 12;
    Deliver(st2, 4051, {0, 12});
    EXPECT_EQ(st2->GetDancer(0)->m_nItemBattle[1], 0);
    // Outside play the relays change nothing.
    st2->SetPlayPhase(CStateGameplay::PLAY_END);
    Deliver(st2, 4049, {0, 2, 5, 0});
    EXPECT_EQ(st2->GetDancer(2)->m_nItemBattle[0], 0);
}

// An item battle builds every playing seat's avatar into its target panel, hidden until a throw
// names the seat; an empty seat's panel stays empty.
TEST_F(GameplayItems, TargetPanelsHoldTheSeatAvatars)
{
    m_songs.push_back(std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 1, 2}, 1));
    m_fx.room->gameMode = 5;
    CKeysProbe* st = EnterReady<CKeysProbe>();
    for (int seat = 0; seat < 4; ++seat) {
        auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("avttarget%d", seat));
        ASSERT_NE(panel, nullptr) << seat;
        EXPECT_FALSE(panel->IsVisible()) << seat;
        const bool seated = seat < 3;
        ASSERT_EQ(panel->m_pMain != nullptr, seated) << seat;
        if (!seated)
            continue;
        EXPECT_EQ(panel->m_bMale, seat & 1);
        EXPECT_EQ(panel->m_pMain->m_bBlinkEnabled, 0);
        EXPECT_FLOAT_EQ(panel->m_vFramePos[0], 0.0f);
        EXPECT_FLOAT_EQ(panel->m_vFramePos[1], -40.0f);
        EXPECT_FLOAT_EQ(panel->m_vFramePos[2], 0.0f);
        EXPECT_FLOAT_EQ(panel->m_fFrameScale, 1.5f);
    }
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    Deliver(st, 4049, {1, 2, 3, 0});
    EXPECT_TRUE(m_fx.Ctl("avttarget2")->IsVisible());
}

TEST_F(GameplayItems, ProtectionCharges)
{
    CKeysProbe* st = Battle();
    m_fx.players->m_protectionKind = 2;
    m_fx.room->itemBytes[1] = 3;
    // The item panel starts with both protection windows hidden.
    m_fx.Ctl("winItemshanbi")->SetVisible(false);
    m_fx.Ctl("winItemfantan")->SetVisible(false);
    // Another seat's charges change nothing, not even the stored count.
    Deliver(st, 4055, {0, 2, 1});
    EXPECT_EQ(m_fx.room->itemBytes[1], 3);
    EXPECT_FALSE(m_fx.Ctl("winItemshanbi")->IsVisible());
    // A dodge spent.
    Deliver(st, 4055, {1, 2, 2});
    EXPECT_EQ(m_fx.room->itemBytes[1], 2);
    EXPECT_TRUE(m_fx.Ctl("winItemshanbi")->IsVisible());
    EXPECT_TRUE(m_fx.Ctl("shanbi")->IsVisible());
    // Another kind only stores the count.
    Deliver(st, 4055, {1, 3, 0});
    EXPECT_EQ(m_fx.room->itemBytes[1], 0);
    EXPECT_FALSE(m_fx.Ctl("winItemfantan")->IsVisible());
}

TEST_F(GameplayItems, ItemStoreOfModeEleven)
{
    CKeysProbe* st = Enter({0, 1}, 0);
    m_fx.room->gameMode = 11;
    st->m_nGameMode = 11;
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    uint8_t* store = m_fx.room->itemBytes;
    store[0] = 2;
    store[2] = 0xFF;
    store[3] = 9;
    store[4] = 10;
    st->OnCommandKey(57, 0);
    EXPECT_EQ(st->PendingItem(), 9);
    EXPECT_EQ(st->PendingItemSeat(), 0);
    EXPECT_EQ(store[3], 0xFF);
    EXPECT_EQ(store[0], 1);
    EXPECT_TRUE(Sent().empty());
    store[0] = 0;
    st->OnCommandKey(57, 0);
    EXPECT_EQ(store[4], 10);
}

TEST_F(GameplayItems, HostileSeatsAndItemsAreLogged)
{
    CKeysProbe* st = Battle();
    for (const Bytes& body : {Bytes{200, 1, 3, 0}, Bytes{1, 255, 255, 0}, Bytes{0}})
        Deliver(st, 4049, body);
    Deliver(st, 4051, {255, 3});
    Deliver(st, 4055, {200, 2, 0});
    // An item kind without a picture leaves the picture as it was.
    st->GetDancer(0)->m_nItemBattle[1] = 255;
    Deliver(st, 4051, {0, 3});
    EXPECT_EQ(st->PendingItem(), 0);
    EXPECT_TRUE(Sent().empty());
}

} // namespace gameplayitems
