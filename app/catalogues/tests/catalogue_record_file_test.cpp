// The record grids of the "Base de données" window: a catalogue file loaded
// into rows (whole or on demand), its header accepted, repaired or refused,
// cells read and written through the record layout, rows inserted and
// deleted, the 8.3 rename, the row capacity, and the file written back
// beside and renamed over, the original kept when that fails.
#include "catalogues/catalogue_files_form.h"
#include "catalogues/catalogue_record_file.h"
#include "catalogues/catalogue_record_grid.h"
#include "catalogues/catalogue_record_search.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "records/def_var_si.h"
#include "records/device_records.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// ASSERT_TRUE only leaves this helper, not the test that called it, so a failed open is reported
// and the test runs on without the file. WriteOnly truncates a file already there, and QFile's
// destructor flushes and closes it, so the bytes are on disk before a Load.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A left click on a column header, as the mouse gives it.
void clickHeader(QHeaderView* header, int section)
{
    // The point is in viewport coordinates, the middle of the section, so the press lands clear of
    // the resize handles at its edges.
    const QPointF at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    const QPointF global = header->viewport()->mapToGlobal(at);
    // The events go to the viewport, where a scroll area takes its mouse input. The last button
    // argument is the state after the event: left held on the press, none on the release.
    // sendEvent is synchronous, so what the click triggers is done when the helper returns.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &release);
}

// An unreadable file and an empty one both give an empty array, so comparisons that matter are
// made against bytes known not to be empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A header for any file kind, with a valid signature and the version the test wants Load to judge.
// FormatType is left as the structure has it, and the tests that need a user's file pass "User" as
// the maker.
QByteArray header(std::uint8_t version, const char* maker = "ACME")
{
    TEnTeteDis h;
    h.Fabricant = maker;
    h.Titre = "Disjoncteurs";
    h.Signature = kIdFicBaseSignature;
    h.Version = version;
    return WriteEnTeteDis(h);
}

// The record is the memory image of TTypDIS, 769 bytes as the size checks below expect. The braces
// initialise the fields not given here, which matters because whole records are compared byte for
// byte. The returned array copies the bytes, so the local may go.
QByteArray breaker(const char* ref, std::int16_t tripCode, double calibre)
{
    TTypDIS d{};
    d.RefInterne.setText(QString::fromLatin1(ref));
    d.Declencheur = tripCode;
    d.Calibre = calibre;
    d.PdcNom.set(4, 25.0);
    return QByteArray(reinterpret_cast<const char*>(&d), sizeof d);
}

// The first column whose title matches exactly, or −1. Most callers pass the result straight on,
// so a title changed in the layout shows up as failed cell checks rather than as a failure here.
int columnOf(const TRecordLayout& layout, const QString& title)
{
    for (int c = 0; c < int(layout.Columns.size()); ++c)
        if (layout.Columns[size_t(c)].Title == title)
            return c;
    return -1;
}

