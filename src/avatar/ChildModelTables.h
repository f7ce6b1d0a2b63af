#pragma once
// The files of the child models some worn items show as: a small model with a skeleton, a mesh
// and a looping motion of its own, placed at a bone of the avatar (tails, wings, head-top and
// upper-arm items). Keyed by item id; a few wings rows depend on the wearer's sex.
#include <cstdint>

struct ChildModelFiles {
    const char* skeleton = ""; // ".hrc" from the avatar package
    const char* mesh = "";     // ".msh" from the avatar package
    const char* motion = "";   // ".mot" from "Datas\motion.bin"; empty: the child plays nothing
};

// Each lookup: true and the row's files, or false when the table has no row for the item.
bool FindTailModel(int32_t itemId, ChildModelFiles& out);
bool FindWingModel(int32_t itemId, uint8_t wearerSex, ChildModelFiles& out);
bool FindPateModel(int32_t itemId, ChildModelFiles& out);
bool FindUpperArmModel(int32_t itemId, ChildModelFiles& out);

// The tail kind of a tail row: 2 a man's tail, 1 a woman's, 0 no row.
int TailKind(int32_t itemId);

// Row counts by item id (the wings table counts an item once whatever the sex).
int TailModelCount();
int WingModelCount();
int PateModelCount();
int UpperArmModelCount();
