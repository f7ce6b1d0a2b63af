// The agency screen's ten shelves and the stars' productions: the shelf display with its stock
// bars, the production countdowns (group 5), the harvest buttons over finished productions and
// the answers behind them. The owner harvests; a visiting friend takes a share.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/CtlStatic.h"
#include "data/superstar/StarAgencyOrder.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"
#include "state/superstar/StarAgencyTimers.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

using lobbyui::Find;
using lobbyui::Format;
using lobbyui::Show;
using namespace staragency;
using namespace staragency::read;

namespace {
// Indexed by shelf kind. Slot 0 is the empty picture, which ShelfPicture also gives for a kind
// outside 1-3.
const char* const kShelfPictures[4] = {"StateSuperStar\\empty.an", "StateSuperStar\\bg_changpiantu.an",
                                       "StateSuperStar\\bg_dianyingtu.an", "StateSuperStar\\bg_zazhitu.an"};

// The first name is the button's own animation, the two states go to button states 0 and 1, and
// the tip is its tooltip.
struct SProduceLook {
    const char* animation;
    const char* states[2];
    const char* tip;
};
// Indexed by product kind minus 1, so kind 2 takes entry 1, the film look. A caller must check for
// kinds 1-3 first, since kind 0 would read before the array.
const SProduceLook kProduceLooks[3] = {
    {"StateSuperStar\\produce_cd_a.an", {"StateSuperStar\\produce_cd_b.an", "StateSuperStar\\produce_cd_c.an"}, "唱片"},
    {"StateSuperStar\\produce_film_a.an", {"StateSuperStar\\produce_film_b.an", "StateSuperStar\\produce_film_c.an"}, "电影"},
    {"StateSuperStar\\produce_magazine_a.an",
     {"StateSuperStar\\produce_magazine_b.an", "StateSuperStar\\produce_magazine_c.an"},
     "杂志"},
};
// Same index as kProduceLooks, product kind minus 1. The %d takes the harvested amount.
const char* const kHarvestTexts[3] = {"收取了唱片 %d", "收取了电影 %d", "收取了杂志 %d"};

// The name of the company on screen, which can be a friend's, unlike OwnName. It is empty without
// a company. strnlen stops at the array's end, so a name that fills the array needs no terminator.
std::string CompanyName()
{
    const CompanyRecord* company = Company();
    return company ? std::string(company->name, strnlen(company->name, sizeof company->name)) : std::string();
}

// The index is a star's position in the shown company, not a shelf number from a shelf message.
// Null without a store or a company, so callers test the result.
SuperStarInfo* StarAtPosition(int i)
{
    CSuperStarData* data = CSuperStarData::Get();
    return data && Company() ? data->GetStarAt(CompanyName(), i) : nullptr;
}

// Searches by id alone, with no owner name, so it also serves stars of a visited company. Null if
// the store is absent.
SuperStarInfo* StarById(int32_t id)
{
    CSuperStarData* data = CSuperStarData::Get();
    return data ? data->FindStarById(id) : nullptr;
}

// A stock of a shelf kind outside 0-3 reads 0.
int32_t StockOf(const SuperStarInfo& star, int32_t kind)
{
    return kind >= 0 && kind < int32_t(std::size(star.shelfStock)) ? star.shelfStock[kind] : 0;
}

void AddProductionCountdown(const std::string& owner, int32_t id, int32_t seconds)
{
    if (CTimerTable* timers = Timers()) {
        timers->ResetGroup(kGroupProduction);
        // A negative time counts as 0; cast to unsigned unclamped, -1 would become 4294967295
        // seconds. The key is allocated for the timer table and not freed here.
        timers->AddCountdown(kGroupProduction, new StarProductionKey(owner, id), uint32_t(std::max(seconds, 0)));
    }
}

void RemoveProductionCountdown(const std::string& owner, int32_t id)
{
    // This key is a local object, not the one the countdown was added with, so a match has to rest
    // on owner and id rather than on the pointer.
    StarProductionKey key(owner, id);
    if (CTimerTable* timers = Timers())
        timers->RemoveCountdown(kGroupProduction, &key);
}

// The state goes through the store, which keeps the stars of each state in order.
void SetStarState(SuperStarInfo& star, int32_t state)
{
    // The store is used only if the record it holds under this id is this very object. Otherwise
    // the field is set directly, so another record with the same id is not changed by mistake.
    if (CSuperStarData* data = CSuperStarData::Get(); data && data->FindStarById(star.id) == &star)
        data->SetStarStateById(star.id, state);
    else
        star.state = state;
}

// Clears the product but leaves the shelf stock alone. The product kind is gone afterwards, so a
// caller that needs it for a text must read it first.
void EndProduction(SuperStarInfo& star)
{
    star.productKind = 0;
    star.output = 0;
    star.countdownSeconds = 0;
    SetStarState(star, kStarIdle);
}
} // namespace

