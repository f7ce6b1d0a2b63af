#pragma once
// The first avatar's choices: six rows (skin, body, hair, top, bottom, shoes), their label
// texts, the values sent in 1015 and put on the model, the two fixed body items and the body
// scale of each body type, by gender (0 female, 1 male; any other value counts as male).
#include <cstdint>

namespace newplayer {

enum ERow { kRowSkin = 0, kRowBody, kRowHair, kRowTop, kRowBottom, kRowShoes, kRowCount };

// Values the arrows step through: skin 3, body 2 (the body table's third entry is never
// chosen), items 4.
int ChoiceCount(int row);
// The row's label text of a choice ("" out of range).
const char* Label(int row, uint8_t gender, int choice);
uint8_t SkinValue(uint8_t gender, int choice);
uint8_t BodyValue(uint8_t gender, int choice);
// Item id of an item row's choice (0 for another row or out of range).
int32_t ItemId(int row, uint8_t gender, int choice);
// The part kind of an item row for the show control (1 hair, 2 top, 3 bottom, 5 shoes; 0 else).
int PartKind(int row);
// The fixed items of body slots 0 and 4.
int32_t FixedSlot0(uint8_t gender);
int32_t FixedSlot4(uint8_t gender);
// The model's body scale of body type value 0 to 4 (female size / 90, male size / 110).
float BodyScale(uint8_t gender, uint8_t bodyValue);

} // namespace newplayer
