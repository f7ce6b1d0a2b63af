// The family shop's life: picture folders, the screen with its controls and bindings, the entry
// (goods copy, first page, the three family requests), the frame step with the event inquiries,
// and the message switch.
#include "state/family/StateFamilyShop.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/family/FamilyStatePics.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;

// One row per page, in page order: page p uses row p - 1, and the first row goes with m_goods[0].
// Kind labels are filled in with the slot number, and preview pictures count from 1, so the first
// row names LBFamCheckIn1 to LBFamCheckIn4. The last row has no preview: its preview names are
// null and its count is 0, so test previewBox before using it.
const CStateFamilyShop::SPage CStateFamilyShop::kPageTable[kPages] = {
    {"CBSignIn_InFS", 1, "FamilyShop\\SignIn_small\\check%d.png", "LBSignIn", "CBSignIn", "LBFamCheckIn%d", 4, "LBSnSignIn_%d"},
    {"CBMessageBoard_InFS", 201, "FamilyShop\\Message_small\\message%d.png", "LBMessageBoard", "CBMessageBoard", "LBFamBBS%d", 4,
     "LBSnMesBd_%d"},
    {"CBAffiche_InFS", 301, "FamilyShop\\Affiche_small\\affiche%d.png", "LBAffiche", "CBAffiche", "LBAffiche%d", 2, "LBSnAffiche_%d"},
    {"CBClock_InFS", 401, "FamilyShop\\Clock_small\\clock%d.png", "LBClock", "CBClock", "LBClock%d", 2, "LBSnClock_%d"},
    {"CBCashBox_InFS", 501, "FamilyShop\\CashBox_small\\bank%d.png", "LBCashBox", "CBCashBox", "LBFamFortune%d", 2,
     "LBSnCashBox_%d"},
    {"CBProp_InFS", 601, "FamilyShop\\Prop_small\\prop%d.png", nullptr, nullptr, nullptr, 0, "LBSnProp_%d"},
};

namespace {
// The overlay's byte asking for the event inquiries.
constexpr int kShopOverlayEventsRequest = 2;
// Controls looked up once (the numbered and per-page ones are looked up where they are used).
const char* const kShopScreenNames[] = {
    "WinFamilyShop", "WinPreview", "WinLeave", "WinPay", "WinSawPre", "WinFamMessage", "FamilyMailBG1", "shortcut",
    "leaveFamilyShopBn", "previewBn", "Go2FamCenter", "Go2MyFam", "sawPre", "cancelPay", "confirmPay", "payClose", "payment",
    "payment_list", "curpayment", "LB_Payment_Mine", "LB_Payment_Fams", "lblMyBill", "lblBank", "ItemName", "CurPrice",
    "M_count", "LabelSawPre_inPaySawPre", "MyMMoney", "FamilyMMoney", "cancelSendFM", "leaveSendFM", "confirmSendFM",
    "EditFMailAddress", "EditFMailTitle", "EditFMailText", "FamilyShop_scroll", "LabelPreSI_inSawPre", "LabelPreMes_inSawPre",
    "LabelPreAffiche_inSawPre", "LabelPreClock_inSawPre", "LabelPreCB_inSawPre", "familyfamily", "familyhouse", "familyrank",
    "familywedding", "lblTitle", "AvtShowPreview", "LBSignIn", "LBMessageBoard", "LBAffiche", "LBClock", "LBCashBox"};
const char* const kShopSlotNames[] = {"normal_%d", "namenormal_%d", "pricenormal_%d", "popularity_%d", "Intro_%d",
                                  "LabelGoodsNormal_%d", "LBOwn_%d", "LabelEffect_%d", "LabelSnOwnFor_%d", "avtnormal_%d",
                                  "buynormal_%d", "CBChoseElem_%d"};

// Without a control nothing can take the delegate over, so it is deleted here; callers may pass an
// untested lookup.
void BindShop(CCtlBase* c, int list, CDelegate* d)
{
    if (c)
        c->AddHandler(list, d);
    else
        delete d;
}
} // namespace

// The callback holds a bare this. m_invite is a member and goes with the state, but a copy of the
// callback kept elsewhere could outlast it.
CStateFamilyShop::CStateFamilyShop()
    : m_invite([this](int next) {
          // The invitation's move has set the hall page and pass-through already.
          Leave(next, -1, false);
      })
{
}

