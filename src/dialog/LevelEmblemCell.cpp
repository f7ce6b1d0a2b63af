/*
 * Writes a picture or a text into one cell of a player list. A level is shown in exactly one of
 * the two forms, and each path clears the other.
 */
#include "dialog/LevelEmblemCell.h"

#include <cstdio>

#include "2DControl/lists/CtlReportList.h"
#include "system/render/UIPicMgr.h"

namespace {
constexpr uint16_t kNoLevel = 65535;
}

void SetCellPicture(Ctl2D::CCtlReportList* list, int row, int column, const STexRect& pic)
{
    if (list)
        list->SetItemPics(row, column, pic.handle, pic.left, pic.top, pic.right, pic.bottom, pic.rectFlag != 0);
}

namespace {
// The text in the column's font and colour.
void SetLevelText(Ctl2D::CCtlReportList* list, int row, int column, const char* text)
{
    // A column outside the list's table has no font or colour to borrow, so the text then goes in
    // without them.
    const auto& columns = list->GetColumns();
    if (column >= 0 && size_t(column) < columns.size())
        list->SetItemText(row, column, text, &columns[size_t(column)].font, columns[size_t(column)].colour);
    else
        list->SetItemText(row, column, text);
}
} // namespace

void ShowLevelEmblem(uint16_t level, int row, int column, Ctl2D::CCtlReportList* list)
{
    if (!list)
        return;
    // A row filled again (a player whose level changed) keeps neither the other form's text
    // nor its picture.
    if (level >= 191 && level <= 195) {
        char name[48];
        std::snprintf(name, sizeof name, "levelEmblem\\level_pic%d.an", int(level));
        CUIPicMgr* pics = CUIPicMgr::Get();
        // Without a picture manager the cell gets an empty picture and, below, an empty text.
        SetCellPicture(list, row, column, pics ? pics->GetPic(name) : STexRect{});
        SetLevelText(list, row, column, "");
        return;
    }
    char text[16] = {};
    // Tested before the 196 branch, which 65535 would also meet and show as "S65340". Otherwise
    // 190 gives "190" and 196 gives "S1".
    if (level == kNoLevel)
        std::snprintf(text, sizeof text, "???");
    else if (level >= 196)
        std::snprintf(text, sizeof text, "S%d", level - 195);
    else
        std::snprintf(text, sizeof text, "%d", int(level));
    SetCellPicture(list, row, column, STexRect{});
    SetLevelText(list, row, column, text);
}
