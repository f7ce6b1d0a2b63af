#pragma once
// What the own avatar plays and shows in the house: the idle motion category by the record's
// special flags and the action effect kind by its worn items, each a table of rows tried in
// order (the first that matches wins).
#include <cstdint>

class CAvatarModel;
class CPlayerInfo;
class CRoomAvatar;

namespace myhouse {

struct SIdleRow {
    int flag;          // special flag of the record
    uint32_t category; // motion category of the idle
};
struct SEffectRow {
    int slot;          // worn slot, or -1 for the record's effect item value
    int32_t items[2];  // one or two ids (the second 0 when there is one)
    int32_t kind;      // the action effect kind
};

// The idle category of the record's flags (0 when no row matches).
uint32_t IdleCategory(const CPlayerInfo& record);
// The action effect kind of the record (0, no effect, when no row matches).
int32_t ActionEffectKind(const CPlayerInfo& record);

// The shared house's residents: the idle category by the avatar's 30 special flags, the action
// effect kind by the record's worn items (0 when no row matches).
uint32_t CohabitIdleCategory(const uint8_t* flags);
int32_t CohabitActionEffectKind(const CPlayerInfo& record);
// The own resident dressed again after its clothes changed (rings 21539/21540 and the hand
// first; 25083/25084 give 23, 25085/25086 give 22).
int32_t CohabitRedressEffectKind(const CPlayerInfo& record);
// The idle a resident plays again once its clip has ended, by the record's 30 special flags (0
// when none is set; flag 0 counts only while flag 7 is clear).
uint32_t CohabitResidentIdleCategory(const uint8_t* flags);

// The avatar's model dressed again from the record inside `Datas\Avatar.bin`; its pet, baby,
// spirit and customer models leave their parents meanwhile and come back after, so that the
// companions stay on screen.
void RedressKeepingCompanions(CRoomAvatar& avatar, CAvatarModel& model, const CPlayerInfo& record);

} // namespace myhouse
