// The screens' side of the chat: the six attaches and the detach, the Enter and history keys,
// the pop menus with the chat-mode menu, and what an expression pick does on each screen.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSpeakerLink.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "dialog/chat/ExpressionPanel.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/FontMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace {

// States that share a layout share a file. Null means that CreatePopMenus loads nothing but still
// looks for the controls by name.
const char* PopMenuFile(int state)
{
    switch (state) {
    case chat::kLobby:
    case chat::kHall: return "StateCommunityHall\\LobbyPopMenu.xml";
    case chat::kMatchLobby: return "MatchLobby\\MatchLobbyPopMenu.xml";
    case chat::kMatchLobbyStage: return "MatchLobbyStage\\MatchLobbyPopMenu.xml";
    case chat::kRoom:
    case chat::kMatchRoom:
    case chat::kStageMatchRoom: return "Room\\RoomPopMenu.xml";
    case chat::kGameplay:
    case chat::kMatchGameplay:
    case chat::kStageGameplay: return "GamePlay\\ChatSysMgr\\RoomPopMenu.xml";
    case chat::kGameplayVZ: return "GamePlay_VZ\\ChatSysMgr\\RoomPopMenu.xml";
    case chat::kFamilyRoom: return "FamilyRoom\\FamilyRoomPopMenu.xml";
    case chat::kHouse: return "My3dHouse\\CohabitHousePopMenu.xml";
    default: return nullptr;
    }
}

Ctl2D::CCtlBase* Find(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindCtl(name) : nullptr;
}

// Visibility and the enabled flag change together; a null control is skipped.
void Show(Ctl2D::CCtlBase* ctl, bool on)
{
    if (ctl) {
        ctl->SetVisible(on);
        ctl->SetEnable(on);
    }
}

// A null control matches no sender, so a button that the screen did not lend cannot be mistaken
// for the one clicked.
bool Is(Ctl2D::ICtlInput* sender, Ctl2D::CCtlBase* ctl)
{
    return ctl && sender == static_cast<Ctl2D::ICtlInput*>(ctl);
}
} // namespace

// ---- Attaching ----

void CChatSysMgr::AttachControls(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main, Ctl2D::CCtlTextList* friends,
                                 Ctl2D::CCtlTextList* family, Ctl2D::CCtlBase* publicBtn, Ctl2D::CCtlBase* friendBtn,
                                 Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                                 Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame)
{
    // The braces fill SAttach by member order. Many neighbours share a type, so swapping two of
    // them still compiles but binds the wrong controls. The lobby has no second list, speaker
    // button or seat table.
    Attach(EAttach::kLobby, {edit, nullptr, main, friends, family, publicBtn, friendBtn, familyBtn, expressionBtn,
                             speakerSend, nullptr, frame, nullptr});
}

void CChatSysMgr::AttachControlsHall(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* second, Ctl2D::CCtlTextList* main,
                                     Ctl2D::CCtlTextList* friends, Ctl2D::CCtlTextList* family,
                                     Ctl2D::CCtlBase* publicBtn, Ctl2D::CCtlBase* friendBtn,
                                     Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                                     Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame,
                                     Ctl2D::CCtlBase* speakerBtn)
{
    Attach(EAttach::kHall, {edit, second, main, friends, family, publicBtn, friendBtn, familyBtn, expressionBtn,
                            speakerSend, speakerBtn, frame, nullptr});
}

void CChatSysMgr::AttachControlsRoom(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* second, Ctl2D::CCtlTextList* main,
                                     Ctl2D::CCtlTextList* friends, Ctl2D::CCtlTextList* family,
                                     Ctl2D::CCtlBase* publicBtn, Ctl2D::CCtlBase* friendBtn,
                                     Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                                     Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame,
                                     const SChatSeatTables* seats, Ctl2D::CCtlBase* speakerBtn)
{
    Attach(EAttach::kRoom, {edit, second, main, friends, family, publicBtn, friendBtn, familyBtn, expressionBtn,
                            speakerSend, speakerBtn, frame, seats});
}

void CChatSysMgr::AttachControlsMatchRoom(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main,
                                          Ctl2D::CCtlTextList* friends, Ctl2D::CCtlTextList* family,
                                          Ctl2D::CCtlBase* publicBtn, Ctl2D::CCtlBase* friendBtn,
                                          Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                                          Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame,
                                          const SChatSeatTables* seats, Ctl2D::CCtlBase* speakerBtn)
{
    Attach(EAttach::kMatchRoom, {edit, nullptr, main, friends, family, publicBtn, friendBtn, familyBtn,
                                 expressionBtn, speakerSend, speakerBtn, frame, seats});
}

