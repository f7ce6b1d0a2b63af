#pragma once
// The lesson dialog as server selection runs its teaching offer: the offer's outcome is the
// dialog's result (4 for no lesson). The dialog base and the offer interface both are state
// dialogs, so the offer holds the dialog rather than being it.
#include <memory>

#include "state/lobbysel/FirstLoginDialogs.h"

class CTeachingDlg;

class CTeachingOffer : public ITeachingOffer {
public:
    CTeachingOffer();
    ~CTeachingOffer() override;

    void Run() override;
    bool IsClosed() const override;
    void OnNetMsg(CMsg* msg) override;
    int GetOutcome() const override;

    CTeachingDlg* GetDialog() const { return m_dlg.get(); }

private:
    std::unique_ptr<CTeachingDlg> m_dlg;
};

// Fills and empties the server selection's maker of the teaching offer.
void InstallTeachingOffer();
void RemoveTeachingOffer();
