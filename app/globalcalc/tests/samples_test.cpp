// The shipped sample projects hold what their descriptions give, and
// calculate silently from end to end with the states they leave kept by a
// save and a reopening.
#include "calc_fixture.h"

#include "boards/list_distributions.h"
#include "calcrules/network_levels.h"
#include "globalcalc/calc_global.h"
#include "helpers/pace_timer.h"
#include "sources/source.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <cmath>
#include <functional>

using namespace fer;
using namespace fer::test;

namespace {

struct Samples : CalcFixture {
    // The second sample opened in place of the first.
    void OpenSecond()
    {
        const QString second = dir.filePath("Exemple2.afr");
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple2.afr"), second));
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(second);
        project = second;
    }
    TRecCir Read(const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(doc->Circuits().IndexOf(ref), rec)) << qPrintable(ref);
        return rec;
    }
};

} // namespace

TEST_F(Samples, FirstSampleHoldsItsDescription)
{
    const TSourceData* s = doc->SourceNormale();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FData.PSource, 630);
    EXPECT_EQ(float(s->FData.UccOuXd), 4.0f);
    EXPECT_EQ(float(s->FData.Pkrt), 6.5f);
    EXPECT_EQ(double(s->FData.PccHTMax), 500.0);
    EXPECT_EQ(s->FData.CouplageTr, 1) << "Dyn";
    EXPECT_EQ(s->FData.Frequence, 1) << "50 Hz is the code 1";
    EXPECT_EQ(s->FData.Schema, 3);
    struct Expected {
        const char* ref;
        uint8_t kind;
        const char* conso;
        int16_t length;
        TContenu contenu;
    } circuits[] = {
        {"C1", 1, "2.2kW", 35, TContenu::tcPNT},  {"C2", 3, "1.8kW", 28, TContenu::tcPNT},
        {"C3", 5, "7.5kW", 42, TContenu::tc3PNT}, {"C4", 4, "36kW", 18, TContenu::tc3PNT},
        {"C5", 6, "30kW", 60, TContenu::tc3PNT},  {"C6", 1, "1.1kW", 22, TContenu::tcPNT},
        {"C7", 3, "1.2kW", 15, TContenu::tcPNT},
    };
    for (const Expected& e : circuits) {
        const TRecCir c = Read(QString::fromLatin1(e.ref));
        EXPECT_EQ(c.DataSais.TypRecepteur, e.kind) << e.ref;
        EXPECT_EQ(c.DataSais.Consommation.text(), QString::fromLatin1(e.conso)) << e.ref;
        EXPECT_EQ(c.DataSais.Longueur, e.length) << e.ref;
        EXPECT_EQ(c.DataSais.CabContenu, e.contenu) << e.ref;
        EXPECT_EQ(c.DataSais.TypCable.text(), "XLPE-1KV") << e.ref;
        EXPECT_EQ(c.DataSais.Pose.text(), "C") << e.ref;
        EXPECT_EQ(float(c.DataSais.CosPhi), 0.85f) << e.ref;
        EXPECT_TRUE(c.IsCalcSI && c.IsCalcDU && c.IsCalcCI && c.IsCalcCC) << e.ref;
        EXPECT_FALSE(c.CtrlX1.FicConst.isEmpty()) << e.ref << ": the catalogue of its protection";
        EXPECT_GT(float(c.DataSais.DUmax), 0.0f) << e.ref;
    }
    EXPECT_EQ(Read("C5").CtrlX2.RepAval.text(), "TD1");
    // Design currents: P / (U0 cos φ) single-phase, P / (√3 U cos φ) three-phase, U 400 V.
    EXPECT_NEAR(Read("C1").DataResult.IBC, 2200 / (400 / std::sqrt(3.0) * 0.85), 0.01);
    EXPECT_NEAR(Read("C3").DataResult.IBC, 7500 / (std::sqrt(3.0) * 400 * 0.85), 0.01);
    EXPECT_NEAR(Read("C4").DataResult.IBC, 36000 / (std::sqrt(3.0) * 400 * 0.85), 0.01);
    EXPECT_TRUE(doc->FOptCalc.OptCalcProt.AutomatProt);
}

