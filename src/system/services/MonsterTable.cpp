/*
 * Defines the monster rows, whose initialisers come from the included list.
 */
#include "system/services/MonsterTable.h"

namespace monsterhunt {

const SMonsterRow kMonsterRows[kMonsterCount] = {
#include "system/services/MonsterTable.inc"
};

} // namespace monsterhunt
