// A layout import's result stands only when the project holds against itself
// as before, with what the file asked: a table of layout files, each taken
// into the project the Plan archive made. The sound files stand with what
// they ask: a board renamed through its GUID and a circuit dropped with
// "Supprimer les circuits non importés" (deleted), a busbar the file names
// only from the circuit that hangs on it (kept), a main board of another
// name assigned to the project's (renamed, its GUID taken when the file
// gives one). Each damaged file is refused whole, the records it would break
// named in the log and in the box that ends the import, the journal entry of
// status 2 cancelled, and the window's undo gives the project back byte for
// byte, as one undo does after a sound file. So is a run stopped or failing
// before its end.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/list_libre.h"
#include "document/record_store.h"
#include "exchange/exchange_history.h"
#include "exchange/layout/assign_distributions.h"
#include "exchange/layout/implant_form.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/project_lists.h"
#include "records/rec_cir.h"
#include "exchange/layout/tests/layout_import_fixture.h"
#include "sample_projects_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace fer;

namespace {

const QString& kFixtures = fer::test::LayoutFixtures();
const QString kTd2Guid = QStringLiteral("{7D1C0002-0000-4000-8000-000000000002}");

// Everything of the project an undo must give back: each list's index items
// with their records, the free slots with their headers, the information
// record and the file's size.
QByteArray ProjectBytes(TMDIChild& doc)
{
    QByteArray out;
    const auto read = [&doc](int32_t offset, int32_t size) {
        QByteArray b(size, '\0');
        doc.ReadAff(b.data(), size, offset);
        return b;
    };
    TAfrListItems* lists[] = {&doc.Circuits(), &doc.CircuitsAsso(), &doc.Tableaux(), &doc.KanaPrefs(),
                              &doc.Chemins(),  &doc.Indices(),      &doc.AsiList()};
    for (TAfrListItems* list : lists)
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            out += QByteArray(reinterpret_cast<const char*>(item), sizeof(TIdx));
            out += read(item->IdxSeek, list->Size());
        }
    TListLibre& free = doc.ListeLibre();
    for (int i = 1; i <= free.Count(); ++i) {
        const TIdxLibres l = free.Items(i);
        out += QByteArray(reinterpret_cast<const char*>(&l), sizeof l) + read(l.Position, kSizeDebRec);
    }
    out += QByteArray(reinterpret_cast<const char*>(&doc.FInfos), sizeof doc.FInfos);
    out += QByteArray::number(doc.AfrFileSize());
    return out;
}

// "board/circuit" for each circuit, sorted.
QStringList CircuitsOf(TMDIChild& doc)
{
    QStringList out;
    for (int i = 1; i <= doc.Circuits().Count(); ++i)
        out << doc.Circuits().GetIdx(i)->Cir.TabAmont.text() + QLatin1Char('/') +
                   doc.Circuits().GetIdx(i)->Repere.text();
    out.sort();
    return out;
}

QStringList BoardsOf(TMDIChild& doc)
{
    QStringList out;
    for (int i = 1; i <= doc.Tableaux().Count(); ++i)
        out << doc.Tableaux().GetIdx(i)->Repere.text();
    return out;
}

// A change of the Plan archive's files: (file name, its text).
using TEdit = fer::test::TPlanEdit;

// A line added at the end of one of the files.
TEdit Append(const char* file, const char* line)
{
    return [file, line](const QString& name, QString& text) {
        if (name == QLatin1String(file))
            text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    };
}

TEdit Both(TEdit a, TEdit b)
{
    return [a, b](const QString& name, QString& text) {
        a(name, text);
        b(name, text);
    };
}

// TD2 renamed TD3 in each file, through its GUID.
void RenameTd2(const QString& name, QString& text)
{
    if (name == QLatin1String("Tableau.csv"))
        text.replace(QStringLiteral("\r\nTD2;"), QStringLiteral("\r\nTD3;"));
    if (name == QLatin1String("Circuit.csv"))
        text.replace(QStringLiteral("\r\nTD2;"), QStringLiteral("\r\nTD3;"));
    if (name == QLatin1String("Recept.csv"))
        text.replace(QStringLiteral(";TD2;"), QStringLiteral(";TD3;"));
}

