/*
 * Carries a pop-up dialog from its first frame to its end by counting finished effects. Show looks
 * up the main window by name, and MakeEffects prepares an opening and a closing effect for each
 * chosen kind but starts only the opening ones. Their ends arrive in OnEffectEnd, which compares
 * the summed progress with the number of kinds to decide when the dialog is open and when it is
 * closed. Close starts the prepared closing effects or sets the closed flag itself. Since the
 * window owns the effects and another screen may take the layer, the destructor and the generation
 * checks cover either side outliving the other.
 */
#include "dialog/DlgBase.h"

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/EditBoxList.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// Starts an effect at once from its first pass.
void StartNow(CEftBase* effect)
{
    effect->m_repeatCount = 0;
    effect->Start();
}

// Searches a sibling chain and, by recursion, everything below it. The wanted pointer is only
// compared and never followed, so it may belong to a control that has already been deleted.
bool InTree(const CCtlBase* node, const CCtlBase* wanted)
{
    for (; node; node = node->m_nextSibling) {
        if (node == wanted || InTree(node->m_firstChild, wanted))
            return true;
    }
    return false;
}

// Whether a control is still part of one of the UI manager's layers (and so still alive).
bool IsLiveControl(CQelUIMgr* ui, const CCtlBase* ctl)
{
    for (int layer = 0; layer < CQelUIMgr::kLayerCount; ++layer) {
        const CCtlBase* root = ui->GetLayer(layer);
        // The search starts at the root's first child, so the root is compared separately and its
        // own siblings are left out.
        if (root && (root == ctl || InTree(root->m_firstChild, ctl)))
            return true;
    }
    return false;
}
} // namespace

CDlgBase::CDlgBase()
{
    // MakeEffects uses only part of these records. For the fade, the duration serves both
    // directions, but the two alphas serve the closing alone, which runs from 1.0 down to 0.2; the
    // opening always goes from 0.0 to 1.0.
    m_fadeParam.interval = 20;
    m_fadeParam.startAlpha = 0.2f;
    m_fadeParam.endAlpha = 1.0f;
    m_fadeParam.startTime = 0;
    m_fadeParam.duration = 200;
    m_fadeParam.backward = false;
    m_fadeParam.repeatTimes = 1;

    m_rotateParam.interval = 20;
    m_rotateParam.centreX = 400.0f;
    m_rotateParam.centreY = 300.0f;
    m_rotateParam.axisX = 0.0f;
    m_rotateParam.axisY = 0.0f;
    m_rotateParam.axisZ = 1.0f;
    m_rotateParam.startAngle = 270.0f;
    m_rotateParam.endAngle = 360.0f;
    m_rotateParam.startTime = 0;
    m_rotateParam.duration = 200;
    m_rotateParam.backward = false;
    m_rotateParam.repeatTimes = 1;

    m_scaleParam.interval = 20;
    m_scaleParam.centreX = 400.0f;
    m_scaleParam.centreY = 300.0f;
    m_scaleParam.startRatioX = 0.5f;
    m_scaleParam.startRatioY = 0.5f;
    m_scaleParam.endRatioX = 1.0f;
    m_scaleParam.endRatioY = 1.0f;
    m_scaleParam.startTime = 0;
    m_scaleParam.duration = 200;
    m_scaleParam.backward = false;
    m_scaleParam.repeatTimes = 1;

    m_moveParam.interval = 50;
    m_moveParam.startTime = 0;
    m_moveParam.duration = 1000;
    m_moveParam.backward = false;
    m_moveParam.repeatTimes = 1;

    // A new dialog starts with the first edit box active and holding the keyboard.
    Ctl2D::ActivateFirstEditBox();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->PushDialog(this);
}

