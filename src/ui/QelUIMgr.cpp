/*
 * Runs the UI as an array of layer roots, each filled from a layout file or by callers. Loading a
 * screen empties its layer, sets the picture folder and has the loader build the controls; name
 * tables then find controls and effects for other code. Controls removed while a walk is under way
 * are parked in a list and deleted when the outermost walk ends. Escape goes to whichever layer is
 * topmost, using the dialog stack for layer 6. Initialize must run before layers can be used, and
 * Shutdown frees them.
 */
#include "ui/QelUIMgr.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/effects/EftBase.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "ui/PicFolder.h"
#include "ui/UIControls.h"
#include "ui/XmlLayoutLoader.h"

namespace {
// Indexed by state number, so the order matters: state 3 is the lobby, and states 6 and 7 share
// the room layout.
const char* const kStateScreens[CQelUIMgr::kStateScreenCount] = {
    "",
    "Login\\QelLogin.xml",
    "LobbySel\\QelLobbySel.xml",
    "Lobby\\QelLobby.xml",
    "MatchLobby\\QelLobby.xml",
    "MatchLobbyStage\\QelLobby.xml",
    "Room\\QelRoom.xml",
    "Room\\QelRoom.xml",
    "",
    "",
};

bool HasChild(const Ctl2D::CCtlBase* layer)
{
    return layer && layer->m_firstChild;
}

// Looks at direct children only; a null layer counts as having none.
bool HasVisibleChild(const Ctl2D::CCtlBase* layer)
{
    for (const Ctl2D::CCtlBase* child = layer ? layer->m_firstChild : nullptr; child; child = child->m_nextSibling)
        if (child->IsVisible())
            return true;
    return false;
}

constexpr int kPopMenuLayer = 8;
} // namespace

CQelUIMgr::CQelUIMgr()
{
    m_ctlNames.reserve(100);
    m_effectNames.reserve(100);
    plat::math::MatrixIdentity(&m_projection);
    // The first manager keeps the services slot. The destructor clears it only if it still points
    // to this object, so a second manager cannot take it from the first.
    if (GetStateServices().ui == nullptr)
        GetStateServices().ui = this;
}

CQelUIMgr::~CQelUIMgr()
{
    if (GetStateServices().ui == this)
        GetStateServices().ui = nullptr;
    // Shutdown normally ran; a manager that was never shut down still frees its trees.
    Shutdown();
    for (IUIDialog* dialog : m_deferredDrops)
        delete dialog;
    m_deferredDrops.clear();
    // Each entry is the head of a sibling list, and deleting the head deletes the rest of that
    // list.
    for (Ctl2D::CCtlBase* list : m_unlinked)
        delete list;
    m_unlinked.clear();
    delete m_noticeDlg;
    m_noticeDlg = nullptr;
    delete m_playTimeDlg;
    m_playTimeDlg = nullptr;
    delete m_rankRewardDlg;
    m_rankRewardDlg = nullptr;
    delete m_passwordDlg;
    m_passwordDlg = nullptr;
    delete m_speakerDlg;
    m_speakerDlg = nullptr;
    delete m_spareEdit;
    m_spareEdit = nullptr;
    // The stack holds plain pointers; clearing it deletes no dialog.
    m_dialogs.clear();
    m_ctlNames.clear();
    m_effectNames.clear();
}

void CQelUIMgr::SetKeyFocus(Ctl2D::ICtlInput* input)
{
    Ctl2D::SetKeyFocus(input);
}

Ctl2D::ICtlInput* CQelUIMgr::GetKeyFocus() const
{
    return Ctl2D::GetKeyFocus();
}

void CQelUIMgr::SetMsgBoxFlag(bool set)
{
    Ctl2D::SetMsgBoxFlag(set);
}

bool CQelUIMgr::GetMsgBoxFlag() const
{
    return Ctl2D::GetMsgBoxFlag();
}

CQelUIMgr* CQelUIMgr::Get()
{
    // The cast is unchecked and relies on the registered manager being of this class.
    return static_cast<CQelUIMgr*>(IUIMgr::Get());
}

const char* CQelUIMgr::GetStateScreenPath(int state)
{
    if (state < 0 || state >= kStateScreenCount)
        return nullptr;
    return kStateScreens[state];
}

