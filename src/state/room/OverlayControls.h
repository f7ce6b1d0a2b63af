#pragma once
// Making a control on a seat overlay (the room's plates, the match rooms' sets over the heads):
// created from its picture inside its parent, or nothing (and nothing leaked) when the parent is
// missing or the creation fails.
#include "2DControl/CtlBase.h"

namespace roomseats {

template <class T>
T* MakeOverlayControl(const char* picture, const Ctl2D::SRectI& rect, Ctl2D::CCtlBase* parent)
{
    if (!parent)
        return nullptr;
    auto* c = new T;
    if (!c->Create(picture, &rect, parent, -1)) {
        delete c;
        return nullptr;
    }
    return c;
}

} // namespace roomseats
