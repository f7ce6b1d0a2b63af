#pragma once
// The agency's satisfaction purchase: three offers on check boxes (one always chosen), accepted
// after a question that shows the company's satisfaction; the purchase goes straight out and the
// agency screen reads the answer (63093) itself, open dialog or not.
#include <cstdint>
#include <memory>

#include "dialog/NetDlgBase.h"

namespace Ctl2D {
class CCtl3StateButton;
class ICtlInput;
} // namespace Ctl2D

class CSuperStarApproveDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\ApproveDlg\\ApproveDlg.xml";
    static constexpr const char* kAsk = "当前满意值为%d, 是否需要购买满意值?";
    static constexpr uint16_t kMsgBuy = 63092;
    static constexpr int kOffers = 3;

    CSuperStarApproveDlg() = default;
    ~CSuperStarApproveDlg() override;

    void InitNet() override { SetDefaultEffects(); }
    void CreateControls() override;
    void SetDefaultEffects();

    void OnItemCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAccept(int code, Ctl2D::ICtlInput* sender, int value);
    // The question's answer: 3 (OK) sends the purchase.
    void OnAcceptAnswer(int answer);
    void OnAcceptConfirmed();

    uint32_t GetChosen() const { return m_chosen; }

private:
    uint32_t m_chosen = 0;
    Ctl2D::CCtl3StateButton* m_boxes[kOffers] = {};
    // Outlives the dialog for the question's listener.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
