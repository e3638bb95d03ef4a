// The PDF file a print writes: the project's folder and whole name, its
// last extension replaced by ".pdf"; "Pravelo.pdf" in the user's documents
// without a project file.
#include "platform/print/printer.h"
#include "platform/testing/test_application.h"
#include "print/framework/pdf_output_file.h"
#include "projectwindow/mdi_child.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// One row of the table below. The name becomes the suffix of the generated test's name, so it must
// be unique and hold only letters, digits or underscores.
struct PdfNameCase {
    const char* name;
    const char* project; // the project file ("" : never saved)
    const char* pdf;     // the PDF file ("" : the documents' Pravelo.pdf)
};

class ProjectPdfName : public ::testing::TestWithParam<PdfNameCase> {};

TEST_P(ProjectPdfName, IsTheProjectsWholeNameWithThePdfExtension)
{
    platform::test_support::app();
    const PdfNameCase& c = GetParam();
    TMDIChild project;
    project.FFileName = QString::fromUtf8(c.project);
    // An empty string's first character is the terminator, so *c.pdf is false and the fallback
    // path is built at run time, since the documents folder depends on the user running the test.
    const QString expected =
        *c.pdf ? QString::fromUtf8(c.pdf)
               : QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath(QStringLiteral("Pravelo.pdf"));
    EXPECT_EQ(ProjectPdfFile(&project), expected);
    // The printer's PdfFile outlives this test, so it is put back afterwards. The check in between
    // is an EXPECT, not an ASSERT, because a mismatch must still reach the restoring line.
    const QString kept = platform::Printer().PdfFile;
    NamePdfOutput(&project);
    EXPECT_EQ(platform::Printer().PdfFile, expected);
    platform::Printer().PdfFile = kept;
}

// Only the last dot of the file name counts: "Usine.v2.afr" keeps "Usine.v2", while the dot in
// "lot.3" belongs to the folder. A name without a dot gets ".pdf" appended.
INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectPdfName,
    ::testing::Values(PdfNameCase{"Plain", "/data/projets/Exemple.afr", "/data/projets/Exemple.pdf"},
                      PdfNameCase{"DotsInTheName", "/data/projets/Usine.v2.afr", "/data/projets/Usine.v2.pdf"},
                      PdfNameCase{"CapitalExtension", "/data/projets/Usine.v2.AFR", "/data/projets/Usine.v2.pdf"},
                      PdfNameCase{"DotsInTheFolder", "/data/lot.3/Usine.afr", "/data/lot.3/Usine.pdf"},
                      PdfNameCase{"NoExtension", "/data/projets/Usine", "/data/projets/Usine.pdf"},
                      PdfNameCase{"NeverSaved", "", ""}),
    [](const ::testing::TestParamInfo<PdfNameCase>& info) { return std::string(info.param.name); });

// A null project must give the same path as the NeverSaved row, whose project exists but has an
// empty file name.
TEST(ProjectPdfName, WithoutAProjectIsTheDocumentsPravelo)
{
    platform::test_support::app();
    EXPECT_EQ(ProjectPdfFile(nullptr), QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                           .filePath(QStringLiteral("Pravelo.pdf")));
}

} // namespace
