// The power-balance folio printed alone from a calculated copy of the
// sample: the normal supply's line, then its boards with their authorised
// currents, read back from the PDF written; printing changes nothing in the
// project.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "printing_fixture.h"
#include "catalogues/puis_std.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

using namespace fer;

namespace {

// The model "Bilan de puissance" the program ships.
constexpr int kBalanceModel = 12;

class BalanceFolio : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
        // The program's databases and modules, as the program starts them:
        // the standard receivers the balance reads the consumptions through,
        // the field labels the column headings print.
        const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
        for (const char* file : {"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups"}) {
            QFile::remove(install + QLatin1String(file));
            ASSERT_TRUE(QFile::copy(stage + QLatin1String(file), install + QLatin1String(file))) << file;
        }
        CreateProgramModules();
    }
    void TearDown() override
    {
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
    // The calculated copy opened, its pending balancing done.
    TMDIChild* openCalculated()
    {
        TMDIChild* child = shown().OpenOrCreateDocument(calculatedCopy(), false, false);
        if (child) {
            child->FIgnorerAlerte = true;
            child->EquilAffaire();
            child->FIgnorerAlerte = false;
        }
        return child;
    }
    static QByteArray records(TMDIChild& c)
    {
        QByteArray all;
        for (int i = 1; i <= c.Circuits().Count(); ++i) {
            TRecCir r{};
            c.LitCir(i, r);
            all.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        for (int i = 1; i <= c.Tableaux().Count(); ++i) {
            TRecTab t{};
            c.LitTab(i, t);
            all.append(reinterpret_cast<const char*>(&t), sizeof t);
        }
        return all;
    }
};

// The sample's loads, all at cos φ 0.85, kUtil 1, diversity 1, their
// currents as the calculation gives them: on TGBT, C1 11.2074 A and C2
// 9.1697 A single-phase (counted once), C3 12.7357 A and C4 61.1312 A
// three-phase (three times), TD1's phase-amperes (C6 5.6037 A + C7 6.1132 A,
// single-phase); Σ Ib = 253.6947 / 3 = 84.565 A, as a power
// 84.565 × 400 × 1.732 × 0.85 = 49.80 kW (2.2 + 1.8 + 7.5 + 36 + 1.1 + 1.2).
// TD1: (5.6037 + 6.1132) / 3 = 3.906 A.
constexpr double kTgbtSommeIB = 84.565, kTd1SommeIB = 3.906, kTgbtSommeKW = 49.80;

// A number as the folio may print it, with a point or a comma.
QRegularExpression Number(double v, int decimals)
{
    return QRegularExpression(
        QStringLiteral("\\b") + QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QStringLiteral("[.,]")));
}

