/*
 * Sorts an item id into a display route and turns that route into calls on the view. ShowMailGift
 * makes the choice; worn items, props and companion pictures first go through a dress table, which
 * supplies the file to show, while the remaining routes need no look-up here. CMailGiftView passes
 * the calls on to the avatar control or the marker, except for the package and the picture folder,
 * which bypass both.
 */
#include "dialog/mail/MailGiftPreview.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/DataNet.h"
#include "data/player/MailHeader.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

namespace mail_gift_preview {

constexpr const char* kFile = ".\\dialog\\mail\\MailGiftPreview";
constexpr const char* kPicturePack = "Item2D_Pack\\";
constexpr const char* kPetPackage = "Datas\\PetAvatar.bin";
constexpr int32_t kAvatarSlots = 21;

bool In(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

// Hand and glove items whose model hangs on the wings slot.
constexpr int32_t kWingSlotItems[] = {17365, 17368, 17379, 17380, 17537, 17538, 20074, 20075, 20112,
                                      21743, 21744, 22652, 22654, 22658, 22659, 22662, 22663};

// The dress entry whose file stands for a prop on the prop skeleton.
int32_t PropEntryOf(int32_t itemId)
{
    if (In(itemId, 600000, 619999))
        return 100400;
    if (In(itemId, 620000, 629999))
        return 100796;
    if (In(itemId, 630000, 639999))
        return 100798;
    if (itemId == 640001 || itemId == 640002)
        return 100881;
    if (In(itemId, 640003, 640006) || In(itemId, 641000, 642000))
        return 100400;
    // Ids in the gaps, such as 640000 or 640007, stand for themselves, whereas 640004 becomes
    // 100400 and 640002 becomes 100881.
    return itemId;
}

// Returns void so that a caller can log and leave in one `return Missing(...)`.
void Missing(const char* what, int32_t itemId)
{
    DataLogWarning(kFile, "ShowMailGift", std::string(what) + " " + std::to_string(itemId) + " has no dress entry; no preview");
}

void ShowWornItem(IMailGiftView& view, int32_t itemId)
{
    // Package and view mode are set before the look-up, so they change even when the item has no
    // dress entry.
    view.SetPackage("Datas\\avatar.bin");
    view.SetViewMode(0);
    const CDressEntry* found = GetDressTable().Find(itemId);
    if (!found)
        return Missing("worn item", itemId);
    // Later look-ups may insert into the table: keep copies of what is used.
    const CDressEntry entry = *found;
    // The code holds sex and part: below 100 is the men's skeleton, and the remainder by 100 is
    // the part. Code 104 gives the women's skeleton with part 4, hence wshop0002.hrc.
    const int32_t code = entry.m_nPartCode;
    const bool men = code < 100;
    const bool hand = code % 100 == 4;
    view.SetAvatarFromFile(hand ? (men ? "mshop0002.hrc" : "wshop0002.hrc") : (men ? "mshop0001.hrc" : "wshop0001.hrc"), men);
    // A picture item needs no model part, so it leaves before any slot is worked out.
    if (IsPictureItem(itemId)) {
        view.SetPictureFolder(kPicturePack);
        view.SetPicture(entry.m_strShowFile.c_str());
        return;
    }
    const bool ownTexture = entry.m_bSkinTextured != 0;
    if (code % 100 == 6 && !ownTexture) {
        // An expression is drawn on the bare face of the skeleton's sex.
        if (const CDressEntry* face = GetDressTable().Find(men ? 900001 : 900007))
            view.SetAvatarPart(0, face->m_strShowFile.c_str(), false, 0);
    }
    const bool scroll = In(itemId, 40000, 49999);
    // The part number is the slot unless a case below moves it: code 112 fills slot 12, while 150
    // would give 50 and is sent to slot 2 with item id 0.
    int32_t slot = code % 100;
    int32_t itemArg = itemId;
    if (code == 50 || code == 150)
        slot = 2, itemArg = 0;
    else if (code == 51 || code == 151)
        slot = 1, itemArg = 0;
    else if (code == 57 || code == 157)
        slot = 7, itemArg = 0;
    else if (std::find(std::begin(kWingSlotItems), std::end(kWingSlotItems), itemId) != std::end(kWingSlotItems))
        slot = 8;
    // Remainders run up to 99 but the slots end at 20, so a code such as 130 without a case of its
    // own stops here.
    if (!In(slot, 0, kAvatarSlots - 1)) {
        DataLogWarning(kFile, "ShowMailGift", "item " + std::to_string(itemId) + " has part code " + std::to_string(code) + ", whose slot the preview lacks");
        return;
    }
    view.SetAvatarPart(slot, entry.m_strShowFile.c_str(), scroll, itemArg);
    // The texture goes by the part number, not by the remapped slot; codes such as 150 fail the
    // range test and get none.
    if (ownTexture && In(code % 100, 0, kAvatarSlots - 1))
        view.SetPartTexture(code % 100, entry.m_strSkinTex[0].c_str());
}

void ShowProp(IMailGiftView& view, int32_t itemId)
{
    view.SetPackage("Datas\\daoju.bin");
    view.SetAvatarFromFile("daoju.hrc", true);
    view.SetViewMode(0);
    view.SetFlatFraming(true);
    // The look-up and the log both use the mapped entry id, so a warning can name an id other than
    // the item's.
    const int32_t entryId = PropEntryOf(itemId);
    const CDressEntry* entry = GetDressTable().Find(entryId);
    if (!entry)
        return Missing("prop entry", entryId);
    view.SetAvatarPart(1, entry->m_strShowFile.c_str(), false, 0);
}

// `baby` picks the column and the log text, so it must agree with the table passed in.
void ShowCompanionPicture(IMailGiftView& view, CDressTable& table, int32_t itemId, bool baby)
{
    const CPetDressEntry* entry = table.FindPetEntry(itemId);
    if (!entry)
        return Missing(baby ? "baby item" : "pet item", itemId);
    view.SetPictureFolder(kPicturePack);
    // The baby table keeps its picture in the first mesh column, as the item preview reads it.
    view.SetPicture(baby ? entry->m_strMesh[0].c_str() : entry->m_strShowFile.c_str());
}

} // namespace mail_gift_preview

void ShowMailGift(IMailGiftView& view, int32_t itemId)
{
    using namespace mail_gift_preview;
    if (itemId == CMailHeader::kNoAttachment)
        return;
    // Both ends of a range count: 500000 is still shown as an item, 500001 brings up the marker.
    if (In(itemId, 100000, 500000)) {
        view.ShowItem(itemId);
    } else if (In(itemId, 500001, 599999)) {
        view.ShowMarker();
    } else if (In(itemId, 1000000, 1009999)) {
        view.SetPackage(kPetPackage);
        view.ShowItem(itemId);
    } else if (In(itemId, 1030000, 1039999)) {
        view.SetPackage(kPetPackage);
        view.SetViewMode(4);
        view.ShowItem(itemId);
    } else if (In(itemId, 1040000, 1059999)) {
        view.SetPackage(kPetPackage);
        view.SetViewMode(4);
        view.SetAvatarFromFile("chongwu_shop.hrc", true);
        // Ids below 1050000 go to part 1 and the rest to part 9, so 1045000 gives 1 and 1052000
        // gives 9.
        view.ShowPetPart(itemId < 1050000 ? 1 : 9, itemId);
    } else if (In(itemId, 1090000, 1099999)) {
        ShowCompanionPicture(view, GetPetDressTable(), itemId, false);
    } else if (In(itemId, 1120000, 1130000)) {
        ShowCompanionPicture(view, GetBabyDressTable(), itemId, true);
    } else if (itemId <= 99999) {
        // This test has no lower bound: zero or a negative id is looked up as a worn item unless
        // it equals kNoAttachment.
        ShowWornItem(view, itemId);
    } else {
        // Takes what no range claimed: 600000 to 999999, but also gaps such as 1010000 to 1029999.
        ShowProp(view, itemId);
    }
}

// Does not go through m_show, so it takes effect even when there is no control.
void CMailGiftView::SetPackage(const char* package) { SetCurrentPackage(package); }

void CMailGiftView::SetPictureFolder(const char* folder) { Ctl2D::SetCurPicFolder(folder); }

// Like the other forwarding methods, does nothing when the dialog has no avatar control.
void CMailGiftView::SetAvatarFromFile(const char* skeleton, bool male)
{
    if (m_show)
        m_show->SetAvatarFromFile(skeleton, male ? 1 : 0);
}

void CMailGiftView::SetViewMode(uint8_t mode)
{
    if (m_show)
        m_show->SetViewMode(mode);
}

void CMailGiftView::SetFlatFraming(bool on)
{
    if (m_show)
        m_show->SetFlatFraming(on ? 1 : 0);
}

void CMailGiftView::ShowItem(int32_t itemId)
{
    if (m_show)
        m_show->ShowItem(itemId, 0);
}

void CMailGiftView::ShowPetPart(int32_t part, int32_t itemId)
{
    if (m_show)
        m_show->ShowPetPart(part, itemId, 0, 0);
}

void CMailGiftView::SetAvatarPart(int32_t slot, const char* file, bool scroll, int32_t itemId)
{
    if (m_show)
        m_show->SetAvatarPart(slot, file, scroll ? 1 : 0, itemId);
}

void CMailGiftView::SetPicture(const char* name)
{
    if (m_show)
        m_show->SetPicture(name);
}

void CMailGiftView::SetPartTexture(int32_t slot, const char* texture)
{
    // The texture is set on the control's main model, which has to exist as well as the control.
    if (m_show && m_show->m_pMain)
        m_show->m_pMain->SetPartTexture(slot, texture);
}

void CMailGiftView::ShowMarker()
{
    if (m_marker)
        m_marker->SetVisible(true);
}
