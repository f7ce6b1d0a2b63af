#pragma once
// The shared-house dialogs of this folder into the makers of the places that open them: the task
// board into the house room and the shared house, the roommate search into the community hall,
// the photo-sticker booth into the shared house.
void LinkCohabitDialogs(bool on);
