// The status actions (carry, rest, adventure, recall, abandon), the renewal of an expired pet,
// the evolution and their answers.
#include <cstdio>
#include <string>

#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/PetTables.h"
#include "net/Msg.h"
#include "platform/math/Matrix.h"
#include "system/base/LogMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"

using namespace petdlg;

namespace pet_dlg_actions {

constexpr int kEvolveSound = 150, kEvolveEffect = 78, kEvolveEffectCategory = 2;
constexpr uint8_t kInterfacePass = 2;

// A request that may need the security password first.
void SendGuarded(const CMsg& msg, const char* function)
{
    // The abandon and renewal requests go out through here. Without the password service the
    // request is dropped rather than sent unguarded, and the log line with its id is the only
    // trace.
    if (CSecurityPassword* password = CSecurityPassword::Instance())
        password->SendGuarded(&msg, 1);
    else
        Log(LOG_WARNING, function, "no security password service; request " + std::to_string(msg.GetID()) + " not sent");
}

void ResultNotice(const char* text)
{
    if (text)
        itembag::Notice(CPetInfoDlg::kNoticeOk, text);
}

int32_t ReadResult(CMsg* msg, const char* function)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        Log(LOG_WARNING, function, "answer " + std::to_string(msg->GetID()) + " without a result");
        // Callers compare the result with 0 for success. INT32_MIN cannot be mistaken for that, so
        // an answer that ends early takes the failure path instead of passing with the initial 0.
        return INT32_MIN;
    }
    return result;
}

} // namespace pet_dlg_actions
using namespace pet_dlg_actions;

// Status changes.

void CPetInfoDlg::OnTakeOnClick(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    CMsg request(kMsgState);
    request.Write(pet->m_id).Write(uint8_t(1));
    itembag::SendMsg(request, 1);
    // Holds the input while the request is open, so a second click cannot send another state
    // change. OnPetStateAck ends the hold itself when the change is refused.
    itembag::EnableDialogLayer(false);
}

void CPetInfoDlg::OnRestClick(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    CMsg request(kMsgState);
    request.Write(pet->m_id).Write(uint8_t(0));
    itembag::SendMsg(request, 1);
    itembag::EnableDialogLayer(false);
}

void CPetInfoDlg::OnGoRiskClick(int, Ctl2D::ICtlInput*, int)
{
    itembag::Notice(kNoticeConfirm, "确定要让伙伴外出探宝吗？（每次探宝需耗费30分钟） ",
                    [this](int answer) { OnGoRiskConfirm(answer); });
}

void CPetInfoDlg::OnGoRiskConfirm(int answer)
{
    // Runs when the notice is answered, and by then another layout may have replaced this one. The
    // call clears the stored control pointers in that case; the other confirmations below start
    // with it for the same reason.
    KeepControlsAlive();
    // The pet is looked up again rather than captured with the question, since the own record or
    // the selection may have changed while the notice stood open. If the slot is empty by then,
    // nothing is sent.
    CPetInfo* pet = SelectedPet();
    if (answer != kAnswerOk || !pet)
        return;
    CMsg request(kMsgState);
    request.Write(pet->m_id).Write(int32_t(3));
    itembag::SendMsg(request, 1);
    itembag::EnableDialogLayer(false);
}

void CPetInfoDlg::OnPetStateAck(CMsg* msg)
{
    const int32_t result = ReadResult(msg, "CPetInfoDlg::OnPetStateAck");
    if (result == 0) {
        // Input stays held until the new list arrives.
        RequestList(1);
        // The record is deleted and its pointer cleared at once, so later readers find null
        // instead of freed memory and a second success cannot delete it twice. m_babyValue goes
        // back to -1 along with it.
        if (CPlayerInfo* own = itembag::OwnRecord(); own && own->m_pBaby) {
            delete own->m_pBaby;
            own->m_pBaby = nullptr;
            own->m_babyValue = -1;
        }
        return;
    }
    ResultNotice(pet::StateResultText(result));
    itembag::EnableDialogLayer(true);
}

// Recall.

void CPetInfoDlg::OnRecallClick(int, Ctl2D::ICtlInput*, int)
{
    itembag::Notice(kNoticeConfirm, "您的伙伴正在探险,确定召回吗?  ", [this](int answer) { OnRecallConfirm(answer); });
}

void CPetInfoDlg::OnRecallConfirm(int answer)
{
    KeepControlsAlive();
    // The request carries no pet id, so the selection plays no part in a recall.
    if (answer == kAnswerOk)
        itembag::SendMsg(CMsg(kMsgRecall), 1);
}

