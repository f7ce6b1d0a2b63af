#pragma once
// The concrete scroll bars: vertical (with or without arrow buttons), horizontal, and the
// slider (a horizontal bar without buttons whose position snaps to its page size).
#include <cstdint>

#include "2DControl/CtlScrollBar.h"

namespace Ctl2D {

class CCtlScrollBarV : public CCtlScrollBar {
public:
    CCtlScrollBarV() = default;
    ~CCtlScrollBarV() override = default;
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node, bool withButtons);

    bool CreateULButton(const pugi::xml_node* node) override;
    bool CreateDRButton(const pugi::xml_node* node) override;
    bool CreateHandle(const pugi::xml_node* node) override;
    int32_t PosFromPoint(int32_t x, int32_t y) override { return TrackPos(y, true, false); }
    void OnThumbDrag(int32_t x, int32_t y) override { DragThumb(x, y, true); }
    bool OnInput(const SInputEvent& event) override { return OnPageInput(event, true); }
    void UpdateInput() override;

    uint8_t m_withButtons = 1;
};

class CCtlScrollBarH : public CCtlScrollBar {
public:
    CCtlScrollBarH() = default;
    ~CCtlScrollBarH() override = default;
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node);

    bool CreateULButton(const pugi::xml_node* node) override;
    bool CreateDRButton(const pugi::xml_node* node) override;
    bool CreateHandle(const pugi::xml_node* node) override;
    int32_t PosFromPoint(int32_t x, int32_t y) override { return TrackPos(x, false, false); }
    void OnThumbDrag(int32_t x, int32_t y) override { DragThumb(x, y, false); }
    bool OnInput(const SInputEvent& event) override { return OnPageInput(event, false); }
    void UpdateInput() override;
};

class CCtlSlider : public CCtlScrollBarH {
public:
    CCtlSlider();
    ~CCtlSlider() override = default;
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node);

    int32_t GetKind() const override { return kCtlSlider; }
    bool CreateULButton(const pugi::xml_node*) override { return false; }
    bool CreateDRButton(const pugi::xml_node*) override { return false; }
    bool CreateHandle(const pugi::xml_node* node) override;
    int32_t PosFromPoint(int32_t x, int32_t y) override { return TrackPos(x, false, true); }
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    // The nearest multiple of the step above the minimum (ties go up; a step of 0 or less
    // counts as 1), not above the maximum's step.
    static int32_t Snap(int32_t position, int32_t minimum, int32_t maximum, int32_t step);
};

} // namespace Ctl2D
