/*
 * Runs the dialog in which a player tests a partner team name and founds the team. The two buttons
 * read the edit field and hand the name to the team module; the outcome comes back later through
 * OnNetMsg, whose handlers take result and text from that module instead of reading the message.
 * Founding has one more step, a question answered by callback, so the name is kept in m_teamName
 * meanwhile.
 */
#include "dialog/partner/PartnerDlg.h"

#include <cstdio>

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "data/ChatFilter.h"
#include "data/player/PartnerTeamMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/partner/PartnerDlgSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

CPartnerDlg::CPartnerDlg()
{
    SetEffects(1, 1, 1);
    // The dialog's pictures are a folder of their own, loaded while it lives.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kFolder, 0);
}

CPartnerDlg::~CPartnerDlg()
{
    *m_alive = false;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kFolder);
    ReleaseDialogLayer();
}

void CPartnerDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    BindClick("check_name", MakeDelegate(this, &CPartnerDlg::OnBtnCheckName));
    BindClick("create_group", MakeDelegate(this, &CPartnerDlg::OnBtnCreate));
    BindClick("close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    ResetCurrentPackage();
}

std::string CPartnerDlg::EditText() const
{
    // A missing control, or one that is no edit field, reads as an empty name, so both buttons
    // then answer with the empty-name notice.
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("group_name"));
    return edit ? edit->GetText() : std::string();
}

bool CPartnerDlg::IsNameAllowed(const std::string& name)
{
    return name.find_first_of(kForbidden) == std::string::npos;
}

void CPartnerDlg::OnBtnCheckName(int, Ctl2D::ICtlInput*, int)
{
    const std::string text = EditText();
    if (text.empty()) {
        partnerdlg::Tell(partnerdlg::kEmptyName);
        return;
    }
    CChatFilter filter;
    std::string filtered;
    // The filtered text, not the typed one, is tested and sent, so the server's verdict is about
    // the name as the filter left it.
    filter.FilterText(filtered, text.c_str());
    if (!IsNameAllowed(filtered)) {
        partnerdlg::Tell(partnerdlg::kBadName);
        return;
    }
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->CheckTeamName(filtered.c_str());
}

void CPartnerDlg::OnBtnCreate(int, Ctl2D::ICtlInput*, int)
{
    // Only the empty name is refused here: the server judges the rest.
    m_teamName = EditText();
    if (m_teamName.empty()) {
        partnerdlg::Tell(partnerdlg::kEmptyName);
        return;
    }
    // The weak pointer does not keep the flag alive: once the dialog is gone lock() fails, and
    // while its destructor runs the flag already reads false. In both cases the callback leaves
    // `this` alone.
    std::weak_ptr<bool> alive = m_alive;
    partnerdlg::Ask(partnerdlg::Fill("队伍名称：%s\n\n确定要创建吗？", m_teamName), [this, alive](int answer) {
        if (auto live = alive.lock(); live && *live)
            OnCreateConfirm(answer);
    });
}

void CPartnerDlg::OnCreateConfirm(int answer)
{
    if (answer != partnerdlg::kAnswerOk)
        return;
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->CreateTeam(m_teamName.c_str());
}

void CPartnerDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case CPartnerTeamMgr::kMsgCreateTeamAck: OnCreateTeamAck(); break;
    case CPartnerTeamMgr::kMsgCheckNameAck: OnCheckNameAck(); break;
    default: break;
    }
}

void CPartnerDlg::OnCheckNameAck()
{
    const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    if (team && team->GetLastResult() != 0)
        partnerdlg::Tell(team->GetLastText());
    else
        partnerdlg::Tell("您所输入的队伍名称可以使用！");
}

void CPartnerDlg::OnCreateTeamAck()
{
    const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    // A refusal leaves the dialog open so that another name can be tried; success goes on to
    // Close().
    if (team && team->GetLastResult() != 0) {
        partnerdlg::Tell(team->GetLastText());
        return;
    }
    partnerdlg::Tell("搭档队伍创建成功！");
    Close();
}
