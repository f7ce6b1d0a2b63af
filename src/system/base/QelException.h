#pragma once
// The program's exception type and its raise helper: every raise site logs an error event with
// its source file, line and "Class::Method", then throws.
#include <string>

class CQelException {
public:
    explicit CQelException(const char* message);
    CQelException(const CQelException& other);
    virtual ~CQelException();
    virtual const char* GetMessage() const;

private:
    std::string m_message;
};

// Formats into a 512-byte buffer, writes an error event through the log manager, throws.
// The format is always a literal of the program; outside text goes in as an argument.
[[noreturn]] void ThrowQelException(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
