// Stage 3's lights: one row of spots at load, then three back-wall rows two seconds apart that
// sway together.
#include "system/stage/MapObject.h"
#include "system/stage/StageClock.h"

using plat::math::Vector3;

// Row 0 is the spots shown from the start; rows 1 to 3 are the back wall. In each row x grows from
// left to right with the first three places negative, which the k <= 2 split in Update relies on.
const Vector3 CMapObjStageLights::kRows[4][6] = {
    {{-187.469f, 23.061f, 101.282f}, {-135.93f, 23.061f, 150.378f}, {-83.29f, 23.061f, 202.2f},
     {105.933f, 23.061f, 195.359f}, {157.303f, 23.061f, 143.204f}, {213.25f, 23.061f, 92.999f}},
    {{-217.764f, 223.5f, 341.68f}, {-144.458f, 221.015f, 341.68f}, {-48.97f, 216.678f, 341.68f},
     {51.122f, 216.678f, 341.68f}, {146.611f, 221.015f, 341.68f}, {219.917f, 223.5f, 341.68f}},
    {{-187.481f, 170.494f, 335.229f}, {-118.646f, 171.518f, 335.229f}, {-41.664f, 162.398f, 335.229f},
     {43.817f, 162.398f, 335.229f}, {120.798f, 171.518f, 335.229f}, {189.634f, 170.494f, 335.229f}},
    {{-158.608f, 127.588f, 329.097f}, {-91.636f, 123.479f, 329.097f}, {-30.072f, 112.305f, 329.097f},
     {32.225f, 112.305f, 329.097f}, {93.789f, 123.479f, 329.097f}, {160.761f, 127.588f, 329.097f}},
};

CMapObjStageLights::CMapObjStageLights()
{
    for (int k = 0; k < 6; ++k)
        PlaySceneEffect(m_baseEffects[k], 2, kRows[0][k], Vector3(), Vector3(2, 2, 2));
    // Both timers count from construction, so the first back-wall row is due two seconds after it,
    // not at the first Update.
    m_rowTimer = m_wobbleTimer = StageNow();
}

CMapObjStageLights::~CMapObjStageLights()
{
    for (CEffectInstance& e : m_baseEffects)
        e.Stop();
    for (CEffectInstance& e : m_rowEffects)
        e.Stop();
    for (CEffectInstance& e : m_spareEffects)
        e.Stop();
}

void CMapObjStageLights::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot);
}

void CMapObjStageLights::Update()
{
    // The count starts at 1 because the constructor already plays row 0. Row r fills slots 6 * (r
    // - 1) onward, so row 2 takes 6 to 11.
    if (m_rows < 4 && StageElapsed(&m_rowTimer, 2000)) {
        const uint32_t r = m_rows;
        for (uint32_t k = 0; k < 6; ++k)
            PlaySceneEffect(m_rowEffects[6 * (r - 1) + k], k <= 2 ? 4 : 3, kRows[r][k], Vector3(),
                            Vector3(15, 15, 15));
        ++m_rows;
    }
    // A step past the limit, say to 10.5, is pulled back to 10 on the next frame as the step turns
    // round. Without the clamp the angle could still be over the limit a frame later and flip the
    // step again.
    if (m_angle > 10.0f) {
        m_angle = 10.0f;
        m_step = -m_step;
    } else if (m_angle < -10.0f) {
        m_angle = -10.0f;
        m_step = -m_step;
    }
    if (StageElapsed(&m_wobbleTimer, 50))
        m_angle += m_step;
    // Turns only the rows already started: no slots while m_rows is 1, all 18 when it is 4.
    for (uint32_t i = 0; i < 6 * (m_rows - 1); ++i)
        m_rowEffects[i].SetRotation(Vector3(0, 0, m_angle));
}
