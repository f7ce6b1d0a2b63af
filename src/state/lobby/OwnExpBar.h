#pragma once
// The own experience bar of the lobbies' profile panels: `exp_progress` at the share of the
// way from the level's threshold to the next one, its own text hidden and shown by
// `charexprate` instead.
class CPlayerInfo;

namespace lobbyui {
// The top level (no next threshold) and equal thresholds show a full bar.
void ShowExpBar(const CPlayerInfo& own);
} // namespace lobbyui
