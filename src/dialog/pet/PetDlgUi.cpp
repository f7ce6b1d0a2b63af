#include "dialog/pet/PetDlgUi.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace petdlg {

namespace {

Ctl2D::CCtlBase* g_window = nullptr;
bool g_alive = false;

bool InSubtree(const Ctl2D::CCtlBase* node, const Ctl2D::CCtlBase* wanted)
{
    for (; node; node = node->m_nextSibling)
        if (node == wanted || InSubtree(node->m_firstChild, wanted))
            return true;
    return false;
}

} // namespace

void SetLayoutWindow(Ctl2D::CCtlBase* window)
{
    g_window = window;
    g_alive = window != nullptr;
}

bool LayoutAlive()
{
    if (!g_alive)
        return false;
    CQelUIMgr* ui = CQelUIMgr::Get();
    const Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(6) : nullptr;
    if (layer && InSubtree(layer->m_firstChild, g_window))
        return true;
    Log(LOG_WARNING, "CPetInfoDlg", "the dialog's layout was replaced by another dialog; its controls are dropped");
    g_alive = false;
    g_window = nullptr;
    return false;
}

Ctl2D::CCtlBase* Ctl(const char* name) { return g_alive ? FindDlgCtl(name) : nullptr; }

Ctl2D::CCtlBase* Ctl(const char* format, int number)
{
    char name[48];
    std::snprintf(name, sizeof name, format, number);
    return Ctl(name);
}

void SetShown(const char* name, bool visible) { ShowCtl(Ctl(name), visible); }
void SetEnabled(const char* name, bool enable) { EnableCtl(Ctl(name), enable); }

void Text(const char* name, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name)))
        label->SetText(text);
}

void Tip(const char* name, const std::string& text)
{
    if (Ctl2D::CCtlBase* control = Ctl(name))
        control->SetTipText(text.c_str());
}

void Bar(const char* name, int32_t value)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name)))
        bar->SetPos(value < 0 ? 0 : value > 100 ? 100 : value);
}

void Picture(const char* name, const std::vector<STexRect>& frames)
{
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(name));
    if (picture && !frames.empty())
        picture->SetFrameList(frames);
}

void PlaceY(const char* name, float y)
{
    if (Ctl2D::CCtlBase* control = Ctl(name))
        control->m_y = y;
}

std::vector<STexRect> Frames(const char* name) { return PictureFrames(name); }

std::vector<STexRect> LoadPicture(const char* file)
{
    CTextureMgr* textures = CTextureMgr::Get();
    const STexRect rect = textures ? textures->LoadTextureInfo(file, 1, false, false) : STexRect{};
    if (!rect.handle) {
        Log(LOG_WARNING, "CPetInfoDlg::Create", std::string("picture ") + file + " not found");
        return {};
    }
    return {rect};
}

uint32_t Now()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void Log(int type, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, ".\\dialog\\PetInfoDlg", 0, function, text.c_str());
}

} // namespace petdlg
