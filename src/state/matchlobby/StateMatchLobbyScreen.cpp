// The match lobby's screen: the layout and the controls it must have, the controls' first
// state, the button handlers and the background music's title.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "sound/MusicPlayer.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
// Builds the lobby screen from its layout and runs its controls. Load2DInterface checks the room
// panels and stage marks, then calls SetUpControls for the first look and BindControls for the
// handlers, which find controls by name and so need the layout loaded first. A missing panel
// control ends the build with an exception, while Find, Bind and StepMusicTitle's lookups tolerate
// an absent one. The dialog buttons here open their dialogs in slots through OpenDialog.
// StepMusicTitle later consumes the two flags that Load2DInterface raises on the shared background
// track.
constexpr const char* kSource = ".\\state\\StateMatchLobby";
constexpr uint32_t kListColour = 0xff373737;
constexpr uint32_t kMusicNameColour = 0xff335400;
constexpr uint8_t kMusicNameMode = 5; // scrolling text
constexpr int kPanelCount = 5;
constexpr int kPanelSeats = 6;

// A control the screen cannot do without: its absence ends the build.
CCtlBase* Required(const std::string& name, int line)
{
    CCtlBase* c = Find(name.c_str());
    // The caller passes its own __LINE__, so the exception points at the lookup that failed and
    // not at this helper.
    if (!c)
        ThrowQelException(kSource, line, "CStateMatchLobby::Load2DInterface", "Can't find control: Name=%s", name.c_str());
    return c;
}

// A format with a single placeholder ignores the second number: "room%d" with 3 gives "room3", and
// "roomplayer%d_%d" with 0 and 4 gives "roomplayer0_4". Names are cut at 63 characters.
std::string Numbered(const char* format, int a, int b = 0)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, a, b);
    return name;
}

// The caller gives up the delegate in both cases: it goes to the control's handler list, or is
// deleted here when the control is missing.
void Bind(const char* name, int list, CDelegate* d)
{
    if (CCtlBase* c = Find(name))
        c->AddHandler(list, d);
    else
        delete d;
}
} // namespace

void CStateMatchLobby::Load2DInterface()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Without the UI manager nothing below runs, so m_openOptions also keeps its value for a later
    // call.
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    ui->EnableScreen(false);
    // The room panels and stage marks are kept hidden: this lobby shows no room list.
    for (int room = 0; room < kPanelCount; ++room) {
        // The seat controls are only checked for, not changed: 5 panels of 6 seats make 30 names
        // that the layout must hold.
        for (int seat = 0; seat < kPanelSeats; ++seat)
            Required(Numbered("roomplayer%d_%d", room, seat), __LINE__);
        for (const char* format : {"room_chk%d", "room_chk%d_l", "notemptywin%d", "roomstate%d_waitting", "roomstate%d_playing",
                                   "password%d", "room%d"})
            Show(Required(Numbered(format, room), __LINE__), false);
        for (const char* format : {"roomname%d", "roommusic%d"}) {
            CCtlBase* label = Required(Numbered(format, room), __LINE__);
            SetText(label, "");
            SetTextColour(label, kListColour);
        }
        // These labels must exist too, but keep the text and colour the layout gives them.
        for (const char* format : {"roommusiclevel%d", "roomnum%d", "roomuser%d", "roommaxuser%d"})
            Required(Numbered(format, room), __LINE__);
    }
    // The stage marks share the panel count, so Stage0 to Stage4 must all be in the layout.
    for (int stage = 0; stage < kPanelCount; ++stage)
        Show(Required(Numbered("Stage%d", stage), __LINE__), false);
    SetUpControls();
    BindControls();

    CMsg grade(57009);
    grade.WriteString("");
    StateNetSend(grade, 0);
    m_stageLineTime = LocalNow();
    // The title of the music that plays is shown on arrival.
    if (CSysMusic* music = CSysMusic::Get()) {
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        // Restarting the clock makes the title's kTitleMs window count from the arrival in the
        // lobby, not from the moment the music began. The track is a reference, so StepMusicTitle
        // sees these values.
        track.nStartTime = LocalNow();
        track.bStarted = 1;
        track.bAnnounce = 1;
    }
    // A one-time request: it is cleared both in the login answer and in the member, so the dialog
    // does not open again on the next build unless something sets it anew.
    if (m_openOptions) {
        OpenDialog(SLOT_OPTION, MakeLobbyDialog(LobbyLinks().dialogs.option, "COptionDlg"));
        if (CGameOption* options = CGameOption::Get())
            options->LoginAnswer().openOptions = 0;
        m_openOptions = false;
    }
}

