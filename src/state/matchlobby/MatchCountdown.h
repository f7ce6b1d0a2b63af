#pragma once
// The countdown to a match that the match lobby and the match room show on the game timer:
// minutes and seconds of the remainder modulo one hour, and in the last ten seconds one beep a
// second (sound 16 at 9 down to 1, 17 at 0).
#include <cstdint>

class CMatchCountdown {
public:
    static constexpr int kFirstBeep = 9;
    static constexpr int kSoundBeep = 16;
    static constexpr int kSoundLastBeep = 17;

    void Start(uint32_t deadline)
    {
        m_deadline = deadline;
        m_active = true;
    }
    bool IsActive() const { return m_active; }
    uint32_t GetDeadline() const { return m_deadline; }
    int GetBeepSecond() const { return m_beep; }
    // Shows the remainder in `time_minute` and `time_second` and beeps; nothing once the
    // deadline has come.
    void Step(uint32_t now);

private:
    bool m_active = false;
    uint32_t m_deadline = 0;
    int m_beep = kFirstBeep;
};
