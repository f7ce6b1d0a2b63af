// The puzzle pieces dialog on arbitrary bodies, without a layout: after the task answer (62004)
// has built the puzzles (four pieces each), the first byte picks one of its replies (62002 to
// 62022, 2001, 4093) or, for the last choice, reads the rest as `taskinfo.txt` and cuts every
// task text into panel rows. Bit 7 changes a whole base message byte by byte so that the fuzzer
// reaches the piece lists. Nothing reads past a body; the rows never hold more than their text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzMessages.h"
#include "dialog/events/PiecesDlg.h"
#include "net/Msg.h"
#include "system/files/ArcFile.h"

namespace fuzz_pieces_dialog_target {

namespace {
const uint16_t kIds[] = {CPiecesDlg::kMsgPiecesAck,    CPiecesDlg::kMsgTaskAck,      CPiecesDlg::kMsgAcceptAck,
                         CPiecesDlg::kMsgSubmitAck,    CPiecesDlg::kMsgAbandonAck,   CPiecesDlg::kMsgChangeAck,
                         CPiecesDlg::kMsgMaterialAck,  CPiecesDlg::kMsgCostsAck,     CPiecesDlg::kMsgTransformAck,
                         CPiecesDlg::kMsgExchangeAck,  CPiecesDlg::kMsgOwnRecordAck, CPiecesDlg::kMsgTitleAck};
constexpr size_t kChoices = sizeof kIds / sizeof kIds[0] + 1; // the last: the task table

CMsg Base(uint16_t id)
{
    CMsg m(id);
    m.Write(int32_t(0));
    switch (id) {
    case CPiecesDlg::kMsgPiecesAck:
        m.Write(int32_t(4));
        for (int32_t piece : {100001, 100012, 100003, 200004})
            m.Write(piece).Write(int32_t(0)).Write(int32_t(5));
        break;
    case CPiecesDlg::kMsgTaskAck:
        for (int32_t v : {1, 0, 0, 5, 10, 20, 30, 40, 50, 5})
            m.Write(v);
        break;
    case CPiecesDlg::kMsgCostsAck:
        for (int32_t v = 1; v <= 7; ++v)
            m.Write(v * 10);
        break;
    case CPiecesDlg::kMsgMaterialAck: m.Write(int32_t(101186)); break;
    case CPiecesDlg::kMsgTransformAck: m.Write(int32_t(200002)); break;
    default:
        for (int32_t v : {2, 1, 3})
            m.Write(v);
        break;
    }
    return m;
}

const SArcEntry* FourPieces(const char* path)
{
    static const SArcEntry entry{};
    const std::string p(path);
    // "...\unchecked\<n>\<k>.png": pieces 1 to 4 of every puzzle.
    return p.size() > 5 && p[p.size() - 5] >= '1' && p[p.size() - 5] <= '4' ? &entry : nullptr;
}
} // namespace

} // namespace fuzz_pieces_dialog_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_pieces_dialog_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const size_t choice = (kind & 0x7F) % kChoices;
    if (choice == kChoices - 1) {
        const pieces::TaskMap tasks = pieces::ReadTaskInfo(reinterpret_cast<const char*>(data), size);
        for (const auto& [id, task] : tasks) {
            size_t bytes = 0;
            for (const std::string& row : pieces::TaskRows(task.text))
                bytes += row.size();
            if (bytes > task.text.size() || task.text.size() > 259)
                __builtin_trap();
        }
        return 0;
    }
    const uint16_t id = kIds[choice];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CPiecesDlg dlg;
    dlg.SetEntryFinder(&FourPieces);
    dlg.InitNet();
    CMsg task = Base(CPiecesDlg::kMsgTaskAck);
    dlg.OnNetMsg(&task);
    CMsg msg(id, body.data(), body.size());
    dlg.OnNetMsg(&msg);
    msg.Clear();
    dlg.OnNetMsg(&msg);
    if (dlg.GetPrices().size() != 6 || dlg.GetPuzzles().size() != 8 || dlg.GetCurrentPuzzle() != 1)
        __builtin_trap();
    return 0;
}
