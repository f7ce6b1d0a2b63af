#pragma once
// The current picture folder: the folder (ending in a slash or backslash, or empty) under which
// the controls and effects look picture names up. The UI manager sets it to the folder of each
// layout it builds; code that needs another folder saves it, sets it and puts it back. Loading
// threads build screens too, so reads and writes are guarded.
#include <string>

namespace Ctl2D {

std::string GetCurPicFolder();
void SetCurPicFolder(const std::string& folder);
// The folder part of a path: everything up to and including the last slash or backslash
// ("" without one).
std::string PicFolderOf(const char* path);

// Sets the folder for its lifetime and puts the previous one back.
class CPicFolderScope {
public:
    explicit CPicFolderScope(const std::string& folder);
    ~CPicFolderScope();
    CPicFolderScope(const CPicFolderScope&) = delete;
    CPicFolderScope& operator=(const CPicFolderScope&) = delete;

private:
    std::string m_saved;
};

} // namespace Ctl2D
