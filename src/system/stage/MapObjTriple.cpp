// Stages 5 and 24: three effects started two seconds apart, re-placed in later rounds.
#include "system/stage/MapObject.h"
#include "system/stage/StageClock.h"

using plat::math::Vector3;

namespace {
const int32_t kIds[3] = {9, 10, 11};
const Vector3 kPlaces[3] = {{-255, 230, 780}, {-140, 190, 829}, {200, 237, 850}};
} // namespace

CMapObjTriple::CMapObjTriple()
{
    // The first effect waits two seconds from here.
    m_timer = StageNow();
}

CMapObjTriple::~CMapObjTriple()
{
    Release();
    // Release covers m_first and the first three array slots; the others are stopped here.
    m_last.Stop();
    for (CEffectInstance& e : m_array)
        e.Stop();
}

void CMapObjTriple::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot);
}

void CMapObjTriple::Release()
{
    m_first.Stop();
    for (int i = 0; i < 3; ++i)
        m_array[i].Stop();
}

void CMapObjTriple::Update()
{
    // Runs on the frame after the third effect. The timer is left alone, so the next round's first
    // effect comes two seconds after this round's last.
    if (m_done) {
        m_done = 0;
        m_steps = 0;
        return;
    }
    if (m_steps < 3 && StageElapsed(&m_timer, 2000)) {
        PlaySceneEffect(m_array[m_steps], kIds[m_steps], kPlaces[m_steps], Vector3(), Vector3(8, 8, 8));
        ++m_steps;
    }
    if (m_steps == 3)
        m_done = 1;
}
