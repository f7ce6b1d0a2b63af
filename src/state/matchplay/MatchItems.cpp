// The item battle of the item match (game mode 5, while the dancers dance): items picked up from
// the chart into the round track's three slots, thrown at the players one board row above or
// below or raised as a shield (4048), the shields that absorb, pass on or send back a hit (4054),
// the relayed hits, uses and ends (4049, 4053, 4051), and every frame the hit that lands 2000 ms
// after it arrived (4052), runs 8000 ms and ends with the share of good judgements (4050), and
// the shield that runs 20000 ms (4050). Seats and items from the server are bounded before use.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "2DControl/CtlByName.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/ItemTargetPortrait.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"

namespace matchitemscpp {

constexpr int kSoundBlocked = 94, kSoundAhead = 91, kSoundShield = 92, kSoundBehind = 93, kSoundHit = 100;
// Item number 0 stands for no item, 1 to 11 are attacks and 12 to 15 are shields. A relayed number
// outside both ranges changes no dancer's item in the handlers below.
constexpr uint8_t kLastAttack = 11, kFirstShield = 12, kLastShield = 15;
// The show-time banner of the tilted view, in the order its effects follow each other.
constexpr const char* kShowTimeBanner[] = {"TransShowTimeLean1", "TransShowTimeLean2", "CirShowTimeLean1",
                                           "CirShowTimeLean2", "CirShowTimeLean3"};

bool IsAttack(uint8_t item)
{
    return item >= 1 && item <= kLastAttack;
}

bool IsShield(uint8_t item)
{
    return item >= kFirstShield && item <= kLastShield;
}

// The attack now running on a dancer, 0 when there is none. For the own dancer StepItemPlay sets
// and clears it; for the others OnItemUsed and OnItemEnded copy what the server relays.
uint8_t& NormalItem(CDancer& d)
{
    return d.m_nItemBattle[0];
}

// The shield a dancer has up, 0 when there is none. It is kept apart from the attack, so both can
// run on one dancer at the same time.
uint8_t& ShieldItem(CDancer& d)
{
    return d.m_nItemBattle[1];
}

} // namespace matchitemscpp

// m_rankBoard is indexed by dancer, not by seat. Without a valid own dancer index the result is
// kNone, which callers must rule out with row < kSeats before they do arithmetic on it.
uint8_t CStateGameplayMatch::OwnBoardRow() const
{
    using namespace matchitemscpp;
    return m_ownDancerIndex < kSeats ? m_rankBoard[m_ownDancerIndex] : kNone;
}

// The way back from a board row to a seat: each seat is mapped to its dancer index and that
// dancer's row is compared. Callers may pass row - 1 or row + 1 unchecked, since a row off either
// end of the board gives kNone. From row 0, for example, the row above is -1 and nobody is found.
uint8_t CStateGameplayMatch::SeatOnBoardRow(int row) const
{
    using namespace matchitemscpp;
    if (row < 0 || row >= kSeats || !m_room)
        return kNone;
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t index = m_seatToDancer[seat];
        // The seat must still hold a player, because a row left in m_rankBoard for an empty seat
        // would otherwise be returned as a target.
        if (m_room->seatPlayers[seat] && index < kSeats && m_rankBoard[index] == row)
            return uint8_t(seat);
    }
    return kNone;
}

void CStateGameplayMatch::OnItemPickup(int code)
{
    using namespace matchitemscpp;
    CNoteTrack* track = m_roundTracks[m_round];
    CNewNote* note = track ? track->GetNote() : nullptr;
    const uint8_t row = OwnBoardRow();
    // The engine reads the round's item table at [row x row length + code]; a cell outside the
    // round's table, or a byte that names a fourth slot, is refused there with a log entry.
    if (note && row < kSeats)
        note->PickItemFromTables(m_round, row, code & 0xFF);
}

// The receiver reads four bytes in this order: sender, target, item, reflected. The sender is this
// client's seat even when a hit is passed on, so the next target sees this player as the attacker.
void CStateGameplayMatch::SendItemUse(uint8_t target, uint8_t item, uint8_t reflected)
{
    using namespace matchitemscpp;
    CMsg msg(kMsgItemUse);
    msg.Write<uint8_t>(LocalSeat()).Write<uint8_t>(target).Write<uint8_t>(item).Write<uint8_t>(reflected);
    StateNetSend(msg, 0);
}

