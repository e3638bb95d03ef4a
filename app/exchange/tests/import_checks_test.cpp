// The consistency check of an import by model over merged records: the
// result codes and details of boards, busbar trunking and circuits whose
// upstream or downstream references are found among the imported rows, in
// the project or nowhere; a rejected row is not written, a board fed by a
// supply is never deleted; and the report's groups and reasons.
#include "exchange/import_by_model.h"
#include "exchange/import_checks.h"
#include "exchange/import_marks.h"

#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct Board {
    const char* ref;
    const char* upN;
    const char* upS;
};
struct Circuit {
    const char* ref;
    const char* board;
    int receiver;
    const char* aval;
};

struct Merged {
    std::unique_ptr<TJvKprFerDataset> boards = NewKindDataset(QStringLiteral("TAB"));
    std::unique_ptr<TJvKprFerDataset> kans = NewKindDataset(QStringLiteral("KAN"));
    std::unique_ptr<TJvKprFerDataset> circuits = NewKindDataset(QStringLiteral("CI"));
    std::unique_ptr<TJvKprFerDataset> conf = NewKindDataset(QStringLiteral("CONF"));
    TMarkList marks;
    TImportCheckData data;

    Merged()
    {
        for (auto* ds : {boards.get(), kans.get(), circuits.get(), conf.get()})
            ds->Open();
        data.Datasets[2] = boards.get();
        data.Datasets[3] = kans.get();
        data.Datasets[4] = circuits.get();
        data.CircuitsConf = conf.get();
        data.NormalSupply = QStringLiteral("SRC");
        // The project holds circuit P1 in board TGBT and busbar trunking KP.
        data.ProjectCircuit = [](const QString& r) { return r.compare(QLatin1String("P1"), Qt::CaseInsensitive) == 0; };
        data.ProjectBoard = [](const QString& r) { return r.compare(QLatin1String("TGBT"), Qt::CaseInsensitive) == 0; };
        data.ProjectBusbar = [](const QString& r) { return r.compare(QLatin1String("KP"), Qt::CaseInsensitive) == 0; };
    }
    void mark(int kind, const QString& key, const QString& text)
    {
        TMajRepere m;
        m.TypeEntity = kind;
        m.KeyRep = key;
        m.Text = text;
        m.GUID = QStringLiteral("{%1}").arg(marks.size());
        m.ATraiter = true;
        m.ToDelete = true;
        m.Existant = true;
        marks.push_back(m);
    }
    void add(const Board& b)
    {
        TRecTab t{};
        t.TabData.RepTab.setText(QString::fromLatin1(b.ref));
        t.TabData.CircAmontN.setText(QString::fromLatin1(b.upN));
        t.TabData.CircAmontS.setText(QString::fromLatin1(b.upS));
        ASSERT_TRUE(boards->SetRec(-1, t));
        mark(2, QString::fromLatin1(b.ref), QString::fromLatin1(b.ref));
    }
    void addKan(const char* ref, const char* up)
    {
        TRecKan k{};
        k.KanData.RepKan.setText(QString::fromLatin1(ref));
        k.KanData.CircAmontKan.setText(QString::fromLatin1(up));
        ASSERT_TRUE(kans->SetRec(-1, k));
        mark(3, QString::fromLatin1(ref), QString::fromLatin1(ref));
    }
    void add(const Circuit& c)
    {
        TRecCir r{};
        r.DataSais.RepCir.setText(QString::fromLatin1(c.ref));
        r.DataSais.TabAmont.setText(QString::fromLatin1(c.board));
        r.DataSais.TypRecepteur = std::uint8_t(c.receiver);
        r.CtrlX2.RepAval.setText(QString::fromLatin1(c.aval));
        ASSERT_TRUE(SetCirRec(*circuits, -1, r));
        ASSERT_TRUE(SetCirConfRec(*conf, -1, r));
        mark(4, QStringLiteral("%1;%2").arg(QString::fromLatin1(c.ref), QString::fromLatin1(c.board)),
             QString::fromLatin1(c.ref));
    }
    const TMajRepere& of(int kind, const char* text) const
    {
        for (const TMajRepere& m : marks)
            if (m.TypeEntity == kind && m.Text == QLatin1String(text))
                return m;
        static const TMajRepere none;
        ADD_FAILURE() << "no entry " << text;
        return none;
    }
};

