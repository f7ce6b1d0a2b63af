#pragma once
// What the song state makes through other parts of the client, filled by the system root with
// the makers it owns: the turn-plate dialog of the PK ending, made with the plate's result, and
// the photo frame laid over the couple game's photo, made with its frame index (0..2), and the
// partner game after a partner-team room's couple results, made with the local-player-won byte
// (it names the state it leaves for once closed).
#include <cstdint>
#include <functional>
#include <memory>

#include "state/StateDialog.h"

struct SPartnerGameLink {
    std::unique_ptr<IStateDialog> dialog;
    std::function<int()> nextState;
};

struct SGameplayLinks {
    std::function<std::unique_ptr<IStateDialog>(int32_t result)> turnPlate;
    std::function<std::unique_ptr<IStateDialog>(int32_t frameIndex)> photoFrame;
    std::function<SPartnerGameLink(uint8_t localWon)> partnerGame;
};

SGameplayLinks& GameplayLinks();
