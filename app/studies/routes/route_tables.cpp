// The two result tables of the cable routes: the circuits through each
// section (cross-sections) and the places each circuit passes with its route
// length (itineraries), and their side files beside the working copy.
#include "calcrules/link_routes.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_calc.h"
#include "studies/routes/route_ends.h"
#include "studies/routes/route_places.h"
#include "studies/routes/route_progress.h"

#include <QFile>
#include <QFileInfo>
#include "platform/files/open_file.h"
#include "platform/files/save_file.h"
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// Asks once per section whether to go on after a loop; No ends the table.
class TLoopQuestions {
public:
    explicit TLoopQuestions(TRouteCalc& calc) : FCalc(calc) {}
    // True to go on (also for a loop already asked about); false ends the table.
    bool Continue(int section, const QString& tenant)
    {
        // A section already asked about goes on without a new question, so several circuits that
        // meet the same loop ask once between them.
        if (FAsked.contains(section))
            return true;
        FAsked.insert(section);
        return FCalc.AskUser(QStringLiteral("Bouclage tronçon '%1'.\rContinuer ?").arg(tenant), true);
    }

private:
    TRouteCalc& FCalc;
    QSet<int> FAsked;
};

QString Tenant(const TListChemins& list, int k) { return list.GetIdx(k)->Chem.Tenant.text(); }
QString About(const TListChemins& list, int k) { return list.GetIdx(k)->Chem.About.text(); }
int Upstream(const TListChemins& list, int k)
{
    // Section numbers start at 1. Zero or a number past the end of the list reads as 0, no
    // upstream, so a walk ends there instead of indexing outside the list.
    const int u = list.GetIdx(k)->Chem.NumTenant;
    return u >= 1 && u <= list.Count() ? u : 0;
}

// The places from `a` to `b` along the sections, `a` first.
QStringList ChaineDesPoints(const TListChemins& list, const TRouteEnds& ends, const QString& a, const QString& b)
{
    // Climbs from the last section ending at `b` and prepends each end point passed, until the
    // next one is `a` or nothing lies upstream. With A→B and B→C, from A to C: C, then B, then A,
    // which reads A, B, C. `a` is prepended whatever stopped the climb, so the caller must know
    // that the two places are joined.
    QStringList places{b};
    int k = ends.LastEndingAt(b);
    // The step limit ends the climb when the links turn in a circle; nobody is asked here.
    for (int steps = 0; k != 0 && steps <= list.Count(); ++steps) {
        const int u = Upstream(list, k);
        if (u == 0 || SameLieu(About(list, u), a))
            break;
        places.prepend(About(list, u));
        k = u;
    }
    places.prepend(a);
    return places;
}

} // namespace

