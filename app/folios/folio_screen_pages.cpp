/*
 * Works out how many folios a screen-page template needs for a project's circuits or supplies, and
 * fills the datasets its field codes read before a page is drawn. Loading the template sets the
 * FolioAvec flags and SourceOnly, and GetPageCount then builds TabRFolio, ListeCircuits and the
 * page names in Documents. For circuit folios, Deb and Fin are inclusive positions in
 * ListeCircuits, not circuit numbers. GetFolios and DoBeforePage read these lists back, so
 * counting has to come first. The option datasets stay filled between this printer's pages under a
 * page hold.
 */
#include "folios/folio_screen_pages.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "editing/sheet_services.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_printer_shared.h"
#include "helpers/rec_array.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/record_datasets_io.h"
#include "records/tt_rec.h"
#include "services/folders.h"
#include "platform/dataset/field.h"

#include <QGuiApplication>
#include <memory>

namespace fer {

namespace {

QString pageName(const QString& title, const QString& what, int page)
{
    return title + QLatin1Char(' ') + what + QStringLiteral(" (") + QStringLiteral("Page %1").arg(page) +
           QLatin1Char(')');
}

// Record types 26 and 28 carry their data in the Tab part and type 27 in the Kan part. Another
// type, or a null dataset, adds nothing.
void appendDistribution(TJvKprFerDataset* tabs, TJvKprFerDataset* kans, const TTRec& rec)
{
    const int type = rec.recordType();
    if ((type == 26 || type == 28) && tabs)
        tabs->SetRec(-1, &rec.Tab, sizeof rec.Tab);
    else if (type == 27 && kans)
        kans->SetRec(-1, &rec.Kan, sizeof rec.Kan);
}

} // namespace

TPrintEcran::TPrintEcran(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    // 1.2.
    ResizeNecessitePageCount = false;
    // The handlers capture this object. A derived printer that assigns its own OnBeforePage and
    // OnAfterPage replaces both, and DoBeforePage and DoAfterPage then no longer run for its
    // pages.
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { DoBeforePage(page); };
    OnAfterPage = [this](TCustomPrinterOut*, int) { DoAfterPage(); };
    // 11. The template's alert pictures. The canvas keeps the template's
    // units, so the element's rectangle is left as the template gives it.
    OnFolioGetImage = [](QObject*, QString& image, TCanvas*, TPageRect&, bool&) { AlertPicture(image); };
    // 1.3. The supplies the template shows.
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    // The backup flags need a backup supply in the project as well as the template's request: with
    // TypeSource "NS" and no backup, only the normal flags are set.
    const bool backup = child && child->SecoursExiste();
    if (!TypeSource.isEmpty()) {
        if (FolioAvecSource) {
            FolioAvecSourceN = TypeSource == QLatin1String("N") || TypeSource == QLatin1String("NS");
            FolioAvecSourceS = backup && (TypeSource == QLatin1String("S") || TypeSource == QLatin1String("NS"));
        }
        if (FolioAvecConfHT) {
            FolioAvecConfHTN = TypeSource == QLatin1String("N") || TypeSource == QLatin1String("NS");
            FolioAvecConfHTS = backup && (TypeSource == QLatin1String("S") || TypeSource == QLatin1String("NS"));
        }
    }
}

// The flags were set when the template was loaded, so the project is asked again here whether it
// still has a backup supply.
bool TPrintEcran::showsBackup() const
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    return (FolioAvecSourceS || FolioAvecConfHTS) && child && child->SecoursExiste();
}

