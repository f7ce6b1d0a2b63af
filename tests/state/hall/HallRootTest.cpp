// The community hall in the running client on the starter set, against the demo server's rules
// over TLS: the server selection (which makes the hall scene) enters a channel and leads into
// state 16 with the arrival flight (destination code 46); the hall loads its screen and the scene
// 49 stands under the overview camera, asks for the family items (7589) and shows the bubble when
// the answer holds two; a press on building 3 (the shop) picks it through the scene's boxes, flies
// the camera along camera list 79 and arrives with the shop building's buttons coming in. The
// day's tasks (12101, 12103) show their markers. Other walks go from the overview into the hall's
// own lobby view (the dance building), the way into the channel's rooms.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/ActivityPrizeTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "dialog/events/DailyTaskDlg.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "dialog/results/StatisticOwner.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "state/web/StateWeb.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/LobbyRootRun.h"
#include "support/RootMouse.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/render/RecordingOpener.h"
#include "support/starter/CohabitTaskStarter.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "support/starter/HallLobbyLayout.h"
#include "support/starter/HallStarter.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMgr.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "system/input/InputMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "ui/QelUIMgr.h"

namespace hall_root_test {

namespace {

struct SEffectSeen {
    int effect = -1, pass = -1;
    bool live = false, keyed = false, zeroKey = false;
    // How far the instance stands from the coat's point on the back, (5, 5, 0) of Bip01_Spine1
    // carried through the bone's world matrix (-1 without the bone), and whether it has the
    // coat row's rotation (90, 0, 90) and scale 15.
    float offBack = -1;
    bool rowTransform = false;
};

// How far an instance stands from `offset` of the model's pelvis carried through the bone's
// world matrix (-1 without the bone).
float OffPelvisPoint(CAvatarModel* model, int instance, const plat::math::Vector3& o)
{
    const SHierarchyFrame* pelvis = model->FindBone("Bip01_Pelvis");
    if (!pelvis)
        return -1;
    const plat::math::Matrix& w = pelvis->world;
    const plat::math::Vector3 point(o.x * w._11 + o.y * w._21 + o.z * w._31 + w._41,
                                    o.x * w._12 + o.y * w._22 + o.z * w._32 + w._42,
                                    o.x * w._13 + o.y * w._23 + o.z * w._33 + w._43);
    const plat::math::Vector3& at = model->GetItemEffect(instance).GetPosition();
    return std::max({std::fabs(at.x - point.x), std::fabs(at.y - point.y), std::fabs(at.z - point.z)});
}

// What the effect manager holds for an item-effect instance of `model`.
SEffectSeen EffectOf(CAvatarModel* model, int instance)
{
    SEffectSeen seen;
    const CEffectInstance& effect = model->GetItemEffect(instance);
    const EftInstanceRecord* record = CEffectMgr::Get() ? CEffectMgr::Get()->GetRecord(effect.GetSlot()) : nullptr;
    seen.effect = effect.GetEffectId();
    seen.live = !effect.IsFinished();
    if (record && record->owner == &effect) {
        seen.pass = record->pass;
        seen.keyed = record->key == CEffectMgr::KeyOf(static_cast<const IRenderable*>(model));
        seen.zeroKey = record->key == 0;
    }
    if (const SHierarchyFrame* spine = model->FindBone("Bip01_Spine1")) {
        const plat::math::Matrix& w = spine->world;
        const plat::math::Vector3 back(5 * w._11 + 5 * w._21 + w._41, 5 * w._12 + 5 * w._22 + w._42,
                                       5 * w._13 + 5 * w._23 + w._43);
        const plat::math::Vector3& at = effect.GetPosition();
        seen.offBack = std::max({std::fabs(at.x - back.x), std::fabs(at.y - back.y), std::fabs(at.z - back.z)});
    }
    seen.rowTransform = effect.GetRotation() == plat::math::Vector3(90, 0, 90) &&
                        effect.GetScale() == plat::math::Vector3(15, 15, 15);
    return seen;
}

struct SSeen {
    std::string failure;
    // The roommate search: the posters listed (newest first) and the opened post's text.
    std::vector<std::string> posters;
    std::string postText;
    std::string taskText, accepted, taskDone;
    bool submitOffered = false;
    bool screen = false, sceneAttached = false, bubble = false, flightList = false, shopButtons = false;
    int placeAtEntry = -99, picked = -99, destination = -1, placeAfter = -99;
    // The hall as the channel entry made it: the state before it and the arrival flight's code.
    int previousState = -1, arrival = -1;
    std::string note;
    std::vector<int> markers;
    bool done = false;
    // The lobby view's walk: the flight's code, the place, the own panel's name, M coins, angel.
    int lobbyDestination = -1, lobbyPlace = -99;
    std::string name, money, angel;
    // The player lists: the all-players list's names, the pop menu shown, the friend notice.
    std::vector<std::string> users;
    bool menu = false;
    std::string friendNotice;
    // The own friend count before the add-friend request and once its answer (2034) was read.
    int32_t friendsBefore = -1, friendsAfter = -1;
    // The couple application the server sent into the lobby view: its question.
    std::string coupleQuestion;
    // The full room's row and the refusal of its entry.
    std::string roomRow, roomPlayers, fullNotice;
    // The own row's menu: its baby entry shown, the baby dialog it opened, the born baby's name
    // there and the model built.
    bool babyEntry = false, babyDialog = false, babyModel = false;
    std::string babyName;
    // The messages the peer had received when the entry was clicked.
    size_t receivedBeforeBaby = 0;
    // The worn coat's effect (instance 2) in the lobby view's AvatarShow: effect, live, pass and
    // whether it is keyed by the shown model; the same in a model built for the scene; instances 2
    // and 20 after a plain coat replaced a coat with two effects.
    SEffectSeen inView, inScene;
    bool twoEffectsStarted = false, plainCoatStopped = false;
    // The view's avatar wearing the key-moved item 7002: how far its effect stands from the
    // down-arrow point (0, 24.5, 7) of the pelvis.
    float offDownPoint = -1;
    // The same after a person's up arrow: whether the input manager's next poll had it, and how
    // far the effect then stands from the up-arrow point (1, -18.5, 7).
    bool upPressed = false, stillWorn = false;
    plat::math::Vector3 keyOffsetBefore, keyOffsetAfter;
    float offUpPoint = -1;
    // The activities: the catalogue's version once the download landed, the activities dialog's
    // choice window (its first dates line) and event labels, the table's activities with their
    // prize points as the dialog reads them, the prize flags of 2121, and the results' deferred
    // event answered from the table's status list after the download.
    std::string catalogueVersion, choiceDates, eventDates, eventHours, eventLevel;
    std::vector<std::string> activities;
    std::vector<int32_t> prizePoints, prizeItems;
    std::vector<int> prizeFlags;
    int32_t deferredValue = -1;
    // The help page's walk.
    int webReturn = -1, webLeftTo = -1, webPrevious = -1;
    // The ranking screen from the rich list's 排行榜.
    std::vector<std::string> rankRows;
    std::string rankFriendNotice;
    int rankKind = -1;
    size_t webReceivedBefore = 0;
    std::string webUrl, webRefusal;
    bool webPlaceShown = false, webHiddenUnderNotice = false, webShownAgain = false, webNoticeLeft = true;
};
// The walk goes on from the hall into the lobby view of its own (not to the shop building).
bool g_toLobbyView = false;
constexpr int kLobbyViewStage = 10;
// The lobby view's walk answers a couple application instead of the player lists.
bool g_couple = false;
constexpr int kCoupleStage = 20;
// The lobby view's walk double-clicks the full room of its room list instead.
bool g_fullRoom = false;
constexpr int kFullRoomStage = 30;
// The lobby view's walk opens the baby dialog from the own row's menu instead.
bool g_baby = false;
constexpr int kBabyStage = 40;
// Ahead of the demo's rules in the lobby view's walks (the first matching rule wins): the
// currencies come with 2099.
constexpr const char* kCurrenciesRule = "on 2098 send 2099 i32:1 send 2087 i32:0 i32:800 i32:900 i32:70 i32:60\n";
// The lobby view's walk looks at the worn coat's effect instead.
bool g_effects = false;
constexpr int kEffectStage = 50;
// The overview's walk opens the daily task of slot 0 (task 5) from its task giver instead,
// accepts it and submits it once the demo has reported it done.
bool g_dailyTask = false;
constexpr int kDailyTaskStage = 60;
// The lobby view's walk opens the activities dialog once the catalogue's download landed instead.
bool g_activities = false;
constexpr int kActivitiesStage = 70;
// The lobby view's walk opens the help page (state 17) instead, asks there for the channel (1004,
// refused by this walk's rule) and comes back to the hall with 关闭.
bool g_web = false;
constexpr int kWebStage = 80;
bool g_rank = false;
constexpr int kRankStage = 90;
// The overview's walk flies to the house building instead, whose 创建同居 (shown to a player
// without a house) opens the chooser; its recruitment opens the roommate search, where the
// newest post is opened.
bool g_roommate = false;
constexpr int kRoommateStage = 100;
constexpr const char* kNoHouseRules = "on 13020 send 13021 i32:0\n";
constexpr const char* kWebRules = "on 2098 send 2099 i32:1 send 2087 i32:0 i32:800 i32:900 i32:70 i32:60 mode web\n"
                                  "in web on 1004 send 1005 i32:1 i32:-3\n";
// The up arrow's code in the input manager (the keyboard's scan code).
constexpr uint32_t kUpArrow = 0xC8;
const CTestPeer* g_peer = nullptr;
SSeen g_seen;
int g_stage = 0;
int g_wait = 0;
uint64_t g_deadline = 0;
uint16_t g_port = 0;

void Fail(const std::string& what)
{
    g_seen.failure = "stage " + std::to_string(g_stage) + ": " + what;
    g_stage = -1;
    testsupport::CloseClientWindow();
}

std::string g_timeline;
uint64_t g_start = 0;

void Next()
{
    ++g_stage;
    g_wait = 0;
    g_timeline += " " + std::to_string(g_stage) + "@" + std::to_string(SDL_GetTicks64() - g_start);
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void Mouse(int type, int x, int y)
{
    SInputEvent e;
    e.nType = type;
    e.nData = SInputEvent::PackPos(uint32_t(x), uint32_t(y));
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OnInput(e);
}

// A person's click on a task giver standing in the hall's scene, through the window's events.
void ClickTaskGiver(int slot)
{
    const testsupport::SHallBox giver = testsupport::HallTaskGiverBox(slot);
    testsupport::PushClickAt(giver.x + giver.w / 2, giver.y + giver.h / 2);
}

void Drive(CQelGameMgr::EEvent event, const char* step, bool)
{
    if (event != CQelGameMgr::EEvent::Render)
        return;
    // The hook runs at every render step; stages that count frames or wait for the next frame's
    // input poll act at one step of each frame, where the 2D controls draw.
    const bool oncePerFrame = std::string_view(step) == "CQelUIMgr::RenderScreens";
    // The lobby view opens the activity degree dialog in the overlay slot, where the exit screen
    // also stands: on that walk the close question is answered only once the walk is over.
    if (g_stage < 0 || g_seen.done) {
        testsupport::AnswerCloseQuestion();
        return;
    }
    if (!g_toLobbyView && testsupport::AnswerCloseQuestion())
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress");
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    if (!state || state->GetPhase() != IState::PHASE_RUNNING)
        return;
    auto* hall = dynamic_cast<CStateCommunityHall*>(state);
    const testsupport::SHallBox shop = testsupport::HallBuildingBox(3);
    switch (g_stage) {
    case 0: {
        const int connected = testsupport::ConnectToPeer(state, g_port);
        if (connected <= 0)
            return connected < 0 ? Fail("connect did not start") : void();
        mgr->ChangeState(CStateMgr::kStateLobbySel);
        return Next();
    }
    case 1: { // the first server's first channel, as a mouse click chooses them (code 1)
        const int entered = testsupport::EnterFirstChannel(state, g_wait);
        if (entered <= 0)
            return entered < 0 ? Fail("no EnterRoom") : void();
        if (!mgr->GetHallScene())
            return Fail("the server selection made no hall scene");
        return Next();
    }
    case 2: // the channel entry leads into the hall with its arrival flight
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId());
        if (!hall)
            return;
        g_seen.previousState = mgr->GetPreviousStateId();
        g_seen.arrival = CStateCommunityHall::Destination();
        return Next();
    case 3: { // the hall: its screen, the scene, the family items
        if (!hall)
            return;
        CStageScene* scene = mgr->GetHallScene();
        g_seen.note = std::string("scene ") + (scene ? std::to_string(scene->hallPhase) : "none") + ", bubble " +
                      (testsupport::UiCtl("BnBubble") && testsupport::UiCtl("BnBubble")->IsVisible() ? "shown" : "hidden");
        if (!scene || scene->hallPhase != 1 || !testsupport::UiCtl("BnBubble") || !testsupport::UiCtl("BnBubble")->IsVisible())
            return;
        g_seen.screen = testsupport::UiCtl("shortcut") && testsupport::UiCtl("guangyun7") && testsupport::UiCtl("task14");
        g_seen.sceneAttached = scene->GetSceneRoot() && scene->GetSceneRoot()->GetParent();
        g_seen.bubble = hall->familyItemIds == std::vector<int32_t>{601, 602};
        g_seen.placeAtEntry = hall->hallPlace;
        // The day's tasks (slots 0 and 3 open, slot 1 done and rewarded) come with their answers,
        // which a quick run may see only some frames after the screen.
        auto marked = [] {
            for (int i = 0; i < 15; ++i)
                if (Ctl2D::CCtlBase* m = testsupport::UiCtl(("task" + std::to_string(i)).c_str()); m && m->IsVisible())
                    return true;
            return false;
        };
        if (++g_wait < 10 || (!marked() && g_wait < 500))
            return;
        for (int i = 0; i < 15; ++i)
            if (Ctl2D::CCtlBase* marker = testsupport::UiCtl(("task" + std::to_string(i)).c_str()); marker && marker->IsVisible())
                g_seen.markers.push_back(i);
        if (g_dailyTask) {
            // A person's mouse, as SDL events of the window, once the window is active.
            testsupport::PushWindowFocus();
            g_stage = kDailyTaskStage;
            g_wait = 0;
            return;
        }
        if (g_rank) {
            g_stage = kRankStage;
            g_wait = 0;
            return;
        }
        if (g_roommate) {
            testsupport::PushWindowFocus();
            g_stage = kRoommateStage;
            g_wait = 0;
            return;
        }
        if (g_toLobbyView) {
            // A press on the dance building, with the lobby view of the hall's own.
            const testsupport::SHallBox dance = testsupport::HallBuildingBox(4);
            Mouse(INPUT_MOUSE_MOVE, dance.x + dance.w / 2, dance.y + dance.h / 2);
            Mouse(INPUT_LBUTTON_DOWN, dance.x + dance.w / 2, dance.y + dance.h / 2);
            Mouse(INPUT_LBUTTON_UP, dance.x + dance.w / 2, dance.y + dance.h / 2);
            g_seen.lobbyDestination = mgr->GetHallPage();
            g_stage = kLobbyViewStage;
            g_wait = 0;
            return;
        }
        // The pointer over the shop building, then a press there.
        Mouse(INPUT_MOUSE_MOVE, shop.x + shop.w / 2, shop.y + shop.h / 2);
        g_seen.picked = scene->hallHovered;
        Mouse(INPUT_LBUTTON_DOWN, shop.x + shop.w / 2, shop.y + shop.h / 2);
        Mouse(INPUT_LBUTTON_UP, shop.x + shop.w / 2, shop.y + shop.h / 2);
        g_seen.destination = mgr->GetHallPage();
        return Next();
    }
    case 4: // the flight along its list
        if (!hall)
            return Fail("the hall went away");
        if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && cameras->mainCount == 2)
            g_seen.flightList = true;
        g_seen.note = "place " + std::to_string(hall->hallPlace) + ", destination " + std::to_string(mgr->GetHallPage()) +
                      ", mode " + std::to_string(mgr->GetHallScene()->hallPhase) + ", flight " + std::to_string(hall->flightState) +
                      "/" + std::to_string(hall->flightStarted) + ", list " +
                      std::to_string(CCameraMgr::Get() ? CCameraMgr::Get()->mainCursor : 99) + "/" +
                      std::to_string(CCameraMgr::Get() ? CCameraMgr::Get()->mainCount : 99);
        if (hall->hallPlace != 3)
            return;
        g_seen.placeAfter = hall->hallPlace;
        if (++g_wait < 30)
            return;
        g_seen.shopButtons = testsupport::UiCtl("shop1") && testsupport::UiCtl("shop1")->IsVisible() &&
                             CStateCommunityHall::Effect("transhop1") != nullptr;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kLobbyViewStage: // the flight, then the lobby view with its own panel
        if (!hall)
            return Fail("the hall went away");
        g_seen.note = "place " + std::to_string(hall->hallPlace) + ", name " + testsupport::UiLabel("charname") +
                      ", M " + testsupport::UiLabel("charM");
        if (hall->hallPlace != 4 || testsupport::UiLabel("charM") != "800" || testsupport::UiLabel("charname").empty())
            return;
        if (++g_wait < 20)
            return;
        g_seen.lobbyPlace = hall->hallPlace;
        g_seen.name = testsupport::UiLabel("charname");
        g_seen.money = testsupport::UiLabel("charM");
        g_seen.angel = testsupport::UiLabel("charduanwei");
        if (g_couple)
            g_stage = kCoupleStage - 1;
        if (g_fullRoom)
            g_stage = kFullRoomStage - 1;
        if (g_baby)
            g_stage = kBabyStage - 1;
        if (g_effects)
            g_stage = kEffectStage - 1;
        if (g_activities)
            g_stage = kActivitiesStage - 1;
        if (g_web)
            g_stage = kWebStage - 1;
        return Next();
    case kLobbyViewStage + 1: { // the demo's players in the list; a right press on 小舞's row
        auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("AllUserList"));
        if (!users)
            return Fail("no AllUserList");
        g_seen.users.clear();
        for (int32_t r = 0; r < users->GetRowCount(); ++r)
            g_seen.users.push_back(users->GetRow(r)->cells[0].text);
        const auto row = std::find(g_seen.users.begin(), g_seen.users.end(), "小舞");
        if (row == g_seen.users.end() || ++g_wait < 5)
            return;
        users->m_rightClickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(users)),
                                          uintptr_t(row - g_seen.users.begin()));
        return Next();
    }
    case kLobbyViewStage + 2: // the menu: add as a friend
        g_seen.menu = testsupport::UiCtl("Pop_SPMenu") && testsupport::UiCtl("Pop_SPMenu")->IsVisible() &&
                      testsupport::UiCtl("PopBtn_AddFriend") && testsupport::UiCtl("PopBtn_AddFriend")->IsVisible();
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            g_seen.friendsBefore = players->m_friendCount;
        if (!testsupport::UiClick("PopBtn_AddFriend"))
            return Fail("no PopBtn_AddFriend");
        return Next();
    case kLobbyViewStage + 3: // 2034's notice
        g_seen.note = "notice " + testsupport::UiNoticeText();
        if (testsupport::UiNoticeText() != "已将小舞添加到好友列表")
            return;
        g_seen.friendNotice = testsupport::UiNoticeText();
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            g_seen.friendsAfter = players->m_friendCount;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kCoupleStage: // the application's question, refused
        g_seen.note = "notice " + testsupport::UiNoticeText();
        if (testsupport::UiNoticeText() != "玩家Ann向你申请情侣:\nforever\n你愿意吗？")
            return;
        g_seen.coupleQuestion = testsupport::UiNoticeText();
        if (!testsupport::UiClick("Dialog-No"))
            return Fail("no Dialog-No");
        return Next();
    case kCoupleStage + 1: // a few frames for the answer to leave
        if (++g_wait < 10)
            return;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kFullRoomStage: { // all rooms listed: the full room that plays; a double click on its row
        if (!hall)
            return Fail("the hall went away");
        // The reminders the lobby view opened are closed first.
        if (++g_wait == 3 && !testsupport::UiClick("Close"))
            return Fail("no Close of the reminders");
        if (g_wait == 5 && !testsupport::UiClick("showallroom"))
            return Fail("no showallroom");
        int row = -1;
        for (int r = 0; r < 6; ++r)
            if (testsupport::UiLabel(("roomname" + std::to_string(r)).c_str()) == "正在热舞")
                row = r;
        g_seen.note = "rows " + testsupport::UiLabel("roomname0") + "," + testsupport::UiLabel("roomname1");
        if (row < 0 || g_wait < 20)
            return;
        g_seen.roomRow = testsupport::UiLabel(("roomname" + std::to_string(row)).c_str());
        g_seen.roomPlayers = testsupport::UiLabel(("roomuser" + std::to_string(row)).c_str()) + "/" +
                             testsupport::UiLabel(("roommaxuser" + std::to_string(row)).c_str());
        // Two presses on the row, as the input manager gives a double click.
        const testsupport::SHallRowBox box = testsupport::HallLobbyRowBox(row);
        const int x = box.x + box.w / 2, y = box.y + box.h / 2;
        for (int type : {INPUT_MOUSE_MOVE, INPUT_LBUTTON_DOWN, INPUT_LBUTTON_UP, INPUT_LBUTTON_DOWN,
                         INPUT_LBUTTON_DBLCLK, INPUT_LBUTTON_UP})
            Mouse(type, x, y);
        return Next();
    }
    case kFullRoomStage + 1: // the refusal's text
        g_seen.note = "notice " + testsupport::UiNoticeText() + ", entering " + std::to_string(hall ? hall->lobby.entering : -1) + ", checked";
        for (int r = 0; r < 6; ++r)
            g_seen.note += " " + std::to_string(hall && hall->lobby.rows[size_t(r)].check &&
                                                lobbyui::IsChecked(hall->lobby.rows[size_t(r)].check));
        if (testsupport::UiNoticeText() != "该舞台已满")
            return;
        g_seen.fullNotice = testsupport::UiNoticeText();
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kBabyStage: { // a right press on the own row (the player himself, in this test's list)
        auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("AllUserList"));
        if (!users)
            return Fail("no AllUserList");
        int own = -1;
        for (int32_t r = 0; r < users->GetRowCount(); ++r)
            if (users->GetRow(r)->cells[0].text == "新舞者")
                own = r;
        if (own < 0 || ++g_wait < 5)
            return;
        users->m_rightClickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(users)), uintptr_t(own));
        return Next();
    }
    case kBabyStage + 1: { // the menu's 宝宝信息, clicked with the mouse
        Ctl2D::CCtlBase* entry = testsupport::UiCtl("Pop_BabyInfo");
        g_seen.babyEntry = entry && entry->IsVisible() && testsupport::UiCtl("Pop_SPMenu") &&
                           testsupport::UiCtl("Pop_SPMenu")->IsVisible();
        if (!entry)
            return Fail("no Pop_BabyInfo");
        g_seen.receivedBeforeBaby = g_peer ? g_peer->ReceivedCount() : 0;
        Ctl2D::SRectI r = entry->m_localRect;
        entry->LocalToScreen(&r);
        for (int type : {INPUT_MOUSE_MOVE, INPUT_LBUTTON_DOWN, INPUT_LBUTTON_UP})
            Mouse(type, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return Next();
    }
    case kBabyStage + 2: { // the dialog with the peer's born baby and its model
        auto* dialog = hall ? dynamic_cast<CBabyInfoDlg*>(hall->GetDialog(HALL_BABY)) : nullptr;
        g_seen.note = std::string("dialog ") + (dialog ? "open" : "none") + ", name " + testsupport::UiLabel("BabyName");
        if (!dialog || testsupport::UiLabel("BabyName").empty())
            return;
        g_seen.babyDialog = true;
        g_seen.babyName = testsupport::UiLabel("BabyName");
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("babyavt"));
        g_seen.babyModel = show && show->m_pMain && show->m_pMain->GetPart(0);
        // The name shows from what the hall already holds; the dialog's own two requests may
        // still be on their way, and closing now would drop them.
        const size_t received = g_peer ? g_peer->ReceivedCount() : 0;
        if (received < g_seen.receivedBeforeBaby + 2 && ++g_wait < 600)
            return;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    }
    case kDailyTaskStage: // slot 0's task giver in the scene (object 32)
        if (!oncePerFrame || ++g_wait < 10)
            return;
        ClickTaskGiver(0);
        return Next();
    case kDailyTaskStage + 1: { // the task's dialog stands still: accept it
        auto* task = hall ? dynamic_cast<CDailyTaskDlg*>(hall->GetDialog(HALL_DAILY_TASK)) : nullptr;
        if (!task || !task->IsOpened() || !testsupport::UiUsable("AcceptTask"))
            return;
        g_seen.taskText = testsupport::UiLabel("TaskContent");
        testsupport::UiClick("AcceptTask");
        return Next();
    }
    case kDailyTaskStage + 2: // accepted: the box, the dialog closed
        g_seen.accepted = testsupport::UiNoticeText();
        if (!hall || g_seen.accepted != "任务已接受" || hall->GetDialog(HALL_DAILY_TASK))
            return;
        testsupport::UiClick("Dialog-OK");
        return Next();
    case kDailyTaskStage + 3: // the box gone: the giver again
        if (!oncePerFrame || !testsupport::UiNoticeText().empty() || ++g_wait < 10)
            return;
        ClickTaskGiver(0);
        return Next();
    case kDailyTaskStage + 4: { // the done task offers its submit
        auto* task = hall ? dynamic_cast<CDailyTaskDlg*>(hall->GetDialog(HALL_DAILY_TASK)) : nullptr;
        if (!task || !task->IsOpened() || !testsupport::UiUsable("SubmitTask"))
            return;
        g_seen.submitOffered = !testsupport::UiVisible("AcceptTask");
        testsupport::UiClick("SubmitTask");
        return Next();
    }
    case kDailyTaskStage + 5: // the reward's notice
        g_seen.taskDone = testsupport::UiLabel("NoticeInfo");
        if (g_seen.taskDone.empty())
            return;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kRoommateStage: { // the house building: the flight and its panel
        if (!oncePerFrame || ++g_wait < 10)
            return;
        const testsupport::SHallBox house = testsupport::HallBuildingBox(6);
        testsupport::PushClickAt(house.x + house.w / 2, house.y + house.h / 2);
        return Next();
    }
    case kRoommateStage + 1: // 创建同居 on the panel
        if (!oncePerFrame || !testsupport::UiUsable("Createhouse") || ++g_wait < 40)
            return;
        testsupport::PushClickOn("Createhouse");
        g_wait = 0;
        return Next();
    case kRoommateStage + 2: // the chooser's recruitment (the panel's button pressed again while it has not opened)
        if (!oncePerFrame)
            return;
        if (!testsupport::UiUsable("collection")) {
            if (++g_wait % 60 == 0 && testsupport::UiUsable("Createhouse"))
                testsupport::PushClickOn("Createhouse");
            return;
        }
        if (++g_wait < 20)
            return;
        testsupport::PushClickOn("collection");
        return Next();
    case kRoommateStage + 3: { // the search with the posts: the first row opened
        auto* search = hall ? dynamic_cast<CSearchRoommateDlg*>(hall->GetDialog(HALL_ROOMMATE_SEARCH)) : nullptr;
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("CollectList"));
        if (!oncePerFrame || !search || !search->IsOpened() || !list || list->GetRowCount() < 2 || ++g_wait < 20)
            return;
        for (int32_t row = 0; row < list->GetRowCount(); ++row) {
            std::string poster;
            list->GetItemText(row, 2, poster);
            g_seen.posters.push_back(poster);
        }
        testsupport::PushClickAt(testsupport::kSearchX + testsupport::kSearchListX + testsupport::kSearchListW / 2,
                                 testsupport::kSearchY + testsupport::kSearchListY + testsupport::kSearchRowH / 2);
        return Next();
    }
    case kRoommateStage + 4: // its text (13015)
        if (auto* info = dynamic_cast<Ctl2D::CCtlEdit*>(testsupport::UiCtl("Info")))
            g_seen.postText = info->GetText();
        if (g_seen.postText.empty())
            return;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kEffectStage: { // the coat's effect in the view; a model built for the scene; re-dressing
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("AvatarShow"));
        CPlayerInfo* own = CStateCommunityHall::OwnRecord();
        if (!show || !show->m_pMain || !own)
            return Fail("no AvatarShow model or own record");
        g_seen.inView = EffectOf(show->m_pMain, 2);
        SetCurrentPackage("Datas\\Avatar.bin");
        CAvatarModel* dancer = CreatePlayerAvatar(*own, false, true, false);
        if (!dancer)
            return Fail("no model built");
        g_seen.inScene = EffectOf(dancer, 2);
        // A coat with two effects (21053: instances 2 and 20), then the starter's plain coat.
        // The coat mesh is held by the test while SetPart deletes the part that shows it.
        CMesh* coat = dancer->GetPart(2) ? static_cast<CMesh*>(dancer->GetPart(2)->GetMesh()->Share()) : nullptr;
        dancer->SetPart(2, coat, false, 21053);
        g_seen.twoEffectsStarted = dancer->GetItemEffect(2).GetEffectId() == 230 && dancer->GetItemEffect(20).GetEffectId() == 230;
        dancer->SetPart(2, coat, false, 900003);
        g_seen.plainCoatStopped = dancer->GetItemEffect(2).IsStopped() && dancer->GetItemEffect(20).IsStopped() &&
                                  dancer->GetItemEffect(2).GetEffectId() == -1 && dancer->GetItemEffect(20).GetEffectId() == -1;
        if (coat)
            coat->Release();
        delete dancer;
        // The view's avatar puts on the key-moved item, which no arrow key has moved yet.
        if (!show->m_pMain->RegisterItemEffect(7002, 11))
            return Fail("slot 11 refuses 7002");
        return Next();
    }
    case kEffectStage + 1: { // placed at the down-arrow point of the pelvis
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("AvatarShow"));
        if (!show || !show->m_pMain)
            return Fail("no AvatarShow model");
        // The headless root draws no 2D frames (null back end), so the hook runs the model's own
        // per-frame update where the control's draw would.
        show->m_pMain->Update();
        g_seen.offDownPoint = OffPelvisPoint(show->m_pMain, 11, {0, 24.5f, 7});
        testsupport::PushWindowFocus();
        return Next();
    }
    case kEffectStage + 2: { // a person's up arrow, frames after the window was activated
        if (!oncePerFrame || ++g_wait < 10)
            return;
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("AvatarShow"));
        if (!show || !show->m_pMain)
            return Fail("no AvatarShow model");
        // Some frames on, the view's avatar no longer wears the item (the view dresses it anew
        // from the own record, which has no 7002): it goes on again just before the key.
        if (!show->m_pMain->RegisterItemEffect(7002, 11))
            return Fail("slot 11 refuses 7002");
        show->m_pMain->Update();
        g_seen.keyOffsetBefore = show->m_pMain->ItemEffectKeyOffset;
        testsupport::PushKey(true, SDLK_UP);
        return Next();
    }
    case kEffectStage + 3: { // the next frame: the arrow went down in its poll; the effect moved
        if (!oncePerFrame)
            return;
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("AvatarShow"));
        IInputMgr* input = IInputMgr::Get();
        if (!show || !show->m_pMain || !input)
            return Fail("no AvatarShow model or input manager");
        g_seen.upPressed = input->IsKeyPressed(kUpArrow) != 0;
        show->m_pMain->Update();
        g_seen.stillWorn = show->m_pMain->m_nItemEffectIds[11] == 7002;
        g_seen.keyOffsetAfter = show->m_pMain->ItemEffectKeyOffset;
        g_seen.offUpPoint = OffPelvisPoint(show->m_pMain, 11, {1, -18.5f, 7});
        testsupport::PushKey(false, SDLK_UP);
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    }
    case kActivitiesStage: { // the demo's catalogue replaced the old file; the reminders closed
        CActivityPrizeTable* table = CActivityPrizeTable::Get();
        g_seen.note = "catalogue " + (table ? table->GetVersion() : std::string("none"));
        if (!table || table->GetVersion() != "2026121701" || ++g_wait < 5)
            return;
        g_seen.catalogueVersion = table->GetVersion();
        // A person's mouse, as SDL events of the window, once the window is active.
        testsupport::PushWindowFocus();
        return Next();
    }
    case kActivitiesStage + 1: // 关闭 of the entry's reminders (the activity degree dialog)
        if (!oncePerFrame || ++g_wait < 10)
            return;
        if (!testsupport::PushClickOn("Close"))
            return Fail("no Close of the reminders");
        return Next();
    case kActivitiesStage + 2: // 活动, clicked with the mouse once the reminders are gone
        g_seen.note = std::string("reminders ") + (mgr->GetDialog(CStateMgr::DLG_OVERLAY) ? "open" : "closed");
        if (!oncePerFrame || mgr->GetDialog(CStateMgr::DLG_OVERLAY) || ++g_wait < 10)
            return;
        if (!testsupport::PushClickOn("actandprize"))
            return Fail("no actandprize");
        return Next();
    case kActivitiesStage + 3: { // the choice window lists the activity; the flags came with 2121
        CActivityPrizeTable* table = CActivityPrizeTable::Get();
        Ctl2D::CCtlBase* choice = testsupport::UiCtl("ActDlg_Sel");
        g_seen.note = "2120 x" + std::to_string(g_peer ? g_peer->ReceivedCountOf(2120) : 0) + ", 2090 x" +
                      std::to_string(g_peer ? g_peer->ReceivedCountOf(2090) : 0) + ", hall place " +
                      std::to_string(hall ? hall->hallPlace : -1) + ", overlay " + (mgr->GetDialog(CStateMgr::DLG_OVERLAY) ? "open" : "none") + ", dialog " +
                      (hall && hall->GetDialog(HALL_ACTIVITY) ? "open" : "none") + ", choice " +
                      (choice && choice->IsVisible() ? "shown" : "hidden") + ", dates \"" +
                      testsupport::UiLabel("LabelActSelTime1") + "\"";
        if (!table || !choice || !choice->IsVisible() || testsupport::UiLabel("LabelActSelTime1").empty() ||
            table->GetPrizeFlags()[0] == 0)
            return;
        g_seen.choiceDates = testsupport::UiLabel("LabelActSelTime1");
        g_seen.eventDates = testsupport::UiLabel("LabelTimeStart");
        g_seen.eventHours = testsupport::UiLabel("LabelTimeSect");
        g_seen.eventLevel = testsupport::UiLabel("LabelLevel");
        for (const SActivityEntry& a : CurrentActivities()) {
            g_seen.activities.push_back(a.name + " kind " + std::to_string(a.kind));
            for (const SActPrizeEntry& p : a.prizes) {
                g_seen.prizePoints.push_back(p.points);
                g_seen.prizeItems.push_back(p.ItemFor(true));
                g_seen.prizeItems.push_back(p.ItemFor(false));
            }
        }
        for (uint8_t f : table->GetPrizeFlags())
            g_seen.prizeFlags.push_back(f);
        // A song's activity notice (2097) of the room's kind reaches the results through the
        // deferred event, with the downloaded catalogue in place.
        const CRoomSession* room = CRoomSession::Get();
        if (!room)
            return Fail("no room session");
        table->Append(SActivityStatus{room->GetRoomKind(), 77, 0, 0});
        int32_t value = -1;
        if (StatisticLinks().deferredEvent && StatisticLinks().deferredEvent(&value))
            g_seen.deferredValue = value;
        table->Clear();
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    }
    case kWebStage: // a person's mouse, as SDL events of the window
        if (!oncePerFrame || ++g_wait < 10)
            return;
        testsupport::PushWindowFocus();
        return Next();
    case kWebStage + 1: // 帮助 of the lobby view, once its reminders are closed (关闭)
        if (!oncePerFrame || ++g_wait < 10)
            return;
        if (mgr->GetDialog(CStateMgr::DLG_OVERLAY)) {
            if (g_wait % 30 == 10 && !testsupport::PushClickOn("Close"))
                return Fail("no Close of the reminders");
            return;
        }
        if (!testsupport::PushClickOn("help"))
            return Fail("no help");
        return Next();
    case kWebStage + 2: { // the web screen with its page; 进入频道
        auto* web = dynamic_cast<CStateWeb*>(state);
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId());
        if (!web || !web->GetBrowser() || !oncePerFrame || ++g_wait < 20)
            return;
        g_seen.webReturn = web->GetReturnState();
        g_seen.webUrl = web->GetUrl();
        g_seen.webPlaceShown = testsupport::UiCtl("WebPos") && testsupport::UiCtl("WebPos")->IsVisible();
        g_seen.webReceivedBefore = g_peer ? g_peer->ReceivedCountOf(1004) : 0;
        if (!testsupport::PushClickOn("enter"))
            return Fail("no enter");
        return Next();
    }
    case kWebStage + 3: { // the refusal's text over the hidden page; its OK
        auto* web = dynamic_cast<CStateWeb*>(state);
        g_seen.note = "notice " + testsupport::UiNoticeText();
        if (!web || testsupport::UiNoticeText() != "非开放时间" || !oncePerFrame || ++g_wait < 10)
            return;
        g_seen.webRefusal = testsupport::UiNoticeText();
        g_seen.webHiddenUnderNotice = !web->GetBrowser()->IsVisible();
        if (!testsupport::UiClick("Dialog-OK"))
            return Fail("no Dialog-OK");
        return Next();
    }
    case kWebStage + 4: { // the page back; 关闭
        auto* web = dynamic_cast<CStateWeb*>(state);
        if (!web || !oncePerFrame || testsupport::UiNoticeText() != "" || ++g_wait < 10)
            return;
        g_seen.webShownAgain = web->GetBrowser()->IsVisible();
        if (!testsupport::PushClickOn("close"))
            return Fail("no close");
        return Next();
    }
    case kWebStage + 5: // back in the hall
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId());
        if (!hall || !oncePerFrame || ++g_wait < 30)
            return;
        g_seen.webNoticeLeft = CQelUIMgr::Get() && CQelUIMgr::Get()->GetNoticeDlg();
        g_seen.webLeftTo = mgr->GetCurrentStateId();
        g_seen.webPrevious = mgr->GetPreviousStateId();
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    case kRankStage: // the overview: the rich list opened by the hall's slot (as the rank building does)
        if (!oncePerFrame || ++g_wait < 10)
            return;
        testsupport::PushWindowFocus();
        if (!hall)
            return Fail("the hall went away");
        hall->OpenDialog(HALL_RICH_LIST);
        return Next();
    case kRankStage + 1: // the list in; its 排行榜, clicked by the mouse
        g_seen.note = "rich list " + testsupport::UiLabel("PlutocratName0");
        if (!oncePerFrame || testsupport::UiLabel("PlutocratName0").empty() || ++g_wait < 10)
            return;
        if (!testsupport::PushClickOn("PlutocratBtnRank"))
            return Fail("no PlutocratBtnRank");
        return Next();
    case kRankStage + 2: { // the ranking screen with the integrate list's first page; a right press on 小舞's row
        auto* web = dynamic_cast<CStateWeb*>(state);
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("IntegrateRankList"));
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId());
        if (!web || !list || list->GetRowCount() < 7 || !oncePerFrame || ++g_wait < 10)
            return;
        g_seen.rankKind = web->GetRankKind();
        for (int32_t r = 0; r < list->GetRowCount(); ++r) {
            std::string name;
            list->GetItemText(r, 3, name);
            g_seen.rankRows.push_back(name);
        }
        list->m_rightClickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)), 1);
        return Next();
    }
    case kRankStage + 3: // the row's menu: 加为好友
        if (!oncePerFrame || !testsupport::UiVisible("Rank_Pop_Menu"))
            return;
        if (!testsupport::UiClick("Rank_Pop1"))
            return Fail("no Rank_Pop1");
        return Next();
    case kRankStage + 4: // 2034's notice
        g_seen.note = "notice " + testsupport::UiNoticeText();
        if (testsupport::UiNoticeText() != "已将小舞添加到好友列表")
            return;
        g_seen.rankFriendNotice = testsupport::UiNoticeText();
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class HallRoot : public testsupport::CStarterRootTest {
protected:
    HallRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_stage = 0;
        g_wait = 0;
        g_deadline = testsupport::HangGuardDeadline();
        g_start = SDL_GetTicks64();
        g_timeline.clear();
        g_toLobbyView = false;
        g_couple = false;
        g_fullRoom = false;
        g_baby = false;
        g_effects = false;
        g_dailyTask = false;
        g_activities = false;
        g_web = false;
        g_rank = false;
        g_roommate = false;
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    // The client against the demo's rules, with `rules` ahead of them (the first matching rule
    // wins), until the walk closes the window.
    void RunDemo(CTestPeer& peer, const std::string& rules = "")
    {
        std::string error;
        if (!rules.empty())
            ASSERT_TRUE(LoadPeerScript(rules, peer, error)) << error;
        ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
        peer.TrustInSettings();
        g_peer = &peer;
        peer.Start();
        g_port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        g_peer = nullptr;
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(HallRoot, FromTheChannelIntoTheHallAndAFlightToTheShopBuilding)
{
    CTestPeer peer;
    RunDemo(peer);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done);
    EXPECT_EQ(g_seen.previousState, 2);
    EXPECT_EQ(g_seen.arrival, 46);
    EXPECT_TRUE(g_seen.screen);
    EXPECT_TRUE(g_seen.sceneAttached);
    EXPECT_TRUE(g_seen.bubble);
    EXPECT_EQ(g_seen.markers, (std::vector<int>{0, 5, 9}));
    EXPECT_EQ(g_seen.placeAtEntry, -1);
    EXPECT_EQ(g_seen.picked, 3);
    EXPECT_EQ(g_seen.destination, 4);
    EXPECT_TRUE(g_seen.flightList);
    EXPECT_EQ(g_seen.placeAfter, 3);
    EXPECT_TRUE(g_seen.shopButtons);
    bool askedItems = false;
    for (const CMsg& m : peer.GetReceived())
        askedItems = askedItems || (m.GetID() == 7589 && m.GetBodySize() == 0);
    EXPECT_TRUE(askedItems);
}

// The dance building opens the lobby view of the hall's own (its hand-over to the channel lobby
// switched off): flight 5, the first entry's requests, the own panel filled from the record
// (2001) and the currencies (2087, sent by this test's rule when the lobby view asks for 2098),
// and the angel value of 57010 in `charduanwei`; then the demo's players in the list, the pop
// menu of a row and its friend request with the answer's notice.
TEST_F(HallRoot, TheDanceBuildingOpensTheLobbyViewWithTheOwnPanel)
{
    g_toLobbyView = true;
    CTestPeer peer;
    RunDemo(peer, kCurrenciesRule);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.lobbyDestination, 5);
    EXPECT_EQ(g_seen.lobbyPlace, 4);
    EXPECT_EQ(g_seen.name, "新舞者");
    EXPECT_EQ(g_seen.money, "800");
    EXPECT_EQ(g_seen.angel, "12");
    std::vector<uint16_t> asked;
    for (const CMsg& m : peer.GetReceived())
        asked.push_back(m.GetID());
    for (uint16_t id : {2002, 2059, 2120, 2088})
        EXPECT_NE(std::find(asked.begin(), asked.end(), id), asked.end()) << id;
    // The demo's two players arrived after the list (2011, 2026); the pop menu's entry asked to
    // add one as a friend (2033 {"小舞"}) and the answer's notice showed.
    for (const char* player : {"小舞", "阿杰"})
        EXPECT_NE(std::find(g_seen.users.begin(), g_seen.users.end(), player), g_seen.users.end()) << player;
    EXPECT_TRUE(g_seen.menu);
    EXPECT_EQ(g_seen.friendNotice, "已将小舞添加到好友列表");
    // The router hands 2034 to the player information manager, which counts the friend; the hall
    // only tells.
    EXPECT_GE(g_seen.friendsBefore, 0);
    EXPECT_EQ(g_seen.friendsAfter, g_seen.friendsBefore + 1);
    bool addFriend = false;
    for (const CMsg& m : peer.GetReceived())
        addFriend = addFriend || (m.GetID() == 2033 && m.GetBodySize() == 6);
    EXPECT_TRUE(addFriend);
}

