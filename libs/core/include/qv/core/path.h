/*
 * Wraps one path text in a value class and declares free functions that join, extend and split
 * plain texts. The text sits behind a raw string pointer, which is why copying, moving and
 * destruction are declared by hand. Set, MoveDown and MoveUp report a QVResult, while Append
 * answers with the kind of path.
 */
#pragma once
// Paths: UTF-8 texts with forward slashes, and the free functions that build them.
#include <cstdint>
#include <string>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv {
// File extension (without dot) of the symbol-library files.
QV_CORE_API extern const char* const g_pszExt_SymbolLibrary;
} // namespace qv

namespace qv::core {

class QV_CORE_API QVPath {
public:
    enum ePathType : std::int32_t { eEmpty = 0, eNothing = 1, eDirectory = 2, eFile = 3 };

    QVPath();
    // Not explicit, so a literal can be passed where a QVPath is expected. A constructor returns
    // no QVResult; use Set where the caller needs one.
    QVPath(const char* text);
    QVPath(const std::string& text);
    QVPath(const QVPath& other);
    QVPath(QVPath&& other) noexcept;
    QVPath& operator=(const QVPath& other);
    QVPath& operator=(QVPath&& other) noexcept;
    virtual ~QVPath();

    QVResult Set(const char* text);
    QVResult Set(const std::string& text);
    QVResult Set(std::string&& text);
    const char* Get() const;
    QVResult Get(std::string& out) const;
    QVResult Move(std::string& out);

    bool IsEmpty() const;
    ePathType GetType() const;
    bool TargetExists() const;
    bool SlashTerminated() const;

    ePathType Append(const char* name);
    QVPath& operator+=(const char* name);
    QVPath& operator+=(const QVPath& other);

    QVResult MoveDown(const char* name, bool create);
    QVResult MoveUp(std::uint32_t levels);

private:
    // Starts null, which has to be told apart from a pointer to an empty string before it is
    // dereferenced.
    std::string* m_text = nullptr;
};

QV_CORE_API QVResult AppendToPath(const char* base, const char* name, std::string& out);
QV_CORE_API QVResult AppendExtensionToPath(const char* base, const char* extension, std::string& out);
QV_CORE_API QVResult SplitPath(const char* path, std::string* dir, std::string* name, std::string* ext);
QV_CORE_API QVResult IsDirectoryName(const char* text);

} // namespace qv::core
