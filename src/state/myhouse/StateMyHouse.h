#pragma once
// Game state 15, the player's own house: the own avatar standing in house scene 50 with its name
// plate over the head, the house menu sliding in, and the ways back to the community hall.
// Split by concern: StateMyHouse.cpp (life, picture folders, frame step, leaving, release),
// MyHouseScreen.cpp (the screen, its controls and the entry), MyHousePlate.cpp (the own avatar
// and its plate).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialog/refine/RefineDlgHost.h"
#include "state/HouseCouples.h"
#include "state/myhouse/HouseBag.h"
#include "state/StateBase.h"
#include "state/family/FamilyCohabitInvite.h"
#include "state/myhouse/HousePlate.h"
#include "system/render/TextureMgr.h"

class CAvatarModel;
class CBodyReader;
class CCamera;
class CLightNode;
class CPlayerInfo;
class CRoomAvatar;
class CStageScene;
class IUIDialog;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CCtlLabel;
class CCtlStatic;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CStateMyHouse : public IState {
public:
    static constexpr int kStateId = 15;
    static constexpr int kStateShop = 14;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateReplay = 18;
    static constexpr int kStateReplayStyle2 = 19;
    static constexpr int kStateFamilyCenter = 23;
    static constexpr int kStateCohabitHouse = 26;
    static constexpr int kHallArrivalFromHouse = 12;
    // The hall's places the place menus lead to, and the family centre's code.
    static constexpr int kHallSpot21 = 21, kHallSpot22 = 22, kHallSpot24 = 24, kHallSpot25 = 25;
    static constexpr int kHallFamilyCenter = 23;
    static constexpr int kSoundUiHide = 230, kSoundUiShow = 231;
    // Arrow keys as the UI passes them.
    static constexpr uint32_t kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208;
    // The replay file: its tag, the room block after it and the play-style byte there.
    static constexpr int kReplayFirstTag = 5, kReplayLastTag = 13;
    static constexpr uint32_t kReplayStyleOffset = 144;
    static constexpr int32_t kScene = 50;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr int kEntrySound = 231;
    static constexpr int kVisitors = 12;
    static constexpr int kBadges = SHousePlate::kBadges;
    static constexpr int kGardenIcons = SHousePlate::kGardenIcons;
    static constexpr int kItemLines = 16;
    static constexpr int kItemLineViews = SHousePlate::kItemLineViews;
    static constexpr int kLevelPictureLists = 5;
    static constexpr const char* kLayout = "My3dHouse\\MyHouseEx.xml";
    static constexpr const char* kSource = ".\\state\\myhouse\\StateMyHouse";

    enum : uint16_t {
        kMsgOwnInfo = 2000,
        kMsgMailHeaders = 6000,
        kMsgBagLists = 7017,
        kMsgPotStates = 13041,
        kMsgPlayerTitles = 17008,
    };

    // One owned slot per dialog the house opens (by the menu and furniture, the frame's chains,
    // the message handlers and the garden); refine and compose live in the refine host. The
    // dialogs whose class is not in this client come from MyHouseLinks().
    enum EDialog {
        DLG_MAIL, DLG_CABINET, DLG_ITEM, DLG_RECORD_PLAYER, DLG_TV, DLG_PET, DLG_WINGS, DLG_BANGLE,
        DLG_EVENT_INQUIRIES, DLG_EXCHANGE_AWARD, DLG_CARNIE,
        DLG_ITEM_SPLIT, DLG_CERTIFICATE, DLG_BANGLE_SHOW, DLG_TREASURE_HOUSE, DLG_RIGHTS_GAME,
        DLG_LOVE_TREE, DLG_PIECES, DLG_ANGEL_GIFT, DLG_WISH, DLG_ANGEL, DLG_WISH_LIST, DLG_WISH_GIFT_LIST,
        DLG_RISK_RESULT, DLG_RAINBOW,
        DLG_PLANT, DLG_PLANT_DO, DLG_GET_PLANT, DLG_LINGQU, DLG_WORM_GAME, DLG_PLANT_GAME, DLG_CHECKOUT,
        DLG_COUNT
    };

