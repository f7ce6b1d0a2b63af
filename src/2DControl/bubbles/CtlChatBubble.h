#pragma once
// A player's chat as a stack of speech bubbles, with a bubble-shaped chat input. A key opens the
// input; its shape follows the length of the typed text (eleven size classes, shown by a size
// icon); Enter hands the text to the text handlers. Texts given to the control appear as
// bubbles: the newest on top, floating slowly upwards, the older ones following it; one bubble
// goes after each 10 s without activity; at most ten exist.
#include <cstdint>
#include <string>

#include "2DControl/CtlLabel.h"

namespace Ctl2D {

class CCtlButtonEx;
class CCtlEdit;

class CCtlChatBubble : public CCtlLabel {
public:
    static constexpr int32_t kMaxBubbles = 10;
    static constexpr int32_t kExpiryMs = 10000;
    static constexpr int32_t kExpressionWidth = 24;
    static constexpr int32_t kRowHeight = 16;
    // Bytes the chat input takes (an edit box's maximum of 0 would take nothing).
    static constexpr int32_t kInputMaxLength = 100;

    CCtlChatBubble();
    ~CCtlChatBubble() override;

    // Input part: the label's kind 9.
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;
    // The first three-argument hook: the key-down handler bound by Create.
    void Hook1(uintptr_t key, uintptr_t param, uintptr_t sender) override;

    // The picture folder every picture name is taken under (for example "Bubble2\").
    void SetSkin(const std::string& folder) { m_folder = folder; }
    // The text colour of new bubbles and of the inline input (its box and its text engine);
    // bubbles already shown keep theirs.
    void SetTextColor(uint32_t argb);
    // Whether the inline input counts as open.
    void SetFlag(uint8_t open) { m_editing = open; }
    void SetMouseEnabled(bool on) { m_mouseEnabled = on ? 1 : 0; }

    bool Create(const SRectI* area, CCtlBase* parent, bool inputEnabled);
    bool AddBubble(int32_t sizeClass);
    bool AddBubbleText(const std::string& text);
    void Clear();
    // -1 hides every size icon and the add label; 0..10 shows that icon (see the source).
    void ShowIcon(int32_t index);
    // The first class whose text rectangle holds the text (its expression codes as 24-pixel
    // pictures); 10 when none does.
    int32_t FitSizeClass(const std::string& text);
    void RefitInput();
    void OnEditChange();
    void OnKey(uint32_t key);

    // Raised (control, const char* text) when Enter sends a non-empty text.
    CDelegateList& TextHandlers() { return m_textHandlers; }

    CCtlButtonEx* GetBubble(int32_t index) const;
    CCtlButtonEx* GetNewest() const { return m_newest; }
    int32_t GetBubbleCount() const { return m_count; }
    CCtlEdit* GetInput() const { return m_input; }
    CCtlLabel* GetSizeIcon(int32_t index) const;
    CCtlLabel* GetAddLabel() const { return m_addLabel; }
    bool IsEditing() const { return m_editing != 0; }
    int32_t GetSizeClass() const { return m_sizeClass; }

    CCtlButtonEx* m_bubbles[kMaxBubbles] = {};
    CCtlButtonEx* m_newest = nullptr;
    CCtlEdit* m_input = nullptr; // owned; linked under the parent by Create
    CCtlLabel* m_icons[11] = {}; // linked under the parent
    CCtlLabel* m_addLabel = nullptr;
    int32_t m_area[4] = {0, 0, 0, 0};
    int32_t m_count = 0;
    uint8_t m_editing = 0;
    int32_t m_sizeClass = 0;
    int32_t m_maxBubbles = kMaxBubbles;
    std::string m_folder;
    uint8_t m_mouseEnabled = 0;
    uint8_t m_inputEnabled = 0;
    int32_t m_bubbleTextColour = -1;
    int32_t m_expiry = kExpiryMs;
    uint32_t m_lastActivity = 0;

private:
    CCtlButtonEx* MakeBubble(int32_t sizeClass);
    void Renumber();
    void DeleteOldest();
    bool InputHasFocus() const;
    void MoveNewestUp();
    void OpenInput();
    void ShowSizeIcon();

    CDelegateList m_textHandlers;
};

} // namespace Ctl2D
