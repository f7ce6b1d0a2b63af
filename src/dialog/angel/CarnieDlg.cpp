/*
 * A hub whose buttons lead to other features. Most of them store a next code and close, leaving it
 * to the owner to open what follows. The numbered buttons form a window over a longer row of
 * entries: the scroll bar sets the page, the page decides the pictures, and a click combines page
 * and button number into the entry.
 */
#include "dialog/angel/CarnieDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "dialog/DlgControls.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/angel/WishPoolMsgs.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "system/render/UIPicMgr.h"
#include "system/services/DlgNav.h"

using Ctl2D::MakeDelegate;

namespace carniedlg {

// A picture's frames: of the folders' tables, else a frame-list file.
std::vector<STexRect> Frames(const std::string& name)
{
    // The second lookup runs only when the first one gave no frames. An unknown picture, or no
    // picture manager, returns an empty list.
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->GetPic(name.c_str(), &frames);
        if (frames.empty())
            pics->GetAnimPic(name.c_str(), &frames);
    }
    return frames;
}

Ctl2D::CCtlButton* EntryButton(int i)
{
    return dynamic_cast<Ctl2D::CCtlButton*>(FindDlgCtl(("carnieCheck" + std::to_string(i)).c_str()));
}

} // namespace carniedlg

CCarnieDlg::~CCarnieDlg()
{
    ReleaseDialogLayer();
}

void CCarnieDlg::Create()
{
    LoadDialogLayout(kLayout);
    BindClick("carnieCancel", MakeDelegate(this, &CCarnieDlg::OnCancel));
    // Escape answers as its close button does.
    m_pDefaultCtl = BindClick("carnieClose", MakeDelegate(this, &CCarnieDlg::OnCancel));
    BindClick("carnieCheck", MakeDelegate(this, &CCarnieDlg::OnCheckIn));
    BindClick("PiecesCheck", MakeDelegate(this, &CCarnieDlg::OnPieces));
    BindClick("RefineCheck", MakeDelegate(this, &CCarnieDlg::OnRefine));
    BindClick("SuperStarCheck", MakeDelegate(this, &CCarnieDlg::OnSuperStar));
    for (int i = 0; i < kEntryButtons; ++i)
        BindClick(("carnieCheck" + std::to_string(i)).c_str(), MakeDelegate(this, &CCarnieDlg::OnEntry));
    // The old strip is disabled as well as hidden, and the current one is switched on whatever
    // state the layout gave it.
    Ctl2D::CCtlBase* old = FindDlgCtl("wincarnieCheckold");
    ShowCtl(old, false);
    EnableCtl(old, false);
    Ctl2D::CCtlBase* strip = FindDlgCtl("wincarnieCheck");
    ShowCtl(strip, true);
    EnableCtl(strip, true);
    // The bar is optional; without it the page never changes.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("emblem_scroll"))) {
        bar->SetRange(0, kLastPage);
        bar->SetStep(2);
        bar->SetPageSize(4);
        // Set before the handler is added, so this first positioning cannot reach OnScroll.
        bar->SetPos(0);
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CCarnieDlg::OnScroll));
    }
}

void CCarnieDlg::CloseWith(int32_t next)
{
    // The code has to be stored before the close, so that it is already there for whoever acts on
    // the dialog's end.
    wishpool::SetNextCode(next);
    Close();
}

void CCarnieDlg::OnCancel(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextNone);
}

void CCarnieDlg::OnCheckIn(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextCheckIn);
}

void CCarnieDlg::OnPieces(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextPieces);
}

void CCarnieDlg::OnRefine(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextRefine);
}

void CCarnieDlg::OnEntry(int, Ctl2D::ICtlInput* sender, int)
{
    // A page moves the row on by two entries: on page 1 the button "carnieCheck0" is entry 2, and
    // on page 2 "carnieCheck1" is entry 5. ShowPage uses the same sum, so a change here must be
    // made there too, or pictures and targets drift apart.
    const int entry = 2 * m_page + TrailingNumber(sender);
    switch (entry) {
    case 0: CloseWith(NAV_COMPOSE); break;
    case 1: CloseWith(NAV_LOVE_TREE); break;
    case 2: CloseWith(NAV_WISH); break;
    case 3: CloseWith(NAV_TREASURE_HOUSE); break;
    case 4: CloseWith(NAV_PIECES); break;
    case 5:
        // The code stays; the host state takes the answer, the hub being gone by then.
        Close();
        StateNetSend(CMsg(wishpool::kMsgRainbowRequest), 0);
        break;
    default: break; // entry 6 has no feature yet
    }
}

void CCarnieDlg::OnScroll(Ctl2D::CCtlScrollBar*, int position)
{
    // Positions outside the pages are dropped, and so is the current one, which saves loading the
    // same pictures again.
    if (position < 0 || position > kLastPage || position == m_page)
        return;
    m_page = position;
    ShowPage();
}

void CCarnieDlg::ShowPage()
{
    char name[64];
    for (int i = 0; i < kEntryButtons; ++i) {
        Ctl2D::CCtlButton* button = carniedlg::EntryButton(i);
        if (!button)
            continue;
        const int entry = 2 * m_page + i;
        // On the last pages the row can end before the buttons do; those left over are hidden.
        if (entry >= kEntries) {
            button->SetVisible(false);
            continue;
        }
        // A button hidden on a later page has to come back when the player scrolls towards the
        // start.
        button->SetVisible(true);
        std::snprintf(name, sizeof name, "angel\\carnieCheck%d_1.an", entry);
        // Each entry has three pictures, told apart by the suffix: for entry 4,
        // "carnieCheck4_1.an" is the button's own frame list, "_2" serves states 0 and 3, and "_3"
        // serves state 1.
        button->SetFrameList(carniedlg::Frames(name));
        std::snprintf(name, sizeof name, "angel\\carnieCheck%d_2.an", entry);
        const std::vector<STexRect> hover = carniedlg::Frames(name);
        button->SetStateFrames(hover, 0);
        button->SetStateFrames(hover, 3);
        std::snprintf(name, sizeof name, "angel\\carnieCheck%d_3.an", entry);
        button->SetStateFrames(carniedlg::Frames(name), 1);
    }
}

void CCarnieDlg::OnSuperStar(int, Ctl2D::ICtlInput*, int)
{
    // A hub that was given no gate function behaves as if the gate were open.
    const EStarAgencyGate gate = m_gate ? m_gate() : EStarAgencyGate::kGo;
    if (gate == EStarAgencyGate::kSilent)
        return;
    // This answer only shows its text; the hub stays open and the host is not asked to leave.
    if (gate == EStarAgencyGate::kReadyNotice) {
        lobbydlg::Notice(1, kReadyText);
        return;
    }
    // Without the star agency's state, or a host with no way out to it yet, the host would
    // leave (the room's 3005, the house's 13022) for nothing: nothing is sent and the hub stays.
    if (!CStateFactory::CanCreate(kStarAgencyState) || !m_leave) {
        lobbydlg::Notice(1, CStateMgr::kNotOpenText);
        return;
    }
    // Reached only when the state can be created and a way out is set, so the call never meets an
    // empty function.
    m_leave();
    lobbydlg::Notice(0, "");
}
