#pragma once
// The overhead plate of one room seat: a hidden static on the seat's UI overlay that the seat's
// dancer keeps over its head, and the controls laid on it (name, level, title, family emblem,
// badges, status icons, plant marks, the local player's arrow). The entry makes them; the seat
// dancers fill and place them. The UI manager owns the controls (they go with the overlays).
namespace Ctl2D {
class CCtlStatic;
class CCtlLabel;
class CCtlAvtShow;
class CCtlBase;
} // namespace Ctl2D

struct SOverheadPlate {
    // Where the plate and the controls that the dancer's build moves are made (relative to the
    // seat's overlay and to the plate): each build places them from here.
    static constexpr int kLeft = -70, kTop = -35;
    static constexpr int kNameX = -60, kNameY = -35;
    static constexpr int kFamilyNameX = 8, kFamilyNameY = -37;
    static constexpr int kSecondBadgeX = -76, kSecondBadgeY = -47;
    static constexpr int kStatusIcons = 6;
    static constexpr int kPlantMarks = 4;
    static constexpr int kItemRow = 7;

    Ctl2D::CCtlStatic* plate = nullptr;
    Ctl2D::CCtlLabel* name = nullptr;
    Ctl2D::CCtlLabel* badge = nullptr;
    Ctl2D::CCtlAvtShow* firstBadge = nullptr;
    Ctl2D::CCtlLabel* status[kStatusIcons] = {};
    Ctl2D::CCtlLabel* title = nullptr;
    Ctl2D::CCtlLabel* level = nullptr;
    Ctl2D::CCtlLabel* levelPicture = nullptr;
    Ctl2D::CCtlLabel* emblemEffect = nullptr;
    Ctl2D::CCtlLabel* emblem = nullptr;
    Ctl2D::CCtlLabel* familyName = nullptr;
    Ctl2D::CCtlLabel* plantMarks[kPlantMarks] = {};
    Ctl2D::CCtlLabel* seatAnimations[2] = {};
    Ctl2D::CCtlAvtShow* secondBadge = nullptr;
    Ctl2D::CCtlAvtShow* itemRow[kItemRow] = {};
    Ctl2D::CCtlLabel* arrow = nullptr;
};
