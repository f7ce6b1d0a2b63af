// The match room's avatar menu and social actions: the menu of the nearest right-clicked dancer
// (information, whisper, friend, mail, blacklist after a question), the host's double click on
// another dancer (3008), the seat areas' information shortcut, the whisper from the chat lists,
// the friend and blacklist answers, the song selection, options and item buttons, the note-view
// chooser, the music-name banner and the own item list with the loudspeaker tip (7018).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <cstdio>
#include <string>

#include "dialog/DlgControls.h"
#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/edit/GbkChars.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "avatar/RoomAvatar.h"
#include "data/BodyReader.h"
#include "data/player/FriendAcks.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "sound/MusicPlayer.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/matchroom/MatchRoomMenuRules.h"
#include "state/matchroom/StateMatchRoom.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/input/InputMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {

// Looked up in the package that OpenAvatarMenu makes current, so the path works only between its
// SetCurrentPackage and ResetCurrentPackage.
constexpr const char* kMenuLayout = "Room\\PopMenu.xml";
// Each of these four requests is answered under the next id: 2033 by 2034, 2035 by 2036, 2061 by
// 2062 and 2063 by 2064. OnNetMsg sends all four answers to OnFriendAck.
constexpr uint16_t kMsgAddFriend = 2033, kMsgDelFriend = 2035;
constexpr uint16_t kMsgAddBlacklist = 2061, kMsgDelBlacklist = 2063;
constexpr uint16_t kMsgPickSeat = 3008;
constexpr int kAnswerConfirm = 1;
constexpr size_t kWhisperNameBytes = 49;
// The answers carry names of at most 19 bytes.
constexpr size_t kAnswerNameBytes = 19;
// UpdateMusicBanner uses this limit twice: a track may show its title up to and including this
// age, and past it the closing effect runs.
constexpr uint32_t kBannerMs = 10000;
constexpr const char* const kNoteViewNames[] = {"向上", "倾斜", "向下"};

// The values index both kButtons and m_popButtons, so they must keep the row order of kButtons.
// BTN_INFO has to stay first, because the menu for the own dancer hides everything from
// BTN_WHISPER on.
enum EButton { BTN_INFO, BTN_WHISPER, BTN_ADD_FRIEND, BTN_DEL_FRIEND, BTN_MAIL, BTN_ADD_BLACKLIST, BTN_DEL_BLACKLIST };
struct SButton {
    const char* name;
    void (CStateMatchRoom::*click)(int, ICtlInput*, int);
};
// Row i belongs to enum value i. OpenAvatarMenu finds each control by the name in its row and
// binds the row's method as its click handler.
const SButton kButtons[CStateMatchRoom::kPopButtons] = {
    {"PopBtn_Info", &CStateMatchRoom::OnShowPlayerInfo},
    {"PopBtn_PrivateChat", &CStateMatchRoom::OnPrivateChat},
    {"PopBtn_AddFriend", &CStateMatchRoom::OnAddFriend},
    {"PopBtn_DelFriend", &CStateMatchRoom::OnDelFriend},
    {"PopBtn_SendMail", &CStateMatchRoom::OnSendMail},
    {"PopBtn_AddBlacklist", &CStateMatchRoom::OnAddBlacklist},
    {"PopBtn_DelBlacklist", &CStateMatchRoom::OnDelBlacklist},
};

// Callers pass their own name because __LINE__ here is the line of this helper, not theirs.
// Without a log manager the warning is dropped.
void WarnMenus(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMatchRoom::kSource, __LINE__, function, text.c_str());
}

