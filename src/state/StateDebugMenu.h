#pragma once
// State 29, the developer menu: five entries chosen with the arrow keys and Enter, each leading
// to another state (login, avatar preview, nothing, chart test, scene viewer). An arrow control
// of the layout marks the chosen entry by becoming its child.
#include <cstdint>

#include "state/StateBase.h"

namespace Ctl2D {
class CCtlBase;
}

class CStateDebugMenu : public IState {
public:
    static constexpr const char* kLayout = "Datas\\UI\\dbgmenu.xml";
    static constexpr int32_t kEntryCount = 5;
    // DirectInput key codes.
    static constexpr uint32_t kKeyUp = 0xC8;
    static constexpr uint32_t kKeyDown = 0xD0;
    static constexpr uint32_t kKeyEnter = 28;

    // The layout name of an entry's control (null outside 0 to 4).
    static const char* GetEntryName(int32_t entry);
    // The state an entry leads to; 0 for the entry that leads nowhere.
    static int GetEntryState(int32_t entry);

    void Initialize() override;
    // Carries out the chosen entry; the state then stays idle until the manager replaces it.
    void UnloadPicFolders() override;
    void MainStep() override;
    void Render() override {}
    void RenderOverlay() override {}

    int32_t GetSelected() const { return m_selected; }
    Ctl2D::CCtlBase* GetArrow() const { return m_arrow; }

private:
    // Makes the arrow a child of the selected entry's control.
    void PlaceArrow();

    int32_t m_selected = 0;
    Ctl2D::CCtlBase* m_arrow = nullptr;
    // Enter chose the entry: only a chosen entry is carried out when the state leaves.
    bool m_chosen = false;
};
