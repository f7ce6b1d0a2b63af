// Every layout of the starter set is a screen a person can read: each clickable control shows a
// caption or a picture of its own, no caption is a control's internal name, captions fit their controls in
// the game's font, and controls a person reads or clicks do not lie over each other. The set is
// all a newcomer sees without game data, so a layout that breaks one of these fails here.
//
// Layouts not yet mended are listed in StarterLayoutKnownFailures.txt: a finding on that list is
// reported but passes, any other fails. Mending a layout means taking its lines off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "support/files/ArchiveWriter.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/StarterData.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontMgr.h"

namespace {

struct SRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Overlaps(const SRect& o) const
    {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

struct SControl {
    std::string kind, name, text, picture;
    SRect box; // on the screen
    bool container = false;
    bool inTabPage = false;
    std::string page; // the tab page the control lies on (its path), empty when none
    std::vector<std::pair<int, SRect>> chain; // the windows it lies in (number, box), outermost first
};

bool IsContainerKind(const std::string& kind)
{
    return kind == "Screen" || kind == "Window" || kind == "PopMenu" || kind == "Tab" || kind == "InterfaceWindow";
}

// Controls a person clicks: without a picture or a caption they cannot be seen.
bool IsClickable(const std::string& kind)
{
    return kind == "Button" || kind == "CheckBox" || kind == "ComboButton" || kind == "ComboBox";
}

// Views and lists are drawn under what lies on them (plates over a dancer, a scroll bar over its
// list), and a control whose name or picture says it is a background is one.
bool IsBackground(const SControl& c)
{
    if (c.container || c.kind == "AvtShow" || c.kind == "TextList" || c.kind == "ReportList" || c.kind == "Movie" ||
        c.kind == "WebBrowse" || c.kind == "ScrollBarV" || c.kind == "ScrollBarH" || c.kind == "Slider" || c.kind == "ProgressBar")
        return true;
    std::string both = c.name + " " + c.picture;
    std::transform(both.begin(), both.end(), both.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    for (const char* word : {"bg", "back", "panel", "frame", "shortcut", "black"})
        if (both.find(word) != std::string::npos)
            return true;
    // A label with only a picture and no caption is a picture under the rest.
    return c.kind == "Label" && c.text.empty();
}

// A caption made only of ASCII letters, digits and underscores is a control's name, not a word a
// player reads ("OK" and short key names apart).
bool LooksLikeInternalName(const std::string& text)
{
    if (text.size() < 4)
        return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (unsigned char ch : text)
        if (!(std::isalnum(ch) || ch == '_'))
            return false;
    return true;
}

void Collect(const pugi::xml_node& node, int ox, int oy, const std::string& page, const std::vector<std::pair<int, SRect>>& chain,
             std::vector<SControl>& out)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string kind = child.name();
        std::string childPage = page;
        if (child.attribute("w") && child.attribute("h") && child.attribute("name")) {
            SControl c;
            c.kind = kind;
            c.name = child.attribute("name").as_string();
            c.text = child.attribute("labeltext").as_string();
            if (c.text.empty())
                c.text = child.attribute("statictext").as_string();
            for (const char* key : {"background", "bgnormal", "forename", "diginame"})
                if (c.picture.empty())
                    c.picture = child.attribute(key).as_string();
            c.box = {ox + child.attribute("x").as_int(), oy + child.attribute("y").as_int(), child.attribute("w").as_int(),
                     child.attribute("h").as_int()};
            c.container = IsContainerKind(kind) || child.find_child([](pugi::xml_node n) {
                return n.type() == pugi::node_element && n.attribute("w") && n.attribute("name");
            });
            if (node.name() == std::string("Tab"))
                childPage = page + "/" + c.name;
            c.page = childPage;
            c.chain = chain;
            out.push_back(c);
            std::vector<std::pair<int, SRect>> inner = chain;
            inner.emplace_back(int(out.size()), c.box);
            Collect(child, c.box.x, c.box.y, childPage, inner, out);
        } else {
            Collect(child, ox, oy, childPage, chain, out);
        }
    }
}

bool SameBox(const SRect& a, const SRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Two controls on different pages of one tab never show together; nor do two controls of two
// windows in one place (the pages a dialog shows one at a time).
bool OnOtherPages(const SControl& a, const SControl& b)
{
    if (!a.page.empty() && !b.page.empty() && a.page != b.page && a.page.rfind(b.page + "/", 0) != 0 &&
        b.page.rfind(a.page + "/", 0) != 0)
        return true;
    const size_t depth = std::min(a.chain.size(), b.chain.size());
    for (size_t i = 0; i < depth; ++i)
        if (a.chain[i].first != b.chain[i].first)
            return SameBox(a.chain[i].second, b.chain[i].second);
    return false;
}

std::set<std::string> KnownFailures()
{
    std::set<std::string> known;
    std::ifstream file(std::string(QEL_TEST_SOURCE_DIR) + "/tests/system/StarterLayoutKnownFailures.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            known.insert(line);
    }
    return known;
}

TEST(StarterLayoutCheck, EveryLayoutIsReadable)
{
    testsupport::CUi2DHarness harness;
    ASSERT_TRUE(harness.Start(plat::gfx::BackendKind::Null));
    const uint32_t font = harness.fonts->GetDefaultFont();
    ASSERT_NE(font, 0u);

    ArchiveWriter archive;
    testsupport::AddStarterData(archive);
    std::vector<std::string> findings;
    int layouts = 0;
    for (const ArchiveWriter::Member& member : archive.Members()) {
        std::string lower = member.name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".xml") != 0 || lower.rfind("ui\\", 0) != 0)
            continue;
        pugi::xml_document doc;
        if (!doc.load_buffer(member.data.data(), member.data.size()))
            continue; // not a layout (tables written as XML are checked by their own tests)
        const pugi::xml_node root = doc.document_element();
        if (!root || (std::string(root.name()) != "Screen" && std::string(root.name()) != "Window"))
            continue;
        ++layouts;
        const std::string file = member.name.substr(3);
        std::vector<SControl> controls;
        Collect(doc, 0, 0, "", {}, controls);
        std::vector<const SControl*> shown;
        for (const SControl& c : controls)
            if (c.box.w > 0 && c.box.h > 0)
                shown.push_back(&c);
        // A picture several uncaptioned buttons share tells none of them apart.
        std::map<std::string, int> sharedLooks;
        for (const SControl* c : shown)
            if (IsClickable(c->kind) && c->text.empty() && !c->picture.empty())
                ++sharedLooks[c->picture];
        for (const SControl* c : shown) {
            if (IsClickable(c->kind) && c->text.empty() && c->picture.empty())
                findings.push_back(file + " " + c->name + ": no picture and no caption");
            if (IsClickable(c->kind) && c->text.empty() && !c->picture.empty() && sharedLooks[c->picture] > 1)
                findings.push_back(file + " " + c->name + ": no caption, and its picture is other buttons' too");
            if (LooksLikeInternalName(c->text))
                findings.push_back(file + " " + c->name + ": caption is a name \"" + c->text + "\"");
            if (!c->text.empty() && c->text.find('%') == std::string::npos) {
                SFontSize size;
                if (harness.fonts->MeasureText(font, c->text.c_str(), int32_t(c->text.size()), 0, &size) >= 0 &&
                    size.cx > c->box.w)
                    findings.push_back(file + " " + c->name + ": caption wider than its control");
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            if (IsBackground(*shown[i]))
                continue;
            for (size_t j = i + 1; j < shown.size(); ++j) {
                if (IsBackground(*shown[j]) || OnOtherPages(*shown[i], *shown[j]))
                    continue;
                if (shown[i]->box.Overlaps(shown[j]->box))
                    findings.push_back(file + " " + shown[i]->name + ": overlaps " + shown[j]->name);
            }
        }
    }
    EXPECT_GT(layouts, 100);

    // QEL_LAYOUT_FINDINGS=<file> writes every finding there (to renew the known list by hand).
    if (const char* dump = std::getenv("QEL_LAYOUT_FINDINGS")) {
        std::ofstream out(dump);
        for (const std::string& f : findings)
            out << f << "\n";
    }
    const std::set<std::string> known = KnownFailures();
    std::sort(findings.begin(), findings.end());
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
    std::set<std::string> seen;
    std::ostringstream fresh;
    int newOnes = 0;
    for (const std::string& f : findings) {
        seen.insert(f);
        if (!known.count(f)) {
            fresh << f << "\n";
            ++newOnes;
        }
    }
    EXPECT_EQ(newOnes, 0) << "layout findings not on the known list:\n" << fresh.str();
    int mended = 0;
    for (const std::string& k : known)
        if (!seen.count(k))
            ++mended;
    std::cout << findings.size() << " known layout findings remain; " << mended
              << " lines of the known list no longer occur and can go" << std::endl;
}

} // namespace
