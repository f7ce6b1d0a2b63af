#pragma once
// Where the running client reaches the house wardrobe: the house room's maker of its wardrobe
// slot, which the room's `ClosetButton` and the reminders' wardrobe request open, the own house's
// cabinet slot, which its menu bar and its activity reminder open, and the split maker both call
// with the wardrobe's split request. The system root installs them with the player information
// the wardrobe reads.
void LinkWardrobeDialog(bool on);
