// Filling a house avatar's name plate from a player record: the same rules in the own house and in
// the shared house (placement from where the controls were made, the level text or picture, the
// badges or the title, the family's emblem and name).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/HeadEffortTable.h"
#include "state/myhouse/HousePlate.h"
#include "state/room/RoomTitleRule.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

using namespace Ctl2D;

namespace houseplatefill {

constexpr uint16_t kLevelUnknown = 0xFFFF;
// Levels 191 to 195 are shown as pictures, and text resumes above them counting from 195, so level
// 196 reads "LV: S1".
constexpr int kLevelPictureFirst = 191, kLevelPictureLast = 195;
constexpr int kBadgeStep = 25;

void PlaceAt(CCtlBase* c, int x, int y)
{
    if (c) {
        c->m_x = float(x);
        c->m_y = float(y);
    }
}

// Without a picture manager the list comes back empty, so callers test for empty before taking a
// first or last frame.
std::vector<STexRect> Frames(const char* name)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name, &frames);
    return frames;
}

// Both fields must agree: a family byte of 0 or an emblem of -1 each count as no emblem. Title
// height and family layout both ask here, so the two stay in step.
bool HasEmblem(const CPlayerInfo& record)
{
    return record.m_familyByte != 0 && record.m_familyEmblem != -1;
}

} // namespace houseplatefill

namespace hpf = houseplatefill;

// Entry n of the level lists holds the picture of level 191 + n, and ShowHousePlateLevel indexes
// by the same offset: level 193 uses levels[2], loaded from level_pic193.an.
void SHousePlatePictures::Load()
{
    emblems = hpf::Frames("Emblem\\Emblem_Small.an");
    char name[40];
    for (int n = 0; n < kLevelLists; ++n) {
        std::snprintf(name, sizeof name, "Room\\level_pic%d.an", hpf::kLevelPictureFirst + n);
        levels[n] = hpf::Frames(name);
    }
    plantTips = hpf::Frames("PlantTip\\planttip.an");
}

// The length is in bytes and stops at the field's size, so a name that fills its field without a
// terminating zero is not read past its end. Layout sums count 4 units for each of these bytes.
int HousePlateNameLength(const char* text, size_t size)
{
    return int(strnlen(text, size));
}

void ShowHousePlateFrames(CCtlStatic* c, const std::vector<STexRect>& frames)
{
    if (!c)
        return;
    // A control without an animation first gets the first frame as its picture. The animation is
    // then asked for again, because SetPicture may have given the control one.
    if (!c->GetAnimation() && !frames.empty())
        c->SetPicture(frames.front());
    if (CEftAnimation* animation = c->GetAnimation())
        animation->SetFrames(frames);
}

// Sets absolute places, while FillHousePlateFamily shifts some of them by subtraction. Run this
// before each family fill: a second fill alone would raise the arrow by another 45. The title and
// the level picture are not placed here but by PlaceHousePlateTitle and ShowHousePlateLevel.
void PlaceHousePlate(SHousePlate& p, const CPlayerInfo& record)
{
    using hpf::PlaceAt;
    using P = SHousePlatePlaces;
    if (p.panel)
        p.panel->SetVisible(true);
    const int nameLength = HousePlateNameLength(record.m_name, sizeof record.m_name);
    if (p.name) {
        p.name->SetText(std::string(record.m_name, size_t(nameLength)).c_str());
        PlaceAt(p.name, P::kNameX, P::kNameY - 20);
    }
    // Half of a name 8 units wide per byte lies right of its middle, hence 4 per byte: for a name
    // of 8 bytes the level stands 32 right of kNameX and the VIP badge 142.
    PlaceAt(p.level, P::kNameX + 4 * nameLength, P::kNameY - 20);
    PlaceAt(p.vip, P::kNameX + 4 * nameLength + 110, P::kNameY - 20);
    PlaceAt(p.arrow, P::kArrowX, P::kArrowY);
    PlaceAt(p.familyEmblem, P::kEmblemX, P::kEmblemY);
    PlaceAt(p.familyName, P::kFamilyNameX, P::kFamilyNameY);
    PlaceAt(p.specialItem, P::kSpecialX, P::kSpecialY);
    for (int k = 0; k < SHousePlate::kBadges; ++k)
        PlaceAt(p.badges[k], P::kBadgeX + hpf::kBadgeStep * k, P::kBadgeY);
}

// Sets text and look but no position, so ShowHousePlateBadges can bring the title back without
// moving it.
void ShowHousePlateTitle(SHousePlate& p, uint8_t title)
{
    if (!p.title)
        return;
    ApplyRoomTitle(p.title, RoomTitleOf(title));
    p.title->SetShadowMode(1);
}

void PlaceHousePlateTitle(SHousePlate& p, const CPlayerInfo& record)
{
    if (!p.title)
        return;
    ShowHousePlateTitle(p, record.m_room.title);
    const int length = int(RoomTitleOf(record.m_room.title).text.size());
    // The x moves left by 2 for each byte of text plus a fixed 40: a text of 10 bytes starts at
    // -60. Without an emblem the title takes height -44 instead of kTitleY.
    hpf::PlaceAt(p.title, -2 * (length + 20), hpf::HasEmblem(record) ? SHousePlatePlaces::kTitleY : -44);
}