// The house has one list and no channel buttons, so the friends, family and mode button slots stay
// null and Attach skips the mode setup.
void CChatSysMgr::AttachControlsHouse(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main,
                                      Ctl2D::CCtlBase* expressionBtn, Ctl2D::CCtlBase* speakerSend,
                                      Ctl2D::CCtlStatic* frame, const SChatSeatTables* seats,
                                      Ctl2D::CCtlBase* speakerBtn)
{
    Attach(EAttach::kHouse, {edit, nullptr, main, nullptr, nullptr, nullptr, nullptr, nullptr, expressionBtn,
                             speakerSend, speakerBtn, frame, seats});
}

void CChatSysMgr::AttachControlsPhoto(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main,
                                      Ctl2D::CCtlBase* expressionBtn, Ctl2D::CCtlBase* speakerSend,
                                      Ctl2D::CCtlStatic* frame)
{
    Attach(EAttach::kPhoto, {edit, nullptr, main, nullptr, nullptr, nullptr, nullptr, nullptr, expressionBtn,
                             speakerSend, nullptr, frame, nullptr});
}

// Common to all six attaches. It stores the pointers first, since the later steps read the
// members, then binds the handlers, builds the menus and fonts, and replays the kept lines near
// the end, when the lists and fonts they need are in place.
void CChatSysMgr::Attach(EAttach kind, const SAttach& a)
{
    using Ctl2D::MakeDelegate;
    m_edit = a.edit;
    m_second = a.second;
    m_main = a.main;
    m_friends = a.friends;
    m_family = a.family;
    m_publicBtn = a.publicBtn;
    m_friendBtn = a.friendBtn;
    m_familyBtn = a.familyBtn;
    m_expressionBtn = a.expressionBtn;
    m_speakerSend = a.speakerSend;
    m_speakerBtn = a.speakerBtn;
    m_frame = a.frame;
    m_seats = a.seats;
    if (kind == EAttach::kPhoto)
        m_singleList = 1;

    // The house and photo screens have no channel buttons to bind or reset.
    const bool withModes = kind != EAttach::kHouse && kind != EAttach::kPhoto;
    if (m_edit) {
        // The kind picks what Enter does: rooms and the house hand the focus to the player's seat
        // input when the box is empty, and the house also sends through SendHouseChat.
        if (kind == EAttach::kRoom || kind == EAttach::kMatchRoom)
            m_edit->EnterHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnEnterRoom));
        else if (kind == EAttach::kHouse)
            m_edit->EnterHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnEnterHouse));
        else
            m_edit->EnterHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnEnterLobby));
    }
    if (withModes) {
        for (Ctl2D::CCtlBase* b : {m_publicBtn, m_friendBtn, m_familyBtn})
            if (b)
                b->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CChatSysMgr::OnChatModeClick));
    }
    if (m_expressionBtn)
        m_expressionBtn->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CChatSysMgr::OnExpressionButton));
    if (m_speakerSend) {
        // Once: a screen that attaches again keeps the one binding.
        m_speakerSend->Handlers(Ctl2D::kOnClick).Remove(MakeDelegate(this, &CChatSysMgr::OnSpeakerSend));
        m_speakerSend->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CChatSysMgr::OnSpeakerSend));
    }
    if (m_frame)
        m_frame->AddHandler(Ctl2D::kOnPressEffect, MakeDelegate(this, &CChatSysMgr::OnChatFrameHover));
    const bool speakerBtnBound = kind == EAttach::kHall || kind == EAttach::kHouse || kind == EAttach::kRoom ||
                                 kind == EAttach::kMatchRoom;
    if (m_speakerBtn && speakerBtnBound)
        m_speakerBtn->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CChatSysMgr::OnSpeakerButton));
    // Starts on the public channel. GameplayShow later reads these visibilities to decide which
    // list to show.
    if (withModes) {
        if (m_publicBtn)
            m_publicBtn->SetVisible(true);
        if (m_friendBtn)
            m_friendBtn->SetVisible(false);
        if (m_familyBtn)
            m_familyBtn->SetVisible(false);
    }

    const int state = CurrentState();
    const bool lobbyKind = kind == EAttach::kLobby || kind == EAttach::kHall;
    // In these two lobby states the button's tip is left as it is; otherwise it is written from
    // the player's loudspeaker item, except on the photo screen.
    const bool keepsLayoutTip = lobbyKind && (state == chat::kMatchLobby || state == chat::kHall);
    if (m_speakerSend && kind != EAttach::kPhoto && !keepsLayoutTip)
        SetSpeakerTip();

    CreatePopMenus();
    // The fonts must be fetched before RestoreLines, because AppendLine puts these handles on the
    // rows it adds.
    if (CFontMgr* fonts = CFontMgr::Get()) {
        m_font = fonts->GetFont("SimSun", 0, 12, 14, false);
        m_boldFont = fonts->GetFont("SimSun", 0, 12, 700, false);
    }
    m_focusToggle = 1;
    // Arms the first Enter that reaches OnHistoryKey in a room state, which then moves the focus
    // to the player's seat input.
    if (kind == EAttach::kRoom || kind == EAttach::kMatchRoom || kind == EAttach::kHouse)
        m_roomEnterPending = 1;
    // Only the walk position and the reply prefix start over; the typed lines themselves stay
    // available on the new screen.
    m_historyFresh = 0;
    m_historyIndex = 0;
    m_replyPrefix.clear();
    RestoreLines();
    if (lobbyKind && state == chat::kGameplayVZ && m_edit)
        m_edit->TakeFocus();
}

