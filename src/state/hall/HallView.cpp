// The hall view: the 2D layer over the hall scene. Bindings, the glows and tips of the buildings
// under the mouse, picking and building clicks, the two pop menus, the buttons inside the
// buildings, the family items of 7590 and the task markers.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "data/BodyReader.h"
#include "data/player/FamilyData.h"
#include "data/player/FamilyRecords.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/Shell.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace hallview {
// The position in this table is the building's number, 0 to 6, the same one that PickMapObject
// gives and the tranwin effect names carry. UpdateHover shows kTips[i] for building i, so
// reordering the entries would put tips on the wrong buildings.
const char* const kTips[CStateCommunityHall::kBuildings] = {"ranktips",  "playzonetips", "weddingtips", "shoptips",
                                                          "dancetips", "familytips",   "housetips"};
} // namespace hallview

namespace {

constexpr int kPlainServer = 8;   // the server on which only the lobby building opens
constexpr int kExitGate = 7;
// The item counts bound the control names Apply_Pop0 to Apply_Pop3 and Formal_Pop0 to Formal_Pop4.
// The item number found in that range is the case value in DoApplyItem and DoFormalItem.
constexpr int kApplyItems = 4;
constexpr int kFormalItems = 5;

struct SHallButton {
    const char* name;
    const char* tip;
};
// BindHallView shows every button in this table first and then hides or disables some of them, so
// a new entry is visible unless it is hidden there too.
const SHallButton kHallButtons[] = {
    {"hallhouse", "信息咨询"}, {"hallrank", "娱乐场所"},   {"hallset", "赛事查询"},     {"hallwedding", "消息盒子"},
    {"hallRainbow", "七彩任务"}, {"lobbyrightsgame", "权利的游戏"}, {"lobbyTHouse", "藏宝屋"}, {"hallexit", "返回"},
};
const char* const kBuildingButtons[] = {"shop1", "shop2", "wedding1", "wedding2", "MyHouse", "Createhouse", "Intohouse",
                                        "BnBubble"};
const char* const kHallEffects[] = {"tranhallwin0_0", "tranhallwin0_1", "transhop1",   "transhop2",
                                    "tranwedding1",   "tranwedding2",   "tranhouse1",  "tranhouse2"};

// Returns the text by value. The c_str() of the result may go straight into a call, where the
// temporary lives until the call returns, but must not be kept in a pointer.
std::string Numbered(const char* format, int i)
{
    return lobbyui::Format(format, i);
}

} // namespace

// Has OnHallEffectEnd called when the named effect ends. A name the screen does not have is passed
// over without an error.
void CStateCommunityHall::BindEffectEnd(const char* name)
{
    if (CEftBase* effect = Effect(name)) {
        effect->EndList().Add(MakeDelegate(this, &CStateCommunityHall::OnHallEffectEnd));
        // The destructor walks these names to take the delegate off again. An effect bound without
        // being noted here would later call into a destroyed hall.
        m_boundEffects.emplace_back(name);
    }
}

void CStateCommunityHall::ShowGlows(bool visible)
{
    for (int i = 0; i < kGlowCount; ++i)
        lobbyui::Show(lobbyui::FindF("guangyun%d", i), visible);
}

