// The recorded events, one a frame, by kind: players leaving, moves and walks, PK rounds with
// their songs and pairs, the song's end, couple hearts and the photo moment, special cameras and
// effects, body changes, break dances, move-up segments and the hunt's monster. Every seat, pair,
// round, index and time an event names is checked first; a bad event is logged and changes
// nothing else.
#include <memory>
#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/services/SoundCue.h"

namespace statereplayevents {

using namespace replaystate;
constexpr char kFunction[] = "CStateReplay::StepPlayers";
// 3,600,000 ms, the largest value still accepted by events 22 and 24.
constexpr int32_t kLongestTimeMs = 3600 * 1000; // no recorded break or seek lasts an hour
// Seat bytes from 240 up name a couple in event 2, with the pair in the low four bits: 242 & 15 is
// pair 2.
constexpr uint8_t kFirstPairCode = 240;
// Where the dancers wait during the photo: out of sight.
constexpr float kAwayPlace[3] = {0, -500, -500};
// The man stands at +20 and the woman at -20, whichever side of the pair each is on.
constexpr float kPhotoX = 20.0f;
// PK pairs by round: six players, four players.
constexpr int kPairsSix[3][2] = {{0, 3}, {1, 4}, {2, 5}};
constexpr int kPairsFour[2][2] = {{0, 2}, {1, 3}};
// Where the last pair turns when the next one comes on (by the new round 1, 2).
constexpr float kAsideSix[2][2] = {{305, 30}, {330, 55}};
// Four players have only two pairs, so there is a single change of pair and no row for each round.
constexpr float kAsideFour[2] = {305, 30};
// By side: the first seat of the pair on stage turns to 270, the second to 90.
constexpr float kPairHeadings[2] = {270, 90};
// The bodies of event 21, by index and sex.
constexpr const char* MaleBodySkeletons[5] = {"male.hrc", "manbone.hrc", "manbone.hrc", "male.hrc", "manbone.hrc"};
constexpr const char* FemaleBodySkeletons[5] = {"female.hrc", "womanbone.hrc", "womanbone.hrc", "female.hrc",
                                                "womanbone.hrc"};
// The monster's pet motions: hit, struck, defeated.
constexpr uint8_t kMonsterHit = 25;
constexpr uint8_t kMonsterStruck = 26;
constexpr uint8_t kMonsterDefeated = 27;
constexpr uint32_t kPkCameraList = 3;
constexpr uint32_t kCoupleCameraListFour = 5;
constexpr uint32_t kCoupleCameraListSix = 4;

void StartEffect(Ctl2D::CEftBase* effect)
{
    if (effect)
        effect->Start();
}

} // namespace statereplayevents

// Null for an index outside 0..4. ChangeBody refuses such an index before it asks, so it gets a
// file name.
const char* CStateReplay::BodySkeleton(int index, bool male)
{
    if (index < 0 || index > 4)
        return nullptr;
    return male ? statereplayevents::MaleBodySkeletons[index] : statereplayevents::FemaleBodySkeletons[index];
}

// Looks up the dancer and logs the failure in one place, so a case in ApplyEvent only has to test
// for null and do nothing.
CDancer* CStateReplay::EventDancer(const SReplayEvent& e)
{
    if (CDancer* d = GetDancer(e.seat))
        return d;
    replaystate::Warn(statereplayevents::kFunction, "event " + std::to_string(e.kind) + " for seat " + std::to_string(e.seat) +
                            " without a dancer: skipped");
    return nullptr;
}

