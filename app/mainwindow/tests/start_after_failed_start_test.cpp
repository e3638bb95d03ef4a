// A start that failed in one test leaves its code in the program's start-up
// state; the next test of the same test program starts a whole window and
// opens the sample all the same. The two tests run in this order when the
// program runs whole.
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "printing_fixture.h"
#include "services/creation_stages.h"

using namespace fer;

namespace {

class StartAfterAFailedStart : public fer::test_support::PrintingFixture {
protected:
    void TearDown() override
    {
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
};

TEST_F(StartAfterAFailedStart, AStartWithoutTheProgramsDatabasesStopsWithItsCode)
{
    // The fixture's program databases are empty files: the first showing
    // cannot open them.
    CreateProgramModules();
    shown();
    EXPECT_EQ(StartupCode, 1011);
    EXPECT_FALSE(window->FerlanInitialized);
}

TEST_F(StartAfterAFailedStart, TheNextStartOpensTheSample)
{
    EXPECT_EQ(StartupCode, 0) << "the code of an earlier failed start";
    installShippedData();
    shown();
    EXPECT_TRUE(window->FerlanInitialized) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(openedCopy(QStringLiteral("Exemple.afr")), nullptr);
}

} // namespace
