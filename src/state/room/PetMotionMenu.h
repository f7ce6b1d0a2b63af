#pragma once
// The companion motion menu (`Room\motionpop.xml`): the two group rows "单体动作" and "交互动作"
// in `dongzuobody`, and for the chosen group a button (`Pop_Button`, 20 of them) for each motion
// the companion has learned. Shared by the rooms that offer it (the waiting room and the match
// room); the owning state decides when it opens and what a chosen button sends.
#include <cstdint>

class CPetInfo;

namespace Ctl2D {
class CCtlBase;
class CDelegate;
} // namespace Ctl2D

class CPetMotionMenu {
public:
    static constexpr const char* kLayout = "Room\\motionpop.xml";
    static constexpr int kButtons = 20;
    static constexpr int kGroups = 2; // row 0 single motions, row 1 interaction motions

    // Builds the menu anew from its layout (with `Datas\UI.bin`), looks its controls up, gives the
    // group list `onGroup` (its click) and hides the motion panel, the button row, the menu and
    // the buttons. A new menu binds its buttons again (once). False when the layout cannot be
    // built (logged); the delegates not handed to a control are deleted.
    bool Build(Ctl2D::CDelegate* onGroup);
    // At the mouse, shown and enabled, with the group list and its two rows in bold.
    void Open();
    // The group row the list has chosen (-1 for none).
    int ChosenGroup() const;
    // Shows the button row and the buttons; binds `onButton` to their clicks once per menu
    // (deleted otherwise); clears all 20 buttons, then labels the next button with each motion
    // of the group that the companion has learned. Returns how many buttons show.
    int ShowGroup(int group, const CPetInfo& pet, Ctl2D::CDelegate* onButton);
    // The label of button `index` ("" for none).
    const char* ButtonLabel(int index) const;
    void Hide();

    // The motion index a button's label names for a species: the first index of the species'
    // column with that name, kMotions (12) when none has it.
    static int IndexOfLabel(int32_t species, const char* label);
    // The companion's learned-motion mask.
    static uint32_t LearnedMask(const CPetInfo& pet);

    Ctl2D::CCtlBase* GetWindow() const { return m_window; }
    Ctl2D::CCtlBase* GetGroupList() const { return m_groups; }
    Ctl2D::CCtlBase* GetButtons() const { return m_buttons; }
    bool IsOpen() const;

private:
    Ctl2D::CCtlBase* m_window = nullptr;  // Pop_Menu
    Ctl2D::CCtlBase* m_panel = nullptr;   // dongzuoxuanze
    Ctl2D::CCtlBase* m_groups = nullptr;  // dongzuobody
    Ctl2D::CCtlBase* m_row = nullptr;     // combo
    Ctl2D::CCtlBase* m_buttons = nullptr; // Pop_Button
    bool m_buttonsBound = false;
};
