// The companions' learned motions played in the room: the answer to the local request (11029)
// and another player's companion (3048), each a chat command of the motion's name in the
// companion's family.
#include <string>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/room/RoomPetMotions.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"

namespace roompetmotionmsgs {

constexpr uint8_t kLastPlayable = 5; // the answer's second byte above it plays nothing

void LogMotion(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

} // namespace roompetmotionmsgs

void CStateRoom::OnPetMotionAck(CMsg* msg)
{
    using namespace roompetmotionmsgs;
    int32_t result = -1;
    uint8_t motion = 0, second = 0;
    if (!msg || msg->Read(result).HasError() || result != 0)
        return;
    if (msg->Read(motion).Read(second).HasError() || second > kLastPlayable)
        return;
    if (motion >= roompetmotions::kMotions) {
        LogMotion("CStateRoom::OnPetMotionAck", "motion " + std::to_string(motion) + " past the twelve: ignored");
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    const CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = room ? GetSeatActor(room->localSeat) : nullptr;
    if (!pet || !actor || pet->m_kind < roompetmotions::kFirstSpecies)
        return;
    // Every kind above the first family's takes the second family's names.
    const int family = pet->m_kind == roompetmotions::kFirstSpecies ? 0 : 1;
    actor->PetChatCommand(roompetmotions::MotionName(family, motion));
}

void CStateRoom::OnPetMotionPlayed(CMsg* msg)
{
    using namespace roompetmotionmsgs;
    std::string name;
    uint32_t petId = 0;
    uint8_t motion = 0;
    if (!msg || msg->ReadString(name).Read(petId).Read(motion).HasError())
        return;
    if (motion >= roompetmotions::kMotions) {
        LogMotion("CStateRoom::OnPetMotionPlayed", "motion " + std::to_string(motion) + " past the twelve: ignored");
        return;
    }
    const int seat = PlayingSeatNamed(name);
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = seat >= 0 && room ? room->seatPlayers[seat] : nullptr;
    const CPetInfo* pet = player ? player->m_pCurrentPet : nullptr;
    const int family = pet ? roompetmotions::FamilyOf(pet->m_kind) : -1;
    if (family >= 0)
        m_seatActors[seat]->PetChatCommand(roompetmotions::MotionName(family, motion));
}
