#pragma once
// The fields a diagram text may take in, as the text dialog offers them: the
// menu of record kinds for the column the text belongs to (its circuit, its
// compliance part, the current distribution, the distribution the circuit
// feeds, the supplies), the kind opened by the button itself, and the bracket
// a chosen field is inserted as.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

namespace fer {

// The column of the text: its kind (a circuit's receiver kind, 26..30 for an
// incoming column) and whether the current distribution is a busbar trunking.
struct TTextFieldColumn {
    int kind = 0;
    bool trunking = false;
};

struct TTextFieldMenuItem {
    QString caption;
    QString code; // the code the inserted field carries
};

// "Insérer un champ"'s menu: on a circuit column "Champs circuit", "Champs
// conformité circuit", "Champs distribution" and, for a feeder of a board, a
// busbar trunking or a transformer (kinds 6, 7, 9), "Champs distribution aval";
// on a distribution's incoming column (26..28) "Champs distribution"; on a
// supply's (29 backup, 30 normal) "Champs distribution" and "Champs source".
QVector<TTextFieldMenuItem> TextFieldMenu(const TTextFieldColumn& column);

// The item the button opens without its menu: the supply's fields on a
// supply's column, the distribution's on an incoming column, else the circuit's.
TTextFieldMenuItem DefaultTextField(const TTextFieldColumn& column);

// The record kind whose fields the chooser lists for a code (TABA and KANA
// list TAB and KAN; GENN and GENS, GEN).
QString ChooserKindOfCode(const QString& code);

// The bracket of a chosen field, "[@<code><number>=<label>]"; a circuit's
// compliance field (listed from 1001 with the circuit's) goes in as CONF
// with its own number.
QString InsertedFieldText(const QString& code, int number, const QString& label);

// Whether what is typed at `caret` of `text` goes in plain (regular weight,
// the window text's colour) rather than in a field's bold red: at the start,
// right after a "]" or right before a "[".
bool TypesPlainAt(const QString& text, int caret);

// Where the preview writes a text of `lines` lines, font height `h`, about
// the symbol's square (the middle third of the column's band): the first
// line's point and how lines align on it (1 left, 2 centre, 3 right; along
// the line for vertical text). Horizontal text starts at the square's left
// and top, vertical text at the band's left and bottom; a centred start puts
// it at the square's middle (vertical text less half its lines), a right
// start at the square's right (the band's right for right-justified
// horizontal text), a left start with left justification at the band's left.
struct TPreviewPlace {
    QPointF at;
    int align = 1;
};
TPreviewPlace PreviewTextPlace(const QRectF& square, const QRectF& band, int justH, int marge, bool vertical, double h,
                               int lines);

} // namespace fer