// In the lobby view the server sends a lovers' application (6501 {lovers, flag 1, "Ann", ring 3,
// "forever"}) after the black list; the question shows and 拒绝 answers it with 6504 {refused,
// "Ann", ring 3, lovers, "forever"}.
TEST_F(HallRoot, ACoupleApplicationInTheLobbyViewIsRefused)
{
    g_toLobbyView = true;
    g_couple = true;
    CTestPeer peer;
    RunDemo(peer, "on 2098 send 2099 i32:1 send 2087 i32:0 i32:800 i32:900 i32:70 i32:60\n"
                  "on 2059 send 2060 i32:0 i32:0 send 6501 u8:0 i32:1 str:\"Ann\" u8:3 str:\"forever\"\n");

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.coupleQuestion, "玩家Ann向你申请情侣:\nforever\n你愿意吗？");
    const std::vector<uint8_t> refused = {0, 3, 0, 'A', 'n', 'n', 3, 0, 7, 0, 'f', 'o', 'r', 'e', 'v', 'e', 'r'};
    bool answered = false;
    for (const CMsg& m : peer.GetReceived())
        answered = answered || (m.GetID() == 6504 && std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()) == refused);
    EXPECT_TRUE(answered);
}

// Over the front door into rooms: the channel entered, the hall with its arrival flight (46), the
// dance building's lobby view with the demo's room list (2003 in the lobby view's layout, the
// house-room byte included); in the all-rooms list the playing room 3 ("正在热舞", six players of
// six) is double-clicked: the entry request (3002 {u8 3, "", u8 0}) and the demo's answer for a
// full room (3003 {1, -2}) shows "该舞台已满".
TEST_F(HallRoot, ADoubleClickOnAFullRoomOfTheLobbyViewIsRefused)
{
    g_toLobbyView = true;
    g_fullRoom = true;
    CTestPeer peer;
    RunDemo(peer, kCurrenciesRule);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.previousState, 2);
    EXPECT_EQ(g_seen.arrival, 46);
    EXPECT_EQ(g_seen.lobbyDestination, 5);
    EXPECT_EQ(g_seen.roomRow, "正在热舞");
    EXPECT_EQ(g_seen.roomPlayers, "6/6");
    EXPECT_EQ(g_seen.fullNotice, "该舞台已满");
    const std::vector<uint8_t> enter = {3, 0, 0, 0};
    bool asked = false;
    for (const CMsg& m : peer.GetReceived())
        asked = asked || (m.GetID() == 3002 && std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()) == enter);
    EXPECT_TRUE(asked);
}

