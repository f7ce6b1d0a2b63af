#pragma once
// A growing list of wrapped text lines (chat and notice logs, layout node TextList): each added
// text is wrapped at the first column's width, double-byte aware, with animated expression
// pictures inline, and the list scrolls by pixels (the first visible row field holds the
// offset). A row with a picture is 24 pixels high, any other the line height.
#include <cstdint>
#include <string>

#include "2DControl/lists/CtlListCtrl.h"

namespace pugi {
class xml_node;
}

namespace Ctl2D {

class CCtlScrollBar;
class CCtlScrollBarV;

class CCtlTextList : public CCtlListCtrl {
public:
    static constexpr int32_t kPictureRowHeight = 24;
    static constexpr int32_t kScrollStep = 16;
    static constexpr uint32_t kColourCycleMs = 1530;

    CCtlTextList();
    ~CCtlTextList() override;

    int32_t GetKind() const override { return kCtlTextList; }

    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node);
    bool CreateScrollBar(const pugi::xml_node* node, const pugi::xml_node* child, CCtlBase* parent) override;
    bool DefineColumn(const pugi::xml_node& node) override;
    bool SetColumnCount(int32_t count);

    // Adds a text as one or more rows; the index of the first row (-1 for null text).
    int32_t AddString(const char* text, const uint32_t* font, bool plain);
    int32_t AddStringColor(const char* text, uint32_t colour, bool plain);
    void UpdateScrollBar();
    void EnableExpressions(bool on) { m_expressions = on ? 1 : 0; }
    void SetHoverSelect(bool on) { m_hoverSelect = on ? 1 : 0; }
    int32_t RowHeight(const SListRow& row) const;
    int32_t TotalHeight() const;
    int32_t GetVisibleHeight() const { return m_visibleHeight; }
    void SetVisibleHeight(int32_t h) { m_visibleHeight = h; }
    uint32_t GetDefaultFont() const { return m_defaultFont; }
    void OnScroll(CCtlScrollBar* bar, int32_t position);

    int32_t GetRowAt(int32_t x, int32_t y) override;
    // `row` is a pixel offset here.
    void EnsureRowVisible(int32_t offset) override;
    bool Draw(C2DElement* parent) override;
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    // The cycling colour of flagged cells at a local time.
    static uint32_t CycleColour(uint32_t timeMs);

private:
    int32_t AddText(const char* text, uint32_t font, bool useColour, uint32_t colour, bool plain);
    void DrawLine(SListRow& row, int32_t top, int32_t height, bool pinned, uint32_t cycle);

    uint8_t m_hoverSelect = 0;
    int32_t m_visibleHeight = 0;
    uint8_t m_expressions = 0;
    uint32_t m_defaultFont = 0;
    uint8_t m_wasInside = 0;
};

} // namespace Ctl2D
