/*
 * Forwards the room actor's log entries to the log manager and its sound effects to the sound
 * manager, looking the manager up on each call and doing nothing when there is none.
 */
#include "avatar/RoomAvatarLog.h"

#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"

namespace {
constexpr const char* kSource = ".\\avatar\\RoomAvatar";
}

void LogRoomAvatar(const char* function, const char* text) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kSource, 0, function, text);
}

void PlayRoomAvatarSound(int32_t index) {
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(index, 0, false);
}

void TraceRoomAvatar(const char* function, const char* text) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_INFORMATION, kSource, 0, function, text);
}
