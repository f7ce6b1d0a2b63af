#pragma once
// Game state 26, the shared house ("爱的小屋") of two residents: the house scene of its style, the
// district and house labels, the chat line with a pair of speech bubbles per resident, the task
// marker over the house, and the way out through the server's leave answer.
// Split by concern: StateCohabitHouse.cpp (life, picture folders, frame step, release),
// CohabitHouseScreen.cpp (the screen, its controls and the entry), CohabitHouseWays.cpp (Esc,
// 返回, the leave answer, a resident leaving, the interface toggle and the help window).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/chat/ChatSysMgr.h"
#include "dialog/refine/RefineDlgHost.h"
#include "state/HouseCouples.h"
#include "state/StateBase.h"
#include "state/myhouse/HouseBag.h"
#include "state/CohabitPhoto.h"
#include "state/myhouse/HousePlate.h"
#include "platform/math/Math.h"
#include "system/render/TextureMgr.h"

class CAvatarModel;
class CPlayerInfo;
class CMsg;
class CBillboardSet;
class CCamera;
class CLightNode;
class CRoomAvatar;
class CStageScene;
struct CohabitPotState;
class IUIDialog;
struct SBillboard;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CCtlChatBubble;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

// The task the marker stands for: the first task of the scan that chose the marker's state.
struct CohabitTaskRecord {
    int32_t id = 0;
    uint8_t kind = 0;
    std::string name;
    int32_t values[3] = {};
    uint8_t flag = 0;
    uint8_t status = 255;
};

class CStateCohabitHouse : public IState {
public:
    static constexpr int kStateId = 26;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateFamilyCenter = 23;
    static constexpr int kResidents = 2;
    static constexpr int kStatusShows = SHousePlate::kItemLineViews;
    // The hall's arrival codes of the ways out (the same as the own house's).
    static constexpr int kLeaveHouse = 12;
    static constexpr int kLeaveSpot21 = 21, kLeaveSpot22 = 22, kLeaveFamilyCenter = 23, kLeaveSpot24 = 24,
                         kLeaveSpot25 = 25;
    static constexpr int kSoundUiHide = 230, kSoundUiShow = 231;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr float kMarkerSize = 13.0f;
    // The bubbles: lines shown at once, what the inline edit takes, the two colours of a pair.
    static constexpr int kBubbleLines = 4;
    static constexpr int kBubbleInputBytes = 50;
    static constexpr uint32_t kFirstBubbleColour = 0xFF3958A7u, kSecondBubbleColour = 0xFF7C0037u;
    static constexpr const char* kLayout = "My3dHouse\\MyCohabitHouseEx.xml";
    static constexpr int kLayoutLayer = 3, kLayoutDepth = 3000;
    static constexpr const char* kSource = ".\\state\\cohabit\\StateCohabitHouse";

