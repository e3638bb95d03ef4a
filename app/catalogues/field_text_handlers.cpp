#include "catalogues/field_text_handlers.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"
#include "services/main_window_services.h"

#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace fer {

namespace {

// The digits of a value's integer part (at least one).
int integerDigits(double value)
{
    double v = std::floor(std::fabs(value));
    int n = 1;
    while (v >= 10) {
        v = std::floor(v / 10);
        ++n;
    }
    return n;
}

TJvKprFerDataset* dataset(const char* name)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

QString formatOf(const platform::TField& f)
{
    const auto* n = dynamic_cast<const platform::TNumericField*>(&f);
    return n ? n->DisplayFormat : QString();
}

QString formatted(const platform::TField& f, double v)
{
    const QString format = formatOf(f);
    return format.isEmpty() ? platform::FormatFloat(QStringLiteral("0.##"), v) : platform::FormatFloat(format, v);
}

void bind(const char* table, const char* field,
          const std::function<void(platform::TField&, QString&, bool)>& handler)
{
    if (TJvKprFerDataset* ds = dataset(table))
        if (platform::TField* f = ds->FindField(QString::fromLatin1(field)))
            f->OnGetText = handler;
}

// The active project window; none.
TProjectDocument* activeProject()
{
    TMainWindowServices* services = MainWindowServices();
    return services ? services->ActiveChild() : nullptr;
}

const TSourceData* normalSupply()
{
    const TProjectDocument* doc = activeProject();
    return doc ? doc->SourceNormale() : nullptr;
}

int natureCode()
{
    const TSourceData* source = normalSupply();
    return source ? int(source->FData.NatSource) : 0;
}

// A sibling field of the same row; none when the dataset has no such field.
platform::TField* sibling(const platform::TField& f, const char* name)
{
    platform::TDataSet* ds = f.DataSet();
    return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
}

int siblingCode(const platform::TField& f, const char* name)
{
    const platform::TField* s = sibling(f, name);
    return s ? int(s->AsLargeInt()) : 0;
}

// A pick list of the field lists, one entry a line, in the printing language.
QStringList listOf(const char* table, const char* field, bool langueFixe = false)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    return PickListLines(module->ListOfField(false, QString::fromLatin1(table), langueFixe, module->CurrentLangue(),
                                             QString::fromLatin1(field)));
}

// Entry value − 1 of a list for a value from 1 to its count; nothing
// otherwise. Without the list (no field list read), the field's own.
QString entryOf(const platform::TField& f, const QStringList& list)
{
    const qint64 value = f.AsLargeInt();
    const auto* own = dynamic_cast<const IPickListField*>(&f);
    const QStringList& entries = list.isEmpty() && own ? own->PickList() : list;
    return value >= 1 && value <= entries.size() ? entries.at(int(value - 1)) : QString();
}

// The value as the field shows it without a handler.
QString plainFloat(const platform::TField& f, double v)
{
    const QString format = formatOf(f);
    if (!format.isEmpty())
        return platform::FormatFloat(format, v);
    const auto* real = dynamic_cast<const platform::TFloatField*>(&f);
    return platform::FloatToStrGeneral(v, real ? real->Precision : 15);
}

QString currency()
{
    const TProjectDocument* doc = activeProject();
    return doc ? doc->FOptCalc.OptCalc.MonnaieAffaire.text() : QString();
}

} // namespace

QString DecodeSelectiviteWith(const QString& stored, const QStringList& list, bool otherLanguage)
{
    if (stored.isEmpty())
        return stored;
    // A leading digit names its entry.
    if (stored.at(0).isDigit()) {
        const int d = stored.at(0).digitValue();
        return d < list.size() ? list.at(d) + stored.mid(1) : stored;
    }
    // The program's own words, in another language.
    if (otherLanguage) {
        static const char* const words[] = {"Nulle", "Totale", "Fonct.", "Par courbes"};
        for (int i = 0; i < 4; ++i) {
            const QString word = QString::fromLatin1(words[i]);
            if (const qsizetype at = stored.indexOf(word); at >= 0) {
                QString text = stored;
                return i < list.size() ? text.replace(at, word.size(), list.at(i)) : stored;
            }
        }
    }
    return stored;
}

