#pragma once
// The cells the player lists share: a picture cell, and a player's level as the lists show it
// ("???" for a level not given, the number up to 190, one of the five emblems of
// `levelEmblem\` for 191 to 195, "S<n>" above them).
#include <cstdint>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlReportList;
}

void SetCellPicture(Ctl2D::CCtlReportList* list, int row, int column, const STexRect& pic);
void ShowLevelEmblem(uint16_t level, int row, int column, Ctl2D::CCtlReportList* list);
