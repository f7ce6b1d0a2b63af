// The song's end: the winner (its team, or the winning family side) poses, the others take their
// defeat, companions react, a couple finish may bring the lowest scorer beside the winner, and
// once every pose has ended the results dialog opens. `OnSongOver` starts it; `UpdateEnding`
// walks it once a frame (phases 1, 4, 5, 6, then 0 with the dialog made).
#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZEndRules.h"
#include "state/vz/stage/VZStageTables.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "ui/QelUIMgr.h"

using plat::math::Vector3;

namespace {

// Drives the end through `m_nEndPhase`, one handler per frame. The first handler clears the
// winner, partner and pose tally; the approach handler fills in the winner and partner, may glide
// the couple to the front, and hands out the poses in the frame it finishes. The waiting handler
// then polls the dancers' animation controllers, moves finished dancers to a looped idle and
// counts them until the tally covers everybody present. The room value `pairPose` is shared by
// these steps: once it is cleared, the rest of the end runs without the couple finish.
constexpr uint32_t kCoupleMs = 1000;
constexpr float kRaisedHeight = 15.0f;
// Motion categories for `PlayCategory` and `PlayCategoryAt`. These clips are played once, because
// the end waits until they stop.
constexpr uint32_t kWinPose = 5, kLosePose = 4, kCoupleWinner = 42, kCouplePartner = 43;
constexpr uint32_t kFamilyPose = 57, kFamilyLost = 9;
// The idle after the pose (the special idle of 45 needs a flag no dancer carries).
constexpr uint32_t kIdle = 21;
constexpr uint8_t kPetWin = 14, kPetLose = 15, kPetStagePose = 22;
constexpr int kSoundWin = 13, kSoundLose = 14, kSoundPet = 142;


// Rewinds the effect before starting it, so a repeated call plays it from the beginning. A name
// the UI does not know is ignored.
void StartEndEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (Ctl2D::CEftBase* e = ui ? ui->FindEffect(name) : nullptr) {
        e->Reset();
        e->Start();
    }
}

// A missing model, skeleton or controller counts as not playing, so such a dancer cannot hold up
// `EndingWaitPoses`.
bool PosePlaying(const CDancerVZ& d)
{
    CAvatarModel* model = d.GetAvatar();
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    const CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr;
    return c && c->IsPlaying();
}

// Plays one fixed clip of the category, where `PlayCategory` picks a random one. The loop argument
// is 0, so the clip ends and the wait for poses can finish.
void PlayCategoryAt(CDancerVZ& d, uint32_t category, uint32_t index)
{
    CMotionLib* motions = CMotionLib::Get();
    if (CAvatarModel* model = d.GetAvatar(); model && motions) {
        SetCurrentPackage("Datas\\Motion.bin");
        model->PlayMotion(motions->GetMotion(category, index, d.m_bMale), 0, true, 0, 0, -1, -1);
    }
}

} // namespace

// A random clip of the category for the dancer's sex, played once (loop 0) or looped.
void CStateGamePlay_VZ::PlayCategory(CDancerVZ& d, uint32_t category, uint32_t loop)
{
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = d.GetAvatar();
    if (!motions || !model)
        return;
    SetCurrentPackage("Datas\\Motion.bin");
    const CMotion* clip = motions->GetRandomMotion(category, d.m_bMale);
    if (!clip && !loop) {
        // A pose without a clip is over at once, so that the end never waits for it.
        CHierarchy* skeleton = model->GetSkeleton();
        // Stopping the controller makes `PosePlaying` return false, even if an earlier looped clip
        // was still running.
        if (CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr)
            c->Stop();
        return;
    }
    model->PlayMotion(clip, loop, true, 0, 0, -1, -1);
}

void CStateGamePlay_VZ::EndSound(int number)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(number, 1, false);
}

// Stands in for the win or lose sound: a replay starts it in `EndingStart`, and `GiveEndPoses`
// starts it when no result sound was played for the local player.
void CStateGamePlay_VZ::BackgroundTrack()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusic(-1, true);
}

// Ignores its three arguments and just arms phase 1; the work begins at the next `UpdateEnding`.
void CStateGamePlay_VZ::OnSongOver(const void*, const void*, const void*)
{
    // A second song-over while the end runs, or once the results are open, changes nothing.
    if (m_nEndPhase != 0 || m_pResultDlg)
        return;
    m_nEndPhase = 1;
}

