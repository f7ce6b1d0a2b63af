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
#include "state/StateBase.h"
#include "state/myhouse/HousePlate.h"
#include "system/render/TextureMgr.h"

class CAvatarModel;
class CBillboardSet;
class CCamera;
class CLightNode;
class CRoomAvatar;
class CStageScene;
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
    };

    // The marker's state: a task done (1), one failed (255), one open (0), or none (2: no marker).
    enum : uint8_t { kMarkerDone = 1, kMarkerFailed = 255, kMarkerOpen = 0, kMarkerNone = 2 };

    // The dialogs Esc closes first, in its order; the shared house's feature dialogs fill them.
    enum EEscDialog {
        ESC_PLAYER_INFO, ESC_PLAYER_MAIL, ESC_REFINE, ESC_COMPOSE, ESC_TREASURE_HOUSE, ESC_RIGHTS_GAME,
        ESC_LOVE_TREE, ESC_RAINBOW, ESC_COUNT
    };

    CStateCohabitHouse();
    ~CStateCohabitHouse() override;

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

    // Puts a dialog into one of Esc's slots (an open one there is deleted first).
    void SetEscDialog(EEscDialog slot, IUIDialog* dialog);
    IUIDialog* GetEscDialog(EEscDialog slot) const { return slot < ESC_COUNT ? m_escDialogs[slot].get() : nullptr; }
    // What the tests read.
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving != 0; }
    bool IsInterfaceHidden() const { return m_interfaceHidden != 0; }
    uint8_t GetMarkerState() const { return m_markerState; }
    CBillboardSet* GetMarker() const { return m_marker; }
    const CohabitTaskRecord& GetTask() const { return *m_task; }
    CStageScene* GetStage() const { return m_stage.get(); }
    CCamera* GetCamera() const { return m_camera.get(); }
    const SHousePlate& GetPlate(int resident) const { return m_plates[resident & 1]; }
    Ctl2D::CCtlChatBubble* GetBubble(int resident, int which) const { return m_bubbles[resident & 1][which & 1]; }
    const SChatSeatTables& GetChatSeats() const { return *m_chatSeats; }
    CRoomAvatar* GetResident(int resident) const { return m_residents[resident & 1].get(); }
    void SetResident(int resident, std::unique_ptr<CRoomAvatar> avatar);
    Ctl2D::CCtlBase* GetPopMenu() const { return m_popMenu; }
    void SetPopMenu(Ctl2D::CCtlBase* menu) { m_popMenu = menu; }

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
    std::array<std::unique_ptr<IUIDialog>, ESC_COUNT> m_escDialogs;
};
