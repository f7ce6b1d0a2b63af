// An interaction motion played (2132): both dancers are stopped, paired, turned and placed side
// by side (the leader first steps aside where the partner finds no room), their shown props are
// put off, and each plays its role; the snowball fight aims both throwers and flies the ball.
// The frame ends a seat's motion again (EndSeatMotion).
#include <cstring>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/InterMotionRules.h"
#include "state/room/InterMotionTable.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "ui/QelUIMgr.h"

namespace roominterplay {

constexpr uint16_t kMsgSnowballThrown = 63504;
constexpr uint32_t kSnowballCard = 101255;
constexpr int kSnowballAimEffect = 322;
// PutOffProps takes the saved copy by reference to an array of exactly this size, so changing the
// size of m_savedItemBytes without this constant stops the build. EndSeatMotion loops over the
// same ten bytes.
constexpr int kItemBytes = 10;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// The playing seat of a name (-1 none): only the six dancers take part.
int PlayingSeatOf(const CRoomSession& room, const std::string& name)
{
    // The lowest matching seat wins, and an empty name matches nobody, even a seat whose own name
    // is empty. A result of 0 or more also proves that seatPlayers[seat] is not null, which
    // OnInteractionPlay relies on.
    for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat)
        if (const CPlayerInfo* p = room.seatPlayers[seat]; p && !name.empty() && name == p->m_name)
            return seat;
    return -1;
}

// Puts the shown props 1-9 of a dancer into the seat's saved copy; prop 0 the caller clears.
void PutOffProps(CRoomAvatar& actor, uint8_t (&saved)[kItemBytes][CStateRoom::kSeats], int seat)
{
    // A flag that is already 0 leaves its saved byte alone, so running this again on props already
    // put off does not wipe the saved values with zeros.
    for (int b = 1; b < kItemBytes; ++b)
        if (actor.m_byCostume[b]) {
            saved[b][seat] = actor.m_byCostume[b];
            actor.m_byCostume[b] = 0;
        }
}

void SavePosition(const CRoomAvatar& actor, float (&saved)[3])
{
    saved[0] = actor.m_vPos.x;
    saved[1] = actor.m_vPos.y;
    saved[2] = actor.m_vPos.z;
}

} // namespace roominterplay

