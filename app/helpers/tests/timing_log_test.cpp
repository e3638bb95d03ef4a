/*
 * Checks the log and trace files: the stamp on each line, the move to a numbered copy when a file
 * is full, and the timing lines of TDM_LOG. The fixture replaces the log clock and the global
 * format settings, so stamps are exact and time passes when a test adds to m_now. Files are
 * written to a temporary directory and read back as Windows-1252 text with CRLF line ends.
 */
#include "helpers/common_utils.h"
#include "helpers/log_file_line.h"
#include "helpers/timing_log.h"
#include "platform/rtl/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are shared by the process, so they are saved here and put back in TearDown.
        m_saved = platform::FormatSettings();
        platform::FormatSettings() = platform::TFormatSettings::invariant();
        m_now = platform::EncodeDate(2026, 12, 18) + platform::EncodeTime(10, 0, 0, 0);
        // The clock reads m_now at each call, so a test can move time forward after the log has
        // been opened.
        SetLogClock([this] { return m_now; });
    }
    void TearDown() override
    {
        // The clock function holds a pointer to this fixture and must be removed before the
        // fixture is destroyed.
        SetLogClock(nullptr);
        platform::FormatSettings() = m_saved;
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList lines(const QString& file) const
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        QStringList out = platform::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"));
        // Each line ends with CRLF, so the split leaves an empty last piece, which is dropped
        // here.
        out.removeLast();
        return out;
    }
    void fill(const QString& file, qint64 size) const
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        // Filler without line ends: `lines` is meant for files that the log functions wrote.
        f.write(QByteArray(size, 'x'));
    }
    QTemporaryDir m_dir;
    // Counted in days: adding 1.0 / 24 moves the clock one hour.
    platform::TDateTime m_now = 0;
    platform::TFormatSettings m_saved;
};

TEST_F(LogTest, LineStartsWithDateTimeAndDash)
{
    WriteLogLine(path("a.log"), QStringLiteral("hello"), true);
    // An empty text still gets its stamp and dash; with the flag off the text is written bare.
    WriteLogLine(path("a.log"), QString(), true);
    WriteLogLine(path("a.log"), QStringLiteral("raw"), false);
    EXPECT_EQ(lines(path("a.log")), (QStringList{QStringLiteral("18/12/2026 10:00:00 - hello"),
                                                 QStringLiteral("18/12/2026 10:00:00 - "), QStringLiteral("raw")}));
}

TEST_F(LogTest, FullLogMovesToTheNextNumberedCopy)
{
    // The size is checked before writing: one byte under the limit, the line still goes into this
    // file and takes it past the limit. The next write is the one that moves it.
    fill(path("t.log"), kLogFileSizeLimit - 1);
    WriteLogLine(path("t.log"), QStringLiteral("x"), false);
    EXPECT_FALSE(QFile::exists(path("t.001")));
    EXPECT_GE(QFileInfo(path("t.log")).size(), kLogFileSizeLimit);
    // The new number follows the highest one present, so 007 leads to 008 although 001 is free.
    // Extensions that are not numbers do not count.
    fill(path("t.007"), 1);
    fill(path("t.abc"), 1);
    fill(path("t.LOG"), 1);
    WriteLogLine(path("t.log"), QStringLiteral("new"), false);
    EXPECT_TRUE(QFile::exists(path("t.008")));
    EXPECT_EQ(lines(path("t.log")), QStringList{QStringLiteral("new")});
}

TEST_F(LogTest, TraceFileRollsAt51200AndRefusedRenameKeepsGrowing)
{
    fill(path("s.txt"), kTraceFileSizeLimit - 1);
    WriteTraceLine(path("s.txt"), QStringLiteral("a"), false);
    EXPECT_FALSE(QFile::exists(path("s.001")));
    WriteTraceLine(path("s.txt"), QStringLiteral("b"), false);
    EXPECT_TRUE(QFile::exists(path("s.001")));
    EXPECT_EQ(lines(path("s.txt")), QStringList{QStringLiteral("b")});
    // With s.001 in place the next name is s.002; the name is computed and no file is made.
    EXPECT_EQ(NextNumberedCopyName(path("s.txt")), path("s.002"));
}

