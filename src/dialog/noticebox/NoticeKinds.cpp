/*
 * Holds the fixed data by which a notice box is set up and answered: a kind number picks a row of
 * buttons or a special window, a control name gives the result code of its click, and a coupon
 * value gives a rate. The tables are joined by control name alone, so a name must be spelled the
 * same wherever it appears. A click control without a code entry would yield -1, the answer for a
 * control that closes nothing. The lookups keep no state and can be called in any order.
 */
#include "dialog/noticebox/NoticeKinds.h"

#include <cstring>

namespace notice {

const char* const kButtons[kButtonCount] = {
    "Dialog-OK", "Dialog-Cancel", "Dialog-Yes",    "Dialog-Open",   "Dialog-Create",
    "Dialog-No", "Dialog-Close",  "Dialog-Close1", "Dialog-Accept", "Dialog-Refuse",
};

const char* const kWindows[kWindowCount] = {
    "connect_time", "openbaoxiang", "awardbaoxiang", "NewYearFubi",     "windegree",       "winUpgrate",
    "winRebate",    "badgeexchange", "ClothAndItemExpend", "Button_NULL", "GamingNoticeDlg", "winlianjin",
};

namespace {
// The kind is the index, so inserting or moving a row renumbers the kinds after it. Kinds 17 and
// 18 share one window, so the window alone does not tell them apart.
const SKindSet kSets[kKindCount] = {
    {true, {nullptr, nullptr}, nullptr},                     // 0 waiting text, no button
    {true, {"Dialog-Close", nullptr}, nullptr},              // 1
    {true, {"Dialog-OK", nullptr}, nullptr},                 // 2
    {true, {"Dialog-OK", "Dialog-Cancel"}, nullptr},         // 3
    {true, {"Dialog-Open", "Dialog-Close1"}, nullptr},       // 4
    {true, {"Dialog-Create", "Dialog-Cancel"}, nullptr},     // 5
    {true, {"Dialog-Yes", "Dialog-No"}, nullptr},            // 6
    {true, {"Dialog-Accept", "Dialog-Refuse"}, nullptr},     // 7
    {false, {nullptr, nullptr}, "GamingNoticeDlg"},          // 8 item notice
    {false, {nullptr, nullptr}, "openbaoxiang"},             // 9
    {false, {nullptr, nullptr}, "awardbaoxiang"},            // 10
    {false, {nullptr, nullptr}, "badgeexchange"},            // 11
    {false, {nullptr, nullptr}, "NewYearFubi"},              // 12
    {true, {"Dialog-No", nullptr}, nullptr},                 // 13
    {false, {nullptr, nullptr}, "windegree"},                // 14 angel badge award
    {false, {nullptr, nullptr}, "winUpgrate"},               // 15
    {false, {nullptr, nullptr}, "winRebate"},                // 16
    {false, {nullptr, nullptr}, "ClothAndItemExpend"},       // 17 wardrobe full
    {false, {nullptr, nullptr}, "ClothAndItemExpend"},       // 18 item bag full
    {false, {nullptr, nullptr}, "winlianjin"},               // 19 alchemy award
};

struct SCode {
    const char* name;
    int code;
};
// Codes are shared: Yes, Open and Create all answer 3, so a listener cannot tell them apart. Names
// must match whole, since "Dialog-Close" answers 0 but "Dialog-Close1" answers 4.
const SCode kCodes[] = {
    {"Dialog-OK", 1},        {"Dialog-Cancel", 2},      {"Dialog-Yes", 3},         {"Dialog-Open", 3},
    {"Dialog-Create", 3},    {"Dialog-No", 4},          {"Dialog-Close1", 4},      {"Dialog-Accept", 5},
    {"Dialog-Refuse", 6},    {"Dialog-Close", 0},       {"Gaming-Close", 0},       {"closebaoxiang", 0},
    {"closegetbaoxiang", 0}, {"BtnClose", 0},           {"closefubi", 0},          {"closedegree", 0},
    {"Bnt_OK_Upgrate", 0},   {"Bnt_OK_Rebate", 0},      {"closebadgeexchange", 0}, {"bt_lianjin", 0},
};
} // namespace

const char* const kClickControls[] = {
    "Dialog-OK",     "Dialog-Cancel", "Dialog-Yes",       "Dialog-Open",   "Dialog-Create",
    "Dialog-No",     "Dialog-Close",  "Dialog-Close1",    "Dialog-Accept", "Dialog-Refuse",
    "Gaming-Close",  "closebaoxiang", "closegetbaoxiang", "BtnClose",      "closefubi",
    "closedegree",   "Bnt_OK_Upgrate", "Bnt_OK_Rebate",   "closebadgeexchange", "bt_lianjin",
    nullptr,
};

const SKindSet* GetKindSet(int kind)
{
    // The pointer leads into the static table, so the caller must not free it.
    return kind >= 0 && kind < kKindCount ? &kSets[kind] : nullptr;
}

int GetResultCode(const char* controlName)
{
    if (!controlName)
        return -1;
    for (const SCode& c : kCodes) {
        if (std::strcmp(c.name, controlName) == 0)
            return c.code;
    }
    return -1;
}

int CouponRateTenths(uint16_t value)
{
    if (value < 2 || value > 190)
        return 0;
    if (value <= 10)
        return 40;
    // The formula below would give 95 here as well, as (20 - 11) / 10 is 0. At the top end, 190
    // gives 95 - 17 = 78.
    if (value <= 20)
        return 95;
    // Each further block of ten lowers the rate by a tenth: 21..30 is 9.4.
    return 95 - (value - 11) / 10;
}

} // namespace notice
