#include "support/HousePotPoints.h"

#include <algorithm>
#include <cmath>

#include "2DControl/CtlBase.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

namespace {

// Whether a control of the tree from `c` (its siblings after it included) takes input at the point.
bool Takes(const Ctl2D::CCtlBase* c, const Ctl2D::SPointF& p)
{
    for (; c; c = c->m_nextSibling)
        if (c->IsVisible() && ((c->m_level != 0 && c->HitTest(p)) || Takes(c->m_firstChild, p)))
            return true;
    return false;
}

// Whether a control drawn over the scene's mouse area in its own layer takes the press there: a
// control's later siblings are offered the event first and drawn over it, at every level up.
bool TakenOver(const Ctl2D::CCtlBase* scene, const Ctl2D::SPointF& p)
{
    for (const Ctl2D::CCtlBase* c = scene; c; c = c->m_parent)
        if (Takes(c->m_nextSibling, p))
            return true;
    return false;
}

const Ctl2D::CCtlBase* Top(const Ctl2D::CCtlBase* c)
{
    while (c && c->m_parent)
        c = c->m_parent;
    return c;
}

// No control over the scene's mouse area takes a press at the point: those of the layers above
// its layer, and those of its own layer drawn over it.
bool ClearOfControls(const Ctl2D::CCtlBase* scene, int x, int y)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return false;
    const Ctl2D::SPointF p{float(x), float(y)};
    bool above = false;
    for (int n = 1; n < CQelUIMgr::kLayerCount; ++n) {
        const Ctl2D::CCtlBase* layer = ui->GetLayer(n);
        if (!layer || n == 9)
            continue;
        if (layer == Top(scene)) {
            above = true;
            if (TakenOver(scene, p))
                return false;
        } else if (above && Takes(layer, p)) {
            return false;
        }
    }
    return above;
}

} // namespace

SPotPoints HousePotPoints(CStageScene& stage, const Ctl2D::CCtlBase* scene, int32_t object)
{
    Ctl2D::SRectI r = scene->m_localRect;
    scene->LocalToScreen(&r);
    std::vector<SPotPoint> hits;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; x += 2) {
            int32_t index = -1;
            if (stage.PickMapObject(x, y, &index, false) && index == object)
                hits.push_back({x, y});
        }
    SPotPoints points;
    points.picked = hits.size();
    if (hits.empty())
        return points;
    double cx = 0, cy = 0;
    for (const SPotPoint& h : hits)
        cx += h.x, cy += h.y;
    cx /= double(hits.size());
    cy /= double(hits.size());
    for (const SPotPoint& h : hits)
        if (ClearOfControls(scene, h.x, h.y))
            points.clear.push_back(h);
    std::sort(points.clear.begin(), points.clear.end(), [cx, cy](const SPotPoint& a, const SPotPoint& b) {
        return std::hypot(a.x - cx, a.y - cy) < std::hypot(b.x - cx, b.y - cy);
    });
    return points;
}

} // namespace testsupport
