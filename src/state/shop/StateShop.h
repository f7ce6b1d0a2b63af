#pragma once
// Game states 14 and 20, the item shop: category tabs and their panels, goods, recommended and
// suit tiles whose models zoom and turn under the pointer, the player's avatars, pet and baby,
// the ways out and the two pop menus. Both numbers make this one class; nothing here depends on
// which of them is current. Split by concern: StateShop.cpp (life, picture folders, unload, the
// frame step), StateShopScreen.cpp (the layout, the controls and their bindings, the entry
// requests), StateShopTabs.cpp (tabs and panels), StateShopExits.cpp (the ways out, the pop
// menus, the accessory pages, the catalogue listener), StateShopTiles.cpp (tile sets, zoom and
// hover), ShopTileZoom (the zoom arithmetic).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/shop/ShopTileZoom.h"

class CItemCatalog;
class CItemInfo;
class IResource;
class CPetInfo;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlAvtShow;
class ICtlInput;
} // namespace Ctl2D

// What the shop makes through others until their classes exist here (an empty entry makes no
// dialog).
struct SShopLinks {
    std::function<IUIDialog*()> exchangeAward; // CExchangeAwardDlg
    std::function<IUIDialog*()> eventInquiries; // CEventInquiresDlg; empty: the real one
};
SShopLinks& ShopLinks();

class CStateShop : public IState {
public:
    static constexpr int kStateShop = 14;
    static constexpr int kStateShopAlt = 20;
    static constexpr int kStateLobby = 3;
    static constexpr int kStateMyHouse = 15;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateWeb = 17;
    static constexpr int kStateFamilyCenter = 23;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kPetPollMs = 300000;
    static constexpr uint8_t kWebPageShop = 9;
    // The requests of the entry.
    static constexpr uint16_t kMsgHCoin = 5028;
    static constexpr uint16_t kMsgFlashSaleStatus = 59004;
    static constexpr uint16_t kMsgBagInfo = 5023;
    static constexpr uint16_t kMsgPayOption = 63442;
    static constexpr uint16_t kMsgItemList = 7000;
    static constexpr uint16_t kMsgPetStatus = 11018;
    static constexpr int32_t kHomeCategory = 61000;
    static constexpr int kTabs = 9;
    static constexpr const char* kLayout = "Shop\\Shop.xml";
    static constexpr const char* kPopMenu = "StateCommunityHall\\PopMenu.xml";
    static constexpr const char* kSource = ".\\state\\StateShop";

    // The owned dialogs, in the order the unload deletes them.
    enum EDialogSlot {
        SLOT_BUY, SLOT_GIFT, SLOT_PET_GIFT, SLOT_PACK, SLOT_RISK_RESULT, SLOT_ON_SALE, SLOT_PACK_GIFT, SLOT_BUY_ALL,
        SLOT_SHOPPING_BAG, SLOT_EVENT_INQUIRIES, SLOT_ROOM_PASSWORD, SLOT_EXCHANGE_AWARD, SLOT_COUNT
    };

    CStateShop();
    ~CStateShop() override;

    // The state slots.
    void LoadPicFolders() override { LoadPictures(); }
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override { Unload(); }
    void MainStep() override { Update(); }
    void OnBack() override;
    void Render() override {}
    void RenderOverlay() override {}

    void LoadPictures();
    void Unload();
    void Update();

