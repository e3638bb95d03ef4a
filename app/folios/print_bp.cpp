/*
 * Copies the power-balance window's rows into a grid and prints them as table lines. The first
 * printer that runs FillBalanceGrid with a document fills the shared grid, and printers created
 * while that grid is shared read the same rows. IdxLinesPrint numbers the rows from 1.
 * DoBeforePage loads one page's lines into the BP dataset, CellText adapts the cell texts, and
 * DoAfterPage closes the dataset. FillBalanceGrid has to run before pages are prepared, since it
 * sets both the lines and the columns.
 */
#include "folios/print_bp.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "document/source_data.h"
#include "helpers/balance_unit_text.h"
#include "projectwindow/mdi_child.h"
#include "records/blank_values.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace fer {

namespace {

const QString kSignature = QStringLiteral("BP");

// The grid shared by the power-balance printers that exist together, and
// whether it was filled.
struct TGrillePartagee {
    std::shared_ptr<TPrintBP::TGrille> rows;
    bool filled = false;
};

TGrillePartagee& Partagee()
{
    static TGrillePartagee g;
    return g;
}

// The head line of a supply's group: its mark, the figures blank.
TBilan LigneSource(const TSourceData* source)
{
    // A null source still gives a head line, with an empty mark. The figures take kBlankSingle
    // because the zeros left by the initialisation would read as real values.
    TBilan b{};
    if (source)
        b.Repere.setText(source->FData.Repere.text().left(25));
    b.SommeIB = b.KFoison = b.CosPhi = b.KSommeIB = b.IAutorise = b.IDispo = b.Dispo = kBlankSingle;
    b.SommePuis = b.KSommePuis = b.PuisAutorise = b.PuisDispo = kBlankSingle;
    return b;
}

bool UniteCourants(TProjectDocument& doc) { return BilanEnCourants(doc.FOptCalc.OptBilanPuis); }

// The current columns and the power columns that stand for them in another unit.
constexpr const char* kColonnes[][2] = {
    {"SommeIB", "SommePuis"}, {"KSommeIB", "KSommePuis"}, {"IAutorise", "PuisAutorise"}, {"IDispo", "PuisDispo"}};

constexpr const char* kFormats[][2] = {
    {"SommeIB", "0.00"},   {"KFoison", "0.00"},    {"CosPhi", "0.00"},       {"KSommeIB", "0.00"},
    {"IAutorise", "0.00"}, {"IDispo", "0.00"},     {"Dispo", "0.0"},         {"SommePuis", "0.00"},
    {"KSommePuis", "0.00"}, {"PuisAutorise", "0.00"}, {"PuisDispo", "0.00"}};

} // namespace

TPrintBP::TPrintBP(QObject* owner, const TModeleDoc& model) : TPrintTabs(owner, model)
{
    ResizeNecessitePageCount = true;
    // The first printer creates the grid and later ones join it. Spread holds its own reference,
    // so the rows stay alive for this printer when another one's destructor resets the shared
    // holder.
    TGrillePartagee& g = Partagee();
    if (!g.rows) {
        g.filled = false;
        g.rows = std::make_shared<TGrille>();
    }
    Spread = g.rows;
    Tab2Print()->OnGetTabData = [this](TTab2Print*, int, int line, const QString& name) {
        return CellText(line, name);
    };
}

TPrintBP::~TPrintBP()
{
    TGrillePartagee& g = Partagee();
    g.rows.reset();
    g.filled = false;
}

const TPrintBP::TGrille& TPrintBP::Grille() const { return *Spread; }

