// The shared house's residents in motion as the server reports it: the other resident's walk
// (13026) kept in its record and played on its avatar, the pairs of two-person motions dissolved
// when one of them walks, and the chat emotes and prop actions of the own resident (3035, 3041)
// and of either resident (13072, 13069).
#include <cmath>
#include <string>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "platform/clock/NormalTimer.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"

namespace cohabitwalk {

// The two values of the walking field that ApplyResidentWalk plays; with any other value the
// avatar is left as it is.
constexpr uint8_t kWalking = 0, kStopped = 1;
// The prop action number that StartResidentMotion turns into 0 before playing it.
constexpr uint8_t kPropActionNone = 100;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

CCohabitRoomSession* House()
{
    return CCohabitRoomSession::Get();
}

// Gives -1 without a session or with an own index out of range. That equals no valid resident, so
// comparisons against it fail and Record(-1) yields null.
int OwnIndex()
{
    const CCohabitRoomSession* house = House();
    return house && house->ownResident < CStateCohabitHouse::kResidents ? house->ownResident : -1;
}

// Null covers a missing session, an index out of range and a resident without a record, so callers
// need just one test.
CPlayerInfo* Record(int i)
{
    CCohabitRoomSession* house = House();
    return house && i >= 0 && i < CStateCohabitHouse::kResidents ? house->residents[i] : nullptr;
}

uint32_t GameNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : 0;
}

} // namespace cohabitwalk

namespace chw = cohabitwalk;

// Clears both halves of a pair, the m_pairs entries and the avatars' m_nPaired flags. With
// m_pairs[0] = 1 and m_pairs[1] = 0, a call for either one leaves both entries at -1. An avatar
// that is absent is skipped, but its entry is still cleared.
void CStateCohabitHouse::DissolvePair(int i)
{
    if (i < 0 || i >= kResidents)
        return;
    // The partner must be read before the entry is overwritten, or the other half could not be
    // found.
    const int partner = m_pairs[i];
    if (CRoomAvatar* avatar = m_residents[size_t(i)].get())
        avatar->m_nPaired = 0;
    m_pairs[i] = -1;
    if (partner < 0 || partner >= kResidents)
        return;
    m_pairs[partner] = -1;
    if (CRoomAvatar* other = m_residents[size_t(partner)].get())
        other->m_nPaired = 0;
}

void CStateCohabitHouse::OnWalkBC(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnWalkBC";
    uint8_t index = 255;
    SSeatValues walk;
    // The fields go into a local and the error is checked once after the chain, so a short message
    // leaves the stored record untouched.
    msg.Read(index).Read(walk.walkDirection).Read(walk.walking).Read(walk.x).Read(walk.y).Read(walk.z);
    if (msg.HasError()) {
        chw::Warn(kFunction, "13026 is cut short; nobody moved");
        return;
    }
    if (index >= kResidents) {
        chw::Warn(kFunction, "13026 names resident " + std::to_string(index) + "; nobody moved");
        return;
    }
    // A NaN or an infinity would otherwise be stored in the record and handed to the avatar as its
    // position.
    if (!std::isfinite(walk.x) || !std::isfinite(walk.y) || !std::isfinite(walk.z)) {
        chw::Warn(kFunction, "13026 with a point not finite; nobody moved");
        return;
    }
    // The own walk is the player's own; the server's echo of it changes nothing.
    if (int(index) == chw::OwnIndex())
        return;
    // For a frozen avatar the message is dropped before anything is stored, so this walk is not
    // played afterwards either.
    CRoomAvatar* avatar = m_residents[index].get();
    if (avatar && avatar->IsFrozen())
        return;
    // The pair has to end before the walk is applied, so that neither avatar stays marked as
    // paired while one walks off.
    if (avatar && avatar->m_nPaired)
        DissolvePair(index);
    if (CCohabitRoomSession* house = chw::House())
        house->movingResident = index;
    CPlayerInfo* record = chw::Record(index);
    if (!record)
        return;
    // Record and flag are set even when the resident has no avatar yet; ApplyResidentWalk then
    // returns early, and a later call can still play the stored walk.
    record->m_room.seat = walk;
    m_walkKnown[index] = 1;
    ApplyResidentWalk(index);
}

void CStateCohabitHouse::ApplyResidentWalk(int i)
{
    // m_walkKnown keeps a record's seat values from being played before a walk has been reported.
    // The own resident is skipped here too, since this can be called apart from OnWalkBC.
    if (i < 0 || i >= kResidents || i == chw::OwnIndex() || !m_walkKnown[i])
        return;
    const CPlayerInfo* record = chw::Record(i);
    CRoomAvatar* avatar = m_residents[size_t(i)].get();
    if (!record || !avatar)
        return;
    const SSeatValues& walk = record->m_room.seat;
    const CRoomAvatar::Vector3 place(walk.x, walk.y, walk.z);
    // A walk places the avatar at the reported point first and then sets it going. A stop does not
    // place it directly: it turns the avatar and leaves the point to CheckWalkArrival.
    if (walk.walking == chw::kWalking) {
        avatar->SetPosition(place);
        avatar->StartWalk(walk.walkDirection);
    } else if (walk.walking == chw::kStopped) {
        avatar->SetFacing(walk.walkDirection);
        avatar->CheckWalkArrival(place);
    }
}

void CStateCohabitHouse::StartResidentMotion(int i, uint8_t kind, bool emote, bool own)
{
    // The range test also catches the -1 that OwnIndex can give, so callers may pass it straight
    // on.
    CRoomAvatar* avatar = i >= 0 && i < kResidents ? m_residents[size_t(i)].get() : nullptr;
    const CPlayerInfo* record = chw::Record(i);
    if (!avatar || !record)
        return;
    // An emote number is used as it comes, while a prop action of 100 becomes 0; 7, for example,
    // stays 7.
    if (emote)
        avatar->StartEmote(kind, record->m_gender);
    else
        avatar->StartPropAction(kind == chw::kPropActionNone ? 0 : kind, record->m_gender);
    // Only the acknowledged own motion renews the action time; OnResidentMotion passes false even
    // if the index is the own one.
    if (own)
        avatar->m_dwLastActionTime = chw::GameNow();
}

void CStateCohabitHouse::OnOwnMotionAck(CMsg& msg, bool emote)
{
    int32_t result = -1;
    uint8_t kind = 0;
    // The order matters: the kind is read only after a result of 0, and a failed read of either
    // ends the call with no motion.
    if (msg.Read(result).HasError() || result != 0 || msg.Read(kind).HasError())
        return;
    StartResidentMotion(chw::OwnIndex(), kind, emote, true);
}

void CStateCohabitHouse::OnResidentMotion(CMsg& msg, bool emote)
{
    uint8_t index = 255, kind = 0;
    // The index starts at 255 and is checked against kResidents, so neither a short message nor a
    // wrong number reaches the avatars.
    if (msg.Read(index).Read(kind).HasError() || index >= kResidents) {
        chw::Warn("CStateCohabitHouse::OnResidentMotion",
                  std::string(emote ? "13072" : "13069") + " is cut short or names no resident; ignored");
        return;
    }
    StartResidentMotion(index, kind, emote, false);
}
