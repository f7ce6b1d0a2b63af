#pragma once
// The combo box (kind 5): a label showing the chosen entry that opens a one-column report list
// above itself with a 300 ms vertical scale; a row chosen there becomes the text 100 ms later.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"

namespace pugi {
class xml_node;
}

namespace Ctl2D {

class CCtlReportList;
class CEftBase;

// An entry added before the drop-down exists.
struct CComboItem {
    enum : uint8_t { kText = 1, kData = 2, kColour = 4, kValue = 8 };
    std::string text;
    uintptr_t data = 0;
    int32_t colour = -1;
    int32_t value = 0;
    uint8_t flags = 0;
};

class CCtlComboBox : public CCtlLabel {
public:
    static constexpr uint32_t kScaleMs = 300;
    static constexpr uint32_t kCommitMs = 100;
    static constexpr int32_t kRowHeight = 20;
    static constexpr int32_t kScrollBarWidth = 16;

    CCtlComboBox();
    ~CCtlComboBox() override;

    int32_t GetKind() const override { return kCtlComboBox; }
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    // The node must hold one "ListBox" child (background, w, h, height, hoverpic).
    bool Create(const char* picName, const SRectI* rect, const pugi::xml_node* node, CCtlBase* parent);
    bool CreateSubControls(const pugi::xml_node* node);
    bool CreateListBox(const pugi::xml_node* walker, const pugi::xml_node* listNode);

    int32_t AddString(const std::string& text);
    void SetItemData(int32_t index, uintptr_t data);
    void SetItemColor(int32_t index, int32_t argb);
    void SetItemValue(int32_t index, int32_t value);
    // The value SetItemValue gave a row of the drop-down (0 when none).
    int32_t GetItemValue(int32_t index) const;
    void ToggleDropDown();
    void SetHoverLight(bool on) { m_hoverLight = on ? 1 : 0; }

    void OnListSelect(ICtlInput* list, int32_t row);
    void OnOpenDone(CEftBase*) {}
    void OnCloseDone(CEftBase*) { m_closingDone = 1; }

    CCtlReportList* GetList() const { return m_list; }
    const std::vector<CComboItem>& GetPendingItems() const { return m_pending; }
    int32_t GetCurIndex() const { return m_curIndex; }
    bool IsOpen() const { return m_open != 0; }

    std::vector<std::string> m_strings;
    CCtlReportList* m_list = nullptr; // a child of the combo box
    std::string m_chosenText;
    uint8_t m_open = 0;
    SRectI m_picRect{0, 0, 0, 0};
    uint32_t m_commitTime = 0;
    uint32_t m_openTime = 0;
    int32_t m_curIndex = 0;
    uint8_t m_closingDone = 0;
    uint8_t m_committed = 0;
    uint8_t m_hoverLight = 1;
    std::vector<CComboItem> m_pending;
    // (combo box, new index, new index).
    CDelegateList m_selectHandlers;

private:
    void PlaceItem(int32_t row, const CComboItem& item);
    std::map<int32_t, int32_t> m_values;
    CEftBase* m_scale = nullptr; // owned by the list's effect list
};

} // namespace Ctl2D
