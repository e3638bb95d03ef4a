#pragma once
// UTF-8 validation, code-point counting and searching, and UTF-8/16/32 conversions.
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

QV_CORE_API bool IsValidUTF8(const char* text);
QV_CORE_API bool IsValidUTF8(std::string_view text);

QV_CORE_API std::uint32_t GetUTF8Length(const char* text);
QV_CORE_API std::uint32_t GetUTF8Length(std::string_view text);
QV_CORE_API std::uint32_t GetUTF8Distance(const char* first, const char* last);
QV_CORE_API std::uint32_t CountUTF8CodePoint(const char* text, char32_t codePoint);
QV_CORE_API const char* UTF8_strchr(const char* text, char32_t codePoint);
QV_CORE_API std::uint32_t UTF8_strspn(const char* text, const char* set);
QV_CORE_API std::uint32_t UTF8_strcspn(const char* text, const char* set);
QV_CORE_API std::string ReplaceUTF8CodePoint(const char* text, char32_t from, char32_t to);

// Conversions: the output is emptied first. Invalid input gives QV_E_INVALIDUTF8 (UTF-8)
// or QV_E_INVALIDARG (unpaired surrogate, code point out of range) and keeps what was
// converted before the fault.
QV_CORE_API QVResult UTF8ToUTF16(const char* text, std::u16string& out);
QV_CORE_API QVResult UTF8ToUTF16(std::string_view text, std::u16string& out);
QV_CORE_API std::u16string UTF8ToUTF16(const char* text);
QV_CORE_API std::u16string UTF8ToUTF16(std::string_view text);
QV_CORE_API QVResult UTF8ToUTF32(std::string_view text, std::u32string& out);
QV_CORE_API std::u32string UTF8ToUTF32(std::string_view text);
QV_CORE_API QVResult UTF16ToUTF8(const char16_t* text, std::string& out);
QV_CORE_API QVResult UTF16ToUTF8(std::u16string_view text, std::string& out);
QV_CORE_API std::string UTF16ToUTF8(const char16_t* text);
QV_CORE_API std::string UTF16ToUTF8(std::u16string_view text);
QV_CORE_API QVResult UTF32ToUTF8(const char32_t* text, std::string& out);
QV_CORE_API QVResult UTF32ToUTF8(std::u32string_view text, std::string& out);
QV_CORE_API std::string UTF32ToUTF8(const char32_t* text);

// Appends the UTF-8 encoding of one code point (no check).
QV_CORE_API void AppendUTF8(std::string& out, char32_t codePoint);

// 1 to 8 hexadecimal digits, no prefix or sign; FFFFFFFF gives -1.
QV_CORE_API bool i32FromHexaString(const char* text, std::int32_t* value = nullptr);

// printf-style formatting into str (output cut at 1022 bytes); returns str.c_str().
QV_CORE_API const char* StringPrintfVA(std::string& str, const char* format, va_list args);
QV_CORE_API const char* StringPrintf(std::string& str, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace qv::core
