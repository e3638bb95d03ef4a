#pragma once
// Record arrays: owning lists of private copies of fixed-size project records.
// TCirArray holds items of the largest record size (TTRec, 7828 bytes) so that
// any kind of record fits, and reorders them into distribution order.
#include "helpers/fer_exceptions.h"
#include "records/tt_rec.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

class ERecArray : public EFerError {
public:
    using EFerError::EFerError;
};

class TRecArray;
// Sets found to stop at the item.
using TFirstThatEvent = std::function<void(TRecArray& sender, uint8_t* data, bool& found)>;

class TRecArray {
public:
    // Raises ERecArray "Impossible de créer une liste sans items" for a type without size.
    explicit TRecArray(uint8_t typeRec);
    virtual ~TRecArray() = default;
    TRecArray(const TRecArray&) = delete;
    TRecArray& operator=(const TRecArray&) = delete;

    static int SizeRec(uint8_t typeCode);
    int Size() const { return m_size; }
    uint8_t TypeRec() const { return m_typeRec; }
    int Count() const { return static_cast<int>(m_items.size()); }

    // A zero-filled item appended; the pointer stays valid while the item is in the array.
    uint8_t* Add();
    // Raise the list index error (EListError) outside 0 .. Count - 1.
    uint8_t* Item(int index);
    const uint8_t* Item(int index) const;
    void Delete(int index);
    void Clear() { m_items.clear(); }

    void First() { m_position = 0; }
    void Last() { m_position = Count() - 1; }
    void Next() { ++m_position; }
    bool Eof() const { return m_position >= Count(); }
    int Position() const { return m_position; }
    uint8_t* Value() { return Item(m_position); }

    int FirstThat(const TFirstThatEvent& proc);

    int32_t ID_Recept(int index);
    void SetID_Recept(int index, int32_t value);

protected:
    void MoveItem(int from, int to);

private:
    void extendIds(int index);

    uint8_t m_typeRec;
    int m_size;
    int m_position = 0;
    std::vector<std::unique_ptr<uint8_t[]>> m_items;
    std::vector<int32_t> m_idRecept;
};

class TCirArray : public TRecArray {
public:
    TCirArray() : TRecArray(0) {}

    void Add(const TTRec& rec);
    using TRecArray::Add;
    // Inserts a copy of rec at index (0 .. Count).
    void Insert(int index, const TTRec& rec);
    TTRec Items(int index) const;
    // Appends zero-filled items up to Index first when needed.
    void SetItems(int index, const TTRec& rec);
    // Copies `size` bytes of a record (the rest of the item zero-filled).
    void SetValue(int index, const void* rec, std::size_t size = sizeof(TTRec)) { SetItems(index, toRec(rec, size)); }
    TTRec Value() const { return Items(Position()); }

    void* Filler() const { return m_filler.get(); }
    // The array owns the attached block (freed with free()).
    void SetFiller(void* block);

    int nbCirs() const;
    int NbArrivees() const;
    int IndexOf(const QString& mark) const;
    int IndexOfByType(const QString& mark, int typeRec) const;

    void TriCirArray();
    // With ListeCir, its entries move with the items.
    void Tri(std::vector<uint16_t>* listeCir);

private:
    static TTRec toRec(const void* rec, std::size_t size);
    const TTRec& at(int index) const;
    int findBusbarNeighbour(int i, const QString& x) const;
    int findFeeder(const QString& x) const;
    void moveWith(int from, int to, std::vector<uint16_t>* list);
    void placeDistributions(std::vector<uint16_t>* list);
    // Passes over the circuits with an upstream busbar until `step` moves nothing.
    void gatherByBusbar(const std::function<bool(int i, int n, const TTRec& rec)>& step);

    struct FreeDeleter {
        void operator()(void* p) const;
    };
    std::unique_ptr<void, FreeDeleter> m_filler;
};

} // namespace fer
