/*
 * Turns the attributes of a layout element into typed fields of a node record, one reader per node
 * kind. The small helpers at the top fetch one attribute through a CXmlAttrSet method and settle
 * what an absent or malformed value does; the node readers string them together. The caller fills
 * in some fields first: the button's kind, the label's second flag, the scroll bar's vertical flag
 * and the rectangle of a list. Fields are written as they are read, so a reader that throws or
 * returns false leaves a partly filled record. Among the node readers only ReadNodeRect and
 * ReadButtonNode can return false; the others report trouble by exception.
 */
#include "2DControl/layout/LayoutNodeReaders.h"

#include <cstring>

#include "2DControl/layout/XmlAttrSet.h"
#include "system/base/QelException.h"

namespace Ctl2D {

// The extern declaration in the header gives this constant external linkage. Without it a const
// pointer at namespace scope would be private to this source file, and other users would fail to
// link.
const char* const kLayoutSource = ".\\2DControl\\XMLInterfacePharse";

namespace {

// These names serve only as text in raised errors, telling which creator was reading the node.
// Nothing is looked up or called through them.
const char* const kCreateStatic = "Ctl2D::CXMLInterfacePharse::CreateStatic";
const char* const kCreateButton = "Ctl2D::CXMLInterfacePharse::CreateButton";
const char* const kCreateComboButton = "Ctl2D::CXMLInterfacePharse::CreateComboButton";
const char* const kCreate3State = "Ctl2D::CXMLInterfacePharse::Create3StateButton";
const char* const kCreateLabel = "Ctl2D::CXMLInterfacePharse::CreateLabel";
const char* const kCreateLabel2 = "Ctl2D::CXMLInterfacePharse::CreateLabel2";
const char* const kCreateComboBox = "Ctl2D::CXMLInterfacePharse::CreateComboBox";
const char* const kCreateEdit = "Ctl2D::CXMLInterfacePharse::CreateEdit";
const char* const kCreateReportList = "Ctl2D::CXMLInterfacePharse::CreateReportList";
const char* const kCreateTextList = "Ctl2D::CXMLInterfacePharse::CreateTextList";
const char* const kCreateScrollBarV = "Ctl2D::CXMLInterfacePharse::CreateScrollBarV";
const char* const kCreateScrollBarH = "Ctl2D::CXMLInterfacePharse::CreateScrollBarH";
const char* const kCreateSlider = "Ctl2D::CXMLInterfacePharse::CreateSlider";
const char* const kCreateProgressBar = "Ctl2D::CXMLInterfacePharse::CreateProgressBar";
const char* const kCreateNumLabel = "Ctl2D::CXMLInterfacePharse::CreateNumLabel";
const char* const kCreateMovie = "Ctl2D::CXMLInterfacePharse::CreateMovie";
const char* const kCreateWebBrowse = "Ctl2D::CXMLInterfacePharse::CreateWebBrowse";
const char* const kCreateBeatupNote = "Ctl2D::CXMLInterfacePharse::CreateBeatupNote";

// "xml error at <attribute>="<value>"": the common message of a value that does not convert.
[[noreturn]] void BadValue(const char* function, const char* attribute, const char* value) {
    // The null check keeps a missing value from reaching the %s conversion, where a null pointer
    // is undefined behaviour.
    ThrowQelException(kLayoutSource, __LINE__, function, "xml error at %s=\"%s\"", attribute, value ? value : "");
}

// Carries neither attribute nor value. Being noreturn, it can end a switch case without a break.
[[noreturn]] void TypeError(const char* function) {
    ThrowQelException(kLayoutSource, __LINE__, function, "type error");
}

// Readers that raise the common message for a bad value; false when absent.
template <class T>
bool Get(const CXmlAttrSet& attrs, const char* function, const char* name, EAttrRead (CXmlAttrSet::*read)(const char*, T*) const,
         T* out) {
    // The reader is passed as a member pointer, so one template serves the integer, unsigned,
    // float and boolean forms. The target goes straight to that reader, with no copy in between.
    const EAttrRead r = (attrs.*read)(name, out);
    if (r == EAttrRead::kBad)
        BadValue(function, name, attrs.Find(name));
    return r == EAttrRead::kOk;
}

bool GetInt(const CXmlAttrSet& a, const char* f, const char* name, int32_t* out) {
    return Get(a, f, name, &CXmlAttrSet::Int, out);
}
bool GetUnsigned(const CXmlAttrSet& a, const char* f, const char* name, uint32_t* out) {
    return Get(a, f, name, &CXmlAttrSet::Unsigned, out);
}
bool GetBool(const CXmlAttrSet& a, const char* f, const char* name, bool* out) {
    return Get(a, f, name, &CXmlAttrSet::Bool, out);
}

template <class T>
void GetOptional(const CXmlAttrSet& a, const char* f, const char* name, EAttrRead (CXmlAttrSet::*read)(const char*, T*) const,
                 std::optional<T>* out) {
    // Reading into a local keeps the optional untouched unless the attribute converts; a bad value
    // throws inside Get before the assignment.
    T value{};
    if (Get(a, f, name, read, &value))
        *out = value;
}

// An absent attribute leaves the optional as it was, so the record can tell "not given" from
// "given as an empty text".
void GetText(const CXmlAttrSet& a, const char* name, std::optional<std::string>* out) {
    if (const char* text = a.Find(name))
        *out = text;
}

// The read result is dropped here, so a colour that does not convert raises nothing, unlike the
// numeric helpers.
void GetColour(const CXmlAttrSet& a, const char* name, uint32_t* out) { a.Colour(name, out); }

void GetColour(const CXmlAttrSet& a, const char* name, std::optional<uint32_t>* out) {
    // The colour reader starts from the value already held, or from the fallback, and the optional
    // is assigned only on a successful read. A bad colour therefore leaves it unset and raises
    // nothing.
    uint32_t value = out->value_or(0xff000000);
    if (a.Colour(name, &value) == EAttrRead::kOk)
        *out = value;
}

// align / valign keywords (case-sensitive); other values keep the default.
void GetAlign(const CXmlAttrSet& a, uint32_t* out) {
    const char* v = a.Find("align");
    if (!v)
        return;
    if (!std::strcmp(v, "left"))
        *out = 0;
    else if (!std::strcmp(v, "center"))
        *out = 1;
    else if (!std::strcmp(v, "right"))
        *out = 2;
}

void GetVAlign(const CXmlAttrSet& a, uint32_t* out) {
    // The results 0, 4 and 8 use other bits than the 1 and 2 of align, so the two settings cannot
    // be mistaken for each other except at 0.
    const char* v = a.Find("valign");
    if (!v)
        return;
    if (!std::strcmp(v, "top"))
        *out = 0;
    else if (!std::strcmp(v, "center"))
        *out = 4;
    else if (!std::strcmp(v, "bottom"))
        *out = 8;
}

void GetAlign(const CXmlAttrSet& a, std::optional<uint32_t>* out) {
    // The start value is one that no keyword produces. If it survives, the attribute was absent or
    // unknown and the optional stays unset: "center" stores 1, while "Center" stores nothing.
    uint32_t value = 0xFFFFFFFFu;
    GetAlign(a, &value);
    if (value != 0xFFFFFFFFu)
        *out = value;
}

void GetVAlign(const CXmlAttrSet& a, std::optional<uint32_t>* out) {
    // Same marker as in the align overload: "bottom" stores 8, and an unknown word leaves the
    // optional as it was.
    uint32_t value = 0xFFFFFFFFu;
    GetVAlign(a, &value);
    if (value != 0xFFFFFFFFu)
        *out = value;
}

void GetFontHeight(const CXmlAttrSet& a, const char* f, STextAttrs* t) {
    GetOptional(a, f, "fontheight", &CXmlAttrSet::Unsigned, &t->fontHeight);
}

// The text area of the lists: (0, 2, W - scroll width, H - 2).
SRectI ListTextArea(const SRectI& rect, uint32_t scrollWidth) {
    // Coordinates are relative to the control, so only the size of the rectangle matters. A
    // rectangle (10, 20, 210, 120) with a scroll width of 16 gives (0, 2, 184, 98).
    const int32_t w = rect.right - rect.left;
    const int32_t h = rect.bottom - rect.top;
    // The width is widened because int32_t minus uint32_t would be computed as unsigned. In 64
    // bits, 10 - 16 is plainly -6.
    return SRectI{0, 2, static_cast<int32_t>(static_cast<int64_t>(w) - scrollWidth), h - 2};
}

} // namespace

bool ReadIntAttr(const CXmlAttrSet& a, const char* f, const char* name, int32_t* out) { return GetInt(a, f, name, out); }
bool ReadUnsignedAttr(const CXmlAttrSet& a, const char* f, const char* name, uint32_t* out) {
    return GetUnsigned(a, f, name, out);
}
bool ReadFloatAttr(const CXmlAttrSet& a, const char* f, const char* name, float* out) {
    return Get(a, f, name, &CXmlAttrSet::Float, out);
}
bool ReadBoolAttr(const CXmlAttrSet& a, const char* f, const char* name, bool* out) { return GetBool(a, f, name, out); }

bool ReadNodeRect(const CXmlAttrSet& attrs, SRectI* rect) {
    int32_t x = 0, y = 0, w = 0, h = 0;
    // A missing x or y, or a coordinate that is not a number, fails the node.
    if (attrs.Int("x", &x) != EAttrRead::kOk || attrs.Int("y", &y) != EAttrRead::kOk)
        return false;
    // Absence is accepted for the size but not for the position, hence the test against kBad here
    // and against kOk above.
    if (attrs.Int("w", &w) == EAttrRead::kBad || attrs.Int("h", &h) == EAttrRead::kBad)
        return false;
    // The rectangle is written only once all four reads have passed, so a failed node leaves it
    // unchanged.
    rect->left = x;
    rect->top = y;
    // The sum is made in 64 bits because signed 32-bit overflow is undefined; the cast then
    // narrows it. For example x=10 and w=200 give right=210.
    rect->right = static_cast<int32_t>(static_cast<int64_t>(x) + w);
    rect->bottom = static_cast<int32_t>(static_cast<int64_t>(y) + h);
    return true;
}

void ReadBackground(const CXmlAttrSet& attrs, SNodeCommon* node) { GetText(attrs, "background", &node->background); }

bool ReadStaticNode(const CXmlAttrSet& attrs, SStaticNode* node) {
    ReadBackground(attrs, node);
    // The key is looked up exactly as spelled here, so respelling it would stop layouts that use
    // this form from being read.
    GetOptional(attrs, kCreateStatic, "needscrollwhell", &CXmlAttrSet::Bool, &node->needScrollWheel);
    return true;
}

bool ReadButtonNode(const CXmlAttrSet& attrs, SButtonNode* node) {
    // The kind must be set before the call. It selects which attributes are read, the order of the
    // tabid check and the creator named in errors; a kind that is neither of these two reads as a
    // plain button.
    const bool combo = node->kind == EButtonNodeKind::kComboButton;
    const bool check = node->kind == EButtonNodeKind::kCheckBox;
    const char* f = combo ? kCreateComboButton : check ? kCreate3State : kCreateButton;
    if (combo) {
        // Presence is tested separately because GetUnsigned passes over an absent attribute
        // silently.
        if (!attrs.Has("combonum"))
            ThrowQelException(kLayoutSource, __LINE__, f, "xml error: combonum must be specified");
        GetUnsigned(attrs, f, "combonum", &node->comboNum);
        GetInt(attrs, f, "interval", &node->interval);
    }
    // The normal picture is the fallback for the other states, so it is required and read first.
    const char* normal = attrs.Find("bgnormal");
    if (!normal)
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error: bgnormal must be specified");
    node->bgNormal = normal;
    const char* hover = attrs.Find("bghover");
    node->bgHover = hover ? hover : normal;
    const char* pushed = attrs.Find("bgpushed");
    node->bgPushed = pushed ? pushed : normal;
    const char* gray = attrs.Find("bggray");
    node->bgGray = gray ? gray : normal;
    // Focus falls back to the hover picture, which is already resolved at this point. With
    // bgnormal "a" and bghover "b" alone, pushed and gray become "a" and focus "b"; without
    // bghover, focus becomes "a" too.
    const char* focus = attrs.Find("bgfocus");
    node->bgFocus = focus ? focus : node->bgHover;
    GetText(attrs, "bgabnormal", &node->bgAbnormal);

    // A tab id that is not an integer fails the node without a message.
    auto readTabId = [&] { return attrs.Int("tabid", &node->tabId) != EAttrRead::kBad; };
    // The position of this check decides which error wins. With both tabid and fontheight
    // malformed, a plain or combo button returns false here, while a check box reads tabid later
    // and so raises the fontheight error first.
    if (!check && !readTabId())
        return false;
    GetText(attrs, "labeltext", &node->labelText);
    GetAlign(attrs, &node->hAlign);
    GetColour(attrs, "color", &node->colour);
    GetText(attrs, "font", &node->font);
    GetFontHeight(attrs, f, node);
    if (check && !readTabId())
        return false;
    GetBool(attrs, f, "bold", &node->bold);
    GetBool(attrs, f, "italic", &node->italic);
    if (!check) {
        // The value is discarded, but a malformed one still raises the common error.
        bool unused = false;
        GetBool(attrs, f, "defaultbutton", &unused);
    }
    GetText(attrs, "value", &node->value);
    return true;
}

bool ReadLabelNode(const CXmlAttrSet& attrs, SLabelNode* node) {
    const char* f = node->second ? kCreateLabel2 : kCreateLabel;
    ReadBackground(attrs, node);
    GetText(attrs, "labeltext", &node->labelText);
    GetAlign(attrs, &node->hAlign);
    GetVAlign(attrs, &node->vAlign);
    GetColour(attrs, "color", &node->colour);
    GetText(attrs, "font", &node->font);
    GetFontHeight(attrs, f, node);
    GetBool(attrs, f, "bold", &node->bold);
    GetBool(attrs, f, "italic", &node->italic);
    GetBool(attrs, f, "singleline", &node->singleLine);
    GetOptional(attrs, f, "anielapse", &CXmlAttrSet::Unsigned, &node->aniElapse);
    uint32_t repeat = 0;
    // Read directly instead of through GetUnsigned because the message differs: it has spaces
    // around the equals sign.
    const EAttrRead r = attrs.Unsigned("anirepeattimes", &repeat);
    if (r == EAttrRead::kBad)
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error at anirepeattimes = \"%s\"", attrs.Find("anirepeattimes"));
    // The unsigned result is stored as signed, so 4294967295 becomes -1.
    if (r == EAttrRead::kOk)
        node->aniRepeatTimes = static_cast<int32_t>(repeat);
    GetText(attrs, "value", &node->value);
    // The second label form does not look at the shadow attributes at all.
    if (!node->second) {
        // Shadow values that are not numbers are ignored.
        uint32_t v = 0;
        if (attrs.Unsigned("shadowmode", &v) == EAttrRead::kOk)
            node->shadowMode = v;
        if (attrs.Unsigned("shadowcolor", &v) == EAttrRead::kOk)
            node->shadowColour = v;
    }
    return true;
}

