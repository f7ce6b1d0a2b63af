// The shared house's feature dialogs: the openers of its buttons and menus, every slot run in
// the frame's order with a closed one deleted, the chains (wardrobe and item split, player
// information's requests, refine to compose, the second mail's unread rule, the carnival hub and
// the wish pool), the television's replay and the waiting pet outing result.
#include <cstring>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/EditText.h"
#include "avatar/RoomAvatar.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/RainbowAnswer.h"
#include "state/StateMgr.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/HouseInterface.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/room/RoomDialogs.h"
#include "system/base/LogMgr.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace cohabitdialogs {

using H = CStateCohabitHouse;

// The slots that run, clear the expression icons and are deleted once closed, in the frame's
// order (rows 1-6, 9-12 and 14 of the table; the others have steps of their own).
constexpr H::EDialog kFirstPlain[] = {H::DLG_GARDEN_GAME, H::DLG_GARDEN_CHECKOUT, H::DLG_PLANT,  H::DLG_LINGQU,
                                      H::DLG_PLANT_DO,    H::DLG_HARVEST,         H::DLG_MAIL};
// Kept apart from kFirstPlain because RunSlots runs the wardrobe and the item split between the
// two lists.
constexpr H::EDialog kSecondPlain[] = {H::DLG_BABY, H::DLG_ITEM, H::DLG_RECORD_PLAYER, H::DLG_EXCHANGE_AWARD};
// The slots the pet outing result waits for (row 19; refine and compose are the host's).
constexpr H::EDialog kOutingWaitsFor[] = {
    H::DLG_CABINET,  H::DLG_RECORD_PLAYER, H::DLG_PET,          H::DLG_RISK_RESULT,    H::DLG_MAIL,
    H::DLG_TV,       H::DLG_ITEM,          H::DLG_SECOND_MAIL,  H::DLG_PLAYER_INFO,    H::DLG_EXCHANGE_AWARD,
    H::DLG_HOUSE_INFO, H::DLG_HOUSE_STYLE, H::DLG_BABY,         H::DLG_INTER_MOTION,   H::DLG_TREASURE_HOUSE,
    H::DLG_RIGHTS_GAME, H::DLG_LOVE_TREE,  H::DLG_RAINBOW};
// The slots that only run and are deleted once closed, after the second mail (rows 24-27, 33, 36).
constexpr H::EDialog kLastPlain[] = {H::DLG_TREASURE_HOUSE, H::DLG_RIGHTS_GAME, H::DLG_LOVE_TREE, H::DLG_RAINBOW};

// Warns that disbanding the house costs 1000 M coins and loses all items in it, says it can be
// restored within 1 day, and asks for confirmation. The figures are fixed text, not filled in from
// data.
constexpr const char* kDisbandQuestion =
    "解除爱的小屋需要花费1000M币，而且爱的小屋中的物品将全部消失，不过您可以在1天之内恢复爱的小屋，是否真的解散";
// Asks whether the disbanding should really be cancelled.
constexpr const char* kCancelDisbandQuestion = "确定取消解散";

CDlgNav* Nav()
{
    return CDlgNav::Get();
}

// The caller passes its own name because __LINE__ is expanded here and gives the same line for
// every refusal.
void LogRefused(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_INFORMATION, H::kSource, __LINE__, function, text);
}

// Only puts the question up; the answer arrives later through the callback that RunSlots hands to
// lobbyui::OnNoticeResult.
void Ask(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(3, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}

} // namespace cohabitdialogs

namespace chd = cohabitdialogs;

// ---- Slots ------------------------------------------------------------------------------------

void CStateCohabitHouse::SetDialog(EDialog slot, IUIDialog* dialog)
{
    // SetDialog owns the dialog from the call on, so one meant for a bad slot is deleted here and
    // the caller never has to clean up. A null dialog simply empties a valid slot.
    if (slot < 0 || slot >= DLG_COUNT) {
        delete dialog;
        return;
    }
    // The old dialog goes before the new one takes the slot, so that no dialog is lost.
    m_dialogs[slot].reset();
    m_dialogs[slot].reset(dialog);
}

// Replaces whatever the slot holds. The new dialog is built as an argument, so its constructor
// runs while the old one still exists; callers that need the old one gone first reset the slot
// themselves. Returns null when no dialog was made.
IUIDialog* CStateCohabitHouse::OpenSlot(EDialog slot)
{
    SetDialog(slot, MakeCohabitHouseDialog(slot));
    return GetDialog(slot);
}

