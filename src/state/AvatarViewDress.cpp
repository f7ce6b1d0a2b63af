/*
 * Splits the raw bytes of a text table into lines and blank-separated fields, and turns each
 * accepted line into one record. The bytes need no terminating zero, since each scan is bounded by
 * the size. Entries read before a line that ends the parse are still returned.
 */
#include "state/AvatarViewDress.h"

#include <cstdlib>

#include "system/base/LogMgr.h"

namespace {
constexpr size_t kFieldMax = 259;

// Carriage return counts as a blank, so files with CRLF line ends don't carry it into a field.
bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

void LogLongLine(size_t line)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateAvatarView", 0, "CStateAvatarView::Initialize",
                   ("dress.txt line " + std::to_string(line) + " has a field longer than 259 characters: skipped")
                       .c_str());
}
} // namespace

int32_t AvatarViewPartSlot(const std::string& word)
{
    static const struct {
        const char* word;
        int32_t slot;
    } kParts[] = {{"hair", 1}, {"head", 0}, {"body", 2}, {"hand", 4}, {"leg", 3}, {"foot", 5}};
    for (const auto& p : kParts)
        if (word == p.word)
            return p.slot;
    return CAvatarViewDress::kNoSlot;
}

std::vector<CAvatarViewDress> ParseAvatarViewDress(const uint8_t* data, size_t size)
{
    std::vector<CAvatarViewDress> out;
    size_t pos = 0, lineNo = 0;
    while (data && pos < size) {
        size_t end = pos;
        while (end < size && data[end] != '\n')
            ++end;
        ++lineNo;
        // Up to four blank-separated fields of the line.
        std::vector<std::string> fields;
        bool tooLong = false;
        size_t i = pos;
        // Text after the fourth field is ignored, whatever its length.
        while (i < end && fields.size() < 4) {
            while (i < end && IsBlank(data[i]))
                ++i;
            const size_t start = i;
            while (i < end && !IsBlank(data[i]))
                ++i;
            if (i == start)
                break;
            if (i - start > kFieldMax)
                tooLong = true;
            fields.emplace_back(reinterpret_cast<const char*>(data + start), i - start);
        }
        // Steps over the newline; after a last line without one this is size + 1, which also ends
        // the loop.
        pos = end + 1;
        // Tested before the field count, so an overlong line is passed over even when it has too
        // few fields to continue.
        if (tooLong) {
            LogLongLine(lineNo);
            continue;
        }
        char* numberEnd = nullptr;
        // The fourth field must begin with a number: "12x" passes, "x12" ends the parse, as does
        // an empty line.
        if (fields.size() < 4 || (std::strtol(fields[3].c_str(), &numberEnd, 10), numberEnd == fields[3].c_str()))
            break;
        CAvatarViewDress d;
        d.m_strMesh = fields[0];
        d.m_nFemale = fields[1] == "boy" ? 0 : 1;
        d.m_nSlot = AvatarViewPartSlot(fields[2]);
        out.push_back(std::move(d));
    }
    return out;
}