// Null means either that no player manager exists or that it knows no player of this name. Callers
// treat both the same way.
const CPlayerInfo* Record(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->FindPlayer(name.c_str()) : nullptr;
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// strnlen limits the read to the field, as a name may fill m_name without a closing zero. Without
// an own record the result is empty, so no real name compares equal to it.
std::string OwnName()
{
    const CPlayerInfo* own = OwnRecord();
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string();
}

// The limit goes through GbkWholePrefix instead of straight into substr, because a GBK character
// can take two bytes and a cut between them would leave a broken half.
std::string Cut(const std::string& text, size_t bytes)
{
    return text.substr(0, GbkWholePrefix(text, bytes));
}

// Returns 0 when there is no clock. UpdateMusicBanner subtracts in unsigned arithmetic, so a zero
// here normally makes a track look long past its banner time.
uint32_t MenuClockNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// Reset comes before Start so that an effect that has already run plays from its beginning again.
// A name the layout lacks is skipped.
void RestartEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}

} // namespace

// Controls are found by name and a missing one is passed over, so the same binding serves layouts
// that lack some of them. The layout has to be loaded before this runs.
void CStateMatchRoom::BindMenuControls()
{
    char name[16];
    // The area names count from 1 while seats count from 0: AvatarCtl1 is seat 0. OnSeatRightPress
    // undoes the same shift.
    for (int seat = 1; seat <= kPlayingSeats; ++seat) {
        std::snprintf(name, sizeof name, "AvatarCtl%d", seat);
        if (CCtlBase* area = Find(name))
            area->AddHandler(kOnRightPress, MakeDelegate(this, &CStateMatchRoom::OnSeatRightPress));
    }
    // Both lists share one handler, which ignores its sender and works out by itself which list is
    // in use.
    for (const char* list : {"ChatList", "FriendChatList"})
        if (auto* lines = dynamic_cast<CCtlListCtrl*>(Find(list)))
            lines->m_clickHandlers.Add(MakeDelegate(this, &CStateMatchRoom::OnChatListChoice));
    BindClick("setting", MakeDelegate(this, &CStateMatchRoom::OnSettingButton));
    BindClick("tools", MakeDelegate(this, &CStateMatchRoom::OnToolsButton));
    BindClick("chose", MakeDelegate(this, &CStateMatchRoom::OnChoseButton));
    if (CCtlBase* views = Find("chose_list"))
        views->AddHandler(kOnChildClick, MakeDelegate(this, &CStateMatchRoom::OnNoteViewChoice));
    // One handler serves both buttons and tells them apart by the sender's control.
    for (const char* n : {"Lean", "Normal"})
        BindClick(n, MakeDelegate(this, &CStateMatchRoom::OnLeanNormalClick));
    if (CCtlBase* keys = Find("shortcut")) {
        keys->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateMatchRoom::OnShortcutKeyDown));
        keys->AddHandler(kOnKeyUp, MakeDelegate(this, &CStateMatchRoom::OnShortcutKeyUp));
    }
}

// ---- the avatar menu ----------------------------------------------------------------------

void CStateMatchRoom::UpdateAvatarMenu()
{
    // Clicks are collected in two queues and settled here, so that of several queued dancers just
    // one is acted on. The head depths decide which.
    CRoomSession* room = CRoomSession::Get();
    // A seat without an actor gets NAN, and every ordering comparison with NAN is false, so it
    // cannot pass as the nearer one.
    float depths[kSeats];
    for (int seat = 0; seat < kSeats; ++seat)
        depths[seat] = m_actors[seat] ? m_actors[seat]->m_fHeadDepth : NAN;
    if (!m_menuQueue.empty()) {
        const int seat = matchmenu::NearestQueuedSeat(m_menuQueue, depths);
        // Emptied whether or not a menu opens, so the seats that lost do not open a second menu on
        // the next call.
        m_menuQueue.clear();
        // In room kinds with an NPC seat the host's seat opens no menu.
        const bool hostSeat = m_kind.npcSeat && room && seat == room->hostSeat;
        if (const CPlayerInfo* player = room && seat >= 0 && !hostSeat ? room->seatPlayers[seat] : nullptr)
            OpenAvatarMenu(std::string(player->m_name, strnlen(player->m_name, sizeof player->m_name)));
    }
    if (!m_doubleClickQueue.empty()) {
        // Unless the local player is the host the result is -1, and the queued double clicks are
        // dropped unanswered. A missing room also gives -1, which is why the next condition can
        // use room once seat is at least 0.
        const int seat = room && room->localSeat == room->hostSeat ? matchmenu::NearestQueuedSeat(m_doubleClickQueue, depths) : -1;
        m_doubleClickQueue.clear();
        // The host frees another player's seat, never his own; the seat goes as i32 here (a
        // seat area's double click sends it as u8).
        if (seat >= 0 && seat != room->hostSeat) {
            CMsg msg(kMsgPickSeat);
            msg.Write(int32_t(seat));
            StateNetSend(msg, 1);
        }
    }
}