void CQelUIMgr::SetLayoutLoader(std::unique_ptr<IUILayoutLoader> loader)
{
    m_loader = std::move(loader);
}

void CQelUIMgr::ResetLayer(int)
{
}

void CQelUIMgr::ResetLayers()
{
    for (int i = 0; i < kLayerCount; ++i)
        ResetLayer(i);
}

void CQelUIMgr::Initialize()
{
    // A repeated call keeps the batch, the loader and the spare edit that exist, while the layers
    // below are always rebuilt.
    if (!m_batch && m_batchFactory) {
        m_batch = m_batchFactory();
        if (m_batch)
            Ctl2D::Set2DBatch(m_batch);
    }
    if (!m_loader)
        m_loader = MakeXmlLayoutLoader(this);
    if (!m_spareEdit)
        m_spareEdit = uictl::NewSpareEdit();

    int32_t width = 800;
    int32_t height = 600;
    Ctl2D::GetScreenSize(&width, &height);
    // Shown tips belong to their controls.
    if (m_layers[9])
        m_layers[9]->RemoveAllChildren();
    for (int i = 0; i < kLayerCount; ++i) {
        delete m_layers[i];
        // Layers 6, 8 and 9 cover the screen; the others keep an empty rectangle (a layer root is
        // never hit-tested itself).
        m_layers[i] = (i == 6 || i == 8 || i == 9) ? uictl::NewScreenLayerRoot(width, height) : uictl::NewLayerRoot();
    }
    // The old sub-layers went with the old layer 1.
    for (int i = 0; i < kLayerCount; ++i) {
        m_subLayers[i] = uictl::NewLayerRoot();
        m_layers[1]->AddChild(m_subLayers[i]);
    }
    // These backgrounds were children of the deleted layers, so the pointers must not survive
    // them.
    m_dialogBg = m_topBg = m_noticeBg = nullptr;
}

void CQelUIMgr::Shutdown()
{
    // Tips are detached first, since deleting the layer root would also delete controls that it
    // does not own.
    if (m_layers[9])
        m_layers[9]->RemoveAllChildren();
    for (int i = 0; i < kLayerCount; ++i) {
        delete m_layers[i];
        m_layers[i] = nullptr;
        m_subLayers[i] = nullptr;
    }
    m_dialogBg = m_topBg = m_noticeBg = nullptr;
    // The quit screen went with layer 15.
    CloseTopScreen();
    if (m_batch) {
        // The drawing code must let go of the batch before it is deleted, but a batch that someone
        // else has set since is left in place.
        if (Ctl2D::Get2DBatch() == m_batch)
            Ctl2D::Set2DBatch(nullptr);
        delete m_batch;
        m_batch = nullptr;
    }
}

// ---- Screens

void CQelUIMgr::DeleteLayerChildren(int layer)
{
    Ctl2D::CCtlBase* root = GetLayer(layer);
    if (!root)
        return;
    // Names go first, while the tree can still be read; a later lookup would otherwise return a
    // deleted control.
    ForgetNames(root->m_firstChild);
    // Outside a walk the children are deleted at once. Inside one, a caller further up the stack
    // may still be standing on one of them, so the list is only cut off here and EndWalk deletes
    // it.
    if (m_walkDepth == 0) {
        root->DeleteChildren();
        return;
    }
    // A layer root has no siblings: its children are the whole list after its first child.
    if (Ctl2D::CCtlBase* first = root->m_firstChild) {
        root->m_firstChild = nullptr;
        m_unlinked.push_back(first);
    }
}

// Returns false without touching the control when it is not a direct child of that sub-layer, so a
// stale pointer is harmless here. On true the control is gone, or will be when the walk ends, and
// the caller must not use it again.
bool CQelUIMgr::DeleteSubLayerChild(int index, Ctl2D::CCtlBase* control)
{
    Ctl2D::CCtlBase* layer = GetSubLayer(index);
    if (!layer || !control)
        return false;
    // Only pointers are compared until the control is found among the layer's children.
    Ctl2D::CCtlBase* child = layer->m_firstChild;
    while (child && child != control)
        child = child->m_nextSibling;
    if (!child)
        return false;
    control->RemoveFromParent();
    control->m_parent = nullptr;
    // Deleting a control deletes the siblings after it: it leaves its list alone.
    control->m_nextSibling = nullptr;
    // ForgetNames follows sibling links, so the link had to be cleared first or the names of the
    // remaining controls would be lost too.
    ForgetNames(control);
    if (m_walkDepth == 0)
        delete control;
    else
        m_unlinked.push_back(control);
    return true;
}

