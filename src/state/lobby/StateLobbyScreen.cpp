// The lobby's screen: the layout, the initial state of its controls, the button handlers, the
// own character panel (2001) with the fame greeting, and the money answer (2087).
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "dialog/DlgControls.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnExpBar.h"
#include "state/lobby/StateLobby.h"
#include "system/files/Package.h"
#include "system/input/KeyMap.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
// Panel sounds: OnAvtShowButton plays 230 and OnListShowButton plays 231.
constexpr int kSoundPanelIn = 230;
constexpr int kSoundPanelOut = 231;

// Takes over the delegate. When the layout has no control of that name the delegate is deleted
// here, so a caller can pass a new one straight in and must not use the pointer afterwards.
void Bind(const char* name, int list, CDelegate* d)
{
    if (CCtlBase* c = Find(name))
        c->AddHandler(list, d);
    else
        delete d;
}
} // namespace

// Runs in a fixed order: package, layout, screen controls, then the binding steps. BindScreen
// looks its controls up by name, so before LoadScreen it would find nothing to set up or bind.
// Without the UI manager nothing is loaded or bound.
void CStateLobby::Load2DInterface()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // Chosen before LoadScreen, so that the layout is loaded with this package current.
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    TakeScreenControls(ui->GetLayer(3));
    for (const char* name : {"chatmode", "friendchatmode", "Familychatmode", "PetAvatarShow", "AvatarShow"})
        MustFind(name, __LINE__);
    BindRoomSlots();
    BindScreen();
    BindLists();
    m_petTalk.LoadExpressions();
    // The option dialog opens as part of loading when it was asked for. The request in the login
    // answer is then set to 0, so it counts as used up; without the options object only the dialog
    // part happens.
    if (m_openOptions) {
        OpenDialog(SLOT_OPTION, MakeLobbyDialog(LobbyLinks().dialogs.option, "COptionDlg"));
        if (CGameOption* options = CGameOption::Get())
            options->LoginAnswer().openOptions = 0;
    }
    m_petTalk.start = RealNow();
}

