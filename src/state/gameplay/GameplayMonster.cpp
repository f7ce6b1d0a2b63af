// The hunted monster of a monster-hunt room (special mode 2) in the song state: its pet record and
// life kept from the room's hunt link, its dance and the beat of that dance, its two dancers (the
// live monster and the one a replay shows), the hunters' portraits, and its part of a replay: the
// red blink and the dance loop of the replay's monster and the recorded events 7, 37 and 38.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "2DControl/CtlByName.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayMonster.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/StateGameplay.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace gameplaymonster {

// The monster begins as a pet record copied from the room's hunt link, and loading works from that
// copy, so the record must be kept before the models and the dance are built. Loading makes four
// models for two dancers, then a dance sequence whose header value and segment lengths give the
// beat and the segment times. In a replay the second dancer takes over the scene: its dance moves
// on whenever its model's motion has ended, and recorded events replace that motion.
constexpr uint8_t kHuntMode = 2;
constexpr int kMonsterModels = 4;
constexpr uint8_t kMotionWait = 0, kMotionRevived = 25, kMotionAttack = 26;
constexpr int kEventSongEnd = 7, kEventMonsterLife = 37, kEventCounterAttack = 38;
// The replay opens with segment 4 once, then runs 5 to 50 and wraps to 5, so the opening segment
// does not come round again.
constexpr uint32_t kFirstDanceSegment = 4, kLoopSegment = 5, kLastDanceSegment = 50;
constexpr uint32_t kBlinkMs = 100;
constexpr uint32_t kBlinkTint = 0xFFFE877A; // the monster's red
const plat::math::Vector3 kMonsterPosition(30.0f, 0.0f, 100.0f);

CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

// A pet record with a growth stage plays its stage's standing clip, any other a random standing
// clip of its species; both loop.
void PlayStandingClip(CAvatarModel& model, const CPetInfo& record)
{
    // Stages 0 and 255 both count as having no growth stage and take the random clip. Without a
    // motion library such a record starts no clip here.
    if (record.m_stage != 0 && record.m_stage != 255)
        model.PlayPetMotion(kMotionWait, uint32_t(record.m_kind), record.m_stage, 1, true, 0);
    else if (CMotionLib* motions = CMotionLib::Get())
        model.PlayMotion(motions->GetRandomPetMotion(3, uint32_t(record.m_kind)), 1, true, 0, 0, -1, -1);
}

// The hand prop a hunter holds in the portrait: the catch ball of the hunter item, by sex.
int32_t HunterHandProp(uint8_t sex, int32_t hunterItem, int32_t worn)
{
    // The three tables are parallel, so an entry must keep the same index in each. Item 101033
    // sits at index 1 and gives 16148 for a nonzero sex and 16145 for zero; an item outside the
    // table leaves the worn prop.
    static constexpr int32_t kHunterItems[3] = {101032, 101033, 101034};
    static constexpr int32_t kMale[3] = {16147, 16148, 16149};
    static constexpr int32_t kFemale[3] = {16144, 16145, 16146};
    for (int i = 0; i < 3; ++i)
        if (hunterItem == kHunterItems[i])
            return sex != 0 ? kMale[i] : kFemale[i];
    return worn;
}

} // namespace gameplaymonster

void gameplay::SHuntCameraListener::operator()(uint32_t) const
{
    // The token is tested before the pointer because a deleted state leaves the pointer non-null.
    // Swapping in a test of the pointer alone would let a late camera call run on freed memory.
    if (alive.lock() && state)
        state->OnHuntCameraDone();
}

// ---- construction and loading ----------------------------------------------------------------

void CStateGameplay::KeepHuntMonster()
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode || !m_room)
        return;
    const CPetInfo* monster = m_room->huntLink.GetMonster();
    if (!monster)
        return;
    // The state owns this copy, so later steps read it and not the link's object. The early
    // returns above leave an earlier record and life untouched.
    m_pHuntPetRecord = std::make_unique<CPetInfo>(*monster);
    m_nHuntLife = m_room->huntLink.GetMonsterLife();
}

