/*
 * Keeps the items in one vector sized by Reserve and moves integer indexes over it, so Push and
 * Pop never resize it. Queue and stack share the storage of the base and differ in the indexes
 * they keep. Callers reserve first, check IsEmpty before Pop and keep within the capacity
 * themselves.
 */
#pragma once
// Queue and stack of fixed capacity: storage reserved up front, no wrap-around.
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include <qv/core/result.h>

namespace qv::core {

template <class T>
class QVPopPush {
public:
    virtual QVResult Reserve(std::int32_t count) = 0;
    virtual T Pop() = 0;
    virtual void Push(T value) = 0;
    virtual bool IsEmpty() = 0;
    virtual std::int32_t GetCount() = 0;
    virtual void Clear() = 0;
    virtual ~QVPopPush() = default;

protected:
    // A negative count becomes 0. assign fills the slots with T{} and drops earlier items but
    // leaves the indexes of the derived class alone, so Reserve belongs before the first Push or
    // after Clear.
    QVResult ReserveStorage(std::int32_t count)
    {
        try {
            m_items.assign(static_cast<std::size_t>(count < 0 ? 0 : count), T{});
        } catch (const std::bad_alloc& e) {
            std::fprintf(stderr, "bad_alloc caught: %s\n", e.what());
            return QV_E_BADALLOC;
        }
        return QV_SUCCESS;
    }
    std::vector<T> m_items;
};

template <class T>
class QVQueue final : public QVPopPush<T> {
public:
    // this-> is needed because the base depends on T; without it the compiler would not look the
    // name up there.
    QVResult Reserve(std::int32_t count) override { return this->ReserveStorage(count); }
    T Pop() override { return this->m_items[static_cast<std::size_t>(++m_head)]; }
    void Push(T value) override { this->m_items[static_cast<std::size_t>(++m_tail)] = value; }
    bool IsEmpty() override { return m_head == m_tail; }
    std::int32_t GetCount() override { return m_tail - m_head; }
    void Clear() override { m_head = m_tail = -1; }

private:
    // Index of the last popped item, as m_tail is of the last pushed one; equal means empty. Two
    // pushes and one pop lead to m_tail 1 and m_head 0, so one item waits. Popped slots are not
    // reused before Clear, so the capacity has to cover all pushes since then.
    std::int32_t m_head = -1;
    std::int32_t m_tail = -1;
};

template <class T>
class QVStack final : public QVPopPush<T> {
public:
    QVResult Reserve(std::int32_t count) override { return this->ReserveStorage(count); }
    T Pop() override { return this->m_items[static_cast<std::size_t>(m_top--)]; }
    void Push(T value) override { this->m_items[static_cast<std::size_t>(++m_top)] = value; }
    bool IsEmpty() override { return m_top < 0; }
    std::int32_t GetCount() override { return m_top + 1; }
    void Clear() override { m_top = -1; }

private:
    // Index of the top item, -1 when empty. Pop lowers it, so the next Push reuses the slot.
    std::int32_t m_top = -1;
};

} // namespace qv::core
