#include "exchange/import_kind_fields.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/import_file_rows.h"

#include "circuits/style_names.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "records/held_references.h"

#include <QUuid>

#include <algorithm>
#include <memory>

namespace fer::importfields {

namespace {

const char kCircuitConductors[] = "Cable;Neutre;PE;NBCPHforce;NBCNforce;SNforce;NBCPEforce;SPEforce";

// A merged dataset's signature and the fields of its list.
struct TFieldNames {
    const char* signature;
    QStringList fields;
};

} // namespace

// The fields an import never takes from a file, by the merged dataset's signature.
bool neverImported(const QString& signature, const QString& field)
{
    static const TFieldNames lists[] = {
        {"GEN", {QStringLiteral("GUID")}}, {"ETD", {QStringLiteral("GUID")}}, {"TAB", {QStringLiteral("GUID")}},
        {"KAN", {QStringLiteral("GUID")}}, {"CI", {QStringLiteral("GUID")}},   {"CONF", {QStringLiteral("GUID")}},
        {"CHE", {QStringLiteral("GUID")}}, {"PAR", {QStringLiteral("GUID")}}, {"PRE", {QStringLiteral("GUID")}},
        {"ASI", {QStringLiteral("ErroneTab")}},
    };
    if (workedOutByTheProject(signature, field))
        return true;
    for (const auto& l : lists)
        if (signature.compare(QLatin1String(l.signature), Qt::CaseInsensitive) == 0)
            return l.fields.contains(field, Qt::CaseInsensitive);
    return false;
}

bool workedOutByTheProject(const QString& signature, const QString& field)
{
    static const QStringList conductors = QString::fromLatin1(kCircuitConductors).split(QLatin1Char(';'));
    return signature.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0 &&
           conductors.contains(field, Qt::CaseInsensitive);
}

// Notes the field `f` among the changed fields `positions` of a row (once).
void NoteChangedField(std::vector<std::uint16_t>& positions, const platform::TField& f)
{
    if (std::find(positions.begin(), positions.end(), std::uint16_t(f.Index())) == positions.end())
        positions.push_back(std::uint16_t(f.Index()));
}

// Writes `taken` into `field` of the merged row `row1`; true when that
// changed the field, which is then noted among the row's changed fields.
bool WriteTakenField(TJvKprFerDataset& merged, std::vector<std::uint16_t>& changed, int row1, platform::TField& field,
                     const QString& taken)
{
    merged.SetRecNo(row1);
    const QString before = field.AsString();
    merged.Edit();
    field.SetText(taken);
    if (field.AsString() == before) {
        merged.Cancel();
        return false;
    }
    merged.Post();
    NoteChangedField(changed, field);
    return true;
}

// The fields whose change needs no recalculation, by the merged dataset's signature.
bool noRecalc(const QString& signature, const QString& field)
{
    static const char* const conf =
        "RepereProt;RepereContact;RepereRelaisTh;NumBornier;BorneNum;NbBornesSup;CablageBorne;ForceBorne;TypeBorne;"
        "Contacteur;TypeAppareil2;Appareil2Present;CalibreAppareil2;NbPolesAppareil2;x0;y0;Proportion;FileName;Height;"
        "Width;NbPolesSerieDCPlus;NbPolesSerieDCMoins;IcuDC;BlocAcadMoteur;IsDiagSelMasq";
    static const struct {
        const char* signature;
        const char* fields;
    } lists[] = {
        {"GEN", "Repere"},
        {"TAB", "RepTab;DesiTab;ASI_Nom;NumeroPlan;RepereProtN;RepereProtS;BornesSectionMax;NbPolesSerieDCPlusN;"
                "NbPolesSerieDCMoinsN;IcuDCN;NbPolesSerieDCPlusS;NbPolesSerieDCMoinsS;IcuDCS;IsCalcSI;IsCalcDU;IsCalcCI;"
                "IsCalcCC"},
        {"KAN", "RepKan;DesiKan;NumeroPlan;BornesSectionMax;IsCalcSI;IsCalcDU;IsCalcCI;IsCalcCC"},
        {"CI", "RepCir;JdbAval;RepAval;Indice;PtRecepteur;zDesiCir;RepRecept;RepereCable;Texte36;Texte1;Texte2;Texte3;"
               "Texte4;Texte5;Texte6;Texte7;Texte8;Cable;Neutre;PE;Style;KSimult;ClasseConso"},
        {"ASI", "RepTab;GUIDTab;ErroneTab;HorsCataLogue;ASI_Catalogue;IDFabricant;ASI_Reference;CodeTKR;ASI_Repere"},
    };
    QString names;
    if (signature.compare(QLatin1String("CONF"), Qt::CaseInsensitive) == 0)
        names = QString::fromLatin1(conf);
    for (const auto& l : lists)
        if (signature.compare(QLatin1String(l.signature), Qt::CaseInsensitive) == 0)
            names = QString::fromLatin1(l.fields) + (qstrcmp(l.signature, "CI") == 0 ? QLatin1Char(';') + QString::fromLatin1(conf) : QString());
    return !names.isEmpty() && names.split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
}

// The reference field of a kind's records (the item text of its entries).
QString referenceField(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Repere");
    case 2:
    case 7: return QStringLiteral("RepTab");
    case 3: return QStringLiteral("RepKan");
    case 4: return QStringLiteral("RepCir");
    case 5: return QStringLiteral("Tenant");
    default: return QString();
    }
}