void CStateGameplay::BuildHunterPortrait(int seat, const CPlayerInfo& player)
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode)
        return;
    // The cast yields null both for a seat without a control and for a control of another type,
    // and either way the portrait is skipped.
    auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("playeravt%d", seat));
    if (!panel)
        return;
    // The copy carries its own pets and baby: dropping it leaves the seat's record whole.
    CPlayerInfo copy(player);
    // Only slot 4 of the copy changes, so the prop shows in the portrait while the player's own
    // worn items stay as they are.
    copy.m_wornItems[4] = gameplaymonster::HunterHandProp(player.m_gender, player.m_hunterItem, player.m_wornItems[4]);
    panel->SetAvatar(CreatePlayerAvatar(copy, false, false, false), player.m_gender == 1 ? 1 : 0);
    panel->m_vFramePos[0] = 0.0f;
    panel->m_vFramePos[1] = -40.0f;
    panel->m_vFramePos[2] = 60.0f;
    panel->m_fFrameScale = 3.8f;
    panel->SetViewMode(2);
    panel->SetMotion(3, true);
}

void CStateGameplay::CreateHuntMonster()
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode)
        return;
    if (!m_pHuntPetRecord) {
        GameplayLogWarning("CStateGameplay::CreateDancers",
                           "monster hunt without a monster from the room: no monster on the stage");
        return;
    }
    CPetInfo& record = *m_pHuntPetRecord;
    CAvatarModel* models[gameplaymonster::kMonsterModels] = {};
    // Models and motion clips come from different packages, hence two loops with a switch between
    // them. The reset after the second loop ends the selection, so later loads do not look in the
    // motion package.
    SetCurrentPackage("Datas\\PetAvatar.bin");
    for (CAvatarModel*& model : models)
        model = CreatePetAvatar(record, true, 1);
    SetCurrentPackage("Datas\\petmotion.bin");
    for (CAvatarModel* model : models)
        if (model)
            gameplaymonster::PlayStandingClip(*model, record);
    ResetCurrentPackage();

    // Models 0 and 1 make the live dancer, 2 and 3 the replay's, so the two dancers share no model
    // and can pose and tint independently.
    auto* monster = new CDancer(0, models[0], models[1]);
    // Maximum and current life both start from the life kept from the room, so the monster enters
    // with a full bar.
    monster->m_nLifeMax = m_nHuntLife;
    monster->m_nLife = m_nHuntLife;
    monster->BindBodyBones();
    monster->m_vBasePos = gameplaymonster::kMonsterPosition;
    monster->Update();
    monster->LoadHunterEffects();
    monster->LoadHunterAttackEffect();
    AdoptHuntDancer(monster, record.m_kind, record.m_stage);

    // The replay's dancer stands at the same position but gets no life value and no hunter effects
    // here.
    m_pHuntDancer2 = std::make_unique<CDancer>(0, models[2], models[3]);
    m_pHuntDancer2->BindBodyBones();
    m_pHuntDancer2->m_vBasePos = gameplaymonster::kMonsterPosition;
    m_pHuntDancer2->Update();
}

void CStateGameplay::LoadHuntDance()
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode || !m_pHuntPetRecord)
        return;
    // Dropping the old sequence first lets a repeated load replace the dance without leaking it.
    delete m_pHuntDanceSeq;
    m_pHuntDanceSeq = new CDanceSeq;
    char file[32];
    // The longest int takes 11 characters and the suffix another 11, so with the terminator 23 of
    // the 32 bytes are used at most.
    std::snprintf(file, sizeof file, "%d_pdance.dps", m_pHuntPetRecord->m_kind);
    SetCurrentPackage("Datas\\PetDance.bin");
    bool loaded = false;
    // A read error is caught here so that the package reset below still runs. It leaves the flag
    // false, so the general warning follows the specific one, and the sequence object remains,
    // emptied. Later code therefore tests for a segment as well as for the sequence.
    try {
        loaded = m_pHuntDanceSeq->LoadFromFile(file);
    } catch (const CQelException& e) {
        m_pHuntDanceSeq->Clear();
        GameplayLogWarning("CStateGameplay::LoadPetDances",
                           std::string("the monster's dance ") + file + ": " + e.GetMessage());
    }
    if (!loaded)
        GameplayLogWarning("CStateGameplay::LoadPetDances",
                           std::string("the monster's dance ") + file + " did not load: it stands");
    m_pHuntDanceSeq->ResolvePetMotions();
    ResetCurrentPackage();
}

