#pragma once
#include <cstdint>

// The process-wide holder through which a chained dialog names the dialog its host opens next:
// the dialog stores a next-dialog code and closes; the host state opens the matching dialog in
// a later frame (see dialog/angel/DlgChain.h). States that change also leave a code here for the
// next state to open its window and set back to 0. The wish pool keeps here the angels chosen.
class CDlgNav {
public:
    CDlgNav();
    virtual ~CDlgNav(); // clears the slot

    static CDlgNav* Get();

    uint8_t m_firstEntry = 1; // set until the gift dialog has been opened once from the hub
    int32_t m_nextCode = 0;   // 0 = none
    uint8_t m_listAngel = 2;  // whose wish list is viewed: 0 light, 1 dark, 2 none
    uint8_t m_wishAngel = 2;  // the angel wished to: 0 light, 1 dark, 2 none
};