void CPetInfoDlg::OnRecallAck(CMsg* msg)
{
    // A refused recall shows no notice. On success the list is asked for again, which is how the
    // dialog learns the pet's new state.
    if (ReadResult(msg, "CPetInfoDlg::OnRecallAck") == 0)
        RequestList(0);
}

// Abandon.

void CPetInfoDlg::OnAbandonClick(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    char text[96];
    std::snprintf(text, sizeof text, "确定要遗弃伙伴%s吗?", pet->m_name);
    itembag::Notice(kNoticeConfirm, text, [this](int answer) { OnAbandonConfirm(answer); });
}

void CPetInfoDlg::OnAbandonConfirm(int answer)
{
    KeepControlsAlive();
    // Comes before the answer is tested, so the window is usable after a cancel too.
    SetEnabled("PetInfo", true);
    CPetInfo* pet = SelectedPet();
    if (answer != kAnswerOk || !pet)
        return;
    itembag::EnableDialogLayer(false);
    CMsg request(kMsgAbandon);
    request.Write(pet->m_id);
    SendGuarded(request, "CPetInfoDlg::OnAbandonConfirm");
}

void CPetInfoDlg::OnAbandonAck(CMsg* msg)
{
    // Input returns before the result is read, so a refusal or an answer cut short frees the
    // dialog as well. OnPetStateAck differs: it keeps the hold on success.
    itembag::EnableDialogLayer(true);
    const int32_t result = ReadResult(msg, "CPetInfoDlg::OnAbandonAck");
    if (result == 0) {
        RequestList(1);
        // The old index may now point past the shortened list or at another pet, so the selection
        // falls back to the first slot.
        m_selected = 0;
        return;
    }
    ResultNotice(pet::AbandonResultText(result));
}

// Renewal of an expired pet.

void CPetInfoDlg::OnRenewPetClick(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    char text[160];
    std::snprintf(text, sizeof text, "您的伙伴已到期，花费%dM币，就能永久拥有伙伴%s!", int(pet::RenewalPrice(pet->m_kind)), pet->m_name);
    itembag::Notice(kNoticeConfirm, text, [this](int answer) { OnRenewPetConfirm(answer); });
}

void CPetInfoDlg::OnRenewPetConfirm(int answer)
{
    KeepControlsAlive();
    CPetInfo* pet = SelectedPet();
    if (answer != kAnswerOk || !pet)
        return;
    CMsg request(kMsgRenew);
    request.Write(pet->m_id);
    SendGuarded(request, "CPetInfoDlg::OnRenewPetConfirm");
}

void CPetInfoDlg::OnRenewPetAck(CMsg* msg)
{
    // The result is the second number here, so ReadResult, which takes the first, does not fit.
    // The fame gained is read further down, only after a success.
    int32_t ignored = 0, result = 0;
    msg->Read(ignored).Read(result);
    if (msg->HasError()) {
        Log(LOG_WARNING, "CPetInfoDlg::OnRenewPetAck", "renewal answer without a result");
        return;
    }
    if (result != 0) {
        itembag::Notice(kNoticeOk, pet::RenewResultText(result) ? pet::RenewResultText(result) : "");
        return;
    }
    RequestList(0);
    itembag::SendMsg(CMsg(kMsgOwnRecord), 1);
    int32_t fame = 0;
    msg->Read(fame);
    // By now the renewal has succeeded, so a missing fame value is only logged and the success
    // notice still appears.
    if (msg->HasError())
        Log(LOG_WARNING, "CPetInfoDlg::OnRenewPetAck", "renewal answer without the fame gained");
    itembag::Notice(kNoticeOk, "续费成功\n(本次续费使您获得" + std::to_string(fame) + "知名度)");
}

// Evolution.

void CPetInfoDlg::OnEvolveClick(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    // One of these pictures may still be shown from an earlier opening, perhaps for another
    // species, so all four are hidden before one is chosen.
    for (const char* name : {"maonv2", "maonv3", "girl2", "girl3"})
        SetShown(name, false);
    char text[96];
    std::snprintf(text, sizeof text, "伙伴进化需要%dM币，确定要进化吗？", int(pet::EvolutionFee(pet->m_kind, pet->m_stage)));
    // Shows the stage the pet would grow into: kind 1000122 at stage 1 gets maonv2, at stage 2
    // maonv3. Kind 1000123 works alike below; other kinds and stages get no picture.
    if (pet->m_kind == 1000122 && (pet->m_stage == 1 || pet->m_stage == 2))
        SetShown(pet->m_stage == 1 ? "maonv2" : "maonv3", true);
    if (pet->m_kind == 1000123 && (pet->m_stage == 1 || pet->m_stage == 2))
        SetShown(pet->m_stage == 1 ? "girl2" : "girl3", true);
    Text("labelevolution", text);
    SetShown("Petevolution", true);
    SetEnabled("Petevolution", true);
    SetEnabled("PetInfo", false);
}