void CStateGameplay::SetHuntBeat(uint32_t playTime, uint32_t measures)
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode)
        return;
    const uint32_t beats = m_pHuntDanceSeq ? m_pHuntDanceSeq->GetHeaderValue() : 0;
    if (measures == 0 || beats == 0) {
        // A zero beat length also makes every segment time computed from it zero; the division
        // below is never reached with a zero divisor.
        m_nHuntMsPerBeat = 0;
        if (m_pHuntDanceSeq)
            GameplayLogWarning("CStateGameplay::PrepareSong", "the monster's dance has " + std::to_string(beats) +
                                                    " beats a measure over " + std::to_string(measures) +
                                                    " measures: no beat length");
        return;
    }
    // Play time is scaled by 1000 and divided by the total number of beats: 100 over 48 measures
    // of 4 beats gives 100000 / 192 = 520.83, stored as 520. Working in double keeps the products
    // from overflowing and leaves one truncation, at the end.
    m_nHuntMsPerBeat = int32_t(double(playTime) * 1000.0 / (double(measures) * double(beats)));
}

void CStateGameplay::SetHuntSegmentMs()
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode || !m_pHuntDanceSeq || !m_pHuntDanceSeq->GetSegment(m_nCurSegment))
        return;
    // Needs the beat length set beforehand. A segment of 8 beats at 500 ms lasts 4000 ms; when the
    // current segment does not exist, the guard above keeps the previous time.
    m_nHuntSegmentMs = int32_t(m_pHuntDanceSeq->GetSegmentLength(m_nCurSegment)) * m_nHuntMsPerBeat;
}

void CStateGameplay::AddReplayPlayer(const SReplayPlayer& player, int seat)
{
    if (!m_pReplayRecorder)
        return;
    // The replay keeps the monster as species and growth stage beside every hunter.
    SReplayPet monster;
    if (m_pHuntPetRecord) {
        monster.petId = uint32_t(m_pHuntPetRecord->m_kind);
        monster.petByte = m_pHuntPetRecord->m_stage;
    }
    // A null pointer marks a player recorded without a monster. Otherwise the pointer refers to a
    // local that ends with this method.
    m_pReplayRecorder->AddPlayer(player, seat, m_pHuntPetRecord ? &monster : nullptr);
}

void CStateGameplay::ReleaseHuntMonster()
{
    m_pHuntPetRecord.reset();
    delete m_pHuntDanceSeq;
    m_pHuntDanceSeq = nullptr;
    m_pHuntDancer.reset();
    m_pHuntDancer2.reset();
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        auto& calls = cameras->listeners;
        // The target lookup returns a pointer only when the stored callable is exactly the named
        // listener type, which a lambda would not allow. Comparing the state as well leaves
        // listeners of other states in the list.
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [this](const std::function<void(uint32_t)>& call) {
                                       const auto* own = call.target<gameplay::SHuntCameraListener>();
                                       return own && own->state == this;
                                   }),
                    calls.end());
    }
    m_huntListenerAlive.reset();
}

// ---- replay ------------------------------------------------------------------------------------

void CStateGameplay::SetupReplayMonster()
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode)
        return;
    CSceneNode* root = gameplaymonster::SceneRoot();
    // The live monster's model leaves the scene before the replay's is added, so the two do not
    // stand on the same spot.
    if (root && m_pHuntDancer && m_pHuntDancer->GetCompanion())
        root->RemoveChild(m_pHuntDancer->GetCompanion());
    CDancer* replay = m_pHuntDancer2.get();
    if (!replay)
        return;
    CAvatarModel* monster = replay->GetCompanion();
    if (root && monster)
        root->AddChild(monster); // never twice
    replay->StartEffect146();
    const uint32_t first = gameplaymonster::kFirstDanceSegment;
    // Stored even when the segment is missing, so the stepping that follows still goes on from
    // segment 5.
    m_nReplayMonsterSegment = int32_t(first);
    if (const CDanceSeq::SSegment* seg = m_pHuntDanceSeq ? m_pHuntDanceSeq->GetSegment(first) : nullptr) {
        replay->SetPetDanceSequence(seg, m_pHuntDanceSeq->GetSegmentDuration(first));
        replay->PlayNextPetDanceStep();
    }
    if (monster)
        monster->ClearTintColor();
    m_bReplayMonsterBlink = 0;
    m_bReplayMonsterTinted = 0;
}

