// The busbar tree of the current distribution, the display order of a board's
// items, and the queries on busbars and on the distributions that circuits feed.
#include "circuits/list_circuits.h"

#include "helpers/message_dialogs.h"
#include "services/program_limits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "records/rec_tab.h"

#include <QSet>

#include <cstring>

namespace fer {

namespace {

// Width of one name in the busbar tree. A tree line is two such fields, 50 characters: the busbar,
// then the busbar that feeds it. The paths of ExpandJdb use the same width.
constexpr int kPad = 25;
// ExistJdb returns this single character when it finds nothing, so its callers must compare with
// it before cutting fields out of the result.
const QChar kNotFound(0x00FF);

// The last argument also cuts longer names, which keeps the field width exact. Two names that
// share their first 25 characters therefore become the same key.
QString Pad(const QString& s) { return s.leftJustified(kPad, QLatin1Char(' '), true); }

// The board that a circuit's stored board name designates, looked up in the
// project's board list from a copy on the stack instead of a text of its own.
// Null for an empty name, as for a name that is no board.
template <std::size_t N>
TIdx* BoardNamed(TProjectDocument& doc, const WideText<N>& name)
{
    char16_t units[N];
    std::memcpy(units, name.chars, sizeof units);
    const auto length = qsizetype(textfield::wideLength(units, N));
    TIdx* board = nullptr;
    if (length == 0 || !doc.TableauxItems().Dic().TryGetIdx(QStringView(units, length), board))
        return nullptr;
    return board;
}

// Board names compared with case folding of the letters A to Z only.
bool SameAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Folding is limited to a to z: "tgbt" equals "TGBT", but "é" and "É" differ.
        QChar x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z')
            x = QChar(x.unicode() - 32);
        if (y >= u'a' && y <= u'z')
            y = QChar(y.unicode() - 32);
        if (x != y)
            return false;
    }
    return true;
}

// Kinds whose circuit feeds a distribution of its own. The sub-busbar, kind 10, is not among them
// because it stays within its board.
bool IsDistribKind(uint8_t k) { return k == 6 || k == 7 || k == 9; }

} // namespace

// ------------------------------------------------------------- busbar tree

void TListCircuits::ClearJdbTree()
{
    // The tree may be absent. The methods below then treat it as empty: nothing is inserted and
    // nothing is found.
    if (FJdbTree)
        FJdbTree->clear();
}

// The busbar's own name comes first in the line so that ExistJdb can find it by prefix. A line is
// refused only when both names match: the same busbar under another upstream one adds a second
// line, and look-ups then return the earlier one.
void TListCircuits::InsertAJdb(const QString& jdbAmont, const QString& jdb)
{
    if (!FJdbTree)
        return;
    const QString line = Pad(jdb.trimmed()) + Pad(jdbAmont.trimmed());
    for (const QString& s : *FJdbTree)
        if (SameRef(s, line))
            return;
    FJdbTree->append(line);
}

// Returns the whole 50-character line, not just the name. The key is padded before the prefix
// test, so "J1" is followed by spaces and does not match the line of "J10".
QString TListCircuits::ExistJdb(const QString& jdb) const
{
    const QString t = jdb.trimmed();
    if (t.isEmpty() || !FJdbTree)
        return QString(kNotFound);
    const QString key = Pad(t);
    for (const QString& s : *FJdbTree)
        if (s.startsWith(key, Qt::CaseInsensitive))
            return s;
    return QString(kNotFound);
}

// Builds the path from the top busbar down to the one asked for, in fields of 25. With J3 fed by
// J2 and J2 by J1, the result is J1, J2, J3 in 75 characters. A busbar unknown to the tree gives a
// path of its own name alone.
QString TListCircuits::ExpandJdb(const QString& jdb) const
{
    const QString t = jdb.trimmed();
    if (t.isEmpty())
        return {};
    QString path = Pad(t);
    QString current = t;
    while (!current.trimmed().isEmpty()) {
        const QString s = ExistJdb(current);
        const QString parent = s == QString(kNotFound) ? QString() : s.mid(kPad, kPad);
        const QString padded = parent.isEmpty() ? QString() : Pad(parent);
        bool loop = false;
        // The parent is compared with every name already on the path before it is added; without
        // this test a loop in the tree would keep the climb going for ever.
        if (!parent.trimmed().isEmpty())
            for (qsizetype i = 0; i + kPad <= path.size(); i += kPad)
                if (SameRef(path.mid(i, kPad), padded))
                    loop = true;
        if (loop) {
            // For A fed by B and B fed by A, the message lists "A;B;A;" and the path returned is
            // B, A, without the repeated name.
            QString names;
            const QString all = padded + path;
            for (qsizetype i = 0; i + kPad <= all.size(); i += kPad)
                names += all.mid(i, kPad).trimmed() + QLatin1Char(';');
            MessageDlgEx(QStringLiteral("Bouclage de jeux de barres :\r%1").arg(names), mtError, btn(mbOK), 0);
            return path;
        }
        if (!parent.trimmed().isEmpty())
            path = padded + path;
        // The rest of the line is the padded parent name. For a busbar at the top it is all
        // spaces, which ends the loop.
        current = s == QString(kNotFound) ? QString() : s.mid(kPad);
    }
    return path;
}