// Ties the freshly loaded screen to this object, so it must run after LoadScreen, as Initialize
// does. It also reads the destination code left by the previous state, so that code has to be
// settled before the call.
void CStateCommunityHall::BindHallView()
{
    lobbyui::Show("lobby", false);
    if (CCtlBase* shortcut = lobbyui::Find("shortcut")) {
        shortcut->AddHandler(kOnMove, MakeDelegate(this, &CStateCommunityHall::OnShortcutHover));
        shortcut->AddHandler(kOnStaticPress, MakeDelegate(this, &CStateCommunityHall::OnShortcutClick));
    }
    for (const char* tip : hallview::kTips)
        lobbyui::Show(tip, false);
    for (int i = 0; i < kBuildings; ++i)
        BindEffectEnd(Numbered("tranwin%d_0", i).c_str());
    // Codes 9 to 15 mean the hall is entered on a flight already under way, so the glows start
    // hidden. Back from state 10 or 13, for example, Initialize has already set code 14, and
    // glowsOn becomes false.
    const int code = Destination();
    const int previous = PreviousState();
    const bool glowsOn = !(code >= 9 && code <= 15) && previous != kStateRoom && previous != kStateWeb &&
                         previous != kStateLobbySel;
    for (int i = 0; i < kGlowCount; ++i) {
        BindEffectEnd(Numbered("AlphaGuangyun%dShow", i).c_str());
        BindEffectEnd(Numbered("AlphaGuangyun%dHide", i).c_str());
        if (CCtlBase* glow = lobbyui::FindF("guangyun%d", i)) {
            // Glows add their light to the scene.
            glow->m_blendSrc = 4;
            glow->m_blendDst = 1;
            glow->SetVisible(glowsOn);
        }
        // State 0 and a reset Show effect belong together: UpdateGlows starts a glow from state 0
        // and relies on the end of that effect to move the state on.
        glowState[size_t(i)] = 0;
        ResetEffect(Numbered("AlphaGuangyun%dShow", i).c_str());
    }
    HideTaskMarkers();
    for (const SHallButton& b : kHallButtons) {
        lobbyui::SetTip(b.name, b.tip);
        lobbyui::SetButtonSounds(lobbyui::Find(b.name), true, false);
        lobbyui::Show(b.name, true);
    }
    // Adds a click handler to a control by name and skips a control that the layout lacks.
    auto bind = [this](const char* name, void (CStateCommunityHall::*handler)(int, ICtlInput*, int)) {
        if (CCtlBase* c = lobbyui::Find(name))
            c->AddHandler(kOnClick, MakeDelegate(this, handler));
    };
    bind("hallhouse", &CStateCommunityHall::ShowFormalMenu);
    bind("hallrank", &CStateCommunityHall::ShowApplyMenu);
    bind("hallset", &CStateCommunityHall::OnEventInquiries);
    bind("hallwedding", &CStateCommunityHall::FlyToWedding);
    bind("hallRainbow", &CStateCommunityHall::OnRainbowButton);
    bind("lobbyrightsgame", &CStateCommunityHall::OnBuildingButton);
    bind("lobbyTHouse", &CStateCommunityHall::OnBuildingButton);
    bind("hallexit", &CStateCommunityHall::OnExitButton);
    // These calls must follow the loop over kHallButtons, which shows every button and would undo
    // them.
    lobbyui::Show("hallset", false);
    lobbyui::Enable("hallwedding", false);
    for (const char* hidden : {"lobbyrightsgame", "lobbyTHouse", "hallRainbow"})
        lobbyui::Show(hidden, false);
    for (const char* name : kBuildingButtons) {
        if (std::string(name) != "wedding1" && std::string(name) != "wedding2")
            lobbyui::SetButtonSounds(lobbyui::Find(name), true, false);
        // The bubble has its own handler; the other buttons share OnBuildingButton, which tells
        // them apart by the control's name.
        bind(name, std::string(name) == "BnBubble" ? &CStateCommunityHall::OnBubble : &CStateCommunityHall::OnBuildingButton);
    }
    lobbyui::Show("shop2", false);
    // Stays hidden until OnFamilyItems receives a list with at least one id.
    lobbyui::Show("BnBubble", false);
    for (const char* name : {"shop1", "MyHouse", "Createhouse", "Intohouse"})
        lobbyui::Show(name, true);
    for (const char* name : {"transhop1", "tranwedding1", "tranhouse1"})
        BindEffectEnd(name);
    for (const char* name : kHallEffects)
        Effect(name);
}

