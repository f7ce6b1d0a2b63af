// The lobby view's screen: LoadLobbyInterface (every control's first state and binding, the
// room rows with their required controls), the handlers of its panels, tabs, buttons and
// building shortcuts, the row selection, the own panel (2001), the own currencies (2087) and a
// player's hidden level (2152).
#include <cstring>
#include <string>
#include <utility>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnExpBar.h"
#include "state/lobby/UserListCells.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/TextCopy.h"
#include "system/input/KeyMap.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kScreenSource = ".\\state\\StateCommunityHall";
constexpr const char* kLoadFunction = "CStateCommunityHall::LoadLobbyInterface";
constexpr int kSoundPanelIn = 230;
constexpr int kSoundPanelOut = 231;
constexpr int kSoundHouse = 3;
constexpr int kNameBytes = 49;
constexpr int kTopLevel = 198;

// Does nothing for a missing control or one that is not a label, so lookups can be passed in
// untested.
void LobbyShadow(CCtlBase* c, int mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(c)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

// Without a queue no notice is waiting.
bool FriendNoticesWait()
{
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    return queue && queue->Size() > 0;
}

// A room-row control: missing is fatal (the row could not be drawn).
CCtlBase* RowControl(const char* format, int row, int second = 0, const char* message = "Can't find control: Name=%s")
{
    // A format with a single number ignores second; CohabitHouse%d_%d uses both, the row first.
    const std::string name = lobbyui::Format(format, row, second);
    CCtlBase* c = lobbyui::Find(name.c_str());
    if (!c) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, kScreenSource, __LINE__, kLoadFunction, lobbyui::Format(message, name.c_str()).c_str());
        // Leaves by exception after the log entry. LoadRoomRows relies on it when it uses
        // row.check without a null test.
        ThrowQelException(kScreenSource, __LINE__, kLoadFunction, message, name.c_str());
    }
    return c;
}

// Played on each of the ways out of the lobby view: FadeOutOfLobby, OnReturnClick and
// FlyLobbyToBuilding.
const char* const kClosingEffects[] = {"tranwin12", "tranwin22", "tranwin32", "tranwin42"};

} // namespace

