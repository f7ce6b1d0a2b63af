#pragma once
// The effect layer of one note panel: 255 frame-animation slots over 33 image lists. The note
// engine and its key path start slots (ready and go words, banners, icons, hit sparks,
// judgement words, combo, covers); Update steps them once per frame. Its phase drives the
// engine's intro: 0 idle, 1 ready word, 2 ready ended, 3 go word, 4 play, 5 / 118 banners.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Ctl2D {
class C2DElement;
}

class CJudgeEffects {
public:
    static constexpr int kSlots = 255;
    static constexpr int kLists = 33;
    static constexpr int kHitSlots = 100;
    enum : int {
        SLOT_HOLD = 101,
        SLOT_RELEASE = 109,
        SLOT_COMBO = 110,
        SLOT_WORD = 111,
        SLOT_READY = 115,
        SLOT_GO = 116,
        SLOT_BANNER = 117,
        SLOT_BANNER2 = 118,
        SLOT_SPECIAL = 127,
        SLOT_COVER = 135,
        SLOT_CURTAIN = 141,
        SLOT_ICON = 157,
        SLOT_GEM_POPUP = 162,
    };
    enum : int { LIST_SAVED_SPARKS = 30, LIST_SHOWTIME_SPARKS = 31, LIST_DRUM_SPARKS = 32 };

    struct SSlot {
        float x = 0, y = 0;
        int list = 0, frame = 0, frameCount = 0, active = 0, interval = 0;
        uint32_t lastTime = 0;
        uint8_t variant = 0;
        int stride = 0, loop = 0, reserved = 0;
    };
    // Where the layer sits and what the room is (copied from the engine at Init).
    struct SRoom {
        uint8_t keyStyle = 0;
        bool plimo = false, showTimeRoom = false, matchStage = false, centred = false;
        uint32_t noteOptions = 0; // the engine's note options word (0x1000000 lifts key style 6's words)
    };
    using Listener = std::function<void(int, int)>;
    // Loads a frame list into texture handles (false when it cannot be read).
    using ListLoader = std::function<bool(const char* file, std::vector<uint32_t>& handles)>;

    CJudgeEffects();
    ~CJudgeEffects();
    CJudgeEffects(const CJudgeEffects&) = delete;
    CJudgeEffects& operator=(const CJudgeEffects&) = delete;

    void SetClock(std::function<uint32_t()> clock) { m_clock = std::move(clock); }
    void SetListLoader(ListLoader loader) { m_loader = std::move(loader); }
    void Init(const SRoom& room);

    // The tilted panel's camera (JudgeEffectsTilted.cpp): the 800 x 600 panel pictures seen
    // leaning back, then the plain 2D camera again.
    void BeginTiltedView();
    void EndTiltedView();
    void SetPanelViewport();
    void SetScreenViewport();
    // Sideways offsets of the tilted camera's eye and target (the new-lean panels move them).
    void SetCameraOffsets(float eye, float target) { m_eyeOffset = eye; m_targetOffset = target; }

    bool LoadImageLists(const char* effectSetText, size_t size);
    bool LoadImageList(const char* file, int list);
    void ReleaseImageLists();
    // Tests and the starter data give lists directly.
    std::vector<uint32_t>& List(int n) { return m_lists[n < 0 || n >= kLists ? 0 : n]; }

    void StartReadyWord(float x, float y, int interval);
    void StartGoWord(float x, float y, int interval);
    void StartBanner(int frame, int interval);
    void StartBanner2(int frame, int interval);
    void StartIcon(int icon, int interval);
    void ResetIcons();
    void StopSlot(int slot);
    void UseShowTimeSparks();
    void UseNormalSparks();
    void UseAltDrumSparks();
    void UseDrumSparks();

    // Drawing (JudgeEffectsRender.cpp): the covers, the curtain, every running slot, the banner,
    // the combo counter and the icons, under the item effect of `kind` begun at `start` (0 none).
    void Render(int kind, uint32_t start);
    // The item battle's covers: slot 135 + i (five sprites of list 4) and 141 + i (fifteen
    // curtain sprites of list 5, scale 1.5), each jittered about (x, y) by the update.
    void StartCoverSprite(float x, float y, int interval, int i);
    void StartCurtainSprite(float x, float y, int interval, int i);
    void StopCoverSprites();
    void StopCurtainSprites();
    // The gem battle's score pop-up of kind 0..2 (slot 162 + 2 x kind, lists 24 + 2 x kind) with
    // the number it shows; the other two pop-ups stop.
    void StartGemScorePopup(int kind, int interval, uint32_t number);
    uint32_t GetGemNumber() const { return m_gemNumber; }
    bool IsReadyWordShown() const { return m_readyWord != 0; }
    int GetCurtainStep() const { return m_curtainStep; }

