#pragma once
// Where the running client reaches the daily task, award exchange and rank reward dialogs: the
// hall's task givers and its 信息 menu, the room's exchange button, the houses, the family
// centre, the shop and the UI manager's rank reward slot.
void LinkDailyTaskDialogs(bool on);
