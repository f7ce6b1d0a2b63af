#pragma once
// The proifo table: 32-bit ids to short texts, from proifo.idx (a u32 count and count u32 ids)
// and proifo.dat (count records of 128 bytes, each a NUL-terminated text) in Datas.bin.
#include <cstdint>
#include <string>
#include <unordered_map>

class CProifoTable {
public:
    static constexpr uint32_t kTextSize = 128;

    // Stores itself in the process-wide slot; the destructor clears it.
    CProifoTable();
    virtual ~CProifoTable();
    CProifoTable(const CProifoTable&) = delete;
    CProifoTable& operator=(const CProifoTable&) = delete;

    static CProifoTable* Get();

    // Reads both files from Datas.bin; missing files leave the table empty.
    virtual void Load();
    virtual void Clear();
    // Copies the text of an id (at most 127 bytes and a NUL) into a buffer of at least 128 bytes.
    virtual bool GetText(uint32_t id, char* buffer) const;
    virtual bool Find(uint32_t id, std::string& text) const;
    // When this table is not empty: empties `other` and copies every entry into it.
    virtual void CopyTo(CProifoTable& other) const;
    // The same into a plain map of id to text (the item catalogue's descriptions).
    void CopyTo(std::unordered_map<uint32_t, std::string>& texts) const;
    virtual uint32_t GetCount() const { return static_cast<uint32_t>(m_texts.size()); }

    // The same reading on bytes in memory (the two files' contents).
    void LoadFromMemory(const uint8_t* idx, size_t idxSize, const uint8_t* dat, size_t datSize);

private:
    std::unordered_map<uint32_t, std::string> m_texts;
    bool m_slot = false;
};
