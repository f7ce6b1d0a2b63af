#pragma once
// The shared-house dialogs of this folder into the makers of the places that open them: the task
// board into the house room and the shared house, the roommate search into the community hall.
void LinkCohabitDialogs(bool on);