struct Case {
    const char* what;
    TEdit edit;
    // The file's verdict: an empty list lets the import stand; else the
    // lines that name the records of the refusal, after its first line.
    QStringList refusal;
    bool deleteNotImported = false;
    // A change of the project before the import (as the session made it).
    std::function<void(TMDIChild&)> before = {};
    // The import standing: the boards and "board/circuit" it leaves.
    QStringList boards = {}, circuits = {};
    // The project distribution the first root of the file's tree, which the
    // project lacks, is selected and assigned to (none: the tree as shown).
    const char* assignTo = nullptr;
    // Rows matched "Par repères" (else by GUID), and the GUID C3 then bears.
    bool byReference = false;
    const char* c3Guid = "{7D1C0014-0000-4000-8000-000000000014}";
};

const Case kCases[] = {
    {"sound: TD2 renamed TD3 through its GUID, C4 no longer in the file",
     Both(RenameTd2,
          [](const QString& name, QString& text) {
              text.remove(QRegularExpression(QStringLiteral("\r\n[^\r\n]*;C4;[^\r\n]*")));
          }),
     {},
     true,
     {},
     {"TGBT", "TD3"},
     {"TD3/C3", "TGBT/B1", "TGBT/C1", "TGBT/C2", "TGBT/D1"}},
    {"sound: B1 no longer in the file, the busbar C1 hangs on kept",
     [](const QString& name, QString& text) {
         text.remove(QRegularExpression(QStringLiteral("\r\n[^\r\n]*;B1;[^\r\n]*4;;2000;[^\r\n]*")));
     },
     {},
     true,
     {},
     {"TGBT", "TD2"},
     {"TD2/C3", "TD2/C4", "TGBT/B1", "TGBT/C1", "TGBT/C2", "TGBT/D1"}},
    {"sound: the main board TGBT2 in the file, without GUID, assigned to the project's TGBT",
     [](const QString& name, QString& text) {
         if (name == QLatin1String("Tableau.csv") || name == QLatin1String("Circuit.csv"))
             text.replace(QStringLiteral("\r\nTGBT;"), QStringLiteral("\r\nTGBT2;"));
         if (name == QLatin1String("Recept.csv"))
             text.replace(QStringLiteral(";TGBT;"), QStringLiteral(";TGBT2;"));
     },
     {},
     false,
     {},
     {"TGBT2", "TD2"},
     {"TD2/C3", "TD2/C4", "TGBT2/B1", "TGBT2/C1", "TGBT2/C2", "TGBT2/D1"},
     "TGBT"},
    {"sound: the main board TGBT2 in the file, with a GUID of its own, assigned to the project's TGBT",
     [](const QString& name, QString& text) {
         if (name == QLatin1String("Tableau.csv"))
             text.replace(QStringLiteral("\r\nTGBT;Tableau général;;SOURCE;;;;;;;;;;1;;;;;;;;;;"),
                          QStringLiteral("\r\nTGBT2;Tableau général;;SOURCE;;;;;;;;;;1;;;{7D1C0001-0000-4000-8000-"
                                         "000000000001};;;;;;;"));
         if (name == QLatin1String("Circuit.csv"))
             text.replace(QStringLiteral("\r\nTGBT;"), QStringLiteral("\r\nTGBT2;"));
         if (name == QLatin1String("Recept.csv"))
             text.replace(QStringLiteral(";TGBT;"), QStringLiteral(";TGBT2;"));
     },
     {},
     false,
     {},
     {"TGBT2", "TD2"},
     {"TD2/C3", "TD2/C4", "TGBT2/B1", "TGBT2/C1", "TGBT2/C2", "TGBT2/D1"},
     "TGBT"},
    {"sound: matched by reference, C3's row with a GUID of its own",
     [](const QString& name, QString& text) {
         if (name == QLatin1String("Circuit.csv"))
             text.replace(QStringLiteral("{7D1C0014-0000-4000-8000-000000000014}"),
                          QStringLiteral("{7D1C0099-0000-4000-8000-000000000099}"));
     },
     {},
     false,
     {},
     {"TGBT", "TD2"},
     {"TD2/C3", "TD2/C4", "TGBT/B1", "TGBT/C1", "TGBT/C2", "TGBT/D1"},
     nullptr,
     true,
     "{7D1C0099-0000-4000-8000-000000000099}"},
    {"a board named two ways: a second row of TD2's GUID names it TD4",
     Append("Tableau.csv", "TD4;Autre nom;;D1;;;;;;;;;;1;;;{7D1C0002-0000-4000-8000-000000000002};;;;;;;"),
     {"Le tableau TD2 serait nommé de deux façons : « TD2 » et « TD4 »"}},
    {"a circuit named two ways: a second row of C3's GUID names it C5",
     Append("Circuit.csv", "TD2;C5;Prises;;6;1;2500;2500;;;;;;;;;;;2;{7D1C0014-0000-4000-8000-000000000014};;;;;;;;;N"),
     {"Le circuit C3 serait nommé de deux façons : « C3 » et « C5 »"}},
    {"a distribution moved under its own tree: TD2's feeder D1 put on TD2",
     [](const QString& name, QString& text) {
         if (name == QLatin1String("Circuit.csv"))
             text.replace(QStringLiteral("\r\nTGBT;D1;"), QStringLiteral("\r\nTD2;D1;"));
     },
     {"Le tableau TD2 serait alimenté depuis sa propre arborescence (bouclage)"}},
    {"a circuit left on a board the file removes: TD2 renamed TD3, the feeder of a new TD6 still on TD2",
     Both(RenameTd2, Both(Append("Tableau.csv", "TD6;Tableau 6;;F6;;;;;;;;;;1;;;{TD6};;;;;;;"),
                          Append("Circuit.csv", "TD2;F6;Départ TD6;;4;1;1000;1000;;;;;;;;;;;6;{F6};;;;;;;;;N"))),
     {"Le circuit F6 serait sur « TD2 », qui n'est ni un tableau ni une canalisation préfabriquée de l'affaire"}},
    {"two names the project's upper-casing makes one: a new STRASSE beside the project's straße",
     [](const QString& name, QString& text) {
         if (name == QLatin1String("Circuit.csv")) {
             text.remove(QRegularExpression(QStringLiteral("\r\n[^\r\n]*;C2;[^\r\n]*")));
             text += QStringLiteral("TGBT;STRASSE;Éclairage rue;;6;1;1000;1000;;;;;;;;;;;3;{C9};;;;;;;;;N\r\n");
         }
         if (name == QLatin1String("Recept.csv"))
             text.replace(QStringLiteral(";TGBT;C2;"), QStringLiteral(";TGBT;STRASSE;"));
     },
     {"Le circuit STRASSE porterait le même repère que le circuit straße : l'un et l'autre s'écrivent « STRASSE » "
      "en majuscules"},
     false,
     [](TMDIChild& doc) {
         // The session named C2 in lower case (an import by model keeps the typed name until the next opening).
         const int at = doc.Circuits().NoItem(QStringLiteral("C2"));
         TRecCir c{};
         ASSERT_TRUE(doc.LitCir(at, c));
         c.DataSais.RepCir.setText(QString::fromUtf8("straße"));
         ASSERT_TRUE(TRecordStore(doc).WriteRecord(doc.Circuits(), at, &c));
         ASSERT_EQ(doc.Circuits().GetIdx(at)->Repere.text(), QString::fromUtf8("straße"));
     }},
};

