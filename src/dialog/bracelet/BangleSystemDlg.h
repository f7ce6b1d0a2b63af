#pragma once
// The player's own twin-bracelet dialog: seven page windows behind six tabs (buying bracelets and
// boxes, showing, engraving, forging, giving, wearing boxes). The room opens it from its
// `BangleButton`, runs it every frame and hands it every server message. Split:
// BangleSystemDlg.cpp (frame, pages, buy page, box page), BangleSystemCraft.cpp (engrave page,
// forge page with its effect and timers, reward window, help).
//
// Purchases, engravings and forge steps spend coins without asking for the security password:
// the requests leave directly, so the server must check the spender.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/bracelet/BangleData.h"
#include "dialog/bracelet/BangleShowParts.h"
#include "system/render/TextureMgr.h"

class CMsg;
class CEffectInstance;
namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CBangleSystemDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "BangleSystem\\BangleSystem.xml";
    static constexpr int kPages = 7, kTabs = 6, kBuySlots = 3, kBoxPlaces = 2;
    static constexpr int kForgeEffect = 664, kForgeEffectCategory = 2, kForgeSound = 349;
    static constexpr uint32_t kForgeDelayMs = 1500, kResultShowMs = 1800;
    static constexpr uint32_t kEngraveTextColour = 0xFFFFE23Du, kEngraveShadowColour = 0xFF4A2B5Eu;
    static constexpr int kEngraveShadowMode = 2;
    static const char* const kPageWindows[kPages];
    static const char* const kTabNames[kTabs];

    CBangleSystemDlg();
    ~CBangleSystemDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    // Closing (the close button, Escape): the page windows hidden and disabled first.
    void Close() override;

    // Frame and pages.
    void ShowPageWindow(int page);
    void SetTabState(int page);
    void RequestPageData(int page);
    void OnTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCountsAck(CMsg& msg);

    // Buy page.
    void ResetBuyPage();
    void FillBuySlot(int slot, int32_t item, int32_t priceKind, int32_t price, bool box);
    void OnBuyBangleClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyBoxClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuySlotClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyOkClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyBangleConfirm(int answer);
    void OnBuyBoxConfirm(int answer);
    void OnBuyListAck(CMsg& msg, bool boxes);
    void OnBuyBangleAck(CMsg& msg);
    void OnBuyBoxAck(CMsg& msg);

    // Box page.
    void OnBoxListAck(CMsg& msg);
    void OnBoxPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBoxChoiceClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBoxEquipClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBoxEquipAck(CMsg& msg);

    // Engrave page.
    void OnEngraveBangleAck(CMsg& msg);
    void SetEngravePicture(int32_t kind, int32_t progress);
    void OnEngraveTextClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEngravePageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEngraveOkClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEngraveConfirm(int answer);
    void OnEngraveAck(CMsg& msg);

    // Forge page.
    void OnForgeBangleAck(CMsg& msg);
    void SetForgeStage(int32_t kind, int32_t progress);
    void OnForgePageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnForgeBuyClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnForgeConfirm(int answer);
    void StartForgeEffect();
    void OnForgeAck(CMsg& msg);

    // Present page (BangleSystemGive.cpp).
    void FillNameList();
    void OnPresentBangleAck(CMsg& msg);
    void OnPresentPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPresentFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendListClick(Ctl2D::ICtlInput* sender, int value);
    void OnPresentOkClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPresentConfirm(int answer);
    void OnPresentAck(CMsg& msg);

    // Show page and the give list (BangleSystemGive.cpp).
    // The show list and index set, and that bracelet asked for (15012).
    void ShowAt(int list, int index);
    void OnShowBackClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowNextClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowGiftClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowPresentClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowBangleAck(CMsg& msg);
    void OnShowBoxAck(CMsg& msg);
    void OnBangleEquipClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBangleUnequipClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBangleEquipAck(CMsg& msg);
    void OnGiftListAck(CMsg& msg);
    void ShowGiftRows(Ctl2D::CCtlScrollBar* bar, int32_t position);

    // Rewards and help.
    void OnRewardClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRewardDrawClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRewardAck(CMsg& msg);
    void OnRewardCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpCloseClick(int code, Ctl2D::ICtlInput* sender, int value);

    // What the tests read.
    int GetPage() const { return m_page; }
    const bangle::SCounts& GetCounts() const { return m_counts; }
    int GetRefreshFlag() const { return m_refresh; }
    int GetChosenSlot() const { return m_chosenSlot; }
    int32_t GetSlotItem(int slot) const { return slot >= 0 && slot < kBuySlots ? m_slots[slot].item : 0; }
    const std::string& GetPriceText(int slot) const { return m_priceTexts[slot >= 0 && slot < kBuySlots ? slot : 0]; }
    int GetBoxIndex() const { return m_boxIndex; }
    int GetChosenPlace() const { return m_chosenPlace; }
    int GetEngraveMode() const { return m_engraveMode; }
    int GetEngraveIndex() const { return m_engraveIndex; }
    int GetForgeIndex() const { return m_forgeIndex; }
    const std::string& GetEngravingText() const { return m_engraving; }
    int32_t GetPriceM() const { return m_priceM; }
    int32_t GetPriceG() const { return m_priceG; }
    bool IsFinished() const { return m_finished != 0; }
    int GetPayment() const { return m_payment; }
    bool IsForgeTimerOn() const { return m_forgeTimerOn; }
    bool IsResultTimerOn() const { return m_resultTimerOn; }
    int GetShowMode() const { return m_showMode; }
    int GetShowList() const { return m_showList; }
    int GetShowIndex() const { return m_showIndex; }
    int GetPresentIndex() const { return m_presentIndex; }
    int GetWearAction() const { return m_showAction; }
    const bangledlg::CGiveRows& GetGiveRows() const { return m_giveRows; }
    int32_t GetRewardFlag(int which) const { return which == 0 ? m_reward0 : which == 1 ? m_reward1 : m_secondReward; }

