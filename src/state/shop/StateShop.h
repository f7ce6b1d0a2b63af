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
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/StarItemPairs.h"
#include "dialog/shop/ShopDlgOwner.h"
#include "state/StateBase.h"
#include "state/shop/ShopTileZoom.h"
#include "system/render/TextureMgr.h"

class CItemCatalog;
class CItemInfo;
class CSetItemInfo;
class CHierarchy;
class IResource;
class CPetInfo;
class CPlayerInfo;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlAvtShow;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// What the shop makes through others until their classes exist here (an empty entry makes no
// dialog).
struct SShopLinks {
    std::function<IUIDialog*()> exchangeAward; // CExchangeAwardDlg
    std::function<IUIDialog*()> eventInquiries; // CEventInquiresDlg; empty: the real one
    // CRiskResultDlg from the six values of a pet adventure's result.
    std::function<IUIDialog*(const std::array<int32_t, 6>& values)> riskResult;
    // Goods related to an item (the recommendation service): item ids, at most `count`.
    std::function<std::vector<uint32_t>(const std::string& itemId, int count, uint8_t sex)> recommend;
};
SShopLinks& ShopLinks();

class CStateShop : public IState, public IShopDlgOwner {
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
    static constexpr uint16_t kMsgFlashSaleGoods = 59002;
    static constexpr uint32_t kFlashSalePollMs = 15000;
    static constexpr uint32_t kFlashSaleZeroAskMs = 1000;
    static constexpr uint16_t kMsgBagInfo = 5023;
    static constexpr uint16_t kMsgPayOption = 63442;
    static constexpr uint16_t kMsgItemList = 7000;
    static constexpr uint16_t kMsgPetStatus = 11018;
    // The requests the shop's messages send: the dress after an item use, the bag list after a
    // gift by mail, the own record after a pet's adventure.
    static constexpr uint16_t kMsgDressRequest = 5025;
    static constexpr uint16_t kMsgBagListRequest = 7017;
    static constexpr uint16_t kMsgOwnInfoRequest = 2000;
    static constexpr uint32_t kPetDiscountNoticeMs = 6000;
    static constexpr size_t kBagLimit = 100;
    static constexpr int kRiskPlaces = 5;
    static constexpr int32_t kHomeCategory = 61000;
    static constexpr int32_t kSuitCategory = 10000;
    static constexpr int32_t kPackageCategory = 14000;
    static constexpr int32_t kRecentSetCategory = 31000;
    static constexpr int32_t kPetAvatarCategory = 41000;
    static constexpr int32_t kPetHeadCategory = 42000;
    static constexpr int32_t kPetClothesCategory = 43000;
    // The currency filters: G coins, M coins, P and gold leaves (jj).
    static constexpr int32_t kFilterG = 0;
    static constexpr int32_t kFilterM = 255;
    static constexpr int32_t kFilterP = 1020;
    static constexpr int32_t kFilterJJ = 1530;
    static constexpr int16_t kMonthDays = 30;
    static constexpr int kPartSlots = 21;
    static constexpr int kStyleTabs = 8;
    static constexpr int kElaborateTabs = 4;
    static constexpr int kFillStepsPerPass = 9;
    static constexpr int32_t kMaleDefaultItem = 900001;
    static constexpr int32_t kFemaleDefaultItem = 900007;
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

    // Browsing: categories, currencies, style tabs, the goods list and its pages, the search.
    void OnCategoryButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCurrencyButton(int code, Ctl2D::ICtlInput* sender, int value);
    void FillSubCategoryButtons();
    void OnSubCategoryButton(int code, Ctl2D::ICtlInput* sender, int value);
    void RebuildGoodsList();
    void FillGoodsPage(int32_t position);
    void FillSuitPage(int32_t position);
    void OnScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnSearchButton(int code, Ctl2D::ICtlInput* sender, int value);
    // Return in the search box (its enter handlers pass the box and 0).
    void OnSearchEnter(Ctl2D::ICtlInput* sender, int value);
    void FillRecommendations(uint32_t itemId);