// The fields of a kind's records that name another record: for a circuit
// the board or busbar trunking it is on, its upstream busbar, the
// distribution it feeds and the busbar it makes; for a board or a busbar
// trunking its feeders; for a cable route its ends; for a UPS its board.
bool namesAnotherRecord(int kind, const QString& field)
{
    static const char* const names[] = {"", "", "CircAmontN;CircAmontS", "CircAmontKan", "TabAmont;JdbAmont;RepAval;JdBAval",
                                        "Tenant;Aboutissant", "", "RepTab"};
    return kind >= 0 && kind < 8 &&
           QString::fromLatin1(names[kind]).split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
}

bool heldUpperCase(const QString& signature, const QString& field)
{
    static const struct {
        const char* signature;
        THeldReferenceRecord record;
    } records[] = {{"CI", THeldReferenceRecord::Circuit},
                   {"TAB", THeldReferenceRecord::Board},
                   {"KAN", THeldReferenceRecord::Trunking},
                   {"ASI", THeldReferenceRecord::Ups}};
    for (const auto& r : records)
        if (signature.compare(QLatin1String(r.signature), Qt::CaseInsensitive) == 0)
            for (const THeldReferenceField& f : HeldReferenceFields(r.record))
                if (field.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
                    return true;
    return false;
}

QString newGuidText() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

// The key fields of a kind: by identifier, or by reference (joined by ";").
QStringList keyFields(const QString& code, bool byGuid)
{
    if (code == QLatin1String("ASI"))
        return {byGuid ? QStringLiteral("GUIDTab") : QStringLiteral("RepTab")};
    if (code == QLatin1String("ETD") || code == QLatin1String("PAR"))
        return {};
    if (byGuid)
        return {QStringLiteral("GUID")};
    if (code == QLatin1String("GEN"))
        return {QStringLiteral("Repere")};
    if (code == QLatin1String("TAB"))
        return {QStringLiteral("RepTab")};
    if (code == QLatin1String("KAN"))
        return {QStringLiteral("RepKan")};
    if (code == QLatin1String("CI"))
        return {QStringLiteral("RepCir"), QStringLiteral("TabAmont")};
    if (code == QLatin1String("CHE"))
        return {QStringLiteral("Tenant"), QStringLiteral("Aboutissant")};
    return {};
}

// The names of the receiver kinds 1 to 10: the texts of the circuit field
// "TypRecepteur"'s list in `language`, and the built-in style names.
QStringList receiverTexts(const QString& language)
{
    QStringList texts;
    for (int k = 1; k <= 10; ++k)
        texts << BuiltInStyleName(k, false) << BuiltInStyleName(k, true);
    if (language.isEmpty())
        return texts;
    std::unique_ptr<TJvKprFerDataset> ds = NewKindDataset(QStringLiteral("CI"));
    platform::TField* f = ds ? ds->FindField(QStringLiteral("TypRecepteur")) : nullptr;
    if (!f)
        return texts;
    const bool baseZero = ExchFieldOf(*f, QStringLiteral("CI")).BaseZero;
    const QStringList lines = ExchFieldTextsOf(*f, QStringLiteral("CI"), language).PickList.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        const int code = baseZero ? i : i + 1;
        if (code >= 1 && code <= 10 && !lines[i].trimmed().isEmpty())
            texts << lines[i].trimmed();
    }
    return texts;
}

} // namespace fer::importfields