// ---- shelves ----

const char* CStateSuperStar::ShelfPicture(int32_t kind)
{
    return kShelfPictures[kind >= 1 && kind <= 3 ? kind : 0];
}

uint32_t CStateSuperStar::ShelfCapacity() const
{
    const CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CompanyRecord* company = Company();
    // Company() is null when the holder is, so this test also covers the use of holder below.
    if (!company)
        return 0;
    // Column 2 of the company level's row is the base, raised by a technology percentage. A base
    // of 50 with 20 percent gives 50 * 120 / 100 = 60. The division rounds down: 15 with 10
    // percent gives 16.
    const uint32_t base = uint32_t(m_companyTable.Column(company->level, 2));
    return base * (100u + uint32_t(holder->GetTechNumber(5, 0))) / 100u;
}

void CStateSuperStar::ShowShelfStar(int shelf, const SuperStarInfo& star)
{
    // Shelf numbers can come straight from a message, so one outside the ten touches no control.
    if (shelf < 0 || shelf >= kShelves)
        return;
    Ctl2D::CCtlBase* name = lobbyui::FindF("StarName_%d", shelf);
    lobbyui::SetText(name, std::string(star.name, strnlen(star.name, sizeof star.name)));
    lobbyui::SetTextColour(name, GetStarGradeColor(star.growth[0], star.growth[1], star.growth[2]));
    Show(name, true);
    const bool known = star.shelfKind >= 1 && star.shelfKind <= 3;
    // Kind 0 is an ordinary empty shelf and is not logged; other kinds outside 1-3 are. For kinds
    // 1-3 the empty label is left to the caller, and ReadShelves hides it after this call.
    if (!known) {
        if (star.shelfKind != 0)
            LogBad("CStateSuperStar::ShowShelfStar", "shelf kind " + std::to_string(star.shelfKind) + " outside 1-3: shown empty");
        Show(lobbyui::FindF("Empty_Label_%d", shelf), false);
    }
    SetCurrentPackage(kPackage);
    if (auto* product = dynamic_cast<Ctl2D::CCtlStatic*>(lobbyui::FindF("product_%d", shelf))) {
        // The picture names carry their folder: they are looked up from the pictures' root.
        const Ctl2D::CPicFolderScope root("");
        product->SetAnimationName(ShelfPicture(star.shelfKind));
    }
    Show(lobbyui::FindF("product_%d", shelf), true);
    const CSuperStarCompany* holder = CSuperStarCompany::Get();
    const uint32_t capacity = ShelfCapacity();
    const int32_t stock = StockOf(star, star.shelfKind);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(lobbyui::FindF("Progress_%d", shelf))) {
        // Without technologies the bar keeps the range it had, so the position below is held to
        // the bar's own maximum and not to the capacity.
        if (holder && holder->GetTechnologyCount() > 0)
            bar->SetRange(0, int32_t(std::min<uint32_t>(capacity, INT32_MAX)));
        // Only the bar is clamped, the text keeps the real stock: with a maximum and capacity of
        // 60, a stock of 70 fills the bar and reads 70/60. The inner max keeps the upper limit
        // from falling below 0, which std::clamp does not allow.
        bar->SetPos(std::clamp(stock, int32_t(0), std::max(bar->GetMaximum(), int32_t(0))));
        bar->SetText(Format("%d/%u", stock, capacity));
        bar->SetVisible(true);
    }
    Show(lobbyui::FindF("Lock_Label_%d", shelf), false);
    Show(lobbyui::FindF("bg_progress_%d", shelf), true);
}

// Changes controls only. The star's record keeps its shelf kind and stock.
void CStateSuperStar::EmptyShelf(int shelf)
{
    if (shelf < 0 || shelf >= kShelves)
        return;
    for (const char* hidden : {"Lock_Label_%d", "StarName_%d", "product_%d", "Progress_%d", "bg_progress_%d"})
        Show(lobbyui::FindF(hidden, shelf), false);
    Show(lobbyui::FindF("Empty_Label_%d", shelf), true);
}

