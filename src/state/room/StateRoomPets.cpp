// The companions in the room: the local baby's and pet's values (11507, 11019), another seat's
// baby and pet status (3061, 3033), a seated player's new pet (3032, after the room session
// made its record), the local pet's display byte (11025) and refresh (11011), and a pet
// adventure's result (11013, read as the lobby reads it; the result dialog waits for the room's
// open dialogs).
#include <algorithm>
#include <climits>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/room/RoomDialogs.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"

namespace roompets {

constexpr uint8_t kStaminaCap = 100;
constexpr uint8_t kWeakStamina = 40;
constexpr uint32_t kWeakSituation = 0;
constexpr const char* kTiredText = "您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！";

// The dialogs a pet adventure's result waits for.
constexpr ERoomDialog kAdventureWaitsFor[] = {
    RDLG_MUSIC_SELECT, RDLG_ROOM_NAME, RDLG_PET_INFO,       RDLG_RISK_RESULT, RDLG_OPTION,       RDLG_ITEM_BAG,
    RDLG_INVITE,       RDLG_PLAYER_INFO, RDLG_BABY,         RDLG_CHEER,       RDLG_MOVEUP_HELP,  RDLG_MAIL,
    RDLG_WARDROBE,     RDLG_EXCHANGE_AWARD, RDLG_COHABIT_INFO, RDLG_REFINE,   RDLG_COMPOSE,      RDLG_TREASURE_HOUSE,
    RDLG_RIGHTS_GAME,  RDLG_LOVE_TREE,  RDLG_RAINBOW,
};
static_assert(std::size(kAdventureWaitsFor) == 21);

void LogPets(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// A seat 0..15 with its actor and record, or false (logged when the seat is out of range).
bool SeatWithActor(const char* function, uint8_t seat, CRoomAvatar* const (&actors)[CStateRoom::kSeats],
                   CRoomAvatar** actor, CPlayerInfo** player)
{
    if (seat >= CStateRoom::kSeats) {
        LogPets(function, "seat " + std::to_string(seat) + " past the sixteen: ignored");
        return false;
    }
    const CRoomSession* room = CRoomSession::Get();
    *actor = actors[seat];
    *player = room ? room->seatPlayers[seat] : nullptr;
    return *actor && *player;
}

void SetBabyStatus(CRoomAvatar& actor, uint8_t stamina, uint8_t mood)
{
    actor.m_babyIcons.status1 = std::min(stamina, kStaminaCap);
    actor.m_babyIcons.status2 = mood;
    actor.m_babyIcons.wanted = 1;
}

} // namespace roompets

void CStateRoom::OnBabyFatigue(CMsg* msg)
{
    uint16_t experience = 0;
    uint8_t stamina = 0, mood = 0, tired = 0;
    if (!msg || msg->Read(experience).Read(stamina).Read(mood).Read(tired).HasError()) {
        roompets::LogPets("CStateRoom::OnBabyFatigue", "11507 is cut short: ignored");
        return;
    }
    CPlayerInfo* own = roompets::Own();
    CBabyInfo* baby = own ? own->m_pBaby : nullptr;
    if (!baby)
        return;
    if (tired)
        lobbyui::Notice(1, roompets::kTiredText);
    baby->m_value2 = int16_t(experience);
    baby->m_bytes[0] = stamina;
    baby->m_bytes[1] = mood;
    const CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = room ? GetSeatActor(room->localSeat) : nullptr;
    if (!actor)
        return;
    actor->m_wBabyExperience = experience;
    roompets::SetBabyStatus(*actor, stamina, mood);
    if (stamina >= roompets::kWeakStamina)
        return;
    // The weak clip loops and takes over from the clip that plays (cross-faded).
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = actor->GetBabyModel();
    if (const CMotion* clip = motions && model ? motions->GetRandomBabyMotion(roompets::kWeakSituation, baby->m_value1) : nullptr)
        model->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
}

void CStateRoom::OnSeatBabyFatigue(CMsg* msg)
{
    uint8_t seat = 255, stamina = 0, mood = 0;
    if (!msg || msg->Read(seat).Read(stamina).Read(mood).HasError())
        return;
    CRoomAvatar* actor = nullptr;
    CPlayerInfo* player = nullptr;
    if (roompets::SeatWithActor("CStateRoom::OnSeatBabyFatigue", seat, m_seatActors, &actor, &player) && player->m_pBaby)
        roompets::SetBabyStatus(*actor, stamina, mood);
}

void CStateRoom::OnPetStats(CMsg* msg)
{
    uint8_t level = 0;
    int32_t experience = 0;
    uint16_t satiety = 0, mood = 0, energy = 0;
    if (!msg || msg->Read(level).Read(experience).Read(satiety).Read(mood).Read(energy).HasError()) {
        roompets::LogPets("CStateRoom::OnPetStats", "11019 is cut short: ignored");
        return;
    }
    CPlayerInfo* own = roompets::Own();
    if (CPetInfo* pet = own ? own->m_pCurrentPet : nullptr) {
        pet->m_level = level;
        pet->m_exp = uint32_t(experience);
        pet->m_hunger = int16_t(satiety);
        pet->m_mood = int16_t(mood);
        pet->m_value2 = int16_t(energy);
    }
    const CRoomSession* room = CRoomSession::Get();
    if (CRoomAvatar* actor = room ? GetSeatActor(room->localSeat) : nullptr) {
        // The two values are signed 16-bit numbers on the pet.
        actor->m_petIcons.status1 = int16_t(mood);
        actor->m_petIcons.status2 = int16_t(satiety);
        actor->m_petIcons.wanted = 1;
    }
}

void CStateRoom::OnSeatPetMood(CMsg* msg)
{
    uint8_t seat = 255;
    int16_t mood = 0, satiety = 0;
    if (!msg || msg->Read(seat).Read(mood).Read(satiety).HasError())
        return;
    if (seat >= kSeats) {
        roompets::LogPets("CStateRoom::OnSeatPetMood", "seat " + std::to_string(seat) + " past the sixteen: ignored");
        return;
    }
    if (CRoomAvatar* actor = m_seatActors[seat]) {
        actor->m_petIcons.status1 = mood;
        actor->m_petIcons.status2 = satiety;
        actor->m_petIcons.wanted = 1;
    }
}

void CStateRoom::OnSeatPetChanged(CMsg* msg)
{
    uint8_t seat = 255;
    int32_t petId = -1;
    if (!msg || msg->Read(seat).Read(petId).HasError())
        return;
    if (seat >= kSeats) {
        roompets::LogPets("CStateRoom::OnSeatPetChanged", "seat " + std::to_string(seat) + " past the sixteen: ignored");
        return;
    }
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    if (petId == -1) {
        // The pet leaves the seat's actor; its record stays the player's.
        player->m_currentPetId = -1;
        player->m_pCurrentPet = nullptr;
        UpdateSeatPet(seat, 0);
        return;
    }
    // The room session made the pet's record from this message (a second record here would
    // delete a pet the local player still owns, or one an actor still shows): the room only shows
    // it by its out flag.
    CPetInfo* pet = player->m_pCurrentPet;
    if (!pet || pet->m_id != petId) {
        roompets::LogPets("CStateRoom::OnSeatPetChanged",
                          "the session kept no pet " + std::to_string(petId) + " for seat " + std::to_string(seat));
        return;
    }
    UpdateSeatPet(seat, pet->m_isOut == 1 ? 1 : 0);
}

void CStateRoom::OnPetValueAck(CMsg* msg)
{
    int32_t result = -1, petId = 0;
    uint8_t display = 0;
    if (!msg || msg->Read(result).HasError() || result != 0)
        return;
    if (msg->Read(petId).Read(display).HasError()) {
        roompets::LogPets("CStateRoom::OnPetValueAck", "11025 is cut short: ignored");
        return;
    }
    CPlayerInfo* own = roompets::Own();
    if (!own)
        return;
    // The first of the eight slots that holds the pet.
    for (int i = 0; i < 8; ++i) {
        CPetInfo* pet = own->m_pets[i];
        if (!pet || pet->m_id != petId)
            continue;
        pet->m_stage = display;
        const CRoomSession* room = CRoomSession::Get();
        if (pet == own->m_pCurrentPet && room) {
            SetCurrentPackage("Datas\\PetAvatar.bin");
            UpdateSeatPet(room->localSeat, 1);
        }
        return;
    }
}

void CStateRoom::OnPetRefresh(CMsg*)
{
    const CPlayerInfo* own = roompets::Own();
    const CRoomSession* room = CRoomSession::Get();
    if (own && own->m_pCurrentPet && room)
        UpdateSeatPet(room->localSeat, 1);
}

void CStateRoom::OnPetAdventure(CMsg* msg)
{
    if (!msg)
        return;
    // The list is emptied first; a result still waiting for the dialogs goes with it.
    m_riskValues[0] = -1;
    std::fill(m_riskValues + 1, m_riskValues + 6, 0);
    m_riskPending = 0;
    ownitems::SAdventure result;
    const bool haul = ownitems::ReadAdventure(*msg, result, kSource);
    if (CPlayerInfo* own = roompets::Own(); own && result.money != 0) {
        const int64_t sum = int64_t(own->m_gCoins) + result.money;
        own->m_gCoins = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    if (!haul)
        return;
    const int32_t values[6] = {result.count, result.items[0], result.items[1], result.items[2], result.items[3],
                               result.items[4]};
    SetPendingRisk(values);
    for (ERoomDialog kind : roompets::kAdventureWaitsFor)
        if (m_dialogs[kind])
            return; // the frame opens it once they are closed
    OpenPendingRisk();
}
