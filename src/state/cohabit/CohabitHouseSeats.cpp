// The shared house's sofa and bed: the own request (13075) with the worn props that forbid it,
// the server's seat for the player (13076) and for the other resident (13079), standing up
// (13077, and 13080 for the other), the answer to the stand-up read and dropped (13078), and the
// residents who sit already as the house opens or one of them enters.
#include <string>

#include "2DControl/edit/GbkChars.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomHouseTables.h"
#include "system/base/LogMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "system/stage/StageScene.h"

namespace cohabitseats {

constexpr uint16_t kMsgSeatRequest = 13075, kMsgStandUp = 13077;
// Names from the server are cut to this many bytes, at a whole GBK character, before they are
// compared with the residents' names.
constexpr size_t kNameBytes = 19;
constexpr uint32_t kStandUpCategory = 82;
constexpr int kPropSlot = 8;
// Marks "no seat": the start value of seats read from messages, and the furniture place of a
// player record that does not sit.
constexpr uint8_t kNoSeat = 255;
// An index into m_byCostume, as the entries of kSitterFlags are, not a position within that table.
constexpr int kKeptByOtherSitter = 28;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

// Gives -1 without a session or when the session's index is kResidents or more, so callers must
// test the sign before they index m_residents or m_seated with it.
int OwnIndex()
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->ownResident < CStateCohabitHouse::kResidents ? house->ownResident : -1;
}

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Without a model, a motion library or a clip for this category and sex nothing is played, and the
// avatar keeps the motion it has.
void PlayPose(CRoomAvatar& avatar, uint32_t category, uint8_t sex, bool restart)
{
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = avatar.GetModel();
    if (const CMotion* clip = model && motions ? motions->GetRandomMotion(category, sex) : nullptr)
        model->PlayMotion(clip, 1, restart, 0.0f, 0.0f, -1, -1);
}

// Both ends belong to the range, so a single item is written with the same number twice, as
// {27693, 27693}.
struct SRange {
    int32_t first, last;
};

// The array's length comes from its type, so a table can grow without a count to keep in step.
// Numbers between two ranges do not match: 25250 is in kMounts, 25251 is not.
template <size_t N>
bool In(const SRange (&ranges)[N], int32_t prop)
{
    for (const SRange& r : ranges)
        if (prop >= r.first && prop <= r.last)
            return true;
    return false;
}

// The house's own list of mounts (the room's differs); 29973 and 29974 keep the player off the
// sofa only.
const SRange kMounts[] = {{25247, 25250}, {25347, 25348}, {26843, 26844}, {27030, 27031}, {27693, 27693},
                          {27737, 27738}, {27910, 27911}, {28196, 28199}, {28349, 28358}, {28463, 28466},
                          {28473, 28478}, {28480, 28480}, {28497, 28497}, {28932, 28949}, {29630, 29633},
                          {30253, 30258}, {30576, 30579}, {30815, 30818}, {31135, 31140}, {31349, 31352}};
// Kept apart from kMounts because the bed ignores it: prop 29973 is refused for the sofa, while
// for the bed it falls through every test and is allowed.
const SRange kSofaOnlyMounts[] = {{29973, 29974}};
const SRange kClouds[] = {{17379, 17380}, {17537, 17538}, {21743, 21744}};
const SRange kBrooms[] = {{17697, 17698}, {21141, 21142}, {27683, 27684}};
const SRange kSeesaws[] = {{23268, 23269}};
const SRange kTails[] = {{910100, 910101}};
const SRange kBalloons[] = {{23314, 23315}};

} // namespace cohabitseats

namespace chseat = cohabitseats;

