// The own house's screen and entry: the layout, its controls looked up in their order (hidden or
// shown as the house starts), the labels, the scene with its light and camera, the plate and the
// avatar, the slide-in and the entry requests.
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/HouseInterface.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace myhousescreen {

constexpr uint32_t kPlaceShadow = 0xFF1263A1u;
constexpr uint32_t kMusicShadow = 0xFF335400u;

// The controls the screen must hold that the house looks up by name, in their order.
const char* const kNamedControls[] = {
    "shortcut", "Win_help", "helpOk", "helpColse", "plant", "OnOpen", "OnClose", "wing", "Bangle",
    "pop_GrowBtnPanel", "Btn_GrowLog", "Btn_GrowFriend", "Btn_GrowClose", "Win_GrowSys", "Win_GrowSysLogPanel",
    "Win_GrowSysFriendPanel", "Btn_GrowSysFriendUp", "Btn_GrowSysFriendDown", "Btn_GrowSysLogUp",
    "Btn_GrowSysLogDown", "houseexit", "housefamily", "houseangel", "houserank", "housewedding", "uihide",
    "uidisplay", "mail", "yigui", "daoju", "changpianji", "dianshi", "chongwu", "Visit", "servername",
    "channelnum", "housename", "MusicName"};
// Hidden as the house starts (the menu starts folded: of its buttons only OnOpen shows).
const char* const kHiddenAtStart[] = {"plant", "OnClose", "wing", "Bangle", "pop_GrowBtnPanel", "Win_GrowSys",
                                      "Win_GrowSysFriendPanel", "houserank", "uidisplay", "mail", "yigui", "daoju",
                                      "changpianji", "dianshi", "chongwu"};
const char* const kShownAtStart[] = {"Win_help", "Win_GrowSysLogPanel", "houseangel"};
const std::pair<const char*, const char*> kTips[] = {
    {"houseexit", "返回"}, {"housefamily", "消息盒子"}, {"houseangel", "信息咨询"}, {"houserank", "赛事查询"}, {"housewedding", "娱乐场所"}};

void Shadowed(const char* name, int mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(lobbyui::Find(name))) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

} // namespace myhousescreen

CCtlBase* CStateMyHouse::Need(const char* name)
{
    CCtlBase* c = lobbyui::Find(name);
    if (!c && std::find(m_logged.begin(), m_logged.end(), name) == m_logged.end()) {
        m_logged.emplace_back(name);
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateMyHouse::Initialize",
                       (std::string(kLayout) + " has no control \"" + name + "\"; it is skipped").c_str());
    }
    return c;
}

void CStateMyHouse::BindControls()
{
    for (const char* name : myhousescreen::kNamedControls)
        Need(name);
    for (const char* name : myhousescreen::kHiddenAtStart)
        lobbyui::Show(lobbyui::Find(name), false);
    lobbyui::Enable(lobbyui::Find("uidisplay"), false);
    for (const char* name : myhousescreen::kShownAtStart)
        lobbyui::Show(lobbyui::Find(name), true);
    for (const auto& [name, tip] : myhousescreen::kTips)
        if (lobbyui::Find(name))
            lobbyui::SetTip(name, tip);
    if (CCtlBase* exit = lobbyui::Find("houseexit"))
        exit->AddHandler(kOnClick, MakeDelegate(this, &CStateMyHouse::OnExitClick));
    BindMenuHandlers();
}

void CStateMyHouse::FillLabels()
{
    // 4. The place labels and the house's name.
    const CRoomSession* room = CRoomSession::Get();
    for (const char* name : {"servername", "channelnum"}) {
        myhousescreen::Shadowed(name, 1, myhousescreen::kPlaceShadow);
        myhousescreen::Shadowed(name, 2, myhousescreen::kPlaceShadow);
    }
    if (room) {
        lobbyui::SetText("servername", std::string(room->lineName, strnlen(room->lineName, sizeof room->lineName)));
        lobbyui::SetText("channelnum", std::string(room->channelName, strnlen(room->channelName, sizeof room->channelName)));
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
        lobbyui::SetText("housename", lobbyui::Format("%s的小屋", std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)).c_str()));
    // 5. The interface's effects and the music name.
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto effect = [ui](const char* name) { return ui ? ui->FindEffect(name) : nullptr; };
    m_slideIn[0] = effect("tranwin11");
    m_slideIn[1] = effect("tranwin21");
    m_slideOut[0] = effect("tranwin12");
    m_slideOut[1] = effect("tranwin22");
    lobbyui::SetTextMode(lobbyui::Find("MusicName"), 5);
    myhousescreen::Shadowed("MusicName", 1, myhousescreen::kMusicShadow);
    m_musicFade = effect("AlphaTran");
    m_musicIn = effect("tranwin52");
    // 6. The music name shows as the house opens.
    houseui::AnnounceTrack();
}

void CStateMyHouse::CreateScene()
{
    m_stage = std::make_unique<CStageScene>(kScene);
    CSceneNode* root = houseui::SceneRoot();
    if (root && m_stage->GetSceneRoot())
        root->AddChild(m_stage->GetSceneRoot());
    houseui::AddLightAndCamera(m_light, m_camera);
}

void CStateMyHouse::SendEntryRequests()
{
    // 11. Back from a replay or the shop the music plays again; 12.
    const int previous = houseui::SendMusicAndMailRequests();
    // 13. The television comes back after a replay.
    if (previous == kStateReplay)
        OpenSlot(DLG_TV);
    // 14.
    StateNetSend(CMsg(kMsgOwnInfo), 1);
    StateNetSend(CMsg(kMsgBagLists), 1);
    CMsg pots(kMsgPotStates);
    pots.Write(uint8_t(1));
    StateNetSend(pots, 1);
}

void CStateMyHouse::Initialize()
{
    // 1.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (players)
        players->m_loginFlag = 0;
    // 2. and 3.
    houseui::OpenHouseScreen(kLayout);
    CQelUIMgr* ui = CQelUIMgr::Get();
    BindControls();
    // 4. to 6.
    FillLabels();
    // 7.
    CreateScene();
    // 8. The plate, the player's titles, the avatar.
    SetCurrentPackage("Datas\\UI.bin");
    CreatePlate();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    CMsg titles(kMsgPlayerTitles);
    titles.WriteString(own ? std::string_view(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string_view());
    StateNetSend(titles, 1);
    BuildAvatars();
    // 9. The screen's set-up is over (the UI manager's hook after a state's screen).
    // The state that led here faded the screen to black, and a finished fade-out stays black: the
    // house fades back in, as the shared house does, or the player would see nothing of it.
    if (ui) {
        ui->OnStateStep();
        ui->ReverseFade();
    }
    // 10. The interface slides in.
    if (m_interfaceHidden) {
        for (Ctl2D::CEftBase* in : m_slideIn)
            StartEffect(in);
        m_interfaceHidden = 0;
        lobbyui::PlaySound(kEntrySound);
    }
    // 11. to 14.
    SendEntryRequests();
}
