// The project window's outside file lists: the cells a file shows, one line
// per picture file, the files a generic document name stands for, which
// document rows are listed, the shared documents query and the folder
// replacement of attached files.
#include "editing/project_files.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Gives the tests a file of an exact size, since they read its size and name and not its content.
// A failed ASSERT leaves this helper only, and the calling test goes on. The file is closed when
// the local object goes out of scope, so its full size is on disk before the caller looks at it.
void writeFile(const QString& path, int bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

} // namespace

TEST(ProjectFiles, SizeIsWholeKilobytesAtLeastOneAndEmptyForAMissingFile)
{
    struct Case {
        bool exists;
        int64_t bytes;
        const char* text;
    };
    // The division drops the remainder, so 2047 bytes give 1 and 2048 give 2, while 0 and 100 are
    // raised to 1. A missing file gives an empty text even when a byte count is passed, as with
    // 5000.
    for (const Case& c :
         {Case{true, 100, "1 Ko"}, Case{true, 0, "1 Ko"}, Case{true, 1024, "1 Ko"}, Case{true, 2047, "1 Ko"},
          Case{true, 2048, "2 Ko"}, Case{true, 1048576, "1024 Ko"}, Case{false, 5000, ""}})
        EXPECT_EQ(FileSizeText(c.exists, c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(ProjectFiles, CellsOfAnExistingAMissingAndAGenericFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logo.png"));
    writeFile(path, 100);

    // 100 bytes are below one kilobyte, so the size cell shows the minimum.
    const TExternalFileCells present = DescribeExternalFile(path);
    EXPECT_TRUE(present.Exists);
    EXPECT_EQ(present.Name, QStringLiteral("Logo.png"));
    EXPECT_EQ(present.Folder, dir.path());
    EXPECT_EQ(present.Present, QStringLiteral("Oui"));
    EXPECT_EQ(present.Size, QStringLiteral("1 Ko"));

    const TExternalFileCells missing = DescribeExternalFile(dir.filePath(QStringLiteral("Absent.png")));
    EXPECT_FALSE(missing.Exists);
    EXPECT_EQ(missing.Present, QStringLiteral("Non"));
    EXPECT_TRUE(missing.Type.isEmpty());
    EXPECT_TRUE(missing.Size.isEmpty());

    // The generic flag takes precedence over the disk: no such file exists here, yet the cell
    // shows a question mark and not "Non".
    EXPECT_EQ(DescribeExternalFile(dir.filePath(QStringLiteral("Plan_[Dist].pdf")), true).Present, QStringLiteral("?"));
    // A folder is not a file.
    EXPECT_FALSE(DescribeExternalFile(dir.path()).Exists);
}

TEST(ProjectFiles, TwoPicturesOfOneFileMakeOnePictureFileLine)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Photo.jpg")), 3000);
    QList<TExternalFileCells> files;
    // The result tells whether a line was added. 3000 bytes divided by 1024 give the 2 Ko expected
    // below.
    EXPECT_TRUE(AddPictureFile(files, DescribeExternalFile(dir.filePath(QStringLiteral("Photo.jpg")))));
    // The same file named in another letter case by the second picture.
    TExternalFileCells again = DescribeExternalFile(dir.filePath(QStringLiteral("Photo.jpg")));
    // Only the name and folder change and the existence flag stays true, so the refusal comes from
    // the comparison ignoring case, not from a missing file.
    again.Name = QStringLiteral("PHOTO.JPG");
    again.Folder = again.Folder.toUpper();
    EXPECT_FALSE(AddPictureFile(files, again));
    // A missing picture file is listed with the pictures only.
    EXPECT_FALSE(AddPictureFile(files, DescribeExternalFile(dir.filePath(QStringLiteral("Gone.jpg")))));
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].Size, QStringLiteral("2 Ko"));
}

TEST(ProjectFiles, NumberedNamesOfAGenericDocument)
{
    struct Case {
        const char* candidate;
        bool match;
    };
    // After the base name may come digits, or a single underscore or hyphen followed by digits,
    // then the same extension, in either letter case. Plan_TD12 therefore matches as Plan_TD1 with
    // a 2 added, while Plan_TD1_ lacks its number and Plan_TD1_2_3 has one part too many. The
    // candidates are bare names, although the pattern carries a folder.
    for (const Case& c : {Case{"Plan_TD1.pdf", true}, Case{"plan_td1.PDF", true}, Case{"Plan_TD12.pdf", true},
                          Case{"Plan_TD1_3.pdf", true}, Case{"Plan_TD1-3.pdf", true}, Case{"Plan_TD1x.pdf", false},
                          Case{"Plan_TD1_.pdf", false}, Case{"Plan_TD1_2_3.pdf", false}, Case{"Plan_TD1.dxf", false},
                          Case{"Plan_TD.pdf", false}, Case{"Plan_TD1 2.pdf", false}})
        EXPECT_EQ(MatchesNumberedName(QStringLiteral("/x/Plan_TD1.pdf"), QString::fromUtf8(c.candidate)), c.match)
            << c.candidate;
}