// The caller must have checked m_speakerSend, which is used here without a test. A missing player
// record gets the same tip as having no loudspeaker item.
void CChatSysMgr::SetSpeakerTip()
{
    const CPlayerInfo* own = chat::OwnRecord();
    if (own && own->m_speakerItem == kSmallSpeaker)
        m_speakerSend->SetTipTextF(chat::kSmallSpeakerTip, own->m_smallSpeakerCount);
    else if (own && own->m_speakerItem == kLargeSpeaker)
        m_speakerSend->SetTipTextF(chat::kLargeSpeakerTip, own->m_bigSpeakerCount);
    else
        m_speakerSend->SetTipText(chat::kNoSpeakerTip);
}

// Needs lists that are still alive, because it reads their rows. The row data is cleared before
// the copies are freed, so a list that outlives the detach holds no dead address. When the screen
// is already gone, ForgetDeletedControls must be called instead.
void CChatSysMgr::DetachControls()
{
    for (Ctl2D::CCtlTextList* list : {m_main, m_second, m_friends, m_family})
        ForgetListTags(list);
    ForgetDeletedControls();
}

void CChatSysMgr::ForgetDeletedControls()
{
    m_panel.reset();
    // Frees the tag copies in one step without visiting the rows, which may no longer exist.
    m_tags.clear();
    m_seats = nullptr;
    m_edit = nullptr;
    m_main = m_friends = m_family = m_second = nullptr;
    m_frame = nullptr;
    m_modeMenu = nullptr;
    // The buttons go with the screen too; nothing reads them until the next attach.
    m_publicBtn = m_friendBtn = m_familyBtn = nullptr;
    m_expressionBtn = m_speakerSend = m_speakerBtn = nullptr;
    // The member is cleared before the call, so anything that closing the dialog triggers in the
    // chat already finds no dialog attached.
    if (IChatSpeakerDlg* dialog = m_speakerDlg) {
        m_speakerDlg = nullptr;
        dialog->CloseFromChat();
    }
}

// ---- Keys ----

bool CChatSysMgr::EditHasKeyboard() const
{
    // Both the active edit engine and the key focus must belong to the chat box; OnHistoryKey
    // relies on this to leave the arrow keys to other controls.
    return m_edit && m_edit->GetEngine() && Ctl2D::GetActiveEdit() == m_edit->GetEngine() &&
           Ctl2D::GetKeyFocus() == static_cast<Ctl2D::ICtlInput*>(m_edit);
}