// Searches the seats backwards from dancer to seat. The result is null when no seat maps to the
// dancer, when the seat has no record, or when the player has no current pet.
const CPetInfo* CStateGamePlay_VZ::DancerPet(int dancer) const
{
    for (uint8_t s = 0; s < kSeats; ++s)
        if (SeatToDancer(s) == dancer)
            if (const CPlayerInfo* p = SeatRecord(s))
                return p->m_pCurrentPet;
    return nullptr;
}

// Takes the first seat that maps to the dancer and returns its record as it is, so callers must
// expect null.
const CPlayerInfo* CStateGamePlay_VZ::DancerRecord(int dancer) const
{
    for (uint8_t s = 0; s < kSeats; ++s)
        if (SeatToDancer(s) == dancer)
            return SeatRecord(s);
    return nullptr;
}

void CStateGamePlay_VZ::UpdateEnding()
{
    switch (m_nEndPhase) {
    case 1: EndingStart(); break;
    case 4: EndingApproach(); break;
    case 5: EndingWaitPoses(); break;
    case 6: EndingResults(); break;
    default: break;
    }
}

void CStateGamePlay_VZ::EndingStart()
{
    if (IsReplay())
        BackgroundTrack();
    if (m_nModeByte == kFamilyMode) {
        const int side = FamilySide(LocalSeat());
        if (vzstage::FamilyWinShown(m_nTeamScore[0], m_nTeamScore[1], side, LocalSeat())) {
            StartEndEffect("TransFamillywin1");
            m_familyWinTime = Now();
            // Zero means that the first effect was not shown, so a clock reading of 0 is stored as
            // 1. `EndingResults` tests this value before it starts the second effect.
            if (m_familyWinTime == 0)
                m_familyWinTime = 1;
        }
    }
    // -1 marks both choices as still open; `EndingApproach` makes them when it finds both
    // negative.
    m_nEndPhase = 4;
    m_nEndWinner = -1;
    m_nCouplePartner = -1;
    m_nEndPosesDone = 0;
    for (uint8_t& posed : m_bEndPosed)
        posed = 0;
    // Starts the clock for the couple's glide, which `EndingApproach` measures against
    // `kCoupleMs`.
    if (GameplayRoomValues().pairPose)
        m_coupleTime = Now();
}

// Turns the first leader's seat into a dancer slot. A seat out of range, a seat without a dancer
// or an empty slot gives -1, which callers test before indexing `m_pDancers`.
int CStateGamePlay_VZ::EndWinnerDancer() const
{
    const int seat = m_nLeader[0];
    const uint8_t d = seat >= 0 && seat < kSeats ? SeatToDancer(uint8_t(seat)) : kNoDancer;
    return d < kSeats && m_pDancers[d] ? int(d) : -1;
}