class LayoutImportCheck : public fer::test::LayoutImportWindow {
protected:
    // The layout import of `zip` from its command, confirmed; the model as the dialog left it.
    void Import(const QString& zip, bool deleteNotImported = false, const char* assignTo = nullptr,
                bool byReference = false)
    {
        ImplantFormHook = [&, zip, deleteNotImported, assignTo, byReference](TImplantFormModel& m) {
            m.ImportPath = zip;
            QString error;
            EXPECT_TRUE(m.LoadImportFile(&error)) << error.toStdString();
            m.Cfg.DelNotImpCir = deleteNotImported;
            m.Synchro = byReference ? 1 : 0;
            if (assignTo) {
                EXPECT_FALSE(m.NormalTree.empty());
                if (!m.NormalTree.empty())
                    m.SelectTreeDistribution(true, m.NormalTree.front(), true);
                m.AssignDistributions = [&m, assignTo](const std::vector<const TLayoutTreeNode*>& nodes,
                                                       TImportAsks& asks) {
                    std::vector<TDistributionAssignment> rows;
                    for (const TLayoutTreeNode* n : nodes)
                        rows.push_back({n->Ref, n->Guid, QString::fromUtf8(assignTo)});
                    ApplyDistributionAssignments(*m.CurDoc(), rows, &asks);
                    return !rows.empty();
                };
            }
            const bool closed = m.Confirm();
            refused = m.Refused;
            refusal = m.Refusal;
            status = m.Status;
            return closed;
        };
        window->RunCommand(QStringLiteral("ActImpExpImplant"), nullptr);
        QCoreApplication::processEvents();
    }
    // The layout (or SPAC) import of `path` from its command, the model
    // made ready by `prepare` before it is confirmed.
    void ImportWith(bool spac, const QString& path, const std::function<void(TImplantFormModel&)>& prepare)
    {
        ImplantFormHook = [&, spac, path](TImplantFormModel& m) {
            m.ImportPath = path;
            if (!spac) {
                QString error;
                EXPECT_TRUE(m.LoadImportFile(&error)) << error.toStdString();
            }
            prepare(m);
            const bool closed = m.Confirm();
            refused = m.Refused;
            refusal = m.Refusal;
            status = m.Status;
            return closed;
        };
        window->RunCommand(spac ? QStringLiteral("ActImpExpSPAC") : QStringLiteral("ActImpExpImplant"), nullptr);
        QCoreApplication::processEvents();
    }
    void Undo()
    {
        window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
        QCoreApplication::processEvents();
    }
    QString Log(TMDIChild& doc) const { return doc.LogDial()->Lines().join(QLatin1Char('\n')); }