// Finds the input bound to the player's own avatar. The house takes the seat from the resident
// index and other states take it from the room session. 255 stands for no seat, and anything
// outside 0 to 5 gives null, as does a screen without a seat table.
Ctl2D::CCtlBase* CChatSysMgr::OwnSeatInput() const
{
    const CPlayerInfo* own = chat::OwnRecord();
    int seat = 255;
    if (CurrentState() == chat::kHouse) {
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        seat = house ? house->ownResident : 255;
    } else {
        const CRoomSession* room = CRoomSession::Get();
        seat = room ? room->localSeat : 255;
    }
    if (!m_seats || seat < 0 || seat >= SChatSeatTables::kSeats)
        return nullptr;
    // A nonzero gender selects the male table; zero or a missing player record selects the female
    // one. The entry itself may be null.
    return own && own->m_gender ? m_seats->maleInputs[seat] : m_seats->femaleInputs[seat];
}

void CChatSysMgr::OnEnterLobby()
{
    if (!m_edit)
        return;
    if (!m_edit->GetText().empty()) {
        SendChat();
        return;
    }
    // Enter on an empty box leaves the chat by making the UI's default edit the active one.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (auto* spare = dynamic_cast<Ctl2D::CCtlEdit*>(ui->GetDefaultEdit()))
            Ctl2D::SetActiveEdit(spare->GetEngine());
    // With 0 here, the next Enter in OnHistoryKey does not take the focus back to the box but only
    // sets the toggle to 1 again; the Enter after that focuses the box.
    m_focusToggle = 0;
}

void CChatSysMgr::OnEnterRoom()
{
    if (!m_edit)
        return;
    if (!m_edit->GetText().empty()) {
        SendChat();
        return;
    }
    // Enter on an empty box gives the keys back to the avatar's input; without such an input the
    // focus stays where it is.
    if (Ctl2D::CCtlBase* input = OwnSeatInput())
        Ctl2D::SetKeyFocus(input);
    // In a room state the next Enter in OnHistoryKey sees this 0 and arms m_roomEnterPending,
    // unless it was armed already; the Enter after that focuses the seat input.
    m_focusToggle = 0;
}

void CChatSysMgr::OnEnterHouse()
{
    if (!m_edit)
        return;
    if (!m_edit->GetText().empty()) {
        SendHouseChat();
        return;
    }
    if (Ctl2D::CCtlBase* input = OwnSeatInput())
        Ctl2D::SetKeyFocus(input);
    m_focusToggle = 0;
}

// Enter moves the focus between the chat box and the seat input, guided by m_focusToggle and
// m_roomEnterPending; Up and Down walk the typed lines. An open dialog keeps all these keys from
// the chat.
void CChatSysMgr::OnHistoryKey(uint32_t key)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && ui->IsDialogOpen())
        return;
    const int state = CurrentState();
    if (key == kKeyEnter) {
        const CRoomSession* room = CRoomSession::Get();
        const int seat = room ? room->localSeat : 255;
        // A seated player in a room uses the pending flag. A player without a seat (255) falls
        // through to the plain toggle below, which focuses the chat box.
        if (chat::IsRoom(state) && seat < SChatSeatTables::kSeats) {
            if (m_roomEnterPending) {
                if (auto* input = dynamic_cast<Ctl2D::CCtlEdit*>(OwnSeatInput()))
                    input->TakeFocus();
                m_roomEnterPending = 0;
                m_focusToggle = 1;
            }
            // Runs after the pending step, which has just set the toggle to 1, so one key press
            // cannot both use up the flag and arm it again.
            if (m_focusToggle == 0)
                m_roomEnterPending = 1;
            return;
        }
        if (m_focusToggle == 1 && m_edit)
            m_edit->TakeFocus();
        m_focusToggle = 1;
        return;
    }
    // Stands below the Enter branch on purpose of order: Enter works without the keyboard on the
    // box, while the arrows need it.
    if (state == chat::kGameplayVZ || (key != kKeyUp && key != kKeyDown) || !EditHasKeyboard())
        return;
    const auto count = static_cast<int32_t>(m_history.size());
    if (count == 0) {
        SetEditNoNotify("");
        return;
    }
    if (key == kKeyUp) {
        // With 3 lines and the fresh flag set, Up shows index 2, then 1, then 0, and stays at 0.
        if (m_historyFresh) {
            m_historyIndex = count - 1;
            m_historyFresh = 0;
        } else if (m_historyIndex > 0) {
            --m_historyIndex;
        }
    } else {
        // Down before any Up empties the box and keeps the fresh flag, so the next Up still starts
        // at the last line.
        if (m_historyFresh) {
            SetEditNoNotify("");
            m_historyIndex = count;
            return;
        }
        // Stops at the last line: with 3 lines, index 2 goes to 3 and is set back to 2.
        if (++m_historyIndex > count - 1)
            m_historyIndex = count - 1;
    }
    // Last range check before the vector access below, which does no checking of its own.
    if (m_historyIndex < 0 || m_historyIndex >= count)
        m_historyIndex = count - 1;
    SetEditNoNotify(chat::CutGbk(m_history[static_cast<size_t>(m_historyIndex)], kTextBytes).c_str());
}

