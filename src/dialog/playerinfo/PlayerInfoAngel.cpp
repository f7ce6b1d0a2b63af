// The card's angel panel: the certification button (12202 and its answer 12203), the angel values
// (57010), and the angel card and its help window over the card.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

// Connects the click handlers of the angel controls. A layout may lack any of them; the others
// still work.
void CPlayerInformationDlg::SetUpAngelCard()
{
    using Ctl2D::MakeDelegate;
    if (auto* angel = dynamic_cast<Ctl2D::CCtlButton*>(Ctl("Angel")))
        angel->m_clickSoundOn = 0;
    // All five delegates are allocated here, before it is known which controls exist. Each is
    // either handed to its control or deleted in the loop, so none is left over.
    const std::pair<const char*, Ctl2D::CDelegate*> bindings[] = {
        {"Angel", MakeDelegate(this, &CPlayerInformationDlg::OnAngelClick)},
        {"PlayerAngelButton", MakeDelegate(this, &CPlayerInformationDlg::OnPlayerAngelOpen)},
        {"PlayerAngelClose", MakeDelegate(this, &CPlayerInformationDlg::OnPlayerAngelClose)},
        {"PlayerAngelHelp", MakeDelegate(this, &CPlayerInformationDlg::OnPlayerAngelHelp)},
        {"PlayerAngelInfoClose", MakeDelegate(this, &CPlayerInformationDlg::OnPlayerAngelInfoClose)},
    };
    for (const auto& [name, handler] : bindings) {
        if (Ctl2D::CCtlBase* control = Ctl(name))
            control->AddHandler(Ctl2D::kOnClick, handler);
        else
            delete handler;
    }
}

// Asks for the level after the player's own, not the shown player's: at level 3 the request
// carries 4.
void CPlayerInformationDlg::OnAngelClick(int, Ctl2D::ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    const uint8_t level = uint8_t(own->m_angelLevel + 1);
    CMsg request(kMsgAngelCertify);
    request.Write<uint8_t>(level);
    Send(request, 0);
    // The level asked for is stored with the badge manager, since OnAngelVerifyAck reads nothing
    // but a result from its answer.
    if (CAngelBadgeMgr* badges = CAngelBadgeMgr::Get())
        badges->SetRequestedLevel(level);
}

void CPlayerInformationDlg::OnPlayerAngelOpen(int, Ctl2D::ICtlInput*, int)
{
    // The first window is the one underneath, the second the one opened over it. The close handler
    // must name the same pair in the same order.
    OpenSubWindow(Ctl("WinPlayerInfo"), Ctl("PlayerAngelWin"));
}

void CPlayerInformationDlg::OnPlayerAngelClose(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(Ctl("WinPlayerInfo"), Ctl("PlayerAngelWin"));
}

void CPlayerInformationDlg::OnPlayerAngelHelp(int, Ctl2D::ICtlInput*, int)
{
    // The help opens over the angel window, so closing it leads back there and not to the card.
    OpenSubWindow(Ctl("PlayerAngelWin"), Ctl("PlayerAngelInfo"));
}

void CPlayerInformationDlg::OnPlayerAngelInfoClose(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(Ctl("PlayerAngelWin"), Ctl("PlayerAngelInfo"));
}

// A failed result is ignored without a log line, while a good result with missing values is
// logged.
void CPlayerInformationDlg::OnAngelInfoAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    int32_t love = 0, second = 0;
    // Both values are read before any label changes, so a short message cannot leave one new and
    // one old number on the panel.
    msg->Read(love).Read(second);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnAngelInfoAck", "angel values end early; dropped");
        return;
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%d/150", love);
    pinfo_ui::SetLabel(Ctl("AngelLove1"), text);
    pinfo_ui::SetLabel(Ctl("AngelLove2"), std::to_string(second));
}

void CPlayerInformationDlg::OnAngelVerifyAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    // Only result 1 brings up the notice; other results pass without a sign here.
    if (!msg->HasError() && result == 1)
        pinfo_ui::NoticeBox(1, "认证需要的TP不足");
}
