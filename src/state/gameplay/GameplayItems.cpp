// The item battle (game mode 5) in the song state: using a collected item on oneself or
// throwing it at the ring neighbours (4048), the item store of game mode 11, and the relayed
// throws, effects, ends and protection charges (4049, 4053, 4051, 4055) with the item
// pictures, the target avatar panel and the self item's screen effects.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/ItemTargetPortrait.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/StateGameplay.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/ScreenEffect.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using plat::math::Vector3;

namespace gameplay {

void ScreenEffectCamera(bool tilted, plat::math::Matrix& view, plat::math::Matrix& projection)
{
    screenfx::Camera(tilted, view, projection);
}

void PlayScreenEffect(CEffectInstance& effect, int effectId, bool tilted, const Vector3& position,
                      const Vector3& rotation, const Vector3& scale)
{
    screenfx::Play(effect, effectId, tilted, position, rotation, scale);
}

} // namespace gameplay

namespace {

// Items from 12 to 15 act on their user, those from 1 to 11 on another dancer. OnItemEnded uses
// this split to decide which of a dancer's two item bytes to clear.
constexpr uint8_t kFirstSelfItem = 12;
constexpr uint8_t kLastSelfItem = 15;
constexpr const char* kSource = "CStateGameplay::ItemBattle";

// The screen effects of a self item on the four item-panel effects: one row per effect, the
// tilted view's transform and the one of note views 0 and 2.
struct SSelfItemEffect {
    uint8_t item;
    int effect;
    Vector3 tiltedPos, tiltedRot, tiltedSize;
    Vector3 pos, rot, size;
};
// The order of an item's rows matters: its first row goes to the first panel effect, the next to
// the second. Item 12 fills four effects, the others two.
const SSelfItemEffect kSelfItemEffects[] = {
    {12, 47, {-245, -400, 0}, {0, 0, -24}, {300, 100, 200}, {-485, -400, 0}, {0, 0, 0}, {300, 300, 300}},
    {12, 47, {245, -400, 0}, {0, 0, 24}, {300, 100, 200}, {-140, -400, 0}, {0, 0, 0}, {300, 300, 300}},
    {12, 50, {-245, -400, 0}, {0, 180, 26}, {50, 20, 20}, {-485, -400, 0}, {0, 180, 0}, {100, 100, 100}},
    {12, 50, {255, -400, 0}, {0, 0, 26}, {50, 20, 20}, {-140, -400, 0}, {0, 0, 0}, {100, 100, 100}},
    {13, 48, {-245, -400, 0}, {0, 0, -26}, {150, 80, 150}, {-485, -400, 0}, {0, 0, 0}, {150, 150, 150}},
    {13, 48, {255, -400, 0}, {0, 0, 25}, {150, 80, 150}, {-140, -400, 0}, {0, 0, 0}, {150, 150, 150}},
    {14, 49, {-245, -400, 0}, {0, 0, -26}, {400, 100, 400}, {-480, -400, 0}, {0, 0, 0}, {400, 400, 400}},
    {14, 49, {255, -400, 0}, {0, 180, -25}, {400, 100, 400}, {-140, -400, 0}, {0, 180, 0}, {400, 400, 400}},
    {15, 46, {-260, -400, 0}, {0, 0, -26}, {30, 12, 30}, {-485, -400, 0}, {0, 0, 0}, {30, 30, 30}},
    {15, 46, {270, -400, 0}, {0, 180, -25}, {30, 12, 30}, {-140, -400, 0}, {0, 180, 0}, {30, 30, 30}},
};

void ItemSound(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 0, false);
}

// The four bytes go out in the order in which ReadItemMessage takes them in. Flag 0 marks a fresh
// use, 1 an item passed on by an answer.
void SendItemUse(uint8_t from, uint8_t to, uint8_t item, uint8_t flag)
{
    CMsg msg(CStateGameplay::kMsgUseItem);
    msg.Write<uint8_t>(from).Write<uint8_t>(to).Write<uint8_t>(item).Write<uint8_t>(flag);
    StateNetSend(msg, 0);
}

