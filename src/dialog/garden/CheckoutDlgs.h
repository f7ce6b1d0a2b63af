#pragma once
// The results of a care: `CMyCheckoutDlg` for the own plant (growth and charm gained, the growth
// still missing, single or doubled care), `COtherCheckoutDlg` for watering another player's
// plant (growth given, one charm point). Both close with `btn_OK`.
#include <cstdint>

#include "data/garden/PlantKinds.h"
#include "dialog/DlgBase.h"

namespace gardenresult {
// The look of the result labels.
constexpr uint32_t kLabelColour = 0xff815105u;
constexpr int32_t kLabelHeight = 12;
} // namespace gardenresult

class CMyCheckoutDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "mycheckout.xml";

    // Growth gained, charm flag, pot index (from 0), the growth value after the care, double flag.
    CMyCheckoutDlg(uint32_t gained, uint8_t charm, uint8_t potIndex, uint32_t growthAfter, uint8_t doubled);
    ~CMyCheckoutDlg() override;

    void Create() override;

    // The growth the plant still misses (never below 0).
    int32_t MissingGrowth() const;

private:
    uint32_t m_gained = 0;
    uint8_t m_charm = 0;
    uint8_t m_potIndex = 0;
    uint32_t m_growthAfter = 0;
    uint8_t m_double = 0;
    bool m_myHouse = false;
    garden::SScaledPlantTables m_scaled{};
};

class COtherCheckoutDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "othercheckout.xml";

    explicit COtherCheckoutDlg(uint32_t given);
    ~COtherCheckoutDlg() override;

    void Create() override;

private:
    uint32_t m_given = 0;
};
