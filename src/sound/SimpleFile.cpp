/*
 * Gives one reading interface over a disk file or a caller's memory block. While m_bMemory is set,
 * Read, SeekTo and Seek work on the block and leave any open file alone; ReadRaw uses only the
 * file. Detach ends the memory mode, closes the file too and returns the block to the caller.
 */
#include "sound/SimpleFile.h"

#include <algorithm>
#include <cstring>

#include "platform/DiskPath.h"

CSimpleFile::~CSimpleFile() { Close(); }

bool CSimpleFile::OpenRead(const char* path)
{
    Close();
    if (!path)
        return false;
    m_pFile = std::fopen(plat::ToDiskPath(path).c_str(), "rb");
    if (!m_pFile)
        return false;
    m_strPath = std::string(path).substr(0, 259);
    return true;
}

bool CSimpleFile::Read(void* buffer, uint32_t length)
{
    if (m_bMemory) {
        if (!m_pMemory || m_nMemPos >= m_nMemSize)
            return false;
        uint32_t n = std::min(length, m_nMemSize - m_nMemPos);
        std::memcpy(buffer, m_pMemory + m_nMemPos, n);
        m_nMemPos += n;
        return true;
    }
    return m_pFile && std::fread(buffer, 1, length, m_pFile) == length;
}

uint32_t CSimpleFile::ReadRaw(void* buffer, uint32_t length)
{
    return m_pFile ? uint32_t(std::fread(buffer, 1, length, m_pFile)) : 0;
}

bool CSimpleFile::SeekTo(uint32_t offset)
{
    if (m_bMemory) {
        // A position past the end is accepted here; the next Read then fails.
        m_nMemPos = offset;
        return true;
    }
    return m_pFile && std::fseek(m_pFile, long(offset), SEEK_SET) == 0;
}

bool CSimpleFile::Seek(uint32_t distance)
{
    if (m_bMemory) {
        // The sum is formed in 64 bits and capped, since a wrapped 32-bit position could land back
        // inside the block.
        m_nMemPos = uint32_t(std::min<uint64_t>(uint64_t(m_nMemPos) + distance, UINT32_MAX));
        return true;
    }
    return m_pFile && std::fseek(m_pFile, long(distance), SEEK_CUR) == 0;
}

void CSimpleFile::Close()
{
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    m_strPath.clear();
}

void CSimpleFile::Attach(const uint8_t* block, uint32_t size)
{
    m_bMemory = 1;
    m_pMemory = block;
    m_nMemSize = block ? size : 0;
    m_nMemPos = 0;
}

const uint8_t* CSimpleFile::Detach()
{
    m_bMemory = 0;
    Close();
    const uint8_t* p = m_pMemory;
    m_pMemory = nullptr;
    m_nMemSize = m_nMemPos = 0;
    return p;
}
