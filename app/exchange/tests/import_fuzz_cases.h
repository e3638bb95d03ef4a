#pragma once
// The cases of the import by model's fuzz test: each a file type, a place
// to run (the window or a project's opening), a model that keeps or deletes
// what its files do not name, and the damaged cells, drawn from the seed
// and the case's number so that a case comes back alone; said whole when it
// fails.
#include "import_fuzz_cells.h"
#include "import_fuzz_files.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace fer::test::fuzz {

// A text with its control characters written "\\uHHHH".
inline QString Shown(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)
                   ? QStringLiteral("\\u%1").arg(Hex4(c.unicode()))
                   : QString(c);
    return out;
}

// One case: the file type, where it runs, the damages.
struct TCase {
    std::uint32_t seed = 0;
    int number = 0;
    bool workbook = false;
    bool atOpening = false;
    // The model deletes the records its files do not name.
    bool deleting = false;
    int encoding = kCp1252;
    bool sharedTexts = false;
    std::vector<TDamage> damages;
    QString describe(const std::vector<TColumn> columns[2]) const
    {
        QString s = QStringLiteral("seed %1, case %2 (FERLAN_IMPORT_FUZZ_CASE=%2): %3%4")
                        .arg(seed)
                        .arg(number)
                        .arg(workbook ? QStringLiteral("workbook") + (sharedTexts ? QStringLiteral(", shared texts") : QString())
                                      : QStringLiteral("text file, encoding %1").arg(encoding))
                        .arg((atOpening ? QStringLiteral(", at the opening") : QStringLiteral(", in the window")) +
                             (deleting ? QStringLiteral(", deleting what the files do not name") : QString()));
        for (const TDamage& d : damages)
            s += QStringLiteral("\n  %1 row %2 (line %3) %4: %5 -> '%6'%7")
                     .arg(d.file == 0 ? QStringLiteral("boards") : QStringLiteral("circuits"))
                     .arg(d.row + 1)
                     .arg(d.row + 2)
                     .arg(columns[d.file][size_t(d.column)].field, d.what, Shown(d.meant))
                     .arg(d.csv && !workbook ? QStringLiteral(" written '%1'").arg(Shown(*d.csv))
                          : d.book && workbook ? QStringLiteral(" as <%1>").arg(Shown(d.book->text))
                                               : QString());
        return s;
    }
};

// The number of cases: every family over every column of both files, then
// every control character in each place of a cell, in each file type.
inline int CaseCount(const std::vector<TColumn> columns[2])
{
    return int(columns[0].size() + columns[1].size()) * kFamilyCount + 2 * 33;
}

// The case of number `n`: first its damages by column and family in turn,
// up to two more drawn; then a control character at the start, the middle
// and the end of three cells drawn.
inline TCase MakeCase(int n, std::uint32_t seed, const std::vector<TColumn> columns[2],
                      const QList<QStringList> baseText[2], const QList<QStringList> baseBook[2], const TNames& names)
{
    std::mt19937 rng(seed + std::uint32_t(n) * 7919u);
    TCase c;
    c.seed = seed;
    c.number = n;
    c.workbook = n % 2 == 1;
    c.atOpening = (n / 2) % 2 == 1;
    c.deleting = n % 5 == 4;
    c.encoding = int(rng() % kEncodingCount);
    c.sharedTexts = rng() % 3 == 0;
    const int columnCount = int(columns[0].size() + columns[1].size());
    const auto rowOf = [&](int file) { return int(rng() % std::uint32_t(baseBook[file].size() - 1)); };
    const auto original = [&](const TDamage& d) {
        return (c.workbook ? baseBook[d.file] : baseText[d.file]).value(d.row + 1).value(d.column);
    };
    const auto place = [&](TDamage d, int file, int column, int row) {
        d.file = file;
        d.row = row;
        d.column = column;
        c.damages.push_back(d);
    };
    const auto add = [&](int file, int column, int family, int row) {
        TDamage at;
        at.file = file, at.row = row, at.column = column;
        place(Damage(family, rng, columns[file][size_t(column)], original(at), names, file, c.workbook), file, column,
              row);
    };
    const int systematic = columnCount * kFamilyCount;
    if (n >= systematic) {
        const int k = (n - systematic) / 2;
        const ushort code = k < 32 ? ushort(k) : ushort(0x7F);
        for (int at = 0; at < 3; ++at) {
            const int file = int(rng() % 2);
            const int column = int(rng() % columns[file].size()), row = rowOf(file);
            TDamage d;
            d.file = file, d.row = row, d.column = column;
            QString seed = original(d);
            if (seed.isEmpty())
                seed = QStringLiteral("C3");
            place(ControlDamage(rng, seed, code, at, c.workbook), file, column, row);
        }
    } else {
        const int k = n % columnCount;
        const int file = k < int(columns[0].size()) ? 0 : 1;
        const int column = file == 0 ? k : k - int(columns[0].size());
        const int family = (n / columnCount) % kFamilyCount;
        const int row = rowOf(file);
        add(file, column, family, row);
        // Two names the project's upper case may make one, given to two
        // records of the file.
        if (family == kUnicodeCase) {
            const TNamePair& p = kNamePairs[rng() % std::size(kNamePairs)];
            const int reference = file == 0 ? 1 : 2;
            int first = rowOf(file), second = rowOf(file);
            while (second == first)
                second = rowOf(file);
            TDamage d;
            d.what = QStringLiteral("one name of the pair");
            d.meant = QString::fromUtf8(p.first);
            place(d, file, reference, first);
            d.what = QStringLiteral("the other name of the pair");
            d.meant = QString::fromUtf8(p.second);
            place(d, file, reference, second);
        }
        // A board renamed, and a circuit of the circuits' file given the new name.
        if (family == kOtherName && file == 0 && column == 1) {
            TDamage d;
            d.what = QStringLiteral("a new name");
            d.meant = QString::fromUtf8(rng() % 2 ? "Établi" : "TD2");
            place(d, 0, 1, row);
            d.what = QStringLiteral("the board's new name");
            d.meant = rng() % 2 ? d.meant.toLower() : d.meant;
            place(d, 1, 1, rowOf(1));
        }
        for (int more = int(rng() % 3); more > 0; --more) {
            const int other = int(rng() % 2);
            add(other, int(rng() % columns[other].size()), int(rng() % kFamilyCount), rowOf(other));
        }
    }
    // A row that no longer holds the model's columns is the only damage of its file.
    for (int file = 0; file < 2; ++file) {
        const auto breaking = std::find_if(c.damages.begin(), c.damages.end(),
                                           [&](const TDamage& d) { return d.file == file && d.breaks && !c.workbook; });
        if (breaking == c.damages.end())
            continue;
        const TDamage kept = *breaking;
        c.damages.erase(std::remove_if(c.damages.begin(), c.damages.end(),
                                       [&](const TDamage& d) { return d.file == file; }),
                        c.damages.end());
        c.damages.push_back(kept);
    }
    // One damage per cell: the last drawn.
    std::vector<TDamage> unique;
    for (auto it = c.damages.rbegin(); it != c.damages.rend(); ++it)
        if (std::none_of(unique.begin(), unique.end(), [&](const TDamage& d) {
                return d.file == it->file && d.row == it->row && d.column == it->column;
            }))
            unique.insert(unique.begin(), *it);
    c.damages = unique;
    return c;
}

} // namespace fer::test::fuzz
