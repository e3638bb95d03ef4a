#pragma once
// Byte devices with a cursor: the abstract QVIODevice, the growable memory device and
// the file device.
#include <cstdint>
#include <cstdio>
#include <string>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

class QVPath;

class QV_CORE_API QVIODevice {
public:
    enum eRefPos : std::int32_t { eBegin = 0, eCurrent = 1, eEnd = 2 };

    virtual std::uint32_t GetSize() const = 0;
    // New cursor position; 0 on failure.
    virtual std::uint32_t MoveCursor(std::int32_t offset, eRefPos from) = 0;
    virtual std::uint32_t ReadBytes(void* dst, std::uint32_t count) = 0;
    virtual std::uint32_t WriteBytes(const void* src, std::uint32_t count) = 0;
    virtual ~QVIODevice();

    std::uint32_t GetCursorPos() const;

protected:
    QVIODevice();
    QVIODevice(const QVIODevice&);
    QVIODevice& operator=(const QVIODevice&);
};

// Growable in-memory device. A device built over a caller's buffer borrows it and is
// read-only.
class QV_CORE_API QVMemoryDevice : public QVIODevice {
public:
    QVMemoryDevice();
    QVMemoryDevice(const void* data, std::uint32_t size);
    QVMemoryDevice(const QVMemoryDevice& other);
    QVMemoryDevice(QVMemoryDevice&& other) noexcept;
    QVMemoryDevice& operator=(const QVMemoryDevice& other);
    QVMemoryDevice& operator=(QVMemoryDevice&& other) noexcept;
    ~QVMemoryDevice() override;

    QVResult SetData(const void* data, std::uint32_t size);
    const std::uint8_t* GetData() const { return m_data; }
    bool IsReadOnly() const { return m_data && m_size > 0 && m_capacity == 0; }
    std::uint32_t GetCapacity() const { return m_capacity; }

    std::uint32_t GetSize() const override { return m_size; }
    std::uint32_t MoveCursor(std::int32_t offset, eRefPos from) override;
    // Reads exactly count bytes or nothing.
    std::uint32_t ReadBytes(void* dst, std::uint32_t count) override;
    std::uint32_t WriteBytes(const void* src, std::uint32_t count) override;

protected:
    std::uint8_t* GrowDataPtr(std::uint32_t count);

private:
    void FreeOwned();

    std::uint8_t* m_data = nullptr;
    std::uint32_t m_capacity = 0;
    std::uint32_t m_size = 0;
    std::uint32_t m_cursor = 0;
};

class QV_CORE_API QVFile : public QVIODevice {
public:
    enum eOpenMode : std::uint32_t {
        eRead = 0x1,
        eWrite = 0x2,
        eCreate = 0x4,
        eAppend = 0x8,
        eText = 0x80,
        eSkipBOM = 0x100,
    };

    QVFile();
    QVFile(QVFile&& other) noexcept;
    QVFile& operator=(QVFile&& other) noexcept;
    QVFile(const QVFile&) = delete;
    QVFile& operator=(const QVFile&) = delete;
    ~QVFile() override;

    QVResult Open(const char* path, std::uint32_t mode);
    QVResult Open(const QVPath& path, std::uint32_t mode);
    QVResult Close();
    bool IsOpen() const { return m_file != nullptr; }

    std::uint32_t GetSize() const override;
    std::uint32_t MoveCursor(std::int32_t offset, eRefPos from) override;
    std::uint32_t ReadBytes(void* dst, std::uint32_t count) override;
    std::uint32_t WriteBytes(const void* src, std::uint32_t count) override;

    std::uint32_t ReadLine(char* buffer, std::uint32_t size);
    std::uint32_t ReadLine(std::string& line);
    std::FILE* GetFileHandle() const { return m_file; }

private:
    std::FILE* m_file = nullptr;
};

} // namespace qv::core