// One more than the number of busbars on the path: a path of three names, 75 characters, gives 4.
// An empty name gives 1, and a missing tree gives 0.
int TListCircuits::NbNiveauJdb(const QString& jdb) const
{
    if (!FJdbTree)
        return 0;
    return int(ExpandJdb(jdb).size() / kPad) + 1;
}

// Level 1 is the top of the path. On the path J1, J2, J3, level 2 starts at character 25 and gives
// J2; level 4 would start at 75, past the end, and gives an empty text.
QString TListCircuits::GetJdbNiveau(const QString& jdb, int niveau) const
{
    if (niveau < 1 || jdb.trimmed().isEmpty())
        return {};
    const QString path = ExpandJdb(jdb);
    const qsizetype at = qsizetype(niveau - 1) * kPad;
    if (at + kPad > path.size())
        return {};
    return path.mid(at, kPad).trimmed();
}

// -------------------------------------------------- busbar and item lookups

int TListCircuits::SearchJdb(const QString& tab, const QString& jdb) const
{
    // Failure is -1 here but 0 in JdeBAval and the look-ups after it, so a caller's test cannot be
    // carried from one to the other. Found positions count from 1.
    if (jdb.isEmpty())
        return -1;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == 10 && SameRef(item->Cir.TabAmont, tab) && SameRef(item->Cir.JdBAval, jdb))
            return i;
    }
    return -1;
}

// Unlike SearchJdb this accepts an item of any kind whose downstream busbar has the name, not just
// a sub-busbar.
int TListCircuits::JdeBAval(const QString& jdb, const QString& tab) const
{
    if (jdb.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Cir.TabAmont, tab) && SameRef(item->Cir.JdBAval, jdb))
            return i;
    }
    return 0;
}

// Looks one step down: the first item on the same board whose upstream busbar is the one this
// entry feeds, or 0.
int TListCircuits::JdbAlimCir(const TIdx& entry) const
{
    const QString jdb = entry.Cir.JdBAval.text();
    if (jdb.isEmpty())
        return 0;
    const QString tab = entry.Cir.TabAmont.text();
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Cir.TabAmont, tab) && SameRef(item->Cir.JdbAmont, jdb))
            return i;
    }
    return 0;
}

// Looks for a sub-busbar directly below this one that itself feeds something. If J1 feeds J2 and
// J2 feeds a motor circuit, the answer for J1 is the position of J2; if J2 feeds nothing, the
// search goes on and may end at 0.
int TListCircuits::CirAlimJdb(const TIdx& entry) const
{
    const QString jdb = entry.Cir.JdBAval.text();
    if (entry.Recept != 10 || jdb.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == 10 && SameRef(item->Cir.TabAmont, entry.Cir.TabAmont.text()) &&
            SameRef(item->Cir.JdbAmont, jdb) && JdbAlimCir(*item) > 0)
            return i;
    }
    return 0;
}

int TListCircuits::TabAlimCir(const QString& tab) const
{
    if (tab.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Cir.TabAmont, tab))
            return i;
    return 0;
}

// Goes through the name of the distribution that the circuit feeds, then takes the first circuit
// of that distribution. Zero means either a kind that feeds none or a distribution still without
// circuits.
int TListCircuits::CirAlimTab(const TIdx& entry) const
{
    if (!IsDistribKind(entry.Recept))
        return 0;
    return TabAlimCir(FCurDoc->TabSuivCir(entry.Repere.text()));
}

bool TListCircuits::CirAlimDistrib(const TIdx& entry) const { return CirAlimJdb(entry) > 0 || CirAlimTab(entry) > 0; }