void TPrintBP::FillBalanceGrid()
{
    // Sets TablePrete on every way out of the method, an exception included.
    struct TReady {
        bool& ready;
        ~TReady() { ready = true; }
    } ready{TablePrete};
    TProjectDocument* doc = DocAff();
    // The columns of another unit than currents print the powers.
    if (doc && !UniteCourants(*doc) && !FPuissances) {
        // Done once per printer: the columns are renamed in place, so a second pass would find no
        // current names left and would leave FColonnesPuissance empty, and the powers without
        // their unit.
        FPuissances = true;
        FColonnesPuissance.clear();
        TJvKprFerDataset* table = GetTableFromSignature(kSignature);
        TTabChamps& colonnes = Tab2Print()->Tableau;
        for (int i = 0; table && i < colonnes.Count(); ++i)
            for (const auto& [courant, puissance] : kColonnes)
                if (colonnes.Items(i).GlobalName.compare(QLatin1String(courant), Qt::CaseInsensitive) == 0) {
                    // For example, a SommeIB column becomes SommePuis, and its name becomes BP
                    // followed by that field's number. No power name stands on the left of
                    // kColonnes, so a renamed column cannot match another pair.
                    colonnes.Items(i).GlobalName = QLatin1String(puissance);
                    const QString nom =
                        kSignature + QString::number(FieldNameToChpNum(QLatin1String(puissance), *table));
                    colonnes.SetName(i, nom);
                    // Headed by the power's own label.
                    colonnes.Items(i).Caption.clear();
                    FColonnesPuissance << nom;
                }
    }
    TGrillePartagee& g = Partagee();
    if (doc && !g.filled && Spread == g.rows) {
        // Marked before the work starts, so a failed fill is not tried again by this printer or by
        // the others sharing the grid.
        g.filled = true;
        TGrille& rows = *Spread;
        rows.clear();
        const TCurDist courante = doc->CurTabIdx();
        // Declared outside the try block, so the window is freed only after the rows are copied or
        // the filling has failed. The board that was current is set again if its index or its type
        // changed.
        struct TLibere {
            TProjectDocument* doc;
            TCurDist courante;
            ~TLibere()
            {
                LibereBilanPuissances(doc);
                if (doc->CurTabIdx().IdxDist != courante.IdxDist || doc->CurTabIdx().TypeDist != courante.TypeDist)
                    doc->SetCurTabIdx(courante);
            }
        } libere{doc, courante};
        try {
            if (TFBilan* w = RemplitBilanPuissances(doc, false, true, true)) {
                rows.push_back(LigneSource(doc->SourceNormale()));
                for (int r = 1; r <= w->LignesCount(); ++r)
                    rows.push_back(w->LitLigne(r));
                if (doc->SecoursExiste()) {
                    rows.push_back(LigneSource(doc->SourceSecours()));
                    {
                        // The tab bar's signals are blocked while the index changes, so nothing
                        // connected to them reacts; the explicit ChangeMode call below then
                        // reloads the lines for the backup supply.
                        const QSignalBlocker b(w->tbModes);
                        w->tbModes->setCurrentIndex(1);
                    }
                    w->ChangeMode();
                    for (int r = 1; r <= w->LignesCount(); ++r)
                        rows.push_back(w->LitLigne(r));
                }
            }
        } catch (const std::exception&) {
            // The rows copied so far are printed.
        }
    }
    IdxLinesPrint.clear();
    // The first member, noCir, carries the row number from 1; the readers subtract 1 to index the
    // grid. An empty grid gives no lines and MaxRows 0.
    for (int r = 1; r <= int(Spread->size()); ++r)
        IdxLinesPrint.append(TIdxLinePrint{r, 0, 0});
    Tab2Print()->MaxRows = int(IdxLinesPrint.size());
}

void TPrintBP::BuildLines() { FillBalanceGrid(); }

QString TPrintBP::LineDistribution(const TIdxLinePrint& line) const
{
    const int r = line.noCir - 1;
    return r >= 0 && r < int(Spread->size()) ? (*Spread)[size_t(r)].Repere.text() : QString();
}

void TPrintBP::DoBeforePage(int page)
{
    if (State == psCalcPage)
        return;
    // The title block is filled even when the page has no line; the dataset is reopened only when
    // first is at least 1.
    int first = 0, last = 0, colPage = 0;
    const int folio = DoGetFirstLast(page, first, last, colPage);
    InitCartouche(folio);
    TJvKprFerDataset* t = GetTableFromSignature(kSignature);
    if (!t || first < 1)
        return;
    t->Close();
    t->Open();
    // The figures as the window shows them.
    for (const auto& [champ, format] : kFormats)
        if (auto* f = dynamic_cast<platform::TNumericField*>(t->FindField(QLatin1String(champ))))
            f->SetDisplayFormat(QLatin1String(format));
    for (int j = first; j <= last && j <= IdxLinesPrint.size(); ++j) {
        const int r = IdxLinesPrint[j - 1].noCir - 1;
        // A number outside the grid still writes a zeroed record, so the dataset keeps one record
        // per line from first to last and the lines after it do not shift.
        const TBilan b = r >= 0 && r < int(Spread->size()) ? (*Spread)[size_t(r)] : TBilan{};
        t->SetRec(-1, &b, sizeof b);
    }
}

void TPrintBP::DoAfterPage()
{
    TPrintTabs::DoAfterPage();
    if (TJvKprFerDataset* t = GetTableFromSignature(kSignature))
        t->Close();
}

QString TPrintBP::CellText(int line, const QString& fieldName)
{
    QString text = DoGetTabData(line, fieldName);
    // The "= Ib" flag prints as the window's check box reads: a mark where it
    // is set, nothing where it is not (never a boolean's word).
    if (line != 0)
        if (TJvKprFerDataset* t = GetTableFromSignature(kSignature))
            if (auto* vide = dynamic_cast<platform::TBooleanField*>(t->FindField(QStringLiteral("Vide"))))
                if (fieldName.compare(kSignature + QString::number(FieldNameToChpNum(QStringLiteral("Vide"), *t)),
                                      Qt::CaseInsensitive) == 0)
                    return !text.trimmed().isEmpty() && vide->AsBoolean() ? QStringLiteral("X") : QString();
    TProjectDocument* doc = DocAff();
    // Only a text ending in a digit gets the unit: "125.00" is followed by a space and the unit,
    // while headings, blank cells and columns outside FColonnesPuissance are returned unchanged.
    if (line == 0 || !doc || text.isEmpty() || !text.back().isDigit() ||
        !FColonnesPuissance.contains(fieldName, Qt::CaseInsensitive))
        return text;
    return text + QLatin1Char(' ') + UniteTexteBilan(doc->FOptCalc.OptBilanPuis);
}

} // namespace fer
