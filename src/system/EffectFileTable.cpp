/*
 * Defines the constant effect file table from rows in an included list.
 */
#include "system/EffectFileTable.h"

const EftFileRow kEffectFileTable[kEffectFileRows] = {
#include "system/EffectFileTable.inc"
};
