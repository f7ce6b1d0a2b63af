#pragma once
// Game state 1, the log-in: the account name and password boxes, login.dat with the last
// account, the connection to the log-in server named on the command line, the request 1000 and
// its answer (refusals, version check, the token and matrix card challenges), then server and
// channel selection (state 2) once 2067 has come and the fade-out is over. Every lost
// connection and every "back" from server selection lands here.
#include <cstdint>
#include <memory>
#include <string>

#include "state/StateBase.h"
#include "system/effect/EffectInstance.h"

class CDlgBase;
class CMsg;
namespace Ctl2D {
class CCtlBase;
class CCtlEdit;
class CCtl3StateButton;
class ICtlInput;
} // namespace Ctl2D

class CStateLogin : public IState {
public:
    static constexpr uint16_t kMsgLogin = 1000;
    static constexpr uint16_t kMsgLoginAck = 1001;
    static constexpr uint16_t kMsgTokenAsk = 1024;
    static constexpr uint16_t kMsgMatrixAsk = 1026;
    static constexpr uint16_t kMsgSceneAsk = 2066;
    static constexpr uint16_t kMsgSceneVariant = 2067;
    static constexpr uint16_t kVersionMajor = 10;
    static constexpr uint16_t kVersionMinor = 215;
    static constexpr uint32_t kConnectTimeoutMs = 30000;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr int kDecorationEffect = 488;
    static constexpr const char* kLayout = "Login\\QelLogin.xml";
    static constexpr const char* kPicFolder = "login\\";

    CStateLogin();
    ~CStateLogin() override;

    void LoadPicFolders() override;
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    // Control handlers.
    void OnLoginButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPasswordEnter(Ctl2D::ICtlInput* sender, int value);
    void OnQuitButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRegisterButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVirusButton(int code, Ctl2D::ICtlInput* sender, int value);

    // For tests and the fuzz target. Puts the state where a request waits for its answer.
    void AwaitAnswer() { m_requestSent = true; m_accepted = false; }
    bool IsRequestSent() const { return m_requestSent; }
    uint32_t GetWaitStart() const { return m_waitStart; }
    int GetNextState() const { return m_nextState; }
    bool IsChangeRequested() const { return m_changeRequested; }
    bool IsAnswerAccepted() const { return m_accepted; }
    CDlgBase* GetTokenDlg() const { return m_tokenDlg.get(); }
    CDlgBase* GetMatrixDlg() const { return m_matrixDlg.get(); }
    CDlgBase* GetQuitDlg() const { return m_quitDlg.get(); }
    CDlgBase* GetVirusDlg() const { return m_virusDlg.get(); }

private:
    void BindControls();
    void StartAttempt();
    void DoLogin();
    void SendLoginRequest();
    void StepConnection();
    void RunDialogs();
    void OnLoginAck(CMsg* msg);
    void OnSceneVariant(CMsg* msg);
    void Refuse(const char* text);
    // Gives up on an answer that does not come (the log-in's answer, or the scene answer after
    // an accepted one) once kConnectTimeoutMs have passed without it.
    void StepAnswerWait();
    void SaveUserName();
    uint32_t Now() const;

    Ctl2D::CCtlEdit* m_userName = nullptr;
    Ctl2D::CCtlEdit* m_password = nullptr;
    Ctl2D::CCtl3StateButton* m_saveId = nullptr;
    std::string m_account;
    std::string m_secret; // the password while the request waits for its connection
    bool m_requestSent = false;
    bool m_accepted = false; // an accepted 1001 came on this connection (2067 may follow)
    uint32_t m_waitStart = 0; // 0 not started, kNotTimed once the request went out
    uint32_t m_answerWaitStart = 0; // 0: the wait for an answer is not timed (yet)
    int m_nextState = -1;
    bool m_changeRequested = false;
    bool m_reEnableInput = false;
    std::unique_ptr<CDlgBase> m_quitDlg;
    std::unique_ptr<CDlgBase> m_tokenDlg;
    std::unique_ptr<CDlgBase> m_matrixDlg;
    std::unique_ptr<CDlgBase> m_virusDlg;
    CEffectInstance m_decoration;

public:
    static constexpr uint32_t kNotTimed = 0xFFFFFFFFu;
    const CEffectInstance& GetDecoration() const { return m_decoration; }
};
