/*
 * A function-local static gives every caller the same writable handle.
 */
#include "ui/UISharedFont.h"

uint32_t& SharedListFont()
{
    static uint32_t font = 0;
    return font;
}
