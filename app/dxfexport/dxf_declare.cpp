/*
 * Holds the name and version conversions, the look-ups and the attribute store that the DXF export
 * works with. Positions in the drawing's collections count from 1, with 0 for none, while those in
 * the attribute lists count from 0, with -1 for none. Line types, styles and layers are searched
 * by walking the collection, blocks through the drawing's name index, yet both ways settle equal
 * names by the same order.
 */
#include "dxfexport/dxf_declare.h"

namespace fer {

QString ACADVersionCode(int version) { return platform::DxfVersionCode(version); }

// "AC1015" gives 15 and "AC1009" gives 9, so versions 11 and 12 do not come back from their code.
// A single digit such as "9" converts but is too short, and gives 14.
int ACADVersionNumber(const QString& code)
{
    bool ok = false;
    const int n = code.right(2).toInt(&ok);
    return ok && code.size() >= 2 ? n : 14;
}

// A page 200 wide and 100 high gets the ratio 2 and the centre (100, -50), y being negative below
// the top edge. A height of 0 gives the ratio 1 instead of a division by zero.
void SetDXFViewport(TDXFReader& dxf, int height, int width)
{
    platform::TDxfViewPort* v = dxf.ViewPort();
    if (!v)
        return;
    v->LensLength = 50.0;
    v->ViewHeight = float(height);
    v->AspectRatio = height != 0 ? float(double(width) / height) : 1.0f;
    v->CenterX = float(width / 2.0);
    v->CenterY = float(-height / 2.0);
}

namespace {

template <class Collection, class Name>
int find(const Collection& c, const QString& name, Name nameOf, Qt::CaseSensitivity cs)
{
    int i = 1, j = c.Count();
    while (i <= j) {
        if (nameOf(c.Item(i)).compare(name, cs) == 0)
            return i;
        // With an odd count both ends meet on the middle entry, which is then compared once.
        if (i != j && nameOf(c.Item(j)).compare(name, cs) == 0)
            return j;
        ++i;
        --j;
    }
    return 0;
}

bool sameAscii(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

int FindLineType(const TDXFReader& dxf, const QString& name)
{
    return find(dxf.LineTypes, name, [](const platform::TDxfLineType& t) { return t.LineTypeName; },
                Qt::CaseSensitive);
}

int FindStyle(const TDXFReader& dxf, const QString& name)
{
    return find(dxf.Styles, name, [](const platform::TDxfStyle& s) { return s.StyleName; }, Qt::CaseInsensitive);
}

int FindLayer(const TDXFReader& dxf, const QString& name)
{
    return find(dxf.Layers, name, [](const platform::TDxfLayer& l) { return l.LayerName; }, Qt::CaseSensitive);
}

int FindBlock(const TDXFReader& dxf, const QString& name)
{
    // By the drawing's index of names, as `find` meets them: from both ends
    // at once, so that of equal names the first or the last is met first.
    const int first = dxf.BlockIndexOf(name);
    if (first == 0)
        return 0;
    const int last = dxf.LastBlockIndexOf(name), n = dxf.Blocks.Count();
    // The turn at which an index is met: with n = 5, the indexes 1, 5, 2, 4, 3 have the turns 1 to
    // 5. Turns grow towards the middle, so no equal name between first and last can come before
    // both. For equal names at 2 and 5 the turns are 3 and 2, and 5 is returned.
    const auto met = [n](int index) { return 2 * index <= n + 1 ? 2 * index - 1 : 2 * (n - index + 1); };
    return met(first) <= met(last) ? first : last;
}

// Only the blank test trims: the name is searched and added as given, so " A" and "A" are two
// layers.
int GetOrAddLayer(TDXFReader& dxf, const QString& name)
{
    if (name.trimmed().isEmpty())
        return 0;
    int index = FindLayer(dxf, name);
    if (index <= 0) {
        dxf.AddLayer(name, 7, QString());
        index = dxf.Layers.Count();
    }
    return index;
}

// Different texts can end up as one name: "A.B" and "A B" both give "A_B", as do texts that differ
// only after the 31st character.
QString ValidDXFName(const QString& text)
{
    QString s = text;
    for (QChar& c : s)
        if (c == u' ' || c == u'.' || c == u'+' || c == u'/' || c == u'\\')
            c = QLatin1Char('_');
    s.truncate(31);
    return s;
}

// Works on single UTF-16 units, one for one, so "œ" becomes "o" rather than "oe", and a character
// stored as a surrogate pair becomes "__". What no range below covers, such as "ß" or "Ø", becomes
// "_".
QString RemoveAccents(const QString& text)
{
    QString s = text;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u < 128)
            continue;
        char out = '_';
        if (u >= 192 && u <= 198)
            out = 'A';
        else if (u == 199)
            out = 'C';
        else if (u >= 200 && u <= 203)
            out = 'E';
        else if (u >= 204 && u <= 207)
            out = 'I';
        else if (u == 208)
            out = 'D';
        else if (u == 209)
            out = 'N';
        else if ((u >= 210 && u <= 214) || u == 338)
            out = 'O';
        else if (u >= 217 && u <= 220)
            out = 'U';
        else if (u == 221 || u == 376)
            out = 'Y';
        else if (u >= 224 && u <= 230)
            out = 'a';
        else if (u == 231)
            out = 'c';
        else if (u >= 232 && u <= 235)
            out = 'e';
        else if (u >= 236 && u <= 239)
            out = 'i';
        else if (u == 240 || (u >= 242 && u <= 246) || u == 339)
            out = 'o';
        else if (u == 241)
            out = 'n';
        else if (u >= 249 && u <= 252)
            out = 'u';
        else if (u == 253 || u == 255)
            out = 'y';
        else if (u == 352)
            out = 'S';
        else if (u == 353)
            out = 's';
        else if (u == 381)
            out = 'Z';
        else if (u == 382)
            out = 'z';
        c = QLatin1Char(out);
    }
    return s;
}

// Each item has its own allocation, so the returned reference stays valid while the list grows,
// until that item is cleared.
TAttribut& TAttributs::Add()
{
    m_items.push_back(std::make_unique<TAttribut>());
    return *m_items.back();
}

int TAttributs::IndexOfName(const QString& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (sameAscii(m_items[i]->FName, name))
            return int(i);
    return -1;
}

int TAttributs::IndexOfName(const QString& blockName, const QString& attributName) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (sameAscii(m_items[i]->FBlockName, blockName) && sameAscii(m_items[i]->FName, attributName))
            return int(i);
    return -1;
}

void TAttributs::ClearBlock(const QString& blockName)
{
    // Runs backwards because an erase shifts only the items after it, which have been checked
    // already. Indexes obtained earlier may no longer fit.
    for (int i = int(m_items.size()) - 1; i >= 0; --i)
        if (sameAscii(m_items[size_t(i)]->FBlockName, blockName))
            m_items.erase(m_items.begin() + i);
}

void TAttributs::ClearAllBlock() { m_items.clear(); }

// The index returned holds until an earlier entry is deleted, which moves the later ones down by
// one.
int TAttributsList::Add()
{
    m_items.push_back(std::make_unique<TAttributs>());
    return int(m_items.size()) - 1;
}

} // namespace fer