bool CStateCohabitHouse::OpenIfClosed(EDialog slot)
{
    // A second click while the kind is open keeps the open one (it would be lost otherwise).
    if (m_dialogs[slot])
        return false;
    // False therefore means either that the kind was already open or that no dialog could be made.
    return OpenSlot(slot) != nullptr;
}

// Returns true only in the call that finds the dialog closed and deletes it, so callers can hang a
// follow-up step on the result and have it happen once. An empty slot gives false.
bool CStateCohabitHouse::RunSlot(EDialog slot, bool clearIcons)
{
    IUIDialog* dialog = m_dialogs[slot].get();
    if (!dialog)
        return false;
    dialog->Run();
    // Run may lead to code that empties or refills this slot, which deletes the dialog being run.
    // The old pointer is therefore only compared, and is used again only if the slot still holds
    // it.
    if (m_dialogs[slot].get() != dialog)
        return false;
    if (dialog->IsClosed()) {
        m_dialogs[slot].reset();
        return true;
    }
    if (clearIcons)
        ClearExpressionIcons();
    return false;
}

void CStateCohabitHouse::ClearExpressionIcons()
{
    // No expression bubble shows over a dialog.
    for (auto& resident : m_residents)
        if (resident) {
            resident->ClearPetExpressionIcons();
            resident->ClearBabyExpressionIcons();
        }
}

bool CStateCohabitHouse::OwnSeated() const
{
    // Without a session own becomes kNoResident. The range test comes before m_seated is read, so
    // a number that is not below kResidents counts as not seated and is never used as an index.
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const uint8_t own = house ? house->ownResident : CCohabitRoomSession::kNoResident;
    return own < kResidents && m_seated[own];
}

void CStateCohabitHouse::SetPendingOutingResult(const int32_t (&values)[6])
{
    // The values are copied, so the caller's array need not live on until the dialog opens. There
    // is room for one result: a second one that arrives before OpenPendingOutingResult has shown
    // the first overwrites it.
    std::memcpy(m_outingValues, values, sizeof m_outingValues);
    m_outingPending = 1;
}

// ---- Openers ----------------------------------------------------------------------------------

void CStateCohabitHouse::OpenMail() { OpenIfClosed(DLG_MAIL); }
void CStateCohabitHouse::OpenBabyInfo() { OpenIfClosed(DLG_BABY); }
void CStateCohabitHouse::OpenHousePlayer() { OpenIfClosed(DLG_RECORD_PLAYER); }
void CStateCohabitHouse::OpenHouseTv() { OpenIfClosed(DLG_TV); }
void CStateCohabitHouse::OpenHouseInfo() { OpenIfClosed(DLG_HOUSE_INFO); }
void CStateCohabitHouse::OpenHouseStyle() { OpenIfClosed(DLG_HOUSE_STYLE); }
void CStateCohabitHouse::OpenExchangeAward() { OpenIfClosed(DLG_EXCHANGE_AWARD); }
void CStateCohabitHouse::OpenCarnie() { OpenIfClosed(DLG_CARNIE); }
// Uses OpenSlot, so a click while this dialog is open replaces it with a fresh one, unlike the
// openers above.
void CStateCohabitHouse::OpenEventInquiries() { OpenSlot(DLG_EVENT_INQUIRIES); }

void CStateCohabitHouse::OpenWardrobe()
{
    // Tested only at opening; a wardrobe that is already open is not closed here when the resident
    // sits down.
    if (OwnSeated())
        return chd::LogRefused("CStateCohabitHouse::OpenWardrobe", "seated: the wardrobe stays closed");
    OpenIfClosed(DLG_CABINET);
}

void CStateCohabitHouse::OpenItemBag()
{
    if (OwnSeated())
        return chd::LogRefused("CStateCohabitHouse::OpenItemBag", "seated: the item bag stays closed");
    OpenIfClosed(DLG_ITEM);
}

void CStateCohabitHouse::OpenPetInfo()
{
    if (OwnSeated())
        return chd::LogRefused("CStateCohabitHouse::OpenPetInfo", "seated: the pet dialog stays closed");
    OpenIfClosed(DLG_PET);
}

