// The shipped samples through the batch comparison "/C=Y": the reference and
// test dumps and the difference file beside a copy, the reference dump the one
// shipped beside the sample; once saved calculated ("/SAVE=Y"), the project
// compares with its recalculation without a difference.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, the same as an empty one, so callers check for
// content or existence where that matters.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SampleReferenceDumps, TheBatchComparisonOfEachSampleFindsNoDifference)
{
    for (const char* name : {"Exemple", "Exemple2"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("home"));
        const QString samples = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/");
        const QString copy = dir.filePath(QStringLiteral("%1.afr").arg(QLatin1String(name)));
        ASSERT_TRUE(QFile::copy(samples + QLatin1String(name) + ".afr", copy));
        // The copy takes over the permissions of the sample; if that is read-only, the run with
        // /SAVE=Y could not write to it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        // Runs the program on the copy and returns its exit code, or -1 if it did not start and -2
        // if it was stopped after 60 seconds. The environment is built from nothing, so the user's
        // own settings and display stay out of the result.
        const auto run = [&](const QStringList& switches) {
            QProcess pravelo;
            QProcessEnvironment env;
            env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
            env.insert(QStringLiteral("HOME"), dir.filePath("home"));
            env.insert(QStringLiteral("TMPDIR"), dir.path());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            pravelo.setProcessEnvironment(env);
            pravelo.setWorkingDirectory(dir.path());
            pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"), switches + QStringList{copy});
            if (!pravelo.waitForStarted(10000))
                return -1;
            if (!pravelo.waitForFinished(60000)) {
                pravelo.kill();
                pravelo.waitForFinished(5000);
                return -2;
            }
            return pravelo.exitCode();
        };
        const QString stem = dir.filePath(QLatin1String(name));
        // Counts the lines of the difference file that begin with a digit, taking these as its
        // rows; headings and empty lines do not count.
        const auto differences = [&] {
            int rows = 0;
            for (const QByteArray& line : ReadAll(stem + ".Dif").split('\n'))
                if (!line.isEmpty() && line[0] >= '0' && line[0] <= '9')
                    ++rows;
            return rows;
        };
        ASSERT_EQ(run({"/C=Y", "/SAVE=Y", "/NOTIMELIMIT=Y"}), 0);
        const QByteArray ref = ReadAll(stem + ".Ref"), tst = ReadAll(stem + ".Tst");
        ASSERT_FALSE(ref.isEmpty());
        // Differing values change the text of a line but not the number of lines.
        EXPECT_EQ(ref.count('\n'), tst.count('\n'));
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
        // dumps.
        EXPECT_TRUE(ref == ReadAll(samples + QLatin1String(name) + ".Ref"))
            << "the reference dump differs from the one shipped with the sample";
        // The shipped sample holds no calculated values: the recalculation differs.
        EXPECT_GT(differences(), 0);
        // The second run starts from the project saved by the first and does not save. Dumps left
        // over from the first run would not pass the equality below, since those differed.
        ASSERT_EQ(run({"/C=Y", "/NOTIMELIMIT=Y"}), 0);
        EXPECT_TRUE(QFileInfo::exists(stem + ".Ref") && QFileInfo::exists(stem + ".Tst"));
        EXPECT_EQ(ReadAll(stem + ".Ref"), ReadAll(stem + ".Tst"));
        EXPECT_EQ(differences(), 0);
    }
}

} // namespace
