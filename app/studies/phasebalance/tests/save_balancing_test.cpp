// The phase balancing that every save runs, on the shipped sample: it
// rewrites only the boards whose phases moved, a save of a project where
// nothing moved leaves every record as it was, and the boards out of balance
// go to the calculation log, never to a window.
#include "sample_project_fixture.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "projectwindow/log_dial.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/phase_vectors.h"
#include "studies/phasebalance/network_balancing.h"

#include "platform/dialogs/unattended.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>
#include <QWidget>
#include <QStringList>

#include <cstring>
#include <iterator>
#include <vector>

namespace fer::test {
namespace {

class SaveBalancing : public SampleProjectTest {
protected:
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        platform::AnswerDialogsFrom(shown, answer);
        bool readOnly = false;
        QString name = project;
        ASSERT_TRUE(doc->OpenDocument(name, readOnly, false));
        doc->SetDocState(tsOperational);
        saved = RapportDesequilibresHook();
        RapportDesequilibresHook() = nullptr;
        log.CurDoc = doc.get();
        log.SetLogName(dir.filePath("Exemple.rap"));
        doc->SetLogDial(&log);
    }
    void TearDown() override
    {
        if (doc)
            doc->SetLogDial(nullptr);
        RapportDesequilibresHook() = saved;
        SampleProjectTest::TearDown();
    }
    // Every circuit, board and busbar trunking record, stamps included.
    QByteArray Records()
    {
        QByteArray all;
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir r{};
            EXPECT_TRUE(doc->LitCir(i, r));
            all.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
            TRecTab t{};
            EXPECT_TRUE(doc->LitTab(i, t));
            all.append(reinterpret_cast<const char*>(&t), sizeof t);
        }
        return all;
    }
    QStringList Stamps()
    {
        QStringList s;
        for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
            TRecTab t{};
            EXPECT_TRUE(doc->LitTab(i, t));
            s << QString::number(t.HorsData.TabModif, 'g', 17);
        }
        return s;
    }
    void ForcePhase(const char* ref, const char* phase)
    {
        const int no = doc->Circuits().IndexOf(QString::fromLatin1(ref));
        ASSERT_GT(no, 0) << ref;
        TRecCir c{};
        ASSERT_TRUE(doc->LitCir(no, c));
        const TRecCir old = c;
        c.DataHors.RepPh.setText(QString::fromLatin1(phase));
        c.DataHors.RepPhFor = true;
        ASSERT_TRUE(doc->EcritCir(no, c, true, &old));
    }
    bool Save()
    {
        QString same;
        return doc->WriteFile(same);
    }

    std::function<void(const QString&, const QStringList&)> saved;
    TLogDial log;
    QStringList shown;
    int answer = mrYes;
};

TEST_F(SaveBalancing, ASaveWhereNothingMovedRewritesNoBoard)
{
    // The first balancing puts the phases where they belong.
    doc->SetaEquilibrer(true);
    ASSERT_TRUE(Save());
    EXPECT_FALSE(doc->FaEquilibrer);
    const QByteArray after = Records();
    const QStringList stamps = Stamps();
    // Balanced again with nothing changed: no record moves, no stamp either.
    doc->SetaEquilibrer(true);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Stamps(), stamps);
    EXPECT_TRUE(Records() == after) << "a record changed though no phase moved";
    EXPECT_FALSE(doc->AffModified());
}

TEST_F(SaveBalancing, TheBoardsOutOfBalanceGoToTheLogOfTheSave)
{
    // TD1's single-phase loads forced on one phase.
    ForcePhase("C6", "1");
    ForcePhase("C7", "1");
    doc->SetaEquilibrer(true);
    ASSERT_TRUE(Save());
    const QStringList lines = log.Lines();
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Distributions dont le déséquilibre est > à 10%")))
        << lines.join(QLatin1Char('\n')).toStdString();
    bool td1 = false;
    for (const QString& l : lines)
        td1 = td1 || l.contains(QStringLiteral("TD1: = "));
    EXPECT_TRUE(td1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    // The lines are in the log's file the save wrote.
    QFile f(dir.filePath("Exemple.rap"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("TD1: = ")));
}

// The list goes to a window only after the command "Equilibrage global": the
// balancing a calculation or the power balance runs (its opening within a
// calculation, its "Ajuster") writes it to the log, so that no window stops
// a calculation halfway to be closed by hand.
TEST_F(SaveBalancing, TheCalculationsAndThePowerBalancesBalancingsWriteTheListToTheLog)
{
    ForcePhase("C6", "1");
    ForcePhase("C7", "1");
    const bool wasUnattended = platform::Unattended::active();
    platform::Unattended::setActive(false);
    // A window shown meanwhile is closed and counted.
    int windows = 0;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&windows] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++windows;
            w->close();
        }
    });
    guard.start(20);
    const std::function<void()> runs[] = {
        [this] { EquilibrerPhases(doc.get(), false, true, true); }, // the power balance's
        [this] { EquilibreSilencieux(*doc); },                      // a calculation's
    };
    for (const auto& run : runs) {
        log.Clear();
        doc->SetaEquilibrer(true);
        run();
        const QString all = log.Lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("Distributions dont le déséquilibre est > à 10%")) &&
                    all.contains(QStringLiteral("TD1: = ")))
            << all.toStdString();
    }
    platform::Unattended::setActive(wasUnattended);
    EXPECT_EQ(windows, 0) << "a window stopped the balancing";
}