bool ReadComboBoxNode(const CXmlAttrSet& attrs, SComboBoxNode* node) {
    const char* f = kCreateComboBox;
    ReadBackground(attrs, node);
    GetText(attrs, "hoverpic", &node->hoverPic);
    GetText(attrs, "labeltext", &node->labelText);
    GetColour(attrs, "color", &node->colour);
    GetText(attrs, "font", &node->font);
    GetFontHeight(attrs, f, node);
    GetBool(attrs, f, "bold", &node->bold);
    GetBool(attrs, f, "italic", &node->italic);
    GetBool(attrs, f, "hoverlight", &node->hoverLight);
    return true;
}

bool ReadEditNode(const CXmlAttrSet& attrs, SEditNode* node) {
    const char* f = kCreateEdit;
    ReadBackground(attrs, node);
    bool bold = false;
    GetBool(attrs, f, "bold", &bold);
    // Weight is set on each call, so a missing "bold" gives 400 whatever the record held before.
    node->weight = bold ? 700 : 400;
    static const struct {
        const char* name;
        uint32_t bit;
    } kOptions[] = {
        {"ispassword", SEditNode::kPassword},   {"noneime", SEditNode::kNoImeProcessing},
        {"alwaysfocus", SEditNode::kAlwaysFocus}, {"lowercase", SEditNode::kLowerCase},
        {"uppercase", SEditNode::kUpperCase},   {"digitcase", SEditNode::kDigitsOnly},
    };
    for (const auto& option : kOptions) {
        // Declared inside the loop so that one option's true cannot carry over to the next. Bits
        // are only added: a "false" attribute has the same effect as none, and several options may
        // be set together.
        bool on = false;
        if (GetBool(attrs, f, option.name, &on) && on)
            node->options |= option.bit;
    }
    GetInt(attrs, f, "limittext", &node->limitText);
    GetColour(attrs, "color", &node->textColour);
    GetColour(attrs, "backcolor", &node->backColour);
    return true;
}

