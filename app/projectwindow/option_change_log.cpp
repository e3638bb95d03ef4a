/*
 * Turns a changed option value into a line of the project's log, with labels looked up in the
 * program's field list. The lookups absorb a missing module, an empty answer and a std::exception,
 * and fall back to the bare number or the given label, so the change is still logged.
 */
#include "projectwindow/option_change_log.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "document/project_document.h"
#include "helpers/msg_dlg_type.h"

#include <exception>

namespace fer {

namespace {

const QString kTable = QStringLiteral("PAR");

// The lines of a field's pick list; nullopt when the field has none.
std::optional<QStringList> PickList(const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return std::nullopt;
    try {
        const QString text = module->ListOfFieldOrvo(kTable, field, false, module->FCurrentLanguageShort);
        if (text.isEmpty())
            return std::nullopt;
        return PickListLines(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

QString OptionPickLabel(const QString& field, int value, bool oneBased)
{
    const std::optional<QStringList> lines = PickList(field);
    if (!lines)
        return QString::number(value);
    const int line = oneBased ? value - 1 : value;
    return line >= 0 && line < lines->size() ? lines->at(line) : QString();
}

QString OptionFieldLabel(const QString& field, const QString& fallback)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return fallback;
    try {
        const QString label = module->LabelOfFieldUSER(kTable, field, false, module->FCurrentLanguageShort);
        return label.isEmpty() ? fallback : label;
    } catch (const std::exception&) {
        return fallback;
    }
}

void LogHeading(TProjectDocument& doc, const QString& text) { doc.LogLine(QString(), text, mtInformation); }

void TChangeLog::FlagLine(bool old, bool value, const QString& title, TFlagText kind)
{
    QString off, on;
    switch (kind) {
    case TFlagText::ftCalcule:
        off = QStringLiteral("Non calculé");
        on = QStringLiteral("Calculé");
        break;
    case TFlagText::ftVerifie:
        off = QStringLiteral("Non vérifié");
        on = QStringLiteral("Vérifié");
        break;
    case TFlagText::ftOuiNon:
    case TFlagText::ftDispense:
        off = QStringLiteral("Non");
        on = QStringLiteral("Oui");
        break;
    }
    // Losing a check is a warning; for a dispensation, gaining it is.
    const bool warning = kind == TFlagText::ftDispense ? !old : old;
    // arg works on the literal alone, so a percent sequence in the title is not taken for a
    // placeholder.
    FDoc.LogLine(FRef, title + QStringLiteral("  (%1 -> %2)").arg(old ? on : off, value ? on : off),
                 warning ? mtWarning : mtInformation);
}

void TChangeLog::NumberLine(double old, double value, const QString& title)
{
    // Two decimals are shown: a change from 0.801 to 0.804 is logged as 0.80 -> 0.80.
    FDoc.LogLine(FRef, title + QStringLiteral("  (%1 -> %2)").arg(old, 0, 'f', 2).arg(value, 0, 'f', 2),
                 mtInformation);
}

void TChangeLog::TextLine(const QString& old, const QString& value, const QString& title)
{
    // One arg call inserts both texts, so a %2 inside the old text is not replaced by the new one.
    FDoc.LogLine(FRef, title + QStringLiteral("  (%1 -> %2)").arg(old, value), mtInformation);
}

} // namespace fer