// Clears the flag behind m_alive before anything is taken down, then undoes the effect bindings
// made in BindControls. The delegates are built anew from the same object and method and cover the
// same six names, so another effect bound there needs its removal here.
CStateFamilyShop::~CStateFamilyShop()
{
    *m_alive = false;
    // The screen outlives the state until the next one loads its own: effects ending then must
    // not call a state that has gone.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (const char* const* names : {kComeEffects, kLeaveEffects})
            for (int i = 0; i < 3; ++i)
                if (CEftBase* effect = ui->FindEffect(names[i]))
                    effect->EndList().Remove(MakeDelegate(this, &CStateFamilyShop::OnEffectEnd));
    m_eventDlg.reset();
}

void CStateFamilyShop::LoadPics()
{
    LoadFamilyStatePics(kFolder);
}

// The event dialog goes together with the pictures. The destructor resets it as well, which does
// nothing if the pointer is already empty.
void CStateFamilyShop::UnloadPics()
{
    UnloadFamilyStatePics(kFolder);
    m_eventDlg.reset();
}

// Compares the whole text, so the control's name has to be part of it for two missing controls to
// be told apart. The list lasts as long as the state, and a text is noted even when there is no
// log to write it to.
void CStateFamilyShop::LogOnce(const std::string& what)
{
    if (std::find(m_logged.begin(), m_logged.end(), what) != m_logged.end())
        return;
    m_logged.push_back(what);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStateFamilyShop", what.c_str());
}

CCtlBase* CStateFamilyShop::Need(const char* name)
{
    if (CCtlBase* c = Find(name))
        return c;
    LogOnce(std::string("Can't find control: Name=") + name);
    return nullptr;
}

// LoadScreen must come before BindControls, which looks its controls up in the new screen. Without
// a UI manager nothing is loaded or bound. Goods, money and requests wait for Initialize.
void CStateFamilyShop::Load2DInterface()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    BindControls();
    SetStartStates();
}

void CStateFamilyShop::BindControls()
{
    // Missing fixed controls are reported in this one pass. After it plain Find is enough, since
    // BindShop passes over what isn't there.
    for (const char* name : kShopScreenNames)
        Need(name);
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (const char* const* names : {kComeEffects, kLeaveEffects})
        for (int i = 0; i < 3; ++i) {
            if (CEftBase* effect = ui ? ui->FindEffect(names[i]) : nullptr)
                effect->EndList().Add(MakeDelegate(this, &CStateFamilyShop::OnEffectEnd));
            else
                LogOnce(std::string("Can't find effect: Name=") + names[i]);
        }
    BindShop(Find("leaveFamilyShopBn"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnLeaveShop));
    BindShop(Find("previewBn"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnPreview));
    BindShop(Find("Go2FamCenter"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnFamilyCenter));
    BindShop(Find("Go2MyFam"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnMyFamily));
    BindShop(Find("sawPre"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnClosePreview));
    BindShop(Find("cancelPay"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnCancelPay));
    BindShop(Find("confirmPay"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBuy));
    BindShop(Find("payClose"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnPayClose));
    BindShop(Find("payment"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBtnPayment));
    // Bound to child clicks, because the choices are the children of this list; SetStartStates
    // gives them their captions.
    BindShop(Find("payment_list"), kOnChildClick, MakeDelegate(this, &CStateFamilyShop::OnPayKind));
    for (const char* close : {"cancelSendFM", "leaveSendFM"})
        BindShop(Find(close), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnCloseFamilyMail));
    BindShop(Find("confirmSendFM"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnSendFamilyMail));
    for (const SPage& page : kPageTable) {
        BindShop(Need(page.tab), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnTab));
        // The row without a preview holds null here, which must not reach Need: that method
        // appends the name to its log text.
        if (page.previewBox)
            BindShop(Need(page.previewBox), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnPreviewKind));
    }
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("FamilyShop_scroll")))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CStateFamilyShop::OnPageScroll));
    for (int n = 1; n <= kSlots; ++n) {
        for (const char* format : kShopSlotNames)
            Need(lobbyui::Format(format, n).c_str());
        // Each slot has one kind label per page: slot 2 has LBSnSignIn_2, LBSnMesBd_2 and so on to
        // LBSnProp_2.
        for (const SPage& page : kPageTable)
            Need(lobbyui::Format(page.kindLabel, n).c_str());
        BindShop(Find(lobbyui::Format("CBChoseElem_%d", n).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnChooseSlot));
        BindShop(Find(lobbyui::Format("buynormal_%d", n).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyShop::OnBuySlot));
        if (ui && !ui->FindEffect(lobbyui::Format("TransFormAttach_%d", n).c_str()))
            LogOnce(lobbyui::Format("Can't find effect: Name=TransFormAttach_%d", n));
    }
    // Runs from 1 up to and including previewCount. A count of 0 skips the row whose picture
    // pattern is null, so Format never sees it.
    for (const SPage& page : kPageTable)
        for (int i = 1; i <= page.previewCount; ++i)
            Need(lobbyui::Format(page.previewPictures, i).c_str());
    BindShop(Find("familyhouse"), kOnClick, MakeDelegate(this, &CStateFamilyShop::ShowPlacesMenu));
    BindShop(Find("familyrank"), kOnClick, MakeDelegate(this, &CStateFamilyShop::OpenEventInquiries));
    BindShop(Find("familywedding"), kOnClick, MakeDelegate(this, &CStateFamilyShop::ShowServicesMenu));
}

