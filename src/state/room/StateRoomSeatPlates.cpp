// What a seat's overhead plate shows: the name, the level (text or the picture of levels
// 191..195), the title or the row of head achievements, the family emblem and name, the items
// over the head; the label styles of playing and onlooker seats.
#include <cstdio>
#include <cstring>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/HeadEffortTable.h"
#include "data/room/RoomSession.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/RoomTitleRule.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "ui/PicFolder.h"

using namespace Ctl2D;

namespace {

constexpr uint16_t kLevelUnknown = 0xFFFF;
// Both ends are inclusive. The first is also the offset into m_levelPics, and the last is what the
// "S" numbering counts from.
constexpr int kLevelPictureFirst = 191, kLevelPictureLast = 195;
constexpr int kStatusStep = 25;
constexpr uint32_t kOnlookerNameColour = 0xFFFFEA74u;
constexpr uint32_t kHighOnlookerNameColour = 0xFFFF7600u;

void LogPlate(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// Counts bytes, not characters, and stops at the field's size, so a name that fills its array
// without a terminating zero is not read past its end. The x offsets in this file are built from
// this count.
int NameLength(const char* text, size_t size)
{
    return int(strnlen(text, size));
}

// Like the other small helpers here, it accepts null, so a plate that lacks a control is laid out
// without it.
void PlaceAt(CCtlBase* c, float x, float y)
{
    if (c) {
        c->m_x = x;
        c->m_y = y;
    }
}

// SetFrames needs an animation to work on, so a control without one first gets the front frame.
// With no animation and an empty list the control stays as it is.
void ShowFrames(CCtlStatic* c, const std::vector<STexRect>& frames)
{
    if (!c)
        return;
    if (!c->GetAnimation() && !frames.empty())
        c->SetPicture(frames.front()); // makes the animation
    if (CEftAnimation* animation = c->GetAnimation())
        animation->SetFrames(frames);
}

void SetPicture(CCtlStatic* c, const std::string& name)
{
    if (c)
        c->SetAnimationName(name.c_str());
}

void LabelStyle(CCtlLabel* label, int32_t height, uint32_t colour, int32_t shadowMode, int32_t weight)
{
    if (!label)
        return;
    label->SetFontHeight(height);
    label->SetTextColor(colour);
    label->SetShadowMode(shadowMode);
    label->SetFontWeight(weight);
}

// LayOutPlate and ShowTitle both ask this, so they agree on whether the plate has the family row.
bool HasEmblem(const CPlayerInfo& player)
{
    return player.m_familyByte != 0 && player.m_familyEmblem != -1;
}

} // namespace

// The seat indexes m_plates unchecked, so the caller must pass a valid one. The order of steps
// counts: the name is placed before ShowSeatLevel, which measures the level picture from it, and
// the status icons get their final y after ShowHeadEfforts, which spaces them along x and gives
// them all the first icon's y.
void CStateRoom::LayOutPlate(int seat, const CPlayerInfo& player)
{
    SOverheadPlate& p = m_plates[seat];
    // 1, 2: the name 20 above where the plate made it; the level and the first badge after it.
    const int nameLength = NameLength(player.m_name, sizeof player.m_name);
    if (p.name) {
        p.name->SetText(std::string(player.m_name, size_t(nameLength)));
        PlaceAt(p.name, float(SOverheadPlate::kNameX), float(SOverheadPlate::kNameY - 20));
    }
    const float nameX = float(SOverheadPlate::kNameX), nameY = float(SOverheadPlate::kNameY - 20);
    // Each byte of the name moves the level 4 to the right. A 6-byte name puts the level at nameX
    // + 24 and the first badge at nameX + 134, cut to a whole number.
    const float levelX = nameX + 4.0f * float(nameLength);
    PlaceAt(p.level, levelX, nameY);
    PlaceAt(p.firstBadge, float(int(levelX + 110.0f)), nameY);
    // 3: the title, unless the player keeps it hidden.
    const SRoomTitle title = RoomTitleOf(player.m_room.title);
    if (!player.m_room.titleHidden)
        ShowTitle(seat, player, -43 - 2 * int32_t(title.text.size()));
    // 4: items or badges over the head, the level.
    ShowHeadItems(&player, seat);
    ShowHeadEfforts(&player, seat);
    ShowSeatLevel(&player, seat);
    // 5: the label styles of the seat's kind.
    if (seat >= kPlayingSeats) {
        // The unknown level is 65535 and would pass the test for 196 and above, so it is ruled out
        // first.
        const bool high = player.m_level != kLevelUnknown && player.m_level >= 196;
        LabelStyle(p.name, 12, high ? kHighOnlookerNameColour : kOnlookerNameColour, 2, 400);
        LabelStyle(p.level, 12, kOnlookerNameColour, 2, 400);
    } else {
        const uint32_t colour = roomseats::TeamColour(player.m_roomTeam);
        LabelStyle(p.name, 14, colour, 3, 700);
        LabelStyle(p.level, 14, colour, 3, 700);
    }
    // 6, 7: the family emblem and name, or none.
    const int familyLength = NameLength(player.m_familyName, sizeof player.m_familyName);
    if (HasEmblem(player)) {
        if (p.arrow)
            p.arrow->m_y = -110;
        // Going through uint16_t turns a negative number into a large index: -2 becomes 65534 and
        // is caught by the range check below. Only -1 means no emblem, and HasEmblem has already
        // sorted that out.
        const size_t emblem = size_t(uint16_t(player.m_familyEmblem));
        if (emblem < m_emblemPics.size())
            ShowFrames(p.emblem, {m_emblemPics[emblem]});
        else
            LogPlate("CStateRoom::LayOutPlate", "emblem " + std::to_string(emblem) + " lies past the emblem pictures");
        if (p.familyName) {
            p.familyName->SetText(std::string(player.m_familyName, size_t(familyLength)));
            p.familyName->SetVisible(true);
        }
        PlaceAt(p.familyName, float(SOverheadPlate::kFamilyNameX), float(SOverheadPlate::kFamilyNameY - 20));
        // The emblem stands to the left of the family name and moves away as the name grows. An
        // 8-byte name gives 32 + 20 = 52 left of kFamilyNameX; the second badge goes another 45 to
        // the left.
        const float emblemX = float(SOverheadPlate::kFamilyNameX) - 4.0f * float(familyLength) - 20.0f;
        const float emblemY = float(SOverheadPlate::kFamilyNameY - 20) - 3.0f;
        PlaceAt(p.emblem, emblemX, emblemY);
        const uint8_t effect = player.m_room.familyEmblemEffect;
        // Effects count from 1 and the list from 0, so effect 3 takes m_emblemEffects[2].
        if (effect >= 1 && effect <= 5) {
            ShowFrames(p.emblemEffect, m_emblemEffects[effect - 1]);
            PlaceAt(p.emblemEffect, emblemX - 22.0f, emblemY - 22.0f);
        }
        for (CCtlLabel* icon : p.status)
            if (icon)
                icon->m_y = -70;
        PlaceAt(p.secondBadge, emblemX - 45.0f, emblemY);
    } else {
        // Without the family row the arrow sits 45 lower than with it and the status icons 25
        // lower.
        if (p.arrow)
            p.arrow->m_y = -65;
        if (p.familyName)
            p.familyName->SetText("");
        for (CCtlLabel* icon : p.status)
            if (icon)
                icon->m_y = -45;
        // The emblem control is not hidden; it gets the last picture of the list. The check is
        // needed because back() on an empty vector is undefined.
        if (!m_emblemPics.empty())
            ShowFrames(p.emblem, {m_emblemPics.back()});
        PlaceAt(p.secondBadge, -15.0f, float(SOverheadPlate::kSecondBadgeY - 20));
    }
}

// The height and shadow mode are set after ApplyRoomTitle, so these values hold whatever style it
// applies. The y is written only for a player without an emblem; otherwise the label keeps the one
// it has.
void CStateRoom::ShowTitle(int seat, const CPlayerInfo& player, int32_t x)
{
    CCtlLabel* label = m_plates[seat].title;
    if (!label)
        return;
    ApplyRoomTitle(label, RoomTitleOf(player.m_room.title));
    label->SetFontHeight(14);
    label->SetShadowMode(1);
    label->m_x = float(x);
    if (!HasEmblem(player))
        label->m_y = -44;
}

void CStateRoom::ShowSeatLevel(const CPlayerInfo* player, int seat)
{
    ShowLevel(player, seat, false);
}

void CStateRoom::RefreshSeatLevel(const CPlayerInfo* player, int seat)
{
    // This is where levelHidden counts; ShowSeatLevel passes false and shows the level regardless.
    ShowLevel(player, seat, player && player->m_room.levelHidden != 0);
}

// The picture and the text are both blanked first, so a seat whose level changes kind never shows
// the two together. Level 190 gives "LV: 190", 193 gives m_levelPics[2] with no text, and 198
// gives "LV: S3".
void CStateRoom::ShowLevel(const CPlayerInfo* player, int seat, bool hidden)
{
    if (!player || seat < 0 || seat >= kSeats)
        return;
    SOverheadPlate& p = m_plates[seat];
    {
        CPicFolderScope folder("Room\\");
        SetPicture(p.levelPicture, "empty.an");
    }
    if (!p.level)
        return;
    p.level->SetText("");
    const int level = player->m_level;
    if (level == kLevelUnknown || hidden) {
        p.level->SetText("LV: ???");
        return;
    }
    // Measured from where the name label is now, so the picture follows a name that was moved.
    // Without a label the constants give the spot LayOutPlate uses.
    const float nameX = p.name ? p.name->m_x : float(SOverheadPlate::kNameX);
    const float nameY = p.name ? p.name->m_y : float(SOverheadPlate::kNameY - 20);
    PlaceAt(p.levelPicture, nameX + 4.0f * float(NameLength(player->m_name, sizeof player->m_name)) + 50.0f,
           nameY + 20.0f);
    char text[32];
    if (level >= kLevelPictureFirst && level <= kLevelPictureLast) {
        ShowFrames(p.levelPicture, m_levelPics[level - kLevelPictureFirst]);
        return;
    }
    if (level < kLevelPictureFirst)
        std::snprintf(text, sizeof text, "LV: %d", level);
    else
        std::snprintf(text, sizeof text, "LV: S%d", level - kLevelPictureLast);
    p.level->SetText(text);
}

void CStateRoom::ShowHeadEfforts(const CPlayerInfo* player, int seat)
{
    if (!player || seat < 0 || seat >= kSeats)
        return;
    SOverheadPlate& p = m_plates[seat];
    CPicFolderScope folder("PlayerInformationDlg\\");
    for (CCtlLabel* icon : p.status)
        SetPicture(icon, "empty.an");
    // Items over the head take the place of the badges; the title stays as it is.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t items = 0;
    if (players && players->GetItemListSize(player->m_name, items) && items > 0)
        return;
    // The table is loaded on first need; while it stays empty, each call that gets this far tries
    // again.
    if (HeadEffortTable().IsEmpty())
        LoadHeadEffortTable();
    int n = 0;
    for (int k = 1; k <= SOverheadPlate::kStatusIcons; ++k) {
        const int32_t badge = player->m_kindValues[k - 1];
        if (badge == -1)
            continue;
        // Ends as the highest filled slot, not the number of badges: badges in slots 1 and 3 give
        // 3.
        n = k;
        const SHeadEffortEntry* entry = HeadEffortTable().Find(badge);
        const CDressEntry* dress = entry ? GetDressTable().Find(entry->pictureItem) : nullptr;
        SetPicture(p.status[k - 1], dress ? dress->m_strMeshFile : std::string());
    }
    // The row is centred on the plate; a gap counts as a slot.
    const int m = n / 2;
    const float rowY = p.status[0] ? p.status[0]->m_y : 0.0f;
    for (int i = 1; i <= n; ++i) {
        // Three slots (m = 1) stand at -37, -12 and 13; four slots (m = 2) stand at -50, -25, 0
        // and 25.
        int x;
        if (n % 2 == 0)
            x = i <= m ? -kStatusStep * m + kStatusStep * (i - 1) : kStatusStep * (i - m - 1);
        else
            x = -12 + kStatusStep * (i - (m + 1));
        PlaceAt(p.status[i - 1], float(x), rowY);
    }
    if (n != 0) {
        if (p.title)
            p.title->SetText("");
        return;
    }
    // Reached with neither items nor badges. A 10-byte title lands at -(20 + 40) = -60, replacing
    // the -63 that LayOutPlate works out for the same text.
    ShowTitle(seat, *player, -(2 * int32_t(RoomTitleOf(player->m_room.title).text.size()) + 40));
}

void CStateRoom::ShowHeadItems(const CPlayerInfo* player, int seat)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!player || !players)
        return;
    int32_t equipped = 0, total = 0;
    if (!players->GetItemListSizes(player->m_name, equipped, total))
        return;
    // find is used because operator[] would add an empty entry for a seat that has no controls.
    auto found = m_seatControls.find(seat);
    if (found == m_seatControls.end())
        return;
    std::vector<CCtlAvtShow*> shows;
    // The seat's list mixes kinds of control; the cast picks out the item shows. All are emptied
    // and hidden before refilling, so items no longer carried disappear even when the new list is
    // empty.
    for (CCtlBase* c : found->second)
        if (auto* show = dynamic_cast<CCtlAvtShow*>(c)) {
            show->ClearModels();
            show->SetVisible(false);
            shows.push_back(show);
        }
    int32_t n = 0;
    players->GetItemListSize(player->m_name, n);
    const bool plateSeat = seat >= 0 && seat < kSeats;
    if (plateSeat && m_plates[seat].title)
        m_plates[seat].title->SetVisible(n == 0);
    // This runs over every plate, so items on one seat also take the title and arrow off the
    // others.
    if (!found->second.empty() && n != 0)
        for (SOverheadPlate& other : m_plates) {
            if (other.title)
                other.title->SetVisible(false);
            if (other.arrow)
                other.arrow->SetVisible(false);
        }
    int32_t special = 0;
    bool hasSpecial = false;
    size_t next = 0;
    // k walks the items and next the shows. A special item uses up no show: with a plain, a
    // special and a plain item, the two plain ones fill shows 0 and 1. If several special items
    // are met, the last is the one kept for the second badge.
    for (int32_t k = 0; k < n && next < shows.size(); ++k) {
        int32_t id = 0, value = 0;
        if (!players->GetItemListEntry(player->m_name, 1, k, id, value))
            break;
        if (CPlayerInfoMgr::IsSpecialItem(id)) {
            special = id;
            hasSpecial = true;
            continue;
        }
        shows[next]->ShowItem(id, 1);
        shows[next]->SetVisible(true);
        ++next;
    }
    if (hasSpecial && plateSeat && m_plates[seat].secondBadge) {
        m_plates[seat].secondBadge->ShowItem(special, 1);
        m_plates[seat].secondBadge->SetVisible(true);
    }
}
