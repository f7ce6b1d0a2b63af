// The ending of a PK or family match, one step a frame: the jingle and voices, the sides' totals
// and the camera on the winners (phase 4), the dancers to their end spots (5), the effects of
// the turn-plate rooms and the family game (7, 8, 9), the turn plate drawn by the host (2, 4025)
// and shown with the server's result (4026, 10), the winners' and losers' motions (11), their
// closing poses (3) and the results dialog (6).
#include <cstring>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/gameplay/CompanionReaction.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/base/RandomMT.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "system/services/SoundCue.h"

// Carries a finished match to its results through m_pk.endingPhase, with totals, winner, spots and
// plate result kept in m_pk.ending. The phases run 1, 4, 5 and then either straight to 6, or
// through 7, 8 and 9. From 9 a family match goes to 11, while other matches pass 2 and 10 first,
// unless equal totals send them from 2 to 6. Phase 11 leads to 3, then 6, which opens the results
// and sets 0. BeginPkEnding has to run before the other steps, since they read the totals and
// winner it works out. The waits share one time mark, e.mark.
SGameplayLinks& GameplayLinks()
{
    static SGameplayLinks links;
    return links;
}

namespace pkending {

constexpr uint16_t kMsgPlateDraw = 4025;
constexpr uint32_t kWinnersCameraA = 7, kWinnersCameraB = 8, kStageCamera = 3;
// Each wait counts from e.mark, which is restarted at every handover, so they add up: 2000, 3000
// and 700 make 5700 from the end spots to phase 2 or 11, and the plate waits another 3000.
constexpr uint32_t kEffectsMs = 2000, kPunishMs = 3000, kAfterPunishMs = 700, kPlateMs = 3000;
constexpr int kEventMove = 2, kEventSongEnd = 7, kEventPunish1 = 19, kEventPunish2 = 20, kEventLook = 21;
// Motion categories indexed by the plate result, 0 to 4. Callers must rule out larger values,
// kNone among them, before indexing this table or the next.
constexpr uint32_t kLosingPose[5] = {20, 18, 19, 27, 28};
constexpr uint32_t kClosingPose[5] = {0, 17, 17, 0, 17};
// End spot headings of rows 0..9 (the positions are the duel spots').
constexpr float kEndHeading[10] = {0, 305, 330, 0, 30, 55, 0, 305, 0, 30};
const char* const kVoices[3] = {"SE\\VOICE_0013.wav", "SE\\VOICE_0014.wav", "SE\\VOICE_0015.wav"};

void Sound(int effect, int a, int b)
{
    CStateServices& services = GetStateServices();
    if (services.playEffect)
        services.playEffect(effect, a, b);
}

// With clear set, the old lists go before the new one is loaded and the tracks are reset after it,
// before play starts. Without it the list is loaded and played with no clearing or reset.
void Cameras(uint32_t list, bool clear)
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    if (clear)
        cameras->ClearCameraLists();
    cameras->LoadCameraLists(list);
    if (clear)
        cameras->ResetTracks();
    cameras->PlayCameraList();
}

// Gives null when the dancer, its model, the skeleton or the controller is absent, so callers test
// only the final result.
CAnimController* ControllerOf(CDancer* d)
{
    CAvatarModel* model = d ? d->GetAvatar() : nullptr;
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

void Companion(CDancer* d, const CPlayerInfo* p, uint32_t petSituation, uint32_t babySituation, bool loop)
{
    gameplay::PlayCompanionReaction(d, p, petSituation, babySituation, loop);
}

// A negative position asks for a random clip of the category; it is tested before the cast, which
// would turn -1 into a huge index. Without a motion library the result is null.
const CMotion* Clip(const CDancer* d, uint32_t category, int position)
{
    CMotionLib* motions = CMotionLib::Get();
    if (!motions)
        return nullptr;
    return position < 0 ? motions->GetRandomMotion(category, d->m_bMale)
                        : motions->GetMotion(category, uint32_t(position), d->m_bMale);
}

// An empty family name matches nobody, so two players without a family do not count as relatives.
// The comparison stops at the array's size.
bool SameFamily(const CPlayerInfo* a, const CPlayerInfo* b)
{
    return a && b && a->m_familyName[0] &&
           std::strncmp(a->m_familyName, b->m_familyName, sizeof a->m_familyName) == 0;
}

} // namespace pkending

