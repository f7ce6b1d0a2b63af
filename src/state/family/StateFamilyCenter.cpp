// The family centre's life: picture folders, the frame step with its dialogs, the message
// dispatch and the dialogs' makers.
#include "state/family/StateFamilyCenter.h"

#include <algorithm>
#include <string>

#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/family/FamilyStatePics.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/FamilyDialogs.h"
#include "state/lobby/LobbyHooks.h"
#include "system/base/LogMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

// The links are built on the first call, and each later call returns the same object by reference,
// so what an owner assigns here is what the centre reads when it opens the dialog.
SFamilyCenterLinks& FamilyCenterLinks()
{
    static SFamilyCenterLinks links;
    return links;
}

namespace {
// The overlay's byte asking for the event inquiries.
constexpr int kOverlayEventsRequest = 2;
// The dialogs that messages reach, in their order.
constexpr CStateFamilyCenter::ESlot kForwardOrder[] = {
    CStateFamilyCenter::SLOT_REFINE,      CStateFamilyCenter::SLOT_COMPOSE,    CStateFamilyCenter::SLOT_EVENT_INQUIRIES,
    CStateFamilyCenter::SLOT_PLAYER_INFO, CStateFamilyCenter::SLOT_HOUSE_INFO, CStateFamilyCenter::SLOT_AWARD_EXCHANGE,
};
} // namespace

CStateFamilyCenter::CStateFamilyCenter()
    : m_invite([this](int next) {
          // The invitation's move has set the hall page and pass-through already.
          Leave(next, -1, false);
          // m_leaving is tested after Leave, so the fade and the empty notice start only when the
          // state really is on its way out to the cohabit house.
          if (m_leaving && next == kStateCohabitHouse)
              if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                  ui->StartFadeOut(kCohabitFadeMs);
                  ui->ShowNotice(0, 1, 0, 0);
                  if (IUINoticeDlg* notice = ui->GetNoticeDlg())
                      notice->SetNoticeText("");
              }
      })
{
}

CStateFamilyCenter::~CStateFamilyCenter()
{
    *m_alive = false;
    // The screen outlives the state until the next one loads its own, and effects still running
    // then would end into a state that has gone.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (int i = 0; i < kBoundEffectCount; ++i)
            if (Ctl2D::CEftBase* effect = ui->FindEffect(kBoundEffects[i]))
                effect->EndList().Remove(Ctl2D::MakeDelegate(this, &CStateFamilyCenter::OnEffectEnd));
    // The dialogs go here, in the body, while the other members still stand. Left to the implicit
    // destruction they would go after m_logged and m_alive, which are declared later and so
    // destroyed earlier.
    for (auto& dialog : m_dialogs)
        dialog.reset();
}

void CStateFamilyCenter::LoadPics()
{
    LoadFamilyStatePics(kFolder);
}

void CStateFamilyCenter::UnloadPics()
{
    UnloadFamilyStatePics(kFolder);
    // The dialogs go with the screen they were built on.
    for (auto& dialog : m_dialogs)
        dialog.reset();
}

void CStateFamilyCenter::GoBack()
{
    OnReturnToHall(0, nullptr, 0);
}

// The slot takes ownership: the dialog must come from new and must not already sit in a slot. The
// one held before is deleted, and nullptr just empties the slot.
void CStateFamilyCenter::SetDialog(ESlot slot, IUIDialog* dialog)
{
    m_dialogs[slot].reset(dialog);
}

void CStateFamilyCenter::LogOnce(const char* what)
{
    // m_logged holds strings, so this compares the text and not the pointer: the same name from
    // two places is logged once.
    if (std::find(m_logged.begin(), m_logged.end(), what) != m_logged.end())
        return;
    m_logged.emplace_back(what);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStateFamilyCenter", (std::string(what) + ": no maker in this client, nothing opens").c_str());
}

void CStateFamilyCenter::RunDialog(ESlot slot)
{
    if (auto& dialog = m_dialogs[slot]) {
        dialog->Run();
        // The slot is tested again because Run may have emptied it through this state; the
        // reference is to the slot, not to the dialog that ran.
        if (dialog && dialog->IsClosed())
            dialog.reset();
    }
}

void CStateFamilyCenter::OnPlayerInfoClosed()
{
    // Closing the player's card takes more than emptying its slot, so RunDialog does not serve it.
    // LogOnce goes along to report a dialog that has no maker.
    familycenter::ClosePlayerInfo(m_dialogs[SLOT_PLAYER_INFO],
                                  {m_dialogs[SLOT_COMPOSE], m_dialogs[SLOT_MAIL], m_dialogs[SLOT_HOUSE_INFO],
                                   [this](const char* className) { LogOnce(className); }});
}

