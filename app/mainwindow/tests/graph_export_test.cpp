// "Graphique..." over the sample project: the dossier written as one DXF
// drawing or as metafiles, each export in the project's journal, a folder
// that cannot be made, and the print settings given back after the dialog.
#include "exchange/exchange_history.h"
#include "helpers/dxf_export_flag.h"
#include "platform/metafile/gdi_constants.h"
#include "folios/fer_composite_printer.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "platform/metafile/metafile.h"
#include "platform/rtl/date_time.h"
#include "platform/testing/state_wait.h"
#include "projectwindow/mdi_child.h"
#include "settings/export_graph_form.h"
#include "printing_fixture.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QProgressBar>

#include <time.h>

using namespace fer;

namespace {

class GraphExport : public fer::test_support::PrintingFixture {
protected:
    // The dialog answered with OK after `choose` set its model.
    void answer(TMainFerlan5& w, std::function<void(TExportGraphModel&)> choose)
    {
        w.RunExportGraphDialog = [choose](TExportGraphFrm& d) {
            choose(d.Model);
            return d.Model.Ok(nullptr) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }
    // The dialog answered for one R14 drawing "EX_…" of the whole dossier in
    // the projects' folder "export"; that folder.
    QString answerOneDxf(TMainFerlan5& w)
    {
        const QString folder = projects + QStringLiteral("export/");
        answer(w, [folder](TExportGraphModel& m) {
            m.Folder = folder;
            m.Prefix = QStringLiteral("EX_");
            m.FormatIndex = 2;
            m.DxfFiles = dxfUnSeulFichier;
        });
        return folder;
    }
    std::vector<TExchangeHistory> journal(TMDIChild& child)
    {
        return TGestionExchangeHistory::Of(&child).Entries();
    }
};

} // namespace

TEST_F(GraphExport, TheDossierAsOneDxfDrawingReadsBackAndIsJournaled)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QString folder = answerOneDxf(w);
    w.ActImpExpGraphExecute(&child);
    const QStringList files = QDir(folder).entryList({QStringLiteral("EX_*.dxf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(folder).entryList().join(QLatin1Char(' ')).toStdString();
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\n"
                                                  "a = d.audit()\nprint(d.loaded_dxfversion, len(a.errors))\n"
                                                  "print(len(list(d.modelspace())))\n"
                                                  "print('|'.join(e.dxf.text for e in d.modelspace() "
                                                  "if e.dxftype() == 'TEXT'))"),
             folder + files[0]});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(out.size(), 3) << p.readAllStandardError().toStdString();
    EXPECT_EQ(out[0], QStringLiteral("AC1014 0"));
    EXPECT_GT(out[1].toInt(), 0);
    // The cover's texts: the project's reference among them.
    EXPECT_TRUE(out[2].contains(QLatin1String("EX-001"))) << out[2].toStdString();
    ASSERT_EQ(journal(child).size(), 1u);
    const TExchangeHistory e = journal(child).front();
    EXPECT_EQ(e.IOType, TIOType::ioExportGraphic);
    EXPECT_EQ(e.IOStatus, 1);
    EXPECT_EQ(e.IONum, 1);
    EXPECT_EQ(e.IONomFichier.text(), folder + QStringLiteral("EX_... (.dxf)"));
    EXPECT_FALSE(bool(e.IOPartiel));
}

// An export only reads the project: "Graphique..." to one DXF drawing, as
// its print, leaves it unmodified (closing it asks nothing) though its
// journal holds the export.
TEST_F(GraphExport, TheDxfExportLeavesTheProjectUnmodified)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.SetAffModified(false);
    ASSERT_FALSE(child.IsModified());
    const QString folder = answerOneDxf(w);
    w.ActImpExpGraphExecute(&child);
    ASSERT_EQ(QDir(folder).entryList({QStringLiteral("EX_*.dxf")}, QDir::Files).size(), 1);
    ASSERT_EQ(journal(child).size(), 1u);
    EXPECT_FALSE(child.AffModified());
    EXPECT_FALSE(child.IsModified()) << "closing would ask about changes nobody made";
}

