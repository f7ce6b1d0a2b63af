// The X buttons of the item bag, the mail dialog and the options: each lies wholly inside the
// window it closes, and its picture (drawn at the picture's own size) is the button's size, so
// that the whole face a player sees takes the click and nothing sticks out past the window.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "support/starter/ItemDlgLayout.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/MailDlgLayout.h"
#include "support/starter/OptionDlgLayout.h"

namespace {

struct SCloseCase {
    const char* what;
    std::string layout;
    const std::vector<testsupport::SFrontDoorPicture>* pictures;
    const char* button;
    const char* window;
};

TEST(StarterCloseButtons, EachXLiesInsideItsWindowAndIsAsLargeAsItsPicture)
{
    using namespace testsupport;
    const SCloseCase cases[] = {
        {"item bag", ItemDlgLayout(), &ItemDlgPictureList(), "Close", "WinItemMain"},
        {"mail list", MailDlgLayout(), &MailDlgPictureList(), "Close", "WinMailList"},
        {"mail form", MailDlgLayout(), &MailDlgPictureList(), "CloseSend", "WinSendMail"},
        {"options", OptionLayout(), &SmallLobbyDialogPictureList(), "exit", "OptionWin"},
    };
    for (const SCloseCase& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.layout.c_str())) << c.what;
        const pugi::xml_node window = doc.find_node([&](pugi::xml_node n) { return std::string(n.attribute("name").as_string()) == c.window; });
        ASSERT_TRUE(window) << c.what;
        const pugi::xml_node button = window.find_child_by_attribute("name", c.button);
        ASSERT_TRUE(button) << c.what << ": the X is no direct child of " << c.window;
        const int x = button.attribute("x").as_int(), y = button.attribute("y").as_int();
        const int w = button.attribute("w").as_int(), h = button.attribute("h").as_int();
        EXPECT_GE(x, 0) << c.what;
        EXPECT_GE(y, 0) << c.what;
        EXPECT_LE(x + w, window.attribute("w").as_int()) << c.what << ": the X sticks out on the right";
        EXPECT_LE(y + h, window.attribute("h").as_int()) << c.what << ": the X sticks out below";
        EXPECT_GE(x + w, window.attribute("w").as_int() - 12) << c.what << ": the X stands in the top right corner";
        EXPECT_EQ(std::string(button.attribute("labeltext").as_string()), "X") << c.what;
        const std::string picture = button.attribute("bgnormal").as_string();
        bool found = false;
        for (const SFrontDoorPicture& p : *c.pictures)
            if (picture == p.name) {
                found = true;
                EXPECT_EQ(int(p.width), w) << c.what << ": the picture is drawn wider than the button takes clicks";
                EXPECT_EQ(int(p.height), h) << c.what;
            }
        EXPECT_TRUE(found) << c.what << ": no picture " << picture;
    }
}

} // namespace
