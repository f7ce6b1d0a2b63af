// The monster hunt (special mode 2) in the song state: the catch ball (12304), the monster's
// life and counter-attack (12302, 12303), the hunters' hits (12306), the intro the camera
// tracks drive, and the lock step of the dancers at the game over.
#include <cstdio>
#include <memory>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftTransform.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayMonster.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"

using plat::math::Vector3;

namespace {

constexpr uint8_t kMotionRevived = 25, kMotionAttack = 26, kMotionFall = 27;
constexpr int kEffectDamage = 154;
constexpr int kReplayMonsterLife = 37, kReplayCounterAttack = 38, kReplayMonsterDown = 39;

// Without a sound manager the hunt goes on silently.
void HuntSound(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 0, false);
}

CSceneNode* HuntSceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

// A node already under the root is left as it is, so the step-in code can call this repeatedly
// without adding it twice.
void LinkToRoot(CSceneNode* root, CSceneNode* node)
{
    if (root && node && node->GetParent() != root)
        root->AddChild(node);
}

void UnlinkNode(CSceneNode* node)
{
    if (node && node->GetParent())
        node->GetParent()->RemoveChild(node);
}

// The format must take exactly one int: "Transwinplayer0%d" with 3 finds "Transwinplayer03". A
// name over 31 characters would be cut and not match.
Ctl2D::CEftBase* FindHuntEffect(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}

} // namespace

void gameplay::PlayHuntDamageEffect(CEffectInstance& effect, bool tilted)
{
    CCameraMgr* cameras = CCameraMgr::Get();
    const CCamera* camera = tilted ? CCameraMgr::GetScreenCameraNear() : CCameraMgr::GetScreenCamera();
    // Camera and projection must belong to the same view, so both are picked by the tilted flag.
    // Without a camera manager the projection is null and the effect is played without the screen
    // projection.
    const plat::math::Matrix* projection =
        cameras ? &(tilted ? cameras->GetScreenProjectionNear() : cameras->GetScreenProjection()) : nullptr;
    if (tilted)
        effect.SetTransform({20, -1000, 0}, {16, 0, -2}, {220, 40, 50});
    else
        effect.SetTransform({-260, -610, 0}, {0, 0, 0}, {76, 40, 50});
    effect.Play(kEffectDamage, CEffectInstance::kPlayerEffect, 2, projection ? 1 : 0, camera ? &camera->view : nullptr,
                projection);
}

// Takes ownership of the dancer and lets go of the one held before. The species and stage are kept
// because each pet motion played later needs them.
void CStateGameplay::AdoptHuntDancer(CDancer* dancer, int32_t species, uint8_t stage)
{
    m_pHuntDancer.reset(dancer);
    m_nHuntSpecies = species;
    m_nHuntStage = stage;
}

// Checks locally whether a throw makes sense and then only sends the request. Neither the ball
// count nor the monster changes here.
void CStateGameplay::ThrowCatchBall()
{
    if (m_nSpecialMode != 2 || !m_pMyDancer || m_pMyDancer->m_bLifeLocked != 0 ||
        m_pMyDancer->m_nLife <= CDancer::kLifeFloor || m_nPlayPhase != PLAY_PLAYING)
        return;
    const CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    if (!note || note->GetState() == CNewNote::PLAY_OVER || !hunt)
        return;
    // The loop does not stop at the first match, so the highest equipped kind wins: with 0 and 2
    // equipped, ball 2 is thrown. -1 means none is equipped.
    int32_t ball = -1;
    for (int32_t kind = 0; kind < 3; ++kind)
        if (hunt->IsEquipped(&kind))
            ball = kind;
    if (ball < 0 || m_bHuntAttackBusy)
        return;
    const int32_t count = hunt->GetBallCount();
    // The unlimited marker is compared by itself, so it passes even where the constant is smaller
    // than one.
    if (count < 1 && count != CMonsterHuntMgr::kUnlimitedBalls)
        return;
    if (!m_pHuntDancer || m_pHuntDancer->m_nLife <= 0)
        return;
    CMsg msg(kMsgCatchBall);
    msg.Write<uint8_t>(uint8_t(ball));
    StateNetSend(msg, 1);
}

void CStateGameplay::OnHuntNotice(CMsg* msg)
{
    int32_t result = 0;
    uint8_t value = 0;
    msg->Read(result);
    // The second value follows only a result of 0; reading it in other cases would raise the error
    // flag on a complete message. Nothing from the notice is kept.
    if (result == 0)
        msg->Read(value);
    if (msg->HasError())
        GameplayLogWarning("CStateGameplay::OnHuntNotice", "hunt notice 12301 cut short");
}

