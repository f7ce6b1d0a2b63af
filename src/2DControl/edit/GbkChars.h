#pragma once
// Character steps through GBK text as code page 936 makes them: a byte from 0x81 to 0xFE leads a
// two-byte character when a byte follows it, every other byte is a character of its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ctl2D {

inline bool IsGbkLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// The position after the character at `pos` (CharNextExA); the text's end stays there.
int GbkCharNext(std::string_view text, int pos);
// The start of the character before `pos` (CharPrevExA); 0 stays 0.
int GbkCharPrev(std::string_view text, int pos);
// The longest prefix of at most `limit` bytes that ends on a character boundary.
size_t GbkWholePrefix(std::string_view text, size_t limit);
// The same without a lead byte left alone at the end of the text: a half character never
// goes into an edit box (it would pair with whatever follows it there).
size_t GbkWholeCharsPrefix(std::string_view text, size_t limit);
// A trail byte of a double-byte character: 0x40 to 0xFE without 0x7F.
inline bool IsGbkTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
// The text as an edit box holds it: a lead byte without a valid trail byte after it becomes
// '?', one left alone at the very end is dropped; a zero byte becomes '?'. Every double-byte
// character is then a valid pair, so no line-end byte hides inside one.
std::string GbkSanitize(std::string_view text);
// Splits the text into consecutive pieces of at most n bytes, never inside a character (a piece
// holds at least one character, so n below 2 still gives whole characters).
void SplitByBytes(std::string_view text, size_t n, std::vector<std::string>& pieces);

} // namespace Ctl2D