    QStringList refusal;
    bool refused = false;
    int status = 0;
};

} // namespace

TEST_F(LayoutImportCheck, ASoundFileStandsWithItsRenamesAndDeletionsAndADamagedOneIsRefusedWholeAndUndone)
{
    TMDIChild& doc = NewProject();
    Import(kFixtures + QStringLiteral("/Plan.zip"));
    ASSERT_FALSE(refused) << refusal.join('\n').toStdString();
    ASSERT_EQ(BoardsOf(doc), (QStringList{"TGBT", "TD2"}));
    const QStringList planCircuits{"TD2/C3", "TD2/C4", "TGBT/B1", "TGBT/C1", "TGBT/C2", "TGBT/D1"};
    ASSERT_EQ(CircuitsOf(doc), planCircuits);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.before)
            c.before(doc);
        const QByteArray before = ProjectBytes(doc);
        const size_t entries = TGestionExchangeHistory::Of(&doc).Entries().size();
        dialogs.clear();
        doc.LogDial()->Clear();
        Import(EditedPlan(c.edit), c.deleteNotImported, c.assignTo, c.byReference);
        const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
        ASSERT_EQ(journal.size(), entries + 1);
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(refused) << refusal.join('\n').toStdString();
            // Its renames and its deletions, as asked; every other record kept.
            EXPECT_EQ(BoardsOf(doc).join(' ').toStdString(), c.boards.join(' ').toStdString());
            EXPECT_EQ(CircuitsOf(doc).join(' ').toStdString(), c.circuits.join(' ').toStdString());
            const QString fed = c.boards.value(1);
            EXPECT_EQ(doc.Tableaux().GetIdx(doc.Tableaux().NoItem(fed))->GUID.text(), kTd2Guid);
            TRecCir d1{};
            ASSERT_TRUE(doc.LitCir(doc.Circuits().NoItem(QStringLiteral("D1")), d1));
            EXPECT_EQ(d1.CtrlX2.RepAval.text(), fed);
            EXPECT_EQ(doc.Circuits().GetIdx(doc.Circuits().NoItem(QStringLiteral("C3")))->GUID.text(),
                      QString::fromLatin1(c.c3Guid));
            EXPECT_EQ(journal.back().IOStatus, 1);
            EXPECT_FALSE(journal.back().IOCanceled);
            EXPECT_FALSE(Log(doc).contains(QStringLiteral("refusée"))) << Log(doc).toStdString();
            // One undo gives the project back as it was.
            Undo();
        } else {
            EXPECT_TRUE(refused);
            ASSERT_EQ(refusal.size(), c.refusal.size() + 1) << refusal.join('\n').toStdString();
            EXPECT_TRUE(refusal[0].startsWith(QStringLiteral("L'importation est refusée et rien n'en est gardé")));
            for (const QString& line : c.refusal) {
                EXPECT_TRUE(refusal.contains(line)) << line.toStdString() << "\nsaid:\n"
                                                    << refusal.join('\n').toStdString();
                EXPECT_TRUE(Log(doc).contains(line)) << Log(doc).toStdString();
                // The box that ends the import names the record.
                EXPECT_TRUE(std::any_of(dialogs.begin(), dialogs.end(), [&](const QString& b) { return b.contains(line); }))
                    << dialogs.join("\n--\n").toStdString();
            }
            // Journalled as a data error, and cancelled by the undo of its step.
            EXPECT_EQ(journal.back().IOStatus, 2);
            EXPECT_TRUE(journal.back().IOCanceled);
            // The tree's check that would repair the result never ran on it.
            EXPECT_FALSE(Log(doc).contains(QStringLiteral("Analyse de l'index des circuits")))
                << Log(doc).toStdString();
        }
        EXPECT_TRUE(ProjectBytes(doc) == before) << "the project as it was before the import";
    }
}

