// Which style service works for a project while a calculation run keeps its
// answers about the files it reads: the project's own once its style file is
// there, whether that file was written during the run or between two runs,
// and its lists as the file stands at the start of each run.
#include "circuit_style_fixture.h"
#include "circuits/project_styles.h"
#include "circuits/style_service.h"
#include "platform/files/disk_lookups.h"

#include <QFile>

using namespace fer;
using namespace fer::styletest;

namespace {

class ProjectStylesInARun : public circuittest::CircuitStyleFixture {
protected:
    void SetUp() override
    {
        CircuitStyleFixture::SetUp();
        library = std::make_unique<TStyleDef>(nullptr);
        TStyleDef::SetGlobal(library.get());
    }
    void TearDown() override
    {
        TStyleDef::SetGlobal(nullptr);
        library.reset();
        CircuitStyleFixture::TearDown();
    }
    QString ProjectFile() const { return ProjectStyleFile(*window); }
    // The project's own service in a new run, which lists `name`.
    TStyleDef* OwnListing(const char* name)
    {
        TStyleDef* own = ProjectStyleDef(*window);
        EXPECT_NE(own, nullptr);
        if (own) {
            EXPECT_TRUE(own->AllStyles().contains(QString::fromLatin1(name)));
        }
        return own;
    }
    // The style service the preparation of a circuit works with.
    TStyleDef* Working()
    {
        TEditStyles styles(*window);
        return &styles.Def();
    }
    std::unique_ptr<TStyleDef> library;
};

TEST_F(ProjectStylesInARun, AStyleFileWrittenDuringTheRunIsTheProjectsFromThen)
{
    ASSERT_FALSE(QFile::exists(ProjectFile()));
    const platform::DiskLookupScope run;
    EXPECT_EQ(Working(), library.get()) << "without a file of its own the project works with the library";
    EXPECT_EQ(ProjectStyleDef(*window), nullptr);
    auto style = UserStyle(2, "Prises atelier");
    ASSERT_TRUE(WriteStyleRecord(0, ProjectFile(), *style, window.get()));
    TStyleDef* own = ProjectStyleDef(*window);
    ASSERT_NE(own, nullptr) << "the file written in the run is seen at the next question";
    EXPECT_EQ(Working(), own);
    EXPECT_TRUE(own->AllStyles().contains(QStringLiteral("Prises atelier")));
}

TEST_F(ProjectStylesInARun, AStyleFileMadeBetweenTwoRunsIsSeenByTheSecond)
{
    {
        const platform::DiskLookupScope run;
        EXPECT_EQ(ProjectStyleDef(*window), nullptr);
        EXPECT_EQ(ProjectStyleDef(*window), nullptr) << "asked again in the same run";
    }
    // Copied in by another program: not through the style writer.
    auto style = UserStyle(2, "Prises atelier");
    WriteAll(ProjectFile(), StyleFileHeader() + Bytes(*style));
    const platform::DiskLookupScope run;
    OwnListing("Prises atelier");
}

TEST_F(ProjectStylesInARun, AStyleFileRewrittenBetweenTwoRunsIsListedAsItStandsThen)
{
    auto before = UserStyle(2, "Prises atelier");
    auto after = UserStyle(2, "Prises bureau");
    WriteAll(ProjectFile(), StyleFileHeader() + Bytes(*before));
    {
        const platform::DiskLookupScope run;
        OwnListing("Prises atelier");
    }
    // The same size, rewritten in place.
    WriteAll(ProjectFile(), StyleFileHeader() + Bytes(*after));
    const platform::DiskLookupScope run;
    TStyleDef* own = OwnListing("Prises bureau");
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->AllStyles().contains(QStringLiteral("Prises atelier")));
}

} // namespace
