#pragma once
// Reading a layout file into an XML tree. Layout files are GBK; their texts stay GBK bytes in
// the tree. A file that declares UTF-8 (or starts with a UTF-8 or UTF-16 byte-order mark) is
// converted to GBK first, so the controls always receive the client's code page.
#include <cstddef>

namespace pugi {
class xml_document;
}

namespace Ctl2D {

// Parses bytes of a layout; false on a parse error. Comments, processing instructions and
// texts other than blanks between elements are kept as nodes (the walk refuses them).
bool ParseLayoutText(const char* bytes, size_t size, pugi::xml_document* doc);

// Reads the file through the data file interface (archives of the calling thread's package,
// then the disk) and parses it; false when it does not open or does not parse.
bool LoadLayoutFile(const char* path, pugi::xml_document* doc);

} // namespace Ctl2D
