#pragma once
// The rights game: a noble and his attendants, their six interactions a day, the attendant's
// curse and escape, friends rescued with a sobering potion, the shield's countdown, the charms
// and rescues bought, the voucher exchange and the own and friends' event logs. The server
// decides everything; the dialog mirrors its answers (the game part it shares with the card's
// servant page is dialog/playerinfo/PlayerInfoRights.h) and sends the player's actions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/playerinfo/PlayerInfoRights.h"

namespace Ctl2D {
class ICtlInput;
} // namespace Ctl2D

class CRightsGameDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "RightsGame\\RightsGame.xml";
    static constexpr const char* kCrownBright = "RightsGame\\CrownBright.an";
    static constexpr const char* kCrownGray = "RightsGame\\CrownGray.an";
    static constexpr uint32_t kNone = SRightsGame::kMarkedGone; // no countdown
    static constexpr int kAttendantRows = 3;

    CRightsGameDlg();
    ~CRightsGameDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // The clock of the countdowns and of the generator's seed, in whole seconds (null: the
    // system's time).
    static void SetClock(std::function<int64_t()> clock);

    const SRightsGame& Game() const { return m_game; }
    int Status() const { return m_game.Standing(); }

private:
    int64_t Now() const;
    void Send(const CMsg& msg) const;
    void Notice(const std::string& text) const;
    void Ask(const std::string& text, std::function<void()> onYes);
    void AddLine(const char* list, const std::string& line);
    void EmptyList(const char* name);
    void SetLabel(const char* name, const std::string& text);
    // A line of the own log: kinds 21..30 name the current noble.
    std::string OwnLine(const SRightsNews& event) const;

    // Handlers of the controls.
    void OnHelpClick(int, Ctl2D::ICtlInput*, int);
    void OnHelpCloseClick(int, Ctl2D::ICtlInput*, int);
    void OnXinziClick(int, Ctl2D::ICtlInput*, int);
    void OnXinziCloseClick(int, Ctl2D::ICtlInput*, int);
    void OnCaptureTabClick(int, Ctl2D::ICtlInput*, int);
    void OnRescueTabClick(int, Ctl2D::ICtlInput*, int);
    void OnConfuseAddClick(int, Ctl2D::ICtlInput*, int);
    void OnRescueAddClick(int, Ctl2D::ICtlInput*, int);
    void OnAttendantAddClick(int, Ctl2D::ICtlInput*, int);
    void OnCurseClick(int, Ctl2D::ICtlInput*, int);
    void OnCurseAnswer();
    void OnTormentClick(int, Ctl2D::ICtlInput* sender, int);
    void OnReleaseClick(int, Ctl2D::ICtlInput* sender, int);
    void OnAttendantListScroll(Ctl2D::ICtlInput*, int row);
    void OnUsePropsClick(int, Ctl2D::ICtlInput* sender, int);
    void OnPrevPageClick(int, Ctl2D::ICtlInput*, int);
    void OnNextPageClick(int, Ctl2D::ICtlInput*, int);
    void OnBuyButtonClick(int, Ctl2D::ICtlInput* sender, int);
    void OnChangeClick(int, Ctl2D::ICtlInput*, int);
    // The attendant beside a row button (top row + i); -1 (logged) past the list.
    int AttendantOf(Ctl2D::ICtlInput* sender, const char* format, const char* function) const;

    // Answers (RightsGameAcks.cpp).
    void OnRightsInfoAck(CMsg& msg);
    void OnRightsStateAck(CMsg& msg);
    void OnBuyConfuseAck(CMsg& msg);
    void OnBuyRescueAck(CMsg& msg);
    void OnAddAttendantAck(CMsg& msg);
    void OnTormentAck(CMsg& msg);
    void OnReleaseAck(CMsg& msg);
    void OnCurseAck(CMsg& msg);
    void OnFriendListAck(CMsg& msg);
    void OnRescueAck(CMsg& msg);
    void OnOwnEventAck(CMsg& msg);
    void OnFriendEventAck(CMsg& msg);
    void OnEscapeAck(CMsg& msg);
    void OnAttendantLostAck(CMsg& msg);
    void OnScoreAck(CMsg& msg);
    void OnBuyItemAck(CMsg& msg);
    bool ReadResult(CMsg& msg, int32_t& result, const char* function) const;
    // The attendant rows' buttons, `Attendantadd`, the counts and the list.
    void ApplyAttendantRows();
    void ShowAttendantCount();
    void FillAttendantList();
    void CountdownCheck();
    void ShowItemCounts();
    void ShowRescueRows();
    void ClearRole();
    void ShieldTick();

    SRightsGame m_game;
    int64_t m_now = 0, m_tick = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
