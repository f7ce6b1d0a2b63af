#pragma once
// The badge exchange of the family room: the special badge page shows the five levels of the own
// player's special badge; the family badge page shows the 50 family badges in a grid of 15 under
// a scroll bar (positions 0 to 35 in steps of 5) with the number owned of each, and exchanges the
// chosen one through the server (7597/7598 the owned badges, 7601/7602 the exchange).
#include <cstdint>
#include <vector>

#include "dialog/DlgBase.h"

class CMsg;
namespace Ctl2D {
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CBadgeExchangeDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "BadgeExchange\\BadgeExchange.xml";
    static constexpr const char* kFolder = "BadgeExchange\\";
    static constexpr int kSpecialBadges = 5, kCells = 15, kFamilyBadges = 50, kLastPosition = 35, kScrollStep = 5;
    static constexpr int kNoticeExchange = 11;
    enum EMsg : uint16_t { kMsgList = 7597, kMsgListAck = 7598, kMsgExchange = 7601, kMsgExchangeAck = 7602 };

    struct SOwned {
        uint8_t badge = 0;
        uint16_t count = 0;
    };

    CBadgeExchangeDlg() = default;
    ~CBadgeExchangeDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void ShowBadgeGrid(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnBadgeListAck(CMsg& msg);
    void OnExchangeAck(CMsg& msg);
    void OnSpecialBadgeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFamilyBadgeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBadgeCellClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeClick(int code, Ctl2D::ICtlInput* sender, int value);

    // The marks of the special badges for a level (0 none, 1 to 5; above 5 all five reached).
    static void MarkSpecialBadges(int level);
    // The own player's special badge level (0 none, 1 to 5), kept in the own player record; no
    // message read so far names where the server sends it, so it is 0 until a reader fills it
    // (all five badges then show as not reached).
    static uint8_t GetSpecialBadgeLevel();
    static void SetSpecialBadgeLevel(uint8_t level);

    const std::vector<SOwned>& GetOwned() const { return m_owned; }

private:
    void ShowGrid(int32_t position);
    void SelectCell(int cell);
    void SendList();

    std::vector<SOwned> m_owned;
};
