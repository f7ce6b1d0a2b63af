#pragma once
// The relationship messages of the wedding dialogs: two players become lovers (a pair of
// lovers' rings) or close friends, part again, or change their ring. The requests are built
// here, and the answers read into what the dialog that reads them shows: each dialog has its own
// texts for some answers (`EReader`). The lovers and the close-friend dialogs send and show
// them; the mail dialog and the game states answer a partner's requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CMsg;

namespace lovers {

// The kind of relationship a request or answer is about.
enum ERelationKind : int32_t { RELATION_LOVERS = 0, RELATION_CLOSE_FRIENDS = 1 };
// Which dialog reads an answer.
enum EReader { READER_LOVERS, READER_CLOSE_FRIEND };

enum : uint16_t {
    kMsgApply = 6500,
    kMsgBreakUp = 6502,
    kMsgChangeRing = 6506,
    kMsgLoversNotice = 6513,
    kMsgPlayerRefresh = 2000,
    kMsgFriendNames = 2031,
    kMsgBagItems = 7000,
    kMsgBagExtras = 7017,
    kMsgRingRequestAnswer = 6510,
    kMsgFriendPage = 6514,
    kMsgFriendPageAck = 6515,
    kMsgBadgeInfo = 6516,
    kMsgBadgeInfoAck = 6517,
    kMsgBadge = 14002,
    kMsgBadgeAck = 14003,
};

constexpr const char* kUnknownError = "未知错误。";

// 6500 {partner, vow, ring, kind} into the held message (emptied first): the held message is
// built anew on every attempt and sent only once the player confirms.
void BuildApply(CMsg& held, const std::string& partner, const std::string& vow, uint8_t ring, int32_t kind);
// 6502 {""}: the break-up carries an empty text whoever the partner is.
void BuildBreakUp(CMsg& held);
// The lovers' ring change 6506 {ring, "", i32 0}, sent with flag 0.
void SendLoversRingChange(uint8_t ring);
// The close friends' ring change 6506 {ring, the ring item's name, u8 1}, sent with flag 0.
void SendFriendRingChange(uint8_t ring, const std::string& itemName);
// The answer to the partner's ring-change request, 6510 with flag 1: Yes (3) {1, ring, kind},
// No (4) {0, ring, kind}, any other answer the id alone.
void SendRingRequestAnswer(int answer, uint8_t ring, uint8_t kind);
// A request without a body (2000, 2031, 7017), sent with flag 0.
void SendEmpty(uint16_t id);
// The bag's refresh 7000 {i32 0}, sent with flag 0.
void SendBagRefresh();
// Sends with flag 1 (the confirmed requests).
void SendConfirmed(const CMsg& held);

// What an answer asks of the dialog that read it.
struct SAnswer {
    bool read = false;          // the answer held its kind and result
    int32_t kind = -1;
    int32_t result = 0;
    const char* text = nullptr; // the notice to show; null for none
    bool backToMain = false;    // the dialog returns to its main screen
    bool refreshBag = false;    // 7000 goes out (before 2000)
    bool refreshPlayer = false; // 2000 goes out
    bool partnerRequest = false; // 6507 result 1 in the close-friend dialog: the partner asks
    uint8_t requestKind = 0, requestRing = 0;
};

// 6501: the application's answer; 2000 follows whatever it says.
SAnswer ReadApplyAnswer(CMsg& msg, EReader reader);
// 6503: the break-up's answer; 7000 after a success, then 2000 always. An answer shorter than
// its result changes nothing (logged).
SAnswer ReadBreakUpAnswer(CMsg& msg);
// 6507 as the lovers dialog reads it: the ring change's answer. An answer shorter than its
// result changes nothing (logged).
SAnswer ReadLoversRingChangeAnswer(CMsg& msg);
// 6507 as the close-friend dialog reads it: its own texts, and result 1 the partner's
// ring-change request (kind and ring follow; without them nothing happens, logged).
SAnswer ReadFriendRingChangeAnswer(CMsg& msg);
// 6513 as the lovers dialog reads it: the fields are dropped; a sub-kind above 3 is an unknown
// error.
SAnswer ReadLoversNotice(CMsg& msg);

// Shows a question of `kind` (3 OK and Cancel, 6 Yes and No) whose answer reaches `onAnswer`
// only while `alive` holds true: the question outlives its dialog when the hall deletes the
// dialog first.
void Ask(int kind, const std::string& text, std::weak_ptr<bool> alive, std::function<void(int)> onAnswer);

// Carries out an answer: its notice (kind 1), then the refreshes it asks for, in order.
void ShowAndRefresh(const SAnswer& answer);

} // namespace lovers