TEST_F(BalanceFolio, TheSupplyAndItsBoardsPrintWithWhatTheyMayDraw)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    // The balance in amperes.
    child->FOptCalc.OptBilanPuis.UniteBilan = 0;
    // A balancing still pending runs before the print: done first, so that
    // what follows is the printer's alone.
    child->FIgnorerAlerte = true;
    child->EquilAffaire();
    child->FIgnorerAlerte = false;
    const QByteArray before = records(*child);
    const TCurDist current = child->CurTabIdx();
    const bool modified = child->AffModified();

    printModelAlone(w, *child, kBalanceModel);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), projects + QStringLiteral("copy.pdf"),
                                          QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_FALSE(text.trimmed().isEmpty()) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bilan de puissance"))) << text.toStdString();
    // The columns are headed by their labels, never by the fields' names.
    for (const char* label : {"Repère", "Σ Ib (A)", "K × Σ Ib (A)", "I autor. (A)", "I dispo. (A)", "Dispo. (%)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << "\n" << text.toStdString();
    // Each heading fits its column: neighbours never run into one another.
    const QString heading = text.split(QLatin1Char('\n')).filter(QStringLiteral("Repère")).value(0);
    const QStringList headings = {QStringLiteral("Repère"),      QStringLiteral("Désignation"),
                                  QStringLiteral("= Ib"),        QStringLiteral("Σ Ib (A)"),
                                  QStringLiteral("K foison."),   QStringLiteral("Cos φ"),
                                  QStringLiteral("K × Σ Ib (A)"), QStringLiteral("I autor. (A)"),
                                  QStringLiteral("I dispo. (A)"), QStringLiteral("Dispo. (%)"),
                                  QStringLiteral("N° de plan"),  QStringLiteral("Alim.")};
    int from = 0;
    for (const QString& h : headings) {
        const int at = heading.indexOf(h, from);
        ASSERT_GE(at, from) << h.toStdString() << "\n" << heading.toStdString();
        if (from > 0) {
            EXPECT_TRUE(heading[at - 1].isSpace()) << h.toStdString() << "\n" << heading.toStdString();
        }
        from = at + int(h.size());
    }
    // The "= Ib" flag is a mark or nothing, never a boolean's word.
    EXPECT_FALSE(text.contains(QStringLiteral("False"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("True"))) << text.toStdString();
    for (const char* name : {"Repere", "SommeIB", "KSommeIB", "IAutorise", "IDispo", "NumeroPlan"})
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)))))
            << name << "\n" << text.toStdString();

    // The supply's line comes first, then the main board and TD1.
    TRecCir c5{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C5"), c5));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int source = -1, tgbt = -1, td1 = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString l = lines[i].simplified();
        if (source < 0 && l.startsWith(QStringLiteral("SOURCE")))
            source = i;
        if (tgbt < 0 && l.startsWith(QStringLiteral("TGBT")))
            tgbt = i;
        if (td1 < 0 && l.startsWith(QStringLiteral("TD1")))
            td1 = i;
    }
    ASSERT_GE(source, 0) << text.toStdString();
    ASSERT_GT(tgbt, source) << text.toStdString();
    ASSERT_GT(td1, source) << text.toStdString();
    // 630 000 / (400 × 1.732050807) = 909.3 A; TD1 draws what C5 carries.
    EXPECT_TRUE(lines[tgbt].contains(Number(909.33, 2))) << lines[tgbt].toStdString();
    // Σ Ib and K·Σ Ib (diversity 1) from the calculated currents (see
    // kTgbtSommeIB): 84.56 A on TGBT, 3.91 A on TD1.
    EXPECT_EQ(lines[tgbt].count(Number(84.56, 2)), 2) << lines[tgbt].toStdString();
    EXPECT_EQ(lines[td1].count(Number(3.91, 2)), 2) << lines[td1].toStdString();
    EXPECT_TRUE(lines[td1].contains(Number(c5.DataResult.IBC, 2))) << lines[td1].toStdString();
    EXPECT_NEAR(c5.DataResult.IBC, 50.9, 0.05);

    // Nothing of the project moved.
    EXPECT_TRUE(records(*child) == before);
    EXPECT_EQ(child->CurTabIdx().IdxDist, current.IdxDist);
    EXPECT_EQ(child->AffModified(), modified);
}

// The window's lines, in amperes and in kW, from the consumptions read
// through the standard receivers, and without that table (an installation
// without the catalogue databases) from the currents the batch calculation
// saved.
TEST_F(BalanceFolio, TheBalanceOfABatchCalculatedCopyAddsTheCalculatedCurrents)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->PuisStd);
    const std::shared_ptr<TPuisStd> table = child->PuisStd;
    struct TCase {
        uint8_t unite;
        double tgbt, td1;
        bool puissance, sansTable;
    };
    for (const TCase& k : {TCase{0, kTgbtSommeIB, kTd1SommeIB, false, false},
                           TCase{1, kTgbtSommeKW, -1, true, false},
                           TCase{0, kTgbtSommeIB, kTd1SommeIB, false, true},
                           TCase{1, kTgbtSommeKW, -1, true, true}}) {
        SCOPED_TRACE(k.sansTable ? "without the standard receivers" : "with the standard receivers");
        child->PuisStd = k.sansTable ? nullptr : table;
        child->FOptCalc.OptBilanPuis.UniteBilan = k.unite;
        TFBilan* w = RemplitBilanPuissances(child, false, true, false);
        ASSERT_NE(w, nullptr);
        const TBilan tgbt = w->LitLigne(w->IndexOfSpread(QStringLiteral("TGBT")));
        const TBilan td1 = w->LitLigne(w->IndexOfSpread(QStringLiteral("TD1")));
        LibereBilanPuissances(child);
        if (k.puissance) {
            EXPECT_NEAR(tgbt.SommePuis, k.tgbt, 0.01) << int(k.unite);
            EXPECT_NEAR(tgbt.KSommePuis, k.tgbt, 0.01) << int(k.unite);
        } else {
            EXPECT_NEAR(tgbt.SommeIB, k.tgbt, 0.005);
            EXPECT_NEAR(tgbt.KSommeIB, k.tgbt, 0.005);
            EXPECT_NEAR(td1.SommeIB, k.td1, 0.005);
            EXPECT_NEAR(tgbt.IDispo, 909.33 - k.tgbt, 0.01);
        }
    }
    child->PuisStd = table;
}

} // namespace
