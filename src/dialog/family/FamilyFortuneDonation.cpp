// The family bank's donation window: the amount typed, 7561 and its answer.
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/family/FamilyFortuneDlg.h"
#include "net/Msg.h"

namespace {
Ctl2D::CCtlEdit* AmountBox()
{
    return dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("Edit_HowMuch2ComeDown"));
}
} // namespace

// Each opening starts from an empty amount box and rereads the balance from the player data, so M
// coins gained or spent elsewhere show up here. Without player data the balance shown is 0.
void CFamilyFortuneDlg::OnDonateClick(int, Ctl2D::ICtlInput*, int)
{
    OpenSubWindow(FindDlgCtl("WinFamFortune"), FindDlgCtl("WinComeDown"));
    if (Ctl2D::CCtlEdit* box = AmountBox())
        if (Ctl2D::CEditText* engine = box->GetEngine())
            engine->SetTextNoNotify("");
    const CPlayerInfo* own = familydlg::Own();
    m_myMoney = own ? own->m_mCoins : 0;
    ShowMyMoney();
}

void CFamilyFortuneDlg::CloseDonationWindow()
{
    LeaveSubWindow(FindDlgCtl("WinFamFortune"), FindDlgCtl("WinComeDown"));
}

void CFamilyFortuneDlg::OnCancelDonate(int, Ctl2D::ICtlInput*, int)
{
    CloseDonationWindow();
}

void CFamilyFortuneDlg::OnConfirmDonate(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlEdit* box = AmountBox();
    // Long digit strings stop at the largest amount rather than wrapping to another one.
    m_donateAmount = familydlg::LeadingNumber(box ? box->GetText() : std::string());
    // A zero amount never reaches the server. The window stays open after the message, so the
    // player can type again.
    if (m_donateAmount == 0) {
        familydlg::ShowError("最少捐款1M币");
        return;
    }
    const CPlayerInfo* own = familydlg::Own();
    // The family id goes first, then the amount, with -1 standing in for the id when there is no
    // player data. The wait notice put up next stays until OnDonateAnswer takes it down.
    familydlg::Send(CMsg(kMsgDonate).Write(int32_t(own ? own->m_familyId : -1)).Write(m_donateAmount));
    familydlg::ShowWait();
}

void CFamilyFortuneDlg::OnDonateAnswer(CMsg& msg)
{
    // The wait notice goes before anything is read, so even a cut answer gives the dialog back to
    // the player.
    familydlg::CloseNoticeAndEnable();
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        familydlg::LogCut(kSource, "OnDonateAnswer", 1, 0);
        return;
    }
    switch (result) {
    case 0: {
        CloseDonationWindow();
        int32_t balance = 0;
        // A balance follows the result only on success; the refusal branches read nothing more.
        msg.Read(balance);
        if (msg.HasError()) {
            familydlg::LogCut(kSource, "OnDonateAnswer", 1, 0);
        } else {
            // The server sends the new balance itself, not the difference. It goes to the dialog
            // and to the player data, where the next OnDonateClick reads it.
            m_myMoney = balance;
            if (CPlayerInfo* own = familydlg::Own())
                own->m_mCoins = balance;
        }
        const CPlayerInfo* own = familydlg::Own();
        CMsg details(kMsgFamilyDetails);
        details << (own ? own->m_familyName : "");
        familydlg::Send(details);
        SendFamilyRequest(kMsgDonations);
        m_donationThanks = true;
        break;
    }
    case -1:
    case -2:
    case -3:
        familydlg::ShowError(result == -1 ? "数据库错误" : result == -2 ? "对不起，你拥有的M币不够" : "不是本家族成员或职能不符");
        CloseDonationWindow();
        break;
    default: break;
    }
}