void CPetInfoDlg::OnEvolveOk(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    CMsg request(kMsgEvolve);
    request.Write(pet->m_id);
    itembag::SendMsg(request, 1);
    SetShown("Petevolution", false);
    SetEnabled("Petevolution", false);
    SetEnabled("PetInfo", true);
    // Marks the wait that the notice below stands for. Each path through OnEvolveAck clears the
    // flag again.
    m_evolvePending = true;
    itembag::Notice(kNoticeWait, "请稍候……");
}

void CPetInfoDlg::OnEvolveCancel(int, Ctl2D::ICtlInput*, int)
{
    SetShown("Petevolution", false);
    SetEnabled("Petevolution", false);
    SetEnabled("PetInfo", true);
}

void CPetInfoDlg::OnEvolveAck(CMsg* msg)
{
    const int32_t result = ReadResult(msg, "CPetInfoDlg::OnEvolveAck");
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (result != 0) {
        // Every failure ends the wait: a code without a text closes the waiting notice.
        m_evolvePending = false;
        if (const char* text = pet::EvolveResultText(result))
            ResultNotice(text);
        else if (ui)
            ui->CloseNotice();
        return;
    }
    int32_t ignored = 0;
    uint8_t stage = 0;
    msg->Read(ignored).Read(stage);
    CPetInfo* pet = SelectedPet();
    // Checked before the stage is stored, so an answer cut short leaves the pet at its old stage.
    // The wait has to end here as well, or the waiting notice would stay open.
    if (msg->HasError() || !pet) {
        Log(LOG_WARNING, "CPetInfoDlg::OnEvolveAck", "evolution answer without the new stage or without a pet");
        m_evolvePending = false;
        if (ui)
            ui->CloseNotice();
        return;
    }
    // Has to come before SetPetPreview, which is given this record and must find the new stage in
    // it.
    pet->m_stage = stage;
    itembag::PlaySound(kEvolveSound);
    SetPetPreview(m_selected, *pet);
    // The effect plays in the interface pass, seen from the screen camera.
    plat::math::Matrix world, view, projection;
    plat::math::MatrixIdentity(&world);
    // The eye stands 1000 units in front of the origin, so the effect at z 0 lies at depth 1000,
    // inside the projection's range of 100 to 10000. The projection is orthographic, so depth does
    // not change the effect's size.
    const plat::math::Vector3 eye(0, 0, -1000), at(0, 0, 0), up(0, 1, 0);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    plat::math::MatrixOrthoLH(&projection, 800, 600, 100, 10000);
    if (CRenderSysD3D* render = CRenderSysD3D::Get()) {
        render->SetWorldTransform(&world);
        render->SetViewTransform(&view);
        render->SetProjectionTransform(&projection);
    }
    m_evolveEffect->Stop();
    m_evolveEffect->Play(kEvolveEffect, kEvolveEffectCategory, kInterfacePass);
    m_evolveEffect->SetTransform({-35, 10, 0}, {0, 0, 0}, {50, 50, 50});
    SetEnabled("elevel1", false);
    m_evolvePending = false;
    if (ui)
        ui->CloseNotice();
    itembag::SendMsg(CMsg(kMsgBalance), 0);
}

void CPetInfoDlg::OnClaimClick(int, Ctl2D::ICtlInput*, int) { SetEnabled("PetInfo", false); }

void CPetInfoDlg::OnPetPayAck(CMsg* msg)
{
    int32_t result = 0, ignored = 0, spent = 0;
    msg->Read(result).Read(ignored).Read(spent);
    if (msg->HasError()) {
        Log(LOG_WARNING, "CPetInfoDlg::OnPetPayAck", "payment answer ends early; nothing changed");
        return;
    }
    if (result == 0)
        RequestList(1);
    else
        ResultNotice(pet::PayResultText(result));
    if (CPlayerInfo* own = itembag::OwnRecord())
        own->m_mCoins = int32_t(int64_t(own->m_mCoins) - spent);
}

// The body is not read: the notification only serves as a signal to fetch the list anew.
void CPetInfoDlg::OnAdventureResultNotify(CMsg*) { RequestList(0); }
