#pragma once
// The dancer of the second play style: clips play at a speed the play style gives as a factor,
// and the companion carries an aura in one of three sizes.
#include <cstdint>
#include <string>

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
    // The companion stands beside and behind its dancer: (x - 15, y, z - 10).
    void PlaceCompanion();

    bool IsAuraSizeOn(int size) const { return size >= 0 && size < 3 && m_bAuraSize[size]; }

    // Ends the companion's dance: a dancing companion gets its return mark; it neither dances
    // nor follows any more and its event flag is set.
    void EndCompanionDance();
    // The dance starts in the next frame.
    void SetDanceStart()
    {
        m_bDanceStart[0] = 1;
        m_bDanceStart[1] = 1;
    }

    int32_t m_nLastGain = 0;
    // The seat's entry in the family table (0..2 of its side), 255 none.
    uint8_t m_nFamilyPos = 255;
    // A dancer with this flag never takes the front of the formation.
    uint8_t m_bNoLead = 0;
    // Raised above the stage by its height (copied from the player record's flags).
    uint8_t m_bRaised = 0;
    float m_fRaisedHeight = 0.0f;
    // The companion's species id (0 none) and a further record byte the dancer keeps.
    int32_t m_nCompanionId = 0;
    uint8_t m_nRecordByte = 0;
    uint8_t m_bDanceStart[2] = {};
    uint8_t m_bStartMotion = 0;
    // The companion: dancing, following its dancer, an event playing, back to its place.
    uint8_t m_bCompanionDancing = 0;
    uint8_t m_bCompanionFollow = 0;
    uint8_t m_bCompanionEvent = 0;
    uint8_t m_bReturnMark = 0;
    uint32_t m_companionStateTime = 0;
    // The companion's judgement (4095) came since the dancer's last one.
    uint8_t m_bCompanionJudged = 0;
    // The expression bubble's picture.
    std::string m_strExpression;
    int32_t m_nScoreSumA = 0;
    int32_t m_nScoreSumB = 0;
    uint8_t m_bVzFlag = 0;

private:
    void RetargetPair(int* target, int* source) const;

    uint8_t m_bAuraSize[3] = {};
};
