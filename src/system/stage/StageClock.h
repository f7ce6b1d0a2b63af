#pragma once
// The local clock as the stage scenes use it: the instance manager's clock, or a stopped clock at
// 0 when there is none (tools and tests without one).
#include <cstdint>

uint32_t StageNow();
// True when `interval` ms have passed since *stamp; then the stamp becomes now.
bool StageElapsed(uint32_t* stamp, uint32_t interval);

// The current game state's number, which chooses the session the house scenes read (6 room,
// 26 cohabit house; -1 without a state machine). Tests may install their own source (null goes
// back to the state machine).
using StageStateSource = int (*)();
int StageCurrentState();
void SetStageStateSource(StageStateSource source);
