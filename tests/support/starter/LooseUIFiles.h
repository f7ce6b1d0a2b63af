#pragma once
// Writes a member of the UI package as the client reads loose files: `<folder>/Datas/UI/` and
// the member's '\'-separated path with '/' (its folders are created).
#include <cstddef>
#include <string>

namespace testsupport {

void WriteLooseUIMember(const std::string& folder, std::string member, const void* data, size_t size);

} // namespace testsupport
