#pragma once
// The UI manager's drawing of the broadcast lines after its screens, once a frame: the top
// notice bar, the system notice (then its link clicks), the banner. Each that exists.
void DrawBroadcastLines();
