/*
 * Composes a terminal's texts and says on which side of its circle each one goes. TerminalTexts
 * settles the DXF positions, then the colon and blanks, then the number's form, and last builds
 * the list.
 */
#include "boarddiagram/terminal_texts.h"

namespace fer {

QString TerminalNumberText(const QString& number)
{
    const qsizetype dash = number.indexOf(u'-');
    if (dash < 0)
        return number;
    // For "1-3" the rest is 3 and the result "1...3"; for "1-2-3" the rest "2-3" is no whole
    // number and the text stays.
    bool whole = false;
    number.mid(dash + 1).toInt(&whole);
    if (!whole)
        return number;
    QString text = number;
    return text.replace(QStringLiteral("-"), QStringLiteral("..."));
}

QVector<TTerminalText> TerminalTexts(QString name, QString number, int posBornier, int posBorne, bool en61082,
                                     bool dxf)
{
    if (dxf) {
        posBornier = posBornier != 0 ? 2 : 0;
        posBorne = posBorne != 0 ? 4 : 0;
    }
    // Tested before the blank is put in for an empty number, so a name without a number takes no
    // colon.
    if (en61082 && !number.isEmpty())
        name += u':';
    if (name.isEmpty())
        name = QStringLiteral(" ");
    if (number.isEmpty())
        number = QStringLiteral(" ");
    number = TerminalNumberText(number);
    QVector<TTerminalText> texts;
    const bool nameRight = posBornier != 1;
    if (posBornier != 0) {
        switch (posBorne) {
        case 1:
            texts.push_back({name + u'\n' + number, false, nameRight});
            break;
        case 2:
            texts.push_back({en61082 ? name + number : name + u' ' + number, false, nameRight});
            break;
        default:
            texts.push_back({name, false, nameRight});
            break;
        }
    }
    if (posBorne == 3 || posBorne == 4)
        texts.push_back({number, true, posBorne == 4});
    return texts;
}

} // namespace fer
