#pragma once
// Which mesh a flower pot shows: the pot of the house style when it is empty, else the plant of
// its kind and growth stage. Files of the plant packages.
#include <cstdint>

namespace plantmodel {

constexpr const char* kCohabitPackage = "Datas\\scene\\Mapobj\\cohabitFirst\\Plant.bin";
constexpr const char* kMyHousePackage = "Datas\\scene\\Mapobj\\3dhouse\\plant.bin";
constexpr const char* kSkeleton = "101013_hua10.hrc";

// The mesh file for a pot of style 0..2 holding a plant of `kind` (0 = empty) at `stage` (1..3);
// null when no rule gives one (a style, kind or stage outside the tables).
const char* ChooseMesh(int style, int kind, int stage, bool myHouse);

} // namespace plantmodel