// Gives the lobby's controls their first state and connects them to the handlers below. It expects
// ResetLobbyFields to have run, because it fills the row pointers and start times of the fresh
// fields. Most controls may be missing from the layout and are then skipped; the required row
// controls in LoadRoomRows are the exception and end the load with an exception.
void CStateCommunityHall::LoadLobbyInterface()
{
    // Looks up a control and connects its click. The control is returned, null if missing, so that
    // the same expression can go on to set its sounds.
    auto bind = [this](const char* name, void (CStateCommunityHall::*handler)(int, ICtlInput*, int)) {
        CCtlBase* c = lobbyui::Find(name);
        if (c)
            c->AddHandler(kOnClick, MakeDelegate(this, handler));
        return c;
    };
    // On a plain server the room rows, room creation, quick enter, partner and the building
    // shortcuts other than lobbyBoss are disabled. They are still bound, so just their enabled
    // state differs.
    const bool plain = OnPlainServer();
    // 1.
    lobbyui::Show("normal", false);
    for (int i = 0; i < SHallLobby::kRows; ++i) {
        // Unlike the controls in LoadRoomRows, the row window is looked up without the fatal check
        // and may stay null.
        lobby.rows[size_t(i)].window = lobbyui::FindF("room%d", i);
        if (plain)
            lobbyui::Enable(lobby.rows[size_t(i)].window, false);
    }
    // 2.
    if (CRoomSession* room = CRoomSession::Get()) {
        lobbyui::SetText("server", room->lineName);
        lobbyui::SetText("channel", room->channelName);
    }
    if (auto* channel = dynamic_cast<CCtlLabel*>(lobbyui::Find("channel"))) {
        channel->SetShadowColor(0xff1263a1u);
        channel->m_weight = 700;
        // The weight is written straight into the field, so the font has to be marked as changed
        // by hand.
        channel->m_fontDirty = 1;
    }
    // 3. The left panel.
    lobbyui::Show("AvtShow", false);
    // AvtShow and ListShow are the two sides of one switch: each click handler hides its own
    // button and shows the other. The start is the list side, the same state that EnterLobbyView
    // sets.
    lobbyui::SetButtonSounds(bind("AvtShow", &CStateCommunityHall::OnAvtShowClick), false, false);
    lobbyui::Show("ListShow", true);
    lobbyui::SetButtonSounds(bind("ListShow", &CStateCommunityHall::OnListShowClick), false, false);
    if (auto* avatar = dynamic_cast<CCtlAvtShow*>(lobbyui::Find("AvatarShow"))) {
        avatar->SetCamera(-5.0f, 2.0f, 0.0f);
        avatar->m_fZoom = 2.6f;
    }
    lobbyui::SetTip("Pet", "伙伴");
    lobbyui::SetButtonSounds(bind("Pet", &CStateCommunityHall::OnPetClick), true, false);
    lobbyui::Show("Bubble", false);
    lobby.petTalk.LoadExpressions();
    if (auto* talk = dynamic_cast<CCtlLabel*>(lobbyui::Find("labeltext")))
        talk->m_singleLine = 0;
    lobbyui::Show("win3", false);
    // A press on one of these windows gives it the mouse wheel, see OnLobbyWindowPress.
    for (const char* window : {"win1", "win3", "win4"})
        if (CCtlBase* c = lobbyui::Find(window))
            c->AddHandler(kOnPressEffect, MakeDelegate(this, &CStateCommunityHall::OnLobbyWindowPress));
    // The chat area.
    if (CCtlBase* shortcut = lobbyui::Find("shortcut"))
        shortcut->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateCommunityHall::OnShortcutKey));
    for (const char* list : {"AllChatList", "FriendChatList", "FamilyChatList", "RecordChatList"})
        LobbyShadow(lobbyui::Find(list), 1, 0xff373737u);
    for (const char* name : {"FriendChatList", "FamilyChatList"}) {
        lobbyui::Show(name, false);
        // Hiding alone would not do: OnChatLinePress picks the current chat list by its disabled
        // state.
        lobbyui::Enable(name, false);
    }
    for (const char* list : {"AllChatList", "FriendChatList"})
        if (auto* lines = dynamic_cast<CCtlListCtrl*>(lobbyui::Find(list)))
            lines->m_clickHandlers.Add(MakeDelegate(this, &CStateCommunityHall::OnChatLinePress));
    // First state of the pair that OnRecordChatOpen and OnRecordChatClose switch: the three
    // history controls are hidden while the open button shows.
    for (const char* hidden : {"RecordChatListBG", "RecordChatList", "closerecordchatmode"})
        lobbyui::Show(hidden, false);
    lobbyui::Show("recordchatmode", true);
    bind("recordchatmode", &CStateCommunityHall::OnRecordChatOpen);
    bind("closerecordchatmode", &CStateCommunityHall::OnRecordChatClose);
    lobbyui::SetButtonSounds(lobbyui::Find("chatmode"), true, true);
    // The player lists.
    lobbyui::Show("AllUserList", true);
    // List 0 stays in use; it belongs to tab 0, which is checked below. The other three start
    // hidden and disabled.
    for (int i = 1; i < 4; ++i) {
        lobbyui::Show(userlists::kUserLists[i], false);
        lobbyui::Enable(userlists::kUserLists[i], false);
    }
    // The fourth list gets no double click, so a player there cannot be picked for whispering that
    // way. The right click below covers all four.
    for (int i = 0; i < 3; ++i)
        if (CCtlReportList* list = lobbyui::List(userlists::kUserLists[i])) {
            list->EnableDoubleClick(true);
            list->m_doubleClickHandlers.Add(MakeDelegate(this, &CStateCommunityHall::OnUserRowDoubleClick));
        }
    for (int i = 0; i < 4; ++i)
        if (CCtlReportList* list = lobbyui::List(userlists::kUserLists[i]))
            list->m_rightClickHandlers.Add(MakeDelegate(this, &CStateCommunityHall::OnUserListClick));
    for (int i = 0; i < 4; ++i) {
        lobbyui::Check(userlists::kListTabs[i], i == 0);
        bind(userlists::kListTabs[i], &CStateCommunityHall::OnUserTabClick);
    }
    // The bold label and the notice button show from the start if notices arrived before the
    // screen was built.
    lobbyui::Show("lbl_friendbold", FriendNoticesWait());
    lobbyui::Show("FriendNotice", FriendNoticesWait());
    lobbyui::Show("qingMiDu", false);
    bind("AddFriend", &CStateCommunityHall::OnAddFriendClick);
    // The buttons of the lower bar and the room area.
    lobbyui::SetButtonSounds(bind("createroom", &CStateCommunityHall::OnCreateRoomClick), true, false);
    lobbyui::SetButtonSounds(bind("qiuckintoroom", &CStateCommunityHall::OnQuickEnterClick), true, false);
    if (plain)
        for (const char* name : {"createroom", "qiuckintoroom", "partner"})
            lobbyui::Enable(name, false);
    lobbyui::Show("showwaitroom", false);
    lobbyui::Show("showallroom", true);
    bind("showwaitroom", &CStateCommunityHall::OnShowWaitRooms);
    bind("showallroom", &CStateCommunityHall::OnShowAllRooms);
    for (const char* name : {"showwaitroom", "showallroom", "help", "partner"})
        lobbyui::SetButtonSounds(lobbyui::Find(name), true, true);
    lobbyui::Enable("roomscroll", false);
    if (auto* scroll = dynamic_cast<CCtlScrollBar*>(lobbyui::Find("roomscroll"))) {
        scroll->m_scrollHandlers.Add(MakeDelegate(this, &CStateCommunityHall::OnRoomScroll));
        scroll->EnableWheel(true);
    }
    lobbyui::SetButtonSounds(bind("NotesButton", &CStateCommunityHall::OnNotesClick), true, false);
    // Both mail buttons open the same dialog; the flashing one starts hidden and disabled.
    lobbyui::SetButtonSounds(bind("NotesButtonFlash", &CStateCommunityHall::OnNotesClick), true, false);
    lobbyui::Show("NotesButtonFlash", false);
    lobbyui::Enable("NotesButtonFlash", false);
    lobbyui::SetButtonSounds(bind("ItemsButton", &CStateCommunityHall::OnItemsClick), true, false);
    bind("3dentermyhouse", &CStateCommunityHall::OnHouseButtonClick);
    lobbyui::SetTip("returnlubbysel", "返回");
    lobbyui::SetButtonSounds(bind("returnlubbysel", &CStateCommunityHall::OnReturnClick), true, false);
    lobbyui::SetTip("help", "帮助");
    bind("help", &CStateCommunityHall::OnHelpClick);
    lobbyui::SetButtonSounds(bind("DetailButton", &CStateCommunityHall::OnDetailClick), true, false);
    lobbyui::Show("actandprize", true);
    lobbyui::Enable("actandprize", true);
    lobbyui::SetButtonSounds(bind("actandprize", &CStateCommunityHall::OnActPrizeClick), true, false);
    lobbyui::Show("setting", false);
    lobbyui::SetTip("setting", "赛事查询");
    lobbyui::SetButtonSounds(bind("setting", &CStateCommunityHall::OnMatchQueryClick), true, false);
    lobbyui::Show("partner", false);
    bind("partner", &CStateCommunityHall::OnPartnerClick);
    // The character panel.
    for (const char* label : {"charname", "charlevel", "charscore", "charrank", "charwinrate", "charexprate",
                              "charperformance", "VZcharperformance", "charduanwei", "charM", "charG", "charP", "charY"})
        lobbyui::SetText(label, "");
    LobbyShadow(lobbyui::Find("charname"), 2, 0xffffffffu);
    // OnUserInfo still writes a value into this label; it just is not visible.
    lobbyui::Show("charY", false);
    // The building shortcuts.
    struct SShortcut {
        const char* name;
        const char* tip;
        void (CStateCommunityHall::*handler)(int, ICtlInput*, int);
        bool hidden;
    };
    const SShortcut shortcuts[] = {
        {"lobbyBoss", "世界boss", &CStateCommunityHall::OnBossShortcut, true},
        {"lobbyhouse", "信息咨询", &CStateCommunityHall::ShowFormalMenu, false},
        {"lobbyrank", "娱乐场所", &CStateCommunityHall::ShowApplyMenu, false},
        {"lobbywedding", "消息盒子", &CStateCommunityHall::OnWeddingShortcut, false},
        {"lobbypieces", "碎片系统", &CStateCommunityHall::OnPiecesClick, true},
    };
    // The table decides what is bound and hidden at the start. Hidden shortcuts are bound too, so
    // showing one later is enough to make it work.
    for (const SShortcut& s : shortcuts) {
        lobbyui::SetTip(s.name, s.tip);
        CCtlBase* c = bind(s.name, s.handler);
        if (s.hidden)
            lobbyui::Show(c, false);
        // lobbyBoss gets no button sounds here and is not disabled on a plain server.
        if (std::strcmp(s.name, "lobbyBoss") != 0) {
            lobbyui::SetButtonSounds(c, true, false);
            if (plain)
                lobbyui::Enable(c, false);
        }
    }
    // The room rows.
    LoadRoomRows();
    // Transitions.
    for (const char* name : {"tranwin11", "tranwin12", "tranwin21", "tranwin22", "tranwin31", "tranwin32", "tranwin41",
                             "tranwin42", "tranwin52", "AvtToUI1", "AvtToUI2"})
        Effect(name);
    // Of the closing effects just this one reports its end, so one closing gives one report and
    // not four.
    BindEffectEnd("tranwin12");
    // 4. The own angel values (57010 shows the second in `charduanwei`).
    {
        CMsg angel(57009);
        angel.WriteString("");
        StateNetSend(angel, 0);
    }
    // 5.
    if (auto* title = dynamic_cast<CCtlLabel*>(lobbyui::Find("MusicName"))) {
        title->SetTextMode(5);
        title->SetShadowMode(1);
        title->SetShadowColor(0xff335400u);
    }
    Effect("AlphaTran");
    // 6.
    CGameOption* options = CGameOption::Get();
    if (options && options->LoginAnswer().openOptions) {
        OpenDialog(HALL_OPTIONS);
        // The request is served once. EnterLobbyView can still tell that it was there from
        // lobby.arrivedWithOptionsRequest, which ResetLobbyFields copied earlier.
        options->LoginAnswer().openOptions = 0;
    }
    // 7.
    lobby.builtAt = RealNow();
    // The pet talk counts from the same instant as the screen, so the clock is read once for both.
    lobby.petTalk.start = lobby.builtAt;
    // Stays armed until the first OnUserInfo that finds an own record has shown the greeting.
    lobby.greetingArmed = 1;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_lobbyShown = 1;
}

