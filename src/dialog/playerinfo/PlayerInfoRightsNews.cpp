// The servant game as the card's page and the rights game dialog both read it: the news lines,
// countdown text, prices and questions, the purchase notices and the readers of the state, the
// data and one news entry.
#include <cstdio>

#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInfoRights.h"
#include "net/Msg.h"
#include "system/base/RuntimeRand.h"

namespace {

#include "dialog/playerinfo/PlayerInfoRightsNews.inc"

// Limits count bytes, not characters. The larger one applies only to the first string of the
// player's own news of type 10.
constexpr size_t kNameMax = 64, kTextMax = 256; // bytes of a name and of a server text kept

// The format with each "%s" replaced in turn by the next name (the names are never formats).
std::string Fill(const char* format, const std::string& a, const std::string& b)
{
    // With "%s robbed %s", "A" and "B" the loop gives "A robbed B". A third "%s" would take b
    // again, and a format without "%s" comes back unchanged.
    const std::string text = format;
    std::string out;
    out.reserve(text.size() + a.size() + b.size());
    const std::string* names[2] = {&a, &b};
    size_t from = 0;
    for (int next = 0;; ++next) {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        out.append(text, from, at - from).append(*names[next < 2 ? next : 1]);
        // The search resumes in the format after the placeholder, so a name that itself contains
        // "%s" is copied as it is and not filled again.
        from = at + 2;
    }
    return out.append(text, from, std::string::npos);
}

std::string Cut(const std::string& text, size_t limit)
{
    // GBK mixes one-byte and two-byte characters, so the cut point is asked of GbkCutLength rather
    // than taken straight from limit.
    return text.substr(0, GbkCutLength(text.c_str(), text.size(), limit));
}

} // namespace

std::string RightsNewsLine(const SRightsNews& entry)
{
    // The type indexes kOwnNews directly, so this range test must come before the lookups. Types
    // outside 1..50 give an empty line.
    const uint32_t type = entry.type;
    if (type < 1 || type > 50)
        return "";
    // The pranks done to the player name the master twice.
    if (type >= 31)
        return Fill(kOwnNews[type], entry.first, entry.first);
    // A rescue of an attendant names the rescuer (the second name) first.
    if (type == 4)
        return Fill(kOwnNews[type], entry.second, entry.first);
    return Fill(kOwnNews[type], entry.first, entry.second);
}

std::string RightsFriendNewsLine(const SRightsNews& entry)
{
    // Friend news has its own table and numbering: type 4 here puts the first name first, unlike
    // in RightsNewsLine.
    if (entry.type < 1 || entry.type > 9)
        return "";
    return Fill(kFriendNews[entry.type], entry.first, entry.second);
}

std::string RightsCountdownText(uint32_t seconds)
{
    // Rounded up to the next whole second before it is split, so that the seconds stay 0..59.
    const uint64_t s = uint64_t(seconds) + 1;
    char text[32];
    std::snprintf(text, sizeof(text), "%02llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
                  static_cast<unsigned long long>(s % 3600 / 60), static_cast<unsigned long long>(s % 60));
    return text;
}

std::string RightsName(const std::string& name)
{
    return Cut(name, kNameMax);
}

int RightsPrice(uint32_t bought)
{
    // Indexed by the purchases already made: the first costs 5000, the fourth 30000, and the fifth
    // and later ones stay at 50000.
    static const int kPrices[5] = {5000, 10000, 20000, 30000, 50000};
    return kPrices[bought < 4 ? bought : 4];
}

bool ReadRightsNews(CMsg* msg, bool friends, SRightsNews& entry, size_t nameMax)
{
    // Clearing first leaves second empty for the types that carry one string. On a false return
    // the entry may be partly filled and uncut, so callers must drop it.
    entry = {};
    msg->Read(entry.type);
    msg->ReadString(entry.first);
    // The body's layout depends on the type, so it must be read before this choice. Friend entries
    // up to type 9 carry two names; of the own entries only type 4, the rescue, does.
    if (friends ? entry.type <= 9 : entry.type == 4)
        msg->ReadString(entry.second);
    if (msg->HasError())
        return false;
    // A nameMax of 0 selects the default limits; another value overrides both, even the longer one
    // for the own type 10.
    const size_t limit = nameMax ? nameMax : !friends && entry.type == 10 ? kTextMax : kNameMax;
    entry.first = Cut(entry.first, limit);
    entry.second = Cut(entry.second, nameMax ? nameMax : kNameMax);
    return true;
}

uint32_t RightsRandomKind(uint32_t base, uint32_t nowSeconds)
{
    // Reseeding on each call ties the draw to nowSeconds, so repeated calls within one second with
    // the same base are not independent. It also resets the sequence for other users of the same
    // generator.
    RuntimeSrand(nowSeconds);
    return base + uint32_t(RuntimeRand() % 10);
}

std::string RightsOwnedText(uint32_t count)
{
    char text[64];
    std::snprintf(text, sizeof(text), "拥有此道具%u个", count);
    return text;
}

std::string RightsBuyQuestion(bool rescue, uint32_t bought)
{
    char text[160];
    // bought counts the purchases already made today, so the question names the next one: with
    // bought = 2 it says the third purchase and 20000.
    std::snprintf(text, sizeof(text),
                  rescue ? "这是你今天第%u次购买解救次数，是否花费%dG币购买一次" : "这是你今天第%u次购买迷惑次数，是否花费%dG币购买一次",
                  bought + 1, RightsPrice(bought));
    return text;
}