// After the balancing every circuit's phase text takes the form of its
// contents (three phases "123", one phase alone, two phases lower first);
// a circuit already in form, or locked, keeps its record as it was.
TEST_F(SaveBalancing, EveryCircuitsPhasesTakeTheFormOfItsContents)
{
    struct TCase {
        uint8_t contents;
        const char* stored;
        const char* expected;
        bool locked;
    };
    const TCase cases[] = {
        {1, "12", "123", false}, {7, "123", "123", false}, {5, "13", "3", false},  {11, "2", "2", false},
        {8, "31", "13", false},  {9, "12", "12", false},   {6, "23", "23", true},
    };
    std::vector<int> nos;
    for (int no = 1; no <= doc->Circuits().Count() && nos.size() < std::size(cases); ++no) {
        TRecCir c{};
        if (doc->LitCir(no, c) && c.DataSais.TypRecepteur != 9)
            nos.push_back(no);
    }
    ASSERT_EQ(nos.size(), std::size(cases));
    for (size_t i = 0; i < nos.size(); ++i) {
        TRecCir c{};
        ASSERT_TRUE(doc->LitCir(nos[i], c));
        const TRecCir old = c;
        c.DataSais.CabContenu = TContenu(cases[i].contents);
        c.DataSais.Verrou = cases[i].locked;
        c.DataHors.RepPh.setText(QString::fromLatin1(cases[i].stored));
        ASSERT_TRUE(doc->EcritCir(nos[i], c, true, &old));
    }
    std::vector<TRecCir> before(nos.size());
    for (size_t i = 0; i < nos.size(); ++i)
        ASSERT_TRUE(doc->LitCir(nos[i], before[i]));
    InitPhasesCircuits(*doc, false);
    for (size_t i = 0; i < nos.size(); ++i) {
        const TCase& k = cases[i];
        TRecCir c{};
        ASSERT_TRUE(doc->LitCir(nos[i], c));
        EXPECT_EQ(c.DataHors.RepPh.text(), QString::fromLatin1(k.expected)) << int(k.contents) << " " << k.stored;
        TRecCir expected = before[i];
        expected.DataHors.RepPh.setText(QString::fromLatin1(k.expected));
        // A circuit rewritten bears the time of its write; one left in form
        // is not written at all, its stamps included.
        if (std::strcmp(k.stored, k.expected) != 0)
            expected.DataHors.CirModif = c.DataHors.CirModif;
        EXPECT_EQ(std::memcmp(&c, &expected, sizeof c), 0) << int(k.contents) << " " << k.stored << ": more than its phases";
    }
}

// A transformer's three-phase feeder takes the phases of what its
// transformer feeds when that is no three-phase board: "123" stored, it is
// read whole and takes the phase of the transformer's first circuit, while
// the same feeder of a three-phase transformer keeps "123" unread.
TEST_F(SaveBalancing, ATransformersThreePhaseFeederTakesThePhasesOfWhatItFeeds)
{
    const struct {
        const char* what;
        TContenu transformer;
        const char* expected;
    } cases[] = {
        {"a single-phase transformer", TContenu::tcPN, "2"},
        {"a three-phase transformer", TContenu::tc3PNT, "123"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString t = QStringLiteral("T%1").arg(++round), feeder = QStringLiteral("CT%1").arg(round);
        TRecTab board{};
        board.DebR.tRec = kRecTransfo;
        board.TabData.RepTab.setText(t);
        board.TabData.CircAmontN.setText(feeder);
        board.TabData.UsTab = 230;
        board.HorsData.ModeTab = 1;
        board.HorsData.ContenuTab = c.transformer;
        TRecCir cir{};
        cir.DataSais.RepCir.setText(feeder);
        cir.DataSais.TabAmont.setText(QStringLiteral("TGBT"));
        cir.DataSais.TypRecepteur = 9;
        cir.DataSais.ModeCir = 1;
        cir.DataSais.CabContenu = TContenu::tc3PNT;
        cir.CtrlX2.RepAval.setText(t);
        cir.DataHors.RepPh.setText(QStringLiteral("123"));
        TRecCir load{};
        load.DataSais.RepCir.setText(t + QStringLiteral("-1"));
        load.DataSais.TabAmont.setText(t);
        load.DataSais.TypRecepteur = 5;
        load.DataSais.ModeCir = 1;
        load.DataSais.CabContenu = TContenu::tcPN;
        load.DataHors.RepPh.setText(QStringLiteral("2"));
        TRecordStore store(*doc);
        ASSERT_GT(store.AddRecord(doc->Tableaux(), &board), 0);
        ASSERT_GT(store.AddRecord(doc->Circuits(), &cir), 0);
        ASSERT_GT(store.AddRecord(doc->Circuits(), &load), 0);
        ASSERT_TRUE(doc->Tableaux().IsTransfo(t));
        InitPhasesCircuits(*doc, false);
        TRecCir after{};
        ASSERT_TRUE(doc->LitCir(feeder, after));
        EXPECT_EQ(after.DataHors.RepPh.text(), QString::fromLatin1(c.expected));
    }
}

} // namespace
} // namespace fer::test