// Each test gets its own temporary directory, deleted with the fixture, so tests may reuse file
// names such as Mine.dmi without meeting each other's files.
class CatalogueRecordFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // invalid directory. The folder ends with a slash because file names are appended to it
        // directly.
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
    }
    // The dialog hook is shared state: answers still queued and dialogs already recorded would
    // otherwise be seen by the next test.
    void TearDown() override { platform::DialogTestHook::reset(); }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(CatalogueRecordFile, RenameKeepsTheFirstEightCharactersAndTheOldExtension)
{
    // The extension typed is dropped for that of the old name: "Court.txt" over "Acme.itr" gives
    // "Court.itr". Only the base is cut, to eight characters, and a shorter one is kept whole.
    const struct {
        const char* typed;
        const char* old;
        const char* expected;
    } cases[] = {
        {"MonCatalogueUtilisateur.fsb", "Fusibles.fsb", "MonCatal.fsb"},
        {"MonCatalogueUtilisateur", "Fusibles.fsb", "MonCatal.fsb"},
        {"Court.txt", "Acme.itr", "Court.itr"},
        {"Neuf", "Liste.dmi", "Neuf.dmi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCatalogueRecordFile::RenameTo83(QString::fromLatin1(c.typed), QString::fromLatin1(c.old)),
                  QString::fromLatin1(c.expected))
            << c.typed;
}

TEST_F(CatalogueRecordFile, EditableGridsGetTheRoomOfTheirKind)
{
    // The extension decides the room, not the count alone: three loaded rows give 20000 for .dmi
    // but 10000 for .dst.
    const struct {
        const char* ext;
        int loaded;
        int rows;
    } cases[] = {{".nrm", 12, 36}, {".pse", 5, 120}, {".dmi", 3, 20000}, {".dst", 3, 10000},
                 {".fsb", 1, 100}, {".amt", 1, 150},  {".itr", 1, 2000},  {".cst", 2, 65}};
    for (const auto& c : cases)
        EXPECT_EQ(TCatalogueRecordFile::RowCapacity(QString::fromLatin1(c.ext), c.loaded), c.rows) << c.ext;

    // A standards file of twelve records shown editable.
    QByteArray records;
    // This kind has no header: the file is the bare records one after the other, and Load answers
    // 0 for it instead of a version.
    for (int i = 0; i < 12; ++i) {
        TDefVarSi n{};
        n.NORME.setText(QStringLiteral("N%1").arg(i));
        records += QByteArray(reinterpret_cast<const char*>(&n), sizeof n);
    }
    writeFile(folder + QStringLiteral("Normes.nrm"), records);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Normes.nrm"), 4, false, false, error), 0) << error.toStdString();
    // NbDB counts the records loaded, while RowCount grows to the capacity of the kind once the
    // file is editable: 12 records, 36 rows. Row 11 is thus the last record and row 12 the first
    // blank one.
    EXPECT_EQ(file.NbDB(), 12);
    file.SetEditable(true);
    EXPECT_EQ(file.RowCount(), 36);
    EXPECT_EQ(file.Cell(11, 0), QStringLiteral("N11"));
    EXPECT_EQ(file.Cell(12, 0), QString());
}

TEST_F(CatalogueRecordFile, BreakerRowsShowTheirTripUnitByLabelAndAnUnknownCodeAsNone)
{
    // Two full records, then 100 bytes that are fewer than the 769 of a record. The second record
    // carries a code absent from the trip unit list.
    writeFile(folder + QStringLiteral("Acme.dmi"),
              header(5) + breaker("DZ1", 2, 16) + breaker("DZ2", 5000, 20) + QByteArray(100, '\x7f'));
    TCatalogueRecordFile file;
    QString error;
    // For a kind with a header, Load answers the version of the header it accepted, here 5.
    ASSERT_EQ(file.Load(folder, QStringLiteral("Acme.dmi"), 8, false, false, error), 5);
    // The short tail is no record.
    EXPECT_EQ(file.NbDB(), 2);
    const TRecordLayout& layout = file.Layout();
    const int trip = columnOf(layout, QStringLiteral("Déclencheur"));
    ASSERT_EQ(trip, 5);
    EXPECT_EQ(file.Cell(0, 0), QStringLiteral("DZ1"));
    EXPECT_EQ(file.Cell(0, trip), QStringLiteral("Courbe C"));
    // A code outside the list has no line, and its cell reads as empty text instead of failing or
    // showing the number.
    EXPECT_EQ(TripUnitLineOfCode(5000), -1);
    EXPECT_EQ(file.Cell(1, trip), QString());
    EXPECT_EQ(TripUnitCodes().size(), 139u);
    EXPECT_EQ(TripUnitLineOfCode(8), 63); // the codes after 359 start again at 8
    EXPECT_EQ(file.Cell(0, columnOf(layout, QStringLiteral("Calibre"))), QStringLiteral("16"));
    EXPECT_EQ(file.Cell(0, columnOf(layout, QStringLiteral("PdcNom4"))), QStringLiteral("25"));

    // Written back: the label becomes its code at byte 105.
    file.SetEditable(true);
    // The refused "Courbe Q" that follows must leave the accepted label in place, which is why the
    // stored code is read only after both calls.
    ASSERT_TRUE(file.SetCell(1, trip, QStringLiteral("Courbe D")));
    EXPECT_FALSE(file.SetCell(1, trip, QStringLiteral("Courbe Q")));
    std::int16_t code = 0;
    // The code lies at an odd offset, so it is copied out with memcpy; reading it through an int16
    // pointer would be a misaligned access.
    std::memcpy(&code, file.Row(1).constData() + 105, 2);
    EXPECT_EQ(code, 3);
    // Names repeat in the list: a code is taken as it is, a name as its first line.
    const struct {
        const char* text;
        bool ok;
        std::int16_t code;
        const char* shown;
    } cases[] = {
        {"351", true, 351, "Magnéto-thermique générateur"},
        {"Magnétique seul", true, 201, "Magnétique seul"},
        {"Magnétique seul ", true, 200, "Magnétique seul "},
        {"Electronique", true, 300, "Electronique"},
        {"5000", false, 300, "Electronique"},
    };
    // The cases share one cell and run in order. The two "Magnétique seul" names differ by a
    // trailing space alone and give 201 and 200, so the text must not be trimmed. The last case,
    // 5000, is refused and therefore still shows the 300 stored by the case before it. The texts
    // hold accents, hence fromUtf8.
    for (const auto& c : cases) {
        EXPECT_EQ(file.SetCell(1, trip, QString::fromUtf8(c.text)), c.ok) << c.text;
        std::memcpy(&code, file.Row(1).constData() + 105, 2);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(file.Cell(1, trip), QString::fromUtf8(c.shown)) << c.text;
    }
}

TEST_F(CatalogueRecordFile, CellsRefuseTextsThatAreNoValueOfTheirField)
{
    writeFile(folder + QStringLiteral("Acme.dmi"), header(5) + breaker("DZ1", 2, 16));
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Acme.dmi"), 8, false, false, error), 5);
    const int calibre = columnOf(file.Layout(), QStringLiteral("Calibre"));
    const int tech = columnOf(file.Layout(), QStringLiteral("Technologie"));
    // Read-only until made editable.
    EXPECT_FALSE(file.SetCell(0, calibre, QStringLiteral("25")));
    file.SetEditable(true);
    // A refused text leaves the earlier value, so the order counts: "25,5" is stored with its
    // comma read as a decimal point, and "abc" then still shows 25.5. A text too long for its
    // field is accepted and cut: 30 characters typed, 25 kept.
    const struct {
        int col;
        const char* text;
        bool ok;
        const char* shown;
    } cases[] = {
        {calibre, "25,5", true, "25.5"}, {calibre, "abc", false, "25.5"}, {tech, "256", false, "0"},
        {tech, "2.5", false, "0"},       {tech, "3", true, "3"},          {0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", true,
                                                                          "ABCDEFGHIJKLMNOPQRSTUVWXY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file.SetCell(0, c.col, QString::fromLatin1(c.text)), c.ok) << c.text;
        EXPECT_EQ(file.Cell(0, c.col), QString::fromLatin1(c.shown)) << c.text;
    }
    EXPECT_TRUE(file.Modified());
}

TEST_F(CatalogueRecordFile, AProtectedBreakerFileIsReadOnDemandRowByRow)
{
    QByteArray records;
    // The temporary array behind constData lives until the end of the full expression, and breaker
    // has copied the text into its record by then.
    for (int i = 0; i < 50; ++i)
        records += breaker(QByteArray("R").append(QByteArray::number(i)).constData(), 1, 10 + i);
    writeFile(folder + QStringLiteral("Gros.dug"), header(6) + records + QByteArray(10, '\1'));
    TCatalogueRecordFile file;
    QString error;
    // With the fourth argument true and the fifth false the file is read on demand. The same call
    // with both true, further down, loads it whole.
    ASSERT_EQ(file.Load(folder, QStringLiteral("Gros.dug"), 7, true, false, error), 6);
    EXPECT_TRUE(file.OnDemand());
    EXPECT_EQ(file.NbDB(), 50);
    // The record count is known before any row is read: 50 records, the ten stray bytes at the end
    // ignored, and no row fetched yet.
    EXPECT_EQ(file.RowsRead(), 0);
    EXPECT_EQ(file.Cell(37, 0), QStringLiteral("R37"));
    // Asking for row 37 reads that row alone, not the 37 rows before it.
    EXPECT_EQ(file.RowsRead(), 1);
    EXPECT_FALSE(file.SetCell(37, 0, QStringLiteral("X")));

    // Asked for whole, the same file loads every row.
    TCatalogueRecordFile whole;
    ASSERT_EQ(whole.Load(folder, QStringLiteral("Gros.dug"), 7, true, true, error), 6);
    EXPECT_FALSE(whole.OnDemand());
    EXPECT_EQ(whole.RowsRead(), 50);
}

TEST_F(CatalogueRecordFile, HeadersOfAnOlderVersionAreRepairedOnlyWhenTheirReservedAreaIsEmpty)
{
    // Three outcomes for a header that is not of the current version: repaired, refused, or taken
    // as it is. For the switch file the answer is its own version, 1, in spite of the reserved
    // byte being in use.
    const struct {
        const char* name;
        int kind;
        std::uint8_t version;
        char reserved;
        int result; // −1 refused
    } cases[] = {
        {"Old.dmi", 8, 2, 0, 5},  // below 4, reserved empty: signature block rewritten
        {"Used.dmi", 8, 2, 7, -1}, // the reserved area in use
        {"Four.dmi", 8, 4, 0, -1}, // version 4 or more and not the kind's
        {"Any.itr", 19, 1, 9, 1},  // a switch file is never refused for its header
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        QByteArray bytes = header(c.version);
        // Byte 161 lies in the reserved area of the header, and setting it is enough to make the
        // area count as used.
        bytes[161] = c.reserved;
        // One blank record of the kind's own size follows the header: 423 bytes for kind 19, 769
        // for the breakers.
        bytes += QByteArray(c.kind == 19 ? 423 : 769, '\0');
        writeFile(folder + name, bytes);
        TCatalogueRecordFile file;
        QString error;
        EXPECT_EQ(file.Load(folder, name, c.kind, false, false, error), c.result) << c.name;
        // A refusal must not touch the disk: the file is compared whole with what was written.
        if (c.result < 0) {
            EXPECT_EQ(error, QStringLiteral("Fichier \"%1\" non reconnu").arg(name));
            EXPECT_EQ(readFile(folder + name), bytes) << c.name;
        } else if (c.kind == 8) {
            // The repair is made by Load itself and reaches the disk without any Save. Only the
            // header may change; everything after it must stay byte for byte the same.
            TEnTeteDis written;
            ASSERT_TRUE(ReadEnTeteDis(readFile(folder + name).left(kEnTeteDisSize), written));
            EXPECT_EQ(written.Version, 5);
            EXPECT_EQ(readFile(folder + name).mid(kEnTeteDisSize), bytes.mid(kEnTeteDisSize));
        }
    }
}

TEST_F(CatalogueRecordFile, AMissingFileIsToldByItsKindOfOwner)
{
    TCatalogueRecordFile file;
    QString error;
    EXPECT_EQ(file.Load(folder, QStringLiteral("Absent.dmi"), 8, false, false, error), -1);
    EXPECT_EQ(error, QStringLiteral("Fichier inexistant!"));
    // The same kind and the same object, yet another message: the file name decides which of the
    // two texts is given.
    EXPECT_EQ(file.Load(folder, QStringLiteral("User.dmi"), 8, false, false, error), -1);
    EXPECT_EQ(error, QStringLiteral("Impossible d'ouvrir le fichier User.dmi"));
}

TEST_F(CatalogueRecordFile, SavingWritesTheEditedRecordAndDropsEmptyRows)
{
    const QByteArray first = breaker("DZ1", 2, 16), second = breaker("DZ2", 3, 20), third = breaker("DZ3", 1, 32);
    TEnTeteDis h0;
    ASSERT_TRUE(ReadEnTeteDis(header(5, "User"), h0));
    // Set to 0 on purpose, so that the 1 found after the save can only have been written by Save.
    h0.FormatType = 0;
    writeFile(folder + QStringLiteral("Mine.dmi"), WriteEnTeteDis(h0) + first + second + third);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Mine.dmi"), 8, false, false, error), 5);
    file.SetEditable(true);
    const int calibre = columnOf(file.Layout(), QStringLiteral("Calibre"));
    ASSERT_TRUE(file.SetCell(1, calibre, QStringLiteral("25")));
    // A row inserted and left empty, and the first row deleted.
    ASSERT_TRUE(file.InsertRows(2, 1));
    ASSERT_TRUE(file.DeleteRows(0, 1));
    ASSERT_TRUE(file.Save(error)) << error.toStdString();
    EXPECT_FALSE(file.Modified());

    const QByteArray saved = readFile(folder + QStringLiteral("Mine.dmi"));
    // Neither the inserted blank nor the spare rows of an editable file are written, so the size
    // is the header plus two records.
    ASSERT_EQ(saved.size(), kEnTeteDisSize + 2 * 769);
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(saved.left(kEnTeteDisSize), h));
    EXPECT_EQ(h.Version, 5);       // the kind's current version
    EXPECT_EQ(h.FormatType, 1);    // a user's file
    // The edit may change the eight bytes of Calibre and nothing else, so the expected record is
    // the original with only these replaced.
    QByteArray expected = second;
    const double twentyFive = 25;
    std::memcpy(expected.data() + offsetof(TTypDIS, Calibre), &twentyFive, 8);
    EXPECT_EQ(saved.mid(kEnTeteDisSize, 769), expected);
    EXPECT_EQ(saved.mid(kEnTeteDisSize + 769), third);
    // The temporary file has been renamed over the original and must not stay behind.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Mine.~sav")));
}

TEST_F(CatalogueRecordFile, AFailedSaveLeavesTheFileAsItWas)
{
    const QByteArray bytes = header(5, "User") + breaker("DZ1", 2, 16);
    writeFile(folder + QStringLiteral("Mine.dmi"), bytes);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Mine.dmi"), 8, false, false, error), 5);
    file.SetEditable(true);
    ASSERT_TRUE(file.SetCell(0, 0, QStringLiteral("Autre")));
    // The temporary file beside cannot be made.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Mine.~sav")));
    EXPECT_FALSE(file.Save(error));
    EXPECT_FALSE(error.isEmpty());
    // The edits are still pending after the failure, so a later Save can try again.
    EXPECT_TRUE(file.Modified());
    EXPECT_EQ(readFile(folder + QStringLiteral("Mine.dmi")), bytes);
}

TEST_F(CatalogueRecordFile, GridKeysInsertDeleteAndClearRows)
{
    // The three records are filled with ones, so that a blank row, all zeros, can be told from a
    // loaded one after each key.
    writeFile(folder + QStringLiteral("Mine.fsb"), header(4, "User") + QByteArray(3 * 207, '\1'));
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Mine.fsb"), 12, false, false, error), 4);
    file.SetEditable(true);
    ASSERT_EQ(file.RowCount(), 100);
    TCatalogueRecordGrid grid;
    // The grid works on the file through this pointer, so the file is declared first and outlives
    // the grid.
    grid.Model().SetFile(&file);
    int changes = 0;
    grid.Model().OnChange = [&] { ++changes; };

    grid.setCurrentIndex(grid.model()->index(1, 0));
    grid.selectRow(1);
    // The blank row takes the place of the selected row, which moves down to row 2. The count
    // passes from 100 to 101: the capacity is no limit to an insertion.
    EXPECT_TRUE(grid.HandleKey(Qt::Key_Insert));
    EXPECT_EQ(file.RowCount(), 101);
    EXPECT_EQ(file.Row(1), QByteArray(207, '\0'));
    EXPECT_EQ(file.Row(2), QByteArray(207, '\1'));

    grid.selectRow(0);
    // Row 0 goes and the blank inserted before moves up into its place, with a loaded record now
    // at row 1.
    EXPECT_TRUE(grid.HandleKey(Qt::Key_Delete));
    EXPECT_EQ(file.RowCount(), 100);
    EXPECT_EQ(file.Row(0), QByteArray(207, '\0'));

    // A single cell: cleared, the row stays.
    grid.clearSelection();
    // With the selection cleared first, only a cell is current and no whole row is selected. This
    // is what makes Delete clear the cell instead of removing the row.
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_TRUE(grid.HandleKey(Qt::Key_Delete));
    EXPECT_EQ(file.RowCount(), 100);
    EXPECT_EQ(file.Cell(1, 0), QString());
    // One notification for each key that changed something: the insertion, the row deletion and
    // the cleared cell.
    EXPECT_EQ(changes, 3);

    // A read-only file takes no key.
    file.SetEditable(false);
    EXPECT_FALSE(grid.HandleKey(Qt::Key_Insert));
}

TEST_F(CatalogueRecordFile, TheWindowWritesAnEditedFileOnOkAfterTheQuestionAndNotOnCancel)
{
    const QString base = folder + QStringLiteral("Base/"), cfg = folder + QStringLiteral("Cfg/");
    QDir().mkpath(base);
    QDir().mkpath(cfg);
    const QByteArray bytes = header(5, "User") + breaker("DZ1", 2, 16) + breaker("DZ2", 2, 20);
    writeFile(base + QStringLiteral("User.dmd"), bytes);
    // Cancel comes first because it must leave the file untouched, so the second pass starts from
    // the same bytes. Model and form are built anew for each pass.
    for (const bool ok : {false, true}) {
        TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
        TFichiersDB form(nullptr, model, false, false);
        ASSERT_TRUE(form.SelectFile(8, QStringLiteral("User.dmd"), false));
        ASSERT_TRUE(form.ShownFile().Editable());
        TCatalogueRecordModel& grid = form.RecordGrid()->Model();
        const int calibre = columnOf(form.ShownFile().Layout(), QStringLiteral("Calibre"));
        // The edit goes through the grid's model, as a typed one does, and this is what raises the
        // form's ModifFic.
        ASSERT_TRUE(grid.setData(grid.index(1, calibre), QStringLiteral("40"), Qt::EditRole));
        EXPECT_TRUE(form.ModifFic());
        platform::DialogTestHook::reset();
        // The answer is queued after the reset, which would drop it. On Cancel no question is
        // asked and the answer stays unused until the next reset.
        platform::DialogTestHook::push(mrYes);
        // Calling done directly closes the window with the given result without running its modal
        // loop.
        form.done(ok ? QDialog::Accepted : QDialog::Rejected);
        const QByteArray now = readFile(base + QStringLiteral("User.dmd"));
        if (!ok) {
            EXPECT_EQ(now, bytes);
            EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty());
            continue;
        }
        ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
        const platform::DialogSnapshot& asked = platform::DialogTestHook::shown().front();
        EXPECT_EQ(asked.instruction + QLatin1Char('|') + asked.content,
                  QStringLiteral("Le fichier User.dmd a été modifié|Enregistrer ?"));
        // The same size as before: the blank rows an editable grid offers are not written.
        ASSERT_EQ(now.size(), bytes.size());
        EXPECT_EQ(now.mid(kEnTeteDisSize, 769), bytes.mid(kEnTeteDisSize, 769));
        double value = 0;
        // The edited record is the second, so its Calibre lies after the header and one whole
        // record.
        std::memcpy(&value, now.constData() + kEnTeteDisSize + 769 + offsetof(TTypDIS, Calibre), 8);
        EXPECT_EQ(value, 40);
        EXPECT_TRUE(model.ModifGlobale());
    }
}