// Fills the pointers of the six rows, puts each row into the look of an empty room and connects
// its press handlers. A missing required control ends the loop by exception, with the later rows
// still unfilled.
void CStateCommunityHall::LoadRoomRows()
{
    // Loaded once and given to all six rows.
    const std::vector<STexRect> level = lobbyui::Frames("StateCommunityHall\\Lobby123.an");
    for (int r = 0; r < SHallLobby::kRows; ++r) {
        SHallRoomRow& row = lobby.rows[size_t(r)];
        row.check = RowControl("roomchk%d", r);
        row.checkMark = RowControl("room_chk%d", r);
        row.empty = RowControl("emptyroom%d", r);
        row.notEmpty = RowControl("notemptywin%d", r);
        row.name = RowControl("roomname%d", r);
        row.music = RowControl("roommusic%d", r);
        // The level picture is drawn on every row; a layout without it keeps the row (logged).
        row.musicLevel = lobbyui::FindF("roommusiclevel%d", r);
        if (row.musicLevel)
            lobbyui::SetFrames(row.musicLevel, level);
        else if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kScreenSource, __LINE__, kLoadFunction,
                       lobbyui::Format("Can't find control: Name=roommusiclevel%d", r).c_str());
        row.number = RowControl("roomnum%d", r);
        row.numberZero = RowControl("roomnum0_%d", r);
        row.keyboard = RowControl("jianpan%d", r);
        row.mat = RowControl("tiaowutan%d", r);
        row.diamond = RowControl("Diamond%d", r);
        row.masterDouble = RowControl("MasterDouble%d", r);
        row.cairen = RowControl("Cairen%d", r);
        for (int h = 0; h < SHallRoomRow::kHouses; ++h)
            row.houses[h] = RowControl("CohabitHouse%d_%d", r, h);
        row.master = RowControl("swmaster%d", r);
        row.familyWar = RowControl("fmwar%d", r);
        // Optional like the level picture, but without a log entry. The pointer may be null and
        // still goes through the hiding loop below, so lobbyui::Show has to accept null.
        row.friendRoom = lobbyui::FindF("FriendRoom%d", r);
        row.lovers = RowControl("LTRoom%d", r, 0, "Can't find control:Name=%s");
        row.ring = RowControl("Ring%d", r);
        row.waitingState = RowControl("roomstate%d_waitting", r);
        row.waiting = RowControl("waiting_%d", r);
        row.playingState = RowControl("roomstate%d_playing", r);
        row.playing = RowControl("playing_%d", r);
        row.emptyButton = RowControl("emptyroombtn%d", r);
        row.users = RowControl("roomuser%d", r);
        row.maxUsers = RowControl("roommaxuser%d", r);
        row.password = RowControl("password%d", r);
        // The row comes first in the name: row 2, seat 5 is roomplayer2_5.
        for (int s = 0; s < SHallRoomRow::kSeats; ++s)
            row.seats[s] = RowControl("roomplayer%d_%d", r, s);
        // row.empty is left out on purpose of this list's effect: with everything else about a
        // room hidden, the row reads as empty until the room list fills it.
        for (CCtlBase* hidden : {row.checkMark, row.notEmpty, row.keyboard, row.mat, row.diamond, row.masterDouble,
                                 row.cairen, row.houses[0], row.houses[1], row.houses[2], row.houses[3], row.master,
                                 row.familyWar, row.friendRoom, row.lovers, row.ring, row.waitingState, row.waiting,
                                 row.playingState, row.playing, row.emptyButton, row.password})
            lobbyui::Show(hidden, false);
        lobbyui::SetText(row.name, "");
        LobbyShadow(row.name, 2, 0xfffcfcfcu);
        lobbyui::SetText(row.music, "");
        LobbyShadow(row.music, 0, 0xff373737u);
        // The handlers get no row number. OnRoomRowPress finds the row by comparing the sender
        // with row.check, so the handler has to sit on exactly this control.
        row.check->AddHandler(kOnClick, MakeDelegate(this, &CStateCommunityHall::OnRoomRowPress));
        row.check->AddHandler(kOnDoubleClick, MakeDelegate(this, &CStateCommunityHall::OnRoomRowDoubleClick));
        row.check->AddHandler(kOnRightPress, MakeDelegate(this, &CStateCommunityHall::OnRoomRowRightPress));
    }
}

