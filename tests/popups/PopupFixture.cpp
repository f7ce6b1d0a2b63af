/*
 * Reaches controls by name for the tests: one helper raises a list's row-click handlers with no
 * mouse event, the other reads text back from edits and labels.
 */
#include "PopupFixture.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlListCtrl.h"

namespace popuptest {

void PopupFixture::ClickRow(const char* name, int row)
{
    auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(fx.Ctl(name));
    ASSERT_NE(list, nullptr) << name;
    list->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)),
                                static_cast<uintptr_t>(row));
}

std::string PopupFixture::Text(const char* name)
{
    Ctl2D::CCtlBase* c = fx.Ctl(name);
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(c))
        return edit->GetText();
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(c))
        return label->GetText();
    // Reached for other control types and for null, which fails both casts.
    return "<none>";
}

} // namespace popuptest