void CStateCommunityHall::OnShortcutHover(ICtlInput*, int x, int y)
{
    HoverAt(x, y);
}

// Only stores which object is under the mouse. The glows, tips and transitions follow in the frame
// step, through UpdateHover and UpdateGlows, so several mouse moves within one frame cost no extra
// effect starts.
void CStateCommunityHall::HoverAt(int x, int y)
{
    if (!hallScene)
        return;
    // A non-zero destination means a flight is wanted or running. Setting -1 here, instead of just
    // returning, also lets the glow and tip of the last building go out.
    if (Destination() != 0 || GetDialog(HALL_MARRIAGE) || GetDialog(HALL_CLOSE_FRIEND)) {
        hallScene->hallHovered = -1;
        return;
    }
    // -1 stands for no object, so a pick that writes nothing counts as empty ground.
    int32_t index = -1;
    hallScene->PickMapObject(x, y, &index, false);
    hallScene->hallHovered = index;
}

void CStateCommunityHall::OnShortcutClick(ICtlInput*, int x, int y)
{
    ClickAt(x, y);
}

void CStateCommunityHall::ClickAt(int x, int y)
{
    // Clicks count in phase 1 alone. ClickBuilding sets phase 2 when it accepts a building, which
    // keeps a second click from redirecting the flight.
    if (!hallScene || hallScene->hallPhase != 1)
        return;
    int32_t k = -1;
    hallScene->PickMapObject(x, y, &k, false);
    CRoomSession* room = CRoomSession::Get();
    if (room && room->lineKind == kPlainServer) {
        lobbyui::Enable("hallhouse", false);
        lobbyui::Enable("hallrank", false);
        // On this server every other number is dropped, the exit gate and the task givers
        // included.
        if (k != 4)
            return;
    }
    ClickBuilding(k);
}

// Sorts the picked number: 0 to 6 are buildings, 7 is the exit gate, and 32 to 38, 41 and 42 are
// task givers. Anything else, such as -1, 39 or 40, does nothing.
void CStateCommunityHall::ClickBuilding(int k)
{
    const bool task = (k >= 32 && k <= 38) || k == 41 || k == 42;
    const auto& signedUp = HallLinks().autoMatchSignedUp;
    // The link may be unset, so it is tested before it is called. The check stands ahead of all
    // branches because a signed-up player may neither fly, leave by the gate nor take a task.
    if (((k >= 0 && k <= kExitGate) || task) && signedUp && signedUp()) {
        lobbyui::Notice(1, "您正处于报名状态，请在大厅等候自动匹配对手。");
        return;
    }
    if (task) {
        OpenTaskDialog(k);
        return;
    }
    if (k == kExitGate) {
        GoBack();
        return;
    }
    if (k < 0 || k > kExitGate)
        return;
    // From here on the flight is only requested. Update calls StartFlight and CheckFlightEnd in
    // each frame, and when the scene reaches phase 5 it runs OnArrival and clears both flight
    // fields and the destination.
    flightStarted = 0;
    ResetEffect("tranhallwin0_0");
    HideOverviewControls();
    if (CCtlBase* list = lobbyui::Find("ListShow")) {
        list->SetVisible(true);
        list->SetEnable(true);
    }
    lobbyui::Show("AvtShow", false);
    lobbyui::Show("AvatarShow", true);
    flightState = 1;
    // Code 0 is kept for no destination, so the codes are one above the building numbers: building
    // 3 gives code 4.
    SetDestination(k + 1);
    // Code 3, building 2, needs the item list, which is requested now so that the answer can come
    // in during the flight.
    if (k + 1 == 3) {
        CMsg msg(kMsgItemList);
        msg.Write(int32_t(0));
        StateNetSend(msg, 1);
    }
    if (hallScene) {
        hallScene->hallPhase = 2;
        hallScene->hallHovered = -1;
    }
    ShowGlows(false);
}

