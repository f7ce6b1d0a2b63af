/*
 * Turns script text into steps, rules, counters and a default timeout on a CTestPeer. A line is
 * split into words and its first word decides how the rest is read; fields are encoded into a
 * CMsg, whose body bytes are then kept. Values known only while the peer runs get four zero bytes
 * and a record of their position. Results reach the peer as soon as their line is read, so a
 * counter must be declared above the rules that use it. Errors travel up as text and gain their
 * line number in LoadPeerScript.
 */
#include "support/net/PeerScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iconv.h>
#include <sstream>
#include <vector>

#include "net/Msg.h"
#include "support/net/TestPeer.h"

namespace {

// Splits a line into words; a word in double quotes keeps its blanks (\" and \\ escape).
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        // A # starts a comment only where a word would begin; inside a word it is an ordinary
        // character.
        if (i >= line.size() || line[i] == '#')
            break;
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t' && line[i] != '\r'))) {
            const char c = line[i++];
            if (c == '"') {
                // The quotes stay in the word, so that ParseField can tell a quoted text from a
                // bare one. A quote may open in the middle of a word, as in str:"a b", which stays
                // one word.
                quoted = !quoted;
                word += c;
            } else if (quoted && c == '\\' && i < line.size()) {
                // Takes the next character as it is, so an escaped quote does not end the text.
                // Outside quotes a backslash has no special meaning.
                word += line[i++];
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        words.push_back(word);
    }
    return true;
}

// Accepts the text only if all of it is a number within lo to hi. Base 0 reads 0x10 as 16 and also
// 010 as octal 8. errno is cleared first because strtoll sets it on overflow but never resets it.
// On failure `out` may already have changed.
bool ParseNumber(const std::string& text, long long lo, long long hi, long long& out) {
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 0);
    return errno == 0 && end && *end == '\0' && out >= lo && out <= hi;
}

bool Utf8ToGbk(const std::string& in, std::string& out) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // Room enough for any input: a character takes at least one byte in UTF-8 and at most two in
    // GBK.
    out.assign(in.size() * 2 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return false;
    // dstLeft is what iconv did not use. A three-byte character gets a buffer of 10, leaves 8 and
    // so ends as 2 bytes.
    out.resize(out.size() - dstLeft);
    return true;
}

// Appends to `out` without clearing it, so several words can build one byte string. Empty text
// succeeds and adds nothing; on a bad digit the pairs before it stay in `out`.
bool ParseHex(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2)
        return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return false;
        out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return true;
}

// One term of a gathered field: "ID@OFFSET:KIND", then optionally "=VALUE" (the term counts the
// messages whose number is VALUE) and "*FACTOR" (KIND u8 to i32).
bool ParseGatherTerm(const std::string& text, SPeerGathered::STerm& term) {
    // In "3011@4:u16=7*-2" the marks stand at 4, 6, 10 and 12, which gives id 3011, offset 4, kind
    // u16, value 7 and factor -2. The value must come before the factor, so "*-2=7" is refused.
    const size_t at = text.find('@'), colon = text.find(':'), star = text.find('*'), eq = text.find('=');
    if (at == std::string::npos || colon == std::string::npos || colon < at ||
        (eq != std::string::npos && (eq < colon || (star != std::string::npos && eq > star))))
        return false;
    long long id = 0, offset = 0, factor = 1, equals = 0;
    if (!ParseNumber(text.substr(0, at), 0, 0xFFFF, id) ||
        !ParseNumber(text.substr(at + 1, colon - at - 1), 0, 0xFFFFFF, offset))
        return false;
    // npos is the largest size_t, so min picks whichever mark is present and stays npos when
    // neither is; the kind then runs to the end of the text.
    const size_t kindEnd = std::min(eq, star);
    const std::string kind = text.substr(colon + 1, kindEnd == std::string::npos ? std::string::npos : kindEnd - colon - 1);
    if (star != std::string::npos && !ParseNumber(text.substr(star + 1), -1000000, 1000000, factor))
        return false;
    // The range spans the lowest i32 to the highest u32, so one check serves signed and unsigned
    // kinds.
    if (eq != std::string::npos &&
        !ParseNumber(text.substr(eq + 1, star == std::string::npos ? std::string::npos : star - eq - 1),
                     -0x80000000ll, 0xFFFFFFFFll, equals))
        return false;
    static const struct { const char* name; int width; bool isSigned; } kinds[] = {
        {"u8", 1, false}, {"i8", 1, true}, {"u16", 2, false}, {"i16", 2, true}, {"u32", 4, false}, {"i32", 4, true},
    };
    for (const auto& k : kinds)
        if (kind == k.name) {
            // Without "*" the factor stays 1. The flag before `equals` records whether a value was
            // given, since 0 is itself a value a term can ask for.
            term = {static_cast<uint16_t>(id), static_cast<size_t>(offset), k.width, k.isSigned, factor,
                    eq != std::string::npos, equals};
            return true;
        }
    return false;
}