// Runs one case a call, so a phase set here is first acted on at the next call. Phase 0 has no
// case: nothing happens before the ending starts or after it has finished.
void CStateGameplay::StepPkEnding()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    switch (m_pk.endingPhase) {
    case 1:
        m_pk.introRunning = 0;
        m_pk.endingPhase = 4;
        break;
    case 4: BeginPkEnding(); break;
    case 5: MovePkEndSpots(); break;
    case 7:
        if (Now() - e.mark >= kEffectsMs) {
            e.mark = Now();
            m_pk.endingPhase = 8;
        }
        break;
    case 8:
        if (Now() - e.mark >= kPunishMs) {
            e.mark = Now();
            m_pk.endingPhase = 9;
            StartPkEndEffect(2, kEventPunish2);
        }
        break;
    case 9:
        if (Now() - e.mark >= kAfterPunishMs) {
            e.mark = Now();
            // A family match has no turn plate and goes directly to the motions.
            m_pk.endingPhase = m_nGameMode == 7 ? 11 : 2;
        }
        break;
    case 2: StepTurnPlate(); break;
    case 10:
        if (e.plate)
            e.plate->Run();
        // A missing plate counts as a closed one, so the ending goes on when no dialog could be
        // made.
        if (!e.plate || e.plate->IsClosed()) {
            e.plate.reset();
            m_pk.endingPhase = 11;
        }
        break;
    case 11: PlayPkEndMotions(); break;
    case 3: StepPkClosingPoses(); break;
    case 6: FinishPkEnding(); break;
    default: break;
    }
}

// In a family match both the effect and its replay event are left out unless familyWin is set. The
// event's time is counted from m_dwInitTime, as for the other events recorded during the ending.
void CStateGameplay::StartPkEndEffect(int which, int event)
{
    const bool family = m_nGameMode == 7;
    if (family && !m_pk.ending.familyWin)
        return;
    gameplay::StartEffect(family ? (which == 1 ? "TransFamillywin1" : "TransFamillywin2")
                                 : (which == 1 ? "TransPunish1" : "TransPunish2"));
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, event, Now() - m_dwInitTime, 0, 0, 0, -1);
}

void CStateGameplay::BeginPkEnding()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    Sound(26, 1, 1);
    gameplay::Hide("PetShow");
    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    // petSoundDone keeps the pet sound to one play for a match ending.
    if (!e.petSoundDone && own && own->m_pCurrentPet && !m_bOnlooker) {
        e.petSoundDone = 1;
        Sound(142, 1, 0);
    }
    for (int slot = 0; slot < kSlots; ++slot)
        if (CDancer* d = m_pDancer[slot]; d && d->GetCompanion()) {
            Companion(d, SlotPlayer(slot), 0, 1, true);
            d->StopEffect55();
        }
    if (!m_bOnlooker) {
        if (!m_soundHandle)
            m_soundHandle = std::make_shared<CSoundCue>();
        const char* voice = kVoices[(CRandomMT::Get().Next() >> 17) % 3];
        // Widens the path character by character, which is enough because the voice paths are
        // plain ASCII.
        const std::wstring name(voice, voice + std::strlen(voice));
        m_soundHandle->Play(name.c_str(), 0, false, true);
    }
    // The sides' totals and best scorers (ties keep the lower slot); everybody counted walks.
    const int half = PkHalf();
    int best[2] = {-1, -1};
    e.total[0] = e.total[1] = 0;
    for (int slot = 0; slot < 2 * half && slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d)
            continue;
        // The first half of the slots is side 0: with a half of 3, slots 0 to 2 are side 0 and
        // slots 3 to 5 are side 1.
        const int side = slot < half ? 0 : 1;
        e.total[side] += d->m_nScore;
        if (best[side] < 0 || d->m_nScore > m_pDancer[best[side]]->m_nScore)
            best[side] = slot;
        // Puts the dancer at the first of three stages that MovePkEndSpots works through: 1 marked
        // here, 2 given an end spot, 3 placed on it.
        d->m_bLifeLocked = 1;
    }
    // Equal totals leave the side at -1 and the slot at kNone, and later steps test for both.
    // Totals of 900 and 700 give side 0 and its best scorer.
    e.winnerSide = e.total[0] > e.total[1] ? 0 : e.total[1] > e.total[0] ? 1 : -1;
    e.winnerSlot = e.winnerSide >= 0 && best[e.winnerSide] >= 0 ? uint8_t(best[e.winnerSide]) : kNone;
    // The win counts for the local player when someone on the winning side shares their family
    // name. With a half of 2 it is ruled out if the side's finished value is 2. With a half of 3,
    // dancers below -149 life are passed over: -149 still counts, -150 does not.
    if (m_nGameMode == 7 && e.winnerSide >= 0 && !(half == 2 && m_pk.finished[e.winnerSide] == 2)) {
        const int first = e.winnerSide == 0 ? 0 : half;
        for (int slot = first; slot < first + half && slot < kSlots; ++slot) {
            const CDancer* d = m_pDancer[slot];
            if (!d || (half == 3 && d->m_nLife < -149))
                continue;
            if (SameFamily(SlotPlayer(slot), own))
                e.familyWin = 1;
        }
    }
    if (e.winnerSide >= 0)
        Cameras(e.winnerSide == 0 ? kWinnersCameraA : kWinnersCameraB, false);
    m_pk.endingPhase = 5;
}

