#pragma once

namespace testsupport {

// Block letters five columns by seven rows, a string of '#' and '.' a row, for the starter
// set's pictures that carry words (the note panel's judgements and digits, the key names);
// nullptr for a character without a letter.
const char* const* BlockLetter(char c);

} // namespace testsupport
