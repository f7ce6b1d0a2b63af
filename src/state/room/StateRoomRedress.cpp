// The 30 s re-dress of the seat dancers: once an item or transformation motion has set the
// room's busy-motion flag, the next 30 s mark of the action start dresses every seated dancer
// again in its worn items, gives it a new idle and ends the transformation (preset outfit none).
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "platform/clock/LocalTime.h"
#include "state/room/RoomDressParts.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/StateRoom.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Mesh.h"

namespace roomredress {

constexpr uint32_t kRedressMs = 30000;
constexpr int kDressedSlots = 21;
constexpr int kFaceSlot = 6;
constexpr int kMountSlot = 12;
constexpr int32_t kNone = CAvatarModel::kNoItem;

bool ScrollsTexture(int32_t itemId)
{
    return itemId >= 40000 && itemId < 50000;
}

// Puts an item's mesh on a part slot; an item without a dress entry or mesh empties the slot.
void PutItem(CAvatarModel* model, int slot, int32_t itemId)
{
    const CDressEntry* entry = GetDressTable().Find(itemId);
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* mesh = entry && !entry->m_strMeshFile.empty() && resources
                          ? resources->LoadMesh(entry->m_strMeshFile.c_str())
                          : nullptr;
    model->SetPart(slot, static_cast<CMesh*>(mesh), ScrollsTexture(itemId), itemId);
    if (mesh)
        mesh->Release();
}

bool SlotRedressed(int slot, bool playing, const CPlayerInfo& player)
{
    if (slot == 8 || slot == 18)
        return false;
    if (slot == kMountSlot)
        return playing && roomseats::IsInWings28(player.m_wornItems[kMountSlot]);
    return true;
}

// Step 1: the worn parts; the face decides part 0; the dress kinds hide the trousers or make a
// one-piece.
void RedressParts(CAvatarModel* model, const CPlayerInfo& player, bool playing)
{
    const bool male = player.m_gender == 1;
    bool trousersHidden = false, onePiece = false;
    for (int slot = 0; slot < kDressedSlots; ++slot) {
        if (!SlotRedressed(slot, playing, player))
            continue;
        const int32_t item = player.m_wornItems[slot];
        if (item == kNone) {
            model->ResetPart(slot, 0, false);
            continue;
        }
        PutItem(model, slot, item);
        const CDressEntry* entry = GetDressTable().Find(item);
        if (slot == kFaceSlot) {
            if (entry && entry->m_bSkinTextured) {
                model->ResetPart(0, 0, false);
            } else {
                const int32_t face = model->m_nBodyItemIds[0];
                PutItem(model, 0, face);
            }
        }
        const int32_t kind = entry ? entry->m_nPartCode : -1;
        if ((kind == 150 && !male) || (kind == 50 && male))
            trousersHidden = true;
        if ((kind == 51 && male) || (kind == 151 && !male))
            onePiece = true;
    }
    if (trousersHidden)
        model->ResetPart(3, 0, false);
    if (onePiece)
        for (int slot : {0, 6, 7})
            model->ResetPart(slot, 0, false);
}

const CMotion* RedressIdle(int seat, const CPlayerInfo& player, const CRoomSession& room)
{
    CMotionLib* motions = CMotionLib::Get();
    if (!motions)
        return nullptr;
    const uint8_t sex = player.m_gender;
    if (seat < CStateRoom::kPlayingSeats)
        return motions->GetRandomMotion(roomseats::IdleCategoryOf(roomseats::kRedressIdleOrder, player.m_itemFlags), sex);
    if (room.roomStyle >= 9 && room.roomStyle <= 14)
        return motions->GetRandomMotion(21, sex);
    if (room.roomStyle == 1 && (seat == 14 || seat == 15))
        return motions->GetMotion(33, uint32_t(seat - 4), sex);
    if (room.houseRoom)
        return motions->GetMotion(82, uint32_t(seat - 6), sex);
    return motions->GetMotion(33, seat % 2 == 0 ? 8 : 9, sex);
}

} // namespace roomredress

void CStateRoom::StepSeatRedress()
{
    ILocalTime* clock = Clock();
    if (!clock || !clock->IsElapsed(&m_actionStart, roomredress::kRedressMs, true) || !m_busyMotion)
        return;
    CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; room && seat < kSeats; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        CRoomAvatar* actor = m_seatActors[seat];
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        if (!player || !model)
            continue;
        SetCurrentPackage("Datas\\avatar.bin");
        RedressSeat(seat, *player, model, *room);
    }
    m_busyMotion = 0;
}

void CStateRoom::RedressSeat(int seat, CPlayerInfo& player, CAvatarModel* model, const CRoomSession& room)
{
    const bool playing = seat < kPlayingSeats;
    roomredress::RedressParts(model, player, playing);
    // 2: the skin of the player's sex and colour; a skin-textured face takes the colour too.
    model->SetSkinColor(player.m_bodyVariant, player.m_gender);
    const int32_t face = player.m_wornItems[roomredress::kFaceSlot];
    if (const CDressEntry* entry = face == roomredress::kNone ? nullptr : GetDressTable().Find(face); entry && entry->m_bSkinTextured)
        model->SetPartTexture(roomredress::kFaceSlot, entry->SkinTex(player.m_bodyVariant));
    // 3: a new idle (playing seats by their worn items, onlookers by the room).
    if (const CMotion* clip = roomredress::RedressIdle(seat, player, room))
        model->PlayMotion(clip, playing ? 0 : 1, false, 0.0f, 0.0f, -1, -1);
    // 4: the transformation is over; a shrunk player is small again.
    player.m_room.presetOutfit = 255;
    if (playing && player.m_room.shrink != 0) {
        model->SetScale(0.5f, 0.5f, 0.5f);
        if (CAnimController* animation = model->GetAnimController())
            animation->speed = 0.06f;
    }
}
