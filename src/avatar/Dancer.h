#pragma once
// One player's figure on a gameplay stage: the avatar model and an optional companion (pet or
// baby), the play values the gameplay states keep per player, the dance steps played within the
// time the server grants, glides between step positions, idles, walks and one-shot poses, and
// the effects, hand trails and judgement bursts drawn around the figure.
#include <cstdint>
#include <memory>

#include "platform/math/Vector.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/RibbonTrail.h"

class CAvatarModel;
class CBillboardSet;
class CMotion;
class CPlayerInfo;
class ILocalTime;
namespace Ctl2D {
class CCtlLabel;
class CCtlStatic;
} // namespace Ctl2D
class IResource;
struct SHierarchyFrame;

class CDancer {
public:
    using Vector3 = plat::math::Vector3;

    static constexpr int32_t kLifeFloor = -150;
    static constexpr int kSlotEffectCount = 6;
    static constexpr int kTrailRing = 20;
    static constexpr uint32_t kTrailSegments = 16;
    static constexpr int kStageBoundsRows = 34;
    // The two pet kinds that dance a pair with their owner at stage 3 and lift at a step's end.
    static constexpr uint32_t kBigDancer = 1000122;
    static constexpr uint32_t kBigDancer2 = 1000123;
    // The pet motion category of a pet's idle.
    static constexpr uint8_t kPetIdleCategory = 22;

    // What the dancer last handed to a model's PlayMotion (kept for the states and tests).
    struct SPlayed {
        const CMotion* clip = nullptr;
        uint32_t loop = 0;
        bool blend = false;
        float start = 0.0f;
        float end = 0.0f;
        int target = -1;
        int source = -1;
        uint32_t count = 0; // plays so far
    };

    // The models become the dancer's (either may be null).
    CDancer(uint8_t male, CAvatarModel* avatar);
    CDancer(uint8_t male, CAvatarModel* avatar, CAvatarModel* companion);
    virtual ~CDancer();
    CDancer(const CDancer&) = delete;
    CDancer& operator=(const CDancer&) = delete;

    // Where the dancer reads time (default: the instance manager's local clock); the hand-effect
    // stamp restarts on the new clock.
    void SetClock(ILocalTime* clock);
    void BindBodyBones();

    // Play values.
    void AddLife(int32_t delta);
    void ApplyLevelPenalty(int32_t delta);
    void AddGaugeValue(int32_t delta);
    void UpdateMaxCombo();
    int32_t GetLevel() const;
    // The score record's helpers (DancerScore.cpp): a threshold (0 outside 0..2), the miss count
    // with the milestone it crossed (0..3 for 10, 20, 50, 100; 0xFFFF none or out of the song),
    // the two ratios in percent (0 for an empty record) and the time mark.
    uint32_t GetLevelThreshold(int index) const;
    uint16_t AddMissCount(uint32_t n);
    float GetHitRatio() const;
    float GetTopRatio() const;
    void MarkTime();

    // Dancing. A segment is one of a dance sequence's segments, not owned; budgets in seconds.
    void SetDanceSequence(const CDanceSeq::SSegment* segment, float budget);
    void SetPetDanceSequence(const CDanceSeq::SSegment* segment, float budget);
    void PlayNextDanceStep();
    void PlayNextPetDanceStep();
    void SeekDanceSequence(float seconds);
    void SeekPetDanceSequence(float seconds);
    void LoadRandomBreakingSequences();
    CDanceSeq* LoadBreakingSequence(int level, int index);
    void PlayIdleMotion(int stateKind);

