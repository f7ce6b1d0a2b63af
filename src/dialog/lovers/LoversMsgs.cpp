/*
 * Builds the relationship requests and turns the answers into SAnswer values. The Read functions
 * show nothing themselves: they choose a text and set flags, which ShowAndRefresh then carries
 * out. Apply and break-up are built into a message the dialog holds and leave through
 * SendConfirmed; the other requests are built and sent in one call. An answer that ends early is
 * logged and comes back with read false and no text. No state is kept here between calls.
 */
#include "dialog/lovers/LoversMsgs.h"

#include <string>

#include "data/DataNet.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"

namespace lovers {

namespace {
constexpr const char* kSource = ".\\dialog\\lovers\\LoversMsgs";

// One row of a result table; TextOf searches the rows by result, so gaps in the numbers are fine.
struct SText {
    int32_t result;
    const char* text;
};

// 6501 of lovers, the same in both dialogs.
constexpr SText kLoversApply[] = {
    {0, "您的情侣申请已发送,请耐心等待回复"},
    {-1, "昵称或誓言过长"},
    {-2, "同性别不能成为情侣"},
    {-3, "自己等级不够"},
    {-4, "您的还没有情侣戒指"},
    {-5, "自己不在频道里。"},
    {-6, "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得"},
    {-7, "您已经有一个合法伴侣了"},
    {-8, "自己在游戏房间里"},
    {-13, "对方等级不够"},
    {-14, "对方没有您所指定的情侣戒指，不能申请情侣"},
    {-15, "情侣双方需同时在线且处于同一频道中"},
    {-16, "对方没足够魅力值"},
    {-17, "对方不是单身的"},
    {-18, "对方正处于游戏房间中，无法对其发出申请"},
};

// 6501 of close friends as the close-friend dialog shows it.
constexpr SText kFriendApply[] = {
    {0, "您的密友申请已发送,请耐心等待回复"},
    {-1, "同样为昵称或信件内容错误"},
    {-2, "同性别不能成为密友"},
    {-3, "等级不够 要大于10级"},
    {-4, "一方没有女女结婚卡"},
    {-5, "自己不在频道里。"},
    {-6, "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得"},
    {-7, "已结婚或有女女"},
    {-8, "对方在房间里 可能是防止游戏的时候发吧"},
    {-13, "对方等级不够"},
    {-14, "没有密友卡"},
    {-15, "对方不在线"},
    {-16, "对方没足够魅力值"},
    {-17, "对方不是单身的"},
    {-18, "对方正处于游戏房间中，无法对其发出申请"},
    {-19, "双方性别不一致 或非女女"},
};
// The results of a close friends' 6501 that the lovers dialog shows with their texts.
constexpr int32_t kFriendApplyInLovers[] = {0, -1, -3, -4, -7, -8, -15, -19};

constexpr SText kLoversRingChange[] = {
    {0, "更换戒指申请成功，请等待配偶回复"},
    {-1, "您没有情侣,不能更换戒指"},
    {-2, "您没有新戒指"},
    {-3, "情侣双方需同时在线且处于同一频道中"},
    {-4, "对方正处于游戏房间中，无法对其发出申请"},
    {-5, "对方没有您所指定的情侣戒指，不能更换"},
};

// Result 1 has no row, because ReadFriendRingChangeAnswer treats it as the partner's request
// before it looks here.
constexpr SText kFriendRingChange[] = {
    {0, "更换戒指申请成功，请等待密友回复"},
    {-1, "您没有密友,不能更换戒指"},
    {-2, "您没有新戒指"},
    {-3, "密友双方需同时在线且处于同一频道中"},
    {-4, "对方正处于游戏房间中，无法对其发出申请"},
    {-5, "对方没有您所指定的密友戒指，不能更换。"},
};

// Null means the table has no such result. The caller decides what follows: no notice at all, or
// kUnknownError.
template <size_t N>
const char* TextOf(const SText (&table)[N], int32_t result)
{
    for (const SText& t : table)
        if (t.result == result)
            return t.text;
    return nullptr;
}

void Send(const CMsg& msg, int flag)
{
    DataNetSend(msg, flag);
}

// Reads the kind byte and the result of 6501 and 6503.
bool ReadKindAndResult(CMsg& msg, SAnswer& a, const char* function)
{
    // The message carries the kind in one byte while SAnswer holds an int32_t, so it is read apart
    // and widened. After a short answer a.kind stays -1.
    uint8_t kind = 0;
    msg.Read(kind).Read(a.result);
    if (msg.HasError()) {
        DataLogWarning(kSource, function, "the answer ends before its kind and result");
        return false;
    }
    a.kind = kind;
    a.read = true;
    return true;
}
} // namespace

void BuildApply(CMsg& held, const std::string& partner, const std::string& vow, uint8_t ring, int32_t kind)
{
    held.Reset();
    held.ID(kMsgApply) << partner << vow;
    // The argument types set the field widths: the kind leaves as an int32_t here, though the
    // answer returns it as one byte.
    held.Write(ring).Write(kind);
}

void BuildBreakUp(CMsg& held)
{
    held.Reset();
    held.ID(kMsgBreakUp) << "";
}

void SendLoversRingChange(uint8_t ring)
{
    CMsg msg(kMsgChangeRing);
    msg.Write(ring) << "";
    msg.Write(int32_t(0));
    Send(msg, 0);
}

void SendFriendRingChange(uint8_t ring, const std::string& itemName)
{
    CMsg msg(kMsgChangeRing);
    msg.Write(ring) << itemName;
    // One byte here, where the lovers' form ends in an int32_t; keep the cast.
    msg.Write(uint8_t(1));
    Send(msg, 0);
}

void SendRingRequestAnswer(int answer, uint8_t ring, uint8_t kind)
{
    constexpr int kYes = 3, kNo = 4;
    CMsg msg(kMsgRingRequestAnswer);
    if (answer == kYes || answer == kNo)
        msg.Write(uint8_t(answer == kYes ? 1 : 0)).Write(ring).Write(kind);
    Send(msg, 1);
}

void SendEmpty(uint16_t id)
{
    Send(CMsg(id), 0);
}

void SendBagRefresh()
{
    Send(CMsg(kMsgBagItems).Write(int32_t(0)), 0);
}

void SendConfirmed(const CMsg& held)
{
    Send(held, 1);
}

// The same result can show differently by reader. Close friends' result -2 has its own text in the
// close-friend dialog, but is not listed in kFriendApplyInLovers and so shows the unknown error in
// the lovers dialog. A result without a row, such as -9, shows nothing in the close-friend dialog.
SAnswer ReadApplyAnswer(CMsg& msg, EReader reader)
{
    SAnswer a;
    // Set before the read, so that even an answer cut short still brings the refresh.
    a.refreshPlayer = true; // whatever the answer says
    if (!ReadKindAndResult(msg, a, "ReadApplyAnswer"))
        return a;
    if (a.kind == RELATION_LOVERS) {
        a.text = TextOf(kLoversApply, a.result);
        if (!a.text)
            a.text = kUnknownError;
    } else if (a.kind == RELATION_CLOSE_FRIENDS) {
        a.text = TextOf(kFriendApply, a.result);
        if (reader == READER_LOVERS) {
            bool known = false;
            for (int32_t r : kFriendApplyInLovers)
                known = known || r == a.result;
            if (!known)
                a.text = kUnknownError;
        }
    } else {
        // Another kind gets no text and no return to the main screen, only the refresh.
        return a;
    }
    a.backToMain = a.result == 0;
    return a;
}

SAnswer ReadBreakUpAnswer(CMsg& msg)
{
    SAnswer a;
    if (!ReadKindAndResult(msg, a, "ReadBreakUpAnswer"))
        return a;
    // Set after the read, unlike in ReadApplyAnswer, so a short answer refreshes nothing.
    a.refreshPlayer = true;
    if (a.kind == RELATION_LOVERS) {
        a.text = a.result == 0    ? "您的解除情侣申请已递交，解除情侣成功。"
                 : a.result == -1 ? "解除情侣必须拥有忘情水,请去商城购买"
                 : a.result == -2 ? "您没有情侣,不能解除情侣"
                                  : nullptr;
    } else if (a.kind == RELATION_CLOSE_FRIENDS) {
        a.text = a.result == 0    ? "您的解除密友申请已递交，解除情侣成功"
                 : a.result == -1 ? "没有忘情水"
                 : a.result == -2 ? "没结婚或密友"
                                  : nullptr;
    }
    // The text test limits the bag refresh to the two known kinds; result 0 of another kind
    // refreshes only the player. A result such as -3 has no text and leaves the bag alone too.
    a.refreshBag = a.text && a.result == 0;
    return a;
}

// This answer starts with the result; there is no kind byte before it as in 6501 and 6503.
SAnswer ReadLoversRingChangeAnswer(CMsg& msg)
{
    SAnswer a;
    msg.Read(a.result);
    if (msg.HasError()) {
        DataLogWarning(kSource, "ReadLoversRingChangeAnswer", "the answer ends before its result");
        return a;
    }
    a.read = true;
    a.text = TextOf(kLoversRingChange, a.result);
    if (!a.text)
        a.text = kUnknownError;
    a.backToMain = a.result == 0;
    return a;
}

SAnswer ReadFriendRingChangeAnswer(CMsg& msg)
{
    SAnswer a;
    msg.Read(a.result);
    if (msg.HasError()) {
        DataLogWarning(kSource, "ReadFriendRingChangeAnswer", "the answer ends before its result");
        return a;
    }
    // Here 1 is the partner asking, not an answer: kind and ring follow, in that order. The text
    // stays null, since the dialog words the question itself.
    if (a.result == 1) {
        msg.Read(a.requestKind).Read(a.requestRing);
        if (msg.HasError()) {
            DataLogWarning(kSource, "ReadFriendRingChangeAnswer", "a ring-change request without its kind and ring is dropped");
            return a;
        }
        a.read = true;
        a.partnerRequest = true;
        return a;
    }
    a.read = true;
    a.text = TextOf(kFriendRingChange, a.result);
    if (!a.text)
        a.text = kUnknownError;
    a.backToMain = a.result == 0;
    return a;
}

SAnswer ReadLoversNotice(CMsg& msg)
{
    SAnswer a;
    uint8_t subKind = 0;
    msg.Read(subKind);
    if (msg.HasError()) {
        DataLogWarning(kSource, "ReadLoversNotice", "the notice ends before its sub-kind");
        return a;
    }
    a.read = true;
    a.result = subKind;
    // The fields behind the sub-kind are the game states'; the dialog drops them.
    if (subKind > 3)
        a.text = kUnknownError;
    return a;
}

void Ask(int kind, const std::string& text, std::weak_ptr<bool> alive, std::function<void(int)> onAnswer)
{
    // OnNoticeResult is not told which notice it belongs to, so it follows directly after the one
    // it is meant for.
    lobbyui::Notice(kind, text);
    lobbyui::OnNoticeResult([alive = std::move(alive), onAnswer = std::move(onAnswer)](int answer) {
        // The lock fails once the dialog's flag is destroyed; a flag set to false or an empty
        // callback also drops the answer.
        if (auto live = alive.lock(); live && *live && onAnswer)
            onAnswer(answer);
    });
}

// The three steps are independent, so an SAnswer left at its defaults does nothing.
void ShowAndRefresh(const SAnswer& answer)
{
    if (answer.text)
        lobbyui::Notice(1, answer.text);
    if (answer.refreshBag)
        SendBagRefresh();
    if (answer.refreshPlayer)
        SendEmpty(kMsgPlayerRefresh);
}

} // namespace lovers
