#pragma once
// Where the running client reaches the couple's dialogs: the baby dialog's makers in the room
// (its player menu on the own seat, the own house's baby) and the hall (its player menu), and the
// love tree's in both (the chain's code 13). The system root installs them with the baby manager.
void InstallCoupleDialogs();
void RemoveCoupleDialogs();