bool ReadReportListNode(const CXmlAttrSet& attrs, SReportListNode* node) {
    const char* f = kCreateReportList;
    ReadBackground(attrs, node);
    GetText(attrs, "hoverpic", &node->hoverPic);
    GetAlign(attrs, &node->hAlign);
    GetVAlign(attrs, &node->vAlign);
    GetBool(attrs, f, "hoverlight", &node->hoverLight);
    GetUnsigned(attrs, f, "height", &node->rowHeight);
    GetUnsigned(attrs, f, "scrollwidth", &node->scrollWidth);
    // Must follow the scrollwidth read, and needs the node's rectangle filled in by the caller.
    node->textArea = ListTextArea(node->rect, node->scrollWidth);
    return true;
}

bool ReadTextListNode(const CXmlAttrSet& attrs, STextListNode* node) {
    const char* f = kCreateTextList;
    ReadBackground(attrs, node);
    GetUnsigned(attrs, f, "height", &node->lineHeight);
    GetUnsigned(attrs, f, "scrollwidth", &node->scrollWidth);
    node->textArea = ListTextArea(node->rect, node->scrollWidth);
    // The text area already lost 2 at the top and 2 at the bottom, so a list 100 high has its area
    // from 2 to 98 and a visible height of 96.
    node->visibleHeight = node->textArea.bottom - node->textArea.top;
    return true;
}

