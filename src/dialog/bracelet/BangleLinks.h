#pragma once
// Where the running client reaches the bracelet dialogs: the room's maker of its bracelet slot,
// which its `BangleButton` opens, and the makers of another player's bracelet show dialog in the
// room and the community hall (opened from the player card). The system root installs them with
// the player information.
void LinkBangleDialog(bool on);