TEST_F(GraphExport, MetafilesOfBothFormatsReopenWithTheSameTexts)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    QStringList texts[2];
    for (int format : {0, 1}) {
        const QString folder = projects + (format == 0 ? QStringLiteral("wmf/") : QStringLiteral("emf/"));
        answer(w, [&](TExportGraphModel& m) {
            m.Folder = folder;
            m.FormatIndex = format;
        });
        w.ActImpExpGraphExecute(&child);
        const QStringList files =
            QDir(folder).entryList({format == 0 ? QStringLiteral("*.wmf") : QStringLiteral("*.emf")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << format;
        platform::TMetafile mf;
        ASSERT_TRUE(mf.LoadFromFile(folder + files[0]));
        texts[format] = mf.Texts();
    }
    EXPECT_FALSE(texts[1].isEmpty());
    EXPECT_EQ(texts[0], texts[1]);
    ASSERT_EQ(journal(child).size(), 2u);
    EXPECT_EQ(journal(child)[0].IOStatus, 1);
    EXPECT_EQ(journal(child)[1].IOStatus, 1);
    EXPECT_EQ(journal(child)[1].IONum, 2);
}

TEST_F(GraphExport, AFolderThatCannotBeMadeExportsNothingAndJournalsNothing)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    QFile blocker(projects + QStringLiteral("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    answer(w, [&](TExportGraphModel& m) {
        m.Folder = projects + QStringLiteral("plain-file/sub");
        m.FormatIndex = 2;
    });
    w.ActImpExpGraphExecute(&child);
    EXPECT_TRUE(shownText(QStringLiteral("Impossible de créer le dossier")));
    EXPECT_TRUE(journal(child).empty());
}

TEST_F(GraphExport, ThePrintSettingsComeBackAndTheNextExportStartsFromTheLastChoice)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.ListDistToPrint = QStringList{QStringLiteral("TGBT")};
    child.FParamImp.PageGarde = true;
    w.RunExportGraphDialog = [&](TExportGraphFrm& d) {
        d.Model.Toutes = false;
        d.Model.ClickDistribution(2, true);
        d.Model.PageGarde = false;
        d.Model.Folder = projects + QStringLiteral("wmf/");
        return d.Model.Ok(nullptr) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    w.ActImpExpGraphExecute(&child);
    EXPECT_EQ(child.ListDistToPrint, QStringList{QStringLiteral("TGBT")});
    EXPECT_TRUE(bool(child.FParamImp.PageGarde));
    QStringList checked;
    w.RunExportGraphDialog = [&](TExportGraphFrm& d) {
        for (const TExportDistNode& n : d.Model.Distributions)
            if (n.Checked)
                checked << n.Text;
        return int(QDialog::Rejected);
    };
    w.ActImpExpGraphExecute(&child);
    EXPECT_EQ(checked, QStringList{QStringLiteral("TD1")});
    EXPECT_EQ(journal(child).size(), 1u);
}

TEST_F(GraphExport, AnExportThatCannotWriteItsFileIsJournaledAsFailed)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    // The prefix names a folder that does not exist: no drawing can be written.
    answer(w, [&](TExportGraphModel& m) {
        m.Folder = projects + QStringLiteral("dxf/");
        m.Prefix = QStringLiteral("absent/EX_");
        m.FormatIndex = 2;
    });
    w.ActImpExpGraphExecute(&child);
    ASSERT_EQ(journal(child).size(), 1u);
    EXPECT_EQ(journal(child).front().IOStatus, 8);
    EXPECT_FALSE(dialogs.isEmpty());
}

TEST_F(GraphExport, TheHistoryButtonListsTheExportsOfTheJournal)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    answer(w, [&](TExportGraphModel& m) {
        m.Folder = projects + QStringLiteral("h/");
        m.Prefix = QStringLiteral("H_");
    });
    w.ActImpExpGraphExecute(&child);
    int count = -1;
    w.RunExportGraphDialog = [&](TExportGraphFrm& d) {
        count = d.HistoryCount ? d.HistoryCount() : -1;
        if (d.ShowHistory)
            d.ShowHistory();
        return int(QDialog::Rejected);
    };
    w.ActImpExpGraphExecute(&child);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(shownText(projects + QStringLiteral("h/H_... (.wmf)")));
    EXPECT_TRUE(shownText(QStringLiteral("exportée")));
}

