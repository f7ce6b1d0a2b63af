// The companion motion menu of the room: a click on the local player's own dancer (the nearest
// of the dancers clicked this frame) opens it when his companion performs learned motions; a
// group row lists the motions of that group the companion has learned; a motion button asks the
// server for it (11028), which answers with 11029 and tells the room 3048.
#include <string>

#include "2DControl/Delegate.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPetMotions.h"
#include "state/room/StateRoom.h"

namespace roompetmenu {

constexpr uint16_t kMsgPetMotion = 11028;
constexpr uint8_t kNotTransformed = 255;
constexpr const char* kTransformedText = "对不起，不能在变身的时候做其他动作！";

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The local player's companion when it is of a species with learned motions.
const CPetInfo* MotionCompanion()
{
    const CPlayerInfo* own = Own();
    const CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    return pet && roompetmotions::FamilyOf(pet->m_kind) >= 0 ? pet : nullptr;
}

} // namespace roompetmenu

void CStateRoom::ShowMotionPopMenu()
{
    using namespace roompetmenu;
    if (m_companionPicks.empty())
        return;
    const int seat = NearestPick(m_companionPicks);
    m_companionPicks.clear();
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* own = Own();
    const CPlayerInfo* player = room && seat >= 0 ? room->seatPlayers[seat] : nullptr;
    // Only the own dancer on a playing seat, and only with a companion that has motions.
    if (!player || !own || seat >= kPlayingSeats || std::string(player->m_name) != own->m_name || !MotionCompanion())
        return;
    if (m_petMotionMenu.Build(Ctl2D::MakeDelegate(this, &CStateRoom::OnPetMotionGroupClick)))
        m_petMotionMenu.Open();
}

void CStateRoom::OnPetMotionGroupClick(int, Ctl2D::ICtlInput*, int)
{
    OnPetMotionGroupSelected(m_petMotionMenu.ChosenGroup());
}

void CStateRoom::OnPetMotionGroupSelected(int row)
{
    using namespace roompetmenu;
    const CPlayerInfo* own = Own();
    if (own && own->m_room.presetOutfit != kNotTransformed) {
        lobbyui::Notice(1, kTransformedText);
        return;
    }
    const CPetInfo* pet = MotionCompanion();
    if (!pet || row < 0 || row >= CPetMotionMenu::kGroups)
        return;
    m_petMotionMenu.ShowGroup(row, *pet, Ctl2D::MakeDelegate(this, &CStateRoom::OnPetMotionButtonClick));
}

void CStateRoom::OnPetMotionButtonClick(Ctl2D::ICtlInput*, int index)
{
    OnPetMotionButton(index);
}

void CStateRoom::OnPetMotionButton(int button)
{
    using namespace roompetmenu;
    const CPetInfo* pet = MotionCompanion();
    if (!pet || button < 0 || button >= CPetMotionMenu::kButtons)
        return;
    const int index = CPetMotionMenu::IndexOfLabel(pet->m_kind, m_petMotionMenu.ButtonLabel(button));
    m_petMotionMenu.Hide();
    CMsg msg(kMsgPetMotion);
    msg.Write(uint32_t(pet->m_id)).Write(uint32_t(index));
    StateNetSend(msg, 1);
}
