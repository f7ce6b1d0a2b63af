// The hall's places and camera flights: the entry and leave cameras, the flight of the
// destination code, its end and the arrival's action, and the place actions of the buttons.
#include "state/hall/HallFlights.h"

#include <iterator>

#include "data/player/AngelBadgeMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "system/options/GameOption.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace hallflight {
namespace {
// The rows come from the included table. StartFlight reads from a row its camera list, fade, scene
// mode and place; a negative scene mode or place means that the flight leaves that value alone.
const SFlight kFlights[] = {
#include "state/hall/HallFlightTable.inc"
};
} // namespace

// Searches from the front, so the first of two rows with one code would win. Gives null for a code
// without a row; otherwise the pointer is into the static table and stays valid.
const SFlight* Find(int code)
{
    for (const SFlight& f : kFlights)
        if (f.code == code)
            return &f;
    return nullptr;
}

size_t Count()
{
    return std::size(kFlights);
}

// An index past the end gives row 0 instead of reading outside the table. A loop must therefore
// stop by Count(), as no result here marks the end.
const SFlight& At(size_t i)
{
    return kFlights[i < Count() ? i : 0];
}

} // namespace hallflight

namespace {

// 42 degrees.
constexpr float kHallFov = 0.733038f;
// Highest code that StartFlight and CheckFlightEnd accept. A table row with a higher code would be
// found by Find but not flown.
constexpr int kMaxCode = 124;

// Does nothing when the manager or its default camera is absent. Callers clear the camera lists
// first, so that a list still playing doesn't move the camera away again.
void PlaceCamera(float ex, float ey, float ez, float tx, float ty, float tz)
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    CCamera* camera = cameras->GetDefaultCamera();
    if (!camera)
        return;
    camera->SetEyeTarget({ex, ey, ez}, {tx, ty, tz});
    cameras->ChangeCamera(camera);
    // The angle is held by the manager, not by the camera; the flag after it marks the projection
    // as out of date.
    cameras->fov = kHallFov;
    cameras->projectionDirty = 1;
}

struct SEntryCamera {
    // The value for hallPlace, with -1 for the overview in front of the buildings.
    int place;
    float eye[3], target[3];
};

// Picks the camera by where the flight of this code begins, not where it ends: 16 flies from the
// shop to the houses and gets the shop camera, 21 flies from the house building to the shop and
// gets the house camera. Other codes, 0 included, start in the overview. The cameras are static
// because a reference to them is returned.
const SEntryCamera& EntryCameraOf(int code)
{
    static const SEntryCamera kShop{3, {-107, 11, -82}, {-139, 38, 12}};
    static const SEntryCamera kLobby{4, {-22, 258, -145}, {5, 255, 7}};
    static const SEntryCamera kFamily{5, {170, 106, 105}, {237, 248, 135}};
    static const SEntryCamera kHouse{6, {61, 10, -208}, {178, 44, -103}};
    static const SEntryCamera kWedding{2, {-174, 31, -168}, {-226, 46, -86}};
    static const SEntryCamera kRank{0, {45, 44, -9}, {114, 69, 133}};
    static const SEntryCamera kPlayZone{1, {-112, 31, 78}, {-47, 57, 222}};
    static const SEntryCamera kOverview{-1, {-180, 254, -604}, {-98, 194, -237}};
    switch (code) {
    case 9: case 16: case 48: return kShop;
    case 10: case 41: case 42: return kLobby;
    case 11: return kFamily;
    case 12: case 21: return kHouse;
    case 13: return kWedding;
    case 14: return kRank;
    case 15: return kPlayZone;
    default: return kOverview;
    }
}

} // namespace

