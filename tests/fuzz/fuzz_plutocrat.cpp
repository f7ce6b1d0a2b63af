// The rich list, its player page and the VIP dialog on arbitrary bodies, without a layout:
// 18001-18015, 15033 and 15035 on the rich list, 17001-17011 on the VIP dialog, and `VipTex.txt`
// read from the input. The first byte picks the message and, with bit 7 set, changes a whole
// base message byte by byte so that the fuzzer reaches the records. Counts are bounded by the
// body, names stay within their fields, the line counts are those of the levels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/events/PlutocratSystemDlg.h"
#include "dialog/events/VipSystemDlg.h"
#include "dialog/events/VipTexTable.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_plutocrat_target {

namespace {
using D = CPlutocratSystemDlg;
using V = CVipSystemDlg;
// The closing 0 is no message: it selects the `VipTex.txt` reader, so it must be tested before a
// message is built from the id.
const uint16_t kIds[] = {D::kMsgListAck,       D::kMsgOldListAck,   D::kMsgPlayerAck,     D::kMsgShowItemsAck,
                         D::kMsgTagsAck,       D::kMsgStickTagAck,  D::kMsgCatalogueAck,  D::kMsgBangleCounts,
                         D::kMsgBanglePageAck, V::kMsgStateAck,     V::kMsgDiscountAck,   V::kMsgLevelUpAck,
                         V::kMsgRewardAck,     V::kMsgPriceAck,     0};
constexpr size_t kKinds = sizeof kIds / sizeof kIds[0];

// Builds the whole body that inputs with bit 7 set start from. Each body opens with an int32 zero,
// and field order and widths matter, since one wrong width shifts whatever is read after it.
CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case D::kMsgListAck:
        m.Write(int32_t(0)).Write(int32_t(2)).Write(int32_t(5)).Write(int32_t(-1)).Write(int32_t(0));
        m.WriteString("top").Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(0));
        for (int i = 0; i < 5; ++i)
            m.Write(int32_t(0));
        m.Write(int32_t(1)).Write(int32_t(100001));
        // Gives the records (1, "name", 100) and (2, "name", 99).
        for (int i = 0; i < 2; ++i)
            m.Write(int32_t(i + 1)).WriteString("name").Write(int32_t(100 - i));
        break;
    case D::kMsgPlayerAck:
        m.Write(int32_t(0)).WriteString("bob").Write(uint8_t(1)).Write(int32_t(0)).Write(uint16_t(10));
        m.Write(int32_t(11000)).Write(int32_t(0)).Write(uint8_t(30));
        for (int i = 0; i < 8; ++i)
            m.Write(int32_t(i));
        m.Write(uint8_t(0)).Write(uint8_t(0));
        for (int i = 0; i < 5; ++i)
            m.Write(int32_t(0));
        m.Write(int32_t(0)).Write(int16_t(500)).Write(int32_t(320)).Write(uint8_t(2)).Write(int32_t(0)).Write(int32_t(3));
        break;
    case D::kMsgTagsAck:
        m.Write(int32_t(0)).Write(int32_t(2)).Write(int32_t(1)).WriteString("a").Write(int32_t(0)).Write(int32_t(0));
        m.Write(int32_t(2)).WriteString("b").Write(int32_t(1));
        break;
    case D::kMsgBanglePageAck:
        m.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(102027)).Write(int32_t(0)).WriteString("d").WriteString("n");
        break;
    case V::kMsgDiscountAck:
        m.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(2)).Write(int32_t(3)).Write(int32_t(4)).Write(8.5f).Write(int32_t(9));
        break;
    // Nine of the fourteen message ids have no case of their own and share these six int32 values,
    // 24 bytes.
    default:
        m.Write(int32_t(0)).Write(int32_t(2)).Write(int32_t(1)).Write(int32_t(1)).Write(int32_t(0)).Write(int32_t(1));
        break;
    }
    return m;
}

// Tells whether a line count belongs to some level: 6 and 7 pass, 5 does not. Zero is allowed too,
// so a dialog that took nothing from a refused body can still pass.
bool IsLevelLineCount(int32_t n)
{
    for (int32_t allowed : {0, 2, 4, 6, 7, 8, 11})
        if (n == allowed)
            return true;
    return false;
}
} // namespace

} // namespace fuzz_plutocrat_target

// Takes one of three paths by the id: the text table, the VIP dialog or the rich list. The dialogs
// are made anew for each input, so a failure depends on that input alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_plutocrat_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    // Bit 7 is masked off and the rest taken modulo 15: 0x83 gives entry 3 with a changed base
    // body, while 0x8E gives entry 14, the text table, where bit 7 has no effect.
    const uint16_t id = kIds[(kind & 0x7F) % kKinds];
    if (id == 0) {
        CVipTexTable table;
        table.Read(reinterpret_cast<const char*>(data), size);
        // Both loops run one step past each end. The range test comes first, so Text is called
        // just for cells outside the table, and these must come back empty.
        for (int level = -1; level <= CVipTexTable::kLevels; ++level)
            for (int line = -1; line <= CVipTexTable::kLinesPerLevel; ++line)
                if ((level < 0 || line < 0 || level >= CVipTexTable::kLevels || line >= CVipTexTable::kLinesPerLevel) &&
                    !table.Text(level, line).empty())
                    __builtin_trap();
        return 0;
    }
    std::vector<uint8_t> body(data, data + size);
    // Here the input bytes serve as changes to the base body and not as the body itself.
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CMsg msg(id, body.data(), body.size());
    // Relies on the VIP ids lying in one range that holds no rich list id; an id added outside it
    // would go to the wrong dialog.
    if (id >= V::kMsgState && id <= V::kMsgPriceAck) {
        V dlg;
        dlg.OnNetMsg(&msg);
        // The second pass reads the same body over the state left by the first.
        dlg.OnNetMsg(&msg);
        if (!IsLevelLineCount(dlg.GetLineCount()))
            __builtin_trap();
        return 0;
    }
    D dlg;
    // An unchanged list goes in first, so the message under test meets a dialog that has already
    // handled one; a list answer then arrives as a second list.
    CMsg list = Base(D::kMsgListAck);
    dlg.OnNetMsg(&list);
    dlg.OnNetMsg(&msg);
    // Checked whichever message was sent, so records left from the first list count as well. A
    // name of exactly the limit passes.
    for (const auto& e : dlg.GetEntries())
        if (e.name.size() > D::kEntryNameBytes)
            __builtin_trap();
    for (const auto& e : dlg.GetOldEntries())
        if (e.name.size() > D::kEntryNameBytes)
            __builtin_trap();
    if (dlg.GetViewedName().size() > D::kNameBytes || !IsLevelLineCount(dlg.GetVipLineCount()))
        __builtin_trap();
    return 0;
}