// The baby dialog from the hall's player menu: in the lobby view the own row (this test's list
// holds the player himself after the demo's two) opens the menu with 宝宝信息, whose click opens
// the baby dialog through the hall's maker; it asks for the babies and their items (11500, 11512
// with empty bodies) and shows the demo's born baby 豆豆 with the starter set's stand-in model.
TEST_F(HallRoot, TheOwnRowsMenuOpensTheBabyDialog)
{
    g_toLobbyView = true;
    g_baby = true;
    CTestPeer peer;
    // The script is UTF-8 (narrow literals here are GBK).
    const char8_t* users = u8"on 2010 send 2011 i32:0 u8:0 send 2026 str:\"小舞\" u16:12 u8:0 u8:0 i32:0 i32:1500 u8:0 u8:0 i32:0 "
                           u8"send 2026 str:\"阿杰\" u16:30 u8:1 u8:0 i32:0 i32:3000 u8:0 u8:0 i32:0 "
                           u8"send 2026 str:\"新舞者\" u16:12 u8:1 u8:0 i32:0 i32:1500 u8:0 u8:0 i32:0\n";
    RunDemo(peer, "on 2098 send 2099 i32:1 send 2087 i32:0 i32:800 i32:900 i32:70 i32:60\n" +
                      std::string(reinterpret_cast<const char*>(users)));

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_TRUE(g_seen.babyEntry);
    EXPECT_TRUE(g_seen.babyDialog);
    EXPECT_EQ(g_seen.babyName, "豆豆");
    EXPECT_TRUE(g_seen.babyModel);
    // The hall asked for both when it opened, long before the click.
    std::vector<std::pair<uint16_t, size_t>> asked;
    const std::vector<CMsg>& received = peer.GetReceived();
    for (size_t i = g_seen.receivedBeforeBaby; i < received.size(); ++i)
        if (received[i].GetID() == 11500 || received[i].GetID() == 11512)
            asked.emplace_back(received[i].GetID(), size_t(received[i].GetBodySize()));
    EXPECT_EQ(asked, (std::vector<std::pair<uint16_t, size_t>>{{11500, 0}, {11512, 0}}));
}

