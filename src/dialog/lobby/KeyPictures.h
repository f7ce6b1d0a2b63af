#pragma once
// The pictures of the keys the options dialog can bind, by key code. A key without a picture
// cannot be bound: the table is the rule on which keys the player may choose (letters and the
// punctuation beside them, space, the numeric pad's digits and the cursor block).
#include <cstddef>
#include <cstdint>

struct SKeyPicture {
    uint8_t code;
    const char* name; // the picture file's name without ".png"
};

constexpr const char* kKeyPictureFolder = "Datas\\UI\\lobbyDlg\\Keys\\";
constexpr size_t kKeyPictureCount = 54;
extern const SKeyPicture kKeyPictures[kKeyPictureCount];

// The picture name of a key code, null for a key that has none.
const char* KeyPictureName(uint8_t code);