TEST(ImportChecks, ResultCodesOfBoardsBusbarsAndCircuits)
{
    Merged m;
    m.add(Board{"TD0", "", ""});         // no feeder at all
    m.add(Board{"TD1", "C1", ""});       // fed by an imported circuit
    m.add(Board{"TD2", "P1", "CX"});     // normal feeder of the project, backup missing
    m.add(Board{"TD3", "CY", ""});       // feeder nowhere
    m.add(Board{"TD4", "SRC", ""});      // fed by the normal supply
    m.addKan("K1", "C2");
    m.addKan("K2", "");
    m.add(Circuit{"C1", "TGBT", 6, "TD1"}); // feeds an imported board
    m.add(Circuit{"C2", "TGBT", 7, "K1"});  // feeds an imported busbar trunking
    m.add(Circuit{"C3", "KP", 5, ""});      // on a busbar trunking known only to the project
    m.add(Circuit{"C4", "TGBT", 0, ""});    // receiver type not defined
    m.add(Circuit{"C5", "TDX", 5, ""});     // upstream distribution nowhere
    m.add(Circuit{"C6", "TGBT", 6, ""});    // feeds a board without naming it
    m.add(Circuit{"C7", "TGBT", 6, "TDY"}); // downstream board nowhere
    m.add(Circuit{"C8", "", 5, ""});        // no upstream distribution
    m.add(Circuit{"C9", "TGBT", 9, "TDZ"}); // feeds an LV/LV transformer whose board is nowhere
    m.add(Circuit{"C10", "TGBT", 9, "TD3"}); // feeds an LV/LV transformer of an imported board
    m.add(Circuit{"C11", "TGBT", 7, "KZ"});  // feeds a busbar trunking that is nowhere
    const int accepted = CheckImportedData(m.data, m.marks);

    struct Case {
        int kind;
        const char* ref;
        int result;
        int detail;
        const char* motif;
    } cases[] = {
        {2, "TD0", 1, 0, "Repère vide"},
        {2, "TD1", 0, 0, "Non traité"},
        {2, "TD2", 2, 2, "Circuit amont Secours inexistant"},
        {2, "TD3", 2, 1, "Circuit amont Normal inexistant"},
        {2, "TD4", 0, 0, "Non traité"},
        {3, "K1", 0, 0, "Non traité"},
        {3, "K2", 1, 0, "Repère vide"},
        {4, "C1", 0, 0, "Non traité"},
        {4, "C2", 0, 0, "Non traité"},
        {4, "C3", 0, 0, "Non traité"},
        {4, "C4", 4, 0, "Type de récepteur erroné"},
        {4, "C5", 2, 3, "Distribution amont inexistante"},
        {4, "C6", 0, 0, "Non traité"},
        {4, "C7", 2, 4, "Distribution aval inexistante"},
        {4, "C8", 1, 0, "Repère vide"},
        {4, "C9", 2, 4, "Distribution aval inexistante"},
        {4, "C10", 0, 0, "Non traité"},
        {4, "C11", 2, 4, "Distribution aval inexistante"},
    };
    int expectAccepted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        const TMajRepere& e = m.of(c.kind, c.ref);
        EXPECT_EQ(e.ResultImport, c.result);
        EXPECT_EQ(e.ResultImportEx, c.detail);
        EXPECT_EQ(ImportMotif(c.kind, e.ResultImport, e.ResultImportEx), QString::fromUtf8(c.motif));
        EXPECT_EQ(e.ATraiter, c.result == 0); // a rejected row is not written
        expectAccepted += c.result == 0;
    }
    EXPECT_EQ(accepted, expectAccepted);
    // A board fed by a supply is never deleted; one fed by a circuit may be.
    EXPECT_FALSE(m.of(2, "TD4").ToDelete);
    EXPECT_TRUE(m.of(2, "TD1").ToDelete);
}

