/*
 * Reads and writes the texts of terminal numbers and cable compositions, and takes free numbers
 * from a block's register. Nothing is kept here between calls: the lasting state is the register
 * and lastUsed, both the caller's. A range written by AllocateBorneRun reads back through
 * ParseBorneRange.
 */
#include "projectwindow/terminal_numbers.h"

#include "document/auto_names.h"

#include <vector>

namespace fer {

bool ParseBorneRange(const QString& text, int& first, int& last)
{
    // The first dash splits the text, so "-5" has an empty first part and fails. A part that does
    // not read leaves 0 in its output, so use the outputs only on true.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    bool ok1 = false, ok2 = false;
    if (dash < 0) {
        first = last = text.trimmed().toInt(&ok1);
        return ok1;
    }
    first = text.left(dash).trimmed().toInt(&ok1);
    last = text.mid(dash + 1).trimmed().toInt(&ok2);
    return ok1 && ok2;
}

bool LastBorneOfRange(const QString& text, int& last)
{
    int first = 0;
    return ParseBorneRange(text, first, last);
}

int CableSeparatorPos(const QString& text)
{
    if (const qsizetype star = text.indexOf(QLatin1Char('*')); star >= 0)
        return int(star) + 1;
    for (const char c : {'x', 'X', 'g', 'G'})
        if (const qsizetype p = text.indexOf(QLatin1Char(c)); p >= 0)
            return int(p) + 1;
    return 0;
}

bool CableHasEarthCore(const QString& text)
{
    return text.contains(QLatin1Char('g')) || text.contains(QLatin1Char('G'));
}

int CableConductorCount(const QString& text)
{
    const int separator = CableSeparatorPos(text);
    if (separator == 0)
        return 0;
    // The position counts from 1, hence the -1: "3 G 1.5" gives 3, the text before it is "3 ", and
    // the count is 3.
    QString count = text.left(separator - 1);
    count.remove(QLatin1Char(' '));
    bool ok = false;
    const int n = count.toInt(&ok);
    return ok ? n : 0;
}

int TerminalsOfContent(TContenu content, bool withPe)
{
    const int pe = withPe ? 1 : 0;
    switch (content) {
    case TContenu::tc3PT: return 3 + pe;
    case TContenu::tc3PNT: return 4 + pe;
    case TContenu::tc3P: return 3;
    case TContenu::tc3PN: return 4;
    case TContenu::tcPNT: return 2 + pe;
    case TContenu::tcPN: return 2;
    case TContenu::tc3PPEN: return 4;
    case TContenu::tc2P: return 2;
    case TContenu::tc2PT: return 2 + pe;
    case TContenu::tcNeant:
    case TContenu::tc1P:
    case TContenu::tc1PT: return 0;
    }
    return 0;
}

// With 1, 2 and 4 used and count 2, it takes 3, then 5; 3 is abandoned and the run becomes "5-6".
// With optimise, 3 is free again. The count must be at least 1, as the end reads the run's last
// element.
QString AllocateBorneRun(TAutoName& block, int count, int& lastUsed, bool optimise)
{
    std::vector<int> run, abandoned;
    while (int(run.size()) < count) {
        int n = 1;
        while (block.GetUsed(n))
            ++n;
        // Marked at once, so that the next search moves past it.
        block.SetUsed(n, true);
        if (!optimise && n < lastUsed)
            continue; // taken and skipped
        if (!run.empty() && n != run.back() + 1) {
            abandoned.insert(abandoned.end(), run.begin(), run.end());
            run.clear();
        }
        run.push_back(n);
    }
    if (optimise)
        for (const int n : abandoned)
            block.SetUsed(n, false);
    lastUsed = run.back();
    return run.size() == 1 ? QString::number(run.front())
                           : QStringLiteral("%1-%2").arg(run.front()).arg(run.back());
}

} // namespace fer
