// The staged program started on a project without a screen and without the
// batch switch (a window nobody sees), its opening importing a file that the
// import refuses a part of: the import's closing box takes its answer by
// itself, its text on stderr, and the program goes on to wait for its user
// in its window, not in the box.
#include "platform/testing/test_files.h"
#include "../../document/tests/damaged_samples.h"
#include "batch_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

using namespace fer::test;
using namespace fer::test_support;
using namespace platform::test_support;

TEST(OffscreenImport, TheRefusingImportsBoxGoesToStderrAndTakesItsAnswer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stage = ImportingStageCopy(dir.filePath(QStringLiteral("stage")));
    const QByteArray title = "GUID;TabAmont;RepCir;Consommation\r\n";
    const struct {
        const char* what;
        QByteArray csv;
    } cases[] = {
        {"a last line cut", title + ";TGBT;C3;7.5kW\r\n;TGBT;C4"},
        {"a value refused", title + ";TGBT;C3;abc\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString run = dir.filePath(QString::fromLatin1(c.what).replace(' ', '_'));
        const QString project = run + QStringLiteral("/Exemple.afr");
        ASSERT_TRUE(WriteFileBytes(project, SampleBytes()));
        ASSERT_TRUE(WriteFileBytes(run + QStringLiteral("/Circuits.CSV"), c.csv));
        ASSERT_TRUE(MakeBatchFolders(run + QStringLiteral("/env")));
        QProcess pravelo;
        pravelo.setProcessEnvironment(BatchEnvironment(run + QStringLiteral("/env")));
        pravelo.setWorkingDirectory(run);
        pravelo.start(stage + QStringLiteral("/bin/Pravelo"), {project});
        ASSERT_TRUE(pravelo.waitForStarted(10000));
        QString told;
        QElapsedTimer waited;
        waited.start();
        while (!told.contains(QStringLiteral("Importation terminée")) && waited.elapsed() < 90000 &&
               pravelo.state() == QProcess::Running) {
            pravelo.waitForReadyRead(500);
            told += QString::fromUtf8(pravelo.readAllStandardError());
        }
        // The program waits for its user now; what came after the box is read, then it is ended.
        pravelo.waitForFinished(1500);
        told += QString::fromUtf8(pravelo.readAllStandardError());
        const bool stillRunning = pravelo.state() == QProcess::Running;
        pravelo.kill();
        pravelo.waitForFinished(5000);
        EXPECT_TRUE(stillRunning) << "a window start does not end by itself\n" << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Refusé ou laissé de côté (1)"))) << told.toStdString();
        // Its line: the box, its text on one line, and the answer it took.
        bool boxLine = false;
        for (const QString& l : told.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("Pravelo: message ")) && l.contains(QStringLiteral("Importation terminée")) &&
                l.endsWith(QStringLiteral(" -> OK")))
                boxLine = true;
        EXPECT_TRUE(boxLine) << told.toStdString();
        EXPECT_EQ(FileBytes(project), SampleBytes()) << "nothing saved without a user";
    }
}