// An export's time is shown as the clock read it, in a zone whose offset
// differs from the one it had in 1899 (Paris in summer time).
TEST_F(GraphExport, TheHistoryShowsEachExportAtTheTimeItWasMade)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Paris");
    tzset();
    shown();
    TMDIChild& child = opened();
    TExchangeHistory e{};
    e.IOType = TIOType::ioExportGraphic;
    e.IOStatus = 1;
    e.IONomFichier.setText(QStringLiteral("H_TGBT.dxf"));
    e.IODate = platform::EncodeDate(2026, 7, 1) + platform::EncodeTime(10, 0, 0, 0);
    TGestionExchangeHistory::Of(&child).AddEntry(e);
    const QString text = TMainFerlan5::GraphExportHistoryText(child);
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    EXPECT_TRUE(text.contains(QStringLiteral("01/07/2026 10:00  H_TGBT.dxf  exportée"))) << text.toStdString();
}

// However the dialog is left (files written, cancelled, a folder that cannot
// be made, a file that cannot be written), the status line no longer shows
// the text a print run left on it, nor a bar.
TEST_F(GraphExport, TheStatusLineLeavesTheRunsTextHoweverTheExportEnds)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    QFile blocker(projects + QStringLiteral("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Ending {
        const char* name;
        bool accepted;
        QString folder;
        QString prefix;
        int format;
    };
    const Ending endings[] = {
        {"written", true, projects + QStringLiteral("dxf/"), QStringLiteral("EX_"), 2},
        {"cancelled", false, projects + QStringLiteral("dxf/"), QStringLiteral("EX_"), 2},
        {"folder not made", true, projects + QStringLiteral("plain-file/sub"), QStringLiteral("EX_"), 2},
        {"file not written", true, projects + QStringLiteral("dxf/"), QStringLiteral("absent/EX_"), 0},
    };
    const QString preparing = QStringLiteral("Prépare impression");
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        w.Progress(&child, 0, preparing, 0, 0);
        // A text that follows another closely is shown a little later.
        platform::test_support::EventsUntil([&] { return w.StatusText() == preparing; });
        ASSERT_EQ(w.StatusText(), preparing);
        w.RunExportGraphDialog = [&e](TExportGraphFrm& d) {
            d.Model.Folder = e.folder;
            d.Model.Prefix = e.prefix;
            d.Model.FormatIndex = e.format;
            return e.accepted && d.Model.Ok(nullptr) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        w.ActImpExpGraphExecute(&child);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.StatusText(), QString());
        EXPECT_FALSE(w.ProgressBar()->isVisible());
    }
    // Two runs were journaled: one written, one failed.
    ASSERT_EQ(journal(child).size(), 2u);
    EXPECT_EQ(journal(child)[0].IOStatus, 1);
    EXPECT_EQ(journal(child)[1].IOStatus, 8);
}

// Every DXF version of the export's formats is the version written: the
// cover page exported in each reads back with that version's code.
TEST_F(GraphExport, EachDxfFormatOfTheDialogWritesItsVersion)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QStringList formats = TExportGraphModel::FormatNames();
    ASSERT_GE(formats.size(), 12);
    // The release each format names, in the codes of the version table.
    const QMap<QString, QString> codes{{"R14", "AC1014"},  {"R13", "AC1012"},  {"R12", "AC1009"},
                                       {"R11", "AC1009"},  {"R10", "AC1006"},  {"R9", "AC1004"},
                                       {"2.6", "AC1003"},  {"2000", "AC1015"}, {"2004", "AC1018"},
                                       {"2007", "AC1021"}};
    QStringList args;
    for (int index = 2; index < formats.size(); ++index) {
        const QString release = formats[index].section(QLatin1Char(' '), 1, 1);
        ASSERT_TRUE(codes.contains(release)) << formats[index].toStdString();
        const QString folder = projects + QStringLiteral("v%1/").arg(index);
        answer(w, [&](TExportGraphModel& m) {
            m.Folder = folder;
            m.FormatIndex = index;
            m.ChooseSelectedPages();
            m.SetPagesText(QStringLiteral("1"));
        });
        w.ActImpExpGraphExecute(&child);
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.dxf")}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << formats[index].toStdString();
        args << folder + files[0] << codes[release];
    }
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral("-c"), QStringLiteral("import sys, ezdxf\nargs = sys.argv[1:]\n"
                                                             "for path, code in zip(args[0::2], args[1::2]):\n"
                                                             "    d = ezdxf.readfile(path)\n"
                                                             "    print(code, d.loaded_dxfversion)\n")} +
                args);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), args.size() / 2) << p.readAllStandardError().toStdString();
    for (const QString& l : lines)
        EXPECT_EQ(l.section(QLatin1Char(' '), 0, 0), l.section(QLatin1Char(' '), 1, 1)) << l.toStdString();
}

