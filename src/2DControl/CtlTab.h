#pragma once
// Turns check boxes and windows of a layout into tabs (layout node Tab): the check box
// "<tab>Check<i>" selects the window "<tab>Window<i>", for i = 0..19 with gaps allowed. The tab
// binds to them by name in its first frame and draws nothing of its own. A tab button's on
// state is kept here per index and set on the check box too (its checked byte and pushed look
// together), so exactly the selected tab's button looks pressed.
#include <cstdint>

#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlTab : public CCtlStatic {
public:
    static constexpr int32_t kMaxTabs = 20;

    CCtlTab() = default;
    ~CCtlTab() override = default;

    bool Create(const SRectI* rect, CCtlBase* parent) { return CCtlStatic::Create(nullptr, rect, parent, -1); }
    // Binds the check boxes and windows; a check box without its window is a layout error.
    void Initialize();
    bool SelectTab(int32_t index);
    // The lowest checked tab, 20 when none.
    int32_t GetCurSel() const;
    void HideAllPages();
    void OnTabClick(int32_t code, ICtlInput* source, uintptr_t value);
    int32_t GetTabCount() const { return m_tabCount; }
    bool IsChecked(int32_t index) const { return index >= 0 && index < kMaxTabs && m_checked[index]; }
    CCtlBase* GetPage(int32_t index) const { return index >= 0 && index < kMaxTabs ? m_pages[index] : nullptr; }

    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

private:
    // Index is below kMaxTabs.
    void SetButtonOn(int32_t index, bool on);

    CCtlBase* m_pages[kMaxTabs] = {};
    CCtlBase* m_buttons[kMaxTabs] = {};
    uint8_t m_checked[kMaxTabs] = {};
    int32_t m_tabCount = 0;
    uint8_t m_bound = 0;
};

} // namespace Ctl2D
