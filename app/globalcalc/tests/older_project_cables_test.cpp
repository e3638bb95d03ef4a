// Projects of 5.4 and older name their cables by generic or current family
// names without a maker: converted, the catalogue's rows kept for them give
// the family of today with its temperature, so the supply's link and every
// circuit calculate; a family unknown even to those rows still stops the run
// at the supply and says which family.
#include "sample_sizing_fixture.h"
#include "shown_calculation.h"
#include "recording_log.h"

#include "calcrules/manufacturer_files.h"
#include "boards/board_list.h"
#include "catalogues/fer_cables.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "records/fixed_part.h"
#include "sources/source.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

const QString kSample = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr");

// The older twins of a current project, written by the fixture generator.
struct Twins {
    QTemporaryDir dir;
    QString error;
    explicit Twins(const QString& current)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(FERLAN_FIXTURE_GENERATOR), QStringLiteral("--twin"),
                                                     current, QStringLiteral("--out"), dir.path()});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            error = QStringLiteral("generator: ") + QString::fromUtf8(p.readAllStandardError());
    }
    QString Path(const QString& stem) const { return dir.filePath(stem + QStringLiteral(".afr")); }
};

const Twins& SampleTwins()
{
    static Twins t(kSample);
    return t;
}

// The twins of the sample whose supply link names a family no catalogue row knows.
const Twins& UnknownFamilyTwins()
{
    static QTemporaryDir dir;
    static const QString patched = [] {
        QFile in(kSample);
        QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        WideText<31> family{};
        family.setText(QStringLiteral("INCONNU-1KV"));
        if (bytes.size() > qsizetype(fixedpart::kSourceNormaleOffset + offsetof(TRecSource, TypKanTr) + sizeof family))
            std::memcpy(bytes.data() + fixedpart::kSourceNormaleOffset + offsetof(TRecSource, TypKanTr), &family,
                        sizeof family);
        const QString path = dir.filePath(QStringLiteral("Exemple.afr"));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return path;
    }();
    static Twins t(patched);
    return t;
}

struct OlderProjectCables : SampleSizing, testing::WithParamInterface<const char*> {
    RecordingLog log;
    QStringList shown;
    QMap<QString, QString> sampleCables; // the current sample's cables, calculated, by circuit
    QMap<QString, TRecCir> sampleCircuits; // the current sample's circuits, calculated, by mark
    QMap<QString, TRecTab> sampleBoards;   // its boards, calculated, by mark

    // The settings file too: the conversion reads the program's preferences from it.
    QStringList ConfigFiles() const override
    {
        return SampleSizing::ConfigFiles() << QStringLiteral("Pravelo.wpa");
    }

    // The current sample calculated (its cables by circuit kept), then the
    // twin converted on opening (its cables not kept), given back the options
    // its layout cannot hold, and calculated.
    void ConvertAndCalculate(const Twins& twins)
    {
        ASSERT_TRUE(twins.error.isEmpty()) << qPrintable(twins.error);
        Open("Exemple");
        const TOptCalcul installed = doc->FOptCalc;
        QMap<QString, TRecTab> boards;
        for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
            TRecTab t{};
            ASSERT_TRUE(doc->LitTab(i, t));
            boards.insert(t.TabData.RepTab.text(), t);
        }
        RunShownCalculation(*doc);
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir rec{};
            ASSERT_TRUE(doc->LitCir(i, rec));
            sampleCables.insert(rec.DataSais.RepCir.text(), rec.DataResult.Cable.text());
            sampleCircuits.insert(rec.DataSais.RepCir.text(), rec);
        }
        for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
            TRecTab t{};
            ASSERT_TRUE(doc->LitTab(i, t));
            sampleBoards.insert(t.TabData.RepTab.text(), t);
        }
        doc.reset();
        const QString copy = dir.filePath(QStringLiteral("%1.afr").arg(QLatin1String(GetParam())));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(twins.Path(QLatin1String(GetParam())), copy));
        // Every question answered yes but the one on keeping the older cables, as a batch run answers it.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& d) {
            const QString text = d.instruction + QLatin1Char(' ') + d.content;
            shown << text;
            const bool cables = text.contains(QStringLiteral("Conserver les câbles"));
            return platform::DialogAnswer{cables ? mrNo : mrYes, std::nullopt, QString()};
        });
        try {
            OpenFile(copy);
        } catch (const std::exception& e) {
            FAIL() << e.what() << "\n" << qPrintable(shown.join(u'\n'));
        }
        ASSERT_GT(doc->Circuits().Count(), 0) << qPrintable(shown.join(u'\n'));
        // The options the older layouts cannot hold: the catalogue file names
        // (cut to 12 characters) and the temperature columns of the protections
        // (the sample's first column has no older number), global and local.
        doc->FOptCalc = installed;
        for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
            TRecTab t{};
            ASSERT_TRUE(doc->LitTab(i, t));
            const auto own = boards.constFind(t.TabData.RepTab.text());
            ASSERT_NE(own, boards.constEnd()) << qPrintable(t.TabData.RepTab.text());
            t.TabOptions = own->TabOptions;
            t.IdxTempInter = own->IdxTempInter;
            doc->EcritTab(i, t);
        }
        VerifFichiersConstructeurDoc(*doc, Folders().RepBase());
        TSource* source = doc->FNormale.get();
        ASSERT_NE(source, nullptr);
        source->FData.ARecalculer = true;
        doc->EcritSource(true);
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
        shown.clear();
        platform::AnswerDialogsWith(shown, mrOk);
        RunShownCalculation(*doc);
        doc->SetLogDial(nullptr);
    }
};

