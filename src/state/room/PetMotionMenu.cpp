/*
 * Runs the companion motion popup from building it to turning a click back into a motion. Build
 * must succeed first, because it looks up the controls that the other methods reach through the
 * cached pointers. Open then refills the group list, ChosenGroup reads the selected row, and
 * ShowGroup takes that row number and labels the buttons with the learned motions. A button keeps
 * no motion index, only its text, so a clicked button is resolved by passing ButtonLabel's text to
 * IndexOfLabel.
 */
#include "state/room/PetMotionMenu.h"

#include <memory>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPetMotions.h"
#include "state/room/RoomPopMenuBuild.h"

namespace petmotionmenu {

constexpr const char* kGroupNames[CPetMotionMenu::kGroups] = {"单体动作", "交互动作"};

Ctl2D::CCtlComboButton* Group(Ctl2D::CCtlBase* c)
{
    return dynamic_cast<Ctl2D::CCtlComboButton*>(c);
}

// Hands the delegate to the control's event, or deletes it when there is no control to take it.
void Bind(Ctl2D::CCtlBase* c, int event, Ctl2D::CDelegate* d)
{
    // Owned from the start, so a failed cast deletes the delegate on return; release() runs only
    // when the control takes it.
    std::unique_ptr<Ctl2D::CDelegate> owned(d);
    if (auto* input = dynamic_cast<Ctl2D::ICtlInput*>(c); input && owned)
        input->AddHandler(event, owned.release());
}

} // namespace petmotionmenu

bool CPetMotionMenu::Build(Ctl2D::CDelegate* onGroup)
{
    using namespace petmotionmenu;
    // Taken over before anything can fail, so the early return below deletes the delegate.
    std::unique_ptr<Ctl2D::CDelegate> pending(onGroup);
    // Cleared before building, so a failed build leaves null controls instead of pointers from the
    // previous menu.
    m_window = m_panel = m_groups = m_row = m_buttons = nullptr;
    m_buttonsBound = false;
    if (!roompopmenus::BuildPopMenu(kLayout, "CPetMotionMenu::Build"))
        return false;
    m_window = lobbyui::Find("Pop_Menu");
    m_panel = lobbyui::Find("dongzuoxuanze");
    m_groups = lobbyui::Find("dongzuobody");
    m_row = lobbyui::Find("combo");
    m_buttons = lobbyui::Find("Pop_Button");
    Bind(m_groups, Ctl2D::kOnClick, pending.release());
    for (Ctl2D::CCtlBase* c : {m_panel, m_row, m_window, m_buttons})
        lobbyui::Show(c, false);
    return true;
}

void CPetMotionMenu::Open()
{
    if (m_window) {
        m_window->MoveToCursor();
        lobbyui::Show(m_window, true);
        lobbyui::Enable(m_window, true);
    }
    lobbyui::Show(m_panel, true);
    lobbyui::Show(m_groups, true);
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_groups)) {
        // Emptied on each opening, otherwise the two rows would pile up. Insertion order matters:
        // the row number is the group number ShowGroup expects.
        list->DeleteAllItems();
        for (const char* name : petmotionmenu::kGroupNames) {
            const int32_t row = list->InsertItem(name, 0);
            if (row >= 0)
                list->SetItemFont(row, 0, true);
        }
    }
}

int CPetMotionMenu::ChosenGroup() const
{
    const auto* list = dynamic_cast<const Ctl2D::CCtlReportList*>(m_groups);
    return list ? list->GetCurSel() : -1;
}

int CPetMotionMenu::ShowGroup(int group, const CPetInfo& pet, Ctl2D::CDelegate* onButton)
{
    using namespace petmotionmenu;
    // When the buttons are already bound, this deletes the new delegate on return and the first
    // one stays in use.
    std::unique_ptr<Ctl2D::CDelegate> pending(onButton);
    lobbyui::Show(m_row, true);
    lobbyui::Show(m_window, true);
    lobbyui::Show(m_buttons, true);
    // Bound once per menu: a second group choice must not make one click send twice.
    if (!m_buttonsBound && m_buttons) {
        Bind(m_buttons, Ctl2D::kOnChildClick, pending.release());
        m_buttonsBound = true;
    }
    Ctl2D::CCtlComboButton* buttons = Group(m_buttons);
    // Clears old labels first, since the loop below writes only as many buttons as the group has
    // motions.
    for (int i = 0; buttons && i < kButtons; ++i)
        if (Ctl2D::CCtlButton* b = buttons->GetChild(i)) {
            b->m_pushed = 0;
            b->SetText("");
        }
    const int family = roompetmotions::FamilyOf(pet.m_kind);
    const uint32_t learned = LearnedMask(pet);
    int shown = 0;
    // A group of -1, which ChosenGroup gives when there is no list, or a negative family skips the
    // loop, so no button is labelled and 0 is returned.
    for (int index = 0; family >= 0 && (group == 0 || group == 1) && index < roompetmotions::kMotions; ++index) {
        // Bit `index` of the mask means that motion is learned. With mask 0b1011 and only motion 1
        // an interaction, group 0 puts motions 0 and 3 on buttons 0 and 1, so button position and
        // motion index differ.
        if (roompetmotions::IsInteraction(family, index) != (group == 1) || !((learned >> index) & 1u))
            continue;
        if (Ctl2D::CCtlButton* b = buttons ? buttons->GetChild(shown) : nullptr)
            b->SetText(roompetmotions::MotionName(family, index));
        ++shown;
    }
    if (buttons)
        buttons->SetActiveCount(shown);
    return shown;
}

const char* CPetMotionMenu::ButtonLabel(int index) const
{
    const Ctl2D::CCtlComboButton* buttons = petmotionmenu::Group(m_buttons);
    const Ctl2D::CCtlButton* b = buttons ? buttons->GetChild(index) : nullptr;
    return b ? b->GetText().c_str() : "";
}

void CPetMotionMenu::Hide()
{
    lobbyui::Show(m_window, false);
}

bool CPetMotionMenu::IsOpen() const
{
    return m_window && m_window->IsVisible();
}

int CPetMotionMenu::IndexOfLabel(int32_t species, const char* label)
{
    // Species 1000120 reads its own column, every other the second family's.
    return roompetmotions::IndexOfName(species == roompetmotions::kFirstSpecies ? 0 : 1, label);
}

uint32_t CPetMotionMenu::LearnedMask(const CPetInfo& pet)
{
    // Converted to unsigned so that ShowGroup's right shifts bring in zeros even when the top bit
    // is set.
    return uint32_t(pet.m_value3);
}