// First puts each control into its starting state, then attaches the handlers. The starting state
// pairs with the panel buttons: AvtShow and win3 are hidden and ListShow is shown, so the first
// switch goes through OnListShowButton.
void CStateLobby::BindScreen()
{
    // charY starts hidden although OnUserInfo still writes its text.
    for (const char* hidden : {"Xmas0", "xmas1", "web1", "AvtShow", "Bubble", "FriendChatList", "FamilyChatList", "FriendList",
                               "FamilyList", "BlackList", "NotesButtonFlash", "charY", "win3", "expre"})
        Show(hidden, false);
    // These six are disabled as well as hidden. SwitchListTab in the user list code follows the
    // same rule and changes both states of a list together.
    for (const char* off : {"FriendChatList", "FamilyChatList", "NotesButtonFlash", "FriendList", "FamilyList", "BlackList"})
        Enable(off, false);
    Show("normal", true);
    Show("ListShow", true);
    Show("NotesButton", true);
    // Without a room session both labels keep the text they already have.
    if (CRoomSession* room = CRoomSession::Get()) {
        SetText("server", room->lineName);
        SetText("channel", room->channelName);
    }
    for (const char* chat : {"AllChatList", "FriendChatList", "FamilyChatList"})
        SetTextColour(Find(chat), 0xff373737);
    Check("AllUserButton", true);
    // A missing queue counts as an empty one, so the notice mark stays hidden.
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    Show("FriendNotice", queue && queue->Size() > 0);
    SetTip("Pet", "伙伴");
    SetTip("returnlubbysel", "返回");
    SetTip("help", "帮助");
    SetTip("BroadStation", "打开电台");
    SetTip("BroadStationClose", "关闭电台");
    SetTip("setting", "选项");
    // An unset hook counts as a radio that is not running. Exactly one of the two radio buttons is
    // shown, because both calls use the same flag with opposite signs.
    const bool radio = LobbyLinks().radioRunning && LobbyLinks().radioRunning();
    Show("BroadStation", !radio);
    Show("BroadStationClose", radio);
    // Blanked so that no placeholder from the layout is seen before OnUserInfo writes the own
    // player's values.
    for (const char* label : {"charname", "charlevel", "charscore", "charM", "charG", "charP", "charY", "charrank", "charwinrate",
                              "charduanwei", "charexprate", "charperformance", "VZcharperformance"})
        SetText(label, "");
    // The cast gives null both for a missing control and for one of another class, so the camera
    // is set on a real avatar view or not at all.
    if (auto* avatar = dynamic_cast<CCtlAvtShow*>(Find("AvatarShow"))) {
        avatar->SetCamera(-15.0f, -5.0f, 0.0f);
        avatar->m_fZoom = 2.1f;
    }
    if (auto* pet = dynamic_cast<CCtlAvtShow*>(Find("PetAvatarShow")))
        pet->SetViewMode(5);

    // Seven controls share one handler, but each gets a delegate of its own: BindClick is given
    // one per control, and one pointer must not be handed over twice.
    for (const char* exit : {"returnlubbysel", "entershop", "community", "entermyhouse", "3dentermyhouse", "help", "web1"})
        BindClick(exit, MakeDelegate(this, &CStateLobby::OnExitButton));
    BindClick("createroom", MakeDelegate(this, &CStateLobby::OnCreateRoomButton));
    if (auto* create = dynamic_cast<CCtlButton*>(Find("createroom")))
        create->m_clickSoundOn = 1;
    BindClick("qiuckintoroom", MakeDelegate(this, &CStateLobby::OnQuickJoinButton));
    BindClick("Pet", MakeDelegate(this, &CStateLobby::OnPetButton));
    BindClick("setting", MakeDelegate(this, &CStateLobby::OnSettingButton));
    BindClick("AddFriend", MakeDelegate(this, &CStateLobby::OnAddFriendButton));
    BindClick("ItemsButton", MakeDelegate(this, &CStateLobby::OnItemsButton));
    BindClick("NotesButton", MakeDelegate(this, &CStateLobby::OnNotesButton));
    // The flashing button leads to the same mail dialog as the plain one, so either may be the
    // visible one.
    BindClick("NotesButtonFlash", MakeDelegate(this, &CStateLobby::OnNotesButton));
    BindClick("DetailButton", MakeDelegate(this, &CStateLobby::OnDetailButton));
    BindClick("actandprize", MakeDelegate(this, &CStateLobby::OnActivityButton));
    BindClick("BroadStation", MakeDelegate(this, &CStateLobby::OnRadioOpenButton));
    BindClick("BroadStationClose", MakeDelegate(this, &CStateLobby::OnRadioCloseButton));
    BindClick("AvtShow", MakeDelegate(this, &CStateLobby::OnAvtShowButton));
    BindClick("ListShow", MakeDelegate(this, &CStateLobby::OnListShowButton));
    for (const char* window : {"win1", "win3", "win4"})
        Bind(window, kOnPressEffect, MakeDelegate(this, &CStateLobby::OnWindowHover));
    Bind("shortcut", kOnKeyDown, MakeDelegate(this, &CStateLobby::OnShortcutKey));
    // OnLeaveEffectEnd is tied to the end of the effect tranwin12, not to a click. If the manager
    // or the effect is missing, nothing is registered.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (CEftBase* leave = ui->FindEffect("tranwin12"))
            leave->EndList().Add(MakeDelegate(this, &CStateLobby::OnLeaveEffectEnd));
}

// A click is dropped without a notice while m_createRoomAllowed is false.
void CStateLobby::OnCreateRoomButton(int, ICtlInput*, int)
{
    if (m_createRoomAllowed)
        OpenDialog(SLOT_ROOM_CREATE, MakeLobbyDialog(LobbyLinks().dialogs.roomCreate, "CRoomCreateDlg"));
}

// Ignored while m_entering is set, so the quick-enter dialog cannot be opened on top of an entry
// already under way.
void CStateLobby::OnQuickJoinButton(int, ICtlInput*, int)
{
    if (!m_entering)
        OpenDialog(SLOT_QUICK_ENTER, MakeLobbyDialog(LobbyLinks().dialogs.quickEnter, "CQuickEnterDlg"));
}

void CStateLobby::OnPetButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_PET_INFO, MakeLobbyDialog(LobbyLinks().dialogs.petInfo, "CPetInfoDlg"));
}

void CStateLobby::OnSettingButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_OPTION, MakeLobbyDialog(LobbyLinks().dialogs.option, "COptionDlg"));
}

void CStateLobby::OnAddFriendButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_ADD_FRIEND, MakeLobbyDialog(LobbyLinks().dialogs.addFriend, "CAddFriendDlg"));
}

void CStateLobby::OnItemsButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_ITEM_BAG, MakeLobbyDialog(LobbyLinks().dialogs.itemBag, "CItemDlg"));
}

void CStateLobby::OnNotesButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
}

