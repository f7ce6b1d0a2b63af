/*
 * Runs the compose dialog as a series of requests and later answers. Create binds the buttons and
 * asks for the compose data; the answer supplies the costs, item ids and pictures that the
 * questions and the success display draw on. A confirmed purchase only sets a local mark, the
 * marks travel together in the compose request, and a successful answer clears them. Notice boxes
 * answer later too, so their callbacks are tied to m_alive.
 */
#include "dialog/refine/RefineExDlg.h"

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace {
constexpr int kAnswerYes = 3;

void WarnCompose(const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\refine\\RefineExDlg", 0, function, message);
}

// The first frame of an item's picture list; an empty frame when the archive has none.
STexRect ItemPicture(const char* stem, int32_t itemId)
{
    // The stem "RefineExDlg\\item_have_" with id 7 gives "RefineExDlg\\item_have_7.an".
    const std::vector<STexRect> frames = refine::FrameList(stem + std::to_string(itemId) + ".an");
    return frames.empty() ? STexRect{} : frames.front();
}

void ShowPicture(CCtlBase* label, const STexRect& picture)
{
    if (auto* s = dynamic_cast<CCtlStatic*>(label))
        s->SetPicture(picture);
}
} // namespace

CRefineExDlg::CRefineExDlg() = default;

CRefineExDlg::~CRefineExDlg()
{
    // The host can delete the dialog without calling Close, so the effect is stopped here too.
    m_effect.Stop();
    // Coins and items may have changed: the own record is fetched again.
    StateNetSend(CMsg(kMsgAskOwnRecord), 1);
    ReleaseDialogLayer();
}

void CRefineExDlg::Create()
{
    LoadDialogLayout(kLayout);
    m_pButtonHelp = BindClick("ButtonHelp", MakeDelegate(this, &CRefineExDlg::OnButtonHelp));
    m_pButtonRefine = BindClick("ButtonRefine", MakeDelegate(this, &CRefineExDlg::OnButtonRefine));
    m_pButtonCompose = BindClick("ButtonCompose", MakeDelegate(this, &CRefineExDlg::OnButtonCompose));
    m_pButtonClose = BindClick("ButtonClose", MakeDelegate(this, &CRefineExDlg::OnButtonClose));
    m_pLabelFinalItem = FindDlgCtl("LabelFinalItem");
    // Control names count from 1 and the arrays from 0, so "ButtonGetItem1" is kept at index 0.
    for (int n = 1; n <= kMaterials; ++n) {
        m_pButtonGetItem[n - 1] =
            BindClick(refine::Name("ButtonGetItem", n).c_str(), MakeDelegate(this, &CRefineExDlg::OnButtonGetItem));
        m_pButtonSpecialItem[n - 1] = refine::Ctl("ButtonSpecialItem", n);
        ShowCtl(m_pButtonSpecialItem[n - 1], false);
        m_pLabelItem[n - 1] = refine::Ctl("LabelItem", n);
    }
    // Sent after the control pointers are stored, because OnComposeInfoAck draws through them.
    StateNetSend(CMsg(kMsgAskInfo), 0);
}

void CRefineExDlg::Update()
{
    m_effect.SetTransform({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f});
}

void CRefineExDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // The host passes the same message to an open refine dialog first, which may have read from
    // it, so its state is cleared before reading here.
    msg->Clear();
    if (msg->GetID() == kMsgInfo)
        OnComposeInfoAck(msg);
    else if (msg->GetID() == kMsgComposeResult)
        OnComposeAck(msg);
}

void CRefineExDlg::OnComposeInfoAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        WarnCompose("CRefineExDlg::OnComposeInfoAck", "compose data without its result: ignored");
        return;
    }
    if (result == 1) {
        popups::Notice(1, "数据库错误！");
        return;
    }
    // Other non-zero results are dropped silently, leaving the earlier data and look.
    if (result != 0)
        return;
    int32_t unused = 0;
    // The reads follow the order of the body. The unused value must still be consumed, or the
    // material fields after it would be read one place off.
    msg->Read(m_costG).Read(m_costM).Read(m_finalItemId).Read(m_finalDone).Read(unused);
    // Both looks are loaded now because OnComposeSuccess shows the finished picture without
    // receiving any item data.
    m_finalHavePic = ItemPicture(kHaveStem, m_finalItemId);
    m_finalNonePic = ItemPicture(kNoneStem, m_finalItemId);
    if (m_finalDone == 0) {
        ShowPicture(m_pLabelFinalItem, m_finalNonePic);
    } else {
        ShowPicture(m_pLabelFinalItem, m_finalHavePic);
        for (CCtlBase* get : m_pButtonGetItem)
            EnableCtl(get, false);
    }
    for (int i = 0; i < kMaterials; ++i) {
        // All three fields are read before the empty place is skipped, so the next material starts
        // at its own id.
        msg->Read(m_itemId[i]).Read(m_itemHave[i]).Read(m_itemSpecial[i]);
        // A place without a material keeps the layout's look.
        if (m_itemId[i] == 0)
            continue;
        m_itemHavePic[i] = ItemPicture(kHaveStem, m_itemId[i]);
        m_itemNonePic[i] = ItemPicture(kNoneStem, m_itemId[i]);
        if (m_itemHave[i]) {
            ShowPicture(m_pLabelItem[i], m_itemHavePic[i]);
            ShowCtl(m_pButtonSpecialItem[i], false);
        } else if (m_itemSpecial[i] == 1) {
            ShowPicture(m_pLabelItem[i], m_itemNonePic[i]);
            ShowCtl(m_pButtonGetItem[i], false);
            ShowCtl(m_pButtonSpecialItem[i], true);
            EnableCtl(m_pButtonSpecialItem[i], false);
        } else {
            ShowPicture(m_pLabelItem[i], m_itemNonePic[i]);
            EnableCtl(m_pButtonGetItem[i], false);
        }
    }
    // A short body has read zeros from its end on: the places it did not reach stay as the
    // layout has them.
    if (msg->HasError())
        WarnCompose("CRefineExDlg::OnComposeInfoAck", "compose data cut short: the missing fields read as zero");
}

