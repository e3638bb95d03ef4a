/*
 * Collects small helpers: a ranked maximum and a positive minimum, the fitting of a circuit's mode
 * to its distribution, and the exchange of sizing criteria between names and codes. A criterion is
 * coded "#n", n being its position from 1 in the list of names, which NomsCriteres takes from the
 * function installed in SizingCriteriaNames or, without one, from a built-in list of six. Coded
 * texts thus depend on the order of that list, while SizingCriteriaLabelNames can change the words
 * shown.
 */
#include "calculation/small_routines.h"

#include "document/idx.h"
#include "document/project_document.h"

#include <array>

namespace fer {

// A tie goes to the later argument: 5, 5, 3 gives rank 2 and 5, 5, 5 gives rank 3.
float MaxDe3Rang(int& rang, float a, float b, float c)
{
    if (b >= a) {
        rang = c >= b ? 3 : 2;
        return c >= b ? c : b;
    }
    rang = c >= a ? 3 : 1;
    return c >= a ? c : a;
}

void CorrigeModeCir(TProjectDocument& doc, TRecCir& rec)
{
    const QString dist = rec.DataSais.TabAmont.text();
    const TIdx* e = nullptr;
    for (TAfrListItems* list : {&doc.TableauxItems(), &doc.KanaPrefsItems()}) {
        const int n = dist.isEmpty() ? 0 : list->NoItem(dist);
        if (n > 0 && (e = list->GetIdx(n)) != nullptr)
            break;
    }
    if (e == nullptr)
        return;
    const uint8_t modeTab = e->Distrib.ModeSecTab;
    const uint8_t mode = rec.DataSais.ModeCir;
    // A distribution on one supply forces its own mode on a circuit that asks for the other or for
    // both; a distribution of mode 2 leaves the circuit as it is.
    if ((modeTab == 1 && (mode == 2 || mode == 3)) || (modeTab == 3 && (mode == 1 || mode == 2)))
        rec.DataSais.ModeCir = modeTab;
}

void RazMemoAmont(TProjectDocument& doc)
{
    doc.FRecFer.GNoInBaseInterN = doc.FRecFer.GNoInBaseInterS = -1;
    doc.FRecFer.IsIbSupIrthAmontN = doc.FRecFer.IsIbSupIrthAmontS = false;
}

// A zero in a or b counts as missing if the other is positive, and c wins only when positive and
// no larger: 0, 5, 3 gives 3, and 4, 6, 0 gives 4.
float MinPositif3(float a, float b, float c)
{
    float r;
    if (a == 0 && b > 0)
        r = b;
    else if (b == 0 && a > 0)
        r = a;
    else
        r = a < b ? a : b;
    return (r > 0 && c > 0 && c <= r) ? c : r;
}

namespace {

// "#1" ... "#9" made once: a code handed out shares its text instead of building it.
const QString& CodeUnChiffre(int n)
{
    static const std::array<QString, 10> codes = [] {
        std::array<QString, 10> c;
        for (int i = 1; i < 10; ++i)
            c[i] = QLatin1Char('#') + QString::number(i);
        return c;
    }();
    return codes[n];
}

QString CodeDansListe(int n, qsizetype count)
{
    if (n <= 0 || n > count)
        return QString();
    if (n < 10)
        return CodeUnChiffre(n);
    return QLatin1Char('#') + QString::number(n);
}

// The number of the program's names, without building the built-in list.
qsizetype NombreCriteres()
{
    if (const auto& names = SizingCriteriaNames())
        return names().size();
    // Must stay equal to the length of the built-in list in NomsCriteres.
    return 6;
}

} // namespace

QString CodeCritere(int n, const QStringList& names) { return CodeDansListe(n, names.size()); }

QString CritereTexteToCode(const QString& text, const QStringList& names)
{
    QString result = text;
    for (int n = 1; n <= 6 && n <= names.size(); ++n) {
        const QString& name = names[n - 1];
        if (name.isEmpty())
            continue;
        const qsizetype p = result.indexOf(name);
        // The name counts only at the start of the text or after an opening bracket or a hyphen,
        // so a match inside other words is left alone: "(Court-circuit)" becomes "(#1)".
        if (p < 0 || (p > 0 && result[p - 1] != QLatin1Char('(') && result[p - 1] != QLatin1Char('-')))
            continue;
        const qsizetype first = result.indexOf(name, 0, Qt::CaseInsensitive);
        result.replace(first, name.size(), CodeCritere(n, names));
    }
    return result;
}

// Returned by reference so that the program can install its own list; while it is empty, the
// built-in names serve.
std::function<QStringList()>& SizingCriteriaNames()
{
    static std::function<QStringList()> names;
    return names;
}

std::function<QStringList()>& SizingCriteriaLabelNames()
{
    static std::function<QStringList()> names;
    return names;
}

QStringList NomsCriteres()
{
    if (const auto& names = SizingCriteriaNames())
        return names();
    return {QStringLiteral("Court-circuit"),     QStringLiteral("Courant admissible"),
            QStringLiteral("Contacts indirects"), QStringLiteral("Chute de tension"),
            QStringLiteral("Section minimum"),   QStringLiteral("Forçage")};
}

QString CodeCritere(int n) { return CodeDansListe(n, NombreCriteres()); }

QString NomCritere(int n)
{
    const QStringList names = NomsCriteres();
    return n >= 1 && n <= names.size() ? names[n - 1] : QString();
}

bool IsCritere(int n, const QString& text)
{
    // The code is "#n": a text without it answers before the names are asked for.
    if (n <= 0)
        return false;
    if (n <= 9) {
        // The code is these two characters: only the count of the names is left to check.
        const QChar code[2] = {QLatin1Char('#'), QChar(char16_t(u'0' + n))};
        return text.contains(QStringView(code, 2)) && n <= NombreCriteres();
    }
    const QString code = CodeCritere(n);
    return !code.isEmpty() && text.contains(code);
}

QString CritereTexteToCode(const QString& text) { return CritereTexteToCode(text, NomsCriteres()); }

QString CritereCodeToTexte(const QString& text)
{
    const QStringList own = NomsCriteres();
    QStringList names = SizingCriteriaLabelNames() ? SizingCriteriaLabelNames()() : QStringList();
    if (names.isEmpty())
        names = own;
    QString result = text;
    for (int n = 1; n <= 6 && n <= names.size(); ++n) {
        // The code's validity comes from the own names, the words from the label at the same
        // position: "#4" gives the fourth label, or "Chute de tension" when only the built-in list
        // is there.
        const QString code = CodeCritere(n, own);
        if (code.isEmpty() || !text.contains(code))
            continue;
        const qsizetype first = result.indexOf(code, 0, Qt::CaseInsensitive);
        if (first >= 0)
            result.replace(first, code.size(), names[n - 1]);
    }
    return result;
}

} // namespace fer
