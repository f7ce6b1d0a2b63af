#include "dialog/superstar/StarAgencyDialogLinks.h"

#include "dialog/superstar/SuperStarApproveDlg.h"
#include "dialog/superstar/SuperStarCustomerDlg.h"
#include "dialog/superstar/SuperStarDailyGradeDlg.h"
#include "dialog/superstar/SuperStarHelpDlg.h"
#include "dialog/superstar/SuperStarRankDlg.h"
#include "state/superstar/StarAgencyDialogs.h"
#include "state/superstar/StateSuperStar.h"

void LinkStarAgencyDialogs(bool on)
{
    SetAgencyDlgMaker(EAgencyDlg::kApprove, nullptr);
    SetAgencyDlgMaker(EAgencyDlg::kHelp, nullptr);
    SetAgencyDlgMaker(EAgencyDlg::kDailyGrade, nullptr);
    SetAgencyDlgMaker(EAgencyDlg::kRank, nullptr);
    SetAgencyDlgMaker(EAgencyDlg::kCustomer, nullptr);
    if (!on)
        return;
    SetAgencyDlgMaker(EAgencyDlg::kApprove, [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarApproveDlg(); });
    SetAgencyDlgMaker(EAgencyDlg::kHelp, [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarHelpDlg(); });
    SetAgencyDlgMaker(EAgencyDlg::kDailyGrade, [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarDailyGradeDlg(); });
    SetAgencyDlgMaker(EAgencyDlg::kRank, [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarRankDlg(); });
    SetAgencyDlgMaker(EAgencyDlg::kCustomer,
                      [](CStateSuperStar& state) -> IUIDialog* { return new CSuperStarCustomerDlg(&state.GetCustomerKinds()); });
}