// Turns the pressed control into a row number. A sender that is no row's check control changes
// nothing.
void CStateCommunityHall::OnRoomRowPress(int, ICtlInput* sender, int)
{
    CCtlBase* pressed = CtlFromInput(sender);
    for (int r = 0; r < SHallLobby::kRows; ++r)
        if (lobby.rows[size_t(r)].check && lobby.rows[size_t(r)].check == pressed)
            SelectRoomRow(r);
}

// Rewrites all six rows, so at most one is marked afterwards and the previous mark needs no
// separate removal. A number outside 0..5, such as -1, clears the marks. Just the display changes;
// lobby.selectedRoom is left alone.
void CStateCommunityHall::SelectRoomRow(int row)
{
    for (int r = 0; r < SHallLobby::kRows; ++r) {
        const SHallRoomRow& controls = lobby.rows[size_t(r)];
        const bool selected = r == row;
        lobbyui::Check(controls.check, selected);
        lobbyui::Show(controls.checkMark, selected);
        // The empty-room picture and its button give way to the mark on the selected row and come
        // back on the others.
        lobbyui::Show(controls.empty, !selected);
        lobbyui::Show(controls.emptyButton, !selected);
    }
}

// The left panel.

void CStateCommunityHall::OnAvtShowClick(int, ICtlInput*, int)
{
    // Goes back from the avatar side to the list side; UpdateLobbyView completes the switch when
    // AvtToUI2 has finished.
    RestartEffect("AvtToUI2");
    lobbyui::PlaySound(kSoundPanelIn);
    lobbyui::Show("ListShow", true);
    // Visible but disabled while the panel moves, so that a second click cannot start the opposite
    // effect halfway.
    lobbyui::Enable("ListShow", false);
    lobbyui::Show("AvtShow", false);
}

