#pragma once
// The edit box (kind 7): a static that hosts a text engine for typed text with Chinese input
// methods, in a font, colours and options of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CEditText;

class CCtlEdit : public CCtlStatic {
public:
    CCtlEdit();
    ~CCtlEdit() override;

    // The caret of every edit box: opaque white.
    static constexpr uint32_t kCaretColour = 0xFFFFFFFF;

    int32_t GetKind() const override { return kCtlEdit; }
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;
    bool Draw(C2DElement* parent) override;

    // The element, the bold font, the engine (initialised over (0, 0, width, height), empty,
    // its maximum from the field, the caret at 0) which becomes the active engine, then the
    // link into the parent. False when the element cannot be made.
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent);
    void SetTextColor(uint32_t argb) { m_textColour = argb; }
    void SetBackColor(uint32_t argb) { m_backColour = argb; }

    // The engine's text operations, for dialogs.
    void SetText(const char* text);
    const std::string& GetText();
    void SetMaxLength(int32_t n);
    void SetSingleLine(bool single) { m_singleLine = single ? 1 : 0; }
    // The engine gets the input and this box the keyboard focus.
    void TakeFocus();
    CEditText* GetEngine() const { return m_engine.get(); }
    // Handlers raised with (input part, 0) when Return is pressed; the change list when the text
    // changes.
    CDelegateList& EnterHandlers() { return m_enterHandlers; }
    CDelegateList& ChangeHandlers() { return m_changeHandlers; }

    uint32_t m_options = 0;
    uint32_t m_textColour = 0xff000000;
    uint32_t m_backColour = 0xffffffff;
    int32_t m_fontHeight = 16;
    int32_t m_reserved = 0;
    int32_t m_weight = 400;
    int32_t m_maxLength = 0;
    uint8_t m_singleLine = 1;
    uint32_t m_font = 0;
    std::string m_fontName = "SimSun";

private:
    CDelegateList m_enterHandlers;
    CDelegateList m_changeHandlers;
    std::unique_ptr<CEditText> m_engine;
};

} // namespace Ctl2D
