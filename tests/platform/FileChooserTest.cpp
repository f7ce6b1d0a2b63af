// The desktop's file chooser as the client starts it: by argument vector from the search path,
// its answer read from its output and its exit status. Stand-in choosers (small scripts named
// zenity and kdialog in a folder of their own) take the real ones' place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "platform/FileChooser.h"
#include "support/TempFolder.h"

namespace file_chooser_test {

class DesktopFileChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        setenv("PATH", m_bin.String().c_str(), 1);
        std::ofstream(m_bin.String() + "/chosen.exe") << "x";
    }
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }
    void Chooser(const std::string& name, const std::string& body)
    {
        const std::string file = m_bin.String() + "/" + name;
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        chmod(file.c_str(), 0755);
    }
    std::string Chosen() const { return m_bin.String() + "/chosen.exe"; }

    TempFolder m_bin{"file-chooser"};
    std::string m_oldPath;
};

TEST_F(DesktopFileChooser, NoneInstalled)
{
    EXPECT_EQ(plat::ChooseFileToOpen("t").outcome, plat::SFileChoice::NotInstalled);
}

TEST_F(DesktopFileChooser, TheChosenFileAndItsTitleTakenAsOneArgument)
{
    // The title with blanks and a quote reaches the chooser as one argument, never as shell text.
    Chooser("zenity", "[ \"$1\" = --file-selection ] && [ \"$2\" = \"--title=a b'; x\" ] && echo '" + Chosen() + "'");
    const plat::SFileChoice choice = plat::ChooseFileToOpen("a b'; x");
    EXPECT_EQ(choice.outcome, plat::SFileChoice::Chosen);
    EXPECT_EQ(choice.path, Chosen());
}

TEST_F(DesktopFileChooser, OutcomesByExitStatus)
{
    struct SCase {
        const char* script;
        plat::SFileChoice::EOutcome outcome;
        uint32_t error;
    };
    const SCase cases[] = {
        {"exit 1", plat::SFileChoice::Cancelled, 0},
        {"exit 5", plat::SFileChoice::Failed, 5},
        {"echo /no/such/file", plat::SFileChoice::Cancelled, 0}, // only an existing file counts
        {"echo", plat::SFileChoice::Cancelled, 0},
    };
    for (const SCase& c : cases) {
        Chooser("zenity", c.script);
        const plat::SFileChoice choice = plat::ChooseFileToOpen("t");
        EXPECT_EQ(choice.outcome, c.outcome) << c.script;
        EXPECT_EQ(choice.error, c.error) << c.script;
    }
}

TEST_F(DesktopFileChooser, TheSecondChooserWhenTheFirstIsMissing)
{
    Chooser("kdialog", "[ \"$1\" = --getopenfilename ] && echo '" + Chosen() + "'");
    const plat::SFileChoice choice = plat::ChooseFileToOpen("t");
    EXPECT_EQ(choice.outcome, plat::SFileChoice::Chosen);
    EXPECT_EQ(choice.path, Chosen());
}

} // namespace file_chooser_test
