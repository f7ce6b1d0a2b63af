// The check-in's sign-in, its answer and the seal stamped on an accepted sign-in: the seal
// comes in (three effects), lands with a sound and leaves its print and the stamping animation,
// and 1200 ms after the acceptance goes out again.
#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/CheckInDlg.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/family/FamilyTimeText.h"
#include "net/Msg.h"
#include "state/family/FamilyCenterPages.h"
#include "state/lobby/LobbyUi.h"

namespace {
struct SRefusal {
    int32_t result;
    const char* text;
};
constexpr SRefusal kRefusals[] = {
    {-1, "数据库错误"},
    {-2, "你不是该家族成员"},
    {-3, "你已经签过到！"},
    {-4, "对不起，您刚加入家族，当天内不能签到"},
    {-5, "在线10分钟以上才可签到，请稍后再来吧~"},
};
} // namespace

void CCheckInDlg::OnSignInClick(int, Ctl2D::ICtlInput*, int)
{
    familydlg::Send(CMsg(kMsgSignIn));
    familydlg::ShowWait();
}

void CCheckInDlg::OnSignInAnswer(CMsg& msg)
{
    familydlg::CloseNotice();
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        familydlg::LogCut(kSource, "OnSignInAnswer", 1, 0);
        return;
    }
    if (result != 0) {
        for (const SRefusal& refusal : kRefusals)
            if (refusal.result == result)
                familydlg::ShowError(refusal.text);
        return;
    }
    familydlg::ReadField(msg, m_todayText, kSource, "OnSignInAnswer");
    m_today = familydlg::TimeToValue(m_todayText, false);
    for (const char* name : {"TransFormSealMovingCome", "ScaleSealCome", "AlphaBlendCome"})
        familydlg::StartEffect(name);
    // The end handlers are added once for the dialog's life: a second acceptance would
    // otherwise run them twice.
    BindSealEnds(true);
    m_sealPending = 1;
    m_signInTime = familycenter::LocalNow();
    ShowCtl(FindDlgCtl("BnSignIn"), false);
    const CPlayerInfo* own = familydlg::Own();
    CMsg details(kMsgFamilyDetails);
    details << (own ? own->m_familyName : "");
    familydlg::Send(details);
    SendMemberRequest();
}

void CCheckInDlg::Update()
{
    if (m_sealPending != 1 || familycenter::LocalNow() - m_signInTime <= kSealStayMs)
        return;
    Ctl2D::CCtlBase* stamping = FindDlgCtl("LabelSeals");
    auto* animated = dynamic_cast<Ctl2D::CCtlStatic*>(stamping);
    Ctl2D::CEftAnimation* animation = animated ? animated->GetAnimation() : nullptr;
    if (animation && animation->IsPaused()) {
        ShowCtl(stamping, false);
        ShowCtl(FindDlgCtl("LabelSeal4CheckIn"), true);
    }
    familydlg::StartEffect("ScaleSealLeave");
    familydlg::StartEffect("TransFormSealMovingGo");
    ShowCtl(FindDlgCtl("LabelEffect_CI"), true);
    m_sealPending = 0;
}

void CCheckInDlg::OnSealArrived(Ctl2D::CEftBase*)
{
    ShowCtl(FindDlgCtl("LabelSeal4CheckIn"), false);
    lobbyui::PlayStateEffect(kSealSound);
    ShowCtl(FindDlgCtl("LabelMarkingOfSeal"), true);
    ShowCtl(FindDlgCtl("LabelSeals"), true);
}

void CCheckInDlg::OnSealLeft(Ctl2D::CEftBase*)
{
    ShowCtl(FindDlgCtl("LabelSeal4CheckIn"), false);
}
