/*
 * Reads text fields out of broadcast messages, shortening and logging those too long for their
 * field, and passes warnings to the log if there is one.
 */
#include "dialog/notice/NoticeFields.h"

#include "net/Msg.h"
#include "system/base/LogMgr.h"

std::string ReadNoticeField(CMsg& msg, size_t size, const char* function)
{
    std::string text;
    msg.ReadString(text);
    // One byte is kept for a terminator: a 20-byte field holds 19 bytes of text. Size 0 means no
    // limit.
    if (size > 0 && text.size() > size - 1) {
        NoticeLogWarning(function, "message " + std::to_string(msg.GetID()) + ": a text of " +
                                       std::to_string(text.size()) + " bytes is cut to its " +
                                       std::to_string(size) + "-byte field");
        text.resize(GbkCutLength(text.data(), text.size(), size - 1));
    }
    return text;
}

void NoticeLogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\notice", 0, function, text.c_str());
}