    // The try-on preview.
    void OnTryOnGoods(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTryOnSuit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnElaborateCell(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTryOnFlashSaleGoods(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUndoTryOn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSexButton(int code, Ctl2D::ICtlInput* sender, int value);

    // Preview helpers and the song banner.
    void RebuildOwnAvatar();
    void ShowPreviewAvatar(uint8_t sex);
    void SetPetPreviewDefaults(Ctl2D::CCtlAvtShow* show, const CPetInfo* pet);
    void StepBroadcastBanner();

    // The purchase dialogs (StateShopPurchase.cpp): what they read of the shop, the goods tiles'
    // buy and present buttons, and the answers handed to the open purchase dialogs.
    bool IsFilterSelected(EFilter filter) const override;
    bool IsMaleSelected() const override;
    float GetDiscountRate() const override { return m_discountRate; }
    uint8_t IsPetDiscountApplied() const override { return m_petDiscountApplied; }
    int32_t GetCategoryCode() const override { return m_category; }
    uint8_t GetPayOptionFlag() const override { return m_payOptionFlag; }
    int32_t GetFlashBuyLimit() const override { return m_flashBuyLimit; }
    void OnBuyGoods(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPresentGoods(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuySuit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPresentSuit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyElaborate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPresentElaborate(int code, Ctl2D::ICtlInput* sender, int value);
    // The tried-on outfit bought at once (the previewed sex must be the own).
    void OnBuyAll(int code, Ctl2D::ICtlInput* sender, int value);
    // The shopping bag (StateShopBag.cpp).
    void OnAddToShoppingBag(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddSuitToShoppingBag(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShoppingCart(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBagCancel(int code, Ctl2D::ICtlInput* sender, int value);
    const std::vector<const CItemInfo*>& GetShoppingBag() const { return m_shoppingBag; }
    const std::vector<const CItemInfo*>& GetSuitBag() const { return m_suitBag; }

    // The server messages (StateShopMessages.cpp).
    void OnNetMsg(CMsg* msg) override;
    void OnPlayerInfo(CMsg* msg);
    void OnMoneyAck(CMsg* msg);
    void OnGoodsListAck(CMsg* msg);
    void OnPetDiscountAck(CMsg* msg);
    void OnShoppingBagInfo(CMsg* msg);
    void OnDressAck(CMsg* msg);
    void OnDiscountCoupon(CMsg* msg);
    void OnHCoinAck(CMsg* msg);
    void OnItemUseAck(CMsg* msg);
    void OnSpaceExpandAck(CMsg* msg);
    void OnPetAdventureResult(CMsg* msg);
    void OnPetStatus(CMsg* msg);
    void OnPayOptionAck(CMsg* msg);
    // The flash sale (StateShopFlashSale.cpp): its status and goods answers, the panel, the
    // buy and gift buttons and the pictures' hover.
    void OnFlashSaleStatus(CMsg* msg);
    void OnFlashSaleGoods(CMsg* msg);
    void ShowFlashSaleGoods();
    void OnFlashSaleBuy(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFlashSaleGift(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFlashSaleProductHover(Ctl2D::ICtlInput* sender, int leave);
    // The super-star panel (StateShopStars.cpp).
    void OnStarTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenStarPanel();
    void ShowStarAvatar();
    void ShowStarGoodsPage();
    void HideStarTiles();
    void OnPrevStar(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextStar(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStarScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnStarCategory(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStarBagCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStarBuy(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStarBuyAnswer(int answer);
    int32_t GetStarIndex() const { return m_starIndex; }
    int32_t GetStarCountShown() const { return m_starCount; }
    int32_t GetStarPage() const { return m_starPage; }
    const std::map<int32_t, int32_t>& GetStarTriedOn() const { return m_starTriedOn; }
    const CPlayerInfo* GetStarRecord() const { return m_starRecord.get(); }
    static constexpr int kStarTiles = 8;

    // The prompts of other players and the server answered in the shop (StateShopPrompts.cpp).
    // True when the id is one of them (handled).
    bool OnPromptMsg(CMsg* msg);
    void OnStageInvitation(CMsg* msg);
    void OnEnterRoomAck(CMsg* msg);
    void OnPromoterInvitation(CMsg* msg);
    void OnPupilReply(CMsg* msg);
    void OnPupilApplication(CMsg* msg);
    void OnPromoterReply(CMsg* msg);
    void OnRelationApplyRequest(CMsg* msg);
    void OnRelationApplyResult(CMsg* msg);
    void OnRingChangeRequest(CMsg* msg);
    void OnRingChangeResult(CMsg* msg);
    void OnCohabitInviteResult(CMsg* msg);
    void OnCohabitInvitation(CMsg* msg);
    void OnLoveHouseEnterAck(CMsg* msg);
    void OnLoveHouseJoinAck(CMsg* msg);
    void OnRelationApplyAnswer(int answer);
    void OnRingChangeAnswer(int answer);
    void OnStageInviteAnswer(int answer);
    void OnPupilApplyAnswer(int answer);
    void OnPromoterInviteAnswer(int answer);
    void OnCohabitAcceptedOk(int answer);
    void OnCohabitInviteAnswer(int answer);
    static constexpr int kRingEntries = 27;
    // A ring's name by its table entry ("" outside the table or while not filled).
    const std::string& RingNameAt(int entry) const;
    uint8_t GetStageRoom() const { return m_stageRoom; }
    uint8_t GetPromoterAnswer() const { return m_promoterAnswer; }
    const char* GetApplicantName() const { return m_applicant; }
    const char* GetCohabitInviter() const { return m_cohabitInviter; }
    uint8_t GetFlashSaleStage() const { return m_flashStage; }
    int32_t GetFlashSaleSeconds() const { return m_flashSeconds; }
    bool IsFlashSaleFirstOpen() const { return m_flashFirstOpen != 0; }
    // The rate from the own discount card, else the pet discount (2001, 2087, 5022).
    void UpdateDiscountRate();
    // The goods scroll bar's range for the list on show; false when the list is not filed yet.
    bool SetGoodsScrollRange();
    // The dress slot (0..20) of a dress kind, -1 for a kind that has none.
    static int DressSlotOfKind(int32_t kind);
    uint8_t GetBagDiscount() const { return m_bagDiscount; }
    int32_t GetBagThreshold() const { return m_bagThreshold; }
    const std::string& GetBulletin() const { return m_bulletin; }
    uint8_t GetPetDiscountStatus() const { return m_petDiscountStatus; }

    // The pet's remarks on the pet tab (StateShopCompanion.cpp).
    enum EExpression { EXPR_HUNGRY, EXPR_FULL, EXPR_SAD, EXPR_HAPPY, EXPR_MONEY, EXPR_COUNT };
    // Opens a dialog into its slot (the one there before is deleted).
    void OpenDialog(EDialogSlot slot, std::unique_ptr<IUIDialog> dialog);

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
    // Pointer enter (0) and leave (1): a button raises its hover list with the sender and that flag.
    void OnGoodsTileHover(Ctl2D::ICtlInput* sender, int leave);
    void OnRecommendTileHover(Ctl2D::ICtlInput* sender, int leave);
    void OnSuitTileHover(Ctl2D::ICtlInput* sender, int leave);
    // The goods a tile shows (null: empty); the page fill sets them.
    void SetTileRecord(CShopTileZoom::ESet set, int tile, const CItemInfo* record);
    void SetPetActionFromItem(const CPetInfo* pet);
    void ClearGoodsTiles();
    void ClearRecommendTiles();
    void ShowTilePrice(const CItemInfo* goods, uint8_t mOffers, uint8_t tile);
    void PushRecentItem(std::vector<CItemInfo*>* list, CItemInfo* record);
    void SetElaborateLayer(int layer, bool show, int tab);
    void ClearElaborateLayers();
    void OnElaborateTabHover(Ctl2D::ICtlInput* sender, int leave);
    void ShowElaborateTabs();
    void FindElaborateGoods(const CSetItemInfo*& set, const CItemInfo*& goods) const;

    // What the tests read.
    int GetNextState() const { return m_nextState; }
    bool IsWaiting() const { return m_wait != 0; }
    int GetTab() const { return m_tab; }
    int32_t GetCategory() const { return m_category; }
    int32_t GetPetSpeciesIndex() const { return m_petSpeciesIndex; }
    int32_t GetCurrency() const { return m_currency; }
    int32_t GetKey() const { return m_key; }
    uint8_t GetPreviewSex() const { return m_previewSex; }
    int32_t GetFillSteps() const { return m_fillSteps; }
    bool IsSearching() const { return m_searchMode != 0; }
    int32_t GetElaboratePage() const { return m_elaboratePage; }
    void SetElaboratePage(int32_t page) { m_elaboratePage = page; }
    const std::vector<uint32_t>& GetPreloadedIds() const { return m_preloadedIds; }
    size_t GetPreloadedMeshCount() const { return m_preloadedMeshes.size(); }
    const std::vector<CItemInfo*>& GetRecommended() const { return m_recommended; }
    int32_t GetTriedOn(uint8_t sex, int slot) const { return m_triedOn[sex & 1][size_t(slot)]; }
    int32_t GetOutfit(uint8_t sex, int slot) const { return m_outfit[sex & 1][size_t(slot)]; }
    const CItemInfo* GetTriedGoods(int slot) const { return m_triedGoods[size_t(slot)]; }
    bool IsOnePieceWorn(uint8_t sex) const { return m_onePiece[sex & 1] != 0; }
    bool IsStarFaceWorn(uint8_t sex) const { return m_starFace[sex & 1] != 0; }
    const CSetItemInfo* GetCurrentSuit() const { return m_currentSuit; }
    const CPetInfo* GetPreviewedPet() const { return m_previewedPet; }
    Ctl2D::CCtlScrollBar* CurrentScrollBar() const;
    // A pet adventure's result waits until no purchase dialog is open (the shop's messages keep
    // it here).
    void SetPendingRiskResult(const std::array<int32_t, 6>& values)
    {
        m_riskValues = values;
        m_riskPending = 1;
    }
    bool IsRiskResultPending() const { return m_riskPending != 0; }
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
    // The controls of one tile (goods, recommended or suit).
    struct STile {
        Ctl2D::CCtlBase* frame = nullptr;
        Ctl2D::CCtlAvtShow* show = nullptr;
        Ctl2D::CCtlBase *buy = nullptr, *present = nullptr, *bag = nullptr, *fit = nullptr, *cancel = nullptr;
        Ctl2D::CCtlBase *name = nullptr, *price = nullptr, *oldPrice = nullptr, *level = nullptr;
        std::array<Ctl2D::CCtlBase*, 5> markers{}; // new, up, hot, on sale, jinhua (null where a set has none)
        int64_t shownItem = -1; // the item the show previews since the tile was last cleared
    };
    enum EMarker { MARK_NEW, MARK_UP, MARK_HOT, MARK_ONSALE, MARK_JINHUA };
    using CTileSet = std::array<STile, kGoodsTiles>;

    // One leaving procedure for every way out: the next state, the fade and its notice.
    void Leave(int nextState, bool fade);
    // Hall choice, next state and the hall-first flag of one way out.
    void LeaveWith(int hallChoice, int nextState, bool hallFirst);
    void RunDialogs();
    void ReleaseSkeletons();
    void ShowEntryAvatars();
    void BindControls();
    void BindTiles();
    // The super-star panel's eight tiles (their handlers belong to the panel).
    void BindStarTiles();
    // The flash-sale panel's windows, labels and goods pictures.
    void SetUpFlashSalePanel();
    // Looks up the controls of tile i of a set from its name table (StateShopScreen.cpp).
    void LookUpTile(CShopTileZoom::ESet set, int i, const void* names);
    void BindElaborateLayers();
    Ctl2D::CCtlBase* Need(const char* name);
    Ctl2D::CCtlBase* NeedF(const char* format, int a, int b = 0);
    int FindSender(Ctl2D::ICtlInput* sender, const std::array<Ctl2D::CCtlBase*, kGoodsTiles>& set, int count) const;
    void HoverTile(CShopTileZoom::ESet set, int tile, bool leave);
    CHierarchy* TileSkeleton(bool byCategory) const;
    void ClearTile(STile& tile, bool keepPicture, CHierarchy* skeleton);
    const CTileSet& CurrentTiles() const { return m_tiles[m_listMode ? CShopTileZoom::SET_GOODS : CShopTileZoom::SET_RECOMMEND]; }
    static void SetTipOf(Ctl2D::CCtlBase* c, const std::string& tip);
    Ctl2D::CCtlAvtShow* ShowOfSex(uint8_t sex) const;
    Ctl2D::CCtlAvtShow* CurrentPreview() const;
    static void FillDefaultRecord(CPlayerInfo& record, uint8_t sex);
    void ShowPetModel(Ctl2D::CCtlAvtShow* show, CPetInfo& pet, int32_t extendedFirst);
    void ClearTriedGoods();
    void ResetOutfits();
    // Browsing helpers.
    int32_t ComputeKey();
    const std::vector<CItemInfo*>* CurrentGoodsList();
    const std::vector<CItemInfo*>* TryOnList(int32_t& base);
    void ReleasePreloaded();
    void SelectCurrencyButton();
    void SetScrollRange(Ctl2D::CCtlScrollBar* bar, size_t count, int32_t page);
    void PreloadGoods(uint32_t itemId);
    void ShowGoodsTile(int tile, const CItemInfo& goods);
    static void ShowMarkers(const STile& tile, const CItemInfo& goods);
    // Try-on helpers.
    void PutOnSlot(int slot, int32_t itemId);
    void RefreshFaceForExpression(int32_t expressionId);
    void ApplySkin();
    void TryOnPet(const CItemInfo& goods, int32_t extendedFirst);
    bool TryOnPetGoods(uint32_t id);
    void TryOnSuitComponents(const CSetItemInfo& suit, bool withExpression);
    void TryOnPart(const CItemInfo& goods, int slot);
    // The item the previewed model wears on a slot of its own dress (the outfit beyond slot 5).
    int32_t ModelItem(int slot) const;
    // The own sex's tried goods of a slot are forgotten (not for P goods).
    void ForgetTried(int slot);
    void LogBadSlot(int32_t itemId, int32_t partCode);
    void DressSuitTile(Ctl2D::CCtlAvtShow* show, const CSetItemInfo& set);
    void ShowRecommendTiles();
    // Frame steps (flash sale clock, pet discount notice, pet companion).
    void StepFlashSaleClock();
    // The goods record of a goods id among all goods (null: not listed).
    const CItemInfo* FlashSaleRecord(uint32_t goodsId) const;
    void ShowFlashSaleHalf(bool next);
    // The goods on sale now; before the sale runs the refusal shows and there is none.
    const CItemInfo* FlashSaleOnOffer() const;
    // Another star on the panel: its try-ons forgotten, the goods from the first page.
    void ShowOtherStar(int32_t index);
    // Fills the ring-name table's lover entries, close-friend entries or both.
    void FillRingNames(bool lovers, bool friends);
    void StepPetDiscountNotice();
    void StepPetCompanion();
    void LoadPetExpressions();
    void StepPendingRiskResult();
    void OpenRiskResult();
    void ReadPetAdventure(CMsg& msg);
    void ShowOwnBalances(const CPlayerInfo& own);
    // The list and index a tile's button stands for (null: not one of the current tiles).
    enum ETileButton { TILE_BUY, TILE_PRESENT, TILE_BAG, TILE_CANCEL };
    const std::vector<CItemInfo*>* ClickedList(Ctl2D::ICtlInput* sender, ETileButton kind, size_t& index);
    // The list's entry at the index, the last one past its end (null for an empty list).
    static const CItemInfo* EntryAt(const std::vector<CItemInfo*>& list, size_t index);
    const CSetItemInfo* SetAt(size_t index) const;
    bool ListsHoldSets() const;
    // The suit-tile index of a suit button plus the scroll position (-1: not a suit button).
    int SuitTileOf(Ctl2D::ICtlInput* sender, ETileButton kind) const;
    void DisableBaggedTiles(const std::vector<CItemInfo*>& list);
    bool IsInBag(const CItemInfo* goods) const;
    // Whether a tile's bag button takes its goods now (the own sex previewed, neither P nor gold
    // leaves, neither the property nor the pet tab): a filled tile shows the button only then.
    bool BagTakesGoods() const;
    // A filled tile's bag button: shown where the bag takes goods, off once its goods are in.
    void ShowBagButton(Ctl2D::CCtlBase* bag, const CItemInfo* goods);
    void LogLaterOnce(const char* step);
    void BindPurchaseButtons();
    // The goods record of a tile's buy or present button (null for none).
    const CItemInfo* TileGoods(Ctl2D::ICtlInput* sender, bool present) const;

    // What the purchase dialogs read (the shop's messages set them).
    float m_discountRate = 10.0f;
    uint8_t m_petDiscountApplied = 0;
    uint8_t m_payOptionFlag = 0;
    int32_t m_flashBuyLimit = 0;
    CItemCatalog* m_catalog = nullptr;
    // Browsing.
    int32_t m_subOffset = 0; // 11111 x the style tab
    int32_t m_key = 0;
    uint8_t m_searchMode = 0, m_petListA = 0, m_petListB = 0;
    std::array<uint8_t, 4> m_petFlags{}; // pet avatars, clothes, heads, props
    uint8_t m_savedTab = 255;            // the tab of the jj filter's way back
    int32_t m_fillSteps = 0;
    uint32_t m_lastFillStep = 0;
    Ctl2D::CCtlScrollBar* m_currentScroll = nullptr;
    std::vector<uint32_t> m_preloadedIds;
    std::vector<IResource*> m_preloadedMeshes;
    std::vector<CItemInfo*> m_recommended; // up to three
    // The shopping bag (goods, at most 100) and the suit bag (sets); the bag dialog works on them.
    std::vector<const CItemInfo*> m_shoppingBag, m_suitBag;
    // The bag's terms from 5024: discount (percent paid), M-coin threshold, bulletin (127 bytes).
    uint8_t m_bagDiscount = 100;
    int32_t m_bagThreshold = 0;
    std::string m_bulletin;
    // The pet discount (5022): status (0 granted, 1 used within 24 h, 2 too little action power,
    // 254 none asked yet), value in tenths, the answer's time and its refusal notice waiting.
    uint8_t m_petDiscountStatus = 254;
    int32_t m_petDiscountValue = 0;
    uint32_t m_petDiscountTime = 0;
    uint8_t m_petDiscountPending = 0;
    // The pet's remarks: the opening's four one-shot rows, the cycle's six, the five pictures.
    std::array<uint8_t, 4> m_openingFlags{1, 1, 1, 1};
    std::array<uint8_t, 6> m_cycleFlags{1, 1, 1, 1, 1, 1};
    std::array<std::vector<STexRect>, EXPR_COUNT> m_petExpressions;
    // The try-on preview, by sex (0 female, 1 male) and part slot.
    std::array<std::array<int32_t, kPartSlots>, 2> m_triedOn{};
    std::array<std::array<int32_t, kPartSlots>, 2> m_outfit{};
    std::array<const CItemInfo*, kPartSlots> m_triedGoods{};
    std::array<uint8_t, kPartSlots> m_setBySuit{};
    const CSetItemInfo* m_currentSuit = nullptr;
    std::array<uint8_t, 2> m_onePiece{}, m_starFace{};
    CPetInfo* m_previewedPet = nullptr;
    uint8_t m_notOwnPet = 0;
    int32_t m_lastSongShown = -1;
    int32_t m_elaboratePage = -1;
    // The current and next flash-sale goods ids (kept by the flash sale's messages).
    uint32_t m_flashSaleGoods = 0, m_flashSaleNextGoods = 0;
    // The flash sale: stage (0..6 before, 7 running, 8 none), the countdown's seconds (never
    // negative) at its base time, the last status request, the goods' counts and prices, and the
    // flag the tab sets until the first goods answer.
    uint8_t m_flashStage = 0;
    int32_t m_flashSeconds = 0;
    uint32_t m_flashBase = 0, m_flashLastPoll = 0;
    int32_t m_flashRemaining = 0, m_flashTotal = 0, m_flashPrice = 0;
    int32_t m_flashNextRemaining = 0, m_flashNextCount = 0, m_flashNextPrice = 0;
    uint8_t m_flashFirstOpen = 0;
    // A countdown past zero asks again at most once a second (local clock) until answered.
    uint8_t m_flashZeroAsked = 0;
    uint32_t m_flashZeroAskTime = 0;
    // The super-star panel: the star shown, the number of own stars, the page (three goods a
    // step), the goods of the star's sex, the try-ons by part kind, the star's avatar record,
    // what each tile's buttons keep, and the purchase asked about.
    int32_t m_starIndex = 0, m_starCount = 0, m_starPage = 0;
    std::vector<CStarItemPair> m_starGoods;
    std::map<int32_t, int32_t> m_starTriedOn;
    std::unique_ptr<CPlayerInfo> m_starRecord;
    std::array<CStarItemPair, kStarTiles> m_starTileGoods{};
    int32_t m_starPurchaseItem = 0;
    std::string m_starPurchaseName;
    // The star bought for, by its own name: the avatar record's name field is shorter than a
    // star's name, and a cut name would buy for no star.
    std::string m_starPurchaseStar;
    // The prompts: the relation application (name, text, kind, extra byte), the ring change
    // (ring number and the names table), the stage invitation (255: none), the promoter
    // records and the cohabit invitation.
    char m_applicant[100] = {};
    char m_applicationText[100] = {};
    uint8_t m_relationKind = 0, m_relationExtra = 0, m_ringNumber = 0;
    std::array<std::string, kRingEntries> m_ringNames{};
    uint8_t m_stageRoom = 255, m_stageExtra = 0;
    std::string m_pupilName, m_promoterName;
    uint32_t m_promoterId = 0;
    uint8_t m_promoterAnswer = 255;
    char m_cohabitInviter[17] = {};
    uint8_t m_cohabitHouse = 0;
    uint8_t m_riskPending = 0;
    std::array<int32_t, 6> m_riskValues{};
    std::vector<std::string> m_laterLogged;
    uint32_t m_catalogListener = 0;
    std::unique_ptr<CPetInfo> m_previewPet;
    CPetInfo* m_ownPet = nullptr;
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
    std::array<CTileSet, CShopTileZoom::SET_COUNT> m_tiles{};
    std::function<uint32_t()> m_zoomClock;

    // The featured-goods tabs' four layers (normal, bright, selected, selected-hover) per tab.
    std::array<std::array<std::vector<Ctl2D::CCtlBase*>, 4>, 4> m_elaborateLayers;
};