// Takes two calls. The first moves each marked dancer from stage 1 to 2, settles who stands where
// and records the moves; the second places them, sets stage 3 and picks the next phase. The
// else-if keeps a dancer from passing both stages in one call, which would place it before the
// winner's swap.
void CStateGameplay::MovePkEndSpots()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    const int half = PkHalf();
    bool arrived = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d)
            continue;
        if (d->m_bLifeLocked == 2) {
            const int row = gameplay::PkSpotRow(e.endSpot[slot], 2 * half);
            d->m_bLifeLocked = 3;
            d->m_vBasePos = gameplay::PkSpot(row).position;
            d->m_fHeading = row >= 0 && row < 10 ? kEndHeading[row] : 0.0f;
            d->ResetMoveTarget();
            arrived = true;
        } else if (d->m_bLifeLocked == 1) {
            d->CheckWalkArrival(d->m_vBasePos);
            d->ResumeIdle();
            d->m_bLifeLocked = 2;
            d->MarkTime();
            e.endSpot[slot] = uint8_t(slot);
        }
    }
    // The winner takes the first spot of its side, whose dancer takes the winner's.
    if (!arrived && e.winnerSlot < kSlots) {
        // With a half of 3, side 1 winning and slot 5 best, first is 3: slot 5 gets spot 3 and
        // slot 3 gets spot 5. A winner already in the first slot keeps its own spot.
        const uint8_t first = uint8_t(e.winnerSide == 0 ? 0 : half);
        e.endSpot[e.winnerSlot] = first;
        if (first < kSlots && m_pDancer[first] && first != e.winnerSlot)
            e.endSpot[first] = e.winnerSlot;
    }
    if (!arrived) {
        // Recorded after the swap, so that the replay gets the final spots. Coordinates lose their
        // fraction: 12.7 is stored as 12.
        for (int slot = 0; slot < kSlots; ++slot)
            if (CDancer* d = m_pDancer[slot]; d && d->m_bLifeLocked == 2 && m_pReplayRecorder) {
                const plat::math::Vector3& at = gameplay::PkSpot(gameplay::PkSpotRow(e.endSpot[slot], 2 * half)).position;
                m_pReplayRecorder->AddEvent(FindSeatOfDancer(d), kEventMove, Now() - m_dwInitTime, int32_t(at.x),
                                            int32_t(at.y), int32_t(at.z), -1);
            }
        return;
    }
    if (GameplayRoomValues().turnPlateMark || m_nGameMode == 7) {
        m_pk.endingPhase = 7;
        StartPkEndEffect(1, kEventPunish1);
    } else {
        m_pk.endingPhase = 6;
    }
    // Phase 7 measures its wait from this mark.
    e.mark = Now();
}