// The demo player wears coat 18231, an item with an effect (204, a quad in the starter set): the
// lobby view's AvatarShow shows it live in its own pass (3) under the shown model's key, placed
// each frame at the coat's point on the model's back (5, 5, 0 of its upper spine); a model
// built for the scene with its effects started has it in the scene's pass (4) with no key; a
// plain coat put on after a coat with two effects stops both of its instances (2 and 20); the
// view's avatar given the key-moved item 7002 places its effect at the pelvis's down-arrow point,
// and a person's up arrow (an SDL key event through the client's own input path) moves it to the
// up-arrow point in the next frame.
TEST_F(HallRoot, TheLobbyViewShowsTheWornCoatsEffect)
{
    g_toLobbyView = true;
    g_effects = true;
    CTestPeer peer;
    RunDemo(peer, kCurrenciesRule);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    ASSERT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.inView.effect, 204);
    EXPECT_TRUE(g_seen.inView.live);
    EXPECT_EQ(g_seen.inView.pass, 3);
    EXPECT_TRUE(g_seen.inView.keyed);
    EXPECT_GE(g_seen.inView.offBack, 0.0f) << "the starter body has an upper spine";
    EXPECT_LT(g_seen.inView.offBack, 0.5f);
    EXPECT_TRUE(g_seen.inView.rowTransform);
    EXPECT_EQ(g_seen.inScene.effect, 204);
    EXPECT_TRUE(g_seen.inScene.live);
    EXPECT_EQ(g_seen.inScene.pass, 4);
    EXPECT_TRUE(g_seen.inScene.zeroKey);
    EXPECT_TRUE(g_seen.twoEffectsStarted);
    EXPECT_TRUE(g_seen.plainCoatStopped);
    EXPECT_GE(g_seen.offDownPoint, 0.0f) << "the starter body has a pelvis";
    EXPECT_LT(g_seen.offDownPoint, 0.5f);
    EXPECT_TRUE(g_seen.upPressed) << "the up arrow reached the input manager's poll";
    EXPECT_TRUE(g_seen.stillWorn);
    EXPECT_EQ(g_seen.keyOffsetBefore, plat::math::Vector3(-25, -26, 7)) << "the down-arrow preset";
    EXPECT_EQ(g_seen.keyOffsetAfter, plat::math::Vector3(-26, 17, 7)) << "the up-arrow preset";
    EXPECT_GE(g_seen.offUpPoint, 0.0f);
    EXPECT_LT(g_seen.offUpPoint, 0.5f);
}

} // namespace hall_root_test


