// Transformations of the seat dancers: a preset outfit (the magic mirror, kind 19), a costume
// (kind 20) and the way back to the worn items (kind 15, the restoring item). Each use names its
// targets by a mask of playing seats; the room marks itself busy until the 30 s re-dress, and a
// restore mutes the background music for its sound sequence (the per-frame step's block 49).
#include <cstring>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/items/WornSlots.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/NormalTimer.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomDressParts.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/StateRoom.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "dialog/chat/ChatSysMgr.h"
#include "2DControl/lists/CtlTextList.h"

namespace roomtransform {

// ApplyTransformation changes looks for these three kinds alone. Other prop kinds pass through it
// with nothing dressed, and the message handlers still start their action.
constexpr uint8_t kRestore = 15;
constexpr uint8_t kPreset = 19;
constexpr uint8_t kCostume = 20;
constexpr uint8_t kLastPropKind = 34; // the seat dancer's prop actions 0..34
constexpr uint8_t kLastPreset = 5;
constexpr int kTransformedSlots = 21;
constexpr int kWingSlot = 8;
constexpr int kTrouserSlot = 3;
constexpr int kOnePieceSlot = 7;
constexpr int kExpressionSlot = 6;
// The value an empty slot holds in m_wornItems. DressWornItems clears the model's part for it
// instead of dressing an item.
constexpr int32_t kNoWornItem = INT_MAX;
constexpr int32_t kTransformResultBusy = -5;
constexpr uint32_t kMirrorColour = 0xffffff00u;
constexpr const char* kTransformBusyText = "房间内正在播放其他道具动作，请稍后重试~";

void TransformLog(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// Gender 1 is male and any other value takes the female branch. The dress codes, the costume and
// the plain expression are all chosen by this test.
bool Male(const CPlayerInfo& player)
{
    return player.m_gender == 1;
}

// Without a motion library or a clip for the category and gender nothing is played, so the model
// is left in the motion it has.
void PlayIdle(CAvatarModel* model, uint32_t category, const CPlayerInfo& player)
{
    CMotionLib* motions = CMotionLib::Get();
    if (const CMotion* clip = motions ? motions->GetRandomMotion(category, player.m_gender) : nullptr)
        model->PlayMotion(clip, 0, false, 0.0f, 0.0f, -1, -1);
}

// An item on the slot its dress entry names, with the player's skin on it when the item takes
// the skin; false when the item has no entry.
bool PutCostume(CAvatarModel* model, int32_t itemId, const CPlayerInfo& player)
{
    // The remainder by 100 drops the female offset of the part code, so 150 and 50 lead to the
    // same slot. A missing entry gives slot -1 and fails the range check below.
    const CDressEntry* entry = GetDressTable().Find(itemId);
    const int slot = entry ? WornSlotOfPartKind(entry->m_nPartCode % 100) : -1;
    if (slot < 0 || slot >= kTransformedSlots)
        return false;
    roomredress::PutItem(model, slot, itemId);
    model->SetSkinColor(player.m_bodyVariant, Male(player));
    if (entry->m_bSkinTextured)
        model->SetPartTexture(slot, entry->SkinTex(player.m_bodyVariant));
    return true;
}

// A transformed player in the worn items again: the parts, the trousers a dress hides, a
// one-piece, the preset none, an idle of the worn special item.
void DressWornItems(CAvatarModel* model, CPlayerInfo& player)
{
    // Expects the model to be in a preset outfit. It writes all the slots except a wing slot whose
    // item is not listed, and PlainLook must run after it.
    const bool male = Male(player);
    bool trousersHidden = false;
    const CDressEntry* onePiece = nullptr;
    for (int slot = 0; slot < kTransformedSlots; ++slot) {
        const int32_t item = player.m_wornItems[slot];
        // This test comes before the one for an empty slot, so a wing item outside the list leaves
        // slot 8 of the model untouched.
        if (slot == kWingSlot && !roomseats::IsInWings28(item))
            continue;
        if (item == kNoWornItem) {
            model->ResetPart(slot, 0, false);
            continue;
        }
        roomredress::PutItem(model, slot, item);
        const CDressEntry* entry = GetDressTable().Find(item);
        const int32_t kind = entry ? entry->m_nPartCode : -1;
        // Codes 50 for men and 150 for women hide the trousers. A code of the other gender is
        // dressed like any other item but sets no flag.
        if ((kind == 150 && !male) || (kind == 50 && male))
            trousersHidden = true;
        if ((kind == 51 && male) || (kind == 151 && !male))
            onePiece = entry;
    }
    // The resets wait until the loop has ended, because slot 3 or slot 7 may be dressed after the
    // item that hides it, and an earlier reset would then be undone.
    if (trousersHidden)
        model->ResetPart(kTrouserSlot, 0, false);
    if (onePiece) {
        model->ResetPart(kOnePieceSlot, 0, false);
        if (onePiece->m_bSkinTextured)
            model->SetPartTexture(WornSlotOfPartKind(onePiece->m_nPartCode % 100), onePiece->SkinTex(player.m_bodyVariant));
    }
    // 255 stands for no preset. ApplyTransformation checks it on a restore, so a second restore
    // skips the full re-dress.
    player.m_room.presetOutfit = 255;
    PlayIdle(model, roomseats::IdleCategoryOf(roomseats::kRedressIdleOrder, player.m_itemFlags), player);
}

// Every restored dancer: listed wings off, the plain expression with the player's skin.
void PlainLook(CAvatarModel* model, const CPlayerInfo& player)
{
    // Taken off here even when DressWornItems has just put them on, so a restored dancer ends
    // without listed wings.
    if (roomseats::IsInWings28(player.m_wornItems[kWingSlot]))
        model->ResetPart(kWingSlot, 0, false);
    const int32_t expression = Male(player) ? 13704 : 13710;
    // Replaces whatever expression slot 6 holds. If the worn items were dressed after this, they
    // would overwrite it.
    roomredress::PutItem(model, kExpressionSlot, expression);
    model->SetSkinColor(player.m_bodyVariant, Male(player));
    if (const CDressEntry* entry = GetDressTable().Find(expression))
        model->SetPartTexture(kExpressionSlot, entry->SkinTex(player.m_bodyVariant));
}

// The playing seats of a mask (bits 0..5).
int CountTargets(uint32_t mask)
{
    // Bits past the playing seats are not counted. Mask 37 (bits 0, 2 and 5) gives 3.
    int n = 0;
    for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat)
        n += (mask >> seat) & 1;
    return n;
}

// Searches from the top, so mask 37 gives seat 5, and a mask without playing seats gives -1.
int LastTarget(uint32_t mask)
{
    for (int seat = CStateRoom::kPlayingSeats - 1; seat >= 0; --seat)
        if ((mask >> seat) & 1)
            return seat;
    return -1;
}

std::string PlayerNameOf(const CPlayerInfo& player)
{
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    return std::string(player.m_name, strnlen(player.m_name, sizeof player.m_name));
}

// The transformation message's body after the result (3041) or the leading byte (3042).
struct STransform {
    uint8_t kind = 0;
    uint32_t mask = 0;
    // Message 3041 carries no user seat, so it stays 255 there. Only the broadcast fills it.
    uint8_t userSeat = 255;
    uint8_t values[CStateRoom::kPlayingSeats] = {};
};

// Must pass before the mask or kind is used. With six playing seats mask 63 is accepted and 64 is
// refused; an empty mask passes and simply has no targets.
bool Valid(const STransform& t, const char* function)
{
    if (t.mask >> CStateRoom::kPlayingSeats) {
        TransformLog(function, "seat mask " + std::to_string(t.mask) + " names seats past the playing seats");
        return false;
    }
    if (t.kind > kLastPropKind) {
        TransformLog(function, "kind " + std::to_string(t.kind) + " is no prop action");
        return false;
    }
    return true;
}

} // namespace roomtransform

