#pragma once
// One changed value of a record as a line of the project's calculation log,
// written against the record's reference: the change's title and
// "  (old -> new)", the values rendered as the kind of field asks (calculated,
// verified, yes/no, dispensation flags, pick-list labels, numbers).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <type_traits>

namespace fer {

class TProjectDocument;

enum class TFlagText : uint8_t {
    ftCalcule,  // "Non calculé" / "Calculé"
    ftVerifie,  // "Non vérifié" / "Vérifié"
    ftOuiNon,   // "Non" / "Oui"
    ftDispense, // "Non" / "Oui", a warning when the dispensation is granted
};

// The label of `value` in the pick list of calculation-options field `field`
// (table "PAR" of the program's field list). `oneBased`: line value - 1, an
// old value 0 giving an empty text. A value without a line gives an empty
// text; a field without any list gives the number itself.
QString OptionPickLabel(const QString& field, int value, bool oneBased);
// The user label of a calculation-options field ("PAR") in the program's
// language; `fallback` without the program's field list.
QString OptionFieldLabel(const QString& field, const QString& fallback);

class TChangeLog {
public:
    TChangeLog(TProjectDocument& doc, QString ref)
        : FDoc(doc)
        , FRef(std::move(ref))
    {
    }
    const QString& Ref() const { return FRef; }

    // Sets `field` to `value`; a line and true when it changed.
    template <class F>
    bool Flag(F& field, bool value, const QString& title, TFlagText kind = TFlagText::ftCalcule)
    {
        const bool old = bool(field);
        if (old == value)
            return false;
        FlagLine(old, value, title, kind);
        field = value;
        return true;
    }
    // Whether `value` differs from `current`; the line when it does. Packed
    // fields cannot be bound by reference: CHANGE_NUMBER assigns them.
    template <class F>
    bool NumberChanged(F current, F value, const QString& title)
    {
        if (current == value)
            return false;
        NumberLine(double(current), double(value), title);
        return true;
    }
    // A pick-list field: the old and the new value shown by their labels.
    template <class F>
    bool Pick(F& field, int value, const QString& title, const QString& optionField, bool oneBased)
    {
        if (int(field) == value)
            return false;
        TextLine(OptionPickLabel(optionField, int(field), oneBased), OptionPickLabel(optionField, value, oneBased),
                 title);
        field = static_cast<F>(value);
        return true;
    }

    void FlagLine(bool old, bool value, const QString& title, TFlagText kind);
    void NumberLine(double old, double value, const QString& title);
    void TextLine(const QString& old, const QString& value, const QString& title);

private:
    TProjectDocument& FDoc;
    QString FRef;
};

// Sets a (packed) number field to `value` with its line; true when it changed.
#define CHANGE_NUMBER(log, field, value, title)                                                                    \
    ([&] {                                                                                                         \
        const auto changeValue_ = static_cast<std::decay_t<decltype(field)>>(value);                               \
        if (!(log).NumberChanged(std::decay_t<decltype(field)>(field), changeValue_, title))                       \
            return false;                                                                                          \
        field = changeValue_;                                                                                      \
        return true;                                                                                               \
    }())

// A line without a reference (headings, separators, counts).
void LogHeading(TProjectDocument& doc, const QString& text);

} // namespace fer
