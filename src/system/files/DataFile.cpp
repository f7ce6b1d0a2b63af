#include "system/files/DataFile.h"

#include <cstring>

#include "system/files/ArcFile.h"
#include "system/files/Package.h"

CDataFile::CDataFile() = default;

CDataFile::~CDataFile()
{
    CDataFile::Close();
}

bool CDataFile::Open(const char* path)
{
    CDataFile::Close();
    if (!path)
        return false;
    std::string package;
    if (!GetCurrentPackage(package))
        return false;
    const std::string resolved = ResolveDataPath(path);
    if (const SArcEntry* entry = CArcFile::FindEntry(resolved.c_str())) {
        m_entry = entry;
        if (!LoadArcEntry()) {
            CDataFile::Close();
            return false;
        }
        SeekToBegin();
        return true;
    }
    m_entry = nullptr;
    return OpenRead(resolved.c_str());
}

bool CDataFile::LoadArcEntry()
{
    m_copy.clear();
    m_copySize = 0;
    m_position = 0;
    if (!CArcFile::ReadMember(m_entry, m_copy))
        return false;
    m_copySize = static_cast<uint32_t>(m_copy.size());
    return true;
}

void CDataFile::Close()
{
    if (m_entry) {
        m_copy.clear();
        m_copy.shrink_to_fit();
        m_entry = nullptr;
        m_copySize = 0;
        m_position = 0;
        return;
    }
    CFileWin32::Close();
}

uint32_t CDataFile::GetSize()
{
    if (m_entry)
        return m_copySize;
    return CFileWin32::GetSize();
}

uint32_t CDataFile::Read(void* buffer, uint32_t length)
{
    if (!m_entry)
        return CFileWin32::Read(buffer, length);
    if (!buffer || m_position >= m_copySize)
        return 0;
    uint32_t n = m_copySize - m_position;
    if (length < n)
        n = length;
    std::memcpy(buffer, m_copy.data() + m_position, n);
    Seek(static_cast<int32_t>(n), FILE_SEEK_CURRENT);
    return n;
}

uint32_t CDataFile::Write(const void*, uint32_t)
{
    return 0;
}

uint32_t CDataFile::Tell()
{
    if (m_entry)
        return m_position;
    return CFileWin32::Tell();
}

uint32_t CDataFile::Seek(int32_t distance, uint32_t origin)
{
    if (!m_entry)
        return CFileWin32::Seek(distance, origin);
    const uint32_t d = static_cast<uint32_t>(distance);
    uint32_t pos = m_position;
    switch (origin) {
    case FILE_SEEK_BEGIN: pos = d; break;
    case FILE_SEEK_CURRENT: pos = m_position + d; break;
    case FILE_SEEK_END: pos = m_copySize - d; break;
    default: break;
    }
    if (pos > m_copySize)
        pos = m_copySize;
    m_position = pos;
    // A member reports 0, the disk file its new position; no caller reads the position from
    // here (Tell gives it), so both forms stay as they are.
    return 0;
}

void CDataFile::SeekToBegin()
{
    Seek(0, FILE_SEEK_BEGIN);
}

void CDataFile::SeekToEnd()
{
    Seek(0, FILE_SEEK_END);
}

bool CDataFile::IsOpen()
{
    if (m_entry)
        return true;
    return CFileWin32::IsOpen();
}