// A dancer carries at most one item of each sort, and 0 means none. Both helpers return
// references, so assigning 0 through them ends the item.
uint8_t& AttackItem(CDancer& d) { return d.m_nItemBattle[0]; }
uint8_t& SelfItem(CDancer& d) { return d.m_nItemBattle[1]; }

} // namespace

bool CStateGameplay::UseBattleItem(uint8_t slot)
{
    if (m_nGameMode != 5 || m_nPlayPhase != PLAY_PLAYING || slot > 2)
        return false;
    // Slot 1 is for oneself, slot 0 throws at the position before one's own and slot 2 at the one
    // after.
    return slot == 1 ? UseSelfItem() : ThrowItemAt(slot);
}

// Finds the seat whose dancer stands at a position of the item order. Seats without a player or
// dancer are passed over, and positions are not wrapped: from order 0 the neighbour before is
// looked up as -1.
uint8_t CStateGameplay::SeatAtRingPosition(int position) const
{
    if (!m_room)
        return kNone;
    for (uint8_t seat = 0; seat < kSlots; ++seat) {
        const uint8_t slot = GetSlotOfSeat(seat);
        if (m_room->seatPlayers[seat] && slot < kSlots && m_pDancer[slot] && int(m_nItemOrder[slot]) == position)
            return seat;
    }
    return kNone;
}

bool CStateGameplay::ThrowItemAt(uint8_t slot)
{
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    if (!note || !m_room || m_nMySlot >= kSlots)
        return false;
    const int position = int(m_nItemOrder[m_nMySlot]) + (slot == 0 ? -1 : 1);
    const uint8_t target = SeatAtRingPosition(position);
    CDancer* targetDancer = target < kSlots ? DancerOfSeat(target) : nullptr;
    // A target still under an item blocks the throw. This is tested before TakeItemSlot, so the
    // refused throw does not cost the item.
    if (targetDancer && AttackItem(*targetDancer)) {
        ItemSound(94);
        return false;
    }
    // From here on the item has left the note's slot, and 0 means the slot was empty.
    const uint8_t item = note->TakeItemSlot(slot);
    if (!item)
        return false;
    if (target >= kSlots)
        return true; // nobody holds that ring position: the item is gone
    SendItemUse(m_room->localSeat, target, item, 0);
    ItemSound(slot == 0 ? 91 : 93);
    return true;
}

bool CStateGameplay::UseSelfItem()
{
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    CDancer* me = m_pMyDancer;
    if (!note || !me || !m_room)
        return false;
    // As with a throw, a self item that still runs refuses the next one before it is taken from
    // its slot.
    if (SelfItem(*me)) {
        ItemSound(94);
        return false;
    }
    const uint8_t item = note->TakeItemSlot(1);
    if (!item)
        return false;
    const uint8_t seat = m_room->localSeat;
    SendItemUse(seat, seat, item, 0);
    ItemSound(92);
    ShowTargetPanel(seat, item);
    // Must be stored before ShowItemPicture, which reads this byte to choose the picture.
    SelfItem(*me) = item;
    ShowItemPicture(m_nMySlot);
    for (const char* name : {"itemtimer_progress", "itemtimer_progress1"})
        if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name))) {
            // The bars count milliseconds up from 0 to kSelfItemMs, and m_dwSelfItemTime below is
            // their starting point.
            bar->SetRange(0, int32_t(kSelfItemMs));
            bar->SetPos(0);
        }
    m_dwSelfItemTime = Now();
    PlaySelfItemEffects(item);
    // Items 12 to 14 answer an item thrown at the local player that has not taken effect yet. 12
    // simply drops it, 13 sends it to the ring position before one's own, and 14 sends it back to
    // the seat it came from.
    if (m_nPendingItem && item >= 12 && item <= 14) {
        // Copied first, because the pending fields are cleared before the item is sent on.
        const uint8_t pending = m_nPendingItem;
        m_pNoteTrack->ClearNotesBlink();
        m_nPendingItem = 0;
        m_dwPendingItemTime = 0;
        StateNetSend(CMsg(kMsgItemAnswered), 0);
        uint8_t target = kNone;
        if (item == 13 && m_nMySlot < kSlots)
            target = SeatAtRingPosition(int(m_nItemOrder[m_nMySlot]) - 1);
        else if (item == 14 && m_nPendingItemSeat != kNone)
            target = m_nPendingItemSeat;
        // When no seat was found the pending item ends here, though the answer has already been
        // sent.
        if (target < kSlots)
            SendItemUse(seat, target, pending, 1);
    } else if (item == 15) {
        m_pNoteTrack->StartItemEffect(15);
    }
    return true;
}

