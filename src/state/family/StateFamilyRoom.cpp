// The family room's life: picture folders, the frame step with its dialogs, Escape, the message
// dispatch and the order messages reach the open dialogs.
#include "state/family/StateFamilyRoom.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "dialog/login/SuperCallDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/FamilyDialogs.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

// Runs the family room's dialogs and passes network messages to them. Each dialog lives in a slot
// of m_dialogs: openers fill a slot, Update runs the slots once a frame through RunDialogs, and a
// dialog that reports itself closed is deleted there. OnNetMsg first serves the room's own
// handlers and the dialogs tied to certain messages, then offers the same message to the dialogs
// in kRoomForwardOrder. A finished leave is carried out at the end of Update, after the dialogs
// have run.
SFamilyRoomLinks& FamilyRoomLinks()
{
    static SFamilyRoomLinks links;
    return links;
}

namespace {
// The overlay's byte asking for the event inquiries.
constexpr int kRoomOverlayEventsRequest = 2;
// The dialogs that every message reaches, in their order.
constexpr CStateFamilyRoom::ESlot kRoomForwardOrder[] = {
    CStateFamilyRoom::SLOT_REFINE, CStateFamilyRoom::SLOT_COMPOSE, CStateFamilyRoom::SLOT_EVENT_INQUIRIES,
    CStateFamilyRoom::SLOT_PLAYER_INFO, CStateFamilyRoom::SLOT_HOUSE_INFO};
// The room's picture folders (the dialogs of its objects use the first five).
constexpr const char* kRoomFolders[] = {"MessageBoardDlg\\", "CheckInDlg\\", "FamilyFortuneDlg\\", "AfficheAmend\\",
                                        "BadgeExchange\\", "FamilyRoom\\"};
// Kept apart from the list above because UnloadPics may release it only after the super-call
// dialog is gone.
constexpr const char* kRoomSuperCallFolder = "SuperCallDlg\\";
} // namespace

CStateFamilyRoom::CStateFamilyRoom()
    : m_invite([this](int next) {
          // The invitation's move has set the hall page and pass-through already.
          Leave(next, -1, false, -1);
      })
{
}

// The alive flag falls first, so that whatever checks it during the rest of the teardown already
// finds the state gone. The dialogs are deleted in the body, while the other members still exist.
CStateFamilyRoom::~CStateFamilyRoom()
{
    *m_alive = false;
    // The screen outlives the state until the next one loads its own: effects ending then would
    // call a deleted state.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (int i = 0; i < kBoundEffectCount; ++i)
            if (Ctl2D::CEftBase* effect = ui->FindEffect(kBoundEffects[i]))
                effect->EndList().Remove(Ctl2D::MakeDelegate(this, &CStateFamilyRoom::OnEffectEnd));
    for (auto& dialog : m_dialogs)
        dialog.reset();
}

void CStateFamilyRoom::LoadPics()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        for (const char* folder : kRoomFolders)
            pics->LoadPics(folder, 0);
        pics->LoadPics(kRoomSuperCallFolder, 0);
    }
}

// The chat lets go of its controls before anything is unloaded. The third dialog is dropped only
// if it really is the super-call dialog; another one in that place is left alone.
void CStateFamilyRoom::UnloadPics()
{
    if (LobbyLinks().chat.detachControls)
        LobbyLinks().chat.detachControls();
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (pics)
        for (const char* folder : {"FamilyRoom\\", "MessageBoardDlg\\", "CheckInDlg\\", "FamilyFortuneDlg\\", "AfficheAmend\\",
                                   "BadgeExchange\\"})
            pics->UnloadPics(folder);
    if (CStateMgr* mgr = CStateMgr::Get())
        if (dynamic_cast<CSuperCallDlg*>(mgr->GetDialog(CStateMgr::DLG_THIRD)))
            mgr->SetDialog(CStateMgr::DLG_THIRD, nullptr);
    if (pics)
        pics->UnloadPics(kRoomSuperCallFolder);
    // The dialogs go with the screen they were built on.
    for (auto& dialog : m_dialogs)
        dialog.reset();
}

// Closes the five dialogs of the room's objects and then takes the ordinary way back. Close does
// not empty the slots; that happens when they are next run or reset.
void CStateFamilyRoom::GoBack()
{
    for (ESlot slot : {SLOT_BOARD, SLOT_CHECK_IN, SLOT_FORTUNE, SLOT_AFFICHE, SLOT_BADGE})
        if (m_dialogs[slot])
            m_dialogs[slot]->Close();
    OnReturnToHall(0, nullptr, 0);
}

// The slot takes ownership of the dialog and deletes the one it held; null just empties it.
void CStateFamilyRoom::SetDialog(ESlot slot, IUIDialog* dialog)
{
    m_dialogs[slot].reset(dialog);
}

void CStateFamilyRoom::LogOnce(const char* what)
{
    // The entries are strings, so names are compared by their text and not by their address.
    if (std::find(m_logged.begin(), m_logged.end(), what) != m_logged.end())
        return;
    m_logged.emplace_back(what);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStateFamilyRoom", (std::string(what) + ": no maker in this client, nothing opens").c_str());
}

// Without a maker the slot keeps what it has. With one, the new dialog is built before the old one
// is deleted.
void CStateFamilyRoom::OpenLinked(ESlot slot, const std::function<IUIDialog*()>& maker, const char* className)
{
    if (!maker) {
        LogOnce(className);
        return;
    }
    m_dialogs[slot].reset(maker());
}

void CStateFamilyRoom::RunDialog(ESlot slot)
{
    if (auto& dialog = m_dialogs[slot]) {
        dialog->Run();
        // Run may empty the slot through a callback, so the pointer is tested again before
        // IsClosed.
        if (dialog && dialog->IsClosed())
            dialog.reset();
    }
}

