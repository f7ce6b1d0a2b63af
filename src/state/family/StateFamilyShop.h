#pragma once
// Game state 25, the family shop: six pages of family goods shown four at a time on a page
// strip, the chosen furniture in a preview window, a pay window that pays from the own M coins
// or from the family bank, and the family mail, which is sold as goods 601. The state keeps its
// own copy of the goods file; what the family owns comes from the server. Split by concern:
// StateFamilyShop.cpp (life, screen, entry, frame step, messages), StateFamilyShopGoods.cpp
// (pages, slots, marks, the buy rules, the pay window, the purchase and its answers),
// StateFamilyShopWays.cpp (the preview window, the family mail, the ways out and the menus).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/FamilyData.h"
#include "state/StateBase.h"
#include "state/family/FamilyCohabitInvite.h"

class IUIDialog;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CEftBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CStateFamilyShop : public IState {
public:
    static constexpr int kStateId = 25;
    static constexpr int kStateLobby = 3;
    static constexpr int kStateMyHouse = 15;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateFamilyCenter = 23;
    static constexpr int kPages = 6;
    static constexpr int kSlots = 4;
    static constexpr int32_t kFamilyMailCode = 601;
    static constexpr const char* kLayout = "FamilyShop\\FamilyShop.xml";
    static constexpr const char* kHallPopMenu = "StateCommunityHall\\PopMenu.xml";
    static constexpr const char* kFolder = "FamilyShop\\";
    static constexpr const char* kSuperCallFolder = "SuperCallDlg\\";
    static constexpr const char* kSource = ".\\state\\family\\StateFamilyShop";
    static constexpr const char* kComeEffects[3] = {"tranwinComeUp", "tranwinComeLeft", "tranwinComeRight"};
    static constexpr const char* kLeaveEffects[3] = {"tranwinLeaveUp", "tranwinLeaveLeft", "tranwinLeaveRight"};
    enum : uint16_t {
        kMsgFamilyMail = 7520,
        kMsgFamilyMailAck = 7521,
        kMsgFamilyDetails = 7545,
        kMsgFamilyDetailsAck = 7546,
        kMsgGoodsStates = 7587,
        kMsgGoodsStatesAck = 7588,
        kMsgOwnedGoods = 7589,
        kMsgOwnedGoodsAck = 7590,
        kMsgBuy = 7595,
        kMsgBuyAck = 7596,
    };

    CStateFamilyShop();
    ~CStateFamilyShop() override;

    // The state slots.
    void LoadPicFolders() override { LoadPics(); }
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override { UnloadPics(); }
    void MainStep() override { Update(); }
    void OnBack() override { GoBack(); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    void LoadPics();
    void UnloadPics();
    void Update();
    void GoBack();

    // Pages and slots (StateFamilyShopGoods.cpp).
    void OnTab(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPage(int page);
    void OnPageScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void ShowStripPage(int32_t stripPage);
    void RefreshMarks();
    void ApplyBuyRules();
    void OnChooseSlot(int code, Ctl2D::ICtlInput* sender, int value);
    void ChooseSlot(int slot);
    void OnBuySlot(int code, Ctl2D::ICtlInput* sender, int value);
    void BuySlot(int slot);
    void SelectGoods(int slot);
    // A row of `payment_list`: 0 self, 1 the family bank.
    void OnPayKind(Ctl2D::ICtlInput* sender, int row);
    void SetPayKind(int row);
    void OnBtnPayment(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCancelPay(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnPayClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuy(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyAck(CMsg& msg);          // 7596
    void OnGoodsStatesAck(CMsg& msg);  // 7588
    void OnOwnedGoodsAck(CMsg& msg);   // 7590
    void OnFamilyDetailsAck(CMsg& msg); // 7546
    // The state of the goods of a code (a code outside every section is skipped, logged).
    void SetGoodsState(int32_t code, uint8_t value);

    // The preview window, the family mail, the ways out (StateFamilyShopWays.cpp).
    void OnBtnPreview(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnClosePreview(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPreviewKind(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSendFamilyMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseFamilyMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFamilyMailAck(CMsg& msg); // 7521
    void OnLeaveShop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnFamilyCenter(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnMyFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPlacesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowServicesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlaceItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnServiceItem(int code, Ctl2D::ICtlInput* sender, int value);
    void DoPlaceItem(int item);
    void DoServiceItem(int item);
    void OpenEventInquiries(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffectEnd(Ctl2D::CEftBase* effect);
    // The leaving steps towards a state; hallPage < 0 keeps the hall arrival point.
    void Leave(int nextState, int hallPage, bool passThrough);

    // What the tests read.
    int GetPage() const { return m_page; }
    int GetFocus() const { return m_focus; }
    int GetChoice(int page) const { return page >= 1 && page <= 5 ? m_choice[size_t(page - 1)] : -1; }
    int GetPreviewKind() const { return m_previewKind; }
    uint8_t IsPayFromBank() const { return m_payFromBank; }
    int32_t GetMyMoney() const { return m_myMoney; }
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving; }
    const std::vector<CFamilyShopGoods>& GetSection(int page) const { return m_goods[size_t(page - 1)]; }
    std::vector<CFamilyShopGoods>& Section(int page) { return m_goods[size_t(page - 1)]; }
    IUIDialog* GetEventDialog() const { return m_eventDlg.get(); }

private:
    struct SPage {
        const char* tab;
        int32_t codeBase;
        const char* goodsPicture; // FamilyShop\ picture with the goods' number
        const char* nameLabel;    // null: the props page has none
        const char* previewBox;
        const char* previewPictures;
        int previewCount;
        const char* kindLabel; // the slot kind label, %d = slot 1..4
    };
    static const SPage kPageTable[kPages];

    Ctl2D::CCtlBase* Need(const char* name);
    void BindControls();
    void SetStartStates();
    void SendFamilyRequests();
    void StartEffect(const char* name);
    void LogOnce(const std::string& what);
    void ClearSlot(int slot);
    void ShowGoods(int slot, const CFamilyShopGoods& goods, int page);
    void ClearHighlights();
    void Highlight(int slot);
    void SetStripRange(size_t count, bool toFirst);
    int32_t StripPage() const;
    void EnableMainWindows(bool enable);
    // Shows the page's picture of a goods (number index + 1) in a picture control.
    void ShowGoodsPicture(Ctl2D::CCtlBase* picture, int page, int index);
    // The first selected page tab (0 none).
    int SelectedTab() const;
    // The own player's family counts: a family name and a formal membership.
    static bool IsFormalMember(const CPlayerInfo* own);
    void SetMyMoney(int32_t money);
    void HidePreviewPictures();

    int m_nextState = -1;
    bool m_leaving = false;
    bool m_leaveDone = false;
    int m_previewKind = 0;
    std::array<int, 5> m_choice{-1, -1, -1, -1, -1};
    int m_page = 0;
    int m_focus = 0;
    uint8_t m_payFromBank = 1;
    int32_t m_myMoney = 0;
    int m_buySlot = -1;
    CFamilyCohabitInvite m_invite;
    std::unique_ptr<IUIDialog> m_eventDlg;
    std::vector<CFamilyShopGoods> m_goods[kPages];
    std::vector<std::string> m_logged;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
