#pragma once
// Small helpers the song screen's builders share: look-ups by name (plain or numbered), and the
// start-state setters that tolerate a control the layout may leave out.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlByName.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "ui/QelUIMgr.h"

namespace gameplay::screen {

inline Ctl2D::CCtlBase* Find(const char* name)
{
    return GetCtlByName(name);
}

inline Ctl2D::CCtlBase* FindF(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return GetCtlByName(name);
}

template <class T>
T* As(Ctl2D::CCtlBase* c)
{
    return dynamic_cast<T*>(c);
}

inline Ctl2D::CEftBase* Effect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}

inline Ctl2D::CEftBase* EffectF(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return Effect(name);
}

inline void Show(Ctl2D::CCtlBase* c, bool visible)
{
    if (c)
        c->SetVisible(visible);
}

inline void Move(Ctl2D::CCtlBase* c, float dx, float dy)
{
    if (c) {
        c->m_x += dx;
        c->m_y += dy;
    }
}

// Fill kind, the one-blank text and hidden: how every life bar of the screen starts.
inline void HiddenBar(Ctl2D::CCtlProgressBar* bar, int fillMode = 1)
{
    if (!bar)
        return;
    bar->SetFillMode(fillMode);
    bar->SetText(" ");
    bar->SetVisible(false);
}

// A static holding the picture `empty.an`, hidden, in the root of UI sub-layer `layer`.
Ctl2D::CCtlStatic* NewHolder(CQelUIMgr& ui, int layer, const Ctl2D::SRectI& rect);
// A label made from a picture of the current folder under `parent` (null without a parent).
Ctl2D::CCtlLabel* NewLabel(const char* picture, const Ctl2D::SRectI& rect, Ctl2D::CCtlBase* parent);
// A dancer's name plate: font height 14, bold, white, shadow mode 3 in 0xff2b2b2b, empty.
void MakeNamePlate(Ctl2D::CCtlLabel* name);

} // namespace gameplay::screen

// Replaces the fore picture frames of `bar` by those of the picture `picture` of the current UI
// picture folder (nothing without a bar or a foreground; an unknown picture leaves no frames).
void SetProgressBarPicture(Ctl2D::CCtlProgressBar* bar, const char* picture);
