// Switches of the batch comparison and the order of its run.
#include "mainwindow/batch_compare.h"
#include "mainwindow/command_line.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

platform::TStringList params(const QStringList& l) { return platform::TStringList(l); }

TEST(CommandLineSwitches, ComparisonModeAndValues)
{
    EXPECT_TRUE(IsModeCompare(params({QStringLiteral("/bin/Pravelo"), QStringLiteral("/c=y")})));
    EXPECT_FALSE(IsModeCompare(params({QStringLiteral("/bin/Pravelo"), QStringLiteral("/C=YES")})));
    EXPECT_FALSE(IsModeCompare(params({QStringLiteral("/bin/Pravelo"), QStringLiteral("/home/c=y.afr")})));
    EXPECT_EQ(SwitchValue(params({QStringLiteral("/TOL=\"0,5\"")}), QStringLiteral("/tol")), QStringLiteral("0,5"));
    EXPECT_EQ(SwitchValue(params({QStringLiteral("a.afr")}), QStringLiteral("/TOL")), QString());
}

TEST(CommandLineSwitches, ToleranceReadsEitherSeparator)
{
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("0.5")), 0.5);
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("0,5")), 0.5);
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("2")), 2.0);
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("cinq")), 0.0);
}

TEST(CommandLineSwitches, DifferencesFileLiesNextToTheProject)
{
    EXPECT_EQ(DifferencesFileName(QStringLiteral("/p/Projet.AFR")), QStringLiteral("/p/Projet~2.afr"));
    EXPECT_EQ(DifferencesFileName(QStringLiteral("/p/Projet.afz")), QString());
}

TEST(CommandLineSwitches, RelativeNamesBecomeAbsolute)
{
    const QStringList out =
        AbsoluteCommandLine({QStringLiteral("Pravelo"), QStringLiteral("a/b.afr"), QStringLiteral("/AFR=m.afr"),
                             QStringLiteral("/C=Y"), QStringLiteral("/x/y.afr")},
                            QStringLiteral("/work/here"));
    EXPECT_EQ(out, (QStringList{QStringLiteral("Pravelo"), QStringLiteral("/work/here/a/b.afr"),
                                QStringLiteral("/AFR=/work/here/m.afr"), QStringLiteral("/C=Y"),
                                QStringLiteral("/x/y.afr")}));
}

struct BatchRun {
    QStringList steps;
    QString project = QStringLiteral("/p/Projet.afr");
    bool late = false;
    TBatchCommands commands()
    {
        TBatchCommands c;
        c.activeProjectFile = [this] { return project; };
        c.enableSaveHistory = [this] { steps << QStringLiteral("history"); };
        c.unlock = [this] { steps << QStringLiteral("unlock"); };
        c.calculate = [this] { steps << QStringLiteral("calculate"); };
        c.compare = [this] { steps << QStringLiteral("compare"); };
        c.setThreshold = [this](double t) { steps << QStringLiteral("threshold %1").arg(t); };
        c.writeDifferences = [this](const QString& d, const QString& p) {
            steps << QStringLiteral("diff ") + d + QLatin1Char(' ') + p;
        };
        c.closeComparison = [this] { steps << QStringLiteral("close"); };
        c.setReadOnly = [this] { steps << QStringLiteral("read-only"); };
        c.saveLogAndProject = [this] { steps << QStringLiteral("save"); };
        c.quit = [this] { steps << QStringLiteral("quit"); };
        return c;
    }
};

TEST(BatchCompare, RunsEveryStepInOrder)
{
    BatchRun r;
    EXPECT_TRUE(RunBatchCompare(params({QStringLiteral("/C=Y"), QStringLiteral("/TOL=0.5"), QStringLiteral("/save=y")}),
                                r.commands(), [&] { return r.late; }));
    EXPECT_EQ(r.steps,
              (QStringList{QStringLiteral("history"), QStringLiteral("unlock"), QStringLiteral("calculate"),
                           QStringLiteral("compare"), QStringLiteral("threshold 0.5"), QStringLiteral("compare"),
                           QStringLiteral("diff /p/Projet~2.afr /p/Projet.afr"), QStringLiteral("close"),
                           QStringLiteral("read-only"), QStringLiteral("save"), QStringLiteral("quit")}));
}

TEST(BatchCompare, OvertimeSkipsTheDifferencesAndTheSave)
{
    BatchRun r;
    r.late = true;
    EXPECT_TRUE(RunBatchCompare(params({QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y")}), r.commands(),
                                [&] { return r.late; }));
    EXPECT_FALSE(r.steps.join(QLatin1Char(',')).contains(QStringLiteral("diff")));
    EXPECT_FALSE(r.steps.contains(QStringLiteral("save")));
    EXPECT_EQ(r.steps.last(), QStringLiteral("quit"));
}

TEST(BatchCompare, NoProjectQuitsAtOnce)
{
    BatchRun r;
    r.project.clear();
    EXPECT_FALSE(RunBatchCompare(params({QStringLiteral("/C=Y")}), r.commands(), {}));
    EXPECT_EQ(r.steps, QStringList{QStringLiteral("quit")});
}

TEST(BatchCompare, AFailingStepStillQuits)
{
    BatchRun r;
    TBatchCommands c = r.commands();
    c.calculate = [] { throw std::runtime_error("calcul"); };
    EXPECT_FALSE(RunBatchCompare(params({QStringLiteral("/C=Y")}), c, {}));
    EXPECT_EQ(r.steps.last(), QStringLiteral("quit"));
    EXPECT_FALSE(r.steps.contains(QStringLiteral("compare")));
}

} // namespace
