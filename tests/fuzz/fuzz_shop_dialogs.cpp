// The shop's purchase dialogs on arbitrary answers: any body as 2032, 5003, 5017, 5009, 59001,
// 59007 or 5021 handed to each of the eight dialogs of the family (the buy-all and bag with two
// lines), then the follow-up answer and the frame step. Bodies cut short read zeros; codes outside the tables take their "other" text; nothing
// crashes.
#include <cstddef>
#include <cstdint>
#include <array>
#include <memory>
#include <vector>

#include "data/catalog/ItemInfo.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "net/Msg.h"
#include "support/FakeShopOwner.h"

namespace fuzz_shop_dialogs_target {
namespace {

const uint16_t kIds[] = {2032, 5003, 5017, 5009, 59001, 59007, 5021};
} // namespace
} // namespace fuzz_shop_dialogs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_shop_dialogs_target;
    if (size < 2)
        return 0;
    static testsupport::CFakeShopOwner shop = [] {
        testsupport::CFakeShopOwner made;
        made.payOption = 2;
        made.buyLimit = 3;
        return made;
    }();
    // The goods a byte chooses: clothes, a pet, a pack entry's festive goods.
    CItemInfo goods;
    goods.goodsId = 1002;
    goods.currency = 1;
    goods.itemId = data[0] & 1 ? 1000006 : 20001;
    goods.kind = data[0] & 1 ? 41000 : 100;
    goods.festive = data[0] & 2 ? 1 : 0;
    CSetItemInfo pack(goods);
    pack.kind = data[0] & 0x80 ? 201 : 14000;
    std::unique_ptr<CShopDlg> dlg;
    std::vector<const CItemInfo*> bag = {&goods, &goods};
    std::array<const CItemInfo*, CShopBuyAllDlg::kParts> tried{};
    tried[2] = &goods;
    tried[3] = &goods;
    switch (data[0] / 4 % 8) {
    case 0:
        dlg = std::make_unique<CShopDlg>(data[0] & 1, &goods, &shop, 0, 0, data[0] & 0x40 ? 100 : 0);
        break;
    case 1:
        dlg = std::make_unique<CShopGiftDlg>(&goods, &shop, data[0] & 0x40 ? 100 : 0);
        break;
    case 2:
        dlg = std::make_unique<CShopPetGiftDlg>(&goods, &shop, 0);
        break;
    case 3:
        dlg = std::make_unique<CShopPackDlg>(&pack, &shop, 0);
        break;
    case 4:
        dlg = std::make_unique<CShopPackGiftDlg>(&pack, &shop);
        break;
    case 5:
        dlg = std::make_unique<CShopOnsaleDlg>(&goods, &shop);
        break;
    case 6:
        dlg = std::make_unique<CShopBuyAllDlg>(tried, &shop);
        break;
    default:
        dlg = std::make_unique<CShoppingBagDlg>(data[1], 0, "", &bag, std::vector<const CItemInfo*>{&goods}, &shop);
        break;
    }
    CMsg msg(kIds[data[1] % 7], data + 2, size - 2);
    dlg->OnNetMsg(&msg);
    dlg->OnUseNowAnswer(data[1] & 0x80 ? CShopDlg::kAnswerYes : 4);
    dlg->Update();
    return 0;
}
