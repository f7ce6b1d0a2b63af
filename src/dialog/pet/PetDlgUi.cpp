/*
 * Finds the pet dialog's controls by name and offers small null-tolerant setters over them.
 * TakeLayout must run after the layout is loaded: it fills the name table and the window pointer
 * that the lookups share, and DropLayout empties them. Lookups test just a flag, so LayoutAlive
 * has to be called first wherever another dialog may have replaced the layer. Once it finds the
 * window gone, lookups give null and the setters do nothing.
 */
#include "dialog/pet/PetDlgUi.h"

#include <cstdio>
#include <unordered_map>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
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
// The controls of the dialog's own layout by name. The UI manager's registry may still hold names
// of a layout that has gone (a dialog's names that its layer took down without unregistering):
// looking up only in the own layout never finds a deleted control.
std::unordered_map<std::string, Ctl2D::CCtlBase*> g_names;

// Walks siblings in a loop and children by recursion, entering each control before its children.
// If a name occurs twice, emplace keeps the first one met.
void CollectNames(Ctl2D::CCtlBase* node)
{
    for (; node; node = node->m_nextSibling) {
        if (!node->m_name.empty())
            g_names.emplace(node->m_name, node);
        CollectNames(node->m_firstChild);
    }
}

// Compares addresses and never reads through the wanted pointer, so it may be asked about a
// control that has already been deleted. The siblings of the start node are searched too, so the
// first child of a layer covers the whole layer.
bool InSubtree(const Ctl2D::CCtlBase* node, const Ctl2D::CCtlBase* wanted)
{
    for (; node; node = node->m_nextSibling)
        if (node == wanted || InSubtree(node->m_firstChild, wanted))
            return true;
    return false;
}

} // namespace

// Rebuilds the table from scratch, so names from an earlier layout do not survive. If neither
// window name is found, the layout counts as not alive and lookups give null, even for names that
// were collected.
void TakeLayout(const char* windowName, const char* fallbackName)
{
    g_names.clear();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(6) : nullptr)
        CollectNames(layer->m_firstChild);
    auto found = g_names.find(windowName);
    if (found == g_names.end())
        found = g_names.find(fallbackName);
    g_window = found == g_names.end() ? nullptr : found->second;
    g_alive = g_window != nullptr;
    if (!g_alive)
        Log(LOG_WARNING, "CPetInfoDlg::Create", std::string("the layout has no window ") + windowName);
}

void DropLayout()
{
    g_names.clear();
    g_window = nullptr;
    g_alive = false;
}

Ctl2D::CCtlBase* LayoutWindow() { return g_window; }

Ctl2D::CCtlBase* Bind(const char* name, Ctl2D::CDelegate* handler)
{
    Ctl2D::CCtlBase* control = Ctl(name);
    // The control receives the handler here; without a control it is deleted, so the caller must
    // not use the delegate after this call.
    if (control)
        control->AddHandler(Ctl2D::kOnClick, handler);
    else
        delete handler;
    return control;
}

// Searches the live layer for the remembered window instead of asking the window itself, which may
// no longer exist.
bool LayoutAlive()
{
    if (!g_alive)
        return false;
    CQelUIMgr* ui = CQelUIMgr::Get();
    const Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(6) : nullptr;
    if (layer && InSubtree(layer->m_firstChild, g_window))
        return true;
    Log(LOG_WARNING, "CPetInfoDlg", "the dialog's layout was replaced by another dialog; its controls are dropped");
    // With the flag down, later calls return at the top, which keeps the warning to one per
    // layout.
    g_alive = false;
    g_window = nullptr;
    g_names.clear();
    return false;
}

// Does not look at the layer, so a name found here is as current as the last TakeLayout or
// LayoutAlive.
Ctl2D::CCtlBase* Ctl(const char* name)
{
    if (!g_alive || !name)
        return nullptr;
    const auto found = g_names.find(name);
    return found == g_names.end() ? nullptr : found->second;
}

// The format must take exactly one int, as in CabinetButton%d. Names longer than 47 characters are
// cut and would not be found.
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
    // A control of another type is skipped just like a missing one.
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
    // Out of range values are pinned to the nearest end: -5 shows as 0 and 130 as 100.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name)))
        bar->SetPos(value < 0 ? 0 : value > 100 ? 100 : value);
}

void Picture(const char* name, const std::vector<STexRect>& frames)
{
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(name));
    // An empty list leaves the present picture in place, so a failed LoadPicture does not blank
    // the control.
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
    // Without a texture manager the empty rectangle has no handle, so it takes the same path as a
    // file that does not load.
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
    // Gives 0 while there is no clock, so a result of 0 cannot be relied on as a real time.
    return clock ? clock->GetTime() : 0;
}

void Log(int type, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, ".\\dialog\\PetInfoDlg", 0, function, text.c_str());
}

} // namespace petdlg