void CStateGameplay::OnHuntMonsterLife(CMsg* msg)
{
    int32_t life = 0;
    msg->Read(life);
    if (msg->HasError()) {
        GameplayLogWarning("CStateGameplay::OnHuntMonsterLife", "monster life 12302 without its value ignored");
        return;
    }
    // The visible monster is the companion of the hunt dancer and may be missing; life, flags and
    // replay event are still handled then.
    CAvatarModel* monster = m_pHuntDancer ? m_pHuntDancer->GetCompanion() : nullptr;
    if (m_pHuntDancer)
        m_pHuntDancer->m_nLife = life;
    // The pet motions are looked up in the current package, so it is switched for the calls below
    // and reset at the end. An early return in between would leave the wrong package current.
    SetCurrentPackage("Datas\\petmotion.bin");
    const uint32_t time = Now() - m_dwInitTime;
    if (life >= 1) {
        // State 2 marks a monster that has fallen. It does not get the revived motion, though the
        // active and shown flags are still set.
        if (m_nHuntMonsterState != 2 && monster)
            monster->PlayPetMotion(kMotionRevived, uint32_t(m_nHuntSpecies), m_nHuntStage, 0, true, 0);
        m_bHuntMonsterActive = 1;
        m_bHuntMonsterShown = 1;
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kReplayMonsterLife, time);
        HuntSound(323);
    } else {
        // Set before the fall motion and not taken back here, so later life or counter-attack
        // messages play no motion over the fall.
        m_nHuntMonsterState = 2;
        if (monster) {
            monster->PlayPetMotion(kMotionFall, uint32_t(m_nHuntSpecies), m_nHuntStage, 0, true, 0);
            monster->ClearTintColor();
        }
        m_bHuntMonsterActive = 0;
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kReplayMonsterDown, time);
    }
    ResetCurrentPackage();
}

// Lowers the local dancer's life by a percentage, plays the monster's attack and shows the damage
// on screen. The monster's part is skipped when there is none, while the damage effect, replay
// event and sound still come.
void CStateGameplay::OnHuntCounterAttack(CMsg* msg)
{
    uint8_t percent = 0;
    msg->Read(percent);
    if (msg->HasError()) {
        GameplayLogWarning("CStateGameplay::OnHuntCounterAttack", "counter-attack 12303 without its value ignored");
        return;
    }
    if (percent > 59 && m_pHuntDancer)
        m_pHuntDancer->ShowExtraOverlay();
    if (m_pMyDancer && m_pMyDancer->m_nLife > CDancer::kLifeFloor) {
        const int64_t life = m_pMyDancer->m_nLife;
        // The loss has to point downwards on both sides of zero. At 30 percent a life of 1000
        // becomes 1000 * 70 / 100 = 700, and a life of -200 becomes -200 * 130 / 100 = -260. The
        // product is formed in 64 bits so a large life cannot overflow.
        const int64_t factor = life > 0 ? 100 - int64_t(percent) : int64_t(percent) + 100;
        m_pMyDancer->m_nLife = int32_t(life * factor / 100);
    }
    CAvatarModel* monster = m_pHuntDancer ? m_pHuntDancer->GetCompanion() : nullptr;
    SetCurrentPackage("Datas\\petmotion.bin");
    if (m_nHuntMonsterState != 2 && monster)
        monster->PlayPetMotion(kMotionAttack, uint32_t(m_nHuntSpecies), m_nHuntStage, 0, true, 0);
    ResetCurrentPackage();
    // The same effect instance serves each counter-attack, so a run still going is stopped before
    // it is played again.
    m_effHuntDamage.Stop();
    if (monster)
        monster->ClearTintColor();
    m_bHuntMonsterActive = 0;
    const CGameOption* options = CGameOption::Get();
    gameplay::PlayHuntDamageEffect(m_effHuntDamage, options && options->GetNoteView() == 1);
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, kReplayCounterAttack, Now() - m_dwInitTime);
    HuntSound(322);
}

void CStateGameplay::OnHunterHit(CMsg* msg)
{
    uint8_t seat = 0, value = 0;
    msg->Read(seat).Read(value);
    // The hunter arrays hold the six playing seats only.
    if (msg->HasError() || seat >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnHunterHit", "hunter hit 12306 with seat " + std::to_string(seat) +
                                                              " ignored");
        return;
    }
    m_nHunterHit[seat] = value;
    // The two effects of a seat work as a pair: the first is put back to its start while the
    // second plays.
    if (Ctl2D::CEftBase* e = FindHuntEffect("Transwinplayer0%d", seat))
        e->Reset();
    if (auto* e = dynamic_cast<Ctl2D::CEftTransform*>(FindHuntEffect("Transwinplayer1%d", seat)))
        e->Play();
    const CPlayerInfo* record = m_room ? m_room->seatPlayers[seat] : nullptr;
    auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("playeravt%d", seat));
    // The motion is drawn by gender and played on the panel's small avatar, not on the dancer on
    // the stage.
    if (record && panel && panel->m_pMain)
        if (CMotionLib* motions = CMotionLib::Get())
            panel->m_pMain->PlayMotion(motions->GetRandomMotion(84, record->m_gender), 0, true, 0, 0, -1, -1);
    m_bHunterHitShown[seat] = 1;
    // Flag and time are kept per seat, so hits of several hunters can be on display at once.
    m_dwHunterHitTime[seat] = Now();
    const SGameplayRoomValues& values = GameplayRoomValues();
    // The room values name the centre seat; when they hold kNone the host takes its place. The
    // centre seat's hit starts no slot effect on the monster.
    const uint8_t centre = values.centreSeat != kNone ? values.centreSeat : (m_room ? m_room->hostSeat : kNone);
    if (seat != centre && m_pHuntDancer) {
        // Stopped first so that a second hit from the same seat starts the effect afresh.
        m_pHuntDancer->StopSlotEffect(seat);
        m_pHuntDancer->StartSlotEffect(seat);
    }
}