// Works on the places PlaceHousePlate has just set. It must also run before ShowHousePlateBadges,
// which takes its row height from the first badge as this leaves it.
void FillHousePlateFamily(SHousePlate& p, const CPlayerInfo& record, const SHousePlatePictures& pictures)
{
    const std::vector<STexRect>& emblems = pictures.emblems;
    if (hpf::HasEmblem(record)) {
        if (p.arrow)
            p.arrow->m_y -= 45.0f;
        // The cast turns other negative numbers into large ones, -2 into 65534, so the bounds test
        // below catches them and the last picture is used.
        const size_t frame = size_t(uint16_t(record.m_familyEmblem));
        if (frame < emblems.size())
            ShowHousePlateFrames(p.familyEmblem, {emblems[frame]});
        else if (!emblems.empty())
            ShowHousePlateFrames(p.familyEmblem, {emblems.back()});
        const int familyLength = HousePlateNameLength(record.m_familyName, sizeof record.m_familyName);
        if (p.familyName) {
            p.familyName->SetText(std::string(record.m_familyName, size_t(familyLength)).c_str());
            p.familyName->m_y -= 20.0f;
            p.familyName->SetVisible(true);
        }
        if (p.familyEmblem && p.familyName) {
            // The emblem is set from the family name's final place, so the name has to be raised
            // first. A family name of 5 bytes puts the emblem 40 to its left and 3 above it.
            p.familyEmblem->m_x = p.familyName->m_x - float(4 * familyLength + 20);
            p.familyEmblem->m_y = p.familyName->m_y - 3.0f;
        }
        // Follows the emblem's new x, so it comes after the emblem is moved.
        if (p.specialItem && p.familyEmblem)
            p.specialItem->m_x = p.familyEmblem->m_x - 45.0f;
    } else {
        // Without an emblem the badges get a fixed height of -45, the last emblem picture is
        // shown, and the special item goes to x -15, 20 higher than placed.
        for (CCtlLabel* badge : p.badges)
            if (badge)
                badge->m_y = -45.0f;
        if (!emblems.empty())
            ShowHousePlateFrames(p.familyEmblem, {emblems.back()});
        if (p.specialItem) {
            p.specialItem->m_x = -15.0f;
            p.specialItem->m_y -= 20.0f;
        }
    }
}

void ShowHousePlateLevel(SHousePlate& p, const CPlayerInfo& record, const SHousePlatePictures& pictures, bool hidden)
{
    CPicFolderScope folder("Room\\");
    // Picture and text are both emptied first, since just one of them is filled below and the
    // other must not keep the level of an earlier call.
    if (p.levelEmblem)
        p.levelEmblem->SetAnimationName("empty.an");
    if (p.level)
        p.level->SetText("");
    if (record.m_level == hpf::kLevelUnknown || hidden) {
        if (p.level)
            p.level->SetText("LV: ???");
        return;
    }
    if (p.levelEmblem && p.name) {
        // Measured from the name control, so PlaceHousePlate comes first. A name of 8 bytes puts
        // the picture 82 to its right, and the 20 added to y undoes the 20 by which the name was
        // raised.
        p.levelEmblem->m_x = p.name->m_x + float(4 * HousePlateNameLength(record.m_name, sizeof record.m_name) + 50);
        p.levelEmblem->m_y = p.name->m_y + 20.0f;
    }
    const int level = record.m_level;
    if (level >= hpf::kLevelPictureFirst && level <= hpf::kLevelPictureLast) {
        ShowHousePlateFrames(p.levelEmblem, pictures.levels[level - hpf::kLevelPictureFirst]);
        return;
    }
    char text[32];
    // Past this point the level is below 191 or above 195: 190 gives "LV: 190" and 200 gives "LV:
    // S5".
    if (level < hpf::kLevelPictureFirst)
        std::snprintf(text, sizeof text, "LV: %d", level);
    else
        std::snprintf(text, sizeof text, "LV: S%d", level - hpf::kLevelPictureLast);
    if (p.level)
        p.level->SetText(text);
}

