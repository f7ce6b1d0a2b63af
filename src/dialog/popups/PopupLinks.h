#pragma once
// Services of later work that the common pop-ups call when they exist; an empty entry is
// skipped. The shop's item catalogue fills the flash sale's look-up. (The loudspeaker dialog
// meets the chat system through the chat's own `IChatSpeakerDlg`, not through this table.)
#include <cstdint>
#include <functional>

// What the flash sale shows of a catalogue record.
struct SCatalogOffer {
    uint32_t itemId = 0;
    int32_t price = 0;   // M coins
    uint8_t sex = 0;     // the record's sex byte
};

struct SPopupLinks {
    // The catalogue record whose first field is the goods id; false when there is none.
    std::function<bool(uint32_t goodsId, SCatalogOffer& offer)> findCatalogOffer;
};

SPopupLinks& PopupLinks();
