/*
 * Looks up the six count labels and six avatar views of a pack by name and keeps them in matching
 * slots; the lookup has to run before the pack is filled in or the views are shown or hidden,
 * since both work on the stored pointers.
 */
#include "dialog/shop/ShopPackViews.h"

#include <climits>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"

void SShopPackViews::Find()
{
    for (size_t k = 0; k < counts.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        counts[k] = FindDlgCtl(("num_" + n).c_str());
        views[k] = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl(("AvatarItem" + n).c_str()));
        if (views[k])
            views[k]->SetViewMode(0);
    }
}

void SShopPackViews::Fill(const CSetItemInfo& pack, bool male)
{
    // Hidden first, so a count from an earlier pack does not stay.
    for (Ctl2D::CCtlBase* count : counts)
        ShowCtl(count, false);
    for (int k = 0; k < CSetItemInfo::kComponents; ++k) {
        const CItemInfo& component = pack.components[k];
        // INT_MAX as item id or -1 as pack count means there is nothing to count.
        if (pack.kind == 14000 && component.itemId != uint32_t(INT_MAX) && component.packCount != -1) {
            popups::SetText(counts[size_t(k)], "x " + std::to_string(component.packCount));
            ShowCtl(counts[size_t(k)], true);
        }
        if (views[size_t(k)])
            views[size_t(k)]->ShowItem(int32_t(component.itemId), male ? 1 : 0);
    }
}

void SShopPackViews::Show(bool visible)
{
    for (Ctl2D::CCtlAvtShow* view : views)
        ShowCtl(view, visible);
}
