/*
 * Fills a report list from the shared recent-name list and copies a picked row back into an edit
 * box. Controls are looked up by name on each call, so nothing is kept between filling and
 * picking.
 */
#include "dialog/FriendNamePicker.h"

#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "system/services/RecentNameList.h"

void FillFriendNames(const char* listName, uint32_t colour)
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl(listName));
    if (!list)
        return;
    // Emptied before the name list is looked up, so without that list the control shows no old
    // rows.
    list->DeleteAllItems();
    list->UpdateScrollRange();
    const CRecentNameList* names = CRecentNameList::Get();
    if (!names)
        return;
    const uint32_t font = 1;
    for (const std::string& name : names->m_vNames) {
        const int32_t row = list->InsertItemWithColors(list->GetRowCount(), "");
        if (row >= 0)
            list->SetItemText(row, 0, name.c_str(), &font, colour);
    }
}

void PickFriendName(const char* listName, const char* editName, const char* listWindow)
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl(listName));
    // -1 also stands for a missing list, so the row test below keeps the null pointer from being
    // used.
    const int32_t row = list ? list->GetCurSel() : -1;
    std::string name;
    if (row < 0 || !list->GetItemText(row, 0, name))
        return;
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(editName)))
        if (Ctl2D::CEditText* engine = edit->GetEngine())
            engine->SetTextNoNotify(name.c_str());
    ShowCtl(FindDlgCtl(listWindow), false);
}