void CStateGameplay::StepReplayMonster()
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode || !m_pHuntDancer2)
        return;
    CAvatarModel* monster = m_pHuntDancer2->GetCompanion();
    if (!monster)
        return;
    ILocalTime* clock = Clock();
    // The timer is consulted only while the blink is on. Each elapsed 100 ms flips the flag, so a
    // full red and plain cycle takes 200 ms.
    if (m_bReplayMonsterBlink && clock &&
        clock->IsElapsed(&m_dwReplayMonsterBlinkTime, gameplaymonster::kBlinkMs, true)) {
        m_bReplayMonsterTinted ^= 1;
        if (m_bReplayMonsterTinted)
            monster->SetTintColor(gameplaymonster::kBlinkTint);
        else
            monster->ClearTintColor();
    }
    // While a motion still plays, only the blink above advances; everything below happens once per
    // finished motion.
    if (gameplay::ModelPlaying(monster))
        return;
    // From 49 the next is 50; from 50 it would be 51, which is past the last and becomes 5.
    uint32_t next = uint32_t(m_nReplayMonsterSegment) + 1;
    if (next > gameplaymonster::kLastDanceSegment)
        next = gameplaymonster::kLoopSegment;
    m_nReplayMonsterSegment = int32_t(next);
    if (const CDanceSeq::SSegment* seg = m_pHuntDanceSeq ? m_pHuntDanceSeq->GetSegment(next) : nullptr) {
        m_pHuntDancer2->SetPetDanceSequence(seg, m_pHuntDanceSeq->GetSegmentDuration(next));
        m_pHuntDancer2->PlayNextPetDanceStep();
    }
    // The blink belongs to the reaction the dance replaces: it ends with the tint.
    monster->ClearTintColor();
    m_bReplayMonsterBlink = 0;
    m_bReplayMonsterTinted = 0;
}

void CStateGameplay::ApplyReplayMonsterEvent(int kind)
{
    if (m_nSpecialMode != gameplaymonster::kHuntMode || !m_pHuntDancer2)
        return;
    CAvatarModel* monster = m_pHuntDancer2->GetCompanion();
    if (!monster)
        return;
    // Event 7 keeps the waiting motion, 37 and 38 choose their own, and any other kind returns
    // before the package is switched.
    uint8_t motion = gameplaymonster::kMotionWait;
    if (kind == gameplaymonster::kEventMonsterLife)
        motion = gameplaymonster::kMotionRevived;
    else if (kind == gameplaymonster::kEventCounterAttack)
        motion = gameplaymonster::kMotionAttack;
    else if (kind != gameplaymonster::kEventSongEnd)
        return;
    SetCurrentPackage("Datas\\petmotion.bin");
    const uint32_t loop = kind == gameplaymonster::kEventSongEnd ? 1 : 0; // the standing pose loops
    monster->PlayPetMotion(motion, uint32_t(m_nHuntSpecies), m_nHuntStage, loop, true, 0);
    ResetCurrentPackage();
    // Event 38 matches neither branch, so a blink already running goes on through the attack
    // motion.
    if (kind == gameplaymonster::kEventSongEnd) {
        monster->ClearTintColor();
        m_bReplayMonsterBlink = 0;
        m_bReplayMonsterTinted = 0;
    } else if (kind == gameplaymonster::kEventMonsterLife) {
        monster->SetTintColor(gameplaymonster::kBlinkTint);
        m_bReplayMonsterTinted = 1;
        m_bReplayMonsterBlink = 1;
        // The tint is already on, so counting from now makes the first flip, 100 ms later, clear
        // it.
        m_dwReplayMonsterBlinkTime = Now();
    }
}