// Builds the menu anew for each target: old pointers are dropped, the layout is loaded, handlers
// are bound, buttons are chosen by the target's record, and the menu is placed and shown last. The
// name is kept in m_targetName, which all the button handlers read.
void CStateMatchRoom::OpenAvatarMenu(const std::string& name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    m_targetName = name;
    // Cleared before the build, so that a failed build leaves null pointers instead of ones to the
    // previous menu's controls.
    m_popMenu = nullptr;
    for (CCtlBase*& button : m_popButtons)
        button = nullptr;
    SetCurrentPackage("Datas\\UI.bin");
    try {
        ui->CreatePopMenu(kMenuLayout);
    } catch (const CQelException&) {
        // The current package is global to the caller, so it has to be put back on the failing
        // path as well as on the normal one.
        ResetCurrentPackage();
        WarnMenus("CStateMatchRoom::UpdateAvatarMenu", "the pop menu Room\\PopMenu.xml cannot be built");
        return;
    }
    ResetCurrentPackage();
    m_popMenu = Find("Pop_SPMenu");
    // The largest button x and y are collected from all buttons, including those hidden further
    // down, so the measured size does not depend on which ones the target gets.
    float maxX = 0, maxY = 0;
    for (int i = 0; i < kPopButtons; ++i) {
        CCtlBase* button = Find(kButtons[i].name);
        m_popButtons[i] = button;
        if (!button)
            continue;
        button->AddHandler(kOnClick, MakeDelegate(this, kButtons[i].click));
        maxX = std::max(maxX, button->m_x);
        maxY = std::max(maxY, button->m_y);
    }
    // Both pairs start hidden, then at most one button of each is shown again, so adding and
    // deleting are never offered together.
    for (EButton b : {BTN_ADD_FRIEND, BTN_DEL_FRIEND, BTN_ADD_BLACKLIST, BTN_DEL_BLACKLIST})
        Show(m_popButtons[b], false);
    const CCtlBase* sizer = m_popButtons[BTN_DEL_BLACKLIST];
    // Size is the farthest button position plus one button's size. With the farthest x at 10, the
    // farthest y at 150 and a sizer of 80 by 20, the menu counts as 90 wide and 170 high.
    const float width = maxX + (sizer ? float(sizer->m_localRect.right - sizer->m_localRect.left) : 0.0f);
    const float height = maxY + (sizer ? float(sizer->m_localRect.bottom - sizer->m_localRect.top) : 0.0f);
    // Without a record the target is neither friend nor blacklisted: neither pair is offered.
    if (const CPlayerInfo* record = Record(m_targetName)) {
        Show(m_popButtons[record->m_blacklisted ? BTN_DEL_BLACKLIST : BTN_ADD_BLACKLIST], true);
        Show(m_popButtons[record->m_isFriend ? BTN_DEL_FRIEND : BTN_ADD_FRIEND], true);
    }
    // For the own dancer only the information stays. This must follow the record's choice above,
    // since it hides the buttons that choice may have shown.
    if (m_targetName == OwnName()) {
        Show(m_popButtons[BTN_INFO], true);
        for (int b = BTN_WHISPER; b < kPopButtons; ++b)
            Show(m_popButtons[b], false);
    }
    if (!m_popMenu)
        return;
    int cursorX = 0, cursorY = 0;
    if (IInputMgr* input = IInputMgr::Get())
        input->GetMousePos(cursorX, cursorY);
    m_popMenu->MoveToCursor();
    // Comes after MoveToCursor, so the position computed from the menu's size is the one that
    // stands.
    PlacePopMenu(width, height, float(cursorX), float(cursorY));
    m_popMenu->SetVisible(true);
}

