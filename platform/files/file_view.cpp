#include "platform/files/file_view.h"

#include "platform/files/open_file.h"

#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

TFileView::~TFileView() { Close(); }

bool TFileView::Open(const QString& fileName)
{
    Close();
    const int fd = OpenRegularForReading(fileName, nullptr);
    if (fd < 0)
        return false;
    struct stat st {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        // Mapped at once, as a view is read whole: one kernel pass instead of a fault per page.
        data = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
    ::close(fd); // the mapping keeps the file
    if (data == MAP_FAILED)
        return false;
    m_data = static_cast<const unsigned char*>(data);
    m_size = st.st_size;
    return true;
}

void TFileView::Close()
{
    if (m_data)
        ::munmap(const_cast<unsigned char*>(m_data), size_t(m_size));
    m_data = nullptr;
    m_size = 0;
}

bool TFileView::Read(void* out, int64_t size, int64_t offset) const
{
    if (!m_data || size < 0 || offset < 0 || offset > m_size || size > m_size - offset)
        return false;
    std::memcpy(out, m_data + offset, size_t(size));
    return true;
}

} // namespace platform
