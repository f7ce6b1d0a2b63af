/*
 * Builds the controls of a house avatar's name plate in code and returns them as plain pointers.
 * The panel is made first and is the parent of the others, so moving it moves the whole plate. The
 * item line is built separately under the same panel. The plate starts hidden and without texts;
 * filling and placing it is left to later calls.
 */
#include "state/myhouse/HousePlate.h"

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "state/room/OverlayControls.h"
#include "ui/PicFolder.h"

using namespace Ctl2D;

namespace houseplate {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kPlateShadow = 0xFF2B2B2Bu;
// The places fan out from the middle in steps of 36, left then right: -16, then -52 and 20, then
// -88 and 56. A few items therefore stay near the centre, whichever number is shown.
constexpr int32_t kItemLineX[SHousePlate::kItemLineViews] = {-16, -52, 20, -88, 56, -124, 92};

template <class T>
T* Make(const char* picture, const SRectI& rect, CCtlBase* parent)
{
    return roomseats::MakeOverlayControl<T>(picture, rect, parent);
}

CCtlLabel* Label(const SRectI& rect, CCtlBase* parent)
{
    CCtlLabel* label = Make<CCtlLabel>("empty.an", rect, parent);
    if (label) {
        label->SetFontHeight(14);
        label->SetTextColor(kWhite);
    }
    return label;
}

// White bold text with a dark outline: the name, level and family labels.
CCtlLabel* BoldLabel(const SRectI& rect, CCtlBase* parent)
{
    CCtlLabel* label = Label(rect, parent);
    if (label) {
        label->SetFontWeight(700);
        label->SetShadowMode(3);
        label->SetShadowColor(kPlateShadow);
    }
    return label;
}

} // namespace houseplate

SHousePlate BuildHousePlate(CCtlBase* parent)
{
    using houseplate::BoldLabel;
    using houseplate::Label;
    using houseplate::Make;
    SHousePlate p;
    if (!parent)
        return p;
    p.panel = Make<CCtlStatic>("empty.an", SRectI{-70, -35, 30, 15}, parent);
    if (p.panel)
        p.panel->SetVisible(false);
    // The left and top of the movable controls are also kept in SHousePlatePlaces (here -60, -35).
    // Change both together, or the control jumps when the plate is placed.
    p.name = BoldLabel(SRectI{-60, -35, 40, 15}, p.panel);
    // The badges are 25 wide and touch: the first spans -35 to -10, the sixth 90 to 115.
    for (int k = 0; k < SHousePlate::kBadges; ++k)
        p.badges[k] = Make<CCtlLabel>("empty.an", SRectI{-35 + 25 * k, -70, -10 + 25 * k, -45}, p.panel);
    // Lies in the same row as the badges, since the plate shows one or the other there.
    p.title = Label(SRectI{-40, -70, 80, -45}, p.panel);
    if (p.title) {
        p.title->SetShadowMode(1);
        p.title->SetShadowColor(houseplate::kPlateShadow);
    }
    p.level = BoldLabel(SRectI{-70, -35, 100, 15}, p.panel);
    p.levelEmblem = Make<CCtlLabel>("empty.an", SRectI{-70, -35, -45, -10}, p.panel);
    p.familyEmblem = Make<CCtlLabel>("empty.an", SRectI{-20, -42, 0, -22}, p.panel);
    p.familyName = BoldLabel(SRectI{8, -37, 28, -17}, p.panel);
    for (int j = 0; j < SHousePlate::kGardenIcons; ++j)
        p.gardenIcons[j] = Make<CCtlLabel>("empty.an", SRectI{-50 + 26 * j, -57, -24 + 26 * j, -31}, p.panel);
    p.itemPack = Make<CCtlLabel>("empty.an", SRectI{-107, -101, 107, 10}, p.panel);
    p.vip = Make<CCtlAvtShow>("empty.an", SRectI{-76, -47, -44, -15}, p.panel);
    p.specialItem = Make<CCtlAvtShow>("empty.an", SRectI{-76, -47, -20, -17}, p.panel);
    {
        // The folder applies to the arrow's picture alone; the block ends the scope.
        CPicFolderScope folder("Arrow\\");
        p.arrow = Make<CCtlLabel>("arrow.an", SRectI{-10, -65, 10, -45}, p.panel);
    }
    if (p.arrow)
        p.arrow->SetVisible(false);
    return p;
}

std::array<CCtlAvtShow*, SHousePlate::kItemLineViews> BuildHousePlateItemLine(CCtlStatic* panel, int y)
{
    std::array<CCtlAvtShow*, SHousePlate::kItemLineViews> views{};
    if (!panel)
        return views;
    for (int k = 0; k < SHousePlate::kItemLineViews; ++k) {
        // The rectangle matters for its size, 32 by 34; the position is replaced just below.
        views[k] = houseplate::Make<CCtlAvtShow>("empty.an", SRectI{-100, -82, -68, -48}, panel);
        if (views[k]) {
            views[k]->m_x = float(houseplate::kItemLineX[k]);
            views[k]->m_y = float(y);
            views[k]->SetVisible(false);
        }
    }
    return views;
}
