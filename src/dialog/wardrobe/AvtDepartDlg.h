#pragma once
// The split of a permanent piece of clothing into crafting materials: the item's preview, name
// and term, four texts for its wearing part from `AvatarDepart.txt`, a `Depart` button that asks
// the server (2143) and the answer (2144) shown as a notice before the dialog closes. The owner
// makes it from the wardrobe's split request and opens a new wardrobe once it has closed.
#include <cstdint>
#include <vector>

#include "data/items/BagItem.h"
#include "dialog/DlgBase.h"
#include "dialog/wardrobe/AvtDepartTable.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CAvtDepartDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "MyHouseDlg\\AvtDepartDlg.xml";
    static constexpr const char* kTableFile = "AvatarDepart.txt";
    static constexpr uint16_t kMsgDepart = 2143;
    static constexpr uint16_t kMsgDepartAck = 2144;
    static constexpr const char* kTermText = "永久";
    static constexpr uint32_t kRowColour = 0xFF3B0065u;
    static constexpr uint32_t kTextColour = 0xFFFFFFFFu;
    static constexpr uint32_t kShadowColour = 0xFF3B0065u;
    static constexpr int kShadowMode = 2;

    CAvtDepartDlg(int32_t itemId, std::vector<CBagItem> items, int32_t itemIndex);
    ~CAvtDepartDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void OnDepart(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDepartAck(CMsg* msg);

    const avtdepart::DepartTable& Table() const { return m_table; }
    int32_t ItemId() const { return m_itemId; }

private:
    void BindControls();
    void LoadDepartTable();
    void FillDialog();
    void ShowGain(const std::string& gain);

    int32_t m_itemId = 0;
    int32_t m_itemIndex = -1;
    std::vector<CBagItem> m_items;
    avtdepart::DepartTable m_table;

    Ctl2D::CCtlBase* m_pShow = nullptr;
    Ctl2D::CCtlBase* m_pName = nullptr;
    Ctl2D::CCtlBase* m_pTerm = nullptr;
    Ctl2D::CCtlBase* m_pTexts = nullptr;
    Ctl2D::CCtlBase* m_pDepart = nullptr;
    Ctl2D::CCtlBase* m_pBack = nullptr;
};
