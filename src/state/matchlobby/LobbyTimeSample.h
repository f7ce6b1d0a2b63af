#pragma once
// The server's time sample (message 2030) as the lobby-type states take it: {i32 server game
// time, i32 one-way delay} handed to the game timer, which the match countdown and the song
// starts read.
class CMsg;

void HandleTimeSampleAck(CMsg* msg);
