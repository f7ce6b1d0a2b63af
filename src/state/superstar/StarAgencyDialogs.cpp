/*
 * Maps each dialog kind to a function that makes the dialog, in one table shared by the whole
 * program. The table is filled on first use, and later calls replace single entries or restore the
 * built-in ones. Callers must test a maker before calling it, since a kind may have none.
 */
#include "state/superstar/StarAgencyDialogs.h"

#include <array>

#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "dialog/superstar/SuperStarManufactureDlg.h"
#include "dialog/superstar/SuperStarResearchRoomDlg.h"
#include "dialog/superstar/SuperStarDetectorDlg.h"
#include "dialog/superstar/SuperStarRecordDlg.h"

namespace {
constexpr size_t kKinds = size_t(EAgencyDlg::kCount);

// The dialogs whose code exists.
void FillBuiltIn(std::array<AgencyDlgMaker, kKinds>& makers)
{
    // Emptied first, so that a reset also removes makers set for kinds without a built-in one.
    makers = {};
    makers[size_t(EAgencyDlg::kAcademy)] = [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarAcademyDlg; };
    makers[size_t(EAgencyDlg::kResearchRoom)] = [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarResearchRoomDlg; };
    makers[size_t(EAgencyDlg::kManufacture)] = [](CStateSuperStar& state) -> IUIDialog* { return new CSuperStarManufactureDlg(&state); };
    makers[size_t(EAgencyDlg::kDetector)] = [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarDetectorDlg; };
    makers[size_t(EAgencyDlg::kRecord)] = [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarRecordDlg; };
}

std::array<AgencyDlgMaker, kKinds>& Makers()
{
    static std::array<AgencyDlgMaker, kKinds> makers = [] {
        std::array<AgencyDlgMaker, kKinds> built;
        FillBuiltIn(built);
        return built;
    }();
    return makers;
}

// Indexed by EAgencyDlg: the order must follow the enum, or the log names the wrong dialog.
const char* const kNames[kKinds] = {
    "CSuperStarResearchRoomDlg", "CSuperStarAcademyDlg", "CSuperStarDetectorDlg", "CSuperStarCustomerDlg",
    "CSuperStarDailyGradeDlg",   "CSuperStarRecordDlg",  "CSuperStarManufactureDlg", "CSuperStarRankDlg",
    "CSuperStarHelpDlg",         "CSuperStarApproveDlg",
};
} // namespace

void SetAgencyDlgMaker(EAgencyDlg kind, AgencyDlgMaker maker)
{
    if (size_t(kind) < kKinds)
        Makers()[size_t(kind)] = std::move(maker);
}

void ResetAgencyDlgMakers()
{
    FillBuiltIn(Makers());
}

// The reference leads into the table itself, so a later set or reset changes what the caller
// holds; copy the maker to keep it. A kind out of range gives an empty one.
const AgencyDlgMaker& GetAgencyDlgMaker(EAgencyDlg kind)
{
    static const AgencyDlgMaker none;
    return size_t(kind) < kKinds ? Makers()[size_t(kind)] : none;
}

const char* AgencyDlgName(EAgencyDlg kind)
{
    return size_t(kind) < kKinds ? kNames[size_t(kind)] : "?";
}
