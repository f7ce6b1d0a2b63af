// The family centre's pictures and list cells: a picture by name with "empty.an" for a number
// the pictures do not cover, report list cells in their column's colour, and level texts.
#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"

namespace familycenter {

namespace {
// The picture's frames; "empty.an" (logged) for a name without a picture.
std::vector<STexRect> FramesOrEmpty(const std::string& name)
{
    std::vector<STexRect> frames = lobbyui::Frames(name.c_str());
    if (!frames.empty())
        return frames;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateFamilyCenter::kSource, __LINE__, "CStateFamilyCenter",
                   ("no picture " + name + ": empty.an shown").c_str());
    return lobbyui::Frames(kEmptyPicture);
}
} // namespace

void SetPicture(Ctl2D::CCtlBase* control, const std::string& name)
{
    if (control)
        lobbyui::SetFrames(control, FramesOrEmpty(name));
}

void SetCell(Ctl2D::CCtlReportList* list, int row, int column, const std::string& text, uint32_t colour)
{
    if (!list || column < 0)
        return;
    const auto& columns = list->GetColumns();
    if (!colour && size_t(column) < columns.size())
        colour = columns[size_t(column)].colour;
    list->SetItemTextRaw(row, column, text.c_str(), nullptr, colour);
}

void SetCellPicture(Ctl2D::CCtlReportList* list, int row, int column, const std::string& name)
{
    if (!list)
        return;
    const std::vector<STexRect> frames = FramesOrEmpty(name);
    if (frames.empty()) {
        list->SetItemPics(row, column, 0, 0, 0, 0, 0, false);
        return;
    }
    const STexRect& f = frames.front();
    list->SetItemPics(row, column, f.handle, f.left, f.top, f.right, f.bottom, f.rectFlag != 0);
}

std::string CellText(Ctl2D::CCtlReportList* list, int row, int column)
{
    std::string text;
    if (list)
        list->GetItemText(row, column, text);
    return text;
}

bool NoticeOfResult(const SAnswerText* table, size_t count, int32_t result)
{
    for (size_t i = 0; i < count; ++i)
        if (table[i].result == result) {
            lobbyui::Notice(1, table[i].text);
            return true;
        }
    return false;
}

std::string LevelText(int32_t level)
{
    if (level == -1)
        return "???";
    if (level > kStarLevel)
        return "S" + std::to_string(level - kStarLevel);
    return std::to_string(level);
}

} // namespace familycenter
