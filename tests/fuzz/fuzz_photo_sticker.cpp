// The photo-sticker booth on arbitrary server messages, without a layout: the first two bytes
// pick the id (any id; with the first byte's bit 7 clear, one of the booth's own), the rest is
// the body. Whatever comes, the background stays one of the twenty, the own pose and mirror flag
// stay the player's, and a background, pose or leave message never changes the own pose.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/photo/PhotoStickerDlg.h"
#include "net/Msg.h"

namespace fuzz_photo_sticker_target {

namespace {
using D = CPhotoStickerDlg;
const uint16_t kIds[] = {13108, 13109, D::kMsgPoseAck, D::kMsgPartnerPose, D::kMsgBackgroundAck,
                         D::kMsgPartnerBackground, D::kMsgPhotoAck, D::kMsgPartnerLeft, D::kMsgPlacementAck,
                         D::kMsgPartnerPlacement, D::kMsgMirrorAck, D::kMsgPartnerMirror, D::kMsgOrientationAck,
                         D::kMsgPartnerOrientation, D::kMsgLeaveAck, D::kMsgClose, D::kMsgResidentLeft};

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}
} // namespace

} // namespace fuzz_photo_sticker_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_photo_sticker_target;
    if (size < 2)
        return 0;
    const uint16_t id = data[0] & 0x80 ? uint16_t(data[0] << 8 | data[1]) : kIds[data[1] % std::size(kIds)];
    std::vector<uint8_t> body(data + 2, data + size);
    CCohabitRoomSession house;
    CPlayerInfo own, partner;
    own.m_gender = 1;
    CPhotoStickerDlg booth(data[0] & 1, &own, &partner);
    // Twice: a second message meets the state the first one left.
    for (int round = 0; round < 2; ++round) {
        CMsg msg(id, body.data(), body.size());
        booth.OnNetMsg(&msg);
        Check(booth.GetBackground() >= 0 && booth.GetBackground() < D::kBackgrounds);
        Check(booth.GetOwnPose() == D::kFirstPose);
        Check(booth.GetOwnMirror() == 0);
        Check(booth.GetPartnerMirror() <= 1);
        Check(booth.GetPoseCount() == 25);
    }
    return 0;
}