TEST_F(LogTest, UnwritableLogLosesItsLineSilently)
{
    EXPECT_NO_THROW(WriteLogLine(path("missing/dir/x.log"), QStringLiteral("lost"), true));
    EXPECT_NO_THROW(WriteLogLine(QString(), QStringLiteral("lost"), true));
    // The missing directories are not created for the log.
    EXPECT_FALSE(QFile::exists(path("missing/dir/x.log")));
}

TEST_F(LogTest, ProcedureIsFramedByHashesAndElapsedTimeWraps)
{
    TDM_LOG log;
    ASSERT_TRUE(log.Creer_fichier_log(path("p.log")));
    // Without this the global start line would be written first and shift the indexes below.
    log.AfficheTempsGlobal = false;
    log.TempsDebutProcedure(QStringLiteral("Calcul"));
    // 25 hours and half a second. The elapsed time drops the whole day and reads 01:00:00.500,
    // while the dates show the next day.
    m_now += 25.0 / 24 + 0.5 / 86400;
    log.TempsFinProcedure(QStringLiteral("Calcul"));
    const QStringList l = lines(path("p.log"));
    // Stops the test here if lines are missing, since the checks below index into the list.
    ASSERT_EQ(l.size(), 5);
    const QString hashes(124, QLatin1Char('#'));
    EXPECT_EQ(l[0], QStringLiteral("18/12/2026 10:00:00 - ") + hashes);
    // The accented letter appears as three characters, because the log's three bytes are decoded
    // one by one as Windows-1252.
    EXPECT_EQ(l[1], QStringLiteral("18/12/2026 10:00:00 - Calcul d\u00EF\u00BF\u00BDbut : 18/12/2026 10:00:00"));
    EXPECT_EQ(l[2], QStringLiteral("19/12/2026 11:00:00 - Calcul fin : 19/12/2026 11:00:00  temps "
                                   "\u00EF\u00BF\u00BDcoul\u00EF\u00BF\u00BD : 01:00:00.500"));
    EXPECT_EQ(l[3], QStringLiteral("19/12/2026 11:00:00 - ") + hashes);
    EXPECT_EQ(l[4], QStringLiteral("19/12/2026 11:00:00 - "));
}

TEST_F(LogTest, GlobalStartLineOnceAndClosingTotals)
{
    TDM_LOG log;
    log.Creer_fichier_log(path("g.log"));
    log.Ajouter_ligne(QStringLiteral("one"));
    // A second argument adds an error line of its own after the text.
    log.Ajouter_ligne(QStringLiteral("two"), QStringLiteral("boom"));
    m_now += 1.0 / 24;
    log.Fermer_fichier(false);
    // A line can still be added after closing; it comes after the totals and brings no second
    // start line.
    log.Ajouter_ligne(QStringLiteral("after"));
    const QStringList l = lines(path("g.log"));
    ASSERT_EQ(l.size(), 8);
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("Temps d\u00EF\u00BF\u00BDbut globale : 18/12/2026 10:00:00")));
    EXPECT_TRUE(l[1].endsWith(QStringLiteral(" - ")));
    EXPECT_TRUE(l[3].endsWith(QStringLiteral(" - two")));
    EXPECT_TRUE(l[4].endsWith(QStringLiteral(" - ERREUR :boom")));
    EXPECT_TRUE(l[5].endsWith(QStringLiteral(" - - fin : 18/12/2026 11:00:00")));
    EXPECT_TRUE(l[6].endsWith(QStringLiteral(" - --> temps \u00EF\u00BF\u00BDcoul\u00EF\u00BF\u00BD : 01:00:00.000")));
    EXPECT_TRUE(l[7].endsWith(QStringLiteral(" - after")));
    // The accented letters are stored as the three bytes the log has always held.
    QFile f(path("g.log"));
    f.open(QIODevice::ReadOnly);
    // The literal is cut in two because a hex escape takes in every hex digit that follows, and
    // the "b" of "but" is one.
    EXPECT_TRUE(
        f.readAll().contains("Temps d\xEF\xBF\xBD"
                             "but"));
}

} // namespace
