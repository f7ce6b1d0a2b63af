#pragma once
// The pet dialog in the hosts that open it (`LobbyLinks().dialogs.petInfo`, which the lobby and
// the room use) and the own pet's status (11019) the lobby passes on; filled with the player
// information manager, cleared with it.
void LinkPetInfoDialog(bool on);
