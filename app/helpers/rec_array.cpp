#include "helpers/rec_array.h"

#include "platform/rtl/rtl_errors.h"

#include <cstdlib>
#include <cstring>

namespace fer {

namespace {

static_assert(sizeof(TTRec) == 7828 && sizeof(TRecCir) == 6434 && sizeof(TRecTab) == 6657 && sizeof(TRecKan) == 2663 &&
              sizeof(TRecChem) == 312);
static_assert(offsetof(TDebRec, tRec) == 8);

bool isCircuit(uint8_t t) { return t >= 1 && t <= 12; }

bool sameIgnoringCase(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

} // namespace

TRecArray::TRecArray(uint8_t typeRec) : m_typeRec(typeRec), m_size(SizeRec(typeRec))
{
    if (m_size == 0)
        throw ERecArray(QStringLiteral("Impossible de créer une liste sans items"));
}

int TRecArray::SizeRec(uint8_t typeCode)
{
    if (typeCode == 0)
        return static_cast<int>(sizeof(TTRec));
    if (typeCode >= 1 && typeCode <= 12)
        return static_cast<int>(sizeof(TRecCir));
    if (typeCode == 26 || typeCode == 28)
        return static_cast<int>(sizeof(TRecTab));
    if (typeCode == 27)
        return static_cast<int>(sizeof(TRecKan));
    if (typeCode == 33)
        return static_cast<int>(sizeof(TRecChem));
    return 0;
}

uint8_t* TRecArray::Add()
{
    m_items.push_back(std::make_unique<uint8_t[]>(static_cast<size_t>(m_size)));
    std::memset(m_items.back().get(), 0, static_cast<size_t>(m_size));
    return m_items.back().get();
}

uint8_t* TRecArray::Item(int index)
{
    if (index < 0 || index >= Count())
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[static_cast<size_t>(index)].get();
}

const uint8_t* TRecArray::Item(int index) const { return const_cast<TRecArray*>(this)->Item(index); }

void TRecArray::Delete(int index)
{
    Item(index);
    m_items.erase(m_items.begin() + index);
}

int TRecArray::FirstThat(const TFirstThatEvent& proc)
{
    if (!proc)
        return -1;
    const int saved = m_position;
    struct Restore {
        TRecArray* a;
        int pos;
        ~Restore() { a->m_position = pos; }
    } restore{this, saved};
    for (int i = 0; i < Count(); ++i) {
        m_position = i;
        bool found = false;
        proc(*this, Item(i), found);
        if (found)
            return i;
    }
    return -1;
}

void TRecArray::extendIds(int index)
{
    if (index >= static_cast<int>(m_idRecept.size()))
        m_idRecept.resize(static_cast<size_t>(index) + 1, 0);
}

int32_t TRecArray::ID_Recept(int index)
{
    if (index < 0)
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    extendIds(index);
    return m_idRecept[static_cast<size_t>(index)];
}

void TRecArray::SetID_Recept(int index, int32_t value)
{
    if (index < 0)
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    extendIds(index);
    m_idRecept[static_cast<size_t>(index)] = value;
}

void TRecArray::MoveItem(int from, int to)
{
    if (from == to)
        return;
    Item(from);
    Item(to);
    auto item = std::move(m_items[static_cast<size_t>(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
}

void TCirArray::FreeDeleter::operator()(void* p) const { std::free(p); }

TTRec TCirArray::toRec(const void* rec, std::size_t size)
{
    TTRec r{};
    if (rec)
        std::memcpy(&r, rec, std::min(size, sizeof(TTRec)));
    return r;
}

const TTRec& TCirArray::at(int index) const
{
    // The item blocks of this array are TTRec-sized byte blocks.
    return *reinterpret_cast<const TTRec*>(Item(index));
}

void TCirArray::Add(const TTRec& rec) { std::memcpy(TRecArray::Add(), &rec, sizeof(TTRec)); }

void TCirArray::Insert(int index, const TTRec& rec)
{
    if (index < 0 || index > Count())
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    Add(rec);
    MoveItem(Count() - 1, index);
}

TTRec TCirArray::Items(int index) const { return at(index); }

void TCirArray::SetItems(int index, const TTRec& rec)
{
    if (index < 0)
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    while (Count() <= index)
        TRecArray::Add();
    std::memcpy(Item(index), &rec, sizeof(TTRec));
}

void TCirArray::SetFiller(void* block) { m_filler.reset(block); }

int TCirArray::nbCirs() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (isCircuit(at(i).DebR.tRec))
            ++n;
    return n;
}

int TCirArray::NbArrivees() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const uint8_t t = at(i).DebR.tRec;
        if (t == 29 || t == 30)
            ++n;
    }
    return n;
}

namespace {

// The mark an item is searched by: circuits, boards and busbar trunking have one.
bool markOf(const TTRec& rec, QString& mark)
{
    const uint8_t t = rec.DebR.tRec;
    if (isCircuit(t))
        mark = rec.Cir.DataSais.RepCir.text();
    else if (t == 26 || t == 28)
        mark = rec.Tab.TabData.RepTab.text();
    else if (t == 27)
        mark = rec.Kan.KanData.RepKan.text();
    else
        return false;
    return true;
}

} // namespace

int TCirArray::IndexOfByType(const QString& mark, int typeRec) const
{
    for (int i = 0; i < Count(); ++i) {
        const TTRec& rec = at(i);
        const uint8_t t = rec.DebR.tRec;
        if (typeRec != -1) {
            const bool family = (typeRec >= 1 && typeRec <= 12)    ? isCircuit(t)
                                : (typeRec == 26 || typeRec == 28) ? (t == 26 || t == 28)
                                : typeRec == 27                    ? t == 27
                                                                   : false;
            if (!family)
                continue;
        }
        QString m;
        if (markOf(rec, m) && m == mark)
            return i;
    }
    return -1;
}

int TCirArray::IndexOf(const QString& mark) const { return IndexOfByType(mark, -1); }

int TCirArray::findBusbarNeighbour(int i, const QString& x) const
{
    for (int k = i - 1; k >= 0; --k) {
        const TTRec& rec = at(k);
        if (isCircuit(rec.DebR.tRec) && sameIgnoringCase(rec.Cir.DataSais.JdbAmont.text(), x))
            return k;
    }
    for (int k = i + 1; k < Count(); ++k) {
        const TTRec& rec = at(k);
        if (isCircuit(rec.DebR.tRec) && sameIgnoringCase(rec.Cir.CtrlX2.JdBAval.text(), x))
            return k;
    }
    return -1;
}

int TCirArray::findFeeder(const QString& x) const
{
    for (int k = 0; k < Count(); ++k) {
        const TTRec& rec = at(k);
        const uint8_t t = rec.DebR.tRec;
        if ((t == 6 || t == 7 || t == 9) && sameIgnoringCase(rec.Cir.CtrlX2.RepAval.text(), x))
            return k;
    }
    return -1;
}

void TCirArray::moveWith(int from, int to, std::vector<uint16_t>* list)
{
    MoveItem(from, to);
    if (list && from >= 0 && to >= 0 && static_cast<size_t>(std::max(from, to)) < list->size()) {
        const uint16_t v = (*list)[static_cast<size_t>(from)];
        list->erase(list->begin() + from);
        list->insert(list->begin() + to, v);
    }
}

void TCirArray::placeDistributions(std::vector<uint16_t>* list)
{
    for (int i = 0; i < Count(); ++i) {
        const TTRec& rec = at(i);
        const uint8_t t = rec.DebR.tRec;
        if (t != 26 && t != 27 && t != 28)
            continue;
        QString mark;
        markOf(rec, mark);
        const int f = findFeeder(mark);
        int target = f + 1;
        if (target == i)
            continue;
        // Moving towards the front: the feeder keeps its place; towards the
        // back, it moves one place forward when the item leaves before it.
        if (target > i)
            target -= 1;
        moveWith(i, target, list);
    }
}

void TCirArray::gatherByBusbar(const std::function<bool(int i, int n, const TTRec& rec)>& step)
{
    // Busbar links that form a cycle could move items for ever: bound the passes.
    const long maxPasses = static_cast<long>(Count()) * Count() + 1;
    for (long pass = 0; pass < maxPasses; ++pass) {
        bool moved = false;
        for (int i = 0; i < Count() && !moved; ++i) {
            const TTRec& rec = at(i);
            if (!isCircuit(rec.DebR.tRec))
                continue;
            const QString x = rec.Cir.DataSais.JdbAmont.text();
            if (!x.isEmpty())
                moved = step(i, findBusbarNeighbour(i, x), rec);
        }
        if (!moved)
            break;
    }
}

void TCirArray::TriCirArray()
{
    struct Finally {
        TCirArray* a;
        ~Finally() { a->placeDistributions(nullptr); }
    };
    Finally finally{this};
    gatherByBusbar([this](int i, int n, const TTRec& rec) {
        if (n <= i)
            return false;
        // The circuit goes after the one that creates its busbar (after the
        // record that follows a drive); a drive takes its next record along.
        const int p = at(n).DebR.tRec == 10 && n + 1 < Count() ? n + 1 : n;
        const bool drive = rec.Cir.DataSais.TypRecepteur == 10;
        MoveItem(i, p);
        if (drive)
            MoveItem(i, p);
        return true;
    });
}

void TCirArray::Tri(std::vector<uint16_t>* listeCir)
{
    struct Finally {
        TCirArray* a;
        std::vector<uint16_t>* list;
        ~Finally() { a->placeDistributions(list); }
    };
    Finally finally{this, listeCir};
    gatherByBusbar([this, listeCir](int i, int n, const TTRec&) {
        if (n < 0 || n == i - 1)
            return false;
        moveWith(i, n, listeCir);
        return true;
    });
}

} // namespace fer
