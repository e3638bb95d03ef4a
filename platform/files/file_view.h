#pragma once
// A read-only view of a file's bytes through a shared mapping of the file as
// long as it was when the view was opened. The mapping follows what is written
// to the file in place later (one page cache), so reads through the view give
// what a positioned read would. Bytes past the mapped length are not served:
// the caller reads them from the file. The file must not be made shorter than
// the mapped length while the view is open.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace platform {

class TFileView {
public:
    TFileView() = default;
    ~TFileView();
    TFileView(const TFileView&) = delete;
    TFileView& operator=(const TFileView&) = delete;

    // Maps the whole file; false (and no view) when it cannot be opened or mapped.
    bool Open(const QString& fileName);
    void Close();
    bool IsOpen() const { return m_data != nullptr; }
    int64_t Size() const { return m_size; }
    // Copies `size` bytes from `offset`: false, copying nothing, when they do
    // not all lie in the mapped length.
    bool Read(void* out, int64_t size, int64_t offset) const;

private:
    const unsigned char* m_data = nullptr;
    int64_t m_size = 0;
};

// Closes a view when the scope ends.
class TFileViewScope {
public:
    TFileViewScope(TFileView& view, const QString& fileName) : m_view(view) { m_view.Open(fileName); }
    ~TFileViewScope() { m_view.Close(); }
    TFileViewScope(const TFileViewScope&) = delete;
    TFileViewScope& operator=(const TFileViewScope&) = delete;

private:
    TFileView& m_view;
};

} // namespace platform