void TPrintEcran::DoFolioLoaded()
{
    // 2.1.
    TFerPrinterOutFolio::DoFolioLoaded();
    // 2.2. 2.3. The record kinds the template's texts name.
    QVector<std::pair<QString, bool>> codes;
    // Codes are matched by containment and one text marks one code, so "@GENN" and "@GENS" must
    // precede "@GEN", and "@SHTN" and "@SHTS" must precede "@SHT". Otherwise a text with "@GENN"
    // would mark "@GEN" first. The positions 0 to 8 are used as indexes below, so a change of
    // order must be repeated there.
    for (const char* c : {"@CI", "@TAB", "@KAN", "@GENN", "@GENS", "@SHTN", "@SHTS", "@GEN", "@SHT"})
        codes.append({QString::fromLatin1(c), false});
    if (Folio() && FolioExists())
        EnumFolioTexts(Folio()->Metafile(), codes);
    const auto marked = [&](int i) { return codes[i].second; };
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    const bool backup = child && child->SecoursExiste();
    // These three flags also decide SourceOnly below: a template that names no circuit, board or
    // trunking code is printed as a supply folio.
    FolioAvecCircuits = marked(0);
    FolioAvecTableau = marked(1);
    FolioAvecCanalisation = marked(2);
    FolioAvecSourceN = marked(3);
    FolioAvecSourceS = marked(4) && backup;
    // The general flag is also raised by plain "@GEN", which does not say which supply is meant,
    // and by "@GENS" in a project without a backup.
    FolioAvecSource = marked(3) || marked(4) || marked(7);
    FolioAvecConfHTN = marked(5);
    FolioAvecConfHTS = marked(6) && backup;
    FolioAvecConfHT = marked(5) || marked(6) || marked(8);
    // 2.4.
    SourceOnly = SourceOnly || !(FolioAvecCircuits || FolioAvecTableau || FolioAvecCanalisation);
}

QString TPrintEcran::RangeText(const QString& title, const QString& distribution, const QString& first,
                               const QString& last)
{
    // A blank between the distribution and its circuits: a "|" would be read
    // as the drawing directive of a field text, and is never printed.
    QString r = distribution + QLatin1Char(' ') + first;
    // A folio of one circuit shows a single reference: "C3" and "C3" give "TD1 C3", while "C3" and
    // "C4" give "TD1 C3..C4".
    if (!last.isEmpty() && last != first)
        r += QStringLiteral("..") + last;
    // The 1 counts the blank the caller puts after the title. "TD1 C3..C4" has 10 characters, so a
    // title of 60 gives 71 and keeps the range, while one of 65 gives 76 and leaves "TD1" alone.
    if (title.size() + 1 + r.size() > 75)
        r = distribution;
    return r;
}

// Takes a position in ListeCircuits, as held in Deb and Fin, and returns an empty text when the
// position is out of range or the circuit has no entry.
QString TPrintEcran::circuitReference(int column) const
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child || column < 0 || column >= ListeCircuits.size())
        return QString();
    const int n = ListeCircuits[column];
    // One number space covers two lists: numbers above kMaxCirNumber belong to the associated
    // circuits and are shifted down by kAssocCirBase to index their own list.
    const TIdx* idx = n > kMaxCirNumber ? child->CircuitsAsso().GetIdx(n - kAssocCirBase) : child->Circuits().GetIdx(n);
    return idx ? idx->Repere.text() : QString();
}

// The image name is both input and output. It is overwritten only on success, so each return of
// false leaves the template's name as it was.
bool TPrintEcran::AlertPicture(QString& image)
{
    TChampsDef def;
    if (!ExpandChamp(image.trimmed(), def) || !def.Table)
        return false;
    platform::TField* field = ChpNumToField(def.ChpNum, *def.Table);
    if (!field)
        return false;
    bool red = false;
    // A value that cannot be read as an integer must not stop the page, so it counts as not red
    // and gives the orange picture.
    try {
        red = field->AsInteger() == 1;
    } catch (const std::exception&) {
        red = false;
    }
    QString folder = Folders().RepFolios();
    // An empty folder gets no slash, which would turn the bare file name into a path from the
    // root.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    image = folder + (red ? QStringLiteral("Alerte Rouge.bmp") : QStringLiteral("Alerte Orange.bmp"));
    return true;
}

// Rebuilds the page lists from nothing. During a resize the earlier count is kept unless
// ResizeNecessitePageCount asks for a new one, because the number of records on a folio does not
// come from the rectangle.
void TPrintEcran::GetPageCount()
{
    // 3.1.
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on each way out, including the early return for a single
    // circuit and an exception while counting.
    struct TCursor {
        ~TCursor() { QGuiApplication::restoreOverrideCursor(); }
    } cursor;
    // 3.3.
    PageCount = 0;
    Documents.clear();
    TabRFolio.Clear();
    ListeCircuits.clear();
    // 3.4. One given circuit.
    if (FPrintEcran) {
        // This case adds nothing to TabRFolio or ListeCircuits, which is why GetFolios and
        // DoBeforePage test FPrintEcran before they use those lists.
        PageCount = 1;
        Documents << pageName(Title, FRecCirForPrint.DataSais.TabAmont.text(), 1);
        return;
    }
    // 3.6.
    TStateScope state(*this, psCalcPage);
    // The order sets the priority: supplies, then a user's selection, then the distributions. A
    // selection in force returns true even if none of its circuits can be placed, so it does not
    // fall through to the whole project.
    if (SourceOnly)
        countSupplyFolio();
    else if (!countSelectionFolios())
        countCircuitFolios();
    // 3.7.
    PageCount = TabRFolio.Count();
    ComputePageRange();
}

