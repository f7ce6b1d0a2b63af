#pragma once
// The house style dialog of the shared house: the wallpapers and scene effects of the house-set
// table in four rows a page, a preview of the selected row, the partners' balances, and the
// purchase after a question (13052); the server's yes (13053 {0}) asks for the own record again
// (2000) and closes the dialog.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"

class CMsg;
struct CohabitHouseSetItem;
namespace Ctl2D {
class ICtlInput;
}

class CCohabitationDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "CohabitHouseSetDlg\\Cohabitation.xml";
    static constexpr uint16_t kMsgDecorate = 13052, kMsgDecorateAck = 13053, kMsgOwnRecord = 2000;
    static constexpr int kRows = 4;
    static constexpr int kWallpaperPreviews = 12, kEffectPreviews = 4;
    static constexpr int kWallpapers = 1, kEffects = 2;

    CCohabitationDlg();
    ~CCohabitationDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void FillPage();
    void OnTabClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRowClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyAnswer(int code);
    void OnDecorateAck(CMsg& msg); // 13053

    // The question's text of a record on a page.
    static std::string QuestionText(int page, const CohabitHouseSetItem& item);
    // The notice text of a 13053 result other than 0.
    static const char* FailureText(int32_t result);

    int GetPage() const { return m_page; }
    int GetRow() const { return m_row; }

private:
    const CohabitHouseSetItem* SelectedItem() const;

    int m_page = kWallpapers;
    int m_row = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_bound = false;
};
