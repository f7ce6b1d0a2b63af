#pragma once
// Stands in the system root's tables for a manager whose class the client does not have yet:
// it keeps the manager's name and occupies the manager's slot, so that creation, start-up,
// shutdown and destruction keep their exact orders. One process-wide slot per name.
#include <string>

class CManagerPlaceholder {
public:
    explicit CManagerPlaceholder(const char* name);
    ~CManagerPlaceholder(); // clears its slot
    CManagerPlaceholder(const CManagerPlaceholder&) = delete;
    CManagerPlaceholder& operator=(const CManagerPlaceholder&) = delete;

    const std::string& GetName() const { return m_name; }

    // The object in the slot of `name`, or null.
    static CManagerPlaceholder* Get(const char* name);
    // Number of placeholders alive.
    static int Count();

private:
    std::string m_name;
};