void DecodeSelectivite(const QString& text, QString& result)
{
    TPrintModule1* module = PrintModule1();
    const bool other = module && module->CurrentLangue().compare(module->FCurrentLanguageShort, Qt::CaseInsensitive) != 0;
    result = DecodeSelectiviteWith(text, listOf("WRK", "Selectivite", true), other);
}

QString ShortCircuitText(TShortCircuitField which, double value, int contents, int nature, bool earthNetwork,
                         const QString& formattedValue)
{
    const bool dc = nature == 8;
    const bool phaseToPhaseOnly = contents == 1 || contents == 3 || contents == 8 || contents == 9;
    const bool singlePhase = contents == 5 || contents == 6;
    switch (which) {
    case TShortCircuitField::Icc3:
        return value > 0 && !singlePhase ? formattedValue : QString();
    case TShortCircuitField::Icc1Max:
        return value > 0 && !phaseToPhaseOnly ? formattedValue : QString();
    case TShortCircuitField::Icc2Min:
        if (dc)
            return formattedValue;
        return value > 0 && !singlePhase ? formattedValue : QString();
    case TShortCircuitField::Icc1:
        if (dc)
            return formattedValue;
        return value > 0 && !phaseToPhaseOnly ? formattedValue : QString();
    case TShortCircuitField::Id:
        if (dc)
            return formattedValue;
        if (!earthNetwork && (contents == 3 || contents == 4 || contents == 6 || contents == 8))
            return QString();
        return value > 0 ? formattedValue : QString();
    }
    return QString();
}

QString EnergyFormat(double value)
{
    if (!(value > 0))
        return QString();
    const int n = integerDigits(value);
    if (n <= 3)
        return QStringLiteral("###.### A²s");
    if (n > 15)
        return QString();
    switch ((n - 4) % 3) {
    case 0: return QStringLiteral("#.###e- A²s");
    case 1: return QStringLiteral("##.###e- A²s");
    default: return QStringLiteral("###.###e- A²s");
    }
}

QString EnergyText(double value)
{
    const QString format = EnergyFormat(value);
    return format.isEmpty() ? QString() : platform::FormatFloat(format, value);
}

QString ArticleListText(const QByteArray& bytes)
{
    QStringList numbers;
    for (int i = 0; i < 10; ++i)
        numbers << QString::number(bytes.size() >= 4 * (i + 1) ? qFromLittleEndian<qint32>(bytes.constData() + 4 * i)
                                                               : 0);
    return numbers.join(QLatin1Char(';'));
}

