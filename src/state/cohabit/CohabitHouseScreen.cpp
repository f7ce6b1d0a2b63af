// The shared house's screen and entry: the layout, the task marker, the controls and their tips,
// the help window, the district and house labels, the chat with the residents' bubbles, the
// scene of the house's style with its light and camera, the residents' plates, the entry
// requests and the marker's state from the open tasks.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/HouseInterface.h"
#include "state/room/SpeechBubbles.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace cohabitscreen {

constexpr uint32_t kMusicShadow = 0xFF335400u;
constexpr uint32_t kChatShadow = 0xFF373737u;
// The house scenes of styles 1, 2 and 3.
constexpr int32_t kStyleScenes[3] = {39, 40, 41};
// Where the task marker stands over each style's house.
const plat::math::Vector3 kMarkerPlaces[3] = {
    {-343.22f, 72.0f, -73.0f}, {-331.59f, 72.38f, -33.3f}, {-318.237f, 82.33f, -80.68f}};
// The district labels of district bytes 1 to 4.
const char* const kDistricts[4] = {"LabMoonCity", "LabAngelCounty", "LabStarLight", "LabRainBow"};
const std::pair<const char*, const char*> kTips[] = {
    {"houseexit", "返回"}, {"housefamily", "消息盒子"}, {"houseangel", "信息咨询"}, {"houserank", "赛事查询"}, {"housewedding", "娱乐场所"}};
// The order the marker's state is looked for among the open tasks.
constexpr uint8_t kMarkerScan[3] = {CStateCohabitHouse::kMarkerDone, CStateCohabitHouse::kMarkerFailed,
                                    CStateCohabitHouse::kMarkerOpen};

void LinkToRoot(CSceneNode* node)
{
    CSceneNode* root = houseui::SceneRoot();
    if (node && root && !root->HasChild(node))
        root->AddChild(node);
}

void Shadowed(CCtlBase* c, int mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(c)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

std::vector<STexRect> Frames(const char* name)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name, &frames);
    return frames;
}

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

// The house's style byte when it names a style (1 to 3), else 0.
int HouseStyle()
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->houseStyle >= 1 && house->houseStyle <= 3 ? house->houseStyle : 0;
}

} // namespace cohabitscreen

void CStateCohabitHouse::CreateMarker()
{
    // 4. The marker's three pictures.
    m_taskFrames = cohabitscreen::Frames("My3dHouse\\task.an");
    m_taskedFrames = cohabitscreen::Frames("My3dHouse\\tasked.an");
    m_taskingFrames = cohabitscreen::Frames("My3dHouse\\tasking.an");
    // 5. One billboard over the house of this style; another style has no place for it.
    m_marker = CBillboardSet::Create();
    if (!m_marker)
        return;
    m_markerBoard = m_marker->CreateBillboard(plat::math::Vector3(), kMarkerSize, kMarkerSize);
    m_marker->useRect = 1;
    if (!m_taskFrames.empty())
        m_marker->ShowFrame(m_taskFrames.front());
    if (const int style = cohabitscreen::HouseStyle()) {
        m_marker->localPosition = cohabitscreen::kMarkerPlaces[style - 1];
        m_marker->dirty = 1;
    }
    cohabitscreen::LinkToRoot(m_marker);
}

void CStateCohabitHouse::BindControls()
{
    // 6. The buttons this house answers itself, the tips of the bar.
    for (const auto& [name, tip] : cohabitscreen::kTips)
        if (lobbyui::Find(name))
            lobbyui::SetTip(name, tip);
    auto bind = [this](const char* name, void (CStateCohabitHouse::*handler)(int, ICtlInput*, int)) {
        if (CCtlBase* c = lobbyui::Find(name))
            c->AddHandler(kOnClick, MakeDelegate(this, handler));
    };
    bind("houseexit", &CStateCohabitHouse::OnExitClick);
    bind("uihide", &CStateCohabitHouse::OnToggleInterface);
    bind("uidisplay", &CStateCohabitHouse::OnToggleInterface);
    bind("helpOk", &CStateCohabitHouse::OnHelpOk);
    bind("helpColse", &CStateCohabitHouse::OnHelpClose);
    bind("housewedding", &CStateCohabitHouse::OpenEntertainmentMenu);
    bind("houseangel", &CStateCohabitHouse::OpenInformationMenu);
    // The scene under the screen: its clicks and hover, and the keys.
    if (CCtlBase* shortcut = lobbyui::Find("shortcut")) {
        shortcut->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateCohabitHouse::OnKeyDown));
        shortcut->AddHandler(kOnKeyUp, MakeDelegate(this, &CStateCohabitHouse::OnKeyUp));
        shortcut->AddHandler(kOnMove, MakeDelegate(this, &CStateCohabitHouse::OnSceneHover));
        shortcut->AddHandler(kOnStaticPress, MakeDelegate(this, &CStateCohabitHouse::OnSceneClick));
    }
    BindOpeners();
    ShowMailMarker(false);
    BindGardenAndPhoto();
    // 7. The help window while the option asks for it.
    const CGameOption* options = CGameOption::Get();
    lobbyui::Show(lobbyui::Find("Win_help"), options && options->GetHelpFlag(CGameOption::HELP_COHABIT));
    // The interface starts shown: its hide button on, the show button off.
    lobbyui::Show(lobbyui::Find("uidisplay"), false);
    lobbyui::Enable(lobbyui::Find("uidisplay"), false);
}