// Collects the addresses of the given control, its later siblings, everything below them and their
// effects, then erases each name that points to one of those. Going by address also catches a
// control registered under several names.
void CQelUIMgr::ForgetNames(Ctl2D::CCtlBase* first)
{
    if (!first)
        return;
    std::unordered_set<const void*> going;
    std::vector<Ctl2D::CCtlBase*> pending = {first};
    while (!pending.empty()) {
        Ctl2D::CCtlBase* c = pending.back();
        pending.pop_back();
        for (; c; c = c->m_nextSibling) {
            going.insert(c);
            for (size_t i = 0; i < c->GetEffectCount(); ++i)
                going.insert(c->GetEffect(i));
            // An explicit list of pending children replaces recursion, so deep trees do not use up
            // the call stack.
            if (c->m_firstChild)
                pending.push_back(c->m_firstChild);
        }
    }
    for (auto it = m_ctlNames.begin(); it != m_ctlNames.end();)
        it = going.count(it->second) ? m_ctlNames.erase(it) : std::next(it);
    for (auto it = m_effectNames.begin(); it != m_effectNames.end();)
        it = going.count(it->second) ? m_effectNames.erase(it) : std::next(it);
}

void CQelUIMgr::EndWalk()
{
    // Walks can nest: when an inner one ends, the depth drops from 2 to 1 and nothing is freed,
    // because the outer one may still use the parked controls.
    if (--m_walkDepth > 0)
        return;
    std::vector<Ctl2D::CCtlBase*> unlinked;
    // The list is swapped out first, so that a destructor which changes m_unlinked cannot disturb
    // the loop.
    unlinked.swap(m_unlinked);
    for (Ctl2D::CCtlBase* list : unlinked)
        delete list;
}

void CQelUIMgr::RaiseLayoutError(int line, const char* function, const char* path)
{
    // The box's text names no file: the log names the one that failed.
    if (CLogMgr* log = CLogMgr::Get()) {
        const std::string what = std::string("Fail to load layout ") + (path ? path : "");
        log->Write(LOG_ERROR, ".\\QelUIMgr", line, function, what.c_str());
    }
    // The message is passed as an argument to "%s", so a percent sign in it would not be read as a
    // format.
    ThrowQelException(".\\QelUIMgr", line, function, "%s",
                      "解析xml文件错误！\n请安装IE6.0或以上版本,  或者安装微软XML Parser(MSXML) 3.0的最新版本。");
}

void CQelUIMgr::CreateScreenFromXml(int layer, const char* path)
{
    if (layer < 0 || layer >= kLayerCount || !m_layers[layer])
        return;
    m_lastScreenLayer = layer;
    Ctl2D::CCtlBase* root = m_layers[layer];
    DeleteLayerChildren(layer);
    // The number changes whenever the dialog layer is emptied here, even for a null path, so a
    // caller that kept an older value can tell that its controls were replaced.
    if (layer == 6)
        ++m_dialogScreenGen;
    // The dim backgrounds are children of their layers: they went with the children.
    if (layer == 6)
        m_dialogBg = nullptr;
    else if (layer == 7)
        m_noticeBg = nullptr;
    else if (layer == 15)
        m_topBg = nullptr;
    if (layer == 1) {
        // The sub-layers are children of layer 1.
        for (Ctl2D::CCtlBase*& sub : m_subLayers)
            sub = nullptr;
    }
    // A null path is a plain clear: the layer stays empty, the picture folder is unchanged and no
    // Escape catcher is added.
    if (!path)
        return;
    // Must come before the load, because controls look up their pictures under this folder;
    // "Room\\QelRoom.xml" sets "Room\\". It stays set afterwards.
    Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(path));
    if (!m_loader || !m_loader->LoadScreen(root, path))
        RaiseLayoutError(784, "CQelUIMgr::CreateScreenFromXml", path);
    // The dialog layer has one too: a dialog that disables the state's screen disables that
    // screen's catcher with it, and Escape would never reach the dialog.
    if ((layer >= 1 && layer <= 3) || layer == 6)
        uictl::NewEscCatcher(root, Ctl2D::MakeDelegate(this, &CQelUIMgr::OnEscapeKey));
}

