#pragma once
// Where the running client reaches the house wardrobe: the house room's maker of its wardrobe
// slot, which the room's `ClosetButton` and the reminders' wardrobe request open. The system
// root installs it with the player information the wardrobe reads.
void LinkWardrobeDialog(bool on);
