#pragma once
// The servant game's page of the card: what the server's answers tell of the own standing, the
// attendants or the master, the day's counts, the news and the friends held by masters, and
// the news lines built from the server's entries.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMsg;

struct SRightsNews {
    uint32_t type = 0;
    std::string first, second;
};

// What a page data answer carries before the shields and the news (items 1 to 6).
struct SRightsData {
    uint32_t interactions = 0, capacity = 0;
    std::vector<std::string> attendants;
    std::vector<uint32_t> attendantSeconds;
    std::string master;
    uint32_t masterSeconds = 0, counter = 0, heartScore = 0;
};

struct SRightsGame {
    static constexpr int kMaster = 2, kAttendant = 3;
    static constexpr uint32_t kMarkedGone = 1000000; // a countdown or time already reported
    static constexpr int kDailyInteractions = 6, kMaxCapacity = 7, kFriendRows = 9;

    // The nine state values of 63402 and 63438, in their order.
    enum EState { kStanding, kConfusions, kConfusionsBought, kRescues, kRescuesBought, kConfusionPotions, kSoberPotions, kStateValues = 9 };
    uint32_t state[kStateValues] = {};
    int Standing() const { return int(state[kStanding]); }

    uint32_t interactions = 0, capacity = 0;
    // The attendants (a master's) with their seconds left; the master and his countdown (an
    // attendant's).
    std::vector<std::string> attendants;
    std::vector<uint32_t> attendantSeconds;
    std::string master;
    uint32_t masterSeconds = 0;
    uint32_t counter = 0;
    uint8_t counterFlag = 0;
    uint32_t heartScore = 0, shields = 0;
    std::vector<SRightsNews> news, friendNews;
    // The friends held by masters (the rescue page), nine a page from page 1.
    std::vector<std::string> rescueFriends, rescueNobles;
    int rescuePage = 1, lastRescuePage = 0, selectedRescue = -1;
    // The attendant list's first visible row, the attendant a button chose, and the actions
    // kept for the news line of their answers.
    int firstRow = 0, selectedAttendant = -1;
    std::string selectedName;
    uint32_t tormentAction = 0, curseAction = 0;
    uint8_t firstRescue = 1;
};

// The servant game's messages, shared by the card's page and the rights game dialog.
namespace rights_msg {
constexpr uint16_t kPage = 63401, kState = 63402, kData = 63403, kDataAck = 63404;
constexpr uint16_t kBuyConfuse = 63411, kBuyConfuseAck = 63412, kBuyRescue = 63413, kBuyRescueAck = 63414;
constexpr uint16_t kBuySlot = 63415, kBuySlotAck = 63416, kTorment = 63417, kTormentAck = 63418;
constexpr uint16_t kRelease = 63419, kReleaseAck = 63420, kCurse = 63421, kCurseAck = 63422;
constexpr uint16_t kRescueList = 63423, kRescueListAck = 63424, kRescue = 63425, kRescueAck = 63426;
constexpr uint16_t kOwnEvent = 63431, kFriendEvent = 63432, kMasterGone = 63433, kMasterGoneAck = 63434;
constexpr uint16_t kAttendantGone = 63435, kAttendantGoneAck = 63436, kRefreshAck = 63438, kScoreAck = 63439;
constexpr uint16_t kHeartExchange = 63440, kHeartExchangeAck = 63441, kBuyItem = 5002, kBuyItemAck = 5003;
} // namespace rights_msg

// The items of `buybutton1` to `buybutton3`: shield, sober potion, confusion potion.
constexpr int32_t kRightsItems[3] = {101246, 101248, 101247};
// The heart score from which the voucher exchange is offered.
constexpr uint32_t kRightsExchangeScore = 750;
// The longest name or text the rights game dialog keeps (its buffers hold 260 bytes).
constexpr size_t kRightsTextMax = 259;

// The own news line of an entry (types 1 to 50; any other type an empty line) and a friend's
// (types 1 to 9).
std::string RightsNewsLine(const SRightsNews& entry);
std::string RightsFriendNewsLine(const SRightsNews& entry);
// "%02d:%02d:%02d" of a countdown, rounded up to the next second.
std::string RightsCountdownText(uint32_t seconds);
// A name from the server as the page keeps it: at most 64 bytes, cut on a character.
std::string RightsName(const std::string& name);
// "拥有此道具%d个".
std::string RightsOwnedText(uint32_t count);
// The question before buying one more confusion (or rescue) after `bought` today.
std::string RightsBuyQuestion(bool rescue, uint32_t bought);
// The notice of a refused purchase (5003); null for -20 and unknown results.
const char* RightsBuyRefusal(int32_t result);
// The nine state values of 63402 and 63438; false (logged) when the body ends first.
bool ReadRightsState(CMsg* msg, uint32_t (&values)[SRightsGame::kStateValues]);
// What a data answer carries before the shields and the news, names cut to `nameMax` bytes;
// false when the body ends first. An attendant count past the body stops at the body's end.
bool ReadRightsData(CMsg* msg, int standing, SRightsData& data, bool withHeartScore = true, size_t nameMax = 64);
// The countdown check after a data answer: a noble's attendants whose time reads 0 are marked
// (1,000,000) and reported with 63435 {name}; an attendant's fled countdown of 0 is marked and
// reported with 63433. Returns the fled countdown's text ("%02d:%02d:%02d", or empty).
std::string RightsCountdownCheck(SRightsGame& game, const std::function<void(const CMsg&)>& send);
// 63435 {name} of attendant `index`, who is marked reported.
void RightsReportAttendantGone(SRightsGame& game, size_t index, const std::function<void(const CMsg&)>& send);
// The voucher exchange's answer (63441): its notice.
void OnVoucherExchangeAck(CMsg* msg);
// A prank (base 11) or curse (base 21) kind: base + rand() mod 10 of the runtime generator seeded
// with the time in whole seconds, as the server expects.
uint32_t RightsRandomKind(uint32_t base, uint32_t nowSeconds);
// The price of the next confusion or rescue bought today after `bought`.
int RightsPrice(uint32_t bought);
// One news entry from an answer (type, name, a second name for type 4 or, with `friends`, for
// types up to 9); false when the body ends first. Names are cut to `nameMax` bytes (0: the
// card's 64, and 256 for an own type 10 text) on a character boundary.
bool ReadRightsNews(CMsg* msg, bool friends, SRightsNews& entry, size_t nameMax = 0);