// Returns -1 when items take the place, with badges and title untouched, otherwise the number of
// places laid out, 0 when there is no badge.
int ShowHousePlateBadges(SHousePlate& p, const CPlayerInfo& record)
{
    // 1. Items over the head take the badges' place.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t items = 0;
    if (players && players->GetItemListSize(record.m_name, items) && items > 0)
        return -1;
    // 2. and 3.
    CPicFolderScope folder("PlayerInformationDlg\\");
    for (CCtlLabel* badge : p.badges)
        if (badge)
            badge->SetAnimationName("empty.an");
    // Loaded on first use; a table still empty after loading is tried again at the next call.
    if (HeadEffortTable().IsEmpty())
        LoadHeadEffortTable();
    int n = 0;
    for (int kind = 1; kind <= SHousePlate::kBadges; ++kind) {
        const int32_t id = record.m_kindValues[kind - 1];
        if (id == -1)
            continue;
        // Keeps the highest kind in use, not a count: with kinds 1 and 3 set, n is 3 and the
        // second place stays empty in the row.
        n = kind;
        // The badge value leads to an effort entry, its picture item to a dress entry, and that
        // entry's mesh file name is the animation shown.
        const SHeadEffortEntry* entry = HeadEffortTable().Find(id);
        const CDressEntry* dress = entry ? GetDressTable().Find(entry->pictureItem) : nullptr;
        if (p.badges[kind - 1])
            p.badges[kind - 1]->SetAnimationName(dress ? dress->m_strMeshFile.c_str() : "");
    }
    // 4. The first n places centred on the plate, 25 apart, at the first picture's height.
    const float rowY = p.badges[0] ? p.badges[0]->m_y : float(SHousePlatePlaces::kBadgeY);
    for (int i = 0; i < n; ++i) {
        // Four places stand at -50, -25, 0 and 25; three at -37, -12 and 13; a single one at -12.
        const int x = n % 2 == 0 ? -hpf::kBadgeStep * (n / 2) + hpf::kBadgeStep * i
                                 : -12 - hpf::kBadgeStep * ((n - 1) / 2) + hpf::kBadgeStep * i;
        if (p.badges[i]) {
            p.badges[i]->m_x = float(x);
            p.badges[i]->m_y = rowY;
        }
    }
    // 5.
    if (n > 0) {
        // Badges and title share the space: any badge empties the title's text, and no badge
        // writes it again.
        if (p.title)
            p.title->SetText("");
    } else {
        ShowHousePlateTitle(p, record.m_room.title);
    }
    return n;
}

// Returns false just for result 0 with a level outside 0 to 9. A result other than 0 or 1 returns
// true but changes nothing and leaves the shown text as it was.
bool ShowHousePlateVip(SHousePlate& p, int32_t result, int32_t level, std::string* shown)
{
    constexpr int32_t kFirstVipItem = 102033; // level n (5 to 9) shows item 102033 + n
    constexpr uint32_t kVipNameColour = 0xFFFFE400u;
    CCtlAvtShow* badge = p.vip;
    std::string what;
    if (result == 1) {
        CPicFolderScope folder("Item2D_Pack\\");
        what = "Item2D_Pack\\empty.an";
        if (badge) {
            badge->SetPicture("empty.an");
            badge->SetEnable(false);
        }
    } else if (result == 0 && level >= 0 && level <= 4) {
        char name[16];
        std::snprintf(name, sizeof name, "Vip%d.an", int(level));
        CPicFolderScope folder("Item2D_Pack\\");
        what = std::string("Item2D_Pack\\") + name;
        if (badge) {
            badge->SetPicture(name);
            badge->SetEnable(true);
        }
    } else if (result == 0 && level >= 5 && level <= 9) {
        what = "item " + std::to_string(kFirstVipItem + level);
        if (badge) {
            // Level 5 shows item 102038 and level 9 item 102042; these levels also recolour the
            // name.
            badge->ShowItem(kFirstVipItem + level, 1);
            badge->SetEnable(true);
        }
        if (p.name)
            p.name->SetTextColor(kVipNameColour);
    } else if (result == 0) {
        return false;
    }
    if (shown && !what.empty())
        *shown = what;
    return true;
}

bool ShowHousePlateItems(SHousePlate& p, const std::array<CCtlAvtShow*, SHousePlate::kItemLineViews>& views,
                         const CPlayerInfo& record, int32_t entries, uint8_t sex, bool titleAllowed)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t equipped = 0, total = 0;
    // Leaves before any view is touched, so a player without a list keeps what the plate shows.
    if (!players || !players->GetItemListSizes(record.m_name, equipped, total))
        return false;
    for (CCtlAvtShow* view : views)
        if (view) {
            // Each view is emptied and hidden first, so that a list shorter than the last one
            // leaves no old item standing.
            view->ClearModels();
            view->SetVisible(false);
        }
    // The smallest of the three counts is the limit: 4 equipped, 6 in total and 3 entries give 3.
    // The title returns when this is 0 and the caller allows it.
    const int32_t n = std::min(std::min(equipped, total), entries);
    if (p.title)
        p.title->SetVisible(n == 0 && titleAllowed);
    int32_t special = 0;
    bool hasSpecial = false;
    size_t next = 0;
    for (int32_t k = 0; k < n; ++k) {
        int32_t id = 0, value = 0;
        if (!players->GetItemListEntry(record.m_name, 0, k, id, value))
            break;
        if (CPlayerInfoMgr::IsSpecialItem(id)) {
            // A special item goes to its own control and uses up no view, so ordinary items stay
            // side by side. Of several special items the last one is shown.
            special = id;
            hasSpecial = true;
        } else if (next < views.size() && views[next]) {
            views[next]->ShowItem(id, sex);
            views[next]->SetVisible(true);
            ++next;
        }
    }
    if (hasSpecial && p.specialItem) {
        p.specialItem->ShowItem(special, sex);
        p.specialItem->SetVisible(true);
    }
    return true;
}
