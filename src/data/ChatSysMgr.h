#pragma once
// The chat system's loudspeaker choice: which loudspeaker the own player sends with (small,
// message 2045, or big, 2052), read when a sent loudspeaker is counted down. Single instance,
// process-wide slot.
#include <cstdint>
#include <string_view>

class CChatSysMgr {
public:
    CChatSysMgr();
    ~CChatSysMgr();
    CChatSysMgr(const CChatSysMgr&) = delete;
    CChatSysMgr& operator=(const CChatSysMgr&) = delete;

    static CChatSysMgr* Get();

    // 1: small loudspeaker, 0: big loudspeaker.
    uint8_t GetSpeakerSmall() const { return m_speakerSmall; }
    void SetSpeakerSmall(uint8_t small) { m_speakerSmall = small; }

    // Whether an ordinary line may go out now (the chat helper's flood guard, on the local
    // clock); a refused line is logged. Without the helper every line passes.
    bool FloodWarning(std::string_view text);

private:
    uint8_t m_speakerSmall = 1;
};