// Climbs one step: the sub-busbar of the same board whose downstream busbar is this circuit's
// upstream one. An unknown circuit gives 0, like a missing busbar.
int TListCircuits::CherCirAlimJdbAmont(const QString& repCir)
{
    TIdx* cir = nullptr;
    if (!Dic().TryGetIdx(repCir, cir))
        return 0;
    const QString tab = cir->Cir.TabAmont.text();
    const QString jdb = cir->Cir.JdbAmont.text();
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == 10 && SameRef(item->Cir.TabAmont, tab) && SameRef(item->Cir.JdBAval, jdb))
            return i;
    }
    return 0;
}

// The walk starts at 1 because such lists, like the one TriCircuit fills, hold a filler at index
// 0. The result is a position in the circuit list, not an index into the given one.
int TListCircuits::Jdb2Cir(const std::vector<int32_t>& list, const QString& jdb) const
{
    for (size_t i = 1; i < list.size(); ++i)
        if (const TIdx* item = GetIdx(list[i]); item && SameRef(item->Cir.JdBAval, jdb))
            return list[i];
    return 0;
}

// Tells whether the busbar's own supply can be found on the board. It also empties the shared
// FBouclageDeJdb and, once the busbar is found, leaves the upstream name there, so a list being
// gathered by LstJdbAval must not be in use.
bool TListCircuits::ExisteAmont(const QString& tab, const QString& jdb)
{
    if (FCirsAsso || !FBouclageDeJdb)
        return false;
    FBouclageDeJdb->clear();
    const TIdx* bar = nullptr;
    for (int i = 1; i <= Count() && !bar; ++i) {
        const TIdx* item = GetIdx(i);
        if (SameAscii(item->Cir.TabAmont.text(), tab) && SameRef(item->Cir.JdBAval, jdb))
            bar = item;
    }
    if (!bar)
        return false;
    const QString up = bar->Cir.JdbAmont.text().left(kPad);
    FBouclageDeJdb->append(up);
    // No upstream busbar means that the bar hangs directly on the board, which counts as fed.
    if (up.isEmpty())
        return true;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == 10 && SameAscii(item->Cir.TabAmont.text(), tab) && SameRef(item->Cir.JdBAval, up))
            return true;
    }
    return false;
}

// Mode 2 takes the first circuit of the distribution. With mode 1, an entry in mode 1 matches, as
// does one outside 1 to 3, but entries in mode 2 or 3 do not. This differs from DescendancePrim,
// where an entry in mode 2 suits every request. Returns -1 when none fits.
int TListCircuits::CircuitFromTab(const QString& distrib, uint8_t mode) const
{
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.RepAval, distrib))
            continue;
        const uint8_t m = item->Cir.ModeCir;
        if (mode == 2 || m < 1 || m > 3 || m == mode)
            return i;
    }
    return -1;
}

bool TListCircuits::AlimParTab(const QString& repCir)
{
    // Asked without the transformer question: the board's entry alone answers.
    // An empty board name counts as a board, as the board list's IsTab says.
    TIdx* item = nullptr;
    if (Dic().TryGetIdx(repCir, item))
        return item->Cir.TabAmont.isEmpty() || BoardNamed(*FCurDoc, item->Cir.TabAmont) != nullptr;
    // A reference that is not in the list is left to the other overload, which then judges by the
    // current distribution.
    bool isTransfo = false;
    return AlimParTab(repCir, isTransfo);
}

bool TListCircuits::AlimParTab(const QString& repCir, bool& isTransfo)
{
    TIdx* item = nullptr;
    if (Dic().TryGetIdx(repCir, item)) {
        // One look-up answers both: the board list's IsTab and IsTransfo.
        const TIdx* board = BoardNamed(*FCurDoc, item->Cir.TabAmont);
        isTransfo = board && board->Recept == kRecTransfo;
        return board || item->Cir.TabAmont.isEmpty();
    }
    // The circuit is not in the list, so the current distribution stands in for its board. A
    // transformer answers true as well and is told apart through isTransfo.
    const uint8_t t = FCurDoc->CurTabIdx().TypeDist;
    isTransfo = t == kRecTransfo;
    return t == kRecTab || t == kRecTransfo;
}

// --------------------------------------------------------- editor lists

