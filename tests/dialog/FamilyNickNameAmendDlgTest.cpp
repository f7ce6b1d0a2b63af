// The member title dialog on the starter layout: the box has the keyboard focus at once, save
// sends 7567 {name, title as typed} (an empty title too) and closes, cancel sends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "dialog/family/FamilyNickNameAmendDlg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"

namespace familynicknamedlgtest {

using Bytes = std::vector<uint8_t>;

class FamilyNickNameDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
    }
    Bytes Body(size_t i) const
    {
        const CMsg& m = net->m_sent.at(i);
        return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize());
    }

    CFakeNetHandler* net = nullptr; // owned by the fixture's instance manager
    std::unique_ptr<testsupport::CLoginFixture> fx;
};

TEST_F(FamilyNickNameDlg, TheBoxHasTheFocusAndSaveSendsTheTitleAsTyped)
{
    struct Case {
        const char* typed;
        Bytes body;
    };
    const Case cases[] = {
        // "阿杰" in GBK after its length, then the title.
        {"", {4, 0, 0xB0, 0xA2, 0xBD, 0xDC, 0, 0}},
        {"舞王", {4, 0, 0xB0, 0xA2, 0xBD, 0xDC, 4, 0, 0xCE, 0xE8, 0xCD, 0xF5}},
    };
    for (const Case& c : cases) {
        net->m_sent.clear();
        auto dlg = std::make_unique<CFamilyNickNameAmendDlg>("阿杰");
        dlg->Run();
        ASSERT_NE(dlg->GetEdit(), nullptr);
        EXPECT_EQ(Ctl2D::GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(dlg->GetEdit()));
        EXPECT_EQ(Ctl2D::GetActiveEdit(), dlg->GetEdit()->GetEngine());
        EXPECT_EQ(dlg->GetEdit()->GetText(), "");
        dlg->GetEdit()->SetText(c.typed);
        fx->Click("save");
        ASSERT_EQ(net->m_sent.size(), 1u) << c.typed;
        EXPECT_EQ(net->m_sent[0].GetID(), 7567);
        EXPECT_EQ(Body(0), c.body) << c.typed;
        EXPECT_EQ(net->m_flags[0], 0);
        EXPECT_TRUE(dlg->IsClosed());
    }
}

TEST_F(FamilyNickNameDlg, CancelSendsNothing)
{
    CFamilyNickNameAmendDlg dlg("阿杰");
    dlg.Run();
    fx->Click("cancel");
    EXPECT_TRUE(dlg.IsClosed());
    EXPECT_TRUE(net->m_sent.empty());
}

} // namespace familynicknamedlgtest
