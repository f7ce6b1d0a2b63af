#include "dialog/refine/RefineDlgHost.h"

#include "dialog/refine/RefineDlg.h"
#include "net/Msg.h"

CRefineDlgHost::CRefineDlgHost() = default;
CRefineDlgHost::~CRefineDlgHost() = default;

bool CRefineDlgHost::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return false;
    if (msg->GetID() == kMsgOpen && !m_dialog) {
        m_dialog = std::make_unique<CRefineDlg>();
        return true;
    }
    if (m_dialog)
        m_dialog->OnNetMsg(msg);
    return false;
}

void CRefineDlgHost::Run()
{
    if (!m_dialog)
        return;
    m_dialog->Run();
    if (m_dialog->IsClosed())
        m_dialog.reset();
}
