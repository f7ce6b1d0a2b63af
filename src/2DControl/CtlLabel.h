#pragma once
// A control that draws one text in a font over its static background (kind 9). Text modes
// change it over time in 250 ms steps (3 blink, 4 colour pulse, 5 marquee, 255 back to
// black); with expressions allowed, chat codes in the text become 24 x 24 pictures laid out in
// lines. The per-frame step, the modes and the expression layout live in labels/.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "ui/chat/ChatHelper.h"

namespace Ctl2D {

class CCtlLabel : public CCtlStatic {
public:
    static constexpr uint32_t kModeStepMs = 250;
    enum ETextMode : uint8_t { kPlain = 0, kBlink = 3, kPulse = 4, kMarquee = 5, kReset = 255 };

    CCtlLabel();
    ~CCtlLabel() override;

    int32_t GetKind() const override { return kCtlLabel; }
    bool Draw(C2DElement* parent) override;
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    // Makes the label's font, then the static's create.
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t frameValue);
    // Sets the text (kept as given: it is drawn, never used as a format) and lays it out.
    void SetText(const std::string& text);
    void SetTextInt(int32_t value);
    const std::string& GetText() const { return m_text; }
    void SetTextColor(uint32_t argb) { m_textColour = argb; }
    uint32_t GetTextColor() const { return m_textColour; }
    // 0 to 3; other values leave the mode.
    void SetShadowMode(int32_t mode);
    void SetShadowColor(uint32_t argb) { m_shadowColour = argb; }
    void SetFormat(uint32_t horizontal, uint32_t vertical, uint32_t singleLine);
    // Each marks the font for re-creation at the next frame when the value changes.
    void SetFontName(const std::string& face);
    void SetFontHeight(int32_t height);
    void SetBold();
    // 400 normal, 700 bold.
    void SetFontWeight(int32_t weight);
    void SetTextMode(uint8_t mode);
    uint8_t GetTextMode() const { return m_textMode; }
    void EnableExpressions(bool on) { m_expressions = on ? 1 : 0; }
    // A 50 x 50 animated expression shown instead of the text (expressions allowed only).
    void AddExpressionAnimation();
    void SetBackColour(uint32_t argb) { m_backColour = argb; }
    void SetIndent(uint8_t blanks) { m_indent = blanks; }
    const std::vector<std::string>& GetLines() const { return m_lines; }
    const ExpressionList& GetExpressions() const { return m_entries; }

    // One 250 ms step of the current text mode (the frame step calls it when due).
    void StepTextMode();
    // One marquee step (mode 5).
    void MarqueeStep();

    std::string m_text;
    uint32_t m_font = 0;
    std::string m_fontFace = "SimSun";
    uint32_t m_textColour = 0xff000000;
    int32_t m_fontHeight = 12;
    int32_t m_weight = 400;
    uint8_t m_italic = 0;
    uint32_t m_hFormat = 1;
    uint32_t m_vFormat = 4;
    uint32_t m_singleLine = 32;

    // Marquee: the text that scrolls, the run of blanks it scrolls through, how much of the run
    // has been shown after the text, where the text is, and whether the shown text ends with a
    // placeholder blank.
    std::string m_marqueeSource;
    std::string m_blankRun;
    int32_t m_fillCount = 0;
    int32_t m_sourcePos = 0;
    uint8_t m_pendingBlank = 0;
    uint8_t m_textMode = 0;
    uint32_t m_lastTick = 0;
    int32_t m_counter = 0;
    uint32_t m_backColour = 0;
    uint8_t m_indent = 0;
    uint8_t m_fontDirty = 0;
    uint8_t m_expressions = 0;
    uint8_t m_bigExpression = 0;

private:
    void LayOutExpressions(const std::string& text);
    void DrawExpressionLines();

    ExpressionList m_entries;
    std::vector<std::string> m_lines;
    std::vector<std::unique_ptr<CCtlStatic>> m_animations;
};

// printf-style text of a label: formatted into 256 bytes (255 characters) and set with SetText.
void SetLabelTextF(CCtlLabel* label, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetLabelTextLongF(CCtlLabel* label, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace Ctl2D