// The tree's check that follows the import repairs what it finds; one that
// would take a record away makes the import refused, never the repair of the
// import's result.
TEST_F(LayoutImportCheck, AnImportWhoseTreeCheckWouldTakeARecordAwayIsRefused)
{
    TMDIChild& doc = NewProject();
    Import(kFixtures + QStringLiteral("/Plan.zip"));
    ASSERT_FALSE(refused);
    const QByteArray before = ProjectBytes(doc);
    const auto checkArbo = LayoutImportHost().CheckArbo;
    LayoutImportHost().CheckArbo = [](TProjectDocument& d) {
        // A repair that deletes the circuit C1 it found damaged.
        d.EffaceCir(uint16_t(d.Circuits().NoItem(QStringLiteral("C1"))), false, true, true, false);
        return true;
    };
    dialogs.clear();
    Import(EditedPlan({}));
    LayoutImportHost().CheckArbo = checkArbo;
    EXPECT_TRUE(refused);
    EXPECT_TRUE(
        refusal.contains(QStringLiteral("Le circuit C1 ne serait plus dans l'affaire, alors qu'aucune ligne ne "
                                        "le supprime")))
        << refusal.join('\n').toStdString();
    EXPECT_GT(doc.Circuits().NoItem(QStringLiteral("C1")), 0);
    EXPECT_TRUE(ProjectBytes(doc) == before);
    // Refused after the tree's check found something: a data error and a tree error.
    EXPECT_EQ(status, 6);
}

