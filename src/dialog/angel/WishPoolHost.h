#pragma once
// What a state that hosts the carnival hub keeps of it and of the wish pool: one slot for each
// dialog of the chain (the hub, the angel gifts, the pool, the angel dialog and the two lists),
// run each frame; a closed dialog is deleted and the chain (FollowDlgChain) opens the next one in
// the same frame. The hub's other entries (codes 6-14: compose, pieces, treasure house ...) are
// the host's own dialogs: it opens them through its feature opener. The house states take one
// of these when they are built; until a host gives the opener, a hub entry of those codes opens
// nothing and is logged once.
#include <cstdint>
#include <functional>
#include <memory>

#include "dialog/angel/DlgChain.h"

class CDlgBase;
class CMsg;

class CWishPoolHost {
public:
    CWishPoolHost();
    ~CWishPoolHost();
    CWishPoolHost(const CWishPoolHost&) = delete;
    CWishPoolHost& operator=(const CWishPoolHost&) = delete;

    // Opens the hub unless a dialog of the chain is open.
    void OpenHub();
    // The host's dialog of a code 6-14 (true when it opened one).
    void SetFeatureOpener(DlgChainOpener open) { m_feature = std::move(open); }
    // Every server message reaches the open dialogs.
    void OnNetMsg(CMsg* msg);
    // Runs the open dialogs; a closed one is deleted and the chain followed. Returns the code of
    // the dialog the chain opened in this frame (NAV_NONE when none).
    int32_t Run();
    // Deletes every dialog (the state leaves).
    void CloseAll();
    CDlgBase* GetDialog(EChainDlg slot) const;
    bool IsAnyOpen() const;
    // How often a hub entry found no feature opener (logged the first time only).
    int MissedFeatures() const { return m_missed; }

private:
    static constexpr int kSlots = CHAIN_WISH_GIFT_LIST + 1;
    bool Open(int32_t code);

    std::unique_ptr<CDlgBase> m_slots[kSlots];
    DlgChainOpener m_feature;
    int m_missed = 0;
};