    // Idle, poses, walking.
    void PlayIdle();
    void PlayIdleIfStopped();
    void ResumeIdle();
    void UpdatePetIdle();
    void PlayPetMotion(const CPlayerInfo& player);
    void PlayMotionOnce(const CMotion* clip);
    void PlayStagePose(uint32_t index);
    void PlayStagePose2(uint32_t index);
    void PlayCategoryMotion(uint32_t position);
    void StartWalk(int32_t direction);
    void CheckWalkArrival(const Vector3& stop);
    void SetFacing(int32_t direction);
    void BeginStepMove(const Vector3& target, const CMotion* clip);
    void BeginMove(const CMotion* clip);
    void ResetMoveTarget();
    void ClearIdleFlag() { m_bIdle = 0; }
    uint8_t GetIdleFlag() const { return m_bIdle; }

    // Per frame.
    void Update();
    void UpdateWalk();
    static void ClampToStage(Vector3& position, int32_t sceneId);
    // The stage bounds row of a scene id (min x, min z, max x, max z); false without one.
    static bool GetStageBounds(int32_t sceneId, float out[4]);
    bool GetScreenPosition(int32_t* x, int32_t* y);
    bool GetCompanionScreenPosition(const char* bone, int32_t* x, int32_t* y);

    // Effects and trails.
    void StartStageEffect();
    void StopStageEffect();
    void StartBreakEffect();
    void StopBreakEffect();
    void StartEffect55();
    void StopEffect55();
    void StartEffect146();
    void StopEffect146();
    void StartEffect152();
    void StopEffect152();
    void StartEffect151();
    void StopEffect151();
    void StartEffect153();
    void StopEffect153();
    void StartSlotEffect(int index);
    void StopSlotEffect(int index);
    void StartEffect155();
    void StopEffect155();
    void StopItemEffects();
    void ShowJudgeEffect(int32_t grade);
    void ShowEffect20();
    virtual void UpdateEffects();
    void SetHandTrail(const char* texture, uint8_t kind);
    void UpdateHandTrails();
    void ClearTrail();
    void PlayEventMotion(uint32_t kind, uint32_t position, uint32_t species, uint8_t stage);

    // Monster-hunt badges over the companion (controls of UI layer 0, owned by the control tree).
    void LoadHunterEffects();
    void LoadHunterAttackEffect();
    void SwitchHeadOverlay(int index);
    void ShowExtraOverlay();
    Ctl2D::CCtlStatic* GetHunterPanel() const { return m_pHunterPanel; }
    Ctl2D::CCtlLabel* GetHunterBadge(int index) const { return index == 2 ? m_pAttackBadge : m_pBadge[index & 1]; }
    float GetBadgeScale(bool attack) const { return m_badge[attack ? 1 : 0].scale; }

    CAvatarModel* GetAvatar() const { return m_pAvatar; }
    // Takes `avatar` in place of the current model (deleted) and binds its bones (a body change).
    void ReplaceAvatar(CAvatarModel* avatar);
    CAvatarModel* GetCompanion() const { return m_pCompanion; }
    const SPlayed& GetPlayed(bool companion) const { return companion ? m_petPlayed : m_played; }
    CEffectInstance& GetTrailEffect(bool right, int index) { return m_trailEffects[right ? 1 : 0][index]; }
    const CRibbonTrail& GetTrail(bool right) const { return m_trail[right ? 1 : 0]; }
    CRibbonTrail& Trail(bool right) { return m_trail[right ? 1 : 0]; }
    int32_t GetTrailIndex() const { return m_nTrailIndex; }
    uint8_t GetTrailKind() const { return m_nTrailKind; }
    CEffectInstance& GetTeamEffect() { return m_teamEffect; }
    CEffectInstance& GetJudgeEffect() { return m_judgeEffect; }
    CEffectInstance& GetGlowEffect() { return m_glowEffect; }
    CEffectInstance& GetHoverEffect() { return m_hoverEffect; }
    CEffectInstance& GetAuraEffect() { return m_auraEffect; }
    bool IsHoverOn() const { return m_bHoverOn != 0; }
    bool IsTeamEffectOn() const { return m_bTeamOn != 0; }

