// The project search: pattern rules, number comparisons and the three searches.
#include "projectwindow/search_rules.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "document/project_document.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/float_text.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QSet>

namespace fer {

// Splits the searched text once into a mode and a bare pattern, so Matches can run on every value
// without parsing again. "*12" gives contains mode with "12", "12" gives begins-with mode, and "*"
// alone gives contains mode with an empty pattern.
TSearchPattern::TSearchPattern(const QString& text, const TSearchOptions& options, TEmptyPattern empty)
    : FOptions(options), FEmpty(empty)
{
    // A leading "*" searches anywhere; a lone final "*" (the first one of the text) is dropped.
    FContains = text.startsWith(QLatin1Char('*'));
    FPattern = FContains ? text.mid(1) : text;
    const qsizetype star = text.indexOf(QLatin1Char('*'));
    // The test is on the first star of the text, so "12*" becomes "12" while "*12*" keeps its last
    // star as a literal character to be found.
    if (star >= 0 && star == text.size() - 1 && FPattern.endsWith(QLatin1Char('*')))
        FPattern.chop(1);
    if (!FOptions.CaseSensitive)
        FPattern = FPattern.toUpper();
}

bool TSearchPattern::Matches(const QString& rawValue) const
{
    const QString value = FOptions.CaseSensitive ? rawValue : rawValue.toUpper();
    if (FPattern.isEmpty()) {
        // A lone "*" accepts every value, empty ones included, whatever FEmpty says; FEmpty
        // decides only for an empty pattern in begins-with mode.
        if (FContains)
            return true;
        return FEmpty == TEmptyPattern::MatchesEmptyValues && value.isEmpty();
    }
    // Whole words: the value itself, a word followed by a blank, or the end of the value.
    auto accepted = [&](qsizetype at) {
        if (!FOptions.WholeWords)
            return true;
        if (value == FPattern)
            return true;
        const qsizetype end = at + FPattern.size();
        // Has to come before the read at `end`: an occurrence that closes the value has no
        // following character, and value.at(end) would be out of range.
        if (end == value.size())
            return true;
        const bool startsWord = at == 0 || value.at(at - 1) == QLatin1Char(' ');
        return startsWord && value.at(end) == QLatin1Char(' ');
    };
    if (!FContains)
        return value.startsWith(FPattern) && accepted(0);
    // A rejected occurrence does not end the search, which resumes one character further. With
    // whole words, "*AB" fails on "ABC AB D" at 0 (followed by "C"), then succeeds at 4.
    for (qsizetype at = value.indexOf(FPattern); at >= 0; at = value.indexOf(FPattern, at + 1))
        if (accepted(at))
            return true;
    return false;
}

bool TNumberTest::Matches(double v) const
{
    if (!Valid)
        return false;
    // Op is the index of the operator in the `ops` table of ParseNumberTest, so these cases and
    // that table must keep the same order.
    switch (Op) {
    case 0: return v == Value;
    case 1: return v != Value;
    case 2: return v < Value;
    case 3: return v <= Value;
    case 4: return v > Value;
    case 5: return v >= Value;
    default: return false;
    }
}

// Cuts the text in three: what precedes the first digit is the operator, what follows the last
// digit is dropped, the rest is the number. "<= 12,5 m" gives Op 3 and Value 12.5. An empty text,
// or one that starts with a digit, returns true with HasOperator still false.
bool ParseNumberTest(const QString& text, TNumberTest& test, QString* error)
{
    test = TNumberTest();
    qsizetype first = 0;
    while (first < text.size() && !text.at(first).isDigit())
        ++first;
    QString op = text.left(first);
    op.remove(QLatin1Char(' '));
    if (op.isEmpty())
        return true; // a plain text: matched as a text
    test.HasOperator = true;
    qsizetype last = text.size() - 1;
    while (last >= first && !text.at(last).isDigit())
        --last;
    QString number = text.mid(first, last - first + 1);
    // The program's decimal separator, or a point.
    number.replace(QLatin1Char(','), platform::FormatSettings().DecimalSeparator);
    // Both replacements lead to the same character, so "12,5" and "12.5" read alike whatever the
    // separator in force.
    number.replace(QLatin1Char('.'), platform::FormatSettings().DecimalSeparator);
    if (number.isEmpty() || !platform::TryStrToFloat(number, test.Value)) {
        if (error)
            *error = QStringLiteral("'%1' n'est pas une valeur numérique correcte").arg(text.mid(first));
        return false;
    }
    static const QStringList ops[] = {{"="}, {"<>"}, {"<"}, {"<=", "=<"}, {">"}, {">=", "=>"}};
    // An operator found in no list leaves Valid false while the call still returns true: the
    // search then runs and lists nothing, without an error.
    for (int i = 0; i < 6; ++i)
        if (ops[i].contains(op)) {
            test.Op = i;
            test.Valid = true;
        }
    return true;
}

int CircuitStateNumber(uint8_t etat)
{
    switch (etat) {
    case 0: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 16: return 5;
    default: return 0;
    }
}

int DistributionStateNumber(uint8_t etat)
{
    switch (etat) {
    case 0: return 1;
    case 2: return 2;
    case 16: return 3;
    default: return 0;
    }
}

namespace {

// Serves both the text that is searched and the cell that is shown, so the two agree on the
// digits.
QString General7(double v) { return platform::FloatToStrGeneral(v, 7); }

// The value of a circuit for a searched field; the record is read only for the fields that need it.
QString CircuitValue(const QString& field, const TIdx& idx, const TRecCir& rec)
{
    if (field == u"Repere")
        return idx.Repere.text();
    if (field == u"TabAmont")
        return idx.Cir.TabAmont.text();
    if (field == u"JdbAmont")
        return idx.Cir.JdbAmont.text();
    if (field == u"RepAval")
        return idx.Cir.RepAval.text();
    if (field == u"JdbAval")
        return idx.Cir.JdBAval.text();
    if (field == u"Indice")
        return idx.Cir.Indice.text();
    if (field == u"Etat")
        return QString::number(CircuitStateNumber(idx.Etat));
    if (field == u"ModeCir")
        return QString::number(rec.DataSais.ModeCir);
    if (field == u"zDesiCir")
        return rec.DataSais.zDesiCir.text();
    if (field == u"Longueur")
        return QString::number(rec.DataSais.Longueur);
    if (field == u"Ib")
        return General7(rec.DataResult.IBC);
    if (field == u"Lieu")
        return rec.DataSais.PtRecepteur.text();
    if (field == u"Harmonique")
        return QString::number(rec.DataSais.TypeHarmoniq);
    if (field == u"ClConso")
        return QString::number(rec.DataSais.ClasseConso);
    if (field == u"TypeRecepteur")
        return QString::number(rec.DataSais.TypRecepteur);
    if (field == u"KSimult")
        return General7(rec.DataSais.KSimult);
    // An unknown identifier reads as an empty value, which only an empty text or a lone "*"
    // matches.
    return QString();
}

// The same three codes as CarriesHarmonics in search_row_save.cpp, which decides whether an edited
// harmonic kind is written back; change one and the other has to follow.
bool WithNeutralThreePhase(TContenu c) { return int(c) == 2 || int(c) == 4 || int(c) == 7; }

// Cells are positional, so a column added or moved here must also change in the grid's column
// list. The index is cut to 4 characters, the length SaveFoundCircuitRow keeps as well.
QStringList CircuitRow(const TIdx& idx, const TRecCir& rec)
{
    return {idx.Repere.text(),
            idx.Cir.TabAmont.text(),
            idx.Cir.JdbAmont.text(),
            QString::number(rec.DataSais.TypRecepteur),
            QString::number(CircuitStateNumber(idx.Etat)),
            QString::number(rec.DataSais.ModeCir),
            idx.Cir.RepAval.text(),
            idx.Cir.JdBAval.text(),
            idx.Cir.Indice.text().left(4),
            rec.DataSais.zDesiCir.text(),
            QString::number(rec.DataSais.Longueur),
            QString::number(rec.DataSais.ClasseConso),
            General7(rec.DataSais.KSimult),
            General7(rec.DataResult.IBC),
            rec.DataSais.PtRecepteur.text(),
            QString::number(WithNeutralThreePhase(rec.DataSais.CabContenu) ? rec.DataSais.TypeHarmoniq : 0)};
}

} // namespace

// Appends to `rows` without clearing it. An empty field name succeeds with no row, and a number
// that cannot be read fails before any row is added.
bool FindCircuits(TProjectDocument& doc, const TFindAtom& find, const TSearchOptions& options,
                  const QStringList& already, std::vector<QStringList>& rows, QString* error)
{
    if (find.Champ.isEmpty())
        return true;
    TNumberTest number;
    // Only these two fields take operators; for another field `number` keeps its defaults and "<5"
    // is searched as plain text.
    const bool numeric = find.Champ == u"Longueur" || find.Champ == u"Ib";
    if (numeric && !ParseNumberTest(find.Recherche, number, error))
        return false;
    const TSearchPattern pattern(find.Recherche, options, TEmptyPattern::MatchesEmptyValues);
    const QSet<QString> listed(already.begin(), already.end());
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* idx = list.GetIdx(i);
        if (!idx || listed.contains(idx->Repere.text()))
            continue;
        TRecCir rec;
        list.GetItems(i, rec);
        bool match;
        // With an operator the comparison is numeric: ">=100" keeps 100 and 250. Without one the
        // number is matched as text, so "12" keeps 12 and, unless whole words are asked, 120.
        if (number.HasOperator) {
            match = number.Matches(find.Champ == u"Longueur" ? double(rec.DataSais.Longueur)
                                                            : double(rec.DataResult.IBC));
        } else {
            const QString value = CircuitValue(find.Champ, *idx, rec);
            match = pattern.Matches(value);
            // A receiver type matches whole: 1 is not 10.
            if (match && find.Champ == u"TypeRecepteur")
                match = value.size() == pattern.Pattern().size();
        }
        if (match)
            rows.push_back(CircuitRow(*idx, rec));
    }
    return true;
}