void CStateGamePlay_VZ::EndingApproach()
{
    SGameplayRoomValues& values = GameplayRoomValues();
    // The choice is made on the first pass and kept while the glide runs over the following
    // frames, so a score that changes meanwhile cannot swap the pair.
    if (m_nEndWinner < 0 && m_nCouplePartner < 0) {
        m_nEndWinner = EndWinnerDancer();
        // Pet modes, the family mode and team games have no couple finish. Clearing the shared
        // value here also keeps the later steps from using the couple clips and the couple camera.
        if (IsPetMode(m_nModeByte) || m_nModeByte == kFamilyMode || m_nTeamMode != 0)
            values.pairPose = 0;
        if (values.pairPose) {
            int32_t scores[kSeats] = {};
            bool present[kSeats] = {};
            // The local arrays hold `kSeats` entries, so the dancer count is capped before it is
            // used as a loop limit.
            const int n = int(m_nDancers < kSeats ? m_nDancers : kSeats);
            for (int i = 0; i < n; ++i)
                if (m_pDancers[i]) {
                    present[i] = true;
                    scores[i] = m_pDancers[i]->m_nScore;
                }
            // A lone dancer has nobody to pair with. A negative result also cancels the couple
            // finish below, so no time is spent waiting for a glide.
            m_nCouplePartner = m_nDancers > 1 ? vzstage::CouplePartner(scores, present, n, m_nEndWinner) : -1;
            if (m_nCouplePartner < 0)
                values.pairPose = 0;
        }
    }
    CDancerVZ* winner = m_nEndWinner >= 0 ? m_pDancers[m_nEndWinner] : nullptr;
    CDancerVZ* partner = m_nCouplePartner >= 0 ? m_pDancers[m_nCouplePartner] : nullptr;
    if (values.pairPose && winner && partner) {
        Vector3 front{0, 0, 0};
        const int variant = m_room ? int(m_room->stageLayout) : 0;
        vzstage::PlayFrontPlace(variant, int(m_nDancers), front);
        const vzstage::SCoupleOffset o = vzstage::CoupleOffset(winner->m_bMale != 0, partner->m_bMale != 0);
        // Each frame covers a tenth of the remaining distance. With x at 10 and a target of 20,
        // the next frames give 11, then 11.9. The steps count frames, not time, so the place
        // reached when the wait ends depends on the frame rate.
        Vector3& p = partner->m_vBasePos;
        p.x = 0.9f * p.x + 0.1f * (front.x + o.dx);
        // A raised partner aims `kRaisedHeight` below the front place: with `front.y` at 0 the
        // target is -15.
        p.y = 0.9f * p.y + 0.1f * (partner->m_bRaised ? front.y - kRaisedHeight : front.y);
        p.z = 0.9f * p.z + 0.1f * (front.z - o.dz);
        if (winner->m_bRaised) {
            winner->m_vBasePos.y = 0.9f * winner->m_vBasePos.y + 0.1f * front.y;
            if (winner->m_vBasePos.y == 0.0f)
                winner->m_bRaised = 0;
        }
    }
    // Holds the phase until the glide has had its 1000 ms. Without a couple the test fails at once
    // and the poses are given in this same frame.
    if (values.pairPose && Now() - m_coupleTime < kCoupleMs)
        return;
    if (values.pairPose && winner && partner) {
        // The glide only comes near its target, so both heights are set to 0 and the raised flags
        // dropped before the pose starts.
        for (CDancerVZ* d : {winner, partner}) {
            d->m_vBasePos.y = 0.0f;
            d->m_bRaised = 0;
        }
        // A fixed camera is left alone; otherwise the couple gets its own camera list, which
        // `EndingResults` stops.
        if (CCameraMgr* cameras = values.fixedCamera ? nullptr : CCameraMgr::Get())
            cameras->PlayCameraList3();
    }
    m_nEndPhase = 5;
    GiveEndPoses();
}

// Family games pick fixed clips by side and score. The other modes go through `PoseDancer`, which
// also handles the companions. `localSound` remembers whether the local player got a result sound,
// which decides about the background track afterwards.
void CStateGamePlay_VZ::GiveEndPoses()
{
    bool localSound = false;
    const int n = int(m_nDancers < kSeats ? m_nDancers : kSeats);
    const bool petMode = IsPetMode(m_nModeByte);
    if (m_nModeByte == kFamilyMode) {
        const uint8_t local = LocalSeat();
        if (m_pLocalDancer && FamilySide(local) >= 0) {
            EndSound(kSoundWin);
            localSound = true;
        }
        const int32_t a = m_nTeamScore[0], b = m_nTeamScore[1];
        for (uint8_t s = 0; s < kSeats; ++s) {
            const uint8_t i = SeatToDancer(s);
            const int side = FamilySide(s);
            if (i >= kSeats || !m_pDancers[i] || side < 0)
                continue;
            // A tie counts as a win for both sides. With 300 to 200, side 0 wins and side 1 takes
            // the defeat; with 300 to 300, both take the winning pose.
            const bool won = a == b || (side == 0 ? a > b : b > a);
            if (won)
                PlayCategoryAt(*m_pDancers[i], kFamilyPose, 0);
            else
                PlayCategoryAt(*m_pDancers[i], kFamilyLost, 1);
        }
    } else {
        // Team games: the best of the team leaders wins.
        int winner = m_nEndWinner;
        // Replaces the single winner by the highest scorer among the three leaders. Equal scores
        // keep the earlier one: leaders with 500, 700 and 700 give the second. Leaders without a
        // dancer are passed over, and the winner stays -1 if none is left.
        if (m_nTeamMode != 0) {
            winner = -1;
            for (int k = 0; k < 3; ++k) {
                const int seat = m_nLeader[k];
                const uint8_t d = seat >= 0 && seat < kSeats ? SeatToDancer(uint8_t(seat)) : kNoDancer;
                if (d < kSeats && m_pDancers[d] && (winner < 0 || m_pDancers[d]->m_nScore > m_pDancers[winner]->m_nScore))
                    winner = d;
            }
            m_nEndWinner = winner;
        }
        const uint8_t winnerTeam = winner >= 0 ? m_pDancers[winner]->m_nTeam : 0;
        for (int i = 0; i < n; ++i) {
            CDancerVZ* d = m_pDancers[i];
            if (!d)
                continue;
            // The check for a winner matters in team games: without it, team 0 would win by
            // default when no leader has a dancer.
            const bool won = i == winner || (m_nTeamMode != 0 && winner >= 0 && d->m_nTeam == winnerTeam);
            PoseDancer(i, won);
            RecordSeatEvent(GetPlayTime(), uint8_t(i), won ? 5 : 4, 255);
            if (d == m_pLocalDancer) {
                EndSound(won ? kSoundWin : kSoundLose);
                localSound = true;
            }
            // Pet modes keep the companion on stage, where it shows its own win or lose motion.
            if (!petMode && d->GetCompanion())
                TakeCompanionOffStage(*d);
        }
    }
    // A replay already started its background track in `EndingStart`, so it is not started again
    // here.
    if (!localSound && !IsReplay())
        BackgroundTrack();
    gameplay::screen::Show(m_ui.petShow, false);
    if (!petMode && !m_bPetSoundDone) {
        // Set before the pet is looked up, so the sound gets one chance, whether or not the player
        // has a pet.
        m_bPetSoundDone = 1;
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
        if (own && own->m_pCurrentPet && !IsReplay())
            EndSound(kSoundPet);
    }
}