void CStateFamilyRoom::OnPlayerInfoClosed()
{
    familycenter::ClosePlayerInfo(m_dialogs[SLOT_PLAYER_INFO],
                                  {m_dialogs[SLOT_COMPOSE], m_dialogs[SLOT_MAIL], m_dialogs[SLOT_HOUSE_INFO],
                                   [this](const char* className) { LogOnce(className); }});
}

// Dialogs with nothing to do at their end go through RunDialog; the others are written out because
// closing them has a consequence.
void CStateFamilyRoom::RunDialogs()
{
    RunDialog(SLOT_BOARD);
    RunDialog(SLOT_CHECK_IN);
    RunDialog(SLOT_EVENT_INQUIRIES);
    CStateMgr* mgr = CStateMgr::Get();
    auto* overlay = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (overlay && overlay->m_requests[kRoomOverlayEventsRequest]) {
        // The request is cleared before it is served, so it opens the inquiries once and not on
        // each frame.
        overlay->m_requests[kRoomOverlayEventsRequest] = 0;
        OpenEventInquiries(0, nullptr, 0);
        overlay->MarkClosed();
    }
    if (auto& fortune = m_dialogs[SLOT_FORTUNE]) {
        fortune->Run();
        if (m_dialogs[SLOT_FORTUNE] && m_dialogs[SLOT_FORTUNE]->IsClosed()) {
            m_dialogs[SLOT_FORTUNE].reset();
            // Redrawn once the fortune dialog is gone.
            ShowOwnFigures();
        }
    }
    RunDialog(SLOT_AFFICHE);
    if (auto& badge = m_dialogs[SLOT_BADGE]) {
        badge->Run();
        if (m_dialogs[SLOT_BADGE] && m_dialogs[SLOT_BADGE]->IsClosed()) {
            m_dialogs[SLOT_BADGE].reset();
            lobbyui::Check(lobbyui::Find("BadgeExchange"), false);
        }
    }
    if (auto& info = m_dialogs[SLOT_PLAYER_INFO]) {
        info->Run();
        if (auto* card = dynamic_cast<ILobbyDialog*>(m_dialogs[SLOT_PLAYER_INFO].get())) {
            // Taken before the test for closing, so a whisper asked for in the same frame as the
            // close still reaches the chat edit.
            const std::string whisper = card->TakeChatRequest();
            if (!whisper.empty())
                if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(lobbyui::Find("ChatEdit")))
                    edit->SetText(whisper.c_str());
        }
        if (m_dialogs[SLOT_PLAYER_INFO] && m_dialogs[SLOT_PLAYER_INFO]->IsClosed())
            OnPlayerInfoClosed();
    }
    RunDialog(SLOT_HOUSE_INFO);
    familycenter::RunRefine(m_dialogs[SLOT_REFINE], m_dialogs[SLOT_COMPOSE]);
    RunDialog(SLOT_COMPOSE);
    RunDialog(SLOT_MAIL);
}

void CStateFamilyRoom::Update()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    if (LobbyLinks().chat.update)
        LobbyLinks().chat.update();
    RunDialogs();
    // Comes after RunDialogs, so a leave completed by a dialog takes effect in the same frame.
    if (m_leaveDone) {
        m_leaveDone = false;
        if (CStateMgr* mgr = CStateMgr::Get()) {
            if (m_changeBgScene)
                mgr->ChangeSceneAndState(m_nextState);
            else
                mgr->ChangeState(m_nextState);
        }
    }
}

// A false return means that result holds nothing usable and the caller should stop there.
bool CStateFamilyRoom::ReadResult(CMsg& msg, const char* handler, int32_t& result)
{
    msg.Read(result);
    if (!msg.HasError())
        return true;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, handler, "an answer without its result code changes nothing");
    return false;
}

void CStateFamilyRoom::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    // Clear precedes each delivery because several receivers read the same message in turn.
    auto to = [this, msg](ESlot slot) {
        if (m_dialogs[slot]) {
            msg->Clear();
            m_dialogs[slot]->OnNetMsg(msg);
        }
    };
    switch (msg->GetID()) {
    case kMsgClock + 1: OnClockTextAck(*msg); break;
    case kMsgMailRead: to(SLOT_MAIL); break;
    case 7534: OnAfficheChangeAck(*msg); break;
    // Two dialogs may have read this message already, hence the further Clear before the room
    // reads it itself.
    case kMsgFamilyDetails + 1:
        to(SLOT_FORTUNE);
        to(SLOT_CHECK_IN);
        msg->Clear();
        OnFamilyInfoAck(*msg);
        break;
    case 7554:
    case 7556: to(SLOT_CHECK_IN); break;
    case 7558:
    case 7560:
    case 7562: to(SLOT_FORTUNE); break;
    case 7572:
    case 7576:
    case 7578:
    case 7580:
    case 7582: to(SLOT_BOARD); break;
    case kMsgRoomMembers + 1: OnRoomMembersAck(); break;
    case kMsgGoodsStates + 1: OnDisposalListAck(*msg); break;
    case kMsgSaveDisposal + 1: OnDisposalSaveAck(*msg); break;
    case kMsgNotice + 1: OnAfficheTextAck(*msg); break;
    case 7598:
    case 7602: to(SLOT_BADGE); break;
    case 13001:
    case 13002:
    case 13006:
    case 13056: m_invite.OnNetMsg(msg); break;
    case kMsgRefineOpen: familycenter::OpenRefine(m_dialogs[SLOT_REFINE], m_dialogs[SLOT_COMPOSE]); break;
    default: break;
    }
    // Runs even for messages handled above. No slot stands both in the switch and in this order,
    // so no dialog is handed a message twice.
    for (ESlot slot : kRoomForwardOrder)
        to(slot);
}