CDlgBase::~CDlgBase()
{
    Ctl2D::ActivateFirstEditBox();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->OnStateStep();
    // A window that outlives its dialog (closed while it was still opening, or kept in a layer)
    // must not run effects whose end handlers call the deleted dialog: its window deletes them.
    if (ui && m_pMainWnd && IsLiveControl(ui, m_pMainWnd)) {
        for (int slot = 0; slot < EFT_SLOT_COUNT; ++slot) {
            // Kinds that were not chosen have null slots.
            if (CEftBase* effect = GetEffect(slot))
                effect->Remove();
        }
    }
    m_pMainWnd = nullptr;
    if (ui) {
        ui->UnregisterCtl(kMainWindowName);
        // A dialog may close while a later one is still open: it takes only itself off the
        // dialog list, so Escape keeps reaching the dialog that is really on top.
        ui->RemoveDialog(this);
    }
}

void CDlgBase::NotifyUIMgr()
{
    // Nothing listens to this notification.
}

void CDlgBase::OnNetMsg(CMsg*)
{
}

void CDlgBase::SetSubVisible(bool&)
{
}

void CDlgBase::SetSubEnable(bool&)
{
}

void CDlgBase::OnEscape()
{
    if (!m_pDefaultCtl)
        return;
    // The conversion selects the ICtlInput base, whose address may differ from the control's own.
    // It must happen before the cast to an integer, because that integer reaches the handlers as
    // the sender.
    ICtlInput* input = m_pDefaultCtl;
    input->Raise(kOnClick, 0, reinterpret_cast<uintptr_t>(input), 0);
}

namespace {
uint32_t DialogScreenGeneration()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->GetDialogScreenGeneration() : 0;
}
} // namespace

void CDlgBase::Run()
{
    if (!m_bCreated) {
        // A changed generation shows that Create loaded a layout into the dialog layer: going from
        // 4 to 5 stores 5. If it stays at 4, m_screenGen remains 0 and the dialog never counts as
        // replaced.
        const uint32_t before = DialogScreenGeneration();
        Create();
        const uint32_t after = DialogScreenGeneration();
        if (after != before)
            m_screenGen = after;
        HideContents();
        Show();
        // Update starts with the next call of Run, not in the frame that builds the dialog.
        m_bCreated = 1;
        return;
    }
    Update();
}

bool CDlgBase::IsScreenReplaced() const
{
    return m_screenGen != 0 && DialogScreenGeneration() != m_screenGen;
}

bool CDlgBase::ScreenGone()
{
    // The window's closing question, or the next state's screens, take the dialog layer over an
    // open dialog: its controls and their effects are gone with it.
    if (!IsScreenReplaced())
        return false;
    m_bClosed = 1;
    return true;
}

void CDlgBase::ReleaseOwnDialogLayer()
{
    if (!IsScreenReplaced())
        ReleaseDialogLayer();
}


void CDlgBase::SetEffects(uint8_t fade, uint8_t scale, uint8_t rotation)
{
    m_bFade = fade;
    m_bScale = scale;
    m_bRotate = rotation;
}

CEftBase* CDlgBase::GetEffect(int slot) const
{
    switch (slot) {
    case EFT_OPEN_FADE: return m_pOpenFade;
    case EFT_CLOSE_FADE: return m_pCloseFade;
    case EFT_OPEN_ROTATE: return m_pOpenRotate;
    case EFT_CLOSE_ROTATE: return m_pCloseRotate;
    case EFT_OPEN_SCALE: return m_pOpenScale;
    case EFT_CLOSE_SCALE: return m_pCloseScale;
    case EFT_OPEN_MOVE: return m_pOpenMove;
    case EFT_CLOSE_MOVE: return m_pCloseMove;
    default: return nullptr;
    }
}

void CDlgBase::Show()
{
    // The open sound is the default, the rotation effect replaces it, a move effect sets it back,
    // and m_bAltSound overrides them all. The choice is kept, so Close plays the same sound.
    m_nSoundId = kSoundOpen;
    CQelUIMgr* ui = CQelUIMgr::Get();
    m_pMainWnd = ui ? ui->FindCtl(kMainWindowName) : nullptr;
    if (m_pMainWnd)
        MakeEffects();
    if (m_bAltSound)
        m_nSoundId = kSoundAlt;
    if (!m_bMute)
        PlayDlgSound(m_nSoundId);
}