// Slot `i` must hold a dancer, as it is dereferenced without a test; `GiveEndPoses` skips empty
// slots. The couple clip comes before the pet motion, and that before the plain win or lose clip.
void CStateGamePlay_VZ::PoseDancer(int i, bool won)
{
    SGameplayRoomValues& values = GameplayRoomValues();
    CDancerVZ& d = *m_pDancers[i];
    const bool petMode = IsPetMode(m_nModeByte);
    const CPlayerInfo* record = DancerRecord(i);
    const CPetInfo* pet = record ? record->m_pCurrentPet : nullptr;
    // Covers the partner as well, who gets the couple clip although `won` is false for them.
    const bool couple = values.pairPose && m_nCouplePartner >= 0 && (i == m_nEndWinner || i == m_nCouplePartner);
    if (couple) {
        values.fullSize = 1;
        if (CAvatarModel* model = d.GetAvatar())
            model->SetBodyScale(1.0f);
        PlayCategory(d, i == m_nEndWinner ? kCoupleWinner : kCouplePartner, 0);
    } else if (petMode && pet && pet->m_stage != 0) {
        SetCurrentPackage("Datas\\VZMotion.bin");
        if (CAvatarModel* model = d.GetAvatar())
            model->PlayPetEventMotion(won ? kPetWin : kPetLose, uint32_t(pet->m_kind), pet->m_stage, 0, true, d.m_bMale);
    } else {
        PlayCategory(d, won ? kWinPose : kLosePose, 0);
    }
    // The companion's reaction.
    CAvatarModel* companion = d.GetCompanion();
    CMotionLib* motions = CMotionLib::Get();
    if (!companion || !record)
        return;
    // A baby takes precedence: when the record has one, the pet is not looked at.
    if (record->m_pBaby) {
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        if (motions)
            companion->PlayMotion(motions->GetRandomBabyMotion(won ? 3 : 4, record->m_pBaby->m_value1), 0, true, 0, 0, -1, -1);
        return;
    }
    if (!pet)
        return;
    if (pet->m_stage != 0) {
        SetCurrentPackage("Datas\\VZMotion.bin");
        if (petMode) {
            // The companion's dance is ended before its reaction starts. Outside pet modes it gets
            // a looped stage pose instead, the same for winners and losers.
            d.EndCompanionDance();
            companion->PlayPetMotion(won ? kPetWin : kPetLose, uint32_t(pet->m_kind), pet->m_stage, 0, true, d.m_bMale);
        } else {
            companion->PlayPetMotion(kPetStagePose, uint32_t(pet->m_kind), pet->m_stage, 1, true, 0);
        }
    } else if (motions) {
        // No package is set here. A pet at stage 0 means the dancer went through `PlayCategory`
        // above, which makes `Motion.bin` current when the dancer has a model.
        companion->PlayMotion(motions->GetRandomPetMotion(won ? 5 : 4, uint32_t(pet->m_kind)), 0, true, 0, 0, -1, -1);
    }
}

