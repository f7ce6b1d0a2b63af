#pragma once
// The six component views of a pack (`num_%d` counts and `AvatarItem%d` avatars, %d = 1..6),
// shared by the pack and pack-gift dialogs.
#include <array>
#include <cstdint>

class CSetItemInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlAvtShow;
} // namespace Ctl2D

struct SShopPackViews {
    // Looks the twelve controls up in the dialog layer (missing ones are skipped).
    void Find();
    // Counts ("x %d") only for a kind-14000 pack, of components with an item and a pack count;
    // every view shows its component (empty ones included) on an avatar of the sex.
    void Fill(const CSetItemInfo& pack, bool male);
    void Show(bool visible);

    std::array<Ctl2D::CCtlBase*, 6> counts{};
    std::array<Ctl2D::CCtlAvtShow*, 6> views{};
};
