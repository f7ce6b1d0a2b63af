#pragma once

#include <memory>
#include <utility>

#include "state/lobby/LobbyHooks.h"

// The states hold their dialogs as ILobbyDialog while the dialogs are IUIDialogs of their own:
// a forwarder owns one dialog and passes the slot's calls on to it. Dialogs that answer the
// owner's queries derive from it and add those answers; `Base` is the slot's interface (the hall
// asks through an ILobbyDialog of its own).
template <class Dialog, class Base = ILobbyDialog>
class CLobbyDialogForwarder : public Base {
public:
    template <class... Args>
    explicit CLobbyDialogForwarder(Args&&... args) : m_dlg(std::make_unique<Dialog>(std::forward<Args>(args)...))
    {
    }
    void Run() override { m_dlg->Run(); }
    bool IsClosed() const override { return m_dlg->IsClosed(); }
    void OnNetMsg(CMsg* msg) override { m_dlg->OnNetMsg(msg); }
    void Close() override { m_dlg->Close(); }
    void OnEscape() override { m_dlg->OnEscape(); }
    bool IsInHandler() const override { return m_dlg->IsInHandler(); }

protected:
    std::unique_ptr<Dialog> m_dlg;
};
