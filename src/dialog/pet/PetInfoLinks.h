#pragma once
// The pet dialog in the hosts that open it (`LobbyLinks().dialogs.petInfo`, which the lobby and
// the room use), the adventure result (`LobbyLinks().dialogs.riskResult`), the player card's
// monster capture panel and the own pet's status (11019) the lobby passes on; filled with the
// player information manager, cleared with it.
void LinkPetInfoDialog(bool on);