void CStateLobby::OnDetailButton(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The dialog is built from the own record's name and gender, so without that record no dialog
    // opens.
    if (!own)
        return;
    OpenDialog(SLOT_PLAYER_INFO,
               MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg", own->m_name, int(own->m_gender)));
}

// While m_activityOpen is false the player gets a notice, and neither the request nor the dialog
// follows.
void CStateLobby::OnActivityButton(int, ICtlInput*, int)
{
    if (!m_activityOpen) {
        Notice(1, "此时段无活动或者活动未处于激活状态!");
        return;
    }
    // The request 2090 goes out before the dialog is made.
    StateNetSend(CMsg(2090), 1);
    OpenDialog(SLOT_ACTIVITY, MakeLobbyDialog(LobbyLinks().dialogs.activity, "CActDlg"));
}

void CStateLobby::OnRadioOpenButton(int, ICtlInput*, int)
{
    if (LobbyLinks().radioStart)
        LobbyLinks().radioStart();
    // The buttons swap at once, whether or not a start hook is set. The next BindScreen takes
    // their state from radioRunning instead.
    Show("BroadStation", false);
    Show("BroadStationClose", true);
}

void CStateLobby::OnRadioCloseButton(int, ICtlInput*, int)
{
    if (LobbyLinks().radioStop)
        LobbyLinks().radioStop();
    Show("BroadStation", true);
    Show("BroadStationClose", false);
}

// The way back from OnListShowButton: the effect AvtToUI2 started there is reset here, and the two
// buttons change places.
void CStateLobby::OnAvtShowButton(int, ICtlInput*, int)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (CEftBase* effect = ui->FindEffect("AvtToUI2"))
            effect->Reset();
    PlaySound(kSoundPanelIn);
    Show("ListShow", true);
    // Visible but disabled, so the button takes no click until something enables it again.
    // OnListShowButton does the same with AvtShow.
    Enable("ListShow", false);
    Show("AvtShow", false);
}

// Brings in win3, hides the avatar view and starts both panel effects. AvtShow replaces ListShow
// but stays disabled for now, so an immediate second click cannot reverse the switch.
void CStateLobby::OnListShowButton(int, ICtlInput*, int)
{
    Show("win3", true);
    Show("AvtShow", true);
    Enable("AvtShow", false);
    Show("ListShow", false);
    Show("AvatarShow", false);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (const char* name : {"AvtToUI2", "AvtToUI1"})
            if (CEftBase* effect = ui->FindEffect(name))
                effect->Start();
    PlaySound(kSoundPanelOut);
}

// Lets one window at a time react to the scroll wheel. If win1 fired, win1 is switched on while
// win3 and win4 are switched off; a sender that is none of the three switches the wheel off for
// all of them.
void CStateLobby::OnWindowHover(ICtlInput* sender)
{
    CCtlBase* fired = CtlFromInput(sender);
    for (const char* name : {"win3", "win1", "win4"})
        if (auto* window = dynamic_cast<CCtlStatic*>(Find(name)))
            window->EnableScrollWheel(window == fired);
}

void CStateLobby::OnShortcutKey(int key, ICtlInput*, int)
{
    if (LobbyLinks().chat.historyKey)
        LobbyLinks().chat.historyKey(key);
}

void CStateLobby::SetLabel(const char* name, const std::string& text)
{
    SetText(name, text);
}

