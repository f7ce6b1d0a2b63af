#pragma once
// The results dialogs' play-time reminder: the local player's online minutes in quarter hours
// announce a new step in the notice box for 60 s with a countdown, sharing the last shown step
// with the router's reminder. Also the level-task notice of a player who did not level up.
#include <cstdint>

class CPlayTimeReminder {
public:
    static constexpr uint32_t kShowMs = 60000;

    // The row's online minutes (the caller skips players with the no-reminder flag).
    void Start(int32_t minutes);
    // Each frame: the countdown text, and the box closed after 60 s.
    void Step();

    bool IsActive() const { return m_active; }
    int GetTextIndex() const { return m_index; }

private:
    void Remind(int index);

    bool m_active = false;
    uint32_t m_start = 0;
    int m_index = 0;
};

// `Notice0`, `Notice1` and the two task lines of the level into `Mission0`, `Mission1`.
void FillLevelTask(int level);
