#pragma once
// The family bank: the player's and the family's names, the M coins in the bank and the
// player's own, and two paged lists: the members' donations and the bank's spending in the
// family shop with the goods bought. A donation window gives M coins to the bank. Split:
// FamilyFortuneDlg.cpp (creation, lists, pages, tabs), FamilyFortuneDonation.cpp (donating).
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/FamilyData.h"
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
} // namespace Ctl2D

struct CFamilyDonation {
    char m_name[20] = {};
    int32_t m_amount = 0;
    char m_time[24] = {};
};

struct CFamilySpending {
    char m_name[20] = {};
    int32_t m_goodsCode = 0;
    int32_t m_price = 0;
    char m_time[28] = {};
};

class CFamilyFortuneDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "FamilyFortuneDlg\\FamilyFortuneDlg.xml";
    static constexpr const char* kSource = ".\\dialog\\family\\FamilyFortuneDlg";
    static constexpr const char* kGoodsPath = ".\\FamilyShop.dat";
    static constexpr int kRowsPerPage = 5;
    static constexpr int kPageButtons = 6;
    static constexpr uint32_t kAvailable = 0xFFBB2077u;
    static constexpr uint32_t kUnavailable = 0xFF9C93A6u;
    static constexpr uint32_t kCurrent = 0xFFFFFB8Au;
    static constexpr uint32_t kCurrentShadow = 0xFF9D4A2Du;
    static constexpr uint32_t kLabelShadow = 0xFF6146C5u;
    enum : uint16_t { kMsgFamilyDetails = 7545, kMsgDonations = 7557, kMsgSpendings = 7559, kMsgDonate = 7561 };

    CFamilyFortuneDlg() = default;
    ~CFamilyFortuneDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnFamilyInfo(CMsg& msg);   // 7546
    void OnDonationList(CMsg& msg); // 7558
    void OnSpendingList(CMsg& msg); // 7560
    void OnDonateAnswer(CMsg& msg); // 7562

    void OnDonateClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConfirmDonate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelDonate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDonationTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpendingTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageClick(int code, Ctl2D::ICtlInput* sender, int value);

    // Reads the family shop's goods into the dialog's own six sections; true when all six were
    // read.
    bool LoadGoodsNames(const char* path);
    // The goods name of a code; empty for a code no goods has.
    std::string GetGoodsName(int32_t code) const;
    void UpdatePageButtons();
    void FillRecordList(int32_t tab);

    // What the tests read.
    const std::vector<CFamilyDonation>& GetDonations() const { return m_donations; }
    const std::vector<CFamilySpending>& GetSpendings() const { return m_spendings; }
    int32_t GetTab() const { return m_tab; }
    int32_t GetPage() const { return m_page; }
    int32_t GetMyMoney() const { return m_myMoney; }
    int32_t GetDonateAmount() const { return m_donateAmount; }

private:
    Ctl2D::CCtlBase* PageButton(int index) const;
    void CloseDonationWindow();
    void SendFamilyRequest(uint16_t id);
    void ShowMyMoney();
    // After a list answer: the pages and rows anew when it was read, else its refusal shown.
    bool ShowList(bool read, int32_t result);

    std::vector<CFamilyDonation> m_donations;
    std::vector<CFamilySpending> m_spendings;
    int32_t m_tab = 1;
    int32_t m_page = 1;
    int32_t m_myMoney = 0;
    int32_t m_donateAmount = 0;
    // An accepted donation whose refreshed list has not come yet ("捐献成功" waits for it).
    bool m_donationThanks = false;
    std::vector<CFamilyShopGoods> m_goods[CFamilyData::kGoodsSections];
};