void CStateGameplay::PlaySelfItemEffects(uint8_t item)
{
    const CGameOption* options = CGameOption::Get();
    // Note view 1 is the tilted one; without options the plain transforms are used.
    gameplay::PlayShieldItemEffects(m_effItemPanel, kItemPanelEffects, item, options && options->GetNoteView() == 1);
}

void gameplay::PlayShieldItemEffects(CEffectInstance* effects, int count, uint8_t item, bool tilted)
{
    // All effects are stopped first, not only those about to be used: after item 12 with four
    // effects, item 13 restarts two and the other two must not go on.
    for (int i = 0; i < count; ++i)
        effects[i].Stop();
    int n = 0;
    for (const SSelfItemEffect& row : kSelfItemEffects) {
        // Rows beyond the given count are dropped, so a shorter effect array is not overrun.
        if (row.item != item || n >= count)
            continue;
        gameplay::PlayScreenEffect(effects[n++], row.effect, tilted, tilted ? row.tiltedPos : row.pos,
                                   tilted ? row.tiltedRot : row.rot, tilted ? row.tiltedSize : row.size);
    }
}

// Makes the first stored item pending, as if it had been thrown by the local seat, and returns it,
// or 0 when there is none. With a count of 2 and the items 0xFF, 5, 7 it returns 5, empties that
// place and leaves a count of 1.
uint8_t CStateGameplay::TakeStoredItem()
{
    // The room's item store: byte 0 the count, bytes 2..4 the items (0xFF empty).
    uint8_t* store = m_room ? m_room->itemBytes : nullptr;
    if (!store || store[0] == 0)
        return 0;
    for (int i = 2; i < 5; ++i) {
        if (store[i] == 0xFF)
            continue;
        if (m_pNoteTrack)
            m_pNoteTrack->SetNotesBlink();
        // Replaces a pending item that was still waiting, and its time and seat with it.
        m_nPendingItem = store[i];
        store[i] = 0xFF;
        m_dwPendingItemTime = Now();
        m_nPendingItemSeat = m_room->localSeat;
        ItemSound(100);
        store[0] = uint8_t(store[0] - 1);
        return m_nPendingItem;
    }
    return 0;
}

void CStateGameplay::ShowItemPicture(uint8_t slot)
{
    if (slot >= kSlots || !m_pDancer[slot])
        return;
    CDancer& d = *m_pDancer[slot];
    // The self item hides an attack item on the same dancer. With neither, picture 0 is shown.
    const uint8_t item = SelfItem(d) ? SelfItem(d) : AttackItem(d);
    // Only the sixteen item kinds have a picture.
    if (item >= kItemPictures) {
        GameplayLogWarning(kSource, "item " + std::to_string(item) + " has no picture");
        return;
    }
    LoadItemPictures();
    // The list may be shorter than kItemPictures if loading did not fill it, so the index is
    // tested against the real size too.
    if (item >= m_texItem.size())
        return;
    // The picture controls are numbered by ring position, not by slot: a dancer in slot 2 with
    // order 4 uses "item4".
    if (auto* c = dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByNumber("item%d", m_nItemOrder[slot])))
        c->SetPicture(m_texItem[item]);
}

