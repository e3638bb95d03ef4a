// The shipped samples through the program in batch mode: "/C=Y /SAVE=Y"
// calculates, writes the dump and the log, saves, and the program ends by
// itself with status 0, no dialog waiting for anybody.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(BatchSamples, EachSampleCalculatesSavesAndEndsByItself)
{
    for (const char* name : {"Exemple", "Exemple2"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("home"));
        const QString copy = dir.filePath(QStringLiteral("%1.afr").arg(QLatin1String(name)));
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        const qint64 before = QFileInfo(copy).size();
        QProcess pravelo;
        // A user of its own: the program's settings, instance and temporary files under the folder.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), dir.filePath("home"));
        env.insert(QStringLiteral("TMPDIR"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pravelo.setProcessEnvironment(env);
        pravelo.setWorkingDirectory(dir.path());
        pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"),
                      {QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y"), copy});
        ASSERT_TRUE(pravelo.waitForStarted(10000));
        const bool ended = pravelo.waitForFinished(60000);
        if (!ended)
            pravelo.kill();
        ASSERT_TRUE(ended) << "the program waits for somebody: " << pravelo.readAllStandardError().toStdString();
        EXPECT_EQ(pravelo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(pravelo.exitCode(), 0);
        const QString stem = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(QFileInfo::exists(stem + ".Tst")) << "the dump";
        EXPECT_TRUE(QFileInfo::exists(stem + ".rap")) << "the calculation log";
        EXPECT_TRUE(QFileInfo::exists(stem + ".~afr")) << "saved, the former file kept as its backup";
        EXPECT_NE(QFileInfo(copy).size(), before) << "the calculated project is saved";
    }
}

} // namespace
