#pragma once
// The information of one player's shared house: on the base page both partners side by side,
// the house's level with its picture and bonus, the address and the date; on the plant page the
// plants of the house's pots with a growth bar, a small view of each planted pot, and the harvest
// badges. Inside the shared house it also offers the disband and, while one waits, its cancel;
// the house reads the two requests once the dialog has closed.
// Split: CohabitHouseInfoDlg.cpp (creation, answers, base page, tabs, requests),
// HouseInfoPlantPage.cpp (the plant page), HouseInfoTables.cpp (names, meshes, thresholds).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/house/CohabitHouseInfo.h"
#include "data/garden/PlantTables.h"
#include "dialog/DlgBase.h"
#include "state/cohabit/CohabitHouseLinks.h"

class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CMyCohabitHouseInfoDlg : public CDlgBase, public ICohabitHouseInfoRequests {
public:
    static constexpr const char* kLayout = "CohabitDlg\\CohabitHouseInfoDlg\\MyCohabitHouseInfo.xml";
    static constexpr uint16_t kMsgHouse = 2080, kMsgHouseAck = 2081;
    static constexpr uint16_t kMsgRecord = 2037, kMsgRecordAck = 2038;
    static constexpr size_t kNameField = 17;
    static constexpr int kPots = 6;
    static constexpr uint8_t kNoPot = 255;
    static constexpr int kPlantRows = 14;
    static constexpr int kBadges = 12;
    static constexpr int kLevels = 3, kAddresses = 4;
    static constexpr int kAvatarViewMode = 9, kAvatarMotion = 142;
    static constexpr float kAvatarScale = 2.7f;
    static constexpr uint32_t kBarTextColour = 0xFFFFFFFFu, kBarShadowColour = 0xFF99042Bu;
    static constexpr int kBarShadowMode = 2;
    static constexpr int kCohabitHouseState = 26;

    // Names and pictures of the house's levels 1..3 and addresses 1..4; null outside.
    static const char* LevelName(int level);
    static const char* LevelBonus(int level); // "5%", "10%", "15%"
    static const char* AddressName(int address);
    // The plant row of a kind (k - 1 for 1..12, k - 5 for 17 and 18); -1 for any other kind.
    static int PlantRow(int kind);
    // The growth points of plant row r (garden::kPlantGrowthPoints entry r), scaled by the
    // house's pot bonus (love pot 75 %, royal pot 50 %, else 100 %).
    static int32_t ScaledGrowth(int row, uint8_t potStyle);
    // The pot view's mesh file of a kind and stage; "" where none is defined.
    static std::string PotMesh(int kind, int stage);
    // The harvest badges' thresholds (count1 .. count12).
    static const int32_t kBadgeThresholds[kBadges];

    // The local player's house.
    CMyCohabitHouseInfoDlg();
    // Any player's house by name (cut to 16 bytes on a character boundary).
    explicit CMyCohabitHouseInfoDlg(const std::string& name);
    ~CMyCohabitHouseInfoDlg() override;

    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnHouseInfoAck(CMsg& msg); // 2081
    void OnUserInfoAck(CMsg& msg);  // 2038
    void FillBaseInfo();
    void OnBaseInfoTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlantInfoTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDisband(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelDisband(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrevPot(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPot(int code, Ctl2D::ICtlInput* sender, int value);

    // The plant page.
    void FillPlantPage();
    void ShowPotPlant(int kind, int stage, int pot);
    void SetPlantView(int stage, int pot);
    void UpdateBadges(int32_t harvestTotal);

    // ICohabitHouseInfoRequests: the house reads these once the dialog has closed.
    bool TakeDisbandRequest() override;
    bool TakeCancelDisbandRequest() override;

    // What the tests read.
    const std::string& ShownName() const { return m_name; }
    const CohabitHouseInfo& House() const { return m_house; }
    uint8_t SelectedPot() const { return m_selectedPot; }
    int32_t GrowthTotal(int row) const { return row >= 0 && row < kPlantRows ? m_growth[size_t(row)] : 0; }
    int RecordsReceived() const { return m_recordsReceived; }
    const CPlayerInfo& ShownRecord() const { return *m_shown; }
    const CPlayerInfo& PartnerRecord() const { return *m_partner; }
    // The mesh the pot's view was last built with ("" none).
    const std::string& PotViewMesh(int pot) const;

protected:
    // True while the current state is the shared house (the disband buttons show only there).
    virtual bool InSharedHouse() const;

private:
    void Init(const std::string& name);
    void ShowLevelPicture(int level);
    void HideLevelPictures();
    void SelectTab(bool base);
    void ShowSelectedPot();
    void StepPot(int direction);
    void ShowAvatars();
    void SendRecordRequest(const char* name, int flag);

    std::string m_name;
    CohabitHouseInfo m_house;
    uint8_t m_disbandRequested = 0;
    uint8_t m_cancelDisbandRequested = 0;
    uint8_t m_recordsReceived = 0;
    std::unique_ptr<CPlayerInfo> m_shown, m_partner;
    std::array<int32_t, kPlantRows> m_growth{};
    uint8_t m_selectedPot = kNoPot;
    std::array<std::string, kPots> m_potMeshes;
    bool m_bound = false;
};
