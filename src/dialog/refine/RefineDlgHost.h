#pragma once
// What a state that hosts the item dialogs keeps of the refine and compose dialogs: the compose
// dialog opens on the state's request (the player information's compose button, the exit
// screen's reminder); the server's 19005 (the answer to the compose dialog's refine button)
// opens the refine dialog when it is not open yet and deletes the compose dialog; a refine
// dialog that has closed is deleted and a compose dialog opens again unless one is open. Every
// server message reaches the open dialogs; each frame runs them and deletes the closed ones.
#include <cstdint>
#include <memory>

class CMsg;
class CRefineDlg;
class CRefineExDlg;

class CRefineDlgHost {
public:
    static constexpr uint16_t kMsgOpen = 19005;

    CRefineDlgHost();
    ~CRefineDlgHost();
    CRefineDlgHost(const CRefineDlgHost&) = delete;
    CRefineDlgHost& operator=(const CRefineDlgHost&) = delete;

    // Opens the compose dialog unless one is open.
    void OpenCompose();
    // True when the message opened the refine dialog.
    bool OnNetMsg(CMsg* msg);
    void Run();
    // Deletes both dialogs (the state leaves).
    void CloseAll();
    CRefineDlg* GetDialog() const { return m_dialog.get(); }
    CRefineExDlg* GetCompose() const { return m_compose.get(); }
    bool IsAnyOpen() const { return m_dialog || m_compose; }

private:
    std::unique_ptr<CRefineDlg> m_dialog;
    std::unique_ptr<CRefineExDlg> m_compose;
};
