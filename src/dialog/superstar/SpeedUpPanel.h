#pragma once
// The small speed-up window that several agency dialogs carry inside their own layouts: five
// price options for shortening a countdown with M coins, the time left and the player's balance.
// The panel sends nothing itself: a confirmed option's row goes to the actions its dialog added,
// and the dialog builds the request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ctl2D {
class CCtlBase;
class CDelegate;
class ICtlInput;
} // namespace Ctl2D

// "SP" + "CostList" -> "SP:CostList": the panel's children are registered under the panel's name.
std::string SpeedUpPanelChildName(const Ctl2D::CCtlBase* panel, const char* child);

class CSpeedUpPanel {
public:
    static constexpr int kRows = 5;
    static constexpr const char* kFolder = "SuperStarDialog\\SpeedUpDlg\\";
    // Row 0's price is a placeholder until the first update; rows 1-4 buy 10, 60, 360 and 1440
    // minutes at what the price rule gives for them.
    static constexpr int32_t kPrices[kRows] = {2147483647, 100, 600, 3575, 13997};
    static constexpr int kPictureDx = 36, kPictureDy = 6;

    // `panel` is the dialog's `SP` control, `owner` its main window (neither owned). Both are
    // found again by name at each use: a dialog layer taken by another screen deletes them.
    CSpeedUpPanel(Ctl2D::CCtlBase* panel, Ctl2D::CCtlBase* owner);
    ~CSpeedUpPanel();
    CSpeedUpPanel(const CSpeedUpPanel&) = delete;
    CSpeedUpPanel& operator=(const CSpeedUpPanel&) = delete;

    // Binds the two buttons and fills the price list (row 0 selected).
    void CreateSpeedUpPanel();
    // Shows the panel over a disabled owner window, row 0 selected.
    void ShowSpeedUpPanel();
    void OnSpeedUpPanelClose(int code, Ctl2D::ICtlInput* sender, int value);
    // Hides the panel and hands the selected row (-1 for none) to every action, in order.
    void OnSpeedUpPanelConfirm(int code, Ctl2D::ICtlInput* sender, int value);
    // The time left, the price of finishing at once, the rows still worth offering, the balance.
    void UpdateSpeedUpPanel(uint32_t seconds);
    // Takes the delegate (called with the chosen row).
    void AddAction(Ctl2D::CDelegate* action);

    // M coins to finish a countdown with `seconds` left.
    static int32_t FinishPrice(uint32_t seconds);
    bool IsShown() const;
    Ctl2D::CCtlBase* GetPanel() const;
    Ctl2D::CCtlBase* Child(const char* name) const;

private:
    Ctl2D::CCtlBase* Owner() const;

    std::string m_panelName;
    std::string m_ownerName;
    std::vector<std::unique_ptr<Ctl2D::CDelegate>> m_actions;
};
