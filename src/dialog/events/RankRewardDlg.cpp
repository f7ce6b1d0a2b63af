/*
 * Runs a dialog of two panels in which choosing a pack asks the server for its contents and
 * drawing asks for the pack itself. Create opens the layout, finds the controls and binds the
 * buttons. The three choice buttons meet in ChoosePack, which keeps the kind in m_kind and sends
 * it; OnDraw later sends that same kind. OnNetMsg routes the two answers: one fills the prize
 * controls and their tips, the other becomes a notice.
 */
#include "dialog/events/RankRewardDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/DlgControls.h"
#include "dialog/events/DailyTaskShared.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace rankrewarddlg {
constexpr int32_t kScrollLast = 3, kScrollPage = 3;
constexpr int kNoticeKind = 1;

void SendKind(uint16_t id, int32_t kind)
{
    CMsg msg(id);
    msg.Write(kind);
    popups::Send(msg);
}

const char* DrawText(int32_t code, int32_t kind)
{
    switch (code) {
    case 0:
        // The kind matters only for code 0, and a kind that is neither of the two tested gets the
        // star pack's text.
        if (kind == RANK_PACK_ENCOURAGE)
            return "恭喜您获得了鼓励礼包！请去邮件中查收礼包！";
        if (kind == RANK_PACK_WINNER)
            return "恭喜您获得了优胜礼包！请去邮件中查收礼包！";
        return "恭喜您获得了明星礼包！请去邮件中查收礼包！";
    case -1: return "您今天已经领过礼包了，请下次再来！";
    case -2: return "现在还没有到领奖时间，请在规定时间内领取奖励，不要错过噢！";
    case -3: return "您没有进入综合排行，请继续努力！进入了综合排行，每天可在此处领取一次奖励噢！";
    case -4:
        return "您没有进入综合排行前500名，请继续努力！每周五只要您进入综合排行的前500名，可以领取一次 优胜礼包！";
    case -5:
        return "您没有进入综合排行前100名，请继续努力！每个月的第一个周五，只要您进入综合排行的前100名，可以领取一次 明星礼包！";
    // Null tells OnDrawAck to show no notice for a code without a text.
    default: return nullptr;
    }
}
} // namespace rankrewarddlg

CRankRewardDlg::~CRankRewardDlg()
{
    // Without this test, destroying a dialog that was never created would still ask the UI manager
    // to close the screen.
    if (!m_bCreated)
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseRankRewardScreen();
}

void CRankRewardDlg::Create()
{
    using D = CRankRewardDlg;
    using namespace rankrewarddlg;
    // 1.
    m_bClosed = 0;
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenRankRewardScreen(kLayout);
    ResetCurrentPackage();
    // 2.
    m_choose = FindDlgCtl("ChooseReward");
    // The lookups come after the screen is opened, because the controls belong to its layout.
    m_getReward = FindDlgCtl("GetReward");
    // The dialog starts on m_getReward; m_choose appears only once a pack has been picked.
    ShowCtl(m_choose, false);
    ShowCtl(m_getReward, true);
    // 3.
    BindClick("Draw", MakeDelegate(this, &D::OnDraw));
    BindClick("ComeBack", MakeDelegate(this, &D::OnComeBack));
    BindClick("GetRewardBtn0", MakeDelegate(this, &D::OnChoosePack0));
    BindClick("GetRewardBtn1", MakeDelegate(this, &D::OnChoosePack1));
    BindClick("GetRewardBtn2", MakeDelegate(this, &D::OnChoosePack2));
    for (const char* name : {"Close", "GetRewardClose"})
        BindClick(name, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    // 4. The bar stays still: six prizes fit the view.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("RewardScroll"))) {
        bar->SetRange(0, kScrollLast);
        bar->SetPageSize(kScrollPage);
        // Keeps the bar's present position if it lies in the range; a position of 5 would become
        // 3.
        bar->SetPos(std::clamp(bar->GetPos(), 0, kScrollLast));
        bar->EnableWheel(true);
        bar->SetEnable(false);
    }
    // 5.
    for (int i = 0; i < kPrizes; ++i) {
        m_prizes[i] = dailytask::Numbered("RankPrize_%d", i);
        m_tips[i] = dailytask::Numbered("RankTips_%d", i);
    }
}

void CRankRewardDlg::ChoosePack(int32_t kind)
{
    ShowCtl(m_choose, true);
    ShowCtl(m_getReward, false);
    // Kept for two later uses: the draw request sends it, and OnDrawAck words the success notice
    // by it. The panels are switched before the answer arrives.
    m_kind = kind;
    rankrewarddlg::SendKind(kMsgContents, kind);
}

void CRankRewardDlg::OnComeBack(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_choose, false);
    ShowCtl(m_getReward, true);
}

void CRankRewardDlg::OnDraw(int, Ctl2D::ICtlInput*, int) { rankrewarddlg::SendKind(kMsgDraw, m_kind); }

void CRankRewardDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    if (msg->GetID() == kMsgContentsAck)
        OnPackContentsAck(*msg);
    else if (msg->GetID() == kMsgDrawAck)
        OnDrawAck(*msg);
}

std::string CRankRewardDlg::TipText(const char* name, int16_t count, int16_t term)
{
    // A name "Hat" with count 2 and term 7 gives three lines: the name, 期限：7天 and 个数：2. A term of
    // -1 reads as permanent, and a count of -1 leaves its line out.
    std::string tip = std::string(name) + "\n";
    char line[48];
    if (term == -1)
        std::snprintf(line, sizeof line, "期限：%s\n", "永久");
    else
        std::snprintf(line, sizeof line, "期限：%d天\n", int(term));
    tip += line;
    if (count != -1) {
        std::snprintf(line, sizeof line, "个数：%d\n", int(count));
        tip += line;
    }
    return tip;
}

void CRankRewardDlg::OnPackContentsAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        dailytask::Log(__LINE__, "CRankRewardDlg::OnPackContentsAck", "55019 without a result");
        return;
    }
    // A refusal leaves the prizes and tips as they are and shows no notice.
    if (result != 0)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    for (int i = 0; i < kPrizes; ++i) {
        int32_t item = 0;
        int16_t count = 0, term = 0;
        char field[kNameField] = {};
        // Each prize is an item id, a count, a term and a name field of fixed length, which is
        // read whole even when the name is short.
        msg.Read(item).Read(count).Read(term);
        msg.ReadData(field, int(sizeof field));
        if (msg.HasError()) {
            dailytask::Log(__LINE__, "CRankRewardDlg::OnPackContentsAck",
                           "55019 ends inside prize " + std::to_string(i) + ": the prizes before it are kept");
            return;
        }
        // A name that fills its field without an end is cut at the last whole character.
        const std::string name(field, GbkCutLength(field, strnlen(field, sizeof field), sizeof field - 1));
        // Either control may be missing from the layout; the other is still filled.
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_prizes[i]))
            show->ShowItem(item, 1);
        if (m_tips[i])
            m_tips[i]->SetTipText(TipText(name.c_str(), count, term).c_str());
    }
}

void CRankRewardDlg::OnDrawAck(CMsg& msg)
{
    int32_t code = 0;
    msg.Read(code);
    if (msg.HasError()) {
        dailytask::Log(__LINE__, "CRankRewardDlg::OnDrawAck", "55017 without a code");
        return;
    }
    if (const char* text = rankrewarddlg::DrawText(code, m_kind))
        popups::Notice(rankrewarddlg::kNoticeKind, text);
}