// Returns the notice to show, or null when the prop does not stop the player from sitting. The
// texts are literals, so the caller frees nothing. The tables share no numbers, so the order of
// the tests does not change the answer. Prop 28350, for example, falls within 28349 to 28358 and
// gets the mount text.
const char* CStateCohabitHouse::SeatRefusal(int32_t prop, bool sofa)
{
    using namespace cohabitseats;
    if (In(kClouds, prop))
        return sofa ? "请先卸下筋斗云，再坐沙发吧" : "请先卸下筋斗云，再躺上床吧";
    if (In(kBrooms, prop))
        return sofa ? "请先卸下飞行扫把，再坐沙发吧" : "请先卸下飞行扫把，再躺上床吧";
    if (In(kSeesaws, prop))
        return sofa ? "请先卸下跷跷板，再坐沙发吧" : "请先卸下跷跷板，再躺上床吧";
    if (In(kMounts, prop) || (sofa && In(kSofaOnlyMounts, prop)))
        return sofa ? "请先卸下坐骑，再坐沙发吧" : "请先卸下坐骑，再躺上床吧";
    if (In(kTails, prop))
        return sofa ? "请先卸下尾巴，再坐沙发吧" : "请先卸下尾巴，再躺上床吧";
    if (In(kBalloons, prop))
        return sofa ? "请先卸下气球，再坐沙发吧" : "请先卸下气球，再躺上床吧";
    return nullptr;
}

// The -1 given without a stage fails the callers' test for scenes 39 to 41, so they skip the
// placing instead of looking up furniture for a scene that does not exist.
int32_t CStateCohabitHouse::SceneNumber() const
{
    return m_stage ? m_stage->GetSceneNumber() : -1;
}

void CStateCohabitHouse::RequestSeat(bool sofa)
{
    const CPlayerInfo* own = chseat::Own();
    if (!own)
        return;
    // The prop is tested before the avatar's state, so a forbidden prop gets its notice even while
    // the player walks or sits already.
    if (const char* refusal = SeatRefusal(own->m_wornItems[chseat::kPropSlot], sofa)) {
        lobbyui::Notice(1, refusal);
        return;
    }
    const int i = chseat::OwnIndex();
    CRoomAvatar* avatar = i >= 0 ? m_residents[size_t(i)].get() : nullptr;
    // A held arrow also blocks the request, because UpdateOwnWalk would make a seated player stand
    // up again at once.
    if (!avatar || avatar->m_bWalking || avatar->m_bActionRunning || m_heldDirection != -1 || m_seated[i])
        return;
    // Set before the server answers, so that a second click cannot send another request. OnSeatAck
    // clears it again if the seat is refused.
    m_seated[i] = 1;
    CMsg request(chseat::kMsgSeatRequest);
    request.Write(int32_t(sofa ? 1 : 0));
    StateNetSend(request, 0);
}

// Shared by both seat messages: the own player passes allFlags true, the other resident false. It
// saves and clears the costume flags, then places, turns and poses the avatar. It does not touch
// m_seated, which the callers keep.
void CStateCohabitHouse::SeatResident(int i, uint8_t seat, uint8_t sex, bool allFlags)
{
    CRoomAvatar* avatar = m_residents[size_t(i)].get();
    if (!avatar)
        return;
    for (int k = 0; k < roomhouse::kSitterFlagCount; ++k) {
        uint8_t& flag = avatar->m_byCostume[roomhouse::kSitterFlags[k]];
        // Every flag is saved, so that standing up gives back what sitting took; the other
        // resident's sitter keeps flag 28.
        m_sitterFlags[i][k] = flag;
        if (allFlags || roomhouse::kSitterFlags[k] != chseat::kKeptByOtherSitter)
            flag = 0;
    }
    // Only the three house scenes have furniture places here; elsewhere the avatar stays where it
    // is but still gets the heading and the pose.
    const int32_t scene = SceneNumber();
    if (scene >= 39 && scene <= 41)
        avatar->SetPosition(roomhouse::FurniturePlace(scene, seat));
    avatar->m_fHeading = roomhouse::FurnitureHeading(seat);
    // Each seat has its own motion category, counted up from kPoseCategory, so seat 2 plays from
    // kPoseCategory + 2.
    chseat::PlayPose(*avatar, roomhouse::kPoseCategory + seat, sex, true);
}

