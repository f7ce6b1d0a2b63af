// The per-frame work of the pet dialog: the speech bubble's 68-second cycle, the treat reaction
// and the monster pets' carry countdown.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"

using namespace petdlg;

namespace pet_dlg_bubble {

// The values index m_expressions, so their order must match the files Create loads: kHappy is 3,
// the fourth file.
enum EExpression { kHungry, kWellFed, kUnhappy, kHappy };
constexpr int kHappyEffect = 140, kUnhappyEffect = 141;

// A hunger of 41 to 90, or a negative one, is neither hungry nor full and brings up no hunger
// bubble. Mood works the same way, with 0 to 29 as sad and above 70 as glad.
bool IsHungry(const CPetInfo& pet) { return pet.m_hunger >= 0 && pet.m_hunger <= 40; }
bool IsFull(const CPetInfo& pet) { return pet.m_hunger > 90; }
bool IsSad(const CPetInfo& pet) { return pet.m_mood >= 0 && pet.m_mood < 30; }
bool IsGlad(const CPetInfo& pet) { return pet.m_mood > 70; }

} // namespace pet_dlg_bubble
using namespace pet_dlg_bubble;

void CPetInfoDlg::Update()
{
    if (!KeepControlsAlive())
        return;
    const uint32_t now = Now();
    if (m_bubbleEnabled)
        UpdateBubble(now);
    UpdateTreat(now);
    if (m_giftRunning)
        UpdateCarryCountdown();
    else if (Ctl2D::CCtlBase* window = Ctl("win_gift_counter"); window && window->IsVisible())
        Text("lblGift", "00:00");
}

void CPetInfoDlg::ShowExpression(int list)
{
    Picture("expre", m_expressions[list]);
    SetShown("expre", true);
}

void CPetInfoDlg::UpdateBubble(uint32_t now)
{
    // Unsigned subtraction gives the right elapsed time even when the millisecond counter wraps.
    const uint32_t t = now - m_cycleStart;
    CPlayerInfo* own = itembag::OwnRecord();
    const CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    // Each step fires once per cycle; without a carried pet it only clears its flag.
    auto due = [&](int step, uint32_t at) {
        // A step that is not yet due keeps its flag. A true result also means that pet is not
        // null, so due must stand first in each condition that dereferences it.
        if (!m_bubbleDue[step] || t < at)
            return false;
        m_bubbleDue[step] = 0;
        return pet != nullptr;
    };
    if (due(0, 29500) && (IsHungry(*pet) || IsFull(*pet)))
        SetShown("Bubble", true);
    if (due(1, 30000) && (IsHungry(*pet) || IsFull(*pet)))
        ShowExpression(IsHungry(*pet) ? kHungry : kWellFed);
    if (due(2, 35000)) {
        SetShown("expre", false);
        if (IsHungry(*pet))
            Text("labeltext", "主人，我好饿啊!\n去商城给我买点吃的好吗~ ");
        else if (IsFull(*pet))
            Text("labeltext", "吃的好撑，好满足啊！\n主人你真好~");
    }
    // The hunger text set at 35000 thus stands for about three seconds. The window closes before
    // the mood bubble opens at 59500.
    if (t > 38000 && t < 59000) {
        Text("labeltext", "");
        SetShown("Bubble", false);
    }
    if (due(3, 59500) && (IsSad(*pet) || IsGlad(*pet)))
        SetShown("Bubble", true);
    if (due(4, 60000)) {
        if (IsSad(*pet)) {
            ShowExpression(kUnhappy);
            itembag::PlaySound(kUnhappyEffect);
        } else if (IsGlad(*pet)) {
            ShowExpression(kHappy);
            itembag::PlaySound(kHappyEffect);
        }
        Text("labeltext", "");
    }
    if (due(5, 65000)) {
        SetShown("expre", false);
        if (IsSad(*pet))
            Text("labeltext", "不开心！\n我要跳宠舞模式啦~ ");
        else if (IsGlad(*pet))
            Text("labeltext", "心情真好，\n亲爱的主人，么么~");
    }
    // Flags and start time are renewed together: if only the start moved, no step would fire in
    // the next cycle.
    if (t >= kBubbleCycleMs) {
        SetShown("Bubble", false);
        for (uint8_t& flag : m_bubbleDue)
            flag = 1;
        Text("labeltext", "");
        m_cycleStart = now;
    }
}

void CPetInfoDlg::UpdateTreat(uint32_t now)
{
    // StartTreatReaction only raises m_treat[0]. Here it becomes two timed steps: the face and
    // sound after 500 ms, the clean-up after 3000 ms. A new treat in between restarts both.
    if (m_treat[0]) {
        m_treat[0] = 0;
        m_treat[1] = m_treat[2] = 1;
        m_treatStart = now;
        SetShown("Bubble", true);
    }
    if (m_treat[1] && now - m_treatStart > 499) {
        m_treat[1] = 0;
        ShowExpression(kHappy);
        itembag::PlaySound(kHappyEffect);
    }
    if (m_treat[2] && now - m_treatStart > 2999) {
        m_treat[2] = 0;
        SetShown("expre", false);
        SetShown("Bubble", false);
    }
}

void CPetInfoDlg::UpdateCarryCountdown()
{
    if (m_giftRemaining != 0) {
        // Minutes are not capped: a long carry shows 90:00 and more.
        char text[24];
        // For example, 5400000 ms gives 90:00 and 61500 ms gives 01:01.
        std::snprintf(text, sizeof text, "%02u:%02u", m_giftRemaining / 60000u, m_giftRemaining / 1000u % 60u);
        Text("lblGift", text);
    } else {
        if (Ctl2D::CCtlBase* button = Ctl("btnGiftCounter"); button && button->IsDisabled())
            button->SetEnable(true);
        m_giftRunning = false;
    }
    const uint32_t now = Now();
    // A remainder of 1000 ms or less goes straight to 0, because the unsigned value would wrap if
    // it went lower. The next call then finds 0, enables the button and stops the countdown.
    if (now - m_giftLastTick >= 1000) {
        m_giftLastTick = now;
        m_giftRemaining = m_giftRemaining > 1000 ? m_giftRemaining - 1000 : 0;
    }
}