// Both bars show the same remaining milliseconds. The running hit and the shield share them, and
// StepItemPlay decides which of the two is shown.
void CStateGameplayMatch::SetItemBars(int32_t value) const
{
    using namespace matchitemscpp;
    SetBar("itemtimer_progress", value);
    SetBar("itemtimer_progress1", value);
}

// The array is only created when the first shield is raised, hence the test. The effects are
// stopped but kept, so the next shield uses the same array again.
void CStateGameplayMatch::StopShieldEffects()
{
    using namespace matchitemscpp;
    if (m_shieldEffects)
        for (int i = 0; i < kShieldEffects; ++i)
            m_shieldEffects[i].Stop();
}

// Slot 0 throws at the row above, slot 2 at the row below and slot 1 raises a shield. True means
// an item left its slot. False means nothing was spent, and OnKey then goes on to the next slot,
// so one key press uses one item at most.
bool CStateGameplayMatch::UseItemSlot(int slot)
{
    using namespace matchitemscpp;
    if (m_matchPhase != MATCH_DANCING || m_gameMode != 5 || slot < 0 || slot > 2)
        return false;
    CNoteTrack* track = m_roundTracks[m_round];
    CNewNote* note = track ? track->GetNote() : nullptr;
    if (!note || !m_ownDancer || !m_room)
        return false;
    const uint8_t own = LocalSeat();
    if (slot != 1) {
        const uint8_t row = OwnBoardRow();
        const uint8_t target = row < kSeats ? SeatOnBoardRow(slot == 0 ? row - 1 : row + 1) : kNone;
        const CDancer* targetDancer = DancerOfSeat(target);
        // A target already under an attack can't be given a second one. The test comes before
        // TakeItemSlot, so the refused item stays in its slot. With nobody on the row targetDancer
        // is null and the test is passed over.
        if (targetDancer && targetDancer->m_nItemBattle[0]) {
            gameplay::PlaySoundEffect(kSoundBlocked);
            return false;
        }
        const uint8_t item = note->TakeItemSlot(uint8_t(slot));
        if (!item)
            return false;
        if (target >= kSeats)
            return true; // nobody on that row: the item is gone
        SendItemUse(target, item, 0);
        gameplay::PlaySoundEffect(slot == 0 ? kSoundAhead : kSoundBehind);
        return true;
    }
    // One shield at a time: this also comes before the slot is emptied, so the item is kept for
    // later.
    if (ShieldItem(*m_ownDancer)) {
        gameplay::PlaySoundEffect(kSoundBlocked);
        return false;
    }
    const uint8_t item = note->TakeItemSlot(1);
    if (!item)
        return false;
    SendItemUse(own, item, 0);
    gameplay::PlaySoundEffect(kSoundShield);
    gameplay::ShowItemTarget(*m_room, own, item);
    // The own shield is entered here at once, without waiting for the server; OnItemHit skips
    // relayed shields whose target is the own seat.
    ShieldItem(*m_ownDancer) = item;
    ShowBoardItems();
    SetItemBars(int32_t(kShieldMs));
    // StepItemPlay counts the shield's 20000 ms from this time and ignores a shield whose start is
    // 0.
    m_shieldStart = Now();
    if (!m_shieldEffects)
        m_shieldEffects = std::make_unique<CEffectInstance[]>(kShieldEffects);
    gameplay::PlayShieldItemEffects(m_shieldEffects.get(), kShieldEffects, item, gameplay::NoteViewOption() == 1);
    // A shield raised within the 2000 ms before a hit lands still stops it. Shield 15 is left out:
    // it deflects nothing and works through the track's item effect instead.
    if (m_pendingItem && item >= kFirstShield && item <= 14)
        AbsorbPendingHit(item);
    if (item == 15)
        track->StartItemEffect(15);
    return true;
}

// Stops a hit that has arrived but not landed. The caller makes sure that one is pending and that
// the shield is 12, 13 or 14.
void CStateGameplayMatch::AbsorbPendingHit(uint8_t shield)
{
    using namespace matchitemscpp;
    const uint8_t pending = m_pendingItem;
    const uint8_t attacker = m_pendingAttacker;
    if (CNoteTrack* track = m_roundTracks[m_round])
        track->ClearNotesBlink();
    // The pending fields are cleared so that StepItemPlay doesn't land the hit after all. Item and
    // attacker were copied above because DeflectHit still needs them.
    m_pendingItem = 0;
    m_pendingAttacker = kNone;
    m_pendingReflected = 0;
    DeflectHit(shield, pending, attacker);
}