const char* RightsBuyRefusal(int32_t result)
{
    struct SError {
        int32_t result;
        const char* text;
    };
    static const SError kErrors[] = {
        {-39, "当前已经是VIP了,不能购买该卡"}, {-38, "该变身卡只能男生买"},       {-37, "该变身卡只能女生买"},
        {-36, "任务卡对应的任务已接受或已完成"}, {-35, "魅力等级不足不能买任务卡"}, {-34, "数据库错误"},
        {-33, "魅力等级不足"},                 {-32, "有低级别的徽章未领"},       {-31, "徽章已领过"},
        {-30, "魅力任务未完成"},               {-14, "道具个数达到上限，不能再购买"}, {-13, "已经有这样的物品"},
        {-8, "不能购买异性服装 请检查"},        {-5, "未知错误"},                 {-4, "空间不足 请检查"},
        {-3, "G币/M币/积分不足 请检查"},        {-2, "密码错误 请检查"},           {-1, "商品信息错误,请检查"},
    };
    // Codes not listed, such as 0 or -6, end in nullptr, so the caller must test the result before
    // showing it. The texts are static and must not be freed.
    for (const SError& e : kErrors)
        if (e.result == result)
            return e.text;
    return nullptr;
}

bool ReadRightsState(CMsg* msg, uint32_t (&values)[SRightsGame::kStateValues])
{
    // The values are overwritten as they are read, so after a false return the array may be partly
    // new. Callers that must keep the old state should read into a copy.
    for (uint32_t& v : values)
        msg->Read(v);
    if (!msg->HasError())
        return true;
    pinfo_ui::LogWarning("ReadRightsState", "servant game state ends early; dropped");
    return false;
}

bool ReadRightsData(CMsg* msg, int standing, SRightsData& data, bool withHeartScore, size_t nameMax)
{
    uint32_t count = 0;
    // The count is in the body whatever the standing is, so it is read here even when no list
    // follows. The fields after it would otherwise be misread.
    msg->Read(data.interactions).Read(data.capacity).Read(count);
    if (msg->HasError())
        return false;
    if (standing == SRightsGame::kMaster) {
        // An attendant takes at least a name length and his seconds.
        const uint32_t fits = uint32_t(msg->GetRemaining() / 6);
        // With 20 bytes left at most 3 attendants fit, so a count of 1000 becomes 3. The loop
        // below adds an entry even when a read fails, so an unchecked count could fill memory.
        if (count > fits) {
            pinfo_ui::LogWarning("ReadRightsData",
                                 "attendant count " + std::to_string(count) + " larger than the body; " + std::to_string(fits) + " read");
            count = fits;
        }
        for (uint32_t i = 0; i < count; ++i) {
            std::string name;
            uint32_t left = 0;
            msg->ReadString(name);
            msg->Read(left);
            // The two lists grow together and share their index. They are appended to, not
            // cleared, so data should come in with empty lists.
            data.attendants.push_back(Cut(name, nameMax));
            data.attendantSeconds.push_back(left);
        }
    } else if (standing == SRightsGame::kAttendant) {
        msg->ReadString(data.master);
        data.master = Cut(data.master, nameMax);
        msg->Read(data.masterSeconds);
        if (data.masterSeconds > 152419)
            data.masterSeconds -= 60;
    }
    msg->Read(data.counter);
    // The heart score is the last field and is read only when the caller says that this message
    // carries it. Reading it from a shorter body would make the whole answer fail.
    if (withHeartScore)
        msg->Read(data.heartScore);
    return !msg->HasError();
}

void RightsReportAttendantGone(SRightsGame& game, size_t index, const std::function<void(const CMsg&)>& send)
{
    // The mark replaces the 0 that RightsCountdownCheck looks for, so the next check does not
    // report the same attendant again. The index must be valid in both lists.
    game.attendantSeconds[index] = SRightsGame::kMarkedGone;
    CMsg gone(rights_msg::kAttendantGone);
    gone << game.attendants[index];
    send(gone);
}

std::string RightsCountdownCheck(SRightsGame& game, const std::function<void(const CMsg&)>& send)
{
    // A master's pass only sends reports and returns no text; an attendant gets his own countdown
    // to show.
    switch (game.Standing()) {
    case SRightsGame::kMaster:
        // An attendant whose time ran out is reported once.
        for (size_t i = 0; i < game.attendants.size() && i < game.attendantSeconds.size(); ++i)
            if (game.attendantSeconds[i] == 0)
                RightsReportAttendantGone(game, i, send);
        return "";
    case SRightsGame::kAttendant:
        // Time running out is handled once: the mark is set, the message sent and the text
        // emptied. Later calls find the mark and return an empty text, so the marker is never
        // formatted as a time.
        if (game.masterSeconds == 0) {
            game.masterSeconds = SRightsGame::kMarkedGone;
            send(CMsg(rights_msg::kMasterGone));
            return "";
        }
        return game.masterSeconds == SRightsGame::kMarkedGone ? "" : RightsCountdownText(game.masterSeconds);
    default: return "";
    }
}

void OnVoucherExchangeAck(CMsg* msg)
{
    int32_t result = 0;
    if (!pinfo_ui::ReadResult(msg, result, "OnVoucherExchangeAck"))
        return;
    // Results other than 0, 1 and 2 pass without a notice.
    switch (result) {
    case 0: pinfo_ui::NoticeBox(1, "代金券已发送到你的邮箱，请查收"); break;
    case 1: pinfo_ui::NoticeBox(1, "你的兑换卷点数不够"); break;
    case 2: pinfo_ui::NoticeBox(1, "请先使用道具包中的代金券"); break;
    default: break;
    }
}
