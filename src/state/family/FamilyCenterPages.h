#pragma once
// The family centre's page table and the small screen helpers its parts share.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/HallPlaceMenus.h"

class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CDelegate;
} // namespace Ctl2D

namespace familycenter {

struct SPage {
    const char* tab;
    const char* window;
    const char* background;
    const char* opening;
    const char* closing;
};
// Page 0 found a family, 1 the family list, 2 the own family.
extern const SPage kPages[3];

// The effects whose end the centre hears (pages' opening and closing, entering and leaving).
constexpr const char* kBoundEffects[] = {"tranwin01", "tranwin02", "tranwin11", "tranwin12", "tranwin21",
                                         "tranwin22", "tranwin31", "tranwin32", "tranwin41", "tranwin42"};
constexpr int kBoundEffectCount = 10;

constexpr uint8_t kDutyHead = 255;
constexpr int kEmblemsOnView = 10;
constexpr int kEmblemScrollMax = 40;
constexpr int kEmblemScrollStep = 5;
constexpr const char* kEmblemPicture = "Emblem\\big%d.an";
constexpr const char* kEmptyPicture = "FamilyCenter\\empty.an";

// The information panel of the family list page emptied.
void ClearInfoPanel();
// The own player record (null before the log-in has filled it).
CPlayerInfo* OwnPlayer();
// The screen's control of that name; a name the layout lacks is logged once per name (kept in
// `logged`) as "Can't find control: Name=...".
Ctl2D::CCtlBase* FindLogged(const char* name, std::vector<std::string>& logged, const char* source, const char* function);
// The own player's avatar in an avatar show control (skipped for another control).
void ShowOwnAvatar(Ctl2D::CCtlBase* control);
// The local millisecond clock.
uint32_t LocalNow();
// Shows the UI picture of that name on the control; a name without a picture (a number from the
// server past the pictures there are) shows "empty.an" and is logged.
void SetPicture(Ctl2D::CCtlBase* control, const std::string& name, const char* empty = kEmptyPicture);
// Report list cells: the text in the column's own colour, or in `colour`; the first frame of a
// picture ("empty.an" for a name without one, logged). Cells past the row's columns are skipped.
void SetCell(Ctl2D::CCtlReportList* list, int row, int column, const std::string& text, uint32_t colour = 0);
void SetCellPicture(Ctl2D::CCtlReportList* list, int row, int column, const std::string& name,
                    const char* empty = kEmptyPicture);
// A cell's text; empty for a row or column the list does not have.
std::string CellText(Ctl2D::CCtlReportList* list, int row, int column);
// A level as the lists show it: "???" for -1, "S%d" above 195, else the number.
std::string LevelText(int32_t level);
constexpr int32_t kStarLevel = 195;

// A result code of an answer and its notice.
struct SAnswerText {
    int32_t result;
    const char* text;
};
// Shows the notice of a result (kind 1); false when the table has none for it.
bool NoticeOfResult(const SAnswerText* table, size_t count, int32_t result);
template <size_t N>
bool NoticeOf(const SAnswerText (&table)[N], int32_t result)
{
    return NoticeOfResult(table, N, result);
}
using hallmenus::ShowHallMenu;
// The notice box's answer of its OK button.
constexpr int kNoticeOk = 1;
constexpr uint32_t kStarNameColour = 0xFFFF7600u;

} // namespace familycenter

using familycenter::kBoundEffectCount;
using familycenter::kBoundEffects;
using familycenter::kDutyHead;
using familycenter::kEmblemPicture;
using familycenter::kEmblemScrollMax;
using familycenter::kEmblemScrollStep;
using familycenter::kEmblemsOnView;
