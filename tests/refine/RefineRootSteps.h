#pragma once
// What the whole-client refine tests do on the screen: find a registered control, click it.
#include <cstdint>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "ui/QelUIMgr.h"

namespace refinetest {

inline Ctl2D::CCtlBase* ScreenCtl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

inline void ClickOnScreen(const char* name)
{
    if (Ctl2D::CCtlBase* c = ScreenCtl(name))
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
}

} // namespace refinetest