// The card runs first. A dialog that its closing puts into the house, compose or mail slot
// therefore gets its first step in this same frame, since those slots run further down.
void CStateFamilyCenter::RunDialogs()
{
    if (auto& info = m_dialogs[SLOT_PLAYER_INFO]) {
        info->Run();
        if (m_dialogs[SLOT_PLAYER_INFO] && m_dialogs[SLOT_PLAYER_INFO]->IsClosed())
            OnPlayerInfoClosed();
    }
    RunDialog(SLOT_HOUSE_INFO);
    RunDialog(SLOT_EVENT_INQUIRIES);
    CStateMgr* mgr = CStateMgr::Get();
    // The cast yields null when the overlay slot is empty or holds a dialog of another type, and
    // then no request is looked for.
    auto* overlay = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (overlay && overlay->m_requests[kOverlayEventsRequest]) {
        // The request is cleared before the dialog opens, so one request opens the event inquiries
        // once and not again on the next frame.
        overlay->m_requests[kOverlayEventsRequest] = 0;
        OpenEventInquiries(0, nullptr, 0);
        overlay->MarkClosed();
    }
    familycenter::RunRefine(m_dialogs[SLOT_REFINE], m_dialogs[SLOT_COMPOSE]);
    for (ESlot slot : {SLOT_COMPOSE, SLOT_MAIL, SLOT_NICKNAME, SLOT_AWARD_EXCHANGE})
        RunDialog(slot);
}

void CStateFamilyCenter::Update()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    RunDialogs();
    UpdateMusicTitle();
    // Leaving is finished last, after this frame's dialogs and banner have run; nothing in the
    // step touches the state afterwards.
    if (m_leaveDone)
        FinishLeaving();
}

void CStateFamilyCenter::OnRefineRequested()
{
    familycenter::OpenRefine(m_dialogs[SLOT_REFINE], m_dialogs[SLOT_COMPOSE]);
}

// The centre's own handler comes first, then the forwarded dialogs, also for ids the switch does
// not know. Clear precedes each reader, so that what one has read does not carry over to the next.
void CStateFamilyCenter::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    // Mail is not in kForwardOrder, so its dialog gets this one message here and no other.
    case kMsgMailRead:
        if (m_dialogs[SLOT_MAIL])
            m_dialogs[SLOT_MAIL]->OnNetMsg(msg);
        break;
    case kMsgCreateFamily + 1: OnCreateFamilyAck(*msg); break;
    case kMsgSubmitCreate + 1: OnSubmitCreateAck(*msg); break;
    case kMsgLeaveFamily + 1: OnLeaveFamilyAck(*msg); break;
    case kMsgApplyJoin + 1: OnApplyJoinAck(*msg); break;
    case kMsgCheckName + 1: OnCheckNameAck(*msg); break;
    case kMsgCancelApply + 1: OnCancelApplyAck(*msg); break;
    case kMsgEnterRoom + 1: OnEnterRoomAck(*msg); break;
    // The lists' answers: the family data has them already; the list pages show them.
    case 7536:
    case 7538: FillFamilyList(); break;
    case 7528: OnSearchResultAck(); break;
    case 7540: OnTopFamilyAck(); break;
    case kMsgFamilyDetails + 1: OnFamilyDetailsAck(*msg); break;
    case kMsgApplicants + 1: OnApplicantsAck(); break;
    case kMsgMembers + 1: OnMembersAck(); break;
    case kMsgExpel + 1: OnExpelAck(*msg); break;
    case kMsgApplication + 1: OnApplicationAck(*msg); break;
    case kMsgSaveInfo + 1: OnSaveInfoAck(*msg); break;
    case kMsgManager + 1:
    case kMsgViceHead + 1: OnDutyAck(*msg); break;
    case kMsgTitle + 1: OnTitleAck(*msg); break;
    case kMsgTransferHead + 1: OnTransferHeadAck(*msg); break;
    case 13001:
    case 13002:
    case 13006:
    case 13056: m_invite.OnNetMsg(msg); break;
    case kMsgRefineOpen: OnRefineRequested(); break;
    default: break;
    }
    // Each slot is looked up as its turn comes, so a dialog that the handler above has just put
    // into one of these slots already receives this message.
    for (ESlot slot : kForwardOrder)
        if (m_dialogs[slot]) {
            msg->Clear();
            m_dialogs[slot]->OnNetMsg(msg);
        }
}
