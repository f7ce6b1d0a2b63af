#pragma once
// A person's mouse on a scroll bar, through the UI manager: a move, a press and a release on the
// track just inside its far end, which pages the bar forward while its thumb lies before that
// point. The bar tells its handlers when the next frame places the thumb.
#include <cstdint>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/TestCtl.h"
#include "2DControl/bars/ScrollBars.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

// The screen point on the track just inside the bar's far end.
inline void FarTrackPoint(Ctl2D::CCtlScrollBar& bar, int& x, int& y)
{
    Ctl2D::SRectI r = bar.m_localRect;
    bar.LocalToScreen(&r);
    const bool across = dynamic_cast<Ctl2D::CCtlScrollBarH*>(&bar) != nullptr;
    x = across ? r.right - 2 : (r.left + r.right) / 2;
    y = across ? (r.top + r.bottom) / 2 : r.bottom - 2;
}

inline void PageScrollBarForward(CQelUIMgr& ui, Ctl2D::CCtlScrollBar& bar)
{
    int x = 0, y = 0;
    FarTrackPoint(bar, x, y);
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
        ui.OnInput(testctl::Mouse(type, x, y));
}

// The same press handed to the bar's own input, as the screen layer passes it on: for screens
// whose fixtures keep other layers over the state's screen.
inline void PageScrollBarForwardOnTheBar(Ctl2D::CCtlScrollBar& bar)
{
    int x = 0, y = 0;
    FarTrackPoint(bar, x, y);
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
        bar.OnInput(testctl::Mouse(type, x, y));
}

} // namespace testsupport
