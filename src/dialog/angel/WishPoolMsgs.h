#pragma once
// The wish pool's messages: the requests it sends, the readers of the server's answers (every
// count bounded by the body, texts cut to their 260-byte fields on a character boundary) and the
// texts a wish result shows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/Msg.h"

class CDlgNav;

namespace wishpool {

constexpr uint16_t kMsgAngelInfoRequest = 57000;
constexpr uint16_t kMsgAngelInfo = 57001;
constexpr uint16_t kMsgWish = 57007;
constexpr uint16_t kMsgWishResult = 57008;
constexpr uint16_t kMsgWishListRequest = 57011;
constexpr uint16_t kMsgWishListPage = 57012;
constexpr uint16_t kMsgGiftListRequest = 57013;
constexpr uint16_t kMsgGiftListPage = 57014;
constexpr uint16_t kMsgGiftsRequest = 57019;
constexpr uint16_t kMsgGifts = 57020;
constexpr uint16_t kMsgRainbowRequest = 63300;
constexpr uint16_t kMsgRainbowData = 63301;

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 5;
constexpr size_t kTextField = 260; // a received text with its terminator
constexpr int kGiftCount = 11;

// Devotion totals by level: the goal of level L is kDevotionTable[L].
constexpr int32_t kDevotionTable[6] = {0, 100, 300, 600, 1000, 1500};

// The devotion total of a level's goal; false for a level outside 1-5 (no goal is shown).
bool LevelGoal(int level, int32_t* goal);

// 57001.
struct SAngelInfo {
    uint8_t lightLevel = 0;
    int32_t lightDevotion = 0;
    uint8_t darkLevel = 0;
    int32_t darkDevotion = 0;
    int32_t bouquets = 0;
    uint8_t penaltyMode = 0;
};
// Reads a 57001 into `info` (the penalty mode only `withMode`); a non-zero result or a body that
// ends early leaves `info` unchanged and returns false.
bool ReadAngelInfo(CMsg& msg, SAngelInfo& info, bool withMode);

// 57008.
struct SWishResult {
    int32_t result = 0;
    int32_t prizeCode = 0;
    int32_t amount = 0;    // prize code below 0
    std::string itemName;  // prize code 0 or above
};
bool ReadWishResult(CMsg& msg, SWishResult& out);

// What a wish result shows: notice kind 0 (nothing), 1 (plain) or 9 (the item `itemId`), and
// whether the angel information is asked for again.
struct SWishNotice {
    int kind = 0;
    int32_t itemId = 0;
    std::string text;
    bool refresh = false;
};
SWishNotice WishResultNotice(const SWishResult& result, uint8_t wishAngel, uint8_t penaltyMode);

// 57007: a quick wish carries no text and is neither silent nor signed as a couple.
CMsg WishRequest(uint8_t wishAngel, bool quick, bool silent, bool couple, const std::string& text);

// 57011's list selector: 1 (the dark angel's list) when both angels of the holder are non-zero.
uint8_t ListSelector(const CDlgNav* nav);
// 57011 and 57013; the request made when a list opens carries the page as one byte 0.
CMsg WishListRequest(uint8_t selector, int32_t page, bool opening);
CMsg GiftListRequest(int32_t page, bool opening);

// 57012 and 57014: rows of three texts, each cut to its field.
struct SListPage {
    int32_t total = 0;
    std::vector<std::array<std::string, 3>> rows;
};
bool ReadWishListPage(CMsg& msg, SListPage& out);
bool ReadGiftListPage(CMsg& msg, SListPage& out);

// 57020: eleven pairs of item ids (male, female); a short body leaves the unread slots 0.
struct SAngelGifts {
    std::array<int32_t, kGiftCount> male{};
    std::array<int32_t, kGiftCount> female{};
};
void ReadAngelGifts(CMsg& msg, SAngelGifts& out);

} // namespace wishpool
