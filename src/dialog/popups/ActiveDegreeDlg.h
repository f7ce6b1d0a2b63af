#pragma once
// The exit screen with reminders in the dialog layer: the player's level and experience, eight
// reminders each with a button to its feature, the match schedule, rotating tip pages and the
// shop's flash sale with its countdown. ExitGame ends the program by the normal shutdown; Close
// and ComeBack return to the game. The state manager holds it, runs it and passes it 62136,
// 2140, 59003 and 59005; the owner state reads the request flags the buttons set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlScrollBar;
} // namespace Ctl2D

class CActiveDegreeDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "ActiveDegree\\ActiveDegree.xml";
    static constexpr const char* kBallPicture = "ActiveDegree\\OrangeBall.an";
    static constexpr uint16_t kMsgAskProgress = 62135;
    static constexpr uint16_t kMsgProgress = 62136;
    static constexpr uint16_t kMsgAskMaterials = 2139;
    static constexpr uint16_t kMsgMaterials = 2140;
    static constexpr uint16_t kMsgAskSale = 59002;
    static constexpr uint16_t kMsgSale = 59003;
    static constexpr uint16_t kMsgAskCountdown = 59004;
    static constexpr uint16_t kMsgCountdown = 59005;
    static constexpr uint16_t kMsgPkStar = 1009;
    static constexpr uint32_t kCountdownPoll = 15000;
    static constexpr uint32_t kTipInterval = 5000;
    static constexpr int kReminderCount = 8;

    CActiveDegreeDlg();
    ~CActiveDegreeDlg() override; // releases the dialog layer

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // Request flags 1..8 of the reminder buttons (index 0 unused), then GoShopping and MatchReq.
    uint8_t m_requests[kReminderCount + 1] = {};
    uint8_t m_goShopping = 0;
    uint8_t m_matchReq = 0;

    // Handlers bound to the layout.
    void OnCloseButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExitGame(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPkStar(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMatchReq(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGoShopping(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTipButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReminderButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);

    // Sets the closed flag without the closing effects: the owner state deletes the dialog in
    // the same frame (a reminder was taken up, or the server closed the reminders).
    void MarkClosed() { m_bClosed = 1; }

    // The reminder buttons each state enables (1..8), and whether GoShopping is offered.
    static std::vector<int> RemindersOfState(int state, int hallChoice, bool* shopping);

    int GetShownLevel() const { return m_shownLevel; }
    int GetMakeable() const { return m_makeable; }
    uint32_t GetSecondsLeft() const { return m_secondsLeft; }
    bool HasSale() const { return m_hasSale != 0; }
    int GetTipIndex() const { return m_tipIndex; }

private:
    void ShowProgress();
    void ShowLevel();
    void ShowMatches();
    void OnProgress(CMsg* msg);
    void OnMaterials(CMsg* msg);
    void OnSale(CMsg* msg);
    void OnCountdown(CMsg* msg);
    void SelectTip(int page);
    void UpdateCountdown(uint32_t now);

    int m_tipIndex = 1;
    uint32_t m_lastTip = 0;
    uint32_t m_lastPoll = 0;
    // Flash-sale countdown.
    uint8_t m_stage = 255;
    uint32_t m_seconds = 0;
    uint32_t m_countStart = 0;
    uint8_t m_counting = 0;
    uint32_t m_secondsLeft = 0;
    // Flash-sale item.
    uint32_t m_saleItem = 0;
    uint32_t m_salePieces = 0;
    uint32_t m_salePrice = 0;
    uint32_t m_saleKept[6] = {};
    uint8_t m_hasSale = 0;
    // Progress.
    uint32_t m_experience = 0;
    uint16_t m_level = 0;
    uint8_t m_counts[kReminderCount + 1] = {}; // by reminder row 1..8
    int m_makeable = 0;
    int32_t m_nextMatch = -1;
    std::string m_popularMatch;
    uint32_t m_bracket[2] = {};
    uint8_t m_progressSeen = 0;
    int m_shownLevel = 0;
    std::vector<STexRect> m_ball;
};

// The state manager's maker of the closing dialogs: the plain confirmation or this exit screen.
IStateDialog* MakeClosingDialog(bool confirmation);