// Reports the absorbed hit, then sends it to a new target if the shield has one. The shield itself
// isn't lowered here, so it goes on stopping hits until its time runs out in StepItemPlay.
void CStateGameplayMatch::DeflectHit(uint8_t shield, uint8_t item, uint8_t attacker)
{
    using namespace matchitemscpp;
    StateNetSend(CMsg(kMsgItemAbsorbed), 0);
    // 13 passes the hit on to the row above, 14 sends it back, 12 only absorbs.
    uint8_t target = kNone;
    // From board row 2 shield 13 aims at the seat on row 1; from row 0 there is no row above, so
    // the hit is absorbed and goes no further.
    if (shield == 13) {
        const uint8_t row = OwnBoardRow();
        target = row < kSeats ? SeatOnBoardRow(row - 1) : kNone;
    } else if (shield == 14) {
        target = attacker;
    }
    // The hit leaves with reflected set to 1, which makes OnItemHit on the receiving side let it
    // through a shield that is already up.
    if (target < kSeats)
        SendItemUse(target, item, 1);
}

// Handles a relayed hit. An attack on the own seat is either deflected at once or kept pending for
// StepItemPlay; a shield raised by another player is only noted on that player's dancer.
void CStateGameplayMatch::OnItemHit(uint8_t attacker, uint8_t target, uint8_t item, uint8_t reflected)
{
    using namespace matchitemscpp;
    const uint8_t own = LocalSeat();
    if (IsAttack(item) && target == own && m_ownDancer) {
        const uint8_t shield = ShieldItem(*m_ownDancer);
        // A hit sent back once already passes every shield.
        if (shield >= kFirstShield && shield <= 14 && reflected == 0) {
            DeflectHit(shield, item, attacker);
            return;
        }
        if (CNoteTrack* track = m_roundTracks[m_round])
            track->SetNotesBlink();
        // There is room for one pending hit. A later arrival replaces it and starts the 2000 ms
        // again. The item number doubles as the flag, so 0 means that nothing is pending.
        m_pendingItem = item;
        m_pendingItemTime = Now();
        m_pendingAttacker = attacker;
        m_pendingReflected = reflected;
        gameplay::PlaySoundEffect(kSoundHit);
        return;
    }
    if (IsShield(item) && target != own)
        if (CDancer* d = DancerOfSeat(target))
            ShieldItem(*d) = item;
}

// Clears an item that ended on another player's dancer. The own seat is skipped because
// StepItemPlay has already cleared its item before this message can come back.
void CStateGameplayMatch::OnItemEnded(uint8_t seat, uint8_t item)
{
    using namespace matchitemscpp;
    if (seat == LocalSeat())
        return;
    CDancer* d = DancerOfSeat(seat);
    if (!d)
        return;
    if (IsAttack(item))
        NormalItem(*d) = 0;
    else if (IsShield(item))
        ShieldItem(*d) = 0;
    ShowBoardItems();
}

// Notes an attack that has landed on another player. That entry is what makes UseItemSlot refuse a
// further throw at the same dancer.
void CStateGameplayMatch::OnItemUsed(uint8_t attacker, uint8_t target, uint8_t item, uint8_t reflected)
{
    using namespace matchitemscpp;
    // The thrower sees the portrait of the player hit, but not for a hit that a shield redirected
    // (reflected 1).
    if (attacker == LocalSeat() && reflected == 0 && m_room)
        gameplay::ShowItemTarget(*m_room, target, item);
    if (target == LocalSeat())
        return;
    if (CDancer* d = DancerOfSeat(target); d && IsAttack(item))
        NormalItem(*d) = item;
    ShowBoardItems();
}