// The arguments are read by byte offset and their meaning depends on the kind; moves and walks
// keep a place in words 16, 20 and 24. The seat byte is not a seat in every kind: event 12 packs a
// couple and a heart kind into it, event 15 a pair, and event 2 may hold a pair code.
void CStateReplay::ApplyEvent(const SReplayEvent& e)
{
    const uint8_t mode = m_data.GameMode();
    const bool laterTag = !IsFirstTag();
    switch (e.kind) {
    case 1:
        if (EventDancer(e))
            SeatLeft(e.seat);
        break;
    case 2:
        // A pair code has no dancer, so it must be told apart before EventDancer, which would log
        // and drop it. Outside mode 2 the same byte is treated as an ordinary seat.
        if (mode == 2 && e.seat >= statereplayevents::kFirstPairCode)
            StartMove(e, false);
        else if (EventDancer(e))
            StartMove(e, false);
        break;
    case 3:
        if (EventDancer(e))
            StartMove(e, true);
        break;
    case 4:
        NextRoundSong();
        break;
    case 5:
        if (CDancer* d = EventDancer(e))
            d->PlayCategoryMotion(e.Byte(33));
        break;
    case 6:
        // A negative judgement shows nothing and is not logged.
        if (CDancer* d = EventDancer(e); d && e.Word(28) >= 0)
            d->ShowJudgeEffect(e.Word(28));
        break;
    case 7: // the song's end
        m_nDancePhase = DANCE_ENDED;
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->StopGameMusic();
        OnExit();
        break;
    case 8:
        if (CDancer* d = EventDancer(e)) {
            // The recorded place is set before the walk begins, so the walk starts from where the
            // recording had the dancer and not from where the replay has drifted to.
            d->m_vBasePos = {float(e.Word(16)), float(e.Word(20)), float(e.Word(24))};
            d->StartWalk(e.Byte(32));
        }
        break;
    case 9:
        if (CDancer* d = EventDancer(e)) {
            d->SetFacing(e.Byte(32));
            d->CheckWalkArrival({float(e.Word(16)), float(e.Word(20)), float(e.Word(24))});
        }
        break;
    case 10:
        RoundEnd();
        break;
    case 12: {
        if (mode != 2)
            break;
        const replayhearts::SHeartHit hit = replayhearts::Decode(e.seat);
        // HEART_NONE is tested first, so that the couple number of a failed decode is not used as
        // an index.
        if (hit.what == replayhearts::HEART_NONE || !m_hearts[hit.couple].exists) {
            replaystate::Warn(statereplayevents::kFunction, "hearts of seat byte " + std::to_string(e.seat) + ": no such couple, skipped");
            break;
        }
        SPairHearts& h = m_hearts[hit.couple];
        if (hit.what == replayhearts::HEART_COUNT)
            replayhearts::Raise(h.count[hit.side]);
        else if (hit.what == replayhearts::HEART_LOW_MARK)
            h.lit[1] = 1;
        else
            h.lit[0] = 1;
        break;
    }
    case 13:
        if (CDancer* d = EventDancer(e))
            SpecialMotion(e.seat, *d, e.Byte(33), e.Byte(34));
        break;
    case 14: // a special event takes the cameras
        m_bCameraSwitch = false;
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->ResetTracks();
        ReleasePairBillboards();
        break;
    case 15:
        // In this event the seat byte is the pair that poses. An earlier photo frame and special
        // effect are dropped before the pose is set.
        RestartCamera(m_bCoupleTestCamera ? m_pCoupleCamera.get() : m_pSpecialCamera.get());
        m_pPhotoFrame.reset();
        m_pSpecialEffect.reset();
        PhotoPose(e.seat);
        break;
    case 16:
        RestartCamera(m_bCoupleTestCamera ? m_pCoupleCamera.get() : m_pPhotoCamera.get());
        break;
    case 17:
        m_pPhotoFrame = std::make_unique<CPhotoFrameDlg>(e.Word(28));
        m_pPhotoFrame->Run();
        break;
    case 18:
        // A recording with the first tag ignores this event altogether, voice included.
        if (!laterTag)
            break;
        // The couples' list depends on the player count, while the PK modes share one list for all
        // counts. The old lists are cleared before the new one is loaded.
        if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && (mode == 2 || replaystate::IsPkMode(mode))) {
            const bool six = m_data.RoomWord(statereplayevents::kPlayerCountAt) == 6;
            cameras->ClearCameraLists();
            cameras->LoadCameraLists(mode == 2 ? (six ? statereplayevents::kCoupleCameraListSix
                                                      : statereplayevents::kCoupleCameraListFour)
                                               : statereplayevents::kPkCameraList);
            cameras->PlayCameraList();
        }
        // Stands outside the camera block, so the voice is played even when there is no camera
        // manager.
        if (replaystate::IsPkMode(mode))
            PlayVoice("SE\\VOICE_0016.wav");
        break;
    case 19:
        // Mode 7 has its own pair of effects; all other modes use the punish pair. Events 19 and
        // 20 start the first and the second of the pair, and a missing effect is ignored.
        statereplayevents::StartEffect(mode == 7 ? m_pTransFamilyWin[0] : m_pTransPunish[0]);
        break;
    case 20:
        statereplayevents::StartEffect(mode == 7 ? m_pTransFamilyWin[1] : m_pTransPunish[1]);
        break;
    case 21:
        if (CDancer* d = EventDancer(e))
            ChangeBody(e.seat, *d, e.Word(28));
        break;
    case 22:
        if (CDancer* d = EventDancer(e)) {
            const uint8_t level = e.Byte(32);
            const int32_t lengthMs = e.Word(28);
            // Checked before anything is loaded: levels 0..2 and lengths 0..3,600,000 ms pass. A
            // length of 2500 ms reaches the dancer as 2.5 seconds.
            if (level > 2 || lengthMs < 0 || lengthMs > statereplayevents::kLongestTimeMs) {
                replaystate::Warn(statereplayevents::kFunction, "break dance of level " + std::to_string(level) + " and " +
                                        std::to_string(lengthMs) + " ms: skipped");
                break;
            }
            CDanceSeq* seq = d->LoadBreakingSequence(level, e.Byte(33));
            // Segment 0 is taken below, so a sequence without segments has to be refused here.
            if (!seq || !seq->GetSegmentCount()) {
                replaystate::Warn(statereplayevents::kFunction, "break dance " + std::to_string(e.Byte(33)) + " has no steps: skipped");
                break;
            }
            d->SetDanceSequence(seq->GetSegment(0), float(lengthMs) / 1000.0f);
            d->PlayNextDanceStep();
            d->StartBreakEffect();
            // Set only after all checks, so a skipped event leaves the seat's state as it was.
            // EventDancer has found a dancer for this seat, so it is a valid index. Event 23
            // clears the flag.
            m_bBreaking[e.seat] = true;
            if (CCameraMgr* cameras = CCameraMgr::Get())
                cameras->PlayCameraList2();
        }
        break;
    case 23:
        if (CDancer* d = EventDancer(e)) {
            d->StopBreakEffect();
            m_bBreaking[e.seat] = false;
            if (CCameraMgr* cameras = CCameraMgr::Get())
                cameras->StopCameraList2();
        }
        break;
    case 24:
        if (CDancer* d = EventDancer(e)) {
            const int32_t segment = e.Word(28), seekMs = e.Word(16), elapsedMs = e.Word(20);
            // The missing sequence is tested before its count is read, and the sign of the segment
            // before the cast to unsigned. With three segments, 0..2 pass and 3 is skipped.
            if (!m_pDanceSeq || segment < 0 || uint32_t(segment) >= m_pDanceSeq->GetSegmentCount() || seekMs < 0 ||
                seekMs > statereplayevents::kLongestTimeMs || elapsedMs < 0 ||
                elapsedMs > statereplayevents::kLongestTimeMs) {
                replaystate::Warn(statereplayevents::kFunction, "move-up segment " + std::to_string(segment) + ": skipped");
                break;
            }
            // The sequence has to be set first, because the seek works on the one the dancer
            // currently has. Both times are recorded in milliseconds and passed on in seconds.
            d->SetDanceSequence(m_pDanceSeq->GetSegment(uint32_t(segment)), float(elapsedMs) / 1000.0f);
            d->SeekDanceSequence(float(seekMs) / 1000.0f);
        }
        break;
    case 37:
        // Both the hit and the struck motion start the blink, but only the hit also tints the
        // monster and notes the time.
        MonsterMotion(statereplayevents::kMonsterHit, true);
        if (m_pMonster && m_pMonster->GetCompanion()) {
            m_pMonster->GetCompanion()->SetTintColor(kMonsterTint);
            m_bMonsterTint = true;
            m_dwMonsterBlinkTime = Now();
        }
        break;
    case 38:
        MonsterMotion(statereplayevents::kMonsterStruck, true);
        break;
    case 39:
        // The motion is played without blinking, and the tint of an earlier hit is removed, so the
        // defeated monster shows its plain colours.
        MonsterMotion(statereplayevents::kMonsterDefeated, false);
        if (m_pMonster && m_pMonster->GetCompanion())
            m_pMonster->GetCompanion()->ClearTintColor();
        m_bMonsterTint = false;
        m_bMonsterDefeated = true;
        break;
    default:
        break; // kinds that change nothing on the stage
    }
}

