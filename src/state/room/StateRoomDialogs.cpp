// The room's dialogs per frame: each open dialog runs once, a closed one is deleted, and a
// closing dialog may ask for the next (the wardrobe's item split, the refine's compose, the
// player information's follow-ups, the angel chain through the shared follow-up holder).
#include <iterator>
#include <utility>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "avatar/RoomAvatar.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/lobby/RainbowDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "dialog/songsel/MusicSelMaker.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/RoomNameEditDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/services/DlgNav.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;

namespace {
// The activity reminders' request flags the room takes up, in the order it looks at them.
constexpr int kRequestWardrobe = 3;
// These numbers are indexes into the reminder's m_requests array, which StepActivityDegree reads
// and clears.
constexpr int kRequestItemBag = 4;
constexpr int kRequestPetInfo = 5;
constexpr int kRequestCompose = 7;
constexpr int kRequestEvents = 2;

// While one of these is open, a pet adventure result waits.
const ERoomDialog kRiskWaitsFor[] = {
    RDLG_MUSIC_SELECT, RDLG_ROOM_NAME, RDLG_PET_INFO,   RDLG_RISK_RESULT, RDLG_OPTION,      RDLG_ITEM_BAG, RDLG_INVITE,
    RDLG_PLAYER_INFO,  RDLG_BABY,      RDLG_CHEER,      RDLG_MOVEUP_HELP, RDLG_MAIL,        RDLG_EXCHANGE_AWARD,
    RDLG_INTER_MOTION, RDLG_REFINE,    RDLG_COMPOSE,    RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_RAINBOW,
};

CDlgNav* FollowUp()
{
    return CDlgNav::Get();
}

// Gives null for a null dialog and for one that does not offer the requests interface, so callers
// test the result before asking for anything.
IRoomDialogRequests* Requests(IUIDialog* dialog)
{
    return dynamic_cast<IRoomDialogRequests*>(dialog);
}
} // namespace

// Opens a dialog that needs no data beyond its kind. The first switch turns away kinds that need
// data and lets a registered room maker go first; the second builds the rest itself. The result is
// false for a refused kind, otherwise whatever Open returns.
bool CStateRoom::Create(ERoomDialog kind)
{
    const SLobbyDialogMakers& lobby = LobbyLinks().dialogs;
    const char* className = RoomDialogRow(kind).className;
    IUIDialog* dialog = nullptr;
    const auto& plain = RoomLinks().dialogs.plain;
    switch (kind) {
    case RDLG_PLAYER_INFO:
    case RDLG_RISK_RESULT:
    case RDLG_COHABIT_INFO:
    case RDLG_ITEM_SPLIT:
        // These open with their own data (OpenPlayerInfo, the adventure result, the house text,
        // the wardrobe's split).
        return false;
    // These four skip the room makers and are built by the lobby's makers below, so a room maker
    // registered for one of them is not used.
    case RDLG_PET_INFO:
    case RDLG_OPTION:
    case RDLG_MAIL:
    case RDLG_ITEM_BAG: break;
    default:
        // A room maker stands in for a kind's class too (tests, tools).
        if (kind >= 0 && kind < RDLG_COUNT && plain[kind])
            return Open(kind, plain[kind]());
        break;
    }
    switch (kind) {
    case RDLG_PET_INFO: dialog = MakeLobbyDialog(lobby.petInfo, className); break;
    case RDLG_OPTION: dialog = MakeLobbyDialog(lobby.option, className); break;
    case RDLG_MAIL: dialog = MakeLobbyDialog(lobby.mail, className); break;
    case RDLG_ITEM_BAG: dialog = MakeLobbyDialog(lobby.itemBag, className); break;
    case RDLG_EVENT_INQUIRIES: dialog = new CEventInquiresDlg; break;
    case RDLG_ANGEL_ENTRY: {
        // The gate captures this room screen and reads the state at the moment the hub asks, not
        // when the hub opens. The hub must therefore not call it after the screen is gone.
        auto* hub = new CCarnieDlg;
        // The star agency waits while the room is blocked, and for a ready player who is not its owner.
        hub->SetStarAgencyGate([this] {
            // Tested first, so m_server7 gives the silent answer even to a ready player.
            if (m_server7)
                return CCarnieDlg::EStarAgencyGate::kSilent;
            const CRoomSession* room = CRoomSession::Get();
            CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
            // The notice needs the player's own record and the room; if either is absent the gate
            // answers kGo. The owner gets kGo even when ready, since localSeat equals hostSeat.
            if (own && own->m_roomReady && room && room->localSeat != room->hostSeat)
                return CCarnieDlg::EStarAgencyGate::kReadyNotice;
            return CCarnieDlg::EStarAgencyGate::kGo;
        });
        dialog = hub;
        break;
    }
    case RDLG_ANGEL_GIFT: dialog = new CAngelGiftDlg; break;
    case RDLG_WISH: dialog = new CWishDlg; break;
    case RDLG_ANGEL: dialog = new CAngelDlg; break;
    case RDLG_WISH_LIST: dialog = new CWishListDlg; break;
    case RDLG_WISH_GIFT_LIST: dialog = new CWishGiftListDlg; break;
    case RDLG_REFINE: dialog = new CRefineDlg; break;
    case RDLG_COMPOSE: dialog = new CRefineExDlg; break;
    case RDLG_RAINBOW: dialog = new CRainbowDlg; break;
    case RDLG_MUSIC_SELECT: {
        // The room's play style, special mode and keyboard setting choose the dialog's kind;
        // without a room the default choice is used.
        const CRoomSession* room = CRoomSession::Get();
        const SMusicSelChoice choice =
            room ? ChooseMusicSelDlg(room->playStyle, room->specialMode, room->keyboardPlay) : SMusicSelChoice{};
        dialog = MakeMusicSelDlg(choice.kind);
        break;
    }
    case RDLG_ROOM_NAME: dialog = new CRoomNameEditDlg; break;
    // A kind with neither a maker nor a case is logged, and Open is then called with null.
    default: LogMissingLobbyDialog(className); break;
    }
    return Open(kind, dialog);
}

