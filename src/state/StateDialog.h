#pragma once
// A dialog that lives above every state in one of the state manager's four slots. The dialog
// base of the UI framework implements it.
class CMsg;

class IStateDialog {
public:
    virtual ~IStateDialog() = default;
    // Runs the dialog for one frame (the first call builds and shows it).
    virtual void Run() = 0;
    // Set by the dialog when it closes; the state manager then deletes it.
    virtual bool IsClosed() const = 0;
    virtual void OnNetMsg(CMsg* msg) = 0;
};