void CStateCommunityHall::SetEntryCamera()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    CGameOption* options = CGameOption::Get();
    const int previous = PreviousState();
    // Back from a room, or from the web state with page 5, the view goes straight to the lobby
    // camera, the same numbers as kLobby. Destination 0 keeps StartFlight from flying anywhere.
    if (previous == kStateRoom || (previous == kStateWeb && options && options->GetWebPage() == 5)) {
        if (cameras)
            cameras->ClearCameraLists();
        PlaceCamera(-22, 258, -145, 5, 255, 7);
        SetDestination(0);
        return;
    }
    if (previous == kStateLobbySel) {
        if (cameras)
            cameras->ClearCameraLists();
        PlaceCamera(-193, 508, -674, -84, 274, -184);
        // Prepares a flight and leaves the start to StartFlight, which accepts a code only while
        // flightStarted is 0.
        SetDestination(46);
        flightStarted = 0;
        flightState = 1;
        return;
    }
    // The destination is kept here, so a code set before entering can still be flown from this
    // camera.
    const SEntryCamera& entry = EntryCameraOf(Destination());
    hallPlace = entry.place;
    StorePlace();
    if (cameras)
        cameras->ClearCameraLists();
    PlaceCamera(entry.eye[0], entry.eye[1], entry.eye[2], entry.target[0], entry.target[1], entry.target[2]);
}

// Starts the camera list of the destination code, once per flight: as soon as CheckFlightEnd has
// set flightStarted, further calls return at the first test.
void CStateCommunityHall::StartFlight()
{
    const int code = Destination();
    if (code < 1 || code > kMaxCode || flightStarted != 0)
        return;
    CCameraMgr* cameras = CCameraMgr::Get();
    // Done before the code is looked up, so a code without a row also stops the old lists;
    // flightState then keeps its value.
    if (cameras)
        cameras->ClearCameraLists();
    const hallflight::SFlight* flight = hallflight::Find(code);
    if (!flight)
        return;
    flightState = 1;
    if (cameras) {
        cameras->LoadCameraLists(uint32_t(flight->camera));
        cameras->PlayCameraList();
    }
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (flight->fade != hallflight::FADE_NONE) {
        if (ui)
            ui->StartFadeOut(kFadeMs);
        // Records which fade is running, for whoever acts on its end. The flag is set even without
        // a UI manager, when no fade has started.
        if (flight->fade == hallflight::FADE_ARRIVAL)
            arrivalFadePending = 1;
        else
            lobbyExitFadePending = 1;
    }
    if (flight->sceneMode >= 0 && hallScene)
        hallScene->hallPhase = flight->sceneMode;
    // The place changes at the start of the flight and isn't stored yet; for a row with place 4,
    // messages already take the lobby branch while the camera is moving.
    if (flight->place >= 0)
        hallPlace = flight->place;
}

// Waits for the camera list to finish, then puts screen, scene and place in order for the kind of
// flight. What the arrival opens or leaves for is decided in OnArrival.
void CStateCommunityHall::CheckFlightEnd()
{
    const int code = Destination();
    if (flightState == 0 || code < 1 || code > kMaxCode)
        return;
    // The first call for a flight just marks it as started, which locks StartFlight; the end of
    // the camera list is looked at from the next call on.
    if (flightStarted == 0) {
        flightStarted = 1;
        return;
    }
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras || !cameras->IsMainListDone())
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Both values must be set. They are cleared at once, so the notice appears a single time.
    if (CAngelBadgeMgr* angel = CAngelBadgeMgr::Get(); angel && angel->angelGift[0] && angel->angelGift[1]) {
        lobbyui::Notice(1, "恭喜获得天使大礼包，请去邮箱查看");
        angel->angelGift[0] = angel->angelGift[1] = 0;
    }
    // Undoes the EnableScreen(false) with which the flights out of the lobby begin.
    if (ui)
        ui->EnableScreen(true);
    flightState = 2;
    // The phase as it was when the flight ended, or -1 without a scene, a value that matches none
    // of the tests below.
    const int mode = hallScene ? hallScene->hallPhase : -1;
    if (hallflight::EndsInOverview(code)) {
        RestartEffect("tranhallwin0_0");
        ShowTaskMarkers();
        if (familyItemsKnown)
            lobbyui::Show("BnBubble", true);
        hallPlace = -1;
        StorePlace();
        if (hallScene)
            hallScene->hallPhase = 0;
        ShowGlows(true);
        // With code 0 the next call returns at the top, so the overview isn't set up a second
        // time.
        SetDestination(0);
    } else if (hallflight::EndsAtBuilding(code)) {
        // Phase 2, set when a place flight is prepared, becomes 3, and 9 becomes 5. The second
        // test reads the phase again, but a 3 just written can't match it.
        if (hallScene && mode == 2)
            hallScene->hallPhase = 3;
        if (hallScene && hallScene->hallPhase == 9)
            hallScene->hallPhase = 5;
    } else if (code == 47) {
        if (hallScene && mode == 9)
            hallScene->hallPhase = 5;
    }
}

