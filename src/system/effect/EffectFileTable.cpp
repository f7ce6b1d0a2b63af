/*
 * Defines the effect file table, with its rows included from the .inc list.
 */
#include "system/effect/EffectFileTable.h"

const EftFileRow kEffectFileTable[kEffectFileRows] = {
#include "system/effect/EffectFileTable.inc"
};
