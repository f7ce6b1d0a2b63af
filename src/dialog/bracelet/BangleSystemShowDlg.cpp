/*
 * Shows another player's bracelets, worn box and give list by sending requests under that player's
 * name and drawing the replies. Create loads the layout, takes the name and asks for the counts;
 * the counts reply then sets off the box, bracelet and give list requests. Paging changes the
 * shared list and index and asks again through AskForBangle. Reading and drawing are left to the
 * bangledlg helpers and m_giveRows, so the handlers mostly pass on state.
 */
#include "dialog/bracelet/BangleSystemShowDlg.h"

#include <iterator>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/bracelet/BangleDlgUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace bangleshowdlg {

// Places of `ShowBnagleType` and `ShowTex` by kind; 102046 keeps both.
const bangledlg::SShowPlaces kPlaces[] = {
    {bangle::kKindStar, {{253, 224}, {303, 228}}},
    {bangle::kKindMusic, {{-1, -1}, {303, 228}}},
    {bangle::kKindHeart, {{265, 170}, {303, 286}}},
};

} // namespace bangleshowdlg

CBangleSystemShowDlg::~CBangleSystemShowDlg()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

void CBangleSystemShowDlg::Create()
{
    // The package is current only while the layout loads; resetting it straight afterwards keeps
    // later loads from being looked up there.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_giveRows.BindShowPage(this);
    BindClick("ShowBtnClose", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    // Must come before the counts request below, which carries the name. Without a player manager
    // the name stays empty and the request is sent all the same.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        m_name = players->m_viewedName;
    m_emptyFrames = PictureFrames(bangle::kPicEmpty);
    bangle::SendOther(bangle::kMsgOtherCounts, m_name);
}

void CBangleSystemShowDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // Runs before the switch because the handlers read their values from this same message.
    msg->Clear();
    switch (msg->GetID()) {
    case bangle::kMsgGiftListAck: OnGiftListAck(*msg); break;
    case bangle::kMsgOtherCountsAck: OnCountsAck(*msg); break;
    case bangle::kMsgOtherBangleAck: OnShowBangleAck(*msg); break;
    case bangle::kMsgOtherBoxAck: OnShowBoxAck(*msg); break;
    default: break;
    }
}

void CBangleSystemShowDlg::OnCountsAck(CMsg& msg)
{
    int32_t result = -1;
    bangle::SCounts counts;
    if (bangle::ReadCounts(msg, result, counts) && result == 0) {
        // The four counts are taken together or not at all: gift = 3 with present = -1 leaves all
        // the old values in place.
        if (counts.box >= 0 && counts.present >= 0 && counts.gift >= 0 && counts.craft >= 0)
            m_counts = counts;
        else
            bangle::Log("CBangleSystemShowDlg::OnCountsAck", "negative counts are not taken");
    }
    // Whatever the result: the worn box, the bracelet and the give list.
    bangle::SendOther(bangle::kMsgOtherBox, m_name);
    // On the first reply this asks for list 0, index 0; a later counts reply asks again for
    // whichever bracelet is current.
    AskForBangle();
    bangle::SendEmpty(bangle::kMsgGiftList);
}

void CBangleSystemShowDlg::AskForBangle() { bangle::SendOtherBangle(m_name, m_showList, m_showIndex); }

void CBangleSystemShowDlg::OnShowBangleAck(CMsg& msg)
{
    // Indexed by list number, 0 gift and 1 present, as ShowAt is called below.
    const int32_t lengths[2] = {m_counts.gift, m_counts.present};
    int32_t kind = 0;
    if (bangledlg::ReadShowBangle(msg, lengths, m_showIndex, m_showList, kind, "CBangleSystemShowDlg::OnShowBangleAck"))
        bangledlg::ShowBangle(kind, bangleshowdlg::kPlaces, std::size(bangleshowdlg::kPlaces), m_emptyFrames);
}

void CBangleSystemShowDlg::OnShowBoxAck(CMsg& msg)
{
    bangledlg::OnShowBox(msg, m_emptyFrames, "CBangleSystemShowDlg::OnShowBoxAck");
}

void CBangleSystemShowDlg::OnGiftListAck(CMsg& msg) { m_giveRows.OnGiftList(msg); }

void CBangleSystemShowDlg::ShowGiftRows(Ctl2D::CCtlScrollBar*, int32_t position) { m_giveRows.Show(position); }

void CBangleSystemShowDlg::ShowAt(int list, int index)
{
    m_showList = list;
    m_showIndex = index;
    // Comes last because AskForBangle builds the request from the two fields just set.
    AskForBangle();
}

void CBangleSystemShowDlg::OnShowBackClick(int, Ctl2D::ICtlInput*, int) { ShowAt(m_showList, m_showIndex - 1); }
void CBangleSystemShowDlg::OnShowNextClick(int, Ctl2D::ICtlInput*, int) { ShowAt(m_showList, m_showIndex + 1); }
void CBangleSystemShowDlg::OnShowGiftClick(int, Ctl2D::ICtlInput*, int) { ShowAt(0, 0); }
void CBangleSystemShowDlg::OnShowPresentClick(int, Ctl2D::ICtlInput*, int) { ShowAt(1, 0); }