namespace hall_root_test {

// The hall's task giver of slot 0 opens the day's task 5; 接受任务 is granted (12105 {0}) and the
// demo reports the task accepted and done (12103, 12110); the giver again offers 提交任务, whose
// answer (12107 {0, 1}) shows the heart won.
TEST_F(HallRoot, TheTaskGiverOpensTheDailyTaskWhichIsAcceptedAndSubmitted)
{
    g_dailyTask = true;
    CTestPeer peer;
    RunDemo(peer);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_FALSE(g_seen.taskText.empty());
    EXPECT_EQ(g_seen.accepted, "任务已接受");
    EXPECT_TRUE(g_seen.submitOffered);
    EXPECT_EQ(g_seen.taskDone, "任务完成,获得物品【丘比之心】,请到兑换界面查看.");
    std::vector<std::vector<uint8_t>> accepts, submits;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == CDailyTaskDlg::kMsgAccept)
            accepts.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        if (m.GetID() == CDailyTaskDlg::kMsgSubmit)
            submits.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    const std::vector<uint8_t> task5 = {5, 0, 0, 0};
    EXPECT_EQ(accepts, std::vector<std::vector<uint8_t>>{task5});
    EXPECT_EQ(submits, std::vector<std::vector<uint8_t>>{task5});
}