void CStateCommunityHall::OnListShowClick(int, ICtlInput*, int)
{
    // LoadLobbyInterface hides win3, so this click is what first brings it up.
    lobbyui::Show("win3", true);
    lobbyui::Show("AvtShow", true);
    // Enabled again by UpdateLobbyView once AvtToUI1 has finished.
    lobbyui::Enable("AvtShow", false);
    lobbyui::Show("ListShow", false);
    lobbyui::Show("AvatarShow", false);
    // The opposite effect may still be running; it is stopped before AvtToUI1 starts so that the
    // two do not work against each other.
    if (CEftBase* effect = Effect("AvtToUI2"))
        effect->m_running = 0;
    RestartEffect("AvtToUI1");
    lobbyui::PlaySound(kSoundPanelOut);
}

void CStateCommunityHall::OnPetClick(int, ICtlInput*, int)
{
    OpenDialog(HALL_PET_INFO);
}

void CStateCommunityHall::OnLobbyWindowPress(ICtlInput* sender)
{
    // The wheel follows the last press: the pressed window gets it and the other two lose it in
    // the same loop, so one turn never scrolls two windows.
    CCtlBase* pressed = CtlFromInput(sender);
    for (const char* name : {"win1", "win3", "win4"})
        if (auto* window = dynamic_cast<CCtlStatic*>(lobbyui::Find(name)))
            window->EnableScrollWheel(window == pressed);
}

void CStateCommunityHall::OnShortcutKey(int key, ICtlInput*, int)
{
    // Place 4 is the lobby view set by EnterLobbyView; at other places of the hall the key is
    // ignored.
    if (hallPlace == 4 && LobbyLinks().chat.historyKey)
        LobbyLinks().chat.historyKey(key);
}