// Moves each glow through four states: 0 dark, 1 fading in, 2 lit, 3 fading out. This method makes
// the steps 0 to 1 and 2 to 3; OnHallEffectEnd makes 1 to 2 and 3 to 0 when the effect is over. It
// works in the overview only, where hallPlace is -1.
void CStateCommunityHall::UpdateGlows()
{
    if (hallPlace != -1 || !hallScene)
        return;
    const int h = hallScene->hallHovered;
    // The upper bound is needed because the hovered number can also be a task giver, such as 35,
    // which has no glow entry.
    if (h >= 0 && h < kGlowCount && glowState[size_t(h)] == 0) {
        RestartEffect(Numbered("AlphaGuangyun%dShow", h).c_str());
        glowState[size_t(h)] = 1;
    }
    for (int i = 0; i < kGlowCount; ++i)
        if (i != h && glowState[size_t(i)] == 2) {
            RestartEffect(Numbered("AlphaGuangyun%dHide", i).c_str());
            glowState[size_t(i)] = 3;
        }
}

// Shows the tip of the hovered building once its glow is lit and plays its two-part transition.
// hoverTransitionState is 0 for none, 1 for requested and 2 for started.
void CStateCommunityHall::UpdateHover()
{
    const int hovered = hallScene ? hallScene->hallHovered : -1;
    // Standing before the loop, this starts a transition in the frame after the loop requested it.
    // The second part, tranwin%d_1, is started by OnHallEffectEnd.
    if (hoverTransitionState == 1) {
        hoverTransitionState = 2;
        RestartEffect(Numbered("tranwin%d_0", hoverTransitionBuilding).c_str());
    }
    for (int i = 0; i < kBuildings; ++i) {
        if (glowState[size_t(i)] == 2 && hovered == i) {
            lobbyui::Show(hallview::kTips[i], true);
            if (hoverTransitionState == 0) {
                hoverTransitionBuilding = i;
                hoverTransitionState = 1;
            }
        } else {
            lobbyui::Show(hallview::kTips[i], false);
        }
    }
    // When the mouse goes from building 2 straight to 5, this resets both effects of 2 and returns
    // the state to 0. The loop can then take up 5 in a later frame, once its glow is lit.
    if (hovered != hoverTransitionBuilding) {
        ResetEffect(Numbered("tranwin%d_0", hoverTransitionBuilding).c_str());
        ResetEffect(Numbered("tranwin%d_1", hoverTransitionBuilding).c_str());
        hoverTransitionState = 0;
    }
}

// Finds out which effect ended by comparing pointers with a lookup by name, and carries the
// matching sequence one step on.
void CStateCommunityHall::OnHallEffectEnd(CEftBase* effect)
{
    // Effect returns null for a name the screen lacks, so a null argument would match the first
    // missing effect.
    if (!effect)
        return;
    for (int i = 0; i < kGlowCount; ++i) {
        if (effect == Effect(Numbered("AlphaGuangyun%dShow", i).c_str())) {
            // Takes the glow from 1 to 2. The step is right only because UpdateGlows sets 1
            // whenever it starts this effect.
            ++glowState[size_t(i)];
            return;
        }
        if (effect == Effect(Numbered("AlphaGuangyun%dHide", i).c_str())) {
            glowState[size_t(i)] = 0;
            return;
        }
    }
    for (int i = 0; i < kBuildings; ++i)
        if (effect == Effect(Numbered("tranwin%d_0", i).c_str())) {
            // Part 0 is bound to this handler in BindHallView and part 1 is not, so the chain ends
            // here.
            RestartEffect(Numbered("tranwin%d_1", i).c_str());
            return;
        }
    // The lobby view's closing effect: the hall may leave it.
    if (effect == Effect("tranwin12")) {
        // UpdateLeaving looks at this flag while hallPlace is 4, and closes the lobby dialogs or
        // changes state from there.
        lobbyLeaveRequested = 1;
        for (const char* name : {"tranwin12", "tranwin22", "tranwin32", "tranwin42", "tranwin11", "tranwin21",
                                 "tranwin31", "tranwin41"})
            if (CEftBase* e = Effect(name))
                e->m_running = 0;
        CStateMgr* mgr = CStateMgr::Get();
        const int code = Destination();
        if (hallScene && !(mgr && mgr->GetHallFirst()) && code != 44 && code != 41)
            hallScene->hallPhase = 8;
    }
}

