#pragma once
// What the song state makes through other parts of the client, filled by the system root with
// the makers it owns: the turn-plate dialog of the PK ending, made with the plate's result, and
// the photo frame laid over the couple game's photo, made with its frame index (0..2).
#include <cstdint>
#include <functional>
#include <memory>

class IStateDialog;

struct SGameplayLinks {
    std::function<std::unique_ptr<IStateDialog>(int32_t result)> turnPlate;
    std::function<std::unique_ptr<IStateDialog>(int32_t frameIndex)> photoFrame;
};

SGameplayLinks& GameplayLinks();