    // Play values.
    int32_t m_nLife = 0;
    int32_t m_nLifeMax = 0;
    int32_t m_nLevel = 0;
    int32_t m_nLevelThreshold[3] = {};
    int32_t m_nGauge = 0;
    int32_t m_nGaugeMax = 0;
    // The score record's two further values: the song set-ups put 5 in the second.
    int32_t m_nRecordValue[2] = {};
    uint32_t m_nJudgeCount[4] = {};
    uint32_t m_nCombo = 0;
    uint32_t m_nMaxCombo = 0;
    int32_t m_nScore = 0;
    float m_fHeading = 0.0f;

    // Dancing and gliding.
    const CDanceSeq::SSegment* m_pDanceSeq = nullptr;
    const CDanceSeq::SSegment* m_pPetDanceSeq = nullptr;
    uint32_t m_nStep = 0;
    uint32_t m_nPetStep = 0;
    float m_fPetTimeBudget = 0.0f;
    float m_fTimeBudget = 0.0f;
    Vector3 m_vBasePos;
    Vector3 m_vMoveOffset;
    Vector3 m_vHomeOffset;
    float m_fMoveProgress = 0.0f;
    float m_fMoveRate = 0.002f;
    Vector3 m_vMoveFrom;
    Vector3 m_vMoveTo;
    float m_fStepStartFrame = 0.0f;
    float m_fStepEndFrame = 0.0f;

    int32_t m_bLifeLocked = 0;
    int32_t m_nStepState = 0;
    uint32_t m_dwLastIdleTime = 0xFFFFFFFFu;
    int32_t m_bWalking = 0;
    int32_t m_nWalkDir = 2;
    float m_fWalkSpeed = 3.0f;
    uint32_t m_dwWalkTime = 0;
    Vector3 m_vWalkStop;
    uint8_t m_bStopPending = 0;
    uint8_t m_bPosing = 0;
    uint32_t m_dwTimeMark = 0;
    // The song state's judgement flag: the last move-up judgement hit (code 3 or higher).
    int32_t m_bMoveUpHit = 1;
    uint8_t m_bCommandA = 0;
    uint8_t m_bCommandB = 0;
    uint8_t m_bIdle = 0;
    uint8_t m_bIdleLocked = 0;
    std::unique_ptr<CDanceSeq> m_pBreakSeq[3];
    int32_t m_nBreakIndex = 0;
    float m_fHoverHeight = 15.0f;
    uint8_t m_bLiftPending = 0;
    uint8_t m_bLifted = 0;
    uint8_t m_bPetLifted = 0;
    uint8_t m_bFlying = 0;
    uint8_t m_bStyleB = 0;
    uint8_t m_bWalkStyle[5] = {}; // walk categories 59, 106, 60, 104, 61
    uint8_t m_bPetHover = 0;
    uint8_t m_bPetEntering = 0;
    uint8_t m_bPetLeaving = 0;
    uint32_t m_dwPetMoveTime = 0;
    float m_fScreenDepth = 0.0f;
    // Set from creation until the first dance step (or a seek): a replay draws no trails for a
    // dancer that has not started dancing.
    uint8_t m_bWaitingFirstStep = 1;
    uint8_t m_bMale = 0;
    uint8_t m_nTeam = 0;
    // The couple game's marks: the record's second team byte (its input-device byte) and the
    // couple the stage dancer belongs to (255 none).
    uint8_t m_nTeam2 = 0;
    uint8_t m_nCouple = 255;
    int32_t m_nPetKind = 0;
    uint8_t m_nPetStage = 255;
    int32_t m_nBabyItem = 0;
    uint8_t m_nItemBattle[2] = {};
    uint8_t m_nPoseState = 255;
    char m_szName[17] = {};
    // The song state's milestone billboard over the slot dancer (one 16 x 16 billboard): owned,
    // freed before the model it may hang on.
    CBillboardSet* m_pMilestoneBoard = nullptr;
    // The team games' marks (PK and family): the duellist finished its round, the two marks of
    // its opening pose, and the player's item marks 4 to 6 (state flags 4 to 6) as the stage
    // set them.
    uint8_t m_bFinished = 0;
    uint8_t m_bIntroMark[2] = {};
    uint8_t m_bItemMark[3] = {};

protected:
    ILocalTime& Clock() const;
    uint32_t Now() const;
    // Plays a clip on the avatar or the companion and remembers it; a null clip plays nothing.
    void PlayOn(bool companion, const CMotion* clip, uint32_t loop, bool blend, float start, float end, int target,
                int source);
    bool AvatarPlaying() const;
    bool CompanionPlaying() const;
    void SetSpeed(bool companion, float framesPerMs);
    uint32_t IdleCategory() const;
    void PlayIdleClip(uint32_t loop);
    void ActivateLift();
    // The retarget pair of a companion's dance clip; false when it dances none.
    bool CompanionDancePair(int* target, int* source) const;
    void StopWalkingWithIdle();
    void RebindHandBones();
    void PlaceEffect(CEffectInstance& effect, const SHierarchyFrame* bone, int yRule, float y, const Vector3& scale);
    static Vector3 BonePosition(const SHierarchyFrame* bone);
    bool ProjectToScreen(const Vector3& world, int32_t* x, int32_t* y);
    void LogBadInput(const char* what);