// Every folio of the dossier exported to DXF: in millimetres, its header's
// extents holding all it draws, no "." in place of an empty field, and the
// project's identifier an invisible attribute.
TEST_F(GraphExport, EachFolioDrawingStatesItsUnitsAndItsRealExtents)
{
    // The program's databases and modules, as it starts: the attributes take
    // the fields' labels as their prompts.
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
    for (const char* file : {"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups"}) {
        QFile::remove(install + QLatin1String(file));
        ASSERT_TRUE(QFile::copy(stage + QLatin1String(file), install + QLatin1String(file))) << file;
    }
    CreateProgramModules();
    struct TFree {
        std::unique_ptr<TMainFerlan5>& w;
        ~TFree()
        {
            w.reset();
            FreeProgramModules();
        }
    } freed{window};
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QString folder = projects + QStringLiteral("folios/");
    answer(w, [&](TExportGraphModel& m) {
        m.Folder = folder;
        m.FormatIndex = 2;
        m.DxfFiles = dxfParFolio;
    });
    w.ActImpExpGraphExecute(&child);
    QStringList files;
    for (const QString& f : QDir(folder).entryList({QStringLiteral("*.dxf")}, QDir::Files))
        files << folder + f;
    ASSERT_GE(files.size(), 10);
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral(
                            "import sys, ezdxf\nfrom ezdxf import bbox\n"
                            "for path in sys.argv[1:]:\n"
                            "    d = ezdxf.readfile(path)\n"
                            "    lo, hi = d.header.get('$EXTMIN'), d.header.get('$EXTMAX')\n"
                            "    msp = d.modelspace()\n"
                            "    out = []\n"
                            "    for e in msp:\n"
                            "        b = bbox.extents([e])\n"
                            "        if b.has_data and (b.extmin.x < lo[0] - 0.01 or b.extmin.y < lo[1] - 0.01 or"
                            " b.extmax.x > hi[0] + 0.01 or b.extmax.y > hi[1] + 0.01):\n"
                            "            out.append(e.dxftype() + ' outside')\n"
                            "    texts = [e.dxf.text for e in msp if e.dxftype() == 'TEXT']\n"
                            "    for i in msp.query('INSERT'):\n"
                            "        for a in i.attribs:\n"
                            "            texts.append(a.dxf.text)\n"
                            "            if a.dxf.tag == 'GUID' and not a.is_invisible:\n"
                            "                out.append('visible GUID')\n"
                            "    if '.' in texts:\n"
                            "        out.append('a point')\n"
                            "    print(d.header.get('$INSUNITS'), ';'.join(out) or 'ok')\n")} +
                files);
    ASSERT_TRUE(p.waitForFinished(300000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), files.size()) << p.readAllStandardError().toStdString();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QStringLiteral("4 ok")) << files[i].toStdString();
}

