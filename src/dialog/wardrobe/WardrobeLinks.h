#pragma once
// Where the running client reaches the house wardrobe: the house room's maker of its wardrobe
// slot, which the room's `ClosetButton` and the reminders' wardrobe request open, and its split
// maker, which the room calls with the wardrobe's split request. The system root installs both
// with the player information the wardrobe reads.
void LinkWardrobeDialog(bool on);
