#include "state/superstar/StarAgencyDialogs.h"

#include <array>

namespace {
constexpr size_t kKinds = size_t(EAgencyDlg::kCount);

std::array<AgencyDlgMaker, kKinds>& Makers()
{
    static std::array<AgencyDlgMaker, kKinds> makers;
    return makers;
}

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

const AgencyDlgMaker& GetAgencyDlgMaker(EAgencyDlg kind)
{
    static const AgencyDlgMaker none;
    return size_t(kind) < kKinds ? Makers()[size_t(kind)] : none;
}

const char* AgencyDlgName(EAgencyDlg kind)
{
    return size_t(kind) < kKinds ? kNames[size_t(kind)] : "?";
}
