#pragma once
// One speech bubble of the chat bubble control: a button (kind 1) drawn with the pictures of
// its size class, hit-tested with the class's mask, with an inner label for the text. Bubbles
// form a chain from the newest to the oldest; the newest drifts slowly upwards once settled and
// can be dragged, the older ones follow their newer neighbour.
#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"

namespace Ctl2D {

class CCtlButtonEx : public CCtlButton {
public:
    static constexpr int32_t kSizeClassCount = 11;
    static constexpr uint32_t kDriftMs = 800;
    static constexpr uint32_t kFollowStepMs = 50;
    static constexpr float kDriftY = -10.0f;
    // The text rectangle (left, top, right, bottom) of each size class in bubble coordinates.
    static const SRectI kTextRects[kSizeClassCount];

    CCtlButtonEx();
    ~CCtlButtonEx() override;

    // The chat bubble control feeds bubbles through OnMouse.
    bool OnInput(const SInputEvent&) override { return false; }
    void UpdateInput() override;
    bool OnMouse(const SInputEvent& event);

    // The button's create (disabled look = hover, repeat count 1), then the inner label in the
    // size class's text rectangle, several lines, expressions allowed.
    bool Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgFocus,
                const SRectI* rect, const char* maskFile, CCtlBase* parent);
    // Create with the pictures and mask of the bubble's size class under its picture folder.
    bool CreateForSizeClass(const SRectI* rect, CCtlBase* parent);

    // Setters acting on the inner label.
    void AddExpressionAnimation();
    void SetText(const std::string& text);
    void SetTextInt(int32_t value);
    void SetTextColor(uint32_t argb);
    bool IsTextEmpty() const;
    // A font of the font manager, used as it is (no re-creation from name and height).
    void SetFontHandle(uint32_t font);
    void SetFontName(const std::string& face);
    void SetFontHeight(int32_t height);
    void SetHAlign(uint32_t align); // left 0, centre 1, right 2
    void SetVAlign(uint32_t align); // top 0, centre 4, bottom 8
    void SetSingleLine(bool single);
    void SetBold();
    void SetItalic(bool italic);
    void SetBackFrames(const std::vector<STexRect>& frames);
    void SetBackPicture(const char* name);
    CCtlLabel* GetLabel() const { return m_label; }

    // The distance kept to the newer bubble, and how far the newest moves up for the input:
    // 0.35 x the height, plus 10 x size class - 70 from class 8 on.
    float Gap() const;

    CCtlButtonEx* m_older = nullptr;
    CCtlButtonEx* m_newer = nullptr;
    uint8_t m_chainIndex = 0;
    float m_dragOffset[2] = {0, 0};
    float m_rest[2] = {0, 0};
    float m_drift[2] = {0, 0};
    CCtlLabel* m_label = nullptr; // a child of the bubble: the tree owns it
    int32_t m_sizeClass = 0;
    std::string m_folder;
    uint32_t m_lastDrift = 0;
    uint8_t m_arrived = 0;
    uint8_t m_drifting = 0;
    uint32_t m_lastFollow = 0;

private:
    void FollowStep();
};

} // namespace Ctl2D
