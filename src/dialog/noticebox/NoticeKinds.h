#pragma once
// What each notice kind shows and what each button of the notice box answers; the coupon rate of
// a coupon value. Pure tables, so the tests read them without a screen.
#include <cstdint>

namespace notice {

constexpr int kKindCount = 20; // kinds 0..19 set up controls; 20 sets up none
constexpr int kButtonCount = 10;
constexpr int kWindowCount = 12;

// The dialog buttons, in the order every table below uses.
extern const char* const kButtons[kButtonCount];
// The special windows that start hidden.
extern const char* const kWindows[kWindowCount];

struct SKindSet {
    bool frame;              // the NoticeDlg window is shown (kind 0: only with the visible byte)
    const char* buttons[2];  // dialog buttons shown and enabled (null: none)
    const char* window;      // special window shown (null: none)
};
// The set of kind 0..19; null for any other kind.
const SKindSet* GetKindSet(int kind);

// The result code of a click on the named control; -1 for a control that closes nothing.
int GetResultCode(const char* controlName);
// Every control whose click the notice box takes (the dialog buttons and the close buttons of
// the special windows); null-terminated.
extern const char* const kClickControls[];

// The coupon's rate in tenths shown as "x.y" (9.5 = 95); 0 when the value gives no rate.
int CouponRateTenths(uint16_t value);

} // namespace notice