// ---- Pop menus and modes ----

void CChatSysMgr::CreatePopMenus()
{
    const int state = CurrentState();
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The package must be selected before the menu file is loaded. A missing file name skips both
    // steps but not the rebuilding of the panel below.
    if (const char* file = PopMenuFile(state); file && ui) {
        SetCurrentPackage("Datas\\UI.bin");
        ui->CreatePopMenu(file);
    }
    // The panel is rebuilt on each call, so it wraps the window found now and carries one pick
    // handler, chosen for the present state.
    m_panel.reset();
    if (Ctl2D::CCtlBase* window = Find("expression")) {
        m_panel = std::make_unique<CExpressionPanel>(window);
        using Ctl2D::MakeDelegate;
        // An open loudspeaker dialog comes before the screen's own handler, so its picks go to the
        // dialog, and the panel opens at the cursor at once.
        if (m_speakerDlg) {
            m_panel->PickHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnExpressionPickSpeaker));
            m_panel->MoveToCursor();
            m_panel->Show(true);
            m_panel->ShowCurrentPage();
        } else if (chat::IsRoom(state)) {
            m_panel->PickHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnExpressionPickRoom));
        } else if (state == chat::kHouse) {
            m_panel->PickHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnExpressionPickHouse));
        } else {
            m_panel->PickHandlers().Add(MakeDelegate(this, &CChatSysMgr::OnExpressionPick));
        }
    }
    m_modeMenu = Find("chatmodemenu");
    if (m_modeMenu) {
        // The menu stays hidden until OnChatModeClick shows it for a click on a channel button.
        Show(m_modeMenu, false);
        // The range test needs the gameplay state ids to stay contiguous, with kGameplay first and
        // kStageGameplay last.
        if (state >= chat::kGameplay && state <= chat::kStageGameplay) {
            const CRoomSession* room = CRoomSession::Get();
            const int keyStyle = room ? room->keyStyle : 0;
            // Style 3 shifts the menu from where it stands, while style 4 sets a fixed position.
            if (keyStyle == 3) {
                m_modeMenu->m_x += 15;
            } else if (keyStyle == 4) {
                m_modeMenu->m_x = -52;
                m_modeMenu->m_y = 31;
            }
            const CGameOption* options = CGameOption::Get();
            const int view = options ? options->GetNoteView() : 0;
            const int pad = options ? options->GetNotePadPos() : 0;
            // Moves the menu up for note view 1, or for view 2 with a nonzero pad position. From y
            // 31, view 1 gives -404; view 2 with special mode 1 or 2 gives -9.
            if (view == 1 || (view == 2 && pad != 0)) {
                const int special = room ? room->specialMode : 0;
                m_modeMenu->m_y -= (view == 2 && (special == 1 || special == 2)) ? 40 : 435;
            }
            // The position fields were written directly, so the transform is updated once after
            // the last move.
            m_modeMenu->UpdateTransform();
        }
    }
    // The four entries share one handler, which tells them apart by control name; an entry missing
    // from the layout is skipped.
    for (const char* name : {"chatmode_cur", "chatmode_friend", "chatmode_family", "chatmode_talkback"})
        if (Ctl2D::CCtlBase* entry = Find(name))
            entry->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CChatSysMgr::OnChatModeClick));
}

