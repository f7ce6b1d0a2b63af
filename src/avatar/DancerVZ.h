#pragma once
// The dancer of the second play style: clips play at a speed the play style gives as a factor,
// and the companion carries an aura in one of three sizes.
#include <cstdint>

#include "avatar/Dancer.h"

class CDancerVZ : public CDancer {
public:
    CDancerVZ(uint8_t male, CAvatarModel* avatar, CAvatarModel* companion);
    ~CDancerVZ() override;

    void StartStageEffect(int32_t effectId);
    void StartCompanionEffect(const CPlayerInfo& player);
    void StopCompanionEffect(const CPlayerInfo& player);
    void PlayMotionFrom(const CMotion* clip, float startMs, float speed);
    void PlayDanceLoop(float speed);
    void PlayIdle();
    void PlayPetMotion(const CPlayerInfo& player, const CMotion* clip, float startMs, float speed);
    void PlayPetIdle(const CPlayerInfo& player);
    void PlayPetDance(const CPlayerInfo& player, float speed);
    void UpdateEffects() override;

    bool IsAuraSizeOn(int size) const { return size >= 0 && size < 3 && m_bAuraSize[size]; }

    int32_t m_nScoreSumA = 0;
    int32_t m_nScoreSumB = 0;
    uint8_t m_bVzFlag = 0;

private:
    void RetargetPair(int* target, int* source) const;

    uint8_t m_bAuraSize[3] = {};
};