// Steps the own player's items once per call. The order matters: a hit that lands in part 2 is
// timed by part 3 in the same call, and part 4 comes last so that a raised shield has the final
// word on the bars.
void CStateGameplayMatch::StepItemPlay()
{
    using namespace matchitemscpp;
    if (m_gameMode != 5 || m_matchPhase != MATCH_DANCING || m_isOnlooker || !m_ownDancer)
        return;
    // 1. The item panel stays open while a target's clip runs.
    ShowCtl("itemavtar", false);
    for (int i = 0; i < kSeats; ++i) {
        auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("avttarget%d", i));
        if (!panel || !panel->m_pMain)
            continue;
        CHierarchy* skeleton = panel->m_pMain->GetSkeleton();
        const CAnimController* clip = skeleton ? skeleton->GetAnimController() : nullptr;
        if (clip && clip->IsPlaying())
            ShowCtl("itemavtar", true);
        else
            panel->SetVisible(false);
    }
    const uint32_t now = Now();
    CNoteTrack* track = m_roundTracks[m_round];
    CDancer& me = *m_ownDancer;
    const uint8_t own = LocalSeat();
    // 2. The hit lands 2000 ms after it arrived.
    if (m_pendingItem && uint32_t(now - m_pendingItemTime) >= kItemArrivalMs) {
        if (track)
            track->ClearNotesBlink();
        m_itemHitStart = now;
        // From here until the hit ends OnJudge counts judgements for the share, as it tests this
        // same item.
        NormalItem(me) = m_pendingItem;
        CMsg msg(kMsgItemApplied);
        msg.Write<uint8_t>(m_pendingAttacker).Write<uint8_t>(own).Write<uint8_t>(m_pendingItem).Write<uint8_t>(m_pendingReflected);
        StateNetSend(msg, 0);
        if (track)
            track->StartItemEffect(m_pendingItem);
        for (const char* name : {"itemtimer_progress", "itemtimer_progress1"})
            if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name))) {
                bar->SetRange(0, int32_t(kItemHitMs));
                bar->SetPos(int32_t(kItemHitMs));
            }
        // Cleared only now, because the message and the track effect above still read these
        // fields.
        m_pendingItem = 0;
        m_pendingAttacker = kNone;
        m_pendingReflected = 0;
        // Each hit is rated by itself, so the counts of the previous one must not carry over.
        m_itemJudgements = m_itemGoodJudgements = 0;
    }
    // 3. The hit runs 8000 ms, then reports how well it was played through.
    if (NormalItem(me) && m_itemHitStart) {
        const uint32_t elapsed = now - m_itemHitStart;
        if (elapsed < kItemHitMs) {
            // While a shield is up the bars belong to it, and the hit runs on unseen.
            if (!ShieldItem(me))
                SetItemBars(int32_t(kItemHitMs - elapsed));
        } else {
            const uint8_t kind = NormalItem(me);
            if (track)
                track->EndItemEffect(kind);
            // Whole percent, rounded down: 17 good out of 23 give 1700 / 23 = 73. With no
            // judgement during the hit the share is 0 and the division is avoided. Good ones are a
            // subset of all, so the result stays within 100 and fits the byte.
            const uint32_t share = m_itemJudgements ? m_itemGoodJudgements * 100 / m_itemJudgements : 0;
            CMsg msg(kMsgItemEnd);
            msg.Write<uint8_t>(own).Write<uint8_t>(kind).Write<uint8_t>(uint8_t(share));
            StateNetSend(msg, 0);
            NormalItem(me) = 0;
            ShowBoardItems();
            m_itemHitStart = 0;
        }
    }
    // 4. The shield runs 20000 ms.
    if (ShieldItem(me) && m_shieldStart) {
        const uint32_t elapsed = now - m_shieldStart;
        if (elapsed < kShieldMs) {
            SetItemBars(int32_t(kShieldMs - elapsed));
        } else {
            const uint8_t shield = ShieldItem(me);
            if (shield == 15 && track)
                track->EndItemEffect(15);
            CMsg msg(kMsgItemEnd);
            // A shield's end uses the same message as a hit's, with 0 in place of the share.
            msg.Write<uint8_t>(own).Write<uint8_t>(shield).Write<uint8_t>(0);
            StateNetSend(msg, 0);
            ShieldItem(me) = 0;
            ShowBoardItems();
            m_shieldStart = 0;
            StopShieldEffects();
        }
    }
}

// Collects the effects by name and hooks OnUIEffectEnd to the end of each. For star 1 the formats
// give ScaleItemStar1, ScaleItemStar11 and ScaleItemStar21.
void CStateGameplayMatch::ListenItemEffects()
{
    using namespace matchitemscpp;
    using gameplay::screen::Effect;
    using gameplay::screen::EffectF;
    std::vector<Ctl2D::CEftBase*> listened;
    if (m_gameMode == 5) {
        listened = {Effect("TransItemBattle1"), Effect("TransItemBattle2")};
        for (int i = 1; i <= 4; ++i)
            listened.push_back(EffectF("ScaleItem%d", i));
        for (int n = 1; n <= 6; ++n)
            for (const char* format : {"ScaleItemStar%d", "ScaleItemStar1%d", "ScaleItemStar2%d"})
                listened.push_back(EffectF(format, n));
    }
    if (m_showTime)
        for (const char* name : kShowTimeBanner)
            listened.push_back(Effect(name));
    // A lookup may come back null when the screen has no such effect; those entries are passed
    // over.
    for (Ctl2D::CEftBase* e : listened)
        if (e)
            e->EndList().Add(Ctl2D::MakeDelegate(this, &CStateGameplayMatch::OnUIEffectEnd));
}

