#pragma once
// The room screen's controls that follow the seats (buttons, seat marks, names, angel labels,
// head stickers), looked up once when the screen is bound. A seat or ready change refreshes
// them all; looking each one up by its formatted name again on every such message made a busy
// room's message routing many times slower, and a dialog with a control of the same name would
// take the name while it is open.
namespace Ctl2D {
class CCtlBase;
}

struct SRoomSeatControls {
    static constexpr int kSeatCount = 6; // the playing seats
    struct SSeat {
        Ctl2D::CCtlBase* close = nullptr;       // close%d
        Ctl2D::CCtlBase* name = nullptr;        // AvatarName%d
        Ctl2D::CCtlBase* angelValue = nullptr;  // AvatarAngelValue%d
        Ctl2D::CCtlBase* angelXin = nullptr;    // AvatarAngelXin%d
        Ctl2D::CCtlBase* angel = nullptr;       // AvatarAngel%d
        Ctl2D::CCtlBase* pad = nullptr;         // paduser%d
        Ctl2D::CCtlBase* pet = nullptr;         // havepet%d
        Ctl2D::CCtlBase* charReady = nullptr;   // charready%d
        Ctl2D::CCtlBase* master = nullptr;      // master%d
        Ctl2D::CCtlBase* sticker = nullptr;     // AvatarDatoutie%d, numbered from 1
    };
    Ctl2D::CCtlBase* winItem = nullptr;
    Ctl2D::CCtlBase* itemBG = nullptr;
    Ctl2D::CCtlBase* ziyouBG = nullptr;
    Ctl2D::CCtlBase* look = nullptr;
    Ctl2D::CCtlBase* play = nullptr;
    Ctl2D::CCtlBase* ready = nullptr;
    Ctl2D::CCtlBase* cancelReady = nullptr;
    Ctl2D::CCtlBase* start = nullptr;
    Ctl2D::CCtlBase* songSelect = nullptr;
    Ctl2D::CCtlBase* changeRoomName = nullptr;
    Ctl2D::CCtlBase* songPre = nullptr;
    Ctl2D::CCtlBase* songNext = nullptr;
    Ctl2D::CCtlBase* teams[4] = {}; // the free team, the teams A to C
    SSeat seats[kSeatCount];
    bool taken = false;

    // Looks every control up on the screen now loaded (a missing one stays null and is skipped).
    void Take();
};
