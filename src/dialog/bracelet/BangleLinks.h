#pragma once
// Where the running client reaches the bracelet dialog: the room's maker of its bracelet slot,
// which its `BangleButton` opens. The system root installs it with the player information.
void LinkBangleDialog(bool on);