void CStateCohabitHouse::OpenActiveDegree()
{
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    // This dialog lives in the state manager's overlay slot, not in m_dialogs, so RunSlots does
    // not run it. The slot is emptied first so that the manager lets go of the old dialog before
    // the new one is constructed.
    mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    mgr->SetDialog(CStateMgr::DLG_OVERLAY, new CActiveDegreeDlg);
}

void CStateCohabitHouse::OpenPlayerInfo(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // A player without a record still gets a dialog, with gender 1 as the fallback.
    const CPlayerInfo* record = players ? players->FindPlayer(name.c_str()) : nullptr;
    m_dialogs[DLG_PLAYER_INFO].reset();
    // Kept because RunPlayerInfo looks the player up by this name again when the dialog closes.
    m_popMenuName = name;
    SetDialog(DLG_PLAYER_INFO, MakeCohabitPlayerInfo(name, record ? record->m_gender : 1));
}

void CStateCohabitHouse::OpenMailTo(const std::string& name)
{
    m_dialogs[DLG_SECOND_MAIL].reset();
    IUIDialog* dialog = MakeCohabitHouseDialog(DLG_SECOND_MAIL);
    // The recipient is set before the slot takes the dialog, and so before its first Run. The cast
    // gives null for a null dialog, which then just leaves the slot empty.
    if (auto* mail = dynamic_cast<CMailDlg*>(dialog))
        mail->SetRecipient(name.c_str());
    SetDialog(DLG_SECOND_MAIL, dialog);
}

void CStateCohabitHouse::OpenCertificate()
{
    // The code is stored before OpenSlot so that it is already in place while the dialog is being
    // built.
    if (CDlgNav* nav = chd::Nav())
        nav->m_nextCode = NAV_CERTIFICATE;
    OpenSlot(DLG_CERTIFICATE);
}

void CStateCohabitHouse::OnRainbowData(CMsg& msg)
{
    // The answer is read before the slot is touched: when Read refuses the message, a rainbow
    // dialog that is open stays as it is.
    if (!rainbowanswer::Read(msg, houseui::LocalNow(), kSource, "CStateCohabitHouse::OnRainbowData"))
        return;
    m_dialogs[DLG_RAINBOW].reset();
    OpenSlot(DLG_RAINBOW);
}

namespace cohabitdialogs {
// The bar's buttons and what each opens.
const std::pair<const char*, void (H::*)()> kOpenerButtons[] = {
    {"mail", &H::OpenMail},           {"NotesButtonFlash", &H::OpenMail}, {"yigui", &H::OpenWardrobe},   {"daoju", &H::OpenItemBag},
    {"chongwu", &H::OpenPetInfo},     {"changpianji", &H::OpenHousePlayer}, {"dianshi", &H::OpenHouseTv},
    {"Visit", &H::OpenHouseInfo},     {"xiaowu", &H::OpenHouseStyle}, {"houserank", &H::OpenEventInquiries},
    {"housefamily", &H::OpenActiveDegree}};
} // namespace cohabitdialogs

void CStateCohabitHouse::BindOpeners()
{
    // Every button gets the same handler, and OnOpenerClick works out which one was clicked. Names
    // that the layout lacks are skipped.
    for (const auto& [name, open] : chd::kOpenerButtons)
        if (Ctl2D::CCtlBase* c = lobbyui::Find(name))
            c->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CStateCohabitHouse::OnOpenerClick));
}

void CStateCohabitHouse::OnOpenerClick(int, Ctl2D::ICtlInput* sender, int)
{
    if (!sender)
        return;
    // The controls are looked up again at each click, so no control pointers are kept. The first
    // match ends the search: a click on "yigui" fails the two mail rows, matches the third and
    // calls OpenWardrobe.
    for (const auto& [name, open] : chd::kOpenerButtons)
        if (Ctl2D::CCtlBase* c = lobbyui::Find(name); c && sender->GetCtl() == c)
            return (this->*open)();
}

// ---- The frame's slots ------------------------------------------------------------------------