// Serves both chat lists without looking at the sender. The list in use is the one that is not
// disabled, with AllChatList tried first.
void CStateCommunityHall::OnChatLinePress(ICtlInput*, int row)
{
    CCtlBase* list = lobbyui::Find("AllChatList");
    if (!list || list->IsDisabled())
        list = lobbyui::Find("FriendChatList");
    // With both lists disabled, as when the family chat is in front, or without a chat hook, the
    // press has no effect.
    if (!list || list->IsDisabled() || !LobbyLinks().chat.lineSender)
        return;
    userlists::WhisperTo(LobbyLinks().chat.lineSender(list, row));
}

void CStateCommunityHall::OnRecordChatOpen(int, ICtlInput*, int)
{
    for (const char* name : {"RecordChatListBG", "RecordChatList", "closerecordchatmode"})
        lobbyui::Show(name, true);
    // The open button hides while the history shows, so the two buttons are never up together;
    // OnRecordChatClose reverses this.
    lobbyui::Show("recordchatmode", false);
}

void CStateCommunityHall::OnRecordChatClose(int, ICtlInput*, int)
{
    for (const char* name : {"RecordChatListBG", "RecordChatList", "closerecordchatmode"})
        lobbyui::Show(name, false);
    lobbyui::Show("recordchatmode", true);
}

// The player lists.

void CStateCommunityHall::OnUserRowDoubleClick(ICtlInput*, int row)
{
    // The list is taken from the checked tab, not from the sender. Column 0 holds the player's
    // name; a row without text there ends the handler and keeps the earlier selection.
    CCtlReportList* list = userlists::CheckedList();
    std::string name;
    if (!list || !list->GetItemText(row, 0, name))
        return;
    // Room for 49 bytes and the terminator, so a 60-byte name is stored and whispered to in its
    // cut form.
    char cut[kNameBytes + 1] = {};
    CopyTextCut(cut, sizeof(cut), name.c_str());
    lobby.selectedPlayer = cut;
    lobby.selectedPlayerRow = row;
    userlists::WhisperTo(lobby.selectedPlayer);
}

void CStateCommunityHall::OnUserTabClick(int, ICtlInput* sender, int)
{
    // When the tab is not switched, the friend notices are opened instead and the friend tab is
    // put back into its state.
    if (!userlists::SwitchListTab(CtlFromInput(sender))) {
        lobbyui::Show("lbl_friendbold", false);
        OpenDialog(HALL_FRIEND_NOTICE);
        userlists::KeepFriendTabState();
    }
    // Read after the switch above, because it depends on which tab ended up checked.
    lobbyui::Show("qingMiDu", lobbyui::IsChecked(lobbyui::Find("FriendButton")));
}

void CStateCommunityHall::OnAddFriendClick(int, ICtlInput*, int)
{
    OpenDialog(HALL_ADD_FRIEND);
}

// Buttons.

void CStateCommunityHall::OnCreateRoomClick(int, ICtlInput*, int)
{
    // The flag starts at 0 after each reset, so the button has no effect until the room list is
    // marked complete.
    if (lobby.roomListComplete)
        OpenDialog(HALL_ROOM_CREATE);
}

void CStateCommunityHall::OnQuickEnterClick(int, ICtlInput*, int)
{
    // No new search while a room entry is under way.
    if (!lobby.entering)
        OpenDialog(HALL_QUICK_ENTER);
}

void CStateCommunityHall::OnNotesClick(int, ICtlInput*, int)
{
    OpenDialog(HALL_MAIL);
}

void CStateCommunityHall::OnItemsClick(int, ICtlInput*, int)
{
    OpenDialog(HALL_ITEM_BAG);
}

namespace {

// The lobby view leaves the hall for another screen: the empty notice, the closing effects, the
// sound and the fade (the hall leaves once the fade is over).
void FadeOutOfLobby(int sound)
{
    // Sets no destination itself: the callers store nextStateId and changeBackground first, since
    // the hall reads them when the fade ends.
    lobbyui::Notice(0, "");
    for (const char* name : kClosingEffects)
        CStateCommunityHall::RestartEffect(name);
    lobbyui::PlaySound(sound);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(CStateCommunityHall::kFadeMs);
}

} // namespace

void CStateCommunityHall::OnHouseButtonClick(int, ICtlInput*, int)
{
    // The bar's 小屋 names a state number of its own that no state answers; the house it means is
    // the own house, which the house building's 我的小屋 also leads into.
    nextStateId = kStateMyHouse;
    changeBackground = 1;
    FadeOutOfLobby(kSoundHouse);
}