// The pages of the sample's dossier drawn for a DXF export write the same
// texts at the same places as when they are drawn for print: the export
// only adds its instructions, keeps empty fields as blanks and writes the
// values of the folio's hidden attributes (the identifiers) off the page.
TEST_F(GraphExport, EachPageDrawnForTheDxfExportWritesThePrintedTextsAtTheirPlaces)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const auto record = [&](const QString& folder, bool dxf) {
        answer(w, [&](TExportGraphModel& m) {
            m.Folder = folder;
            m.FormatIndex = 1;
        });
        const bool kept = DxfExportFlag;
        DxfExportFlag = dxf;
        w.ActImpExpGraphExecute(&child);
        DxfExportFlag = kept;
        return QDir(folder).entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name);
    };
    const QString printed = projects + QStringLiteral("print/"), exported = projects + QStringLiteral("dxf/");
    const QStringList pages = record(printed, false);
    ASSERT_GE(pages.size(), 10);
    ASSERT_EQ(record(exported, true), pages);
    const auto texts = [](const QString& file) {
        platform::TMetafile mf;
        EXPECT_TRUE(mf.LoadFromFile(file)) << file.toStdString();
        QStringList out;
        for (const platform::TMetaRecord& r : mf.Records())
            if (r.Type == platform::emr::EXTTEXTOUTW && !r.Text.trimmed().isEmpty() &&
                !(r.P1.x() < 0 && r.P1.y() < 0))
                out << QStringLiteral("%1 @ %2,%3").arg(r.Text).arg(r.P1.x()).arg(r.P1.y());
        out.sort();
        return out;
    };
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QStringList a = texts(printed + page), b = texts(exported + page);
        EXPECT_FALSE(a.isEmpty());
        QStringList onlyPrinted, onlyExported;
        for (const QString& t : a)
            if (!b.contains(t))
                onlyPrinted << t;
        for (const QString& t : b)
            if (!a.contains(t))
                onlyExported << t;
        EXPECT_TRUE(onlyPrinted.isEmpty() && onlyExported.isEmpty())
            << "printed only: " << onlyPrinted.join(" | ").toStdString()
            << "\nexported only: " << onlyExported.join(" | ").toStdString();
    }
}

namespace {

// The group codes of a DXF file, in pairs.
QList<QPair<int, QString>> dxfPairs(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    QList<QPair<int, QString>> pairs;
    for (int i = 0; i + 1 < lines.size(); i += 2)
        pairs.append({lines[i].trimmed().toInt(), lines[i + 1].trimmed()});
    return pairs;
}

} // namespace

// The cover page's header extents are those of what it draws: inside the
// sheet (A4 portrait, y down from 0 at its top), and holding every line end,
// vertex and text point of the drawing.
TEST_F(GraphExport, TheCoverPagesExtentsAreThoseOfWhatItDraws)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QString folder = projects + QStringLiteral("cover/");
    answer(w, [&](TExportGraphModel& m) {
        m.Folder = folder;
        m.FormatIndex = 2;
        m.ChooseSelectedPages();
        m.SetPagesText(QStringLiteral("1"));
    });
    w.ActImpExpGraphExecute(&child);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.dxf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QList<QPair<int, QString>> pairs = dxfPairs(folder + files[0]);
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int i = 0; i + 2 < pairs.size(); ++i)
        for (auto [name, target] : {std::pair{"$EXTMIN", lo}, std::pair{"$EXTMAX", hi}})
            if (pairs[i].first == 9 && pairs[i].second == QLatin1String(name)) {
                target[0] = pairs[i + 1].second.toDouble();
                target[1] = pairs[i + 2].second.toDouble();
            }
    // The sheet, 210 × 297 mm, and a few millimetres for the letters' boxes.
    EXPECT_GE(lo[0], -5.0);
    EXPECT_GE(lo[1], -302.0);
    EXPECT_LE(hi[0], 215.0);
    EXPECT_LE(hi[1], 5.0);
    // Every point the entities are placed by lies inside the extents.
    bool inEntities = false;
    QString type;
    int points = 0;
    for (int i = 0; i + 1 < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        if (code == 2 && value == QLatin1String("ENTITIES"))
            inEntities = true;
        else if (code == 0 && value == QLatin1String("ENDSEC"))
            inEntities = false;
        if (!inEntities)
            continue;
        if (code == 0)
            type = value;
        if ((code == 10 || code == 11) && pairs[i + 1].first == code + 10 &&
            (type == QLatin1String("LINE") || type == QLatin1String("VERTEX") || type == QLatin1String("TEXT"))) {
            const double x = value.toDouble(), y = pairs[i + 1].second.toDouble();
            EXPECT_TRUE(x >= lo[0] - 0.01 && x <= hi[0] + 0.01 && y >= lo[1] - 0.01 && y <= hi[1] + 0.01)
                << type.toStdString() << " at " << x << ", " << y;
            ++points;
        }
    }
    EXPECT_GT(points, 20);
}