// Appends one field ("u16:215", "str:\"text\"", "hex:0a0b") to `msg`. A "gametime:+N" field
// takes four bytes that the peer fills as it sends; where it stands goes to `times` (null: the
// field is refused, as in what the peer expects). "sum:TERM+TERM..." and "last:TERM" take four
// bytes that a rule's answer fills from what the client sent (`gathered`; null: refused).
bool ParseField(const std::string& word, CMsg& msg, std::string& error, std::vector<SPeerGameTime>* times = nullptr,
                std::vector<SPeerGathered>* gathered = nullptr, std::vector<SPeerCounterField>* counters = nullptr) {
    // Only the first colon splits, so date and sum values keep their own colons. A word with no
    // colon is all kind, with an empty value.
    const size_t colon = word.find(':');
    const std::string kind = word.substr(0, colon);
    const std::string value = colon == std::string::npos ? std::string() : word.substr(colon + 1);
    struct Int { const char* name; int size; long long lo, hi; };
    static const Int ints[] = {
        {"u8", 1, 0, 0xFF}, {"i8", 1, -0x80, 0x7F}, {"u16", 2, 0, 0xFFFF}, {"i16", 2, -0x8000, 0x7FFF},
        {"u32", 4, 0, 0xFFFFFFFFll}, {"i32", 4, -0x80000000ll, 0x7FFFFFFF},
    };
    for (const Int& t : ints) {
        if (kind != t.name)
            continue;
        long long v = 0;
        if (!ParseNumber(value, t.lo, t.hi, v)) {
            error = "bad " + kind + " value '" + value + "'";
            return false;
        }
        // The cast keeps the two's complement bits, and the low t.size bytes are written: i16:-2
        // becomes 0xFFFFFFFE and goes out as FE FF.
        const uint32_t bits = static_cast<uint32_t>(v);  // little-endian low bytes
        msg.WriteData(&bits, t.size);
        return true;
    }
    if (kind == "str" || kind == "txt") {
        // The length check rules out a single quote mark, which would pass as both the first and
        // the last character.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
            error = kind + " needs a quoted text";
            return false;
        }
        std::string gbk;
        if (!Utf8ToGbk(value.substr(1, value.size() - 2), gbk)) {
            error = "text has no GBK form";
            return false;
        }
        if (kind == "txt") { // the text's bytes alone: no length in front, no terminator
            msg.WriteData(gbk.data(), static_cast<int>(gbk.size()));
            return true;
        }
        // Measured after conversion, because the limit applies to the GBK bytes and not to the
        // script's UTF-8.
        if (gbk.size() > CMsg::kMaxStringSize) {
            error = "text longer than a string field holds";
            return false;
        }
        msg << gbk;
        return true;
    }
    if (kind == "date") {
        // "date:DAYS:HHMMSS": a string "YYYYMMDDHHMMSS" of the local day DAYS from the day the
        // script is read, at that clock time (a server's "today" that stays today).
        const size_t second = value.find(':');
        long long days = 0;
        // Exactly six digits must follow the second colon: in "-1:235959" that colon is at 2 and
        // the size is 9, so 2 + 7 fits.
        const bool clockDigits = second != std::string::npos && second + 7 == value.size() &&
                                 std::all_of(value.begin() + long(second) + 1, value.end(),
                                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!clockDigits || !ParseNumber(value.substr(0, second), -36500, 36500, days)) {
            error = "bad date '" + value + "' (DAYS:HHMMSS)";
            return false;
        }
        const std::time_t when = std::time(nullptr) + std::time_t(days) * 86400;
        std::tm day{};
        localtime_r(&when, &day);
        char text[32];
        std::snprintf(text, sizeof text, "%04d%02d%02d%s", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday,
                      value.substr(second + 1).c_str());
        msg << std::string(text);
        return true;
    }
    if (kind == "gametime") {
        long long offset = 0;
        if (!times) {
            error = "gametime is a field the peer sends, not one it expects";
            return false;
        }
        if (!ParseNumber(value, -0x80000000ll, 0x7FFFFFFF, offset)) {
            error = "bad gametime offset '" + value + "'";
            return false;
        }
        // The position is taken before the placeholder is written, so it names the first of the
        // four bytes: after a single u16 field it is 2.
        times->push_back({static_cast<size_t>(msg.GetBodySize()), static_cast<int32_t>(offset)});
        const uint32_t placeholder = 0;
        msg.WriteData(&placeholder, 4);
        return true;
    }
    if (kind == "sum" || kind == "last") {
        if (!gathered) {
            error = kind + " is a field of a rule's answer";
            return false;
        }
        SPeerGathered field;
        field.at = static_cast<size_t>(msg.GetBodySize());
        field.sum = kind == "sum";
        // Running while from <= size gives an empty value or a trailing "+" one last empty term,
        // which ParseGatherTerm refuses. Since "+" separates terms, a positive factor must be
        // written without a sign.
        for (size_t from = 0; from <= value.size();) {
            const size_t plus = std::min(value.find('+', from), value.size());
            SPeerGathered::STerm term;
            if (!ParseGatherTerm(value.substr(from, plus - from), term)) {
                error = "bad " + kind + " term '" + value.substr(from, plus - from) + "' (ID@OFFSET:KIND[=VALUE][*FACTOR])";
                return false;
            }
            field.terms.push_back(term);
            from = plus + 1;
        }
        // A sum may have any number of terms from one up, but "last" names a single place to read
        // from.
        if (!field.sum && field.terms.size() != 1) {
            error = "last takes one term";
            return false;
        }
        gathered->push_back(std::move(field));
        const uint32_t placeholder = 0;
        msg.WriteData(&placeholder, 4);
        return true;
    }
    if (kind == "counter") {
        if (!counters) {
            error = "counter is a field of a rule's answer";
            return false;
        }
        if (value.empty()) {
            error = "counter needs a name";
            return false;
        }
        // Only the name and position are kept here; ParseRule checks that the counter exists.
        counters->push_back({static_cast<size_t>(msg.GetBodySize()), value});
        const uint32_t placeholder = 0;
        msg.WriteData(&placeholder, 4);
        return true;
    }
    // Reached from a plain "send" or "expect" step, where it gives a clearer reason than an
    // unknown field. ParseFields handles the word itself before it gets here.
    if (word == "asked") {
        error = "asked is a field of a rule's answer";
        return false;
    }
    if (kind == "hex") {
        std::vector<uint8_t> bytes;
        if (!ParseHex(value, bytes)) {
            error = "bad hex bytes '" + value + "'";
            return false;
        }
        msg.WriteData(bytes.data(), static_cast<int>(bytes.size()));
        return true;
    }
    error = "unknown field '" + word + "'";
    return false;
}