// Nothing on the dancers changes until both names, the motion and both hold flags have been
// checked. The leader is then handled completely before the partner, because the partner's place
// may be worked out from where the leader ends up. Each half runs on its own, so a seat without a
// model does not stop the other from playing.
void CStateRoom::OnInteractionPlay(CMsg* msg)
{
    using namespace roominterplay;
    CRoomSession* room = CRoomSession::Get();
    if (!msg || !room)
        return;
    CBodyReader reader(*msg);
    char firstName[sizeof(CPlayerInfo::m_name)] = {}, secondName[sizeof(CPlayerInfo::m_name)] = {};
    reader.Text(firstName).Text(secondName);
    const uint32_t card = reader.Get<uint32_t>();
    const uint8_t number = reader.Get<uint8_t>();
    if (!reader.Ok()) {
        Warn("CStateRoom::OnInteractionPlay", "2132 ends before its fields: nothing is played");
        return;
    }
    // Recorded before the checks below, so these two hold the last complete message even when it
    // is refused.
    m_inter.lastCard = card;
    m_inter.lastNumber = number;
    const int first = PlayingSeatOf(*room, firstName);
    const int second = PlayingSeatOf(*room, secondName);
    const int row = intermotion::FindRow(card, number);
    // The same seat twice is refused too: the code below would otherwise pair a dancer with
    // himself and give him both roles.
    if (first < 0 || second < 0 || first == second || row < 0) {
        Warn("CStateRoom::OnInteractionPlay", "2132 for card " + std::to_string(card) + " motion " + std::to_string(number) +
                                                  " names no motion or no pair of dancers: nothing is played");
        return;
    }
    const bool involved = room->localSeat == first || room->localSeat == second;
    CRoomAvatar* a = m_seatActors[first];
    CRoomAvatar* b = m_seatActors[second];
    // Both dancers are checked before either is touched, so a refusal leaves no half-started pair.
    // Every client drops the motion, but the notice appears just for the two players it names.
    if ((a && a->m_bModelHold) || (b && b->m_bModelHold)) {
        if (involved)
            lobbyui::Notice(1, "当前状态不能做交互动作！");
        return;
    }
    SetInteractionIndex(card, number);
    const int index = row;
    // Set just on the clients of the two dancers. EndSeatMotion gives back the positions of a
    // fixed-spot pair while this is 0 and clears it at its end, so here the first seat to finish
    // leaves both in place and the second moves them back.
    if (involved)
        m_pairLock = 1;
    // Safe to read through without a null check, since PlayingSeatOf returned these seats from
    // existing records.
    const CPlayerInfo* p1 = room->seatPlayers[first];
    const CPlayerInfo* p2 = room->seatPlayers[second];
    const uint8_t firstSex = p1->m_gender, secondSex = p2->m_gender;
    const bool snowball = card == kSnowballCard;

    if (a && a->GetModel()) {
        if (a->m_bWalking)
            a->Freeze();
        PairSeats(card, first, second);
        // Taken before the aim or the card's heading turns the leader. The cast drops the
        // fraction, so a heading of 89.7 comes back as 89.
        m_savedHeading[first] = int32_t(a->m_fHeading);
        if (snowball)
            AimSnowball(card, second, first);
        else
            SetInteractionHeading(card, first);
        a->m_bModelHold = 1;
        // Snowball throwers stay where they are, because AimSnowball has just measured the throw
        // from their positions. For other motions this must precede the partner's placement, which
        // reads the leader's final x, y and z.
        if (!snowball)
            PlaceInteractionLeader(first, index);
        a->m_byCostume[0] = 0;
        PutOffProps(*a, m_savedItemBytes, first);
        // The sweet motions are laid out for a man in front: a woman leading takes her
        // partner's spot.
        if ((index == 15 || index == 16) && firstSex == 0 && b) {
            // A copy is needed for the swap: once the leader has moved, his old place can no
            // longer be read from m_vPos.
            const CRoomAvatar::Vector3 at = a->m_vPos;
            a->SetPosition(b->m_vPos);
            b->SetPosition(at);
        }
        if ((index == 18 || index == 19) && b) {
            const CRoomAvatar::Vector3 spot(intermotion::kFixedSpotPlace[0], intermotion::kFixedSpotPlace[1],
                                            intermotion::kFixedSpotPlace[2]);
            // Both dancers share one spot here, so each position is saved before the move and
            // marked in placementWait. EndSeatMotion moves them back when both marks are set and
            // m_motionSeats names the pair.
            for (const auto& [seat, actor] : {std::pair{first, a}, std::pair{second, b}}) {
                actor->m_fHeading = 0;
                m_inter.placementWait[seat] = 1;
                SavePosition(*actor, m_inter.savedPosition[seat]);
                actor->SetPosition(spot);
            }
        }
        // This mark tells EndSeatMotion that there are props and a hold to undo. It is set after
        // PlaceInteractionLeader, which counts marked dancers on the fallback places and should
        // not count this leader for the motion he is just starting.
        a->SetRedressPending(1);
        PlayInteractionRole(first, firstSex, secondSex, index, 1);
    }

    if (b && b->GetModel()) {
        if (b->m_bWalking)
            b->Freeze();
        m_savedHeading[second] = int32_t(b->m_fHeading);
        PairSeats(card, second, first);
        if (snowball)
            AimSnowball(card, second, first);
        else
            SetInteractionHeading(card, second);
        b->m_bModelHold = 1;
        PutOffProps(*b, m_savedItemBytes, second);
        // The table decides the partner's place: the fixed spot, beside the leader, or, for any
        // other kind, where he already stands. Beside needs the leader's actor, as x comes from
        // PartnerX and y and z are copied from him.
        const intermotion::SPartnerPlace& place = intermotion::kTable[index].partner;
        if (place.kind == intermotion::kFixedSpot) {
            b->SetPosition(CRoomAvatar::Vector3(intermotion::kFixedSpotPlace[0], intermotion::kFixedSpotPlace[1],
                                                intermotion::kFixedSpotPlace[2]));
            // EndSeatMotion finds the pair to move back through these two entries and sets both to
            // 255, meaning no pair, once it has done so.
            m_motionSeats[0] = uint8_t(first);
            m_motionSeats[1] = uint8_t(second);
        } else if (place.kind == intermotion::kBeside && a) {
            b->SetPosition(CRoomAvatar::Vector3(intermotion::PartnerX(index, a->m_vPos.x, secondSex), a->m_vPos.y, a->m_vPos.z));
        }
        b->m_byCostume[0] = 0;
        b->SetRedressPending(1);
        PlayInteractionRole(second, firstSex, secondSex, index, 2);
    }
    m_inter.played = 1;

    if (index == 17) {
        // The flight time follows from the distance AimSnowball stored above, so the aim has to
        // come first.
        const int32_t flight = intermotion::SnowballFlightMs(m_inter.snowballDistance);
        float from[3], to[3];
        std::memcpy(from, m_snowball.from, sizeof from);
        std::memcpy(to, m_snowball.to, sizeof to);
        StartSnowball(from, to, flight, m_snowball.direction);
        // One client tells the server that the ball flies: the first thrower's.
        if (room->localSeat == first)
            StateNetSend(CMsg(kMsgSnowballThrown), 0);
    }
}