TEST_F(Samples, SecondSampleCarriesTheGivenFeeder)
{
    OpenSecond();
    const TSourceData* s = doc->SourceNormale();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->FData.ImpedGforce);
    EXPECT_NEAR(s->FData.R1PhPhG, 6.94e-3, 1e-6);
    EXPECT_NEAR(s->FData.XPhG, 10.6e-3, 1e-6);
    const TRecCir c5 = Read("C5");
    EXPECT_EQ(c5.DataSais.Longueur, 50);
    EXPECT_EQ(c5.CtrlX2.RepAval.text(), "TD1");
    EXPECT_TRUE(c5.DataForc.SPHForce);
    EXPECT_EQ(float(c5.DataForc.SPH), 70.0f);
    EXPECT_EQ(float(c5.DataForc.SN), 70.0f);
    EXPECT_EQ(float(c5.DataForc.SPE), 35.0f);
    const TRecCir c6 = Read("C6");
    EXPECT_EQ(c6.DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(c6.DataSais.Longueur, 30);
    EXPECT_EQ(float(c6.DataForc.SPH), 2.5f);
    const TIndexNS levels(*doc);
    EXPECT_EQ(levels.FDerNiv, 2);
}

TEST_F(Samples, BothSamplesCalculateSilentlyAndKeepTheirStates)
{
    for (int sample = 0; sample < 2; ++sample) {
        if (sample == 1)
            OpenSecond();
        CalculGlobalAffaire(*doc, false, false);
        QMap<QString, uint8_t> etats;
        for (int i = 1; i <= doc->Circuits().Count(); ++i)
            etats[doc->Circuits().GetIdx(i)->Repere.text()] = doc->Circuits().GetIdx(i)->Etat;
        for (auto it = etats.cbegin(); it != etats.cend(); ++it)
            EXPECT_EQ(it.value(), 0) << "sample " << sample + 1 << " " << qPrintable(it.key());
        const float sigma = [&] {
            TRecTab t{};
            doc->Tableaux().GetItems(1, t);
            return float(t.BilanData.SigmaITab);
        }();
        QString inPlace;
        ASSERT_TRUE(doc->WriteFile(inPlace));
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(project);
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            const TIdx* e = doc->Circuits().GetIdx(i);
            EXPECT_EQ(e->Etat, etats.value(e->Repere.text(), 255)) << qPrintable(e->Repere.text());
        }
        TRecTab t{};
        doc->Tableaux().GetItems(1, t);
        EXPECT_EQ(float(t.BilanData.SigmaITab), sigma) << "the board sum is kept";
    }
}

namespace {

// Drives the calculation dialog of an interactive run: picks the run mode,
// presses "&Calculer", presses "C&ontinuer" at each pause (or "&Abandon" at
// pause `abandonAt`), then "Fermer".
struct DialogDriver {
    int mode = 2;
    int abandonAt = -1;
    int abandonRunningAt = -1; // "&Abandon" at this passage of events while the run goes on
    int pauses = 0;
    std::function<int()> position; // how far the run is (circuits sized)
    QList<int> passages;           // the positions where the run let events through
    bool started = false, closed = false;
    bool pressing = false; // a press is on its way
    QStringList captions;  // the first button's captions met, each once
    QTimer timer;

    void Tick()
    {
        auto* dlg = qobject_cast<TFCalcGlobal*>(QApplication::activeModalWidget());
        if (!dlg || closed || pressing)
            return;
        const QString first = dlg->Button1->text();
        if (!captions.contains(first))
            captions << first;
        if (started && first == QLatin1String("&Pause") && dlg->CloseCaption() == QLatin1String("&Abandon")) {
            // One passage of the run's events may fire the tick more than once.
            const int at = position ? position() : 0;
            if (passages.isEmpty() || passages.last() != at) {
                passages << at;
                if (int(passages.size()) == abandonRunningAt)
                    dlg->Button3->click();
            }
            return;
        }
        if (!started) {
            started = true;
            dlg->ckArretCir->setCurrentIndex(mode);
            Press(dlg->Button1);
        } else if (first == QLatin1String("C&ontinuer")) {
            if (++pauses == abandonAt)
                dlg->Button3->click();
            else
                Press(dlg->Button1);
        } else if (dlg->CloseCaption() == QLatin1String("&Fermer")) {
            closed = true;
            Press(dlg->Button3);
        }
    }
    // A press from the event loop, not from inside the timer's own tick (a
    // timer does not fire again while its tick runs, and the run waits inside it).
    void Press(QPushButton* button)
    {
        pressing = true;
        QMetaObject::invokeMethod(
            button,
            [this, button] {
                pressing = false;
                button->click();
            },
            Qt::QueuedConnection);
    }
    void Start()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        timer.start();
    }
};

} // namespace