// The hall's lobby view asks for the activity catalogue with the version of the file it loaded at
// start-up (2088 {"2026120101"}, an old one); the demo server's two chunks (2089) replace the file
// and the table, and 活动 then lists the demo's activity of kind 21 with its two prize tiers; the
// prize flags are 2121's (1, 0, 1, 0), and the results still read the songs' activity notices.
TEST_F(HallRoot, TheLobbyViewDownloadsTheActivityCatalogueAndTheDialogListsIt)
{
    g_toLobbyView = true;
    g_activities = true;
    std::vector<uint8_t> old = {'2', '0', '2', '6', '1', '2', '0', '1', '0', '1', 0, 0, 0, 0}; // no activities
    {
        std::ofstream out(m_cwd.Path() + "/ActAddPrizeFile.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(old.data()), std::streamsize(old.size()));
    }
    CTestPeer peer;
    RunDemo(peer, kCurrenciesRule);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    std::vector<std::vector<uint8_t>> asked;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 2088)
            asked.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0], (std::vector<uint8_t>{10, 0, '2', '0', '2', '6', '1', '2', '0', '1', '0', '1'}));
    EXPECT_EQ(g_seen.catalogueVersion, "2026121701");
    std::ifstream in(m_cwd.Path() + "/ActAddPrizeFile.dat", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(file.size(), 765u);
    EXPECT_EQ(file.substr(0, 10), "2026121701");
    EXPECT_EQ(g_seen.choiceDates, "2026.12.01~2026.12.31");
    EXPECT_EQ(g_seen.eventDates, "活动时间:2026.12.01~2026.12.31");
    EXPECT_EQ(g_seen.eventHours, "开始时段:10:00 ~ 22:00");
    EXPECT_EQ(g_seen.eventLevel, "等级限制:5级以上玩家");
    EXPECT_EQ(g_seen.activities, std::vector<std::string>{"狩猎模式挑战 kind 21"});
    EXPECT_EQ(g_seen.prizePoints, (std::vector<int32_t>{10, 30}));
    EXPECT_EQ(g_seen.prizeItems, (std::vector<int32_t>{18231, 900007, 900002, 900008}));
    EXPECT_EQ(g_seen.prizeFlags, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(g_seen.deferredValue, 77);
}

} // namespace hall_root_test

