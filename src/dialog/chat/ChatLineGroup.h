#pragma once
// The chat lines kept across screens, one group per kind of list (all lines, whispers and
// friends, family). A group keeps its last kMaxLines lines: what a list can show, so a screen
// entered later shows the same lines again without the groups growing for the whole session.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct SChatLine {
    std::string text;   // as shown
    uint32_t colour = 0;
    std::string tag;    // the sender's name; empty for system lines
    bool bold = false;
};

class ChatLineGroup {
public:
    static constexpr size_t kMaxLines = 200;

    void Add(std::string text, uint32_t colour, std::string tag, bool bold)
    {
        m_lines.push_back(SChatLine{std::move(text), colour, std::move(tag), bold});
        if (m_lines.size() > kMaxLines)
            m_lines.pop_front();
    }
    void Clear() { m_lines.clear(); }
    size_t Size() const { return m_lines.size(); }
    const std::deque<SChatLine>& Lines() const { return m_lines; }

private:
    std::deque<SChatLine> m_lines;
};
