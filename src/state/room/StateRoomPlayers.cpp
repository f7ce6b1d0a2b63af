// Who is in the room: a player entering a seat (3004) with his dancer, plate, announcement and
// entry line; a player leaving (3007); the whole room sent again (3014); the furniture sitters
// of the house waiting room; the local player's own information (2001), a spirit companion
// (56017) and the room flag 58005.
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomEntryTexts.h"
#include "state/room/RoomFurnitureTables.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/RoomHouseTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"

namespace roomplayers {

// Sent without a body after each entry and each departure, even when the seat number was unusable.
constexpr uint16_t kMsgIntimacy = 58003;
constexpr uint32_t kLineColour = 0xFF72C2FFu;
constexpr int kSoundAnnounce = 251;

// The __LINE__ recorded is the one in this helper, whoever calls it, so the function name and the
// text must tell the caller apart.
void LogPlayers(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// The list is looked up by name on each call. The cast gives null if the control is absent or of
// another type, and that null is passed on to AppendLine.
void AppendChatLine(const std::string& text, uint32_t colour, bool flag)
{
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AppendLine(dynamic_cast<Ctl2D::CCtlTextList*>(lobbyui::Find("AllChatList")), text.c_str(), colour,
                         nullptr, flag);
}

// The length is bounded by the size of the name buffer, so a name that fills it without a
// terminator is still read within bounds. The actor must not be null.
std::string NameOf(const CRoomAvatar* actor)
{
    return std::string(actor->m_szName, strnlen(actor->m_szName, sizeof actor->m_szName));
}

// Accepts null, and leaves a node alone that already sits directly under the root, so repeated
// calls don't add it twice.
void LinkToScene(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

// Only detaches the node; it doesn't delete it. Null and unattached nodes are ignored.
void UnlinkFromScene(CSceneNode* node)
{
    if (node && node->GetParent())
        node->GetParent()->RemoveChild(node);
}

} // namespace roomplayers

// The session must already hold the player when this runs: the message supplies just seat numbers,
// and the record comes from seatPlayers. The host seat byte is read to reach the seat behind it.
void CStateRoom::OnPlayerEntered(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    // 255 lies past the sixteen seats, so a seat that keeps this start value fails the range test
    // below.
    uint8_t hostSeat = 255, seat = 255;
    msg->Read(hostSeat);
    msg->Read(seat);
    RefreshSeatButtons();
    PoseFurnitureSitters();
    CPlayerInfo* player = room && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (!player) {
        // A seat past the seats, or one the session holds nobody in: no dancer to build.
        roomplayers::LogPlayers("CStateRoom::OnPlayerEntered", "seat " + std::to_string(seat) + " holds no player");
    } else {
        EnterSeat(seat, *player);
    }
    m_freeModePanel.Refresh();
    StateNetSend(CMsg(roomplayers::kMsgIntimacy), 1);
}

// Clears the seat, announces, builds, places and then reports the player. Seats 0 to 5 play and
// the later ones watch: only the former get a position and linked companions here, and the entry
// line's wording differs in the same way.
void CStateRoom::EnterSeat(uint8_t seat, CPlayerInfo& player)
{
    // 2: a dancer still standing in the seat goes first (its actor owns its model).
    RemoveSeatActor(seat);
    SetCurrentPackage("Datas\\Avatar.bin");
    // 3: a famous player is announced.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The flag switches the whole announcement, sound and line together.
    if (players && players->m_lobbyFlag2) {
        const roomentry::SArrivalLine line = roomentry::EntryAnnouncement(player.m_name, player.m_famePoints);
        // An empty text means there is nothing to announce for this name and fame.
        if (!line.text.empty()) {
            // The test covers the sound alone; without a sound manager the chat line still
            // appears.
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayEffect(roomplayers::kSoundAnnounce, 1, false);
            roomplayers::AppendChatLine(line.text, line.colour, line.flag);
        }
    }
    // 4 to 18: the dancer, its actor, plate and bubble, as a build of the seat makes them, with
    // the entry's own wings rule; the companions' expressions cleared.
    std::vector<STexRect> plantTips;
    // Fills plantTips, which the build on the next line takes, so the order matters.
    LoadSeatPictures(plantTips);
    BuildSeatActor(seat, player, plantTips, true);
    m_emblemPics.clear();
    HideSeatExpressions(seat);
    RefreshSeat(seat, player);
    // Fetched only now, because the build puts a new actor in the seat. If there is none, no entry
    // line is written, though an announcement may already have been.
    CRoomAvatar* actor = m_seatActors[seat];
    if (!actor)
        return;
    // 19: a playing seat's companions in the scene and the dancer where the player stands.
    if (seat < kPlayingSeats) {
        for (CAvatarModel* companion : {actor->m_pPetModel, actor->m_pBabyModel, actor->m_pSpiritModel})
            roomplayers::LinkToScene(companion);
        const SSeatValues& walk = player.m_room.seat;
        // The dancer is set 1.0 above the player's stored height: a y of 0 becomes 1.
        // OnRoomRefresh uses the same offset, so change both together.
        actor->SetPosition({walk.x, walk.y + 1.0f, walk.z});
        ApplySeatMovement(seat);
    }
    // 20: the entry line.
    roomplayers::AppendChatLine(roomplayers::NameOf(actor) + (seat < kPlayingSeats ? " 进入舞台游戏" : " 进入舞台旁观"),
                                roomplayers::kLineColour, false);
}

// Works from the actor still in the seat and not from the session's player record, so the
// departure line doesn't depend on that record being there.
void CStateRoom::OnPlayerLeft(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    uint8_t seat = 255;
    msg->Read(seat);
    // Follows the host only to a playing seat. With a host seat of 6 or more the last value seen
    // is kept.
    if (room && room->hostSeat != m_hostSeatSeen && room->hostSeat < kPlayingSeats)
        m_hostSeatSeen = room->hostSeat;
    if (seat < kSeats) {
        if (CRoomAvatar* actor = m_seatActors[seat]) {
            // The name has to be taken before RemoveSeatActor below takes the actor away.
            roomplayers::AppendChatLine(roomplayers::NameOf(actor) + " 离开舞台", roomplayers::kLineColour, false);
            actor->ShowCompanionLabels(0);
            // An invitation pending for this very seat ends with the player; one for another seat
            // is untouched.
            if (room && room->pendingInviteFlag && room->pendingInviteSeat == seat) {
                room->pendingInviteFlag = 0;
                room->pendingInviteSeat = -1;
            }
        }
        RemoveSeatActor(seat);
        if (m_plates[seat].plate)
            m_plates[seat].plate->SetVisible(false);
    } else {
        roomplayers::LogPlayers("CStateRoom::OnPlayerLeft", "seat " + std::to_string(seat) + " lies past the seats");
    }
    RefreshSeatButtons();
    m_freeModePanel.Refresh();
    StateNetSend(CMsg(roomplayers::kMsgIntimacy), 1);
}

// Rebuilds the dancers first, because the posing and placing further down work on the actors in
// m_seatActors. The team buttons are enabled unless showTime is 1.
void CStateRoom::OnRoomRefresh(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // 1: the dancers, the buttons, the furniture sitters.
    BuildSeatActors();
    RefreshSeatButtons();
    PoseFurnitureSitters();
    const bool host = room->localSeat == room->hostSeat;
    // 2: the host draws a random scene.
    if (room->sceneByte != 0 && host && !m_server7) {
        // Reached only by the host, with a nonzero sceneByte and m_server7 unset, so the other
        // clients in the room don't send a draw of their own.
        CSongListMgr* songs = CSongListMgr::Get();
        const std::vector<int32_t>* scenes = songs ? &songs->GetSceneIds() : nullptr;
        const size_t n = scenes ? scenes->size() : 0;
        // Modes 2 and 4 set fixed scenes, 38 and 37, in the local session and send nothing. Mode 3
        // keeps its scene only when at least seven are listed; with one to six it falls through to
        // the draw.
        if (room->specialMode == 2 || room->specialMode == 4) {
            room->sceneId = room->specialMode == 2 ? 38 : 37;
        } else if (room->specialMode == 3 && n >= 7) {
            // The special mode keeps its scene.
        } else if (n == 0) {
            roomplayers::LogPlayers("CStateRoom::OnRoomRefresh", "no scene to draw a random scene from");
        } else {
            CMsg scene(kMsgRandomScene);
            // The empty list was handled above, so the remainder is never taken by zero. With 5
            // scenes and a random value of 12 the index is 2.
            scene.Write((*scenes)[size_t(RuntimeRand()) % n]).Write(room->sceneByte);
            StateNetSend(scene, 1);
        }
    }
    // 3: the team buttons.
    for (const char* name : {"teamA", "teamB", "teamC", "teamFreedom"})
        lobbyui::Enable(lobbyui::Find(name), room->showTime != 1);
    // 4: the host's random song.
    if (!m_server7 && host && room->roomClass == 0 && room->levelBand != 255)
        room->PickRandomSongFor(room->gameMode, room->keyStyle, room->showTime, room->difficulty);
    // 5: the playing seats' dancers where their players stand, with their effects and babies.
    CMotionLib* motions = CMotionLib::Get();
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        CRoomAvatar* actor = m_seatActors[seat];
        // Both are needed: the record holds the position and effects, the actor shows them.
        if (!player || !actor)
            continue;
        const SSeatValues& walk = player->m_room.seat;
        actor->SetPosition({walk.x, walk.y + 1.0f, walk.z});
        ApplySeatMovement(seat);
        // Effect 0 is a real effect; a negative number means none.
        if (const int32_t effect = roomseats::ActionEffectOf(*player); effect >= 0)
            actor->ShowActionEffect(effect, 0);
        actor->ShowAura(player->m_room.aura);
        // A baby id of -1 is no baby.
        if (player->m_babyId != -1 && player->m_pBaby && actor->m_pBabyModel && motions) {
            // An even baby id picks situation 4 and an odd one 3: id 10 gives 4, id 7 gives 3.
            const uint32_t situation = player->m_babyId % 2 == 0 ? 4 : 3;
            // The clip can be null, in which case no new motion is started on the baby model.
            if (const CMotion* clip = motions->GetRandomBabyMotion(situation, player->m_pBaby->m_value1))
                actor->m_pBabyModel->PlayMotion(clip, 1, false, 0.0f, 0.0f, -1, -1);
        }
    }
}

// Seats the players whose furniturePlace is 0 to 7. It can be called repeatedly, as each run sets
// the hold, heading and motion afresh. It does nothing while m_roomNameOpen is set.
void CStateRoom::PoseFurnitureSitters()
{
    CRoomSession* room = CRoomSession::Get();
    CMotionLib* motions = CMotionLib::Get();
    if (!room || m_roomNameOpen)
        return;
    // Without a stage the number is -1, which is outside 39 to 41. The sitter then keeps his
    // position but still gets the heading and motion.
    const int32_t scene = m_stage ? m_stage->GetSceneNumber() : -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        // Skips 255, the value the own-player test below also treats as no place, along with any
        // other number above 7.
        if (!player || player->m_room.furniturePlace > 7)
            continue;
        CRoomAvatar* sitter = nullptr;
        // The dancer is found by name among all the actors, not by seat index. The search doesn't
        // stop at a hit, so with equal names the last actor wins.
        for (CRoomAvatar* actor : m_seatActors)
            if (actor && std::strncmp(actor->m_szName, player->m_name, sizeof actor->m_szName) == 0)
                sitter = actor;
        if (!sitter) {
            roomplayers::LogPlayers("CStateRoom::PoseFurnitureSitters",
                                    "no dancer has the name of the sitter of seat " + std::to_string(seat));
            continue;
        }
        const uint8_t place = player->m_room.furniturePlace;
        // Each sitter overwrites this, so afterwards it holds the place of the last one posed.
        m_furniturePlace = place;
        sitter->m_bModelHold = 1;
        if (scene >= 39 && scene <= 41)
            sitter->SetPosition(roomhouse::FurniturePlace(scene, place));
        sitter->m_fHeading = roomhouse::FurnitureHeading(place);
        // Motion numbers follow the place: 66 for place 0, 69 for place 3, 73 for place 7.
        if (CAvatarModel* model = sitter->GetModel(); model && motions)
            if (const CMotion* clip = motions->GetRandomMotion(66u + place, player->m_gender))
                model->PlayMotion(clip, 1, false, 0.0f, 0.0f, -1, -1);
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Tests against 255 alone, unlike the loop, and holds the local dancer even when the loop
    // found nobody by his name.
    if (own && own->m_room.furniturePlace != 255 && m_localActor)
        m_localActor->m_bModelHold = 1;
}

// Reads nothing from the message; its arrival is just the signal to update the pet in the local
// seat.
void CStateRoom::OnOwnUserInfo(CMsg* msg)
{
    const CRoomSession* room = CRoomSession::Get();
    if (room)
        UpdateSeatPet(room->localSeat, 1);
}

// Needs both the player record and the actor; if either is missing, nothing changes.
void CStateRoom::OnSpiritChanged(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    uint8_t seat = 255, kind = 255;
    msg->Read(seat);
    msg->Read(kind);
    CPlayerInfo* player = room && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    CRoomAvatar* actor = seat < kSeats ? m_seatActors[seat] : nullptr;
    if (!player || !actor)
        return;
    // Stored before SetSpirit is called, as that call is given no kind itself.
    player->m_angelKind = kind;
    // The old spirit model leaves the scene before the actor deletes it.
    roomplayers::UnlinkFromScene(actor->m_pSpiritModel);
    actor->SetSpirit();
    // Kinds 12 and 13 put the spirit model into the scene directly; with any other, such as 11, it
    // is kept detached from a parent. The pointer is read again here because SetSpirit may have
    // replaced the model.
    if (kind == 12 || kind == 13)
        roomplayers::LinkToScene(actor->m_pSpiritModel);
    else
        roomplayers::UnlinkFromScene(actor->m_pSpiritModel);
}

// The byte is stored as it comes, and dropped when there is no session.
void CStateRoom::OnRoomFlag58005(CMsg* msg)
{
    uint8_t value = 0;
    msg->Read(value);
    if (CRoomSession* room = CRoomSession::Get())
        room->roomFlag58005 = value;
}
