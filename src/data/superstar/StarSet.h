#pragma once
// One owner's stars under three indexes: by name (which owns the records), by id and by state.
// Within one state the stars keep the order in which they entered it. Two cursors walk a state:
// the browse cursor (a dialog's current star) and the iteration cursor of NextOfState.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/superstar/SuperStarInfo.h"

class StarSet {
public:
    using NameIndex = std::map<std::string, std::unique_ptr<SuperStarInfo>>; // byte-wise order
    using StateIndex = std::multimap<int32_t, std::string>;

    // A star of the same name leaves all three indexes and is deleted first; the new one goes
    // after the stars already in its state. Returns the stored record.
    SuperStarInfo* Insert(std::unique_ptr<SuperStarInfo> star);
    // False when the set lacks the star.
    bool Erase(const std::string& name);
    bool EraseById(int32_t id);
    void Clear();

    size_t Count() const { return m_byName.size(); }
    SuperStarInfo* Find(const std::string& name) const;
    SuperStarInfo* FindById(int32_t id) const;
    // The n-th star in name order (the position cursor is left on it).
    SuperStarInfo* At(size_t n);
    // Position in name order; -1 for a name not held.
    int IndexOf(const std::string& name) const;

    size_t CountInState(int32_t state) const { return m_byState.count(state); }
    // The n-th star of a state; the browse cursor is left on it, or on where the state begins.
    SuperStarInfo* InStateAt(int32_t state, size_t n);
    SuperStarInfo* BrowseStar() const;
    // One star on / back within the state of the browsed star; null at the state's end.
    SuperStarInfo* BrowseNext();
    SuperStarInfo* BrowsePrev();
    // Each call gives the next star of the state; false after the last, and the next call
    // starts again from the first.
    bool NextOfState(int32_t state, SuperStarInfo*& out);

    // Moves the star to the end of the new state's entries; false (nothing changes) for a
    // name the set lacks.
    bool SetState(const std::string& name, int32_t state);
    bool SetStateById(int32_t id, int32_t state);

    const NameIndex& ByName() const { return m_byName; }
    const std::map<int32_t, std::string>& ById() const { return m_byId; }
    const StateIndex& ByState() const { return m_byState; }

private:
    // Removes the state entry of a star, moving the cursors off it first.
    void EraseStateEntry(int32_t state, const std::string& name);

    NameIndex m_byName;
    std::map<int32_t, std::string> m_byId;
    StateIndex m_byState;
    NameIndex::iterator m_position = m_byName.end();
    StateIndex::iterator m_iteration = m_byState.end();
    bool m_iterating = false;
    StateIndex::iterator m_browse = m_byState.end();
    bool m_browsing = false;
};
