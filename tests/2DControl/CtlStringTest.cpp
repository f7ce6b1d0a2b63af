#include <gtest/gtest.h>

#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlString.h"

using namespace Ctl2D;

TEST(CtlString, FormatsIntoTheLabelText) {
    CCtlLabel label;
    SetCtlStringF(&label, "%d/%d %s", 3, 10, "x%sy");
    EXPECT_EQ(label.GetText(), "3/10 x%sy");
    SetCtlStringF(&label, "100%%");
    EXPECT_EQ(label.GetText(), "100%");
}

TEST(CtlString, CutsTo255WithoutSplittingAPair) {
    CCtlLabel label;
    SetCtlStringF(&label, "%s", std::string(300, 'a').c_str());
    EXPECT_EQ(label.GetText().size(), 255u);
    const std::string pairs = "a" + std::string(300, '\xb0');
    SetCtlStringF(&label, "%s", pairs.c_str());
    EXPECT_EQ(label.GetText().size(), 255u); // "a" and 127 whole pairs
    SetCtlStringF(&label, "%s", std::string(300, '\xb0').c_str());
    EXPECT_EQ(label.GetText().size(), 254u);
}

TEST(CtlString, OnlyLabelsTakeTheText) {
    CCtlLabel label;
    SetCtlStringF(&label, "%s", "kept");
    // A missing format leaves the text as it was.
    const char* none = nullptr;
    SetCtlStringF(&label, none);
    EXPECT_EQ(label.GetText(), "kept");
    // A label is found through its base pointer; a plain static is no label and takes nothing.
    CCtlBase* asBase = &label;
    SetCtlStringF(asBase, "%d", 7);
    EXPECT_EQ(label.GetText(), "7");
    CCtlStatic plain;
    SetCtlStringF(&plain, "%d", 1);
    SetCtlStringF(nullptr, "%d", 1);
    EXPECT_EQ(label.GetText(), "7");
    EXPECT_EQ(dynamic_cast<CCtlLabel*>(static_cast<CCtlBase*>(&plain)), nullptr);
}