// The seat must have a dancer, which ApplyEvent checks first. Only the models leave the scene: the
// CDancer stays in m_pDancer until ReleasePlayers.
void CStateReplay::SeatLeft(int seat)
{
    CDancer* d = m_pDancer[seat].get();
    replaystate::DetachFromScene(d->GetAvatar());
    replaystate::DetachFromScene(d->GetCompanion());
    m_pRecorder->FinishSeatEvents(seat);
    d->StopStageEffect();
    const uint8_t mode = m_data.GameMode();
    if (replaystate::IsPkMode(mode)) {
        // m_leftSeats outlives the round, because SetPkPair consults it for the pairs still to
        // come. With six players, seat 4 leaving in round 0 makes side 1 of round 1 empty.
        bool listed = false;
        for (int s : m_leftSeats)
            listed = listed || s == seat;
        if (!listed)
            m_leftSeats.push_back(seat);
        // The list only affects later pairs, so a seat that is on stage now has to be taken out
        // here.
        for (int& s : m_nPkSeat)
            if (s == seat)
                s = -1;
    }
    if (mode == 2)
        for (int pair = 0; pair < kCouplePairs; ++pair) {
            for (uint8_t& s : m_pairSlot[pair])
                if (s == seat)
                    s = 255;
            // A couple keeps its hearts while one partner is left; they go when both slots are
            // empty.
            if (m_pairSlot[pair][0] == 255 && m_pairSlot[pair][1] == 255 && m_hearts[pair].exists)
                DeletePairHearts(pair);
        }
}

