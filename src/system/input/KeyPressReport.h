#pragma once
// The report of the number of keys the player pressed during a song (message 4076).
class CMsg;

// The message with the key map's press counter, capped at 60,000.
CMsg BuildKeyPressCountMsg();
// Sends it and sets the counter to 0.
void SendKeyPressCount();
