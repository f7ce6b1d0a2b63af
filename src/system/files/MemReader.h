#pragma once
// A reader over a memory block it does not own. Only Read, Seek and ReadLine work; the other
// file operations are inert and return 0.
#include <cstddef>
#include <cstdint>

#include "system/files/File.h"

class CMemReader : public IFile {
public:
    // Size of the caller's buffer for ReadLine (longer lines are cut to kLineMax - 1 bytes).
    static constexpr size_t kLineMax = 260;

    void Attach(const void* data, uint32_t size);

    void Close() override {}
    uint32_t GetSize() override { return 0; }
    uint32_t Read(void* buffer, uint32_t length) override;
    uint8_t ReadByte() override { return 0; }
    uint16_t ReadWord() override { return 0; }
    uint32_t ReadDword() override { return 0; }
    uint32_t Write(const void*, uint32_t) override { return 0; }
    uint32_t WriteByte(uint8_t) override { return 0; }
    uint32_t WriteWord(uint16_t) override { return 0; }
    uint32_t WriteDword(uint32_t) override { return 0; }
    uint32_t Tell() override { return 0; }
    // Origin 0 from the start, 1 from the position, any other back from the end (size minus
    // distance, like CDataFile); the position is
    // kept inside the block. Returns the new position.
    uint32_t Seek(int32_t distance, uint32_t origin) override;
    void SeekToBegin() override {}
    void SeekToEnd() override {}
    bool IsOpen() override { return false; }

    // Copies the next non-empty text line (without CR/LF) into a kLineMax-byte buffer and
    // returns true; false at the end of the block or at a NUL with nothing before it. The
    // position advances by exactly the bytes consumed, so LF-only and CR LF texts both work.
    bool ReadLine(char* buffer);

    // Position inside the block (Tell stays inert as the interface's callers expect).
    uint32_t GetPosition() const { return m_position; }

private:
    const uint8_t* m_data = nullptr;
    uint32_t m_position = 0;
    uint32_t m_size = 0;
};