void CRefineExDlg::OnButtonGetItem(int, ICtlInput* sender, int)
{
    const int index = TrailingNumber(sender) - 1;
    if (index < 0 || index >= kMaterials)
        return;
    // The answer carries only a code, so the chosen material is remembered here for OnBuyConfirm.
    m_buyIndex = index;
    char text[96];
    std::snprintf(text, sizeof(text), "你是否花费%dM币购买道具？", m_costM);
    std::weak_ptr<bool> alive = m_alive;
    refine::NoticeThen(6, text, alive, [this](int answer) { OnBuyConfirm(answer); });
}

// Sets a mark and sends nothing; the purchase is requested only with the compose message. The
// index is tested again because it is -1 after a successful compose.
void CRefineExDlg::OnBuyConfirm(int answer)
{
    if (answer == kAnswerYes && m_buyIndex >= 0 && m_buyIndex < kMaterials)
        m_buy[m_buyIndex] = 1;
}

void CRefineExDlg::OnButtonCompose(int, ICtlInput*, int)
{
    char text[96];
    std::snprintf(text, sizeof(text), "你是否花费%dG币合成道具？", m_costG);
    std::weak_ptr<bool> alive = m_alive;
    refine::NoticeThen(6, text, alive, [this](int answer) { OnComposeConfirm(answer); });
}

void CRefineExDlg::OnComposeConfirm(int answer)
{
    if (answer != kAnswerYes)
        return;
    CMsg msg(kMsgCompose);
    // One value per material goes out in place order, zeros included: marking only the second
    // sends 0, 1, 0.
    for (int32_t mark : m_buy)
        msg.Write(mark);
    StateNetSend(msg, 0);
}

void CRefineExDlg::OnComposeAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        WarnCompose("CRefineExDlg::OnComposeAck", "a compose answer without its result: ignored");
        return;
    }
    // Ordered by result code from 1 on, so result 2 takes the text at index 1. Codes outside 0 to
    // 4 show nothing.
    static const char* const kFailures[] = {
        "很抱歉合成失败了，数据库错误！",
        "很抱歉合成失败了，G币不足！",
        "很抱歉合成失败了，缺少所需物品！",
        "很抱歉合成失败了，该物品已经合成！",
    };
    if (result == 0)
        OnComposeSuccess();
    else if (result >= 1 && result <= 4)
        popups::Notice(1, kFailures[result - 1]);
}

void CRefineExDlg::OnComposeSuccess()
{
    popups::Notice(1, "合成成功！");
    refine::Sound(kSoundSuccess);
    ShowPicture(m_pLabelFinalItem, m_finalHavePic);
    m_effect.Play(kSuccessEffect, 2, 2, 0, nullptr, nullptr, 0);
    // Clearing the choice and the marks keeps a later compose request from asking for the same
    // purchases again. After a failure they stay set, so a retry sends them once more.
    m_buyIndex = -1;
    for (int32_t& mark : m_buy)
        mark = 0;
}

void CRefineExDlg::OnButtonHelp(int, ICtlInput*, int)
{
    popups::Notice(1, "合成方法：在活动界面中收集指定道具，满足合成条件后，点击合成，就可以获得最终道具。"
                      "合成需要花费一定的G币，合成的成功率是百分之百哦!");
}

void CRefineExDlg::OnButtonRefine(int, ICtlInput*, int)
{
    StateNetSend(CMsg(kMsgToRefine), 0);
}

void CRefineExDlg::OnButtonClose(int, ICtlInput*, int)
{
    Close();
}

void CRefineExDlg::Close()
{
    m_effect.Stop();
    CDlgBase::Close();
}