// Returns to the hall's overview without leaving the hall state, so there is no screen fade here,
// unlike the house and help buttons.
void CStateCommunityHall::OnReturnClick(int, ICtlInput*, int)
{
    for (const char* name : kClosingEffects)
        RestartEffect(name);
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
    lobbyui::PlaySound(kSoundBack);
    // Code 10 lies within 9..15, the flights that end in the overview. With nextStateId at 0 no
    // state from an earlier choice is left over.
    SetDestination(10);
    nextStateId = 0;
}

void CStateCommunityHall::OnHelpClick(int, ICtlInput*, int)
{
    nextStateId = kStateWeb;
    changeBackground = 1;
    // The page is chosen before the fade starts, so it is in place when the web state is entered.
    if (CGameOption* options = CGameOption::Get())
        options->SetWebPage(5);
    FadeOutOfLobby(kSoundBack);
}

void CStateCommunityHall::OnDetailClick(int, ICtlInput*, int)
{
    // Without an own record there is no name to show, and the dialog is not opened.
    const CPlayerInfo* own = OwnRecord();
    if (!own)
        return;
    // The byte after the name field is the opener kind.
    OpenDialog(HALL_PLAYER_INFO, {own->m_name, int(own->m_nameExtra[0]), 0});
}

void CStateCommunityHall::OnActPrizeClick(int, ICtlInput*, int)
{
    // The first entry sent the same two requests; they are repeated so that the dialog can show
    // current data.
    Send(2090);
    Send(2120);
    OpenDialog(HALL_ACTIVITY);
}

void CStateCommunityHall::OnMatchQueryClick(int, ICtlInput*, int)
{
    OpenDialog(HALL_EVENT_INQUIRIES);
}

void CStateCommunityHall::OnPartnerClick(int, ICtlInput*, int)
{
    // An empty hook counts as no team and leads to the partner dialog.
    const bool inTeam = HallLinks().inPartnerTeam && HallLinks().inPartnerTeam();
    OpenDialog(inTeam ? HALL_PARTNER_INFO : HALL_PARTNER);
}

void CStateCommunityHall::OnBossShortcut(int, ICtlInput*, int)
{
    // Opens nothing by itself; whatever follows depends on the server's answer.
    Send(2167);
}

void CStateCommunityHall::OnWeddingShortcut(int, ICtlInput*, int)
{
    // Uses the same overlay slot as the entry, so a repeated click replaces the dialog and does
    // not stack a second one.
    OpenActiveDegreeDialog();
}

void CStateCommunityHall::OnPiecesClick(int, ICtlInput*, int)
{
    OpenDialog(HALL_PIECES);
}

// Leaves the lobby view for a building by camera flight. code picks the flight, for example 3,
// which EndsAtBuilding accepts; next is the state to enter afterwards, and a negative value keeps
// the nextStateId already set.
void CStateCommunityHall::FlyLobbyToBuilding(int code, int next)
{
    // Keeps clicks away during the flight. This method does not switch the screen on again.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
    for (const char* name : kClosingEffects)
        RestartEffect(name);
    lobbyui::PlaySound(kSoundBack);
    if (next >= 0)
        nextStateId = next;
    SetDestination(code);
    // Set after the destination is known: the flight is pending but not yet started.
    flightStarted = 0;
    flightState = 1;
    if (hallScene) {
        hallScene->hallPhase = 2;
        // -1 means no building, so a hover from before does not last through the flight.
        hallScene->hallHovered = -1;
    }
}

// Messages of the lobby view.

