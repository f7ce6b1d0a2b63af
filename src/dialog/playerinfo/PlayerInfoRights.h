#pragma once
// The servant game's page of the card: what the server's answers tell of the own standing, the
// attendants or the master, the day's counts, the news and the friends held by masters, and
// the news lines built from the server's entries.
#include <cstdint>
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

// The own news line of an entry (types 1 to 50; any other type an empty line) and a friend's
// (types 1 to 9).
std::string RightsNewsLine(const SRightsNews& entry);
std::string RightsFriendNewsLine(const SRightsNews& entry);
// "%02d:%02d:%02d" of a countdown, rounded up to the next second.
std::string RightsCountdownText(uint32_t seconds);
// A name from the server as the page keeps it: at most 64 bytes, cut on a character.
std::string RightsName(const std::string& name);
// The price of the next confusion or rescue bought today after `bought`.
int RightsPrice(uint32_t bought);
// One news entry from an answer (type, name, a second name for type 4 or, with `friends`, for
// types up to 9); false when the body ends first.
bool ReadRightsNews(CMsg* msg, bool friends, SRightsNews& entry);
