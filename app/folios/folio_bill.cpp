/*
 * Builds a bill of quantities from the project and feeds it page by page to the dataset its folio
 * prints from. BuildLines collects the bill and makes one print line per entry, numbered from 1.
 * DoBeforePage then copies the entries of the page into the dataset whose signature matches the
 * kind of bill, and DoAfterPage closes it. The bill stays in Nomenclature between these calls, so
 * the lines must be built before pages are filled or titles formed.
 */
#include "folios/folio_bill.h"

#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "folios/fer_composite_printer.h"
#include "platform/dataset/field.h"
#include "projectwindow/mdi_child.h"

namespace fer {

TPrintNom::TPrintNom(QObject* owner, const TModeleDoc& model) : TPrintTabs(owner, model)
{
    ResizeNecessitePageCount = true;
}

// Kinds 0, 5 and 7 share one dataset and so the default branch of DoBeforePage. A kind not listed,
// such as 4, gives an empty signature, on which DoBeforePage stops before opening a table.
QString TPrintNom::SignatureOfKind(int typeNomenclature)
{
    switch (typeNomenclature) {
    case 0:
    case 5:
    case 7: return QStringLiteral("NC");
    case 1: return QStringLiteral("NP");
    case 2: return QStringLiteral("NK");
    case 3: return QStringLiteral("NR");
    case 6: return QStringLiteral("NA");
    default: return QString();
    }
}

void TPrintNom::BuildNomenclature()
{
    // Cleared before the project is checked, so without a project the bill is empty rather than
    // the previous one.
    Nomenclature.clear();
    TProjectDocument* doc = DocAff();
    if (!doc)
        return;
    TBillOptions o;
    o.TypeNomenclature = FModele().Params.TypeNomenclature;
    o.TypeCumul = FModele().Params.TypeCumul;
    o.ModePGO = LocParamImp.ModePGO;
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    // A single distribution is printed when the parent is a composite printer with a number of 0
    // or more. A negative number, or another parent, means all of them.
    o.AllDistributions = !(dossier && dossier->FNumDistribution >= 0);
    o.Distributions = distributionsToPrint();
    o.Language = LangueImpEnCours;
    // The language is captured by value, so the label function does not depend on this object or
    // on a later change of the global. Without a print module the field name itself serves as
    // label; an empty language falls back to the module's current one.
    o.Label = [language = LangueImpEnCours](const QString& field) {
        TPrintModule1* module = PrintModule1();
        if (!module)
            return field;
        return module->LabelOfField(false, QStringLiteral("DIC"), true,
                                    language.isEmpty() ? module->FCurrentLanguage : language, field);
    };
    Nomenclature = TBillCollector(*doc, o).Build();
}

void TPrintNom::BuildLines()
{
    // The destructor sets TablePrete on every way out, including an exception thrown while the
    // bill is collected.
    struct TReady {
        bool& ready;
        ~TReady() { ready = true; }
    } ready{TablePrete};
    BuildNomenclature();
    IdxLinesPrint.clear();
    // noCir holds the entry's position from 1, so three entries give 1, 2 and 3; readers subtract
    // 1 to index Nomenclature.
    for (int i = 1; i <= int(Nomenclature.size()); ++i)
        IdxLinesPrint.append(TIdxLinePrint{i, 0, 0});
    Tab2Print()->MaxRows = int(IdxLinesPrint.size());
}

QString TPrintNom::LineDistribution(const TIdxLinePrint& line) const
{
    const int i = line.noCir - 1;
    // A line number outside the bill gives an empty text, which matters if the lines are older
    // than the bill.
    return i >= 0 && i < int(Nomenclature.size()) ? Nomenclature[size_t(i)].Distribution : QString();
}

bool TPrintNom::linesByDistribution() const
{
    const int cumul = FModele().Params.TypeCumul;
    return cumul == 1 || cumul == 3;
}

// Adds the distribution to the title of a table holding lines first to last, both counted from 1.
// With title "Cables" and lines running from A to B, a single table stays "Cables", while one of
// two tables becomes "Cables A" after its first line. Bounds outside the line list return the
// title unchanged.
QString TPrintNom::tableTitle(const QString& title, int first, int last, int tables) const
{
    if (title.isEmpty() || first < 1 || last > IdxLinesPrint.size())
        return title;
    const QString a = LineDistribution(IdxLinesPrint[first - 1]);
    const QString b = LineDistribution(IdxLinesPrint[last - 1]);
    // One table of several distributions titles with the document's title alone.
    if (tables < 2 && a.compare(b, Qt::CaseInsensitive) != 0)
        return title;
    return a.isEmpty() ? title : title + QLatin1Char(' ') + a;
}

namespace {

// Cuts the text to the length given by the caller, so a long name is shortened instead of
// overrunning its column.
void setText(TJvKprFerDataset& t, const char* field, const QString& text, int length)
{
    t.FieldByName(QString::fromLatin1(field)).SetAsString(text.left(length));
}

void setNumber(TJvKprFerDataset& t, const char* field, double v)
{
    t.FieldByName(QString::fromLatin1(field)).SetAsFloat(v);
}

} // namespace

void TPrintNom::DoBeforePage(int page)
{
    // While pages are only being counted no rows are needed, so the dataset is left alone.
    if (State == psCalcPage)
        return;
    int first = 0, last = 0, colPage = 0;
    const int folio = DoGetFirstLast(page, first, last, colPage);
    // Filled before the checks below, so a folio without lines still gets its title block.
    InitCartouche(folio);
    const int kind = FModele().Params.TypeNomenclature;
    const QString signature = SignatureOfKind(kind);
    if (first < 1 || last < 1 || colPage < 1 || signature.isEmpty())
        return;
    TJvKprFerDataset* t = GetTableFromSignature(signature);
    if (!t)
        return;
    t->Close();
    t->Open();
    // The bills' coded fields (metal, device kind ...) list their codes from 0.
    for (int i = 0; i < t->FieldCount(); ++i)
        if (auto* coded = dynamic_cast<IBaseZeroField*>(&t->Field(i)))
            coded->SetBaseZero(true);
    // The second bound keeps the index inside the bill if the page's last line lies beyond it.
    for (int j = first; j <= last && j <= int(Nomenclature.size()); ++j) {
        const TNomenclature& n = Nomenclature[size_t(j - 1)];
        t->Append();
        setText(*t, "Distribution", n.Distribution, 25);
        switch (kind) {
        case 1:
            setNumber(*t, "Appareil", n.TypProt);
            setText(*t, "Fichier", n.FicConst, 25);
            setText(*t, "Design", n.DesiProt, 50);
            setNumber(*t, "Calibre", float(n.Calibre));
            setNumber(*t, "ProtNeutre", n.PNeutre);
            setNumber(*t, "Courbe", n.Courbe);
            setNumber(*t, "Differentiel", n.Diff);
            setNumber(*t, "Qte", n.Qtt);
            break;
        case 2:
            setText(*t, "Fichier", n.FicKan, 25);
            setText(*t, "KanaPref", n.Cana, 20);
            setNumber(*t, "IBKan", n.IBKan);
            setNumber(*t, "ContenuKan", int(n.ContenuKan));
            // For trunking the quantity is a length, so it goes to Longueur and not to Qte.
            setNumber(*t, "Longueur", n.Qtt);
            break;
        case 3:
            setNumber(*t, "TypeRecept", n.Typ);
            setText(*t, "Recepteur", n.Consommation, 20);
            setNumber(*t, "SommeIb", n.Ib);
            setNumber(*t, "Qte", n.Qtt);
            setText(*t, "CodProduit", n.CodProduit, 25);
            setText(*t, "NomProduit", n.NomProduit, 25);
            setText(*t, "Fabricant", n.Fabricant, 60);
            setText(*t, "Annee", n.Annee, 10);
            setNumber(*t, "Attribut1", n.Attribut1);
            // The dataset keeps a yes or no here: a non-empty ModeT4 text counts as yes.
            t->FieldByName(QStringLiteral("Mode4")).SetAsBoolean(!n.ModeT4.isEmpty());
            break;
        case 6:
            setText(*t, "Designation", n.Desi, 20);
            setNumber(*t, "Qte", n.Qtt);
            break;
        default:
            setText(*t, "TypeCable", n.TypeCbl, 30);
            setText(*t, "Cable", n.Desi, 30);
            setNumber(*t, "Ame", n.Ame);
            setNumber(*t, "Qte", n.Qtt);
            break;
        }
        t->Post();
    }
}

void TPrintNom::DoAfterPage()
{
    TPrintTabs::DoAfterPage();
    // The table is looked up again by signature, since DoBeforePage keeps no pointer to it, and
    // may be null.
    if (TJvKprFerDataset* t = GetTableFromSignature(SignatureOfKind(FModele().Params.TypeNomenclature)))
        t->Close();
}

} // namespace fer
