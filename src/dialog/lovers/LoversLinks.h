#pragma once
// Where the running client reaches the wedding dialogs: the community hall's makers of its
// marriage and close-friend slots, and the certificate's makers in the hall (the chain's code
// 11) and in the room (its player menu and the chain). The system root installs them with the
// friends' name list the wedding dialogs offer.
void InstallLoversDialog();
void RemoveLoversDialog();