// Changes the look of the masked seats but starts no prop action, which is left to the callers.
// The values hold one preset number per playing seat and may be null for the other kinds.
void CStateRoom::ApplyTransformation(uint8_t kind, uint32_t mask, const uint8_t* values)
{
    using namespace roomtransform;
    // Stored before the kind is checked, so the mask is kept for prop actions that change no
    // outfit too.
    m_targetMask = mask;
    CRoomSession* room = CRoomSession::Get();
    if (!room || (kind != kRestore && kind != kPreset && kind != kCostume))
        return;
    // Stays current for all the model changes below and is reset after the loop. The loop skips
    // seats with continue, never return, so the reset is always reached.
    SetCurrentPackage("Datas\\avatar.bin");
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        CRoomAvatar* actor = m_seatActors[seat];
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        if (!((mask >> seat) & 1) || !player || !model)
            continue;
        if (kind == kPreset) {
            // Null values give 255, which is above the last preset 5, so the seat is logged and
            // skipped while the other targets go on.
            const uint8_t preset = values ? values[seat] : 255;
            if (preset > kLastPreset) {
                TransformLog("CStateRoom::ApplyTransformation", "preset outfit " + std::to_string(preset) + " for seat " +
                                                           std::to_string(seat) + " names no outfit");
                continue;
            }
            // Records that the worn items are replaced; the restore branch relies on it to decide
            // whether to dress them again.
            player->m_room.presetOutfit = preset;
            model->DressPreset(preset, player->m_gender);
            model->SetBodyScale(1.0f);
            // Set per dressed seat, so a mask whose targets have no player or model does not mark
            // the room busy.
            SetBusyMotion(1, LocalNow());
            // Men of presets 1, 2 and 4 idle as their costume; preset 5 and every woman plainly.
            const int32_t category = roomseats::PresetIdleCategory(0, preset);
            // A category of 0 or below becomes 0 before the cast, since a negative number would
            // turn into a huge unsigned one.
            PlayIdle(model, Male(*player) && category > 0 ? uint32_t(category) : 0u, *player);
        } else if (kind == kCostume) {
            const int32_t costume = Male(*player) ? 20117 : 20118;
            if (!PutCostume(model, costume, *player))
                TransformLog("CStateRoom::ApplyTransformation", "costume " + std::to_string(costume) + " has no dress entry");
            SetBusyMotion(1, LocalNow());
        } else {
            // The full re-dress is needed only after a preset. The plain look follows in either
            // case and comes second so that its expression stays on top.
            if (player->m_room.presetOutfit != 255)
                DressWornItems(model, *player);
            PlainLook(model, *player);
            SetBusyMotion(1, LocalNow());
            // The first target keeps the volume the player had; the sequence of block 49 gives
            // it back.
            if (m_musicMuted == 0)
                if (CGameOption* options = CGameOption::Get())
                    m_savedBgVolume = options->GetBgVolume();
            // From here on later targets skip the save. Otherwise a second target would store the
            // 0 set below over the player's own volume.
            m_musicMuted = 1;
            if (CGameOption* options = CGameOption::Get())
                options->SetBgVolume(0);
            if (player->m_room.shrink != 0) {
                model->SetScale(1.0f, 1.0f, 1.0f);
                if (CAnimController* animation = model->GetAnimController())
                    animation->speed = 0.03f;
            }
        }
    }
    ResetCurrentPackage();
}