bool ReadScrollBarNode(const CXmlAttrSet& attrs, SScrollBarNode* node) {
    const char* f = node->vertical ? kCreateScrollBarV : kCreateScrollBarH;
    ReadBackground(attrs, node);
    GetInt(attrs, f, "maxrange", &node->maxRange);
    GetInt(attrs, f, "minrange", &node->minRange);
    int32_t page = 0;
    GetInt(attrs, f, "pagesize", &page);
    // A page size of 0 becomes 1, and since the local starts at 0, one that was never set does
    // too. Negative values pass through unchanged.
    node->pageSize = page == 0 ? 1 : page;
    if (node->vertical) {
        // Checked only: a vertical bar made from a layout always has its arrow buttons.
        bool unused = false;
        GetBool(attrs, f, "need2bt", &unused);
    }
    node->withButtons = true;
    return true;
}

bool ReadSliderNode(const CXmlAttrSet& attrs, SSliderNode* node) {
    const char* f = kCreateSlider;
    ReadBackground(attrs, node);
    GetOptional(attrs, f, "step", &CXmlAttrSet::Int, &node->step);
    // Only an explicit 0 is raised to 1; an absent step stays unset, unlike the scroll bar's page
    // size, so the record still shows that none was given.
    if (node->step && *node->step == 0)
        node->step = 1;
    GetOptional(attrs, f, "maxrange", &CXmlAttrSet::Int, &node->maxRange);
    GetOptional(attrs, f, "minrange", &CXmlAttrSet::Int, &node->minRange);
    return true;
}