private:
    struct SBuySlot {
        int32_t item = 0;
        Ctl2D::CCtlBase* money = nullptr;
        Ctl2D::CCtlBase* title = nullptr;
        Ctl2D::CCtlBase* love = nullptr;
        Ctl2D::CCtlBase* type = nullptr;
        Ctl2D::CCtlBase* choose = nullptr;
    };

    void BindControls();
    void BindGiveControls();
    void ShowEmpty(Ctl2D::CCtlBase* picture);
    void ShowPicture(Ctl2D::CCtlBase* picture, const std::string& name);
    void ResultNotice(uint16_t replyId, int32_t result, bool wearing = true);
    void ReadBangleInfo(CMsg& msg, int index, const char* next, const char* back, bool engrave);
    void SetBoxNext();

    int m_page = 0;
    bangle::SCounts m_counts;
    int m_refresh = 1;
    SBuySlot m_slots[kBuySlots];
    std::string m_priceTexts[kBuySlots];
    int m_buyKind = 1; // 1 bracelets, 0 boxes
    int m_chosenSlot = -1;
    int m_boxIndex = 0;
    int m_chosenPlace = 0;
    int m_boxAction = 0;
    // The show and present pages (given with the giving and showing).
    int m_showMode = -1;
    int m_showList = 0;
    int m_showIndex = 0;
    int m_presentIndex = 0;
    int m_showAction = -1; // the wear action: 1 wear, 0 take off
    bangledlg::CGiveRows m_giveRows;
    // Engrave and forge pages.
    int m_engraveMode = -1;
    int m_engraveIndex = 0;
    int m_forgeIndex = 0;
    std::string m_engraving;
    int32_t m_reward0 = -1, m_reward1 = -1, m_secondReward = -1;
    int m_whichReward = 0;
    uint8_t m_finished = 0;
    int32_t m_priceM = 0, m_priceG = 0, m_priceFinish = bangle::kFinishAtOncePrice;
    int m_payment = 0;
    std::unique_ptr<CEffectInstance> m_effect;
    bool m_forgeTimerOn = false, m_resultTimerOn = false;
    uint32_t m_forgeStart = 0, m_resultStart = 0;
    std::vector<STexRect> m_emptyFrames;
};