TEST_P(OlderProjectCables, TheKeptRowsGiveTodaysFamilyAndEveryCircuitCalculates)
{
    ConvertAndCalculate(SampleTwins());
    if (HasFatalFailure())
        return;
    // The project's default cable, found without its maker, is today's family
    // at its temperature, and the project's cables are that family's maker's.
    EXPECT_EQ(doc->FOptGen.OptDefValues.DefaultCable.text(), QStringLiteral("XLPE-1KV (90°C)"));
    EXPECT_EQ(doc->FOptGen.OptDefValues.DefaultConstructeurCable.text(), QStringLiteral("DIZI"));
    const TSourceData& s = *doc->SourceNormale();
    EXPECT_FALSE(s.FData.ARecalculer) << qPrintable(log.byRef.value(QStringLiteral("SOURCE")).join(u'\n'));
    // The link keeps its family, found in the maker's catalogue at 90 °C.
    EXPECT_EQ(s.FData.TypKanTr.text(), QStringLiteral("XLPE-1KV"));
    ASSERT_TRUE(doc->FerCables);
    EXPECT_EQ(doc->FerCables->GetTempMaxAdm(s.FData.TypKanTr.text()), 90);
    // 630 kVA, 10 m of 2 x 240 mm² copper, as the current sample.
    EXPECT_EQ(int(s.FData.NbPHG), 2);
    EXPECT_EQ(s.FData.SPHG, 240.0f);
    for (const QString& w : log.byRef.value(QStringLiteral("SOURCE")))
        EXPECT_FALSE(w.contains(QStringLiteral("C117"))) << qPrintable(w);
    // Every circuit takes the cable the current sample takes; the protections
    // of the 16-bit era (calibres as integers, one family) are not the
    // sample's, so there only the cables are compared.
    const bool era16 = QLatin1String(GetParam()).endsWith(QLatin1String("_4x"));
    QStringList notCalculated;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(i, rec));
        const QString mark = rec.DataSais.RepCir.text();
        EXPECT_EQ(doc->FerCables->GetTempMaxAdm(rec.DataSais.TypCable.text()), 90) << qPrintable(mark);
        EXPECT_EQ(rec.CableCodeConstTKR.text(), QStringLiteral("DIZI")) << qPrintable(mark);
        if ((!era16 && rec.DataResult.EtatCir != 0) || rec.DataResult.Cable.text() != sampleCables.value(mark))
            notCalculated << mark + QStringLiteral(": ") + rec.DataResult.Cable.text() + QStringLiteral(" (sample ") +
                                 sampleCables.value(mark) + QStringLiteral(") ") +
                                 log.byRef.value(mark).join(QStringLiteral(" | "));
    }
    EXPECT_TRUE(notCalculated.isEmpty()) << qPrintable(notCalculated.join(u'\n'));
    EXPECT_EQ(doc->Circuits().Count(), 7);
}

TEST_P(OlderProjectCables, AFamilyUnknownEvenToTheKeptRowsStopsTheRunAtTheSupply)
{
    ConvertAndCalculate(UnknownFamilyTwins());
    if (HasFatalFailure())
        return;
    const TSourceData& s = *doc->SourceNormale();
    EXPECT_TRUE(s.FData.ARecalculer);
    const QString expected = QStringLiteral("Liaison source-TGBT de la source SOURCE : la famille de câble "
                                            "\"INCONNU-1KV  (70°C)\" n'existe pas dans le catalogue des câbles. "
                                            "Fichier de câble spécifié non trouvé (C117)");
    EXPECT_TRUE(log.byRef.value(QStringLiteral("SOURCE")).contains(expected))
        << qPrintable(log.byRef.value(QStringLiteral("SOURCE")).join(u'\n'));
    EXPECT_EQ(s.FData.TypKanTr.text(), QStringLiteral("INCONNU-1KV  (70°C)"));
}