TEST_F(CatalogueRecordFile, AMakersFileShowsReadOnly)
{
    const QString base = folder + QStringLiteral("Base/"), cfg = folder + QStringLiteral("Cfg/");
    QDir().mkpath(base);
    QDir().mkpath(cfg);
    QByteArray records = breaker("DZ1", 2, 16);
    // With 3001 records, a column fit or a paint that went through the whole file would far exceed
    // the bound of 100 rows read.
    for (int i = 0; i < 3000; ++i)
        records += breaker("DZX", 2, 20);
    writeFile(base + QStringLiteral("Acme25kA.dmi"), header(5) + records);
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    // The size and the show matter: they decide how many rows are in view, and so how many are
    // read.
    form.resize(1000, 700);
    form.show();
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("Acme25kA.dmi"), false));
    EXPECT_FALSE(form.ShownFile().Editable());
    EXPECT_TRUE(form.ShownFile().OnDemand());
    // Shown and its columns fitted, the file is read only for the rows in view.
    QCoreApplication::processEvents();
    EXPECT_GT(form.ShownFile().RowsRead(), 0);
    EXPECT_LT(form.ShownFile().RowsRead(), 100);
    TCatalogueRecordModel& grid = form.RecordGrid()->Model();
    EXPECT_EQ(grid.data(grid.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("DZ1"));
    // Both ways in are closed: the flags do not offer an editor, and setData refuses even when
    // called directly.
    EXPECT_FALSE(grid.flags(grid.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(grid.setData(grid.index(0, 0), QStringLiteral("X"), Qt::EditRole));
}

TEST_F(CatalogueRecordFile, APrintShowsTheHeaderOfADeviceFileAboveItsRowsAndLeavesTheFileAsItWas)
{
    const QString base = folder + QStringLiteral("Base/"), cfg = folder + QStringLiteral("Cfg/");
    QDir().mkpath(base);
    QDir().mkpath(cfg);
    writeFile(base + QStringLiteral("User.dmd"),
              header(5, "User") + breaker("DZ1", 2, 16) + QByteArray(769, '\0') + breaker("DZ3", 2, 32));
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("User.dmd"), false));
    // This edit goes to the file directly and not through the grid's model, so the form is told of
    // it by the next line.
    ASSERT_TRUE(form.ShownFile().SetCell(0, 0, QStringLiteral("DZ1b")));
    form.SetModifFic(true);
    std::vector<QStringList> printed;
    QString printedName;
    // The printer is replaced by a lambda that keeps the rows. It captures locals by reference, so
    // it is taken out again right after the print, before they can go out of scope.
    CatalogueFilePrinter() = [&](QWidget*, const QString& name, const std::vector<QStringList>& rows) {
        printedName = name;
        printed = rows;
    };
    form.PrintShownFile();
    CatalogueFilePrinter() = nullptr;
    EXPECT_EQ(printedName, QStringLiteral("User.dmd"));
    // Nine header lines, an empty row, the titles, then the two records (the empty one left out).
    ASSERT_EQ(printed.size(), 13u);
    EXPECT_EQ(printed[0], (QStringList{QString(), QStringLiteral("Titre :"), QStringLiteral("Disjoncteurs")}));
    EXPECT_EQ(printed[1].value(2), QStringLiteral("User"));
    EXPECT_EQ(printed[8].value(1), QStringLiteral("Code Orvo :"));
    EXPECT_TRUE(printed[9].isEmpty());
    EXPECT_EQ(printed[10].value(0), QStringLiteral("Réf. Interne"));
    // The print takes the rows from memory, with the edit not yet saved, and the edit is still
    // pending afterwards.
    EXPECT_EQ(printed[11].value(0), QStringLiteral("DZ1b"));
    EXPECT_EQ(printed[12].value(0), QStringLiteral("DZ3"));
    EXPECT_TRUE(form.ModifFic());

    // A kind without header prints its titles, then its rows.
    QByteArray pose(93, '\0');
    // The first byte is the length of the text that follows, so 2, 'A', '1' reads as "A1". The
    // rest of the 93-byte record stays zero, and the zero under "Type Pose" prints as its label,
    // "Tout type".
    pose[0] = 2;
    pose[1] = 'A';
    pose[2] = '1';
    writeFile(folder + QStringLiteral("Modes.pse"), pose);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Modes.pse"), 5, false, false, error), 0);
    const std::vector<QStringList> rows = file.PrintRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(11), QStringLiteral("Type Pose"));
    EXPECT_EQ(rows[1].value(0), QStringLiteral("A1"));
    EXPECT_EQ(rows[1].value(11), QStringLiteral("Tout type"));
}

} // namespace