// A seat below kSeats gets a move of its own. Anything else is a pair code, and two of those make
// a swap: 240 is remembered as pair 0, then 242 calls SwapPairs(2, 0).
void CStateReplay::StartMove(const SReplayEvent& e, bool)
{
    const SReplayMove move{1, e.seat, {float(e.Word(16)), float(e.Word(20)), float(e.Word(24))}, Now()};
    if (e.seat < kSeats) {
        m_seatMove[e.seat] = move;
        return;
    }
    // A couple's big heart: the first code is remembered, a second one swaps the two couples.
    const int pair = e.seat & 15;
    // The low four bits can give up to 15, so the pair is checked before it indexes m_hearts.
    if (pair >= kCouplePairs || !m_hearts[pair].exists) {
        replaystate::Warn(statereplayevents::kFunction, "heart move of pair code " + std::to_string(e.seat) + ": no such couple, skipped");
        return;
    }
    m_pairMove[pair] = move;
    // The copied move still holds the whole code, such as 242, so it is replaced by the pair
    // number.
    m_pairMove[pair].seat = pair;
    if (m_nFirstPairCode < 0) {
        m_nFirstPairCode = pair;
        return;
    }
    const int other = m_nFirstPairCode;
    // Forgotten before the checks below, so a refused swap does not leave half a swap for the next
    // code to complete.
    m_nFirstPairCode = -1;
    // The remembered couple is checked again because it may have lost its hearts since its own
    // event, when both partners left.
    if (other == pair || !m_hearts[other].exists) {
        replaystate::Warn(statereplayevents::kFunction, "a couple swap of pair " + std::to_string(pair) + " with pair " + std::to_string(other) +
                                ": nothing to swap");
        return;
    }
    SwapPairs(pair, other);
}