void gameplay::BuildItemTargetPortrait(Ctl2D::CCtlAvtShow& panel, const CPlayerInfo& player, bool visible)
{
    panel.SetAvatar(CreatePlayerAvatar(player, false, false, false), player.m_gender == 1 ? 1 : 0);
    // The panel may have no model after SetAvatar; the framing below is set in either case.
    if (CAvatarModel* model = panel.m_pMain) {
        model->SetFaceExpression(player.m_bodyVariant, 0, player.m_gender);
        model->m_bBlinkEnabled = 0;
    }
    panel.m_vFramePos[0] = 0.0f;
    panel.m_vFramePos[1] = -40.0f;
    panel.m_vFramePos[2] = 0.0f;
    panel.m_fFrameScale = 1.5f;
    panel.SetVisible(visible);
}

void CStateGameplay::BuildItemTargetPortrait(int seat, const CPlayerInfo& player)
{
    if (m_nGameMode != 5)
        return;
    // Built hidden in advance, one per seat; ShowItemTarget later makes the wanted one visible.
    if (auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("avttarget%d", seat)))
        gameplay::BuildItemTargetPortrait(*panel, player, false);
}

void CStateGameplay::ShowTargetPanel(uint8_t seat, uint8_t item)
{
    if (m_room)
        gameplay::ShowItemTarget(*m_room, seat, item);
}

void gameplay::ShowItemTarget(const CRoomSession& room, uint8_t seat, uint8_t item)
{
    if (seat >= CStateGameplay::kSlots)
        return;
    // Shows the panel of this seat and hides the other five, so an earlier target does not stay on
    // screen.
    for (int i = 0; i < CStateGameplay::kSlots; ++i)
        if (Ctl2D::CCtlBase* c = GetCtlByNumber("avttarget%d", i))
            c->SetVisible(i == seat);
    const CPlayerInfo* record = room.seatPlayers[seat];
    auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("avttarget%d", seat));
    // Without a player record or a model the face and motion are left out, but the panel window is
    // still opened below.
    if (record && panel && panel->m_pMain) {
        // The avatar package must be current while expression and motion are looked up, and is
        // reset afterwards for other loaders.
        SetCurrentPackage("Datas\\Avatar.bin");
        CAvatarModel& model = *panel->m_pMain;
        model.SetFaceExpression(record->m_bodyVariant, item, record->m_gender);
        model.ShowExpression(*record, item);
        if (CMotionLib* motions = CMotionLib::Get())
            model.PlayMotion(motions->GetMotion(34, item, record->m_gender), 0, false, 0, 0, -1, -1);
        ResetCurrentPackage();
    }
    if (Ctl2D::CCtlBase* panelWindow = GetCtlByName("itemavtar"))
        panelWindow->SetVisible(true);
}

// Relayed item messages that arrive outside a running item battle are dropped unread.
bool CStateGameplay::ItemMessagesApply() const
{
    return m_nPlayPhase == PLAY_PLAYING && m_nGameMode == 5;
}

bool CStateGameplay::ReadItemMessage(CMsg* msg, const char* where, uint8_t& from, uint8_t& to, uint8_t& item,
                                     uint8_t& flag)
{
    msg->Read(from).Read(to).Read(item).Read(flag);
    // Both seats index arrays of six later on, so they are checked here once for the handlers. On
    // false the output values may already be overwritten and must not be used.
    if (msg->HasError() || from >= kSlots || to >= kSlots) {
        GameplayLogWarning(where, "item message with seats " + std::to_string(from) + " and " + std::to_string(to) +
                                      " ignored");
        return false;
    }
    if (item == 0)
        item = 8; // the server's 0 is the eighth item
    return true;
}

void CStateGameplay::ApplyRelayedItem(uint8_t from, uint8_t to, uint8_t item, uint8_t flag)
{
    const uint8_t local = m_room ? m_room->localSeat : kNone;
    // The panel follows the local player's own fresh throws; an item passed on with flag 1 leaves
    // it as it is.
    if (from == local && flag == 0)
        ShowTargetPanel(to, item);
    // The local dancer's item byte is not written from a relay. An item against the local player
    // is held as pending by OnItemThrown instead.
    if (to == local)
        return;
    CDancer* target = DancerOfSeat(to);
    if (item <= 12 && target)
        AttackItem(*target) = item;
    // A seat without a valid slot does no harm here, as ShowItemPicture checks the slot itself.
    if (m_nGameMode == 5)
        ShowItemPicture(GetSlotOfSeat(to));
}

