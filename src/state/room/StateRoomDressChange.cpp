// A seated player's dress change (3024): the new values and worn items go into the seat's
// record, the dancer standing in the seat is dressed again in place (its flags, a new idle, the
// action effect of the new items), and the head stickers follow.
#include <string>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/items/WornSlots.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"

namespace roomdresschange {

constexpr uint8_t kPresetNone = 255;
constexpr uint8_t kPresetSpecial = 254;
constexpr int kWingsSlot = 8;
constexpr int kPetFlag = 6; // the pet's flag: a dress change leaves it
constexpr uint32_t kPlainIdle = 21;
constexpr uint16_t kMsgLeaveFurniture = 4125;
// Where a dancer that had to leave the house furniture for its new wings stands.
constexpr float kStandX = -252.0f, kStandY = 1.0f, kStandZ = -94.0f;

void LogDress(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, "CStateRoom::OnSeatRedress", text.c_str());
}

// The worn items of the message, one by one through the record's worn-item rule; a costume
// (flag 7) puts off the special idle's flag 0 again. Stops at the end of the body.
void ReadWornItems(CMsg& msg, CPlayerInfo& record)
{
    int32_t count = 0;
    msg.Read(count);
    ClearWornItems(record);
    int32_t read = 0;
    for (; read < count && msg.GetRemaining() > 0; ++read) {
        int32_t item = 0;
        if (msg.Read(item).HasError())
            break;
        ApplyWornItem(record, item);
        if (record.m_itemFlags[7])
            record.m_itemFlags[0] = 0;
    }
    if (msg.HasError() || read < count)
        LogDress("3024 counts " + std::to_string(count) + " worn items, the body holds " + std::to_string(read));
}

} // namespace roomdresschange

void CStateRoom::OnSeatRedress(CMsg* msg)
{
    using namespace roomdresschange;
    uint8_t seat = 255;
    if (!msg || msg->Read(seat).HasError())
        return;
    CRoomSession* room = CRoomSession::Get();
    if (seat >= kSeats) {
        LogDress("3024 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    // 2, 3: the record. A body cut before the worn items changes nothing.
    uint8_t value1 = 0, value2 = 0;
    int32_t value3 = 0, sticker = 0, value5 = 0, extra = 0;
    if (msg->Read(value1).Read(value2).Read(value3).Read(sticker).Read(value5).Read(extra).HasError()) {
        LogDress("3024 for seat " + std::to_string(seat) + " is cut before its worn items: ignored");
        return;
    }
    SRoomPlayerValues& values = player->m_room;
    values.value3 = value1;
    values.value4 = value2;
    values.dressValue3 = value3;
    values.headSticker = sticker;
    values.value2 = value5;
    values.extraItem = extra;
    ReadWornItems(*msg, *player);
    player->FillDefaultDress();

    CRoomAvatar* actor = m_seatActors[seat];
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    const uint8_t preset = values.presetOutfit;
    const bool playing = seat < kPlayingSeats;
    if (model && (preset == kPresetNone || preset == kPresetSpecial)) {
        model->ClearParts();
        SetCurrentPackage("Datas\\Avatar.bin");
        // 5: large wings: an onlooker goes without them; a playing dancer on the house furniture
        // gets off it to wear them.
        bool noWings = false;
        if (roomseats::IsLargeWings(player->m_wornItems[kWingsSlot])) {
            if (!playing) {
                noWings = true;
            } else if (actor->m_bModelHold == 1) {
                if (room && seat == room->localSeat)
                    StateNetSend(CMsg(kMsgLeaveFurniture), 0);
                actor->m_bModelHold = 0;
                if (room && room->houseRoom)
                    actor->SetPosition({kStandX, kStandY, kStandZ});
            }
        }
        // 6, 7: the model and the actor's flag copies, as a new actor takes them.
        RedressPlayerAvatar(*player, model, true, true, noWings);
        for (int flag = 0; flag < CRoomAvatar::kCostumeCount; ++flag)
            if (flag != kPetFlag)
                actor->m_byCostume[flag] = player->m_itemFlags[flag];
        actor->m_byCostume0Copy = player->m_itemFlags[0];
        if (preset == kPresetNone) {
            if (actor->m_byCostume[7])
                actor->m_byCostume[0] = 0;
            for (int flag : {0, 9})
                m_savedItemBytes[flag][seat] = actor->m_byCostume[flag];
        } else {
            for (int b = 0; b < kItemBytes; ++b)
                m_savedItemBytes[b][seat] = actor->m_byCostume[b];
        }
    }
    // 8: a new idle from the actor's flags, taking over from the clip that plays (cross-faded).
    if (playing && model) {
        uint32_t category = roomseats::IdleCategoryOf(roomseats::kDressChangeOrder, actor->m_byCostume);
        if (category == 0)
            category = kPlainIdle;
        CMotionLib* motions = CMotionLib::Get();
        if (const CMotion* clip = motions ? motions->GetRandomMotion(category, player->m_gender) : nullptr)
            model->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
    }
    // 9, 10: the action effect of the new items.
    if (actor) {
        actor->StopEffects();
        if (const int32_t effect = roomseats::DressChangeEffectOf(*player); effect >= 0)
            actor->ShowActionEffect(effect, 0);
        if (preset == kPresetSpecial && !roomseats::KeepsActionEffect(*player))
            actor->ShowActionEffect(0, 0);
    }
    RefreshHeadStickers();
}
