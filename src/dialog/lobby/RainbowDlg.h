#pragma once
// The rainbow task dialog: the daily chain of seven colours. The player transforms the colour
// (free, for G or for M coins), accepts the colour's task, submits its rings one by one or all at
// once, keeps the progress for the next day, resets the chain or skips the cool-down. The dialog
// keeps no task state of its own: it draws the player information manager's rainbow fields and
// the answers (63303..63315) change them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"

class CMsg;
class CPlayerInfoMgr;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CRainbowDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "RainbowDlg\\RainbowDlg.xml";
    static constexpr uint16_t kMsgAccept = 63302;
    static constexpr uint16_t kMsgAcceptAnswer = 63303;
    static constexpr uint16_t kMsgSubmit = 63304;
    static constexpr uint16_t kMsgSubmitAnswer = 63305;
    static constexpr uint16_t kMsgReset = 63306;
    static constexpr uint16_t kMsgResetAnswer = 63307;
    static constexpr uint16_t kMsgTransform = 63308;
    static constexpr uint16_t kMsgTransformAnswer = 63309;
    static constexpr uint16_t kMsgSkipWait = 63310;
    static constexpr uint16_t kMsgSkipWaitAnswer = 63311;
    static constexpr uint16_t kMsgSave = 63312;
    static constexpr uint16_t kMsgSaveAnswer = 63313;
    static constexpr uint16_t kMsgWaitTimeRequest = 63314;
    static constexpr uint16_t kMsgWaitTime = 63315;
    static constexpr uint16_t kMsgBalance = 2086;
    static constexpr int kColours = 7;
    static constexpr int kLastColour = kColours - 1;
    // The question box: Yes and No; No answers 4.
    static constexpr int kQuestionKind = 6, kAnswerNo = 4;

    CRainbowDlg();
    ~CRainbowDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // Redraws cups, colour texts, the page, the cool-down clock and the red count.
    void RefreshAll();
    void ShowMissionPage();

    // Buttons.
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformKindClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransform(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSave(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAccept(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReset(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSkipWait(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFastCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFast(int code, Ctl2D::ICtlInput* sender, int value);

    // Answers.
    void OnAcceptResult(CMsg* msg);
    void OnSubmitResult(CMsg* msg);
    void OnResetResult(CMsg* msg);
    void OnTransformResult(CMsg* msg);
    void OnClearCooldownResult(CMsg* msg);
    void OnSaveProgressResult(CMsg* msg);
    void OnCooldown(CMsg* msg);

    bool IsTimerRunning() const { return m_timerRunning != 0; }
    uint8_t GetFastChoice() const { return m_fastChoice; }
    size_t GetCupCount() const { return m_cups.size(); }

private:
    // The dialog's controls by name; none once another screen took the dialog layer (its
    // controls are gone then).
    Ctl2D::CCtlBase* Find(const char* name) const;
    void RbText(const char* name, const std::string& text) const;
    void RbShow(const char* name, bool visible) const;
    void RbEnable(const char* name, bool enable) const;
    void RbCheck(const char* name, bool checked) const;
    // The painters of the four pages and of the cool-down clock.
    void ShowTransformPage();
    void ShowTaskA();
    void ShowTaskB();
    void ShowCompleted();
    void UpdateTimer();
    void ShowRewardRates();
    // A Yes / No question whose Yes sends what `send` builds.
    void Ask(const std::string& text, void (CRainbowDlg::*send)());
    void SendTransform();
    void SendSubmit();
    void SendReset();
    void SendSkipWait();
    void SendSave();
    // The answers' common start: the result, or false (logged) for a body without one.
    bool ReadResult(CMsg* msg, const char* function, int32_t& result);

    uint8_t m_timerRunning = 0;
    uint8_t m_fastChoice = 0;
    // Colour index to its cup, its current-colour text and its next-colour text.
    std::map<int, Ctl2D::CCtlBase*> m_cups, m_nowCups, m_nextCups;
    // The transform boxes' kind values (1 free, 2 G coins, 3 M coins).
    std::map<Ctl2D::CCtlBase*, int> m_transformBoxes;
    // Question answers reach the dialog only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
