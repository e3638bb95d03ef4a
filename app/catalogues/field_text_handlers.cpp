/*
 * Binds display callbacks to fields of the print module's record datasets and holds the formatting
 * rules those callbacks apply. InstallFieldTextHandlers looks the fields up by dataset and field
 * name and sets their OnGetText; one field also gets an OnSetText. When a field is shown, its
 * handler collects sibling fields of the same row, pick lists, the active project and answers from
 * the installed sources, then passes plain values to functions such as CircuitStateText or
 * ShortCircuitText, which read no shared state. The sources are read at each display, so they may
 * be installed before or after the handlers are bound, whereas the datasets must exist when
 * binding runs.
 */
#include "catalogues/field_text_handlers.h"

#include "catalogues/fer_cables.h"
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/field_name_index.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format.h"
#include "services/main_window_services.h"

#include <QStringList>
#include <QtEndian>
#include <cmath>
#include <map>

namespace fer {

namespace {

// One process-wide set of callbacks, created empty on first use. Every reader tests the callback
// it needs before calling it, because a default-constructed std::function throws when called.
TFieldTextSources& sources()
{
    static TFieldTextSources installed;
    return installed;
}

// The digits of a value's integer part (at least one).
int integerDigits(double value)
{
    double v = std::floor(std::fabs(value));
    int n = 1;
    // Counts by dividing by ten: 1234.5 is floored to 1234, then 123, 12 and 1, which gives 4
    // digits. A value below 1 still counts as one digit.
    while (v >= 10) {
        v = std::floor(v / 10);
        ++n;
    }
    return n;
}

// Gives the first dataset of that name, letter case ignored, or null. Callers treat null as a
// dataset that is simply not there.
TJvKprFerDataset* dataset(const char* name)
{
    // Names of another length are never the same name, whatever their case.
    const QLatin1String wanted(name);
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Name.size() == wanted.size() && ds->Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

// Empty both for a field that is not numeric and for a numeric field without a display format, so
// callers need one test to choose their fallback.
QString formatOf(const platform::TField& f)
{
    const auto* n = dynamic_cast<const platform::TNumericField*>(&f);
    return n ? n->DisplayFormat : QString();
}

// Falls back to at most two decimals, where plainFloat falls back to the field's own precision.
// The two are not interchangeable for a field without a display format.
QString formatted(const platform::TField& f, double v)
{
    const QString format = formatOf(f);
    return format.isEmpty() ? platform::FormatFloat(QStringLiteral("0.##"), v) : platform::FormatFloat(format, v);
}

// The name indexes of the datasets while the handlers are being bound; none otherwise.
std::map<const TJvKprFerDataset*, TFieldNameIndex>* g_bindingIndexes = nullptr;

// While InstallFieldTextHandlers runs, a dataset's index is built at the first field asked of it
// and reused for the following ones. At other times the pointer is null and the dataset searches
// for itself.
platform::TField* fieldOf(TJvKprFerDataset& ds, const QString& name)
{
    if (!g_bindingIndexes)
        return ds.FindField(name);
    auto it = g_bindingIndexes->find(&ds);
    if (it == g_bindingIndexes->end())
        it = g_bindingIndexes->emplace(&ds, TFieldNameIndex(&ds)).first;
    return it->second.find(name);
}

// A dataset or field that is not found is skipped without a sign, so a misspelt name shows up only
// as an unformatted field. Binding the same field again replaces its earlier handler.
void bind(const char* table, const char* field,
          const std::function<void(platform::TField&, QString&, bool)>& handler)
{
    if (TJvKprFerDataset* ds = dataset(table))
        if (platform::TField* f = fieldOf(*ds, QString::fromLatin1(field)))
            f->OnGetText = handler;
}

// The active project window; none.
TProjectDocument* activeProject()
{
    TMainWindowServices* services = MainWindowServices();
    return services ? services->ActiveChild() : nullptr;
}

// Null without a window, a project or a normal supply; callers have to test it.
const TSourceData* normalSupply()
{
    const TProjectDocument* doc = activeProject();
    return doc ? doc->SourceNormale() : nullptr;
}

// Code 8 is the one the handlers compare against, for a DC supply. A missing supply gives 0 and is
// therefore treated as not DC.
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

// A missing field reads as 0, the same as a stored 0, so the rules fed from here cannot tell the
// two apart.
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
    // The language passed is the printing language, unlike programListOf, which passes the main
    // window's. Decoding a stored word into its printed form needs both lists.
    return PickListLines(module->ListOfField(false, QString::fromLatin1(table), langueFixe, module->CurrentLangue(),
                                             QString::fromLatin1(field)));
}

// Entry value − 1 of a list for a value from 1 to its count; nothing
// otherwise. Without the list (no field list read), the field's own.
QString entryOf(const platform::TField& f, const QStringList& list)
{
    // The range is tested on the 64-bit value before it is narrowed to int, so a huge code cannot
    // wrap round into a valid index. With three entries, 1 to 3 give entries 0 to 2, and 0 or 4
    // gives an empty text.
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
    // Only a TFloatField carries a precision of its own; other fields are written with 15
    // significant digits.
    const auto* real = dynamic_cast<const platform::TFloatField*>(&f);
    return platform::FloatToStrGeneral(v, real ? real->Precision : 15);
}

// Read at each display, so a change of the project's currency shows at the next one. Without a
// project it is empty, and price texts then keep their separating space with nothing after it.
QString currency()
{
    const TProjectDocument* doc = activeProject();
    return doc ? doc->FOptCalc.OptCalc.MonnaieAffaire.text() : QString();
}

QString siblingText(const platform::TField& f, const char* name)
{
    const platform::TField* s = sibling(f, name);
    return s ? s->AsString() : QString();
}

// A missing field gives 0.0, which the spacing and circuit state rules read as a circuit without
// length.
double siblingFloat(const platform::TField& f, const char* name)
{
    const platform::TField* s = sibling(f, name);
    return s ? s->AsFloat() : 0.0;
}

// The lines of a dictionary text (one label, several lines).
QStringList dictionaryLines(const char* entry)
{
    // Splitting an empty label still gives one empty line. Callers read lines with value(), so a
    // dictionary text with too few lines gives empty labels instead of an index out of range.
    return LabelOfDicField(QString::fromLatin1(entry)).split(QLatin1Char('\n'));
}

// A pick list in the main window's list language.
QStringList programListOf(const char* table, const char* field)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    return PickListLines(module->ListOfField(false, QString::fromLatin1(table), false, module->FCurrentLanguageShort,
                                             QString::fromLatin1(field)));
}

// A calculation flag of the compliance row, else of the row itself.
bool calcFlag(const platform::TField& f, const char* name)
{
    // The compliance dataset has priority even when its flag is false. The row's own field is
    // consulted only when that dataset or its field does not exist, and false is the answer when
    // neither has it.
    if (TJvKprFerDataset* conf = dataset("CirConf"))
        if (const platform::TField* flag = conf->FindField(QString::fromLatin1(name)))
            return flag->AsBoolean();
    const platform::TField* own = sibling(f, name);
    return own && own->AsBoolean();
}

// The installed callback also makes the method current in the project's method table, so asking
// for the kind is not a pure read. An answer of 0 selects the lists for cables that are not
// buried.
int buriedKindOf(const QString& pose)
{
    TProjectDocument* doc = activeProject();
    return doc && sources().buriedKind ? sources().buriedKind(*doc, pose) : 0;
}

// The standard sections of the active project's cable family; without a
// project, those of the default family.
QStringList standardSections()
{
    // Covers both the project's family and the default one, since either may throw. The empty
    // result still leaves a usable pick list, because AllSectionsPickList puts its own entry in
    // front.
    try {
        if (const TProjectDocument* doc = activeProject(); doc && doc->FerCables)
            return PickListLines(doc->FerCables->GetListeSectNorme());
        return TFerCables::ListesSectionNormalisees(nullptr,
                                                    TFerCables::GetTypeCable(nullptr, QStringLiteral("DIZI")));
    } catch (const std::exception&) {
        // no cable catalogue: the entry for all sections alone
        return {};
    }
}

// The neutral pole's text of a device kind; its number without the lists.
QString poleText(int code, int kind, bool fileType)
{
    // Without a print module the language is empty, and without the callback the plain number is
    // returned, so the pole still shows something.
    TPrintModule1* module = PrintModule1();
    const QString language = module ? module->CurrentLangue() : QString();
    return sources().poleText ? sources().poleText(code, kind, fileType, language) : QString::number(code);
}

// 0 is also the answer without a project or callback, so callers cannot distinguish it from a real
// format 0.
int fileFormat(const QString& file, int kind, int mode)
{
    TProjectDocument* doc = activeProject();
    return doc && sources().fileFormat ? sources().fileFormat(*doc, file, kind, mode) : 0;
}

} // namespace

