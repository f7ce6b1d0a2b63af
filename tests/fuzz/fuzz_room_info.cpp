// The room information dialog's answer 2085 on arbitrary bodies, without a layout (the dialog
// then has no controls): the record is read, bounded and its texts made. With bit 7 of the first
// byte set the input changes a whole answer byte by byte instead, so that the fuzzer reaches the
// player records and the texts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/lobby/RoomInformationDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_room_info_target {

namespace {
// A whole answer: a second name, six players.
CMsg BaseAnswer()
{
    CMsg m(CRoomInformationDlg::kMsgAnswer);
    m.Write(int32_t(0)) << "room";
    m.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(1)).Write(uint8_t(3)) << "second";
    m.Write(uint8_t(4)).Write(uint8_t(1)).Write(uint8_t(6)).Write(uint8_t(6)).Write(uint8_t(1)).Write(uint8_t(4));
    m.Write(int32_t(16777316)).Write(uint8_t(1)).Write(uint8_t(255));
    for (int i = 0; i < 6; ++i)
        m.Write(uint8_t(i & 1)).WriteString("p").Write(uint16_t(190 + i));
    return m;
}

} // namespace

} // namespace fuzz_room_info_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_room_info_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    CRoomInformationDlg dlg(kind & 0x7F);
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(BaseAnswer(), data, size);
    CMsg msg(CRoomInformationDlg::kMsgAnswer, body.data(), body.size());
    dlg.OnNetMsg(&msg);
    // The texts of whatever record was kept.
    (void)RoomInfoStateText(dlg.GetRecord());
    (void)RoomInfoModeText(dlg.GetRecord());
    (void)RoomInfoSongText(dlg.GetRecord());
    return 0;
}