QString TListCircuits::LstJdbAvalPrim(const QString& tab, const QString& jdb)
{
    // Walks down depth first, each name preceded by a tab and followed at once by its own
    // descendants. If J1 feeds J2 and J4, in that list order, and J2 feeds J3, the result for J1
    // is "\tJ2\tJ3\tJ4".
    QString out;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept != 10 || !SameRef(item->Cir.TabAmont, tab) || !SameRef(item->Cir.JdbAmont, jdb))
            continue;
        const QString name = item->Cir.JdBAval.text();
        out += QLatin1Char('\t') + name;
        // Names gathered so far stay in the list after the recursion returns, so a busbar reached
        // a second time by any route raises the exception, not only one on the current branch.
        // This also bounds the recursion when busbars feed each other.
        if (FBouclageDeJdb) {
            bool met = false;
            for (const QString& s : *FBouclageDeJdb)
                met = met || SameRef(s, name);
            if (met) {
                QString text = QStringLiteral("\r\n");
                for (const QString& s : *FBouclageDeJdb)
                    text += s + QLatin1Char(';');
                throw EJdbBouclage(QStringLiteral("Bouclage de jeux de barres :\r%1").arg(text));
            }
            FBouclageDeJdb->append(name);
        }
        out += LstJdbAvalPrim(tab, name);
    }
    return out;
}

QString TListCircuits::LstJdbAval(const QString& tab, const QString& jdb)
{
    if (jdb.isEmpty())
        return {};
    // LstJdbAvalPrim relies on this list to stop on a loop, so without it the walk is not started.
    // The caller has to empty it first, as ExistJdbAmont does, or names of an earlier walk would
    // count as a loop.
    if (!FBouclageDeJdb)
        return {};
    return LstJdbAvalPrim(tab, jdb);
}

QString TListCircuits::LstCirJdbAmont(const QString& tab, const QString& jdb) const
{
    QString out;
    QSet<QString> seen;
    QString current = jdb;
    // The set of upper-cased names ends the climb silently when a busbar comes round again; no
    // exception is raised here, and the references found so far are returned.
    while (!current.isEmpty() && !seen.contains(current.toUpper())) {
        seen.insert(current.toUpper());
        const TIdx* bar = nullptr;
        for (int i = 1; i <= Count() && !bar; ++i) {
            const TIdx* item = GetIdx(i);
            if (item->Recept == 10 && SameRef(item->Cir.TabAmont, tab) &&
                SameRef(item->Cir.JdBAval, current))
                bar = item;
        }
        if (!bar)
            break;
        out += QStringLiteral("\r\n") + bar->Repere.text();
        current = bar->Cir.JdbAmont.text();
    }
    return out;
}

QString TListCircuits::LstJdbOfDist(const QString& distrib, int& count) const
{
    QString out;
    count = 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == 10 && SameRef(item->Cir.TabAmont, distrib)) {
            out += item->Repere.text() + QLatin1Char('\t');
            ++count;
        }
    }
    return out;
}

// Gathers the busbars that may feed this circuit: those of its board except itself and those below
// it, since choosing one of the latter would close a loop.
bool TListCircuits::ExistJdbAmont(const TRecCir& rec, QString& list)
{
    list.clear();
    if (FBouclageDeJdb)
        FBouclageDeJdb->clear();
    const QString tab = rec.DataSais.TabAmont.text();
    const QString self = rec.DataSais.RepCir.text();
    QString below;
    if (rec.DataSais.TypRecepteur == 10) {
        try {
            below = LstJdbAval(tab, rec.CtrlX2.JdBAval.text());
        } catch (const EJdbBouclage&) {
            // The caller sees the exception and also a list reduced to one separator, which the
            // size test at the end of this method would count as no busbar.
            list = QStringLiteral("\t");
            throw;
        }
    }
    const QStringList belowNames = below.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    const QString current = rec.DataSais.JdbAmont.text();
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept != 10 || !SameRef(item->Cir.TabAmont, tab) || SameRef(item->Repere, self))
            continue;
        const QString name = item->Cir.JdBAval.text();
        const bool isBelow = belowNames.contains(name, Qt::CaseInsensitive);
        // The current upstream busbar stays in the list even when it lies below, so that the
        // present choice can still be shown.
        if (below.isEmpty() || !isBelow || SameRef(name, current))
            list += QLatin1Char('\t') + name;
    }
    FCurDoc->ListJdbForC14100(list, rec, QLatin1Char('\t'));
    // A lone tab, as an unnamed busbar would leave, does not count as a choice.
    return list.size() > 1;
}