// Create refuses this kind because it needs a name and a sex, so the player information opens
// here. A null name becomes an empty string.
bool CStateRoom::OpenPlayerInfo(const char* name, int sex)
{
    return Open(RDLG_PLAYER_INFO, MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg",
                                                  name ? name : "", sex));
}

// The handler arguments are not used here or in the next two handlers, which lets
// StepActivityDegree call them with zeros and null.
void CStateRoom::OpenPetInfoDlg(int, ICtlInput*, int)
{
    Create(RDLG_PET_INFO);
}

void CStateRoom::OpenItemDlg(int, ICtlInput*, int)
{
    Create(RDLG_ITEM_BAG);
}

void CStateRoom::OpenCabinetDlg(int, ICtlInput*, int)
{
    Create(RDLG_WARDROBE);
}

// Runs the open dialog of a kind once and tells whether it should now be retired. The caller gets
// the dialog that ran through the second argument, also when it stays open; null there means none
// was open. Retiring is left to the caller, who may still have requests to take from the closed
// dialog.
bool CStateRoom::RunClosed(ERoomDialog kind, IUIDialog** ran)
{
    IUIDialog* dialog = GetDialog(kind);
    if (ran)
        *ran = dialog;
    if (!dialog)
        return false;
    // Afterwards the slot is compared before IsClosed is asked, because a dialog replaced during
    // its own Run may no longer exist.
    dialog->Run();
    // Run may have replaced the dialog of its kind: only the one that ran is judged.
    return m_dialogs[kind] == dialog && dialog->IsClosed();
}

// For dialogs that leave nothing to collect when they close. With no dialog of the kind open it
// does nothing.
void CStateRoom::RunAndRetire(ERoomDialog kind)
{
    if (RunClosed(kind))
        Retire(kind);
}

void CStateRoom::RunWingsAndBangle()
{
    RunAndRetire(RDLG_WINGS);
    RunAndRetire(RDLG_BANGLE);
}

// Only stores the result: the count first, then five items. OpenPendingRisk shows it once no
// dialog is in the way. There is room for one result, so a second one arriving before that
// replaces the first.
void CStateRoom::SetPendingRisk(const int32_t values[6])
{
    std::copy(values, values + 6, m_riskValues);
    m_riskPending = 1;
}

// Meant to be called repeatedly: it returns while a dialog of the waiting list is open and keeps
// the result for a later call. The list includes the result dialog itself, so a new result does
// not replace one still on show.
void CStateRoom::OpenPendingRisk()
{
    if (!m_riskPending)
        return;
    for (ERoomDialog kind : kRiskWaitsFor)
        if (m_dialogs[kind])
            return;
    // The adventure result's count leads its five items.
    const int32_t items[5] = {m_riskValues[1], m_riskValues[2], m_riskValues[3], m_riskValues[4], m_riskValues[5]};
    // The flag is cleared whatever Open returns, so a result is offered once.
    Open(RDLG_RISK_RESULT, MakeLobbyDialog(LobbyLinks().dialogs.riskResult, "CRiskResultDlg", int(m_riskValues[0]), items));
    m_riskPending = 0;
}