void CStateSuperStar::ReadShelves(CMsg& msg)
{
    // The count is cut to whole entries: a count of 5 with 60 bytes left becomes 60 / 16 = 3. The
    // loop therefore cannot run past the body.
    const int32_t count = BoundCount(msg, ReadI32(msg), kShelfEntrySize, "CStateSuperStar::ReadShelves");
    m_shelfCount = count;
    m_filledShelves = 0;
    CSuperStarData* data = CSuperStarData::Get();
    const std::string own = OwnName();
    for (int32_t p = 0; p < count; ++p) {
        // All four fields are read before any entry is skipped, so that the next entry starts at
        // the right byte.
        const int32_t shelf = ReadI32(msg);
        const int32_t starId = ReadI32(msg);
        const int32_t kind = ReadI32(msg);
        const int32_t stock = ReadI32(msg);
        if (p >= kShelves) {
            LogBad("CStateSuperStar::ReadShelves", "shelf entry " + std::to_string(p) + " past the ten shelves: dropped");
            continue;
        }
        if (starId == 0) {
            // Entries come in shelf order: the entry's position is the shelf that stands empty.
            EmptyShelf(p);
            continue;
        }
        // Looked up among the player's own stars only, so an entry cannot change the record of
        // another owner's star.
        SuperStarInfo* star = data ? data->FindStarOfOwnerById(own, starId) : nullptr;
        if (!star) {
            LogBad("CStateSuperStar::ReadShelves", "shelf of star " + std::to_string(starId) + ", which the player lacks: skipped");
            continue;
        }
        star->shelfKind = kind;
        // The stock is stored before ShowShelfStar runs, because that method takes the stock from
        // the record and not from the message.
        if (kind >= 0 && kind < int32_t(std::size(star->shelfStock)))
            star->shelfStock[kind] = stock;
        else
            LogBad("CStateSuperStar::ReadShelves", "shelf kind " + std::to_string(kind) + " outside 0-3: stock not kept");
        // The record is already updated at this point, so a bad shelf number costs only the
        // display. The entry still counts as a filled shelf below.
        if (shelf < 0 || shelf >= kShelves) {
            LogBad("CStateSuperStar::ReadShelves", "shelf " + std::to_string(shelf) + " outside 0-9: not shown");
        } else {
            ShowShelfStar(shelf, *star);
            Show(lobbyui::FindF("Empty_Label_%d", shelf), false);
        }
        ++m_filledShelves;
    }
}

void CStateSuperStar::ShowEmptyStockShelves()
{
    // Applies to the player's own company alone, since the stars are then looked up under the
    // player's name.
    const CompanyRecord* company = Company();
    if (!company || !IsOwnCompany(*company))
        return;
    for (int i = 0; i < kShelves; ++i) {
        // The name label links a shelf to its star here: a hidden label means the shelf already
        // stands empty, and a visible one gives the name to search for.
        Ctl2D::CCtlBase* name = lobbyui::FindF("StarName_%d", i);
        if (!name || !name->IsVisible())
            continue;
        std::string text;
        if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(name))
            text = label->GetText();
        const SuperStarInfo* star = OwnStar(text);
        // All four stocks must be used up. Stocks of 0, 0, 3, 0 keep the shelf as it is, and so
        // does a name that matches no star.
        if (star && std::all_of(std::begin(star->shelfStock), std::end(star->shelfStock), [](int32_t s) { return s <= 0; }))
            EmptyShelf(i);
    }
}

// ---- production buttons ----

void CStateSuperStar::RefreshProduceButtons()
{
    SetCurrentPackage(kPackage);
    // Only shows buttons; hiding them is left to HideProduceButton. Callers set countdownSeconds
    // to its new value first, since that value decides here.
    for (int i = 0; i < kShelves; ++i) {
        const SuperStarInfo* star = StarAtPosition(i);
        // A finished production is a star still in the producing state with exactly 0 seconds
        // left. An idle star also has 0 seconds, so both tests are needed.
        if (!star || star->state != kStarProducing || star->countdownSeconds != 0)
            continue;
        auto* button = dynamic_cast<Ctl2D::CCtlButton*>(lobbyui::FindF("Produce_%d", i));
        if (!button)
            continue;
        // Checked before the table is indexed with the kind minus 1.
        if (star->productKind < 1 || star->productKind > 3) {
            LogBad("CStateSuperStar::RefreshProduceButtons", "product kind " + std::to_string(star->productKind) + " outside 1-3: no button");
            continue;
        }
        const SProduceLook& look = kProduceLooks[star->productKind - 1];
        const Ctl2D::CPicFolderScope root(""); // the names carry their folder
        button->SetAnimationName(look.animation);
        button->SetStateAniName(look.states[0], 0);
        button->SetStateAniName(look.states[1], 1);
        lobbyui::SetTip(Format("Produce_%d", i).c_str(), look.tip);
        button->SetVisible(true);
    }
}