TEST(ProjectFiles, DistPlaceholderIsSearchedOncePerBoardThenPerTrunking)
{
    const QStringList boards{QStringLiteral("TGBT"), QStringLiteral("TD1"), QStringLiteral("TD2")};
    const QStringList trunkings{QStringLiteral("CA1")};
    // Both placeholders take the same reference in one search, whatever their letter case, so
    // three boards and one trunking give four names and not every combination. The boards come
    // first, in the order passed.
    EXPECT_EQ(GenericDocumentSearches(QStringLiteral("/p/[Dist]_Plan_[DIST].pdf"), boards, trunkings),
              (QStringList{QStringLiteral("/p/TGBT_Plan_TGBT.pdf"), QStringLiteral("/p/TD1_Plan_TD1.pdf"),
                           QStringLiteral("/p/TD2_Plan_TD2.pdf"), QStringLiteral("/p/CA1_Plan_CA1.pdf")}));
    // Without the placeholder the name is looked up once.
    EXPECT_EQ(GenericDocumentSearches(QStringLiteral("/p/Notice.pdf"), boards, trunkings),
              QStringList{QStringLiteral("/p/Notice.pdf")});
    // A reference that would lead out of the name's folder is no search.
    EXPECT_EQ(GenericDocumentSearches(QStringLiteral("/p/Plan_[Dist].pdf"),
                                      {QStringLiteral("../../etc/passwd"), QStringLiteral("a/b"),
                                       QStringLiteral("a\\b"), QStringLiteral("TD1")},
                                      {}),
              QStringList{QStringLiteral("/p/Plan_TD1.pdf")});
}

TEST(ProjectFiles, GenericFilesAreFoundInTheOneFolderAndReferencesTakenLiterally)
{
    QTemporaryDir dir;
    // Several of these must not be found: Plan_TD1x has a letter after the reference and Plan_CA1
    // has another extension, so the trunking CA1 adds nothing to the result.
    for (const char* name :
         {"Plan_TD1.pdf", "Plan_TD1_2.pdf", "Plan_TD1x.pdf", "Plan_TGBT.pdf", "Plan_*.pdf", "Plan_CA1.dxf"})
        writeFile(dir.filePath(QString::fromUtf8(name)), 10);
    // The folder has to exist before the write, since opening a file does not create its parent.
    // The copy inside bears a matching name and would appear in the result if the search went into
    // subfolders.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    writeFile(dir.filePath(QStringLiteral("sub/Plan_TD1.pdf")), 10);
    const QString pattern = dir.filePath(QStringLiteral("Plan_[Dist].pdf"));

    EXPECT_EQ(GenericDocumentFiles(pattern, {QStringLiteral("TD1"), QStringLiteral("TGBT")}, {QStringLiteral("CA1")}),
              (QStringList{dir.filePath(QStringLiteral("Plan_TD1.pdf")), dir.filePath(QStringLiteral("Plan_TD1_2.pdf")),
                           dir.filePath(QStringLiteral("Plan_TGBT.pdf"))}));
    // A reference made of wildcard characters finds its own file only.
    EXPECT_EQ(GenericDocumentFiles(pattern, {QStringLiteral("*")}, {}),
              QStringList{dir.filePath(QStringLiteral("Plan_*.pdf"))});
    // As a wildcard the question mark would match Plan_*.pdf. Taken literally it names a file that
    // does not exist, so the result is empty.
    EXPECT_TRUE(GenericDocumentFiles(pattern, {QStringLiteral("?")}, {}).isEmpty());
    // Without the placeholder: the file when it exists.
    EXPECT_EQ(GenericDocumentFiles(dir.filePath(QStringLiteral("Plan_TGBT.pdf")), {QStringLiteral("TD1")}, {}),
              QStringList{dir.filePath(QStringLiteral("Plan_TGBT.pdf"))});
    EXPECT_TRUE(GenericDocumentFiles(dir.filePath(QStringLiteral("Plan.pdf")), {}, {}).isEmpty());
}

TEST(ProjectFiles, OnlyTheProjectsOwnRowsAreEverRemoved)
{
    struct Case {
        bool fromProject, modelFound;
        int category;
        TDocumentRowFate fate;
    };
    // A row is listed when its model is found and its category is 2. For the refused rows shown
    // here, the origin decides: a project row is removed, a shared one only skipped. Category 1 is
    // refused even with its model found.
    for (const Case& c :
         {Case{true, true, 2, TDocumentRowFate::List}, Case{false, true, 2, TDocumentRowFate::List},
          Case{true, false, 0, TDocumentRowFate::RemoveFromProject},
          Case{true, true, 1, TDocumentRowFate::RemoveFromProject}, Case{false, false, 0, TDocumentRowFate::SkipShared},
          Case{false, true, 3, TDocumentRowFate::SkipShared}})
        EXPECT_EQ(DocumentRowFate(c.fromProject, c.modelFound, c.category), c.fate)
            << c.fromProject << c.modelFound << c.category;
}

