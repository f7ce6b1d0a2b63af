/*
 * Builds the chat test's inputs and controls in memory. Both screen structs set up the fixed fonts
 * first and own their controls through unique_ptr. The pop menu also registers its controls by
 * name with the UI manager, so code under test can find them there, while the test reaches the
 * same objects through the menu's own name lookup and raises clicks on them.
 */
#include "support/ChatFixtures.h"

#include <cstdio>

#include "support/render/FixedFont.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

// The last line gets its CR LF too: {"ab", "c"} becomes the 7 bytes "ab\r\nc\r\n". No lines give
// an empty string, and an empty entry gives a bare CR LF.
std::string WordFile(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

CPlayerInfo ChatRecord(const char* name, uint8_t gender, const char* family)
{
    CPlayerInfo r;
    // snprintf cuts a name that is too long for the array and still ends it with a zero byte.
    std::snprintf(r.m_name, sizeof(r.m_name), "%s", name);
    r.m_gender = gender;
    std::snprintf(r.m_familyName, sizeof(r.m_familyName), "%s", family);
    // Follows the first character of the family name, so "" leaves the record without a family.
    r.m_familyByte = family[0] ? 1 : 0;
    return r;
}

namespace {
std::unique_ptr<Ctl2D::CCtlTextList> MakeList()
{
    auto list = std::make_unique<Ctl2D::CCtlTextList>();
    list->SetColumnCount(1);
    list->SetColumnWidth(0, 600);
    // An area 160 high with rows of 16 has room for 10 rows at a time.
    list->SetRowArea({0, 0, 600, 160});
    list->SetRowHeight(16);
    return list;
}
} // namespace

SChatScreen::SChatScreen()
{
    FixedFontMgr();
    edit = std::make_unique<Ctl2D::CCtlEdit>();
    const Ctl2D::SRectI r{0, 0, 300, 20};
    edit->Create(nullptr, &r, nullptr);
    edit->SetMaxLength(259);
    main = MakeList();
    second = MakeList();
    friends = MakeList();
    family = MakeList();
    // The loop goes over pointers to the members, so each new button lands in the member itself.
    for (auto* b : {&publicBtn, &friendBtn, &familyBtn, &expressionBtn, &speakerSend, &speakerBtn})
        *b = std::make_unique<Ctl2D::CCtlButton>();
    frame = std::make_unique<Ctl2D::CCtlStatic>();
}

std::vector<std::string> SChatScreen::Rows(const Ctl2D::CCtlTextList& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetRowCount(); ++i) {
        std::string t;
        list.GetItemText(i, 0, t);
        rows.push_back(t);
    }
    return rows;
}

SChatPopMenu::SChatPopMenu(CQelUIMgr& ui) : m_ui(ui)
{
    FixedFontMgr();
    std::vector<std::string> buttons = {"preexp", "nextexp", "NormalExp", "MonkeyExp", "HelloKittyExp",
                                        "chatmode_cur", "chatmode_friend", "chatmode_family", "chatmode_talkback"};
    char name[32];
    for (int i = 0; i < 24; ++i) {
        std::snprintf(name, sizeof(name), "BtExpSel_%d", i);
        buttons.emplace_back(name);
    }
    // With the 9 fixed names and the 24 above, these 12 make 45 buttons.
    for (int i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof(name), "BtMonkeyExpSel_%d", i);
        buttons.emplace_back(name);
        std::snprintf(name, sizeof(name), "BtHelloKittyExpSel_%d", i);
        buttons.emplace_back(name);
    }
    std::vector<std::string> statics = {"expression", "chatmodemenu", "ExpBg0", "ExpBg1", "HelloKittyExpBg"};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof(name), "MonkeyExpBg%d", i);
        statics.emplace_back(name);
    }
    for (const std::string& n : buttons)
        m_controls.emplace_back(n, std::make_unique<Ctl2D::CCtlButton>());
    for (const std::string& n : statics)
        m_controls.emplace_back(n, std::make_unique<Ctl2D::CCtlStatic>());
    for (const char* n : {"CurrentPage", "TotalPage"}) {
        auto label = std::make_unique<Ctl2D::CCtlLabel>();
        const Ctl2D::SRectI r{0, 0, 40, 16};
        label->Create(nullptr, &r, nullptr, -1);
        m_controls.emplace_back(n, std::move(label));
    }
    // Runs once the vector has its full size, so the name strings no longer move when their c_str
    // pointers are handed out.
    for (auto& [n, ctl] : m_controls) {
        ctl->SetName(n);
        ui.RegisterCtl(n.c_str(), ctl.get());
    }
}

// The body runs before m_controls is destroyed, so each name is taken out while its control still
// exists. The UI manager must outlive this object, which holds it by reference.
SChatPopMenu::~SChatPopMenu()
{
    for (auto& [n, ctl] : m_controls)
        m_ui.UnregisterCtl(n.c_str());
}

Ctl2D::CCtlBase* SChatPopMenu::Get(const std::string& name) const
{
    for (const auto& [n, ctl] : m_controls)
        if (n == name)
            return ctl.get();
    return nullptr;
}

// A name that is not in the menu does nothing. The control is cast to ICtlInput before it becomes
// an integer, because that base may lie at another address than CCtlBase.
void SChatPopMenu::Click(const std::string& name) const
{
    if (Ctl2D::CCtlBase* ctl = Get(name))
        ctl->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(ctl)), 0);
}

} // namespace testsupport