TEST_F(CatalogueRecordFile, AColumnSortOrdersNumbersByValueKeepsTiesAndReadsAnOnDemandFileWhole)
{
    // Ratings whose text order differs from their value order, with ties.
    const struct {
        // By value the ratings are 9, 9, 16, 16, 100, which gives B D C E A. Sorted as text, "100"
        // would come first.
        const char* ref;
        double calibre;
    } rows[] = {{"A", 100}, {"B", 9}, {"C", 16}, {"D", 9}, {"E", 16}};
    QByteArray records;
    for (const auto& r : rows)
        records += breaker(r.ref, 1, r.calibre);
    writeFile(folder + QStringLiteral("Gros.dug"), header(6) + records);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Gros.dug"), 7, true, false, error), 6);
    ASSERT_TRUE(file.OnDemand());
    const int calibre = columnOf(file.Layout(), QStringLiteral("Calibre"));
    ASSERT_GE(calibre, 0);
    EXPECT_EQ(file.SortColumn(), -1);

    const struct {
        bool ascending;
        // Descending is not the reverse of ascending: ties keep their file order both ways, C
        // before E and B before D, so the result is ACEBD and not AECDB.
        const char* order;
    } cases[] = {{true, "BDCEA"}, {false, "ACEBD"}};
    for (const auto& c : cases) {
        file.SortRows(calibre, c.ascending);
        QString got;
        for (int r = 0; r < file.RowCount(); ++r)
            got += file.Cell(r, 0);
        EXPECT_EQ(got, QString::fromLatin1(c.order)) << c.ascending;
        EXPECT_EQ(file.SortColumn(), calibre);
        // Sorting needs the value of every row, so all five are read, and the second sort does not
        // add to the count.
        EXPECT_EQ(file.RowsRead(), 5);
        EXPECT_FALSE(file.Modified());
    }
    // Loaded again: in file order, no sort.
    ASSERT_EQ(file.Load(folder, QStringLiteral("Gros.dug"), 7, true, false, error), 6);
    // Load drops the sort along with the rows, so the same object can be reused and starts again
    // in file order.
    EXPECT_EQ(file.SortColumn(), -1);
    EXPECT_EQ(file.Cell(0, 0), QStringLiteral("A"));
}

