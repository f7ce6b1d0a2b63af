/*
 * Builds the XML text by appending to one string, while a stack holds the names of the elements
 * still open. A start tag is left without its closing bracket until the next call shows whether
 * the element gets content, so an element ends either as a self-closing tag or with an end tag.
 */
#include "support/files/LayoutWriter.h"

namespace testsupport {

// Goes byte by byte, which suits GBK text: the second byte of a GBK character is 0x40 or higher,
// above all four escaped characters.
std::string EscapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

std::string StartTag(const std::string& name, const LayoutAttrs& attrs) {
    std::string s = "<" + name;
    for (const auto& [k, v] : attrs)
        s += " " + k + "=\"" + EscapeXml(v) + "\"";
    return s;
}

} // namespace

LayoutWriter::LayoutWriter(const std::string& root, const LayoutAttrs& attrs) {
    m_body = StartTag(root, attrs);
    m_open.push_back(root);
    m_tagOpen = true;
}

void LayoutWriter::EndStartTag() {
    if (m_tagOpen) {
        m_body += ">\n";
        m_tagOpen = false;
    }
}

LayoutWriter& LayoutWriter::Open(const std::string& name, const LayoutAttrs& attrs) {
    EndStartTag();
    m_body += StartTag(name, attrs);
    m_open.push_back(name);
    m_tagOpen = true;
    return *this;
}

LayoutWriter& LayoutWriter::Leaf(const std::string& name, const LayoutAttrs& attrs) {
    EndStartTag();
    m_body += StartTag(name, attrs) + "/>\n";
    return *this;
}

LayoutWriter& LayoutWriter::Close() {
    // The root is never popped here, so surplus calls do nothing; Str writes its end.
    if (m_open.size() <= 1)
        return *this;
    // The flag can only concern the innermost element, because opening a child first finishes the
    // parent's start tag.
    if (m_tagOpen) {
        m_body += "/>\n";
        m_tagOpen = false;
    } else {
        m_body += "</" + m_open.back() + ">\n";
    }
    m_open.pop_back();
    return *this;
}

LayoutWriter& LayoutWriter::Comment(const std::string& text) {
    EndStartTag();
    m_body += "<!--" + text + "-->\n";
    return *this;
}

LayoutWriter& LayoutWriter::Text(const std::string& text) {
    EndStartTag();
    m_body += EscapeXml(text) + "\n";
    return *this;
}

LayoutWriter& LayoutWriter::Prologue(const std::string& text) {
    m_prologue += "<!--" + text + "-->\n";
    return *this;
}

std::string LayoutWriter::Str() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n" + m_prologue + m_body;
    // Works on copies of the text and the flag, so writing can continue after a call.
    bool tagOpen = m_tagOpen;
    for (size_t i = m_open.size(); i-- > 0;) {
        if (tagOpen) {
            s += "/>\n";
            tagOpen = false;
        } else {
            s += "</" + m_open[i] + ">\n";
        }
    }
    return s;
}

LayoutAttrs LayoutBox(const std::string& name, int x, int y, int w, int h)
{
    return {{"name", name}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", std::to_string(w)},
            {"h", std::to_string(h)}};
}

LayoutAttrs LayoutWith(LayoutAttrs attrs, const LayoutAttrs& more)
{
    // Names are not merged: one present in both lists is written twice.
    attrs.insert(attrs.end(), more.begin(), more.end());
    return attrs;
}

} // namespace testsupport
