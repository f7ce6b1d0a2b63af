/*
 * Runs the VIP window as requests and answers: OnNetMsg hands each known answer to its handler,
 * which reads a result code before anything else. The state answer alone sets the own level; a
 * successful level-up or an ended discount offer asks for the state again instead of changing the
 * level here. Buying takes two exchanges, the price and then the level-up, with the player's
 * confirmation between them. Browsing needs no server, since the texts are loaded in Create.
 */
#include "dialog/events/VipSystemDlg.h"

#include <cstdio>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/events/PlutocratUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;
using coupledlg::Ctl;

CVipSystemDlg::CVipSystemDlg()
    : m_standing(std::make_unique<CEffectInstance>()), m_levelUp(std::make_unique<CEffectInstance>())
{
}

CVipSystemDlg::~CVipSystemDlg()
{
    m_standing->Stop();
    m_levelUp->Stop();
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
    // The level may have changed: the own record is asked for again.
    StateNetSend(CMsg(kMsgOwnRecord), 1);
}

void CVipSystemDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("VipButtonClose", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    Ctl2D::CCtlBase* draw = BindClick("VipButtonDraw", MakeDelegate(this, &CVipSystemDlg::OnDraw));
    EnableCtl(draw, false);
    ShowCtl(draw, false);
    EnableCtl(BindClick("VipButtonShop", MakeDelegate(this, &CVipSystemDlg::OnShop)), false);
    BindClick("VipButtonNext", MakeDelegate(this, &CVipSystemDlg::OnBrowse));
    BindClick("VipButtonBack", MakeDelegate(this, &CVipSystemDlg::OnBrowse));
    // Hidden until a state answer reports that the discount is not hidden.
    ShowCtl(BindClick("VipAbate", MakeDelegate(this, &CVipSystemDlg::OnAbate)), false);
    BindClick("VipButtonLevelUp", MakeDelegate(this, &CVipSystemDlg::OnLevelUp));
    if (auto* bar = plutocrat::ScrollBar("ScrollBar")) {
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CVipSystemDlg::ShowLines));
        bar->SetRange(0, 20);
        bar->SetStep(1);
        bar->SetPos(bar->GetPos());
    }
    m_standing->Play(kStandingEffect, 2, 2);
    m_texts.Load();
    ResetCurrentPackage();
    // SendState writes m_ownName into the request, so the name is taken first; without an own
    // record the request carries an empty name.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        if (const CPlayerInfo* own = players->GetOwnInfo())
            m_ownName = own->m_name;
    SendState();
}

void CVipSystemDlg::Update()
{
    m_standing->SetTransform({40, 51, 0}, {0, 0, 0}, {9, 9, 9});
    m_levelUp->SetTransform({0, 0, 0}, {0, 0, 0}, {3, 3, 3});
}

void CVipSystemDlg::SendState()
{
    CMsg msg(kMsgState);
    msg << m_ownName;
    StateNetSend(msg, 1);
}

void CVipSystemDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgStateAck: OnStateAck(*msg); break;
    case kMsgDiscountAck: OnDiscountAck(*msg); break;
    case kMsgLevelUpAck: OnLevelUpAck(*msg); break;
    case kMsgRewardAck: OnRewardAck(*msg); break;
    case kMsgPriceAck: OnPriceAck(*msg); break;
    default: break;
    }
}

void CVipSystemDlg::OnStateAck(CMsg& msg)
{
    int32_t result = -1, level = 0, rewardTaken = 1, levelUpAllowed = 0, discountHidden = 1;
    msg.Read(result);
    // Any result but 0 leaves the window as it is, without a notice.
    if (msg.HasError() || result != 0)
        return;
    msg.Read(level).Read(rewardTaken).Read(levelUpAllowed).Read(discountHidden);
    // All four values must have arrived before the first is used, so a short message changes
    // neither the level nor the buttons.
    if (msg.HasError()) {
        plutocrat::Log("CVipSystemDlg::OnStateAck", "VIP state cut short");
        return;
    }
    m_ownLevel = level;
    char picture[48];
    std::snprintf(picture, sizeof picture, "VipSystem\\vip%d.an", level);
    // Create has reset the package by now, so it is made current again just for this picture;
    // level 3 asks for vip3.an.
    SetCurrentPackage("Datas\\UI.bin");
    plutocrat::ShowPicture(Ctl("VipLevelNow"), picture);
    ResetCurrentPackage();
    // Set before ShowLevel, because ShowLines takes the level of its texts from m_browsed and not
    // from an argument. Each accepted state answer thus brings the browsing back to the own level.
    m_browsed = level;
    ShowLevel(level);
    ShowCtl(Ctl("VipAbate"), discountHidden == 0);
    // The reward button stays hidden; only its state follows the flag.
    EnableCtl(Ctl("VipButtonDraw"), rewardTaken == 0);
    EnableCtl(Ctl("VipButtonLevelUp"), levelUpAllowed != 0);
}

void CVipSystemDlg::ShowLevel(int32_t level)
{
    char text[48];
    std::snprintf(text, sizeof text, "VIP 特权: %d级", level);
    coupledlg::SetText(Ctl("VipLevelNB"), text);
    // Level 5 has 11 lines; level 7 gets -1 and keeps the count of the level shown before.
    if (const int32_t lines = VipLineCountOfLevel(level); lines >= 0)
        m_lineCount = lines;
    else
        plutocrat::Log("CVipSystemDlg::ShowLevel", "VIP level " + std::to_string(level) + " keeps the line count");
    ShowLines(nullptr, 0);
}

