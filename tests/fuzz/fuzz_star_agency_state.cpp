// The agency screen's message switch on arbitrary bytes: bytes 0-1 the message id (mostly one
// of the screen's own answers), byte 2 whether a dialog is open, the rest the body. The screen
// has no layout (every control look-up finds nothing) and holds a company, two own stars and a
// technology table. Nothing sent is broken, the open dialog reads every message from its start.
// After each message the customers take a step, every harvest button is clicked, the friend
// page's entries are clicked (a visit) and the help window's buttons are pressed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FuzzStarWorld.h"
#include "FuzzReadingDlg.h"
#include "net/Msg.h"
#include "state/superstar/StateSuperStar.h"
#include "ui/UIDialog.h"

namespace fuzz_star_agency_state_target {

namespace {

using CReadingDlg = CFuzzReadingDlg;

struct SWorld : SStarFuzzWorld {
    SWorld()
    {
        // Friends the friend list can name.
        for (const char* name : {"a", "b"}) {
            CPlayerInfo friendRecord;
            std::snprintf(friendRecord.m_name, sizeof friendRecord.m_name, "%s", name);
            players.AddOrUpdatePlayer(friendRecord, false, false);
        }
        const char techs[] = "1 a 5\n2 a 10\n1 b 3\n2 b 6\n3 b 9\n";
        state.GetTechnologyTable().Parse(techs, sizeof techs - 1);
    }
    CStateSuperStar state;
};

void Refill(SWorld& w)
{
    if (!w.company.GetCompany()) {
        auto record = std::make_unique<CompanyRecord>();
        std::strcpy(record->name, "Me");
        record->researching = 1;
        w.company.SetCompany(std::move(record));
    }
    // The visited companies' stars and the friends' companies stay bounded over the run.
    if (w.company.GetFriendCompanyCount() > 64)
        w.company.ClearFriendCompanies();
    if (w.stars.GetStarOwnerCount() > 8)
        w.stars.ClearStars();
    if (w.stars.GetStarCount("Me") < 2 || w.stars.GetStarCount("Me") > 64) {
        w.stars.ClearStars();
        for (int32_t id : {7, 8}) {
            auto star = std::make_unique<SuperStarInfo>();
            std::snprintf(star->name, sizeof star->name, "s%d", id);
            star->id = id;
            w.stars.AddStar("Me", std::move(star));
        }
    }
}

} // namespace

} // namespace fuzz_star_agency_state_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_star_agency_state_target;
    static SWorld* w = new SWorld;
    if (size < 3)
        return 0;
    static const uint16_t kIds[] = {63002, 63022, 63028, 63030, 63034, 63036, 63038, 63044, 63046, 63048,
                                    63050, 63053, 63055, 63057, 63059, 63061, 63063, 63065, 63071, 63077,
                                    63089, 63090, 63093, 2032, 63067, 63073, 63026};
    const uint16_t raw = uint16_t(data[0] | data[1] << 8);
    const uint16_t id = raw < 0xF000 ? kIds[raw % (sizeof kIds / sizeof kIds[0])] : raw;
    Refill(*w);
    w->state.SetOpenDialog(data[2] & 1 ? new CReadingDlg : nullptr);
    CMsg msg(id, data + 3, size - 3);
    w->state.OnNetMsg(&msg);
    w->clock.Advance(data[2] * 1000u);
    w->timers.TickAll();
    // The street and the shelves run on what the message left.
    w->state.StepCustomers();
    w->state.RefreshProduceButtons();
    for (int i = 0; i < CStateSuperStar::kShelves; ++i)
        w->state.OnProduceClicked(i);
    w->state.OnHelpRight(0, nullptr, 0);
    w->state.OnHelpLeft(0, nullptr, 0);
    w->state.OnHelpStudy(0, nullptr, 0);
    w->state.OnNextPage(0, nullptr, 0);
    w->state.OnFriendChecked(data[2] % CStateSuperStar::kFriendEntries);
    return 0;
}
