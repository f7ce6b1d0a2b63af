#pragma once
// The banned-word filter: masks every banned word of a player's text with asterisks of the
// same length (one per character: a GBK character is one UTF-16 unit). The word list is process-wide and stays empty until a
// list is loaded; filtering before that changes nothing.
#include <string>
#include <vector>

class CChatFilter {
public:
    // Reads the word file of the data package; a missing file leaves the list empty.
    static void LoadWordList();
    // The list from the image of a word file (one word a line, CR ignored, empty lines
    // skipped); the loader and the tests use it.
    static void SetWordList(const char* data, size_t size);
    // Words before the first line that is exactly "end" or "over".
    static int GetWordCount();

    // The GBK text with every banned word masked; a null text gives "".
    std::string& FilterText(std::string& out, const char* text);
    void MaskWords(std::u16string& text);
    std::u16string MakeMask(size_t length);

private:
    int m_maskIndex = 0;
};

// The text without its CR and LF characters; a null text gives "".
std::string& StripLineBreaks(std::string& out, const char* text);