bool ReadProgressBarNode(const CXmlAttrSet& attrs, SProgressBarNode* node) {
    const char* f = kCreateProgressBar;
    // Both pictures are required; when both are missing, the error names forename.
    const char* fore = attrs.Find("forename");
    if (!fore)
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error: forename must be specified");
    node->foreName = fore;
    const char* back = attrs.Find("backname");
    if (!back)
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error: backname must be specified");
    node->backName = back;
    GetText(attrs, "statictext", &node->staticText);
    // The step is checked for form but not stored, so a malformed one still fails the node.
    int32_t unusedStep = 0;
    GetInt(attrs, f, "step", &unusedStep);
    GetInt(attrs, f, "minrange", &node->minRange);
    GetInt(attrs, f, "maxrange", &node->maxRange);
    return true;
}

bool ReadNumLabelNode(const CXmlAttrSet& attrs, SNumLabelNode* node) {
    const char* f = kCreateNumLabel;
    GetBool(attrs, f, "hidezero", &node->hideZero);
    // The absent case has no break because ThrowQelException does not return; if it did, control
    // would fall into the type error below.
    switch (attrs.Unsigned("number", &node->number)) {
    case EAttrRead::kAbsent:
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error at number must exist");
    case EAttrRead::kBad:
        TypeError(f);
    case EAttrRead::kOk:
        break;
    }
    // Unlike number, alt may be absent; only a malformed value is an error.
    if (attrs.Int("alt", &node->alt) == EAttrRead::kBad)
        TypeError(f);
    // The digit count has no sound default: a number label without it is a layout error.
    if (!attrs.Has("labelnum"))
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error at labelnum must exist");
    // A malformed count raises the common message with attribute and value, not the bare type
    // error used for number and alt.
    GetInt(attrs, f, "labelnum", &node->labelNum);
    const char* digits = attrs.Find("diginame");
    if (!digits)
        ThrowQelException(kLayoutSource, __LINE__, f, "xml error at diginame must exist");
    node->digitName = digits;
    return true;
}

