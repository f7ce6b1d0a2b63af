#pragma once
// What the broadcast objects (banner, notice lines, super-call) read of the running client at
// call time: the local clock, the current state number and the call switch of the options.
// Each has a default on the client's own services; tests replace entries.
#include <cstdint>
#include <functional>

struct SNoticeContext {
    std::function<uint32_t()> now;                         // default: the local clock
    std::function<int()> currentState;                     // default: the state manager's number
    std::function<bool()> callSwitch;                      // default: CGameOption::GetCallOpen
};

// The process-wide entries (main thread only); an empty entry uses its default.
SNoticeContext& NoticeContext();

uint32_t NoticeNow();
int NoticeCurrentState();
bool NoticeCallSwitch();
