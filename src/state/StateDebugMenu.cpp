/*
 * Moves a selection through the menu entries and, on Enter, leaves for the chosen state. MainStep
 * changes the selection and has PlaceArrow move the marker; Enter sets the leaving phase, and the
 * base's next Update calls UnloadPicFolders, which asks the state manager for the change.
 */
#include "state/StateDebugMenu.h"

#include "2DControl/CtlBase.h"
#include "state/DeveloperStates.h"
#include "state/StateMgr.h"
#include "system/files/Package.h"
#include "system/input/InputMgr.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr const char* kEntryNames[CStateDebugMenu::kEntryCount] = {"game", "avatar", "scene", "sound", "effect"};
// Indexed like kEntryNames: entry 1, "avatar", leads to kStateAvatarView, and 0 stands for no
// target.
constexpr int kEntryStates[CStateDebugMenu::kEntryCount] = {CStateMgr::kStateLogin, kStateAvatarView, 0, kStateNote,
                                                             kStateSceneView};

bool Pressed(IInputMgr* input, uint32_t code)
{
    return input && input->IsKeyPressed(code);
}

} // namespace

const char* CStateDebugMenu::GetEntryName(int32_t entry)
{
    return entry >= 0 && entry < kEntryCount ? kEntryNames[entry] : nullptr;
}

int CStateDebugMenu::GetEntryState(int32_t entry)
{
    return entry >= 0 && entry < kEntryCount ? kEntryStates[entry] : 0;
}

void CStateDebugMenu::Initialize()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // Layouts are read from the UI package, as every screen's.
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    m_arrow = ui->FindCtl("arrow");
    PlaceArrow();
}

void CStateDebugMenu::PlaceArrow()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* entry = ui ? ui->FindCtl(GetEntryName(m_selected)) : nullptr;
    // A layout without the arrow or the entry leaves the arrow where it is.
    if (!m_arrow || !entry || entry == m_arrow)
        return;
    // Detached first, so that the arrow is never a child of two entries.
    m_arrow->RemoveFromParent();
    entry->AddChild(m_arrow);
}

void CStateDebugMenu::MainStep()
{
    IInputMgr* input = IInputMgr::Get();
    const int32_t before = m_selected;
    // The selection stops at both ends without wrapping. From entry 2, Up and Down in one frame
    // cancel out, and the arrow is not moved.
    if (Pressed(input, kKeyUp) && m_selected > 0)
        --m_selected;
    if (Pressed(input, kKeyDown) && m_selected < kEntryCount - 1)
        ++m_selected;
    if (m_selected != before)
        PlaceArrow();
    if (Pressed(input, kKeyEnter)) {
        m_chosen = true;
        SetPhase(PHASE_LEAVING);
    }
}

void CStateDebugMenu::UnloadPicFolders()
{
    const int target = GetEntryState(m_selected);
    if (!m_chosen || target == 0)
        return;
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->ChangeState(target);
}
