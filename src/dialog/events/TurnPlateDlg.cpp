/*
 * Advances the wheel one phase at a time from Update, with m_spinning and m_stopping as the state:
 * 0/0 waits, 1/0 spins, 1/1 slows down, 0/1 rests and then sets m_bClosed. Create stamps the first
 * wait, and the later phases share m_phaseTime. Without the wheel effect the phases and sounds
 * still run.
 */
#include "dialog/events/TurnPlateDlg.h"

#include "2DControl/effects/EftCircumgyrate.h"
#include "dialog/DlgControls.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace {
ILocalTime* Clock()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    return instance ? instance->GetLocalTime() : nullptr;
}

bool Elapsed(uint32_t* stamp, uint32_t interval)
{
    // Without a clock nothing ever counts as elapsed, so the wheel stays in its present phase.
    ILocalTime* clock = Clock();
    return clock && clock->IsElapsed(stamp, interval, true);
}
} // namespace

CTurnPlateDlg::~CTurnPlateDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CTurnPlateDlg::Create()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kPicFolder, 0);
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // The UI manager has no optional window of its own to hide here.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        m_cirwin = dynamic_cast<Ctl2D::CEftCircumgyrate*>(ui->FindEffect("Cirwin"));
    ILocalTime* clock = Clock();
    m_createTime = clock ? clock->GetTime() : 0;
}

void CTurnPlateDlg::Update()
{
    if (!m_spinning && !m_stopping) {
        if (!Elapsed(&m_createTime, kWaitMs))
            return;
        ILocalTime* clock = Clock();
        m_phaseTime = clock ? clock->GetTime() : 0;
        m_spinning = 1;
        if (m_cirwin) {
            m_cirwin->SetStart(kSpinPeriod, 0.0f);
            m_cirwin->Play();
        }
        PlaySound(kSoundSpin);
    } else if (m_spinning && !m_stopping) {
        if (!Elapsed(&m_phaseTime, kSpinMs))
            return;
        // m_spinning stays 1 beside it, which selects the slow-down branch next. Index 2 comes to
        // rest at 120 degrees, index 7 at 60.
        m_stopping = 1;
        if (m_cirwin)
            m_cirwin->EaseTo(kRestEaseMs, RestAngle(m_result));
    } else if (m_spinning) {
        if (!Elapsed(&m_phaseTime, kStopMs))
            return;
        // m_stopping stays 1, so the resting branch follows and the wheel cannot start again.
        m_spinning = 0;
        PlaySound(m_result == -1 ? kSoundNoPrize : kSoundWin);
    } else if (Elapsed(&m_phaseTime, kRestMs)) {
        m_bClosed = 1;
    }
}

void CTurnPlateDlg::PlaySound(int id)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(id, 0, false);
}