TEST_F(CatalogueRecordFile, TheRoomLeftForNewRowsStaysBelowTheSortedRecords)
{
    QByteArray records = breaker("Z", 1, 1) + breaker("M", 1, 1);
    writeFile(folder + QStringLiteral("Mine.dug"), header(6, "User") + records);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Mine.dug"), 7, false, false, error), 6);
    file.SetEditable(true);
    ASSERT_GT(file.RowCount(), 2);
    file.SortRows(0, true);
    // Empty text would come before "M" in an ascending order if the blank rows took part. They are
    // left out, so the first blank is still row 2.
    EXPECT_EQ(file.Cell(0, 0), QStringLiteral("M"));
    EXPECT_EQ(file.Cell(1, 0), QStringLiteral("Z"));
    EXPECT_EQ(file.Cell(2, 0), QString());
    file.SortRows(0, false);
    EXPECT_EQ(file.Cell(0, 0), QStringLiteral("Z"));
    EXPECT_EQ(file.Cell(2, 0), QString());
}

TEST_F(CatalogueRecordFile, SearchFindsTheNextCellWrapsOnceAndReadsOnlyAsFarAsTheMatch)
{
    QByteArray records;
    for (int i = 0; i < 40; ++i)
        records += breaker(QByteArray(i == 7 || i == 20 ? "Cible" : "R").append(QByteArray::number(i)).constData(), 1,
                           10 + i);
    writeFile(folder + QStringLiteral("Gros.dug"), header(6) + records);
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Gros.dug"), 7, true, false, error), 6);

    // The start cell is tried last, not first: from row 7 the search goes on to row 20, from row
    // 20 it wraps to row 7, and "R39" started on its own cell comes back to it after a full turn.
    const struct {
        const char* text;
        bool caseSensitive, wholeCell;
        int fromRow, fromCol;
        bool found;
        int row, col;
    } cases[] = {
        {"cible", false, false, 0, 0, true, 7, 0},
        {"cible", false, false, 7, 0, true, 20, 0},
        {"cible", false, false, 20, 0, true, 7, 0}, // past the end, from the top
        {"cible", true, false, 0, 0, false, 0, 0},
        {"Cible7", false, true, 30, 0, true, 7, 0},
        {"Cible", false, true, 0, 0, false, 0, 0},
        {"R39", false, true, 39, 0, true, 39, 0}, // its own cell, the last one tried
    };
    for (const auto& c : cases) {
        // Find takes the start cell in these two variables and leaves the match in them. The
        // position is checked only when a match is expected.
        int row = c.fromRow, col = c.fromCol;
        EXPECT_EQ(file.Find(QString::fromLatin1(c.text), c.caseSensitive, c.wholeCell, false, row, col), c.found)
            << c.text << " from " << c.fromRow;
        if (c.found && c.found == (row == c.row && col == c.col))
            continue;
        if (c.found)
            ADD_FAILURE() << c.text << " from " << c.fromRow << ": at " << row << "," << col;
    }

    // A fresh on-demand file: the first match reads the rows up to it only.
    TCatalogueRecordFile fresh;
    // A new object is needed, since the searches above have already read rows of the first one.
    // The match is in row 7, so rows 0 to 7, eight at most, may be read.
    ASSERT_EQ(fresh.Load(folder, QStringLiteral("Gros.dug"), 7, true, false, error), 6);
    int row = 0, col = 0;
    ASSERT_TRUE(fresh.Find(QStringLiteral("Cible"), false, false, false, row, col));
    EXPECT_EQ(row, 7);
    EXPECT_LE(fresh.RowsRead(), 8);
}

