#pragma once
// The harvest: the product of a ripe plant (an item previewed, or a fruit badge for products 1
// to 4) with its text, and `lingqu`, which asks for the harvest reward (13082). The player cannot
// close it: the house state replaces it with the reward draw when the reward answer comes.
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class ICtlInput;
}

class CGetPlantDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "getplant.xml";
    static constexpr uint16_t kMsgReceive = 13082;
    static constexpr uint32_t kLastBadge = 10;
    static constexpr uint32_t kFirstFlowerFruit = 202093, kLastFlowerFruit = 202096;

    // Product (an item id, or 1..4 for a fruit badge), the plant's kind code, the badge flag.
    CGetPlantDlg(uint32_t product, uint8_t kind, uint8_t badge);
    ~CGetPlantDlg() override;

    void Create() override;
    void OnReceive(int code, Ctl2D::ICtlInput* sender, int value);

    // The harvest text of a product ("" for a product in no table; the flower fruits have theirs
    // in a notice).
    static std::string HarvestText(uint32_t product);

private:
    uint32_t m_product = 0;
    uint8_t m_kind = 0;
    uint8_t m_badge = 0;
};
