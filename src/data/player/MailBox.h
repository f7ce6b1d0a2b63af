#pragma once
// The mail box: the single list of mail headers, keyed by mail id. Single instance (manager
// 28 of the system root); its constructor stores it in the process-wide slot.
#include <cstddef>
#include <cstdint>
#include <list>

struct SMailHeader {
    int32_t id = 0;
    char sender[17] = {};
    char subject[41] = {};
    char text[422] = {};
    int32_t value = 0;
    uint8_t read = 0; // 0 = unread
};

class CMailBox {
public:
    using Iterator = std::list<SMailHeader>::iterator;

    CMailBox();
    ~CMailBox();
    CMailBox(const CMailBox&) = delete;
    CMailBox& operator=(const CMailBox&) = delete;
    static CMailBox* Get();

    // Replaces the header of the same id, else appends it.
    void Add(const SMailHeader& header);
    void Clear() { m_headers.clear(); }
    // Walk over the headers; null after the last.
    SMailHeader* First(Iterator& it);
    SMailHeader* Next(Iterator& it);
    size_t Size() const { return m_headers.size(); }

private:
    std::list<SMailHeader> m_headers;
};