TEST_F(CatalogueRecordFile, TheGridSortsOnAHeaderClickAndOffersTheResetOnlyThen)
{
    writeFile(folder + QStringLiteral("Mine.dug"),
              header(6, "User") + breaker("Z", 1, 1) + breaker("M", 1, 2) + breaker("Cible", 1, 3));
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Mine.dug"), 7, true, false, error), 6);
    TCatalogueRecordGrid grid;
    grid.Model().SetFile(&file);
    grid.show();
    int resets = 0;
    grid.OnResetSort = [&] { ++resets; };
    EXPECT_FALSE(grid.HasUserSort());
    // Without a sort by the user, the action does nothing and the callback is not called.
    grid.ActResetColSort->trigger();
    EXPECT_EQ(resets, 0);

    // A click sorts ascending, a second click on the same column descending.
    clickHeader(grid.horizontalHeader(), 0);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("Cible"));
    clickHeader(grid.horizontalHeader(), 0);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("Z"));
    EXPECT_TRUE(grid.HasUserSort());
    // The grid only calls its owner back and does not restore the order itself. The callback here
    // just counts, so the rows stay descending: Z, M, Cible.
    grid.ActResetColSort->trigger();
    EXPECT_EQ(resets, 1);
    grid.hide();
    // The sort counts as the user's only while the grid is visible.
    EXPECT_FALSE(grid.HasUserSort());

    // Searching from the active cell; a text found nowhere says so.
    grid.show();
    grid.setCurrentIndex(grid.model()->index(0, 0));
    EXPECT_TRUE(grid.FindText(QStringLiteral("cib")));
    // The rows are still in descending order, so "Cible" is in row 2, and "cib" matches it as a
    // part of the cell in any case.
    EXPECT_EQ(grid.currentIndex().row(), 2);
    QStringList shown;
    const int answer = mrOk;
    platform::AnswerDialogsFrom(shown, answer);
    EXPECT_FALSE(grid.FindText(QStringLiteral("absent")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("ne trouve pas"))) << shown[0].toStdString();
    // A search without result leaves the active cell where it was, but its text still joins the
    // earlier ones, latest first.
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.EarlierTexts(), (QStringList{QStringLiteral("absent"), QStringLiteral("cib")}));
}