// Fields from w[from] up to the next "send" (or the end) into `bytes`; returns the stop index.
// In a rule's answer (`asked` given) the last field may be "asked": the body of the message the
// rule answers, as it came.
bool ParseFields(const std::vector<std::string>& w, size_t from, uint16_t id, std::vector<uint8_t>& bytes,
                 size_t& stop, std::string& error, std::vector<SPeerGameTime>* times = nullptr,
                 std::vector<SPeerGathered>* gathered = nullptr, bool* asked = nullptr,
                 std::vector<SPeerCounterField>* counters = nullptr) {
    CMsg body(id);
    size_t i = from;
    // Also stops at "mode", which ends a rule's last message. The stop words are compared as whole
    // words, so str:"send" is still a field.
    for (; i < w.size() && w[i] != "send" && w[i] != "mode"; ++i) {
        if (w[i] == "asked") {
            if (!asked) {
                error = "asked is a field of a rule's answer";
                // The word adds no bytes to the body; it only sets the flag on the reply.
                return false;
            }
            *asked = true;
            continue;
        }
        // Nothing can be encoded after the copied body, since its length is not known while the
        // script is read.
        if (asked && *asked) {
            error = "asked must be the answer's last field";
            return false;
        }
        if (!ParseField(w[i], body, error, times, gathered, counters))
            return false;
    }
    // Only the body is copied, without the id, which the caller keeps separately.
    bytes.assign(body.GetBody(), body.GetBody() + body.GetBodySize());
    stop = i;
    return true;
}

