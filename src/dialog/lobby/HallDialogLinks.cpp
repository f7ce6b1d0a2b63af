#include "dialog/lobby/HallDialogLinks.h"

#include <memory>

#include "dialog/lobby/CohabitCreateDlg.h"
#include "dialog/lobby/CohabitInviteDlg.h"
#include "dialog/lobby/HallBossDlg.h"
#include "dialog/lobby/RainbowDlg.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"

namespace {

// The hall holds its dialogs as IUIDialog and asks the chooser through IHallDialog: a forwarder
// owns the dialog and answers from it.
template <class Dialog>
class CHallForwarder : public IHallDialog {
public:
    void Run() override { m_dlg->Run(); }
    bool IsClosed() const override { return m_dlg->IsClosed(); }
    void OnNetMsg(CMsg* msg) override { m_dlg->OnNetMsg(msg); }
    void Close() override { m_dlg->Close(); }
    void OnEscape() override { m_dlg->OnEscape(); }
    bool IsInHandler() const override { return m_dlg->IsInHandler(); }

protected:
    std::unique_ptr<Dialog> m_dlg = std::make_unique<Dialog>();
};

class CCohabitCreateForwarder : public CHallForwarder<CCohabitCreateDlg> {
public:
    bool IsInviteRequested() const override { return m_dlg->IsInviteChosen(); }
    bool IsSearchRequested() const override { return m_dlg->IsSearchChosen(); }
};

} // namespace

void InstallHallSmallDialogs()
{
    auto& makers = HallLinks().dialogs;
    makers[HALL_HALL_BOSS] = [](const SHallDialogArgs&) -> IUIDialog* { return new CHallBossDlg(); };
    makers[HALL_COHABIT_CREATE] = [](const SHallDialogArgs&) -> IUIDialog* { return new CCohabitCreateForwarder(); };
    makers[HALL_COHABIT_INVITE] = [](const SHallDialogArgs&) -> IUIDialog* {
        return new CHallForwarder<CCohabitInviteDlg>();
    };
    makers[HALL_RAINBOW] = [](const SHallDialogArgs&) -> IUIDialog* { return new CRainbowDlg(); };
}

void RemoveHallSmallDialogs()
{
    auto& makers = HallLinks().dialogs;
    for (int slot : {HALL_HALL_BOSS, HALL_COHABIT_CREATE, HALL_COHABIT_INVITE, HALL_RAINBOW})
        makers[slot] = nullptr;
}