void CStateMatchLobby::SetUpControls()
{
    ShowNumber("bonus", 0);
    Show("bonus", m_channelKind != CHANNEL_STAGE);
    Show("partnermode", false);
    // At most one of these eight marks is visible. In a CHANNEL_MATCH channel with m_gameModeIndex
    // 2 only gamemode2 shows; in CHANNEL_STAGE it is matchgamemode2; any other channel kind hides
    // them all.
    for (int mode = 0; mode < 4; ++mode) {
        Show(Find(Numbered("gamemode%d", mode).c_str()), m_channelKind == CHANNEL_MATCH && mode == m_gameModeIndex);
        Show(Find(Numbered("matchgamemode%d", mode).c_str()), m_channelKind == CHANNEL_STAGE && mode == m_gameModeIndex);
    }
    Show("web1", false);
    Show("help", false);
    Enable("help", false);
    for (const char* list : {"AllChatList", "FriendChatList", "FamilyChatList"})
        SetTextColour(Find(list), kListColour);
    // AllChatList is left out here, so it remains the list in view while the friend and family
    // lists start hidden and disabled.
    for (const char* off : {"FriendChatList", "FamilyChatList", "NotesButtonFlash"}) {
        Show(off, false);
        Enable(off, false);
    }
    Show("PartnerButton", m_channelKind == CHANNEL_PARTNER);
    SetTip("returnlubbysel", "返回");
    SetTip("SignUp", "赛事查询");
    SetTip("setting", "选项");
    // Blanked so that no placeholder text from the layout is seen before real values are set.
    for (const char* label : {"charname", "charlevel", "charscore", "charM", "charG", "charP", "charY", "charrank", "charwinrate",
                              "charduanwei", "charexprate", "charperformance", "VZcharperformance"})
        SetText(label, "");
    Show("charY", false);
    Show("VZcharperformance", false);
    Check("AllUserButton", true);
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    // A missing queue counts as an empty one, and the notice stays hidden.
    Show("FriendNotice", queue && queue->Size() > 0);
    if (CCtlBase* title = Find("MusicName")) {
        SetTextMode(title, kMusicNameMode);
        SetTextColour(title, kMusicNameColour);
    }
}

void CStateMatchLobby::BindControls()
{
    BindClick("returnlubbysel", MakeDelegate(this, &CStateMatchLobby::OnBackButton));
    BindClick("help", MakeDelegate(this, &CStateMatchLobby::OnWebButton));
    BindClick("web1", MakeDelegate(this, &CStateMatchLobby::OnWebButton));
    BindClick("DetailButton", MakeDelegate(this, &CStateMatchLobby::OnDetailButton));
    BindClick("setting", MakeDelegate(this, &CStateMatchLobby::OnSettingButton));
    BindClick("NotesButton", MakeDelegate(this, &CStateMatchLobby::OnNotesButton));
    // The flashing variant shares the plain button's handler, so a click opens the mail dialog
    // whichever of the two is showing.
    BindClick("NotesButtonFlash", MakeDelegate(this, &CStateMatchLobby::OnNotesButton));
    BindClick("ItemsButton", MakeDelegate(this, &CStateMatchLobby::OnItemsButton));
    BindClick("AddFriend", MakeDelegate(this, &CStateMatchLobby::OnAddFriendButton));
    BindClick("SignUp", MakeDelegate(this, &CStateMatchLobby::OnSignUpButton));
    BindClick("PartnerButton", MakeDelegate(this, &CStateMatchLobby::OnPartnerButton));
    BindLists();
    Bind("time_minute", kOnKeyDown, MakeDelegate(this, &CStateMatchLobby::OnHistoryKey));
    // Both windows report to one handler, which tells them apart by the sender.
    for (const char* window : {"win3", "win1"})
        Bind(window, kOnHover, MakeDelegate(this, &CStateMatchLobby::OnWheelWindow));
    // The delegate is made only once the effect is found, so there is nothing to free when it is
    // absent.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (CEftBase* exit = ui->FindEffect("tranwin12"))
            exit->EndList().Add(MakeDelegate(this, &CStateMatchLobby::OnExitEffectEnd));
}