// Works in two passes: each circuit's walk notes the sections it crosses in `through`, then each
// section gets its row from there. A table ended by No still returns true; false means that a stop
// was requested.
bool TRouteCalc::CalculCoupes()
{
    TListChemins& list = List();
    const int sections = list.Count();
    if (sections == 0)
        return true;
    const TRouteRun run(*this);
    TRouteProgress progress(*this, QStringLiteral("Calcul des coupes"), sections);
    const TRouteEnds ends(list);
    const QString origine = FDoc.FRecCan.Origine;
    TStartPlaces starts(FDoc);
    TLoopQuestions loops(*this);

    // The sections each circuit passes, circuit by circuit in list order (the
    // walk of a circuit does not depend on the section counted).
    TListCircuits& circuits = FDoc.Circuits();
    std::vector<std::vector<int>> through(size_t(sections) + 1);
    std::vector<QString> refs;
    // A section is marked when its entry equals the current circuit's stamp. The stamp goes up
    // before each circuit, so 0 stands for unmarked and the vector need not be cleared between
    // circuits.
    std::vector<uint32_t> mark(size_t(sections) + 1, 0);
    uint32_t stamp = 0;
    int endedAt = 0; // the circuit at which the user ended the table
    for (int q = 1; q <= circuits.Count() && endedAt == 0; ++q) {
        TRecCir rec;
        if (!FDoc.LitCir(q, rec))
            continue;
        const QString place = rec.DataSais.PtRecepteur.text().trimmed().toUpper();
        if (place.isEmpty())
            continue;
        bool readable = false;
        const QString s = starts.Of(rec.DataSais.TabAmont.text(), &readable);
        if (!readable)
            continue;
        // `through` holds positions in `refs`, which counts only the circuits with a place and a
        // readable start; it is not the circuit's number in the list.
        refs.push_back(rec.DataSais.RepCir.text().left(25));
        const int circuit = int(refs.size()) - 1;
        ++stamp;
        std::vector<int> marked;
        // A section crossed by both climbs of a circuit is not on its path, so the second crossing
        // takes the mark away. `marked` still lists it, hence the test of the mark before the
        // circuit is counted.
        const auto toggle = [&](int k) {
            if (mark[size_t(k)] == stamp) {
                mark[size_t(k)] = 0;
            } else {
                mark[size_t(k)] = stamp;
                marked.push_back(k);
            }
        };
        int k = ends.LastEndingAt(place);
        bool metS = false, top = false;
        if (k != 0) {
            toggle(k);
            for (;;) {
                const int u = Upstream(list, k);
                if (u == 0) {
                    top = true;
                    break;
                }
                // The section that ends at the start place lies before the path, so the climb ends
                // without marking it.
                if (SameLieu(About(list, u), s) && mark[size_t(u)] != stamp) {
                    metS = true;
                    break;
                }
                if (mark[size_t(u)] == stamp) {
                    // On Yes only this climb ends: the sections marked so far still count for the
                    // circuit, and `top` stays false, so no second climb follows.
                    if (!loops.Continue(u, Tenant(list, u)))
                        endedAt = circuit + 1;
                    break;
                }
                toggle(u);
                k = u;
            }
        }
        if (endedAt != 0)
            break;
        // The climb reached the top without meeting the start place, which then lies on another
        // branch. A second climb from there toggles its sections. With O→J, J→R and J→S, from S to
        // R: the first climb marks J→R and O→J, the second marks J→S and clears O→J. A start at
        // the origin needs no second climb.
        if (k != 0 && top && !metS && s != origine) {
            int j = ends.LastEndingAt(s);
            for (int steps = 0; j != 0; ++steps) {
                // Marks cannot reveal a loop here, since toggling clears them. A section that is
                // its own upstream, or more steps than there are sections, leaves by exception
                // without a question.
                if (Upstream(list, j) == j || steps > sections)
                    throw EChemBouclage(QStringLiteral("Bouclage tronçon '%1'").arg(Tenant(list, j)));
                toggle(j);
                j = Upstream(list, j);
            }
        }
        for (int m : marked)
            if (mark[size_t(m)] == stamp)
                through[size_t(m)].push_back(circuit);
    }

    std::vector<QStringList> rows;
    rows.reserve(size_t(sections));
    for (int i = 1; i <= sections; ++i) {
        if (DemandeArret())
            return false;
        progress.Step(i);
        QStringList names;
        for (int c : through[size_t(i)])
            if (endedAt == 0 || c < endedAt - 1)
                names << refs[size_t(c)];
        const TIdx* item = list.GetIdx(i);
        // A table ended by the user is a single row, the first section's, with -1 as its number of
        // circuits.
        rows.push_back({QString::number(i), item->Chem.Tenant.text(), item->Chem.About.text(),
                        QString::number(item->Chem.LSegment), QString::number(endedAt != 0 ? -1 : names.size()),
                        names.join(QStringLiteral(", "))});
        if (endedAt != 0)
            break;
    }
    // The results are replaced only once complete, so a stopped run leaves the former table and
    // grid text as they were.
    Coupes = std::move(rows);
    FDoc.FGridCoupes.clear();
    for (const QStringList& r : Coupes)
        FDoc.FGridCoupes << r.join(QLatin1Char('\t'));
    return true;
}