// Adds to the given parent and clears nothing, unlike CreateScreenFromXml; the current picture
// folder still moves to the new layout's.
void CQelUIMgr::CreateWindowFromXml(Ctl2D::CCtlBase* parent, const char* path)
{
    if (!path)
        return;
    Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(path));
    if (!m_loader || !m_loader->LoadWindow(parent, path))
        RaiseLayoutError(806, "CQelUIMgr::CreateWindowFromXml", path);
}

void CQelUIMgr::CreatePopMenu(const char* path)
{
    Ctl2D::CCtlBase* layer = m_layers[8];
    if (!layer)
        return;
    DeleteLayerChildren(8);
    // HidePopMenu only hides the layer, so it has to be shown again for the new menu. This happens
    // even for a null path.
    layer->SetVisible(true);
    layer->SetEnable(true);
    if (!path)
        return;
    Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(path));
    if (!m_loader || !m_loader->LoadScreen(layer, path))
        RaiseLayoutError(706, "CQelUIMgr::CreatePopMenu", path);
    layer->SetDepth(8000);
}

void CQelUIMgr::HidePopMenu()
{
    if (m_layers[8])
        m_layers[8]->SetVisible(false);
}

// A number outside the table is ignored and the screen already loaded stays as it is.
void CQelUIMgr::LoadStateScreen(int state)
{
    // Only the table's numbers name a screen.
    if (const char* path = GetStateScreenPath(state))
        LoadScreen(path);
}

void CQelUIMgr::LoadScreen(const char* path)
{
    CreateScreenFromXml(3, path);
    // Depth follows the layer number times 1000: layer 3 gets 3000, just as the pop menus get 8000
    // and the overlay 10000.
    if (m_layers[3])
        m_layers[3]->SetDepth(3000);
}

void CQelUIMgr::LoadBackScreen(const char* path)
{
    CreateScreenFromXml(0, path);
    if (m_layers[0])
        m_layers[0]->SetDepth(0);
}

void CQelUIMgr::LoadOverlayScreen(const char* path)
{
    CreateScreenFromXml(10, path);
    if (m_layers[10])
        m_layers[10]->SetDepth(10000);
}

void CQelUIMgr::ClearScreen()
{
    DeleteLayerChildren(3);
}

void CQelUIMgr::ClearBackScreen()
{
    DeleteLayerChildren(0);
}

void CQelUIMgr::ClearLayer2()
{
    DeleteLayerChildren(2);
}

void CQelUIMgr::EnableScreen(bool enable)
{
    if (m_layers[3])
        m_layers[3]->SetEnable(enable);
}

bool CQelUIMgr::ScreenAlready(bool enabled) const
{
    // True when the screen is already in the asked state: for enabled = true, a screen that is not
    // disabled compares false with true and gives true. Without a layer the answer is false.
    return m_layers[3] && m_layers[3]->IsDisabled() != enabled;
}

void CQelUIMgr::EnableActiveWindow(bool enable)
{
    // Acts on the dialog layer if it holds a control, otherwise on the state's screen.
    if (Ctl2D::CCtlBase* window = m_layers[GetDialogLayer()])
        window->SetEnable(enable);
}

void CQelUIMgr::ShowScreen(bool show)
{
    if (m_layers[3])
        m_layers[3]->SetVisible(show);
}

void CQelUIMgr::EnableDialogScreen(bool enable)
{
    if (m_layers[6])
        m_layers[6]->SetEnable(enable);
}

int32_t CQelUIMgr::GetDialogLayer() const
{
    // Any child counts, even a hidden or disabled one, so this can differ from GetTopModalLayer,
    // which skips such layers.
    return HasChild(m_layers[6]) ? 6 : 3;
}

bool CQelUIMgr::IsDialogOpen() const
{
    return HasChild(m_layers[6]) || HasChild(m_layers[7]);
}

void CQelUIMgr::ShowDialogBackground(bool show)
{
    // The pointer is null until a background exists and again after the dialog layer is reloaded,
    // in which case the call does nothing.
    if (m_dialogBg)
        m_dialogBg->SetVisible(show);
}

