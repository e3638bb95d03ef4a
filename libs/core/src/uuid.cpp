#include <qv/core/uuid.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include <utf8.h>

#include <qv/core/utf8.h>

namespace qv::core {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr struct {
    const char* name;
    std::uint16_t number;
} kModules[] = {{"os", 1}, {"core", 2}, {"gfx", 3}, {"ds", 4}, {"cn", 5}, {"gcs", 6}, {"vcr", 7}, {"elec", 10}};

// 16 bytes in text order (first groups most significant first) into the GUID layout.
void FromTextOrder(const std::uint8_t* bytes, QVUUID::UUID& id)
{
    id.data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
               static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    id.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    id.data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    std::memcpy(id.data4, bytes + 8, 8);
}

} // namespace

QVUUID::QVUUID() { Generate(m_id); }
QVUUID::QVUUID(const UUID& id) : m_id(id) {}
QVUUID::QVUUID(const UUID* id) : m_id(id ? *id : UUID{}) {}

QVResult QVUUID::Generate(UUID& id)
{
    // Version-4 identifier from the system's random source.
    static thread_local std::random_device device;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t r = device();
        std::memcpy(bytes + i, &r, 4);
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    FromTextOrder(bytes, id);
    return QV_SUCCESS;
}

std::string QVUUID::ToString(const UUID& id, bool upper)
{
    char text[40];
    const char* f =
        upper ? "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X" : "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x";
    std::snprintf(text, sizeof text, f, id.data1, id.data2, id.data3, id.data4[0], id.data4[1], id.data4[2],
                  id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
    return text;
}

bool QVUUID::IsValidUUID(const char* text)
{
    if (!text || std::strlen(text) != 36)
        return false;
    for (int i = 0; i < 36; ++i) {
        bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (dashPlace != (text[i] == '-'))
            return false;
        if (!dashPlace && HexValue(text[i]) < 0)
            return false;
    }
    return true;
}

bool QVUUID::FromString(const char* text, UUID& id)
{
    if (!IsValidUUID(text))
        return false;
    std::uint8_t bytes[16];
    int k = 0;
    for (int i = 0; i < 36;) {
        if (text[i] == '-') {
            ++i;
            continue;
        }
        bytes[k++] = static_cast<std::uint8_t>(HexValue(text[i]) << 4 | HexValue(text[i + 1]));
        i += 2;
    }
    FromTextOrder(bytes, id);
    return true;
}

bool QVUUID::IsNull(const UUID& id)
{
    static const UUID zero{};
    return std::memcmp(&id, &zero, sizeof id) == 0;
}

bool QVUUID::AreEquals(const UUID& a, const UUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool operator==(const QVUUID::UUID& a, const QVUUID::UUID& b) { return QVUUID::AreEquals(a, b); }
bool operator!=(const QVUUID::UUID& a, const QVUUID::UUID& b) { return !QVUUID::AreEquals(a, b); }

bool QVTI::IsValidCP(std::uint32_t cp)
{
    if ((cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'))
        return true;
    return cp < 0x80 && cp != 0 && std::strchr(":/?#[]@!$&'()*+,;=-._~", static_cast<int>(cp)) != nullptr;
}

std::uint16_t QVTI::GetModuleFromString(const char* name)
{
    if (!name)
        return 0;
    for (std::size_t i = std::size(kModules); i-- > 0;)
        if (std::strcmp(kModules[i].name, name) == 0)
            return kModules[i].number;
    return 0;
}

bool QVTI::IsValid(const char* text) { return Parse(text, nullptr, nullptr, nullptr) != nullptr; }

const char* QVTI::Parse(const char* text, std::uint16_t* module, QVUUID::UUID* id, std::int32_t* result)
{
    if (!text || text[0] != 'q' || text[1] != 'v')
        return nullptr;
    std::size_t length = std::strlen(text);
    if (length >= 10240)
        return nullptr;
    // Field boundaries: the positions of the five colons.
    std::size_t colons[5];
    int found = 0;
    const char* it = text;
    const char* end = text + length;
    while (it != end) {
        const char* at = it;
        std::uint32_t cp = 0;
        if (utf8::internal::validate_next(it, end, cp) != utf8::internal::UTF8_OK || !IsValidCP(cp))
            return nullptr;
        if (cp == ':') {
            if (found == 5)
                return nullptr;
            colons[found++] = static_cast<std::size_t>(at - text);
        }
    }
    if (found != 5)
        return nullptr;
    auto field = [&](int i) { return std::string(text + colons[i] + 1, colons[i + 1] - colons[i] - 1); };
    std::uint16_t mod = GetModuleFromString(field(0).c_str());
    if (module)
        *module = mod;
    if (mod == 0)
        return nullptr;
    std::string uuidText = field(2);
    QVUUID::UUID parsed{};
    if (!uuidText.empty() && !QVUUID::FromString(uuidText.c_str(), parsed))
        return nullptr;
    if (id)
        *id = parsed;
    std::string resultText = field(3);
    std::int32_t code = 0;
    if (!resultText.empty() && !i32FromHexaString(resultText.c_str(), &code))
        return nullptr;
    if (result)
        *result = code;
    const char* target = text + colons[4] + 1;
    if (!*target)
        return nullptr;
    return target;
}

QVTI::QVTI(const char* text)
{
    const char* target = Parse(text, &m_module, &m_id, &m_result);
    if (!target)
        return;
    std::size_t length = std::strlen(text);
    m_text = static_cast<char*>(std::malloc(length + 1));
    if (!m_text)
        return;
    std::memcpy(m_text, text, length + 1);
    m_target = m_text + (target - text);
    m_state = 2;
}

QVTI::~QVTI() { std::free(m_text); }

std::string QVTI::Domain() const
{
    if (!IsValid())
        return {};
    const char* first = std::strchr(m_text, ':');
    const char* second = first ? std::strchr(first + 1, ':') : nullptr;
    const char* third = second ? std::strchr(second + 1, ':') : nullptr;
    if (!third)
        return {};
    return std::string(second + 1, third);
}

} // namespace qv::core
