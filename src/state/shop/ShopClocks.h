#pragma once
// The shop's two clocks: the instance's local clock (blinks, throttles) and the real clock the
// timers of the server's answers count on (the state services' when set, else the steady one).
#include <cstdint>

uint32_t ShopLocalNow();
uint32_t ShopRealNow();