void CStateFamilyShop::SetStartStates()
{
    lobbyui::SetText(Find("leaveFamilyShopBn"), "返回");
    lobbyui::Enable(Find("previewBn"), false);
    lobbyui::Check(Find("payment"), false);
    // Row 0 means paying oneself and row 1 the family treasury. The window starts on the treasury:
    // curpayment gets the same caption as row 1, and two labels of the player's own payment are
    // hidden below.
    auto* rows = dynamic_cast<CCtlComboButton*>(Find("payment_list"));
    if (rows) {
        rows->SetActiveCount(2);
        if (CCtlButton* self = rows->GetChild(0))
            self->SetText("自己支付");
        if (CCtlButton* bank = rows->GetChild(1))
            bank->SetText("家族金库");
    }
    Show(Find("payment_list"), false);
    lobbyui::SetText(Find("curpayment"), "家族金库");
    Show(Find("LB_Payment_Mine"), false);
    Show(Find("lblMyBill"), false);
    // The player can't edit the address: Initialize writes the fixed text for the whole family
    // into it.
    lobbyui::Enable(Find("EditFMailAddress"), false);
    for (const SPage& page : kPageTable) {
        lobbyui::Check(Find(page.tab), false);
        if (page.previewBox) {
            lobbyui::Check(Find(page.previewBox), false);
            Show(Find(page.previewBox), false);
            lobbyui::Enable(Find(page.previewBox), false);
        }
    }
    HidePreviewPictures();
    // Slots start unticked, with their parts hidden. Initialize calls ShowGoods only for slots
    // that have goods, so the remaining ones keep this state.
    for (int n = 1; n <= kSlots; ++n) {
        lobbyui::Check(Find(lobbyui::Format("CBChoseElem_%d", n).c_str()), false);
        for (const char* hidden : {"normal_%d", "popularity_%d", "LabelGoodsNormal_%d", "LBOwn_%d", "LabelEffect_%d", "LabelSnOwnFor_%d"})
            Show(Find(lobbyui::Format(hidden, n).c_str()), false);
        for (const SPage& page : kPageTable)
            Show(Find(lobbyui::Format(page.kindLabel, n).c_str()), false);
    }
    lobbyui::SetText(Find("familyfamily"), "消息盒子");
    lobbyui::Enable(Find("familyfamily"), false);
    lobbyui::SetText(Find("familyhouse"), "娱乐场所");
    lobbyui::SetText(Find("familyrank"), "赛事查询");
    Show(Find("familyrank"), false);
    lobbyui::SetText(Find("familywedding"), "信息咨询");
    for (const char* modal : {"WinPay", "WinSawPre", "WinFamMessage", "FamilyMailBG1"})
        Show(Find(modal), false);
}

