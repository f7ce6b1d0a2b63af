/*
 * Gives the exception its own copy of the message and makes raising one a single call that logs
 * before it throws.
 */
#include "system/base/QelException.h"

#include <cstdarg>
#include <cstdio>

#include "system/base/LogMgr.h"

CQelException::CQelException(const char* message) : m_message(message ? message : "") {}
CQelException::CQelException(const CQelException& other) = default;
CQelException::~CQelException() = default;

const char* CQelException::GetMessage() const
{
    return m_message.c_str();
}

void ThrowQelException(const char* file, int line, const char* function, const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 511 characters, in the log as in the exception.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, file, line, function, buffer);
    throw CQelException(buffer);
}