TEST_F(Samples, BothSamplesCalculateInEachRunMode)
{
    QStringList messages;
    platform::AnswerDialogsWith(messages, mrOk);
    for (int sample = 0; sample < 2; ++sample) {
        if (sample == 1)
            OpenSecond();
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(QStringLiteral("sample %1 mode %2").arg(sample + 1).arg(mode).toStdString());
            for (int i = 1; i <= doc->Circuits().Count(); ++i)
                doc->Circuits().GetIdx(i)->Etat = 2;
            messages.clear();
            DialogDriver driver;
            driver.mode = mode;
            driver.Start();
            CalculGlobalAffaire(*doc, true, false);
            EXPECT_TRUE(driver.closed);
            EXPECT_TRUE(messages.join('\n').contains("Calcul achevé.")) << qPrintable(messages.join('\n'));
            for (int i = 1; i <= doc->Circuits().Count(); ++i)
                EXPECT_EQ(doc->Circuits().GetIdx(i)->Etat, 0) << qPrintable(doc->Circuits().GetIdx(i)->Repere.text());
            EXPECT_TRUE(driver.captions.contains(mode == 0 ? "C&ontinuer" : "&Pause"));
            if (mode == 0)
                EXPECT_GE(driver.pauses, doc->Circuits().Count()) << "a pause at each circuit";
            else
                EXPECT_EQ(driver.pauses, 0);
            EXPECT_FALSE(doc->FCalculEnCours);
        }
    }
}

TEST_F(Samples, AbandonStopsTheRunAndGivesTheStatesBack)
{
    QStringList messages;
    platform::AnswerDialogsWith(messages, mrOk);
    DialogDriver driver;
    driver.mode = 0;
    driver.abandonAt = 2;
    driver.Start();
    CalculGlobalAffaire(*doc, true, false);
    EXPECT_TRUE(driver.closed);
    EXPECT_EQ(driver.pauses, 2);
    EXPECT_LT(sized.size(), doc->Circuits().Count()) << "the run stopped before the last circuit";
    EXPECT_FALSE(doc->FCalculEnCours);
    EXPECT_FALSE(doc->FIgnorerAlerte);
}

// A run without pauses lets events through, and so hears a Stop, once every
// 50 ms of its clock, never at every circuit: on a clock that never moves
// the events run once, at the first circuit, and a Stop asked after that
// waits for the end; on a clock that moves 60 ms at each reading the events
// run at every circuit, and a Stop asked at the second passage ends the run.
TEST_F(Samples, AStopAskedWhileRunningIsHeardAtTheNextPassage)
{
    QStringList messages;
    platform::AnswerDialogsWith(messages, mrOk);
    struct Case {
        qint64 step; // ms the clock moves at each reading
        bool stopped;
    } cases[] = {{0, false}, {60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        for (int i = 1; i <= doc->Circuits().Count(); ++i)
            doc->Circuits().GetIdx(i)->Etat = 2;
        sized.clear();
        qint64 now = 1000;
        TPaceTimer::Clock() = [&now, &c] { return now += c.step; };
        DialogDriver driver;
        driver.mode = 2;
        driver.abandonRunningAt = 2;
        driver.position = [this] { return int(sized.size()); };
        driver.Start();
        CalculGlobalAffaire(*doc, true, false);
        TPaceTimer::Clock() = nullptr;
        EXPECT_TRUE(driver.closed);
        EXPECT_FALSE(doc->FCalculEnCours);
        if (c.stopped) {
            EXPECT_EQ(driver.passages.size(), 2);
            EXPECT_LT(sized.size(), doc->Circuits().Count()) << "the run stopped before the last circuit";
        } else {
            EXPECT_EQ(driver.passages.size(), 1) << "events ran once in the whole run";
            for (int i = 1; i <= doc->Circuits().Count(); ++i)
                EXPECT_EQ(doc->Circuits().GetIdx(i)->Etat, 0) << qPrintable(doc->Circuits().GetIdx(i)->Repere.text());
        }
    }
}
