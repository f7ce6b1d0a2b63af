/*
 * Shows one help picture at a time and pages through a map of picture names that is built when the
 * controls are created. The two click handlers move m_page by one, then redraw the picture and the
 * buttons from it, so that number is the only paging state. Pictures are looked up by page on each
 * redraw, with the UI package made current just for the lookup.
 */
#include "dialog/superstar/SuperStarHelpDlg.h"

#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "state/lobby/LobbyUi.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

CSuperStarHelpDlg::~CSuperStarHelpDlg()
{
    // Only a dialog that was created gives the layer back.
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CSuperStarHelpDlg::SetDefaultEffects()
{
    SetEffects(1, 1, 1);
}

void CSuperStarHelpDlg::CreateControls()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using Ctl2D::MakeDelegate;
    m_pageBg = FindDlgCtl("Lab_Page_BG");
    m_close = BindClick("Btn_HelpClose", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_prev = BindClick("Btn_HelpPre", MakeDelegate(this, &CSuperStarHelpDlg::OnPrevPage));
    m_next = BindClick("Btn_HelpNext", MakeDelegate(this, &CSuperStarHelpDlg::OnNextPage));
    for (int page = 0; page < kPages; ++page)
        m_pictures[page] = lobbyui::Format("help_LabPage_%d.an", page);
    // Both numbers must be set before ShowPage, which returns without drawing while the page is
    // not below the count.
    m_page = 0;
    m_pageCount = uint32_t(m_pictures.size());
    ShowPage();
    UpdatePageButtons();
}

std::string CSuperStarHelpDlg::GetPagePicture(uint32_t page) const
{
    auto it = m_pictures.find(int32_t(page));
    return it == m_pictures.end() ? std::string() : it->second;
}

void CSuperStarHelpDlg::OnPrevPage(int, Ctl2D::ICtlInput*, int)
{
    // The button is hidden on the first page; a click that still arrives changes nothing.
    if (m_page == 0)
        return;
    --m_page;
    ShowPage();
    UpdatePageButtons();
}

void CSuperStarHelpDlg::OnNextPage(int, Ctl2D::ICtlInput*, int)
{
    // With four pages, page 3 gives 4 >= 4 and stays. A count of zero stops here too.
    if (m_page + 1 >= m_pageCount)
        return;
    ++m_page;
    ShowPage();
    UpdatePageButtons();
}

void CSuperStarHelpDlg::ShowPage()
{
    if (m_page >= m_pageCount)
        return;
    auto* page = dynamic_cast<Ctl2D::CCtlStatic*>(m_pageBg);
    if (!page)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    // The picture's name carries its folder: it is looked up from the pictures' root.
    const Ctl2D::CPicFolderScope root("");
    page->SetAnimationName((std::string(kFolder) + GetPagePicture(m_page)).c_str());
    ResetCurrentPackage();
}

void CSuperStarHelpDlg::UpdatePageButtons()
{
    // All three are shown first and then hidden by page: page 0 of 4 keeps only Next, page 3 keeps
    // Previous and Close.
    ShowCtl(m_prev, true);
    ShowCtl(m_next, true);
    ShowCtl(m_close, true);
    if (m_page == 0)
        ShowCtl(m_prev, false);
    if (m_page + 1 == m_pageCount)
        ShowCtl(m_next, false);
    else
        ShowCtl(m_close, false);
}