void CStateGameplay::ShowHuntMonster()
{
    if (!m_pHuntDancer)
        return;
    // The effect is stopped, the monster linked into the scene and the effect started again, so a
    // repeated call does not leave two running.
    m_pHuntDancer->StopEffect146();
    LinkToRoot(HuntSceneRoot(), m_pHuntDancer->GetCompanion());
    m_pHuntDancer->StartEffect146();
}

// The slot must hold a dancer: the pointer is used unchecked, and OnHuntCameraDone tests it before
// each call.
void CStateGameplay::StepHunterIn(int slot, bool first)
{
    CDancer* d = m_pDancer[slot];
    // The arrow belongs to the local player alone, while the name tag is shown for each hunter.
    if (m_pSelfArrow[slot] && d == m_pMyDancer)
        m_pSelfArrow[slot]->SetVisible(true);
    if (m_pPlayerTag[slot])
        m_pPlayerTag[slot]->SetVisible(true);
    CSceneNode* root = HuntSceneRoot();
    LinkToRoot(root, d->GetAvatar());
    LinkToRoot(root, d->GetCompanion());
    d->StartStageEffect();
    if (first && d->GetAvatar())
        if (CMotionLib* motions = CMotionLib::Get())
            d->GetAvatar()->PlayMotion(motions->GetRandomMotion(85, d->m_bMale), 0, true, 0, 0, -1, -1);
}

// Only unlinks the models from the scene; the dancer keeps them, so StepHunterIn can bring the
// same hunter back. The slot must hold a dancer here as well.
void CStateGameplay::StepHunterOut(int slot)
{
    CDancer* d = m_pDancer[slot];
    if (m_pSelfArrow[slot])
        m_pSelfArrow[slot]->SetVisible(false);
    if (m_pPlayerTag[slot])
        m_pPlayerTag[slot]->SetVisible(false);
    UnlinkNode(d->GetCompanion());
    UnlinkNode(d->GetAvatar());
    d->StopStageEffect();
}

void CStateGameplay::OnHuntCameraDone()
{
    if (m_nSeatedNow <= 0)
        return;
    // One hunter needs one camera track, several need two. Alone: the first call shows the
    // monster, the second sets the ready flag. With three: the first call brings in slot 1 and
    // takes out 0 and 2, the second shows the monster and brings 0 and 2 back, the third sets the
    // flag.
    const int32_t last = m_nSeatedNow == 1 ? 1 : 2;
    if (m_nHuntIntroStep >= last) {
        m_bHunterCameraReady = 1;
        return;
    }
    m_nHuntIntroStep += 1;
    // The player count may exceed the stage slots, and the dancer array must not be read past
    // them.
    const int count = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    if (m_nSeatedNow == 1 || m_nHuntIntroStep == 2) {
        ShowHuntMonster();
        if (m_nSeatedNow == 1)
            return;
        for (int i = 0; i < count; i += 2)
            if (m_pDancer[i])
                StepHunterIn(i, false);
        return;
    }
    // First track of several hunters: the odd slots step in, the even ones out.
    for (int i = 0; i < count; ++i) {
        if (!m_pDancer[i])
            continue;
        if (i & 1)
            StepHunterIn(i, true);
        else
            StepHunterOut(i);
    }
}

void CStateGameplay::RegisterHuntCameraListener()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    // The token doubles as the mark of an earlier registration, so a second call adds no second
    // listener.
    if (!cameras || m_huntListenerAlive)
        return;
    // The camera manager outlives the state: a listener left behind finds its state gone.
    m_huntListenerAlive = std::make_shared<uint8_t>(1);
    cameras->listeners.push_back(gameplay::SHuntCameraListener{this, m_huntListenerAlive});
}

// Moves a life lock of 1 or 2 on to 3 and leaves other values alone. Dancers already at 3 stay
// there, so calling it again changes nothing.
void CStateGameplay::AdvanceDancerStates()
{
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i)
        if (CDancer* d = m_pDancer[i]; d && (d->m_bLifeLocked == 1 || d->m_bLifeLocked == 2))
            d->m_bLifeLocked = 3;
}
