#include "dialog/refine/RefineDlgHost.h"

#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"

CRefineDlgHost::CRefineDlgHost() = default;

CRefineDlgHost::~CRefineDlgHost()
{
    CloseAll();
}

void CRefineDlgHost::OpenCompose()
{
    if (!m_compose)
        m_compose = std::make_unique<CRefineExDlg>();
}

bool CRefineDlgHost::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return false;
    if (msg->GetID() == kMsgOpen) {
        const bool opened = !m_dialog;
        if (opened)
            m_dialog = std::make_unique<CRefineDlg>();
        // The compose dialog gives way to refining, also when a refine dialog was open already.
        m_compose.reset();
        return opened;
    }
    if (m_dialog)
        m_dialog->OnNetMsg(msg);
    if (m_compose)
        m_compose->OnNetMsg(msg);
    return false;
}

void CRefineDlgHost::Run()
{
    if (m_compose) {
        m_compose->Run();
        if (m_compose->IsClosed())
            m_compose.reset();
    }
    if (m_dialog) {
        m_dialog->Run();
        if (m_dialog->IsClosed()) {
            m_dialog.reset();
            OpenCompose();
        }
    }
}

void CRefineDlgHost::CloseAll()
{
    // The refine dialog first: the compose dialog's deletion asks for the own record.
    m_dialog.reset();
    m_compose.reset();
}
