/*
 * Walks the children of a columns node and hands each accepted column to the caller through
 * callbacks, storing nothing itself. The count comes first, then the columns in document order,
 * each one parsed in full before its callback runs. A missing count or width, or a bad number or
 * flag, raises an exception that carries the source, line and function from the rules. The only
 * state that outlives a column is the caller's carried height.
 */
#include "2DControl/lists/ListColumns.h"

#include <cstring>
#include <pugixml.hpp>

#include "2DControl/layout/XmlAttrSet.h"
#include "system/base/QelException.h"

namespace Ctl2D {

void ReadColumns(const pugi::xml_node& node, const SColumnRules& rules, int32_t* carriedHeight,
                 const std::function<void(uint32_t)>& setCount,
                 const std::function<void(int32_t, const SColumnSpec&)>& column) {
    const CXmlAttrSet attrs(node);
    uint32_t count = 0;
    if (attrs.Unsigned("count", &count) != EAttrRead::kOk)
        ThrowQelException(rules.source, rules.countLine, rules.function, "xml error at count must be specified");
    // Runs before any column is parsed, so a later bad column raises its error after the caller
    // has already taken the count and the earlier columns.
    setCount(count);
    int32_t index = 0;
    // Only Column elements advance index: count 2 with three of them reports 0 and 1 and ignores
    // the third.
    for (pugi::xml_node child = node.first_child(); child && static_cast<uint32_t>(index) < count;
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "Column") != 0)
            continue;
        const CXmlAttrSet c(child);
        SColumnSpec spec;
        // With carrying on, a fontheight of 16 on column 0 also serves a column 1 that has none;
        // with it off, column 1 gets 12.
        if (rules.heightCarries)
            spec.height = *carriedHeight;
        switch (c.Unsigned("width", &spec.width)) {
        case EAttrRead::kAbsent:
            ThrowQelException(rules.source, rules.widthMissingLine, rules.function, "xml error at width must be specified");
        case EAttrRead::kBad:
            ThrowQelException(rules.source, rules.widthBadLine, rules.function, "xml error at width=\"%s\"", c.Find("width"));
        case EAttrRead::kOk:
            break;
        }
        c.Colour("color", &spec.colour);
        if (const char* face = c.Find("font"))
            spec.face = face;
        else if (!rules.heightCarries)
            spec.face = "SimSun";
        uint32_t height = 0;
        switch (c.Unsigned("fontheight", &height)) {
        case EAttrRead::kBad:
            ThrowQelException(rules.source, rules.fontHeightLine, rules.function, "xml error at fontheight=\"%s\"",
                              c.Find("fontheight"));
        case EAttrRead::kOk:
            spec.height = static_cast<int32_t>(height);
            if (rules.heightCarries)
                *carriedHeight = spec.height;
            break;
        case EAttrRead::kAbsent:
            break;
        }
        bool flag = false;
        if (c.Bool("bold", &flag) == EAttrRead::kBad)
            ThrowQelException(rules.source, rules.boldLine, rules.function, "xml error at bold=\"%s\"", c.Find("bold"));
        spec.weight = flag ? 700 : 400;
        // Cleared so that bold's true can't pass to a column without italic.
        flag = false;
        if (c.Bool("italic", &flag) == EAttrRead::kBad)
            ThrowQelException(rules.source, rules.italicLine, rules.function, "xml error at italic=\"%s\"", c.Find("italic"));
        spec.italic = flag;
        column(index, spec);
        ++index;
    }
}

} // namespace Ctl2D
