// Layout files on arbitrary bytes: the parse, then every node reader on every element. A value
// that does not convert raises the layout error; nothing reads outside the document.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "2DControl/bars/ScrollBars.h"
#include "2DControl/layout/LayoutDocument.h"
#include "2DControl/layout/LayoutNodeReaders.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "system/base/QelException.h"

namespace fuzz_layout_target {

namespace {

// The rectangle is read first, and the record's own reader runs only if that succeeds, so an
// element without a usable one skips it. Only CQelException counts as a refusal; another exception
// type would leave this function and end the run.
template <class Record, class Fn>
void Try(const Ctl2D::CXmlAttrSet& attrs, Fn read) {
    Record record;
    try {
        if (Ctl2D::ReadNodeRect(attrs, &record.rect))
            read(attrs, &record);
    } catch (const CQelException&) {
    }
}

// The controls that read child nodes of their own (ScrollBar, Columns and Column, ButtonUL,
// ButtonDR, Handle) on every element.
template <class Control, class Create>
void TryControl(Create create) {
    // Declared outside the try block, so after a refused create the control is still destroyed in
    // whatever state the exception left it.
    Control control;
    try {
        create(control);
    } catch (const CQelException&) {
    }
}

void CreateAll(const pugi::xml_node& node) {
    // A fixed rectangle lets the controls be created even from elements whose own rectangle Try
    // could not read.
    const Ctl2D::SRectI r{0, 0, 100, 100};
    TryControl<Ctl2D::CCtlReportList>([&](auto& c) { c.Create(nullptr, &r, nullptr, &node); });
    TryControl<Ctl2D::CCtlTextList>([&](auto& c) { c.Create(nullptr, &r, nullptr, &node); });
    TryControl<Ctl2D::CCtlScrollBarV>([&](auto& c) { c.Create(nullptr, &r, nullptr, &node, true); });
    TryControl<Ctl2D::CCtlScrollBarH>([&](auto& c) { c.Create(nullptr, &r, nullptr, &node); });
    TryControl<Ctl2D::CCtlSlider>([&](auto& c) { c.Create(nullptr, &r, nullptr, &node); });
}

void ReadAll(const pugi::xml_node& node, int depth) {
    // Bounds the recursion, since nesting depth comes from the input. The top elements are read at
    // depth 0, so 65 levels are read and deeper ones skipped.
    if (depth > 64)
        return;
    // Siblings are not filtered by type: a text node kept by the parse passes through the readers
    // too, as a node without attributes.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const Ctl2D::CXmlAttrSet a(child);
        Try<Ctl2D::SStaticNode>(a, Ctl2D::ReadStaticNode);
        Try<Ctl2D::SButtonNode>(a, Ctl2D::ReadButtonNode);
        Try<Ctl2D::SLabelNode>(a, Ctl2D::ReadLabelNode);
        Try<Ctl2D::SComboBoxNode>(a, Ctl2D::ReadComboBoxNode);
        Try<Ctl2D::SEditNode>(a, Ctl2D::ReadEditNode);
        Try<Ctl2D::SReportListNode>(a, Ctl2D::ReadReportListNode);
        Try<Ctl2D::STextListNode>(a, Ctl2D::ReadTextListNode);
        Try<Ctl2D::SScrollBarNode>(a, Ctl2D::ReadScrollBarNode);
        Try<Ctl2D::SSliderNode>(a, Ctl2D::ReadSliderNode);
        Try<Ctl2D::SProgressBarNode>(a, Ctl2D::ReadProgressBarNode);
        Try<Ctl2D::SNumLabelNode>(a, Ctl2D::ReadNumLabelNode);
        Try<Ctl2D::SMovieNode>(a, Ctl2D::ReadMovieNode);
        Try<Ctl2D::SWebBrowseNode>(a, Ctl2D::ReadWebBrowseNode);
        // Both note readers fill the same record type, but each Try starts with its own record, so
        // the second sees nothing from the first.
        Try<Ctl2D::SBeatupNoteNode>(a, Ctl2D::ReadBeatupNoteBefore);
        Try<Ctl2D::SBeatupNoteNode>(a, Ctl2D::ReadBeatupNoteAfter);
        CreateAll(child);
        ReadAll(child, depth + 1);
    }
}

} // namespace

} // namespace fuzz_layout_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_layout_target;
    // Owns the tree; the nodes passed down are only handles into it, so it must outlive the walk.
    pugi::xml_document doc;
    if (Ctl2D::ParseLayoutText(reinterpret_cast<const char*>(data), size, &doc))
        ReadAll(doc, 0);
    return 0;
}
