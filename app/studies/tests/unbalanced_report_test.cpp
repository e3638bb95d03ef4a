// The list of the boards left unbalanced: a window only after the command
// "Equilibrage global"; the balancing a calculation or the power balance runs
// (its opening and its "Ajuster") writes it to the calculation log, so that
// no window stops a calculation halfway to be closed by hand.
#include "sample_project_fixture.h"

#include "circuits/list_circuits.h"
#include "projectwindow/log_dial.h"
#include "studies/balancing_commands.h"
#include "studies/network_balancing.h"

#include "platform/dialogs/unattended.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace fer::test {
namespace {

class UnbalancedReport : public SampleProjectTest {
protected:
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        bool readOnly = false;
        QString name = project;
        ASSERT_TRUE(doc->OpenDocument(name, readOnly, false));
        doc->SetDocState(tsOperational);
        saved = RapportDesequilibresHook();
        RapportDesequilibresHook() = nullptr;
        wasUnattended = platform::Unattended::active();
        platform::Unattended::setActive(false);
        log.CurDoc = doc.get();
        log.SetLogName(dir.filePath("Exemple.rap"));
        doc->SetLogDial(&log);
        // TD1's single-phase loads forced on one phase.
        for (const char* ref : {"C6", "C7"}) {
            const int no = doc->Circuits().IndexOf(QString::fromLatin1(ref));
            ASSERT_GT(no, 0) << ref;
            TRecCir c{};
            ASSERT_TRUE(doc->LitCir(no, c));
            const TRecCir old = c;
            c.DataHors.RepPh.setText(QStringLiteral("1"));
            c.DataHors.RepPhFor = true;
            ASSERT_TRUE(doc->EcritCir(no, c, true, &old));
        }
    }
    void TearDown() override
    {
        if (doc)
            doc->SetLogDial(nullptr);
        platform::Unattended::setActive(wasUnattended);
        RapportDesequilibresHook() = saved;
        SampleProjectTest::TearDown();
    }
    // Runs `f`; a window shown meanwhile is closed and counted.
    int WindowsWhile(const std::function<void()>& f)
    {
        int windows = 0;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&windows] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++windows;
                w->close();
            }
        });
        guard.start(20);
        f();
        return windows;
    }
    bool Logged() const
    {
        const QString all = log.Lines().join(QLatin1Char('\n'));
        return all.contains(QStringLiteral("Distributions dont le déséquilibre est > à 10%")) &&
               all.contains(QStringLiteral("TD1: = "));
    }

    std::function<void(const QString&, const QStringList&)> saved;
    bool wasUnattended = false;
    TLogDial log;
};

TEST_F(UnbalancedReport, ThePowerBalancesBalancingWritesTheListToTheLog)
{
    doc->SetaEquilibrer(true);
    // As the power balance balances (its opening within a calculation, its "Ajuster").
    const int windows = WindowsWhile([this] { EquilibrerPhases(doc.get(), false, true, true); });
    EXPECT_EQ(windows, 0) << "a window stopped the balancing";
    EXPECT_TRUE(Logged()) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(UnbalancedReport, ACalculationsSilentBalancingWritesTheListToTheLog)
{
    doc->SetaEquilibrer(true);
    const int windows = WindowsWhile([this] { EquilibreSilencieux(*doc); });
    EXPECT_EQ(windows, 0);
    EXPECT_TRUE(Logged());
}

} // namespace
} // namespace fer::test
