/*
 * Pushes a drawable's stored state to the render system, so drawables need not rely on what the
 * previous one left set.
 */
#include "system/scene/Renderable.h"

#include "system/render/RenderSysD3D.h"

void IRenderable::ApplyRenderState() const
{
    IRenderSys* rs = IRenderSys::Get();
    if (!rs) return;
    rs->SetBlendMode(m_srcBlend, m_destBlend);
    rs->SetDepthBias(m_depthBias);
    rs->SetDepthState(m_zTest != 0, m_zWrite != 0);
    rs->SetLighting(m_lighting != 0);
    rs->SetAlphaTest(m_alphaFunc, m_alphaRef);
    rs->SetCullMode(m_cullMode);
}