// Replaces the whole set: a callback left empty in the new one is lost even if it was installed
// before.
void SetFieldTextSources(TFieldTextSources installed) { sources() = std::move(installed); }

QString StyleNameText(const QString& stored, int receiverType, const QStringList& printList,
                      const QStringList& programList)
{
    // A name already in the printing list needs no translation, and one absent from the program's
    // list is the user's own. Only a name found in the program's list alone is replaced, and by
    // the row's receiver type instead of its position in that list: type 3 gives printList entry
    // 2. A type outside the list keeps the stored name.
    if (printList.contains(stored) || !programList.contains(stored))
        return stored;
    return receiverType >= 1 && receiverType <= printList.size() ? printList.at(receiverType - 1) : stored;
}

QString CircuitStateText(int code, const TCalcFlags& flags, bool fedThroughDrive, int receiverType, double length,
                         const QStringList& entries, const QStringList& criteria, const QStringList& natures)
{
    // value() gives an empty string past the end, so a short entry list blanks a state instead of
    // failing.
    const auto entry = [&entries](int i) { return entries.value(i); };
    switch (code) {
    case 0: {
        // Compliant: which calculations were made, unless all that apply were.
        if (!flags.si && !flags.du && !flags.ci && !flags.cc)
            return entry(5);
        const bool set[4] = {flags.si, flags.du, flags.ci, flags.cc};
        const int relevant = fedThroughDrive ? 2 : 4;
        bool all = true;
        QString labels;
        for (int i = 0; i < relevant; ++i) {
            all = all && set[i];
            if (set[i])
                labels += criteria.value(i + 1) + QLatin1Char(' ');
        }
        if (all)
            return entry(0);
        // Each label was added with a space after it; the last one has to go before the closing
        // bracket.
        while (labels.endsWith(QLatin1Char(' ')))
            labels.chop(1);
        return entry(0) + QStringLiteral(" (") + labels + QLatin1Char(')');
    }
    // Codes are not entry positions: 2, 4, 8 and 16 are distinct bits, mapped here to entries 1,
    // 2, 3 and 4. Changing the order of the entries means changing these cases too.
    case 2: return entry(1);
    case 8: return entry(3);
    case 16: return entry(4);
    case 4: {
        // Not compliant: the kind of link named in the entry.
        const int line = receiverType == 7 ? (length != 0 ? 2 : 3) : 1;
        // The entry comes from a pick list whose wording is not fixed here, so a stray percent
        // sign may make Format throw. The exception must not leave a display handler.
        try {
            return platform::Format(entry(2), {natures.value(line)});
        } catch (const std::exception&) {
            return entry(2); // an entry that is no format prints as it is
        }
    }
    default: return QString();
    }
}