// The standard receiver a motor circuit of the shipped table takes at the
// first calculation: the row of its consumption, single-phase, at 231 V.
struct TTableMotor {
    int id = 0;
    float rendement = 0;
};

TTableMotor TableMotor(const QString& consumption)
{
    TTableMotor m;
    const QString name = QStringLiteral("older_project_receivers");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.pui"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT IDRec, Rendmnt FROM PuisStandard WHERE Fichier='Pravelo' AND TypRecept=1 AND "
                                 "Consom=? COLLATE NOCASE AND (Polarite=1 OR Polarite=0) AND 231>=UnMin AND "
                                 "231<=UnMax AND Is50Hz ORDER BY IDRec"));
        q.addBindValue(consumption);
        EXPECT_TRUE(q.exec());
        if (q.next())
            m = {q.value(0).toInt(), q.value(1).toFloat()};
    }
    QSqlDatabase::removeDatabase(name);
    return m;
}

struct OlderProjectCurrents : OlderProjectCables {};

// A converted project draws the currents of its current twin. The records
// of 5.4 and older hold no standard receiver and no efficiency (both come to
// 0 with the step to 5.5, the step to 5.6 has the circuits use the standard
// receivers): at the first calculation a motor takes the row of its
// consumption and the row's efficiency, as a fresh row of the grid does, and
// draws its table's electric power: 2.2 kW at 0.76, 11.21 A in the twin,
// 14.75 A; 1.1 kW at 0.72, 5.60 A, 7.78 A. A 5.5 record keeps its own
// efficiency and draws the twin's current.
TEST_P(OlderProjectCurrents, TheConvertedProjectDrawsItsTwinsCurrentsItsOlderMotorsAtTheirTablesEfficiency)
{
    ConvertAndCalculate(SampleTwins());
    if (HasFatalFailure())
        return;
    const bool ownEfficiency = QLatin1String(GetParam()) == QLatin1String("Exemple_55");
    ASSERT_EQ(doc->Circuits().Count(), sampleCircuits.size());
    int motors = 0;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(i, rec));
        const QString mark = rec.DataSais.RepCir.text();
        SCOPED_TRACE(mark.toStdString());
        ASSERT_TRUE(sampleCircuits.contains(mark));
        const TRecCir& twin = sampleCircuits[mark];
        EXPECT_FLOAT_EQ(twin.Rendement, 1);
        if (rec.DataSais.TypRecepteur == 1 && !ownEfficiency) {
            ++motors;
            const TTableMotor row = TableMotor(rec.DataSais.Consommation.text());
            ASSERT_GT(row.id, 0) << rec.DataSais.Consommation.text().toStdString();
            EXPECT_EQ(rec.IDPuisStd, row.id);
            EXPECT_FLOAT_EQ(rec.Rendement, row.rendement);
            EXPECT_NEAR(rec.DataResult.IBC, twin.DataResult.IBC / row.rendement, 0.01);
        } else {
            EXPECT_FLOAT_EQ(rec.Rendement, twin.Rendement);
            EXPECT_NEAR(rec.DataResult.IBC, twin.DataResult.IBC, 1e-4 * twin.DataResult.IBC);
        }
    }
    EXPECT_EQ(motors, ownEfficiency ? 0 : 2);
    // The boards' balances: the twin's, or with the motors' table power
    // (TGBT 131.60 A, TD1 3.91 A in the twin).
    const QMap<QString, double> older{{QStringLiteral("TGBT"), 132.78}, {QStringLiteral("TD1"), 4.632}};
    ASSERT_EQ(doc->Tableaux().Count(), sampleBoards.size());
    for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
        TRecTab t{};
        ASSERT_TRUE(doc->LitTab(i, t));
        const QString mark = t.TabData.RepTab.text();
        SCOPED_TRACE(mark.toStdString());
        ASSERT_TRUE(sampleBoards.contains(mark) && older.contains(mark));
        const double twin = sampleBoards[mark].BilanData.SigmaITab;
        EXPECT_NEAR(t.BilanData.SigmaITab, ownEfficiency ? twin : older[mark], ownEfficiency ? 1e-4 * twin : 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderProjectCurrents,
                         testing::Values("Exemple_55", "Exemple_54", "Exemple_53", "Exemple_52", "Exemple_50",
                                         "Exemple_4x"));

INSTANTIATE_TEST_SUITE_P(Versions, OlderProjectCables,
                         testing::Values("Exemple_54", "Exemple_53", "Exemple_52", "Exemple_50", "Exemple_4x"));

} // namespace