namespace hall_root_test {

// The lobby view's 帮助 opens the help page (state 17, kind 5): its page goes to the desktop's
// browser (the recording opener); 进入频道 sends 1004 {u16 line 0, u16 channel 0} with the
// channel the player is in, whose refusal (1005 {1, -3}) shows "非开放时间" over the hidden page;
// after OK the page shows again, and 关闭 leads back to the hall.
TEST_F(HallRoot, TheLobbyViewsHelpOpensTheWebPageAndCloseReturnsToTheHall)
{
    testsupport::CRecordingOpener opener;
    plat::GetSettings().SetString("web.mainHost", "main.example.org");
    g_toLobbyView = true;
    g_web = true;
    CTestPeer peer;
    RunDemo(peer, kWebRules);
    plat::GetSettings().Erase("web.mainHost");

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.webReturn, 16);
    EXPECT_EQ(g_seen.webUrl, "https://main.example.org/guides/guide_3_1.html");
    EXPECT_EQ(opener.Arguments(), g_seen.webUrl + "\n");
    EXPECT_TRUE(g_seen.webPlaceShown);
    EXPECT_EQ(g_seen.webRefusal, "非开放时间");
    EXPECT_TRUE(g_seen.webHiddenUnderNotice);
    EXPECT_TRUE(g_seen.webShownAgain);
    EXPECT_EQ(g_seen.webLeftTo, 16);
    EXPECT_FALSE(g_seen.webNoticeLeft) << "no wait notice stays over the hall";
    EXPECT_EQ(g_seen.webPrevious, 17);
    std::vector<std::vector<uint8_t>> enters;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 1004)
            enters.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    ASSERT_EQ(enters.size(), g_seen.webReceivedBefore + 1);
    EXPECT_EQ(enters.back(), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00}));
}

