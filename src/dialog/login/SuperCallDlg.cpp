/*
 * Shows a call message in its own screen, coloured by team, and moves it sideways step by step.
 * Create fills the controls, then takes the start position, effect position and slide step from
 * PlacementFor, which depends on the current state. Slide moves the window and the effect position
 * by the same step, so they stay together. The particle effect plays only when the super flag is
 * 1.
 */
#include "dialog/login/SuperCallDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "dialog/DlgControls.h"
#include "state/StateMgr.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr int kStateGameplay = 10;
constexpr int kStateShop = 14;
constexpr int kHallChoiceShop = 4;
constexpr uint8_t kNotePadLeft = 0;
} // namespace

// Out-of-range input is folded into range: a team other than 1 becomes 0 and a style above 2
// becomes 2. Null title gives an empty one.
CSuperCallDlg::CSuperCallDlg(uint8_t team, uint8_t style, const char* title, const char* text, int font, int superFlag)
    : m_team(team == 1 ? 1 : 0), m_style(style > 2 ? 2 : style), m_title(title ? title : ""), m_font(font),
      m_superFlag(superFlag)
{
    CopyTextCut(m_text, sizeof(m_text), text);
}

CSuperCallDlg::~CSuperCallDlg()
{
    m_effect.Stop();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseSuperCallScreen();
}

// The first matching case wins. The window is moved only on the axes whose flag is true; on the
// others it keeps the layout's position. Placements that start at x 790 slide left by 7, the
// others slide right by 5.
CSuperCallDlg::SPlacement CSuperCallDlg::PlacementFor(int state, int hallChoice, uint8_t notePadPos)
{
    // With the note pad elsewhere, the gameplay state falls through to the last placement.
    if (state == kStateGameplay && notePadPos == kNotePadLeft)
        return {true, false, 790, 0, 340, 80, -7};
    if ((state == CStateMgr::kStateCommunityHall && hallChoice == kHallChoiceShop) || state == kStateShop)
        return {true, true, 790, 415, 340, -30, -7};
    if (state == 23 || state == 24 || state == 25)
        return {false, true, 0, 39, -270, 140, 5};
    return {false, false, 0, 0, -270, 60, 5};
}

void CSuperCallDlg::Create()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    SetCurrentPackage("Datas\\UI.bin");
    if (ui)
        ui->OpenSuperCallScreen(kLayout);
    m_bClosed = 0;
    m_window = FindDlgCtl("SuperCallDlg");
    // The effect may be missing, with no UI manager or no such name, so StartFade checks it.
    m_fade = ui ? ui->FindEffect("AlphaTran") : nullptr;
    CCtlBase* closeRed = BindClick("CloseRed", MakeDelegate(this, &CSuperCallDlg::OnClose));
    CCtlBase* closeBlue = BindClick("CloseBlue", MakeDelegate(this, &CSuperCallDlg::OnClose));
    // Both buttons start hidden; the one of the message's team is shown further down.
    ShowCtl(closeRed, false);
    ShowCtl(closeBlue, false);
    auto* title = dynamic_cast<CCtlLabel*>(FindDlgCtl("MessageTitle"));
    if (title) {
        title->SetText(m_title);
        title->SetTextMode(5);
        title->SetTextColor(m_team == 1 ? kBlueTitle : kRedTitle);
    }
    // All twelve background pictures are hidden first, so that only the one picked below remains
    // visible.
    for (int n = 1; n <= 6; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "CallBack%d", n);
        ShowCtl(FindDlgCtl(name), false);
        std::snprintf(name, sizeof(name), "SuperCallBack%d", n);
        ShowCtl(FindDlgCtl(name), false);
    }
    char shown[32];
    // The super flag picks the name family and GetPictureNumber the number: picture 3 is
    // SuperCallBack3 with the flag at 1, otherwise CallBack3.
    std::snprintf(shown, sizeof(shown), m_superFlag == 1 ? "SuperCallBack%d" : "CallBack%d", GetPictureNumber());
    ShowCtl(FindDlgCtl(shown), true);
    auto* list = dynamic_cast<CCtlTextList*>(FindDlgCtl(m_team == 1 ? "MessageListBlue" : "MessageListRed"));
    if (list) {
        list->SetEnable(false);
        const uint32_t font = static_cast<uint32_t>(m_font);
        list->AddString(m_text, &font, true);
    }
    ShowCtl(m_team == 1 ? closeBlue : closeRed, true);

    CStateMgr* mgr = CStateMgr::Get();
    CGameOption* options = CGameOption::Get();
    // Without a state manager state and hall choice are 0, and without options the note pad
    // position is 1, which is not the left one. A missing state manager thus leads to the last
    // placement.
    const SPlacement p = PlacementFor(mgr ? mgr->GetCurrentStateId() : 0, mgr ? mgr->GetHallChoice() : 0,
                                      options ? options->GetNotePadPos() : 1);
    if (m_window) {
        SRectI& r = m_window->m_localRect;
        // Width and height are taken before the move and the far edges rebuilt from them, so the
        // window keeps its size: a rectangle from 100 to 400 moved to x 790 ends at 1090.
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (p.setX)
            r.left = p.x;
        if (p.setY)
            r.top = p.y;
        r.right = r.left + w;
        r.bottom = r.top + h;
    }
    m_effectX = p.effectX;
    m_effectY = p.effectY;
    m_slideStep = p.slideStep;
    PlaceEffect();
}

void CSuperCallDlg::PlaceEffect()
{
    if (m_superFlag != 1)
        return;
    m_effect.PlayAt(kParticleEffect, {float(m_effectX), float(m_effectY), 0.0f}, {0.0f, 0.0f, 0.0f},
                    {70.0f, 50.0f, 200.0f}, 2, 0);
}

void CSuperCallDlg::Slide()
{
    if (m_window) {
        SRectI& r = m_window->m_localRect;
        // Left and right move together to keep the width. With a step of -7, a window at 790 goes
        // to 783 while the effect goes from 340 to 333.
        r.left += m_slideStep;
        r.right += m_slideStep;
    }
    m_effectX += m_slideStep;
    // Plays the effect again at the new position, or does nothing for a plain call.
    PlaceEffect();
}

void CSuperCallDlg::StartFade()
{
    if (m_fade) {
        // The reset comes before the start, so a repeated call begins the fade anew.
        m_fade->Reset();
        m_fade->Start();
    }
}

void CSuperCallDlg::OnClose(int, ICtlInput*, int)
{
    m_bClosed = 1;
}
