// The key layouts of the options and how they are bound to the key map's game keys.
#include <cstring>

#include "system/options/GameOption.h"

namespace {
// Game keys are named by the scan codes of their default keys.
const uint8_t kGameKeys7[7] = {31, 32, 33, 57, 36, 37, 38};
const uint8_t kGameKeys6[6] = {31, 32, 33, 57, 36, 37};
// Two physical keys share each game key: with the default m_keys8, 30 and 203 both give 31, and 32
// and 205 both give 57.
const uint8_t kGameKeys8[8] = {31, 32, 33, 57, 31, 32, 33, 57};
// The same seven targets as kGameKeys7, but with 57 last, to match the order of m_localKeys7.
const uint8_t kLocalGameKeys7[7] = {31, 32, 33, 36, 37, 38, 57};
constexpr uint8_t kDrumLeft = 42;
constexpr uint8_t kDrumRight = 54;

void Bind(uint32_t source, uint32_t target)
{
    if (CGameOption::Links().bind)
        CGameOption::Links().bind(source, target);
}

void Clear()
{
    if (CGameOption::Links().clearBindings)
        CGameOption::Links().clearBindings();
}

void ResetMat()
{
    if (CGameOption::Links().resetBindings)
        CGameOption::Links().resetBindings();
}

// N comes from the target table, so keys must point at no fewer than N bytes; entry i of one is
// paired with entry i of the other.
template <size_t N>
void BindAll(const uint8_t* keys, const uint8_t (&targets)[N])
{
    for (size_t i = 0; i < N; ++i)
        Bind(keys[i], targets[i]);
}

// A bare pointer carries no size, so the caller names N, and it must match the array passed.
template <size_t N>
void UnbindAll(const uint8_t* keys)
{
    for (size_t i = 0; i < N; ++i)
        Bind(keys[i], 0);
}
} // namespace

// The old layout has to be unbound while m_keys6 still holds it; after the copy, keys that left
// the layout could no longer be found and would stay bound. SetKeys7 and ApplyKeys follow the same
// steps.
void CGameOption::SetKeys6(const uint8_t keys[6])
{
    UnbindAll<6>(m_keys6);
    ResetMat();
    BindAll(keys, kGameKeys6);
    // memmove allows keys to be m_keys6 itself, as GetKeys6 hands it out.
    std::memmove(m_keys6, keys, sizeof(m_keys6));
}

void CGameOption::SetKeys7(const uint8_t keys[7])
{
    UnbindAll<7>(m_keys7);
    ResetMat();
    BindAll(keys, kGameKeys7);
    std::memmove(m_keys7, keys, sizeof(m_keys7));
}

void CGameOption::ApplyKeys(const uint8_t keys[8])
{
    UnbindAll<8>(m_keys8);
    ResetMat();
    BindAll(keys, kGameKeys8);
    std::memmove(m_keys8, keys, sizeof(m_keys8));
}

// Clears the whole map before binding the stored layout, whereas SetKeys6 removes only the six old
// keys.
void CGameOption::BindKeys6()
{
    Clear();
    BindAll(m_keys6, kGameKeys6);
}

void CGameOption::BindKeys7()
{
    Clear();
    BindAll(m_keys7, kGameKeys7);
}

void CGameOption::ApplyKeyOptions()
{
    Clear();
    // This must come before BindAll: 203 and 205 are in both the default drum keys and the default
    // m_keys8, and removing them afterwards would take them out of the layout just bound.
    UnbindAll<4>(m_drumKeys);
    BindAll(m_keys8, kGameKeys8);
}

void CGameOption::BindLocalKeys7()
{
    Clear();
    BindAll(m_localKeys7, kLocalGameKeys7);
}

void CGameOption::BindDrumKeys()
{
    Clear();
    // Left and left Shift play the left drum, Right and right Shift the right one.
    const uint8_t targets[4] = {kDrumLeft, kDrumRight, kDrumLeft, kDrumRight};
    BindAll(m_drumKeys, targets);
}

void CGameOption::BindNumPadKeys()
{
    Clear();
    static const uint8_t pad[6] = {0x47, 0x4B, 0x4F, 0x49, 0x4D, 0x51}; // 7, 4, 1, 9, 6, 3
    BindAll(pad, pad);
}

void CGameOption::SetDefaultKeys()
{
    Clear();
    struct Pair {
        uint8_t source, target;
    };
    static const Pair pairs[] = {
        {57, 57}, {29, 57}, {157, 57},                                          // Space, both Ctrl
        {0x4F, 0x4F}, {0x50, 0x50}, {0x51, 0x51}, {0x4B, 0x4B}, {0x4D, 0x4D}, {0x47, 0x47}, {0x48, 0x48}, // pad 1 2 3 4 6 7 8
        {208, 0x50}, {203, 0x4B}, {205, 0x4D}, {200, 0x48},                    // arrows to pad 2 4 6 8
        {210, 210}, {0x52, 210},                                                // Insert, pad 0
        {211, 211}, {0x53, 211},                                                // Delete, pad point
        {30, 30}, {31, 31}, {17, 17}, {32, 32},                                 // A S W D
    };
    // Several sources may share a target: 57, 29 and 157 all end at 57.
    for (const Pair& p : pairs)
        Bind(p.source, p.target);
}

void CGameOption::UnbindStoredKeys()
{
    UnbindAll<8>(m_keys8);
    UnbindAll<6>(m_keys6);
    UnbindAll<7>(m_keys7);
}

void CGameOption::BindLayouts()
{
    BindAll(m_keys8, kGameKeys8);
    BindAll(m_keys6, kGameKeys6);
    BindAll(m_keys7, kGameKeys7);
}

void CGameOption::ResetToDefaults()
{
    // The bindings are found through the old key codes, so this runs before the arrays are
    // overwritten.
    UnbindStoredKeys();
    static const uint8_t keys7[7] = {31, 32, 33, 57, 36, 37, 38};
    static const uint8_t keys6[6] = {31, 32, 33, 36, 37, 38};
    static const uint8_t keys8[8] = {30, 31, 17, 32, 203, 208, 200, 205};
    static const uint8_t drum[4] = {203, 205, 42, 54};
    std::memcpy(m_keys7, keys7, sizeof(m_keys7));
    std::memcpy(m_keys6, keys6, sizeof(m_keys6));
    std::memcpy(m_keys8, keys8, sizeof(m_keys8));
    // The drum keys are only stored here; BindDrumKeys binds them.
    std::memcpy(m_drumKeys, drum, sizeof(m_drumKeys));
    // From here to BindLayouts only fields change: no volume or glow link is called and nothing is
    // sent to the server.
    m_bgVolume = m_seVolume = m_gameVolume = m_fourthVolume = 127;
    m_transparence = 255;
    m_notePadPos = 0;
    m_glow = 1;
    m_sceneEffect = 1;
    m_playerEffect = 1;
    m_fixedView = 0;
    m_callOpen = 0;
    BindLayouts();
}
