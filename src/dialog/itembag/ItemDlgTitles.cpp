// The title chooser: a title card's list of titles, the rows the player has unlocked selectable
// and the others grey, and the row count its confirm reads back.
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemBagTexts.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/itembag/ItemTitleUnlock.h"
#include "system/base/LogMgr.h"
#include "ui/IconTableLookup.h"

using namespace itembag;

namespace item_dlg_titles {
constexpr uint32_t kLockedColour = 0xFF808080;

// One row of a chooser list: the title and the condition that unlocks it.
struct STitleRow {
    const char* title;
    const char* condition;
};

// Appends a row: the title in the column's font and colour, the condition as the row's key,
// grey and not selectable from `unlocked` on.
void AddTitleRow(Ctl2D::CCtlReportList& list, const STitleRow& row, int index, int unlocked)
{
    // The new row's cell takes the first column's font and colour.
    const int32_t at = list.InsertItem(row.title, 0);
    if (at < 0)
        return;
    list.SetRowKey(at, row.condition);
    const bool open = index < unlocked;
    list.SetRowEnabled(at, open);
    if (!open)
        list.SetItemColor(at, 0, kLockedColour);
}
} // namespace item_dlg_titles
using namespace item_dlg_titles;

void CItemDlg::OpenTitleChooser(int32_t itemId)
{
    const CPlayerInfo* own = OwnRecord();
    std::vector<STitleRow> rows;
    int unlocked = 0;
    if (const STitleCard* card = FindTitleCard(static_cast<uint32_t>(itemId))) {
        for (size_t j = 0; j < card->count && j < card->titles->count; ++j)
            rows.push_back({card->titles->names[j], card->conditions[j]});
        if (own)
            unlocked = BuiltInTitleUnlockCount(itemId, *own);
        SetTitleGroupCount(TitleGroupOf(itemId), unlocked);
    } else {
        const STitleHolder holder = TitleHolderOf(own);
        const STitleHolder* player = &holder;
        const CIconTableLookup lookup(player, itemId);
        const STitleEntry* entries = lookup.GetRows();
        if (!entries) {
            Log(LOG_WARNING, __LINE__, "CItemDlg::OpenTitleChooser", "item " + std::to_string(itemId) + " has no titles");
            return;
        }
        for (const STitleEntry* e = entries; e->threshold != -1; ++e)
            rows.push_back({e->name, e->description});
        // The confirm asks the lookup again: no group count.
        unlocked = lookup.GetLevel();
    }
    m_selItemId = itemId;
    OpenSubWindow(m_pWinItemMain, m_pWinChooseChenghao);
    EnableCtl(m_pWinChooseChenghao, true); // creating left it disabled
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_pChooseChenghaolist);
    if (!list)
        return;
    list->DeleteAllItems();
    for (size_t j = 0; j < rows.size(); ++j)
        AddTitleRow(*list, rows[j], static_cast<int>(j), unlocked);
    list->UpdateScrollRange();
}

int CItemDlg::TitleRowCount() const
{
    if (const int group = TitleGroupOf(m_selItemId))
        return TitleGroupCount(group);
    const STitleHolder holder = TitleHolderOf(OwnRecord());
    const STitleHolder* player = &holder;
    const int32_t table = m_selItemId;
    return CIconTableLookup(player, table).GetLevel();
}