void CStateRoom::AddMirrorLine(const CPlayerInfo& user, uint32_t mask)
{
    using namespace roomtransform;
    CRoomSession* room = CRoomSession::Get();
    // With a single target this is that target; with several it only proves that a player is
    // there. If the highest masked seat is empty, no line is written.
    const int last = LastTarget(mask);
    const CPlayerInfo* target = room && last >= 0 ? room->seatPlayers[last] : nullptr;
    if (!target)
        return;
    std::string line = PlayerNameOf(user);
    // Two or more targets get the wording for everybody. A lone target is compared with the user
    // by name, not by seat, to choose between the user's own name-free wording and one naming the
    // target.
    if (CountTargets(mask) >= 2)
        line += "使用梦幻魔镜……把大家变回了原形~";
    else if (PlayerNameOf(*target) == PlayerNameOf(user))
        line += "使用梦幻魔镜……把自己变回了原形~";
    else
        line += "使用梦幻魔镜……把" + PlayerNameOf(*target) + "变回了原形~";
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AppendLine(dynamic_cast<Ctl2D::CCtlTextList*>(lobbyui::Find("AllChatList")), line.c_str(), kMirrorColour,
                         nullptr, true);
}

void CStateRoom::OnTransformAck(CMsg* msg)
{
    using namespace roomtransform;
    int32_t result = -1;
    // The result is read on its own because a refusal returns before the body is touched.
    if (!msg || msg->Read(result).HasError())
        return;
    if (result == kTransformResultBusy) {
        lobbyui::Notice(1, kTransformBusyText);
        return;
    }
    if (result != 0)
        return;
    STransform t;
    msg->Read(t.kind).Read(t.mask);
    for (uint8_t& v : t.values)
        msg->Read(v);
    // The reads above are checked once, here, before any of their values is used.
    if (msg->HasError()) {
        TransformLog("CStateRoom::OnTransformAck", "answer 3041 is cut short");
        return;
    }
    if (!Valid(t, "CStateRoom::OnTransformAck"))
        return;
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The mirror starts the action on all masked dancers. The other kinds go on only when the
    // local player is a target, and start it on the own dancer alone.
    if (t.kind == kPreset) {
        ApplyTransformation(t.kind, t.mask, t.values);
        for (int seat = 0; seat < kPlayingSeats; ++seat) {
            CRoomAvatar* actor = m_seatActors[seat];
            const CPlayerInfo* player = room->seatPlayers[seat];
            if (!((t.mask >> seat) & 1) || !actor || !player)
                continue;
            actor->StartPropAction(t.kind, player->m_gender);
            actor->m_dwLastActionTime = GameNow();
        }
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        // The answer names no user, so the chat line takes the own player as the one who used the
        // mirror.
        if (const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
            AddMirrorLine(*own, t.mask);
        return;
    }
    if (t.kind == 100)
        t.kind = 0;
    else if (t.kind == 33)
        t.kind = 13;
    const uint8_t local = room->localSeat;
    CRoomAvatar* actor = local < kSeats ? m_seatActors[local] : nullptr;
    const CPlayerInfo* player = local < kSeats ? room->seatPlayers[local] : nullptr;
    // The seat bound is tested before the shift, because a local seat such as 255 would shift the
    // mask by more than its width.
    if (!actor || !player || local >= kPlayingSeats || !((t.mask >> local) & 1))
        return;
    ApplyTransformation(t.kind, t.mask, t.values);
    actor->StartPropAction(t.kind, player->m_gender);
    actor->m_dwLastActionTime = GameNow();
}

void CStateRoom::OnTransformBroadcast(CMsg* msg)
{
    using namespace roomtransform;
    uint8_t unused = 0;
    STransform t;
    if (!msg)
        return;
    // The leading byte is read only to reach the fields behind it. The order of the reads is the
    // layout of the message.
    msg->Read(unused).Read(t.kind).Read(t.mask).Read(t.userSeat);
    for (uint8_t& v : t.values)
        msg->Read(v);
    if (msg->HasError()) {
        TransformLog("CStateRoom::OnTransformBroadcast", "message 3042 is cut short");
        return;
    }
    // Has to come before Valid, which refuses kinds above 34.
    if (t.kind == 100)
        t.kind = 0;
    // Bounded by all seats, not just the playing ones, because it indexes seatPlayers for the chat
    // line below.
    if (t.userSeat >= kSeats) {
        TransformLog("CStateRoom::OnTransformBroadcast", "user seat " + std::to_string(t.userSeat) + " past the seats");
        return;
    }
    if (!Valid(t, "CStateRoom::OnTransformBroadcast"))
        return;
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    ApplyTransformation(t.kind, t.mask, t.values);
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CRoomAvatar* actor = m_seatActors[seat];
        const CPlayerInfo* player = room->seatPlayers[seat];
        if (((t.mask >> seat) & 1) && actor && player)
            actor->StartPropAction(t.kind, player->m_gender);
    }
    if (t.kind == kPreset)
        if (const CPlayerInfo* user = room->seatPlayers[t.userSeat])
            AddMirrorLine(*user, t.mask);
}

void CStateRoom::RestoreMutedVolume()
{
    using namespace roomtransform;
    // A song started or the room left before the sequence ended: the volume the player had comes
    // back now, else the music option would stay at 0.
    if (m_musicMuted == 0 || m_savedBgVolume == 0)
        return;
    if (CGameOption* options = CGameOption::Get())
        options->SetBgVolume(m_savedBgVolume);
    // Lets the next restore save the player's volume again, as that happens only while the flag is
    // 0.
    m_musicMuted = 0;
}
