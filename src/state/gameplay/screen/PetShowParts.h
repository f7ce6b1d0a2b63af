#pragma once
// How a companion stands in a pet show: the model's offset, the view's scale and the model's
// scale by the pet's item id (the defaults (0, 0, 0), 2.0 and 2.5). The small species from
// 1000145 on are framed on the song screen's own pet show (`screenShow`). Both song states
// place their pet show this way.
namespace Ctl2D {
class CCtlAvtShow;
}
class CPetInfo;

namespace gameplay {

void ApplyPetShowParts(Ctl2D::CCtlAvtShow* show, Ctl2D::CCtlAvtShow* screenShow, const CPetInfo* pet);

} // namespace gameplay