void CStateMatchRoom::PlacePopMenu(float width, float height, float cursorX, float cursorY)
{
    if (!m_popMenu)
        return;
    // The namespace is needed: an unqualified call would find this member again.
    const matchmenu::SPoint at = matchmenu::PlacePopMenu(cursorX, cursorY, width, height);
    m_popMenu->m_x = at.x;
    m_popMenu->m_y = at.y;
}

// ---- the menu's buttons -------------------------------------------------------------------

void CStateMatchRoom::OpenSeatPlayerInfo(const char* name, uint8_t sex)
{
    // One dialog in the slot: an open one is closed and deleted before the new one.
    if (m_dialogs[SLOT_PLAYER_INFO])
        m_dialogs[SLOT_PLAYER_INFO]->Close();
    m_dialogs[SLOT_PLAYER_INFO].reset();
    SetDialog(SLOT_PLAYER_INFO, MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg", name, int(sex)));
}

void CStateMatchRoom::OnShowPlayerInfo(int, ICtlInput*, int)
{
    const CPlayerInfo* record = Record(m_targetName);
    // Without a record the dialog is opened with sex 1.
    OpenSeatPlayerInfo(m_targetName.c_str(), record ? record->m_gender : 1);
}

// Shared by the menu button and the chat lists. The prefix replaces whatever was typed: for Ann
// the field becomes "[Ann] " and takes the focus. An empty name, or the own one, leaves the field
// alone.
void CStateMatchRoom::WhisperTo(const std::string& name)
{
    const std::string kept = Cut(name, kWhisperNameBytes);
    if (kept.empty() || kept == OwnName())
        return;
    auto* edit = dynamic_cast<CCtlEdit*>(Find("ChatEdit"));
    if (!edit || !edit->GetEngine())
        return;
    edit->GetEngine()->SetTextNoNotify(("[" + kept + "] ").c_str());
    edit->TakeFocus();
}

void CStateMatchRoom::OnPrivateChat(int, ICtlInput*, int)
{
    WhisperTo(m_targetName);
}

// The body is just the target's name. No friend or blacklist flag is changed here; the outcome
// comes back as a message to OnFriendAck.
void CStateMatchRoom::SendToTarget(uint16_t id)
{
    CMsg msg(id);
    msg.WriteString(m_targetName);
    StateNetSend(msg, 1);
}

void CStateMatchRoom::OnAddFriend(int, ICtlInput*, int)
{
    SendToTarget(kMsgAddFriend);
}

void CStateMatchRoom::OnDelFriend(int, ICtlInput*, int)
{
    SendToTarget(kMsgDelFriend);
}

// Mail cannot be sent from the waiting room: the button shows a notice saying so and no message
// goes out.
void CStateMatchRoom::OnSendMail(int, ICtlInput*, int)
{
    Notice(1, "游戏等待房间禁止发送短信");
}

// The question does not carry the target along. The two confirm handlers send m_targetName as it
// stands when the answer arrives.
void CStateMatchRoom::Ask(const char* text, void (CStateMatchRoom::*answer)(int))
{
    Notice(3, text);
    // The question may outlive the room: its answer reaches the room only while it lives.
    OnNoticeResult([this, answer, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired())
            (this->*answer)(code);
    });
}

