#pragma once
// The agency screen's ten dialogs by kind, made through a table that starts with the makers of
// the dialogs the client has (StarAgencyDialogs.cpp lists them). A kind without a maker opens
// nothing (logged once per kind).
#include <functional>

class IUIDialog;
class CStateSuperStar;

enum class EAgencyDlg {
    kResearchRoom,
    kAcademy,
    kDetector,
    kCustomer,
    kDailyGrade,
    kRecord,
    kManufacture,
    kRank,
    kHelp,
    kApprove,
    kCount,
};

using AgencyDlgMaker = std::function<IUIDialog*(CStateSuperStar& state)>;

// An empty maker clears the entry.
void SetAgencyDlgMaker(EAgencyDlg kind, AgencyDlgMaker maker);
// Puts back the makers of the dialogs the client has (tests that replaced some).
void ResetAgencyDlgMakers();
const AgencyDlgMaker& GetAgencyDlgMaker(EAgencyDlg kind);
// The dialog's class name (for the log).
const char* AgencyDlgName(EAgencyDlg kind);
