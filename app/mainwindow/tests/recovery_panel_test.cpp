// The recovery panel's information grid: what the working copy's header and
// project information say, in the older and the current layout, and an empty,
// disabled grid when there is not exactly one readable document selected.
#include "mainwindow/recovery_panel.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "records/certify.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QHelpEvent>
#include <QToolTip>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fer;

namespace {

// The same day goes into both layouts' bytes and must come back as kDate, so the two constants
// change together.
const QDate kCreated(2024, 3, 15);

// Gives the header as raw bytes. The three numbers are what the grid joins with dots: Header(7, 2,
// 1) is expected to show as "7.2.1".
QByteArray Header(uint8_t version, uint8_t revision, uint8_t index)
{
    // The empty braces zero the fields that are not set below, so the bytes are the same on each
    // run.
    TCertify header{};
    header.Signature = fixedpart::kSignatureKW5;
    header.Version = version;
    header.Revision = revision;
    header.Indice = index;
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof header);
}

// Lays a copy out as the header, one whole TInfoAfr straight from memory, then 32 filler bytes
// standing after the project information. A change to TInfoAfr's members changes these bytes with
// it, unlike the fixed offsets of OlderCopy.
QByteArray CurrentCopy()
{
    auto info = std::make_unique<TInfoAfr>();
    *info = TInfoAfr{};
    info->Affaire.setText(QStringLiteral("Usine Nord"));
    // One stored path feeds two rows of the grid: the folder "C:\Projets" and the file name
    // "Usine.afr".
    info->AfrName.setText(QStringLiteral("C:\\Projets\\Usine.afr"));
    info->IndiceG.setText(QStringLiteral("B"));
    info->DateCreation = platform::DateAndTimeToDateTime(kCreated, QTime(10, 0));
    // The six counts all differ (2, 37, 4, 1, 3, 5), so two fields read in each other's place
    // would show in the grid.
    info->nbIndices = 2;
    info->nbCirs = 37;
    info->nbTabs = 4;
    info->nbKans = 1;
    info->nbCirsAss = 3;
    info->nbChems = 5;
    info->NameNorme.setText(QStringLiteral("NFC15100"));
    return Header(7, 2, 1) + QByteArray(reinterpret_cast<const char*>(info.get()), sizeof *info) + QByteArray(32, 'r');
}

// The older layout: single-byte texts, no coordinates block of today's size.
QByteArray OlderCopy()
{
    // Zero bytes throughout, so each text written below is followed by a zero and needs no
    // terminator of its own.
    QByteArray info(4636, '\0');
    const auto text = [&info](int at, const char* s) { std::memcpy(info.data() + at, s, std::strlen(s)); };
    // The offsets are odd, so values are copied byte by byte with memcpy instead of being written
    // through a typed pointer.
    const auto word = [&info](int at, uint16_t v) { std::memcpy(info.data() + at, &v, 2); };
    text(0, "Atelier");
    text(4277, "D:\\Anciens\\Atelier.afr");
    text(4550, "A");
    const double date = platform::DateAndTimeToDateTime(kCreated, QTime());
    // Eight bytes from 4555 end just where the first count starts, at 4563.
    std::memcpy(info.data() + 4555, &date, 8);
    word(4563, 1);
    word(4565, 12);
    word(4567, 2);
    word(4569, 0);
    // These two stand in the opposite order to the grid: 6, at 4571, is expected in the last row,
    // and 4, at 4573, in the row before it.
    word(4571, 6);
    word(4573, 4);
    text(4582, "NFC15100");
    return Header(5, 3, 0) + info;
}

// One working copy and the second column expected for it, from the top row down. The label becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
struct InfoCase {
    const char* label;
    QByteArray bytes;
    QStringList values; // empty: disabled and emptied
};

class RecoveryPanelInformation : public ::testing::TestWithParam<InfoCase> {};

// Writes the case's bytes to a file, selects its row and compares the whole value column. Cases
// that cannot be read take the same path and must leave 14 rows with no text.
TEST_P(RecoveryPanelInformation, ShowsTheSelectedWorkingCopy)
{
    platform::test_support::app();
    const platform::ThreadLocaleScope locale(QLocale(QLocale::French, QLocale::France));
    const InfoCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("P1.tmp"));
    {
        // The block closes the file, and so flushes it, before the panel is asked to read it.
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
    }
    TRecoveryPanel panel;
    TRecoveredDocument doc;
    doc.workingCopy = copy;
    doc.folder = dir.path();
    panel.SetDocuments({doc});
    // A first showing fills the grid, then a selection of no row empties it.
    panel.SelectRows({0});
    QTreeWidget* grid = panel.Information();
    // An assertion that stops the test, since rows 0 and 13 are dereferenced next.
    ASSERT_EQ(grid->topLevelItemCount(), 14);
    EXPECT_EQ(grid->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("dxInspTmpName"));
    EXPECT_EQ(grid->topLevelItem(13)->data(0, Qt::UserRole).toString(), QStringLiteral("dxInspNbChemins"));
    QStringList shown;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        shown << grid->topLevelItem(i)->text(1);
    if (c.values.isEmpty()) {
        EXPECT_FALSE(grid->isEnabled());
        // Joining the cells checks them all at once: the result is empty only if each one is.
        EXPECT_EQ(shown.join(QString()), QString());
    } else {
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_EQ(shown, c.values);
    }
    // For a readable copy this goes from a filled grid to an empty one; for the others the grid
    // must simply stay as it was.
    panel.SelectRows({});
    EXPECT_FALSE(grid->isEnabled());
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        EXPECT_TRUE(grid->topLevelItem(i)->text(1).isEmpty()) << i;
}