    // Tabs and panels.
    void OnShopTab(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPanelForTab();
    void OnFlashSaleTab(int code, Ctl2D::ICtlInput* sender, int value);
    void ResetPanels();
    // The category switch that browsing fills in; here it selects the button and keeps its code.
    void OnCategoryButton(int code, Ctl2D::ICtlInput* sender, int value);

    // The ways out and the pop menus.
    void OnShopExit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFillMoney(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShopFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShopHouse(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplyMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShopWedding(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFormalMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShopRank(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCosmetologyLeft(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCosmetologyRight(int code, Ctl2D::ICtlInput* sender, int value);
    void DoApplyMenuItem(int item);
    void GoMyHouse();
    void GoHallChoice19();
    void GoHallChoice20();
    void OpenAwardExchangeDlg();
    // The catalogue's change listener: the categories are filed.
    void UpdateGoodsScroll();

    // Tile sets, zoom and hover.
    void BindGoodsTiles(uint8_t list);
    void EnterRecommendTiles(int code, Ctl2D::ICtlInput* sender, int value);
    void EnterRecommendTiles(Ctl2D::ICtlInput* sender, int value);
    void LeaveRecommendTiles(int code, Ctl2D::ICtlInput* sender, int value);
    void LeaveRecommendTiles(Ctl2D::ICtlInput* sender, int value);
    void StepTileZooms();
    void OnGoodsTileHover(int code, Ctl2D::ICtlInput* sender, int leave);
    void OnRecommendTileHover(int code, Ctl2D::ICtlInput* sender, int leave);
    void OnSuitTileHover(int code, Ctl2D::ICtlInput* sender, int leave);
    // The goods a tile shows (null: empty); the page fill sets them.
    void SetTileRecord(CShopTileZoom::ESet set, int tile, const CItemInfo* record);
    void SetPetActionFromItem(const CPetInfo* pet);

    // What the tests read.
    int GetNextState() const { return m_nextState; }
    bool IsWaiting() const { return m_wait != 0; }
    int GetTab() const { return m_tab; }
    int32_t GetCategory() const { return m_category; }
    int32_t GetPetSpeciesIndex() const { return m_petSpeciesIndex; }
    uint8_t GetListMode() const { return m_listMode; }
    uint8_t GetTileCount() const { return m_tileCount; }
    const std::vector<uint32_t>& GetLoadingPictures() const { return m_loadingPics; }
    IUIDialog* GetDialog(EDialogSlot slot) const { return m_dialogs[slot].get(); }
    CShopTileZoom& Zoom() { return m_zoom; }
    // The render-system clock of the zoom (the real clock when none is set).
    void SetZoomClock(std::function<uint32_t()> clock) { m_zoomClock = std::move(clock); }

    static constexpr int kGoodsTiles = 8;
    static constexpr int kRecommendTiles = 3;
    static constexpr int kSuitTiles = 2;

private:
    // One leaving procedure for every way out: the next state, the fade and its notice.
    void Leave(int nextState, bool fade);
    // Hall choice, next state and the hall-first flag of one way out.
    void LeaveWith(int hallChoice, int nextState, bool hallFirst);
    void RunDialogs();
    void ReleaseSkeletons();
    void ShowEntryAvatars();
    void BindControls();
    void BindTiles();
    void BindElaborateLayers();
    Ctl2D::CCtlBase* Need(const char* name);
    Ctl2D::CCtlBase* NeedF(const char* format, int a, int b = 0);
    int FindSender(Ctl2D::ICtlInput* sender, const std::array<Ctl2D::CCtlBase*, kGoodsTiles>& set, int count) const;
    void HoverTile(CShopTileZoom::ESet set, int tile, bool leave);

    CItemCatalog* m_catalog = nullptr;
    uint32_t m_catalogListener = 0;
    std::unique_ptr<CPetInfo> m_previewPet;
    const CPetInfo* m_ownPet = nullptr;
    int m_tab = 6;
    int32_t m_category = kHomeCategory;
    int32_t m_currency = 255;
    uint8_t m_previewSex = 1;
    uint8_t m_ownSex = 1;
    uint8_t m_wait = 0;
    int32_t m_petSpeciesIndex = -1; // the pet try-on checks' index of the previewed pet
    uint8_t m_blink = 0;
    int m_nextState = -1;
    uint8_t m_fadeStarted = 0;
    uint32_t m_frameTime = 0;
    uint32_t m_initializeTime = 0;
    uint32_t m_bubbleStart = 0;
    uint32_t m_lastPetPoll = 0;
    uint32_t m_lastBlink = 0;
    std::array<std::unique_ptr<IUIDialog>, SLOT_COUNT> m_dialogs;
    // wshop0002, mshop0002, wshop0001, mshop0001 and mshop0003 twice; released by the unload.
    std::array<IResource*, 6> m_skeletons{};
    std::vector<std::string> m_missingLogged;

    // Tile sets: the try-on buttons and item shows of each set, the current set's working view.
    std::array<Ctl2D::CCtlBase*, kGoodsTiles> m_goodsFit{}, m_rmdFit{}, m_suitFit{};
    std::array<Ctl2D::CCtlBase*, kGoodsTiles> m_goodsBag{}, m_rmdBag{};
    std::array<Ctl2D::CCtlAvtShow*, kGoodsTiles> m_goodsShow{}, m_rmdShow{}, m_suitShow{};
    const std::array<Ctl2D::CCtlBase*, kGoodsTiles>* m_currentFit = &m_goodsFit;
    const std::array<Ctl2D::CCtlBase*, kGoodsTiles>* m_currentBag = &m_goodsBag;
    uint8_t m_tileCount = kGoodsTiles;
    uint8_t m_listMode = 1;
    CShopTileZoom m_zoom;
    std::array<std::array<const CItemInfo*, kGoodsTiles>, CShopTileZoom::SET_COUNT> m_tileRecords{};
    std::function<uint32_t()> m_zoomClock;

    // The featured-goods tabs' four layers (normal, bright, selected, selected-hover) per tab.
    std::array<std::array<std::vector<Ctl2D::CCtlBase*>, 4>, 4> m_elaborateLayers;
};