void CVipSystemDlg::ShowLines(Ctl2D::CCtlScrollBar*, int32_t p)
{
    // With ten rows, position 10 already reaches the table's last line, 10 + 9 = 19. A position
    // outside 0..10 leaves the rows as they are.
    if (p > 10 || p < 0)
        return;
    for (int i = 0; i < kLines; ++i)
        coupledlg::SetText(Ctl("VipFranchise%d", i), p + i < m_lineCount ? m_texts.Text(m_browsed, p + i) : std::string());
}

// Serves both browse buttons and tells them apart by the sender; the null checks keep a missing
// button from matching a null sender. Next stops at level 5 and back at 0, so an own level above 5
// can only be browsed downwards.
void CVipSystemDlg::OnBrowse(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* next = Ctl("VipButtonNext");
    Ctl2D::CCtlBase* back = Ctl("VipButtonBack");
    if (next && sender == static_cast<Ctl2D::ICtlInput*>(next)) {
        if (m_browsed > kTopBrowsedLevel - 1)
            return;
        ++m_browsed;
    } else if (back && sender == static_cast<Ctl2D::ICtlInput*>(back)) {
        if (m_browsed <= 0)
            return;
        --m_browsed;
    } else {
        return;
    }
    ShowLevel(m_browsed);
}

void CVipSystemDlg::OnAbate(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgDiscount), 1); }
// Asks for the price only; the purchase goes out from OnLevelUpConfirmed.
void CVipSystemDlg::OnLevelUp(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgPrice), 1); }
void CVipSystemDlg::OnDraw(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgReward), 1); }
// The shop button has no action of its own.
void CVipSystemDlg::OnShop(int, Ctl2D::ICtlInput*, int) {}

void CVipSystemDlg::OnDiscountAck(CMsg& msg)
{
    int32_t result = -1;
    if (!plutocrat::ReadResult(msg, result))
        return;
    // The offer is over: the fresh state then decides whether the discount button stays visible.
    if (result == 1) {
        lobbydlg::Notice(1, kEnded);
        SendState();
        return;
    }
    if (result != 0)
        return;
    int32_t days = 0, hours = 0, minutes = 0, places = 0, price = 0;
    float discount = 0.0f;
    msg.Read(days).Read(hours).Read(minutes).Read(places).Read(discount).Read(price);
    if (msg.HasError()) {
        plutocrat::Log("CVipSystemDlg::OnDiscountAck", "offer cut short");
        return;
    }
    m_price = price;
    char text[256];
    std::snprintf(text, sizeof text,
                  "限时特惠%.2f折,只要%dM币.\n活动剩余时间：%ld天%d小时%d分钟,限量抢购仅剩%d个名额", double(discount),
                  price, long(days), hours, minutes, places);
    lobbydlg::Notice(1, text);
}

void CVipSystemDlg::OnPriceAck(CMsg& msg)
{
    int32_t result = -1;
    if (!plutocrat::ReadResult(msg, result))
        return;
    if (result == 1) {
        lobbydlg::Notice(1, kEnded);
        return;
    }
    // The price is read only after result 0. Other codes and a missing price end in the same
    // unknown-error notice, and m_price keeps its old value.
    int32_t price = 0;
    if (result == 0)
        msg.Read(price);
    if (result != 0 || msg.HasError()) {
        lobbydlg::Notice(1, kUnknownError);
        return;
    }
    m_price = price;
    char text[96];
    std::snprintf(text, sizeof text, "是否花费%dM,升级成VIP%d", price, m_ownLevel + 1);
    // The callback captures this, so the shared flag that the dialog holds for its lifetime goes
    // along with it. Only the answer 1 buys.
    lobbydlg::Notice(3, text, m_alive, [this](int answer) {
        if (answer == 1)
            OnLevelUpConfirmed();
    });
}

void CVipSystemDlg::OnLevelUpConfirmed()
{
    // Sound and effect start on the player's confirmation, before the server has answered. The
    // effect is stopped first in case one from an earlier purchase is still playing.
    coupledlg::Sound(kLevelUpSound);
    m_levelUp->Stop();
    m_levelUp->Play(kLevelUpEffect, 2, 2);
    StateNetSend(CMsg(kMsgLevelUp), 1);
}

void CVipSystemDlg::OnLevelUpAck(CMsg& msg)
{
    int32_t result = -1;
    if (!plutocrat::ReadResult(msg, result))
        return;
    plutocrat::NoticeOfCode(result, {{0, "升级成功"}, {1, "升级失败"}, {2, "你余额不足"}}, kUnknownError);
    if (result == 0)
        SendState();
}

void CVipSystemDlg::OnRewardAck(CMsg& msg)
{
    int32_t result = -1;
    if (!plutocrat::ReadResult(msg, result))
        return;
    plutocrat::NoticeOfCode(result, {{0, "领取成功"}, {1, "是否升级成为VIP用户"}}, kUnknownError);
    // A taken reward cannot be asked for again until a state answer enables the button.
    if (result == 0)
        EnableCtl(Ctl("VipButtonDraw"), false);
}
