#pragma once
// The item bag's entries in the hosts that open it: the lobby's item bag maker (and the makers
// of the other hosts as they come). Filled with the bag item list (manager 12), cleared with it.
void LinkItemBagDialogs(bool on);
