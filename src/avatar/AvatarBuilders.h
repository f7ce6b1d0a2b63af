#pragma once
// The builders that turn records into avatar models: a player's dressed avatar (and dressing it
// again), super-star figures, a super-star item's preview base, shop customers, a flower prop,
// and the companions (pets, babies, angels). Each returns a new model the caller owns (or null
// where stated); the caller sets the current package first (see docs/avatar.md) and resets it
// afterwards.
#include <cstdint>

class CAvatarModel;
class CPlayerInfo;
class CPetInfo;
class CBabyInfo;

// A player's avatar from "Datas\Avatar.bin": the skeleton of the record's sex, a part per worn
// item, tail and wings children, pose flags, body size, skin, item textures, expression, blink
// and item effects. Always returns a model (null only when memory runs out).
CAvatarModel* CreatePlayerAvatar(const CPlayerInfo& record, bool animatedWings, bool startEffects, bool hideWings);

// Dresses `model` again from `record`, keeping its skeleton. The old child models (wings, tail,
// head top, upper arm) are deleted and their links cleared first, whether or not the caller has
// taken them out of the model's children already.
void RedressPlayerAvatar(const CPlayerInfo& record, CAvatarModel* model, bool animatedWings, bool startEffects,
                         bool hideWings);

// The skeleton file of a preset outfit 0..4 for a sex (1 men); another preset takes the sex's own
// skeleton.
const char* PresetSkeletonName(int preset, uint8_t sex);

// A super-star figure dressed from the super-star dress table ("Datas\SuperStarAvatar.bin").
CAvatarModel* CreateStarPlayerAvatar(const CPlayerInfo& record);
// The bare base of a super-star item's preview; kinds 0 to 3 empty slot 0, 2, 3 or 5.
CAvatarModel* CreateStarItemModel(int32_t itemId, int kind);
// A shop customer of type 0 to 59 ("Datas\customeravatar.bin"); null when the skeleton does not
// load or the type is outside the table.
CAvatarModel* CreateCustomerAvatar(int type);
// A flower prop showing the named mesh.
CAvatarModel* CreateFlowerModel(const char* meshFile);
// Replaces a special wings item in slot 8 by the record's base wings item.
void ReplaceSpecialWingItem(CPlayerInfo& record);

// A pet ("Datas\PetAvatar.bin"); null for a species without a skeleton, a stage outside 0 to 3
// (1 to 3 for growth pets) or a skeleton that does not load. Rewrites the record's body items.
CAvatarModel* CreatePetAvatar(CPetInfo& pet, bool useSpeciesScale, int effectArg);
// A baby ("Datas\Baby\BabyAvatar.bin"); null for a kind other than 1100000 / 1100001 or a
// skeleton that does not load. Writes the baby's body items into the record.
CAvatarModel* CreateBabyAvatar(CBabyInfo& baby);
// An angel companion of kind 12 or 13 ("Datas\Baby\ZodiacAngel\Avatar.bin"); null otherwise.
CAvatarModel* CreateSpiritAvatar(uint8_t kind, int unused);

// The pet skeleton file of a species and growth stage; empty when the species has none.
const char* PetSkeletonName(int32_t species, uint8_t stage);
