#pragma once
// The couple's love tree: a tree that grows with the tree points, four slots on it lit by
// clicking matching icons among five icon buttons, refreshing those icons (free refreshes, then
// 500 M coins each), ten milestone prizes claimed at fixed point thresholds, and an exchange page
// where fragments buy items. The server keeps the state; the dialog asks for it, shows it and
// sends the player's actions (16000-16014). Destroying it asks for the own player record (2000).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"

class CBodyReader;
class CEffectInstance;
class CMsg;
namespace Ctl2D {
class ICtlInput;
} // namespace Ctl2D

// One exchange offer of 16011.
struct CLoveExchangeEntry {
    int32_t fragments = 0;
    int32_t itemId = 0;
    int32_t days = -1; // -1 permanent
    char name[52] = {};
};

class CLoveTreeSystemDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "LoveTreeSys\\LoveTreeSystem.xml";
    static constexpr int kIcons = 5, kTreeSlots = 4, kPrizes = 10, kExchangeRows = 3, kMaxExchangeEntries = 6;
    static constexpr int32_t kFullTreePoints = 140;
    static constexpr int32_t kPrizeThreshold[kPrizes] = {15, 30, 40, 50, 65, 80, 90, 100, 115, 130};
    static constexpr uint32_t kLabelColour = 0xFFFFE23Du, kLabelShadow = 0xFF4A2B5Eu;
    static constexpr uint32_t kPrizeTextColour = 0xFFFFFFFFu, kPrizeTextShadow = 0xFF220E0Bu;
    static constexpr int kIconEffect = 687, kTreeEffect = 686;
    static constexpr int kSoundLight = 350, kSoundClaim = 351, kSoundExchange = 352;
    enum EMsg : uint16_t {
        kMsgTree = 16000,
        kMsgTreeAck = 16001,
        kMsgRefresh = 16002,
        kMsgRefreshAck = 16003,
        kMsgLight = 16004,
        kMsgLightAck = 16005,
        kMsgPrizes = 16006,
        kMsgPrizesAck = 16007,
        kMsgClaim = 16008,
        kMsgClaimAck = 16009,
        kMsgExchangeList = 16010,
        kMsgExchangeListAck = 16011,
        kMsgExchange = 16012,
        kMsgExchangeAck = 16013,
        kMsgTreeEffect = 16014,
        kMsgOwnRecord = 2000,
    };

    CLoveTreeSystemDlg();
    ~CLoveTreeSystemDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    // Control handlers.
    void OnHelp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrizePage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrizeClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefreshIcons(int code, Ctl2D::ICtlInput* sender, int value);
    void OnIconClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangePage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClaimPrize(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeBack(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeRow(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefreshConfirm(int answer);
    void OnExchangeConfirm(int answer);

    // Messages.
    void OnTreeInfo(CBodyReader& r);
    void OnIconsRefreshed(CBodyReader& r);
    void OnPrizeList(CBodyReader& r);
    void OnPrizeClaimed(CBodyReader& r);
    void OnExchangeList(CBodyReader& r);
    void OnExchanged(CBodyReader& r);

    void SetTreeSlot(int slot, int32_t icon, int32_t lit);
    void SetIconButton(int button, int32_t icon);
    void ShowPrize(int row, int32_t item, int32_t claimed);
    void ShowExchangePage(int page);
    void PlayLightEffect(int index);
    void PlayTreeEffect();

    // What the tests read.
    int32_t TreePoints() const { return m_treePoints; }
    int32_t RefreshesLeft() const { return m_refreshes; }
    int32_t ExchangePage() const { return m_exchangePage; }
    int32_t SelectedRow() const { return m_selectedRow; }
    const std::vector<CLoveExchangeEntry>& ExchangeEntries() const { return m_entries; }
    const CEffectInstance& Effect() const { return *m_effect; }
    // The picture file of an icon ("LoveTreeSys\ICON<id>.an").
    static std::string GetIconPicture(int32_t icon);

private:
    void BindControls();
    void SetUpControls();
    bool AnyIconGlows() const;

    int32_t m_treePoints = 0;
    int32_t m_treeValue = 0;
    int32_t m_refreshes = 0;
    int32_t m_slotIcon[kTreeSlots] = {0, 0, 0, 0};
    int32_t m_slotLit[kTreeSlots] = {-1, -1, -1, -1};
    int32_t m_iconOf[kIcons] = {};
    int32_t m_claimed[kPrizes] = {};
    std::vector<CLoveExchangeEntry> m_entries;
    int32_t m_exchangePage = 0;
    int32_t m_selectedRow = 0;
    std::unique_ptr<CEffectInstance> m_effect;
};
