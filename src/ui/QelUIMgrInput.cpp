#include "2DControl/CtlBase.h"
#include "state/StateMgr.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace {
// Set while the quit screen of layer 15 is open.
bool g_topLayerOpen = false;

bool Dispatch(Ctl2D::CCtlBase* layer, const SInputEvent& event)
{
    return layer ? layer->DispatchInput(event) : false;
}
} // namespace

bool CQelUIMgr::IsTopLayerOpen()
{
    return g_topLayerOpen;
}

void CQelUIMgr::OpenTopScreen(const char* path)
{
    HideTips();
    CreateScreenFromXml(15, path);
    if (m_layers[15])
        m_layers[15]->SetDepth(15000);
    g_topLayerOpen = true;
    if (path && !m_topBg)
        AddDimBackground(15, &m_topBg, nullptr);
}

void CQelUIMgr::CloseTopScreen()
{
    DeleteLayerChildren(15);
    g_topLayerOpen = false;
    m_topBg = nullptr;
}

bool CQelUIMgr::IsStateLoading() const
{
    CStateMgr* states = CStateMgr::Get();
    return states && states->IsLoading();
}

void CQelUIMgr::OnInput(SInputEvent* event)
{
    if (event)
        OnInput(*event);
}

bool CQelUIMgr::OnInput(const SInputEvent& event)
{
    struct SWalk {
        CQelUIMgr* mgr;
        ~SWalk() { mgr->EndWalk(); }
    } walk{this};
    BeginWalk();
    // The quit screen blocks every lower layer.
    bool result = Dispatch(m_layers[15], event);
    if (g_topLayerOpen)
        return true;
    // The anti-idle check and the super-call screen come before everything else.
    const bool took13 = Dispatch(m_layers[13], event);
    const bool took12 = Dispatch(m_layers[12], event);
    result = took12;
    if ((m_links.idleCheckOpen && m_links.idleCheckOpen()) || IsStateLoading())
        return result;
    // Then from the top down; tips (9) never take input, layer 0 never gets any, and the state's
    // screen (3) does not stop the walk. Layers 13 and 12 have had the event already: their
    // results stand at their places in the walk, so no control sees one event twice.
    for (int n = kLayerCount - 2; n >= 1; --n) {
        if (n == 9)
            continue;
        if (n == 13)
            result = took13;
        else if (n == 12)
            result = took12;
        else
            result = Dispatch(m_layers[n], event);
        if (result && n != 3)
            return result;
    }
    return result;
}

void CQelUIMgr::Update()
{
    const bool loading = IsStateLoading();
    BeginWalk();
    for (int n = 0; n < kLayerCount; ++n) {
        if (loading && n != 0)
            continue;
        if (m_layers[n])
            m_layers[n]->Update();
    }
    EndWalk();
    if (!loading)
        RunOwnedDialogs();
}
