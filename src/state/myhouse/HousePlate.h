#pragma once
// The name plate over a house avatar's head, as the own house and the shared house make it: every
// control made in code on an overlay layer, placed relative to the panel, which follows the head.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

class CPlayerInfo;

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

// Where the plate's movable controls were made (every build places them from here again, so that
// a rebuilt avatar's plate does not drift).
struct SHousePlatePlaces {
    static constexpr int kNameX = -60, kNameY = -35;
    static constexpr int kLevelX = -70, kLevelY = -35;
    static constexpr int kVipX = -76, kVipY = -47;
    static constexpr int kTitleX = -40, kTitleY = -70;
    static constexpr int kBadgeX = -35, kBadgeY = -70;
    static constexpr int kEmblemX = -20, kEmblemY = -42;
    static constexpr int kFamilyNameX = 8, kFamilyNameY = -37;
    static constexpr int kSpecialX = -76, kSpecialY = -47;
    static constexpr int kArrowX = -10, kArrowY = -65;
};

// The picture lists a plate shows: the family emblems, the five level pictures (191 to 195) and
// the garden tips.
struct SHousePlatePictures {
    static constexpr int kLevelLists = 5;
    std::vector<STexRect> emblems;
    std::vector<STexRect> levels[kLevelLists];
    std::vector<STexRect> plantTips;
    void Load();
};

int HousePlateNameLength(const char* text, size_t size);
void ShowHousePlateFrames(Ctl2D::CCtlStatic* c, const std::vector<STexRect>& frames);
// The panel shown, the name written, the movable controls placed from where they were made.
void PlaceHousePlate(SHousePlate& p, const CPlayerInfo& record);
// The title label by the room plates' title rule.
void ShowHousePlateTitle(SHousePlate& p, uint8_t title);
// The title shown and placed (centred by its length; at the family's height with a family).
void PlaceHousePlateTitle(SHousePlate& p, const CPlayerInfo& record);
// The family's emblem and name, or without a family the badges lower and the last emblem frame.
void FillHousePlateFamily(SHousePlate& p, const CPlayerInfo& record, const SHousePlatePictures& pictures);
// The level text or picture ("LV: ???" for level 65535 or a hidden level).
void ShowHousePlateLevel(SHousePlate& p, const CPlayerInfo& record, const SHousePlatePictures& pictures, bool hidden);
// The badge row of the record's badges, or the title without any; -1 when items over the head
// take the badges' place (nothing changed), else the count shown.
int ShowHousePlateBadges(SHousePlate& p, const CPlayerInfo& record);
// The item views over the head from the player information manager's lists of the record's
// name: views cleared, the entries read (at most `entries`) show their items in the next views
// (`sex` for the models), the last special item in the special-item view; the title only without
// entries (and when `titleAllowed`). False without lists (nothing changed).
bool ShowHousePlateItems(SHousePlate& p, const std::array<Ctl2D::CCtlAvtShow*, SHousePlate::kItemLineViews>& views,
                         const CPlayerInfo& record, int32_t entries, uint8_t sex, bool titleAllowed);
// The VIP badge of a VIP answer: result 1 the empty picture (disabled), levels 0-4 the
// pictures `Item2D_Pack\Vip<n>.an`, 5-9 the badge item 102033 + n and the name in gold. False for
// result 0 with any other level (nothing shown). `shown` (may be null) names what shows.
bool ShowHousePlateVip(SHousePlate& p, int32_t result, int32_t level, std::string* shown);