void CQelUIMgr::ShowNoticeBackground(bool show)
{
    if (m_noticeBg)
        m_noticeBg->SetVisible(show);
}

void CQelUIMgr::ShowDlgBackdrop(bool show)
{
    if (m_dialogBg)
        m_dialogBg->SetVisible(show);
}

Ctl2D::CCtlBase* CQelUIMgr::GetLayer(int index) const
{
    return index >= 0 && index < kLayerCount ? m_layers[index] : nullptr;
}

Ctl2D::CCtlBase* CQelUIMgr::GetSubLayer(int index) const
{
    return index >= 0 && index < kLayerCount ? m_subLayers[index] : nullptr;
}

// Puts order[0] first in the child list. If the order starts 2, 0, 1, the loop adds 1, then 0,
// then 2, and the list reads 2, 0, 1. The array must hold kLayerCount numbers, and a sub-layer not
// named in it stays detached.
void CQelUIMgr::SetSubLayerOrder(const int order[16])
{
    Ctl2D::CCtlBase* layer = m_layers[1];
    if (!layer || !order)
        return;
    // Rebuilt from the back: AddChild puts each new child first.
    layer->RemoveAllChildren();
    bool used[kLayerCount] = {};
    for (int i = kLayerCount - 1; i >= 0; --i) {
        const int index = order[i];
        // A repeated number counts once, at its last position in the array, because the loop runs
        // backwards; adding the same sub-layer twice would corrupt the list.
        if (index < 0 || index >= kLayerCount || !m_subLayers[index] || used[index])
            continue;
        used[index] = true;
        m_subLayers[index]->m_nextSibling = nullptr;
        layer->AddChild(m_subLayers[index]);
    }
}

void CQelUIMgr::AddToLayer(const int& layer, Ctl2D::CCtlBase* control)
{
    if (layer >= 0 && layer < kLayerCount && control && m_layers[layer])
        m_layers[layer]->AddChild(control);
}

// ---- Tips

void CQelUIMgr::ShowTip(float x, float y, Ctl2D::CCtlBase* tip)
{
    if (!tip || !m_layers[9])
        return;
    tip->m_x = x;
    tip->m_y = y;
    // A tip already listed further down would link the list into a ring: it moves to the front.
    if (tip->m_parent == m_layers[9] && m_layers[9]->m_firstChild != tip) {
        // Finds the control before the tip and links past it: A, B, tip, C becomes A, B, C, and
        // AddChild then puts the tip in front.
        for (Ctl2D::CCtlBase* c = m_layers[9]->m_firstChild; c; c = c->m_nextSibling) {
            if (c->m_nextSibling == tip) {
                c->m_nextSibling = tip->m_nextSibling;
                tip->m_nextSibling = nullptr;
                break;
            }
        }
    }
    m_layers[9]->AddChild(tip);
    m_layers[9]->SetDepth(9000);
}

void CQelUIMgr::HideTips()
{
    // Only detaches the tips; their owners can show them again.
    if (m_layers[9])
        m_layers[9]->RemoveAllChildren();
}

// ---- Names

template <class T>
T* CQelUIMgr::LookUp(std::unordered_map<std::string, T*>& table, const char* name)
{
    // An absent name is remembered with no value, as the tables always did.
    return table[name ? name : ""];
}

Ctl2D::CCtlBase* CQelUIMgr::FindCtlF(const char* format, ...)
{
    if (!format)
        return nullptr;
    char name[kFindNameLimit + 1];
    va_list args;
    va_start(args, format);
    // Output longer than the limit is cut and still terminated, so an overlong name is looked up
    // in its shortened form. A negative result means that formatting failed.
    const int n = vsnprintf(name, sizeof(name), format, args);
    va_end(args);
    if (n < 0)
        return nullptr;
    return FindCtl(name);
}

namespace {
// The name followed by the number in decimal, cut to the name limit; the name is an argument,
// never a format.
std::string IndexedName(const char* name, int number)
{
    char full[CQelUIMgr::kFindNameLimit + 1];
    // "Btn" with 3 gives "Btn3"; a null name leaves just the number.
    snprintf(full, sizeof(full), "%s%d", name ? name : "", number);
    return full;
}
} // namespace

Ctl2D::CCtlBase* CQelUIMgr::FindCtlIndexed(const char* name, int number)
{
    return FindCtl(IndexedName(name, number).c_str());
}

