#pragma once
// The treasure house: a lottery of nine jars. With a smash chance and a hammer the player smashes
// a jar, which holds a prize item, a coupon, another chance, nothing, a devil or (a gold jar) the
// wings; flipping shows every jar and ends the round, a refresh deals a new board (G coins, from
// the fourth refresh of a day M coins), chances can be bought, a devil blocks the board until it
// is paid away, and coupons buy one of five clothing prizes. The server decides everything: the
// dialog shows its answers, sends the player's requests and plays the smash animation.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "system/render/TextureMgr.h"

class CBodyReader;
class CEffectInstance;
class CMsg;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

// The value the server sends for a jar.
enum ETreasureJarContent : int32_t {
    JAR_INTACT = 0,
    JAR_GOLD = 2,
    JAR_NOTHING = -1,
    JAR_DEVIL = -2,
    JAR_CHANCE = -3,
    JAR_COUPON = -4,
    JAR_WINGS = -5,
    JAR_PLAIN = -6,
    // Positive values are prize item ids.
};

class CTreasureHouseDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "TreasureHouse\\TreasureHouse.xml";
    static constexpr const char* kFolder = "TreasureHouse\\";
    static constexpr uint32_t kTimerGroup = 8;
    static constexpr uint32_t kSmashSeconds = 3;
    static constexpr int kJars = 9, kObtainedSlots = 10, kBadges = 7, kPrizes = 5, kRuleRows = 18, kBuyChoices = 5;
    static constexpr int kSmashEffect = 311;
    static constexpr float kSmashScale = 15.0f;
    static constexpr uint8_t kHoverNormal = 0, kHoverHammer = 2;
    static constexpr uint32_t kBuyLabelColour = 0xFFFFFFFFu, kDayShadowColour = 0xFF1B0906u;
    enum EMsg : uint16_t {
        kMsgOpen = 63201,
        kMsgOpenAck = 63202,
        kMsgFlip = 63203,
        kMsgFlipAck = 63204,
        kMsgRefresh = 63205,
        kMsgRefreshAck = 63206,
        kMsgExchange = 63207,
        kMsgExchangeAck = 63208,
        kMsgBuy = 63209,
        kMsgBuyAck = 63210,
        kMsgSmash = 63211,
        kMsgSmashAck = 63212,
        kMsgDriveDevil = 63217,
        kMsgDriveDevilAck = 63218,
        kMsgMoney = 2086,
        kMsgMoneyAck = 2087,
        kMsgOwnRecord = 2000,
    };
    // One row of the exchange list.
    struct SPrize {
        int32_t item;
        const char* name;
        int32_t price; // coupons
    };
    static const SPrize kMalePrizes[kPrizes];
    static const SPrize kFemalePrizes[kPrizes];
    // Where the smash effect plays over jar k+1.
    struct SJarPlace {
        float x, y, z;
    };
    static const SJarPlace kJarPlaces[kJars];

    CTreasureHouseDlg();
    ~CTreasureHouseDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    // The close slot: asks for the balances and the own record again, then closes.
    void Close() override;

    // Whether a content has pictures of its own (-6..-1 and the prize items the jars hold).
    static bool IsKnownContent(int32_t content);
    // The number of results shown in the obtained row; kept for the whole program.
    static int32_t& ObtainedCount();
    // The prize row of the own player's sex (male for sex byte 1).
    static const SPrize& PrizeFor(bool male, int row);

    // Control handlers.
    void OnPlay(int code, Ctl2D::ICtlInput* sender, int value);
    void OnJarHover(Ctl2D::ICtlInput* sender, int value);
    void OnJarClick(int code, Ctl2D::ICtlInput* sender, int value);
    // A click on jar `jar` (0..8): the devil window while a devil is on the board, else with
    // the hammer up the smash request; other indexes are logged and change nothing.
    void SmashJar(int jar);
    void OnFlipAsk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFlipOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefreshAsk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefreshOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddHammer(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyAsk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDevilOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDevilClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDevilGone(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNoticeClose1(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNoticeClose2(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConfirmClose(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPrizeList(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPrize();
    void OnPrev(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrizeRow(Ctl2D::ICtlInput* sender, int row);
    void OnConfirmChange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelChange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseChange(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowBadges(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScrollWindowMove(Ctl2D::ICtlInput* source, int x, int y);
    void OnRuleWindowMove(Ctl2D::ICtlInput* source, int x, int y);
    // The expiry of the smash countdown (group 8).
    void OnSmashTimer();

    // Answers.
    void OnOpenAck(CMsg& msg);
    void OnSmashAck(CMsg& msg);
    void OnFlipAck(CMsg& msg);
    void OnRefreshAck(CMsg& msg);
    void OnBuyChancesAck(CMsg& msg);
    void OnExchangeAck(CMsg& msg);
    void OnDriveDevilAck(CMsg& msg);
    void OnMoneyAck(CMsg& msg);

    // What the tests read.
    bool IsArmed() const { return m_armed != 0; }
    bool HasDevil() const { return m_devil != 0; }
    uint8_t GetHoverMode() const { return m_hoverMode; }
    int32_t GetHammers() const { return m_hammers; }
    int32_t GetUsed() const { return m_used; }
    int32_t GetAvailable() const { return m_available; }
    int32_t GetCoupons() const { return m_coupons; }
    int32_t GetRefreshCount() const { return m_refreshCount; }
    int32_t GetSelectedPrize() const { return m_selectedPrize; }
    int32_t GetSmashedJar() const { return m_smashedJar; }
    int32_t GetJar(int index) const { return index >= 0 && index < kJars ? m_jars[index] : 0; }
    const CEffectInstance& Effect() const { return *m_effect; }

private:
    void BindControls();
    void SetStartStates();
    void Notice1(const char* first, const char* second);
    void Notice2(const char* first, const char* second);
    void ShowAvailable();
    void ShowCounters();
    void SetGoldLook(int jar);
    void ShowContent(int jar, int32_t content);
    void SetObtainedPicture(int slot, int32_t content);
    bool OwnIsMale() const;

    int32_t m_selectedPrize = 0;
    int32_t m_prizeCount = kPrizes;
    uint8_t m_hoverMode = kHoverNormal;
    uint8_t m_armed = 0;
    int32_t m_badges[kBadges] = {1, 1, 1, 1, 1, 1, 1};
    int32_t m_hammers = 0;
    int32_t m_used = 0;
    int32_t m_available = 0;
    int32_t m_jars[kJars] = {};
    int32_t m_days = 0;
    int32_t m_obtained[kObtainedSlots] = {};
    int32_t m_coupons = 0;
    int32_t m_refreshCount = 0;
    int32_t m_smashedJar = -1;
    int32_t m_smashedContent = 0;
    int32_t m_bought = 0;
    uint8_t m_devil = 0;
    int32_t m_buyCount = 1;
    uint8_t m_buyPanel = 0;
    uint8_t m_timerGroup = 0;
    uint8_t m_refreshAsked = 0;
    std::unique_ptr<CEffectInstance> m_effect;
    STexRect m_ruleIcon{};
};
