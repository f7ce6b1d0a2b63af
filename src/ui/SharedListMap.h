#pragma once
// A process-wide table of 100 buckets whose values are lists of owned entries. The system root
// makes and destroys it next to the other shared services; nothing puts entries into it yet.
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

struct ISharedListEntry {
    virtual ~ISharedListEntry() = default;
};

class CSharedListMap {
public:
    static constexpr size_t kBucketCount = 100;

    CSharedListMap(); // fills the slot
    ~CSharedListMap(); // deletes every entry, clears the slot
    CSharedListMap(const CSharedListMap&) = delete;
    CSharedListMap& operator=(const CSharedListMap&) = delete;

    static CSharedListMap* Get();

    void Add(uint32_t key, std::unique_ptr<ISharedListEntry> entry) { m_lists[key].push_back(std::move(entry)); }
    size_t Count(uint32_t key) const;
    size_t BucketCount() const { return m_lists.bucket_count(); }

private:
    std::unordered_map<uint32_t, std::list<std::unique_ptr<ISharedListEntry>>> m_lists;
};