// Takes a star position, as RefreshProduceButtons does. A position outside the ten or without a
// star does nothing.
void CStateSuperStar::HideProduceButton(int position)
{
    if (position >= 0 && position < kShelves && StarAtPosition(position))
        Show(lobbyui::FindF("Produce_%d", position), false);
}

// The button of the star with that id, hidden (the star's position in the shown company).
static void HideButtonOfStar(CStateSuperStar& state, int32_t id)
{
    // The button is found through the star's present position, so the star must still be in the
    // shown company.
    for (int i = 0; i < CStateSuperStar::kShelves; ++i)
        if (const SuperStarInfo* star = StarAtPosition(i); star && star->id == id)
            state.HideProduceButton(i);
}

// The sender arrives as an input interface, so it is cast to the control base before its pointer
// is compared with each harvest button.
void CStateSuperStar::OnProduceButton(int, Ctl2D::ICtlInput* sender, int)
{
    for (int i = 0; i < kShelves; ++i)
        if (sender && static_cast<Ctl2D::CCtlBase*>(lobbyui::FindF("Produce_%d", i)) == dynamic_cast<Ctl2D::CCtlBase*>(sender))
            OnProduceClicked(i);
}

void CStateSuperStar::OnProduceClicked(int i)
{
    const CompanyRecord* company = Company();
    const SuperStarInfo* star = StarAtPosition(i);
    if (!company || !star)
        return;
    // In another player's company the request names that company and goes out without a capacity
    // check or a question.
    if (!IsOwnCompany(*company)) {
        CMsg take(kMsgHarvest);
        take << CompanyName();
        take.Write(star->id);
        StateNetSend(take, 0);
        return;
    }
    // Added in 64 bits so that a large stock and output cannot overflow. With a stock of 50, an
    // output of 20 and a capacity of 60, 70 is too much and the player is asked; a total of
    // exactly 60 is sent at once.
    const int64_t after = int64_t(StockOf(*star, star->productKind)) + star->output;
    if (int64_t(ShelfCapacity()) < after) {
        // The answer comes later, so the id is kept rather than the star pointer, which may no
        // longer be valid by then.
        m_pendingHarvest = star->id;
        lobbyui::Notice(6, kAskHarvest);
        // The callback holds a plain this pointer. The weak pointer lets it see that m_alive is
        // gone and leave the state untouched.
        std::weak_ptr<bool> alive = m_alive;
        lobbyui::OnNoticeResult([this, alive](int code) {
            if (!alive.expired())
                OnHarvestAnswer(code);
        });
        return;
    }
    // OnHarvestAnswer sends the same two messages in the same order; keep the two places alike.
    StateNetSend(CMsg(kMsgCompanyStatus), 0);
    CMsg harvest(kMsgHarvest);
    harvest << OwnName();
    harvest.Write(star->id);
    StateNetSend(harvest, 0);
}

void CStateSuperStar::OnHarvestAnswer(int answer)
{
    // Only answer 3 goes on to harvest. Any other sends nothing and leaves the star's production
    // as it was.
    if (answer != 3)
        return;
    StateNetSend(CMsg(kMsgCompanyStatus), 0);
    CMsg harvest(kMsgHarvest);
    harvest << OwnName();
    harvest.Write(m_pendingHarvest);
    StateNetSend(harvest, 0);
}

// The id was kept by OnHarvestAck when result 6 raised the question. Here too only answer 3 sends
// the request.
void CStateSuperStar::OnDiscardAnswer(int answer)
{
    if (answer != 3)
        return;
    CMsg discard(kMsgHarvestDiscard);
    discard.Write(m_pendingDiscard);
    StateNetSend(discard, 0);
}

// ---- production answers ----

