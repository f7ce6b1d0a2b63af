#pragma once
// Writes a member of the UI package as the client reads loose files: `<folder>/Datas/UI/` and
// the member's '\'-separated path with '/' (its folders are created).
#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

void WriteLooseUIMember(const std::string& folder, std::string member, const void* data, size_t size);

struct SFrontDoorPicture;
// Each picture as a file of its own and one set of tables per folder naming them, as the client
// reads loose folders.
void WriteLoosePictureFolders(const std::string& folder, const std::vector<SFrontDoorPicture>& pictures);

} // namespace testsupport
