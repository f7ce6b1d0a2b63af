/*
 * Takes ownership of a dancer's models, looks up the bones its effects follow, keeps life, level
 * and gauge within bounds, and hands clips to the models. The constructors only store pointers and
 * a time stamp, so BindBodyBones has to run before the body bones are used; ReplaceAvatar repeats
 * that lookup itself. PlayOn sends a clip to one model and records what was played. Both time
 * helpers prefer the clock given to SetClock over the instance manager's.
 */
#include "avatar/Dancer.h"

#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/DancerRoom.h"
#include "platform/clock/LocalTime.h"
#include "system/scene/BillboardSet.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Resource.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"

namespace {
constexpr int32_t kGameModeItemBattle = 5;
constexpr uint8_t kKeyStyleNoPenalty = 3;
} // namespace

CDancer::CDancer(uint8_t male, CAvatarModel* avatar)
{
    Init(male, avatar, nullptr);
}

CDancer::CDancer(uint8_t male, CAvatarModel* avatar, CAvatarModel* companion)
{
    Init(male, avatar, companion);
}

void CDancer::Init(uint8_t male, CAvatarModel* avatar, CAvatarModel* companion)
{
    m_bMale = male;
    m_pAvatar = avatar;
    m_pCompanion = companion;
    m_dwTrailTime = Now();
}

void CDancer::ReplaceAvatar(CAvatarModel* avatar)
{
    // Handing in the current model must change nothing: going on would delete it and then keep the
    // dangling pointer.
    if (avatar == m_pAvatar)
        return;
    delete m_pAvatar;
    m_pAvatar = avatar;
    // Nothing may point into the old skeleton any more.
    m_pBip01 = m_pPelvis = m_pSpine1 = nullptr;
    // With a null avatar this leaves the three body bones null, because they were cleared above
    // and the lookup is skipped.
    BindBodyBones();
    RebindHandBones();
}

CDancer::~CDancer()
{
    // The team effect is stopped here through its own flag; the list of effects further down does
    // not include it.
    StopStageEffect();
    if (m_bHoverOn)
        m_hoverEffect.Stop();
    // The models are scene nodes: deleting one unlinks it from its parent. The milestone
    // billboard goes first, while the model it may hang on still exists.
    delete m_pMilestoneBoard;
    m_pMilestoneBoard = nullptr;
    delete m_pAvatar;
    // Released only after the avatar that plays this clip is gone.
    if (m_pEventClip)
        m_pEventClip->Release();
    delete m_pCompanion;
    for (auto& seq : m_pBreakSeq)
        seq.reset();
    for (CEffectInstance* effect : {&m_breakEffect, &m_auraEffect, &m_effect146, &m_effect152, &m_effect151,
                                    &m_effect153, &m_effect155, &m_judgeEffect, &m_glowEffect, &m_hoverEffect})
        effect->Stop();
    for (CEffectInstance& effect : m_slotEffects)
        effect.Stop();
    for (auto& ring : m_trailEffects)
        for (CEffectInstance& effect : ring)
            effect.Stop();
    m_trail[0].Free();
    m_trail[1].Free();
}

// The clock is borrowed: the destructor does not delete it, so it must outlive its use here.
// Passing null returns to the instance manager's clock.
void CDancer::SetClock(ILocalTime* clock)
{
    m_pClock = clock;
    m_dwTrailTime = Now();
}

ILocalTime& CDancer::Clock() const
{
    if (m_pClock)
        return *m_pClock;
    const CInstanceMgr* instances = CInstanceMgr::Get();
    if (instances && instances->GetLocalTime())
        return *instances->GetLocalTime();
    // The last resort is one clock shared by all dancers and created on first need, so the
    // returned reference is valid even without an instance manager.
    static const std::unique_ptr<ILocalTime> steady(CreateLocalTime());
    return *steady;
}

uint32_t CDancer::Now() const
{
    if (m_pClock)
        return m_pClock->GetTime();
    const CInstanceMgr* instances = CInstanceMgr::Get();
    return instances && instances->GetLocalTime() ? instances->GetLocalTime()->GetTime() : 0;
}

void CDancer::LogBadInput(const char* what)
{
    // Once per kind of bad input: a damaged file would otherwise log every frame.
    const uint32_t bit = 1u << (std::hash<std::string>{}(what) % 31);
    if (m_loggedBadInput & bit)
        return;
    m_loggedBadInput |= bit;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, __FILE__, __LINE__, "CDancer", what);
}

