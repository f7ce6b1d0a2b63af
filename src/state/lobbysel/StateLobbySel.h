#pragma once
// Game state 2, server and channel selection: six servers a page, nine channels a page of the
// chosen server with their load, busy and double-experience marks; the requests of entry (server
// names 1018, rules script 2102, server list 1002, stored options 2041); entering a channel
// (1004/1005) leads to the community hall (16), a partner challenge to the match lobby (4);
// servers 5 and 6 open the web state (17); back returns to the log-in (1).
#include <cstdint>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/lobbysel/FirstLoginDialogs.h"

class CMsg;
namespace Ctl2D {
class CCtlBase;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CStateLobbySel : public IState {
public:
    static constexpr int kServersPerPage = 6;
    static constexpr int kChannelsPerPage = 9;
    static constexpr int kServerNames = 50;
    static constexpr uint16_t kMsgServerList = 1003;
    static constexpr uint16_t kMsgEnterChannel = 1004;
    static constexpr uint16_t kMsgEnterChannelAck = 1005;
    static constexpr uint16_t kMsgServerNamesAsk = 1018;
    static constexpr uint16_t kMsgServerNames = 1019;
    static constexpr uint16_t kMsgListAsk = 1002;
    static constexpr uint16_t kMsgOptionsAsk = 2041;
    static constexpr uint16_t kMsgOptions = 2042;
    static constexpr uint16_t kMsgScriptAsk = 2102;
    static constexpr uint16_t kMsgScript = 2103;
    static constexpr uint16_t kMsgSceneVariant = 2067;
    static constexpr uint16_t kMsgTeachingAsk = 1011;
    static constexpr uint16_t kMsgTeachingProgress = 1012;
    static constexpr uint16_t kMsgPasswordAck = 2156;
    static constexpr int kStateTeaching = 9;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr const char* kLayout = "LobbySel\\QelLobbySel.xml";

    CStateLobbySel();
    ~CStateLobbySel() override;

    void LoadPicFolders() override;
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    void OnBack() override { OnBackToLogin(0, nullptr, 0); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    // Control handlers.
    void OnServerButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChannelSelect(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChannelClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChannelScroll(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBackToLogin(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOpenTransFormEnd(Ctl2D::CEftBase* effect);
    void OnCloseTransFormEnd(Ctl2D::CEftBase* effect);
    // Keyboard or dance mat (LobbySelInputMode.cpp).
    void OnInputModeButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNewerTeachButton(int code, Ctl2D::ICtlInput* sender, int value);

    // The selection survives the state for the whole run.
    static void ResetRemembered();
    static int RememberedServer();
    static int RememberedChannel();

    int GetChannelPage() const { return m_channelPage; }
    int GetChannelPageCount() const { return m_channelPageCount; }
    int GetNextState() const { return m_nextState; }
    bool IsChangeRequested() const { return m_changeRequested; }
    bool IsRequestPending() const { return m_requestPending; }
    bool AreChoicesAllowed() const { return m_choicesAllowed; }
    void ShowChannelPage(int page);
    void FillServerPage();
    CFirstLoginFlow& FirstLogin() { return m_firstLogin; }

private:
    void OnServerListAck(CMsg* msg);
    void OnEnterChannelAck(CMsg* msg);
    void OnServerNamesAck(CMsg* msg);
    void OnTeachingProgressAck(CMsg* msg);
    // The teaching offer started a lesson: the teaching state after the closing fade.
    void StartLesson();
    void StartTransitions(bool opening);
    void RefreshPages();
    void RestartBusyMark(Ctl2D::CCtlBase* mark);
    int SelectedServerPosition() const;
    int SelectedChannelPosition() const;
    void SelectOnly(Ctl2D::CCtlBase* const* buttons, int count, int position);
    void Wait(const char* text);

    Ctl2D::CCtlBase* m_servers[kServersPerPage] = {};
    Ctl2D::CCtlBase* m_channels[kChannelsPerPage] = {};
    Ctl2D::CCtlBase* m_busy[kChannelsPerPage] = {};
    Ctl2D::CCtlBase* m_load[kChannelsPerPage] = {};
    Ctl2D::CCtlBase* m_double[kChannelsPerPage] = {};
    int m_serverPage = 1;
    int m_serverPageCount = 1;
    int m_channelPage = 1;
    int m_channelPageCount = 0;
    int m_selectedServer = 0;
    int m_selectedChannel = 0;
    std::vector<std::string> m_serverNames;
    bool m_refreshPending = false;
    bool m_choicesAllowed = false;
    bool m_requestPending = false;
    bool m_openingDone = false;
    bool m_firstStepDone = false;
    int m_nextState = -1;
    bool m_changeRequested = false;
    bool m_sceneChange = false;
    CFirstLoginFlow m_firstLogin;
};
