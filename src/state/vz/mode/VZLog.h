#pragma once
// Warnings of the second play style's step data and sequencers: bad table rows, refused walks.
void VZLogWarning(const char* function, const char* text);
