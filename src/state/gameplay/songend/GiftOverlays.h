#pragma once
// The per-slot gift overlays the award scenes drive: the pictures, counters and effects that the
// gameplay screen creates into gift holder k (and its gift window) when a gift theme is set.
// Index [0] is kind A (the large envelope, the chocolate), [1] kind B (the small envelope, the
// flower). Every entry may be null: a screen without the overlays leaves them so, and the
// scenes skip what is missing.
namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class CCtlNumLabel;
class CCtlStatic;
class CEftBase;
} // namespace Ctl2D

namespace gameplay {

struct SGiftScene {
    static constexpr int kRows = 5;
    // What the slot's seat sent (WinDaHongbaoup%d / WinXiaoHongbaoup%d, dahongbaonum%d /
    // xiaohongbaonum%d) and the fly-off effect of each kind (DahongbaoStart%d1 / XiaohongbaoStart%d1).
    Ctl2D::CCtlBase* sentPicture[2] = {};
    Ctl2D::CCtlNumLabel* sentCounter[2] = {};
    Ctl2D::CEftBase* flightEffect[2] = {};
    // The rising packet (hongbaoupeft.an).
    Ctl2D::CCtlStatic* flight = nullptr;
    // The flying packets: one per arrival row, then the two of the totals.
    Ctl2D::CCtlStatic* packet[kRows + 2] = {};
    // The arrival rows of the local player (row 0 first): sender text, counter and picture by kind.
    Ctl2D::CCtlLabel* rowText[kRows] = {};
    Ctl2D::CCtlNumLabel* rowCounter[kRows][2] = {};
    Ctl2D::CCtlStatic* rowPicture[kRows][2] = {};
    // The totals of what another slot received, two rows by kind.
    Ctl2D::CCtlStatic* totalPicture[2][2] = {};
    Ctl2D::CCtlNumLabel* totalCounter[2][2] = {};
    // Nothing received (WinWuya%d) and its effect (WuyaStart%d).
    Ctl2D::CCtlBase* noGift = nullptr;
    Ctl2D::CEftBase* noGiftEffect = nullptr;
};

} // namespace gameplay