void CStateRoom::PairSeats(uint32_t card, int seat, int partner)
{
    // Cards 101190 to 101192, 101195 to 101197 and 101255 pair their dancers. Any other, such as
    // 101193, leaves the seat's partner entry as it was.
    const bool pairs = (card >= 101190 && card <= 101192) || (card >= 101195 && card <= 101197) || card == 101255;
    if (!pairs || seat < 0 || seat >= kSeats)
        return;
    if (m_seatActors[seat])
        m_seatActors[seat]->SetPaired();
    // Recorded even when the seat has no actor. The partner's number is stored unchecked, so the
    // caller must pass a valid seat.
    m_partnerSeat[seat] = partner;
}

void CStateRoom::SetInteractionHeading(uint32_t card, int seat)
{
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_seatActors[seat] : nullptr;
    if (actor)
        actor->m_fHeading = intermotion::HeadingFor(card, actor->m_bySex, actor->m_fHeading);
}

// The second seat comes before the first in the parameters. The throw runs from the first to the
// second, and both actors must exist, since one call turns the two of them.
void CStateRoom::AimSnowball(uint32_t card, int second, int first)
{
    if (card != roominterplay::kSnowballCard || first < 0 || first >= kSeats || second < 0 || second >= kSeats)
        return;
    CRoomAvatar* a = m_seatActors[first];
    CRoomAvatar* b = m_seatActors[second];
    if (!a || !b)
        return;
    roominterplay::SavePosition(*a, m_snowball.from);
    roominterplay::SavePosition(*b, m_snowball.to);
    const intermotion::SSnowballAim aim = intermotion::AimSnowball(m_snowball.from, m_snowball.to);
    m_inter.snowballDistance = aim.distance;
    // Without a turn both keep their headings, but the distance is stored either way because the
    // flight time needs it.
    if (aim.turned) {
        a->m_fHeading = aim.first;
        b->m_fHeading = aim.second;
    }
    m_snowball.effect.Play(roominterplay::kSnowballAimEffect, 2, 2);
}

// IsPositionValid judges the place where the actor stands, so each candidate is tried by really
// moving him there. With a step of 30 and the leader at x 100, 130 is tried first: if it is free
// he returns to 100. Otherwise he tries 70, then 70 with z 20 higher, then 70 with z 20 lower, and
// stays at the first valid one.
void CStateRoom::PlaceInteractionLeader(int seat, int index)
{
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_seatActors[seat] : nullptr;
    if (!actor)
        return;
    using V = CRoomAvatar::Vector3;
    const V at = actor->m_vPos;
    const float d = intermotion::LeaderStep(index);
    // The partner stands on the right when there is room there; the leader stays.
    actor->SetPosition(V(at.x + d, at.y, at.z));
    if (actor->IsPositionValid()) {
        actor->SetPosition(at);
        return;
    }
    for (const V& probe : {V(at.x - d, at.y, at.z), V(at.x - d, at.y, at.z + 20), V(at.x - d, at.y, at.z - 20)}) {
        actor->SetPosition(probe);
        if (actor->IsPositionValid())
            return;
    }
    // Counts dancers, not pairs: two marked dancers at x -72 and -42 give 2. FallbackSpot uses the
    // number to choose a place.
    int taken = 0;
    for (int s = 0; s < kPlayingSeats; ++s) {
        const CRoomAvatar* other = m_seatActors[s];
        if (!other || !other->IsRedressPending())
            continue;
        const float x = other->m_vPos.x;
        // Exact comparison works because a float holds these whole numbers exactly; a dancer at
        // -71.5 is not counted.
        if (x == -72.0f || x == -66.0f || x == -42.0f || x == -36.0f)
            ++taken;
    }
    if (float spot[3]; intermotion::FallbackSpot(index, taken, spot))
        actor->SetPosition(V(spot[0], spot[1], spot[2]));
}

