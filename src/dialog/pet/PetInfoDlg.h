#pragma once
// The pet dialog: the own player's pets (up to sixteen) one at a time, with the 3D model, level,
// experience, hunger, mood and action bars, the status actions (carry, rest, adventure, recall,
// abandon), the renewal of an expired pet and the evolution of the growing species, the speech
// bubble and the monster pets' carry countdown. The pets live in the own player record; the
// dialog asks for the list (11010) when it is shown and keeps its own copy of each pet for the
// previews. The cabinet below (clothes, items, motions, renaming and clothes renewal) lives in
// PetCabinet*.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/items/BagItem.h"
#include "dialog/DlgBase.h"
#include "state/lobby/LobbyHooks.h"
#include "system/render/TextureMgr.h"

class CMsg;
class CPetInfo;
class CItemInfo;
class CPlayerInfo;
class CEffectInstance;
namespace Ctl2D {
class CCtlBase;
class CCtlAvtShow;
class CCtlComboButton;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CPetInfoDlg;


// Sets shadow mode 2 and the shadow colour on every row of a button list.
void PriceListSetTextColour(Ctl2D::CCtlComboButton* list, uint32_t colour);

// Reads 11019 (u8 level, i32 experience, i16 hunger, i16 mood, i16 action power) into the own
// record's carried pet; false (logged) for a body that ends early, which changes nothing.
bool UpdateOwnPetStatus(CMsg* msg);

class CPetInfoDlg : public CDlgBase, public ILobbyDialog {
public:
    static constexpr const char* kLayout = "PetInfoDlg\\PetInfoDlg.xml";
    static constexpr const char* kPetPackage = "Datas\\PetAvatar.bin";
    static constexpr int kMaxPets = 16, kDressCells = 6, kCabinetCells = 8;
    static constexpr uint16_t kMsgOwnRecord = 2000, kMsgBalance = 2086;
    static constexpr uint16_t kMsgPayAck = 11001, kMsgAbandon = 11002, kMsgAbandonAck = 11003;
    static constexpr uint16_t kMsgState = 11006, kMsgStateAck = 11007;
    static constexpr uint16_t kMsgList = 11010, kMsgListAck = 11011, kMsgAdventureResult = 11013;
    static constexpr uint16_t kMsgBag = 11014, kMsgStatus = 11019;
    static constexpr uint16_t kMsgRenew = 11020, kMsgRenewAck = 11021, kMsgRecall = 11022, kMsgRecallAck = 11023;
    static constexpr uint16_t kMsgEvolve = 11024, kMsgEvolveAck = 11025;
    static constexpr uint32_t kBubbleCycleMs = 68000;
    static constexpr uint32_t kNoCountdown = 0xFFFFFFFFu;
    // Notice kinds of the common notice box and the OK answer of a confirmation.
    static constexpr int kNoticeWait = 0, kNoticeOk = 1, kNoticeConfirm = 3, kAnswerOk = 1;

    CPetInfoDlg();
    ~CPetInfoDlg() override;

    // IUIDialog through the dialog base.
    void Run() override { CDlgBase::Run(); }
    bool IsClosed() const override { return CDlgBase::IsClosed(); }
    void OnEscape() override { CDlgBase::OnEscape(); }
    // Stops the evolution effect, then closes.
    void Close() override;

    // Dialog base slots.
    void ShowContents() override { OnShow(); }
    void HideContents() override { OnHide(); }
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void OnShow();
    void OnHide();