void CStateReplay::NextRoundSong()
{
    const uint8_t mode = m_data.GameMode();
    if (!(replaystate::IsPkMode(mode) || mode == 3))
        return;
    // One song for each round: m_nSongRound holds the round whose song was last started, and a
    // repeated event would otherwise start the song again.
    if (m_nSongRound == m_nRound) {
        replaystate::Warn(statereplayevents::kFunction, "a second song for round " + std::to_string(m_nRound) + ": skipped");
        return;
    }
    m_nSongRound = m_nRound;
    StartSongOfRound(m_nRound);
    if (CDanceSeq* seq = GetRoundSeq(m_nRound); seq && seq->GetSegmentCount()) {
        // Widened to 64 bits before multiplying, so that a large length cannot wrap around. A
        // length of 16 with a unit of 500 ms gives 8000 ms; the cap of one day, 86,400,000 ms,
        // fits the 32-bit member.
        const uint64_t delay = uint64_t(seq->GetSegmentLength(0)) * m_nStepUnitMs;
        constexpr uint64_t kMostDelayMs = 24ull * 3600 * 1000;
        m_nNextSongDelayMs = uint32_t(delay > kMostDelayMs ? kMostDelayMs : delay);
    } else {
        // Without a sequence for the round the next song has no delay, and the clock below is
        // started all the same.
        m_nNextSongDelayMs = 0;
    }
    m_dwNextSongTime = Now();
    m_bNextSongLoaded = true;
}