void CStateRoom::PlayInteractionRole(int seat, int firstSex, int secondSex, int index, int role)
{
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_seatActors[seat] : nullptr;
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    CMotionLib* motions = CMotionLib::Get();
    if (!model || !motions || index < 0 || index >= intermotion::kRows)
        return;
    const intermotion::SRow& row = intermotion::kTable[index];
    const intermotion::SRole& r = role == 1 ? row.role1 : row.role2;
    // Anything other than 1 counts as the same sex here. With sexes 1 and 0 the pair is mixed, so
    // role 1 takes clipMixed with sex 1 and role 2 its own clipMixed with sex 0.
    const bool same = (firstSex == 1) == (secondSex == 1);
    int clip = same ? r.clipSame : r.clipMixed;
    int sex = role == 1 ? firstSex : secondSex;
    if (r.bySecondSex) {
        // The carried one's clip comes from the block of its own sex.
        clip = secondSex == 1 ? r.clipSame : r.clipMixed;
        sex = secondSex == 1 ? 1 : 0;
    }
    // Overrides the heading SetInteractionHeading gave, which is why the role is played after the
    // turn. The saved heading was taken earlier and is not affected.
    if (index == 5 && role == 1 && !same && firstSex == 0)
        actor->m_fHeading = 90.0f;
    const CMotion* motion = motions->GetMotion(uint32_t(r.category), uint32_t(clip), uint8_t(sex == 1 ? 1 : 0));
    if (!motion)
        return;
    // The sweet motions and the snowball start over even when the same clip still plays.
    if (index >= 15 && index <= 17)
        if (CAnimController* controller = model->GetAnimController())
            controller->Stop();
    model->PlayMotion(motion, 0, false, 0.0f, 0.0f, -1, -1);
}

// Does nothing while a clip still plays, so it can be called again and again. The redress mark
// guards the part that restores things, so that part runs once per motion, while the unfreezing
// and the lock below are handled on every call that finds the controller idle.
void CStateRoom::EndSeatMotion(int seat)
{
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_seatActors[seat] : nullptr;
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    CAnimController* controller = model ? model->GetAnimController() : nullptr;
    if (!controller || controller->IsPlaying())
        return;
    if (actor->IsRedressPending()) {
        const uint8_t s0 = m_motionSeats[0], s1 = m_motionSeats[1];
        CRoomAvatar* a = s0 < kSeats ? m_seatActors[s0] : nullptr;
        CRoomAvatar* b = s1 < kSeats ? m_seatActors[s1] : nullptr;
        // Both marks are required, and both dancers are moved back in one go by whichever seat
        // gets here first with the pair lock at 0. The seat numbers are tested against kSeats
        // before they index anything, so the 255 of no pair is harmless.
        if (m_pairLock == 0 && a && b && m_inter.placementWait[s0] && m_inter.placementWait[s1]) {
            for (uint8_t s : {s0, s1}) {
                const float(&p)[3] = m_inter.savedPosition[s];
                m_seatActors[s]->SetPosition(CRoomAvatar::Vector3(p[0], p[1], p[2]));
                m_inter.placementWait[s] = 0;
            }
            m_motionSeats[0] = m_motionSeats[1] = 255;
        }
        // A dancer who is still paired keeps the heading the motion gave him.
        if (!actor->m_nPaired)
            actor->m_fHeading = float(m_savedHeading[seat]);
        // Byte 0 is restored as well, although PutOffProps does not save it: it comes back with
        // whatever the saved copy already held.
        for (int b = 0; b < kItemBytes; ++b)
            actor->m_byCostume[b] = m_savedItemBytes[b][seat];
        actor->SetRedressPending(0);
        // Releasing the hold lets OnInteractionPlay accept this dancer again.
        actor->m_bModelHold = 0;
    }
    actor->Unfreeze();
    m_pairLock = 0;
    // The lock is cleared together with enabling the window, so the window is enabled once and not
    // on every later idle call.
    if (actor->m_bItemLock) {
        actor->m_bItemLock = 0;
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->EnableActiveWindow(true);
    }
}
