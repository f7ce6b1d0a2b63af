#pragma once
// The lamp boards of stage 1: lamps are subset drawables of the stage mesh whose texture is
// swapped with a spare one to light them. A show flashes all lamps or chases along them, picking
// the pattern at random each time one ends.
#include <cstdint>

class CMeshInstance;
class CSubsetRenderable;

class CLampShow {
public:
    enum EPattern : uint32_t { PATTERN_NONE = 0, PATTERN_FLASH = 1, PATTERN_CHASE = 2 };
    static constexpr uint32_t kFlashStep = 700;
    static constexpr uint32_t kChaseStep = 500;

    struct Lamp {
        CSubsetRenderable* drawable = nullptr;
        uint32_t spare = 0;
        uint32_t lit = 1;
        // Swaps the material's texture and the spare one and sets the render state of the state.
        void SetLit(bool on);
    };

    // Names in pairs (look, spare): the first subset drawable whose texture name equals look
    // (ignoring case) becomes the lamp and spare is loaded under the current package.
    CLampShow(CMeshInstance* instance, const char* const* names, uint32_t nameCount);
    ~CLampShow();
    CLampShow(const CLampShow&) = delete;
    CLampShow& operator=(const CLampShow&) = delete;

    void Update();
    void AllOff();
    void StartFlash();
    bool StepFlash();
    void StartChase();
    bool StepChase();

    uint32_t GetLampCount() const { return m_count; }
    const Lamp& GetLamp(uint32_t i) const { return m_lamps[i]; }
    uint32_t pattern = PATTERN_NONE;
    uint32_t running = 0;
    uint32_t enabled = 1;
    uint32_t stamp = 0;
    uint32_t litCount = 0;
    uint32_t phase = 0;

private:
    void ShowLitCount();
    Lamp* m_lamps = nullptr;
    uint32_t m_count = 0;
};
