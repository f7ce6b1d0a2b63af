#pragma once
// Where the running client reaches the lovers dialog: the community hall's maker of its
// marriage slot. The system root installs it with the friends' name list it offers.
void InstallLoversDialog();
void RemoveLoversDialog();
