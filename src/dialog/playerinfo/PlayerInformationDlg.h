#pragma once
// The player's card: one player's profile, statistics, medals and look, his own or another
// player's. Lists, rooms and the hall open it for a name and the player's sex byte; it asks the
// server for the card (2169 background, 2037 record, 57009 angel values, 5023 bag terms), fills
// the header, the avatar with pet, baby or partner, and the profile page from the answer 2038,
// lets the owner edit his own profile (2043), and hands the owner its requests (whisper, mail,
// house visit, compose book), and its pages: bag, promoter, achievement, honour, constellation,
// puzzle, angel and servant game. What other work owns (the capture panel, the own pet's status
// answer, pet kind names) goes through PlayerInfoDlgParts(), which logs once while an entry is
// empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/playerinfo/PlayerInfoBag.h"
#include "dialog/playerinfo/PlayerInfoEffortTable.h"
#include "dialog/playerinfo/PlayerCard.h"
#include "dialog/playerinfo/PlayerInfoRights.h"
#include "system/render/TextureMgr.h"

class CItemInfo;
class CMsg;
class CPlayerInfo;
class CPlayerInformationDlg;
namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class CCtlAvtShow;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// A panel that lives inside a dialog (the monster capture panel is one): the dialog passes it
// every frame step and every server message and opens it through its own button.
class CPanelBase {
public:
    virtual ~CPanelBase() = default;
    virtual void Create() = 0;
    virtual void Update() = 0;
    virtual void Hook3() = 0;
    virtual void OnNetMsg(CMsg* msg) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    void SetOwner(CDlgBase* owner) { m_pOwner = owner; }
    void NotifyOwnerShow();
    void NotifyOwnerHide();

protected:
    CDlgBase* m_pOwner = nullptr;
};

// The card's pages that other work builds. Each entry is empty until its owner fills it; the
// dialog then skips the step and logs that once per process.
struct SPlayerInfoDlgParts {
    // The capture panel to embed (null: none; `btn_ec` stays off).
    std::function<CPanelBase*()> makePanel;
    // A message of the routing table whose handler belongs to other work (11019, the own pet).
    std::function<void(CPlayerInformationDlg&, CMsg*)> pageMessage;
    // The catalogue's name of a pet kind.
    std::function<std::string(int32_t kind)> petKindName;
};
SPlayerInfoDlgParts& PlayerInfoDlgParts();

// The frames of a picture named with its folder: a picture of the folders' tables, else a
// frame-list file; empty when there is neither.
std::vector<STexRect> PictureFrames(const char* name);

class CPlayerInformationDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "PlayerInformationDlg\\PlayerInformationDlg_man.xml";
    static constexpr const char* kPopMenu = "PlayerInformationDlg\\PopMenu.xml";
    static constexpr uint16_t kMsgRecord = 2037, kMsgRecordAck = 2038, kMsgProfileEdit = 2043;
    static constexpr uint16_t kMsgBackground = 2169, kMsgBackgroundAck = 2170;
    static constexpr uint16_t kMsgBagTerms = 5023, kMsgBagTermsAck = 5024, kMsgFamilyEmblems = 7597;
    static constexpr uint16_t kMsgPetPoll = 11018, kMsgHouseVisit = 13090, kMsgZodiac = 56000, kMsgAngel = 57009;
    static constexpr uint32_t kPetPollMs = 300000;
    static constexpr int kLevelPics = 5, kAngelEffects = 15;

    CPlayerInformationDlg(const std::string& name, int32_t sexByte);
    ~CPlayerInformationDlg() override;

    // Dialog base slots.
    void ShowContents() override; // the show hook
    void HideContents() override; // the hide hook
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    // The closing effects run only while the card's controls are there.
    void Close() override;
    // Escape closes the card.
    void OnEscape() override { Close(); }
    void SetInfoWindowVisible(bool visible);
    void SetInfoWindowEnabled(bool enabled);

    // The owner's queries.
    bool GetChatRequest(std::string& text);
    bool GetMailRequest(std::string& name);
    void GetVisitName(std::string& name) const { name = m_shownName; }
    bool TakeHouseVisitRequest();
    bool TakeComposeRequest();
    bool IsHouseVisitRequested() const { return m_houseVisitRequest != 0; }
    bool IsComposeRequested() const { return m_composeRequest != 0; }

    // Handlers (control input part, event code, value as the UI framework raises them).
    void OnCheckMe(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCheckCouple(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowPet(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHidePet(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOpenBillClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOpenInviteClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOpenInfoClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDialogClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSendMailClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConfirmClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCohabitInfoClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnComposeBookClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMonsterPanelClick(int code, Ctl2D::ICtlInput* sender, int value);
    // The edit boxes' text-changed events keep the whole text as the profile text.
    void OnAgeEdit();
    void OnCityEdit();
    void OnIMEdit();
    void OnConstellationEdit();

    // Messages.
    void OnPlayerInfoAck(CMsg* msg);
    void OnDialogSkinAck(CMsg* msg);
    void OnBagDiscountInfoAck(CMsg* msg);

    // Friends, blacklist and radar (PlayerInfoSocial.cpp): each request names the checked record.
    static constexpr uint16_t kMsgAddFriend = 2033, kMsgDelFriend = 2035, kMsgRadar = 2050;
    static constexpr uint16_t kMsgAddEnemy = 2061, kMsgDelEnemy = 2063;
    void OnAddFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddEnemyClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelEnemyClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRadarClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddFriendAck(CMsg* msg);
    void OnDelFriendAck(CMsg* msg);
    void OnAddEnemyAck(CMsg* msg);
    void OnDelEnemyAck(CMsg* msg);
    void OnRadarAck(CMsg* msg);

    // The angel card (PlayerInfoAngel.cpp).
    static constexpr uint16_t kMsgAngelAck = 57010, kMsgAngelCertify = 12202, kMsgAngelCertifyAck = 12203;
    void OnAngelClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerAngelOpen(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerAngelClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerAngelHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayerAngelInfoClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAngelInfoAck(CMsg* msg);
    void OnAngelVerifyAck(CMsg* msg);

    // Promoters and trainees (PlayerInfoPromoter.cpp) and the study-point exchange
    // (PlayerInfoPointExchange.cpp). Every answer is its request's id + 1.
    static constexpr uint16_t kMsgPromoterApply = 4500, kMsgEnlist = 4502, kMsgFireTrainee = 4508;
    static constexpr uint16_t kMsgPromoterQuit = 4510, kMsgTraineeApply = 4512, kMsgTraineeQuit = 4518;
    static constexpr uint16_t kMsgTraineeList = 4520, kMsgPromoterInfo = 4522, kMsgPointExchange = 4524;
    static constexpr uint16_t kMsgPointQuery = 4526;
    void HidePromoterButtons();
    void ShowPromoterButtons();
    void HidePromoterWindows();
    void OnSpreaderClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAccepterClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpreaderApplyClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAccepterApplyClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPointChangeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpreaderApplyOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTraineeApplyOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTraineeApplyCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void ClosePromoterWindows(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowMyTrainees(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowPromoterDetail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowMyPromoter(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowTraineeDetail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTraineeListSelect(Ctl2D::ICtlInput* sender, int row);
    void OnShowEnlist(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEnlistOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEnlistCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPromoterQuitClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTraineeQuitClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopAccepterInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopFireAccepter(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopSpreaderInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPromoterApplyAck(CMsg* msg);
    void OnEnlistRequestAck(CMsg* msg);
    void OnFireTraineeAck(CMsg* msg);
    void OnPromoterQuitAck(CMsg* msg);
    void OnTraineeApplyAck(CMsg* msg);
    void OnTraineeQuitAck(CMsg* msg);
    void FillTraineeList(CMsg* msg);
    void OnPromoterInfoAck(CMsg* msg);
    void OnPointExchangeAck(CMsg* msg);
    void OnPointQueryAck(CMsg* msg);
    static void ShowPromoterError(int32_t code);
    void OnPointChangeTypeNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPointChangeTypePrevious(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPointChangeCountNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPointChangeCountPrevious(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPointChangeConfirm(int code, Ctl2D::ICtlInput* sender, int value);
    // True at an upgrade-task level when the chosen experience would reach that level's value.
    bool IsExpCapped() const;
    uint8_t GetExchangeKind() const { return m_exchangeKind; }
    uint8_t GetExchangeAmount() const { return m_exchangeAmount; }
    bool GetTraineeInfoRequest() const { return m_traineeRequest != 0; }
    const std::string& GetTraineeName() const { return m_traineeName; }

    // The shopping bag of the shown player's worn goods (PlayerInfoBag.cpp).
    static constexpr uint16_t kMsgBagBuy = 5020, kMsgBagBuyAck = 5021, kMsgOwnItems = 2086;
    void OnBuyOtherEquipped(int code, Ctl2D::ICtlInput* sender, int value);
    // The rows from the scroll bar's position; nothing for any other control.
    void FillBagRows(Ctl2D::CCtlScrollBar* control, int position);
    void OnBagSelectClick(int code, Ctl2D::ICtlInput* sender, int value);
    // Double click (sender, position).
    void OnBagSelectAll(Ctl2D::ICtlInput* sender, int value);
    void OnBagPriceClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBagPriceSelect(Ctl2D::ICtlInput* sender, int index);
    void OnPaymentSelect(Ctl2D::ICtlInput* sender, int index);
    void OnPaymentClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBagOkClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBagClose(int code, Ctl2D::ICtlInput* sender, int value);
    void UpdateBagTotals();
    void OnBagPurchaseAck(CMsg* msg);
    const std::vector<const CItemInfo*>& GetWornGoods() const { return m_wornGoods; }
    const std::vector<SBagEntry>& GetBagEntries() const { return m_bagEntries; }
    const std::vector<int32_t>& GetBoughtOffers() const { return m_boughtOffers; }
    const SBagTotals& GetBagTotals() const { return m_bagTotals; }

    // The achievement page (PlayerInfoEfforts.cpp). Rows 1..12 and slots 1..6 are the cells
    // "BtnEffort%d" 0..11 and "BtnEqipEffort%d" 0..5 plus one.
    static constexpr uint16_t kMsgEffortList = 54120, kMsgEffortListAck = 54121, kMsgEffortEquip = 54122;
    static constexpr uint16_t kMsgEffortEquipAck = 54123, kMsgEffortUnequip = 54124, kMsgEffortUnequipAck = 54125;
    static constexpr const char* kEffortFile = "Effort.txt";
    void LoadEffortTable();
    void RequestEffortList();
    void FillEffortPage();
    void OnEffortScroll(Ctl2D::CCtlScrollBar* bar, int position);
    void OnSkillTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffortTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffortClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffortDblClick(Ctl2D::ICtlInput* sender, int value);
    void OnEquippedEffortClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffortEquipClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffortUnequipClick(int code, Ctl2D::ICtlInput* sender, int value);
    // (achievement id of the selected row or 0, lowest free slot or 7 when all six are taken).
    std::pair<int32_t, int> FindFreeEffortSlot() const;
    void OnEffortListAck(CMsg* msg);
    void OnEffortEquipAck(CMsg* msg);
    void OnEffortUnequipAck(CMsg* msg);
    const CEffortTable& GetEffortTable() const { return m_efforts; }

    // Family emblems and puzzle pieces (PlayerInfoCollections.cpp).
    static constexpr uint16_t kMsgFamilyEmblemsAck = 7598, kMsgPuzzleMerge = 3502, kMsgPuzzleMergeAck = 3503;
    static constexpr int kEmblemSlots = 10, kEmblemsAll = 50, kPuzzles = 8;
    struct SEmblem {
        uint8_t id;
        uint16_t count;
    };
    void OnFamilyEmblemListAck(CMsg* msg);
    void OnEmblemScroll(Ctl2D::CCtlScrollBar* bar, int position);
    // The puzzle page from the record's piece masks (`ShowPuzzleProgress`).
    void FillPuzzlePage(const CPlayerInfo* record);
    void OnPuzzleComposeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPuzzleMergeAck(CMsg* msg);
    const std::vector<SEmblem>& GetEmblems() const { return m_emblems; }

    // Honours (PlayerInfoHonours.cpp): the table of `HonourInfo.txt`, the badge answer, the VIP
    // state and the three buttons that hand another dialog to the screen.
    static constexpr uint16_t kMsgVipState = 17008, kMsgVipStateAck = 17009, kMsgBadgeEquipAck = 14003;
    static constexpr uint32_t kRequestCertificate = 11, kRequestBangle = 12, kRequestVip = 14;
    void LoadHonourTable();
    // The table from the bytes of a `HonourInfo.txt` (the manager's table emptied first).
    void ReadHonourTable(const char* data, size_t size);
    void OnBadgeEquipAck(CMsg* msg);
    void OnVipStateAck(CMsg* msg);
    void OnCertificateDlgClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBangleDlgClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVipSystemClick(int code, Ctl2D::ICtlInput* sender, int value);
    const std::vector<int32_t>& GetLinkedHonours() const { return m_linkedHonours; }

    // The honour window (PlayerInfoHonourPage.cpp): the shown player's completed badges in a grid
    // of 3 x 7 under a scroll bar, his worn ones in 5 to 7 equip slots, the chosen badge's texts
    // and progress, and on one's own card putting on and taking off (14002).
    static constexpr uint16_t kMsgBadgeEquip = 14002;
    static constexpr int kHonourRows = 3, kHonourColumns = 7, kHonourSlotsMax = 7, kHonourScrollRows = 10;
    // Every lookup, binding, first state and send of the page (Create's last step).
    void CreateHonourPage();
    void RefreshHonourPage();
    void OnHonourShowClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourEquipClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourUnladeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourListScroll(Ctl2D::CCtlScrollBar* bar, int position);
    void OnHonourItemClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEquip7ItemClick(int code, Ctl2D::ICtlInput* sender, int value);
    // The badge a grid cell (row x 7 + column) or an equip slot holds; 0 for none.
    int32_t GetHonourOfCell(int cell) const;
    int32_t GetHonourOfSlot(int slot) const;
    int32_t GetSelectedHonour() const { return m_selectedHonour; }
    int GetHonourRow() const { return m_honourRow; }

    // The constellation page (PlayerInfoZodiac.cpp, answers in PlayerInfoZodiacAcks.cpp): twelve
    // signs of 8 to 10 stars lit with star spirits (220 / the sign's stars each), a trial per
    // sign and a guardian or angel to summon. The record keeps the last lit star of each sign
    // (255 none) in `m_slotBytesA`, the passed trials in `m_slotBytesB`, the summoned value
    // (0..11 a sign's guardian, 12 the small angel, 13 the big one, 255 none) in `m_zodiac` and
    // the star spirits in `m_zodiacValue`.
    static constexpr int kZodiacSigns = 12, kZodiacStarSlots = 10;
    static constexpr int kZodiacStarCounts[kZodiacSigns] = {8, 10, 10, 8, 10, 10, 8, 9, 10, 9, 10, 9};
    static constexpr uint16_t kMsgZodiacAck = 56001, kMsgZodiacTask = 56006, kMsgZodiacTaskAck = 56007;
    static constexpr uint16_t kMsgZodiacAccept = 56008, kMsgZodiacAcceptAck = 56009, kMsgZodiacPass = 56010;
    static constexpr uint16_t kMsgZodiacPassAck = 56011, kMsgZodiacStar = 56013, kMsgZodiacStarAck = 56014;
    static constexpr uint16_t kMsgZodiacGuardian = 56015, kMsgZodiacGuardianAck = 56016;
    static int StarCost(int sign) { return 220 / kZodiacStarCounts[sign]; }
    // The page from the record (`ShowConstellationSummary`): angel button, tabs, stars, spirits.
    void FillZodiacPage(const CPlayerInfo* record);
    void ShowConstellationStars(const CPlayerInfo& record, int sign);
    void OnZodiacTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStarClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStarHover(Ctl2D::ICtlInput* sender, int value);
    void OnZodiacGuardianButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnZodiacTaskRequest(int code, Ctl2D::ICtlInput* sender, int value);
    void OnZodiacTaskButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnZodiacHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnZodiacClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnZodiacInfoAck(CMsg* msg);
    void OnZodiacTaskAck(CMsg* msg);
    void OnZodiacTaskAcceptAck(CMsg* msg);
    void OnZodiacTaskPassAck(CMsg* msg);
    void OnZodiacStarLightAck(CMsg* msg);
    void OnZodiacGuardianAck(CMsg* msg);
    uint8_t GetZodiacSign() const { return m_zodiacSign; }
    uint8_t GetZodiacStar() const { return m_zodiacStar; }
    // Whether the star background's blink effects run.
    bool IsStarBlinking(int sign, int star) const;

    // The servant game's page (PlayerInfoRights.cpp, answers in PlayerInfoRightsAcks.cpp and
    // PlayerInfoRightsLists.cpp): the own standing, attendants or master, the day's counts, news,
    // the friends held by masters, and the game's three items.
    static constexpr uint16_t kMsgRightsPage = 63401, kMsgRightsState = 63402, kMsgRightsData = 63403;
    static constexpr uint16_t kMsgRightsDataAck = 63404, kMsgBuyConfuse = 63411, kMsgBuyRescue = 63413;
    static constexpr uint16_t kMsgBuySlot = 63415, kMsgTorment = 63417, kMsgRelease = 63419, kMsgCurse = 63421;
    static constexpr uint16_t kMsgRescueList = 63423, kMsgRescue = 63425, kMsgMasterGone = 63433;
    static constexpr uint16_t kMsgAttendantGone = 63435, kMsgHeartExchange = 63440, kMsgBuyItem = 5002;
    void OnCaptureTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRescueTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsHelpClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnXinziOpen(int code, Ctl2D::ICtlInput* sender, int value);
    void OnXinziClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsChange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyConfuseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyRescueClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuySlotClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCurseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTormentClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReleaseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRescueSelect(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsPagePrev(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsPageNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightsItemBuy(int code, Ctl2D::ICtlInput* sender, int value);
    // The attendant list's first visible row (its scroll position).
    void OnRightsUserSelect(Ctl2D::ICtlInput* sender, int row);
    void OnRightsPageInfoAck(CMsg* msg);
    void OnRightsAttendantListAck(CMsg* msg);
    void OnRightsNobleInfoAck(CMsg* msg);
    void OnRightsScoreAck(CMsg* msg);
    void OnRightsAddConfuseAck(CMsg* msg);
    void OnRightsAddRescueAck(CMsg* msg);
    void OnRightsAddSlotAck(CMsg* msg);
    void OnRightsTormentAck(CMsg* msg);
    void OnRightsCurseAck(CMsg* msg);
    void OnReleaseAttendantAck(CMsg* msg);
    void OnRightsFriendEventsAck(CMsg* msg);
    void OnRescueFriendAck(CMsg* msg);
    void OnRightsEventAck(CMsg* msg);
    void OnRightsFriendEventAck(CMsg* msg);
    void OnEscapeNobleAck(CMsg* msg);
    void OnAttendantEscapedAck(CMsg* msg);
    void OnBuyItemAck(CMsg* msg);
    const SRightsGame& GetRightsGame() const { return m_rights; }

    // The medal page's tabs: family emblems, the first twelve medals, the last four.
    void OnFamilyEmblemTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMedalTab0(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMedalTab1(int code, Ctl2D::ICtlInput* sender, int value);
    int GetEffortPosition() const { return m_effortPosition; }
    int GetEffortRow() const { return m_effortRow; }
    int GetEffortSlot() const { return m_effortSlot; }

    // Fills.
    void FillProfilePage(const CPlayerInfo* record);
    void ShowLevel(const CPlayerInfo& record, bool partner);

    // What the pages and the tests read.
    Ctl2D::CCtlBase* Ctl(const std::string& name) const;
    const std::string& GetShownName() const { return m_shownName; }
    int32_t GetSexByte() const { return m_sexByte; }
    const CPlayerInfo* GetShownRecord() const { return m_pShown.get(); }
    const CPlayerInfo* GetPartnerRecord() const { return m_pPartner.get(); }
    const SPlayerCard& GetShownCard() const { return m_shownCard; }
    const SPlayerCard& GetPartnerCard() const { return m_partnerCard; }
    // The record the two check boxes chose.
    const CPlayerInfo* CheckedRecord() const;
    uint8_t GetPartnerPending() const { return m_partnerPending; }
    int32_t GetBackgroundId() const { return m_backgroundId; }
    uint8_t GetDiscountPercent() const { return m_discountPercent; }
    int32_t GetDiscountThreshold() const { return m_discountThreshold; }
    const char* GetBulletin() const { return m_bulletin; }
    uint8_t GetOpenBill() const { return m_openBill; }
    uint8_t GetOpenInvite() const { return m_openInvite; }
    uint8_t GetOpenInfo() const { return m_openInfo; }
    const std::string& GetProfileText(int index) const { return m_profileTexts[index & 3]; }
    CPanelBase* GetPanel() const { return m_pPanel.get(); }

private:
    struct SCardSide; // which record, card and labels an answer fills
    // False (and the controls forgotten) once the card's layout is no longer in the dialog layer.
    bool KeepControlsAlive();
    static std::vector<std::pair<std::string, bool>> ControlNames();
    void KeepShadowedNames();
    void LookUpControls();
    void SetFirstStates();
    void BindEvents();
    void LoadPictures();
    void ShowAngelPictures(uint8_t level);
    bool IsOwnCard() const;
    bool IsOwnName(const char* name) const;
    void ShowAvatarAlone(Ctl2D::CCtlAvtShow* show, int motion);
    void ShowPartnerView(bool couple);
    void ShowCompanion(CPlayerInfo& record, const SPlayerCard& card, bool shown);
    void ApplyTitle(const CPlayerInfo& record, const SPlayerCard& card, bool partner);
    void ApplyEffectDisplay(CPlayerInfo& record, const SPlayerCard& card);
    void FillPrivacy(const CPlayerInfo& record, const SPlayerCard& card, bool own, bool partner);
    void FillBars(const CPlayerInfo& record, const SPlayerCard& card);
    void FillPictures(const CPlayerInfo& record, const SPlayerCard& card);
    void FillTexts(const CPlayerInfo& record, const SPlayerCard& card);
    void FillBackgrounds(const CPlayerInfo& record, const SPlayerCard& card);
    void FillMedals(const SPlayerCard& card);
    void SetPic(const char* control, const std::string& picture);
    void SetPicFrames(const char* control, const std::vector<STexRect>& frames);
    void SetText(const char* control, const std::string& text);
    void SetTip(const char* control, const std::string& text);
    void SetBar(const char* control, int32_t position, uint32_t colour);
    const SPlayerCard& CardOf(const CPlayerInfo* record) const;
    static void Send(const CMsg& msg, int flag);
    // The pages' own look-ups, first states and bindings (Create's steps 4, 5 and 8).
    void SetUpBag();
    void SetUpPromoterPage();
    void SetUpAngelCard();
    // The reward and cost labels ("+%s %s" with `blank`, else "+%s%s"); with `withKind` also the
    // kind's name and picture.
    void ShowExchangeChoice(bool blank, bool withKind);
    void OpenPromoterWindow(const char* window);
    void SendBagPurchase();
    // Per frame: enables the screen again when the password dialog of a held purchase closed
    // without sending it.
    void WatchHeldPurchase();
    void SetUpEffortPage();
    void SetUpCollections();
    void ClearHonourDetail();
    void LayoutEquipSlots(int count);
    void FillEquippedHonours(int count);
    void FillHonourList();
    void ShowHonourDetail(int32_t id);
    void ReleaseHonourButtons();
    void SendBadgeEquip(uint8_t on);
    void ShowMedalTab(const char* tab);
    void SetUpZodiacPage();
    void SetUpRightsPage();
    // Keeps the state values and shows the crown, the curse, the list and the counts.
    void ApplyRightsState(const uint32_t (&values)[SRightsGame::kStateValues]);
    void KeepRightsData(SRightsData&& data);
    // What the data shows: score, rows, counts, attendants, countdown and the items' counts.
    void ShowRightsData();
    void ApplyRightsRows();
    void FillAttendantList();
    void ShowRescuePage();
    void AppendNews(const char* list, const std::string& line);
    void ShowItemCounts();
    void AskToBuyCount(bool rescue);
    void SendRightsPage();
    void ShowRightsNumber(const char* label, uint32_t value);
    void HideConstellationOwnerControls();
    void ShowAngelButton(int passed, uint8_t summoned);
    void SetStarBlink(int sign, int star, bool on);
    // The sign of a tab button or the star of the selected sign a control is; -1 for none.
    int ZodiacTabOf(Ctl2D::ICtlInput* sender) const;
    int StarOf(Ctl2D::ICtlInput* sender) const;
    // The checked record when it is the own player's (the page's buttons act for him only).
    const CPlayerInfo* OwnCheckedRecord() const;
    void SendGuardian(bool wide, uint32_t value);
    // The trials a record has passed.
    static int PassedTrials(const CPlayerInfo& record);
    // The page of the first ticked puzzle tab.
    void SelectPuzzleTab();
    // The dress-table pictures of a puzzle's pieces, from `MatchItems\`.
    void ShowPiecePictures(int puzzle);
    void HandOver(uint32_t requestCode);
    void FillEmblemSlots(int first);
    void ClearPuzzle(int puzzle);
    // The entry shown in row 1..12 (null when none); the id through `id`.
    const SEffortEntry* EffortOfRow(int row, int32_t* id) const;
    void SendEffortEquip(int32_t id, int slot);
    void ShowEffortPicture(const char* control, int32_t item);
    int BagScrollPos() const;
    // Asks a question of the notice box; `onAnswer` runs with the closing button's code while
    // the card still exists.
    void Ask(int kind, const std::string& text, std::function<void(int code)> onAnswer);
    // The blacklist questions: OK sends the request with the name (flag 1).
    void AskAndSend(const char* question, uint16_t id, const std::string& name);

    std::string m_shownName;
    int32_t m_sexByte = 1;
    std::unique_ptr<CPlayerInfo> m_pShown;
    std::unique_ptr<CPlayerInfo> m_pPartner;
    SPlayerCard m_shownCard, m_partnerCard;
    std::unique_ptr<CPanelBase> m_pPanel;
    std::vector<STexRect> m_levelPics[kLevelPics];
    std::vector<STexRect> m_angelEffects[kAngelEffects + 1];
    std::vector<STexRect> m_angelNames[2];
    uint8_t m_openBill = 0, m_openInvite = 0, m_openInfo = 0;
    std::string m_profileTexts[4]; // age, city, IM number, constellation
    uint8_t m_chatRequest = 0, m_mailRequest = 0, m_houseVisitRequest = 0, m_traineeRequest = 0, m_composeRequest = 0;
    uint8_t m_partnerPending = 0;
    int32_t m_backgroundId = 0;
    uint8_t m_discountPercent = 0;
    int32_t m_discountThreshold = 0;
    char m_bulletin[128] = {};
    uint8_t m_coupleBackShown = 0, m_charBackShown = 0;
    uint16_t m_medalBits = 0;
    std::string m_mailName;
    // Study-point exchange choice (kind and amount, 0 to 3) and the chosen trainee's name.
    uint8_t m_exchangeKind = 0, m_exchangeAmount = 0;
    std::string m_traineeName;
    // The shopping bag.
    std::vector<const CItemInfo*> m_wornGoods;
    std::vector<SBagEntry> m_bagEntries;
    // The purchase waits for the security password with the screen disabled: a cancelled
    // password dialog ends the wait, for no answer comes then.
    uint8_t m_purchaseHeld = 0;
    std::vector<int32_t> m_chosenOffers, m_boughtOffers;
    SBagTotals m_bagTotals;
    // The achievement page: its table, first visible position, selected row (1..12) and slot.
    CEffortTable m_efforts;
    std::vector<SEmblem> m_emblems;
    std::vector<int32_t> m_linkedHonours;
    int m_effortPosition = 0, m_effortRow = -1, m_effortSlot = -1;
    // The honour window: the badge each grid cell and equip slot holds (0 none) with its worn
    // state, the chosen badge and the grid's first row.
    struct SHonourCell {
        int32_t id = 0;
        uint8_t worn = 0;
    };
    SHonourCell m_honourCells[kHonourRows * kHonourColumns];
    SHonourCell m_honourSlots[kHonourSlotsMax];
    int32_t m_selectedHonour = 0;
    int m_honourRow = 0;
    // The constellation page's sign and star.
    uint8_t m_zodiacSign = 0, m_zodiacStar = 0;
    SRightsGame m_rights;
    // Gone with the card: a question answered later finds it expired.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unordered_map<std::string, Ctl2D::CCtlBase*> m_controls;
    std::vector<std::pair<std::string, Ctl2D::CCtlBase*>> m_shadowed;
    Ctl2D::CCtlBase* m_pCardWindow = nullptr;
};
