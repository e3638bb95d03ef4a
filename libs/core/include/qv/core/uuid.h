/*
 * Provides a value class around a 16-byte identifier and a class that holds a text identifier
 * together with its parts. QVUUID contains just the bytes and can be copied freely; several of its
 * members forward to static functions that work on the plain UUID struct. QVTI keeps its text
 * behind raw pointers and records in a state word whether it is null or valid, so check IsValid
 * before relying on the parts.
 */
#pragma once
// 16-byte identifiers (GUID layout) and text identifiers "qv:<module>:<domain>:<uuid>:<result>:<target>".
#include <cstdint>
#include <string>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

class QV_CORE_API QVUUID {
public:
    struct UUID {
        std::uint32_t data1;
        std::uint16_t data2;
        std::uint16_t data3;
        std::uint8_t data4[8];
    };
    // 4 + 2 + 2 + 8 bytes leave no padding; a changed field that breaks this stops the build.
    static_assert(sizeof(UUID) == 16);

    // Use the UUID constructor instead where a given or null identifier is wanted.
    QVUUID(); // a new identifier
    QVUUID(const UUID& id);
    QVUUID(const UUID* id);
    QVUUID(const QVUUID&) = default;
    QVUUID& operator=(const QVUUID&) = default;
    QVUUID& operator=(QVUUID&&) noexcept = default;

    const UUID& GetUUID() const { return m_id; }
    void SetUUID(const UUID& id) { m_id = id; }

    static QVResult Generate(UUID& id);
    static std::string ToString(const UUID& id, bool upper);
    std::string ToString(bool upper) const { return ToString(m_id, upper); }
    static bool IsValidUUID(const char* text);
    static bool FromString(const char* text, UUID& id);
    static bool IsNull(const UUID& id);
    bool IsNull() const { return IsNull(m_id); }
    static bool AreEquals(const UUID& a, const UUID& b);
    // An object equals itself without a look at the bytes.
    bool operator==(const QVUUID& other) const { return this == &other || AreEquals(m_id, other.m_id); }
    bool operator!=(const QVUUID& other) const { return !(*this == other); }

private:
    UUID m_id;
};

// A plain struct has no built-in ==, so these let UUID values be compared without a QVUUID around
// them.
QV_CORE_API bool operator==(const QVUUID::UUID& a, const QVUUID::UUID& b);
QV_CORE_API bool operator!=(const QVUUID::UUID& a, const QVUUID::UUID& b);

class QV_CORE_API QVTI {
public:
    // No module has the number 0, which is what m_module starts with; 8 and 9 are unassigned.
    enum eModule : std::uint16_t { eOS = 1, eCore = 2, eGfx = 3, eDS = 4, eCN = 5, eGCS = 6, eVCR = 7, eElec = 10 };

    explicit QVTI(const char* text);
    // A default copy would leave two objects with the same raw m_text pointer. Deleting it rules
    // out moves as well, so pass a QVTI by reference.
    QVTI(const QVTI&) = delete;
    QVTI& operator=(const QVTI&) = delete;
    ~QVTI();

    static bool IsValidCP(std::uint32_t codePoint);
    static std::uint16_t GetModuleFromString(const char* name);
    static bool IsValid(const char* text);
    static const char* Parse(const char* text, std::uint16_t* module, QVUUID::UUID* id, std::int32_t* result);

    const char* Get() const { return m_text; }
    const char* Target() const { return m_target; }
    std::uint16_t Module() const { return m_module; }
    const QVUUID::UUID& ID() const { return m_id; }
    std::int32_t Result() const { return m_result; }
    bool IsNull() const { return (m_state & 1) != 0; }
    bool IsValid() const { return (m_state & 2) != 0; }
    std::string Domain() const;

private:
    char* m_text = nullptr;
    const char* m_target = nullptr;
    // Bit 0 means null and bit 1 valid, so the start value 1 is null and not valid. The bits are
    // tested separately: not null does not imply valid.
    std::uint16_t m_state = 1;
    std::uint16_t m_module = 0;
    QVUUID::UUID m_id{};
    std::int32_t m_result = 0;
};

} // namespace qv::core
