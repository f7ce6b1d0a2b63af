#pragma once
// The pieces of the song state's command keys that need no state: the show-time request's
// body, the quick phrases, the note stretch step and the chat history's browse step.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CMsg;
namespace Ctl2D {
class CCtlEdit;
}

namespace gameplay {

constexpr uint32_t kKeyCtrl = 8;
constexpr uint32_t kKeyAlt = 0x10;

// 4046: {u8 first segment, u8 segment count, u8 level, i32 n, the n 2-bit entries four to a
// byte, entry i at bits (i mod 4) x 2 of byte i / 4; a partial last byte is written too}.
void WriteShowTimeRequest(CMsg& msg, uint8_t firstSegment, uint8_t count, uint8_t level,
                          const std::vector<uint8_t>& entries);

// The quick phrase of a command 0..9 for a sex flag (0 or 1); null outside.
const char* QuickPhrase(uint8_t male, uint8_t index);

// One step of the chat history's browse with Up (`up`) or Down: updates the index and the fresh
// mark and gives the text to show (false: nothing is shown). The text keeps at most 79 bytes
// and never ends inside a double-byte character.
bool BrowseChatHistory(const std::deque<std::string>& lines, int32_t& index, uint8_t& fresh, bool up,
                       std::string& text);

// Up (`up`) or Down on the program's chat history while `edit` has the key focus: the browse
// step above, its line written into the edit box without notification (the song and match
// states' command keys).
void ShowChatHistoryStep(Ctl2D::CCtlEdit* edit, bool up);

// The first `limit` bytes of a GBK text or fewer, so that no double-byte character is cut.
std::string CutGbk(const std::string& text, size_t limit);

} // namespace gameplay

// The note stretch level (0..5) moves by `delta` only when the result stays inside.
void AdjustNoteStretch(int delta);