// The message ids of a rule: one, or several separated by commas ("3011,2012").
bool ParseRuleIds(const std::string& word, std::vector<uint16_t>& ids) {
    // An empty part, as in "3011," or "3011,,2012", reaches ParseNumber as empty text and makes
    // the whole list fail.
    for (size_t from = 0; from <= word.size();) {
        const size_t comma = std::min(word.find(',', from), word.size());
        long long n = 0;
        if (!ParseNumber(word.substr(from, comma - from), 0, 0xFFFF, n))
            return false;
        ids.push_back(static_cast<uint16_t>(n));
        from = comma + 1;
    }
    return !ids.empty();
}

// "on ID [FIELDS...] send ID [FIELDS...] [send ...] [mode NAME] [sums-anew] [keeps-sums]", "on-first ..."
// (the same, for the first message of each name only), "ignore ID [FIELDS...] [mode NAME]
// [sums-anew]" and "log ..." (as ignore, but the message is logged); `inMode` comes from a leading "in NAME". A list of ids ("on 3011,2012 ...")
// makes one rule for each, in order.
bool ParseRule(std::vector<std::string> w, int line, CTestPeer& peer, std::string& error,
               const std::string& inMode = std::string()) {
    long long n = 0;
    // "takes NAME N", last on the line: the rule pays N from the player's counter NAME.
    std::string takesFrom;
    long long takes = 0;
    // The endings are taken off from the back of the line, which fixes their order: "sums-anew",
    // then "keeps-sums", then "takes NAME N". In another order a word would be left over and read
    // as a field or as part of the mode.
    if (w.size() > 4 && w[w.size() - 3] == "takes") {
        takesFrom = w[w.size() - 2];
        // Looks at the counters declared so far, so the "counter" line has to stand above this
        // rule.
        if (!peer.HasCounter(takesFrom)) {
            error = "takes from an unknown counter '" + takesFrom + "' (declare it with counter NAME START)";
            return false;
        }
        if (!ParseNumber(w.back(), 0, 0x7FFFFFFF, takes)) {
            error = "bad amount '" + w.back() + "' to take";
            return false;
        }
        // Cuts the three words off `w`, which is why the function takes its words by value.
        w.resize(w.size() - 3);
    }
    const bool keepsSums = w.size() > 2 && w.back() == "keeps-sums";
    if (keepsSums)
        w.pop_back();
    const bool gathersAnew = w.size() > 2 && w.back() == "sums-anew";
    if (gathersAnew)
        w.pop_back();
    std::vector<uint16_t> ids;
    if (w.size() < 2 || !ParseRuleIds(w[1], ids)) {
        error = w[0] + " needs a message id (0 to 65535)";
        return false;
    }
    SPeerRule rule;
    rule.line = line;
    rule.id = ids[0];
    rule.ignore = w[0] == "ignore" || w[0] == "log";
    rule.logged = w[0] == "log";
    rule.firstPerName = w[0] == "on-first";
    rule.inMode = inMode;
    rule.gathersAnew = gathersAnew;
    rule.keepsSums = keepsSums;
    rule.takesFrom = takesFrom;
    rule.takes = takes;
    size_t at = 0;
    // The fields before the first "send" are what the incoming body is compared with. No lists are
    // passed, so gametime, sum, last, counter and asked are refused here.
    if (!ParseFields(w, 2, rule.id, rule.prefix, at, error))
        return false;
    // ParseFields stopped at the first "send" or "mode", or at the end; a rule that ignores or
    // logs may only go on with a mode.
    if (rule.ignore && at != w.size() && w[at] != "mode") {
        error = w[0] + " sends nothing";
        return false;
    }
    while (at < w.size()) { // w[at] == "send" or "mode"
        if (w[at] == "mode") {
            // The optional endings are already gone, so "mode" and its name must be exactly the
            // last two words.
            if (at + 2 != w.size()) {
                error = "mode needs one name, last on the line";
                return false;
            }
            rule.setsMode = true;
            // "-" stands for the empty mode name, the one a rule without "in NAME" carries in
            // inMode.
            rule.newMode = w[at + 1] == "-" ? std::string() : w[at + 1];
            break;
        }
        if (at + 1 >= w.size() || !ParseNumber(w[at + 1], 0, 0xFFFF, n)) {
            error = "send needs a message id (0 to 65535)";
            return false;
        }
        SPeerRule::SReply reply;
        reply.id = static_cast<uint16_t>(n);
        // `at` is both the start and the result. That works because `from` is passed by value, so
        // storing the stop index cannot disturb the reading.
        if (!ParseFields(w, at + 2, reply.id, reply.bytes, at, error, &reply.gameTimes, &reply.gathered, &reply.asked,
                         &reply.counters))
            return false;
        // Checked while the script is read, so a misspelt name is reported with its line instead
        // of turning up during a session.
        for (const SPeerCounterField& f : reply.counters)
            if (!peer.HasCounter(f.name)) {
                error = "unknown counter '" + f.name + "' (declare it with counter NAME START)";
                return false;
            }
        rule.replies.push_back(std::move(reply));
    }
    if (!rule.ignore && rule.replies.empty()) {
        error = "on needs at least one send";
        return false;
    }
    // One rule is added per listed id, all with the same prefix and replies. Nothing is added
    // before this point, so a line with an error leaves no partial rule behind.
    for (const uint16_t id : ids) {
        rule.id = id;
        peer.AddRule(rule);
    }
    return true;
}