// Fills a with list positions in display order from index 1, index 0 being a filler, and returns
// how many were placed. Circuits directly on the board come first in list order; the others are
// then inserted behind their siblings or behind the busbar that feeds them.
int TListCircuits::TriCircuit(const QString& tab, std::vector<int32_t>& a)
{
    FbBoucleJdb = false;
    a.assign(1, 0);
    if (Count() == 0)
        return 0;
    // Scratch copies of the entries of `tab`, in list order, and where each
    // list position has its copy: a placed entry loses its mark.
    struct Scratch {
        int pos;
        QString jdbAmont, jdbAval;
        bool done;
    };
    std::vector<Scratch> s;
    // Maps a list position to its index in s, with -1 for entries left out. entryAt may therefore
    // be asked only for positions already put in a.
    std::vector<int> slot(size_t(Count()) + 1, -1);
    int n = 0, j = 0;
    // Within a board index the board's own circuits, in list order, else the whole list.
    const std::vector<int>* own = CircuitsOfBoard(tab);
    const int walked = own ? int(own->size()) : Count();
    for (int w = 0; w < walked; ++w) {
        // The index holds list positions counted from 1, so the plain walk has to add 1 to match
        // it.
        const int i = own ? (*own)[size_t(w)] : w + 1;
        const TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.TabAmont, tab) || item->Repere.text().isEmpty())
            continue;
        Scratch e{i, item->Cir.JdbAmont.text(), item->Cir.JdBAval.text(), false};
        ++n;
        if (e.jdbAmont.isEmpty()) {
            a.push_back(i);
            ++j;
            e.done = true;
        }
        // The copy's index is noted before the push, when the size of s is still the place it will
        // take.
        slot[size_t(i)] = int(s.size());
        s.push_back(std::move(e));
    }
    auto entryAt = [&](int pos) -> const Scratch& { return s[size_t(slot[size_t(pos)])]; };
    // Say entry 1 is busbar J1 on the board, 2 and 4 are fed by J1, and 3 is on the board. The
    // walk above gives 1, 3. The first pass puts 2 behind 1; the second finds 4 to be a sibling of
    // 2 and gives 1, 2, 4, 3.
    while (j < n) {
        for (Scratch& e : s) {
            if (e.done)
                continue;
            // Scanning from the end finds the last sibling, so the new entry lands behind the
            // whole group and siblings keep their list order.
            for (int k = int(a.size()) - 1; k >= 1; --k) {
                const QString up = entryAt(a[size_t(k)]).jdbAmont;
                if (!up.isEmpty() && SameRef(up, e.jdbAmont)) {
                    a.insert(a.begin() + k + 1, e.pos);
                    e.done = true;
                    ++j;
                    break;
                }
            }
        }
        // One entry at most is placed below its busbar in each pass. The next pass can then gather
        // its siblings behind it before another group is opened.
        bool placed = false;
        for (Scratch& e : s) {
            if (e.done)
                continue;
            for (int k = int(a.size()) - 1; k >= 1 && !placed; --k)
                if (SameRef(entryAt(a[size_t(k)]).jdbAval, e.jdbAmont)) {
                    a.insert(a.begin() + k + 1, e.pos);
                    e.done = true;
                    ++j;
                    placed = true;
                }
            if (placed)
                break;
        }
        // Nothing fitted although entries remain: their upstream busbar is missing or they feed
        // each other. Lowering n to j ends the loop, and the count returned covers the placed
        // entries alone. The test on j avoids the warning when the sibling step has just placed
        // the last ones.
        if (!placed && j < n) {
            MessageDlgEx(
                QStringLiteral("Problème sur l'affaire ! (C102)\r\n") + QStringLiteral("Distribution : %1").arg(tab),
                mtWarning, mbOK | mbHelp, 302);
            FbBoucleJdb = true;
            n = j;
        }
    }
    return n;
}