    // Starters of the key path.
    void ShowJudgement(int list, int interval);
    void ShowCombo(int interval, uint32_t combo);
    void ClearCombo();
    void StartHitEffect(float x, float y, int interval, int list, int variant);
    void StartLongNoteEffect(float x, float y, int interval, int list, int lane);
    void EndLongNoteEffect(int lane);
    void StartSpecialNoteEffect(float x, float y, int interval, int lane);

    void Update();
    void JitterPoint(float x, float y, float& outX, float& outY);

    int GetPhase() const { return m_phase; }
    void SetPhase(int phase) { m_phase = phase; }
    const SSlot& GetSlot(int i) const { return m_slots[i < 0 || i >= kSlots ? 0 : i]; }
    uint32_t GetComboCount() const { return m_comboCount; }
    bool IsComboShown() const { return m_comboShown != 0; }
    int GetBannerValue() const { return m_bannerValue; }
    void SetBannerValue(int v) { m_bannerValue = v; }
    int GetBannerStep() const { return m_bannerStep; }
    void SetEffectOff(bool off) { m_effectOff = off; }
    void Set3DDisplay(bool on) { m_3dDisplay = on ? 1 : 0; }
    uint8_t GetModeFlag() const { return m_modeFlag; }
    bool IsCentred() const { return m_room.centred; }
    void SetCoverBase(int i, float x, float y);
    float GetCoverScale(int i) const { return i >= 0 && i < 6 ? m_coverScale[i] : 1.0f; }
    int GetDigitPhase(int i) const { return i >= 0 && i < 4 ? m_digitPhase[i] : 0; }

    // Icon listeners get (icon, 0); hit / hold / release listeners get (variant or lane, kind).
    std::vector<Listener>& IconListeners() { return m_iconListeners; }
    std::vector<Listener>& EffectListeners() { return m_effectListeners; }
    std::vector<Listener>& DisplayListeners() { return m_displayListeners; }

private:
    uint32_t Now() const { return m_clock ? m_clock() : 0; }
    bool Elapsed(uint32_t& last, uint32_t interval);
    void StartSlot(int slot, float x, float y, int list, int frameCount, int interval, int variant, int loop);
    int ListSize(int list) const { return static_cast<int>(m_lists[list].size()); }
    int VariantDivisor() const;
    void Tell(std::vector<Listener>& list, int a, int b);

    SRoom m_room;
    std::function<uint32_t()> m_clock;
    ListLoader m_loader;
    std::vector<uint32_t> m_lists[kLists];
    SSlot m_slots[kSlots];
    int m_loopCount[kSlots] = {};
    int m_phase = 0;
    int m_bannerStep = 0;
    int m_bannerValue = 1;
    uint32_t m_iconTimer = 0;
    int m_iconValues[4] = {};
    int m_digitPhase[4] = {};
    uint8_t m_comboShown = 0;
    uint32_t m_comboCount = 0;
    uint32_t m_gemNumber = 0;
    float m_coverBase[6][2] = {};
    float m_coverScale[6] = {1, 1, 1, 1, 1, 1};
    uint8_t m_modeFlag = 0;
    uint8_t m_3dDisplay = 0;
    bool m_effectOff = false;
    std::vector<Listener> m_iconListeners, m_effectListeners, m_displayListeners;
    float m_eyeOffset = 0, m_targetOffset = 0;

    // Drawing.
    void DrawScaled(uint32_t pic, float x, float y, uint32_t colour, float scale, float cx, float cy);
    bool DrawSlot(int j, int kind, uint32_t start);
    void DrawBanner();
    void DrawCombo();
    void DrawGemScorePopup();
    std::unique_ptr<Ctl2D::C2DElement> m_element;
    uint8_t m_readyWord = 0;
    uint8_t m_curtainStep = 0;
    uint32_t m_curtainTime = 0;
    float m_curtainBase[15][2] = {};
    float m_curtainScale[15] = {};
};