// Takes up a request the activity reminder left in its flags. The overlay slot may hold another
// dialog, in which case the cast gives null and nothing is done.
void CStateRoom::StepActivityDegree()
{
    CStateMgr* mgr = CStateMgr::Get();
    auto* activity = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (!activity)
        return;
    // At most one request is served per call, looked at in this order: item bag, pet information,
    // compose, wardrobe, events. Each flag is cleared before its dialog is opened, so it is not
    // served twice.
    uint8_t* flags = activity->m_requests;
    bool handled = true;
    if (flags[kRequestItemBag]) {
        flags[kRequestItemBag] = 0;
        OpenItemDlg(0, nullptr, 0);
    } else if (flags[kRequestPetInfo]) {
        flags[kRequestPetInfo] = 0;
        OpenPetInfoDlg(0, nullptr, 0);
    } else if (flags[kRequestCompose]) {
        flags[kRequestCompose] = 0;
        Create(RDLG_COMPOSE);
    } else if (flags[kRequestWardrobe]) {
        flags[kRequestWardrobe] = 0;
        OpenCabinetDlg(0, nullptr, 0);
    } else if (flags[kRequestEvents]) {
        flags[kRequestEvents] = 0;
        // An open event dialog is retired first, so this request starts with a fresh one.
        Retire(RDLG_EVENT_INQUIRIES);
        Create(RDLG_EVENT_INQUIRIES);
    } else {
        handled = false;
    }
    // A served request also closes the reminder, so the dialog it asked for takes its place on the
    // screen.
    if (handled)
        activity->MarkClosed();
    // The state manager runs its dialogs itself each frame; the room takes a closed one away.
    if (activity->IsClosed())
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
}

// Takes the pet and baby expression icons off the playing seats; seats without an avatar are
// skipped. The dialog steps call it while their dialogs are open.
void CStateRoom::ClearSeatIcons()
{
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (m_seatActors[seat])
            m_seatActors[seat]->ClearPetExpressionIcons();
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (m_seatActors[seat])
            m_seatActors[seat]->ClearBabyExpressionIcons();
}

void CStateRoom::StepMusicSelect()
{
    // Stays null when no dialog was open, so the refresh below runs on every frame the dialog ran,
    // the closing one included.
    IUIDialog* ran = nullptr;
    if (RunClosed(RDLG_MUSIC_SELECT, &ran)) {
        // The pause on the music is lifted only when the dialog closes, not while it is open.
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PauseMusic(false);
        Retire(RDLG_MUSIC_SELECT);
    }
    if (!ran)
        return;
    RefreshSeatButtons();
    ClearSeatIcons();
}

// Buttons and icons are refreshed on each frame the dialog runs, while the open mark is cleared
// only on the frame it closes.
void CStateRoom::StepRoomName()
{
    IUIDialog* ran = nullptr;
    const bool closed = RunClosed(RDLG_ROOM_NAME, &ran);
    if (!ran)
        return;
    RefreshSeatButtons();
    if (closed) {
        Retire(RDLG_ROOM_NAME);
        m_roomNameOpen = 0;
    }
    ClearSeatIcons();
}

// Closing the refine dialog leads on to compose. A compose dialog that is already open is kept,
// not made again.
void CStateRoom::StepRefine()
{
    if (RunClosed(RDLG_REFINE)) {
        Retire(RDLG_REFINE);
        if (!m_dialogs[RDLG_COMPOSE])
            Create(RDLG_COMPOSE);
    }
}

// The two buttons act as a pair, exactly one being shown and enabled. Both properties change
// together so that the hidden button is disabled as well.
void CStateRoom::ShowMailButtons(bool unread)
{
    lobbyui::Show("NotesButtonFlash", unread);
    lobbyui::Enable("NotesButtonFlash", unread);
    lobbyui::Show("NotesButton", !unread);
    lobbyui::Enable("NotesButton", !unread);
}

