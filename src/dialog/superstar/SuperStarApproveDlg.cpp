/*
 * Builds the satisfaction purchase dialog from its layout and turns the checked offer into one
 * purchase message. OnItemCheck keeps m_chosen in step with the boxes. OnAccept only asks the
 * question; its answer runs through OnAcceptAnswer to OnAcceptConfirmed, which sends m_chosen as
 * it stands at that moment, not as it stood when the question was put.
 */
#include "dialog/superstar/SuperStarApproveDlg.h"

#include <memory>

#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/superstar/SuperStarCompany.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "system/files/Package.h"

CSuperStarApproveDlg::~CSuperStarApproveDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CSuperStarApproveDlg::SetDefaultEffects()
{
    SetEffects(1, 1, 1);
}

void CSuperStarApproveDlg::CreateControls()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using Ctl2D::MakeDelegate;
    BindClick("Btn_ApproveClose", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("Btn_ApproveAccept", MakeDelegate(this, &CSuperStarApproveDlg::OnAccept));
    for (int i = 0; i < kOffers; ++i)
        m_boxes[i] = dynamic_cast<Ctl2D::CCtl3StateButton*>(
            BindClick(lobbyui::Format("Chk_Item_%d", i).c_str(), MakeDelegate(this, &CSuperStarApproveDlg::OnItemCheck)));
    // Matches the initial m_chosen of 0, so accepting without touching a box buys the first offer.
    if (m_boxes[0])
        m_boxes[0]->SetCheck(true);
}

void CSuperStarApproveDlg::OnItemCheck(int, Ctl2D::ICtlInput* sender, int)
{
    // The box's own click has toggled it: the clicked box ends checked whatever it was.
    for (int i = 0; i < kOffers; ++i) {
        if (!m_boxes[i])
            continue;
        // Sender and box are compared through their common base CCtlBase. A sender that is none of
        // the boxes leaves m_chosen as it was.
        const bool clicked = sender && dynamic_cast<Ctl2D::CCtlBase*>(sender) == m_boxes[i];
        m_boxes[i]->SetCheck(clicked);
        if (clicked)
            m_chosen = uint32_t(i);
    }
}

void CSuperStarApproveDlg::OnAccept(int, Ctl2D::ICtlInput*, int)
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CompanyRecord* company = holder ? holder->GetCompany() : nullptr;
    lobbyui::Notice(6, lobbyui::Format(kAsk, company ? company->satisfaction : 0));
    // The question may outlive the dialog.
    std::weak_ptr<bool> alive = m_alive;
    // The weak pointer expires with m_alive when the dialog is destroyed, so a late answer is
    // dropped before this is used.
    lobbyui::OnNoticeResult([this, alive](int answer) {
        if (!alive.expired())
            OnAcceptAnswer(answer);
    });
}

void CSuperStarApproveDlg::OnAcceptAnswer(int answer)
{
    if (answer == 3)
        OnAcceptConfirmed();
}

void CSuperStarApproveDlg::OnAcceptConfirmed()
{
    // Straight out: nothing waits for the answer, which the agency screen reads.
    CMsg msg(kMsgBuy);
    // The offer goes out as one byte, its index from 0 to kOffers - 1.
    msg.Write(uint8_t(m_chosen));
    StateNetSend(msg, 0);
}
