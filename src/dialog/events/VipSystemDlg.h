#pragma once
// The own VIP level: the privilege texts of levels 0..5 to browse, buying the next level with M
// coins, the limited-time discount offer and the VIP reward. Closing asks for the own player
// record again, which the level may have changed.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/events/VipTexTable.h"

class CEffectInstance;
namespace Ctl2D {
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CVipSystemDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "VipSystem\\VipSystem.xml";
    static constexpr uint16_t kMsgState = 17000, kMsgStateAck = 17001, kMsgDiscount = 17002, kMsgDiscountAck = 17003;
    static constexpr uint16_t kMsgLevelUp = 17004, kMsgLevelUpAck = 17005, kMsgReward = 17006, kMsgRewardAck = 17007;
    static constexpr uint16_t kMsgPrice = 17010, kMsgPriceAck = 17011, kMsgOwnRecord = 2000;
    static constexpr int32_t kStandingEffect = 526, kLevelUpEffect = 735, kLevelUpSound = 353;
    static constexpr int32_t kTopBrowsedLevel = 5;
    static constexpr int kLines = 10;
    static constexpr const char* kEnded = "活动已经结束了,请注意下次活动";
    static constexpr const char* kUnknownError = "发生了未知错误";

    CVipSystemDlg();
    ~CVipSystemDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    int32_t GetBrowsedLevel() const { return m_browsed; }
    int32_t GetLineCount() const { return m_lineCount; }
    int32_t GetOwnLevel() const { return m_ownLevel; }
    int32_t GetPrice() const { return m_price; }
    const CVipTexTable& GetTexts() const { return m_texts; }
    // The privilege lines of the browsed level from a scroll position (the scroll bar's handler).
    void ShowLines(Ctl2D::CCtlScrollBar* bar, int32_t position);

private:
    void ShowLevel(int32_t level);
    void SendState();
    void OnStateAck(CMsg& msg);
    void OnDiscountAck(CMsg& msg);
    void OnPriceAck(CMsg& msg);
    void OnLevelUpAck(CMsg& msg);
    void OnRewardAck(CMsg& msg);
    void OnLevelUpConfirmed();
    void OnBrowse(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAbate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLevelUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDraw(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShop(int code, Ctl2D::ICtlInput* sender, int value);

    int32_t m_browsed = 0;
    int32_t m_lineCount = 0;
    int32_t m_ownLevel = 0;
    int32_t m_price = 0;
    std::string m_ownName;
    CVipTexTable m_texts;
    std::unique_ptr<CEffectInstance> m_standing;
    std::unique_ptr<CEffectInstance> m_levelUp;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
