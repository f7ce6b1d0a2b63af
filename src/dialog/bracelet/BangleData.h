#pragma once
// What the bracelet dialogs share: the bracelet kinds and their names, the picture names, the
// forge stages with their prices, the price texts, the four counts, the give record, the reward
// flags, the requests of the family 15000-15037 and the readers of its replies with their
// notice texts. The server keeps every bracelet; the client only shows what a reply carries.
//
// Every reader bounds what it takes from the body: a count that is negative or larger than the
// body can hold is logged and reads no entries; a reply cut short is logged and reports failure.
#include <cstdint>
#include <string>
#include <vector>

class CMsg;

namespace bangle {

// Message ids.
enum EBangleMsg : uint16_t {
    kMsgBuyBangle = 15000,
    kMsgBuyBangleAck = 15001,
    kMsgBuyBox = 15002,
    kMsgBuyBoxAck = 15003,
    kMsgGiftList = 15004,
    kMsgGiftListAck = 15005,
    kMsgPresent = 15006,
    kMsgPresentAck = 15007,
    kMsgBangleInfo = 15008,
    kMsgBangleInfoAck = 15009,
    kMsgBoxList = 15010,
    kMsgBoxListAck = 15011,
    kMsgShowBangle = 15012,
    kMsgShowBangleAck = 15013,
    kMsgEngrave = 15014,
    kMsgEngraveAck = 15015,
    kMsgForge = 15016,
    kMsgForgeAck = 15017,
    kMsgBangleEquip = 15018,
    kMsgBangleEquipAck = 15019,
    kMsgBoxEquip = 15020,
    kMsgBoxEquipAck = 15021,
    kMsgCounts = 15022,
    kMsgCountsAck = 15023,
    kMsgReward = 15024,
    kMsgRewardAck = 15025,
    kMsgBanglePrices = 15026,
    kMsgBanglePricesAck = 15027,
    kMsgBoxPrices = 15028,
    kMsgBoxPricesAck = 15029,
    kMsgShowBox = 15030,
    kMsgShowBoxAck = 15031,
    kMsgOtherCounts = 15032,
    kMsgOtherCountsAck = 15033,
    kMsgOtherBangle = 15034,
    kMsgOtherBangleAck = 15035,
    kMsgOtherBox = 15036,
    kMsgOtherBoxAck = 15037,
};

// The send flag of every request.
constexpr int kSendFlag = 1;

// Bracelet kinds the client knows.
constexpr int32_t kKindStar = 102005, kKindMusic = 102006, kKindHeart = 102027, kKindPlain = 102046;
// The kind's name in the give list; null for a kind without one (102046 and unknown kinds).
const char* KindName(int32_t kind);

// Picture suffixes and the fixed pictures.
constexpr const char* kSuffixStage0 = "_Bangle0.an";
constexpr const char* kSuffixStage1 = "_Bangle1.an";
constexpr const char* kSuffixStage2 = "_Bangle2.an";
constexpr const char* kSuffixTitle = "_Title.an";
constexpr const char* kSuffixBoxSmall = "_BoxS.an";
constexpr const char* kSuffixBox = "_Box.an";
constexpr const char* kSuffixBoxOpen = "_BoxOpen.an";
constexpr const char* kPicEmpty = "BangleSystem\\empty.an";
constexpr const char* kPicChosenSlot = "BangleSystem\\BuyState2.an";
constexpr const char* kPicSlotTitle = "BangleSystem\\BuyTitleInit.an";
constexpr const char* kPicSlotEmpty = "BangleSystem\\BuyInitMap.an";
constexpr const char* kPicForgeOk = "BangleSystem\\SmithingOK.an";
constexpr const char* kPicForgeFailed = "BangleSystem\\SmithingN.an";
// "BangleSystem\<item><suffix>".
std::string PictureName(int32_t item, const char* suffix);

// A forge stage: the picture of a bracelet at that progress and the price of its next step.
struct SForgeStage {
    int32_t progress;
    const char* suffix;
    int32_t priceM;
    int32_t priceG;
    bool finished;
};
// The stage of a progress of 0, 20, 40, 60, 80 or 100; null for any other value.
const SForgeStage* ForgeStage(int32_t progress);
constexpr int32_t kFinishAtOncePrice = 99800;
constexpr const char* kEngraveQuestion = "是否花费2000M币进行刻字";

// Payment modes of a forge step.
enum EPayment : int32_t { kPayFinishAtOnce = 0, kPayG = 1, kPayM = 2 };
// Price kinds of the price lists.
enum EPriceKind : int32_t { kPriceG = 1, kPriceM = 2 };
constexpr const char* kEmptyPrice = "0M";
// The price text of a price kind ("1200G", "30M"); false for another kind.
bool PriceText(int32_t priceKind, int32_t price, std::string& text);

// The engraving text holds 8 bytes (four double-byte characters).
constexpr size_t kEngraveBytes = 8;
extern const char* const kPresetTexts[4];
// The text cut to the engraving's 8 bytes on a character boundary.
std::string EngravingText(const std::string& text);

// The four counts of 15023 and 15033, in their order on the wire.
struct SCounts {
    int32_t box = 0;
    int32_t present = 0;
    int32_t gift = 0;
    int32_t craft = 0;
};

// A line of the give list (15005).
struct SGiveRecord {
    std::string first;  // the giver (255-byte field)
    std::string second; // the receiver (257-byte field)
    int32_t kind = 0;
};
constexpr size_t kGiveFirstField = 255, kGiveSecondField = 257;

// A bracelet of the engrave and forge pages (15009 with result 0).
struct SBangleInfo {
    int32_t kind = 0;
    std::string text; // as received (260 bytes at most); the engrave page keeps 8 of them
    int32_t progress = 0;
    int32_t reward0Drawn = 0;
    int32_t reward1Drawn = 0;
    int32_t secondReward = 0;
};
constexpr size_t kTextField = 260;

// A price-list entry (15027, 15029).
struct SPriceEntry {
    int32_t item = 0;
    int32_t priceKind = 0;
    int32_t price = 0;
};

// A bracelet of a show list (15013, 15035 with result 0); kind 0: nothing at that index.
struct SShowInfo {
    int32_t list = 0;
    int32_t kind = 0;
    std::string text;
    std::string second;
};

// Requests, each sent at once with flag 1 through the instance manager's network client.
void SendEmpty(uint16_t id);                                          // 15004, 15022, 15026, 15028, 15030
void SendInts(uint16_t id, std::initializer_list<int32_t> values);    // the requests of ints only
void SendPresent(int32_t index, const std::string& recipient);        // 15006
void SendEngrave(int32_t index, const std::string& text);             // 15014
void SendOther(uint16_t id, const std::string& name);                 // 15032, 15036
void SendOtherBangle(const std::string& name, int32_t list, int32_t index); // 15034

// The notice text of a result code of a reply (15001, 15003, 15007, 15015, 15017, 15019, 15021,
// 15025); `wearing` picks "装备成功" or "卸载成功" for result 0 of 15019 and 15021. Null: no text.
const char* ResultText(uint16_t replyId, int32_t result, bool wearing = true);

// Replies. Each reads the result first; `result` is -1 when the body has none. A reader returns
// false when the body ended early or a count was out of bounds (logged).
bool ReadResult(CMsg& msg, int32_t& result, const char* function);
bool ReadCounts(CMsg& msg, int32_t& result, SCounts& counts);                       // 15023, 15033
bool ReadGiveList(CMsg& msg, std::vector<SGiveRecord>& records);                    // 15005 (appends)
bool ReadBangleInfo(CMsg& msg, int32_t& result, SBangleInfo& info);                 // 15009
bool ReadBoxList(CMsg& msg, int32_t& result, std::vector<int32_t>& boxes);          // 15011
bool ReadShowInfo(CMsg& msg, int32_t& result, SShowInfo& info);                     // 15013, 15035
bool ReadPriceList(CMsg& msg, int32_t& result, std::vector<SPriceEntry>& entries);  // 15027, 15029

void Log(const char* function, const std::string& text);

} // namespace bangle
