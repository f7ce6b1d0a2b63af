#include "dialog/superstar/StarAgencyDialogLinks.h"

#include "dialog/superstar/SuperStarApproveDlg.h"
#include "dialog/superstar/SuperStarHelpDlg.h"
#include "state/superstar/StarAgencyDialogs.h"

void LinkStarAgencyDialogs(bool on)
{
    SetAgencyDlgMaker(EAgencyDlg::kApprove, nullptr);
    SetAgencyDlgMaker(EAgencyDlg::kHelp, nullptr);
    if (!on)
        return;
    SetAgencyDlgMaker(EAgencyDlg::kApprove, [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarApproveDlg(); });
    SetAgencyDlgMaker(EAgencyDlg::kHelp, [](CStateSuperStar&) -> IUIDialog* { return new CSuperStarHelpDlg(); });
}
