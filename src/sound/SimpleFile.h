#pragma once
// A small reader over a disk file or a memory block, used by the sample, song-list and replay
// readers. Reads from memory never pass the block's end.
#include <cstdint>
#include <cstdio>
#include <string>

class CSimpleFile {
public:
    CSimpleFile() = default;
    virtual ~CSimpleFile();
    CSimpleFile(const CSimpleFile&) = delete;
    CSimpleFile& operator=(const CSimpleFile&) = delete;

    // Opens an existing file for reading (a Windows-style path is accepted); false on failure.
    bool OpenRead(const char* path);
    // Exactly `length` bytes from the file; from memory: false at or past the end, otherwise
    // copies what is left up to `length` (a short copy still succeeds) and advances.
    bool Read(void* buffer, uint32_t length);
    // One read from the file; the byte count (0 when nothing is open).
    uint32_t ReadRaw(void* buffer, uint32_t length);
    bool SeekTo(uint32_t offset);
    bool Seek(uint32_t distance);
    void Close();
    // Reads from `block` of `size` bytes (not owned; the caller keeps it alive).
    void Attach(const uint8_t* block, uint32_t size);
    const uint8_t* Detach();
    bool IsOpen() const { return m_bMemory || m_pFile != nullptr; }
    const std::string& GetPath() const { return m_strPath; }
    uint32_t GetMemoryPos() const { return m_nMemPos; }

protected:
    std::string m_strPath;
    std::FILE* m_pFile = nullptr;
    uint32_t m_bMemory = 0;
    const uint8_t* m_pMemory = nullptr;
    uint32_t m_nMemPos = 0;
    uint32_t m_nMemSize = 0;
};
