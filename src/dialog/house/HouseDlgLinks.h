#pragma once
// The screens that open a player's shared-house information (the hall, rooms, the room
// information card, the match lobby and room, the family centre) get their maker here; the shared
// house makes its own dialogs directly.
void LinkHouseDialogs(bool on);