// Goes through the distributions in order and gathers each one's circuits by their upstream
// reference, ignoring case. Folios are never shared between distributions, since the place counter
// restarts for each.
void TPrintEcran::countCircuitFolios()
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child)
        return;
    // 5.2. The distributions of the document.
    QStringList all = child->ListDistToPrint;
    // An empty print list stands for the whole project: the boards first, then the trunkings. Both
    // lists are numbered from 1.
    if (all.isEmpty()) {
        for (int i = 1; i <= child->Tableaux().Count(); ++i)
            all << child->Tableaux().GetIdx(i)->Repere.text();
        for (int i = 1; i <= child->KanaPrefs().Count(); ++i)
            all << child->KanaPrefs().GetIdx(i)->Repere.text();
    }
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    if (dossier && dossier->FNumDistribution >= 0) {
        // value() gives an empty name for a number beyond the list instead of failing.
        all = QStringList{all.value(dossier->FNumDistribution)};
        LocParamImp.bDistri_Toutes = false;
    }
    TListCircuits& circuits = child->Circuits();
    const int perPage = FNbCirPerPage;
    for (int d = 0; d < all.size(); ++d) {
        const QString& distribution = all[d];
        // The size test also keeps the divisor above zero. With five distributions, the second (d
        // = 1) reports 100 * 1 / 4 = 25.
        if (!LocParamImp.DossierParTableau && all.size() > 1)
            ProgressionHorsEtat(Title, int(std::lround(100.0 * d / (all.size() - 1))));
        // 5.4. The distribution's circuits, a folio every `perPage`.
        QVector<int> members;
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* idx = circuits.GetIdx(i);
            if (idx && idx->Cir.TabAmont.equals(distribution, Qt::CaseInsensitive))
                members << i;
        }
        // k is the place on the current folio and counts printed circuits only. With perPage 3 and
        // five printed circuits it runs 1, 2, 3, 1, 2, which opens two folios; the calls for the
        // third and fifth close them.
        int k = 0;
        for (int j = 0; j < members.size(); ++j) {
            const int n = members[j];
            if (!IsCircuitPrinted(n))
                continue;
            ++k;
            placeCircuit(n, distribution, k, k == perPage || j == members.size() - 1);
            if (k == perPage)
                k = 0;
        }
    }
}

// The selection belongs to the run two levels up, the parent of this printer's dossier. False
// means that nothing was counted and the caller must count the distributions instead.
bool TPrintEcran::countSelectionFolios()
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    auto* run = dossier ? qobject_cast<TFerCompositePrinterOutExt*>(dossier->parent()) : nullptr;
    if (!child || !run || !run->FPrintSelection || !run->FSelection || run->FSelection->Count() == 0)
        return false;
    // 4.2. The selected records in their order; each board starts a folio.
    const TCirArray& selection = *run->FSelection;
    QString distribution;
    int k = 0;
    for (int r = 0; r < selection.Count(); ++r) {
        const TRecCir rec = selection.Items(r).Cir;
        const QString board = rec.DataSais.TabAmont.text();
        // A board is compared with the preceding record's only. The selection TD1, TD1, TD2, TD1
        // therefore makes three folios when a folio holds two or more circuits, as TD1 is not
        // regrouped.
        if (r == 0 || board.compare(distribution, Qt::CaseInsensitive) != 0) {
            distribution = board;
            k = 0;
        }
        // The selected record is matched to the project's list by its reference, because
        // ListeCircuits holds numbers. A reference that is not found is skipped and takes no
        // place.
        const int n = child->Circuits().NoItem(rec.DataSais.RepCir.text());
        if (n <= 0 || !IsCircuitPrinted(n))
            continue;
        ++k;
        placeCircuit(n, distribution, k, k == FNbCirPerPage || r == selection.Count() - 1);
        if (k == FNbCirPerPage)
            k = 0;
    }
    return true;
}