void CStateSuperStar::OnProductionListAck(CMsg& msg)
{
    // A failed answer leaves the countdowns, the records and the button as they were.
    if (ReadI32(msg) != 0)
        return;
    // Star id, an empty text and four numbers at least.
    const int32_t count = BoundCount(msg, ReadI32(msg), 4 + 2 + 16, "CStateSuperStar::OnProductionListAck");
    // Reset once before the loop, so that the entries below are added side by side to the same
    // group.
    if (CTimerTable* timers = Timers())
        timers->ResetGroup(kGroupProduction);
    const std::string own = OwnName();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = ReadI32(msg);
        char text[64] = {};
        msg.ReadString(text, sizeof text);
        const int32_t kind = ReadI32(msg);
        const int32_t output = ReadI32(msg);
        const int32_t minutes = ReadI32(msg);
        const int32_t remaining = ReadI32(msg);
        // The count was bounded by the smallest entry, 22 bytes, but texts vary in length. With 44
        // bytes left a count of 2 passes, yet a 10-byte text in the first entry leaves only 12 for
        // the second. The test comes before the entry is used; earlier entries stay applied.
        if (msg.HasError()) {
            LogBad("CStateSuperStar::OnProductionListAck", "production list past the body: stops at " + std::to_string(i));
            break;
        }
        // A finished production gets no timer, but its record still takes the 0 seconds that
        // RefreshProduceButtons looks for.
        if (remaining > 0)
            if (CTimerTable* timers = Timers())
                timers->AddCountdown(kGroupProduction, new StarProductionKey(own, id), uint32_t(remaining));
        if (SuperStarInfo* star = StarById(id)) {
            star->productKind = kind;
            star->output = output;
            star->productionMinutes = minutes;
            star->countdownSeconds = remaining;
        }
    }
    lobbyui::Enable("REC_btn", true);
    RefreshProduceButtons();
}

void CStateSuperStar::OnProductionStarted(CMsg& msg)
{
    const std::string owner = ReadName(msg);
    uint8_t flag = 0;
    // The flag is not used afterwards. It is read to reach the fields behind it.
    msg.Read(flag);
    const int32_t id = ReadI32(msg);
    const std::string name = ReadName(msg);
    const int32_t kind = ReadI32(msg);
    const int32_t output = ReadI32(msg);
    const int32_t remaining = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnProductionStarted"))
        return;
    // News of a company other than the one on screen is dropped before any timer or record
    // changes.
    if (!Company() || owner != CompanyName())
        return;
    AddProductionCountdown(owner, id, remaining);
    CSuperStarData* data = CSuperStarData::Get();
    // A known star is updated in place. The refresh comes last because a remaining time of 0 makes
    // its button due at once.
    if (SuperStarInfo* star = StarById(id)) {
        star->productKind = kind;
        star->output = output;
        star->countdownSeconds = remaining;
        SetStarState(*star, kStarProducing);
        RefreshProduceButtons();
        return;
    }
    if (!data)
        return;
    // A star the store lacks gets a new record holding only what the message carries.
    auto star = std::make_unique<SuperStarInfo>();
    star->id = id;
    // Copies at most one byte less than the array, which leaves the last one for the terminator.
    std::memcpy(star->name, name.data(), std::min(name.size(), sizeof star->name - 1));
    star->productKind = kind;
    star->output = output;
    star->countdownSeconds = remaining;
    // Set directly, because the star is not in the store yet. The next call hands the record over,
    // and the pointer here is empty afterwards.
    star->state = kStarProducing;
    data->AddStar(owner, std::move(star));
}

void CStateSuperStar::OnProductionDoneAck(CMsg& msg)
{
    // The result comes first, and the remaining fields are read only when it is 0.
    const int32_t result = ReadI32(msg);
    if (result == 1) {
        lobbyui::Notice(1, "未找到该玩家");
        return;
    }
    if (result != 0)
        return;
    const std::string owner = ReadName(msg);
    const int32_t id = ReadI32(msg);
    const int32_t remaining = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnProductionDoneAck"))
        return;
    // Time is still left, so the countdown is set again and no harvest button is shown.
    if (remaining > 0) {
        AddProductionCountdown(owner, id, remaining);
        return;
    }
    // A negative remaining time also ends up as 0, since RefreshProduceButtons accepts no other
    // value.
    if (SuperStarInfo* star = StarById(id))
        star->countdownSeconds = 0;
    RefreshProduceButtons();
}