    // The head name plate (the shared house makes the same).
    using SPlate = SHousePlate;
    // Where the plate's movable controls are made; each build places them from here, so that a
    // second build puts them where the first did.
    using SPlatePlaces = SHousePlatePlaces;
    static constexpr int kPlateLeft = -70, kPlateTop = -35;

    CStateMyHouse();
    ~CStateMyHouse() override;

    void LoadPicFolders() override { LoadPictureFolders(); }
    void Load2DInterface() override {}
    void Initialize() override;
    void UnloadPicFolders() override { ReleaseResources(); }
    void MainStep() override;
    void OnBack() override;
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    void LoadPictureFolders();
    void ReleaseResources();
    void OnExitClick(int code, Ctl2D::ICtlInput* sender, int value);

    // The own avatar and its plate.
    void BuildAvatars();
    void ShowBadges(const CPlayerInfo& record);
    void ShowOwnLevel(const CPlayerInfo& record);
    void ShowOwnItemAvatar(const CPlayerInfo& record);
    void OnTitleChangedAck(CMsg& msg); // 4093

    // The menu bar and the dialog launchers.
    void OnOpenMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMailClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWardrobeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnItemBagClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRecordPlayerClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTvClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPetClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWingClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBangleClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRankClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnActivityClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenExchangeAwardDlg();
    void OpenCarnieDlg();
    void OnHelpCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVisitClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUiHideToggle(int code, Ctl2D::ICtlInput* sender, int value);

    // The place menus and the ways out.
    void ShowApplyMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowFormalMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplyMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFormalMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void GoToHallSpot21();
    void GoToHallSpot22();
    void GoToHallSpot24();
    void GoToHallSpot25();
    void GoToFamilyCenter();