// Calls must come in page order, and the first one for a folio must pass k = 1: later ones extend
// the last TabRFolio entry and assume it exists. Closing rewrites the last page name, so it has to
// happen before another folio is opened.
void TPrintEcran::placeCircuit(int n, const QString& distribution, int k, bool close)
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (k == 1) {
        // 6. A new folio.
        TRFolio& f = TabRFolio.Add();
        f.Title = Title;
        // Deb is the position the circuit will take once appended, and Fin starts one below it.
        // With four circuits already placed, Deb is 4 and Fin 3; two more circuits bring Fin to 5.
        f.Deb = int(ListeCircuits.size());
        f.Fin = f.Deb - 1;
        f.Distrib = distribution;
        Documents << pageName(Title, distribution, TabRFolio.Count());
    }
    TRFolio& f = TabRFolio[TabRFolio.Count() - 1];
    ListeCircuits << n;
    // Associated circuits lie above kMaxCirNumber and are not in this list, so they pass no
    // revision index to the folio.
    if (child && n >= 1 && n <= kMaxCirNumber)
        if (const TIdx* idx = child->Circuits().GetIdx(n))
            AffecterIndice(f, idx->Cir.Indice.text().left(5));
    ++f.Fin;
    // 7. The page name with the folio's circuit range.
    if (close)
        Documents.last() = Title + QLatin1Char(' ') +
                           RangeText(Title, distribution, circuitReference(f.Deb), circuitReference(f.Fin)) +
                           QStringLiteral(" (") + QStringLiteral("Page %1").arg(TabRFolio.Count()) + QLatin1Char(')');
}

// Here the folio's places are supplies, not circuits. ListeCircuits stays empty, so Deb is 0 and
// Fin merely counts the supplies placed.
void TPrintEcran::countSupplyFolio()
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    // Without a normal supply, or when its main board is not among the project's boards, no folio
    // is made and the page count is 0.
    if (!child || !child->SourceNormale() || child->Tableaux().IndexOf(child->RepereTGBTN()) <= 0)
        return;
    const bool normal = showsNormal(), backup = showsBackup();
    // A template showing both supplies gives 2, one showing a single supply gives 1. A template
    // without source or SHT codes still gets one item.
    const int items = (FolioAvecSource || FolioAvecConfHT) ? int(backup) + int(normal) : 1;
    int k = 0;
    for (int j = 1; j <= items; ++j) {
        if (!IsCircuitPrinted(1))
            continue;
        // With two or more places on a folio both supplies share it. With one place, k is reset
        // after each item and two supplies make two folios.
        if (++k == 1) {
            TRFolio& f = TabRFolio.Add();
            f.Title = Title;
            f.Deb = int(ListeCircuits.size());
            f.Fin = f.Deb - 1;
            QString t;
            if (FolioAvecSource || FolioAvecConfHT) {
                if (normal)
                    t = child->SourceNormale()->FData.Repere.text();
                if (backup && child->SourceSecours())
                    t = items > 1 ? t + QLatin1Char('/') + child->SourceSecours()->FData.Repere.text()
                                  : child->SourceSecours()->FData.Repere.text();
            }
            f.Distrib = t;
            Documents << pageName(Title, t, TabRFolio.Count());
        }
        TRFolio& f = TabRFolio[TabRFolio.Count() - 1];
        // A supply folio takes the project's general index, cut to five characters, as there is no
        // circuit to take one from. The date is stored only when IndexDate finds it.
        f.Indice = child->FInfos.IndiceG.text().left(5);
        double date = 0;
        if (!f.Indice.isEmpty() && IndexDate(f.Indice, date))
            f.DateIndice = date;
        ++f.Fin;
        if (FNbCirPerPage == 1)
            k = 0;
    }
}