void CStateCommunityHall::OnArrival()
{
    const int code = Destination();
    CStateMgr* mgr = CStateMgr::Get();
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Codes 1 to 7 are the flights from the overview, and the place is one less than the code: 3
    // gives place 2, 7 gives place 6. Flights between buildings have higher codes and set their
    // place in the cases below.
    if (code >= 1 && code <= 7) {
        hallPlace = code - 1;
        StorePlace();
    }
    // Returns false when the player goes straight on into a house, so the caller doesn't store the
    // place, and true when the view stays at the house building.
    auto houseArrival = [&](bool checkEntry) {
        CCohabitRoomSession* house = CCohabitRoomSession::Get();
        if (checkEntry && house && house->entry) {
            if (ui) {
                ui->EnableScreen(false);
                ui->StartFadeOut(kFadeMs);
            }
            lobbyui::Notice(0, "");
            nextStateId = kStateCohabitHouse;
            leaveRequested = 1;
            changeBackground = 1;
            // Uses up the entry mark, so a later arrival doesn't enter the house again by itself.
            house->entry = 0;
            return false;
        }
        RestartEffect("tranhallwin0_0");
        RestartEffect("tranhouse1");
        lobbyui::Show("Createhouse", false);
        lobbyui::Show("Intohouse", false);
        // Both buttons were hidden above, and the id shows at most one: above 0 the one to enter,
        // exactly 0 the one to create. Without a session the id is -1 and both stay hidden.
        const int32_t id = house ? house->houseId : -1;
        if (id > 0)
            lobbyui::Show("Intohouse", true);
        else if (id == 0)
            lobbyui::Show("Createhouse", true);
        hallPlace = 6;
        return true;
    };
    // A state change routed through the hall: arrive, then go on to the state set aside.
    if (mgr && mgr->GetHallFirst()) {
        // Cleared first, so the next arrival is an ordinary one and reaches the switch.
        mgr->SetHallFirst(0);
        const bool quiet = code == 16 || code == 18 || code == 23 || code == 27 || code == 28 || code == 32 ||
                           code == 38 || code == 43;
        if (!quiet && ui)
            ui->StartFadeOut(kFadeMs);
        // These three end at the house building and not in the state set aside, which the manager
        // keeps in this case.
        if (code == 16 || code == 27 || code == 32) {
            if (houseArrival(true))
                StorePlace();
            return;
        }
        lobbyui::Notice(0, "");
        // Must be read before the next line sets it to 0.
        nextStateId = mgr->GetDeferredState();
        mgr->SetDeferredState(0);
        leaveRequested = 1;
        changeBackground = 1;
        return;
    }
    // Codes are grouped by where they end, whatever their start: 5 from the overview, 17 from the
    // shop, 22 from the house building and 39 from the wedding place all enter the lobby view.
    switch (code) {
    case 1: case 19: case 24: case 33: case 40: case 45:
        OpenDialog(HALL_RICH_LIST);
        break;
    case 2:
        OpenDialog(HALL_PLAY_ZONE);
        break;
    case 3: case 20: case 25: case 30: case 35: case 44:
        if (code == 3)
            Send(kMsgOwnInfo);
        RestartEffect("tranhallwin0_0");
        RestartEffect("tranwedding1");
        RestartEffect("tranwedding2");
        hallPlace = 2;
        break;
    case 4: case 21: case 26: case 31: case 36: case 41:
        RestartEffect("tranhallwin0_0");
        RestartEffect("transhop1");
        hallPlace = 3;
        break;
    case 5: case 17: case 22: case 29: case 34: case 39:
        EnterLobbyView();
        break;
    case 6: case 18: case 23: case 38:
        if (ui)
            ui->EnableScreen(false);
        nextStateId = kStateFamilyCenter;
        leaveRequested = 1;
        changeBackground = 1;
        break;
    case 7: case 16: case 37:
        // False means the state is being left for the house, so the StorePlace() at the end is
        // skipped.
        if (!houseArrival(true))
            return;
        break;
    case 42:
        // The result can be ignored: without the entry check the lambda returns true.
        houseArrival(false);
        break;
    case 8:
        if (ui) {
            ui->ShowNotice(0, 1, 0, 0);
            if (IUINoticeDlg* notice = ui->GetNoticeDlg())
                notice->SetNoticeText("退回服务器选择界面……");
            ui->StartFadeOut(kFadeMs);
        }
        lobbyui::PlaySound(kSoundBack);
        [[fallthrough]];
    case 47:
        nextStateId = kStateLobbySel;
        leaveRequested = 1;
        changeBackground = 1;
        break;
    default:
        return;
    }
    // Reached by every case that ends in break; unknown codes have returned in the default case.
    StorePlace();
}

