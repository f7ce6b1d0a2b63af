#pragma once
// The free-mode panel of the room screen: in free mode (game mode 11) every seated player picks
// his own chart difficulty and the bonus grows with the players. The panel shows the bonus row
// of the seated count and, to a playing guest, the difficulty choice. Built with the room state,
// its controls found while the room's screen is made.
#include <cstdint>

class CStateRoom;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

// The bonus values, a row by seated playing seats (row r with r + 1 players).
constexpr int kFreeModeBonusRows = 6;
constexpr int kFreeModeBonusValues = 5;
extern const int32_t kFreeModeBonusTable[kFreeModeBonusRows][kFreeModeBonusValues];

class CFreeModePanel {
public:
    void Init(CStateRoom* owner);
    // Finds the controls and binds the buttons; the information box's "show" button starts hidden.
    bool Create();
    // After modes, seats or players change.
    void Refresh();
    void ShowBonusRow(int row);
    void ShowDifficulty();
    void OnLevelLeft(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLevelRight(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInfoToggle(int code, Ctl2D::ICtlInput* sender, int value);
    // The room's interface hidden or shown again: the panel window follows, while shown.
    void OnRoomUiToggle();

    bool IsShown() const { return m_shown != 0; }
    const int32_t* BonusRow(int row) const;

private:
    void StepDifficulty(int step);

    uint8_t m_shown = 0;
    CStateRoom* m_owner = nullptr;
    int32_t m_table[kFreeModeBonusRows][kFreeModeBonusValues] = {};
    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CCtlBase* m_infoHide = nullptr;
    Ctl2D::CCtlBase* m_infoShow = nullptr;
    Ctl2D::CCtlBase* m_info = nullptr;
    Ctl2D::CCtlBase* m_profit[kFreeModeBonusValues] = {};
    Ctl2D::CCtlBase* m_percent[2] = {};
    Ctl2D::CCtlBase* m_levelArea = nullptr;
    Ctl2D::CCtlBase* m_levelLeft = nullptr;
    Ctl2D::CCtlBase* m_levelRight = nullptr;
    Ctl2D::CCtlBase* m_levelName = nullptr;
};
