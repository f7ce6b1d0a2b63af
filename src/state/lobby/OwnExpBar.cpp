/*
 * Shows the player's progress through the current level as a percentage, on the bar and in a
 * separate label.
 */
#include "state/lobby/OwnExpBar.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/player/PlayerInfo.h"
#include "state/lobby/LobbyUi.h"

namespace lobbyui {

void ShowExpBar(const CPlayerInfo& own)
{
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Find("exp_progress"));
    if (!bar)
        return;
    const int64_t low = LevelThreshold(own.m_level);
    const int64_t high = LevelThreshold(own.m_level + 1);
    // With thresholds 1000 and 3000, an experience of 1500 gives 500 * 100 / 2000 = 25. Thresholds
    // that do not rise give 100, which also avoids a division by zero.
    const int64_t value = high > low ? (int64_t(own.m_experience) - low) * 100 / (high - low) : 100;
    bar->SetRange(0, 100);
    bar->SetPos(int32_t(std::clamp<int64_t>(value, 0, 100)));
    std::string text;
    bar->GetText(text);
    if (auto* inner = bar->GetLabel())
        inner->SetVisible(false);
    SetText("charexprate", text);
}

} // namespace lobbyui