// Only prepares the flight. StartFlight moves the camera later, by the code set here, and needs
// flightStarted back at 0, since the flight before has left it at 1.
void CStateCommunityHall::StartPlaceFlight(int code)
{
    SetDestination(code);
    HideOverviewControls();
    flightState = 1;
    flightStarted = 0;
    if (hallScene) {
        hallScene->hallPhase = 2;
        hallScene->hallHovered = -1;
    }
    ShowGlows(false);
}

namespace {
// Places 9 and 10 count as the wedding place too, so from them the same codes are flown as from
// place 2.
bool AtWedding(int place)
{
    return place == 2 || place == 9 || place == 10;
}
void ResetWeddingEffects()
{
    CStateCommunityHall::ResetEffect("tranwedding1");
    CStateCommunityHall::ResetEffect("tranwedding2");
}
void SendItemList()
{
    CMsg msg(CStateCommunityHall::kMsgItemList);
    msg.Write(int32_t(0));
    StateNetSend(msg, 1);
}
} // namespace

// The present place picks the code, because each start needs its own camera path: 19 from the
// shop, 24 from the house building, 40 from the wedding place, 1 from elsewhere. All four open the
// rich list in OnArrival. The other place buttons work in the same way.
void CStateCommunityHall::FlyToRankHall(int, Ctl2D::ICtlInput*, int)
{
    if (hallPlace == 3) {
        RestartEffect("transhop2");
        StartPlaceFlight(19);
    } else if (hallPlace == 6) {
        RestartEffect("tranhouse2");
        StartPlaceFlight(24);
    } else if (AtWedding(hallPlace)) {
        ResetWeddingEffects();
        StartPlaceFlight(40);
    } else {
        StartPlaceFlight(1);
    }
}

void CStateCommunityHall::FlyToWedding(int, Ctl2D::ICtlInput*, int)
{
    // The item list is requested before the flight, so the answer can come in while the camera is
    // moving.
    SendItemList();
    if (hallPlace == 3) {
        RestartEffect("transhop2");
        StartPlaceFlight(20);
    } else if (hallPlace == 6) {
        RestartEffect("tranhouse2");
        StartPlaceFlight(25);
    } else {
        StartPlaceFlight(3);
    }
}