void CStateCommunityHall::OnUserInfo(CMsg*)
{
    // The message itself is not read here. The panel shows the own record, which therefore has to
    // be up to date before this is called.
    CPlayerInfo* own = OwnRecord();
    if (!own)
        return;
    if (CKeyMap* keys = CKeyMap::Get())
        keys->SetDeviceMask(own->m_listFlag == 1 ? 0 : 0x8000);
    lobbyui::SetText("charname", own->m_name);
    const int level = own->m_level;
    // 0xFFFF stands for an unknown level and is 65535 as a number, so without the first test it
    // would get the colour of the highest levels.
    if (level != 0xFFFF && level > 195)
        lobbyui::SetTextColour(lobbyui::Find("charname"), 0xFFFF7600);
    // Levels above 195 are counted anew with an S: 195 shows as 195, 196 as S1 and 198 as S3. The
    // unknown level has to be tested first, or it would show as S65340.
    lobbyui::SetText("charlevel", level == 0xFFFF ? std::string("???")
                                  : level < 196  ? std::to_string(level)
                                                 : lobbyui::Format("S%d", level - 195));
    lobbyui::SetText("charscore", std::to_string(own->m_experience));
    lobbyui::SetText("charM", std::to_string(own->m_mCoins));
    lobbyui::SetText("charG", std::to_string(own->m_gCoins));
    lobbyui::SetText("charP", std::to_string(own->m_points2));
    // The display stops at five digits: 99999 is shown as it is, and 100000 or more also as 99999.
    // The record keeps the full value.
    lobbyui::SetText("charY", std::to_string(own->m_extraValue1 >= 100000 ? 99999 : own->m_extraValue1));
    // Widened before the first addition, so the sum of the counters cannot overflow an int.
    const int64_t games =
        int64_t(own->m_wins) + own->m_draws + own->m_losses + own->m_pkWins + own->m_pkLosses;
    // Draws count as games but not as wins. With 30 wins, 10 draws, 10 losses, 5 pk wins and 5 pk
    // losses it is 35 of 60, shown as 58.33%. Without any game the rate is 0.00%, which avoids the
    // division by zero.
    const double rate = games != 0 ? double(int64_t(own->m_wins) + own->m_pkWins) * 100.0 / double(games) : 0.0;
    lobbyui::SetText("charwinrate", lobbyui::Format("%.2f%%", rate));
    lobbyui::SetText("charperformance", lobbyui::Format("%d胜 %d负", own->m_wins, own->m_losses));
    lobbyui::SetText("charrank", std::to_string(own->m_famePoints));
    // The second style's record, then the fame level over it (the panel has no other label).
    lobbyui::SetText("VZcharperformance", lobbyui::Format("%d胜 %d负", own->m_pkWins, own->m_pkLosses));
    // Brings m_fameLevel up to date before the next line prints it.
    own->UpdateFameLevel();
    lobbyui::SetText("VZcharperformance", lobbyui::Format("LV %d (%d)", int(own->m_fameLevel), own->m_famePoints));
    lobbyui::ShowExpBar(*own);
    // Has to follow ShowExpBar: at the top level there is no next level to fill towards, so the
    // bar and the text just set are replaced.
    if (own->m_level == kTopLevel) {
        if (auto* bar = dynamic_cast<CCtlProgressBar*>(lobbyui::Find("exp_progress")))
            bar->SetPos(0);
        lobbyui::SetText("charexprate", "已到最高级");
    }
    Send(11014);
    ShowFameGreeting(*own);
    // Cleared after ShowFameGreeting, so that this call still finds it armed and later own infos
    // do not.
    lobby.greetingArmed = 0;
}

void CStateCommunityHall::OnCurrencyAck(CMsg* msg)
{
    CPlayerInfo* own = OwnRecord();
    if (!own)
        return;
    CBodyReader r(*msg);
    int32_t first = 0, m = 0, g = 0, p = 0, rank = 0;
    // Read into locals in the order of the message. The record is written just after all five
    // values have arrived, so a short message cannot leave it half changed.
    r >> first >> m >> g >> p >> rank;
    if (!r.Ok()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateCommunityHall::OnCurrencyAck",
                       "the currencies end early: nothing is changed");
        return;
    }
    // The first value is no currency of the panel but the item of slot 5. The fame points are
    // stored as well, yet charrank is not redrawn here and shows them at the next OnUserInfo.
    own->m_itemSlots[5].item = first;
    own->m_mCoins = m;
    own->m_gCoins = g;
    own->m_points2 = p;
    own->m_famePoints = rank;
    lobbyui::SetText("charM", std::to_string(m));
    lobbyui::SetText("charG", std::to_string(g));
    lobbyui::SetText("charP", std::to_string(p));
}

// Stores a player's hidden level and redraws the level cell wherever the player is listed. The
// name comes before the value in the message, so the two reads must keep this order.
void CStateCommunityHall::OnPlayerValueAck(CMsg* msg)
{
    const std::string name = userlists::ReadName(*msg);
    uint32_t value = 0;
    msg->Read(value);
    // Tested before anything is changed, so a message that ends early has no effect.
    if (msg->HasError())
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* player = players ? players->FindPlayer(name.c_str()) : nullptr;
    if (!player)
        return;
    // Stored before the loop, because SetUserLevelIcon gets the record and has to find the new
    // value in it.
    player->m_room.levelHidden = int32_t(value);
    // The level cell of every list whose column shows the level (the friend list's column 2
    // holds the intimacy and stays).
    for (const auto& [listName, column] : {std::pair{"AllUserList", 3}, {"FamilyList", 2}, {"BlackList", 2}}) {
        CCtlReportList* list = lobbyui::List(listName);
        // A player can be in several lists or in none; a negative row skips the list.
        const int row = userlists::FindRow(list, name.c_str());
        if (row >= 0)
            SetUserLevelIcon(*player, row, column, list);
    }
}