TEST_F(CatalogueRecordFile, TheSearchDialogsCaseAndWholeCellOptionsDecideTheMatchAndStayForFindNext)
{
    writeFile(folder + QStringLiteral("Mine.dug"),
              header(6, "User") + breaker("Zeta", 1, 1) + breaker("cible", 1, 2) + breaker("Cible", 1, 3));
    TCatalogueRecordFile file;
    QString error;
    ASSERT_EQ(file.Load(folder, QStringLiteral("Mine.dug"), 7, true, false, error), 6);
    TCatalogueRecordGrid grid;
    grid.Model().SetFile(&file);
    QStringList shown;
    const int ok = mrOk;
    platform::AnswerDialogsFrom(shown, ok);
    struct Case {
        const char* text;
        bool caseSensitive, wholeCell;
        int row; // the row found from the first cell, −1 for none
    };
    // The rows are Zeta, cible, Cible. "Cible" stops at row 1 when case is ignored and at row 2
    // when it counts; "ibl" matches inside row 1 but is no whole cell.
    for (const Case& c : {Case{"Cible", false, false, 1}, Case{"Cible", true, false, 2}, Case{"CIBLE", true, false, -1},
                          Case{"ibl", false, false, 1}, Case{"ibl", false, true, -1}, Case{"cible", true, true, 1},
                          Case{"Zet", false, true, -1}}) {
        // A match moves the active cell, so each case goes back to row 0 to start its search from
        // the same place.
        grid.setCurrentIndex(grid.model()->index(0, 0));
        shown.clear();
        TRecordSearchDialog dialog(grid);
        dialog.MRUFind->setCurrentText(QString::fromLatin1(c.text));
        // Both boxes are set in each case, because a new dialog opens with the options last used
        // on this grid.
        dialog.dxChkCasse->setChecked(c.caseSensitive);
        dialog.dxChkCellule->setChecked(c.wholeCell);
        EXPECT_EQ(dialog.Suivant(), c.row >= 0) << c.text;
        EXPECT_EQ(grid.currentIndex().row(), c.row >= 0 ? c.row : 0) << c.text;
        // A miss shows exactly one message, a match none.
        EXPECT_EQ(shown.size(), c.row >= 0 ? 0 : 1) << c.text;
        // The texts searched, latest first, offered again.
        EXPECT_EQ(dialog.MRUFind->itemText(0), QString::fromLatin1(c.text));
    }
    // "Poursuivre la recherche" runs the last text with the last options.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    {
        TRecordSearchDialog dialog(grid);
        // The last case in the loop searched whole cells, and the grid carried that option over to
        // this new dialog.
        EXPECT_TRUE(dialog.dxChkCellule->isChecked()); // the last options are shown
        dialog.MRUFind->setCurrentText(QStringLiteral("Cible"));
        dialog.dxChkCasse->setChecked(true);
        dialog.dxChkCellule->setChecked(false);
        ASSERT_TRUE(dialog.Suivant());
    }
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // No dialog is open any more: the text and both options come from what the grid kept of the
    // last search.
    grid.RechercherEncore();
    EXPECT_EQ(grid.currentIndex().row(), 2); // "cible" in row 1 is not taken: the case counts
    // "Rechercher ..." opens the dialog on the grid.
    bool opened = false;
    // The hook is handed the dialog, so the test can check its type without anyone having to close
    // it.
    grid.ExecSearch = [&](QDialog& d) { opened = dynamic_cast<TRecordSearchDialog*>(&d) != nullptr; };
    grid.Rechercher();
    EXPECT_TRUE(opened);
}

TEST_F(CatalogueRecordFile, TheWindowReloadsTheFileInItsOrderWhenTheSortIsUndone)
{
    const QString base = folder + QStringLiteral("Base/"), cfg = folder + QStringLiteral("Cfg/");
    QDir().mkpath(base);
    QDir().mkpath(cfg);
    writeFile(base + QStringLiteral("User.dmd"), header(5, "User") + breaker("Z", 2, 16) + breaker("M", 2, 20));
    platform::ScopedDialogAnswers answers;
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    // The form must be visible, as a sort on a hidden grid is not reported by HasUserSort.
    form.show();
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("User.dmd"), false));
    TCatalogueRecordGrid* grid = form.RecordGrid();
    ASSERT_TRUE(grid->isVisible());
    // The header's signal is emitted directly, so the sort does not depend on where the column
    // lies on the screen.
    emit grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("M"));
    EXPECT_TRUE(grid->HasUserSort());
    // Here the window answers the reset, by loading the file again: Z is back in row 0 and the
    // sort is gone.
    grid->ActResetColSort->trigger();
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Z"));
    EXPECT_FALSE(grid->HasUserSort());
    // Nothing was asked: the sort alone is no change to save.
    EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty());
}