// Pop menus.

void CStateCommunityHall::ShowApplyMenu(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kPopMenu);
    for (int i = 0; i < kApplyItems; ++i)
        if (CCtlBase* item = lobbyui::FindF("Apply_Pop%d", i))
            item->AddHandler(kOnClick, MakeDelegate(this, &CStateCommunityHall::OnApplyMenu));
    // In the lobby view the first entry, the flight to the lobby, has no purpose; DoApplyItem has
    // no case 0 for that place either.
    CStateMgr* mgr = CStateMgr::Get();
    if (mgr && mgr->GetHallPlace() == 4)
        lobbyui::Enable("Apply_Pop0", false);
    // The hall's menus stand where the layout puts them, by the hall's own bar.
    lobbyui::Show("Apply_Pop_Menu", true);
    // Both menus are made by the same CreatePopMenu call, so opening one has to hide the other.
    lobbyui::Show("Formal_Pop_Menu", false);
}

void CStateCommunityHall::ShowFormalMenu(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kPopMenu);
    for (int i = 0; i < kFormalItems; ++i)
        if (CCtlBase* item = lobbyui::FindF("Formal_Pop%d", i))
            item->AddHandler(kOnClick, MakeDelegate(this, &CStateCommunityHall::OnFormalMenu));
    lobbyui::Show("Formal_Pop_Menu", true);
    lobbyui::Show("Apply_Pop_Menu", false);
}

namespace {
// Returns the item's number counted from 0, or -1 for no sender or a control outside the menu.
// Both callers pass -1 on, where it ends in the default case.
int ItemNumber(ICtlInput* sender, const char* stem, int count)
{
    CCtlBase* c = sender ? sender->GetCtl() : nullptr;
    for (int i = 0; c && i < count; ++i)
        if (c == lobbyui::FindF(stem, i))
            return i;
    return -1;
}
} // namespace

void CStateCommunityHall::OnApplyMenu(int, ICtlInput* sender, int)
{
    DoApplyItem(ItemNumber(sender, "Apply_Pop%d", kApplyItems));
}

void CStateCommunityHall::OnFormalMenu(int, ICtlInput* sender, int)
{
    DoFormalItem(ItemNumber(sender, "Formal_Pop%d", kFormalItems));
}

void CStateCommunityHall::DoApplyItem(int item)
{
    // In the lobby view the same entries need flights that start from there, so place 4 has its
    // own table and returns before the overview's one.
    if (hallPlace == 4) {
        switch (item) {
        case 1: FlyLobbyToShop(); break;
        case 2: FlyLobbyToBuilding(42, -1); break;
        case 3: OpenDialog(HALL_PLAY_ZONE); break;
        default: break;
        }
        return;
    }
    switch (item) {
    case 0: FlyToLobby(); break;
    case 1: FlyToShop(); break;
    case 2: FlyToHouses(); break;
    case 3:
        // From the overview the entry flies to the place first; anywhere else it opens the dialog
        // on the spot.
        if (hallPlace == -1)
            StartPlaceFlight(2);
        else
            OpenDialog(HALL_PLAY_ZONE);
        break;
    default: break;
    }
}