// Needs the loaded screen. The goods are read before the first page is filled and before the
// requests go out, so the answers find a list to work on. A goods file read only in part is logged
// and doesn't stop the entry.
void CStateFamilyShop::Initialize()
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_loginFlag = 0;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    lobbyui::SetText(Find("EditFMailAddress"), "家族全体成员");
    // The shop's own copy of the goods file: its states follow this shop's answers only.
    if (!ReadFamilyShopGoods(CFamilyData::kGoodsFile, m_goods))
        LogOnce("the goods file could not be read in whole: its pages show what was read");
    for (int p = 1; p <= kPages; ++p)
        lobbyui::Check(Find(kPageTable[p - 1].tab), p == 1);
    m_page = 1;
    SetStripRange(m_goods[0].size(), false);
    // Stops at the smaller of slots and goods: with 3 goods and more slots than that, i runs from
    // 0 to 2. Here i counts from 0, while the slot controls count from 1.
    for (int i = 0; i < kSlots && size_t(i) < m_goods[0].size(); ++i)
        ShowGoods(i, m_goods[0][size_t(i)], 1);
    for (const SPage& page : kPageTable)
        if (page.previewBox)
            lobbyui::Enable(Find(page.previewBox), false);
    SendFamilyRequests();
    for (const char* effect : kComeEffects)
        StartEffect(effect);
    const CPlayerInfo* own = familycenter::OwnPlayer();
    SetMyMoney(own ? own->m_mCoins : 0);
}

// Works on the player's own family, where the room's entry asks for the visited one. Without an
// own player the id goes out as -1 and the name empty. The screen is disabled after each of the
// first two sends, and nothing in this method enables it again.
void CStateFamilyShop::SendFamilyRequests()
{
    const CPlayerInfo* own = familycenter::OwnPlayer();
    CQelUIMgr* ui = CQelUIMgr::Get();
    CMsg states(kMsgGoodsStates);
    states.Write(int32_t(own ? own->m_familyId : -1));
    StateNetSend(states, 1);
    if (ui)
        ui->EnableScreen(false);
    StateNetSend(CMsg(kMsgOwnedGoods), 1);
    if (ui)
        ui->EnableScreen(false);
    CMsg details(kMsgFamilyDetails);
    details << (own ? own->m_familyName : "");
    StateNetSend(details, 1);
}

void CStateFamilyShop::StartEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}

// Changes the field and its label together; setting m_myMoney alone would leave the old sum on the
// screen.
void CStateFamilyShop::SetMyMoney(int32_t money)
{
    m_myMoney = money;
    lobbyui::SetText(Find("MyMMoney"), std::to_string(money));
}

// Works in three steps: the dialog, the overlay's request, then the leaving. The change of state
// comes last because it may end this object, and no member is touched after it.
void CStateFamilyShop::Update()
{
    if (m_eventDlg) {
        m_eventDlg->Run();
        // The pointer is tested again because Run may have led to its reset.
        if (m_eventDlg && m_eventDlg->IsClosed())
            m_eventDlg.reset();
    }
    CStateMgr* mgr = CStateMgr::Get();
    auto* overlay = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (overlay && overlay->m_requests[kShopOverlayEventsRequest]) {
        // Cleared before it is served, so one request opens the inquiries once and not again on
        // the next frame.
        overlay->m_requests[kShopOverlayEventsRequest] = 0;
        OpenEventInquiries(0, nullptr, 0);
        overlay->MarkClosed();
    }
    if (m_leaveDone) {
        m_leaveDone = false;
        if (mgr)
            mgr->ChangeSceneAndState(m_nextState);
    }
}

// Takes the same way out as the leave button, calling its handler with empty arguments.
void CStateFamilyShop::GoBack()
{
    OnLeaveShop(0, nullptr, 0);
}

void CStateFamilyShop::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgFamilyMailAck: OnFamilyMailAck(*msg); break;
    case kMsgFamilyDetailsAck: OnFamilyDetailsAck(*msg); break;
    case kMsgGoodsStatesAck: OnGoodsStatesAck(*msg); break;
    case kMsgOwnedGoodsAck: OnOwnedGoodsAck(*msg); break;
    case kMsgBuyAck: OnBuyAck(*msg); break;
    // These four IDs go to the invitation, which can end in Leave through the callback set in the
    // constructor.
    case 13001:
    case 13002:
    case 13006:
    case 13056: m_invite.OnNetMsg(msg); break;
    default:
        // An ID not listed above goes to the event dialog while there is one and is dropped
        // otherwise.
        if (m_eventDlg)
            m_eventDlg->OnNetMsg(msg);
        break;
    }
}
