#pragma once
// The couple's baby dialog: a breeding page (the two partners feed breeding items into the next
// baby's record; with both values together at 100 the couple has the baby and names it) and a
// my-baby page (the selected born baby's model, name, level, experience, stamina and charm,
// carrying it along, its clothing and items on three tabs of eight slots, and a speech bubble).
// The data is the baby manager's (`CBabyInfoMgr`), which reads 11501 and 11513 before the dialog
// sees them; the rules and texts are babyrules'.
#include <cstdint>
#include <string>

#include "data/player/PlayerInfo.h"
#include "dialog/DlgBase.h"

class CMsg;
class CBagItem;
namespace Ctl2D {
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CBabyInfoDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "Baby\\BabyInfoDlg.xml";
    static constexpr const char* kAvatarPackage = "Datas\\Baby\\BabyAvatar.bin";
    static constexpr const char* kItemPackage = "Datas\\Baby.bin";
    static constexpr int kSlots = 8, kSlotsPerRow = 4;
    static constexpr uint32_t kStatePeriod = 300000, kBubbleStep = 2000;
    static constexpr int32_t kScrollMax = 316, kScrollStep = 4;
    enum ETab { kTabClothing, kTabItem, kTabMotion };

    CBabyInfoDlg();
    ~CBabyInfoDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void ShowInfo();
    void ShowModel();
    void ClearSlots();
    void ShowItems();

    // Control handlers.
    void OnGetBabyTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMyBabyTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUseBreeding(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHaveBaby(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNameOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNameCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTake(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUntake(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrevBaby(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextBaby(int code, Ctl2D::ICtlInput* sender, int value);
    void OnItemTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSlotClick(int code, Ctl2D::ICtlInput* sender, int value);
    // A check box raises its double click with (sender, position).
    void OnSlotDoubleClick(Ctl2D::ICtlInput* sender, int position);
    void OnScrollMove(Ctl2D::CCtlScrollBar* bar, int32_t position);
    // The item page at scroll position `position`.
    void OnScroll(int32_t position);

    // What the tests read.
    int BornCount() const { return m_bornCount; }
    int Selected() const { return m_selected; }
    int32_t Page() const { return m_page; }
    ETab Tab() const { return m_tab; }
    int BubblePhase() const { return m_bubblePhase; }
    bool IsBubbleRunning() const { return m_bubbleRunning; }
    // The state check's stamp all baby dialogs share; tests start it afresh.
    static void ResetStateCheck();

private:
    const CBabyInfo& SelectedBaby() const;
    void BindControls();
    void SetUpControls();
    void SelectTab(ETab tab);
    void SelectSlot(int slot);
    void StepBaby(int step);
    void ShowCarried(bool carried);
    void UseItemAt(int slot);
    void StepBubble();
    // A stamp step: a stamp of 0 is due at once; a due stamp restarts.
    bool BubbleDue();
    void OnResult(CMsg* msg);
    void RequestInfo(int flag);
    void RequestItems();

    int m_bornCount = 0;
    int m_selected = 0;
    int m_selectedSlot = -1;
    int32_t m_page = 0;
    ETab m_tab = kTabClothing;
    int m_bubblePhase = 1;
    bool m_bubbleRunning = false;
    uint32_t m_bubbleStamp = 0;
    int32_t m_pendingItem = 0; // the item of the last use request
    CBabyInfo m_look;          // the shown model's record (the model builder writes its dress)
};
