#pragma once
// The alchemy dialog. The browser window (win_refine) shows the 49 recipes in a grid of six
// cells with a preview of the selected one, and the owned materials in three tabs; the second
// window (win_refineWay) refines the selected recipe with alchemy stones, a material multiplier
// and a protective stone, plays a five-second animation and asks the server (2136), whose
// answer (2137) is shown and deducted locally until the next material list (2140). The fourth
// tab sells the five stones through the security password (5002 → 5003).
//
// Split by concern: RefineDlg.cpp (creation, messages, results), RefineDlgGrid.cpp (grid,
// preview, material lists), RefineDlgWay.cpp (the refinement window and its animation),
// RefineDlgShop.cpp (the stone shop). The decisions live in CRefineBook, CRefineWay and
// refineshop, which the tests drive without controls.
#include <cstdint>
#include <memory>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/refine/RefineBook.h"
#include "dialog/refine/RefineWay.h"
#include "system/effect/EffectInstance.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CRefineDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "RefineDlg\\RefineDlg.xml";
    static constexpr uint16_t kMsgAskMaterials = 2139;
    static constexpr uint16_t kMsgMaterials = 2140;
    static constexpr uint16_t kMsgResult = 2137;
    static constexpr uint16_t kMsgAskBalances = 2086;
    static constexpr uint32_t kSwirlMs = 3000;
    static constexpr uint32_t kRevealMs = 2000;
    static constexpr int kSwirlEffect = 196;
    static constexpr int kRevealEffect = 186;
    static constexpr int kSoundSwirl = 335;
    static constexpr int kSoundReveal = 333;
    static constexpr int kSoundFailed = 334;
    static constexpr uint16_t kMsgBuyResult = 5003;
    static constexpr int kStoneTab = 4;
    // The OK (yes) answer of a notice box.
    static constexpr int kAnswerOK = 3;
    // The six frame lists of the layout's pictures.
    enum EFrames { FR_EMPTY, FR_LEVEL, FR_STONE_TYPE, FR_SLOT12, FR_SLOT34, FR_SLOT5, FR_COUNT };
    static const char* const kFrameLists[FR_COUNT];

    CRefineDlg();
    ~CRefineDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void OnMaterialList(CMsg* msg);
    void OnRefineResult(CMsg* msg);

    // Browser (RefineDlgGrid.cpp).
    void OnGridScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnSelectCell(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMaterialTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnListScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void ShowRecipeDetails(int product, bool afterRefine = false);
    void DrawCells(bool withTips);
    void FillList(int firstEntry);
    void OnHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpOK(int code, Ctl2D::ICtlInput* sender, int value);

    // Refinement window (RefineDlgWay.cpp).
    void OnOpenRefineWay(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseRefineWay(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStoneSlotLeft(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStoneSlotRight(int code, Ctl2D::ICtlInput* sender, int value);
    void OnProtectStone(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMultiplier(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefineClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefineConfirmed();
    void OnResultNoticeClosed();

    // Stone shop (RefineDlgShop.cpp).
    void OnBuyStone(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuyStoneConfirmed(int answer);
    void OnBuyStoneResult(CMsg* msg);
    // The right pane at a position of ScrollR: the stone rows on the stone tab, the lines of
    // the list tabs that scroll.
    void ScrollListTo(int position);

    const CRefineBook& GetBook() const { return m_book; }
    const CRefineWay& GetWay() const { return m_way; }
    int GetGridTop() const { return m_gridTop; }
    int GetSelectedCell() const { return m_selectedCell; }
    int GetActiveTab() const { return m_activeTab; }
    int GetListTop() const { return m_listTop; }
    bool IsSwirlRunning() const { return m_swirlRunning != 0; }
    bool IsRevealRunning() const { return m_revealRunning != 0; }

private:
    static uint8_t Gender();
    void ShowSlot(int slot);
    void ShowProtectPictures();
    void SetMaterialLines(int multiplier);
    void ShowPercent();
    void Preview(int product);
    void StartSwirl();
    void SendRefine();
    void ColourStoneRows();
    void ShowStoneRows(bool show);
    void ClearStoneRows();
    void FillStoneRows();

    CRefineBook m_book;
    CRefineWay m_way{m_book};
    int m_gridTop = 0;
    int m_listTop = 0;
    int m_selectedCell = -1;
    int m_buyRow = 0;
    int m_activeTab = 1;
    int m_refinedProduct = -1;
    uint8_t m_swirlRunning = 0;
    uint32_t m_swirlStart = 0;
    uint8_t m_revealRunning = 0;
    uint32_t m_revealStart = 0;
    CEffectInstance m_swirlEffect;
    CEffectInstance m_revealEffect;
    std::vector<STexRect> m_frames[FR_COUNT];
    // Answers of notice boxes reach the dialog only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
