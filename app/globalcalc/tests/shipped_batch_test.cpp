// The program that ships, run as users run it in batch: the staged Pravelo
// (which a Release build links as a whole, unlike the test programs) opens,
// calculates, dumps and saves the shipped samples and a written tree of a few
// hundred circuits. Its dumps are byte for byte those of the calculation made
// here, in this process, and those shipped beside the samples; the projects it
// saves hold the results that the project saved here holds.
#include "batch_work_fixture.h"

#include "../../projectwindow/bench/sized_project.h"
#include "../../projectwindow/bench/tree_description.h"

#include "circuits/style_service.h"
#include "compare/dump_comparison.h"
#include "compare/export_rec.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/project_window.h"
#include "projectwindow/sample_project.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

struct ShippedBatch : BatchWork {
    QString WriteTree(int finals)
    {
        const QString ini = dir.filePath(QStringLiteral("tree.ini"));
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bench::TreeDescription(finals).toUtf8());
        f.close();
        const QString afr = dir.filePath(QStringLiteral("tree.afr"));
        QString error;
        EXPECT_TRUE(WriteSampleProject(ini, afr, QString(), &error)) << error.toStdString();
        return afr;
    }

    // The staged program's batch on `file`, as a user of its own (home,
    // settings, data and runtime folders under the test's folder); its exit
    // status, -1 when it did not end by itself.
    int Batch(const QString& file, QString& errors)
    {
        const QString user = QFileInfo(file).path() + QStringLiteral("/user");
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), user + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), user + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), user + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), user + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), user + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("TMPDIR"), QFileInfo(file).path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* sub : {"home", "config", "data", "cache", "runtime"})
            QDir().mkpath(user + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(user + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess pravelo;
        pravelo.setProcessEnvironment(env);
        pravelo.setWorkingDirectory(QFileInfo(file).path());
        pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"),
                      {QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y"), file});
        if (!pravelo.waitForStarted(10000))
            return -1;
        const bool ended = pravelo.waitForFinished(240000);
        if (!ended) {
            pravelo.kill();
            pravelo.waitForFinished();
        }
        errors = QString::fromUtf8(pravelo.readAllStandardError());
        return ended && pravelo.exitStatus() == QProcess::NormalExit ? pravelo.exitCode() : -1;
    }

    // The results digest of a saved project, opened afresh.
    uint64_t SavedDigest(const QString& file)
    {
        TMDIChild child;
        QString name = file;
        bool readOnly = false;
        EXPECT_TRUE(child.OpenDocument(name, readOnly, false)) << qPrintable(file);
        return bench::ResultsDigest(child);
    }

    // Both runs of one project, compared; `shipped`: the reference dump
    // shipped beside a sample (empty for none).
    void Compare(const QString& model, const QString& name, const QString& shipped)
    {
        const QString there = CopyInto(model, QStringLiteral("batch"), name);
        const QString here = CopyInto(model, QStringLiteral("here"), name);
        QString errors;
        EXPECT_EQ(Batch(there, errors), 0) << errors.toStdString();
        ASSERT_TRUE(InProcess(here));
        EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
        const QByteArray batchDump = Bytes(Stem(there) + QStringLiteral(".Tst"));
        const QByteArray hereDump = Bytes(Stem(here) + QStringLiteral(".Tst"));
        ASSERT_FALSE(batchDump.isEmpty()) << "the batch wrote no dump";
        const QByteArray batchFigures = WithoutDates(batchDump), hereFigures = WithoutDates(hereDump);
        EXPECT_TRUE(batchFigures == hereFigures) << "first difference: " << FirstDifference(batchFigures, hereFigures);
        if (!shipped.isEmpty()) {
            const QByteArray reference = Bytes(shipped);
            ASSERT_FALSE(reference.isEmpty()) << qPrintable(shipped);
            EXPECT_TRUE(batchDump == reference) << "first difference: " << FirstDifference(batchDump, reference);
        }
        // The comparisons' results, each against its own reference dump.
        EXPECT_TRUE(Bytes(Stem(there) + QStringLiteral("~2.afr")) == Bytes(Stem(here) + QStringLiteral("~2.afr")));
        const uint64_t batchDigest = SavedDigest(there);
        EXPECT_NE(batchDigest, 0u);
        EXPECT_EQ(batchDigest, SavedDigest(here)) << "the results the batch saved";
    }
};

TEST_F(ShippedBatch, TheSamplesDumpWhatIsShippedAndSaveWhatTheCalculationHereGives)
{
    for (const char* name : {"Exemple", "Exemple2"}) {
        SCOPED_TRACE(name);
        const QString samples = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/");
        Compare(samples + QLatin1String(name) + QStringLiteral(".afr"), QLatin1String(name),
                samples + QLatin1String(name) + QStringLiteral(".Ref"));
        shown.clear();
    }
}

TEST_F(ShippedBatch, AWrittenTreeDumpsAndSavesWhatTheCalculationHereGives)
{
    const QString tree = WriteTree(300);
    ASSERT_FALSE(HasFailure());
    Compare(tree, QStringLiteral("tree"), QString());
}

} // namespace