    // Walking and the scene pointer.
    void OnWalkKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput* sender);
    void OnWalkKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput* sender);
    void OnSceneHover(Ctl2D::ICtlInput* sender, int x, int y);
    void OnScenePick(Ctl2D::ICtlInput* sender, int x, int y);
    void SelectPot(int32_t pot);

    // The pot's answers (MyHouseGarden.cpp).
    void OnGardenDataAck(CMsg& msg);       // 13042
    void OnHarvestConfirm(int code);       // the harvest question's answer
    void OnPlantAck(CMsg& msg);            // 13040
    void OnCultivateAck(CMsg& msg);        // 13044
    void OnCultivateResultAck(CMsg& msg);  // 13049
    void OnHarvestAck(CMsg& msg);          // 13051
    void OnPlantUpdateAck(CMsg& msg);      // 13062
    void OnDeletePlantAck(CMsg& msg);      // 13063
    void OnPlantRewardAck(CMsg& msg);      // 13083

    // The plant menu and the garden panel (MyHouseGrowSys.cpp).
    static constexpr int kGrowLogLines = 7;
    static constexpr int kGardenFriendRows = 5;
    void OnPlantMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGrowLogClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlantPlantClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGrowCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnIrrigateFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGainFriendClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGrowLogTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGardenFriendsTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGrowLogUpClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGrowLogDownClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGardenFriendsUpClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGardenFriendsDownClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGrowLogAck(CMsg& msg);          // 13093
    void OnGardenFriendsAck(CMsg& msg);    // 13095
    void UpdateGrowPageButtons(bool friends);
    // The own item list's pages (MyHouseItems.cpp).
    void OnItemListAck(CMsg& msg);         // 7001
    void OnItemPackAck(CMsg& msg);         // 14006
    // The own item bag (MyHouseBag.cpp): counters, the items in use by position kind, the
    // partner-team and monster-hunting flags.
    void OnItemBagAck(CMsg& msg);          // 7018
    // The own avatar dressed again from the own record (after 7001 and 7018).
    void RedressOwnAvatar();
    static constexpr int kBagKinds = SHouseBag::kKinds;
    // The bag's counter of an item (the shared counter of 100963, 100964 and 101227 under each).
    int32_t GetBagCounter(int32_t item) const;
    // The item in use at a position kind (INT_MAX none; kinds 58 and 60 start at 0).
    int32_t GetActiveItem(int kind) const { return m_bag.Active(kind); }
    void UpdateItemPackBlink();
    bool IsItemPackOn() const { return m_itemPackOn != 0; }

    // Couple applications and ring changes (MyHouseCouples.cpp). The application record and the
    // ring change share the kind byte, as the server's exchanges do.
    using SCouple = SHouseCouple;
    void OnCoupleApplyAck(CMsg& msg);        // 6501
    void OnCoupleApplyAnswer(int code);      // 6504
    void OnCoupleApplyResultAck(CMsg& msg);  // 6505
    void OnRingChangeRequestAck(CMsg& msg);  // 6507
    void OnRingChangeAnswer(int code);       // 6510
    void OnRingChangeResultAck(CMsg& msg);   // 6511
    const SCouple& GetCouple() const { return m_couple; }

    // The other replies (MyHouseReplies.cpp): the own record, the pet, the mail list, the VIP
    // badge, stage invitations and the rainbow task.
    void OnPlayerInfoChanged();              // 2001, 11015
    void OnPetStateAck(CMsg& msg);           // 11025
    void OnPetOutingAck(CMsg& msg);          // 11013
    void OnMailListAck(CMsg& msg);           // 6001
    void OnVipLevelAck(CMsg& msg);           // 17009
    void OnStageInviteAck(CMsg& msg);        // 2058
    void OnStageInviteAnswer(int code);      // its question's answer: 3002
    void OnStageEnterAck(CMsg& msg);         // 3003
    void OnCarnivalInfoAck(CMsg& msg);       // 63301
    uint8_t GetInviteSecond() const { return m_inviteSecond; }
    // What the plate's VIP badge shows: its picture or "item <id>" ("" before any 17009).
    const std::string& GetVipBadge() const { return m_vipBadge; }
    const int32_t (&GetOutingItems() const)[5] { return m_outingItems; }
    int32_t GetOutingCount() const { return m_outingCount; }

    // The pet outing result that waits until the main dialogs have closed.
    void SetPendingOutingResult(int32_t count, const int32_t (&items)[5]);
    // Puts a dialog into a slot (an open one there is deleted first); tests and the fuzz target
    // fill every slot this way.
    void SetDialog(EDialog slot, IUIDialog* dialog);
    CRefineDlgHost& GetRefineHost() { return m_refine; }
    // What the tests read.
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving != 0; }
    bool IsInterfaceHidden() const { return m_interfaceHidden != 0; }
    bool IsChangingBackground() const { return m_changeBackground != 0; }
    bool IsOutingResultPending() const { return m_outingPending != 0; }
    int GetWalkDirection() const { return m_walkDirection; }
    int GetShownTrack() const { return m_shownTrack; }
    int GetChosenPot() const { return m_chosenPot; }
    int GetQuietRefresh() const { return m_quietRefresh; }
    uint8_t GetInviteRoom() const { return m_inviteRoom; }
    uint8_t GetInviterValue() const { return m_cohabitInvite.m_inviteHouseKind; }
    const CFamilyCohabitInvite& GetCohabitInvite() const { return m_cohabitInvite; }
    CRoomAvatar* GetOwnAvatar() const { return m_ownAvatar.get(); }
    CStageScene* GetStage() const { return m_stage.get(); }
    CCamera* GetCamera() const { return m_camera.get(); }
    const SPlate& GetPlate() const { return m_plate; }
    IUIDialog* GetDialog(EDialog slot) const { return slot < DLG_COUNT ? m_dialogs[slot].get() : nullptr; }
    // The badge row's shown count after the last ShowBadges.
    int GetShownBadges() const { return m_shownBadges; }

