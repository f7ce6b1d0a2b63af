#pragma once
// The anti-idle picture check in layer 13. The puzzle form shows four target pictures and four
// rows of four source pictures from the room session's pending puzzle (9100); the player checks
// the row arranged like the targets and presses OK (9101 with the row), or the 100 s run out
// (9101 with 255). The two notice forms tell that the check failed or that the small house's
// room closed because its owner left. The state manager holds it as its overlay dialog.
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"

class CRoomSession;

class CFangGuaJiDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "FangGuaJiDlg\\FangGuaJiDlg.xml";
    static constexpr const char* kPictureFolder = "Emblem\\";
    static constexpr uint16_t kMsgAnswer = 9101;
    static constexpr uint8_t kTimedOut = 255;
    static constexpr uint32_t kLimitSeconds = 100;

    enum EForm { FORM_PUZZLE, FORM_FAILED, FORM_ROOM_CLOSED };

    CFangGuaJiDlg();
    ~CFangGuaJiDlg() override; // releases layer 13

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCheck(int code, Ctl2D::ICtlInput* sender, int value);

    EForm GetForm() const { return m_form; }
    uint32_t GetStartTime() const { return m_startTime; }
    // The number shown in FangGuaJiNum.
    std::string GetCountText() const;

    // The form the room session asks for: room closed before failed before the puzzle.
    static EForm FormOf(const CRoomSession& room);
    // True when the room session holds a puzzle not shown yet (the room state opens it then).
    static bool IsPuzzlePending(const CRoomSession& room);
    // True when a notice form is due (the community hall opens it then).
    static bool IsNoticePending(const CRoomSession& room);

private:
    void Answer(uint8_t choice);
    void ShowPuzzle(CRoomSession* room);

    uint32_t m_startTime = 0;
    EForm m_form = FORM_PUZZLE;
    Ctl2D::CCtlBase* m_checks[4] = {};
    Ctl2D::CCtlBase* m_count = nullptr;
};

// The UI manager's test whether the state manager holds the anti-idle check.
bool IsIdleCheckOpen();