void CStateCohabitHouse::OnSeatAck(CMsg& msg)
{
    int32_t result = 0;
    if (msg.Read(result).HasError())
        return chseat::Warn("CStateCohabitHouse::OnSeatAck", "13076 is cut short; ignored");
    const int i = chseat::OwnIndex();
    // A seat byte is read only after result 0. Every other result clears the flag, but only -1 and
    // -2 show a notice.
    if (result != 0) {
        if (result == -1)
            lobbyui::Notice(1, "不在等待房间");
        else if (result == -2)
            lobbyui::Notice(1, "没有空位置");
        // Refused, the player does not sit: left set, the flag would keep the bag, pet and
        // wardrobe shut and make the next arrow stand up from no seat.
        if (i >= 0)
            m_seated[i] = 0;
        return;
    }
    uint8_t seat = chseat::kNoSeat;
    // The range check protects the furniture lookups in SeatResident and StandUp, which take the
    // seat as it is stored.
    if (msg.Read(seat).HasError() || seat >= roomhouse::kFurniturePlaces) {
        chseat::Warn("CStateCohabitHouse::OnSeatAck", "13076 grants seat " + std::to_string(seat) + "; nobody sits");
        if (i >= 0)
            m_seated[i] = 0;
        return;
    }
    // Remembered for StandUp, which picks the place beside the furniture from it.
    m_ownSeat = seat;
    const CPlayerInfo* own = chseat::Own();
    if (i < 0 || !own)
        return;
    SeatResident(i, seat, own->m_gender, true);
}

// Compares whole names exactly and skips residents without an avatar, so a result of 0 or more
// also promises that m_residents holds one there.
int CStateCohabitHouse::ResidentNamed(const std::string& name) const
{
    for (int i = 0; i < kResidents; ++i)
        if (m_residents[size_t(i)] && name == m_residents[size_t(i)]->m_szName)
            return i;
    return -1;
}

void CStateCohabitHouse::OnSeatBC(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnSeatBC";
    std::string text;
    uint8_t seat = chseat::kNoSeat;
    // The reads are chained, so the one error check at the end covers both the name and the seat.
    if (msg.ReadString(text).Read(seat).HasError())
        return chseat::Warn(kFunction, "13079 is cut short; ignored");
    if (seat >= roomhouse::kFurniturePlaces)
        return chseat::Warn(kFunction, "13079 names seat " + std::to_string(seat) + "; nobody sits");
    // The seat is kept here because 13080 carries only a name; OnStandUpBC needs it to find the
    // place to stand.
    m_otherSeat = seat;
    const std::string name(text, 0, Ctl2D::GbkWholePrefix(text, chseat::kNameBytes));
    const int i = ResidentNamed(name);
    if (i < 0)
        return chseat::Warn(kFunction, "13079 names " + name + ", neither resident");
    m_seated[i] = 1;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* record = players ? players->FindPlayer(name.c_str()) : nullptr;
    if (record)
        SeatResident(i, seat, record->m_gender, false);
}

// The counterpart of the saving in SeatResident: both walk kSitterFlags in the same order, so
// entry k must mean the same flag in each.
void CStateCohabitHouse::RestoreSitterFlags(int i)
{
    CRoomAvatar* avatar = m_residents[size_t(i)].get();
    if (!avatar)
        return;
    for (int k = 0; k < roomhouse::kSitterFlagCount; ++k)
        avatar->m_byCostume[roomhouse::kSitterFlags[k]] = m_sitterFlags[i][k];
}

// UpdateOwnWalk calls this while an arrow is held and the player sits. Clearing m_seated makes it
// act once per sitting, so 13077 is not sent again on the next update, and walking can begin on a
// later one.
void CStateCohabitHouse::StandUp()
{
    const int i = chseat::OwnIndex();
    CRoomAvatar* avatar = i >= 0 ? m_residents[size_t(i)].get() : nullptr;
    CPlayerInfo* own = chseat::Own();
    if (!avatar || !own || !m_seated[i] || avatar->IsFrozen())
        return;
    RestoreSitterFlags(i);
    m_seated[i] = 0;
    // A player who sat already on entry got no 13076 to set m_ownSeat; the place in the player's
    // record then stands in for it.
    if (m_ownSeat >= roomhouse::kFurniturePlaces)
        m_ownSeat = own->m_room.furniturePlace;
    // An invalid position cannot be kept, so the flag is dropped and the player goes to the
    // furniture's stand-up place below.
    if (!avatar->IsPositionValid())
        m_twoPersonPlaced = 0;
    const int32_t scene = SceneNumber();
    if (!m_twoPersonPlaced && scene >= 39 && scene <= 41 && m_ownSeat < roomhouse::kFurniturePlaces)
        avatar->SetPosition(CohabitStandUpPlace(scene, m_ownSeat));
    // The flag spares one stand-up from being moved; the next one uses the furniture's place
    // again.
    m_twoPersonPlaced = 0;
    if (own->m_pCurrentPet)
        ShowResidentPet(i, 1);
    // The change is already made locally; standing up does not wait for the server's answer.
    StateNetSendEmpty(chseat::kMsgStandUp);
    chseat::PlayPose(*avatar, chseat::kStandUpCategory, own->m_gender, false);
}