// The panel writes dates in the thread's locale; the test sets French.
const QString kDate = QStringLiteral("15/03/2024");

// The header's version picks the layout: 7.2 is read as the current one, 5.3 as the older one. The
// last three cases each fail differently: too few bytes for the layout, a header cut to 20 bytes,
// and plenty of bytes without the signature.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RecoveryPanelInformation,
    ::testing::Values(
        InfoCase{"Current", CurrentCopy(),
                 {QStringLiteral("P1.tmp"), QStringLiteral("C:\\Projets"), QStringLiteral("Usine.afr"),
                  QStringLiteral("NFC15100"), QStringLiteral("Usine Nord"), QStringLiteral("B"), kDate,
                  QStringLiteral("7.2.1"), QStringLiteral("2"), QStringLiteral("37"), QStringLiteral("4"),
                  QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}},
        InfoCase{"Older", OlderCopy(),
                 {QStringLiteral("P1.tmp"), QStringLiteral("D:\\Anciens"), QStringLiteral("Atelier.afr"),
                  QStringLiteral("NFC15100"), QStringLiteral("Atelier"), QStringLiteral("A"), kDate,
                  QStringLiteral("5.3.0"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2"),
                  QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("6")}},
        // Version 5 revision 6 has today's layout: the older one cut short reads as nothing.
        InfoCase{"TooShortForItsLayout", Header(5, 6, 0) + QByteArray(4636, '\0'), {}},
        InfoCase{"TruncatedHeader", Header(7, 0, 0).left(20), {}},
        InfoCase{"NoProject", QByteArray(20000, 'x'), {}}),
    [](const ::testing::TestParamInfo<InfoCase>& i) { return std::string(i.param.label); });

// Both files hold the same project, so the first row, the file's name, is what tells which
// document is shown.
TEST(RecoveryPanelInformationRows, SeveralRowsSelectedShowNothing)
{
    platform::test_support::app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<TRecoveredDocument> docs;
    for (const char* name : {"P1.tmp", "P2.tmp"}) {
        TRecoveredDocument doc;
        doc.workingCopy = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile f(doc.workingCopy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CurrentCopy());
        docs.push_back(doc);
    }
    TRecoveryPanel panel;
    panel.SetDocuments(docs);
    // One row is selected first, so that the empty grid after the next selection is a change and
    // not the starting state.
    panel.SelectRows({1});
    EXPECT_TRUE(panel.Information()->isEnabled());
    EXPECT_EQ(panel.Information()->topLevelItem(0)->text(1), QStringLiteral("P2.tmp"));
    panel.SelectRows({0, 1});
    EXPECT_FALSE(panel.Information()->isEnabled());
    EXPECT_TRUE(panel.Information()->topLevelItem(0)->text(1).isEmpty());
    // A row that goes takes its information with it.
    panel.SelectRows({1});
    // Row 0 is still in the list, but the information must not pass over to it.
    panel.RemoveRows({1});
    EXPECT_FALSE(panel.Information()->isEnabled());
}

// The hint of a row shows wherever the mouse is in that row.
TEST(RecoveryPanelHint, TheRowUnderTheMouseGivesItsWorkingCopy)
{
    platform::test_support::app();
    std::vector<TRecoveredDocument> docs;
    // No file is written at these paths: the hint is expected to be the document's path itself.
    for (const char* name : {"/tmp/FERa/P1.tmp", "/tmp/FERb/P2.tmp"}) {
        TRecoveredDocument doc;
        doc.workingCopy = QString::fromLatin1(name);
        docs.push_back(doc);
    }
    TRecoveryPanel panel;
    panel.SetDocuments(docs);
    panel.resize(600, 400);
    panel.show();
    QTreeWidget* list = panel.List();
    // Row 1 comes before row 0, so the text has to change between rows and stay the same across
    // the columns of one row.
    for (int row : {1, 0})
        for (int column : {0, 1}) {
            const QRect cell = list->visualRect(list->model()->index(row, column));
            ASSERT_FALSE(cell.isEmpty());
            QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
            // Item views receive their tooltip events through the viewport, so the event goes
            // there, with the position in the viewport's coordinates.
            QCoreApplication::sendEvent(list->viewport(), &help);
            EXPECT_EQ(QToolTip::text(), docs[size_t(row)].workingCopy) << row << "," << column;
        }
    // The tooltip is shared by the application and would otherwise stay up for later tests.
    QToolTip::hideText();
}

} // namespace
