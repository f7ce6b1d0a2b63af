#pragma once
#include <cstdint>

// The process-wide holder through which a state or dialog asks the state that builds its
// interface next to open a window: the asker sets a request code before it changes state; the
// next state opens the matching window and sets the code back to 0.
class CPendingWindowRequest {
public:
    CPendingWindowRequest();
    virtual ~CPendingWindowRequest(); // clears the slot

    static CPendingWindowRequest* Get();

    uint8_t m_flag = 1;
    uint32_t m_requestCode = 0; // 0 = none
    uint8_t m_option1 = 2;
    uint8_t m_option2 = 2;
};
