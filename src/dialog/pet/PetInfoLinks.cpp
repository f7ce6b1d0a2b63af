#include "dialog/pet/PetInfoLinks.h"

#include <memory>

#include "dialog/pet/ChibangDlg.h"
#include "dialog/pet/MonsterCapturePanel.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/RiskResultDlg.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"

namespace {

// The states hold their dialogs as ILobbyDialog: the adventure result is owned and run here.
class CRiskResultLobbyDialog : public ILobbyDialog {
public:
    CRiskResultLobbyDialog(int count, const int32_t (&items)[5])
        : m_dlg(std::make_unique<CRiskResultDlg>(count, items[0], items[1], items[2], items[3], items[4]))
    {
    }
    void Run() override { m_dlg->Run(); }
    bool IsClosed() const override { return m_dlg->IsClosed(); }
    void OnNetMsg(CMsg* msg) override { m_dlg->OnNetMsg(msg); }
    void Close() override { m_dlg->Close(); }
    void OnEscape() override { m_dlg->OnEscape(); }
    bool IsInHandler() const override { return m_dlg->IsInHandler(); }

private:
    std::unique_ptr<CRiskResultDlg> m_dlg;
};

} // namespace

void LinkPetInfoDialog(bool on)
{
    SLobbyLinks& links = LobbyLinks();
    if (!on) {
        links.dialogs.petInfo = nullptr;
        links.dialogs.riskResult = nullptr;
        links.petStatus = nullptr;
        PlayerInfoDlgParts().makePanel = nullptr;
        RoomLinks().dialogs.plain[RDLG_WINGS] = nullptr;
        return;
    }
    links.dialogs.petInfo = []() -> ILobbyDialog* { return new CPetInfoDlg(); };
    links.dialogs.riskResult = [](int count, const int32_t (&items)[5]) -> ILobbyDialog* {
        return new CRiskResultLobbyDialog(count, items);
    };
    links.petStatus = [](CMsg* msg) { UpdateOwnPetStatus(msg); };
    // The card's monster capture panel.
    PlayerInfoDlgParts().makePanel = []() -> CPanelBase* { return new CMonsterCapturePanel(); };
    // The room's growth wings dialog.
    RoomLinks().dialogs.plain[RDLG_WINGS] = []() -> IUIDialog* { return new CChibangDlg(); };
}
