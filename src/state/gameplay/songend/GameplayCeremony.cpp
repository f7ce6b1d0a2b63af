// The dancers' places and poses around the song's end: the best scorer swapped into the centre
// during play (per team in team rooms), the ceremony's winner and loser poses with the optional
// pair pose, the results dialog once every pose has ended, and the award stage's placement of
// the dancers in rows and pairs.
#include "2DControl/CtlByName.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/songend/GameplaySongEndTables.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"

namespace {

using plat::math::Vector3;

constexpr float kPoseSpeed = 0.03f;

// Any missing link, from the dancer to the skeleton, gives null, so callers need a single test.
CAnimController* ControllerOf(CDancer* d)
{
    CAvatarModel* model = d ? d->GetAvatar() : nullptr;
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

bool InGame(const CDancer* d)
{
    return d && d->m_nLife > CDancer::kLifeFloor;
}

// Each call covers a tenth of the remaining way: from 100 towards 0 it gives 90, then 81. The
// speed therefore depends on how often it is called, and callers set the exact end value
// themselves.
void Blend(Vector3& pos, const Vector3& target)
{
    pos = pos * 0.9f + target * 0.1f;
}

void PlayCategory(CDancer* d, uint32_t category, bool loop)
{
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = d ? d->GetAvatar() : nullptr;
    if (!motions || !model)
        return;
    const CMotion* motion = motions->GetRandomMotion(category, d->m_bMale);
    if (!motion && !loop) {
        // A pose without a clip is over at once: the motion before it (an idle that loops)
        // would otherwise hold the ceremony, which waits for each pose to end.
        if (CAnimController* c = ControllerOf(d))
            c->Stop();
        return;
    }
    model->PlayMotion(motion, loop ? 1 : 0, true, 0, 0, -1, -1);
}

} // namespace

// ---- centre swaps -------------------------------------------------------------------------

void CStateGameplay::SwapCentre(int team, int newSeat, const Vector3& target)
{
    // Both steps are range-checked, because the seat may be -1 and the table may hold a value that
    // is no slot.
    auto dancerOf = [this](int seat) {
        const uint8_t slot = seat >= 0 && seat < kSlots ? m_nSeatToSlot[seat] : kNone;
        return slot < kSlots ? m_pDancer[slot] : nullptr;
    };
    CDancer* now = dancerOf(newSeat);
    if (!now)
        return;
    // The seat being replaced has to be looked up before m_nCentreSeat is overwritten at the end.
    CDancer* before = dancerOf(m_nCentreSeat[team]);
    m_vCentreNewTarget[team] = target;
    m_vCentreOldTarget[team] = now->m_vBasePos; // the two swap places
    m_nCentreNewSeat[team] = newSeat;
    // With no dancer to replace, the old seat is -1 and StepCentreMove moves just the new one.
    m_nCentreOldSeat[team] = before ? m_nCentreSeat[team] : -1;
    m_bCentreMoving[team] = 1;
    m_dwCentreMoveTime = Now();
    // The recorder gets the end points of the swap once, at its start, and not the steps between.
    // Times count from m_dwInitTime and the coordinates lose their fraction, so -10.7 is stored as
    // -10.
    if (m_pReplayRecorder) {
        const uint32_t t = m_dwCentreMoveTime - m_dwInitTime;
        const Vector3& a = m_vCentreNewTarget[team];
        m_pReplayRecorder->AddEvent(newSeat, 2, t, int32_t(a.x), int32_t(a.y), int32_t(a.z), -1);
        if (before) {
            const Vector3& b = m_vCentreOldTarget[team];
            m_pReplayRecorder->AddEvent(m_nCentreSeat[team], 2, t, int32_t(b.x), int32_t(b.y), int32_t(b.z), -1);
        }
    }
    // The new seat counts as the centre from the start of the move, so the next choice compares
    // scores against it.
    m_nCentreSeat[team] = newSeat;
}

void CStateGameplay::StepCentreMove(int team)
{
    auto dancerOf = [this](int seat) {
        const uint8_t slot = seat >= 0 && seat < kSlots ? m_nSeatToSlot[seat] : kNone;
        return slot < kSlots ? m_pDancer[slot] : nullptr;
    };
    // Dancers are looked up again by seat on each call, so one that disappears during the move is
    // skipped.
    CDancer* now = dancerOf(m_nCentreNewSeat[team]);
    CDancer* before = dancerOf(m_nCentreOldSeat[team]);
    // Blending only comes near the target, so the exact places are set when the time is up.
    // Clearing the flag then allows a new choice.
    if (Now() - m_dwCentreMoveTime >= kCentreMoveMs) {
        if (now)
            now->m_vBasePos = m_vCentreNewTarget[team];
        if (before)
            before->m_vBasePos = m_vCentreOldTarget[team];
        m_bCentreMoving[team] = 0;
        return;
    }
    if (now)
        Blend(now->m_vBasePos, m_vCentreNewTarget[team]);
    if (before)
        Blend(before->m_vBasePos, m_vCentreOldTarget[team]);
}

void CStateGameplay::UpdateCentreDancer()
{
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    // While a swap runs, no new leader is chosen. A change of lead in that time is picked up after
    // the move ends.
    if (m_bCentreMoving[0]) {
        StepCentreMove(0);
    } else if (n > 0) {
        int choice = m_nCentreSeat[0];
        const uint8_t slot0 = choice >= 0 && choice < kSlots ? m_nSeatToSlot[choice] : kNone;
        // The search starts from the present centre dancer's score and needs a strictly higher
        // one, so a tie at 500 moves nobody and 501 does. If that dancer is out of the game, the
        // start is -1 and even a score of 0 takes the centre.
        int32_t best = slot0 < kSlots && InGame(m_pDancer[slot0]) ? m_pDancer[slot0]->m_nScore : -1;
        // A running show time keeps the local dancer in the centre.
        if (ShowTimeActive() && m_room && m_room->localSeat < kSlots)
            choice = m_room->localSeat;
        for (int seat = 0; seat < kSlots && !ShowTimeActive(); ++seat) {
            const uint8_t slot = m_nSeatToSlot[seat];
            CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
            if (InGame(d) && d->m_nScore > best) {
                best = d->m_nScore;
                choice = seat;
            }
        }
        Vector3 centre;
        const int layout = m_bShowTime ? 1 : int(m_room ? m_room->stageLayout : 0);
        // If the layout has no centre position, m_nCentreSeat stays as it is and the swap is tried
        // again on the next call.
        if (choice != m_nCentreSeat[0] && choice >= 0 && gameplay::StagePosition(layout, n, 0, centre))
            SwapCentre(0, choice, centre);
    }
    // Idle motions stop once the ceremony or an award stage has begun, as they would replace the
    // poses played there.
    if (!m_bAwardStage && !m_bAwardStage2 && m_nCeremonyStep == 0)
        for (int i = 0; i < n; ++i)
            if (m_pDancer[i])
                m_pDancer[i]->PlayIdleMotion(m_nGameMode);
}

void CStateGameplay::UpdateTeamCentres()
{
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    // Index t stands for team number t + 1 on the dancers. The three centres move independently,
    // so one team's running swap doesn't hold up the others.
    for (int t = 0; t < 3; ++t) {
        if (m_bCentreMoving[t]) {
            StepCentreMove(t);
            continue;
        }
        int choice = m_nCentreSeat[t];
        const uint8_t slot0 = choice >= 0 && choice < kSlots ? m_nSeatToSlot[choice] : kNone;
        // The present centre dancer's score counts only while that dancer is in the game and still
        // in this team. Otherwise any member in the game with a score of 0 or more can take over.
        int32_t best = slot0 < kSlots && InGame(m_pDancer[slot0]) && m_pDancer[slot0]->m_nTeam == t + 1
                           ? m_pDancer[slot0]->m_nScore
                           : -1;
        for (int seat = 0; seat < kSlots; ++seat) {
            const uint8_t slot = m_nSeatToSlot[seat];
            CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
            if (InGame(d) && d->m_nTeam == t + 1 && d->m_nScore > best) {
                best = d->m_nScore;
                choice = seat;
            }
        }
        Vector3 centre;
        if (choice != m_nCentreSeat[t] && choice >= 0 && gameplay::TeamCentrePosition(m_nTeamLayout, t, centre))
            SwapCentre(t, choice, centre);
    }
    if (!m_bAwardStage && !m_bAwardStage2 && m_nCeremonyStep == 0)
        for (int i = 0; i < n; ++i)
            if (m_pDancer[i])
                m_pDancer[i]->PlayIdleMotion(m_nGameMode);
}

// ---- ceremony -----------------------------------------------------------------------------

void CStateGameplay::RunCeremony()
{
    SGameplayRoomValues& values = GameplayRoomValues();
    CSoundMgr* sound = CSoundMgr::Get();
    // The steps run 1, 4, 5, 6 and back to 0, one call after another. Step 4 waits for the hold
    // time, step 5 for the poses to end, and step 6 closes the ceremony.
    switch (m_nCeremonyStep) {
    case 1:
        if (m_bOnlooker && sound)
            sound->PlayMusic(-1, true);
        // The step is advanced before the return below, so this setup runs once.
        m_nCeremonyStep = 4;
        if (m_nGameMode == 5)
            HideCtlByName("itemtimer");
        if (m_nSpecialMode == 4)
            StopLeanHints();
        // A negative winner tells StepPairPose that winner and loser still have to be chosen.
        m_nCeremonyWinner = -1;
        m_nPairLoser = -1;
        m_bPairPose = 0;
        // In the other cases the hold in step 4 is measured from the time already stored, so it
        // may be over at once.
        if (m_bShowTime || values.pairPose)
            m_dwCeremonyTime = Now();
        if (values.pairPose)
            return;
        [[fallthrough]];
    case 4:
        // This comes before the time test, so a winner is looked for at least once even if the
        // hold has already passed. During the hold it also moves the pair a little on each call.
        StepPairPose();
        if (Now() - m_dwCeremonyTime < kCeremonyHoldMs)
            return;
        if (m_bPairPose) {
            // The blend may still be short of the ground when the hold ends, so both heights are
            // set to 0 before the poses start.
            for (int slot : {m_nCeremonyWinner, m_nPairLoser})
                if (slot >= 0 && m_pDancer[slot]) {
                    m_pDancer[slot]->m_vBasePos.y = 0.0f;
                    m_pDancer[slot]->m_bLifted = 0;
                }
        }
        // A pair pose takes the third camera list even in mode 5. Step 6 repeats the same
        // conditions to stop the list that was started here, so mode and pair flag must not change
        // in between.
        if (CCameraMgr* cameras = values.fixedCamera ? nullptr : CCameraMgr::Get()) {
            if (m_nGameMode == 5 && !m_bPairPose)
                cameras->PlayCameraList2();
            else if (m_bPairPose)
                cameras->PlayCameraList3();
        }
        m_nCeremonyStep = 5;
        PlayHuntCeremony();
        PoseDancers();
        return;
    case 5: {
        const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
        for (int i = 0; i < n; ++i) {
            CDancer* d = m_pDancer[i];
            if (m_bCeremonyPosed[i])
                continue;
            // A dancer without a controller counts as finished, so a missing avatar can't hold up
            // the ceremony.
            const CAnimController* c = ControllerOf(d);
            if (c && c->IsPlaying())
                continue;
            m_bCeremonyPosed[i] = 1; // a pose counts once, however long the step waits
            ++m_nCeremonyDone;
            // The looping idle starts as soon as this dancer's own pose ends, while others may
            // still be posing. The posed flag keeps the idle from being taken for an unfinished
            // pose.
            if (d)
                PlayCategory(d, 21, true);
        }
        // Dancers without a slot dancer never pose: the step goes on at the player count or more.
        int present = 0;
        for (int i = 0; i < n; ++i)
            present += m_pDancer[i] != nullptr;
        if (m_nCeremonyDone >= present)
            m_nCeremonyStep = 6;
        return;
    }
    case 6:
        if (CCameraMgr* cameras = values.fixedCamera ? nullptr : CCameraMgr::Get()) {
            if (m_nGameMode == 5 && !m_bPairPose)
                cameras->StopCameraList2();
            else if (m_bPairPose)
                cameras->StopCameraList3();
        }
        // The step is cleared before the closing work, so the next call of RunCeremony does
        // nothing.
        m_nCeremonyStep = 0;
        FinishCeremony();
        return;
    default:
        return;
    }
}

void CStateGameplay::StepPairPose()
{
    SGameplayRoomValues& values = GameplayRoomValues();
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    // The choice is made once and then kept. While no winner can be found, the value stays -1 and
    // the search repeats on the next call.
    if (m_nCeremonyWinner < 0) {
        int seat = m_nCentreSeat[0];
        if (m_nTeamLayout != 0) {
            int32_t best = 0;
            seat = -1;
            for (int t = 0; t < 3; ++t) {
                const int s = m_nCentreSeat[t];
                const uint8_t slot = s >= 0 && s < kSlots ? m_nSeatToSlot[s] : kNone;
                // The test for seat < 0 accepts the first centre dancer found, whatever the score.
                // Without it, a best score of 0 could never win against the starting value.
                if (slot < kSlots && m_pDancer[slot] && (seat < 0 || m_pDancer[slot]->m_nScore > best)) {
                    best = m_pDancer[slot]->m_nScore;
                    seat = s;
                }
            }
        }
        const uint8_t slot = seat >= 0 && seat < kSlots ? m_nSeatToSlot[seat] : kNone;
        m_nCeremonyWinner = slot < kSlots && m_pDancer[slot] ? int(slot) : -1;
        // This writes to the shared room values, so the pair pose stays off for later readers too.
        if (m_nGameMode == 6 || m_nTeamLayout != 0)
            values.pairPose = 0;
        int dancers = 0;
        for (int i = 0; i < n; ++i)
            dancers += m_pDancer[i] != nullptr;
        if (values.pairPose && dancers >= 2 && m_nCeremonyWinner >= 0) {
            // The pair pose needs one clear last place. With 100 and 100 below the winner there is
            // a tie and no pair pose; with 100, 100 and 50 the lower score resets the tie count
            // and the dancer with 50 is the loser. Outside show time, dancers out of the game are
            // passed over.
            int loser = -1, ties = 0;
            for (int i = 0; i < n; ++i) {
                CDancer* d = m_pDancer[i];
                if (!d || i == m_nCeremonyWinner || (!m_bShowTime && !InGame(d)))
                    continue;
                if (loser < 0 || d->m_nScore < m_pDancer[loser]->m_nScore) {
                    loser = i;
                    ties = 0;
                } else if (d->m_nScore == m_pDancer[loser]->m_nScore) {
                    ++ties;
                }
            }
            if (loser >= 0 && ties == 0) {
                m_bPairPose = 1;
                m_nPairLoser = loser;
                Vector3 base;
                const int layout = m_bShowTime ? 1 : int(m_room ? m_room->stageLayout : 0);
                // The base is the show-time place or the layout's centre, and the winner's own
                // place if the layout has none. The offset added to it depends on the sex of both
                // dancers.
                if (m_bShowTime)
                    base = gameplay::ShowTimePairBase(n);
                else if (!gameplay::StagePosition(layout, n, 0, base))
                    base = m_pDancer[m_nCeremonyWinner]->m_vBasePos;
                m_vPairTarget = base + gameplay::PairPoseOffset(m_pDancer[loser]->m_bMale,
                                                                m_pDancer[m_nCeremonyWinner]->m_bMale);
            }
        }
    }
    // The flag is set only after both slots were found, which is why the dancers are used below
    // without a null test. They must stay in their slots while the pair pose runs.
    if (!m_bPairPose)
        return;
    CDancer* loser = m_pDancer[m_nPairLoser];
    CDancer* winner = m_pDancer[m_nCeremonyWinner];
    loser->m_vBasePos.x = loser->m_vBasePos.x * 0.9f + m_vPairTarget.x * 0.1f;
    loser->m_vBasePos.z = loser->m_vBasePos.z * 0.9f + m_vPairTarget.z * 0.1f;
    // A lifted loser aims 15 units lower, so a target height of 20 becomes 5. Height is therefore
    // blended apart from x and z.
    const float height = m_vPairTarget.y - (loser->m_bLifted ? 15.0f : 0.0f);
    loser->m_vBasePos.y = loser->m_vBasePos.y * 0.9f + height * 0.1f;
    winner->m_vBasePos.y *= 0.9f;
    // Shrinking by a tenth per call would take very long to reach the ground, so anything below
    // 0.01 is set to 0 and the lift ends.
    if (winner->m_vBasePos.y < 0.01f) {
        winner->m_vBasePos.y = 0.0f;
        winner->m_bLifted = 0;
    }
}

void CStateGameplay::PoseDancers()
{
    SGameplayRoomValues& values = GameplayRoomValues();
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    CDancer* winner = m_nCeremonyWinner >= 0 ? m_pDancer[m_nCeremonyWinner] : nullptr;
    // A pair pose uses 42 in either mode. Without it the winner gets 35 in mode 5 and 5 elsewhere.
    const uint32_t winCategory = m_nGameMode == 5 ? (m_bPairPose ? 42 : 35) : (m_bPairPose ? 42 : 5);
    for (int i = 0; i < n; ++i) {
        CDancer* d = m_pDancer[i];
        if (!d || !d->GetAvatar())
            continue;
        const int seat = FindSeatOfDancer(d);
        uint32_t category = 4;
        // In this mode the hits stored by seat decide the pose, and winner and loser play no part.
        if (m_nSpecialMode == 2) {
            category = seat < kSlots && m_nHunterHit[seat] ? 85 : 4;
        } else if (d == winner || (winner && m_nTeamLayout != 0 && d->m_nTeam == winner->m_nTeam)) {
            category = winCategory;
            if (d == winner && m_bPairPose) {
                d->GetAvatar()->SetBodyScale(1.0f);
                values.fullSize = 1;
            }
        } else if (i == m_nPairLoser) {
            // m_nPairLoser is -1 without a pair pose, so this case can't match then.
            category = 43;
            d->GetAvatar()->SetBodyScale(1.0f);
        }
        if (CAnimController* c = ControllerOf(d))
            c->speed = kPoseSpeed;
        // The pose must not loop, because step 5 of RunCeremony waits until it stops playing.
        PlayCategory(d, category, false);
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(seat, 13, Now() - m_dwInitTime, int32_t(category));
    }
    CSoundMgr* sound = CSoundMgr::Get();
    if (sound && m_pMyDancer && !m_bOnlooker) {
        // In team layouts the local player also wins through a teammate. With no winner at all,
        // the losing sound is played.
        const bool won = m_pMyDancer == winner ||
                         (winner && m_nTeamLayout != 0 && m_pMyDancer->m_nTeam == winner->m_nTeam);
        sound->PlayEffect(won ? (m_nSpecialMode == 1 ? 286 : 13) : (m_nSpecialMode == 1 ? 287 : 14), 0, false);
    }
    HideCtlByName("PetShow");
    // The flag lets this sound play once, even if the poses are started again.
    if (!m_bPetSoundDone && !m_bOnlooker && m_pMyDancer && m_pMyDancer->GetCompanion() && sound) {
        sound->PlayEffect(142, 0, false);
        m_bPetSoundDone = 1;
    }
    if (m_nGameMode != 6)
        m_bCompanionEffect = 0;
    if (!m_bOnlooker && sound)
        sound->PlayMusic(-1, true);
}

void CStateGameplay::FinishCeremony()
{
    // The result is stored first because the results dialog opened below receives it.
    m_nChallengeResult = CheckChallenge();
    SendSongEndTokens();
    StopPartnerEffects();
    OpenStatisticDlg(m_nChallengeResult, MarkedHitPercentage());
    HideCtlByName("win2");
    ReleaseEnergyMeter();
}

// ---- award placement ----------------------------------------------------------------------

void CStateGameplay::HideDancersForAward()
{
    SetCurrentPackage("Datas\\avatar.bin");
    for (int s = 0; s < kSlots; ++s) {
        CDancer* d = m_pDancer[s];
        if (!d)
            continue;
        d->m_vBasePos = Vector3(10000.0f, -10000.0f, 10000.0f);
        d->SetFacing(2);
        d->Update();
        // The prop saved by BuildAwardStageCommon is put back. A saved value of 0 leaves the part
        // as it is.
        if (d->GetAvatar() && m_nSavedProp[s])
            d->GetAvatar()->ResetPart(4, m_nSavedProp[s], false);
    }
    // These arrays are the starting point for PlaceAwardRow and PlaceAwardPair: -1 means not
    // placed or not paired. Hiding has to come before placing, or old numbers and fill counts
    // would carry over.
    for (int s = 0; s < kSlots; ++s) {
        m_nAwardPlacement[s] = -1;
        m_nAwardPairFill[s] = 0;
        m_nAwardPairFirst[s] = -1;
        m_nAwardPairOf[s] = -1;
    }
    m_nAwardPlaced = 0;
}

void CStateGameplay::PlaceAwardRow(bool second)
{
    // True places the male dancers, using the row that ChooseAwardRows derived from their number;
    // false places the others.
    const int row = second ? m_nAwardRowA : m_nAwardRowB;
    for (int s = 0; s < kSlots; ++s) {
        CDancer* d = m_pDancer[s];
        if (!d || (d->m_bMale != 0) != second)
            continue;
        gameplay::SAwardSpot spot;
        if (gameplay::AwardRowSpot(row, m_nAwardPlaced, spot)) {
            d->m_vBasePos = Vector3(spot.x, spot.y, spot.z);
            d->m_fHeading = spot.heading;
        }
        // The number is given even if the row has no spot for it, because PlaceAwardPair finds the
        // layout through it. The counter isn't reset here, so another row placed without hiding
        // first continues the numbering.
        m_nAwardPlacement[s] = m_nAwardPlaced++;
    }
    for (CDancer* d : m_pDancer)
        if (d && d->GetAvatar())
            d->Update();
}

void CStateGameplay::PlaceAwardPair(int32_t slot, int32_t partner, bool second)
{
    if (slot < 0 || slot >= kSlots || partner < 0 || partner >= kSlots || !m_pDancer[slot])
        return;
    // The partner must already have a number from PlaceAwardRow; otherwise nothing is moved or
    // recorded.
    const int32_t p = m_nAwardPlacement[partner];
    if (p < 0 || p >= kSlots)
        return;
    const int32_t base = second ? m_nAwardPairLayoutA : m_nAwardPairLayoutB;
    // Bases 1, 3 and 6 begin groups with one layout per place in the row, so base 3 with placement
    // 2 gives layout 5. Other bases are used unchanged.
    const int layout = base + (base == 1 || base == 3 || base == 6 ? p : 0);
    auto place = [&](CDancer* d, int entry) {
        gameplay::SAwardSpot spot;
        if (!d || !gameplay::AwardPairSpot(layout, entry, spot))
            return; // past the layouts: the dancer stays where it is
        d->m_vBasePos = Vector3(spot.x, spot.y, spot.z);
        d->m_fHeading = spot.heading;
        d->Update();
    };
    // The first dancer to join a partner gets the single spot, entry -1. When a second joins, the
    // first is moved to entry 0 and the new one takes entry 1; a third takes entry 2.
    const int32_t fill = m_nAwardPairFill[partner];
    if (fill == 0) {
        place(m_pDancer[slot], -1);
        m_nAwardPairFirst[p] = slot;
    } else if (fill == 1) {
        const int32_t first = m_nAwardPairFirst[p];
        place(first >= 0 && first < kSlots ? m_pDancer[first] : nullptr, 0);
        place(m_pDancer[slot], 1);
    } else {
        place(m_pDancer[slot], fill);
    }
    ++m_nAwardPairFill[partner];
    // Only the choice of this slot is noted. PairAwardDancers later looks for two slots that chose
    // each other.
    m_nAwardPairOf[slot] = partner;
}

void CStateGameplay::PairAwardDancers()
{
    for (int s = 0; s < kSlots; ++s) {
        const int32_t p = m_nAwardPairOf[s];
        // Both slots must name each other. Skipping partner 0 loses no pair, since a pair with
        // slot 0 is already found when s is 0.
        if (!m_pDancer[s] || p <= 0 || p >= kSlots || m_nAwardPairOf[p] != s)
            continue;
        // The list is flat, with two entries per pair, and a male dancer at s goes first.
        if (m_pDancer[s]->m_bMale == 1) {
            m_vecPairs.push_back(s);
            m_vecPairs.push_back(p);
        } else {
            m_vecPairs.push_back(p);
            m_vecPairs.push_back(s);
        }
        // Clearing this side keeps the pair from being added again when the loop reaches the
        // partner.
        m_nAwardPairOf[s] = -1;
    }
}