TEST(ImportChecks, CircuitsMatchedByIdentifierFindTheirEntryThroughTheCompliancePart)
{
    Merged m;
    m.data.ByGuid[4] = true;
    TRecCir r{};
    r.DataSais.RepCir.setText(QStringLiteral("C1"));
    r.DataSais.TabAmont.setText(QStringLiteral("TDX"));
    r.DataSais.TypRecepteur = 5;
    r.CirEx.GUID.setText(QStringLiteral("{ABC}"));
    ASSERT_TRUE(SetCirRec(*m.circuits, -1, r));
    ASSERT_TRUE(SetCirConfRec(*m.conf, -1, r));
    TMajRepere e;
    e.TypeEntity = 4;
    e.GUID = QStringLiteral("{abc}");
    e.KeyRep = QStringLiteral("other;key");
    e.ATraiter = true;
    m.marks.push_back(e);
    EXPECT_EQ(CheckRowKey(m.data, 4, 1), QStringLiteral("{ABC}"));
    CheckImportedData(m.data, m.marks);
    EXPECT_EQ(m.marks[0].ResultImport, 2);
    EXPECT_EQ(m.marks[0].ResultImportEx, 3);
    EXPECT_FALSE(m.marks[0].ATraiter);
}

TEST(ImportReport, GroupsTheEntriesByWhatTheImportDidWithThem)
{
    TMarkList marks;
    auto add = [&](int kind, const char* text, bool existant, bool write, bool del, bool recalc, int result = 0) {
        TMajRepere m;
        m.TypeEntity = kind;
        m.Text = QString::fromLatin1(text);
        m.Existant = existant;
        m.ATraiter = write;
        m.ToDelete = del;
        m.Deleted = del;
        m.ARecalculer = recalc;
        m.ResultImport = std::int16_t(result);
        marks.push_back(m);
    };
    add(2, "TD9", false, true, false, true);
    add(2, "TD1", true, true, false, false);
    add(2, "TD2", true, false, true, false);
    add(4, "C4", true, false, false, false, 4);
    add(7, "TD1", true, true, false, false); // UPS entries are not reported
    // A supply no row named is never deleted: not reported so.
    add(1, "SOURCE", true, false, true, false);
    marks.back().Deleted = false;
    QStringList lines;
    QList<int> kinds;
    WriteImportReport(marks, true, [&](const QString&, const QString& text, int kind) {
        lines << text;
        kinds << kind;
    });
    const QStringList expected = {
        QStringLiteral("\rRapport d'importation\r"),
        QStringLiteral("Eléments non importés dans les sources"),
        QStringLiteral("sources : repère=SOURCE - motif=Non traité"),
        QStringLiteral("Nouveaux éléments dans les tableaux"),
        QStringLiteral("tableaux : repère=TD9 - à recalculer=Oui"),
        QStringLiteral("Eléments importés dans les tableaux"),
        QStringLiteral("tableaux : repère=TD1 - à recalculer=Non"),
        QStringLiteral("Eléments de l'affaire supprimés dans les tableaux"),
        QStringLiteral("tableaux : repère=TD2 - à recalculer=Non"),
        QStringLiteral("Eléments non importés dans les tableaux"),
        QStringLiteral("tableaux : repère=TD2 - motif=Non traité"),
        QStringLiteral("Eléments non importés dans les circuits"),
        QStringLiteral("circuits : repère=C4 - motif=Type de récepteur erroné"),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(kinds, (QList<int>{0, 1, 4, 5, 4, 5, 4, 1, 1, 1, 4, 1, 4}));
    // Without the deletion option the deleted group is not written.
    lines.clear();
    WriteImportReport(marks, false, [&](const QString&, const QString& text, int) { lines << text; });
    EXPECT_FALSE(lines.contains(QStringLiteral("Eléments de l'affaire supprimés dans les tableaux")));
}

} // namespace
