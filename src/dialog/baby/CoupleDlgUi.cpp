#include "dialog/baby/CoupleDlgUi.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"

namespace coupledlg {

namespace {

Ctl2D::CCtlLabel* LabelOf(Ctl2D::CCtlBase* control)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(control))
        return bar->GetTextLabel();
    return dynamic_cast<Ctl2D::CCtlLabel*>(control);
}

} // namespace

Ctl2D::CCtlBase* Ctl(const char* name) { return FindDlgCtl(name); }

std::string Named(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

Ctl2D::CCtlBase* Ctl(const char* format, int number) { return Ctl(Named(format, number).c_str()); }

void Bind(Ctl2D::CCtlBase* control, int event, Ctl2D::CDelegate* handler)
{
    if (control)
        control->AddHandler(event, handler);
    else
        delete handler;
}

void SetText(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (Ctl2D::CCtlLabel* label = LabelOf(control))
        label->SetText(text);
}

std::string GetText(Ctl2D::CCtlBase* control)
{
    Ctl2D::CCtlLabel* label = LabelOf(control);
    return label ? label->GetText() : std::string();
}

void SetTip(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (control)
        control->SetTipText(text.c_str());
}

void SetRange(Ctl2D::CCtlBase* control, int32_t minimum, int32_t maximum)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(control))
        bar->SetRange(minimum, maximum);
}

void SetBar(Ctl2D::CCtlBase* control, int32_t value)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(control))
        bar->SetPos(value);
}

void Shadow(Ctl2D::CCtlBase* control, uint32_t shadow, int mode)
{
    if (Ctl2D::CCtlLabel* label = LabelOf(control)) {
        label->SetShadowColor(shadow);
        label->SetShadowMode(mode);
    }
}

void TextColour(Ctl2D::CCtlBase* control, uint32_t argb)
{
    if (Ctl2D::CCtlLabel* label = LabelOf(control))
        label->SetTextColor(argb);
}

void Notice(int kind, const std::string& text, std::function<void(int)> listener)
{
    itembag::Notice(kind, text, std::move(listener));
}

void Send(const CMsg& msg, int flag) { itembag::SendMsg(msg, flag); }
void Sound(int effect) { itembag::PlaySound(effect); }

void Log(const char* source, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, source, 0, function, text.c_str());
}

uint32_t Now()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

bool Elapsed(uint32_t* stamp, uint32_t interval)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock && clock->IsElapsed(stamp, interval, true);
}

} // namespace coupledlg