void CStateCohabitHouse::RunWardrobe()
{
    // The wardrobe's split request opens the item split with the chosen item; the split's
    // closing brings the wardrobe back.
    if (IUIDialog* wardrobe = m_dialogs[DLG_CABINET].get()) {
        wardrobe->Run();
        if (m_dialogs[DLG_CABINET].get() == wardrobe && wardrobe->IsClosed()) {
            SRoomSplitRequest split;
            auto* requests = dynamic_cast<IRoomDialogRequests*>(wardrobe);
            // The request has to be copied out before the reset below, since requests points into
            // the wardrobe that the reset deletes.
            const bool asked = requests && requests->TakeSplitRequest(&split);
            m_dialogs[DLG_CABINET].reset();
            if (asked)
                SetDialog(DLG_ITEM_SPLIT, MakeCohabitItemSplit(split));
        } else if (m_dialogs[DLG_CABINET].get() == wardrobe) {
            ClearExpressionIcons();
        }
    }
    // A split opened just above already runs in this same call. Once it closes, the wardrobe is
    // built anew, whatever the split's outcome was.
    if (RunSlot(DLG_ITEM_SPLIT, false))
        OpenSlot(DLG_CABINET);
}

void CStateCohabitHouse::RunTelevision()
{
    IUIDialog* tv = m_dialogs[DLG_TV].get();
    if (!tv)
        return;
    tv->Run();
    if (m_dialogs[DLG_TV].get() != tv)
        return;
    if (!tv->IsClosed())
        return ClearExpressionIcons();
    std::string fileName;
    auto* requests = dynamic_cast<IHouseDialogRequests*>(tv);
    // The name is copied into a local string because the dialog is deleted before StartReplay uses
    // it.
    const bool chosen = requests && requests->TakeReplayName(&fileName);
    m_dialogs[DLG_TV].reset();
    if (chosen)
        StartReplay(fileName);
}

void CStateCohabitHouse::RunPlayerInfo()
{
    auto* info = m_dialogs[DLG_PLAYER_INFO].get();
    if (!info)
        return;
    info->Run();
    if (m_dialogs[DLG_PLAYER_INFO].get() != info)
        return;
    auto* player = dynamic_cast<CPlayerInformationDlg*>(info);
    // The Dialog button: the whisper prefix goes into the chat line.
    std::string chat;
    // Asked on every frame, before the closed test, so a chat request is served even while the
    // dialog stays open.
    if (player && player->GetChatRequest(chat) && !chat.empty())
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(lobbyui::Find("ChatEdit")))
            if (Ctl2D::CEditText* engine = edit->GetEngine())
                engine->SetTextNoNotify(chat.c_str());
    if (!info->IsClosed())
        return ClearExpressionIcons();
    // From here on the dialog is closed but not yet deleted; everything it was asked for must be
    // taken before one of the resets at the end.
    if (player && player->TakeComposeRequest())
        m_refine.OpenCompose();
    if (CDlgNav* nav = chd::Nav()) {
        const int32_t code = nav->m_nextCode;
        // Cleared before the player is looked up, so the code is used up even when the player is
        // unknown and cannot open a dialog on a later close.
        nav->m_nextCode = 0;
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        const bool known = players && players->FindPlayer(m_popMenuName.c_str());
        if (known && code == NAV_CERTIFICATE)
            OpenSlot(DLG_CERTIFICATE);
        else if (known && code == NAV_BRACELET)
            OpenSlot(DLG_BANGLE_SHOW);
        else if (known && code == NAV_VIP)
            OpenSlot(DLG_VIP);
    }
    std::string mailTo;
    // Only one follow-up is served, and mail goes first: with both requests set, the visit request
    // is never taken and goes with the dialog. Both strings are local copies because each reset
    // deletes player.
    if (player && player->GetMailRequest(mailTo) && !mailTo.empty()) {
        m_dialogs[DLG_PLAYER_INFO].reset();
        OpenMailTo(mailTo);
    } else if (player && player->TakeHouseVisitRequest()) {
        std::string name;
        player->GetVisitName(name);
        m_dialogs[DLG_PLAYER_INFO].reset();
        // RunSlots has already passed the house information slot in this frame, so the visit
        // dialog first runs in the next one. It also replaces house information that is open.
        SetDialog(DLG_HOUSE_INFO, MakeCohabitHouseVisit(name));
    } else {
        m_dialogs[DLG_PLAYER_INFO].reset();
    }
}

void CStateCohabitHouse::RunSecondMail()
{
    if (!RunSlot(DLG_SECOND_MAIL, false))
        return;
    const CMailBox* box = CMailBox::Get();
    const bool unread = box && box->AnyUnread();
    ShowMailMarker(unread);
    // Kept as the house has it: while unread mail remains, the mail button is hidden.
    if (unread) {
        // This makes a difference for a layout without "NotesButtonFlash", where ShowMailMarker
        // has just left the mail button shown.
        Ctl2D::CCtlBase* mail = lobbyui::Find("mail");
        lobbyui::Show(mail, false);
        lobbyui::Enable(mail, false);
    }
}

