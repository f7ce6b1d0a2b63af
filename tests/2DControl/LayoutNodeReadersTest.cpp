/*
 * Checks the readers that turn the attributes of one layout node into a plain struct, without
 * building any controls. Each test parses a literal, hands its attributes to a reader and looks at
 * defaults, converted values and errors. Errors take two forms: some readers return false, others
 * raise an exception whose exact text is compared. Several readers also use fields that the caller
 * fills in beforehand, such as the kind or the rectangle.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "2DControl/layout/LayoutNodeReaders.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "system/base/QelException.h"

using namespace Ctl2D;

namespace {

// One element's attributes, parsed from a literal.
struct Node {
    explicit Node(const char* xml) {
        // `ASSERT_TRUE` cannot be used here, because it returns a value-less `return` from the
        // function and a constructor does not allow that.
        EXPECT_TRUE(doc.load_string(xml)) << xml;
        attrs = CXmlAttrSet(doc.first_child());
    }
    // The attribute set refers to nodes that this document owns, so the two are kept together and
    // live equally long.
    pugi::xml_document doc;
    CXmlAttrSet attrs;
};

// The message of the layout error that `fn` raises ("" when it raises none).
template <class Fn>
std::string Raised(Fn fn) {
    // The result of `fn` is dropped, so a reader that merely returns false also yields "".
    // Exceptions of other types pass through and fail the test.
    try {
        fn();
    } catch (const CQelException& e) {
        return e.GetMessage();
    }
    return "";
}

// `x` and `y` are required, while a missing size counts as 0. The result holds edges, not sizes: x
// 10 with w 30 gives right 40. A size that is present but no number fails the read.
TEST(LayoutNodeRect, RequiredCornerAndSize) {
    struct Case {
        const char* xml;
        bool ok;
        SRectI rect;
    } cases[] = {
        {"<N x='10' y='20' w='30' h='40'/>", true, {10, 20, 40, 60}},
        {"<N x='10' y='20'/>", true, {10, 20, 10, 20}},
        {"<N x='10'/>", false, {}},
        {"<N y='10'/>", false, {}},
        {"<N x='a' y='1'/>", false, {}},
        {"<N x='1' y='1' w='wide'/>", false, {}},
    };
    for (const Case& c : cases) {
        Node n(c.xml);
        SRectI r{};
        EXPECT_EQ(ReadNodeRect(n.attrs, &r), c.ok) << c.xml;
        if (c.ok) {
            EXPECT_EQ(r.left, c.rect.left);
            EXPECT_EQ(r.top, c.rect.top);
            EXPECT_EQ(r.right, c.rect.right);
            EXPECT_EQ(r.bottom, c.rect.bottom);
        }
    }
}

TEST(LayoutButtonNode, PictureDefaults) {
    // With only the normal picture given, every other state falls back to it, but `bgAbnormal`
    // stays unset.
    Node only("<Button bgnormal='n.png'/>");
    SButtonNode b;
    ASSERT_TRUE(ReadButtonNode(only.attrs, &b));
    EXPECT_EQ(b.bgHover, "n.png");
    EXPECT_EQ(b.bgPushed, "n.png");
    EXPECT_EQ(b.bgGray, "n.png");
    EXPECT_EQ(b.bgFocus, "n.png");
    EXPECT_FALSE(b.bgAbnormal);
    EXPECT_EQ(b.tabId, -1);

    Node hover("<Button bgnormal='n.png' bghover='h.png'/>");
    SButtonNode h;
    ASSERT_TRUE(ReadButtonNode(hover.attrs, &h));
    // The focus picture follows the hover picture first and reaches the normal one only when that
    // is missing too.
    EXPECT_EQ(h.bgFocus, "h.png");
}

TEST(LayoutButtonNode, Attributes) {
    Node n("<Button bgnormal='n' align='Left' color='ff112233' bold='true' italic='0' value='tag' labeltext='OK' tabid='3'/>");
    SButtonNode b;
    ASSERT_TRUE(ReadButtonNode(n.attrs, &b));
    // An unknown keyword raises nothing and leaves the field empty, so the control's own alignment
    // can stay in force.
    EXPECT_FALSE(b.hAlign); // keywords are case-sensitive
    EXPECT_EQ(*b.colour, 0xff112233u);
    EXPECT_TRUE(b.bold);
    EXPECT_FALSE(b.italic);
    EXPECT_EQ(*b.value, "tag");
    EXPECT_EQ(*b.labelText, "OK");
    EXPECT_EQ(b.tabId, 3);
}

// The normal picture is required even when the four other ones are given, since the fallback runs
// from it and not towards it. `combonum` is required for the combo kind, whereas a plain button
// reads without it.
TEST(LayoutButtonNode, Errors) {
    struct Case {
        const char* xml;
        EButtonNodeKind kind;
        const char* message;
    } cases[] = {
        {"<B bghover='h' bgpushed='p' bggray='g' bgfocus='f'/>", EButtonNodeKind::kButton, "xml error: bgnormal must be specified"},
        {"<B bgnormal='n' defaultbutton='maybe'/>", EButtonNodeKind::kButton, "xml error at defaultbutton=\"maybe\""},
        {"<B bgnormal='n' defaultbutton='1'/>", EButtonNodeKind::kButton, ""},
        {"<B bgnormal='n' fontheight='-2'/>", EButtonNodeKind::kCheckBox, "xml error at fontheight=\"-2\""},
        {"<B bgnormal='n' combonum='x'/>", EButtonNodeKind::kComboButton, "xml error at combonum=\"x\""},
        {"<B bgnormal='n'/>", EButtonNodeKind::kComboButton, "xml error: combonum must be specified"},
    };
    for (const Case& c : cases) {
        Node n(c.xml);
        SButtonNode b;
        // Set before the call, because the reader decides by the kind which attributes it demands.
        b.kind = c.kind;
        EXPECT_EQ(Raised([&] { ReadButtonNode(n.attrs, &b); }), c.message) << c.xml;
    }
    Node badTab("<B bgnormal='n' tabid='x'/>");
    SButtonNode b;
    // A bad `tabid` makes the reader return false, while the bad values above raise an exception.
    EXPECT_FALSE(ReadButtonNode(badTab.attrs, &b));
}

TEST(LayoutLabelNode, DefaultsAndErrors) {
    Node plain("<Label/>");
    SLabelNode l;
    ASSERT_TRUE(ReadLabelNode(plain.attrs, &l));
    EXPECT_TRUE(l.singleLine);
    EXPECT_EQ(l.aniRepeatTimes, -1);
    // `shadowcolor` is written in decimal, 4278190335 being 0xff0000ff, whereas a button's `color`
    // is read as hex.
    Node off("<Label singleline='0' align='right' valign='bottom' shadowcolor='4278190335'/>");
    SLabelNode o;
    ASSERT_TRUE(ReadLabelNode(off.attrs, &o));
    EXPECT_FALSE(o.singleLine);
    EXPECT_EQ(*o.hAlign, 2u);
    EXPECT_EQ(*o.vAlign, 8u);
    EXPECT_EQ(*o.shadowColour, 0xff0000ffu);
    // -1 is the default when the attribute is absent, but it cannot be written out in the file.
    Node bad("<Label anirepeattimes='-1'/>");
    SLabelNode b;
    EXPECT_EQ(Raised([&] { ReadLabelNode(bad.attrs, &b); }), "xml error at anirepeattimes = \"-1\"");
}

TEST(LayoutEditNode, OptionBits) {
    Node n("<EditBox ispassword='1' digitcase='true' bold='1' limittext='12' backcolor='ff00ff00'/>");
    SEditNode e;
    ASSERT_TRUE(ReadEditNode(n.attrs, &e));
    // The two switches that are on set one bit each: 0x4000 + 0x0100. Bold is no option bit and
    // shows up as the weight of 700.
    EXPECT_EQ(e.options, 0x4100u);
    EXPECT_EQ(e.weight, 700u);
    EXPECT_EQ(e.limitText, 12);
    EXPECT_EQ(e.textColour, 0xff000000u);
    EXPECT_EQ(e.backColour, 0xff00ff00u);
    Node bad("<EditBox noneime='sometimes'/>");
    SEditNode b;
    EXPECT_EQ(Raised([&] { ReadEditNode(bad.attrs, &b); }), "xml error at noneime=\"sometimes\"");
}

TEST(LayoutListNodes, TextAreas) {
    Node report("<ReportList/>");
    SReportListNode r;
    // The rectangle is an input: the reader derives the text area from it, so it must be filled in
    // first.
    r.rect = {0, 0, 300, 200};
    ASSERT_TRUE(ReadReportListNode(report.attrs, &r));
    EXPECT_EQ(r.textArea.left, 0);
    EXPECT_EQ(r.textArea.top, 2);
    // 300 - 20 = 280, and two units are kept free at the top and bottom: 200 - 2 = 198.
    EXPECT_EQ(r.textArea.right, 280);
    EXPECT_EQ(r.textArea.bottom, 198);
    EXPECT_EQ(r.rowHeight, 20u);

    Node text("<TextList scrollwidth='10'/>");
    STextListNode t;
    t.rect = {5, 5, 105, 55};
    ASSERT_TRUE(ReadTextListNode(text.attrs, &t));
    EXPECT_EQ(t.lineHeight, 20u);
    // The area is relative to the control, whose own left edge at 5 plays no part: the width of
    // 100 less the scroll width of 10 is 90. The visible height is 50 - 4 = 46.
    EXPECT_EQ(t.textArea.right, 90);
    EXPECT_EQ(t.visibleHeight, 46);
}

TEST(LayoutBarNodes, PagesRangesAndSteps) {
    Node zero("<ScrollBarV pagesize='0' need2bt='false'/>");
    SScrollBarNode s;
    ASSERT_TRUE(ReadScrollBarNode(zero.attrs, &s));
    // A page size of 0 is raised to 1, which is also the default when the attribute is missing, as
    // the next bar shows.
    EXPECT_EQ(s.pageSize, 1);
    EXPECT_TRUE(s.withButtons);
    Node none("<ScrollBarH maxrange='9'/>");
    SScrollBarNode h;
    h.vertical = false;
    ASSERT_TRUE(ReadScrollBarNode(none.attrs, &h));
    EXPECT_EQ(h.pageSize, 1);
    EXPECT_EQ(h.maxRange, 9);

    Node slider("<Slider minrange='5' step='0'/>");
    SSliderNode sl;
    ASSERT_TRUE(ReadSliderNode(slider.attrs, &sl));
    // A range limit that is not given stays empty instead of becoming 0, so a caller can tell the
    // two apart. A step of 0 is raised to 1.
    EXPECT_FALSE(sl.maxRange);
    EXPECT_EQ(*sl.step, 1);

    Node bar("<ProgressBar forename='f' backname='b' minrange='0' maxrange='100' statictext='100%%'/>");
    SProgressBarNode p;
    ASSERT_TRUE(ReadProgressBarNode(bar.attrs, &p));
    EXPECT_EQ(p.maxRange, 100);
    Node noFore("<ProgressBar backname='b'/>");
    EXPECT_EQ(Raised([&] { ReadProgressBarNode(noFore.attrs, &p); }), "xml error: forename must be specified");
}

// `number`, `labelnum` and `diginame` are all required. A malformed `number` or `alt` gives the
// bare text "type error", while `labelnum` and `hidezero` name the attribute and its value.
TEST(LayoutNumLabelNode, RequiredValues) {
    struct Case {
        const char* xml;
        const char* message;
    } cases[] = {
        {"<N labelnum='3' diginame='d'/>", "xml error at number must exist"},
        {"<N number='x' labelnum='3' diginame='d'/>", "type error"},
        {"<N number='1' alt='x' labelnum='3' diginame='d'/>", "type error"},
        {"<N number='1' labelnum='q' diginame='d'/>", "xml error at labelnum=\"q\""},
        {"<N number='1' diginame='d'/>", "xml error at labelnum must exist"},
        {"<N number='1' labelnum='3'/>", "xml error at diginame must exist"},
        {"<N number='1' labelnum='3' diginame='d' hidezero='perhaps'/>", "xml error at hidezero=\"perhaps\""},
        {"<N number='1' labelnum='3' diginame='d'/>", ""},
    };
    for (const Case& c : cases) {
        Node n(c.xml);
        SNumLabelNode l;
        EXPECT_EQ(Raised([&] { ReadNumLabelNode(n.attrs, &l); }), c.message) << c.xml;
    }
    Node ok("<N number='7' labelnum='3' diginame='d'/>");
    SNumLabelNode l;
    ASSERT_TRUE(ReadNumLabelNode(ok.attrs, &l));
    // `alt` is optional and falls back to 0.
    EXPECT_EQ(l.alt, 0);
    EXPECT_EQ(l.number, 7u);
}

TEST(LayoutMediaNodes, RequiredTexts) {
    Node movie("<Movie/>");
    SMovieNode m;
    EXPECT_EQ(Raised([&] { ReadMovieNode(movie.attrs, &m); }), "xml error at moviename must exist");
    // The other attributes do not make up for a missing `url`.
    Node web("<WebBrowse tip_xml='t.xml' background='b.png'/>");
    SWebBrowseNode w;
    EXPECT_EQ(Raised([&] { ReadWebBrowseNode(web.attrs, &w); }), "xml error at url must exist");
}

TEST(LayoutBeatupNode, FormsAndTypeErrors) {
    Node n("<B speed='1.5' columnwidth='4' offsetL='2.25'/>");
    SBeatupNoteNode b;
    // The node is read in two parts that fill the same struct, so the values checked below may
    // come from either call. What the file leaves out, such as `factor`, stays empty.
    ASSERT_TRUE(ReadBeatupNoteBefore(n.attrs, &b));
    ASSERT_TRUE(ReadBeatupNoteAfter(n.attrs, &b));
    EXPECT_FLOAT_EQ(*b.speed, 1.5f);
    EXPECT_EQ(*b.columnWidth, 4u);
    EXPECT_FLOAT_EQ(*b.offsetL, 2.25f);
    EXPECT_FALSE(b.factor);
    // A column width is unsigned, so the sign alone makes this a type error.
    Node bad("<B columnwidth='-3'/>");
    SBeatupNoteNode c;
    EXPECT_EQ(Raised([&] { ReadBeatupNoteAfter(bad.attrs, &c); }), "type error");
}

TEST(LayoutStaticNode, WheelFlag) {
    // "yes" is no accepted boolean. The attribute name must be spelled in layout files exactly as
    // it stands here.
    Node yes("<Window needscrollwhell='yes'/>");
    SStaticNode s;
    EXPECT_EQ(Raised([&] { ReadStaticNode(yes.attrs, &s); }), "xml error at needscrollwhell=\"yes\"");
    Node one("<Window needscrollwhell='1' background='bg.png'/>");
    SStaticNode o;
    ASSERT_TRUE(ReadStaticNode(one.attrs, &o));
    EXPECT_TRUE(*o.needScrollWheel);
    EXPECT_EQ(*o.background, "bg.png");
}

} // namespace
