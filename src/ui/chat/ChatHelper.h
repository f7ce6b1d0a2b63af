#pragma once
// The chat codes players type to put an animated picture into a line ("/GO", "/心" ...): the
// 48-entry table and the search every text control runs when it lays a text out. The
// occurrences found are owned by the caller's list; each carries the picture control the
// control shows in its place.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ctl2D {
class CCtlStatic;
}

struct ExpressionOccurrence {
    ExpressionOccurrence();
    ~ExpressionOccurrence();
    ExpressionOccurrence(const ExpressionOccurrence&) = delete;
    ExpressionOccurrence& operator=(const ExpressionOccurrence&) = delete;

    std::string picture;                     // animation file inside "Expressions\" (< 250 bytes)
    int32_t start = 0;                       // byte index of the code's first byte
    int32_t end = 0;                         // byte index of its last byte
    std::unique_ptr<Ctl2D::CCtlStatic> ctl;  // the picture shown in the code's place
    uint32_t period = 50;                    // frame interval of that picture
    int32_t line = 0;                        // the label line the picture was laid out in
};

using ExpressionList = std::vector<std::unique_ptr<ExpressionOccurrence>>;

class CChatHelper {
public:
    // The system root makes the one instance among the managers; the flood guard lives in it.
    CChatHelper();
    ~CChatHelper();
    CChatHelper(const CChatHelper&) = delete;
    CChatHelper& operator=(const CChatHelper&) = delete;
    static CChatHelper* Get();

    static constexpr int kExpressionCount = 48;
    static constexpr uint8_t kNoCode = 255;
    static constexpr uint32_t kExpressionPeriod = 200;

    static int GetExpressionCount() { return kExpressionCount; }
    // The code of entry `index`, "" past the table.
    static void GetExpressionCode(int index, std::string& out);
    // Empties `out` and fills it with every code found in `text` (compared with an upper-cased
    // copy), ordered by position; entries of the same position keep the table order. Null does
    // nothing.
    static void FindExpressionCodes(const std::string& text, ExpressionList* out);

    // The index of the whole line among "/yo01".."/yo24" (0..23) or "/hk01".."/hk06" (0..5),
    // byte for byte; kNoCode for none.
    static uint8_t MatchMonkeyCode(std::string_view text);
    static uint8_t MatchKittyCode(std::string_view text);

    // The flood guard of ordinary lines at local time `now`: 0 lets the line pass (and
    // remembers it), 1 a different line within 1,000 ms of the last, 2 the same line within
    // 3,000 ms. A refused line is not remembered.
    int CheckFlood(std::string_view text, uint32_t now);
    // The same for loudspeaker lines: 1 within 3,000 ms of the last, 2 the same within 5,000.
    int CheckSpeakerFlood(std::string_view text, uint32_t now);

    // The code of monkey picture 0..23 ("/yo01"..) and kitty picture 0..5 ("/hk01"..); "" past
    // the end.
    static std::string GetMonkeyCode(int index);
    static std::string GetKittyCode(int index);

    // Parses the front of a typed line. 2: the family command "/家族 " (removed; target the own
    // family name, "" without a family); 1: a whisper "[name] text" with a name of 1 to 16
    // bytes (text becomes what follows, target the name); 0: anything else (text left whole,
    // target "").
    static int StripFamilyCommand(std::string& text, std::string& target);

private:
    struct SGuard {
        std::string line;
        uint32_t time = 0;
    };
    static int Check(SGuard& guard, std::string_view text, uint32_t now, uint32_t sameMs, uint32_t otherMs);
    SGuard m_line, m_speaker;
};

// Word-wrap character classes of the text list.
bool IsBlankChar(unsigned char c);      // a space or a tab
bool IsAsciiWordChar(unsigned char c);  // neither blank nor a double-byte lead byte