void CStateCohabitHouse::ShowMailMarker(bool unread)
{
    m_newMail = unread ? 1 : 0;
    // The new-mail button takes the mail button's place; a layout without it keeps the mail
    // button, so that the mail stays within reach.
    Ctl2D::CCtlBase* marker = lobbyui::Find("NotesButtonFlash");
    lobbyui::Show(marker, unread);
    lobbyui::Enable(marker, unread);
    // With unread mail and a marker, the marker shows and the mail button goes. With unread mail
    // but no marker, or with nothing unread, the mail button stays.
    const bool swapped = unread && marker;
    Ctl2D::CCtlBase* mail = lobbyui::Find("mail");
    lobbyui::Show(mail, !swapped);
    lobbyui::Enable(mail, !swapped);
}

bool CStateCohabitHouse::OpenChained(int32_t code)
{
    // The result tells the chain whether the code led anywhere. Slots are opened with OpenSlot, so
    // a dialog of that kind that is already open is replaced.
    switch (code) {
    case NAV_WISH: return OpenSlot(DLG_WISH) != nullptr;
    case NAV_ANGEL: return OpenSlot(DLG_ANGEL) != nullptr;
    case NAV_ANGEL_GIFT: return OpenSlot(DLG_ANGEL_GIFT) != nullptr;
    case NAV_WISH_LIST: return OpenSlot(DLG_WISH_LIST) != nullptr;
    case NAV_WISH_GIFT_LIST: return OpenSlot(DLG_WISH_GIFT_LIST) != nullptr;
    // Compose belongs to m_refine and has no slot here, so this case reports true without testing
    // whether it opened.
    case NAV_COMPOSE: m_refine.OpenCompose(); return true;
    case NAV_PIECES: return OpenSlot(DLG_PIECES) != nullptr;
    case NAV_TREASURE_HOUSE: return OpenSlot(DLG_TREASURE_HOUSE) != nullptr;
    case NAV_RIGHTS_GAME: return OpenSlot(DLG_RIGHTS_GAME) != nullptr;
    case NAV_CERTIFICATE: return OpenSlot(DLG_CERTIFICATE) != nullptr;
    case NAV_LOVE_TREE: return OpenSlot(DLG_LOVE_TREE) != nullptr;
    case NAV_VIP: return OpenSlot(DLG_VIP) != nullptr;
    default: return false; // the shared house offers no bracelet or rainbow from the hub
    }
}

void CStateCohabitHouse::RunEventDialogs()
{
    const DlgChainOpener open = [this](int32_t code) { return OpenChained(code); };
    const std::pair<EDialog, EChainDlg> chained[] = {
        {DLG_CARNIE, CHAIN_HUB}, {DLG_ANGEL_GIFT, CHAIN_ANGEL_GIFT}, {DLG_WISH, CHAIN_WISH}, {DLG_ANGEL, CHAIN_ANGEL}};
    // The hub runs first, so a dialog it leads to can run in the same frame: if the chain asks for
    // NAV_WISH, the loop reaches DLG_WISH two steps later. One opened in a slot that RunSlots has
    // already passed, such as DLG_LOVE_TREE, waits for the next frame.
    for (const auto& [slot, link] : chained)
        if (RunSlot(slot, false))
            FollowDlgChain(link, open);
    RunSlot(DLG_CERTIFICATE, false);
    RunSlot(DLG_BANGLE_SHOW, false);
    RunSlot(DLG_VIP, false);
    if (RunSlot(DLG_WISH_LIST, false))
        FollowDlgChain(CHAIN_WISH_LIST, open);
    if (RunSlot(DLG_WISH_GIFT_LIST, false))
        FollowDlgChain(CHAIN_WISH_GIFT_LIST, open);
    RunSlot(DLG_PIECES, false);
}

void CStateCohabitHouse::OpenPendingOutingResult()
{
    if (!m_outingPending)
        return;
    // The list includes DLG_RISK_RESULT itself, so a result still on screen is not replaced. On
    // each early return the flag stays set and the next frame tries again.
    for (EDialog slot : chd::kOutingWaitsFor)
        if (m_dialogs[slot])
            return;
    if (m_refine.IsAnyOpen())
        return;
    SetDialog(DLG_RISK_RESULT, MakeCohabitOutingResult(m_outingValues));
    m_outingPending = 0;
}