void CStateMatchLobby::OnDetailButton(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The dialog needs the player's own name and gender, so without that record the click does
    // nothing.
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    OpenDialog(SLOT_PLAYER_INFO,
               MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg", own->m_name, int(own->m_gender)));
}

void CStateMatchLobby::OnSettingButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_OPTION, MakeLobbyDialog(LobbyLinks().dialogs.option, "COptionDlg"));
}

void CStateMatchLobby::OnNotesButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
}

void CStateMatchLobby::OnItemsButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_ITEMS, MakeLobbyDialog(LobbyLinks().dialogs.itemBag, "CItemDlg"));
}

void CStateMatchLobby::OnAddFriendButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_ADD_FRIEND, MakeLobbyDialog(LobbyLinks().dialogs.addFriend, "CAddFriendDlg"));
}

void CStateMatchLobby::OnSignUpButton(int, ICtlInput*, int)
{
    // The linked maker is optional; when none is set, the dialog class known here is created
    // directly.
    const auto& maker = LobbyLinks().dialogs.eventInquiries;
    OpenDialog(SLOT_EVENT_INQUIRIES, maker ? maker() : new CEventInquiresDlg);
}

void CStateMatchLobby::OnPartnerButton(int, ICtlInput*, int)
{
    OpenDialog(SLOT_PARTNER_INFO, MakeLobbyDialog(LobbyLinks().dialogs.partnerInfo, "CPartnerInfoDlg"));
}

void CStateMatchLobby::OnHistoryKey(int key, ICtlInput*, int)
{
    // The chat hook may be unset, in which case the key is dropped.
    if (LobbyLinks().chat.historyKey)
        LobbyLinks().chat.historyKey(key);
}

// Gives the scroll wheel to the window under the pointer and takes it from the other in the same
// pass, so one turn never scrolls both. A sender that is neither window switches the wheel off for
// both.
void CStateMatchLobby::OnWheelWindow(ICtlInput* sender, int)
{
    CCtlBase* fired = CtlFromInput(sender);
    for (const char* name : {"win3", "win1"})
        if (auto* window = dynamic_cast<CCtlStatic*>(Find(name)))
            window->EnableScrollWheel(window == fired);
}

// Shows the title of a new track, then starts its fade, each once per raised flag. If track 7
// follows track 3 and is still within kTitleMs, one call does both: the title appears, bStarted
// drops, the fade starts, bAnnounce drops and 7 is remembered. The next call does nothing.
void CStateMatchLobby::StepMusicTitle()
{
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return;
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    // Unsigned subtraction keeps the elapsed time right even when the clock wraps past zero.
    const uint32_t since = LocalNow() - track.nStartTime;
    const int number = int(track.nKind);
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (since < kTitleMs && track.bStarted && number != m_lastMusicTrack) {
        if (CEftBase* show = ui ? ui->FindEffect("tranwin52") : nullptr) {
            show->Reset();
            show->Start();
        }
        Show("MusicName", true);
        SetText("MusicName", music->GetTrackTitle(number));
        track.bStarted = 0;
        if (CEftBase* fade = ui ? ui->FindEffect("AlphaTran") : nullptr)
            fade->Reset();
    }
    // Must stay after the block above, which compares against m_lastMusicTrack: remembering the
    // number first would make a new track look old and its title would not appear. A track already
    // remembered gets here only once kTitleMs has passed.
    if ((number != m_lastMusicTrack || since > kTitleMs) && track.bAnnounce) {
        if (CEftBase* fade = ui ? ui->FindEffect("AlphaTran") : nullptr) {
            fade->Reset();
            fade->Start();
        }
        track.bAnnounce = 0;
        m_lastMusicTrack = number;
    }
}