void CStateGamePlay_VZ::TakeCompanionOffStage(CDancerVZ& d)
{
    // The model stays the dancer's (it is deleted with it); only the stage stops drawing it.
    CSceneMgr* scene = CSceneMgr::Get();
    if (CSceneNode* root = scene ? scene->GetRoot() : nullptr)
        root->RemoveChild(d.GetCompanion());
    if (m_ui.petShow && &d == m_pLocalDancer)
        m_ui.petShow->ClearModels();
}

// Runs every frame of phase 5. A dancer whose pose is over is marked, counted and sent into the
// idle, and their companion gets a looped motion of its own.
void CStateGamePlay_VZ::EndingWaitPoses()
{
    const int n = int(m_nDancers < kSeats ? m_nDancers : kSeats);
    for (int i = 0; i < n; ++i) {
        CDancerVZ* d = m_pDancers[i];
        // The mark is tested before the animation, since the looped idle would otherwise read as a
        // pose still playing.
        if (!d || m_bEndPosed[i] || PosePlaying(*d))
            continue;
        m_bEndPosed[i] = 1; // counted once, however long the others pose
        ++m_nEndPosesDone;
        PlayCategory(*d, kIdle, 1);
        CAvatarModel* companion = d->GetCompanion();
        const CPlayerInfo* record = DancerRecord(i);
        CMotionLib* motions = CMotionLib::Get();
        if (!companion || !record || !motions)
            continue;
        if (record->m_pBaby) {
            SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
            companion->PlayMotion(motions->GetRandomBabyMotion(1, record->m_pBaby->m_value1), 1, true, 0, 0, -1, -1);
        } else if (const CPetInfo* pet = record->m_pCurrentPet; pet && pet->m_stage != 0) {
            SetCurrentPackage("Datas\\VZMotion.bin");
            companion->PlayPetMotion(kPetStagePose, uint32_t(pet->m_kind), pet->m_stage, 1, true, 0);
        } else if (pet) {
            // Relies on the package that `PlayCategory` has just set for the idle.
            companion->PlayMotion(motions->GetRandomPetMotion(0, uint32_t(d->m_nCompanionId)), 1, true, 0, 0, -1, -1);
        }
    }
    // Dancer slots without a dancer never pose: the end goes on once the present ones have.
    uint32_t present = 0;
    for (int i = 0; i < n; ++i)
        present += m_pDancers[i] != nullptr;
    // Those present are counted afresh each frame. If two have posed and one is then gone, 2 is
    // compared with 1, so an equality test would wait forever. With no dancers at all, 0 against 0
    // ends the wait at once.
    if (m_nEndPosesDone >= present)
        m_nEndPhase = 6;
}

void CStateGamePlay_VZ::EndingResults()
{
    SGameplayRoomValues& values = GameplayRoomValues();
    if (values.pairPose)
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->StopCameraList3();
    // The phase stays 6 while a dialog or the stage show is up, so this is tried again on the next
    // frame.
    if (m_pResultDlg || m_bStageShow)
        return;
    m_nEndPhase = 0;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    m_nLevelFlag = vzstage::EndLevelFlag(m_pLocalDancer != nullptr, own ? own->m_level : 0);
    std::unique_ptr<CStatisticDlg_VZ> dialog;
    if (m_nModeByte == kFamilyMode) {
        const vzstage::SFamilyCodes codes = vzstage::FamilyCodes(m_nTeamScore[0], m_nTeamScore[1]);
        m_nFamilyResult = codes.result;
        m_nFamilyBigWin = codes.bigWin;
        // The second family effect follows only when `EndingStart` showed the first.
        if (m_familyWinTime)
            StartEndEffect("TransFamillywin2");
        dialog = std::make_unique<CStatisticDlg_VZ>(this, m_nLevelFlag, codes.result, codes.bigWin);
    } else {
        dialog = std::make_unique<CStatisticDlg_VZ>(this, m_nLevelFlag);
    }
    dialog->SetOwnerSeat(0);
    gameplay::screen::Show(gameplay::screen::Find("WinGameMain"), false);
    // Ownership of the dialog passes on here, so its owner seat is set beforehand; the local
    // pointer is empty afterwards.
    SetResultDialog(std::move(dialog));
    values.endOfGame = 0;
}