void CStateCohabitHouse::OnStandUpBC(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnStandUpBC";
    std::string text;
    if (msg.ReadString(text).HasError())
        return chseat::Warn(kFunction, "13080 is cut short; ignored");
    const std::string name(text, 0, Ctl2D::GbkWholePrefix(text, chseat::kNameBytes));
    const int i = ResidentNamed(name);
    if (i < 0)
        return chseat::Warn(kFunction, "13080 names " + name + ", neither resident");
    // Needs no null check, since ResidentNamed returns only residents that have an avatar.
    CRoomAvatar* avatar = m_residents[size_t(i)].get();
    m_seated[i] = 0;
    RestoreSitterFlags(i);
    const int32_t scene = SceneNumber();
    if (scene >= 39 && scene <= 41 && m_otherSeat < roomhouse::kFurniturePlaces)
        avatar->SetPosition(CohabitStandUpPlace(scene, m_otherSeat));
    // The seat's looping pose ends on the dancer shown (a second model of the player would
    // stop its own clip and leave the shown one seated).
    if (CAnimController* animation = avatar->GetModel() ? avatar->GetModel()->GetAnimController() : nullptr)
        animation->Stop();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* record = players ? players->FindPlayer(name.c_str()) : nullptr;
    if (record && record->m_pCurrentPet)
        ShowResidentPet(i, 1);
}

// Must run after BuildResident for each resident, as Initialize does, because the avatars are
// found by name. It plays the pose directly and sends nothing, since the server already counts
// these players as seated.
void CStateCohabitHouse::SeatResidentsOnEntry()
{
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (!house)
        return;
    for (int r = 0; r < kResidents; ++r) {
        const CPlayerInfo* record = house->residents[r];
        if (!record || record->m_room.furniturePlace >= roomhouse::kFurniturePlaces)
            continue;
        // The session's record order need not match the avatars' order, so the index comes from
        // the name and not from r.
        const int i = ResidentNamed(record->m_name);
        if (i < 0)
            continue;
        m_seated[i] = 1;
        CRoomAvatar* avatar = m_residents[size_t(i)].get();
        const int32_t scene = SceneNumber();
        if (scene >= 39 && scene <= 41)
            avatar->SetPosition(roomhouse::FurniturePlace(scene, record->m_room.furniturePlace));
        avatar->m_fHeading = roomhouse::FurnitureHeading(record->m_room.furniturePlace);
        chseat::PlayPose(*avatar, roomhouse::kPoseCategory + record->m_room.furniturePlace, record->m_gender, true);
    }
    // The own record is asked as well, so the player counts as seated even if the loop found no
    // session record or no avatar of that name.
    const int own = chseat::OwnIndex();
    const CPlayerInfo* ownRecord = chseat::Own();
    if (own >= 0 && ownRecord && ownRecord->m_room.furniturePlace != chseat::kNoSeat)
        m_seated[own] = 1;
}

// Both ways of standing up go through here, after their callers have checked scene and seat. In
// scene 41 seat 1 gives the fixed place, while seat 3, or seat 1 in scene 40, takes the shared
// table's.
plat::math::Vector3 CStateCohabitHouse::CohabitStandUpPlace(int32_t scene, uint8_t seat)
{
    // Scene 41's first three seats stand up a little further right in the shared house than in
    // the house room.
    if (scene == 41 && seat <= 2)
        return {-255.0f, 0.0f, -13.0f};
    return roomhouse::StandUpPlace(scene, seat);
}
