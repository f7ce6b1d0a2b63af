/*
 * Builds small layout files with LayoutWriter, loads them through the XML interface parser and
 * checks which controls, names, tips and effects come out. Screen() and Window() write the text to
 * disk and load it into root; the parser reports what it makes to names, whose order string and
 * maps the tests read back, and DumpTree shows nesting and rectangles. Two kinds of failure are
 * kept apart: broken structure makes a load return false, while a bad attribute value throws
 * CQelException, which Raised() turns into its message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "LayoutFixture.h"
#include "support/files/LayoutWriter.h"
#include "system/base/QelException.h"

using namespace Ctl2D;
using testsupport::LayoutWriter;

namespace layouttest {
namespace {

// x, y, w, h and a name.
testsupport::LayoutAttrs Box(const std::string& name, int x, int y, int w, int h) {
    testsupport::LayoutAttrs a;
    // An empty name leaves the attribute out altogether, which is how the tests make an unnamed
    // control.
    if (!name.empty())
        a.push_back({"name", name});
    a.push_back({"x", std::to_string(x)});
    a.push_back({"y", std::to_string(y)});
    a.push_back({"w", std::to_string(w)});
    a.push_back({"h", std::to_string(h)});
    return a;
}

testsupport::LayoutAttrs With(testsupport::LayoutAttrs a, const testsupport::LayoutAttrs& more) {
    // Appends without looking for duplicates, so a key already in the base list would be written
    // twice.
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// GoogleTest makes a new fixture object for each test, so root and parser start fresh there, while
// several loads inside one test share both.
class ParserTest : public LayoutTest {
protected:
    bool Screen(const std::string& text) {
        WriteFile("Test\\screen.xml", text);
        return parser.LoadScreen(root.get(), "Test\\screen.xml");
    }
    bool Window(const std::string& text) {
        WriteFile("Test\\window.xml", text);
        return parser.LoadWindow(root.get(), "Test\\window.xml");
    }
    // The result of Screen() is dropped, so an empty string means only that nothing was thrown: a
    // load that succeeds and one that returns false look alike here. Other exception types pass
    // through and fail the test.
    std::string Raised(const std::string& text) {
        try {
            Screen(text);
        } catch (const CQelException& e) {
            return e.GetMessage();
        }
        return "";
    }

    std::unique_ptr<CCtlStatic> root = std::make_unique<CCtlStatic>();
    CXMLInterfacePharse parser{&names};
};

TEST_F(ParserTest, ScreenBuildsTheTreeAndRegistersNames) {
    LayoutWriter w("Screen", {{"name", "Main"}});
    w.Open("Window", Box("Win", 10, 20, 300, 200))
        .Leaf("Label", Box("Title", 5, 5, 100, 20))
        .Leaf("Button", With(Box("Ok", 50, 150, 60, 24), {{"bgnormal", "ok.png"}, {"labeltext", "OK"}}))
        .Close()
        .Leaf("Label", Box("", 0, 0, 10, 10));
    ASSERT_TRUE(Screen(w.Str()));
    // The dump gives name, kind number and rectangle, then the children in brackets. The root
    // takes its name from the Screen element and measures 800 x 600 although the element states no
    // size. Child positions stay as written: Title is at 5,5, not at 15,25 with the window's
    // offset added.
    EXPECT_EQ(DumpTree(root.get()), "Main[0,0,800,600](Win[10,20,300,200](Title#9[5,5,100,20] Ok#1[50,150,60,24]) #9[0,0,10,10])");
    // Each registration appends its name and a semicolon, so the unnamed label shows as the empty
    // entry at the end. A Window is registered before its children, unlike Tab and
    // InterfaceWindow.
    EXPECT_EQ(names.order, "Win;Title;Ok;;");
    EXPECT_EQ(parser.GetScreenRoot(), root.get());
    EXPECT_EQ(names.controls["Ok"]->m_parent, names.controls["Win"]);
}

// Element names are case-sensitive, and "Static" is no element name either. Each unknown node
// wraps a valid Label, so a walk that went into skipped nodes would put inner1, inner2 or inner3
// into the order string. Skipping does not fail the load.
TEST_F(ParserTest, UnknownAndWrongCaseNodesAreSkippedWithTheirSubtrees) {
    LayoutWriter w("Screen");
    w.Open("label", Box("a", 0, 0, 1, 1)).Leaf("Label", Box("inner1", 0, 0, 1, 1)).Close();
    w.Open("BUTTON", Box("b", 0, 0, 1, 1)).Leaf("Label", Box("inner2", 0, 0, 1, 1)).Close();
    w.Open("Static").Leaf("Label", Box("inner3", 0, 0, 1, 1)).Close();
    w.Leaf("Label", Box("kept", 0, 0, 1, 1));
    ASSERT_TRUE(Screen(w.Str()));
    EXPECT_EQ(names.order, "kept;");
}

TEST_F(ParserTest, CommentAmongNodesFailsButNotBeforeTheRoot) {
    LayoutWriter bad("Window");
    // The walk stops at the comment node: "a" is already registered by then and "b" is never
    // reached. Plain text between nodes has the same effect, as the last case shows.
    bad.Leaf("Label", Box("a", 0, 0, 1, 1)).Comment("between").Leaf("Label", Box("b", 0, 0, 1, 1));
    EXPECT_FALSE(Window(bad.Str()));
    EXPECT_EQ(names.order, "a;"); // made before the failure, stays

    LayoutWriter good("Window");
    good.Prologue("before the root").Leaf("Label", Box("c", 0, 0, 1, 1));
    EXPECT_TRUE(Window(good.Str()));

    LayoutWriter text("Window");
    text.Text("words").Leaf("Label", Box("d", 0, 0, 1, 1));
    EXPECT_FALSE(Window(text.Str()));
}

// A missing position, unparsable text, the wrong root element, an absent file and a null parent
// are all reported by the return value; an exception from any of them would end the test.
TEST_F(ParserTest, StructuralFailuresReturnFalseWithoutMessage) {
    LayoutWriter noY("Screen");
    noY.Leaf("Button", {{"x", "1"}, {"bgnormal", "n"}});
    EXPECT_FALSE(Screen(noY.Str()));
    EXPECT_FALSE(Screen("<Screen><Label x='1' y='1'"));     // parse error
    EXPECT_FALSE(Screen("<Window/>"));                       // wrong root
    EXPECT_FALSE(parser.LoadScreen(root.get(), "Test\\missing.xml"));
    EXPECT_FALSE(parser.LoadScreen(nullptr, "Test\\screen.xml"));
    EXPECT_FALSE(parser.LoadWindow(nullptr, "Test\\window.xml"));
}

TEST_F(ParserTest, ValueErrorsRaiseTheAttributeMessage) {
    LayoutWriter w("Screen");
    // The attribute must be spelled "needscrollwhell", here and in layouts. Its value is present
    // but unusable, so the parser throws and quotes both the attribute and the text it found.
    w.Leaf("Window", With(Box("W", 0, 0, 5, 5), {{"needscrollwhell", "yes"}}));
    EXPECT_EQ(Raised(w.Str()), "xml error at needscrollwhell=\"yes\"");
}

TEST_F(ParserTest, LaterRegistrationOfANameWins) {
    LayoutWriter w("Window");
    w.Leaf("Label", Box("Same", 0, 0, 1, 1)).Leaf("Label", Box("Same", 5, 0, 1, 1));
    ASSERT_TRUE(Window(w.Str()));
    // Both labels ask for the same name; x = 5 belongs to the second one, so a lookup gives the
    // control made last.
    EXPECT_EQ(names.controls["Same"]->m_x, 5.0f);
}

TEST_F(ParserTest, NestedFileWithMainEffectElement) {
    LayoutWriter nested("Screen");
    // The WinMainEffect element only marks where the content starts: it makes no control here, its
    // child Buy hangs directly on Shop, and its sibling Outside is dropped.
    nested.Open("WinMainEffect", {{"name", "WinMainEffect"}, {"x", "0"}, {"y", "0"}, {"w", "9"}, {"h", "9"}})
        .Leaf("Label", Box("Buy", 1, 2, 3, 4))
        .Close()
        .Leaf("Label", Box("Outside", 0, 0, 1, 1));
    WriteFile("Shop\\shop.xml", nested.Str());
    LayoutWriter w("Screen");
    w.Leaf("InterfaceWindow", With(Box("Shop", 10, 10, 100, 100), {{"xmlpath", "Shop\\shop.xml"}}))
        .Leaf("Label", Box("After", 0, 0, 1, 1));
    ASSERT_TRUE(Screen(w.Str()));
    EXPECT_EQ(DumpTree(root.get()), "[0,0,800,600](Shop[10,10,100,100](Shop:Buy#9[1,2,3,4]) After#9[0,0,1,1])");
    // Names from the nested file get the owner's name and a colon in front. The InterfaceWindow
    // itself is registered after its content, and the prefix is gone again by the time After is
    // made.
    EXPECT_EQ(names.order, "Shop:Buy;Shop;After;");
    EXPECT_EQ(parser.GetPrefix(), "");
}

TEST_F(ParserTest, NestedFileWithoutMainEffectTakesScreenChildren) {
    LayoutWriter nested("Screen");
    nested.Leaf("Label", Box("A", 0, 0, 1, 1)).Open("InterfaceWindow", With(Box("Inner", 0, 0, 5, 5), {{"xmlpath", "Deep\\d.xml"}}));
    WriteFile("Shop\\shop.xml", nested.Str());
    LayoutWriter deep("Screen");
    deep.Leaf("Label", Box("B", 0, 0, 1, 1));
    WriteFile("Deep\\d.xml", deep.Str());
    LayoutWriter w("Screen");
    w.Leaf("InterfaceWindow", With(Box("Shop", 0, 0, 100, 100), {{"xmlpath", "Shop\\shop.xml"}}));
    ASSERT_TRUE(Screen(w.Str()));
    // Prefixes stack with the depth: B sits in Inner's file inside Shop's file and becomes
    // Shop:Inner:B. Inner carries just the prefix of the file it stands in, and each owner follows
    // its own content.
    EXPECT_EQ(names.order, "Shop:A;Shop:Inner:B;Shop:Inner;Shop;");
}

// Three causes, each enough to fail the outer load: a nested label without y, a file that does not
// exist, and no xmlpath at all. The prefix must be empty afterwards, or names in the next load
// would carry "Shop:".
TEST_F(ParserTest, FailingNestedFileFailsTheLoad) {
    WriteFile("Shop\\broken.xml", "<Screen><Label x='1'/></Screen>");
    LayoutWriter w("Screen");
    w.Leaf("InterfaceWindow", With(Box("Shop", 0, 0, 9, 9), {{"xmlpath", "Shop\\broken.xml"}}));
    EXPECT_FALSE(Screen(w.Str()));
    LayoutWriter missing("Screen");
    missing.Leaf("InterfaceWindow", With(Box("Shop", 0, 0, 9, 9), {{"xmlpath", "Shop\\none.xml"}}));
    EXPECT_FALSE(Screen(missing.Str()));
    LayoutWriter noPath("Screen");
    noPath.Leaf("InterfaceWindow", Box("Shop", 0, 0, 9, 9));
    EXPECT_FALSE(Screen(noPath.Str()));
    EXPECT_EQ(parser.GetPrefix(), "");
}

TEST_F(ParserTest, TipFilesMakeTipWindows) {
    LayoutWriter tip("Tip", With(Box("TipWin", 0, 0, 120, 60), {{"label_x", "2"}, {"label_y", "3"}, {"label_w", "50"}, {"label_h", "10"}}));
    tip.Leaf("Label", Box("TipText", 1, 1, 10, 10));
    WriteFile("Tips\\t.xml", tip.Str());
    LayoutWriter w("Window");
    // tip_xml holds a bare file name that is looked up in the Tips folder. A missing tip file
    // leaves the control without a tip but does not fail the load, unlike a missing nested layout.
    w.Leaf("Label", With(Box("Owner", 0, 0, 10, 10), {{"tip_xml", "t.xml"}}))
        .Leaf("Label", With(Box("NoTip", 0, 0, 10, 10), {{"tip_xml", "missing.xml"}}));
    ASSERT_TRUE(Window(w.Str()));
    CCtlBase* owner = names.controls["Owner"];
    ASSERT_NE(owner->m_tipWnd, nullptr);
    EXPECT_EQ(owner->m_tipWnd->m_name, "TipWin");
    // The tip window is no child of its owner; the owner reaches it through m_tipWnd alone.
    EXPECT_EQ(owner->m_tipWnd->m_parent, nullptr);
    EXPECT_EQ(names.controls["TipText"]->m_parent, owner->m_tipWnd);
    EXPECT_EQ(names.controls["NoTip"]->m_tipWnd, nullptr);
    EXPECT_EQ(names.controls.count("TipWin"), 0u); // the tip window itself has no registered name
}

TEST_F(ParserTest, NamesOfAFailedTipAreForgotten) {
    LayoutWriter tip("Tip", Box("", 0, 0, 50, 50));
    // Gone is registered before the comment breaks the walk. The owner survives without a tip, and
    // the name has to go, or a lookup would return a control of the discarded tip.
    tip.Leaf("Label", Box("Gone", 1, 1, 10, 10)).Comment("fails the walk");
    WriteFile("Tips\\bad.xml", tip.Str());
    LayoutWriter w("Window");
    w.Leaf("Label", With(Box("Owner", 0, 0, 10, 10), {{"tip_xml", "bad.xml"}}));
    ASSERT_TRUE(Window(w.Str()));
    EXPECT_EQ(names.controls["Owner"]->m_tipWnd, nullptr);
    EXPECT_EQ(names.controls.count("Gone"), 0u);
}

// The reverse case: the tip is good and its owner fails. The tip is built first, so its names are
// already registered and must be taken back when the owner's create fails.
TEST_F(ParserTest, NamesOfATipAreForgottenWhenItsControlFails) {
    LayoutWriter tip("Tip", Box("", 0, 0, 50, 50));
    tip.Leaf("Label", Box("InTip", 1, 1, 10, 10));
    WriteFile("Tips\\ok.xml", tip.Str());
    // No size and no picture: the label's create fails after its tip was built.
    LayoutWriter w("Window");
    w.Leaf("Label", {{"name", "Owner"}, {"x", "0"}, {"y", "0"}, {"tip_xml", "ok.xml"}});
    EXPECT_FALSE(Window(w.Str()));
    EXPECT_EQ(names.controls.count("InTip"), 0u);
}

TEST_F(ParserTest, EffectsAreMadeOnTheParentAndRegistered) {
    LayoutWriter w("Screen");
    // The Effects element makes no control; the effects inside it target the control around it,
    // here W. Blink leaves no entry and does not fail the load.
    w.Open("Window", Box("W", 0, 0, 10, 10))
        .Open("Effects")
        .Leaf("AlphaBlend", {{"name", "Fade"}, {"start_alpha_rate", "0.5"}})
        .Leaf("Blink", {{"name", "Other"}})
        .Close()
        .Close();
    ASSERT_TRUE(Screen(w.Str()));
    ASSERT_EQ(names.effects.size(), 1u);
    CEftBase* fade = names.effects["Fade"];
    ASSERT_NE(fade, nullptr);
    EXPECT_STREQ(fade->GetKindName(), "AlphaBlend");
    EXPECT_EQ(fade->GetTarget(), names.controls["W"]);
}

// A missing targety raises and is quoted as an empty value, whereas a missing y on a control just
// returns false. A missing ani_name has a message of its own, and a negative period is refused.
TEST_F(ParserTest, EffectValueErrors) {
    LayoutWriter w("Screen");
    w.Open("Effects").Leaf("TransForm", {{"targetx", "1"}}).Close();
    EXPECT_EQ(Raised(w.Str()), "xml error at targety=\"\"");
    LayoutWriter a("Screen");
    a.Open("Effects").Leaf("Animation", {{"elapse", "10"}}).Close();
    EXPECT_EQ(Raised(a.Str()), "xml error: ani_name must be specified");
    LayoutWriter s("Screen");
    s.Open("Effects").Leaf("Scale", {{"period", "-5"}}).Close();
    EXPECT_EQ(Raised(s.Str()), "xml error at period=\"-5\"");
}

TEST_F(ParserTest, GbkTextsStayGbk) {
    LayoutWriter w("Window");
    w.Leaf("Label", With(Box("L", 0, 0, 50, 20), {{"labeltext", "确定"}}));
    ASSERT_TRUE(Window(w.Str()));
    auto* label = dynamic_cast<CCtlLabel*>(names.controls["L"]);
    ASSERT_NE(label, nullptr);
    // GBK stores each of the two characters in two bytes, C8 B7 and B6 A8; in UTF-8 the text would
    // take six bytes.
    EXPECT_EQ(label->GetText(), "\xc8\xb7\xb6\xa8");
}

// Wheel holds one scroll bar directly, another inside Sub, and a slider; its list ends with two
// entries. Main, made from a WinMainEffect element, keeps the wheel flag but collects nothing,
// although it contains Bar3.
TEST_F(ParserTest, WheelWindowsCollectTheirScrollBars) {
    LayoutWriter w("Screen");
    w.Open("Window", With(Box("Wheel", 0, 0, 100, 100), {{"needscrollwhell", "1"}}))
        .Leaf("ScrollBarV", Box("Bar1", 0, 0, 10, 50))
        .Open("Window", Box("Sub", 0, 0, 50, 50))
        .Leaf("ScrollBarH", Box("Bar2", 0, 0, 50, 10))
        .Close()
        .Leaf("Slider", Box("S", 0, 0, 50, 10))
        .Close();
    w.Open("WinMainEffect", With(Box("Main", 0, 0, 100, 100), {{"needscrollwhell", "1"}}))
        .Leaf("ScrollBarV", Box("Bar3", 0, 0, 10, 50))
        .Close();
    ASSERT_TRUE(Screen(w.Str()));
    auto* wheel = static_cast<CCtlStatic*>(names.controls["Wheel"]);
    auto& list = wheel->GetWheelList();
    ASSERT_EQ(list.size(), 2u);
    auto* main = static_cast<CCtlStatic*>(names.controls["Main"]);
    EXPECT_EQ(main->GetNeedScrollWheel(), 1);
    EXPECT_TRUE(main->GetWheelList().empty());
}

TEST_F(ParserTest, TabChildrenAreRegisteredBeforeTheTab) {
    LayoutWriter w("Window");
    w.Open("Tab", Box("T", 0, 0, 100, 100))
        .Leaf("CheckBox", With(Box("C", 0, 0, 10, 10), {{"bgnormal", "c.png"}}))
        .Leaf("Window", Box("P", 0, 0, 10, 10))
        .Close();
    ASSERT_TRUE(Window(w.Str()));
    // C and P come before T even though T is their parent, the opposite of a Window, which is
    // registered first.
    EXPECT_EQ(names.order, "C;P;T;");
    EXPECT_EQ(names.controls["C"]->m_parent, names.controls["T"]);
}

TEST_F(ParserTest, WindowRootAttributesAreIgnored) {
    // The value "oops" would be no valid x, so the successful load shows that LoadWindow does not
    // read the root's attributes. LoadScreen, by contrast, copies the name of its root element.
    LayoutWriter w("Window", {{"name", "Ignored"}, {"x", "oops"}});
    w.Leaf("Label", Box("L", 0, 0, 1, 1));
    ASSERT_TRUE(Window(w.Str()));
    EXPECT_EQ(names.order, "L;");
    EXPECT_EQ(root->m_name, "");
}

} // namespace
} // namespace layouttest

namespace layouttest {
namespace {

TEST_F(ParserTest, ALayoutThatHoldsItselfFails) {
    LayoutWriter self("Screen");
    // The file names itself as the content of its own InterfaceWindow, so the load has to be
    // stopped by the parser, or the nesting would never end. The prefix must be unwound from
    // whatever depth was reached.
    self.Leaf("InterfaceWindow", {{"name", "Again"}, {"x", "0"}, {"y", "0"}, {"w", "5"}, {"h", "5"}, {"xmlpath", "Loop\\self.xml"}});
    WriteFile("Loop\\self.xml", self.Str());
    EXPECT_FALSE(parser.LoadScreen(root.get(), "Loop\\self.xml"));
    EXPECT_EQ(parser.GetPrefix(), "");
    // The parser is usable again afterwards.
    LayoutWriter w("Window");
    w.Leaf("Label", {{"name", "L"}, {"x", "0"}, {"y", "0"}, {"w", "1"}, {"h", "1"}});
    names.Clear();
    EXPECT_TRUE(Window(w.Str()));
}

} // namespace
} // namespace layouttest
