// The monster capture panel's messages (2001, 12308, 12310) without a layout, over a catalogue
// whose list comes from the input: each 8 bytes are one monster (state, kind, progress, needed,
// class, number low byte), so that states past 2, negative progress, needed below 6 and lists
// that do not fill a page all reach the page. The first byte picks the message and the page.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dialog/pet/MonsterCapturePanel.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "net/Msg.h"

namespace fuzz_monster_panel_target {
const uint16_t kIds[] = {CMonsterCapturePanel::kMsgOwnRecord, CMonsterCapturePanel::kMsgTameAck,
                         CMonsterCapturePanel::kMsgListChanged};
} // namespace fuzz_monster_panel_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    std::vector<SMonsterEntry> list;
    for (size_t at = 0; at + 8 <= size && list.size() < 64; at += 8) {
        SMonsterEntry e;
        e.state = data[at];
        e.kind = data[at + 1];
        std::memcpy(&e.progress, data + at + 2, 2);
        std::memcpy(&e.needed, data + at + 4, 2);
        e.monsterClass = data[at + 6];
        e.number = data[at + 7];
        e.petKind = 1000145 + data[at + 1] % 23;
        list.push_back(e);
    }
    int requests = 0, tames = 0;
    SMonsterCatalogueLinks& links = MonsterCatalogueLinks();
    links.entries = [&](int start, int count) {
        std::vector<SMonsterEntry> out;
        for (int i = start; i >= 0 && i < int(list.size()) && i < start + count; ++i)
            out.push_back(list[size_t(i)]);
        return out;
    };
    links.size = [&] { return int(list.size()); };
    links.requestList = [&] { ++requests; };
    links.tame = [&](uint8_t, const std::string*) { ++tames; };
    {
        CMonsterCapturePanel panel;
        panel.Create();
        panel.Show();
        for (int page = 0; page < (pick >> 2) % 4; ++page)
            panel.OnPageClick(0, nullptr, 0);
        CMsg msg(fuzz_monster_panel_target::kIds[pick % 3], data, size);
        panel.OnNetMsg(&msg);
        panel.FillPage(panel.GetPageStart());
        panel.OnTameConfirm(1);
        for (int r = 0; r < CMonsterCapturePanel::kCells; ++r)
            if (TameLightCount(r < int(list.size()) ? list[size_t(r)].progress : 0,
                               r < int(list.size()) ? list[size_t(r)].needed : 0) > CMonsterCapturePanel::kLights)
                __builtin_trap();
        panel.Hide();
    }
    links = SMonsterCatalogueLinks{};
    if (tames > 1 || requests > 2)
        __builtin_trap();
    return 0;
}