void CStateCommunityHall::DoFormalItem(int item)
{
    if (hallPlace == 4) {
        switch (item) {
        case 0: FlyLobbyToFamily(); break;
        case 1: OpenDialog(HALL_AWARD_EXCHANGE); break;
        case 2: FlyLobbyToBuilding(44, kStateId); break;
        case 3: FlyLobbyToBuilding(45, kStateId); break;
        case 4: OpenDialog(HALL_OPTIONS); break;
        default: break;
        }
        return;
    }
    switch (item) {
    case 0: FlyToFamily(); break;
    case 1: OpenDialog(HALL_AWARD_EXCHANGE); break;
    case 2: FlyToWedding(); break;
    case 3: FlyToRankHall(); break;
    case 4: OpenDialog(HALL_OPTIONS); break;
    default: break;
    }
}

// Buttons.

void CStateCommunityHall::OnEventInquiries(int, ICtlInput*, int)
{
    // The old dialog is dropped first, so each click starts with a new one and nothing entered
    // before remains.
    m_dialogs[HALL_EVENT_INQUIRIES].reset();
    OpenDialog(HALL_EVENT_INQUIRIES);
}

void CStateCommunityHall::OnRainbowButton(int, ICtlInput*, int)
{
    Send(kMsgRainbow, 0);
}

void CStateCommunityHall::OnExitButton(int, ICtlInput*, int)
{
    GoBack();
}

// Records the outcome in webLaunchExitCode, 0 for opened and 1 for failed. A failure is logged and
// the hall goes on.
void CStateCommunityHall::OpenMerchandisePage()
{
    // The page is a setting; without one the button opens nothing.
    if (webLaunchPage.empty())
        return;
    webLaunchExitCode = plat::OpenWebPage(webLaunchPage) ? 0 : 1;
    if (webLaunchExitCode != 0)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateCommunityHall::OnBuildingButton",
                       "the merchandise page was not opened");
}

void CStateCommunityHall::OnBuildingButton(int, ICtlInput* sender, int)
{
    CCtlBase* c = sender ? sender->GetCtl() : nullptr;
    // Without a sender or control the name is empty and matches none of the branches.
    const std::string name = c ? c->m_name : "";
    if (name == "shop1") {
        // LeaveFor only starts the fade and notes the next state; UpdateLeaving changes the state
        // once the fade is done.
        LeaveFor(kStateShop, true);
    } else if (name == "shop2") {
        OpenMerchandisePage();
    } else if (name == "MyHouse") {
        LeaveFor(kStateMyHouse, true);
    } else if (name == "wedding1" || name == "wedding2") {
        if (name == "wedding2") {
            CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
            // Refused before anything is changed, so the player's place and the running effects
            // stay as they are. If the own record is not there yet, the dialog opens.
            if (own && own->m_gender == 1) {
                lobbyui::Notice(1, "男生不能使用");
                return;
            }
        }
        OpenDialog(name == "wedding1" ? HALL_MARRIAGE : HALL_CLOSE_FRIEND);
        ResetEffect("tranwedding1");
        ResetEffect("tranwedding2");
        ResetEffect("tranhallwin0_0");
        // The place tells the two dialogs apart, 10 for wedding1 and 9 for wedding2. StorePlace
        // copies it to the state manager, which ShowApplyMenu reads instead of the member.
        hallPlace = name == "wedding1" ? 10 : 9;
        StorePlace();
    } else if (name == "Createhouse") {
        m_dialogs[HALL_COHABIT_CREATE].reset();
        OpenDialog(HALL_COHABIT_CREATE);
    } else if (name == "Intohouse") {
        Send(kMsgIntoHouse);
    } else if (name == "lobbyTHouse") {
        OpenDialog(HALL_TREASURE_HOUSE);
    } else if (name == "lobbyrightsgame") {
        OpenDialog(HALL_RIGHTS_GAME);
    }
}