void InstallFieldTextHandlers()
{
    static bool installed = false;
    if (installed || PrintModuleRecordDatasets().empty())
        return;
    installed = true;
    // The energies of the compliance part, by magnitude.
    for (const char* field : {"I2LimNE", "I2LimPE", "I2LimPH", "I2miTfuNE", "I2miTfuPE", "I2miTfuPH", "I2mxTdifPE",
                              "I2mxTpmNE", "I2mxTpmPE", "I2mxTpmPH", "KS2NE", "KS2PE", "KS2PH"})
        bind("CirConf", field, [](platform::TField& f, QString& text, bool) { text = EnergyText(f.AsFloat()); });
    // A residual current only when there is one; a single-pole breaking capacity where it applies.
    bind("FerCirs", "zzIrDiff", [](platform::TField& f, QString& text, bool) {
        const double v = f.AsFloat();
        text = v > 0 ? formatted(f, v) : QString();
    });
    bind("CirConf", "PdCMonoDJ", [](platform::TField& f, QString& text, bool) {
        const double v = f.AsFloat();
        text = v < 0 || v == 255 ? QString() : formatted(f, v);
    });
    // A circuit's state by its bit: 0 compliant, 2 to recalculate, 4 not
    // compliant, 8 protection not compliant, 16 in error, 32 not verified.
    bind("FerCirs", "EtatCir", [](platform::TField& f, QString& text, bool) {
        const int v = int(f.AsLargeInt());
        int line = 0;
        for (int bit = v; bit > 1; bit >>= 1)
            ++line;
        // The field's list in the print language, else the program's names.
        static const QStringList names{QStringLiteral("Conforme"), QStringLiteral("A recalculer"),
                                       QStringLiteral("Non conforme"), QStringLiteral("Protection non conforme"),
                                       QStringLiteral("En erreur"), QStringLiteral("Non vérifié")};
        const auto* pick = dynamic_cast<const IPickListField*>(&f);
        const QStringList& list = pick && pick->PickList().size() >= names.size() ? pick->PickList() : names;
        if (v < 0 || line >= list.size() || (v & (v - 1)) != 0) {
            text = QString::number(v);
            return;
        }
        text = list.at(line);
        if (const qsizetype at = text.indexOf(QLatin1String(" : %s")); at >= 0)
            text.truncate(at);
    });
    // The article lists.
    for (const auto& [table, field] : {std::pair{"FerCirs", "IdArticles"}, std::pair{"CirConf", "IdArticlesAppareils"}})
        bind(table, field, [](platform::TField& f, QString& text, bool) { text = ArticleListText(f.AsBytes()); });
    // Short-circuit currents that the circuit's conductors can carry.
    const std::pair<const char*, TShortCircuitField> currents[] = {{"ICC3", TShortCircuitField::Icc3},
                                                                   {"ICC2Min", TShortCircuitField::Icc2Min},
                                                                   {"ICC1", TShortCircuitField::Icc1},
                                                                   {"ID", TShortCircuitField::Id},
                                                                   {"ICC1Max", TShortCircuitField::Icc1Max}};
    for (const auto& [field, which] : currents)
        bind("FerCirs", field, [which](platform::TField& f, QString& text, bool) {
            const double v = f.AsFloat();
            const TSourceData* source = normalSupply();
            const bool earth = !source || source->FData.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
            text = ShortCircuitText(which, v, siblingCode(f, "CabContenu"), natureCode(), earth, plainFloat(f, v));
        });
    // Coded values of the project's kind of supply.
    bind("FerCirs", "CabMode", [](platform::TField& f, QString& text, bool) {
        text = entryOf(f, listOf("WRK", natureCode() == 8 ? "CabMode" : "CabModeCENELEC"));
    });
    bind("FerGen", "Schema", [](platform::TField& f, QString& text, bool) {
        text = natureCode() == 8 ? entryOf(f, listOf("WRK", "SchemaDC")) : entryOf(f, listOf("GEN", "Schema"));
    });
    bind("FerCirs", "Selectivite", [](platform::TField& f, QString& text, bool) {
        DecodeSelectivite(text.isEmpty() ? f.AsString() : text, text);
    });
    // Prices in the project's currency.
    for (const auto& [table, field] : {std::pair{"FerGen", "PrixGen"}, std::pair{"FerEtude", "PrixAfr"}})
        bind(table, field, [](platform::TField& f, QString& text, bool) {
            text = plainFloat(f, f.AsFloat()) + QLatin1Char(' ') + currency();
        });
    bind("FerParams", "PrixElectricite", [](platform::TField& f, QString& text, bool) {
        text = plainFloat(f, f.AsFloat()) + QLatin1Char(' ') + currency() + QStringLiteral("/kWh");
    });
    for (int year = 0; year <= 40; ++year)
        for (const char* kind : {"CumulPJSectionBasePrix", "CumulPJSectionOptimiseePrix"}) {
            const QByteArray name = QByteArray(kind) + QByteArray::number(year);
            bind("FerPJ", name.constData(), [](platform::TField& f, QString& text, bool) {
                text = plainFloat(f, f.AsFloat()) + QLatin1Char(' ') + currency();
            });
        }
    // The reference of a short-circuit calculated from the manufacturer's figures.
    bind("CirConf", "RefCalculIk", [](platform::TField& f, QString& text, bool) {
        text = siblingCode(f, "StyleSpec") == 2 ? listOf("DIC", "ReferentielIkFabricant", true).value(0) : f.AsString();
    });
    // A folio without a date.
    bind("FerLstFolios", "Date", [](platform::TField& f, QString& text, bool) {
        text = f.AsFloat() == -1 ? QString() : f.AsString();
    });
}

} // namespace fer