// The mark restarts at each pass, so the part below the wait runs at most once in 3000. If the
// host draws at 3000 and the answer comes at 3200, the phase changes at the pass near 6000.
void CStateGameplay::StepTurnPlate()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    if (!(GameplayRoomValues().turnPlateMark || m_nGameMode == 7) || Now() - e.mark < kPlateMs)
        return;
    e.mark = Now();
    if (e.total[0] == e.total[1]) {
        m_pk.endingPhase = 6;
        return;
    }
    // Only the host draws, and plateRequested stops it from drawing again while the answer is on
    // its way.
    if (m_room && m_room->localSeat == m_room->hostSeat && !e.plateRequested)
        DrawTurnPlate();
    if (e.plateReceived)
        m_pk.endingPhase = 10;
}

// The host's draw: the result (255 none) for the losing side's players, sent for every seat.
void CStateGameplay::DrawTurnPlate()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    // The remainder is 0 to 5, and taking 1 away gives 0 to 4 or, from 0, a wrap to 255 in the
    // byte, which is kNone. A remainder of 4 gives result 3.
    const uint8_t r = uint8_t(((CRandomMT::Get().Next() >> 17) % 6) - 1);
    e.plateResult = r == kNone ? -1 : r;
    const int half = PkHalf();
    // Totals are known to differ here, because StepTurnPlate leaves on a tie before it calls this.
    // m_room was tested there too.
    const int loserFirst = e.total[0] > e.total[1] ? half : 0;
    for (int s = loserFirst; s < loserFirst + half && s < kSlots; ++s)
        if (CPlayerInfo* p = m_room->seatPlayers[s])
            p->m_playSide = r;
    const int seated = m_room->CountSeatedPlayers();
    CMsg msg(kMsgPlateDraw);
    // The message has kSlots bytes whatever the number of players; empty seats and those from the
    // seated count up carry kNone.
    for (int s = 0; s < kSlots; ++s) {
        const CPlayerInfo* p = m_room->seatPlayers[s];
        msg.Write<uint8_t>(p && s < seated ? p->m_playSide : kNone);
    }
    StateNetSend(msg, 0);
    e.plateRequested = 1;
}

// Only the first result is taken. Reading stops at the seated count or when the message runs out,
// and without a room nothing is read. The last byte other than kNone becomes the plate result:
// 255, 255, 3, 3 gives 3, and all 255 leaves -1.
void CStateGameplay::OnTurnPlateResult(CMsg* msg)
{
    gameplay::SPkEnding& e = m_pk.ending;
    if (e.plateReceived || !msg)
        return;
    e.plateReceived = 1;
    e.plateResult = -1;
    const int seated = m_room ? m_room->CountSeatedPlayers() : 0;
    for (int s = 0; s < seated && s < kSlots && msg->GetRemaining() > 0; ++s) {
        uint8_t b = kNone;
        msg->Read(b);
        if (CPlayerInfo* p = m_room->seatPlayers[s])
            p->m_playSide = b;
        if (b != kNone)
            e.plateResult = b;
    }
    e.plateTime = Now();
    if (GameplayLinks().turnPlate) {
        e.plate = GameplayLinks().turnPlate(e.plateResult);
    } else if (!e.noMakerLogged) {
        e.noMakerLogged = 1;
        GameplayLogWarning("CStateGameplay::OnTurnPlateResult", "no turn-plate dialog is linked: the plate is passed over");
    }
}