QString SpacingText(int value, double length, const QStringList& list)
{
    // Stored codes count from 1, so 3 gives index 2. A code of 0 on a circuit 25 long gives index
    // 1, the second entry of the list; on a circuit without length it gives -1 and an empty text.
    const int index = value == 0 && length > 0 ? 1 : value - 1;
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

TSpacingList CircuitSpacingList(int buriedKind)
{
    return buriedKind == 1 || buriedKind == 3 ? TSpacingList{"WRK", "EspCabEnter"} : TSpacingList{"CI", "EspacemtCir"};
}

TSpacingList ConductorSpacingList(int buriedKind)
{
    // Differs from the circuit's choice: kind 2 has a conductor list of its own, while kinds 1 and
    // 3, which change the circuit's list, leave this one on EspacemtCir.
    return buriedKind == 2 ? TSpacingList{"CI", "EspacemtCond"} : TSpacingList{"CI", "EspacemtCir"};
}

QString CatalogueLabelField(int protBase)
{
    switch (protBase) {
    case 7:
    case 16:
    case 18:
    case 19:
    case 20: return QStringLiteral("FicInter");
    default: return QStringLiteral("FicDTH");
    }
}

QString CircuitPriceText(bool pricesShown, bool circuitFound, double value, const QString& format,
                         const QString& currency)
{
    if (!pricesShown || !circuitFound)
        return QString();
    // Rounding comes before formatting, so a format with many decimals cannot show more than the
    // four kept: 12.34567 becomes 12.3457. Halves round away from zero.
    const double rounded = std::round(value * 10000.0) / 10000.0;
    return platform::FormatFloat(format.isEmpty() ? QStringLiteral("0.00") : format, rounded) + QLatin1Char(' ') +
           currency;
}

// Both a displayed entry and the text a typed value is compared with when there is no pick list,
// so a change of wording affects both directions.
QString AllSectionsEntry() { return QStringLiteral("Toutes sections"); }

QStringList AllSectionsPickList(const QStringList& sections) { return QStringList{AllSectionsEntry()} + sections; }

QString TerminalSectionText(double value, bool printing, const QStringList& pickList, const QString& formattedValue)
{
    // On paper a zero appears as its number. On screen it appears as the list's first entry, which
    // is the text IsAllSectionsText recognises when it is typed back.
    if (printing || value != 0)
        return formattedValue;
    return pickList.isEmpty() ? AllSectionsEntry() : pickList.first();
}

bool IsAllSectionsText(const QString& text, const QStringList& pickList)
{
    // Has to choose its reference text exactly as TerminalSectionText does, or the entry shown for
    // 0 would no longer be stored as 0. The comparison respects letter case and spaces.
    return text == (pickList.isEmpty() ? AllSectionsEntry() : pickList.first());
}

QString DecodeSelectiviteWith(const QString& stored, const QStringList& list, bool otherLanguage)
{
    if (stored.isEmpty())
        return stored;
    // A leading digit names its entry.
    if (stored.at(0).isDigit()) {
        // Only the first character is read as the index and the rest is kept: with four entries,
        // "3/250" becomes entry 3 followed by "/250". A digit beyond the list leaves the text
        // unchanged.
        const int d = stored.at(0).digitValue();
        return d < list.size() ? list.at(d) + stored.mid(1) : stored;
    }
    // The program's own words, in another language.
    if (otherLanguage) {
        // The order must match the list's entries, as the position of a word is the index of its
        // translation. Words are tried in this order, not by their place in the text, and one
        // occurrence is replaced: "Fonct. 5" becomes entry 2 followed by " 5".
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
    // The decoded text is complete before it is assigned, so text and result may be the same
    // string, as they can be in the Selectivite handler.
    result = DecodeSelectiviteWith(text, listOf("WRK", "Selectivite", true), other);
}

QString ShortCircuitText(TShortCircuitField which, double value, int contents, int nature, bool earthNetwork,
                         const QString& formattedValue)
{
    const bool dc = nature == 8;
    // These sets of contents codes decide which currents are hidden: the first hides ICC1 and
    // ICC1Max, the second hides ICC3 and ICC2Min. A code in neither set hides none of these four,
    // apart from values that are not positive.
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
    // The DC test comes first, so a DC supply shows this current even without an earth network.
    // Otherwise contents 3, 4, 6 and 8 hide it when there is no earth network, and a positive
    // value is still required.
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
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative values.
    if (!(value > 0))
        return QString();
    const int n = integerDigits(value);
    if (n <= 3)
        return QStringLiteral("###.### A²s");
    if (n > 15)
        return QString();
    // Sizes the mantissa so that the exponent stays a multiple of three. 12345 has five digits, (5
    // - 4) % 3 is 1, and two mantissa digits give 12.345 with exponent 3; seven digits return to a
    // one-digit mantissa.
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
    // The result has ten numbers whatever the length: an entry whose four bytes are not all
    // present counts as 0, so six bytes give one number read and nine zeros. The byte order is
    // fixed, so the text does not depend on the machine.
    for (int i = 0; i < 10; ++i)
        numbers << QString::number(bytes.size() >= 4 * (i + 1) ? qFromLittleEndian<qint32>(bytes.constData() + 4 * i)
                                                               : 0);
    return numbers.join(QLatin1Char(';'));
}

void InstallFieldTextHandlers()
{
    static bool installed = false;
    // With no datasets yet the flag stays unset, so a later call can still bind. Once it is set,
    // datasets created afterwards get no handlers from here.
    if (installed || PrintModuleRecordDatasets().empty())
        return;
    installed = true;
    // The fields are found by name through one index a dataset while binding.
    std::map<const TJvKprFerDataset*, TFieldNameIndex> indexes;
    g_bindingIndexes = &indexes;
    // Clears the global pointer on every way out, an exception included. Declared after the
    // indexes, it is destroyed before them, so the pointer never refers to a destroyed map.
    struct Unset {
        ~Unset() { g_bindingIndexes = nullptr; }
    } unset;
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
        // A negative value and 255 both count as no breaking capacity and show nothing; 0 is
        // shown.
        text = v < 0 || v == 255 ? QString() : formatted(f, v);
    });
    // A circuit's state from the field's own entries.
    bind("FerCirs", "EtatCir", [](platform::TField& f, QString& text, bool) {
        const auto* pick = dynamic_cast<const IPickListField*>(&f);
        // The program's names when no field list was read.
        static const QStringList names{QStringLiteral("Conforme"),
                                       QStringLiteral("A recalculer"),
                                       QStringLiteral("Non conforme : %s"),
                                       QStringLiteral("Protection non conforme"),
                                       QStringLiteral("En erreur"),
                                       QStringLiteral("Non vérifié")};
        // The fallback names follow the positions CircuitStateText reads: 0 compliant, 1 for code
        // 2, 2 the format with %s for code 4, 3 for code 8, 4 for code 16 and 5 for no calculation
        // made.
        const QStringList& entries = pick && !pick->PickList().isEmpty() ? pick->PickList() : names;
        const TCalcFlags flags{calcFlag(f, "IsCalcSI"), calcFlag(f, "IsCalcDU"), calcFlag(f, "IsCalcCI"),
                               calcFlag(f, "IsCalcCC")};
        TProjectDocument* doc = activeProject();
        const bool drive = doc && sources().fedThroughDrive && sources().fedThroughDrive(*doc);
        // Only the low byte holds the state, so a stored 260 (0x104) is read as 4; higher bits
        // would otherwise fall into the default case and blank the text.
        text = CircuitStateText(int(f.AsLargeInt() & 0xFF), flags, drive, siblingCode(f, "TypRecepteur"),
                                siblingFloat(f, "Longueur"), entries, dictionaryLines("CriteresCalcul"),
                                dictionaryLines("NatureLiaison"));
    });
    // A built-in style named after a receiver type, in the printing language.
    bind("FerCirs", "Style", [](platform::TField& f, QString& text, bool) {
        text = StyleNameText(f.AsString(), siblingCode(f, "TypRecepteur"), listOf("CI", "TypRecepteur"),
                             programListOf("CI", "TypRecepteur"));
    });
    // The circuit's price where the project shows prices.
    bind("FerCirs", "PrixLiaison", [](platform::TField& f, QString& text, bool) {
        TProjectDocument* doc = activeProject();
        const bool shown = doc && doc->FOptCalc.OptCalc.AffPrix;
        // The circuit is looked up only when prices are shown, which also guarantees that doc is
        // not null when it is dereferenced.
        const bool found = shown && sources().hasCircuit && sources().hasCircuit(*doc, siblingText(f, "RepCir"));
        text = CircuitPriceText(shown, found, f.AsFloat(), formatOf(f), currency());
    });
    // The catalogue's label names a switch's file for the switching kinds.
    bind("FerCirs", "FicDTH", [](platform::TField& f, QString& text, bool) {
        const QString field = CatalogueLabelField(siblingCode(f, "ProtBase"));
        TPrintModule1* module = PrintModule1();
        QString label = module ? module->LabelOfField(false, QStringLiteral("CI"), false,
                                                      module->FCurrentLanguageShort, field)
                               : QString();
        if (label.isEmpty())
            label = field == QLatin1String("FicInter") ? QStringLiteral("Fichier interrupteur")
                                                       : QStringLiteral("Fichier déclencheur");
        // Showing the text also changes the field's heading, which thus follows the ProtBase of
        // the row last shown. The text itself is the stored one.
        f.DisplayLabel = label;
        text = f.AsString();
    });
    // The neutral pole: cut to its short form unless the device's file says otherwise.
    bind("FerCirs", "ProtNeutre", [](platform::TField& f, QString& text, bool) {
        const int kind = siblingCode(f, "ProtBase");
        const QString file = siblingText(f, "FicConst").trimmed();
        // False only for a named file of format 0. A circuit with no file named therefore keeps
        // the uncut pole text, even though fileFormat may answer 0 for it.
        const bool fileType = !(fileFormat(file, kind, siblingCode(f, "ModeChoixProtec")) == 0 && !file.isEmpty());
        text = QLatin1Char(' ') + poleText(int(f.AsLargeInt()), kind, fileType);
    });
    bind("FerNomProt", "ProtNeutre", [](platform::TField& f, QString& text, bool) {
        const int kind = siblingCode(f, "Courbe");
        // Here the format alone decides, with selection mode 0 and the device kind taken from
        // Courbe; an empty file name gets no exception as it does for a circuit.
        const bool fileType = fileFormat(siblingText(f, "Fichier").trimmed(), kind, 0) != 0;
        text = QLatin1Char(' ') + poleText(int(f.AsLargeInt()), kind, fileType);
    });
    // Spacings, by the installation method's buried kind.
    for (const auto& [field, conductors] : {std::pair{"EspacemtCir", false}, std::pair{"EspacemtCond", true}})
        bind("FerCirs", field, [conductors](platform::TField& f, QString& text, bool) {
            // The method is taken from the same row, because the buried kind decides which list
            // the stored code indexes; the same code can name different spacings under two
            // methods.
            const int buried = buriedKindOf(siblingText(f, "Pose"));
            const TSpacingList list = conductors ? ConductorSpacingList(buried) : CircuitSpacingList(buried);
            text = SpacingText(int(f.AsLargeInt()), siblingFloat(f, "Longueur"), listOf(list.table, list.field));
        });
    // Terminals for every section, shown and typed as the list's first entry.
    if (TJvKprFerDataset* params = dataset("FerParams"))
        if (platform::TField* bornes = params->FindField(QStringLiteral("BornesSectionMax"))) {
            bornes->OnGetText = [](platform::TField& f, QString& text, bool) {
                auto* pick = dynamic_cast<IPickListField*>(&f);
                // The list is filled at the first display and not rebuilt while it has entries. It
                // must be in place before the text is chosen, since a zero shows its first entry.
                if (pick && pick->PickList().isEmpty())
                    pick->SetPickList(AllSectionsPickList(standardSections()));
                const TMainWindowServices* services = MainWindowServices();
                const double v = f.AsFloat();
                text = TerminalSectionText(v, services && services->Printing(), pick ? pick->PickList() : QStringList(),
                                           plainFloat(f, v));
            };
            bornes->OnSetText = [](platform::TField& f, const QString& text) {
                const auto* pick = dynamic_cast<const IPickListField*>(&f);
                // Without a pick list the fixed entry is compared instead, as on display. Any
                // other text goes to the field's own conversion.
                if (IsAllSectionsText(text, pick ? pick->PickList() : QStringList()))
                    f.SetAsFloat(0);
                else
                    f.StoreText(text);
            };
        }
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
            // Without a supply an earth network is assumed, so a missing project does not hide the
            // earth-fault current on that ground.
            const bool earth = !source || source->FData.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
            text = ShortCircuitText(which, v, siblingCode(f, "CabContenu"), natureCode(), earth, plainFloat(f, v));
        });
    // Coded values of the project's kind of supply.
    bind("FerCirs", "CabMode", [](platform::TField& f, QString& text, bool) {
        // The same stored code is looked up in a different list for a DC supply, so the list has
        // to be chosen at each display and not when binding.
        text = entryOf(f, listOf("WRK", natureCode() == 8 ? "CabMode" : "CabModeCENELEC"));
    });
    bind("FerGen", "Schema", [](platform::TField& f, QString& text, bool) {
        text = natureCode() == 8 ? entryOf(f, listOf("WRK", "SchemaDC")) : entryOf(f, listOf("GEN", "Schema"));
    });
    bind("FerCirs", "Selectivite", [](platform::TField& f, QString& text, bool) {
        // A text already supplied by the caller is decoded as it stands; the stored value is used
        // only when that text is empty.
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
    // Two fields for each year from 0 to 40, 82 in all. The name buffer lives for one turn of the
    // loop, which is enough because bind uses it only to find the field and the handler does not
    // capture it.
    for (int year = 0; year <= 40; ++year)
        for (const char* kind : {"CumulPJSectionBasePrix", "CumulPJSectionOptimiseePrix"}) {
            const QByteArray name = QByteArray(kind) + QByteArray::number(year);
            bind("FerPJ", name.constData(), [](platform::TField& f, QString& text, bool) {
                text = plainFloat(f, f.AsFloat()) + QLatin1Char(' ') + currency();
            });
        }
    // The reference of a short-circuit calculated from the manufacturer's figures.
    bind("CirConf", "RefCalculIk", [](platform::TField& f, QString& text, bool) {
        // The list is asked for with the fixed-language flag set, and value(0) gives an empty text
        // when it has no entries.
        text = siblingCode(f, "StyleSpec") == 2 ? listOf("DIC", "ReferentielIkFabricant", true).value(0) : f.AsString();
    });
    // A folio without a date.
    bind("FerLstFolios", "Date", [](platform::TField& f, QString& text, bool) {
        // The stored number -1 stands for no date; any other value, 0 included, shows as the
        // field's own text.
        text = f.AsFloat() == -1 ? QString() : f.AsString();
    });
}

} // namespace fer