// Serves two kinds of sender: a channel button, recognised by pointer, opens the mode menu, and a
// menu entry, recognised by name, makes the choice.
void CChatSysMgr::OnChatModeClick(uintptr_t, Ctl2D::ICtlInput* sender)
{
    if (!sender)
        return;
    if (!m_singleList && (Is(sender, m_publicBtn) || Is(sender, m_friendBtn) || Is(sender, m_familyBtn))) {
        // Rebuilding first refreshes m_modeMenu, which comes back hidden and is then shown.
        CreatePopMenus();
        Show(m_modeMenu, true);
        return;
    }
    const std::string& name = sender->m_name;
    // Leaves one channel's list and button showing and hides the others. The second list is not
    // part of the switch.
    auto mode = [&](Ctl2D::CCtlTextList* list, Ctl2D::CCtlBase* button) {
        for (Ctl2D::CCtlTextList* l : {m_main, m_friends, m_family})
            Show(l, l == list);
        for (Ctl2D::CCtlBase* b : {m_publicBtn, m_friendBtn, m_familyBtn})
            if (b)
                b->SetVisible(b == button);
    };
    if (name == "chatmode_cur") {
        mode(m_main, m_publicBtn);
    } else if (name == "chatmode_friend") {
        mode(m_friends, m_friendBtn);
    } else if (name == "chatmode_family") {
        mode(m_family, m_familyBtn);
    } else if (name == "chatmode_talkback") {
        // Replying fills the box with the stored prefix and focuses it, without changing the
        // visible channel.
        SetEditNoNotify(m_replyPrefix.c_str());
        if (m_edit)
            m_edit->TakeFocus();
    }
}

// ---- Expression picks ----

void CChatSysMgr::OnExpressionButton()
{
    // Rebuilds first so that the picks reach the handler for the present state; without an
    // expression window in the layout there is no panel to show.
    CreatePopMenus();
    if (!m_panel)
        return;
    m_panel->MoveToCursor();
    m_panel->Show(true);
    m_panel->ShowCurrentPage();
}

void CChatSysMgr::AppendCodeToEdit(int index)
{
    std::string code;
    CChatHelper::GetExpressionCode(index, code);
    if (code.empty() || !m_edit)
        return;
    // The cut applies to the joined text, so in a nearly full box the end of the new code is what
    // gets lost.
    SetEditNoNotify(chat::CutGbk(m_edit->GetText() + code, kEditBytes).c_str());
    m_edit->TakeFocus();
}

void CChatSysMgr::OnExpressionPick(int index)
{
    AppendCodeToEdit(index);
}

// The index range selects the message: 100 and up, 50 to 99, or an ordinary expression code below
// 50.
void CChatSysMgr::OnExpressionPickRoom(int index)
{
    if (index >= 100) {
        CMsg msg(chat::kMsgKitty);
        // Only the last digit is sent: 123 gives 23, then 3.
        msg.Write<uint8_t>(static_cast<uint8_t>((index - 100) % 10));
        chat::Send(msg, 0);
    } else if (index >= 50) {
        CMsg msg(chat::kMsgMonkey);
        // Two bytes, the group from 1 and the item from 0: 73 gives group 3, item 3, and 99 gives
        // group 5, item 9.
        msg.Write<uint8_t>(static_cast<uint8_t>((index - 50) / 10 + 1)).Write<uint8_t>(static_cast<uint8_t>((index - 50) % 10));
        // Like the branch above, this goes out at once and leaves any typed text in the box alone.
        chat::Send(msg, 0);
    } else if (m_edit && !m_edit->GetText().empty()) {
        // With text in the box the code joins the line being typed; with an empty box it is sent
        // at once as a line of its own.
        AppendCodeToEdit(index);
    } else {
        std::string code;
        CChatHelper::GetExpressionCode(index, code);
        if (code.empty())
            return;
        CMsg msg(chat::kMsgLine);
        msg << code;
        chat::Send(msg, 0);
    }
}

// Has no special index ranges: an index without a code sends nothing, and the line goes out under
// the house's own message id.
void CChatSysMgr::OnExpressionPickHouse(int index)
{
    if (m_edit && !m_edit->GetText().empty()) {
        AppendCodeToEdit(index);
        return;
    }
    std::string code;
    CChatHelper::GetExpressionCode(index, code);
    if (code.empty())
        return;
    CMsg msg(chat::kMsgLineHouse);
    msg << code;
    chat::Send(msg, 0);
}

void CChatSysMgr::OnExpressionPickSpeaker(int index)
{
    // The dialog may have closed after the panel was bound to it, so the pointer is tested at each
    // pick.
    if (m_speakerDlg)
        m_speakerDlg->InsertExpression(index);
}

void CChatSysMgr::OnChatFrameHover(Ctl2D::ICtlInput* sender)
{
    // The wheel is on only while the frame itself is the sender; another sender, or null, turns it
    // off.
    if (m_frame)
        m_frame->EnableScrollWheel(sender == static_cast<Ctl2D::ICtlInput*>(m_frame));
}
