// A non-owning pointer that moves by handing its pointer over.
#pragma once

namespace qv::core {

// Copies share the pointer, while a move leaves the source null. There is no destructor that
// deletes, so the pointee must outlive the wrappers that point to it.
template <typename T>
class QVWrapper {
public:
    QVWrapper(T* pointer = nullptr) : m_pointer(pointer) {}
    QVWrapper(const QVWrapper&) = default;
    QVWrapper& operator=(const QVWrapper&) = default;
    QVWrapper(QVWrapper&& other) noexcept : m_pointer(other.m_pointer) { other.m_pointer = nullptr; }
    // The source is cleared before the target is set, so moving a wrapper onto itself keeps its
    // pointer.
    QVWrapper& operator=(QVWrapper&& other) noexcept
    {
        T* p = other.m_pointer;
        other.m_pointer = nullptr;
        m_pointer = p;
        return *this;
    }

    T* operator->() const { return m_pointer; }
    T* Get() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    T* m_pointer;
};

} // namespace qv::core
