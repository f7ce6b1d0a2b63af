#pragma once
// The engine's small outputs shared by its files: a sound effect of the sound module, the
// sound of the player's speed item, and a warning in the run-time log.
#include <cstdint>

void NotePlayEffect(int effect);
// Told of every effect the engine plays, before the sound module (null: none; tests listen).
using NoteEffectObserver = void (*)(int effect);
void SetNoteEffectObserver(NoteEffectObserver observer);
// Sound effects 130, 131 and 128 for the speed items 1000009, 1000010 and 1000003.
void NotePlaySpeedItemSound(uint32_t item);
void NoteWarn(const char* function, const char* text);