// A run that does not reach its end, stopped by the user ("Abandonner le
// calcul") or failing in one of its passes, has written part of the file:
// it is refused whole and its step undone, with the records the part written
// would break named after the line that says why.
TEST_F(LayoutImportCheck, AnImportStoppedOrFailingBeforeItsEndIsRefusedWholeAndUndone)
{
    const QString stopped =
        QStringLiteral("L'importation est refusée et rien n'en est gardé : son calcul a été abandonné avant la fin");
    const QString failed =
        QStringLiteral("L'importation est refusée et rien n'en est gardé : son calcul a échoué (écriture impossible)");
    struct Unfinished {
        const char* what;
        bool spac;
        TEdit edit;
        // The pass that stops or fails, after how many of its rows (none: at
        // the run's first question).
        const char* pass;
        int rows;
        bool fails;
        QStringList refusal;
    };
    const Unfinished cases[] = {
        {"stopped at once, nothing written", false, RenameTd2, nullptr, 0, false, {stopped}},
        {"stopped after the distributions, TD2 renamed TD3",
         false,
         RenameTd2,
         "Création des distributions",
         2,
         false,
         {stopped}},
        {"stopped among the terminal circuits",
         false,
         RenameTd2,
         "Création des circuits terminaux",
         2,
         false,
         {stopped}},
        {"stopped after a second row of TD2's GUID named it TD4",
         false,
         Append("Tableau.csv", "TD4;Autre nom;;D1;;;;;;;;;;1;;;{7D1C0002-0000-4000-8000-000000000002};;;;;;;"),
         "Création des circuits terminaux",
         1,
         false,
         {stopped, "Le tableau TD2 serait nommé de deux façons : « TD2 » et « TD4 »"}},
        {"failing among the terminal circuits", false, RenameTd2, "Création des circuits terminaux", 2, true, {failed}},
        {"a SPAC folder stopped among its terminal circuits: TD1 made, its feeder L1 not yet",
         true,
         {},
         "Création des circuits terminaux",
         1,
         false,
         {stopped, "Le tableau TD1 serait alimenté par « L1 », qui n'est ni un circuit ni une source de l'affaire"}},
    };
    TMDIChild& doc = NewProject();
    Import(kFixtures + QStringLiteral("/Plan.zip"));
    ASSERT_FALSE(refused) << refusal.join('\n').toStdString();
    for (const Unfinished& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = ProjectBytes(doc);
        const size_t entries = TGestionExchangeHistory::Of(&doc).Entries().size();
        dialogs.clear();
        doc.LogDial()->Clear();
        QString pass;
        int row = -1;
        bool wrote = false;
        ImportWith(
            c.spac, c.spac ? kFixtures + QStringLiteral("/SPAC") : EditedPlan(c.edit), [&](TImplantFormModel& m) {
                m.Progress = [&](const QString& caption, int pos, int) {
                    if (!caption.isEmpty())
                        pass = caption, row = pos;
                    if (c.fails && c.pass && caption == QString::fromUtf8(c.pass) && pos == c.rows)
                        throw std::runtime_error("écriture impossible");
                };
                m.AskAbort = [&] {
                    const bool stop = !c.fails && (!c.pass || (pass == QString::fromUtf8(c.pass) && row + 1 >= c.rows));
                    // What the run wrote before it stopped is in the project.
                    wrote = wrote || (stop && !(ProjectBytes(doc) == before));
                    return stop;
                };
            });
        if (c.pass && !c.fails) {
            EXPECT_TRUE(wrote) << "the run stopped with part of the file written";
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(refusal.join('\n').toStdString(), c.refusal.join('\n').toStdString());
        for (const QString& line : c.refusal) {
            EXPECT_TRUE(Log(doc).contains(line)) << Log(doc).toStdString();
            EXPECT_TRUE(std::any_of(dialogs.begin(), dialogs.end(), [&](const QString& b) { return b.contains(line); }))
                << dialogs.join("\n--\n").toStdString();
        }
        EXPECT_FALSE(std::any_of(dialogs.begin(), dialogs.end(),
                                 [](const QString& b) { return b.contains(QStringLiteral("n'a pu être annulée")); }));
        const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
        ASSERT_EQ(journal.size(), entries + 1);
        EXPECT_EQ(journal.back().IOStatus, 2);
        EXPECT_TRUE(journal.back().IOCanceled);
        EXPECT_EQ(status, 2);
        EXPECT_TRUE(ProjectBytes(doc) == before) << "the project as it was before the import";
    }
}