void CStateCohabitHouse::ShowDistrict()
{
    // 8. The four district labels off, then the house's own.
    for (const char* name : cohabitscreen::kDistricts)
        lobbyui::Show(lobbyui::Find(name), false);
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const int district = house ? house->district : 0;
    if (district >= 1 && district <= 4)
        lobbyui::Show(lobbyui::Find(cohabitscreen::kDistricts[district - 1]), true);
    else
        cohabitscreen::Warn("CStateCohabitHouse::Initialize",
                            "district " + std::to_string(district) + " has no label; none is shown");
}

void CStateCohabitHouse::FillLabels()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto effect = [ui](const char* name) { return ui ? ui->FindEffect(name) : nullptr; };
    // 9. The music name scrolls, in its shadow; the current track's name shows on entry.
    CCtlBase* musicName = lobbyui::Find("MusicName");
    lobbyui::SetTextMode(musicName, 5);
    cohabitscreen::Shadowed(musicName, 1, cohabitscreen::kMusicShadow);
    m_musicFade = effect("AlphaTran");
    m_musicIn = effect("tranwin52");
    houseui::AnnounceTrack();
    // 10. The place and the house's name.
    if (const CRoomSession* room = CRoomSession::Get()) {
        lobbyui::SetText("servername", std::string(room->lineName, strnlen(room->lineName, sizeof room->lineName)));
        lobbyui::SetText("channelnum", std::string(room->channelName, strnlen(room->channelName, sizeof room->channelName)));
    }
    if (const CCohabitRoomSession* house = CCohabitRoomSession::Get())
        lobbyui::SetText("housename", std::string(house->houseName, strnlen(house->houseName, sizeof house->houseName)));
    // 11. The interface's slides.
    m_slideIn[0] = effect("tranwin11");
    m_slideOut[0] = effect("tranwin12");
    m_slideIn[1] = effect("tranwin21");
    m_slideOut[1] = effect("tranwin22");
}

void CStateCohabitHouse::CreateBubbles()
{
    // Two bubbles per resident on the resident's overlay layer; the chat shows a resident's lines
    // in the bubble of the pair the resident's sex chooses.
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int i = 0; i < kResidents; ++i) {
        for (int which = 0; which < 2; ++which) {
            CCtlChatBubble* bubble = roomseats::MakeSpeechBubble(ui ? ui->GetSubLayer(i) : nullptr, which);
            if (bubble) {
                if (CCtlEdit* input = bubble->GetInput())
                    input->SetMaxLength(kBubbleInputBytes);
                bubble->SetFlag(1);
            }
            m_bubbles[i][which] = bubble;
        }
        m_chatSeats->maleInputs[i] = m_bubbles[i][0];
        m_chatSeats->femaleInputs[i] = m_bubbles[i][1];
        m_chatSeats->avatars[i] = m_residents[size_t(i)].get();
    }
}

void CStateCohabitHouse::AttachChat()
{
    // 12. The chat line, then the chat system takes the controls in its order.
    CCtlBase* edit = lobbyui::Find("ChatEdit");
    lobbyui::Enable(edit, true);
    CreateBubbles();
    CCtlBase* all = lobbyui::Find("AllChatList");
    if (auto* list = dynamic_cast<CCtlTextList*>(all))
        list->EnableExpressions(true);
    cohabitscreen::Shadowed(all, 1, cohabitscreen::kChatShadow);
    CCtlBase* expression = lobbyui::Find("expression1");
    CCtlBase* send = lobbyui::Find("ChatSendButton");
    CCtlBase* frame = lobbyui::Find("win3");
    CCtlBase* speaker = lobbyui::Find("LoudSpeaker");
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AttachControlsHouse(dynamic_cast<CCtlEdit*>(edit), dynamic_cast<CCtlTextList*>(all), expression, send,
                                  dynamic_cast<CCtlStatic*>(frame), m_chatSeats.get(), speaker);
}