// Besides filling the table, this writes a route length into the circuits that have none. A run
// stopped midway therefore keeps the lengths already stored, while the table keeps its former
// rows.
bool TRouteCalc::CalculItineraires()
{
    TListCircuits& circuits = FDoc.Circuits();
    const int count = circuits.Count();
    if (count == 0)
        return true;
    const TRouteRun run(*this);
    TRouteProgress progress(*this, QStringLiteral("Calcul des itinéraires"), count);
    TListChemins& list = List();
    const int sections = list.Count();
    const TRouteEnds ends(list);
    const QString origine = FDoc.FRecCan.Origine;
    TStartPlaces starts(FDoc);
    TLoopQuestions loops(*this);
    std::vector<uint32_t> mark(size_t(sections) + 1, 0);
    uint32_t stamp = 0;
    bool ended = false;
    TRouteLengths lengths(FDoc); // no section is written in this run

    // The places from S to D; empty when there is no path or on a loop.
    const auto itinerairePoints = [&](const QString& s, const QString& d) -> QStringList {
        // Climbs from the receiver's place and marks what it passes; the marks catch a loop and
        // later tell where the climb from the start place joins this one.
        int k = ends.LastEndingAt(d);
        if (k == 0)
            return {};
        ++stamp;
        mark[size_t(k)] = stamp;
        bool metS = SameLieu(About(list, k), s);
        while (!metS) {
            const int u = Upstream(list, k);
            if (u == 0)
                break;
            if (mark[size_t(u)] == stamp) {
                if (!loops.Continue(u, Tenant(list, u)))
                    ended = true;
                // The list of places stays empty whatever the answer. After No, this circuit's row
                // is still added and the table ends behind it.
                return {};
            }
            mark[size_t(u)] = stamp;
            if (SameLieu(About(list, u), s))
                metS = true;
            k = u;
        }
        if (metS || s == origine)
            return ChaineDesPoints(list, ends, s, d);
        // The start place is on another branch: `c` becomes the place where the way up from it
        // turns down towards the receiver.
        const int fs = ends.LastEndingAt(s);
        if (fs == 0)
            return {};
        QString c;
        if (Upstream(list, fs) == 0) {
            c = origine;
        } else {
            int j = Upstream(list, fs), last = j;
            for (int steps = 0; j != 0 && steps <= sections; ++steps) {
                last = j;
                // The first section already marked by the receiver's climb ends at the junction of
                // the two branches.
                if (mark[size_t(j)] == stamp)
                    break;
                j = Upstream(list, j);
            }
            c = About(list, last);
        }
        QStringList up = ChaineDesPoints(list, ends, c, s);
        std::reverse(up.begin(), up.end());
        if (!SameLieu(c, d)) {
            const QStringList down = ChaineDesPoints(list, ends, c, d);
            // The junction closes the upward part already, so it is dropped from the head of the
            // downward one: S, J and J, R give S, J, R.
            up << down.mid(1);
        }
        return up;
    };

    std::vector<QStringList> rows;
    rows.reserve(size_t(count));
    for (int f = 1; f <= count && !ended; ++f) {
        if (DemandeArret())
            return false;
        progress.Step(f);
        TRecCir rec;
        // A circuit that cannot be read gets no row, so a row's position is not always the
        // circuit's number.
        if (!FDoc.LitCir(f, rec))
            continue;
        const QString rep = rec.DataSais.RepCir.text();
        const QString d = rec.DataSais.PtRecepteur.text().trimmed();
        QStringList row{rep.left(25), QString(), QStringLiteral("0"), QString()};
        if (!d.isEmpty()) {
            const QString s = starts.Of(rec.DataSais.TabAmont.text());
            if (!s.isEmpty())
                row[1] = itinerairePoints(s, d.toUpper()).join(QStringLiteral(", "));
            // Only a length of 0 is measured; any other stored value is kept and shown as it is.
            if (rec.DataResult.LChemin == 0 && !s.isEmpty()) {
                QString from = s, to = rec.DataSais.PtRecepteur.text();
                float length = 0;
                bool found = false;
                lengths.Measure(rep, from, to, length, found);
                if (found) {
                    const TRecCir before = rec;
                    // Clamped before the cast so that the value fits 16 bits: 40000 is stored as
                    // 32000. A length that rounds to 0 is measured again by the next run.
                    rec.DataResult.LChemin = int16_t(std::clamp(std::nearbyint(length), 0.0f, 32000.0f));
                    FDoc.EcritCir(f, rec, true, &before);
                }
            }
            row[2] = QString::number(rec.DataResult.LChemin);
        }
        rows.push_back(row);
    }
    Itineraires = std::move(rows);
    FDoc.FGridItineraires.clear();
    for (const QStringList& r : Itineraires)
        FDoc.FGridItineraires << r.join(QLatin1Char('\t'));
    return true;
}

// ---------------------------------------------------------------- side files