    enum : uint16_t {
        kMsgOwnInfo = 2000,
        kMsgBagLists = 7017,
        kMsgLeave = 13022,
        kMsgLeaveAck = 13023,
        kMsgResidentLeft = 13024,
        kMsgHouseResidents = 17012,
        kMsgResidentEntered = 13007,
        kMsgResidentRedress = 13057,
        kMsgResidentRecord = 2141,
        kMsgTitleChanged = 4093,
        kMsgResidentBadges = 13081,
        kMsgVipBadge = 17013,
        kMsgResidentPet = 13058,
        kMsgResidentPetStatus = 13059,
        kMsgResidentPetCommand = 13068,
        kMsgResidentBaby = 13088,
        kMsgResidentBabyStatus = 13087,
        kMsgSpiritChanged = 56017,
        kMsgOwnInfo2001 = 2001,
        kMsgPetSummoned = 11015,
        kMsgOwnPetStatus = 11019,
        kMsgPetSlotValue = 11025,
        kMsgOwnPetCommand = 11029,
        kMsgOwnBabyStatus = 11507,
        kMsgPetOuting = 11013,
        kMsgWalkBC = 13026,
        kMsgEmoteAck = 3035,
        kMsgEmoteBC = 13072,
        kMsgPropActionAck = 3041,
        kMsgPropActionBC = 13069,
        kMsgSeatAck = 13076,
        kMsgSeatBC = 13079,
        kMsgStandUpBC = 13080,
        kMsgStandUpAck = 13078,
        kMsgItemList = 7001,
        kMsgItemCounts = 7018,
        kMsgTaskStates = 13034,
        kMsgInteractionInvite = 2131,
        kMsgInteractionStart = 2132,
        kMsgAddFriendAck = 2034,
        kMsgDelFriendAck = 2036,
        kMsgAddBlacklistAck = 2062,
        kMsgDelBlacklistAck = 2064,
        kMsgStageInvite = 2058,
        kMsgStageEnterAck = 3003,
        kMsgCallAnswer = 2129,
        kMsgMailList = 6001,
        kMsgCoupleRequest = 6501,
        kMsgCoupleResult = 6505,
        kMsgRingChangeRequest = 6507,
        kMsgRingChangeResult = 6511,
        kMsgDisbandAck = 13009,
        kMsgCancelDisbandAck = 13011,
        kMsgHouseStyleAck = 13053,
        kMsgHouseStyleBC = 13070,
        // The plants (CohabitHouseGarden.cpp).
        kMsgPlantAck = 13040,
        kMsgGardenQuery = 13041,
        kMsgGardenData = 13042,
        kMsgCultivateAck = 13044,
        kMsgDoubleInviteSent = 13045,
        kMsgDoubleCultivateStart = 13047,
        kMsgCultivateFinished = 13049,
        kMsgHarvest = 13050,
        kMsgHarvestAck = 13051,
        kMsgPlantStateBC = 13062,
        kMsgDeletePlantAck = 13063,
        kMsgDoubleCultivateAnswer = 13064,
        kMsgDoubleCultivateInvite = 13065,
        kMsgCancelDoubleInvite = 13071,
        kMsgPlantRewardAck = 13083,
        kMsgPotStyleBC = 13086,
        kMsgPotStages = 13089,
        // The photo booth (CohabitHousePhoto.cpp).
        kMsgPhotoRequest = 13101,
        kMsgPhotoRequestAck = 13102,
        kMsgPhotoInvite = 13103,
        kMsgPhotoInviteAnswer = 13104,
        kMsgPhotoStart = 13105,
        kMsgPhotoInviteResult = 13106,
    };
    // The keys the house answers (DirectInput codes).
    static constexpr uint32_t kKeyEnter = 28, kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208;

    // The marker's state: a task done (1), one failed (255), one open (0), or none (2: no marker).
    enum : uint8_t { kMarkerDone = 1, kMarkerFailed = 255, kMarkerOpen = 0, kMarkerNone = 2 };

    // The dialogs Esc closes first, in its order; the shared house's feature dialogs fill them.
    enum EEscDialog {
        ESC_PLAYER_INFO, ESC_PLAYER_MAIL, ESC_REFINE, ESC_COMPOSE, ESC_TREASURE_HOUSE, ESC_RIGHTS_GAME,
        ESC_LOVE_TREE, ESC_RAINBOW, ESC_COUNT
    };

    // The feature dialogs' slots (refine and compose live in the refine host, the activity
    // dialog in the state manager's overlay).
    enum EDialog {
        DLG_EVENT_INQUIRIES, DLG_PHOTO_BOOTH, DLG_INTER_MOTION,
        DLG_GARDEN_GAME, DLG_GARDEN_CHECKOUT, DLG_PLANT, DLG_LINGQU, DLG_PLANT_DO, DLG_HARVEST,
        DLG_MAIL, DLG_CABINET, DLG_ITEM_SPLIT, DLG_BABY, DLG_ITEM, DLG_RECORD_PLAYER, DLG_EXCHANGE_AWARD,
        DLG_TASK, DLG_TV, DLG_PET, DLG_HOUSE_INFO, DLG_HOUSE_STYLE, DLG_RISK_RESULT,
        DLG_PLAYER_INFO, DLG_TREASURE_HOUSE, DLG_RIGHTS_GAME, DLG_LOVE_TREE, DLG_RAINBOW, DLG_SECOND_MAIL,
        DLG_CARNIE, DLG_ANGEL_GIFT, DLG_WISH, DLG_ANGEL, DLG_CERTIFICATE, DLG_BANGLE_SHOW, DLG_VIP,
        DLG_WISH_LIST, DLG_WISH_GIFT_LIST, DLG_PIECES,
        DLG_COUNT
    };
    static constexpr uint16_t kMsgItemPackRequest = 14007, kMsgItemPack = 14006, kMsgTaskDone = 13061,
                              kMsgPetReport = 11018, kMsgBabyReport = 11506, kMsgRainbow = 63301;
    static constexpr int kPlateLeft = -70, kPlateTop = -35;
    static constexpr int kStateReplay = 18, kStateReplayStyle2 = 19, kReplayFirstTag = 5, kReplayLastTag = 10;
    static constexpr uint32_t kReplayStyleOffset = 144, kMusicNameMs = 10001;
    static constexpr const char* kReplayFolder = "record\\";
    static constexpr uint32_t kItemPackRetryMs = 1000, kReportMs = 60000, kMarkerFrameMs = 150;