Ctl2D::CCtlBase* CQelUIMgr::FindCtl(const char* name)
{
    return LookUp(m_ctlNames, name);
}

Ctl2D::CEftBase* CQelUIMgr::FindEffectIndexed(const char* name, int number)
{
    return FindEffect(IndexedName(name, number).c_str());
}

Ctl2D::CEftBase* CQelUIMgr::FindEffect(const char* name)
{
    return LookUp(m_effectNames, name);
}

void CQelUIMgr::RegisterCtl(const char* name, Ctl2D::CCtlBase* control)
{
    // A name registered again points to the newer control. When the older one is deleted later,
    // ForgetNames compares addresses and so keeps the new entry.
    m_ctlNames[name ? name : ""] = control;
}

void CQelUIMgr::RegisterEffect(const char* name, Ctl2D::CEftBase* effect)
{
    m_effectNames[name ? name : ""] = effect;
}

// Searches without adding, whereas FindCtl leaves an empty entry behind for each unknown name.
Ctl2D::CCtlBase* CQelUIMgr::FindRegisteredCtl(const char* name)
{
    auto it = m_ctlNames.find(name ? name : "");
    return it == m_ctlNames.end() ? nullptr : it->second;
}

void CQelUIMgr::UnregisterCtl(const char* name)
{
    m_ctlNames.erase(name ? name : "");
}

void CQelUIMgr::ClearNames()
{
    // Drops only the names; the controls and effects stay alive in their layers.
    m_ctlNames.clear();
    m_effectNames.clear();
}

// ---- Dialog stack and Escape

void CQelUIMgr::PushDialog(IUIDialog* dialog)
{
    m_dialogs.push_back(dialog);
}

void CQelUIMgr::PopDialog()
{
    if (!m_dialogs.empty())
        m_dialogs.pop_back();
}

// Searches from the top and removes a single entry: with A, B, A on the stack, removing A leaves
// A, B. The dialog itself is not deleted.
void CQelUIMgr::RemoveDialog(IUIDialog* dialog)
{
    for (auto it = m_dialogs.end(); it != m_dialogs.begin();) {
        --it;
        if (*it == dialog) {
            m_dialogs.erase(it);
            return;
        }
    }
}

// Goes from the highest layer down to 3 and returns the first that has children, is visible and is
// enabled. With a dialog in 6 over the screen in 3 it gives 6; once layer 6 is disabled it gives
// 3. Layers 0 to 2 are not considered, and 0 means that none qualified.
int CQelUIMgr::GetTopModalLayer() const
{
    for (int n = kLayerCount - 1; n >= 3; --n) {
        const Ctl2D::CCtlBase* layer = m_layers[n];
        if (!HasChild(layer) || !layer->IsVisible() || layer->IsDisabled())
            continue;
        // The chat keeps its pop menus loaded (and the layer shown) while every menu is hidden:
        // that layer is up only while one of its menus shows, else Escape with a dialog open
        // would leave the screen instead of closing the dialog.
        if (n == kPopMenuLayer && !HasVisibleChild(layer))
            continue;
        return n;
    }
    return 0;
}

void CQelUIMgr::OnEscapeKey(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (key != kKeyEscape)
        return;
    // Several layers can hold an Escape catcher, so one key press may arrive here more than once
    // in a walk. Only the first call acts; otherwise one press could close a dialog and then also
    // leave the screen beneath it.
    if (m_walkDepth > 0) {
        if (m_escapeAnswered)
            return;
        m_escapeAnswered = true;
    }
    switch (GetTopModalLayer()) {
    case 6:
        // PushDialog accepts null, so the top entry is checked before use.
        if (!m_dialogs.empty() && m_dialogs.back())
            m_dialogs.back()->OnEscape();
        break;
    case 14:
        if (m_passwordDlg)
            m_passwordDlg->OnEscape();
        break;
    // A notice on top swallows Escape: neither a dialog nor the state hears of it.
    case 7:
        break;
    default:
        // Any other result, including 0 for no layer, is treated as leaving the current screen,
        // and the state decides what that means.
        if (CStateMgr* states = CStateMgr::Get())
            if (IState* state = states->GetCurrentState())
                state->OnBack();
        break;
    }
}