void CStateCohabitHouse::PlacePlates()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // An open UI dialog stops only the hover update; the plates go on following the heads. When no
    // head position is available, the plate keeps its last place.
    const bool modal = ui && ui->IsDialogOpen();
    for (int i = 0; i < kResidents; ++i) {
        CRoomAvatar* resident = m_residents[size_t(i)].get();
        if (!resident)
            continue;
        int32_t x = 0, y = 0;
        if (m_plates[i].panel && resident->GetHeadScreenPosition(&x, &y)) {
            m_plates[i].panel->m_x = float(x + kPlateLeft);
            m_plates[i].panel->m_y = float(y + kPlateTop);
        }
        if (!modal)
            resident->UpdateMouseHover();
    }
}

void CStateCohabitHouse::RunSlots()
{
    // RunSlot must stay on the left of the &&: it has to run for every slot, and the test for the
    // mail slot only picks the one with a follow-up.
    for (EDialog slot : chd::kFirstPlain)
        if (RunSlot(slot) && slot == DLG_MAIL) {
            // The mail read in the dialog may have been the last unread one.
            const CMailBox* box = CMailBox::Get();
            ShowMailMarker(box && box->AnyUnread());
        }
    RunWardrobe();
    for (EDialog slot : chd::kSecondPlain)
        RunSlot(slot);
    RunSlot(DLG_TASK);
    RunTelevision();
    // The pet dialog, then the outing result like it (run, deleted once closed).
    RunSlot(DLG_PET);
    RunSlot(DLG_RISK_RESULT);
    if (IUIDialog* info = m_dialogs[DLG_HOUSE_INFO].get()) {
        info->Run();
        if (m_dialogs[DLG_HOUSE_INFO].get() == info && !info->IsClosed()) {
            ClearExpressionIcons();
        } else if (m_dialogs[DLG_HOUSE_INFO].get() == info) {
            auto* requests = dynamic_cast<ICohabitHouseInfoRequests*>(info);
            // The answer to the notice may come after this state is gone. The callback therefore
            // holds a weak_ptr to m_alive and does nothing once that has expired; the cancel flag
            // picks which of the two confirm methods gets the code.
            auto answer = [this, alive = std::weak_ptr<int>(m_alive)](bool cancel) {
                return [this, alive, cancel](int code) {
                    if (!alive.expired())
                        cancel ? OnCancelDisbandConfirmed(code) : OnDisbandConfirmed(code);
                };
            };
            // Requests are taken before the reset below deletes the dialog. At most one question
            // is asked, with disbanding ahead of cancelling it.
            if (requests && requests->TakeDisbandRequest()) {
                chd::Ask(chd::kDisbandQuestion);
                lobbyui::OnNoticeResult(answer(false));
            } else if (requests && requests->TakeCancelDisbandRequest()) {
                chd::Ask(chd::kCancelDisbandQuestion);
                lobbyui::OnNoticeResult(answer(true));
            }
            m_dialogs[DLG_HOUSE_INFO].reset();
        }
    }
    RunSlot(DLG_HOUSE_STYLE, false);
    // Comes after the pet, mail and house slots, so a result can open in the frame that closes the
    // last of them. Player information and the second mail run later, so their closing lets it
    // open one frame on.
    OpenPendingOutingResult();
    PlacePlates();
    RunPlayerInfo();
    // Follows RunPlayerInfo, so a compose dialog requested there gets its first run in this frame.
    m_refine.Run();
    for (EDialog slot : chd::kLastPlain)
        RunSlot(slot, false);
    RunSecondMail();
    RunEventDialogs();
}

void CStateCohabitHouse::DeleteLeavingSlots()
{
    // Empties only the slots named here, plus the refine and compose dialogs; the others keep
    // their dialogs. Resetting a slot that is already empty does nothing.
    for (EDialog slot : {DLG_CERTIFICATE, DLG_BANGLE_SHOW, DLG_VIP, DLG_PLAYER_INFO, DLG_SECOND_MAIL})
        m_dialogs[slot].reset();
    m_refine.CloseAll();
    for (EDialog slot : {DLG_TREASURE_HOUSE, DLG_RIGHTS_GAME, DLG_LOVE_TREE, DLG_RAINBOW})
        m_dialogs[slot].reset();
}
