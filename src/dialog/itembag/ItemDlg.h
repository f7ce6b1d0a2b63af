#pragma once
// The item bag: the player's balances, the cabinet of items (eight slots a page over the bag list
// 7018), the equipped panel, the two backgrounds in use, and the feature windows of the items that
// need more input. A state builds it on its bag button and hands it every server message; its
// first run creates and shows it, Close hides it and the owner deletes it once closed.
//
// This file holds the frame: the controls, creating, showing and hiding, the message switch and
// the small handlers (selling, deleting, buying space, the backgrounds, the title chooser's
// confirm, the invitation count, the nickname window, the hover sound). The views, item use and
// the feature windows' own work come with their own files.
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/items/BagItem.h"
#include "dialog/DlgBase.h"
#include "net/Msg.h"
#include "state/lobby/LobbyHooks.h"

class CBodyReader;
class CExpressionPanel;

namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// The growth lottery's award table ("Level n" lines, then award lines of a male and a female
// item id): level -> award ids for the player's sex.
std::map<int32_t, std::vector<int32_t>> ParseGrowLotteryAwards(const std::string& text, bool male);

class CItemDlg : public CDlgBase, public ILobbyDialog {
public:
    static constexpr const char* kLayout = "ItemDlg\\ItemDlg.xml";
    static constexpr const char* kPreviewModel = "daoju.hrc";
    static constexpr int kSlotsPerPage = 8;
    static constexpr uint16_t kMsgPlayerValue = 2169;
    static constexpr uint16_t kMsgPlayerValueAck = 2170;
    static constexpr uint16_t kMsgOwnInfo = 2000;
    static constexpr uint16_t kMsgUseItem = 7002;
    static constexpr uint16_t kMsgBuySpace = 7008;
    static constexpr uint16_t kMsgDeleteItem = 7019;
    static constexpr uint16_t kMsgDeleteAck = 7020;
    static constexpr uint16_t kMsgSell = 5004;
    static constexpr uint16_t kMsgSellPrice = 5007;
    static constexpr uint16_t kMsgChooseTitle = 4092;
    static constexpr uint16_t kMsgChooseTitleAck = 4093;
    static constexpr uint16_t kMsgBagList = 7017;
    static constexpr uint16_t kMsgRecentNames = 2032;
    static constexpr uint16_t kMsgMail = 6004, kMsgMailAck = 6005;
    static constexpr uint16_t kMsgBannerQueue = 2159, kMsgBannerQueueAck = 2160, kMsgBannerSendAck = 2161;
    static constexpr uint16_t kMsgBanner = 2054, kMsgBannerShown = 2055, kMsgBannerPage = 2153;
    static constexpr uint16_t kMsgCallCard = 2124, kMsgCallCardAck = 2125;
    static constexpr uint16_t kMsgCallCard2 = 2133, kMsgCallCard2Ack = 2134;
    static constexpr uint16_t kMsgRadar = 2050, kMsgRadarAck = 2051;
    static constexpr uint16_t kMsgItemGainAck = 2163, kMsgSnowExchangeAck = 63503, kMsgFoodAck = 2138;
    static constexpr uint16_t kMsgAlchemyMaterialAck = 2142, kMsgSpiritGatherAck = 56005, kMsgSpiritLimitAck = 56012;
    static constexpr uint16_t kMsgWardrobeList = 7001, kMsgWardrobeRequest = 7000;
    static constexpr uint16_t kMsgConvertClothes = 4121, kMsgConvertClothesAck = 4122;
    static constexpr uint16_t kMsgLuckyBag = 2112, kMsgLuckyBagAck = 2113;
    static constexpr uint16_t kMsgLottery = 13096, kMsgLotteryAck = 13097;
    static constexpr int32_t kWeddingCard = 100052, kBirthdayCard = 100725;
    static constexpr int32_t kCallCardItem = 101046, kCallCardItem2 = 101175;
    static constexpr uint32_t kBagSpaceStep = 400;
    static constexpr uint32_t kVipItem = 102037;
    static constexpr int32_t kHoverSoundItem = 100970;
    static constexpr int kHoverSound = 257;
    static constexpr uint32_t kHoverSoundGapMs = 1800;
    // Notice kinds and answers of the common notice box.
    static constexpr int kNoticeClose = 1, kNoticeOkCancel = 3, kNoticeYesNo = 6;
    static constexpr int kAnswerOk = 1, kAnswerYes = 3;

    CItemDlg();
    // Releases the dialog layer first.
    ~CItemDlg() override;

