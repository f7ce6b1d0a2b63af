#pragma once
// The family centre's page table and the small screen helpers its parts share.
#include <cstdint>

class CPlayerInfo;

namespace familycenter {

struct SPage {
    const char* tab;
    const char* window;
    const char* background;
    const char* opening;
    const char* closing;
};
// Page 0 found a family, 1 the family list, 2 the own family.
extern const SPage kPages[3];

// The effects whose end the centre hears (pages' opening and closing, entering and leaving).
constexpr const char* kBoundEffects[] = {"tranwin01", "tranwin02", "tranwin11", "tranwin12", "tranwin21",
                                         "tranwin22", "tranwin31", "tranwin32", "tranwin41", "tranwin42"};
constexpr int kBoundEffectCount = 10;

constexpr uint8_t kDutyHead = 255;
constexpr int kEmblemsOnView = 10;
constexpr int kEmblemScrollMax = 40;
constexpr int kEmblemScrollStep = 5;
constexpr const char* kEmblemPicture = "Emblem\\big%d.an";
constexpr const char* kEmptyPicture = "FamilyCenter\\empty.an";

// The page-number labels back at 1..7 with the first one chosen.
void ResetPageNumbers();
// The information panel of the family list page emptied.
void ClearInfoPanel();
// The own player record (null before the log-in has filled it).
CPlayerInfo* OwnPlayer();
// The local millisecond clock.
uint32_t LocalNow();

} // namespace familycenter

using familycenter::kBoundEffectCount;
using familycenter::kBoundEffects;
using familycenter::kDutyHead;
using familycenter::kEmblemPicture;
using familycenter::kEmblemScrollMax;
using familycenter::kEmblemScrollStep;
using familycenter::kEmblemsOnView;
