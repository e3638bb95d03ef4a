// The open dialog offering the old symbol libraries closes only on such a
// library, and over an existing converted library only when told to replace it.
#include "mainwindow/library_open_check.h"

#include "main_window_fixture.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

// Calls the closing check directly, without a file dialog, and answers its question through the
// message hook.
TEST(LibraryOpenCheck, OnlyAnOldLibraryClosesItAndReplacingItsConversionIsAsked)
{
    platform::test_support::app();
    QTemporaryDir dir;
    QFile(dir.filePath("deja.bib")).open(QIODevice::WriteOnly);
    QStringList asked;
    // The handler captures this by reference, so each case sets its own answer before the check
    // runs.
    int answer = mrNo;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        asked << s.instruction + QLatin1Char('\n') + s.content;
        return platform::DialogAnswer{answer, std::nullopt, QString()};
    });
    const QString filter = OldLibraryFilter();
    struct Case {
        QString filter, chosen;
        int answer;
        bool closes, asks;
    };
    // Only deja.bib exists on disk: the .hlb files are never created, so the check works from the
    // chosen name and the converted library beside it. neuve.hlb has no neuve.bib and closes at
    // once, deja.hlb finds deja.bib and the answer decides, and autre.bib is refused without a
    // question even though the answer would be Yes.
    for (const Case& k : {Case{filter, dir.filePath("neuve.hlb"), mrNo, true, false},
                          Case{filter, dir.filePath("NEUVE.HLB"), mrNo, true, false},
                          Case{filter, dir.filePath("autre.bib"), mrYes, false, false},
                          Case{filter, dir.filePath("deja.hlb"), mrNo, false, true},
                          Case{filter, dir.filePath("deja.hlb"), mrYes, true, true},
                          // Another filter: any file.
                          Case{QStringLiteral("Fichiers Pravelo (*.afr)"), dir.filePath("deja.bib"), mrNo, true, false}}) {
        asked.clear();
        answer = k.answer;
        EXPECT_EQ(OpenDialogCanClose(k.filter, k.chosen), k.closes) << k.chosen.toStdString();
        // Stops the test before asked[0] is read from an empty list.
        ASSERT_EQ(asked.size(), k.asks ? 1 : 0) << k.chosen.toStdString();
        if (k.asks) {
            EXPECT_TRUE(asked[0].contains("deja.bib existe déjà")) << asked[0].toStdString();
        }
    }
    // The handler refers to locals of this test, so it is removed before they go.
    platform::DialogTestHook::reset();
}

namespace {

class LibraryConversionCommand : public fer::test_support::ShownMainWindowFixture {};

// The file chooser of the command, found once it shows.
QFileDialog* OpenDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

TEST_F(LibraryConversionCommand, TheOpenDialogOffersTheOldLibrariesAndClosesOnlyOnOne)
{
    QTemporaryDir dir;
    QFile(dir.filePath("deja.bib")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("deja.hlb")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    QStringList asked;
    int answer = mrNo;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        asked << s.instruction + QLatin1Char('\n') + s.content;
        return platform::DialogAnswer{answer, std::nullopt, QString()};
    });
    QStringList steps;
    // Queued before the command runs, because RunCommand blocks in the modal dialog; the timer
    // fires inside that dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->nameFilters().join(";").contains("Bibliothèques de symboles Ferlan version 4"));
        dialog->setDirectory(dir.path());
        // Not an old library: the dialog stays.
        dialog->selectFile(dir.filePath("notes.txt"));
        // QFileDialog's accept is protected, but QDialog's is public and virtual, so the cast
        // still reaches the file dialog's own checks.
        static_cast<QDialog*>(dialog)->accept();
        steps << (dialog->isVisible() ? "stays" : "closes");
        // Its conversion exists: replacing it is asked, No keeps the dialog.
        dialog->selectFile(dir.filePath("deja.hlb"));
        static_cast<QDialog*>(dialog)->accept();
        steps << (dialog->isVisible() ? "stays" : "closes");
        // With Yes, the third accept closes the dialog and lets RunCommand go on to the
        // conversion.
        answer = mrYes;
        static_cast<QDialog*>(dialog)->accept();
    });
    window->RunCommand(QStringLiteral("ActMaintenanceConvBib16to32"), nullptr);
    EXPECT_EQ(steps, (QStringList{"stays", "stays"}));
    // Two questions, for No and then Yes, and the failure message. The refused notes.txt adds
    // none, since asked[0] is already about deja.bib.
    ASSERT_GE(asked.size(), 3) << asked.join("|").toStdString();
    EXPECT_TRUE(asked[0].contains("deja.bib existe déjà")) << asked[0].toStdString();
    EXPECT_TRUE(asked[1].contains("deja.bib existe déjà")) << asked[1].toStdString();
    // The chosen library is empty: told, nothing written.
    EXPECT_TRUE(asked.last().contains("n'a pas pu être convertie")) << asked.last().toStdString();
    // Agreeing to the replacement does not by itself touch the existing library: the failed
    // conversion leaves it at its 0 bytes.
    EXPECT_EQ(QFile(dir.filePath("deja.bib")).size(), 0);
    platform::DialogTestHook::reset();
}

} // namespace

// Builds an old library byte by byte, converts it through the menu command and reads the symbol
// back from the resulting database.
TEST_F(LibraryConversionCommand, AnOldLibraryChosenIsReadIntoTheLibraryDatabaseBesideIt)
{
    QTemporaryDir dir;
    // A library stream of one symbol drawing a line.
    QByteArray lib("ORVO-BIB\x0D\x0A\x1A\0\0\0\0\0\0\0\0\0\x01\x01", 18);
    // With the 18 bytes before them, these put the first symbol record at offset 274.
    lib += QByteArray(256, '\0');
    QByteArray record(28, '\0');
    record[0] = 4; // id
    record[1] = 1; // function
    QByteArray pict(8, '\0');
    pict[2] = 1;
    QByteArray element(31, '\0');
    // The number 301 is 0x012D, stored low byte first: 0x2D, then 0x01.
    element[0] = char(301 & 0xFF);
    element[1] = char(301 >> 8);
    element[27] = 100; // x1
    element[29] = 100; // y1
    pict += element;
    // The drawing's length goes before it, low byte first. It is 8 + 31 = 39 bytes, so the high
    // byte is 0; a drawing of 256 bytes or more would need it filled in.
    lib += record + QByteArray(1, char(pict.size())) + QByteArray(1, '\0') + pict;
    {
        // The block closes the file, so its bytes are written out before the command reads them.
        QFile f(dir.filePath("ancienne.hlb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lib);
    }
    QStringList said;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        said << s.instruction + QLatin1Char('\n') + s.content;
        return platform::DialogAnswer{mrYes, std::nullopt, QString()};
    });
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        dialog->selectFile(dir.filePath("ancienne.hlb"));
        static_cast<QDialog*>(dialog)->accept();
    });
    window->RunCommand(QStringLiteral("ActMaintenanceConvBib16to32"), nullptr);
    platform::DialogTestHook::reset();
    // A conversion that succeeds over no existing library shows no message at all.
    EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
    // The database takes the old library's base name with the extension in capitals, which counts
    // where file names are case-sensitive.
    platform::SqlConnection db(dir.filePath("ancienne.BIB"));
    db.open();
    // The record's id 4 has become the symbol's name, as text, and its function byte the FUNC
    // column.
    platform::SqlRecordset rs = db.select("SELECT FUNC FROM BIBLIOT WHERE NAME = '4'");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0).toInt(), 1);
}