// Only the wording depends on the record: a friend is named as such in the question, and both
// cases lead to the same confirm handler.
void CStateMatchRoom::OnAddBlacklist(int, ICtlInput*, int)
{
    const CPlayerInfo* record = Record(m_targetName);
    Ask(record && record->m_isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？",
        &CStateMatchRoom::OnAddBlacklistConfirmed);
}

void CStateMatchRoom::OnDelBlacklist(int, ICtlInput*, int)
{
    Ask("确定要将该玩家从黑名单中删除吗？", &CStateMatchRoom::OnDelBlacklistConfirmed);
}

void CStateMatchRoom::OnAddBlacklistConfirmed(int answer)
{
    if (answer == kAnswerConfirm)
        SendToTarget(kMsgAddBlacklist);
}

void CStateMatchRoom::OnDelBlacklistConfirmed(int answer)
{
    if (answer == kAnswerConfirm)
        SendToTarget(kMsgDelBlacklist);
}

// This is the shortcut past the menu: it opens the information dialog at once, taking name and sex
// from the seat's player instead of m_targetName and Record.
void CStateMatchRoom::OnSeatRightPress(ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    CCtlBase* pressed = sender ? sender->GetCtl() : nullptr;
    if (!room || !pressed)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        // The sender is matched by control pointer. A missing area gives null, which never equals
        // pressed, so that seat is just passed over.
        if (FindF("AvatarCtl%d", seat + 1) != pressed)
            continue;
        // The temporary string lives until the whole call has returned, so its c_str() stays valid
        // for OpenSeatPlayerInfo. An empty seat opens nothing.
        if (const CPlayerInfo* player = room->seatPlayers[seat])
            OpenSeatPlayerInfo(std::string(player->m_name, strnlen(player->m_name, sizeof player->m_name)).c_str(),
                               player->m_gender);
        return;
    }
}

void CStateMatchRoom::OnChatListChoice(ICtlInput*, int)
{
    auto* list = dynamic_cast<CCtlListCtrl*>(Find("ChatList"));
    // ChatList is preferred; the friends' list is taken when ChatList is missing or disabled. If
    // that one is no better, or the lineSender hook is unset, the choice does nothing.
    if (!list || list->IsDisabled())
        list = dynamic_cast<CCtlListCtrl*>(Find("FriendChatList"));
    if (!list || list->IsDisabled() || !LobbyLinks().chat.lineSender)
        return;
    // The current selection's item data names the line's sender (none without a selection).
    WhisperTo(LobbyLinks().chat.lineSender(list, list->GetCurSel()));
}

// ---- the answers ------------------------------------------------------------------------

void CStateMatchRoom::OnFriendAck(CMsg* msg)
{
    SFriendAck ack;
    ack.id = msg->GetID();
    CBodyReader reader(*msg);
    // 2062 puts its result first and has no name after -1; the others name the player first.
    if (ack.id == 2062) {
        ack.result = reader.Get<int32_t>();
        if (reader.Ok() && ack.result != -1)
            ack.name = Cut(reader.Text(), kAnswerNameBytes);
    } else {
        ack.name = Cut(reader.Text(), kAnswerNameBytes);
        ack.result = reader.Get<int32_t>();
    }
    // Checked once after all the reads, so a short message never reaches the notice with half its
    // fields. After a result of -1 the name stays empty.
    if (!reader.Ok()) {
        WarnMenus("CStateMatchRoom::OnFriendAck", "answer " + std::to_string(ack.id) + " ends before its fields: nothing is shown");
        return;
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(FriendAckText(ack).c_str());
    }
}

void CStateMatchRoom::OnItemListAck(CMsg* msg)
{
    CPlayerInfo* own = OwnRecord();
    if (!own) {
        // The list stamp is kept; without an own record nothing more happens.
        ownitems::ApplyItemsInUse(*msg);
        return;
    }
    // Fills the own record directly, so the loudspeaker tip below already sees the new items.
    const bool read = ownitems::ApplyOwnItemList(*msg, *own);
    if (!read) {
        WarnMenus("CStateMatchRoom::OnItemListAck", "an item list without its head changes nothing more");
        return;
    }
    ownitems::ShowSpeakerTip(*own);
}

