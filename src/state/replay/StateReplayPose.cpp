// Event 13, a special motion: the couples' poses and the couple test move the pair's dancers into
// place, then the seat plays its event motion (the costume replay's stage poses, the pair's
// shared pose, the hunt monster's answers), and a few kinds end the trails or the music.
#include <memory>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "sound/SoundMgr.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/effect/EffectInstance.h"

namespace statereplaypose {

using namespace replaystate;
constexpr int kPoseEffect = 19;
constexpr float kPoseEffectScale = 30.0f;
constexpr float kPoseEffectAt[3] = {0, 45, 10};
// The couple test's places by motion kind 38, 39, 40: x of the second and the first seat, z.
struct STestPlace {
    float secondX, firstX, z;
};
constexpr STestPlace kCoupleTest[3] = {{4.5f, -29.958f, -20.0f}, {12.196f, -28.406f, 30.0f}, {10.663f, -23.87f, -10.0f}};
// The monster's answers to motion kinds 4 and 85.
constexpr uint8_t kMonsterAnswer4 = 24;
constexpr uint8_t kMonsterAnswer85 = 23;

} // namespace statereplaypose

int CStateReplay::PairOfSeat(int seat, int* side) const
{
    for (int pair = 0; pair < kCouplePairs; ++pair)
        for (int s = 0; s < 2; ++s)
            if (GetPairSeat(pair, s) == seat) {
                if (side)
                    *side = s;
                return pair;
            }
    return -1;
}

void CStateReplay::SpecialMotion(int seat, CDancer& d, uint8_t kind, uint8_t param)
{
    const bool hunt = m_data.room[statereplaypose::kSpecialModeAt] == statereplaypose::kHuntMode;
    // 1. The end of the dancing: no marks, no trails, no glow.
    if (kind == 10 || kind == 11) {
        for (bool& dancing : m_bDancing)
            dancing = false;
        m_bTrailsEnabled = false;
        d.StopStageEffect();
    }
    // 2. The special-event camera.
    m_bCoupleTestCamera = false;
    RestartCamera(m_pSpecialCamera.get());
    m_pPhotoFrame.reset();
    // 3. The pair's places.
    int side = 0;
    const int pair = PairOfSeat(seat, &side);
    if (pair >= 0) {
        const bool first = side == 0;
        float dx = 0.0f;
        bool effect = false;
        if (kind == 14)
            dx = param == 0 ? -15.0f : (param == 1 && !first ? -40.0f : 0.0f);
        else if (kind == 15)
            dx = param == 0 ? (first ? 3.5f : -3.5f) : (param == 1 && !first ? -40.0f : 0.0f);
        else if (kind == 16 && (param == 0 || param == 1)) {
            if (first) {
                dx = 5.0f;
                effect = true;
            } else if (param == 1) {
                dx = -35.0f;
            }
        }
        d.m_vBasePos.x += dx;
        if (effect) {
            m_pSpecialEffect = std::make_unique<CEffectInstance>();
            const auto& p = d.m_vBasePos;
            const float s = statereplaypose::kPoseEffectScale;
            m_pSpecialEffect->PlayAt(statereplaypose::kPoseEffect,
                                     {p.x + statereplaypose::kPoseEffectAt[0], p.y + statereplaypose::kPoseEffectAt[1],
                                      p.z + statereplaypose::kPoseEffectAt[2]},
                                     {0, 0, 0}, {s, s, s}, 0, 1);
        }
        if (kind >= 38 && kind <= 40) {
            const statereplaypose::STestPlace& place = statereplaypose::kCoupleTest[kind - 38];
            if (CDancer* second = GetDancer(GetPairSeat(pair, 1))) {
                second->m_fHeading = 90.0f;
                second->m_vBasePos.x = place.secondX;
                second->m_vBasePos.z = place.z;
            }
            if (CDancer* firstDancer = GetDancer(GetPairSeat(pair, 0))) {
                firstDancer->m_fHeading = -90.0f;
                firstDancer->m_vBasePos.x = place.firstX;
                firstDancer->m_vBasePos.z = place.z;
            }
            if (kind == 39)
                m_bCoupleTestCamera = true;
        }
    }
    // 4. The motion.
    const bool petGame = m_data.GameMode() == 6;
    const uint32_t species = petGame ? uint32_t(d.m_nPetKind) : 0;
    const uint8_t stage = petGame ? d.m_nPetStage : 255;
    switch (kind) {
    case 4:
        if (m_bCostumeReplay && seat == 0)
            d.PlayStagePose2(uint32_t(m_nRound));
        d.PlayEventMotion(4, param, species, stage);
        if (hunt)
            MonsterMotion(statereplaypose::kMonsterAnswer4, true);
        break;
    case 5:
        if (m_bCostumeReplay && seat == 0)
            d.PlayStagePose(uint32_t(m_nRound));
        d.PlayEventMotion(5, 255, species, stage);
        d.ShowEffect20();
        break;
    case 7: {
        const uint8_t p = param == 255 ? (seat >= m_nRoundPairs ? 1 : 0) : param;
        d.PlayEventMotion(7, p, species, stage);
        break;
    }
    case 12: {
        if (pair < 0)
            break; // no pair to pose with
        const uint8_t p = param == 255 ? uint8_t(m_random.Next() % 3) : param;
        for (int s = 0; s < 2; ++s)
            if (CDancer* partner = GetDancer(GetPairSeat(pair, s)))
                partner->PlayEventMotion(12, p, species, stage);
        break;
    }
    case 85:
        d.PlayEventMotion(85, param, species, stage);
        if (hunt)
            MonsterMotion(statereplaypose::kMonsterAnswer85, true);
        break;
    default:
        d.PlayEventMotion(kind, param, species, stage);
        break;
    }
    // 5. The music ends with these.
    if (kind == 8 || kind == 9) {
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->StopGameMusic();
        CloseSoundTrack();
    }
}
