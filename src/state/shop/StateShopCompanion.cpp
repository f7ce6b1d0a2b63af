// The pet's remarks on the pet tab: the bargain pets' opening, the cycle of hunger and mood
// remarks every 98 s, and the notices that refuse a pet discount 6 s after the server's answer.
#include "2DControl/CtlStatic.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;

namespace {
// The pets that bargain for their owner.
constexpr int32_t kBargainPets[] = {1000006, 1000007};
// Indexed by EExpression: LoadPetExpressions stores entry i in m_petExpressions[i] and showPicture
// reads that array by enumerator, so a new file has to stand at the position of its enumerator.
const char* const kExpressionFiles[CStateShop::EXPR_COUNT] = {"PetExpr\\expr10.an", "PetExpr\\expr9.an", "PetExpr\\expr6.an",
                                                              "PetExpr\\expr4.an", "PetExpr\\money.an"};

// The pet is looked up again on each call, so StepPetCompanion carries no pet pointer from one
// frame to the next. The result is null when the manager, the own record or the pet is missing.
const CPetInfo* OwnPet()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? own->m_pCurrentPet : nullptr;
}
} // namespace

void CStateShop::LoadPetExpressions()
{
    for (int i = 0; i < EXPR_COUNT; ++i)
        m_petExpressions[size_t(i)] = lobbyui::Frames(kExpressionFiles[i]);
}

void CStateShop::StepPetDiscountNotice()
{
    // OnPetDiscountAck sets both the flag and the time, so a second answer during the wait starts
    // the wait again with the newer status.
    if (!m_petDiscountPending || m_frameTime - m_petDiscountTime <= kPetDiscountNoticeMs)
        return;
    // Status 0, which UpdateDiscountRate takes for a granted discount, and statuses above 2 give
    // no notice, yet the flag is cleared for them too.
    if (m_petDiscountStatus == 1)
        lobbyui::Notice(1, "您距离上次伙伴打折消费未满24小时，无法再次使用伙伴打折 ");
    else if (m_petDiscountStatus == 2)
        lobbyui::Notice(1, "您的伙伴行动力不高于50，无法再次打折 ");
    m_petDiscountPending = 0;
}

void CStateShop::StepPetCompanion()
{
    const uint32_t now = m_frameTime;
    // Two clocks run here: opening counts from m_initializeTime, cycle from m_bubbleStart, which
    // the last step of this method moves on.
    const uint32_t opening = now - m_initializeTime;
    const uint32_t cycle = now - m_bubbleStart;
    const CPetInfo* pet = OwnPet();
    const bool bargain = pet && (pet->m_kind == kBargainPets[0] || pet->m_kind == kBargainPets[1]);
    // A hunger of 0 to 40 is hungry, 41 to 90 passes without remark and 91 upward is full; a
    // negative value counts as neither. Mood works alike with 0 to 29 and 71 upward.
    const bool hungry = pet && pet->m_hunger >= 0 && pet->m_hunger <= 40;
    const bool full = pet && pet->m_hunger > 90;
    const bool sad = pet && pet->m_mood >= 0 && pet->m_mood <= 29;
    const bool happy = pet && pet->m_mood > 70;
    // A row runs once its time has passed and clears its flag whether or not its condition held.
    auto due = [](uint8_t& flag, bool passed) {
        if (!passed || !flag)
            return false;
        flag = 0;
        return true;
    };
    CCtlBase* bubble = lobbyui::Find("Bubble");
    CCtlBase* picture = lobbyui::Find("expre");
    CCtlBase* label = lobbyui::Find("labeltext");
    auto showBubble = [bubble] {
        lobbyui::Show(bubble, true);
        lobbyui::RestartEffects(bubble);
    };
    auto showPicture = [this, picture](EExpression which) {
        lobbyui::SetFrames(picture, m_petExpressions[which]);
        if (auto* s = dynamic_cast<CCtlStatic*>(picture))
            s->RestartAnimation();
        lobbyui::Show(picture, true);
    };

    // due has to stand left of the &&: it clears the flag even for a pet that does not bargain.
    // The other way round, a bargaining pet taken out later would start this row late.
    if (due(m_openingFlags[0], cycle > 5500) && bargain)
        showBubble();
    if (due(m_openingFlags[1], opening > 6000) && bargain) {
        showPicture(EXPR_MONEY);
        lobbyui::SetText(label, "");
    }
    if (due(m_openingFlags[2], opening > 10000) && bargain) {
        lobbyui::Show(picture, false);
        lobbyui::SetText(label, "买东西一定要带上我！砍价是我的强项哦！ ");
    }
    // No pet condition here: the bubble is closed at 13 s even if the pet was changed during the
    // opening.
    if (due(m_openingFlags[3], opening > 13000)) {
        lobbyui::SetText(label, "");
        lobbyui::Show(bubble, false);
    }

    if (due(m_cycleFlags[0], cycle > 59500) && (hungry || full))
        showBubble();
    if (due(m_cycleFlags[1], cycle > 60000) && (hungry || full))
        showPicture(hungry ? EXPR_HUNGRY : EXPR_FULL);
    if (due(m_cycleFlags[2], cycle > 65000)) {
        lobbyui::Show(picture, false);
        if (hungry)
            lobbyui::SetText(label, "主人，我好饿啊!\n去商城给我买点吃的好吗~ ");
        else if (full)
            lobbyui::SetText(label, "吃的好撑，好满足啊！\n主人你真好~");
    }
    // This step has no flag and repeats in each frame between 68 s and 89 s; it must end before
    // the mood bubble opens at 89.5 s, or it would close that one.
    if (cycle > 68000 && cycle < 89000) {
        lobbyui::SetText(label, "");
        lobbyui::Show(bubble, false);
    }
    if (due(m_cycleFlags[3], cycle > 89500) && (sad || happy))
        showBubble();
    if (due(m_cycleFlags[4], cycle > 90000) && (sad || happy)) {
        showPicture(sad ? EXPR_SAD : EXPR_HAPPY);
        lobbyui::PlaySound(sad ? 141 : 140);
        lobbyui::SetText(label, "");
    }
    if (due(m_cycleFlags[5], cycle > 95000)) {
        lobbyui::Show(picture, false);
        if (sad)
            lobbyui::SetText(label, "不开心！\n我要跳宠舞模式啦~ ");
        else if (happy)
            lobbyui::SetText(label, "心情真好，\n亲爱的主人，么么~");
    }
    // After a long stall, say from 50 s to 99 s, the rows above run in one call and this step
    // still leaves the bubble closed. Flags and start time change together: with the old start,
    // the refilled flags would fire at once in the next frame.
    if (cycle > 98000) {
        lobbyui::Show(bubble, false);
        m_cycleFlags.fill(1);
        lobbyui::SetText(label, "");
        m_bubbleStart = now;
    }
}
