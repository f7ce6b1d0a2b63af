#include "dialog/garden/LingquDlg.h"

#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/GardenDlgUi.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "system/base/RuntimeRand.h"

namespace lingqudlg {

constexpr int kSendFlag = 1;
constexpr int32_t kRange = 1000;

void ShowNumber(Ctl2D::CCtlBase* control, int32_t value)
{
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(control))
        number->SetSignedNumber(value);
}

} // namespace lingqudlg

CLingquDlg::CLingquDlg(uint32_t amount) : m_amount(amount) {}

CLingquDlg::~CLingquDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CLingquDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(gardenui::LayoutPath(gardenui::InMyHouse(), kLayoutFile).c_str());
    m_pHua = FindDlgCtl("hua");
    m_pBai = FindDlgCtl("bai");
    m_pClose = FindDlgCtl("close");
    m_pLingqu = FindDlgCtl("lingqu");
    m_pHua1 = FindDlgCtl("hua1");
    m_pHqian = FindDlgCtl("hqian");
    coupledlg::Bind(m_pClose, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CLingquDlg::OnDecline));
    coupledlg::Bind(m_pLingqu, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CLingquDlg::OnReceive));
    ShowCtl(m_pClose, false);
    EnableCtl(m_pClose, false);
    EnableCtl(m_pLingqu, false);
    ShowCtl(m_pHua1, false);
    coupledlg::SetText(m_pHqian, std::to_string(int32_t(m_amount)));
    ShowCtl(m_pHqian, false);
    m_start = coupledlg::Now();
}

void CLingquDlg::Update()
{
    RuntimeSrand(coupledlg::Now());
    if (m_done)
        return;
    if (coupledlg::Elapsed(&m_start, kStartDelayMs) && !m_rolling) {
        m_rolling = 1;
        m_rollTime = coupledlg::Now();
    }
    if (!m_rolling)
        return;
    CSoundMgr* sound = CSoundMgr::Get();
    // The roll's sound starts with the roll, once.
    if (m_steps == 0 && !m_rollSoundStarted) {
        m_rollSoundStarted = true;
        if (sound)
            sound->PlayAmbientLoop(kSoundRoll);
    }
    if (coupledlg::Elapsed(&m_rollTime, kStepMs)) {
        lingqudlg::ShowNumber(m_pBai, RuntimeRand() % lingqudlg::kRange);
        ++m_steps;
    }
    if (m_steps == kSteps) {
        Finish();
        if (sound)
            sound->PlayEffect(kSoundStop, 0, false);
    }
    if (m_steps == kSteps - 1 && sound)
        sound->StopAmbient();
}

void CLingquDlg::Finish()
{
    ShowCtl(m_pHua, false);
    ShowCtl(m_pHua1, true);
    ShowCtl(m_pHqian, true);
    EnableCtl(m_pLingqu, true);
    lingqudlg::ShowNumber(m_pBai, int32_t(m_amount));
    m_done = 1;
}

void CLingquDlg::Take(uint8_t take)
{
    CMsg msg(kMsgTake);
    msg.Write(take).Write(gardenui::HomeByte());
    coupledlg::Send(msg, lingqudlg::kSendFlag);
    Close();
}

void CLingquDlg::OnReceive(int, Ctl2D::ICtlInput*, int) { Take(1); }

void CLingquDlg::OnDecline(int, Ctl2D::ICtlInput*, int) { Take(0); }