// index is the caller's running position in the list. It moves on for each page, even one that has
// no line in the list, so that it ends just past this printer's pages.
void TPrintEcran::GetFolios(QVector<TLFolio>& list, int& index)
{
    if (FPrintEcran || SourceOnly) {
        TFerPrinterOutFolio::GetFolios(list, index);
        return;
    }
    const TProjectDocument* doc = DocAff();
    const QString general = doc ? doc->FInfos.IndiceG.text() : QString();
    for (int p = 1; p <= PageCount; ++p, ++index) {
        if (index < 0 || index >= list.size())
            continue;
        TLFolio& line = list[index];
        // Used for a folio without an index of its own: the general index with its date or, when
        // that index is empty or has no known date, the document's date.
        const auto fallback = [&] {
            line.Indice = general;
            double date = 0;
            line.DateIndice = !general.isEmpty() && IndexDate(general, date) ? date : LocParamImp.DateDoc;
        };
        if (p > TabRFolio.Count()) {
            line.Title = Title;
            fallback();
            continue;
        }
        const TRFolio f = TabRFolio.GetItems(p - 1);
        QString r;
        if (f.Deb >= 0 && f.Deb < ListeCircuits.size()) {
            r = circuitReference(f.Deb);
            if (f.Fin != f.Deb)
                r += QStringLiteral("..") + circuitReference(f.Fin);
        }
        // The three-argument form of arg() replaces all markers in one pass, so a "%" sequence
        // inside a title or reference is not expanded again. The 75-character limit applies to the
        // whole line here, and beyond it the title stands alone.
        line.Title = QStringLiteral("%1 %2|%3").arg(f.Title, f.Distrib, r);
        if (line.Title.size() > 75)
            line.Title = f.Title;
        line.Indice = f.Indice;
        if (!f.Indice.isEmpty())
            line.DateIndice = f.DateIndice;
        else
            fallback();
    }
}

// The hold's callback captures this object, so it has to be released while the members it resets
// still exist.
TPrintEcran::~TPrintEcran()
{
    if (m_kept.held)
        ReleasePageHold();
}

// Refilling is skipped only if the hold is in force, the dataset is open with exactly one record,
// and the bytes equal those written last. A difference in a single byte, even padding, just causes
// a refill.
void TPrintEcran::fillOptions(const char* signature, const void* record, std::size_t size, QByteArray& kept)
{
    TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature));
    if (!t)
        return;
    // The bytes are copied because the record belongs to the project and may be edited between two
    // pages.
    const QByteArray now(static_cast<const char*>(record), qsizetype(size));
    if (m_kept.held && t->Active() && t->RecordCount() == 1 && kept == now)
        return;
    t->Close();
    t->Open();
    t->SetRec(-1, record, size);
    kept = now;
}

