#pragma once
// A plant in an avatar-show control: the flower model of a mesh of the cohabit plant package,
// idling in its loop, and the framing of a preview or of a pot's growth stage.
#include <cstdint>

#include "data/garden/PlantKinds.h"

namespace Ctl2D {
class CCtlAvtShow;
}

namespace plantshow {

// Builds the model of `mesh` (without ".msh") into the control; false (and logged by `caller`)
// when the mesh is null or the model could not be made.
bool ShowPlant(Ctl2D::CCtlAvtShow* show, const char* mesh, const char* caller);
void Frame(Ctl2D::CCtlAvtShow* show, const garden::SPlantFraming& framing);

} // namespace plantshow