// Runs once, then hands over to phase 3. Winners play their motion as they are; losers are first
// dressed for their plate result, if they have one. The motions go to the replay under the same
// time value.
void CStateGameplay::PlayPkEndMotions()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    const bool family = m_nGameMode == 7;
    const int half = PkHalf();
    const int winner = e.total[0] > e.total[1] ? 0 : 1;
    Cameras(winner == 0 ? kWinnersCameraB : kWinnersCameraA, false);
    const uint32_t time = Now() - m_dwInitTime;
    for (int slot = 0; slot < 2 * half && slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d || !d->GetAvatar())
            continue;
        const CPlayerInfo* p = SlotPlayer(slot);
        const bool won = (slot < half ? 0 : 1) == winner;
        if (won) {
            if (CAnimController* c = ControllerOf(d))
                c->speed = 0.03f;
            const uint32_t category = family ? 57 : 8;
            // The alternatives group as (winner or family) ? 0 : 1, so in a PK match the best
            // scorer plays clip 0 and its partners clip 1, while in a family match all winners
            // play clip 0.
            const int position = slot == e.winnerSlot || family ? 0 : 1;
            if (slot == e.winnerSlot)
                Companion(d, p, 5, 3, true);
            d->PlayMotionOnce(Clip(d, category, position));
            RecordSeatMotion(time, uint8_t(slot), int(category), position);
            d->ClearTrail();
            continue;
        }
        const uint8_t result = p ? p->m_playSide : kNone;
        // Outside the family game a loser without a result plays nothing here. This test also
        // keeps the index into kLosingPose below 5.
        if (result >= 5 && !family)
            continue;
        if (result < 5) {
            // The sex comes from the player's record, or from the dancer when the slot has none.
            d->GetAvatar()->DressPreset(result, p ? p->m_gender : d->m_bMale);
            d->GetAvatar()->SetBodyScale(1.0f);
        }
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(FindSeatOfDancer(d), kEventLook, time, result, 0, 0, -1);
        if (CAnimController* c = ControllerOf(d))
            c->speed = 0.03f;
        Companion(d, p, 4, 4, true);
        const uint32_t category = family ? 4 : kLosingPose[result];
        d->PlayMotionOnce(Clip(d, category, -1));
        // The clip was picked at random, so 255 is recorded in place of a position.
        RecordSeatMotion(time, uint8_t(slot), int(category), 255);
        d->ClearTrail();
    }
    // Stays silent when no result was drawn, as in a family match, which never reaches the plate.
    if (e.plateResult != -1)
        Sound(59, 1, 0);
    m_pk.endingPhase = 3;
}

// Called each frame until every dancer's end motion has stopped. Each dancer takes its closing
// pose as soon as its own motion is over, without waiting for the others. A PK match without a
// plate result skips the poses.
void CStateGameplay::StepPkClosingPoses()
{
    using namespace pkending;
    gameplay::SPkEnding& e = m_pk.ending;
    const bool family = m_nGameMode == 7;
    if (!family && e.plateResult == -1) {
        m_pk.endingPhase = 6;
        return;
    }
    int counted = 0, finished = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d)
            continue;
        d->m_bLifeLocked = 3;
        ++counted;
        // A posed dancer counts as finished whatever its model is playing; otherwise the closing
        // pose itself would hold up the results.
        if (!e.posed[slot] && gameplay::ModelPlaying(d->GetAvatar()))
            continue;
        ++finished;
        if (e.posed[slot])
            continue;
        e.posed[slot] = 1;
        const CPlayerInfo* p = SlotPlayer(slot);
        Companion(d, p, 0, 1, true);
        const bool flying = p && p->m_itemFlags[0];
        const uint8_t result = p ? p->m_playSide : kNone;
        // In a PK match a plate result from 0 to 4 decides first, then item flag 8 with 48, then
        // flag 0 with 45, and 21 is left for the rest. Result 1, for example, gives 17 even with
        // both flags set. A family match looks at flag 0 alone.
        uint32_t category = flying ? 45 : 21;
        if (!family && result < 5)
            category = kClosingPose[result];
        else if (!family && p && p->m_itemFlags[8])
            category = 48;
        if (CAvatarModel* model = d->GetAvatar())
            model->PlayMotion(Clip(d, category, -1), 0, true, 0, 0, -1, -1);
    }
    // With no winner slot the results do not wait for the motions to end.
    if (finished >= counted || e.winnerSlot == kNone)
        m_pk.endingPhase = 6;
}

void CStateGameplay::FinishPkEnding()
{
    pkending::Cameras(pkending::kStageCamera, true);
    for (CDancer* d : m_pDancer)
        if (d)
            d->m_bLifeLocked = 3;
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, pkending::kEventSongEnd, Now() - m_dwInitTime, 0, 0, 0, -1);
    m_nChallengeResult = CheckChallenge();
    OpenStatisticDlg(m_nChallengeResult, 0, m_pk.ending.familyWin);
    if (m_room)
        m_room->roomMessagesOn = 0;
    // StepPkEnding has no case for 0, so the results dialog is opened once and not again every
    // frame.
    m_pk.endingPhase = 0;
}
