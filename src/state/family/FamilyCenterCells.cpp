// The family centre's pictures and list cells: a picture by name with "empty.an" for a number
// the pictures do not cover, report list cells in their column's colour, and level texts.
#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace familycenter {

namespace {
// The picture's frames; "empty.an" (logged) for a name without a picture.
std::vector<STexRect> FramesOrEmpty(const std::string& name, const char* empty)
{
    // Whether a picture exists is judged by its frame list alone: no frames counts as no picture.
    std::vector<STexRect> frames = lobbyui::Frames(name.c_str());
    if (!frames.empty())
        return frames;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateFamilyCenter::kSource, __LINE__, "familycenter::SetPicture",
                   ("no picture " + name + ": " + empty + " shown").c_str());
    return lobbyui::Frames(empty);
}
} // namespace

void SetPicture(Ctl2D::CCtlBase* control, const std::string& name, const char* empty)
{
    // The lookup sits behind the null test, so a missing control costs neither a lookup nor a log
    // entry.
    if (control)
        lobbyui::SetFrames(control, FramesOrEmpty(name, empty));
}

void SetCell(Ctl2D::CCtlReportList* list, int row, int column, const std::string& text, uint32_t colour)
{
    if (!list || column < 0)
        return;
    const auto& columns = list->GetColumns();
    // Colour 0 means "not given" and is replaced by the column's own. For a column past the list's
    // columns it stays 0 and is passed on as it is.
    if (!colour && size_t(column) < columns.size())
        colour = columns[size_t(column)].colour;
    list->SetItemTextRaw(row, column, text.c_str(), nullptr, colour);
}

void SetCellPicture(Ctl2D::CCtlReportList* list, int row, int column, const std::string& name, const char* empty)
{
    if (!list)
        return;
    const std::vector<STexRect> frames = FramesOrEmpty(name, empty);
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

Ctl2D::CCtlBase* FindLogged(const char* name, std::vector<std::string>& logged, const char* source, const char* function)
{
    // The lookup comes before the log check, so a control that turns up later is found even though
    // its name was logged before.
    if (Ctl2D::CCtlBase* c = lobbyui::Find(name))
        return c;
    if (std::find(logged.begin(), logged.end(), name) == logged.end()) {
        // The name is remembered before the log manager is asked for, so without a manager the
        // miss is counted as reported and stays silent later.
        logged.emplace_back(name);
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, source, __LINE__, function, (std::string("Can't find control: Name=") + name).c_str());
    }
    return nullptr;
}

bool NoticeOfResult(const SAnswerText* table, size_t count, int32_t result)
{
    // The first entry with the code wins; a second entry for the same code would never be shown.
    for (size_t i = 0; i < count; ++i)
        if (table[i].result == result) {
            lobbyui::Notice(1, table[i].text);
            return true;
        }
    return false;
}

std::string LevelText(int32_t level)
{
    // Only -1 is the unknown level; another negative value falls through and prints as a plain
    // number.
    if (level == -1)
        return "???";
    // The bound itself is still a number: 195 gives "195", 196 gives "S1" and 200 gives "S5".
    if (level > kStarLevel)
        return "S" + std::to_string(level - kStarLevel);
    return std::to_string(level);
}

} // namespace familycenter