void CDlgBase::MakeEffects()
{
    // The flags are added up as numbers, so each must be 0 or 1; a fade flag of 2 would expect
    // more ends than there are effects. The sum is also added to the present value, so this must
    // run only once per dialog.
    m_nKindsInUse = uint8_t(m_nKindsInUse + m_bFade + m_bRotate + m_bScale + m_bMove);
    // The window takes no input until the last opening effect ends. With no kind chosen it stays
    // enabled, since no end handler would come to enable it again.
    if (m_nKindsInUse != 0)
        m_pMainWnd->SetEnable(false);

    if (m_bFade) {
        SEftAlphaBlendParam open;
        open.target = m_pMainWnd;
        open.interval = 50;
        open.startAlpha = 0.0f;
        open.endAlpha = 1.0f;
        open.startTime = 0;
        open.duration = m_fadeParam.duration;
        open.backward = false;
        open.repeatTimes = 1;
        m_pOpenFade = new CEftAlphaBlend(open);
        StartNow(m_pOpenFade);
        // The closing effect is a copy with other end values, so it shares the target, interval
        // and duration. It is only prepared here and waits for StartCloseEffects.
        SEftAlphaBlendParam close = open;
        close.startAlpha = m_fadeParam.endAlpha;
        close.endAlpha = m_fadeParam.startAlpha;
        m_pCloseFade = new CEftAlphaBlend(close);
        m_pOpenFade->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
        m_pCloseFade->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
    }
    if (m_bRotate) {
        SEftCircumgyrateParam open;
        open.target = m_pMainWnd;
        open.interval = m_rotateParam.interval;
        open.centreX = m_rotateParam.centreX;
        open.centreY = m_rotateParam.centreY;
        open.axisX = 0.0f;
        open.axisY = 0.0f;
        open.axisZ = 1.0f;
        open.startAngle = m_rotateParam.startAngle;
        open.endAngle = 360.0f;
        open.startTime = 0;
        open.duration = m_rotateParam.duration;
        open.backward = false;
        open.repeatTimes = 1;
        m_pOpenRotate = new CEftCircumgyrate(open);
        m_pOpenRotate->Play();
        SEftCircumgyrateParam close = open;
        // With the default start of 270, the opening turns from 270 to 360 and the closing from 0
        // to 270 - 180 = 90. As 360 and 0 are the same position, the window does not jump when the
        // closing begins.
        close.startAngle = 0.0f;
        close.endAngle = m_rotateParam.startAngle - 180.0f;
        m_pCloseRotate = new CEftCircumgyrate(close);
        m_pOpenRotate->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
        m_pCloseRotate->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
        m_nSoundId = kSoundRotate;
    }
    if (m_bScale) {
        SEftScaleParam open;
        open.target = m_pMainWnd;
        open.interval = 50;
        open.centreX = m_scaleParam.centreX;
        open.centreY = m_scaleParam.centreY;
        open.startRatioX = m_scaleParam.startRatioX;
        open.startRatioY = m_scaleParam.startRatioY;
        open.endRatioX = 1.0f;
        open.endRatioY = 1.0f;
        open.startTime = 0;
        open.duration = m_scaleParam.duration;
        open.backward = false;
        open.repeatTimes = 1;
        m_pOpenScale = new CEftScale(open);
        StartNow(m_pOpenScale);
        SEftScaleParam close = open;
        // The ratios are swapped, so by default the window grows from 0.5 to 1.0 and shrinks from
        // 1.0 back to 0.5 around the same centre.
        close.startRatioX = m_scaleParam.endRatioX;
        close.startRatioY = m_scaleParam.endRatioY;
        close.endRatioX = m_scaleParam.startRatioX;
        close.endRatioY = m_scaleParam.startRatioY;
        m_pCloseScale = new CEftScale(close);
        m_pOpenScale->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
        m_pCloseScale->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
    }
    if (m_bMove) {
        // No dialog moves its window yet: the move runs from where the window stands to the
        // end point of the move record, which starts at that same place.
        SEftTransformParam move = m_moveParam;
        move.target = m_pMainWnd;
        move.interval = 50;
        move.startTime = 0;
        move.duration = 1000;
        move.backward = false;
        move.repeatTimes = 1;
        m_pOpenMove = new CEftTransform(move);
        StartNow(m_pOpenMove);
        m_pCloseMove = new CEftTransform(move);
        m_pOpenMove->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
        m_pCloseMove->EndList().Add(MakeDelegate(this, &CDlgBase::OnEffectEnd));
        m_nSoundId = kSoundOpen;
    }
}

