#pragma once
// The name plate over a house avatar's head, as the own house and the shared house make it: every
// control made in code on an overlay layer, placed relative to the panel, which follows the head.
#include <array>

namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CCtlLabel;
class CCtlStatic;
} // namespace Ctl2D

struct SHousePlate {
    static constexpr int kBadges = 6;
    static constexpr int kGardenIcons = 4;
    static constexpr int kItemLineViews = 7;
    Ctl2D::CCtlStatic* panel = nullptr;
    Ctl2D::CCtlLabel* name = nullptr;
    Ctl2D::CCtlLabel* badges[kBadges] = {};
    Ctl2D::CCtlLabel* title = nullptr;
    Ctl2D::CCtlLabel* level = nullptr;
    Ctl2D::CCtlLabel* levelEmblem = nullptr;
    Ctl2D::CCtlLabel* familyEmblem = nullptr;
    Ctl2D::CCtlLabel* familyName = nullptr;
    Ctl2D::CCtlLabel* gardenIcons[kGardenIcons] = {};
    Ctl2D::CCtlLabel* itemPack = nullptr;
    Ctl2D::CCtlAvtShow* vip = nullptr;
    Ctl2D::CCtlAvtShow* specialItem = nullptr;
    Ctl2D::CCtlLabel* arrow = nullptr;
};

// The plate's controls under `parent` (the panel hidden, the arrow hidden); with a null parent
// nothing is made.
SHousePlate BuildHousePlate(Ctl2D::CCtlBase* parent);
// One line of item views of a plate (the resident's item panel), hidden, placed in their row at
// height `y` above the panel.
std::array<Ctl2D::CCtlAvtShow*, SHousePlate::kItemLineViews> BuildHousePlateItemLine(Ctl2D::CCtlStatic* panel, int y);