// Tells which effect ended by comparing pointers with a fresh lookup by name. As e isn't null
// here, a name that isn't found can't match by accident.
void CStateGameplayMatch::OnUIEffectEnd(Ctl2D::CEftBase* e)
{
    using namespace matchitemscpp;
    using gameplay::screen::Effect;
    using gameplay::screen::EffectF;
    if (!e)
        return;
    auto restart = [](Ctl2D::CEftBase* next) {
        if (next) {
            next->Reset();
            next->Start();
        }
    };
    // The show-time banner of the tilted view: each of its effects starts the next.
    if (m_showTime && gameplay::NoteViewOption() == 1)
        for (size_t k = 0; k + 1 < std::size(kShowTimeBanner); ++k)
            if (e == Effect(kShowTimeBanner[k]))
                restart(Effect(kShowTimeBanner[k + 1]));
    if (m_gameMode != 5)
        return;
    // The end of any listened effect switches on all three item slots in mode 5, also after the
    // opening's time is over.
    if (CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr)
        for (int slot = 0; slot < 3; ++slot)
            note->SetItemSlotActive(slot, 1);
    // The opening's chains run during its first 5000 ms only, and never from the two effects
    // that end the panel's opening.
    if (uint32_t(GameTime() - m_roundStartTime) > 5000 || e == Effect("TransItemBattle1") || e == Effect("ScaleItem1"))
        return;
    if (e == Effect("ScaleItem2"))
        restart(Effect("ScaleItem3"));
    else if (e == Effect("ScaleItem3"))
        restart(Effect("ScaleItem4"));
    else if (e == Effect("TransItemBattle2"))
        ShowCtl("ItemBattle", false);
    // Stage 1 leads into stage 2, and then stages 2 and 3 start each other without end. Only the
    // 5000 ms limit above breaks that loop, at the next end that comes after it.
    for (int n = 1; n <= 6; ++n) {
        char first[32], second[32];
        // The name in first is a star's second stage and the one in second its third; stage 1 is
        // ScaleItemStar%d itself.
        std::snprintf(first, sizeof first, "ScaleItemStar1%d", n);
        std::snprintf(second, sizeof second, "ScaleItemStar2%d", n);
        if (e == EffectF("ScaleItemStar%d", n))
            restart(Effect(first));
        else if (e == Effect(first))
            restart(Effect(second));
        else if (e == Effect(second))
            restart(Effect(first)); // stages 2 and 3 repeat
    }
}

// Progress is kept in the pictures' visibility alone, and each call runs one step at most. If the
// second call comes only at 1500 ms, it shows ItemBattle2, the third call ItemBattle3 and later
// calls the stars, so a slow frame delays steps but never skips or reorders them. Hiding a picture
// makes its step due again.
void CStateGameplayMatch::StepItemIntro(uint32_t elapsed)
{
    using namespace matchitemscpp;
    using namespace gameplay;
    // A step is due while its picture is hidden and its time has come; the first due one runs.
    if (!Shown("ItemBattle1")) {
        Show("ItemBattle");
        Show("ItemBattle1");
        StartEffect("TransItemBattle1");
        PlayRotation("CirItem2");
        PlayRotation("CirItem3");
        gameplay::PlaySoundEffect(95);
    } else if (!Shown("ItemBattle2") && elapsed >= 1100) {
        Show("ItemBattle2");
        StartEffect("ScaleItem1");
        gameplay::PlaySoundEffect(96);
    } else if (!Shown("ItemBattle3") && elapsed >= 1400) {
        Show("ItemBattle3");
        StartEffect("ScaleItem2");
        PlayRotation("CirItem1");
    } else {
        // The break limits this to one star per call; stars due at the same time follow on the
        // next calls in table order.
        for (const SItemStar& star : kItemStars)
            if (!Shown(star.picture) && elapsed >= star.at) {
                Show(star.picture);
                StartEffect(star.effect);
                break;
            }
    }
}
