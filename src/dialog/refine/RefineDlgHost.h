#pragma once
// What a state that hosts the item dialogs keeps of the refine dialog: the server's 19005 opens
// it when it is not open yet (the compose dialog's 19004 asks for that), every server message
// reaches the open dialog, and each frame runs it and deletes it once it has closed.
#include <cstdint>
#include <memory>

class CMsg;
class CRefineDlg;

class CRefineDlgHost {
public:
    static constexpr uint16_t kMsgOpen = 19005;

    CRefineDlgHost();
    ~CRefineDlgHost();
    CRefineDlgHost(const CRefineDlgHost&) = delete;
    CRefineDlgHost& operator=(const CRefineDlgHost&) = delete;

    // True when the message opened the dialog (the state then deletes an open compose dialog).
    bool OnNetMsg(CMsg* msg);
    void Run();
    CRefineDlg* GetDialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<CRefineDlg> m_dialog;
};