    // Control handlers (code, input part, value as the controls raise them).
    void OnCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnPrevPet(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnNextPet(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTakeOnClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRestClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGoRiskClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRecallClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAbandonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewPetClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEvolveClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEvolveOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEvolveCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClaimClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftCounterClick(int code, Ctl2D::ICtlInput* sender, int value) {}
    // Confirmation results (1 OK).
    void OnGoRiskConfirm(int answer);
    void OnRecallConfirm(int answer);
    void OnAbandonConfirm(int answer);
    void OnRenewPetConfirm(int answer);

    // Messages.
    void OnPetListAck(CMsg* msg);
    void OnPetStateAck(CMsg* msg);
    void OnRecallAck(CMsg* msg);
    void OnAbandonAck(CMsg* msg);
    void OnRenewPetAck(CMsg* msg);
    void OnEvolveAck(CMsg* msg);
    void OnPetPayAck(CMsg* msg);
    void OnAdventureResultNotify(CMsg* msg);
    void OnPetStatusNotify(CMsg* msg);

    // The information window and the previews.
    void ShowPetDetails(const CPetInfo* pet);
    void ClearPetDetails();
    void PlacePetPreview(Ctl2D::CCtlAvtShow* preview, const CPetInfo* pet);
    void ShowPetModel();
    void UpdateCarryCountdown();

    // What the cabinet and the tests read.
    int GetSelected() const { return m_selected; }
    void SetSelected(int index) { m_selected = index; }
    uint8_t GetPetCount() const { return m_petCount; }
    int32_t GetAdventureTime() const { return m_adventureTime; }
    uint32_t GetCountdown() const { return m_giftRemaining; }
    bool IsCountdownRunning() const { return m_giftRunning; }
    bool IsBubbleEnabled() const { return m_bubbleEnabled; }
    const CEffectInstance& GetEvolutionEffect() const { return *m_evolveEffect; }
    CPetInfo* SelectedPet() const;
    // The feed reaction (the cabinet starts it when the pet has eaten a treat).
    void StartTreatReaction() { m_treat[0] = 1; }

    // --- The cabinet: eight cells over three pages (PetCabinet*.cpp) ---
    enum ECabinetPage { kPageMotion, kPageCloth, kPageItem };
    static constexpr uint16_t kMsgItemList = 11015, kMsgUseItem = 11004, kMsgUseItemAck = 11005;
    static constexpr uint16_t kMsgLearnMotion = 11026, kMsgLearnMotionAck = 11027, kMsgExpandAck = 11009;
    static constexpr uint16_t kMsgSellAck = 11017, kMsgRenewClothes = 7010, kMsgRenewClothesAck = 7011;
    static constexpr uint16_t kMsgGoodsQueryAck = 5007;
    static constexpr int32_t kCabinetSize = 320, kMotionScrollMax = 20, kBagScrollMax = 316;
    // Binds the tabs, the cells and the scroll bar; the clothes page is open.
    void CreateCabinet();
    void OnPetItemList(CMsg* msg);
    void OnTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScrollMove(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnScroll(int32_t position);
    void ClearCabinetSlots();
    void ShowAvatarItems();
    void ShowPetItems();
    void FillMotionPage();
    // Refills the open page when its first row is inside its list (the motion page always).
    void RefillCabinetPage();
    ECabinetPage CabinetPage() const;
    const std::vector<CBagItem>& BagAll() const { return m_bagAll; }
    const std::vector<CBagItem>& BagClothes() const { return m_bagClothes; }
    const std::vector<CBagItem>& BagItems() const { return m_bagItems; }
    int32_t PageOffset(ECabinetPage page) const { return m_pageOffset[page]; }
    int32_t CabinetSize() const { return m_cabinetSize; }
    int32_t RenewGoods() const { return m_renewGoods; }
    // The cells (PetCabinetUse.cpp).
    void OnCabinetSlotClick(int code, Ctl2D::ICtlInput* sender, int value);
    // A button raises its double click with (sender, position).
    void OnCabinetSlotDoubleClick(Ctl2D::ICtlInput* sender, int position);
    void OnLearnMotionConfirm(int answer);
    void OnUseItemConfirm(int answer);
    void OpenRenameWindow();
    void OnRenameOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenameCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUseItemAck(CMsg* msg);
    void OnLearnMotionAck(CMsg* msg);
    void OnExpandCabinetAck(CMsg* msg);
    void OnSellAck(CMsg* msg);
    // The clothes renewal and the motion-study window (PetCabinetRenew.cpp).
    void OpenRenewWindow(int32_t index);
    void OnRenewPriceSelect(int32_t row);
    void OnRenewPriceClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewPriceToggle(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewItemAck(CMsg* msg);
    void OnGoodsQueryAck(CMsg* msg);
    void OnMotionStudyChoice(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMotionStudyCancel(int code, Ctl2D::ICtlInput* sender, int value);

private:
    // False once another dialog's layout has replaced this one's (the controls are gone).
    bool KeepControlsAlive();
    void SetPetPreview(int index, CPetInfo& pet);
    void SetPreviewMotion(Ctl2D::CCtlAvtShow* preview, const CPetInfo& pet, int situation);
    void ShowOnlyPreview(int index);
    void PlaceBubble(uint8_t stage);
    std::vector<const std::vector<STexRect>*> AllPictures() const;
    void StepSelection(int step);
    void PlayVoice(const CPetInfo& pet);
    void ShowDigits(int32_t value);
    void UpdateBubble(uint32_t now);
    void UpdateTreat(uint32_t now);
    void ShowExpression(int list);
    void RequestList(int flag);
    int CabinetCellOf(Ctl2D::ICtlInput* sender) const;
    const CBagItem* BagEntryAt(const std::vector<CBagItem>& list, int32_t index) const;
    void LearnMotionAt(int slot);
    void UseItemAt(int slot);
    void UseClothesAt(int slot);
    void CloseRenameWindow();
    void CreateRenewal();
    void AskClothesRenewal(const CBagItem& entry, int32_t row);
    void SelectRenewOffer(int32_t row);
    void CloseRenewWindow();

    int m_selected = 0;
    uint8_t m_petCount = 0;
    int32_t m_adventureTime = -1;
    uint32_t m_giftRemaining = kNoCountdown;
    uint32_t m_giftLastTick = 0;
    bool m_giftRunning = false;
    uint8_t m_bubbleDue[6] = {1, 1, 1, 1, 1, 1};
    uint8_t m_treat[3] = {0, 0, 0};
    uint32_t m_treatStart = 0;
    uint32_t m_cycleStart = 0;
    bool m_bubbleEnabled = true;
    bool m_evolvePending = false;
    std::unique_ptr<CEffectInstance> m_evolveEffect;
    std::unique_ptr<CPetInfo> m_looks[kMaxPets];
    Ctl2D::CCtlAvtShow* m_previews[kMaxPets] = {};
    Ctl2D::CCtlBase* m_layoutWindow = nullptr; // the window of the layout this dialog loaded
    std::vector<STexRect> m_digits[10];
    std::vector<STexRect> m_empty;
    std::vector<STexRect> m_stagePics[5];
    std::vector<STexRect> m_expressions[4]; // hungry, well fed, unhappy, happy

    // The cabinet.
    std::vector<CBagItem> m_bagAll, m_bagClothes, m_bagItems, m_bagMotions, m_bagOther;
    int32_t m_pageOffset[3] = {0, 0, 0}; // first row of the motion, clothes and item pages
    int32_t m_cabinetSize = kCabinetSize;
    uint8_t m_pendingMotionSlot = 0xFF;
    uint8_t m_studyChoice = 0xFF;
    int32_t m_itemSlot = 0;
    int32_t m_pendingItemId = 0;
    bool m_renewQuery = false;
    int32_t m_renewRow = -1;
    int32_t m_renewGoods = 0;
    CItemInfo* m_renewRecord = nullptr; // not owned: the catalogue keeps its records
};