// Boards and trunkings share one grid but hold their texts in different records: each loop
// extracts them, then calls the same two lambdas. Nothing is parsed as a number here, so state and
// mode are matched as text.
void FindDistributions(TProjectDocument& doc, const TFindAtom& find, const TSearchOptions& options,
                       std::vector<QStringList>& rows)
{
    if (find.Champ.isEmpty())
        return;
    const TSearchPattern pattern(find.Recherche, options, TEmptyPattern::MatchesEmptyValues);
    auto value = [&find](const TIdx& idx, const QString& lieu, const QString& desi, const QString& plan) -> QString {
        const QString& f = find.Champ;
        if (f == u"Repere")
            return idx.Repere.text();
        if (f == u"AmontN")
            return idx.Distrib.AmontN.text();
        if (f == u"AmontS")
            return idx.Distrib.AmontS.text();
        if (f == u"Etat")
            return QString::number(DistributionStateNumber(idx.Etat));
        if (f == u"ModeSecTab")
            return QString::number(idx.Distrib.ModeSecTab);
        if (f == u"Lieu")
            return lieu;
        if (f == u"DesiTab")
            return desi;
        if (f == u"NumeroPlan")
            return plan;
        return QString();
    };
    auto row = [](const TIdx& idx, const QString& lieu, const QString& desi, const QString& plan) {
        return QStringList{idx.Repere.text(),
                           QString::number(DistributionStateNumber(idx.Etat)),
                           idx.Distrib.AmontN.text(),
                           idx.Distrib.AmontS.text(),
                           QString::number(idx.Distrib.ModeSecTab),
                           lieu,
                           desi,
                           plan.left(20)};
    };
    TListTableaux& boards = doc.Tableaux();
    for (int i = 1; i <= boards.Count(); ++i) {
        const TIdx* idx = boards.GetIdx(i);
        if (!idx)
            continue;
        TRecTab rec;
        boards.GetItems(i, rec);
        const QString lieu = rec.TabData.PtTab.text(), desi = rec.TabData.DesiTab.text(),
                      plan = rec.TabOptions.NumeroPlan.text();
        if (pattern.Matches(value(*idx, lieu, desi, plan)))
            rows.push_back(row(*idx, lieu, desi, plan));
    }
    TListKanaPrefs& trunkings = doc.KanaPrefs();
    for (int i = 1; i <= trunkings.Count(); ++i) {
        const TIdx* idx = trunkings.GetIdx(i);
        if (!idx)
            continue;
        TRecKan rec;
        trunkings.GetItems(i, rec);
        const QString desi = rec.KanData.DesiKan.text(), plan = rec.TabOptions.NumeroPlan.text();
        // Trunkings pass an empty location, so a search on "Lieu" with an empty text lists them,
        // while a text such as "Atelier" finds none of them.
        if (pattern.Matches(value(*idx, QString(), desi, plan)))
            rows.push_back(row(*idx, QString(), desi, plan));
    }
}

