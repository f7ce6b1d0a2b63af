#pragma once
// Builds the text of a layout file element by element: attributes in the given order, texts
// escaped, bytes kept as given (GBK literals stay GBK). Comments and text nodes can be placed
// between elements to test how the reader treats them.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using LayoutAttrs = std::vector<std::pair<std::string, std::string>>;

class LayoutWriter {
public:
    // Starts the document with its root element (for example "Screen", "Window" or "Tip").
    explicit LayoutWriter(const std::string& root, const LayoutAttrs& attrs = {});

    // Opens a child element of the current one; it becomes current until Close.
    LayoutWriter& Open(const std::string& name, const LayoutAttrs& attrs = {});
    // A child element without children.
    LayoutWriter& Leaf(const std::string& name, const LayoutAttrs& attrs = {});
    LayoutWriter& Close();
    LayoutWriter& Comment(const std::string& text);
    LayoutWriter& Text(const std::string& text);
    // A comment before the root element.
    LayoutWriter& Prologue(const std::string& text);

    // The whole file, with a GBK declaration and every open element closed.
    std::string Str() const;

private:
    std::string m_prologue;
    std::string m_body;
    std::vector<std::string> m_open;
    bool m_tagOpen = false; // the current element's start tag still lacks its '>'
    void EndStartTag();
};

std::string EscapeXml(const std::string& text);

// The attributes name, x, y, w and h of a control node.
LayoutAttrs LayoutBox(const std::string& name, int x, int y, int w, int h);
// The attributes followed by more.
LayoutAttrs LayoutWith(LayoutAttrs attrs, const LayoutAttrs& more);

} // namespace testsupport