namespace {

// The tag's low byte goes first in the file, so the letters stand there in this order, followed by
// a zero byte.
constexpr uint32_t kTagCoupes = 0x00435045;      // "EPC"
constexpr uint32_t kTagItineraires = 0x0049544E; // "NTI"

// 0 refuses a kind: the views have a file name but no tag, so neither the writer nor the reader
// below accepts them.
uint32_t TagOf(int kind) { return kind == fcCoupes ? kTagCoupes : kind == fcItineraires ? kTagItineraires : 0; }

} // namespace

// The last row is ended by CR LF too; ClipTextToRows needs that to find it.
QString RowsToClipText(const std::vector<QStringList>& rows)
{
    QString text;
    for (const QStringList& r : rows)
        text += r.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return text;
}

// Text after the last CR LF is dropped, and an empty line gives a row of one empty cell. "A", tab,
// "B", CR LF gives one row of two cells.
std::vector<QStringList> ClipTextToRows(const QString& text)
{
    std::vector<QStringList> rows;
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), from);
        if (end < 0)
            break;
        rows.push_back(text.mid(from, end - from).split(QLatin1Char('\t')));
        from = end + 2;
    }
    return rows;
}

QString TRouteCalc::GetFileNameChem(int kind) const
{
    const char* ext = kind == fcVues ? ".VCH" : kind == fcCoupes ? ".CPE" : kind == fcItineraires ? ".ITN" : nullptr;
    const QString work = FDoc.TmpFileName();
    if (!ext || work.isEmpty())
        return QString();
    // Only the last suffix is replaced: "a.b.tmp" gives "a.b.CPE" for the cross-sections.
    const QFileInfo info(work);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(ext);
}

// The file is an 8-byte header, the tag and four zero bytes, then the rows as UTF-16 text, low
// byte first whatever the machine. A failed write or commit is told to the user; a file that does
// not open only returns false.
bool TRouteCalc::EcritFichierChem(const std::vector<QStringList>& rows, int kind)
{
    const uint32_t tag = TagOf(kind);
    const QString name = GetFileNameChem(kind);
    if (tag == 0 || name.isEmpty())
        return false;
    platform::TSaveFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    uint8_t header[8] = {uint8_t(tag), uint8_t(tag >> 8), uint8_t(tag >> 16), uint8_t(tag >> 24), 0, 0, 0, 0};
    bool ok = f.write(reinterpret_cast<const char*>(header), 8) == 8;
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const QString line = rows[i].join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        QByteArray bytes(line.size() * 2, '\0');
        for (qsizetype c = 0; c < line.size(); ++c) {
            const char16_t u = line.at(c).unicode();
            bytes[2 * c] = char(u & 0xFF);
            bytes[2 * c + 1] = char(u >> 8);
        }
        ok = f.write(bytes) == bytes.size();
    }
    if (!ok || !f.commit()) {
        f.cancelWriting();
        WarnUser(QStringLiteral("Erreur d'écriture des cheminements"));
        return false;
    }
    // With no rows the file is still written, header alone, but the result is false.
    return !rows.empty();
}

// `rows` stays untouched when the name, the file, the header's size or the tag does not suit. A
// file with a header alone empties it and returns false. The last four header bytes are not
// checked.
bool TRouteCalc::LitFichierChem(std::vector<QStringList>& rows, int kind)
{
    const uint32_t tag = TagOf(kind);
    const QString name = GetFileNameChem(kind);
    if (tag == 0 || name.isEmpty())
        return false;
    QFile f(name);
    if (!f.exists() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(8);
    if (header.size() != 8)
        return false;
    const uint32_t read = uint32_t(uint8_t(header[0])) | uint32_t(uint8_t(header[1])) << 8 |
                          uint32_t(uint8_t(header[2])) << 16 | uint32_t(uint8_t(header[3])) << 24;
    if (read != tag)
        return false;
    const QByteArray body = f.readAll();
    // An odd last byte is left out by the division.
    QString text(body.size() / 2, Qt::Uninitialized);
    for (qsizetype c = 0; c < text.size(); ++c)
        text[c] = QChar(char16_t(uint8_t(body[2 * c]) | uint8_t(body[2 * c + 1]) << 8));
    rows = ClipTextToRows(text);
    return !body.isEmpty();
}

} // namespace fer
