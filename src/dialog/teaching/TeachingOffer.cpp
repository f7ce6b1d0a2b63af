/*
 * Adapts the lesson dialog to the offer interface by forwarding calls to the dialog it owns, and
 * registers a maker through which server selection creates it.
 */
#include "dialog/teaching/TeachingOffer.h"

#include <new>

#include "dialog/teaching/TeachingDlg.h"

CTeachingOffer::CTeachingOffer() : m_dlg(std::make_unique<CTeachingDlg>()) {}

// Defaulted here because deleting the dialog needs its full type, which the header just declares.
CTeachingOffer::~CTeachingOffer() = default;

void CTeachingOffer::Run()
{
    m_dlg->Run();
}

bool CTeachingOffer::IsClosed() const
{
    return m_dlg->IsClosed();
}

void CTeachingOffer::OnNetMsg(CMsg* msg)
{
    m_dlg->OnNetMsg(msg);
}

int CTeachingOffer::GetOutcome() const
{
    return m_dlg->GetResult();
}

void InstallTeachingOffer()
{
    FirstLoginMakers().teaching = []() -> ITeachingOffer* { return new (std::nothrow) CTeachingOffer(); };
}

void RemoveTeachingOffer()
{
    FirstLoginMakers().teaching = nullptr;
}
