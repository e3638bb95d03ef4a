/*
 * Translates the second device's kind and pole codes to names and back. Kinds come from the labels
 * of the protection symbols, poles from the value list of one fixed device kind. Going back, a
 * name is looked up first and a typed number is accepted second, so both routes end in a code or
 * in no value.
 */
#include "circuitsheet/second_device_texts.h"

#include "protection/list_name_value.h"
#include "symbols/symbol_labels.h"

#include <memory>

namespace fer {

namespace {

// The second device's poles are those of a device without trip units, named
// whole (the fuses' list).
constexpr int kGenreInterrupteur = 7;
// The function of the protection symbols, whose kinds the second device takes.
constexpr int kFonctionProtection = 1;

// Accepts whole numbers that fit a byte, the type the record setters take: " 12 " gives 12, while
// "256", "-1" and an empty text give no value.
std::optional<int> Entier(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 0 && v <= 255 ? std::optional<int>(v) : std::nullopt;
}

} // namespace

QString TexteTypeAppareil2(int type)
{
    if (type == 0)
        return {};
    const QString name = SymbolKindLabel(kFonctionProtection, type);
    return name.isEmpty() ? QString::number(type) : name;
}

QStringList TypesAppareil2() { return SymbolKindLabels(kFonctionProtection); }

std::optional<int> CodeTypeAppareil2(const QString& text, const QStringList& choices)
{
    // Kinds count from 1, list lines from 0: the third name gives kind 3.
    const int i = int(choices.indexOf(text.trimmed()));
    return i >= 0 ? std::optional<int>(i + 1) : Entier(text);
}

QString TextePolesAppareil2(int code, const QString& language, const TPickList& lists)
{
    return code == 0 ? QString() : GetTexteValeurChamp(code, kGenreInterrupteur, true, language, lists);
}

QStringList PolesAppareil2(const QString& language, const TPickList& lists)
{
    const std::unique_ptr<TListNameValue> list = CreateListNameValueChamp(kGenreInterrupteur, language, lists);
    QStringList names;
    for (int i = 0; i < list->Count(); ++i)
        names << list->GetAValue(list->GetID(i));
    return names;
}

std::optional<int> CodePolesAppareil2(const QString& text, const QString& language, const TPickList& lists)
{
    const std::unique_ptr<TListNameValue> list = CreateListNameValueChamp(kGenreInterrupteur, language, lists);
    // A pole code is the list's own ID, not the line number, so the match returns GetID.
    for (int i = 0; i < list->Count(); ++i)
        if (list->GetAValue(list->GetID(i)) == text.trimmed())
            return list->GetID(i);
    return Entier(text);
}

} // namespace fer
