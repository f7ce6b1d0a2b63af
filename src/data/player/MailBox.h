#pragma once
// The mail box: the single store of the player's mail headers, in the order the server listed
// them (the mail dialog's row i is the i-th header). Single instance (manager 28 of the system
// root); its constructor stores it in the process-wide slot.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "data/player/MailHeader.h"

class CMailBox {
public:
    using Iterator = std::list<CMailHeader>::iterator;

    CMailBox();
    ~CMailBox();
    CMailBox(const CMailBox&) = delete;
    CMailBox& operator=(const CMailBox&) = delete;
    static CMailBox* Get();

    // Drops the header of the same id, then appends a copy: a mail listed again moves to the end
    // and loses what the dialog had stored in it. Ids are therefore unique in the box, and each
    // header is found through an index by id, so that a list of n mails costs n, not n squared.
    void Add(const CMailHeader& header);
    // The header with the id, or null.
    CMailHeader* Find(int32_t id);
    // Drops the header with the id; nothing when there is none.
    void Remove(int32_t id);
    void Clear()
    {
        m_headers.clear();
        m_byId.clear();
    }
    // Walk in list order; null after the last (the iterator then stays at the end).
    CMailHeader* First(Iterator& it);
    CMailHeader* Next(Iterator& it);
    size_t Size() const { return m_headers.size(); }
    bool AnyUnread() const;

private:
    std::list<CMailHeader> m_headers;
    // Each header's place in the list by its id (list places stay valid while others come and go).
    std::unordered_map<int32_t, Iterator> m_byId;
};
