// Stage 1's two lamp boards and stage 4's sun flare.
#include "system/scene/LensFlareNode.h"
#include "system/scene/ModelNode.h"
#include "system/stage/LampShow.h"
#include "system/stage/MapObject.h"

namespace {
// Names go in pairs, the one with the underscore first. The array length has to match the count
// given to CLampShow in Init, 16 here and 18 for the second board.
const char* const kBoard1[16] = {"l_.dds", "l.dds", "aa_.dds", "aa.dds", "m_.dds", "m.dds", "a_.dds", "a.dds",
                                 "i_.dds", "i.dds", "s_.dds",  "s.dds",  "o_.dds", "o.dds", "n_.dds", "n.dds"};
const char* const kBoard2[18] = {"s1_.dds", "s1.dds", "n1_.dds", "n1.dds", "bt1_.dds", "bt1.dds",
                                 "w1_.dds", "w1.dds", "f1_.dds", "f1.dds", "l1_.dds",  "l1.dds",
                                 "a1_.dds", "a1.dds", "k1_.dds", "k1.dds", "e1_.dds",  "e1.dds"};
} // namespace

CMapObjLampBoards::~CMapObjLampBoards()
{
    Release();
}

void CMapObjLampBoards::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot, 1.0f, -1.0f, 1.0f);
    // A null root still builds both shows, each with a null mesh instance.
    CMeshInstance* instance = sceneRoot ? sceneRoot->GetMeshInstance() : nullptr;
    // Both slots have to be empty here, because the pointers are overwritten without a delete; a
    // second Init needs Release first.
    m_shows[0] = new CLampShow(instance, kBoard1, 16);
    m_shows[1] = new CLampShow(instance, kBoard2, 18);
}

void CMapObjLampBoards::Release()
{
    delete m_shows[0];
    delete m_shows[1];
    // Null slots let the destructor call Release again after an explicit one, and make Update skip
    // the shows.
    m_shows[0] = m_shows[1] = nullptr;
}

void CMapObjLampBoards::Update()
{
    for (CLampShow* show : m_shows)
        if (show)
            show->Update();
}

CMapObjSeaFlare::~CMapObjSeaFlare()
{
    delete m_flare;
}

void CMapObjSeaFlare::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot);
    m_flare = new CLensFlareNode();
    // Not in the scene tree: the flare is placed by its local position alone.
    m_flare->localPosition = plat::math::Vector3(33, 175, -3);
    // Written by hand as well, since no parent node passes a world position down to the flare.
    m_flare->worldPosition = m_flare->localPosition;
    m_flare->dirty = 1;
}

void CMapObjSeaFlare::RenderOverlay()
{
    // Null until Init has run, and then there is nothing to draw.
    if (m_flare)
        m_flare->Render();
}