// Runs before each page. Datasets are reopened before the tests that may end the preparation, so a
// page with nothing to show prints empty fields and not the previous page's records.
void TPrintEcran::DoBeforePage(int page)
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child) {
        ReleasePageHold();
        return;
    }
    // 9.1. The options, as the page before left them when they are the same
    // (closed, as after every page, before another printer's page).
    fillOptions("PAR", &child->FOptCalc, sizeof child->FOptCalc, m_kept.calc);
    fillOptions("PRE", &child->FOptGen, sizeof child->FOptGen, m_kept.pref);
    if (!m_kept.held) {
        // Registered once per hold, not once per page. When the hold ends, the callback clears
        // m_kept as well as closing the datasets, which forces the next page of this printer to
        // fill them again.
        HoldBetweenPages([this] {
            m_kept = TKeptOptions{};
            CloseDataset("PAR");
            CloseDataset("PRE");
        });
        m_kept.held = true;
    }
    // 9.2.
    InitCartouche(page);
    auto rec = std::make_unique<TTRec>();
    // 9.4. One given circuit.
    if (FPrintEcran) {
        TJvKprFerDataset* cirs = ReopenDataset("CI");
        TJvKprFerDataset* conf = ReopenDataset("CONF");
        if (cirs)
            SetCirRec(*cirs, -1, FRecCirForPrint);
        if (conf)
            SetCirConfRec(*conf, -1, FRecCirForPrint);
        return;
    }
    // 9.3. The supplies.
    if (SourceOnly) {
        TJvKprFerDataset* tabs = ReopenDataset("TAB");
        TJvKprFerDataset* taba = ReopenDataset("TABA");
        TJvKprFerDataset* gen = ReopenDataset("GEN");
        TJvKprFerDataset* sht = ReopenDataset("SHT");
        const TSourceData* n = child->SourceNormale();
        if (!n)
            return;
        // The normal supply is written first and the backup second, so in GEN and SHT the record's
        // position tells them apart.
        if (gen)
            gen->SetRec(-1, &n->FData, sizeof n->FData);
        if (FolioAvecConfHT && sht)
            sht->SetRec(-1, &n->FRecSelectiviteHT, sizeof n->FRecSelectiviteHT);
        *rec = TTRec{};
        child->LitTabKan(child->RepereTGBTN(), *rec);
        if (child->SecoursExiste())
            if (const TSourceData* s = child->SourceSecours()) {
                if (gen)
                    gen->SetRec(-1, &s->FData, sizeof s->FData);
                if (FolioAvecConfHT && sht)
                    sht->SetRec(-1, &s->FRecSelectiviteHT, sizeof s->FRecSelectiviteHT);
                auto other = std::make_unique<TTRec>();
                // When both supplies name the same board, the record already read is copied. The
                // copy has to be taken before CalcTabKanRec runs on rec below, so that each record
                // is calculated once.
                if (child->RepereTGBTS().compare(child->RepereTGBTN(), Qt::CaseInsensitive) != 0)
                    child->LitTabKan(child->RepereTGBTS(), *other);
                else
                    *other = *rec;
                CalcTabKanRec(*child, *other);
                if (taba)
                    taba->SetRec(-1, &other->Tab, sizeof other->Tab);
            }
        CalcTabKanRec(*child, *rec);
        if (tabs)
            tabs->SetRec(-1, &rec->Tab, sizeof rec->Tab);
        return;
    }
    // 9.5. The folio's circuits and their distribution.
    TJvKprFerDataset* cirs = ReopenDataset("CI");
    TJvKprFerDataset* tabs = ReopenDataset("TAB");
    TJvKprFerDataset* taba = ReopenDataset("TABA");
    TJvKprFerDataset* kans = ReopenDataset("KAN");
    TJvKprFerDataset* kana = ReopenDataset("KANA");
    TJvKprFerDataset* conf = ReopenDataset("CONF");
    ReopenDataset("PJ");
    // Supplies and single circuits have returned above, so the page number must match a TabRFolio
    // entry here.
    if (page < 1 || page > TabRFolio.Count())
        return;
    const TRFolio f = TabRFolio.GetItems(page - 1);
    auto cir = std::make_unique<TRecCir>();
    // Fin is inclusive. A circuit that cannot be read is left out and the next ones move up, so
    // the datasets then hold fewer records than the folio has places.
    for (int c = f.Deb; c <= f.Fin && c >= 0 && c < ListeCircuits.size(); ++c) {
        *cir = TRecCir{};
        if (!child->LitCir(ListeCircuits[c], *cir))
            continue;
        if (cirs)
            SetCirRec(*cirs, -1, *cir);
        if (conf)
            SetCirConfRec(*conf, -1, *cir);
    }
    *rec = TTRec{};
    if (child->LitTabKan(f.Distrib, *rec)) {
        CalcTabKanRec(*child, *rec);
        appendDistribution(tabs, kans, *rec);
    }
    // 9.5.4. What the first circuit feeds.
    if (f.Deb >= 0 && f.Deb < ListeCircuits.size() && child->LitCir(ListeCircuits[f.Deb], *cir)) {
        const int kind = cir->DataSais.TypRecepteur;
        *rec = TTRec{};
        // Receiver kinds 6 and 9 feed a board, which goes to TABA, and kind 7 feeds a trunking,
        // which goes to KANA. For other kinds both stay empty.
        if ((kind == 6 || kind == 9 || kind == 7) && child->LitTabKan(cir->CtrlX2.RepAval.text(), *rec)) {
            if ((kind == 6 || kind == 9) && taba)
                taba->SetRec(-1, &rec->Tab, sizeof rec->Tab);
            else if (kind == 7 && kana)
                kana->SetRec(-1, &rec->Kan, sizeof rec->Kan);
        }
    }
}

void TPrintEcran::DoAfterPage()
{
    // The options stay for the next page (see DoBeforePage).
    for (const char* s : {"CI", "CONF"})
        CloseDataset(s);
    // DoBeforePage does not open these for a single given circuit, so there is nothing to close in
    // that case.
    if (!FPrintEcran)
        for (const char* s : {"TAB", "TABA", "KAN", "KANA"})
            CloseDataset(s);
    if (SourceOnly)
        CloseDataset("GEN");
    CloseDataset("CA");
}

} // namespace fer
