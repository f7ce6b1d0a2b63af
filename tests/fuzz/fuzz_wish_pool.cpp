// The wish pool's server messages on arbitrary bodies into its open dialogs (without a layout):
// the angel information (57001) into the pool's entrance and the angel dialog, the wish result
// (57008), the two list pages (57012, 57014), the gifts (57020) and the rainbow task data
// (63301, which the hub leaves to its host). The first byte picks the message and, with bit 7
// set, changes a whole message byte by byte so that the fuzzer reaches the rows behind its head.
// Texts stay within their 260-byte fields and a page keeps no more rows than it shows.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/angel/WishPoolMsgs.h"
#include "net/Msg.h"
#include "system/services/DlgNav.h"
#include "FuzzMessages.h"

namespace fuzz_wish_pool_target {

namespace {
const uint16_t kIds[] = {wishpool::kMsgAngelInfo, wishpool::kMsgWishResult, wishpool::kMsgWishListPage,
                         wishpool::kMsgGiftListPage, wishpool::kMsgGifts, wishpool::kMsgRainbowData};

CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case wishpool::kMsgAngelInfo:
        m.Write(int32_t(0)).Write(uint8_t(3)).Write(int32_t(420)).Write(uint8_t(1)).Write(int32_t(5)).Write(int32_t(5));
        m.Write(uint8_t(0));
        break;
    case wishpool::kMsgWishResult: m.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(100001)).WriteString("gift"); break;
    case wishpool::kMsgWishListPage:
        m.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(12)).Write(uint8_t(0)).Write(int32_t(2));
        for (int i = 0; i < 6; ++i)
            m.WriteString("row");
        break;
    case wishpool::kMsgGiftListPage:
        m.Write(int32_t(0)).Write(int32_t(12)).Write(uint8_t(0)).Write(int32_t(1));
        for (int i = 0; i < 3; ++i)
            m.WriteString("prize");
        break;
    case wishpool::kMsgGifts:
        for (int i = 0; i < 22; ++i)
            m.Write(int32_t(1000 + i));
        break;
    default:
        m.Write(int32_t(0)).Write(uint8_t(1)).Write(uint8_t(2)).Write(uint8_t(3)).Write(uint8_t(4));
        m.Write(int32_t(1)).Write(int32_t(2)).Write(int32_t(3));
        break;
    }
    return m;
}

void Deliver(CDlgBase& dlg, uint16_t id, const std::vector<uint8_t>& body)
{
    CMsg msg(id, body.data(), body.size());
    dlg.OnNetMsg(&msg);
}
} // namespace

} // namespace fuzz_wish_pool_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_wish_pool_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const uint16_t id = kIds[(kind & 0x7F) % 6];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CDlgNav nav;
    nav.m_wishAngel = kind & 1;
    CWishDlg wish;
    CAngelDlg angel;
    CWishListDlg wishes;
    CWishGiftListDlg prizes;
    CAngelGiftDlg gifts;
    CCarnieDlg hub;
    for (CDlgBase* dlg : std::initializer_list<CDlgBase*>{&wish, &angel, &wishes, &prizes, &gifts, &hub})
        Deliver(*dlg, id, body);

    CMsg msg(id, body.data(), body.size());
    wishpool::SListPage page;
    const bool read = id == wishpool::kMsgWishListPage ? wishpool::ReadWishListPage(msg, page)
                                                       : wishpool::ReadGiftListPage(msg, page);
    if (read && page.rows.size() * 6 > body.size())
        __builtin_trap();
    for (const auto& row : page.rows)
        for (const std::string& text : row)
            if (text.size() >= wishpool::kTextField)
                __builtin_trap();
    wishpool::SWishResult result;
    if (wishpool::ReadWishResult(msg, result) && result.itemName.size() >= wishpool::kTextField)
        __builtin_trap();
    if (wishes.GetTotal() != 0 && !wishes.IsCached(0))
        __builtin_trap();
    if (prizes.GetTotal() != 0 && !prizes.IsCached(0))
        __builtin_trap();
    return 0;
}