void CStateCommunityHall::OnBubble(int, ICtlInput*, int)
{
    std::string text = "你的家族已开启家族道具：\n\n";
    CFamilyData* family = CFamilyData::Get();
    for (int32_t id : familyItemIds) {
        const CFamilyShopGoods* goods = family ? family->FindGoods(id) : nullptr;
        if (!goods || id < 601)
            break;
        // The name is a fixed-size array that may be filled to its last byte without a closing
        // zero; strnlen keeps the copy inside it.
        text += "【" + std::string(goods->m_name, strnlen(goods->m_name, sizeof(goods->m_name))) + "】\n";
    }
    lobbyui::Notice(1, text);
}

// Reads an int32 result, an int32 count and then that many int32 ids. The ids go both to the
// hall's own list and to the family data.
void CStateCommunityHall::OnFamilyItems(CMsg* msg)
{
    // Initialize disables the screen after sending the request. Enabling it before the result is
    // read gives the controls back on a failed or broken answer too.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    // Both lists are emptied before the checks, so an answer with an error leaves no ids from an
    // earlier one.
    familyItemIds.clear();
    CFamilyData* family = CFamilyData::Get();
    if (family)
        family->m_ownedGoods.clear();
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok() || count < 0)
        return;
    // A count beyond the body stops where the body ends.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = r.Get<int32_t>();
        // With a count of 3 and a body holding two ids, the two are kept, the third read fails and
        // the warning is logged.
        if (!r.Ok()) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, kSource, __LINE__, "CStateCommunityHall::OnFamilyItems",
                           "the family item list ends before its count");
            break;
        }
        familyItemIds.push_back(id);
        if (family)
            family->m_ownedGoods.push_back(id);
    }
    if (!familyItemIds.empty()) {
        lobbyui::Show("BnBubble", true);
        familyItemsKnown = 1;
    }
}

// Task givers and markers.

void CStateCommunityHall::OpenTaskDialog(int k)
{
    int slot = -1;
    if (k >= 32 && k <= 34)
        slot = 0;
    else if (k == 35 || k == 36)
        slot = 1;
    else if (k == 37 || k == 38)
        slot = 2;
    else if (k == 41)
        slot = 3;
    else if (k == 42)
        slot = 4;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (slot < 0 || !players)
        return;
    const int32_t id = players->m_dailyTasks[slot].taskId;
    // Also turns away -1, the value of a slot without a task.
    if (id < 1 || id > 499)
        return;
    // The hundreds of the id name the group whose state is checked, which need not be the clicked
    // slot: id 237 looks at entry 2. The range test above keeps the group between 0 and 4.
    const int group = id / 100;
    if (group < CPlayerInfoMgr::kDailyTaskGroups && players->m_dailyTasks[group].state == 2) {
        lobbyui::Notice(1, "任务已经完成，不能重复接受．");
        return;
    }
    OpenDialog(HALL_DAILY_TASK, {"", id, slot});
}

void CStateCommunityHall::HideTaskMarkers()
{
    for (int i = 0; i < kTaskMarkers; ++i)
        lobbyui::Show(lobbyui::FindF("task%d", i), false);
}

// Hides all markers before showing the current ones, so a task that has moved on does not keep its
// old marker. Without player data they all stay hidden.
void CStateCommunityHall::ShowTaskMarkers()
{
    HideTaskMarkers();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || !players->GetOwnInfo())
        return;
    for (int slot = 0; slot < CPlayerInfoMgr::kDailyTaskGroups; ++slot) {
        const SDailyTask& task = players->m_dailyTasks[slot];
        if (task.taskId == -1)
            continue;
        // 0 stands for a task not yet received, 1 for received with state 0, 2 for received with
        // state 1. Other combinations, such as a received task in state 2, get no marker.
        int marker = -1;
        if (task.received == 0)
            marker = 0;
        else if (task.received == 1 && task.state == 0)
            marker = 1;
        else if (task.received == 1 && task.state == 1)
            marker = 2;
        if (marker >= 0)
            lobbyui::Show(lobbyui::FindF("task%d", 3 * slot + marker), true);
    }
}
