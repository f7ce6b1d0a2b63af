#pragma once
// The partners' records that the certificate and the close-friend page build from a message:
// the worn-item list read whole (its count bounded by the body), the items put into the worn
// part slots by their dress part code, and an avatar show control given the record's avatar.
#include <cstdint>
#include <vector>

class CBodyReader;
class CPlayerInfo;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
} // namespace Ctl2D

namespace lovers {

// The worn part slots a partner's items can fill (0 to 20).
constexpr int kPartnerWornSlots = 21;
// The motion both page and certificate play.
constexpr int32_t kPartnerMotion = 3;

// Reads an int32 count and that many item ids; a count the body cannot hold reads none and
// leaves the reader in error (logged by the caller's name).
bool ReadWornList(CBodyReader& r, std::vector<int32_t>& ids, const char* function);
// Empties worn slots 0 to 20, then puts every id into the slot of its part code; an id whose
// code names no slot 0 to 20 fills none (logged).
void PlaceWornItems(CPlayerInfo& record, const std::vector<int32_t>& ids, const char* function);
// The record's avatar at (0, -90, 0), scale 5, motion 3 looping, from the avatar package.
void ShowPartner(Ctl2D::CCtlBase* control, const CPlayerInfo& record);

} // namespace lovers