void CStateReplay::RoundEnd()
{
    // Only the round modes have rounds: elsewhere a round end would start the dancing and the
    // events over and over, and the replay would never end.
    if (!(replaystate::IsPkMode(m_data.GameMode()) || m_data.GameMode() == 3)) {
        replaystate::Warn(statereplayevents::kFunction, "a round end in game mode " + std::to_string(m_data.GameMode()) + ": skipped");
        return;
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    CloseSoundTrack();
    m_nDancePhase = DANCE_WAITING;
    const uint8_t mode = m_data.GameMode();
    const int rounds = m_nRoundPairs < kRounds ? m_nRoundPairs : kRounds;
    // Rounds count from 0, so with three pairs the end of round 2 stops here. The music is already
    // off and the phase is waiting by then, and m_nRound keeps its value.
    if (m_nRound + 1 >= rounds) {
        replaystate::Warn(statereplayevents::kFunction, "the end of round " + std::to_string(m_nRound) + " of " + std::to_string(rounds) +
                                ": no round follows");
        return;
    }
    const int next = ++m_nRound;
    // Mode 3 has rounds but no pairs on stage, so advancing the counter is all it needs.
    if (!replaystate::IsPkMode(mode))
        return;
    const bool six = m_data.RoomWord(statereplayevents::kPlayerCountAt) == 6;
    // Has to run before SetPkPair, which overwrites m_nPkSeat with the new pair. With six players,
    // going to round 1 uses row 0, so seats 0 and 3 turn to 305 and 30. A side whose seat has left
    // has no dancer to turn.
    for (int side = 0; side < 2; ++side)
        if (CDancer* d = GetDancer(m_nPkSeat[side]))
            d->m_fHeading = six ? statereplayevents::kAsideSix[next - 1 < 2 ? next - 1 : 1][side]
                                : statereplayevents::kAsideFour[side];
    SetPkPair(next);
    for (int side = 0; side < 2; ++side)
        if (CDancer* d = GetDancer(m_nPkSeat[side]))
            d->m_fHeading = statereplayevents::kPairHeadings[side];
}

// Picks the two seats of a round. A side is -1 when its player has left, and both are -1 for a
// round the table does not have.
void CStateReplay::SetPkPair(int round)
{
    m_nPkSeat[0] = m_nPkSeat[1] = -1;
    // Counts other than six use the four players' table.
    const bool six = m_data.RoomWord(statereplayevents::kPlayerCountAt) == 6;
    if (round < 0 || round >= (six ? 3 : 2))
        return;
    const int* pair = six ? statereplayevents::kPairsSix[round] : statereplayevents::kPairsFour[round];
    for (int side = 0; side < 2; ++side) {
        bool left = false;
        for (int s : m_leftSeats)
            left = left || s == pair[side];
        if (!left)
            m_nPkSeat[side] = pair[side];
    }
}

void CStateReplay::ChangeBody(int seat, CDancer& d, int32_t value)
{
    // Only the low byte counts: -1 gives 255, which means no change and is not logged, while
    // 0x0103 gives body 3.
    const uint8_t index = uint8_t(value & 0xFF);
    if (index == 255)
        return;
    if (index > 4) {
        replaystate::Warn(statereplayevents::kFunction, "body " + std::to_string(index) + " for seat " + std::to_string(seat) + ": skipped");
        return;
    }
    const char* file = BodySkeleton(index, d.m_bMale != 0);
    SetCurrentPackage("Datas\\Avatar.bin");
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources ? resources->LoadHierarchy(file) : nullptr;
    CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    // Gives back the reference from LoadHierarchy, and only after Create has used the skeleton.
    if (skeleton)
        skeleton->Release();
    if (model) {
        model->DressPreset(index, d.m_bMale);
        model->SetBodyScale(1.0f);
    }
    ResetCurrentPackage();
    // The old avatar must leave the scene before ReplaceAvatar, since afterwards GetAvatar no
    // longer leads to it.
    replaystate::DetachFromScene(d.GetAvatar());
    d.ReplaceAvatar(model);
    replaystate::AttachToScene(model);
    if (CPlayerInfo* player = m_data.players[seat].get())
        player->m_bodyVariant = index;
}

// Everybody is moved out of sight first and the posing pair is then brought back. For a pair that
// does not exist the stage therefore stays empty.
void CStateReplay::PhotoPose(uint8_t pair)
{
    for (auto& dancer : m_pDancer)
        if (dancer)
            dancer->m_vBasePos = {statereplayevents::kAwayPlace[0], statereplayevents::kAwayPlace[1],
                                  statereplayevents::kAwayPlace[2]};
    if (pair >= kCouplePairs) {
        replaystate::Warn(statereplayevents::kFunction, "photo of pair " + std::to_string(pair) + ": nobody poses");
        return;
    }
    for (int side = 0; side < 2; ++side)
        if (CDancer* d = GetDancer(GetPairSeat(pair, side))) {
            // Placed by sex and not by side, so the couple stands the same way round whichever
            // partner is listed first.
            d->m_vBasePos = {d->m_bMale ? statereplayevents::kPhotoX : -statereplayevents::kPhotoX, 0.0f, 0.0f};
            d->m_fHeading = 0.0f;
        }
}

// The camera of an event may not exist; the current one then stays in use. It is restarted before
// the switch, so it plays from its beginning.
void CStateReplay::RestartCamera(CCamera* camera)
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!camera || !cameras)
        return;
    camera->Restart();
    cameras->ChangeCamera(camera);
}

// Plays on the companion, the second of the two models made by CreateMonster, with the species and
// stage kept there. Without a monster it returns early and the blink flag stays as it was.
void CStateReplay::MonsterMotion(uint8_t motion, bool blink)
{
    CAvatarModel* monster = m_pMonster ? m_pMonster->GetCompanion() : nullptr;
    if (!monster)
        return;
    SetCurrentPackage("Datas\\petmotion.bin");
    monster->PlayPetMotion(motion, uint32_t(m_nMonsterSpecies), m_nMonsterStage, 0, true, 0);
    ResetCurrentPackage();
    m_bMonsterBlink = blink;
}

void CStateReplay::PlayVoice(const char* file)
{
    // One cue is created on first use and then serves all voices.
    if (!m_pVoice)
        m_pVoice = std::make_shared<CSoundCue>();
    // Each char is widened by itself, which is right for plain ASCII names like the one event 18
    // passes, but not for multi-byte text.
    const std::string name(file);
    m_pVoice->Play(std::wstring(name.begin(), name.end()).c_str(), 0, false, true);
}