// Reads one line, whose words must not be empty. Steps fall through to AddStep at the end, while
// counters, timeouts and rules act on the peer directly and return early. `error` must come in
// empty, because some branches use it to see whether a reason was already given.
bool ParseLine(const std::vector<std::string>& w, int line, CTestPeer& peer, std::string& error) {
    const std::string& cmd = w[0];
    long long n = 0;
    // Reads an optional last word as milliseconds, up to one hour, and leaves -1 when it is
    // absent. It overwrites the shared `n`, so callers store their own number in the step first.
    auto optionalMs = [&](size_t at, int& ms) {
        ms = -1;
        if (w.size() <= at)
            return true;
        if (!ParseNumber(w[at], 0, 3600000, n)) {
            error = "bad time '" + w[at] + "'";
            return false;
        }
        ms = static_cast<int>(n);
        return w.size() == at + 1 || (error = "too many words", false);
    };
    // `count` includes the command word, so needCount(2) reports "takes 1 value(s)".
    auto needCount = [&](size_t count) {
        return w.size() == count || (error = cmd + " takes " + std::to_string(count - 1) + " value(s)", false);
    };
    SPeerStep step;
    step.line = line;
    if (cmd == "counter") {
        // "counter NAME START": a counter each player starts with at START.
        if (!needCount(3) || !ParseNumber(w[2], -0x80000000ll, 0x7FFFFFFF, n))
            return error.empty() ? (error = "bad counter start '" + w[2] + "'", false) : false;
        // Takes effect at once, so that rules on later lines find the name.
        peer.AddCounter(w[1], n);
        return true;
    }
    if (cmd == "timeout" || cmd == "wait") {
        // Either check can fail: needCount has then set its own message, and only an empty `error`
        // means that the number was bad.
        if (!needCount(2) || !ParseNumber(w[1], 0, 3600000, n))
            return error.empty() ? (error = "bad time '" + w[1] + "'", false) : false;
        // "timeout" changes the peer while the script is read and adds no step.
        if (cmd == "timeout") {
            peer.SetDefaultTimeout(static_cast<int>(n));
            return true;
        }
        step.kind = SPeerStep::kWait;
        // A wait keeps its milliseconds in `count`, not in timeoutMs.
        step.count = static_cast<int>(n);
    } else if (cmd == "accept" || cmd == "expect-close") {
        step.kind = cmd == "accept" ? SPeerStep::kAccept : SPeerStep::kExpectClosed;
        if (!optionalMs(1, step.timeoutMs))
            return false;
    } else if (cmd == "close" || cmd == "reset") {
        if (!needCount(1))
            return false;
        step.kind = cmd == "close" ? SPeerStep::kClose : SPeerStep::kReset;
    } else if (cmd == "until") {
        if (w.size() < 2 || !ParseNumber(w[1], 0, 0xFFFF, n)) {
            error = "until needs a message id (0 to 65535)";
            return false;
        }
        step.kind = SPeerStep::kUntil;
        // Stored before optionalMs runs, which would replace `n` with the time.
        step.id = static_cast<uint16_t>(n);
        if (!optionalMs(2, step.timeoutMs))
            return false;
    } else if (cmd == "flood") {
        // "flood COUNT ID FIELD...": COUNT copies of one message.
        long long id = 0;
        if (w.size() < 3 || !ParseNumber(w[1], 1, 100000000, n) || !ParseNumber(w[2], 0, 0xFFFF, id)) {
            error = "flood needs a message count and a message id";
            return false;
        }
        step.kind = SPeerStep::kFlood;
        step.count = static_cast<int>(n);
        step.id = static_cast<uint16_t>(id);
        size_t stop = 0;
        // No list for times is passed, so a flood cannot carry a gametime field.
        if (!ParseFields(w, 3, step.id, step.bytes, stop, error))
            return false;
        // ParseFields also stops at "send" or "mode"; words left over from there on are an error
        // here.
        if (stop != w.size()) {
            error = "flood sends one message";
            return false;
        }
    } else if (cmd == "echo") {
        if (w.size() < 2 || !ParseNumber(w[1], 1, 100000000, n)) {
            error = "echo needs a message count";
            return false;
        }
        step.kind = SPeerStep::kEcho;
        step.count = static_cast<int>(n);
        if (!optionalMs(2, step.timeoutMs))
            return false;
    } else if (cmd == "raw") {
        step.kind = SPeerStep::kSendRaw;
        // The words are joined, so "raw 0a 0b0c" sends the three bytes 0a 0b 0c. They are kept as
        // given, with no message id or CMsg around them.
        for (size_t i = 1; i < w.size(); ++i) {
            if (!ParseHex(w[i], step.bytes)) {
                error = "bad hex bytes '" + w[i] + "'";
                return false;
            }
        }
        if (step.bytes.empty()) {
            error = "raw needs bytes";
            return false;
        }
    } else if (cmd == "expect" || cmd == "send") {
        if (w.size() < 2 || !ParseNumber(w[1], 0, 0xFFFF, n)) {
            error = cmd + " needs a message id (0 to 65535)";
            return false;
        }
        step.kind = cmd == "expect" ? SPeerStep::kExpect : SPeerStep::kSend;
        step.id = static_cast<uint16_t>(n);
        // "*" counts only as the sole word after the id; beside other fields it goes to ParseField
        // and is refused as unknown.
        if (cmd == "expect" && w.size() == 3 && w[2] == "*") {
            step.anyBody = true;
        } else {
            CMsg body(step.id);
            size_t last = w.size();
            // A closing "..." marks the fields as the beginning of the body: "expect 3011 u16:5
            // ..." keeps the bytes 05 00 and sets `prefix`. In a "send" it is an unknown field.
            if (cmd == "expect" && last > 2 && w[last - 1] == "...") {
                step.prefix = true;
                --last;
            }
            // Only a message to be sent gets a list for gametime fields, as an expected body has
            // to be known beforehand.
            for (size_t i = 2; i < last; ++i)
                if (!ParseField(w[i], body, error, step.kind == SPeerStep::kSend ? &step.gameTimes : nullptr))
                    return false;
            step.bytes.assign(body.GetBody(), body.GetBody() + body.GetBodySize());
        }
    } else if (cmd == "on" || cmd == "on-first" || cmd == "ignore" || cmd == "log") {
        return ParseRule(w, line, peer, error);
    } else if (cmd == "in-room") {
        // "in-room N on ...": a rule of room N only.
        if (w.size() < 3 || !ParseNumber(w[1], 0, 255, n) || (w[2] != "on" && w[2] != "on-first" && w[2] != "ignore" && w[2] != "log")) {
            error = "in-room needs a room number (0 to 255) and a rule";
            return false;
        }
        const std::vector<std::string> rule(w.begin() + 2, w.end());
        const size_t before = peer.GetRuleCount();
        if (!ParseRule(rule, line, peer, error))
            return false;
        if (peer.GetRuleCount() > before)
            peer.SetLastRuleRoom(static_cast<int>(n));
        return true;
    } else if (cmd == "in") {
        // "-" is refused as a name because "mode -" uses it for the empty mode, so no rule could
        // ever match a mode called that.
        if (w.size() < 3 || w[1] == "-" || (w[2] != "on" && w[2] != "on-first" && w[2] != "ignore" && w[2] != "log")) {
            error = "in needs a mode name and a rule";
            return false;
        }
        return ParseRule(std::vector<std::string>(w.begin() + 2, w.end()), line, peer, error, w[1]);
    } else {
        error = "unknown step '" + cmd + "'";
        return false;
    }
    peer.AddStep(std::move(step));
    return true;
}

} // namespace

// Blank and comment lines give no words and are skipped, but still counted, so the reported number
// matches the text. Words and reason are fresh for each line, as SplitWords appends and ParseLine
// relies on an empty reason. What earlier lines added to the peer remains after an error.
bool LoadPeerScript(const std::string& text, CTestPeer& peer, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string why;
        if (!SplitWords(line, words, why) || (!words.empty() && !ParseLine(words, number, peer, why))) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

bool LoadPeerScriptFile(const std::string& path, CTestPeer& peer, std::string& error) {
    // Binary mode leaves line ends as they are; SplitWords treats the carriage return of a CRLF
    // file as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadPeerScript(text.str(), peer, error);
}
