/*
 * Decides which field codes a diagram text is offered for its column's kind, how a chosen field is
 * bracketed, where typing is plain and where the preview starts its lines. The functions keep no
 * state, so a result depends on the arguments alone. A menu item's code goes through
 * ChooserKindOfCode to list fields, while InsertedFieldText takes the original code, which keeps
 * TABA apart from TAB.
 */
#include "boarddiagram/text_fields.h"

namespace fer {

namespace {

bool IsIncomingKind(int kind) { return kind >= 26 && kind <= 28; }
bool IsSupplyKind(int kind) { return kind == 29 || kind == 30; }

TTextFieldMenuItem Distribution(const TTextFieldColumn& c)
{
    return {QStringLiteral("Champs distribution"), c.trunking ? QStringLiteral("KAN") : QStringLiteral("TAB")};
}

TTextFieldMenuItem Supply(const TTextFieldColumn& c)
{
    return {QStringLiteral("Champs source"), c.kind == 29 ? QStringLiteral("GENS") : QStringLiteral("GENN")};
}

} // namespace

QVector<TTextFieldMenuItem> TextFieldMenu(const TTextFieldColumn& column)
{
    if (IsIncomingKind(column.kind))
        return {Distribution(column)};
    if (IsSupplyKind(column.kind))
        return {Distribution(column), Supply(column)};
    QVector<TTextFieldMenuItem> items{{QStringLiteral("Champs circuit"), QStringLiteral("CI")},
                                      {QStringLiteral("Champs conformité circuit"), QStringLiteral("CONF")},
                                      Distribution(column)};
    // The downstream code follows the feeder's own kind, not `trunking`: a kind 7 column with
    // `trunking` false gets TAB above and KANA here.
    if (column.kind == 6 || column.kind == 7 || column.kind == 9)
        items.append({QStringLiteral("Champs distribution aval"),
                      column.kind == 7 ? QStringLiteral("KANA") : QStringLiteral("TABA")});
    return items;
}

TTextFieldMenuItem DefaultTextField(const TTextFieldColumn& column)
{
    if (IsSupplyKind(column.kind))
        return Supply(column);
    if (IsIncomingKind(column.kind))
        return Distribution(column);
    return {QStringLiteral("Champs circuit"), QStringLiteral("CI")};
}

QString ChooserKindOfCode(const QString& code)
{
    if (code == QLatin1String("TABA"))
        return QStringLiteral("TAB");
    if (code == QLatin1String("KANA"))
        return QStringLiteral("KAN");
    if (code == QLatin1String("GENN") || code == QLatin1String("GENS"))
        return QStringLiteral("GEN");
    return code;
}

QString InsertedFieldText(const QString& code, int number, const QString& label)
{
    QString c = code;
    int n = number;
    // Strictly above 1000: CI 1003 becomes CONF 3, while CI 1000 stays CI.
    if (c == QLatin1String("CI") && n > 1000) {
        c = QStringLiteral("CONF");
        n -= 1000;
    }
    // The label is substituted last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("[@%1%2=%3]").arg(c).arg(n).arg(label);
}

bool TypesPlainAt(const QString& text, int caret)
{
    if (caret <= 0)
        return true;
    // In "[@CI12=A]" caret 9 is plain and caret 5 is not; the size check keeps a caret past the
    // end from reading outside the text.
    if (caret <= text.size() && text.at(caret - 1) == QLatin1Char(']'))
        return true;
    return caret < text.size() && text.at(caret) == QLatin1Char('[');
}

TPreviewPlace PreviewTextPlace(const QRectF& square, const QRectF& band, int justH, int marge, bool vertical, double h,
                               int lines)
{
    TPreviewPlace place;
    place.align = justH;
    place.at = vertical ? QPointF(band.left(), band.bottom()) : QPointF(square.left(), square.top());
    if (marge == 2) {
        // For a square from 49 to 98 and two vertical lines of height 19.6, x is 73.5 - 19.6 =
        // 53.9.
        place.at.setX(square.center().x() - (vertical ? h * lines / 2.0 : 0.0));
    } else if (marge == 3) {
        place.at.setX(justH == 3 && !vertical ? band.right() : square.right());
    } else if (justH == 1) {
        place.at.setX(band.left());
    }
    if (vertical) {
        // Along a vertical line: centred on the square's middle, right-aligned at its top.
        if (justH == 2)
            place.at.setY(square.center().y());
        else if (justH == 3)
            place.at.setY(square.top());
    }
    return place;
}

} // namespace fer