void CDlgBase::OnEffectEnd(CEftBase* effect)
{
    // Null has to be turned away here, as it would match the empty slots of unused kinds in the
    // arrays below.
    if (!effect)
        return;
    // Both arrays must keep the order of m_aProgress: fade, rotation, scale, move.
    CEftBase* const opens[4] = {m_pOpenFade, m_pOpenRotate, m_pOpenScale, m_pOpenMove};
    CEftBase* const closes[4] = {m_pCloseFade, m_pCloseRotate, m_pCloseScale, m_pCloseMove};
    for (int kind = 0; kind < 4; ++kind) {
        // An opening end counts only at progress 0 and a closing end only at 1, so an effect that
        // reports its end twice is counted once.
        if ((effect == opens[kind] && m_aProgress[kind] == 0) || (effect == closes[kind] && m_aProgress[kind] == 1)) {
            ++m_aProgress[kind];
            break;
        }
    }
    // With fade and scale chosen there are two kinds: the opening ends bring the sum to 1 and then
    // 2, which opens the dialog, and the closing ends bring it to 3 and then 4, twice the kinds,
    // which closes it.
    int sum = m_aProgress[0] + m_aProgress[1] + m_aProgress[2] + m_aProgress[3];
    if (sum == m_nKindsInUse) {
        m_bOpened = 1;
        if (m_pMainWnd)
            m_pMainWnd->SetEnable(true);
        ShowContents();
    } else if (sum == 2 * m_nKindsInUse) {
        m_bClosed = 1;
    }
}

void CDlgBase::Close()
{
    // The closing effects need a finished opening, since their ends count only after progress 1. A
    // dialog closed while still opening, or without a window or effects, is therefore marked
    // closed at once.
    if (m_pMainWnd && m_nKindsInUse > 0 && m_bOpened) {
        m_pMainWnd->SetEnable(false);
        HideContents();
        StartCloseEffects();
    } else {
        m_bClosed = 1;
    }
    if (!m_bMute)
        PlayDlgSound(m_nSoundId);
}

void CDlgBase::StartCloseEffects()
{
    // The running test keeps a second Close from restarting an effect that is already under way.
    if (m_bFade && m_pCloseFade && !m_pCloseFade->IsRunning())
        StartNow(m_pCloseFade);
    if (m_bRotate && m_pCloseRotate && !m_pCloseRotate->IsRunning())
        m_pCloseRotate->Play();
    if (m_bScale && m_pCloseScale && !m_pCloseScale->IsRunning())
        StartNow(m_pCloseScale);
    if (m_bMove && m_pCloseMove && !m_pCloseMove->IsRunning())
        StartNow(m_pCloseMove);
}

void CDlgBase::OnBtnClose(int, ICtlInput*, int)
{
    Close();
}

void CDlgBase::PlayDlgSound(int soundId)
{
    // A dialog closed before it was shown has no sound yet.
    if (soundId < 0)
        return;
    // Without a sound manager the dialog simply stays silent.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(soundId, 0, false);
}

void DlgOnNetMsgNone(CMsg* msg)
{
    if (msg)
        (void)msg->GetID();
}
