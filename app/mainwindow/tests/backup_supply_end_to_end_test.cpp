// A backup generator (or transformer) added to a calculated sample, as a user
// does it: F3, the supply's nature and power, OK and "Oui" to calculate; then
// F8, save, open again, and the batch run.
// The backup feeds the main board in backup mode, the tree shows the
// installation from both supplies, the calculation reaches every circuit,
// and the saved project opens and calculates again.
#include "calculation_driver.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_tab.h"
#include "sample_projects_fixture.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <gtest/gtest.h>

#include <ostream>

using namespace fer;

namespace {

// A sample, and the circuits that a catalogue breaker may fail to protect
// under the generator (its short-circuit current is low for their magnetic
// thresholds, as the calculation options' pole filtering allows): the
// calculation then says so for each.
struct TSampleCase {
    const char* sample;
    int nature; // 2 a generator set, 1 a transformer
    int kva;
    QStringList unprotected;
};

// The case by its sample and supply, so that its test's name stays the same
// from one build to the next.
void PrintTo(const TSampleCase& c, std::ostream* os)
{
    *os << c.sample << (c.nature == 2 ? ", a generator set of " : ", a transformer of ") << c.kva << " kVA";
}

class BackupSupplyEndToEnd : public fer::test_support::SampleProjectsFixture,
                             public ::testing::WithParamInterface<TSampleCase> {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        installShippedData();
        if (HasFatalFailure())
            return;
        platform::AnswerDialogsWith(dialogs, mrYes);
    }
    void TearDown() override
    {
        ExecGenForm = nullptr;
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    QString copyOf(const char* sample)
    {
        const QString path = projects + QLatin1String(sample) + QStringLiteral("-secours.afr");
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/") + QLatin1String(sample) +
                                    QStringLiteral(".afr"),
                                path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        return path;
    }
    // The circuits the calculation left to do; each must carry its reason.
    static QStringList NotCalculated(TMDIChild& child)
    {
        QStringList left;
        for (int i = 1; i <= child.Circuits().Count(); ++i) {
            const uint8_t etat = child.Circuits().GetEtatCir(i);
            if (etat == 0 || etat == 4 || etat == 8)
                continue;
            const QString mark = child.Circuits().GetIdx(i)->Repere.text();
            EXPECT_FALSE(child.RaisonsErreur(mark).isEmpty()) << mark.toStdString() << " left without a reason";
            left << mark;
        }
        return left;
    }
    static QStringList Tree(TMDIChild& child)
    {
        QString error;
        QStringList names;
        for (const TDistribNode& n : ComposeDistributionTree(child, TTriNodes::tnSchema, TTriSens::tsAscending, error))
            names << n.name;
        if (!error.isEmpty())
            names << QStringLiteral("error: ") + error;
        return names;
    }
    QStringList dialogs;
};

TEST_P(BackupSupplyEndToEnd, AGeneratorAddedToACalculatedSampleFeedsItsMainBoardInBothModes)
{
    TMainFerlan5& w = shown();
    const TSampleCase& c = GetParam();
    const QString path = copyOf(c.sample);
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    const QString mainBoard = child->RepereTGBTN();
    ASSERT_FALSE(mainBoard.isEmpty());
    const QStringList normalTree = Tree(*child);
    ASSERT_FALSE(normalTree.isEmpty());
    ASSERT_FALSE(child->SecoursExiste());

    // F3: a new backup supply, a generator of 250 kVA, OK.
    QString titleMark, fedBoard;
    ExecGenForm = [&](TGenForm& form) {
        titleMark = form.Model().Record().Repere.text();
        fedBoard = form.Model().Source().FTabAval.TabData.RepTab.text();
        form.Model().SetNature(c.nature);
        form.Model().SetPuissance(c.kva);
        return true;
    };
    w.RunCommand(QStringLiteral("ActSrcSecours"), nullptr);
    EXPECT_EQ(titleMark, QStringLiteral("SECOURS")) << "a new backup has a mark of its own\n"
                                                    << dialogs.join('\n').toStdString();
    EXPECT_EQ(fedBoard, mainBoard);
    ASSERT_TRUE(child->SecoursExiste()) << dialogs.join('\n').toStdString();
    EXPECT_EQ(child->SourceSecours()->FData.NatSource, c.nature);
    // The backup of the AC network is an AC supply with the main board's conductors.
    EXPECT_EQ(child->SourceSecours()->FData.Frequence, child->SourceNormale()->FData.Frequence);
    EXPECT_EQ(child->SourceSecours()->FData.NatureAlim, child->SourceNormale()->FData.NatureAlim);
    EXPECT_EQ(child->RepereTGBTS(), mainBoard);
    EXPECT_EQ(Tree(*child), normalTree) << "the normal tree stays";

    // F8 calculates the installation from both supplies.
    dialogs.clear();
    fer::test_support::CalculateWithF8(w);
    for (const QString& mark : NotCalculated(*child))
        EXPECT_TRUE(c.unprotected.contains(mark)) << mark.toStdString() << "\n" << dialogs.join('\n').toStdString();
    EXPECT_FALSE(child->SourceSecours()->ARecalculerSrc());
    EXPECT_FALSE(child->SourceNormale()->ARecalculerSrc());

    // Saved, closed and opened again: the same network.
    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    ASSERT_TRUE(w.SubWindowOf(child)->close());
    QCoreApplication::processEvents();
    dialogs.clear();
    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogs.join('\n').contains(QStringLiteral("structure du réseau"))) << dialogs.join('\n').toStdString();
    EXPECT_TRUE(again->SecoursExiste());
    EXPECT_EQ(again->RepereTGBTS(), mainBoard);
    EXPECT_EQ(Tree(*again), normalTree);
    fer::test_support::CalculateWithF8(w);
    for (const QString& mark : NotCalculated(*again))
        EXPECT_TRUE(c.unprotected.contains(mark)) << mark.toStdString();
    EXPECT_FALSE(again->SourceSecours()->ARecalculerSrc());
    ASSERT_TRUE(w.SubWindowOf(again)->close());
    QCoreApplication::processEvents();

    // The batch run of the saved project: both supplies and the circuits
    // calculated, no board refused.
    QProcess pravelo;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("TMPDIR"), root);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pravelo.setProcessEnvironment(env);
    pravelo.setWorkingDirectory(projects);
    pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"),
                  {QStringLiteral("/C=Y"), QStringLiteral("/NOTIMELIMIT=Y"), path});
    ASSERT_TRUE(pravelo.waitForStarted(10000));
    ASSERT_TRUE(pravelo.waitForFinished(120000));
    const QString err = QString::fromUtf8(pravelo.readAllStandardError());
    EXPECT_FALSE(err.contains(QStringLiteral("erroné"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("structure du réseau"))) << err.toStdString();
    if (c.unprotected.isEmpty()) {
        EXPECT_EQ(pravelo.exitCode(), 0) << err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, BackupSupplyEndToEnd,
                         ::testing::Values(TSampleCase{"Exemple", 2, 250, {QStringLiteral("C4")}},
                                           TSampleCase{"Exemple2", 2, 250, {}},
                                           TSampleCase{"Exemple", 1, 400, {QStringLiteral("C4")}}));

} // namespace
