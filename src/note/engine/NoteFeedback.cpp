/*
 * Passes effect numbers on to the sound module and warnings to the log, dropping them when that
 * module is absent; the observer hears an effect even without a sound module.
 */
#include "note/engine/NoteFeedback.h"

#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"

namespace {
NoteEffectObserver g_effectObserver = nullptr;
}

void SetNoteEffectObserver(NoteEffectObserver observer) { g_effectObserver = observer; }

void NotePlayEffect(int effect)
{
    if (g_effectObserver)
        g_effectObserver(effect);
    if (CSoundMgr* s = CSoundMgr::Get())
        s->PlayEffect(effect, 0, false);
}

void NotePlaySpeedItemSound(uint32_t item)
{
    switch (item) {
    case 1000009: NotePlayEffect(130); break;
    case 1000010: NotePlayEffect(131); break;
    case 1000003: NotePlayEffect(128); break;
    default: break;
    }
}

void NoteWarn(const char* function, const char* text)
{
    // The line number logged is this one for every caller, so the function name tells entries
    // apart.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\note\\NewNote", __LINE__, function, text);
}