    // IUIDialog, through the dialog base. The first run creates the bag and shows it.
    void Run() override;
    bool IsClosed() const override { return CDlgBase::IsClosed(); }
    void Close() override { CDlgBase::Close(); }
    void OnEscape() override { CDlgBase::OnEscape(); }

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnShow();
    void OnHide();
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void ClearSelection();

    // Answers.
    void OnPlayerValueAck(CMsg* msg);
    void OnTitleChoiceAck(CMsg* msg);
    void OnSellPriceAck(CMsg* msg);
    void OnDeleteAck(CMsg* msg);
    void OnSellAnswer(int answer);
    void OnDeleteAnswer(int answer);
    void OnBuySpaceAnswer(int answer);
    void OnTakeOffAnswer(int answer);
    void OnVipAnswer(int answer);

    // Control handlers.
    void OnCharBackDoubleClick(Ctl2D::ICtlInput* sender, int position);
    void OnListBackDoubleClick(Ctl2D::ICtlInput* sender, int position);
    // 0 on entering, 1 on leaving.
    void OnCabinetHover(Ctl2D::ICtlInput* sender, int value);
    void OnBuyItemSlot(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDeleteItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChooseTitle(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseTitleChooser(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTitleChooserPress(Ctl2D::ICtlInput* source, int x, int y);
    void OnInviteFriendSelect(Ctl2D::ICtlInput* sender, int row);
    void OnInviteAll(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMarqueeOK(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMarqueeCancel(int code, Ctl2D::ICtlInput* sender, int value);

    // Views (ItemDlgViews.cpp): the bag list taken apart, the cabinet with its tabs, pages and
    // tips, the equipped panel in its three modes.
    void OnItemList(CMsg* msg);
    void RebuildCabinet();
    void RefreshCabinetPage();
    void OnCabinetClick(Ctl2D::ICtlInput* sender, int value);
    // Selects cabinet slot `slot` (0 to 7) of the page and shows its tips.
    void SelectCabinetSlot(int slot);
    void ClearItemTips();
    void ClearCabinetSlots();
    void UntoggleTabs();
    void RefreshMotionCards();
    void RefreshPreCards();
    void RefreshEquipCategories();
    // The equipped panel in its mode.
    void RefreshEquipped();
    void OnTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void SelectTab(int tab);
    void OnItemPageUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnItemPageDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSelMCard(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSelPCard(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseCard(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEquippedPage(int code, Ctl2D::ICtlInput* sender, int value);
    // Turns the equipped panel one page, down or up.
    void TurnEquippedPage(bool down);

    // Item use (ItemDlgUse.cpp).
    void UseItem(int slot);
    void OnCabinetDoubleClick(Ctl2D::ICtlInput* sender, int position);
    void DoubleClickCabinetSlot(int slot);
    void OnCertificateAnswer(int answer);
    void OnEquippedDoubleClick(Ctl2D::ICtlInput* sender, int position);
    void DoubleClickEquippedRow(int row);

    // The growth lottery (ItemDlgLottery.cpp): the award table of the package, the awards of a
    // fruit level in the lottery window.
    void LoadGrowLotteryAwards();
    void ShowLotteryAwards(int32_t level);
    void ClearLotteryAwards();

    // Use answers (ItemDlgAnswers.cpp).
    void OnUseItemAck(CMsg* msg);
    void OnPrizeAck(CMsg* msg);
    void OnGiftAck(CMsg* msg);
    void OnBuySpaceAck(CMsg* msg);
    void OnSellAck(CMsg* msg);
    void OnUserInfo(CMsg* msg);

    // The title chooser (ItemDlgTitles.cpp): fills the list of a title card and opens it; an id
    // without titles opens nothing.
    void OpenTitleChooser(int32_t itemId);

    // Invitation cards (ItemDlgInvitation.cpp).
    void OnSendInvitation(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInvitationAck(CMsg* msg);
    void OnCloseInvitation(int code, Ctl2D::ICtlInput* sender, int value);
    // The recipient lists from the recent-name list (2032, and once at creation).
    void FillNameList(CMsg* msg);

    // The banner and call-card window (ItemDlgBanner.cpp).
    void OnBannerObjClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBannerFriendPick(Ctl2D::ICtlInput* sender, int row);
    void OnSuperSweetExp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExpressionPick(int index);
    void OnSendBanner(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBannerQueueAck(CMsg* msg);
    void OnBannerQueueAnswer(int answer);
    // Builds and sends the banner or call card of `m_bannerItemId`.
    void SendBanner();
    void OnBannerSendAck(CMsg* msg);
    void OnBannerBroadcast(CMsg* msg);
    void OnCallCardAck(CMsg* msg);
    void OnCloseBanner(int code, Ctl2D::ICtlInput* sender, int value);

    // The radar window (ItemDlgRadar.cpp).
    void OnEquippedRightPress(Ctl2D::ICtlInput* sender, int value);
    // A right press on equipped row `row` (0 to 7): the radar row opens the radar window.
    void RightPressEquippedRow(int row);
    void OnUseRadar(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRadarAck(CMsg* msg);
    void OnCloseRadar(int code, Ctl2D::ICtlInput* sender, int value);

    // The result notices of items that take effect on the server (ItemDlgNotices.cpp).
    void OnItemGainAck(CMsg* msg);
    void OnSnowExchangeAck(CMsg* msg);
    void OnFoodAck(CMsg* msg);
    void OnAlchemyMaterialAck(CMsg* msg);
    void OnSpiritGatherCardAck(CMsg* msg);
    void OnSpiritLimitCardAck(CMsg* msg);

    // The avatar bag: wardrobe clothes turned into shop vouchers (ItemDlgAvatarBag.cpp).
    void OnAvatarItemList(CMsg* msg);
    void OnAvatarBagScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    // The bag scrolled to `position` (negative: the start).
    void ScrollAvatarBag(int32_t position);
    void RefreshAvatarBag();
    void ClearAvatarSlots();
    void OnAvatarSlotClick(int code, Ctl2D::ICtlInput* sender, int value);
    // Chooses avatar slot `slot` (0 to 8) as a click on its button does.
    void ChooseAvatarSlot(int slot);
    void OnAvatarChangeOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConversionAnswer(int answer);
    void SendClothesConversion(uint32_t itemId);
    void OnClothesConversionAck(CMsg* msg);
    void OnCloseAvatarBag(int code, Ctl2D::ICtlInput* sender, int value);
    void CloseAvatarBag();
    void CloseAvatarBagAndRefresh();

    // The New Year lucky bag (ItemDlgLuckyBag.cpp).
    void OnLuckyBagCheck(int code, Ctl2D::ICtlInput* sender, int value);
    // A click on check box `box` (0 to 2; another value: none of them).
    void CheckLuckyBag(int box);
    void OnConfirmLuckyBag(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLuckyBagPrizeAck(CMsg* msg);
    void OnCloseLuckyBag(int code, Ctl2D::ICtlInput* sender, int value);

    // The growth lottery's draw (ItemDlgLottery.cpp).
    void OnBeginLottery(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseLottery(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLotteryAck(CMsg* msg);

    // The hover of cabinet slot `slot` (0 to 7): the sound of item 100970 (not more often than
    // every 1800 ms, and not twice in a row).
    void HoverCabinetSlot(int slot);
    // Row count of the title chooser's list for the card `m_selItemId`.
    int TitleRowCount() const;

    // Controls (the layout's names without "m_p").
    Ctl2D::CCtlBase* m_pWinItemMain = nullptr;
    Ctl2D::CCtlBase *m_pClose = nullptr, *m_pNickName = nullptr;
    Ctl2D::CCtlBase *m_pMoney_G = nullptr, *m_pMoney_M = nullptr, *m_pMoney_P = nullptr, *m_pMoney_J = nullptr;
    Ctl2D::CCtlBase *m_pCharBackEquipped = nullptr, *m_pButtonCharBack = nullptr;
    Ctl2D::CCtlBase *m_pListBackEquipped = nullptr, *m_pButtonListBack = nullptr;
    Ctl2D::CCtlBase* m_pItemEquippedCate[8] = {};
    Ctl2D::CCtlBase* m_pItemEquipped[8] = {};
    Ctl2D::CCtlBase* m_pItemEquippedButton[8] = {};
    Ctl2D::CCtlBase *m_pItemEquippedPageUp = nullptr, *m_pItemEquippedPageDown = nullptr;
    Ctl2D::CCtlBase *m_pItemEquippedCurrentPage = nullptr, *m_pItemEquippedTotalPage = nullptr;
    Ctl2D::CCtlBase *m_pSelMCard = nullptr, *m_pSelPCard = nullptr, *m_pCloseCard = nullptr;
    Ctl2D::CCtlBase *m_pMotionCard = nullptr, *m_pPreCard = nullptr;
    Ctl2D::CCtlBase* m_pCabinetItem[8] = {};
    Ctl2D::CCtlBase* m_pCabinetButton[8] = {};
    Ctl2D::CCtlBase* m_pEquipFlagBack[8] = {};
    Ctl2D::CCtlBase *m_pItemPageUp = nullptr, *m_pItemPageDown = nullptr;
    Ctl2D::CCtlBase *m_pItemCurrentPage = nullptr, *m_pItemTotalPage = nullptr;
    Ctl2D::CCtlBase* m_pTab[5] = {};
    Ctl2D::CCtlBase *m_pBuyItemSlot = nullptr, *m_pDeleteItem = nullptr;
    Ctl2D::CCtlBase *m_pItemSel = nullptr, *m_pItemName = nullptr, *m_pItemAmount = nullptr;
    Ctl2D::CCtlBase *m_pLimitLevel = nullptr, *m_pLimitTime = nullptr, *m_pItemDesc = nullptr;
    Ctl2D::CCtlBase *m_pMoneyGPic = nullptr, *m_pMoneyMPic = nullptr;
    Ctl2D::CCtlBase *m_pBirthDayCard = nullptr, *m_pBirthDayCard2 = nullptr, *m_pWinInvitation = nullptr;
    Ctl2D::CCtlBase *m_pCloseInvitation = nullptr, *m_pCloseInvitation1 = nullptr, *m_pInvitationTitle = nullptr;
    Ctl2D::CCtlBase *m_pInvitationNumRest = nullptr, *m_pInvitationReceiver = nullptr, *m_pInvitationText = nullptr;
    Ctl2D::CCtlBase *m_pInviteFriendList = nullptr, *m_pSendInvitation = nullptr, *m_pInviteAll = nullptr;
    Ctl2D::CCtlBase *m_pWinChooseChenghao = nullptr, *m_pChooseChenghaolist = nullptr;
    Ctl2D::CCtlBase *m_pChooseChenghao = nullptr, *m_pCloseChenghao = nullptr;
    Ctl2D::CCtlBase* m_pWinBannerUse = nullptr;
    Ctl2D::CCtlBase* m_pWin[6] = {}; // Win1..Win6
    Ctl2D::CCtlBase *m_pBannerCaption = nullptr, *m_pBannerReceiver = nullptr, *m_pBannerText = nullptr;
    Ctl2D::CCtlBase *m_pBannerObj = nullptr, *m_pReportListWin = nullptr, *m_pBannerObjList = nullptr;
    Ctl2D::CCtlBase *m_pSendBanner = nullptr, *m_pCloseBanner = nullptr, *m_pSuperSweetExp = nullptr;
    Ctl2D::CCtlBase *m_pWinRadarUse = nullptr, *m_pRadarObj = nullptr, *m_pUseRadar = nullptr, *m_pCloseRadar = nullptr;
    Ctl2D::CCtlBase* m_pWinAvatarBag = nullptr;
    Ctl2D::CCtlBase* m_pAvatarCabinetButton[9] = {};
    Ctl2D::CCtlBase* m_pAvatarCabinetWear[9] = {};
    Ctl2D::CCtlBase* m_pAvatarEquipFlagBack[9] = {};
    Ctl2D::CCtlBase* m_pAvatarEquipFlag[9] = {};
    Ctl2D::CCtlBase* m_pAvatarExpireFlag[9] = {};
    Ctl2D::CCtlBase* m_pAvatarExpireText[9] = {};
    Ctl2D::CCtlBase* m_pAvatarTime[9] = {};
    Ctl2D::CCtlBase *m_pAvatarChangeOk = nullptr, *m_pAvatarChangeEsc = nullptr;
    Ctl2D::CCtlBase *m_pAvatarBagClose = nullptr, *m_pAvatarBagScroll = nullptr;
    Ctl2D::CCtlBase* m_pNewYear_Change = nullptr;
    Ctl2D::CCtlBase* m_pConfirmChangeCheck[3] = {};
    Ctl2D::CCtlBase *m_pConfirmChange = nullptr, *m_pChangeClose = nullptr;
    Ctl2D::CCtlBase* m_pGetPrizeAvt[3] = {};
    Ctl2D::CCtlBase* m_pPrizeExplain[3] = {};
    Ctl2D::CCtlBase *m_pWin_Marquee = nullptr, *m_pMarqueeOK = nullptr, *m_pMarqueeCancle = nullptr;
    Ctl2D::CCtlBase *m_pMarqueel = nullptr, *m_pEdit1 = nullptr, *m_pEdit2 = nullptr, *m_pEdit3 = nullptr;
    Ctl2D::CCtlBase *m_pWin_GrowLottery = nullptr, *m_pBtn_CloseLottery = nullptr, *m_pBtn_BeginLottery = nullptr;
    // Award slots of the growth lottery: the preview and the name label of each.
    struct SLotteryAwardSlot {
        Ctl2D::CCtlBase* avatar = nullptr;
        Ctl2D::CCtlBase* name = nullptr;
    };
    SLotteryAwardSlot m_lotteryAwardSlots[10];

    // Data.
    uint8_t m_bMotionCardMode = 0;
    uint8_t m_bPreCardMode = 0;
    std::vector<CBagItem> m_motionCards;
    std::vector<CBagItem> m_preCards;
    int32_t m_motionCardOffset = 0, m_preCardOffset = 0;
    std::vector<CBagItem> m_cabinet;
    int32_t m_equipOffset = 0;
    int32_t m_curPage = 1;
    int32_t m_totalPages = 1;
    int32_t m_equipPage = 1;
    int32_t m_equipTotalPages = 5;
    int32_t m_pageOffset = 0;
    int32_t m_selIndex = -1;
    int32_t m_sellPrice = 0;
    std::unordered_map<uint32_t, std::string> m_itemDescs;
    std::unordered_map<uint32_t, int32_t> m_kindTable;
    int32_t m_lastUsedId = -1;
    int16_t m_lastUsedPos = -1;
    int32_t m_selItemId = INT_MAX;
    int32_t m_inviteCount = 0;
    int32_t m_invitesSent = 0, m_invitesAnswered = 0, m_invitesOk = 0;
    CMsg m_heldMsg;
    int32_t m_bannerItemId = INT_MAX;
    CExpressionPanel* m_expressionPanel = nullptr;
    int32_t m_cardItemId = INT_MAX;
    uint16_t m_weddingCardCount = 0, m_birthdayCardCount = 0;
    std::map<int32_t, std::vector<int32_t>> m_lotteryAwards; // level -> award ids
    std::vector<CBagItem> m_avatarItems;
    int32_t m_avatarOffset = 0;
    int32_t m_avatarSel = -1;
    int32_t m_pendingSlot = -1;
    uint32_t m_lastHoverSoundTime = 0;
    int32_t m_luckyBagChoice = 3;
    int32_t m_lastHoverItem = 0;
    std::vector<CBagItem> m_bagItems;
    int32_t m_tabKind = 0;

private:
    // The slot (0 to 7) of a cabinet or equipped button, -1 for another control.
    int CabinetSlotOf(Ctl2D::ICtlInput* sender) const;
    int EquippedRowOf(Ctl2D::ICtlInput* sender) const;
    // The cabinet entry shown in slot `slot` of the page, or null.
    const CBagItem* CabinetEntry(int slot) const;
    // Opens the windows a use shows: the banner window with its caption (-1: none touched), the
    // invitation window, the title chooser, the avatar bag, the lucky bag.
    void OpenBannerWindow(int32_t itemId, int caption);
    void OpenInvitationWindow(int32_t itemId);
    void OpenAvatarBag();
    void OpenLuckyBag();
    // Closes the banner window; `whole` also resets the friend list's tick and frame and
    // `m_bannerItemId` (the close button), a sent banner leaves them.
    void CloseBannerWindow(bool whole);
    // Empties the invitation window's texts, count and selection.
    void ClearInvitationWindow();
    void CloseRadarWindow();
    // Reads the result of 2055, 2125 or 2134: true for 0; a refusal while the banner window
    // shows tells `refusal` and lets the window send again.
    bool ShownAnswer(const CBodyReader& reader, int32_t result, const char* refusal, const char* function);
    void AskTakeOff(int32_t itemId, bool kickProof);
    // The default chain of a use: a title table, a take-off question, the snow exchange, the VIP
    // question, else the use request.
    void UseByDefault(const CBagItem& record);
    // The equipped panel follows the bag position of the last use (motion cards, pre cards or
    // the categories).
    void FollowUsedPosition();
    void ShowCardMode(bool motion);
    // After a cabinet page turn: the page drawn, its number, the selection's tick.
    void ShowCabinetPageAfterTurn();
    void LeaveCardModes();
    void ShowGCoins();
    void LookUpControls();
    void BindEvents();
    void SetCreateLooks();
    void FillKindTable();
    void ShowOwnValues();
    // The request through the instance manager's network client.
    static void Send(const CMsg& msg, int flag);
    static void EnableDialogLayer(bool enable);
};
