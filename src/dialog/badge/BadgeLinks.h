#pragma once
// Where the running client reaches the badge exchange: the family room's maker of its
// `BadgeExchange` button. The system root installs it with the player information.
void LinkBadgeExchangeDialog(bool on);
