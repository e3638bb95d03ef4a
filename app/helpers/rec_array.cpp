#include "helpers/rec_array.h"

#include "helpers/record_bytes.h"
#include "platform/rtl/rtl_errors.h"

#include <cstdlib>
#include <cstring>

namespace fer {

namespace {

uint8_t typeOf(const uint8_t* rec)
{
    return rec[recfields::kDebRecTRec];
}

bool isCircuit(uint8_t t)
{
    return t >= 1 && t <= 12;
}

bool sameIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

TRecArray::TRecArray(uint8_t typeRec)
    : m_typeRec(typeRec), m_size(SizeRec(typeRec))
{
    if (m_size == 0)
        throw ERecArray(QStringLiteral("Impossible de créer une liste sans items"));
}

int TRecArray::SizeRec(uint8_t typeCode)
{
    if (typeCode == 0)
        return static_cast<int>(recfields::kSizeTTRec);
    if (typeCode >= 1 && typeCode <= 12)
        return static_cast<int>(recfields::kSizeRecCir);
    if (typeCode == 26 || typeCode == 28)
        return static_cast<int>(recfields::kSizeRecTab);
    if (typeCode == 27)
        return static_cast<int>(recfields::kSizeRecKan);
    if (typeCode == 33)
        return static_cast<int>(recfields::kSizeRecChem);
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

const uint8_t* TRecArray::Item(int index) const
{
    return const_cast<TRecArray*>(this)->Item(index);
}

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

void TCirArray::FreeDeleter::operator()(void* p) const
{
    std::free(p);
}

TTRecBytes TCirArray::toBytes(const uint8_t* rec, std::size_t size)
{
    TTRecBytes b{};
    if (rec)
        std::memcpy(b.data(), rec, std::min(size, b.size()));
    return b;
}

void TCirArray::Add(const TTRecBytes& rec)
{
    std::memcpy(TRecArray::Add(), rec.data(), rec.size());
}

TTRecBytes TCirArray::Items(int index) const
{
    return toBytes(Item(index), recfields::kSizeTTRec);
}

void TCirArray::SetItems(int index, const TTRecBytes& rec)
{
    if (index < 0)
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    while (Count() <= index)
        TRecArray::Add();
    std::memcpy(Item(index), rec.data(), rec.size());
}

void TCirArray::SetFiller(void* block)
{
    m_filler.reset(block);
}

int TCirArray::nbCirs() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (isCircuit(typeOf(Item(i))))
            ++n;
    return n;
}

int TCirArray::NbArrivees() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const uint8_t t = typeOf(Item(i));
        if (t == 29 || t == 30)
            ++n;
    }
    return n;
}

int TCirArray::IndexOfByType(const QString& mark, int typeRec) const
{
    for (int i = 0; i < Count(); ++i) {
        const uint8_t* rec = Item(i);
        const uint8_t t = typeOf(rec);
        std::size_t offset = 0;
        if (isCircuit(t))
            offset = recfields::kCirRepCir;
        else if (t == 26 || t == 28)
            offset = recfields::kTabRepTab;
        else if (t == 27)
            offset = recfields::kKanRepKan;
        else
            continue;
        if (typeRec != -1) {
            const bool family = (typeRec >= 1 && typeRec <= 12) ? isCircuit(t)
                                : (typeRec == 26 || typeRec == 28) ? (t == 26 || t == 28)
                                : typeRec == 27 ? t == 27 : false;
            if (!family)
                continue;
        }
        if (RecordMark(rec, offset) == mark)
            return i;
    }
    return -1;
}

int TCirArray::IndexOf(const QString& mark) const
{
    return IndexOfByType(mark, -1);
}

int TCirArray::findBusbarNeighbour(int i, const QString& x) const
{
    for (int k = i - 1; k >= 0; --k) {
        const uint8_t* rec = Item(k);
        if (isCircuit(typeOf(rec)) && sameIgnoringCase(RecordMark(rec, recfields::kCirJdbAmont), x))
            return k;
    }
    for (int k = i + 1; k < Count(); ++k) {
        const uint8_t* rec = Item(k);
        if (isCircuit(typeOf(rec)) && sameIgnoringCase(RecordMark(rec, recfields::kCirJdBAval), x))
            return k;
    }
    return -1;
}

int TCirArray::findFeeder(const QString& x) const
{
    for (int k = 0; k < Count(); ++k) {
        const uint8_t* rec = Item(k);
        const uint8_t t = typeOf(rec);
        if ((t == 6 || t == 7 || t == 9) && sameIgnoringCase(RecordMark(rec, recfields::kCirRepAval), x))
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
        const uint8_t* rec = Item(i);
        const uint8_t t = typeOf(rec);
        if (t != 26 && t != 27 && t != 28)
            continue;
        const QString mark = RecordMark(rec, t == 27 ? recfields::kKanRepKan : recfields::kTabRepTab);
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

void TCirArray::gatherByBusbar(const std::function<bool(int i, int n, const uint8_t* rec)>& step)
{
    // Busbar links that form a cycle could move items for ever: bound the passes.
    const long maxPasses = static_cast<long>(Count()) * Count() + 1;
    for (long pass = 0; pass < maxPasses; ++pass) {
        bool moved = false;
        for (int i = 0; i < Count() && !moved; ++i) {
            const uint8_t* rec = Item(i);
            if (!isCircuit(typeOf(rec)))
                continue;
            const QString x = RecordMark(rec, recfields::kCirJdbAmont);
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
    gatherByBusbar([this](int i, int n, const uint8_t* rec) {
        if (n <= i)
            return false;
        // The circuit goes after the one that creates its busbar (after the
        // record that follows a drive); a drive takes its next record along.
        const int p = typeOf(Item(n)) == 10 && n + 1 < Count() ? n + 1 : n;
        const bool drive = RecordByte(rec, recfields::kCirTypRecepteur) == 10;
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
    gatherByBusbar([this, listeCir](int i, int n, const uint8_t*) {
        if (n < 0 || n == i - 1)
            return false;
        moveWith(i, n, listeCir);
        return true;
    });
}

} // namespace fer