private:
    Ctl2D::CCtlBase* Need(const char* name);
    void BindControls();
    void BindMenuHandlers();
    void FillLabels();
    void CreateScene();
    void CreatePlate();
    void SendEntryRequests();
    void StartEffect(Ctl2D::CEftBase* effect);
    // A negative `hallArrival` leaves the hall's arrival code as it is.
    void Leave(int nextState, int hallArrival);
    void StepLeaving();
    void StepOwnAvatar();
    void RunDialogs();
    void ServeActivityRequests();
    void RunChainedDialogs();
    void RunTelevision();
    void OpenPendingOutingResult();
    void RunEventDialogs();
    bool RunSlot(EDialog slot);
    IUIDialog* OpenSlot(EDialog slot);
    bool OpenChained(int32_t code);
    void OpenOwnCertificate();
    void StartReplay(const std::string& fileName);
    void LaunchKeepingOpen(EDialog slot);
    void LaunchReplacing(EDialog slot);
    bool AnyFirstGroupOpen() const;
    void Deliver(IUIDialog* dialog, CMsg* msg);
    void LeaveForHall(int hallArrival);
    void UpdateWalk();
    void StartWalk();
    void ShowPlantMenu();
    void BindGrowHandlers();
    void ClearGrowLogLines();
    void ShowGrowLogPage();
    void ClearGardenFriendRows();
    void ShowGardenFriendsPage();
    void StepGrowPage(bool friends, int step);
    std::string FriendOfButton(Ctl2D::ICtlInput* sender, const char* format) const;
    void OpenGardenDialog(EDialog slot, const std::vector<int32_t>& args);
    void CloseGardenDialog(EDialog slot);
    bool TakeCareResult(CBodyReader& r, const char* (*refusalText)(int32_t));
    void OpenCareCheckout(int32_t value1, int32_t value2, uint8_t second, int32_t potIndex, int32_t indicator);
    void PlacePlate();
    void ShowPlateElements(bool visible, int line);
    void ShowTitle(uint8_t title);

    int m_nextState = -1;
    uint8_t m_leaving = 0;
    uint8_t m_changeBackground = 0;
    std::unique_ptr<CStageScene> m_stage;
    std::unique_ptr<CCamera> m_camera;
    CLightNode* m_light = nullptr;
    std::unique_ptr<CRoomAvatar> m_ownAvatar;
    // What the last 7018 said of the bag (the record keeps those that have a field there too).
    SHouseBag m_bag;
    CAvatarModel* m_ownModel = nullptr;
    std::array<std::unique_ptr<CRoomAvatar>, kVisitors> m_visitors;
    int m_walkDirection = -1;
    // Interface.
    Ctl2D::CEftBase* m_slideIn[2] = {};
    Ctl2D::CEftBase* m_slideOut[2] = {};
    Ctl2D::CEftBase* m_musicIn = nullptr;
    Ctl2D::CEftBase* m_musicFade = nullptr;
    uint8_t m_interfaceHidden = 1;
    int m_shownTrack = -1;
    // The plate.
    SPlate m_plate;
    std::map<int, std::array<Ctl2D::CCtlAvtShow*, kItemLineViews>> m_itemLines;
    SHousePlatePictures m_platePictures;
    int m_shownBadges = 0;
    // Item-pack blink.
    std::vector<STexRect> m_itemPackFrames;
    int32_t m_itemPackOn = 0;
    int32_t m_itemPackPhase = 1;
    uint32_t m_itemPackStart = 0;
    uint32_t m_itemPackStep = 0;
    // Garden.
    int32_t m_chosenPot = 1;
    int32_t m_quietRefresh = 1;
    // Replies.
    int32_t m_outingCount = 0;
    int32_t m_outingItems[5] = {};
    uint8_t m_outingPending = 0;
    uint8_t m_inviteRoom = 255;
    uint8_t m_inviteSecond = 0;
    SCouple m_couple;
    std::string m_vipBadge;
    // The shared-house invitations and the move into the shared house.
    CFamilyCohabitInvite m_cohabitInvite;
    std::array<std::unique_ptr<IUIDialog>, DLG_COUNT> m_dialogs;
    CRefineDlgHost m_refine;
    std::vector<std::string> m_logged;
    // The friend names of the garden panel's rows (the names the row's buttons act on).
    std::string m_friendRowNames[kGardenFriendRows];
    // Answers to questions shown by the house reach it only while it lives.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