// A model or skeleton that is absent leaves the old pointers untouched, which is why ReplaceAvatar
// clears them before calling this.
void CDancer::BindBodyBones()
{
    if (m_pAvatar && m_pAvatar->GetSkeleton()) {
        CHierarchy* skeleton = m_pAvatar->GetSkeleton();
        m_pBip01 = skeleton->FindFrame("Bip01");
        m_pPelvis = skeleton->FindFrame("Bip01_Pelvis");
        m_pSpine1 = skeleton->FindFrame("Bip01_Spine1");
    }
    if (m_pCompanion && m_pCompanion->GetSkeleton())
        m_pPetBip01 = m_pCompanion->GetSkeleton()->FindFrame("Bip01");
}

void CDancer::AddLife(int32_t delta)
{
    if (DancerRoom().GetGameMode() == kGameModeItemBattle)
        return;
    // A lock turns the change into 0 but still runs the clamps, so a lowered maximum takes effect
    // even while life is locked.
    m_nLife += m_bLifeLocked ? 0 : delta;
    if (m_nLife > m_nLifeMax)
        m_nLife = m_nLifeMax;
    // Life may go below zero, down to the floor: 20 with a change of -200 gives -180 and is stored
    // as -150.
    if (m_nLife < kLifeFloor)
        m_nLife = kLifeFloor;
}

// Changes of -1 and -2 are codes for a table row, and other values are plain points. The first
// threshold not below the current level picks the column: with thresholds 100, 200, 300, a level
// of 150 and a change of -2, the second column of the second row gives -40 and the level becomes
// 110. Under the exempt key style the codes are subtracted as they are, 1 or 2 points.
void CDancer::ApplyLevelPenalty(int32_t delta)
{
    if (DancerRoom().GetKeyStyle() != kKeyStyleNoPenalty && (delta == -2 || delta == -1)) {
        static const int32_t kPenalty[2][3] = {{-10, -15, -20}, {-30, -40, -50}};
        const int32_t* row = kPenalty[delta == -2 ? 1 : 0];
        for (int i = 0; i < 3; ++i)
            if (m_nLevel <= m_nLevelThreshold[i]) {
                delta = row[i];
                break;
            }
    }
    m_nLevel += delta;
    if (m_nLevel > m_nLevelThreshold[2])
        m_nLevel = m_nLevelThreshold[2];
    if (m_nLevel < 0)
        m_nLevel = 0;
}

void CDancer::AddGaugeValue(int32_t delta)
{
    m_nGauge += delta;
    if (m_nGauge > m_nGaugeMax)
        m_nGauge = m_nGaugeMax;
    // The lower bound is applied last, so it wins if the maximum is ever negative.
    if (m_nGauge < 0)
        m_nGauge = 0;
}

void CDancer::UpdateMaxCombo()
{
    if (m_nCombo > m_nMaxCombo)
        m_nMaxCombo = m_nCombo;
}

int32_t CDancer::GetLevel() const
{
    // Equality is enough for the top level because ApplyLevelPenalty caps the value at the third
    // threshold. It is tested first, so a level and thresholds that are all zero give 3.
    if (m_nLevel == m_nLevelThreshold[2])
        return 3;
    if (m_nLevel >= m_nLevelThreshold[1])
        return 2;
    if (m_nLevel >= m_nLevelThreshold[0])
        return 1;
    return 0;
}

void CDancer::PlayOn(bool companion, const CMotion* clip, uint32_t loop, bool blend, float start, float end,
                     int target, int source)
{
    CAvatarModel* model = companion ? m_pCompanion : m_pAvatar;
    if (!model || !clip)
        return;
    // The record is written only after a real play, so its count does not move when the model or
    // clip is null.
    model->PlayMotion(clip, loop, blend, start, end, target, source);
    SPlayed& played = companion ? m_petPlayed : m_played;
    played.clip = clip;
    played.loop = loop;
    played.blend = blend;
    played.start = start;
    played.end = end;
    played.target = target;
    played.source = source;
    ++played.count;
}

// Gives null when any link from model to controller is absent, so callers need a single check.
static CAnimController* ControllerOf(CAvatarModel* model)
{
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

bool CDancer::AvatarPlaying() const
{
    const CAnimController* c = ControllerOf(m_pAvatar);
    return c && c->IsPlaying();
}

bool CDancer::CompanionPlaying() const
{
    const CAnimController* c = ControllerOf(m_pCompanion);
    return c && c->IsPlaying();
}

// The avatar's speed also sets how often UpdateHandTrails adds a point, so changing it changes the
// spacing of the trail in time.
void CDancer::SetSpeed(bool companion, float framesPerMs)
{
    if (CAnimController* c = ControllerOf(companion ? m_pCompanion : m_pAvatar))
        c->speed = framesPerMs;
}
