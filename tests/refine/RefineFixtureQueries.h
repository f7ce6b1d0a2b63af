#pragma once
// What the refine and compose dialog fixtures ask of a registered control.
#include "2DControl/CtlBase.h"
#include "support/LoginFixture.h"

namespace refinetest {

inline bool Shown(const testsupport::CLoginFixture& fx, const char* name)
{
    Ctl2D::CCtlBase* c = fx.Ctl(name);
    return c && c->IsVisible();
}

inline bool Enabled(const testsupport::CLoginFixture& fx, const char* name)
{
    Ctl2D::CCtlBase* c = fx.Ctl(name);
    return c && !c->IsDisabled();
}

} // namespace refinetest
