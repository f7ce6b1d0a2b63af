#pragma once
// Services of later work that the common pop-ups call when they exist; an empty entry is
// skipped. The chat system fills the loudspeaker entries, the shop's item catalogue the flash
// sale's look-up, and the states that own the anti-idle check ask for it through the room entry.
#include <cstdint>
#include <functional>

class CLoudSpeakerDlg;

// What the flash sale shows of a catalogue record.
struct SCatalogOffer {
    uint32_t itemId = 0;
    int32_t price = 0;   // M coins
    uint8_t sex = 0;     // the record's sex byte
};

struct SPopupLinks {
    // The chat system takes the open loudspeaker dialog: it copies the chat box text into it
    // (CLoudSpeakerDlg::SetContent), inserts picked expressions and counts confirmed lines down
    // (CLoudSpeakerDlg::OnOwnLineConfirmed). Without it the dialog starts from its stored text.
    std::function<void(CLoudSpeakerDlg* dialog)> attachSpeaker;
    // Opens the chat system's expression pop menu for the loudspeaker dialog.
    std::function<void()> openExpressions;
    // The catalogue record whose first field is the goods id; false when there is none.
    std::function<bool(uint32_t goodsId, SCatalogOffer& offer)> findCatalogOffer;
    // Shows the item of a catalogue record in the flash sale's avatar control.
    std::function<void(uint32_t itemId, bool sexIsOne)> showSaleItem;
};

SPopupLinks& PopupLinks();
