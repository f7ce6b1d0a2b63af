#pragma once
// Translates presses of user-chosen keys or dance-mat buttons into the fixed scan codes the note
// game reads for its lanes (S, D, F, Space, J, K), keeping that list apart from the raw events.
#include <cstdint>
#include <functional>
#include <vector>

#include "system/input/InputEvent.h"

class CKeyMap {
public:
    struct SBinding {
        uint32_t nSource;
        uint32_t nTarget;
    };

    CKeyMap();
    virtual ~CKeyMap();
    CKeyMap(const CKeyMap&) = delete;
    CKeyMap& operator=(const CKeyMap&) = delete;

    static CKeyMap* Get();

    virtual void ResetBindings();
    virtual void Reserved() {}
    virtual void Bind(uint32_t source, uint32_t target);
    virtual void ClearBindings() { m_vBindings.clear(); }
    virtual void ClearEvents() { m_vEvents.clear(); }
    virtual std::vector<SInputEvent>& GetEvents() { return m_vEvents; }
    virtual void OnInputEvent(const SInputEvent& event);
    virtual void SetDeviceMask(uint32_t mask) { m_nDeviceMask = mask; }
    virtual uint16_t GetPressCount() const { return m_nPressCount; }
    virtual void SetPressCount(uint16_t count) { m_nPressCount = count; }

    const std::vector<SBinding>& GetBindings() const { return m_vBindings; }
    // Whether a translated key-down counts as a press: the room's in-game flag.
    void SetInGameSource(std::function<bool()> inGame) { m_fnInGame = std::move(inGame); }

private:
    std::vector<SBinding> m_vBindings;
    std::vector<SInputEvent> m_vEvents;
    uint32_t m_nDeviceMask = 0;
    uint16_t m_nPressCount = 0;
    std::function<bool()> m_fnInGame;
};
