#pragma once
// The alchemy handbook's shop in the refine dialog's fourth tab: the five stones of the alchemy
// feature (material kinds 20 to 24) with their goods ids and prices, the purchase request the
// shop's purchase message carries for them, and the texts of the purchase answers. No controls
// here: the dialog's rows show what this holds (RefineDlgShop.cpp).
#include <cstdint>

class CMsg;

struct SRefineStone {
    int kind;            // material kind of the stone (20..24)
    const char* name;
    uint32_t goodsId;
    int32_t price;       // M coins
    const char* description;
};

namespace refineshop {

constexpr int kStoneCount = 5;
constexpr int kRows = 3;
constexpr int kTopMax = kStoneCount - kRows; // 2
constexpr uint16_t kMsgBuy = 5002;
constexpr uint16_t kMsgBuyResult = 5003;

// Stone s (0..4), or null outside.
const SRefineStone* Stone(int s);
// Index of the stone sold under a goods id, -1 for none of the five.
int StoneForGoods(uint32_t goodsId);
// The shop's purchase request for one piece of stone s: u32 goods id, u8 shop kind 0, u8 no
// voucher, i32 0.
CMsg BuyRequest(int s);
// The notice of a refused purchase (the texts of this dialog; an unlisted code reads as an
// unknown error).
const char* RefusalText(int32_t result);

} // namespace refineshop
