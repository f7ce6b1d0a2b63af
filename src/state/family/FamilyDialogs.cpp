/*
 * Passes control from one family dialog to the next through owning pointers that belong to the
 * calling state. A closing card or refine dialog is deleted here and its successor is put into the
 * caller's slot. Makers registered in the link tables are used where present.
 */
#include "state/family/FamilyDialogs.h"

#include <string>

#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyHooks.h"
#include "ui/UIDialog.h"

namespace familycenter {

namespace {
IUIDialog* MakeCompose()
{
    const auto& maker = LobbyLinks().dialogs.compose;
    return maker ? maker() : new CRefineExDlg;
}
} // namespace

void ClosePlayerInfo(std::unique_ptr<IUIDialog>& info, const SHandOver& to)
{
    // A dialog without the lobby interface has no requests to read and is just deleted.
    auto* card = dynamic_cast<ILobbyDialog*>(info.get());
    if (!card) {
        info.reset();
        return;
    }
    if (card->IsComposeRequested() && !to.compose)
        to.compose.reset(MakeCompose());
    // Both requests are copied into strings before the reset, because the card that holds them is
    // destroyed there.
    const std::string mailTo = card->GetMailRequest();
    const std::string house = card->GetHouseRequest();
    info.reset();
    // A mail request wins: with both set, the house is not opened.
    if (!mailTo.empty()) {
        ILobbyDialog* mail = MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg");
        to.mail.reset(mail);
        if (mail)
            mail->SetRecipient(mailTo.c_str());
    } else if (!house.empty()) {
        if (FamilyCenterLinks().cohabitHouseInfo)
            to.house.reset(FamilyCenterLinks().cohabitHouseInfo(house.c_str()));
        else if (to.missing)
            to.missing("CMyCohabitHouseInfoDlg");
    }
}

void RunRefine(std::unique_ptr<IUIDialog>& refine, std::unique_ptr<IUIDialog>& compose)
{
    if (!refine)
        return;
    refine->Run();
    // The pointer is the caller's own, so it is tested again in case Run has cleared it.
    if (refine && refine->IsClosed()) {
        refine.reset();
        if (!compose)
            compose.reset(MakeCompose());
    }
}

void OpenRefine(std::unique_ptr<IUIDialog>& refine, std::unique_ptr<IUIDialog>& compose)
{
    if (!refine) {
        const auto& maker = LobbyLinks().dialogs.refine;
        refine.reset(maker ? maker() : new CRefineDlg);
    }
    // The compose dialog goes even when a refine dialog was already open.
    compose.reset();
}

} // namespace familycenter