void CStateCohabitHouse::CreateScene()
{
    // 13. The scene of the house's style; without a style there is no scene, and every step that
    // works on it is skipped.
    if (const int style = cohabitscreen::HouseStyle()) {
        m_stage = std::make_unique<CStageScene>(cohabitscreen::kStyleScenes[style - 1]);
        cohabitscreen::LinkToRoot(m_stage->GetSceneRoot());
    } else {
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        cohabitscreen::Warn("CStateCohabitHouse::Initialize",
                            "house style " + std::to_string(house ? house->houseStyle : -1) +
                                " has no scene; the house is shown without one");
    }
    // 14. and 15. The light and the camera.
    houseui::AddLightAndCamera(m_light, m_camera);
}

void CStateCohabitHouse::CreatePlates()
{
    // 16. and 18. Each resident's plate on the resident's overlay layer, with its status shows.
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int i = 0; i < kResidents; ++i) {
        m_plates[i] = BuildHousePlate(ui ? ui->GetSubLayer(i) : nullptr);
        m_statusShows[i] = BuildHousePlateItemLine(m_plates[i].panel, -90);
    }
}

void CStateCohabitHouse::ScanTasks()
{
    // 28. The marker shows the first task done, else the first failed, else the first open one;
    // with none of them there is no marker.
    m_markerState = kMarkerNone;
    if (const CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        for (uint8_t wanted : cohabitscreen::kMarkerScan) {
            for (const auto& [id, task] : players->m_houseTasks) {
                if (!task || task->state != wanted)
                    continue;
                m_task->id = task->id;
                m_task->kind = task->kind;
                m_task->name = task->text;
                m_task->values[0] = task->experience;
                m_task->values[1] = task->money;
                m_task->values[2] = task->item;
                m_task->flag = task->star;
                m_task->status = task->state;
                m_markerState = wanted;
                break;
            }
            if (m_markerState != kMarkerNone)
                break;
        }
    if (m_markerState == kMarkerNone)
        RemoveMarker();
}

void CStateCohabitHouse::SendEntryRequests()
{
    // 23. Back from a replay or the shop the music plays again; 24.
    houseui::SendMusicAndMailRequests();
    // 26.
    StateNetSend(CMsg(kMsgOwnInfo), 1);
    StateNetSend(CMsg(kMsgBagLists), 1);
}

void CStateCohabitHouse::Initialize()
{
    // 1. The rooms' session takes the house's number.
    CRoomSession* room = CRoomSession::Get();
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (room && house)
        room->houseId = house->houseId;
    // 2. and 3.
    houseui::OpenHouseScreen(kLayout);
    CQelUIMgr* ui = CQelUIMgr::Get();
    // 4. and 5.
    CreateMarker();
    // 6. to 11.
    BindControls();
    ShowDistrict();
    FillLabels();
    // 12.
    AttachChat();
    // 13. to 15.
    CreateScene();
    // 16. to 19. The plates; 17. what the server knows of the residents.
    SetCurrentPackage("Datas\\UI.bin");
    CreatePlates();
    StateNetSend(CMsg(kMsgHouseResidents), 1);
    // 20. The residents the session knows.
    for (int i = 0; i < kResidents; ++i)
        BuildResident(i);
    SeatResidentsOnEntry();
    // 21. The state that led here faded the screen out; the house fades back in.
    if (ui)
        ui->ReverseFade();
    // 22. The interface slides in once.
    if (m_entryEffect) {
        for (Ctl2D::CEftBase* in : m_slideIn)
            if (in) {
                in->Reset();
                in->Start();
            }
        m_entryEffect = 0;
        lobbyui::PlaySound(kSoundUiShow);
    }
    // 23. to 26.
    SendEntryRequests();
    // 28. The marker by the open tasks.
    ScanTasks();
    // 29. The posed residents of the house photo; the marker's animation starts now; the sounds
    // are loaded.
    BuildHousePhoto();
    m_markerStart = houseui::LocalNow();
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PreloadSoundFiles();
}
