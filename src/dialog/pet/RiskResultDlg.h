#pragma once
// The pet adventure result: the items a pet brought back from an adventure, one at a time, each
// with its picture (from `Item2D_Pack\` by the pet dress table) and its name; "next" steps
// through them and "ok" closes the dialog after the last one. The state that received the
// adventure's result makes it with the finds (LobbyLinks().dialogs.riskResult).
#include <cstdint>
#include <string>

#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

// The name shown for a found item; null for an id outside the table (the name then stays).
const char* RiskFindName(int32_t itemId);

class CRiskResultDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "lobbydlg\\RiskResultDlg.xml";
    static constexpr const char* kPictureFolder = "Item2D_Pack\\";
    static constexpr int kMaxItems = 5;
    static constexpr int kSound = 143;

    // A count outside 1..5 is clamped (logged): five places hold the ids, and one find at least
    // is what the dialog is made for.
    CRiskResultDlg(int count, int32_t item1, int32_t item2, int32_t item3, int32_t item4, int32_t item5);

    void Create() override;
    void OnBtnNext(int code, Ctl2D::ICtlInput* sender, int value);

    int GetCount() const { return m_count; }
    int GetNextIndex() const { return m_next; }
    int32_t GetItem(int index) const { return index >= 0 && index < kMaxItems ? m_items[index] : 0; }

private:
    void ShowItem(int index);

    int m_count = 1;
    int32_t m_items[kMaxItems] = {};
    int m_next = 0;
    Ctl2D::CCtlBase* m_nextButton = nullptr;
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_name = nullptr;
    Ctl2D::CCtlBase* m_picture = nullptr;
};
