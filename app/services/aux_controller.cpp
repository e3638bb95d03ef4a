/*
 * Translates and edits auxiliary lists, texts of items written as an optional count and blank, a
 * code, an optional "-" with a symbol, and a closing ";". The edits locate a code by its 1-based
 * position, widen that to the count before it and the symbol after it, then change the caller's
 * string in place. Translation swaps codes for labels obtained through a reader callback and kept
 * in two caches, one for the interface language and one for the last other language asked for.
 */
#include "services/aux_controller.h"

#include <algorithm>

namespace fer {

namespace {

// Not owned: the setter only stores the pointer, so a registered controller must stay alive until
// another or null replaces it.
TControleurAuxiliaires* g_controller = nullptr;

// The codes in the order of their label lines.
QStringList CodesInLineOrder()
{
    QStringList codes{QStringLiteral("300")};
    for (int c = 200; c <= 213; ++c)
        codes << QString::number(c);
    for (int c = 100; c <= 117; ++c)
        codes << QString::number(c);
    for (int c = 1; c <= 7; ++c)
        codes << QString::number(c);
    return codes;
}

// The 0-based index of the last character of the item whose code starts at the 1-based
// position p: the character after the code, or the ";" ending the symbol that follows it.
int ItemLast(const QString& text, int p, const QString& code)
{
    // In "2 101-K1;5;" code 101 has p = 3, so end is 5, the "-", and the item's last character is
    // the ";" at 8.
    int end = p - 1 + int(code.size());
    if (end < text.size() && text.at(end) == QLatin1Char('-')) {
        const qsizetype semi = text.indexOf(QLatin1Char(';'), end);
        end = semi < 0 ? int(text.size()) - 1 : int(semi);
    }
    // A code that ends the text has no character after it, so the index is pulled back to the last
    // one.
    return std::min(end, int(text.size()) - 1);
}

bool IsCoil(const QString& code)
{
    bool ok = false;
    const int n = code.toInt(&ok);
    return ok && n >= 200 && n <= 213;
}

} // namespace

TControleurAuxiliaires* ControleurAuxiliaires() { return g_controller; }
void SetControleurAuxiliaires(TControleurAuxiliaires* controller) { g_controller = controller; }

TControleurAuxiliaires::TControleurAuxiliaires(TLabelReader reader, std::function<QString()> interfaceLanguage)
    : m_reader(std::move(reader)), m_interfaceLanguage(std::move(interfaceLanguage))
{}

// The pointer belongs to a cache: a later call for another language or ReInitialize may free the
// list. It can be null, so callers test it.
const QStringList* TControleurAuxiliaires::Labels(const QString& Langue)
{
    const QString current = m_interfaceLanguage ? m_interfaceLanguage() : QString();
    if (Langue.isEmpty() || Langue.compare(current, Qt::CaseInsensitive) == 0) {
        // Read once and then kept, so a changed interface language shows only after ReInitialize.
        if (!ListAuxCurrent && m_reader)
            ListAuxCurrent = std::make_unique<QStringList>(m_reader(current));
        return ListAuxCurrent.get();
    }
    if (LocalizedLanguage.compare(Langue, Qt::CaseInsensitive) != 0 || !ListAuxLocalized) {
        // An empty result is cached too, which spares reading a language without labels again at
        // each call.
        ListAuxLocalized = std::make_unique<QStringList>(m_reader ? m_reader(Langue) : QStringList());
        LocalizedLanguage = Langue;
    }
    // This fallback does not load the interface list; it gives null if nothing has read it yet.
    if (ListAuxLocalized->isEmpty())
        return ListAuxCurrent.get();
    return ListAuxLocalized.get();
}

int TControleurAuxiliaires::PositionAuxiliaire(const QString& ChaineAuxiliaires, const QString& CodeAuxiliaire) const
{
    if (ChaineAuxiliaires.isEmpty() || CodeAuxiliaire.isEmpty())
        return 0;
    qsizetype p = ChaineAuxiliaires.indexOf(CodeAuxiliaire + QLatin1Char(';'));
    if (p < 0)
        p = ChaineAuxiliaires.indexOf(CodeAuxiliaire + QLatin1Char('-'));
    // indexOf's -1 becomes 0, the "not found" answer that the editing methods test for.
    return int(p + 1);
}

QString TControleurAuxiliaires::TraduitAuxiliaires(const QString& ChaineAuxiliaires, const QString& Langue)
{
    const QStringList* labels = Labels(Langue);
    if (ChaineAuxiliaires.isEmpty() || !labels)
        return ChaineAuxiliaires;
    QString text = ChaineAuxiliaires;
    const QStringList codes = CodesInLineOrder();
    for (int line = 0; line < codes.size(); ++line) {
        const QString& code = codes.at(line);
        // A label list shorter than the code table leaves the remaining codes untranslated.
        if (line >= labels->size() || labels->at(line) == code)
            continue;
        // Every occurrence, each once: a label that holds its own code is not looked into again.
        const QString& label = labels->at(line);
        for (QChar end : {QLatin1Char(';'), QLatin1Char('-')}) {
            for (qsizetype p = text.indexOf(code + end); p >= 0; p = text.indexOf(code + end, p + label.size())) {
                // Only the code is replaced; its count, end character and symbol stay, so the next
                // search can resume right after the label.
                text.replace(p, code.size(), label);
                if (p + label.size() >= text.size())
                    break;
            }
        }
    }
    return text;
}

// Scans from the given position to the first "-" and returns what follows up to the ";". Meeting a
// ";" first means the item has no symbol.
QString TControleurAuxiliaires::SymbAuxOfPositionAux(const QString& ChaineAuxiliaires, int PositionAux) const
{
    if (PositionAux < 1)
        return QString();
    for (qsizetype i = PositionAux - 1; i < ChaineAuxiliaires.size(); ++i) {
        if (ChaineAuxiliaires.at(i) == QLatin1Char(';'))
            return QString();
        if (ChaineAuxiliaires.at(i) == QLatin1Char('-')) {
            const qsizetype end = ChaineAuxiliaires.indexOf(QLatin1Char(';'), i + 1);
            return ChaineAuxiliaires.mid(i + 1, end < 0 ? -1 : end - i - 1);
        }
    }
    return QString();
}

bool TControleurAuxiliaires::NbAuxiliairesVisible(const QString& CodeAuxiliaire) const
{
    return CodeAuxiliaire.compare(QStringLiteral("300"), Qt::CaseInsensitive) != 0;
}

// Debut comes in as the code's 1-based position and leaves as the start of its count; Long covers
// the digits and the blank. In "12 101;" a Debut of 4 becomes 1 with Long 3. Long 0 means no
// count, with Debut unchanged.
void TControleurAuxiliaires::PosNbAuxiliaires(const QString& ChaineAuxiliaires, std::uint8_t& Debut,
                                              std::uint8_t& Long) const
{
    Long = 0;
    const int p = Debut;
    // A code at the start of the text or right after a ";" has no count.
    if (p <= 1 || p - 2 >= ChaineAuxiliaires.size() || ChaineAuxiliaires.at(p - 2) == QLatin1Char(';'))
        return;
    if (ChaineAuxiliaires.at(p - 2) != QLatin1Char(' '))
        return;
    int start = p - 1; // 1-based position of the blank
    while (start > 1 && ChaineAuxiliaires.at(start - 2).isDigit())
        --start;
    if (start == p - 1)
        return; // a blank without digits
    Debut = std::uint8_t(start);
    Long = std::uint8_t(p - start);
}

// An empty count removes the existing one. The result is the code's position before the edit, or 0
// when it is absent.
int TControleurAuxiliaires::NbAuxiliairesChange(QString& ChaineAuxiliaires, const QString& CodeAuxiliaire,
                                                const QString& NbAuxiliaires) const
{
    const int p = PositionAuxiliaire(ChaineAuxiliaires, CodeAuxiliaire);
    if (p <= 0)
        return p;
    std::uint8_t debut = std::uint8_t(p), len = 0;
    PosNbAuxiliaires(ChaineAuxiliaires, debut, len);
    const QString prefix = NbAuxiliaires.isEmpty() ? QString() : NbAuxiliaires + QLatin1Char(' ');
    if (len > 0)
        ChaineAuxiliaires.replace(debut - 1, len, prefix);
    else
        ChaineAuxiliaires.insert(p - 1, prefix);
    return p;
}

// Replaces the old code, or inserts the new one when the old is absent, and returns the 1-based
// insertion point. The old symbol is dropped, and an empty new code inserts nothing.
int TControleurAuxiliaires::AuxiliaireChange(QString& ChaineAuxiliaires, const QString& OldCodeAuxiliaire,
                                             const QString& CodeAuxiliaire, const QString& NbAuxiliaires) const
{
    // 1.
    int P = PositionAuxiliaire(ChaineAuxiliaires, OldCodeAuxiliaire);
    if (P >= 1) {
        // 2.
        if (NbAuxiliairesVisible(OldCodeAuxiliaire) && !NbAuxiliairesVisible(CodeAuxiliaire)) {
            // Code 300 carries no count, so the old count goes as well and P moves back to where
            // it began.
            std::uint8_t debut = std::uint8_t(P), len = 0;
            PosNbAuxiliaires(ChaineAuxiliaires, debut, len);
            const int start = len > 0 ? debut : P;
            ChaineAuxiliaires.remove(start - 1, ItemLast(ChaineAuxiliaires, P, OldCodeAuxiliaire) - (start - 1) + 1);
            P = start;
        } else {
            // The count stays in place: "2 101-K1;" changed to 102 becomes "2 102;", whatever
            // count was passed.
            ChaineAuxiliaires.remove(P - 1, ItemLast(ChaineAuxiliaires, P, OldCodeAuxiliaire) - (P - 1) + 1);
        }
    } else {
        // 3.
        if (CodeAuxiliaire == QStringLiteral("300")) {
            P = 1;
        } else if (!IsCoil(CodeAuxiliaire)) {
            P = int(ChaineAuxiliaires.size()) + 1;
        } else {
            // A coil goes before the first item with a symbol, items with 300 aside, or else at
            // the end. Adding 201 to "300;101;102-S;" gives P = 9 and "300;101;201;102-S;".
            P = int(ChaineAuxiliaires.size()) + 1;
            int itemStart = 1;
            for (const QString& item : ChaineAuxiliaires.split(QLatin1Char(';'))) {
                if (item.contains(QLatin1Char('-')) && !item.contains(QStringLiteral("300"))) {
                    P = itemStart;
                    break;
                }
                // The extra 1 steps over the ";" that split removed.
                itemStart += int(item.size()) + 1;
            }
        }
    }
    // 4.
    if (CodeAuxiliaire.isEmpty())
        return P;
    // 5.
    const bool itemStart = P < 3 || ChaineAuxiliaires.at(P - 2) == QLatin1Char(';');
    QString inserted = CodeAuxiliaire;
    if (NbAuxiliairesVisible(CodeAuxiliaire) && !NbAuxiliaires.isEmpty() && itemStart)
        inserted = NbAuxiliaires + QLatin1Char(' ') + CodeAuxiliaire;
    ChaineAuxiliaires.insert(P - 1, inserted + QLatin1Char(';'));
    return P;
}

// Returns where the removed item began, which is now the next item's place, or 0 when the code is
// absent. Removing 101 from "300;2 101-K1;5;" leaves "300;5;" and returns 5.
int TControleurAuxiliaires::SupprimerAuxiliaire(QString& ChaineAuxiliaires, const QString& CodeAuxiliaire) const
{
    const int P = PositionAuxiliaire(ChaineAuxiliaires, CodeAuxiliaire);
    if (P <= 0)
        return P;
    std::uint8_t debut = std::uint8_t(P), len = 0;
    PosNbAuxiliaires(ChaineAuxiliaires, debut, len);
    const int start = len > 0 ? debut : P;
    // The item ends with the character that follows the code; a symbol after it goes too.
    ChaineAuxiliaires.remove(start - 1, ItemLast(ChaineAuxiliaires, P, CodeAuxiliaire) - (start - 1) + 1);
    return start;
}

// Index is a line of the label list, not a code: 0 is the label of 300 and 1 that of 200.
QString TControleurAuxiliaires::GetHint(std::uint8_t Index, const QString& Langue)
{
    const QStringList* labels = Labels(Langue);
    if (!labels || Index >= labels->size())
        return QString();
    return labels->at(Index);
}

QString TControleurAuxiliaires::GetHint(const QString& CodeAux, const QString& Langue)
{
    // Translation recognises a code only by its end character, so a ";" is lent to it and chopped
    // off afterwards.
    QString t = TraduitAuxiliaires(CodeAux + QLatin1Char(';'), Langue);
    t.chop(1);
    return t;
}

// Needed after a change of interface language. The interface labels are read again at once;
// clearing the other language's name makes its list reload on next use.
void TControleurAuxiliaires::ReInitialize()
{
    ListAuxCurrent.reset();
    const QString current = m_interfaceLanguage ? m_interfaceLanguage() : QString();
    if (m_reader)
        ListAuxCurrent = std::make_unique<QStringList>(m_reader(current));
    LocalizedLanguage.clear();
}

} // namespace fer
