#pragma once
// The shared house's task board. While the guide flag is set it walks the player through the
// three guide tasks one after the other; otherwise it lists the server's tasks by kind (planting,
// a win in a waiting room, watering) and shows the chosen one with its rewards. Accepting and
// handing in go to the server; its answers show a notice and close the board, except a handed-in
// guide task 1 or 2, after which the board shows the next guide task once the notice is closed.
#include <cstdint>
#include <memory>

#include "data/room/CohabitTask.h"
#include "dialog/lobby/LobbyRoomDlgBase.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CCohabitTaskDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "CohabitDlg\\CohabitCreateDlg\\CohabitTaskDlg.xml";
    static constexpr const char* kPicFolder = "CohabitDlg\\";
    static constexpr uint16_t kMsgAcceptGuide = 13027, kMsgAcceptGuideAck = 13028, kMsgSubmitGuide = 13029,
                              kMsgSubmitGuideAck = 13030, kMsgTaskList = 13031, kMsgTaskStates = 13033,
                              kMsgAcceptTask = 13035, kMsgAcceptTaskAck = 13036, kMsgSubmitTask = 13037,
                              kMsgSubmitTaskAck = 13038, kMsgHouseStatus = 13020, kMsgRefresh = 2000;
    // The kinds of the list page: 1 planting (ids 5xx), 2 a win (6xx), 3 watering (7xx).
    static constexpr int kKindCount = 3;

    CCohabitTaskDlg();
    ~CCohabitTaskDlg() override;

    void Create() override;
    // The answers 13028, 13030, 13036 and 13038; every other message is ignored.
    void OnNetMsg(CMsg* msg) override;

    void ShowTasks();
    void ShowTask();
    void OnAccept(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTypeButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnListOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseButton(int code, Ctl2D::ICtlInput* sender, int value);
    // The answer of the notice of a handed-in guide task 1 or 2 (0: its closing button).
    void OnGuideDoneNotice(int answer);

    const CCohabitTask& GetCurrentTask() const { return *m_task; }
    int GetKind() const { return m_kind; }

private:
    void OnAcceptGuideAck(int32_t result);
    void OnSubmitGuideAck(int32_t result);
    void OnAcceptTaskAck(int32_t result);
    void OnSubmitTaskAck(int32_t result);
    void SelectKindTask();
    void SendTaskId(uint16_t id) const;
    // The task map's copy of the current task takes the state.
    void SetMapState(uint8_t state) const;
    void Notice(const char* text, bool listen = false);

    std::unique_ptr<CCohabitTask> m_task = std::make_unique<CCohabitTask>();
    int m_kind = kKindCount;
    Ctl2D::CCtlBase* m_taskPage = nullptr;
    Ctl2D::CCtlBase* m_listPage = nullptr;
    Ctl2D::CCtlBase* m_info = nullptr;
    Ctl2D::CCtlBase* m_expIcon = nullptr;
    Ctl2D::CCtlBase* m_exp = nullptr;
    Ctl2D::CCtlBase* m_moneyIcon = nullptr;
    Ctl2D::CCtlBase* m_money = nullptr;
    Ctl2D::CCtlBase* m_itemShow = nullptr;
    Ctl2D::CCtlBase* m_itemText = nullptr;
    Ctl2D::CCtlBase* m_starIcon = nullptr;
    Ctl2D::CCtlBase* m_heartIcon = nullptr;
    Ctl2D::CCtlBase* m_star = nullptr;
    Ctl2D::CCtlBase* m_accept = nullptr;
    Ctl2D::CCtlBase* m_submit = nullptr;
    // Type_1, Type_0, Type_3: kinds 1, 2 and 3.
    Ctl2D::CCtlBase* m_types[kKindCount] = {};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_ownPics = false; // the board loaded its picture folder
};
