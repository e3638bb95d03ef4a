// The circuits of each board gathered in one walk of the list, for a work
// that asks for the circuits of every board (the calculation run): a board's
// question then costs the length of its own list, not that of the project's.
#include "circuits/list_circuits.h"

#include <QHash>
#include <algorithm>

namespace fer {

namespace {

// The key of a name of plain ASCII units (as SameRef folds them), false for any other name.
template <std::size_t N>
bool AsciiKey(const WideText<N>& name, QString& key)
{
    const std::size_t n = name.length();
    key.resize(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i) {
        char16_t u = name.chars[i];
        if (u >= 0x80)
            return false;
        if (u >= 'A' && u <= 'Z')
            u = char16_t(u + 32);
        key[qsizetype(i)] = QChar(u);
    }
    return true;
}

bool AsciiKey(const QString& name, QString& key)
{
    key.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t u = name[i].unicode();
        if (u >= 0x80)
            return false;
        if (u >= 'A' && u <= 'Z')
            u = char16_t(u + 32);
        key[i] = QChar(u);
    }
    return true;
}

} // namespace

void TListCircuits::BeginBoardIndex()
{
    if (FBoardIndexScopes++ == 0)
        FBoardIndex = std::make_unique<TBoardIndex>();
}

void TListCircuits::EndBoardIndex()
{
    if (FBoardIndexScopes > 0 && --FBoardIndexScopes == 0)
        FBoardIndex.reset();
}

const std::vector<int>* TListCircuits::CircuitsOfBoard(const QString& tab)
{
    if (!FBoardIndex || FCirsAsso)
        return nullptr;
    QString key;
    if (!AsciiKey(tab, key))
        return nullptr;
    TBoardIndex& x = *FBoardIndex;
    if (!x.Built || x.Revision != Revision() || x.BoardsRevision != FBoardsRevision || x.Count != Count()) {
        x.ByBoard.clear();
        x.Others.clear();
        QString name;
        for (int i = 1; i <= Count(); ++i) {
            if (AsciiKey(GetIdx(i)->Cir.TabAmont, name))
                x.ByBoard[name].push_back(i);
            else
                x.Others.push_back(i);
        }
        x.Built = true;
        x.Revision = Revision();
        x.BoardsRevision = FBoardsRevision;
        x.Count = Count();
    }
    static const std::vector<int> none;
    const auto found = x.ByBoard.constFind(key);
    const std::vector<int>& own = found == x.ByBoard.constEnd() ? none : *found;
    if (x.Others.empty())
        return &own;
    // A name of other units may still compare equal (a sign that folds to an
    // ASCII letter): those are merged in, in list order.
    x.Answer = own;
    for (int i : x.Others)
        if (SameRef(GetIdx(i)->Cir.TabAmont, tab))
            x.Answer.push_back(i);
    std::sort(x.Answer.begin(), x.Answer.end());
    return &x.Answer;
}

} // namespace fer
