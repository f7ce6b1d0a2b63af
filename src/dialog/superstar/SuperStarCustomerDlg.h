#pragma once
// The company's customer kinds: sixty places on six pages of ten, each with the kind's figure
// (or an empty seat) and a bar of its value towards its next purchase level; the chosen kind is
// shown large with its name, level, bar and the products it buys. The kinds are the agency
// screen's records, which the screen fills from the same answer before the dialog reads it.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "dialog/NetDlgBase.h"

class CMsg;
struct CustomerKind;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

// One line of CustomerInfo.txt: the value a kind needs at purchase level 1, 2 and 3 (level 4
// uses the third).
struct CustomerLevelRow {
    int32_t needed[3] = {};
};

class CSuperStarCustomerDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\CustomerDlg\\CustomerDlg.xml";
    static constexpr const char* kTable = "CustomerInfo.txt";
    static constexpr const char* kEmptySeat = "SuperStarDialog\\CustomerDlg\\bg_wuren.an";
    static constexpr const char* kWaitMotion = "04000001_wait.mot";
    static constexpr uint16_t kMsgKinds = 63054;
    static constexpr uint16_t kMsgKindsAck = 63055;
    static constexpr int kSlots = 10;
    static constexpr int kPages = 6;
    static constexpr float kViewZoom = 3.5f;
    static constexpr float kDetailViewY = 50.0f;

    // The screen's customer-kind records by kind number (the screen outlives its dialogs).
    explicit CSuperStarCustomerDlg(const std::map<int32_t, CustomerKind>* kinds);
    ~CSuperStarCustomerDlg() override;

    void InitNet() override;
    void CreateControls() override;

    void LoadCustomerInfo();
    void ParseCustomerInfo(const char* data, size_t size);
    void OnCustomerListAck(CMsg* msg);
    void ShowCustomerPage(int page);
    void OnCustomerSelect(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowSlotLevels();
    void ShowCustomerDetail(int slot);
    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageTab(int code, Ctl2D::ICtlInput* sender, int value);

    // The value a kind needs at its purchase level (0 without a table row).
    int32_t Needed(int32_t number, int32_t level) const;
    int GetPage() const { return m_page; }
    int GetSelectedSlot() const { return m_selected; }
    const std::vector<CustomerLevelRow>& GetTable() const { return m_table; }

private:
    const CustomerKind* KindAt(int32_t number) const;
    void SelectSlot(int slot);
    void GoToPage(int page);

    const std::map<int32_t, CustomerKind>* m_stateKinds;
    int32_t m_kindCount = 0;
    std::set<int32_t> m_kinds;
    int m_page = 0;
    int m_selected = 0;
    std::vector<CustomerLevelRow> m_table;
};