// Fills the panel from the own record, refreshes the experience bar, sends 11014 and may post the
// greeting. With no own record it returns before anything changes, and m_firstOwnInfo stays set
// for the next call.
void CStateLobby::OnUserInfo()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    // The mask is 0 for an m_listFlag of exactly 1; every other value gives 0x8000.
    if (CKeyMap* keys = CKeyMap::Get())
        keys->SetDeviceMask(own->m_listFlag == 1 ? 0 : 0x8000);
    SetLabel("charname", own->m_name);
    SetLabel("charlevel", Format("%d", int(own->m_level)));
    SetLabel("charscore", Format("%d", own->m_experience));
    SetLabel("charM", Format("%d", own->m_mCoins));
    SetLabel("charG", Format("%d", own->m_gCoins));
    SetLabel("charP", Format("%d", own->m_points2));
    // The cap applies to the label alone: a value of 123456 is shown as 99999 and the record keeps
    // 123456.
    SetLabel("charY", Format("%d", std::min(own->m_extraValue1, 99999)));
    SetLabel("charduanwei", Format("%d", int(own->m_thirdLevel)));
    // Added up in 64 bits so that the five counters cannot overflow an int. Example: 30 wins, 5
    // draws, 10 losses, 3 pk wins and 2 pk losses make 50 games; 33 of them are won, which shows
    // as 66.00%. With no games the rate is 0.00% and no division is made.
    const int64_t games = int64_t(own->m_wins) + own->m_draws + own->m_losses + own->m_pkWins + own->m_pkLosses;
    const double rate = games != 0 ? double(int64_t(own->m_wins) + own->m_pkWins) * 100.0 / double(games) : 0.0;
    SetLabel("charwinrate", Format("%.2f%%", rate));
    // Draws lower the win rate above but do not appear in this text.
    SetLabel("charperformance", Format("%d胜 %d负", own->m_wins, own->m_losses));
    SetLabel("VZcharperformance", Format("%d胜 %d负", own->m_pkWins, own->m_pkLosses));
    // Must come before the rank label, which reads m_fameLevel.
    own->UpdateFameLevel();
    SetLabel("charrank", Format("LV %d (%d)", int(own->m_fameLevel), own->m_famePoints));
    ShowExpBar(*own);
    StateNetSend(CMsg(11014), 1);
    const uint32_t now = LocalNow();
    // Three conditions must hold: more than kPollMs since the last greeting, greetings allowed,
    // and the first own record handled by this state. The time lives in the player manager and the
    // first-record flag in the state.
    if (now - players->m_greetingTime > kPollMs && players->m_greetingAllowed && m_firstOwnInfo)
        ShowFameGreeting(*own);
    // Cleared even when no greeting was posted, so a later refresh of the panel does not announce
    // the player.
    m_firstOwnInfo = false;
}

// Picks the greeting by fame points and appends it to the all-chat list. The caller must already
// have obtained the own record from the manager, since the manager pointer is used here without a
// test.
void CStateLobby::ShowFameGreeting(const CPlayerInfo& own)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const int32_t fame = own.m_famePoints;
    std::string text;
    uint32_t colour = 0;
    int flag = 0;
    bool clearsFlag = true;
    // The bands include both ends and join without gaps from 1296 to 46107. Example: 2951 still
    // gets the first text, while 2952 gets the second one with flag 1. Below 1296 or above 46107
    // the function returns without a line, and the greeting time stays as it was.
    if (fame >= 1296 && fame <= 2951) {
        text = Format("玩家%s(知名度%d)粉墨登场，目前正处于大厅中", own.m_name, fame);
        colour = 0xffffa500;
    } else if (fame >= 2952 && fame <= 5279) {
        text = Format("Quorin红人%s(知名度%d)大驾光临，目前正处于大厅中", own.m_name, fame);
        colour = 0xffffffff;
        flag = 1;
    } else if (fame >= 5280 && fame <= 21311) {
        text = Format("[知名度小喇叭]:大明星%s(知名度%d)华丽现身，鲜花掌声欢迎", own.m_name, fame);
        colour = 0xffff2525;
    } else if (fame >= 21312 && fame <= 46106) {
        text = Format("[知名度大喇叭]：无人不知的%s(知名度%d）缤纷登场，鲜花掌声欢迎", own.m_name, fame);
        colour = 0xff5dff4c;
    } else if (fame == 46107) {
        // This band is a single value, and the one case that leaves m_lobbyFlag1 untouched.
        text = Format("[知名度大喇叭]：天空一声巨响！%s(知名度%d)闪亮登场", own.m_name, fame);
        colour = 0xffffffff;
        flag = 1;
        clearsFlag = false;
    } else {
        return;
    }
    if (LobbyLinks().chat.appendLine)
        LobbyLinks().chat.appendLine(Find("AllChatList"), text.c_str(), colour, own.m_name, flag);
    // Stamped for each band with a text, even if no chat hook was set, so the waiting time in
    // OnUserInfo starts again from here.
    players->m_greetingTime = LocalNow();
    if (clearsFlag)
        players->m_lobbyFlag1 = 0;
}

// Takes the new balances into the own record and the three money labels; charY is not part of this
// answer.
void CStateLobby::OnMoneyAck(CMsg* msg)
{
    int32_t item = 0, m = 0, g = 0, points = 0;
    msg->Read(item).Read(m).Read(g).Read(points);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Tested once after all four reads and before the first store, so a cut message changes
    // neither the record nor the labels.
    if (!own || msg->HasError())
        return;
    own->m_itemSlots[5].item = item;
    own->m_mCoins = m;
    own->m_gCoins = g;
    own->m_points2 = points;
    SetLabel("charM", Format("%d", m));
    SetLabel("charG", Format("%d", g));
    SetLabel("charP", Format("%d", points));
}