void FindIndices(TListIndices& indices, const TFindAtom& find, const TSearchOptions& options,
                 std::vector<QStringList>& rows)
{
    if (find.Champ.isEmpty())
        return;
    // Unlike the other two searches, an empty text finds nothing here, not even rows whose cell is
    // empty; "*" still lists them.
    const TSearchPattern pattern(find.Recherche, options, TEmptyPattern::MatchesNothing);
    for (int i = 1; i <= indices.Count(); ++i) {
        TRecIndice rec;
        indices.GetItems(i, rec);
        // Built before the test because the match runs on the cells as shown: the date as its
        // DateToStr text, the object cut to 35 characters, so a word beyond the cut is not found.
        const QStringList row{rec.Data.Indice.text().left(4), platform::DateToStr(rec.Data.Date),
                              rec.Data.Objet.text().left(35), rec.Data.Dessin.text().left(16),
                              rec.Data.Verif.text().left(16), rec.Data.Approuv.text().left(16)};
        static const QStringList ids{"Indice", "Date", "Objet", "Dessin", "Verif", "Approuv"};
        // `ids` follows the cell order of `row`, so a field's position is its column ("Objet" is
        // 2). An unknown field gives -1, which must be stopped before row.at().
        const qsizetype col = ids.indexOf(find.Champ);
        if (col >= 0 && pattern.Matches(row.at(col)))
            rows.push_back(row);
    }
}

} // namespace fer