// The rich list's 排行榜 asks the hall for the ranking screen (18012 {1}, 18013 {1}): state 17
// shows the demo's integrate list (55001) and a right press on 小舞's row, its menu's 加为好友
// (2033 {"小舞"}) adds her ("已将小舞添加到好友列表").
TEST_F(HallRoot, TheRichListsRankingOpensTheRankingScreenWhereARowsMenuAddsAFriend)
{
    g_rank = true;
    CTestPeer peer;
    RunDemo(peer, kCurrenciesRule);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.rankKind, 0);
    EXPECT_EQ(g_seen.rankRows, (std::vector<std::string>{"阿杰", "小舞", "小美", "晓晓", "月光客", "老王", "新歌迷"}));
    EXPECT_EQ(g_seen.rankFriendNotice, "已将小舞添加到好友列表");
    std::vector<std::vector<uint8_t>> ways, friends;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 18012)
            ways.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        if (m.GetID() == 2033)
            friends.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    EXPECT_EQ(ways, (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0}}));
    EXPECT_EQ(friends, (std::vector<std::vector<uint8_t>>{{4, 0, 0xd0, 0xa1, 0xce, 0xe8}}));
}

// A player without a house (13021 {0}): the house building's 创建同居 opens the chooser, whose
// recruitment opens the roommate search with the server's two posts (13013, newest first); a
// click on the first row opens 阿杰's post (13014 {22}), whose text the peer sends (13015).
TEST_F(HallRoot, TheHouseBuildingsRecruitmentOpensTheRoommateSearch)
{
    g_roommate = true;
    CTestPeer peer;
    RunDemo(peer, kNoHouseRules);

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done) << g_seen.note;
    EXPECT_EQ(g_seen.posters, (std::vector<std::string>{"阿杰", "小舞"}));
    EXPECT_EQ(g_seen.postText, "喜欢音乐和种花，欢迎来信！");
    std::vector<std::vector<uint8_t>> opened;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == CSearchRoommateDlg::kMsgOpenPost)
            opened.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    EXPECT_EQ(opened, (std::vector<std::vector<uint8_t>>{{22, 0, 0, 0}}));
}

} // namespace hall_root_test