void CStateSuperStar::OnSpeedUpAck(CMsg& msg)
{
    const int32_t result = ReadI32(msg);
    switch (result) {
    case 0: {
        const int32_t id = ReadI32(msg);
        const int32_t remaining = ReadI32(msg);
        const int32_t mCoins = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnSpeedUpAck"))
            return;
        // The message carries the new balance, not the price, so it replaces the old value. This
        // happens whether or not time is left.
        if (CPlayerInfo* own = OwnPlayer())
            own->m_mCoins = mCoins;
        if (remaining > 0) {
            AddProductionCountdown(OwnName(), id, remaining);
            return;
        }
        // The countdown goes first, then the seconds drop to 0, and only then can the refresh show
        // the button.
        RemoveProductionCountdown(OwnName(), id);
        if (SuperStarInfo* star = StarById(id))
            star->countdownSeconds = 0;
        RefreshProduceButtons();
        break;
    }
    // The production was already over. This answer carries only the star's id, so the balance
    // stays, and the rest ends as with a completed speed-up.
    case 3: {
        const int32_t id = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnSpeedUpAck"))
            return;
        RemoveProductionCountdown(OwnName(), id);
        if (SuperStarInfo* star = StarById(id))
            star->countdownSeconds = 0;
        lobbyui::Notice(1, "该明星已经生产完成");
        RefreshProduceButtons();
        break;
    }
    case 1: lobbyui::Notice(1, "未找到该明星"); break;
    case 2: lobbyui::Notice(1, "该明星没有在生产"); break;
    case 4: lobbyui::Notice(1, "M币不足！"); break;
    case 5: lobbyui::Notice(1, "加速时间不对"); break;
    default: break;
    }
}

void CStateSuperStar::OnHarvestAck(CMsg& msg)
{
    const int32_t result = ReadI32(msg);
    switch (result) {
    case 0: {
        const std::string owner = ReadName(msg);
        const int32_t id = ReadI32(msg);
        const int32_t amount = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnHarvestAck"))
            return;
        SuperStarInfo* star = StarById(id);
        if (!star)
            return;
        // The text depends on the product kind, so it is set before EndProduction clears that
        // kind.
        if (star->productKind >= 1 && star->productKind <= 3)
            lobbyui::SetText("ProduceTip", Format(kHarvestTexts[star->productKind - 1], amount));
        else
            LogBad("CStateSuperStar::OnHarvestAck", "product kind " + std::to_string(star->productKind) + " outside 1-3: no text");
        // Only the owner's harvest ends the production and asks for the shelves again. After a
        // visitor's share the star keeps producing state, product and button.
        if (owner == OwnName()) {
            // Hidden before the state changes: the button is found by star position, and the store
            // orders stars by state.
            HideButtonOfStar(*this, id);
            EndProduction(*star);
            StateNetSend(CMsg(kMsgShelves), 0);
        }
        for (const char* effect : {"tranwin11", "tranwin12", "AlphaTran"})
            lobbyui::RestartEffects(Find(effect));
        break;
    }
    case 1:
    case 2: {
        lobbyui::Notice(1, result == 1 ? "未找到该玩家" : "产品可能已收获");
        // The name is not needed, but it has to be read to reach the id behind it.
        ReadName(msg);
        const int32_t id = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnHarvestAck"))
            return;
        HideButtonOfStar(*this, id);
        break;
    }
    case 3: lobbyui::Notice(1, "已经偷过了该好友明星制作的产品，不能再偷"); break;
    case 4: lobbyui::Notice(1, "该产品所剩无几，请手下留情..."); break;
    case 5: lobbyui::Notice(1, "您没有货架可以摆放该产品，不能偷取"); break;
    case 6: {
        ReadName(msg);
        const int32_t id = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnHarvestAck"))
            return;
        // Kept until the player answers; OnDiscardAnswer then sends this id.
        m_pendingDiscard = id;
        lobbyui::Notice(6, kAskDiscard);
        std::weak_ptr<bool> alive = m_alive;
        lobbyui::OnNoticeResult([this, alive](int code) {
            if (!alive.expired())
                OnDiscardAnswer(code);
        });
        break;
    }
    default: break;
    }
}

void CStateSuperStar::OnHarvestDiscardAck(CMsg& msg)
{
    const int32_t result = ReadI32(msg);
    if (result == 1) {
        lobbyui::Notice(1, "数据库错误");
        return;
    }
    if (result != 0)
        return;
    // The id is read only for result 0; the other results change no star.
    const int32_t id = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnHarvestDiscardAck"))
        return;
    // As in OnHarvestAck, the button is hidden while the star still has its old state. The refresh
    // at the end then skips this star, which is idle, and shows those still waiting for harvest.
    HideButtonOfStar(*this, id);
    if (SuperStarInfo* star = StarById(id))
        EndProduction(*star);
    RefreshProduceButtons();
}
