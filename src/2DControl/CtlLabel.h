#pragma once
// A control that draws one text in a font over its static background (kind 9).
#include <cstdint>
#include <string>

#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlLabel : public CCtlStatic {
public:
    CCtlLabel() = default;
    ~CCtlLabel() override = default;

    int32_t GetKind() const override { return kCtlLabel; }
    bool Draw(C2DElement* parent) override;

    // Makes the label's font, then the static's create.
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t frameValue);
    // Sets the text (kept as given: it is drawn, never used as a format).
    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    void SetTextColor(uint32_t argb) { m_textColour = argb; }
    uint32_t GetTextColor() const { return m_textColour; }
    // 0 to 3; other values leave the mode.
    void SetShadowMode(int32_t mode);
    void SetShadowColor(uint32_t argb) { m_shadowColour = argb; }
    void SetFormat(uint32_t horizontal, uint32_t vertical, uint32_t singleLine);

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
};

} // namespace Ctl2D