// Does one of two jobs per call. Without an open mail dialog, or in special mode 3, it asks the
// server at intervals; otherwise it runs the dialog and works out the unread mark when it closes.
void CStateRoom::StepMail()
{
    IUIDialog* mail = m_dialogs[RDLG_MAIL];
    CRoomSession* room = CRoomSession::Get();
    if (!mail || (room && room->specialMode == 3)) {
        // A request goes out only when more than kMailPollMs has passed since the last one. The
        // local box is emptied with it, so headers from before the request do not linger.
        if (LocalNow() - m_mailCheckTime > kMailPollMs) {
            CMsg msg(6000);
            msg.Write(uint8_t(0));
            StateNetSend(msg, 1);
            m_mailCheckTime = LocalNow();
            if (CMailBox* box = CMailBox::Get())
                box->Clear();
        }
        return;
    }
    if (!RunClosed(RDLG_MAIL))
        return;
    // Counted anew from the box, since mail may have been read in the dialog. One header with read
    // equal to 0 is enough to set the mark; without a box it stays 0.
    m_unreadMail = 0;
    if (CMailBox* box = CMailBox::Get()) {
        CMailBox::Iterator it;
        for (CMailHeader* h = box->First(it); h; h = box->Next(it))
            if (h->read == 0) {
                m_unreadMail = 1;
                break;
            }
    }
    ShowMailButtons(m_unreadMail != 0);
    Retire(RDLG_MAIL);
}

void CStateRoom::StepWardrobe()
{
    IUIDialog* wardrobe = nullptr;
    if (!RunClosed(RDLG_WARDROBE, &wardrobe))
        return;
    // The split request must be taken while the closed wardrobe still exists, so Retire comes at
    // the very end. If no split maker is registered, that is logged and the wardrobe goes all the
    // same.
    SRoomSplitRequest split;
    IRoomDialogRequests* requests = Requests(wardrobe);
    if (requests && requests->TakeSplitRequest(&split)) {
        const auto& maker = RoomLinks().dialogs.itemSplit;
        if (maker)
            Open(RDLG_ITEM_SPLIT, maker(split));
        else
            LogMissingLobbyDialog(RoomDialogRow(RDLG_ITEM_SPLIT).className);
    }
    Retire(RDLG_WARDROBE);
}

// The way back from StepWardrobe: however the split ended, its closing opens a new wardrobe.
void CStateRoom::StepItemSplit()
{
    if (!RunClosed(RDLG_ITEM_SPLIT))
        return;
    // The split dialog goes first so that the wardrobe it reopens is the only one.
    Retire(RDLG_ITEM_SPLIT);
    Create(RDLG_WARDROBE);
}

// These dialogs only run and retire; unlike the small dialogs they cause no refresh of seat
// buttons or icons.
void CStateRoom::StepHouseDialogs()
{
    for (ERoomDialog kind : {RDLG_GET_PLANT, RDLG_WORM_GAME, RDLG_PLANT_GAME, RDLG_PLANT, RDLG_PLANT_DO, RDLG_PLANT_REWARD,
                             RDLG_MY_CHECKOUT, RDLG_OTHER_CHECKOUT, RDLG_COHABIT_INFO, RDLG_COHABIT_TASK, RDLG_BABY})
        RunAndRetire(kind);
}

void CStateRoom::StepSmallDialogs()
{
    for (ERoomDialog kind : {RDLG_PET_INFO, RDLG_RISK_RESULT, RDLG_OPTION, RDLG_ITEM_BAG, RDLG_INVITE, RDLG_CHEER}) {
        // Skipping empty kinds keeps the refresh below to frames in which one of these dialogs
        // ran, including the frame it closes.
        if (!m_dialogs[kind])
            continue;
        RunAndRetire(kind);
        RefreshSeatButtons();
        ClearSeatIcons();
    }
}

