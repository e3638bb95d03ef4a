#pragma once
// A diagram text with field codes as the text dialog shows it and as it is
// stored: a stored code (@CI12, @@TAB5 for the label) is shown as a bracket
// with the field's label, [@CI12=Repère], and a shown bracket goes back to its
// code; the layout of the text (direction, start, justification) packed in a
// mask byte.
#include "catalogues/field_numbers.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>

namespace fer {

// The label of a code's field; none when the field does not exist.
using TFieldLabel = std::function<std::optional<QString>(const TFieldCode& code)>;

struct TShownText {
    QString text;
    // The brackets of the codes (start, length), shown in bold red.
    QVector<QPair<int, int>> codes;
};

// The stored text as shown: each known code as "[@CI12=label]" ("[@@CI12=label]"
// for a label code, "!" kept, GENN and GENS named so); a code whose field is
// missing ends the conversion, the rest staying as stored. A typed "¤" stays.
TShownText ShownText(const QString& stored, const TFieldLabel& label);

// The shown text back in its stored form: the brackets paired and each holding
// a code, each bracket cut to its code (at the first "=" after it), at most
// `maxChars` characters, trailing line breaks and spaces dropped. False with
// "Erreur de format" or "Chaîne trop longue (%d>%d caractères max)".
bool StoredText(const QString& shown, int maxChars, QString& stored, QString& error);

// The layout of a text: justification 1 left, 2 centre, 3 right; start 1 left
// of the symbol, 2 centred on it, 3 right of it; direction 1 horizontal, 2 vertical.
struct TRowTextLayout {
    int JustH1 = 1, Marge = 1, Horiz = 1;
};
uint8_t PackTextLayout(const TRowTextLayout& layout);
TRowTextLayout UnpackTextLayout(uint8_t mask);

} // namespace fer