void CStateGameplay::OnItemThrown(CMsg* msg)
{
    if (!ItemMessagesApply())
        return;
    uint8_t from = 0, to = 0, item = 0, flag = 0;
    if (!ReadItemMessage(msg, "CStateGameplay::OnItemThrown", from, to, item, flag))
        return;
    // A throw at the local seat becomes the pending item, which UseSelfItem can still answer. A
    // later throw replaces one that is waiting.
    if (item <= 12 && m_room && to == m_room->localSeat) {
        if (m_pNoteTrack)
            m_pNoteTrack->SetNotesBlink();
        m_nPendingItem = item;
        m_dwPendingItemTime = Now();
        m_nPendingItemSeat = from;
        ItemSound(100);
    }
    ApplyRelayedItem(from, to, item, flag);
}

// Differs from OnItemThrown in that the item never becomes pending; only the target's item byte
// and the displays follow.
void CStateGameplay::OnItemApplied(CMsg* msg)
{
    if (!ItemMessagesApply())
        return;
    uint8_t from = 0, to = 0, item = 0, flag = 0;
    if (ReadItemMessage(msg, "CStateGameplay::OnItemApplied", from, to, item, flag))
        ApplyRelayedItem(from, to, item, flag);
}

void CStateGameplay::OnItemEnded(CMsg* msg)
{
    if (!ItemMessagesApply())
        return;
    uint8_t seat = 0, item = 0;
    msg->Read(seat).Read(item);
    if (msg->HasError() || seat >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnItemEnded", "item end with seat " + std::to_string(seat) + " ignored");
        return;
    }
    // The local player's items are not ended by this message, only those of the other dancers.
    if (m_room && seat == m_room->localSeat)
        return;
    CDancer* d = DancerOfSeat(seat);
    if (!d)
        return;
    if (item >= 1 && item <= 11)
        AttackItem(*d) = 0;
    else if (item >= kFirstSelfItem && item <= kLastSelfItem)
        SelfItem(*d) = 0;
    // Drawn again after the byte is cleared: if a self item ended while an attack item still
    // holds, the attack item's picture comes back.
    ShowItemPicture(GetSlotOfSeat(seat));
}

void CStateGameplay::OnItemCharges(CMsg* msg)
{
    uint8_t seat = 0, kind = 0, charges = 0;
    msg->Read(seat).Read(kind).Read(charges);
    if (msg->HasError() || seat >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnItemCharges", "charge message with seat " + std::to_string(seat) +
                                                                " ignored");
        return;
    }
    if (!m_room || seat != m_room->localSeat)
        return;
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // A reference into the room's item bytes, where byte 1 holds the protection charges that
    // TakeStoredItem leaves alone. The old count is needed for the comparison below, so the new
    // one is written last.
    uint8_t& stored = m_room->itemBytes[1];
    if (players && kind == players->m_protectionKind && (kind == 2 || kind == 3)) {
        const bool dodge = kind == 2;
        // Fewer charges than before means one was used: from 2 to 1 the window fades and the mark
        // is shown disabled. An equal or higher count shows the mark enabled.
        if (charges < stored) {
            ShowCtlByName(dodge ? "winItemshanbi" : "winItemfantan", true);
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                if (Ctl2D::CEftBase* fade = ui->FindEffect(dodge ? "AlphaItemshanbi" : "AlphaItemfantan")) {
                    fade->Reset();
                    fade->Start();
                }
            if (Ctl2D::CCtlBase* mark = GetCtlByName(dodge ? "shanbi" : "fantan")) {
                mark->SetVisible(true);
                mark->SetEnable(false);
            }
        } else if (Ctl2D::CCtlBase* mark = GetCtlByName(dodge ? "shanbi" : "fantan")) {
            mark->SetVisible(true);
            mark->SetEnable(true);
        }
    }
    // Stored even when the kind does not match the player's protection, so the next message
    // compares with the latest count.
    stored = charges;
}