// Chat text is passed on while the dialog is open; the follow-up dialogs wait until it closes.
// Everything asked of the closed dialog has to be read before Retire.
void CStateRoom::StepPlayerInfo()
{
    IUIDialog* info = nullptr;
    const bool closed = RunClosed(RDLG_PLAYER_INFO, &info);
    if (!info)
        return;
    auto* lobbyInfo = dynamic_cast<ILobbyDialog*>(info);
    // The chat edit is looked for first, so the request is not taken from the dialog when there is
    // nowhere to put its text.
    if (lobbyInfo && lobbyui::Find("ChatEdit")) {
        const std::string chat = lobbyInfo->TakeChatRequest();
        if (!chat.empty())
            if (auto* edit = dynamic_cast<CCtlEdit*>(lobbyui::Find("ChatEdit")))
                if (CEditText* engine = edit->GetEngine())
                    engine->SetTextNoNotify(chat.c_str());
    }
    if (closed) {
        CDlgNav* followUp = FollowUp();
        // Zero stands for no follow-up and also covers a missing holder, so the holder is used
        // below only when it exists.
        const uint32_t number = followUp ? followUp->m_nextCode : 0;
        // Only these three codes are taken here, with the same meaning as in StepAngelChain's
        // table; any other code stays in the holder. The code is cleared before Create so that it
        // opens one dialog only.
        if (number == 11 || number == 12 || number == 14) {
            followUp->m_nextCode = 0;
            Create(number == 11 ? RDLG_CERTIFICATE : number == 12 ? RDLG_BANGLE_SHOW : RDLG_VIP);
        }
        IRoomDialogRequests* requests = Requests(info);
        if (requests && requests->TakeComposeRequest())
            Create(RDLG_COMPOSE);
        // Held as the room's own string, because the dialog is retired before the name is given to
        // the mail dialog.
        const std::string recipient = lobbyInfo ? lobbyInfo->GetMailRequest() : std::string();
        std::string houseText;
        // A mail request goes before a house request: with a recipient set, the house request is
        // not even asked for. Each of the three branches retires the dialog once.
        if (!recipient.empty()) {
            Retire(RDLG_PLAYER_INFO);
            if (Create(RDLG_MAIL))
                if (auto* mail = dynamic_cast<ILobbyDialog*>(m_dialogs[RDLG_MAIL]))
                    mail->SetRecipient(recipient.c_str());
        } else if (requests && requests->TakeHouseRequest(&houseText)) {
            Retire(RDLG_PLAYER_INFO);
            const auto& maker = RoomLinks().dialogs.cohabitInfo;
            if (maker)
                Open(RDLG_COHABIT_INFO, maker(houseText));
            else
                LogMissingLobbyDialog(RoomDialogRow(RDLG_COHABIT_INFO).className);
        } else {
            Retire(RDLG_PLAYER_INFO);
        }
    }
    RefreshSeatButtons();
    ClearSeatIcons();
}

// Only the move-up help clears the seat icons, and only on frames when it is open; the motion
// dialog just runs and retires.
void CStateRoom::StepMoveUpAndMotion()
{
    if (m_dialogs[RDLG_MOVEUP_HELP]) {
        RunAndRetire(RDLG_MOVEUP_HELP);
        ClearSeatIcons();
    }
    RunAndRetire(RDLG_INTER_MOTION);
}

// Runs the angel dialogs in the order of kChain and lets a closed one name its successor by code.
// A successor that stands later in kChain can run in the same pass; one that stands earlier waits
// for the next call.
void CStateRoom::StepAngelChain()
{
    // The room's dialog of each next-dialog code (1-14); all of them are offered here.
    static const ERoomDialog kByCode[] = {RDLG_WISH,        RDLG_ANGEL,          RDLG_ANGEL_GIFT,  RDLG_WISH_LIST,
                                          RDLG_WISH_GIFT_LIST, RDLG_COMPOSE,     RDLG_PIECES,      RDLG_TREASURE_HOUSE,
                                          RDLG_RIGHTS_GAME, RDLG_RAINBOW,        RDLG_CERTIFICATE, RDLG_BANGLE_SHOW,
                                          RDLG_LOVE_TREE,   RDLG_VIP};
    // Pairs each room dialog with its name in the shared chain, which FollowDlgChain needs to know
    // whose closing it handles.
    static const std::pair<ERoomDialog, EChainDlg> kChain[] = {
        {RDLG_ANGEL_ENTRY, CHAIN_HUB},       {RDLG_ANGEL_GIFT, CHAIN_ANGEL_GIFT}, {RDLG_WISH, CHAIN_WISH},
        {RDLG_ANGEL, CHAIN_ANGEL},           {RDLG_WISH_LIST, CHAIN_WISH_LIST},   {RDLG_WISH_GIFT_LIST, CHAIN_WISH_GIFT_LIST}};
    for (const auto& [kind, link] : kChain) {
        if (!RunClosed(kind))
            continue;
        // Retired before the chain is followed, so a successor of the same kind finds its slot
        // free and is not removed again.
        Retire(kind);
        FollowDlgChain(link, [this](int32_t code) {
            // Codes count from 1, so code 3 takes entry 2, the angel gift. Code 0, negative codes
            // and codes above 14 return false and open nothing.
            if (code < 1 || code > int32_t(std::size(kByCode)))
                return false;
            return Create(kByCode[code - 1]);
        });
    }
}