TEST(ProjectFiles, SharedDocumentsQueryRunsAndListsDocumentsOfNoDossierWithoutAConfiguration)
{
    QTemporaryDir dir;
    platform::SqlConnection db(dir.filePath(QStringLiteral("Pravelo.fbt")));
    db.setCreateIfMissing(true);
    db.open();
    // Document 5 has a row both without a dossier (0) and under dossier 3, so the two forms of the
    // query return different counts.
    db.executeScript(QStringLiteral(
        "CREATE TABLE ParamFichier (IDDossier INTEGER NOT NULL DEFAULT 0, IDDoc INTEGER NOT NULL, NomFic TEXT);"
        "INSERT INTO ParamFichier VALUES (0, 5, 'a.pdf'), (3, 5, 'b.pdf'), (0, 8, 'c.pdf');"));
    // Without a configuration only the two rows of dossier 0 come back; the other form returns all
    // three.
    platform::SqlRecordset none = db.select(SharedDocumentsQuery(false));
    EXPECT_EQ(none.rowCount(), 2);
    EXPECT_EQ(db.select(SharedDocumentsQuery(true)).rowCount(), 3);
    // The space before the 5 is trimmed, so ids that differ only by such padding give the same
    // key.
    EXPECT_EQ(DocumentPairKey(QStringLiteral("3"), QStringLiteral(" 5")), QStringLiteral("3|5"));
}

TEST(ProjectFiles, FolderReplacementOfAttachedFiles)
{
    // The search ignores letter case, and the new text goes in exactly as typed, final slash
    // included.
    EXPECT_EQ(ReplaceFolderText(QStringLiteral("/home/u/Folios/Old"), QStringLiteral("/HOME/u/folios/old"),
                                QStringLiteral("/srv/New/")),
              QStringLiteral("/srv/New/"));
    // An empty search text leaves the folder as it is.
    EXPECT_EQ(ReplaceFolderText(QStringLiteral("/a/b"), QString(), QStringLiteral("/c")), QStringLiteral("/a/b"));
    EXPECT_EQ(WithTrailingSeparator(QStringLiteral("/srv/new")), QStringLiteral("/srv/new/"));
    // The separator added follows the one the path already uses, here a backslash.
    EXPECT_EQ(WithTrailingSeparator(QStringLiteral("C:\\Folios")), QStringLiteral("C:\\Folios\\"));
    EXPECT_EQ(WithTrailingSeparator(QStringLiteral("/srv/new/")), QStringLiteral("/srv/new/"));
    EXPECT_FALSE(FolderChangeWanted(QStringLiteral("/Srv/A/"), QStringLiteral("/srv/a/")));
    EXPECT_TRUE(FolderChangeWanted(QStringLiteral("/srv/a/"), QStringLiteral("/srv/b/")));
    // The list's folder has no trailing separator, the folder typed gets one.
    EXPECT_FALSE(FolderChangeWanted(QStringLiteral("/srv/a"), QStringLiteral("/srv/a/")));
}

TEST(ProjectFiles, OnlySelectedFoliosHaveTheirAttachedFolderReplaced)
{
    QList<TFolioFileRow> selected{{QStringLiteral("{AAAA-1}"), QStringLiteral("/data/Old"), QStringLiteral("f1.pdf")},
                                  {QStringLiteral("{BBBB-2}"), QStringLiteral("/data/Old"), QStringLiteral("f2.dwg")}};
    // Stands in for the caller's conversion of a real folder into its macro form. It works on a
    // copy, because replace changes the string it is called on.
    const auto macro = [](const QString& folder) {
        return QString(folder).replace(QStringLiteral("/data/"), QStringLiteral("$[FOLIOS]\\"));
    };
    // The folio id and the old folder both match regardless of letter case. /data/Old becomes
    // /data/New/, the file name f1.pdf is added, and the returned name has /data/ turned into the
    // macro.
    EXPECT_EQ(ReplaceAttachedFolder(selected, QStringLiteral("{aaaa-1}"), QStringLiteral("/DATA/old"),
                                    QStringLiteral("/data/New/"), macro),
              QStringLiteral("$[FOLIOS]\\New/f1.pdf"));
    // The selected row is updated in place and keeps the real folder; the macro form is only in
    // the returned name.
    EXPECT_EQ(selected[0].Folder, QStringLiteral("/data/New/"));
    // A folio whose row is not selected keeps its stored name; the other selected row is untouched.
    EXPECT_TRUE(ReplaceAttachedFolder(selected, QStringLiteral("{CCCC-3}"), QStringLiteral("/data/Old"),
                                      QStringLiteral("/data/New/"), macro)
                    .isEmpty());
    EXPECT_EQ(selected[1].Folder, QStringLiteral("/data/Old"));
}