    CStateCohabitHouse();
    ~CStateCohabitHouse() override;

    void LoadPicFolders() override { LoadPictureFolders(); }
    void Load2DInterface() override {}
    void Initialize() override;
    void UnloadPicFolders() override { ReleaseResources(); }
    void MainStep() override;
    void OnBack() override;
    void OnNetMsg(CMsg* msg) override;
    void RenderOverlay() override {}

    void LoadPictureFolders();
    void ReleaseResources();

    // Leaving: the request (code kept in the state manager's hall page), the server's answer.
    void RequestLeave(int code);
    void OnExitClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLeaveHouseAck(CMsg& msg);   // 13023
    void OnResidentLeft(CMsg& msg);    // 13024
    void OnToggleInterface(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpClose(int code, Ctl2D::ICtlInput* sender, int value);
    // Keeps a pop menu of the given rectangle inside the 800 x 600 screen and places it.
    void ClampPopupToScreen(int left, int top, int width, int height, int x, int y);
    void ClearResidentShows();

    // Puts a dialog into one of Esc's slots (an open one there is deleted first; refine and
    // compose belong to the refine host and take no dialog from outside).
    void SetEscDialog(EEscDialog slot, IUIDialog* dialog);
    IUIDialog* GetEscDialog(EEscDialog slot) const;

    // The feature dialogs (CohabitHouseDialogs.cpp): a slot's dialog put in (an open one deleted
    // first), the frame's slots and chains, the openers of the buttons and menus.
    void SetDialog(EDialog slot, IUIDialog* dialog);
    IUIDialog* GetDialog(EDialog slot) const { return slot >= 0 && slot < DLG_COUNT ? m_dialogs[slot].get() : nullptr; }
    CRefineDlgHost& GetRefineHost() { return m_refine; }
    void OpenMail();
    void OpenBabyInfo();
    void OpenHousePlayer();
    void OpenHouseTv();
    void OpenHouseInfo();
    void OpenHouseStyle();
    void OpenExchangeAward();
    void OpenEventInquiries();
    void OpenCarnie();
    void OpenWardrobe();
    void OpenItemBag();
    void OpenPetInfo();
    void OpenActiveDegree();
    void OpenPlayerInfo(const std::string& name);
    void OpenMailTo(const std::string& name);
    void OpenCertificate();
    void OnRainbowData(CMsg& msg);    // 63301
    // The bar's buttons that open a dialog (`mail`, `yigui`, `daoju`, `chongwu`, `changpianji`,
    // `dianshi`, `Visit`, `xiaowu`, `houserank`, `housefamily`), told apart by the sender.
    void OnOpenerClick(int code, Ctl2D::ICtlInput* sender, int value);
    void BindOpeners();
    // The seated flag of a resident (sitting, lying or in a two-person action).
    void SetResidentSeated(int resident, bool seated) { m_seated[resident & 1] = seated ? 1 : 0; }
    // The pet outing result waits (with its six values) until the listed slots are empty.
    void SetPendingOutingResult(const int32_t (&values)[6]);
    bool IsItemPackRequested() const { return m_packRequest != 0; }
    int GetItemPackCount() const { return m_packCount; }
    // The replay state of a file from the television (18, or 19 by its play-style byte).
    static int ReplayStateOfFile(const std::string& path);
    // What the tests read.
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving != 0; }
    bool IsInterfaceHidden() const { return m_interfaceHidden != 0; }
    uint8_t GetMarkerState() const { return m_markerState; }
    CBillboardSet* GetMarker() const { return m_marker; }
    // The frames of a marker state's picture (as the entry loads them; tests give their own).
    void SetMarkerFrames(uint8_t state, std::vector<STexRect> frames)
    {
        (state == kMarkerFailed ? m_taskFrames : state == kMarkerOpen ? m_taskingFrames : m_taskedFrames) = std::move(frames);
    }
    const CohabitTaskRecord& GetTask() const { return *m_task; }
    CStageScene* GetStage() const { return m_stage.get(); }
    CCamera* GetCamera() const { return m_camera.get(); }
    const SHousePlate& GetPlate(int resident) const { return m_plates[resident & 1]; }
    Ctl2D::CCtlChatBubble* GetBubble(int resident, int which) const { return m_bubbles[resident & 1][which & 1]; }
    const SChatSeatTables& GetChatSeats() const { return *m_chatSeats; }
    CRoomAvatar* GetResident(int resident) const { return m_residents[resident & 1].get(); }
    void SetResident(int resident, std::unique_ptr<CRoomAvatar> avatar);
    // The residents (CohabitHouseResidents.cpp): an avatar built from the session's record of
    // resident i (0 or 1) with its plate, the level label, the badges, the item panel, the pack
    // blink of both plates (each frame).
    void BuildResident(int i);
    void SetLevelLabel(const CPlayerInfo& record, int i);
    void ShowResidentBadges(const CPlayerInfo& record, int i);
    void ShowResidentItems(const CPlayerInfo& record, int i);
    void UpdateResidentPlates();
    // Each frame: the residents' effects, walk, model place and labels, pet motion, spirit and
    // expressions (the model placed is what the plates and the clicks find).
    void UpdateResidents();
    // A resident whose clip has ended (and who is not paired) plays the idle of its record's
    // flags once; the frame runs it for both residents until the house is left.
    void PlayResidentIdle(int i);
    // The own pet shown or taken away as the local record gains or loses its current pet.
    void StepOwnPet();
    // The residents' walks and motions (CohabitHouseWalk.cpp): the other resident's walk kept in
    // its record and played (13026), the walk state of a resident applied to its avatar, a pair
    // of a two-person motion dissolved, the emotes and prop actions (3035, 13072, 3041, 13069).
    void OnWalkBC(CMsg& msg);
    void ApplyResidentWalk(int i);
    void DissolvePair(int i);
    void OnOwnMotionAck(CMsg& msg, bool emote);
    void OnResidentMotion(CMsg& msg, bool emote);
    int GetPairedResident(int i) const { return m_pairs[i & 1]; }
    // The sofa and the bed (CohabitHouseSeats.cpp): the own request (13075) unless a worn prop
    // forbids it, the seats the server gives (13076 own, 13079 the other's), standing up (13077
    // own, 13080 the other's), the residents who sit as the house opens or one enters.
    static const char* SeatRefusal(int32_t prop, bool sofa);
    static plat::math::Vector3 CohabitStandUpPlace(int32_t scene, uint8_t seat);
    void RequestSeat(bool sofa);
    void OnSeatAck(CMsg& msg);      // 13076
    void OnSeatBC(CMsg& msg);       // 13079
    void StandUp();
    void OnStandUpBC(CMsg& msg);    // 13080
    void SeatResidentsOnEntry();
    bool IsResidentSeated(int i) const { return m_seated[i & 1] != 0; }
    uint8_t GetOwnSeat() const { return m_ownSeat; }
    void SetHeldDirection(int32_t direction) { m_heldDirection = direction; }
    bool IsOwnPetShown() const { return m_ownPetShown != 0; }
    // The scene and the keys (CohabitHouseScene.cpp): a click picks the object under the mouse
    // (a pot, the task board, the furniture of the house type), the hover marks it; Enter gives
    // the chat focus, the arrows walk the own resident (13025 stop, then start) or stand it up.
    void OnSceneClick(Ctl2D::ICtlInput* sender, int x, int y);
    void OnSceneHover(Ctl2D::ICtlInput* sender, int x, int y);
    void OnSceneObject(int32_t index);
    void OnKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*);
    void OnKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*);
    void UpdateOwnWalk();
    void StartWalk(int32_t direction);
    void StopWalk();
    int32_t GetHeldDirection() const { return m_heldDirection; }
    bool IsChatFocusArmed() const { return m_focusArmed != 0; }
    // Two-person motions (CohabitHouseInter.cpp): the menu's invitation dialog, an invitation
    // from the other resident refused at once or asked (2131, answered by 2130), the motion's
    // start (2132) placing both and playing their clips.
    void OpenInteractionInvite();
    void OnInterMotionInvite(CMsg& msg);   // 2131
    void OnInteractionInviteAnswer(int code);
    void OnInteractionStart(CMsg& msg);    // 2132
    static int ComputeInteractionKind(int32_t item, uint8_t variant, int current);
    static const char* InteractionName(int kind);
    int GetInteractionKind() const { return m_interKind; }
    bool IsTwoPersonRunning() const { return m_twoPerson != 0; }
    bool HasReturnFlag(int i) const { return m_returnFlag[i & 1] != 0; }
    // The own clothes and tasks (CohabitHouseItems.cpp): the own item list (7001), the bag
    // (7018), the changed tasks (13034), the own avatar dressed again.
    void OnItemList(CMsg& msg);     // 7001
    void OnItemCounts(CMsg& msg);   // 7018
    void OnTaskStates(CMsg& msg);   // 13034
    void RedressOwnAvatar();
    int32_t GetBagCounter(int32_t item) const;
    // The social answers (CohabitHouseSocial.cpp).
    void OnFriendAck(CMsg& msg);            // 2034, 2036, 2062, 2064
    void OnStageInvite(CMsg& msg);          // 2058
    void OnStageInviteAnswer(int code);     // 3002
    void OnStageEnterAck(CMsg& msg);        // 3003
    void OnMailList(CMsg& msg);             // 6001
    // The new-mail marker: with unread mail, NotesButtonFlash (新邮件) stands where mail was.
    void ShowMailMarker(bool unread);
    void OnCallAnswer(CMsg& msg);           // 2129
    void OnHouseStyle(CMsg& msg, bool ack); // 13070, 13053
    void OnCoupleRequest(CMsg& msg);        // 6501
    void OnCoupleRequestAnswer(int code);   // 6504
    void OnCoupleResult(CMsg& msg);         // 6505
    void OnRingChangeRequest(CMsg& msg);    // 6507
    void OnRingChangeAnswer(int code);      // 6510
    void OnRingChangeResult(CMsg& msg);     // 6511
    void OnDisbandConfirmed(int code);      // 13008
    void OnCancelDisbandConfirmed(int code);// 13010
    void OnDisbandAck(CMsg& msg, bool cancel); // 13009, 13011
    void OpenEntertainmentMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenInformationMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEntertainmentMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInformationMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    bool HasNewMail() const { return m_newMail != 0; }
    const SHouseCouple& GetCouple() const { return m_couple; }
    uint8_t GetInviteRoom() const { return m_inviteRoom; }
    void OnResidentEntered(CMsg& msg);  // 13007
    void OnResidentRedress(CMsg& msg);  // 13057
    void OnResidentRecord(CMsg& msg);   // 2141
    void OnTitleChanged(CMsg& msg);     // 4093
    void OnResidentBadges(CMsg& msg);   // 13081
    void OnVipBadge(CMsg& msg);         // 17013
    // The player menu (CohabitHousePopMenu.cpp): a click on a resident queues its index, the
    // frame opens the menu for the nearest queued resident.
    void OnResidentAvatarEvent(CRoomAvatar* avatar);
    void UpdatePlayerPopMenu();
    void OnPrivateChatButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddBlacklist(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelBlacklist(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopBabyInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopSendMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopInterMotion(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopCertificate(int code, Ctl2D::ICtlInput* sender, int value);
    // The companions (CohabitHousePets.cpp).
    void ShowResidentPet(int i, int show);
    void ShowResidentBaby(int i, int show);
    void OnResidentPet(CMsg& msg);         // 13058
    void OnOwnPetStatus(CMsg& msg);        // 11019
    void OnResidentPetStatus(CMsg& msg);   // 13059
    void OnPetSlotValue(CMsg& msg);        // 11025
    void OnOwnPetCommand(CMsg& msg);       // 11029
    void OnResidentPetCommand(CMsg& msg);  // 13068
    void OnResidentBaby(CMsg& msg);        // 13088
    void OnOwnBabyStatus(CMsg& msg);       // 11507
    void OnResidentBabyStatus(CMsg& msg);  // 13087
    void OnSpiritChanged(CMsg& msg);       // 56017
    void OnOwnPetShown(CMsg& msg);         // 2001, 11015
    void OnPetOutingResult(CMsg& msg);     // 11013
    static constexpr int kPopItems = 10;
    static constexpr int kPopItemStep = 27;
    const std::string& GetPopMenuName() const { return m_popMenuName; }
    Ctl2D::CCtlBase* GetPopItem(int k) const { return k >= 0 && k < kPopItems ? m_popItems[size_t(k)] : nullptr; }
    const std::vector<int32_t>& GetResidentEvents() const { return m_residentEvents; }
    // What the VIP badge of resident i shows ("" none yet, a picture's path or "item <id>").
    const std::string& GetVipBadge(int i) const { return m_vipBadges[i & 1]; }
    int32_t GetPendingOutingValue(int k) const { return k >= 0 && k < 6 ? m_outingValues[k] : 0; }
    bool IsOutingPending() const { return m_outingPending != 0; }
    bool IsPackShown(int i) const { return m_packShown[i & 1] != 0; }
    uint8_t GetPlateMode(int i) const { return m_plateMode[i & 1]; }
    Ctl2D::CCtlChatBubble* GetCurrentBubble(int i) const { return m_currentBubble[i & 1]; }
    const std::array<Ctl2D::CCtlAvtShow*, kStatusShows>& GetStatusShows(int i) const { return m_statusShows[i & 1]; }
    Ctl2D::CCtlBase* GetPopMenu() const { return m_popMenu; }
    void SetPopMenu(Ctl2D::CCtlBase* menu) { m_popMenu = menu; }
    // The plants (CohabitHouseGarden.cpp). `SelectPot` takes the scene's pot index (-1 none): a
    // pot the house scene has (3, 4 or 6 by scene) is kept as the selected pot number and the
    // garden data asked for (13041 {u8 garden mode}); the scene's click reaches it.
    void SelectPot(int32_t index);
    void OnGardenDataAck(CMsg& msg);          // 13042
    void OnHarvestConfirmed(int code);
    void OnHarvestAck(CMsg& msg);             // 13051
    void OnPlantAck(CMsg& msg);               // 13040
    void OnCultivateAck(CMsg& msg);           // 13044
    void OnDoubleInviteSent(CMsg& msg);       // 13045
    void OnCancelDoubleInvite(int code);
    void OnDoubleCultivateStart(CMsg& msg);   // 13047
    void OnCultivateFinished(CMsg& msg);      // 13049
    void OnPlantStateBC(CMsg& msg);           // 13062
    void OnDeletePlantAck(CMsg& msg);         // 13063
    void OnDoubleCultivateInvite(CMsg& msg);  // 13065
    void OnDoubleCultivateAnswer(int code);
    void OnPlantRewardAck(CMsg& msg);         // 13083
    void OnPotStyleBC(CMsg& msg);             // 13086
    int32_t GetSelectedPot() const { return m_selectedPot; }
    // The mini-game in its slot: 1 the worm game, 2 the plant game, 0 none.
    uint8_t GetGardenGame() const { return m_dialogs[DLG_GARDEN_GAME] ? m_gardenGame : 0; }
    // The photo booth and the house photo (CohabitHousePhoto.cpp).
    void RequestPhoto();
    void OnPhotoButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPhotoRequestAck(CMsg& msg);        // 13102
    void OnPhotoInvite(CMsg& msg);            // 13103
    void OnPhotoInviteAnswer(int code);
    void OnPhotoInviteResult(CMsg& msg);      // 13106
    void OnPhotoStart(CMsg& msg);             // 13105
    // The posed residents of the house photo in `Avt_Host` and `Avt_Partner` and the target
    // "cohabitphoto" (only when the session holds a photo).
    void BuildHousePhoto();
    // The render slot: the kept photo put back after a reset, the first photo drawn.
    void Render() override;
    bool IsPhotoFlagSet() const { return m_photoFlag != 0; }
    const SCohabitPhoto& GetHousePhoto() const { return m_photo; }

private:
    void BindControls();
    void FillLabels();
    void ShowDistrict();
    void CreateMarker();
    void CreateBubbles();
    void AttachChat();
    void CreateScene();
    void CreatePlates();
    void ScanTasks();
    void SendEntryRequests();
    void StepLeaving();
    void StepMarker();
    void LeaveFor(int nextState, bool fadeFirst);
    void RestartSlideOut();
    void RemoveMarker();
    void DeleteOverlays();
    // The frame's steps (CohabitHouseFrame.cpp).
    void StepItemPackRequest();
    void StartReplay(const std::string& fileName);
    void StepReports();
    void StepMusicName();
    void ServeActivityRequests();
    // The slots (CohabitHouseDialogs.cpp).
    IUIDialog* OpenSlot(EDialog slot);
    bool OpenIfClosed(EDialog slot);
    bool RunSlot(EDialog slot, bool clearIcons = true);
    void RunSlots();
    void RunPlayerInfo();
    void RunWardrobe();
    void RunTelevision();
    void RunSecondMail();
    void RunEventDialogs();
    bool OpenChained(int32_t code);
    void OpenPendingOutingResult();
    void ClearExpressionIcons();
    void PlacePlates();
    void DeleteLeavingSlots();
    bool OwnSeated() const;
    // The message switch (CohabitHouseDispatch.cpp).
    bool AnyFirstGroupOpen() const;
    void OnItemPackInfo(CMsg& msg);   // 14006

    int m_nextState = -1;
    uint8_t m_leaving = 0;
    uint8_t m_changeBackground = 0;
    // Residents by index (0 the host, 1 the partner).
    std::array<std::unique_ptr<CRoomAvatar>, kResidents> m_residents;
    CAvatarModel* m_residentModels[kResidents] = {};
    SHousePlate m_plates[kResidents];
    std::array<Ctl2D::CCtlAvtShow*, kStatusShows> m_statusShows[kResidents] = {};
    Ctl2D::CCtlChatBubble* m_bubbles[kResidents][2] = {};
    std::unique_ptr<SChatSeatTables> m_chatSeats = std::make_unique<SChatSeatTables>();
    // Scene.
    std::unique_ptr<CStageScene> m_stage;
    std::unique_ptr<CCamera> m_camera;
    CLightNode* m_light = nullptr;
    // Task marker.
    CBillboardSet* m_marker = nullptr;
    SBillboard* m_markerBoard = nullptr;
    std::vector<STexRect> m_taskFrames, m_taskingFrames, m_taskedFrames;
    uint8_t m_markerState = kMarkerNone;
    uint32_t m_markerStart = 0;
    int m_markerFrame = 0;
    std::unique_ptr<CohabitTaskRecord> m_task;
    // Interface.
    Ctl2D::CEftBase* m_slideIn[2] = {};   // tranwin11, tranwin21
    Ctl2D::CEftBase* m_slideOut[2] = {};  // tranwin12, tranwin22
    Ctl2D::CEftBase* m_musicFade = nullptr;
    Ctl2D::CEftBase* m_musicIn = nullptr;
    uint8_t m_interfaceHidden = 0;
    uint8_t m_entryEffect = 1;
    Ctl2D::CCtlBase* m_popMenu = nullptr;
    int m_shownTrack = -1;
    std::array<std::unique_ptr<IUIDialog>, DLG_COUNT> m_dialogs;
    CRefineDlgHost m_refine;
    uint8_t m_seated[kResidents] = {};
    std::string m_popMenuName;
    // The residents' item packs: asked for until the first answer.
    uint8_t m_packRequest = 1;
    uint8_t m_packRequestSent = 0;
    uint32_t m_packRequestTime = 0;
    int m_packCount = 0;
    uint32_t m_babyReportTime = 0;
    // The pet outing result waiting for its slot.
    uint8_t m_outingPending = 0;
    int32_t m_outingValues[6] = {};
    // The residents' plates: the picture lists, the current bubble, the pack blink.
    SHousePlatePictures m_platePictures;
    Ctl2D::CCtlChatBubble* m_currentBubble[kResidents] = {};
    uint8_t m_packShown[kResidents] = {};
    uint8_t m_plateMode[kResidents] = {};
    uint32_t m_packStart[kResidents] = {};
    uint32_t m_packLastUpdate = 0;
    std::vector<STexRect> m_packFrames[kResidents];
    uint8_t m_ownPetShown = 0;
    // Set once the server has told where a resident walks in this house (its record's spot).
    uint8_t m_walkKnown[kResidents] = {};
    // The partner of each resident in a two-person motion (-1 none).
    int m_pairs[kResidents] = {-1, -1};
    void StartResidentMotion(int i, uint8_t kind, bool emote, bool own);
    // The seats: the own and the other's last seat, the prop flags a sitter put off (in the
    // sitter order), the two-person placement flag, the held arrow (-1 none).
    uint8_t m_ownSeat = 255, m_otherSeat = 255;
    uint8_t m_sitterFlags[kResidents][10] = {};
    uint8_t m_twoPersonPlaced = 0;
    int32_t m_heldDirection = -1;
    int32_t SceneNumber() const;
    int ResidentNamed(const std::string& name) const;
    void SeatResident(int i, uint8_t seat, uint8_t sex, bool allFlags);
    void RestoreSitterFlags(int i);
    std::string m_vipBadges[kResidents];
    // The keys: Enter's focus armed or given, the key-held flag.
    uint8_t m_focusArmed = 0, m_focusGiven = 0, m_keyHeld = 0;
    // Set once a stop has gone out since the last start (a stop is not sent twice).
    uint8_t m_stopSent = 0;
    // The two-person motion: its kind, the running flag, each resident's saved heading and spot
    // and return flag; the invitation as 2131 gave it.
    int m_interKind = 0;
    uint8_t m_twoPerson = 0;
    float m_savedHeading[kResidents] = {};
    plat::math::Vector3 m_savedSpot[kResidents];
    uint8_t m_returnFlag[kResidents] = {};
    struct SInvite {
        std::string inviter;
        uint8_t kind = 0;
        int32_t item = 0;
        uint8_t variant = 0;
    } m_invite;
    void SendInviteAnswer(uint8_t answer);
    void PlaceForMotion(int initiator, int partner, int32_t item);
    void PlayInteractionClip(int kind, int role, int initiator, int partner);
    void EndSeatedClip(int i);
    // The bag's counters and the items in use by position kind.
    SHouseBag m_bag;
    // The social answers: the stage invitation kept, the new-mail marker, the couple request.
    uint8_t m_inviteRoom = 255, m_inviteMode = 0;
    uint8_t m_newMail = 0;
    SHouseCouple m_couple;
    // The player menu: the clicks queued this frame, the items of the last build.
    std::vector<int32_t> m_residentEvents;
    std::array<Ctl2D::CCtlBase*, kPopItems> m_popItems{};
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    void AskPop(const char* text, uint16_t id);
    void SendToPopName(uint16_t id) const;
    void ShowPlateElements(int i, bool visible);
    void PlaceResidentTitle(const CPlayerInfo& record, int i);
    // The plants: the selected pot number, the double-cultivation invitation's two values, the
    // mini-game in its slot; a garden dialog made for its slot by its kind's maker.
    int32_t m_selectedPot = 0;
    uint8_t m_doubleInvite[2] = {};
    uint8_t m_gardenGame = 0;
    void OpenGarden(EDialog slot, int kind, std::vector<int32_t> args);
    void CloseGardenGame(uint8_t kind);
    void CloseSlot(EDialog slot) { m_dialogs[slot].reset(); }
    void AskQuestion(int style, const std::string& text, void (CStateCohabitHouse::*answer)(int));
    CohabitPotState* SelectedPotRecord() const;
    CStageScene* PotStage(int32_t index) const;
    // The photo: the booth's flag, the house photo's target and shows, the frame's bytes (drawn,
    // redraw after a reset).
    uint8_t m_photoFlag = 0;
    SCohabitPhoto m_photo;
    uint8_t m_photoDrawn = 0;
    uint8_t m_photoRedraw = 0;
    void OpenPhotoBooth(uint8_t mode);
    void StepPhotoReset();
    void OnPhotoBoothClosed();
    void BindGardenAndPhoto();
};
