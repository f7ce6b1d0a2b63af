#pragma once
// The dialog steps the family states share: a closed player card handing over to a compose
// dialog, a mail or a shared house's information; a closed refine dialog handing over to a
// compose dialog; the refine request 19005.
#include <functional>
#include <memory>

class IUIDialog;

namespace familycenter {

struct SHandOver {
    std::unique_ptr<IUIDialog>& compose;
    std::unique_ptr<IUIDialog>& mail;
    std::unique_ptr<IUIDialog>& house;
    // Told the class of a dialog that has no maker in this client.
    std::function<void(const char* className)> missing;
};

// Deletes the closed player card `info` after taking its requests.
void ClosePlayerInfo(std::unique_ptr<IUIDialog>& info, const SHandOver& to);
// Runs the refine dialog; once closed it goes and a compose dialog opens unless one is open.
void RunRefine(std::unique_ptr<IUIDialog>& refine, std::unique_ptr<IUIDialog>& compose);
// 19005: a refine dialog opens unless one is open; an open compose dialog goes.
void OpenRefine(std::unique_ptr<IUIDialog>& refine, std::unique_ptr<IUIDialog>& compose);

} // namespace familycenter
