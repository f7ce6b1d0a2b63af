#pragma once
// The mail dialog's gift preview: which model, part, picture or marker shows an attached item,
// chosen by the item's id range (the first matching range wins). The preview speaks to a view,
// so that the choice can be checked on a recording view; the dialog's view is its avatar show
// control with the `SetRcv` marker.
#include <cstdint>

namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
} // namespace Ctl2D

class IMailGiftView {
public:
    virtual ~IMailGiftView() = default;
    virtual void SetPackage(const char* package) = 0;
    virtual void SetPictureFolder(const char* folder) = 0;
    virtual void SetAvatarFromFile(const char* skeleton, bool male) = 0;
    virtual void SetViewMode(uint8_t mode) = 0;
    virtual void SetFlatFraming(bool on) = 0;
    virtual void ShowItem(int32_t itemId) = 0;
    virtual void ShowPetPart(int32_t part, int32_t itemId) = 0;
    virtual void SetAvatarPart(int32_t slot, const char* file, bool scroll, int32_t itemId) = 0;
    virtual void SetPicture(const char* name) = 0;
    virtual void SetPartTexture(int32_t slot, const char* texture) = 0;
    virtual void ShowMarker() = 0; // `SetRcv`, shown instead of a preview
};

// Shows the gift of `itemId` on the view (the view was cleared before). A worn item without a
// dress entry shows nothing (logged); a part code whose slot is outside 0..20 fills no slot.
void ShowMailGift(IMailGiftView& view, int32_t itemId);

// The dialog's view: the avatar show control and the marker. The packages and picture folder
// the preview chooses are the caller's to restore.
class CMailGiftView : public IMailGiftView {
public:
    CMailGiftView(Ctl2D::CCtlAvtShow* show, Ctl2D::CCtlBase* marker) : m_show(show), m_marker(marker) {}
    void SetPackage(const char* package) override;
    void SetPictureFolder(const char* folder) override;
    void SetAvatarFromFile(const char* skeleton, bool male) override;
    void SetViewMode(uint8_t mode) override;
    void SetFlatFraming(bool on) override;
    void ShowItem(int32_t itemId) override;
    void ShowPetPart(int32_t part, int32_t itemId) override;
    void SetAvatarPart(int32_t slot, const char* file, bool scroll, int32_t itemId) override;
    void SetPicture(const char* name) override;
    void SetPartTexture(int32_t slot, const char* texture) override;
    void ShowMarker() override;

private:
    Ctl2D::CCtlAvtShow* m_show;
    Ctl2D::CCtlBase* m_marker;
};
