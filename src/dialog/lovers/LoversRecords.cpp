/*
 * Turns the worn-item ids of a message into a partner's record and then into a posed avatar.
 * ReadWornList collects the ids, PlaceWornItems sorts them into the record's part slots, and
 * ShowPartner builds the avatar from that record, so the slots have to be filled before it is
 * shown.
 */
#include "dialog/lovers/LoversRecords.h"

#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/items/WornSlots.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"

namespace lovers {

namespace {
constexpr const char* kRecordsSource = ".\\dialog\\lovers\\LoversRecords";
} // namespace

bool ReadWornList(CBodyReader& r, std::vector<int32_t>& ids, const char* function)
{
    ids.clear();
    const int32_t count = r.Get<int32_t>();
    // The count is held against the body before the resize, so the message's size bounds the
    // allocation: 3 ids need 12 bytes.
    if (!r.Ok() || !r.CanHold(count, sizeof(int32_t))) {
        DataLogWarning(kRecordsSource, function, "worn-item count " + std::to_string(count) + " does not fit the body");
        return false;
    }
    ids.resize(size_t(count));
    for (int32_t& id : ids)
        r >> id;
    return r.Ok();
}

void PlaceWornItems(CPlayerInfo& record, const std::vector<int32_t>& ids, const char* function)
{
    for (int i = 0; i < kPartnerWornSlots; ++i)
        record.m_wornItems[i] = kNoItem;
    for (int32_t id : ids) {
        const int slot = WornSlotOfItem(id);
        if (slot < 0 || slot >= kPartnerWornSlots) {
            DataLogWarning(kRecordsSource, function,
                           "worn item " + std::to_string(id) + " has no part slot (" + std::to_string(slot) + "); skipped");
            continue;
        }
        // When two ids share a slot, the later one in the list stays.
        record.m_wornItems[slot] = id;
    }
}

void ShowPartner(Ctl2D::CCtlBase* control, const CPlayerInfo& record)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control);
    if (!show)
        return;
    // The current package is shared state: it is switched for the avatar calls and ends as the UI
    // package, whatever it was before.
    SetCurrentPackage("Datas\\Avatar.bin");
    show->m_vFramePos[0] = 0.0f;
    show->m_vFramePos[1] = -90.0f;
    show->m_vFramePos[2] = 0.0f;
    show->m_fFrameScale = 5.0f;
    show->ClearModels();
    show->SetAvatar(CreatePlayerAvatar(record, false, true, false), record.m_gender == 1 ? 1 : 0);
    show->SetMotion(kPartnerMotion, true);
    SetCurrentPackage("Datas\\UI.bin");
}

} // namespace lovers
