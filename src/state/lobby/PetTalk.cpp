/*
 * Plays the pet's talk cycle by elapsed time: Step compares the time since `start` with fixed
 * marks and fires each armed step once. LoadExpressions has to run first to supply the frames.
 * ArmAll or the end of a cycle arms the steps; until then a cycle passes without a bubble.
 */
#include "state/lobby/PetTalk.h"

#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "data/player/PlayerInfo.h"
#include "state/lobby/LobbyUi.h"

using namespace lobbyui;

void SPetTalk::LoadExpressions()
{
    const char* const files[4] = {"PetExpr\\expr10.an", "PetExpr\\expr9.an", "PetExpr\\expr6.an", "PetExpr\\expr4.an"};
    for (int i = 0; i < 4; ++i)
        expressions[i] = Frames(files[i]);
}

void SPetTalk::ArmAll(bool on)
{
    std::fill(std::begin(armed), std::end(armed), on);
}

void SPetTalk::Step(uint32_t now, const CPlayerInfo* own)
{
    // Unsigned, so the elapsed time stays right when the clock wraps around.
    const uint32_t t = now - start;
    const CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    const int hunger = pet ? pet->m_hunger : 50;
    const int mood = pet ? pet->m_mood : 50;
    const bool hungry = pet && hunger >= 0 && hunger <= 40;
    const bool full = pet && hunger > 90;
    const bool sad = pet && mood >= 0 && mood <= 29;
    const bool happy = pet && mood > 70;
    // Disarms even if the hunger or mood test after it fails, so each step is decided once per
    // cycle: a pet that turns hungry at 31 s gets no hunger bubble before the next cycle.
    auto once = [this](int step) {
        if (!armed[step])
            return false;
        armed[step] = false;
        return true;
    };
    auto bubble = [] {
        Show("Bubble", true);
        RestartEffects(Find("Bubble"));
    };
    auto expression = [this](int which) {
        Ctl2D::CCtlBase* expre = Find("expre");
        SetFrames(expre, expressions[which]);
        if (auto* s = dynamic_cast<Ctl2D::CCtlStatic*>(expre))
            s->RestartAnimation();
        Show(expre, true);
    };
    if (t > 29500 && once(0) && (hungry || full))
        bubble();
    if (t > 30000 && once(1) && (hungry || full))
        expression(hungry ? 0 : 1);
    if (t > 35000 && once(2) && (hungry || full)) {
        Show("expre", false);
        SetText("labeltext", hungry ? "主人，我好饿啊!\n去商城给我买点吃的好吗~ " : "吃的好撑，好满足啊！\n主人你真好~");
    }
    if (t > 38000 && t < 59000) {
        SetText("labeltext", "");
        Show("Bubble", false);
    }
    if (t > 59500 && once(3) && (sad || happy))
        bubble();
    if (t > 60000 && once(4) && (sad || happy)) {
        expression(sad ? 2 : 3);
        PlaySound(sad ? 141 : 140);
        SetText("labeltext", "");
    }
    if (t > 65000 && once(5) && (sad || happy)) {
        Show("expre", false);
        SetText("labeltext", sad ? "不开心！\n我要跳宠舞模式啦~ " : "心情真好，\n亲爱的主人，么么~");
    }
    // After a long pause all armed steps fire in one call, and this block then hides the bubble
    // again.
    if (t > 68000) {
        Show("Bubble", false);
        ArmAll(true);
        SetText("labeltext", "");
        start = now;
    }
}