void CStateCommunityHall::FlyToShop(int, Ctl2D::ICtlInput*, int)
{
    if (hallPlace == 6) {
        RestartEffect("tranhouse2");
        StartPlaceFlight(21);
    } else if (AtWedding(hallPlace)) {
        ResetWeddingEffects();
        StartPlaceFlight(36);
    } else {
        StartPlaceFlight(4);
    }
}

// From the shop and the house building, a click is dropped with nothing changed until the
// building's opening effect has finished; the player has to click again.
void CStateCommunityHall::FlyToLobby(int, Ctl2D::ICtlInput*, int)
{
    if (hallPlace == 3) {
        // Not while the shop building's buttons are still coming in.
        if (!EffectFinished("transhop1"))
            return;
        RestartEffect("transhop2");
        StartPlaceFlight(17);
    } else if (hallPlace == 6) {
        if (!EffectFinished("tranhouse1"))
            return;
        RestartEffect("tranhouse2");
        StartPlaceFlight(22);
    } else if (AtWedding(hallPlace)) {
        ResetWeddingEffects();
        StartPlaceFlight(39);
    } else {
        StartPlaceFlight(5);
    }
}

void CStateCommunityHall::FlyToFamily(int, Ctl2D::ICtlInput*, int)
{
    if (hallPlace == 3) {
        RestartEffect("transhop2");
        StartPlaceFlight(18);
    } else if (hallPlace == 6) {
        RestartEffect("tranhouse2");
        StartPlaceFlight(23);
    } else if (AtWedding(hallPlace)) {
        ResetWeddingEffects();
        StartPlaceFlight(38);
    } else {
        StartPlaceFlight(6);
    }
}

// All three codes end in the house check of OnArrival, so with an entry mark set the flight leads
// on into the house.
void CStateCommunityHall::FlyToHouses(int, Ctl2D::ICtlInput*, int)
{
    if (hallPlace == 3) {
        RestartEffect("transhop2");
        StartPlaceFlight(16);
    } else if (AtWedding(hallPlace)) {
        ResetWeddingEffects();
        StartPlaceFlight(37);
    } else {
        StartPlaceFlight(7);
    }
}

// Does by hand what StartPlaceFlight does, for a start in the lobby view, where the four lobby
// window effects are played. Code 41 ends at place 3.
void CStateCommunityHall::FlyLobbyToShop()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
    for (const char* name : {"tranwin12", "tranwin22", "tranwin32", "tranwin42"})
        RestartEffect(name);
    flightState = 1;
    lobbyui::PlaySound(kSoundBack);
    nextStateId = kStateShop;
    SetDestination(41);
    flightStarted = 0;
    if (hallScene) {
        hallScene->hallPhase = 2;
        hallScene->hallHovered = -1;
    }
}

void CStateCommunityHall::FlyLobbyToFamily()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
    nextStateId = kStateFamilyCenter;
    for (const char* name : {"tranwin12", "tranwin22", "tranwin32", "tranwin42"})
        RestartEffect(name);
    lobbyui::PlaySound(kSoundBack);
    // Code 43 has no case in the switch of OnArrival. This flag sends it into the branch for
    // changes routed through the hall, where it is one of the codes without a fade.
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetHallFirst(1);
    SetDestination(43);
    flightStarted = 0;
    flightState = 1;
    if (hallScene) {
        hallScene->hallPhase = 2;
        hallScene->hallHovered = -1;
    }
}

// For any state other than the two below, the lists and the active camera are cleared and no new
// camera is placed.
void CStateCommunityHall::SetLeaveCamera(int next)
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    cameras->ClearCameraLists();
    cameras->ClearActiveCamera();
    if (next == kStateLobbySel)
        PlaceCamera(-146, 572, -599, -62, 358, -200);
    else if (next == kStateFamilyCenter)
        PlaceCamera(170, 105, 106, 237, 135, 248);
}
