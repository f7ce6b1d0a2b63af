/*
 * Checks how attribute text from layout files becomes numbers, flags and colours, and how whole
 * documents are read. The value parsers are called directly first, then through an attribute set
 * that tells absent, read and bad values apart. The last tests pass byte buffers through the
 * document parser and expect GBK text in the tree, whether the input was GBK or UTF-8. Each test
 * builds its own document and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "2DControl/layout/LayoutDocument.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "support/files/LayoutWriter.h"

using namespace Ctl2D;

namespace {

// The whole text must be a number, apart from blanks around it. A value beyond 32 bits is refused
// and not clamped: 2147483647 passes, 2147483648 does not.
TEST(LayoutValueForms, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"12", true, 12},        {"-7", true, -7},         {" 3 ", true, 3},     {"+4", true, 4},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
        {"1.5", false, 0},       {"", false, 0},           {"x1", false, 0},     {"-", false, 0},
    };
    for (const Case& c : cases) {
        int32_t v = 99;
        EXPECT_EQ(AttrForm::ParseInt(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(LayoutValueForms, UnsignedRefusesSigns) {
    uint32_t v = 0;
    EXPECT_TRUE(AttrForm::ParseUnsigned("4294967295", &v));
    EXPECT_EQ(v, 4294967295u);
    // Refused outright, where a C conversion such as `strtoul` would wrap it to a large positive
    // value.
    EXPECT_FALSE(AttrForm::ParseUnsigned("-1", &v));
    EXPECT_FALSE(AttrForm::ParseUnsigned("+1", &v));
    EXPECT_FALSE(AttrForm::ParseUnsigned("4294967296", &v));
}

TEST(LayoutValueForms, Floats) {
    float v = 0;
    EXPECT_TRUE(AttrForm::ParseFloat("1.5", &v));
    EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_TRUE(AttrForm::ParseFloat("-.25", &v));
    EXPECT_FLOAT_EQ(v, -0.25f);
    EXPECT_TRUE(AttrForm::ParseFloat("3", &v));
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_FALSE(AttrForm::ParseFloat("1.5x", &v));
    // A point needs at least one digit beside it, and the exponent form below is no valid number
    // here, although `strtof` would take it.
    EXPECT_FALSE(AttrForm::ParseFloat(".", &v));
    EXPECT_FALSE(AttrForm::ParseFloat("1e5", &v));
}

// "true" and "false" match in any case. Other text must be a number, and every value except zero
// means true, so "-1" is true and "0.0" false.
TEST(LayoutValueForms, Booleans) {
    struct Case {
        const char* text;
        bool ok, value;
    } cases[] = {
        {"1", true, true},    {"0", true, false},  {"true", true, true},   {"TRUE", true, true},
        {"False", true, false}, {"2", true, true}, {"-1", true, true},     {"0.0", true, false},
        {"yes", false, false}, {"maybe", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a parser that reports success without
        // writing its result fails.
        bool v = !c.value;
        EXPECT_EQ(AttrForm::ParseBool(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(LayoutValueForms, ColoursReadLikeHexConversion) {
    uint32_t v = 0;
    EXPECT_TRUE(AttrForm::ParseColour("ff000000", &v));
    EXPECT_EQ(v, 0xff000000u);
    EXPECT_TRUE(AttrForm::ParseColour("0xFF10a0B0", &v));
    EXPECT_EQ(v, 0xff10a0b0u);
    EXPECT_TRUE(AttrForm::ParseColour("ffzz", &v)); // stops at the first other character
    EXPECT_EQ(v, 0xffu);
    v = 7;
    // Without a single hex digit the parse fails and leaves the output as it was.
    EXPECT_FALSE(AttrForm::ParseColour("zz", &v));
    EXPECT_EQ(v, 7u);
    EXPECT_TRUE(AttrForm::ParseColour("123456789", &v)); // beyond 32 bits saturates
    EXPECT_EQ(v, 0xffffffffu);
}

TEST(LayoutAttrSet, AbsentReadAndBad) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<Button x='5' bold='yes' color='zz'/>"));
    CXmlAttrSet attrs(doc.first_child());
    int32_t i = 0;
    bool b = false;
    uint32_t c = 0x12345678;
    EXPECT_EQ(attrs.Int("x", &i), EAttrRead::kOk);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(attrs.Int("X", &i), EAttrRead::kAbsent); // names are case-sensitive
    EXPECT_EQ(attrs.Bool("bold", &b), EAttrRead::kBad);
    // Unlike a bad boolean, a colour without hex digits is reported as read, and the variable
    // keeps its old value. Callers therefore need to set a default beforehand.
    EXPECT_EQ(attrs.Colour("color", &c), EAttrRead::kOk);
    EXPECT_EQ(c, 0x12345678u);
    EXPECT_EQ(CXmlAttrSet().Find("x"), nullptr);
}

TEST(LayoutDocument, KeepsGbkBytesAndNodes) {
    testsupport::LayoutWriter w("Screen");
    w.Leaf("Label", {{"x", "0"}, {"y", "0"}, {"labeltext", "确定"}}).Comment("c");
    const std::string text = w.Str();
    pugi::xml_document doc;
    ASSERT_TRUE(ParseLayoutText(text.data(), text.size(), &doc));
    const pugi::xml_node label = doc.child("Screen").first_child();
    EXPECT_STREQ(label.attribute("labeltext").value(), "\xc8\xb7\xb6\xa8");
    // Comments stay in the tree as nodes, so code that walks the children of a node will meet
    // them.
    EXPECT_EQ(label.next_sibling().type(), pugi::node_comment);
}

TEST(LayoutDocument, Utf8FilesBecomeGbk) {
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Screen><Label labeltext=\"\xe7\xa1\xae\xe5\xae\x9a\"/></Screen>";
    pugi::xml_document doc;
    ASSERT_TRUE(ParseLayoutText(utf8.data(), utf8.size(), &doc));
    EXPECT_STREQ(doc.child("Screen").child("Label").attribute("labeltext").value(), "\xc8\xb7\xb6\xa8");
    // The byte order mark alone is enough to have the text taken as UTF-8, with no XML
    // declaration.
    const std::string bom = "\xef\xbb\xbf<Screen a=\"\xe7\xa1\xae\"/>";
    ASSERT_TRUE(ParseLayoutText(bom.data(), bom.size(), &doc));
    EXPECT_STREQ(doc.child("Screen").attribute("a").value(), "\xc8\xb7");
}

TEST(LayoutDocument, ParseErrorsAndMissingFiles) {
    const std::string broken = "<Screen><Button></Screen>";
    pugi::xml_document doc;
    EXPECT_FALSE(ParseLayoutText(broken.data(), broken.size(), &doc));
    EXPECT_FALSE(LoadLayoutFile("no\\such\\file.xml", &doc));
    EXPECT_FALSE(LoadLayoutFile(nullptr, &doc));
}

} // namespace