bool ReadMovieNode(const CXmlAttrSet& attrs, SMovieNode* node) {
    ReadBackground(attrs, node);
    const char* movie = attrs.Find("moviename");
    if (!movie)
        ThrowQelException(kLayoutSource, __LINE__, kCreateMovie, "xml error at moviename must exist");
    node->movieName = movie;
    return true;
}

// The background attribute is not read for this node, unlike the movie node.
bool ReadWebBrowseNode(const CXmlAttrSet& attrs, SWebBrowseNode* node) {
    const char* url = attrs.Find("url");
    if (!url)
        ThrowQelException(kLayoutSource, __LINE__, kCreateWebBrowse, "xml error at url must exist");
    node->url = url;
    return true;
}

namespace {

// Counterpart of GetOptional for the note display: a malformed value raises the bare type error
// under that creator's name. The name is fixed inside, so using this for another node kind would
// report the wrong creator.
template <class T>
void GetTyped(const CXmlAttrSet& a, const char* name, EAttrRead (CXmlAttrSet::*read)(const char*, T*) const,
              std::optional<T>* out) {
    T value{};
    switch ((a.*read)(name, &value)) {
    case EAttrRead::kOk:
        *out = value;
        break;
    case EAttrRead::kBad:
        TypeError(kCreateBeatupNote);
    case EAttrRead::kAbsent:
        break;
    }
}

} // namespace

// Fills the half of the record that must be ready when the display is created. Text settings are
// taken as they are; the four offsets and centre lines must convert to float.
bool ReadBeatupNoteBefore(const CXmlAttrSet& attrs, SBeatupNoteNode* node) {
    ReadBackground(attrs, node);
    GetText(attrs, "notestyle", &node->noteStyle);
    GetText(attrs, "notestyle_ref", &node->noteStyleRef);
    GetTyped(attrs, "offsetL", &CXmlAttrSet::Float, &node->offsetL);
    GetTyped(attrs, "offsetR", &CXmlAttrSet::Float, &node->offsetR);
    GetTyped(attrs, "CenterLineL", &CXmlAttrSet::Float, &node->centreLineL);
    GetTyped(attrs, "CenterLineR", &CXmlAttrSet::Float, &node->centreLineR);
    return true;
}

// Fills only fields that ReadBeatupNoteBefore leaves alone, so both can work on one record without
// overwriting each other. An absent setting stays unset, which lets the code applying the record
// tell it from an explicit 0.
bool ReadBeatupNoteAfter(const CXmlAttrSet& attrs, SBeatupNoteNode* node) {
    GetText(attrs, "notesfile", &node->notesFile);
    GetTyped(attrs, "speed", &CXmlAttrSet::Float, &node->speed);
    GetTyped(attrs, "factor", &CXmlAttrSet::Float, &node->factor);
    GetTyped(attrs, "columnwidth", &CXmlAttrSet::Unsigned, &node->columnWidth);
    GetTyped(attrs, "columnheight", &CXmlAttrSet::Unsigned, &node->columnHeight);
    GetTyped(attrs, "TexEachAni", &CXmlAttrSet::Int, &node->texEachAni);
    GetTyped(attrs, "TexEachAniRef", &CXmlAttrSet::Int, &node->texEachAniRef);
    GetTyped(attrs, "AniInterval", &CXmlAttrSet::Unsigned, &node->aniInterval);
    return true;
}

} // namespace Ctl2D