    CAvatarModel* m_pAvatar = nullptr;
    CAvatarModel* m_pCompanion = nullptr;
    ILocalTime* m_pClock = nullptr;
    SPlayed m_played;
    SPlayed m_petPlayed;
    SHierarchyFrame* m_pBip01 = nullptr;
    SHierarchyFrame* m_pPelvis = nullptr;
    SHierarchyFrame* m_pSpine1 = nullptr;
    SHierarchyFrame* m_pPetBip01 = nullptr;

    // Effect slots.
    CEffectInstance m_teamEffect, m_breakEffect, m_auraEffect, m_effect146, m_effect152, m_effect151, m_effect153,
        m_slotEffects[kSlotEffectCount], m_effect155, m_judgeEffect, m_glowEffect, m_hoverEffect;
    uint8_t m_bTeamOn = 0, m_bBreakOn = 0, m_bAuraOn = 0, m_b146On = 0, m_b152On = 0, m_b151On = 0, m_b153On = 0,
            m_bSlotOn[kSlotEffectCount] = {}, m_b155On = 0, m_bJudgeOn = 0, m_bGlowOn = 0, m_bHoverOn = 0;
    int32_t m_nJudgeGrade = 0;
    float m_fGlowScale = 10.0f;

    // Hand trails.
    uint8_t m_nTrailKind = 0;
    CRibbonTrail m_trail[2];
    SHierarchyFrame* m_pHandBones[6] = {};
    CEffectInstance m_trailEffects[2][kTrailRing];
    int32_t m_nTrailIndex = 0;
    uint32_t m_dwTrailTime = 0;

    // Hunter badges: per group (0 success/failure, 1 attack) the grow and hold phases.
    struct SBadgePhase {
        uint8_t grow = 0;
        uint8_t hold = 0;
        float scale = 0.0f;
        uint32_t stamp = 0;
    };
    Ctl2D::CCtlStatic* m_pHunterPanel = nullptr;
    Ctl2D::CCtlLabel* m_pBadge[2] = {};
    Ctl2D::CCtlLabel* m_pAttackBadge = nullptr;
    Ctl2D::CCtlLabel* m_pShownBadge = nullptr;
    SBadgePhase m_badge[2];

    uint32_t m_loggedBadInput = 0;
    IResource* m_pEventClip = nullptr; // the pet-and-owner clip the avatar plays

private:
    void Init(uint8_t male, CAvatarModel* avatar, CAvatarModel* companion);
    void PlaySteps(bool companion);
    void Seek(bool companion, float t);
    void PlayWalkClip();
    void PlayPose(const CMotion* clip);
    void UpdateBadges();
};
