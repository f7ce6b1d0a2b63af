#pragma once
// The eleven gifts of the wish pool, each previewed for the player's sex in "Avatar%d" under its
// button "AvatarButton%d" (whose tip is the gift's catalogue text). The previews stay hidden while
// the window fades and scales in and out. A hover grows the preview and turns a dress item.
#include <array>
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlAvtShow;
}

class CAngelGiftDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\AngelGift.xml";
    static constexpr int kAvatarCount = 11;
    static constexpr float kHoverGrowth = 0.07f;
    static constexpr int32_t kTurningBelow = 100000; // ids from here on are not turned

    ~CAngelGiftDlg() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    // "Avatar0" to "Avatar10" in order.
    void ShowContents() override;
    void HideContents() override;

    // A gift button's hover list: value 0 on entering, 1 on leaving.
    void OnGiftHover(Ctl2D::ICtlInput* sender, int value);
    void OnGiftOk(int code, Ctl2D::ICtlInput* sender, int value); // "GiftOK" and the old close button

    // The item the player's sex sees in a slot.
    int32_t GetShownItem(int slot) const;

private:
    void ShowAvatars(bool visible);
    void ShowGifts();

    std::array<int32_t, kAvatarCount> m_male{};
    std::array<int32_t, kAvatarCount> m_female{};
    std::array<Ctl2D::CCtlAvtShow*, kAvatarCount> m_shows{};
};