// ---- the room's buttons -----------------------------------------------------------------

void CStateMatchRoom::OnSettingButton(int, ICtlInput*, int)
{
    // As with the player information, the open dialog is closed and deleted first, so pressing the
    // button again replaces it instead of adding a second.
    if (m_dialogs[SLOT_OPTION])
        m_dialogs[SLOT_OPTION]->Close();
    m_dialogs[SLOT_OPTION].reset();
    SetDialog(SLOT_OPTION, MakeLobbyDialog(LobbyLinks().dialogs.option, "COptionDlg"));
}

void CStateMatchRoom::OnToolsButton(int, ICtlInput*, int)
{
    if (m_dialogs[SLOT_ITEMS])
        m_dialogs[SLOT_ITEMS]->Close();
    m_dialogs[SLOT_ITEMS].reset();
    SetDialog(SLOT_ITEMS, MakeLobbyDialog(LobbyLinks().dialogs.itemBag, "CItemDlg"));
}

void CStateMatchRoom::OnChoseButton(int, ICtlInput*, int)
{
    Show("chose_list", !IsVisible("chose_list"));
}

void CStateMatchRoom::OnNoteViewChoice(ICtlInput*, int index)
{
    auto* list = dynamic_cast<CCtlComboButton*>(Find("chose_list"));
    // The index comes from the clicked child and selects from kNoteViewNames, so anything outside
    // 0 to 2 must stop here. The list must also really hold that child.
    if (!list || index < 0 || index > 2 || !list->GetChild(index))
        return;
    if (CGameOption* options = CGameOption::Get()) {
        options->SetNoteView(uint8_t(index));
        // The downward view reads the notes the other way.
        options->SetNoteDirection(index == 2 ? 1 : 0);
    }
    // Runs even without an options object: the label then changes though nothing is stored.
    SetText("CurChose", kNoteViewNames[index]);
    Show(list, false);
}

void CStateMatchRoom::OnLeanNormalClick(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = sender ? sender->GetCtl() : nullptr;
    if (!clicked)
        return;
    // Both buttons are set explicitly, so exactly one ends up checked whatever the click itself
    // did to them. A sender that is neither of them changes nothing.
    const bool lean = clicked == Find("Lean");
    if (!lean && clicked != Find("Normal"))
        return;
    Check("Lean", lean);
    Check("Normal", !lean);
}

// Meant to be called repeatedly, it takes a track through two steps: the title appears while the
// track is young, then the closing effect runs. Each step clears its flag in the track itself,
// through the reference, so it happens once per start.
void CStateMatchRoom::UpdateMusicBanner()
{
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return;
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    // Unsigned difference: a track started at 5000 has an age of 7000 at 12000. A clock behind the
    // start time wraps to a huge age and counts as past the banner.
    const uint32_t since = MenuClockNow() - track.nStartTime;
    const int number = int(track.nKind);
    if (since <= kBannerMs && track.bStarted && number != m_shownMusic) {
        RestartEffect("tranwin52");
        Show("MusicName", true);
        SetText("MusicName", music->GetTrackTitle(number));
        track.bStarted = 0;
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (CEftBase* fade = ui ? ui->FindEffect("AlphaTran") : nullptr)
            fade->Start();
    }
    // m_shownMusic is set only here, so a number that was announced last gets no new title and
    // goes straight to this step. For a start at 5000 the title can appear until 15000 and this
    // runs from 15001.
    if ((number == m_shownMusic || since > kBannerMs) && track.bAnnounce) {
        RestartEffect("AlphaTran");
        track.bAnnounce = 0;
        m_shownMusic = number;
    }
}