// Each distribution gives its name and a carriage return, and each child is preceded by another: A
// feeding B gives "A\r\rB\r". An empty name ends the branch before any loop test.
QString TListCircuits::DescendancePrim(const QString& distrib, uint8_t mode, QStringList& path)
{
    QString result = distrib + QLatin1Char('\r');
    if (distrib.isEmpty())
        return result;
    auto raise = [&] {
        throw ETabBouclage(QStringLiteral("[") + distrib + QStringLiteral("] ") +
                           QStringLiteral("Bouclage de tableaux (C104)"));
    };
    // Names stay in this list after the branch is done, so when it exists a distribution reached
    // by two separate routes raises the exception too. The path below holds the current branch
    // only and would accept that case.
    if (QStringList* visited = VisitedDistributions()) {
        if (visited->contains(distrib, Qt::CaseInsensitive))
            raise();
        visited->append(distrib);
    }
    // A loop guard of its own, for walks without the program-wide list.
    if (path.contains(distrib, Qt::CaseInsensitive))
        raise();
    path.append(distrib);
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (!IsDistribKind(item->Recept) || !SameRef(item->Cir.TabAmont, distrib))
            continue;
        if (item->Cir.ModeCir == 2 || item->Cir.ModeCir == mode)
            result += QLatin1Char('\r') + DescendancePrim(item->Cir.RepAval.text(), mode, path);
    }
    path.removeLast();
    return result;
}

QString TListCircuits::Descendance(const QString& distrib, uint8_t mode)
{
    QStringList path;
    return DescendancePrim(distrib, mode, path);
}

// Spreads the distance to the circuits below a busbar, level by level, with a stack instead of
// recursion. It does nothing for an empty name or when DistribIsTab accepts the distribution.
void TListCircuits::UpdateCirAvalSJDB_CEP(const QString& distrib, const QString& jdb, int16_t distance)
{
    if (distrib.isEmpty() || FCurDoc->DistribIsTab(distrib))
        return;
    QSet<QString> seen;
    std::vector<QString> busbars{jdb};
    while (!busbars.empty()) {
        const QString bar = busbars.back();
        busbars.pop_back();
        // Busbars that feed each other would otherwise be pushed again without end.
        if (seen.contains(bar.toUpper()))
            continue;
        seen.insert(bar.toUpper());
        for (int i = 1; i <= Count(); ++i) {
            const TIdx* item = GetIdx(i);
            if (!SameRef(item->Cir.TabAmont, distrib) || !SameRef(item->Cir.JdbAmont, bar))
                continue;
            TRecCir rec{};
            GetItems(i, rec);
            // Records that already hold the distance are not written back.
            if (rec.DataSais.DistOrigine != distance) {
                rec.DataSais.DistOrigine = distance;
                SetItems(i, rec);
            }
            if (item->Recept == 10)
                busbars.push_back(item->Cir.JdBAval.text());
        }
    }
}

// True as soon as one circuit of the board has a protection type other than 1 and 17 and is not
// passed over by the test on its downstream board. An empty board gives false.
bool TListCircuits::CirsOnTabIsC14100(const QString& tab, bool avecMess, uint8_t mode)
{
    (void)avecMess;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.TabAmont, tab))
            continue;
        const uint8_t m = item->Cir.ModeCir;
        // Mode 0 takes every circuit; otherwise an entry in mode 2 counts in each mode. With mode
        // 1, entries in modes 1 and 2 are examined and those in mode 3 are skipped.
        if (mode != 0 && m != 2 && m != mode)
            continue;
        TRecCir rec{};
        GetItems(i, rec);
        const uint8_t prot = rec.DataSais.ProtBase;
        if (prot == 1 || prot == 17)
            continue;
        // A circuit to a board is also passed over when that board's own protection is of type 1
        // or 17. If the board is not found or cannot be read, the circuit counts.
        if (item->Recept == 6) {
            TAfrListItems& boards = FCurDoc->TableauxItems();
            const int g = boards.NoItem(item->Cir.RepAval.text());
            TRecTab board{};
            if (g > 0 && FCurDoc->LitTab(g, board)) {
                const uint8_t pt = board.TabData.ProtTabN;
                if (pt == 1 || pt == 17)
                    continue;
            }
        }
        return true;
    }
    return false;
}

// Empty is judged for one mode: a board whose circuits are all in mode 3 is empty for mode 1 but
// not for mode 0 or 3. The message appears only when circuits were found and the caller asked for
// it.
bool TListCircuits::TabIsVide(const QString& tab, bool avecMess, uint8_t mode) const
{
    bool empty = true;
    for (int i = 1; i <= Count() && empty; ++i) {
        const TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.TabAmont, tab))
            continue;
        const uint8_t m = item->Cir.ModeCir;
        if (mode == 0 || m == 2 || m == mode)
            empty = false;
    }
    if (!empty && avecMess)
        MessageDlgEx(QStringLiteral("Effacer auparavant les circuits issus de la distribution aval (C107)"), mtWarning,
                     btn(mbOK), 0);
    return empty;
}

} // namespace fer
