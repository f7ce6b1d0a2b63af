#pragma once
// What the hunting service gives the screens that cannot reach it directly: the monster capture
// panel's catalogue entry (MonsterCatalogueLinks) and the results dialog's points needed
// (StatisticLinks().huntPointsNeeded). Filled while the service lives; emptied with it.
void LinkMonsterCatalogue(bool on);
