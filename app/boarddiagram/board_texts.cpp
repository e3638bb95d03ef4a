/*
 * Turns the field codes, introduced by "@", in a diagram's texts into values or labels read from
 * the record datasets held by TBoardDiagram. ImageGetText drives the work: it finds each code,
 * picks the dataset by signature, checks the display options, chooses the row and formats the
 * value. Auxiliaries leave that path, either as contact drawings stored on the diagram or as text
 * with a directive added to the caller's string. The datasets must be in place beforehand, since a
 * code without one stays as written.
 */
#include "boarddiagram/board_texts.h"
#include "helpers/number_helpers.h"

#include "boarddiagram/board_model.h"
#include "catalogues/field_numbers.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "helpers/dxf_export_flag.h"
#include "helpers/message_dialogs.h"
#include "helpers/project_utils.h"
#include "services/aux_controller.h"
#include "services/main_window_services.h"
#include "platform/dataset/field.h"

#include <QSet>

namespace fer {

namespace {

// Field names, in lower case, that the "other information" option does not govern;
// DisplayTextSymboles hides any name outside this set when that option is off. The set is built
// once, on first use.
const QSet<QString>& NamedFields()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"repereprot", "reperecontact", "reperelaisth", "repph", "protneutre",
                              "auxiliaireprotrequis", "auxiliaireprotdispo", "auxiliairecderequis",
                              "auxiliairecdedispo", "auxiliairerlsrequis", "auxiliairerlsdispo", "tabneutre", "ustab",
                              "couplagetr", "bornenum", "numbornier"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names;
}

// The comparison is exact, so the caller must pass the name already in lower case.
bool In(const QString& lower, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (lower == QLatin1String(n))
            return true;
    return false;
}

// The dataset of a signature on the diagram; none for a signature it does not hold.
TJvKprFerDataset* DatasetOf(TBoardDiagram& m, const QString& signature)
{
    // The pointer stays owned by the diagram, and is null once its datasets have been taken away.
    // TABA and KANA read the same datasets as TAB and KAN.
    if (signature == QLatin1String("CI"))
        return m.FerDSCirs.get();
    if (signature == QLatin1String("CONF"))
        return m.FerDSCirConf.get();
    if (signature == QLatin1String("TAB") || signature == QLatin1String("TABA"))
        return m.FerDSTabs.get();
    if (signature == QLatin1String("KAN") || signature == QLatin1String("KANA"))
        return m.FerDSKans.get();
    if (signature == QLatin1String("GEN"))
        return m.FerDSSource.get();
    if (signature == QLatin1String("PRE"))
        return m.FerDSPref.get();
    return nullptr;
}

bool IsAuxiliaryField(const QString& name)
{
    return In(name.toLower(), {"auxiliaireprotrequis", "auxiliaireprotdispo", "auxiliairecderequis",
                               "auxiliairecdedispo", "auxiliairerlsrequis", "auxiliairerlsdispo"});
}

// The language the auxiliaries are written in.
QString LangueAuxiliaires()
{
    const TPrintModule1* pm = PrintModule1();
    return pm ? pm->FCurrentLanguage : QStringLiteral("FRA");
}

// With the catalogue tool's configurators and contacts shown beside the
// devices, the contact controller lays the auxiliaries out as a drawing for
// the cell. True when it did (the text is then not drawn).
bool AuxiliairesDessines(TBoardDiagram& m, const QString& codes)
{
    const TMainWindowServices* main = MainWindowServices();
    const TDrawContacts side = m.Doc.FOptGen.OptGrids.DrawContacts;
    if (!main || !main->ConfigurateursDisponibles() || side == TDrawContacts::tdc_dontDisplay)
        return false;
    TControleur_Contacts& controller = TControleur_Contacts::Instance();
    controller.FCurrentLanguage = LangueAuxiliaires();
    try {
        m.FImageContacteurs = controller.Graphic(codes, side == TDrawContacts::tdc_Left);
        m.FIsImageContactToDraw = true;
    } catch (const std::exception& e) {
        // A failure is reported but still returns true, so the cell gets no text in place of the
        // drawing, and this call does not set the drawing flag.
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
    return true;
}

// The auxiliaries written as text: translated, a last "-" emptying them and a
// last ";" dropped, then the items one a line (with the drawing directive of
// a text of several lines), parted by no-break spaces or by blanks.
QString AuxiliairesEnTexte(const QString& codes, QString& oldValue)
{
    QString text = codes;
    if (TControleurAuxiliaires* translator = ControleurAuxiliaires())
        text = translator->TraduitAuxiliaires(codes, LangueAuxiliaires());
    // Tested before the final ";" is dropped, so "A;-" gives nothing while "A;B;" goes on as
    // "A;B".
    if (text.endsWith(u'-'))
        return QString();
    if (text.endsWith(u';'))
        text.chop(1);
    const TMainWindowServices* main = MainWindowServices();
    // A DXF export forces the no-break spaces whatever the setting; without the main window's
    // services the items go one a line. Modes 0 and 2 also add the directive to oldValue, mode 1
    // leaves it alone.
    const int mode = DxfExportFlag ? 1 : main ? main->UnifTabDisplayAux() : 0;
    switch (mode) {
    case 0:
        text.replace(u';', QStringLiteral("\r\n"));
        oldValue += QStringLiteral("|18000 20000");
        break;
    case 1: text.replace(u';', QChar(0x00A0)); break;
    case 2:
        text.replace(u';', u' ');
        oldValue += QStringLiteral("|18000 20000");
        break;
    default: break;
    }
    return text;
}

QString Shortened(const QString& text, bool printing)
{
    // A text of several lines is left whole.
    if (text.contains(u'\r'))
        return text;
    // Printed, 17 characters become 6 + 1 + 8 = 15 and 16 are kept. On screen, 13 become 4 + 1 + 6
    // = 11 and 12 are kept.
    if (printing)
        return text.size() >= 17 ? text.left(6) + QChar(0x2026) + text.right(8) : text;
    return text.size() > 12 ? text.left(4) + QChar(0x2026) + text.right(6) : text;
}

} // namespace

bool DisplayTextSymboles(const TProjectDocument& doc, const QString& fieldName)
{
    const TOptGrids& o = doc.FOptGen.OptGrids;
    const QString f = fieldName.toLower();
    // The master switch: when it is off no field is shown, whatever the finer options say.
    if (!o.UnifShowSymbText)
        return false;
    if (!o.DisplayRefMarks && In(f, {"repereprot", "reperecontact", "reperelaisth"}))
        return false;
    if (!o.DisplayPhases && f == QLatin1String("repph"))
        return false;
    if (!o.DisplayNbPoles && f == QLatin1String("protneutre"))
        return false;
    const bool required = In(f, {"auxiliaireprotrequis", "auxiliairecderequis", "auxiliairerlsrequis"});
    const bool available = In(f, {"auxiliaireprotdispo", "auxiliairecdedispo", "auxiliairerlsdispo"});
    // 0 hides both kinds of auxiliaries, 1 keeps the required ones, 2 keeps the available ones;
    // any other value hides neither.
    if (o.DisplayAuxiliaries == 0 && (required || available))
        return false;
    if (o.DisplayAuxiliaries == 1 && available)
        return false;
    if (o.DisplayAuxiliaries == 2 && required)
        return false;
    if (!o.DisplayOtherInfo && !NamedFields().contains(f))
        return false;
    return true;
}

QString FormatPickValue(const QString& value, const platform::TField& field)
{
    const auto* pick = dynamic_cast<const IPickListField*>(&field);
    if (value.isEmpty() || !pick || pick->PickList().isEmpty())
        return value;
    // Only a string made of digits is taken as an index into the list; "-1" or a text already in
    // clear comes back unchanged.
    for (const QChar c : value)
        if (!c.isDigit())
            return value;
    bool ok = false;
    long long n = value.toLongLong(&ok);
    // Digits too many for a long long also come back as they are.
    if (!ok)
        return value;
    if (field.DataType() != platform::TFieldType::ftBoolean) {
        const auto* coded = dynamic_cast<const IBaseZeroField*>(&field);
        // In a list not based on zero, 0 means no choice and the items count from 1: "3" reads
        // index 2. Booleans skip this shift and index the list directly.
        if (coded && !coded->BaseZero()) {
            if (n == 0)
                return QString();
            n = std::max(0LL, n - 1);
        }
    }
    const QStringList& items = pick->PickList();
    // An index past the list gives an empty text rather than the bare number.
    if (n < 0 || n >= items.size())
        return QString();
    QString item = items.at(int(n));
    if (item.endsWith(u'\r'))
        item.chop(1);
    return item;
}

// Resolves the codes of `oldValue` for a 0-based column. Negative columns are modes: -1 has no
// row, so the first value code empties the text; -2 gives labels instead of values; -3 returns the
// text untouched. `handled` comes back true when the text was emptied for want of a value, or
// because the auxiliaries were laid out as a drawing. `oldValue` is also an output, as it can gain
// a drawing directive.
QString ImageGetText(TBoardDiagram& m, QString& oldValue, int column, bool& handled, bool shorten)
{
    TProjectDocument& doc = m.Doc;
    handled = false;
    // 1. Nothing to resolve.
    if (oldValue.isEmpty() || !oldValue.contains(u'@'))
        return oldValue;
    // 2-3. The show flag and the column.
    const bool show = doc.ShowGrid() == TShowVision::tvUnifTab ? bool(doc.FOptGen.OptGrids.UnifShowSymbText) : true;
    // Hidden symbol texts are turned into the "no row" mode. Plain texts have already returned
    // above, and label codes still resolve.
    if (!show && column >= 0)
        column = -1;
    if (column == -3)
        return oldValue;
    const bool printing = doc.FPrinting;
    QString text = oldValue;
    // 4. Code after code, left to right; what a value brings in is never read again.
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(u'@', from);
        if (at < 0)
            break;
        handled = false;
        const QString token = ExtractAtTag(text.mid(at));
        if (token.isEmpty()) {
            // An "@" that starts no code is ordinary text; stepping one character past it keeps
            // the loop moving.
            from = at + 1;
            continue;
        }
        const TFieldCode code = ExpandChamp(token);
        TJvKprFerDataset* ds = DatasetOf(m, code.signature);
        platform::TField* field = ds ? ChpNumToField(code.number, *ds) : nullptr;
        // A code that names no dataset or field of the diagram stays as written.
        if (!ds || code.number <= 0 || !field) {
            from = at + 1;
            continue;
        }
        // 7. A field the symbol-text options hide gives an empty text.
        if (!DisplayTextSymboles(doc, field->FieldName) && doc.ShowGrid() != TShowVision::tvUnifGen) {
            text.clear();
            break;
        }
        const bool label = code.label || column == -2;
        QString value;
        if (label) {
            TPrintModule1* pm = PrintModule1();
            // Labels are filed under the base table, so the TABA and KANA signatures are looked up
            // as TAB and KAN.
            const QString table = code.signature == QLatin1String("TABA")   ? QStringLiteral("TAB")
                                  : code.signature == QLatin1String("KANA") ? QStringLiteral("KAN")
                                                                            : code.signature;
            value = pm ? pm->LabelOfField(false, table, false, pm->CurrentLangue(), field->FieldName)
                       : field->FieldName;
        } else {
            // 10. No row for the value: nothing is drawn.
            if (ds->RecordCount() == 0 || column == -1) {
                text.clear();
                handled = true;
                break;
            }
            // 11. The row of the value.
            int row = 0;
            // The supply's row is picked from the whole original text: "GENN" anywhere in it gives
            // row 0, otherwise "GENS" gives row 1. Failing both, it is the row whose Repere equals
            // the column's CirAmont, ignoring case; the last match wins, and row 0 stays if there
            // is none.
            if (code.signature == QLatin1String("GEN")) {
                if (oldValue.contains(QLatin1String("GENN")))
                    row = 0;
                else if (oldValue.contains(QLatin1String("GENS")))
                    row = 1;
                else if (column >= 0 && column < m.SymbScr.Count()) {
                    const QString amont = m.SymbScr.At(column).CirAmont;
                    for (int r = 0; r < ds->RecordCount(); ++r)
                        if (ds->GetStr(r, QStringLiteral("Repere")).compare(amont, Qt::CaseInsensitive) == 0)
                            row = r;
                }
            } else if ((code.signature == QLatin1String("CI") || code.signature == QLatin1String("CONF")) &&
                       column >= 0) {
                // The circuit datasets hold a row per column, so the column serves as row index.
                // The other signatures keep row 0, apart from GEN.
                row = column;
                if (code.linked && column < m.SymbScr.Count()) {
                    TRecCir cir{};
                    m.GetCurrentCir(column + 1, cir);
                    const QString guid = cir.LinkedCir.text();
                    // -1 stands for "linked circuit not found" until a row is matched; if it
                    // remains, the text is emptied below.
                    row = -1;
                    if (!guid.isEmpty()) {
                        const int no = doc.Circuits().NoItemByGUID(guid);
                        TRecCir linked{};
                        if (no > 0 && doc.LitCir(no, linked)) {
                            for (int r = 0; r < ds->RecordCount(); ++r)
                                if (ds->GetStr(r, QStringLiteral("RepCir")) == linked.DataSais.RepCir.text())
                                    row = r;
                            // A linked circuit without a row of its own, such as one from another
                            // distribution, is added to the circuits dataset and read from its
                            // last row. The compliance dataset gets no such row, so its code ends
                            // as not found.
                            if (row < 0 && ds == m.FerDSCirs.get()) {
                                SetCirRec(*ds, -1, linked);
                                row = ds->RecordCount() - 1;
                            }
                        }
                    }
                    if (row < 0) {
                        text.clear();
                        handled = true;
                        break;
                    }
                }
                // A column past the rows, such as the empty one after the last, falls back to the
                // first row.
                if (row >= ds->RecordCount())
                    row = 0;
            }
            try {
                value = ds->GetStr(row, field->FieldName);
            } catch (const std::exception&) {
                text.clear();
                handled = true;
                break;
            }
            value = FormatPickValue(value, *field);
            // A device's auxiliaries: a drawing of their contacts, or their text.
            if (!value.isEmpty() && IsAuxiliaryField(field->FieldName)) {
                if (AuxiliairesDessines(m, value)) {
                    text.clear();
                    handled = true;
                    break;
                }
                // Passes the caller's `oldValue` so that the directive reaches it; the loop works
                // on `text`, a separate copy.
                value = AuxiliairesEnTexte(value, oldValue);
            }
            // Printed, a designation's decimals take the locale separator, as on the folio's tables.
            if (printing && (code.signature == QLatin1String("CI") || code.signature == QLatin1String("CONF")) &&
                HoldsDecimalDesignation(field->FieldName))
                value = NormalizeDecimalSep(value, rfReplaceAll);
        }
        // "{-" after the code: the value replaces the whole text, or the code and "{-" go.
        const qsizetype end = at + token.size();
        // In "abc@code{-def", a value "V" makes the whole text "V", dropping "abc" and "def" and
        // leaving later codes unread. An empty value leaves "abcdef", and reading resumes where
        // the code stood.
        if (text.mid(end, 2) == QLatin1String("{-")) {
            if (!value.isEmpty()) {
                text = value;
                break;
            }
            text.remove(end, 2);
            text.remove(at, token.size());
            from = at;
            continue;
        }
        text.replace(at, token.size(), value);
        // Resumes after the inserted value, so an "@" inside it is not taken for a code. A value
        // of 8 characters put in at 3 resumes at 11, whatever the code's length.
        from = at + value.size();
    }
    // Done last, on the resolved text, so that a code is never cut in two.
    if (shorten)
        text = Shortened(text, printing);
    return text;
}

// Looks the field up as ImageGetText does, but reads no row, so it works on empty datasets. No
// value returned means the code names no field of the diagram; an empty or unavailable label gives
// way to the field's name.
std::optional<QString> FieldCodeLabel(TBoardDiagram& m, const TFieldCode& code)
{
    TJvKprFerDataset* ds = DatasetOf(m, code.signature);
    platform::TField* field = ds && code.number > 0 ? ChpNumToField(code.number, *ds) : nullptr;
    if (!field)
        return std::nullopt;
    TPrintModule1* pm = PrintModule1();
    const QString table = code.signature == QLatin1String("TABA")   ? QStringLiteral("TAB")
                          : code.signature == QLatin1String("KANA") ? QStringLiteral("KAN")
                                                                    : code.signature;
    const QString label = pm ? pm->LabelOfField(false, table, false, pm->CurrentLangue(), field->FieldName) : QString();
    return label.isEmpty() ? field->FieldName : label;
}

} // namespace fer
