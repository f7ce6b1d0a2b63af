#pragma once
// The compose dialog: three materials collected in an event make one final item. The server
// names the materials, the final item and the costs (19000 → 19001); a get button marks a
// missing material to be bought with M coins when composing, the compose button asks the G-coin
// question and sends the marks (19002 → 19003). The refine button asks the server to switch to
// the refine dialog (19004); the hosting state answers 19005 by deleting this dialog. Deleting
// the dialog asks for the own player record again (2000), since coins and items changed.
#include <cstdint>
#include <memory>

#include "dialog/DlgBase.h"
#include "system/effect/EffectInstance.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CRefineExDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "RefineExDlg\\RefineExDlg.xml";
    // An item's pictures: the stem, the item id, ".an".
    static constexpr const char* kHaveStem = "RefineExDlg\\item_have_";
    static constexpr const char* kNoneStem = "RefineExDlg\\item_none_";
    static constexpr uint16_t kMsgAskInfo = 19000;
    static constexpr uint16_t kMsgInfo = 19001;
    static constexpr uint16_t kMsgCompose = 19002;
    static constexpr uint16_t kMsgComposeResult = 19003;
    static constexpr uint16_t kMsgToRefine = 19004;
    static constexpr uint16_t kMsgAskOwnRecord = 2000;
    static constexpr int kSoundSuccess = 354;
    static constexpr int kSuccessEffect = 788;
    static constexpr int kMaterials = 3;

    CRefineExDlg();
    ~CRefineExDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    void Close() override;

    void OnComposeInfoAck(CMsg* msg);
    void OnComposeAck(CMsg* msg);
    void OnComposeSuccess();
    void OnButtonGetItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyConfirm(int answer);
    void OnButtonCompose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnComposeConfirm(int answer);
    void OnButtonHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnButtonRefine(int code, Ctl2D::ICtlInput* sender, int value);
    void OnButtonClose(int code, Ctl2D::ICtlInput* sender, int value);

    int32_t GetBuy(int i) const { return i >= 0 && i < kMaterials ? m_buy[i] : 0; }
    int32_t GetBuyIndex() const { return m_buyIndex; }
    const CEffectInstance& GetEffect() const { return m_effect; }

private:
    STexRect m_itemHavePic[kMaterials] = {};
    STexRect m_itemNonePic[kMaterials] = {};
    STexRect m_finalHavePic = {};
    STexRect m_finalNonePic = {};
    Ctl2D::CCtlBase* m_pButtonGetItem[kMaterials] = {};
    Ctl2D::CCtlBase* m_pButtonSpecialItem[kMaterials] = {};
    Ctl2D::CCtlBase* m_pButtonHelp = nullptr;
    Ctl2D::CCtlBase* m_pButtonRefine = nullptr;
    Ctl2D::CCtlBase* m_pButtonCompose = nullptr;
    Ctl2D::CCtlBase* m_pButtonClose = nullptr;
    Ctl2D::CCtlBase* m_pLabelItem[kMaterials] = {};
    Ctl2D::CCtlBase* m_pLabelFinalItem = nullptr;
    int32_t m_costG = 0;
    int32_t m_costM = 0;
    int32_t m_finalItemId = 0;
    int32_t m_finalDone = 0;
    int32_t m_itemId[kMaterials] = {};
    int32_t m_itemHave[kMaterials] = {};
    int32_t m_itemSpecial[kMaterials] = {};
    int32_t m_buy[kMaterials] = {};
    int32_t m_buyIndex = -1;
    CEffectInstance m_effect;
    // Answers of notice boxes reach the dialog only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
