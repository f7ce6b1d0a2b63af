#pragma once
// Where the running client reaches the partner team dialogs: the community hall's makers of its
// partner slots, the lobby's maker of the team page (the match lobby opens it too), and the
// hall's question whether the own player belongs to a team. The system root installs them with
// the partner team module.
void LinkPartnerDialogs(bool on);
