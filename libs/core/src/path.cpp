/*
 * Holds a path as UTF-8 text with forward slashes and offers steps on it: joining, going up or
 * down a folder, splitting, and changing extensions. QVPath owns its text through m_text, which
 * may be null; IsEmpty treats null and an empty string alike, while MoveUp and MoveDown answer
 * null with QV_E_FAIL. Text passes the UTF-8 check before it is stored. GetType, Append and the
 * two moves ask the file system, so their results depend on what exists at that moment.
 */
#include <qv/core/path.h>

#include <sys/stat.h>

#include <cstring>
#include <new>

#include <qv/core/filesystem.h>
#include <qv/core/utf8.h>

namespace qv {
const char* const g_pszExt_SymbolLibrary = "orvosl";
} // namespace qv

namespace qv::core {

namespace {

void ToSlashes(std::string& text)
{
    for (char& c : text)
        if (c == '\\')
            c = '/';
}

std::string Slashed(const char* text)
{
    std::string s(text);
    ToSlashes(s);
    return s;
}

// The order matters: null and empty text are ruled out before the UTF-8 check sees the pointer.
bool Usable(const char* text) { return text && *text && IsValidUTF8(text); }

// Position of the dot of the last component, or npos.
std::size_t ExtensionDot(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot in front of the last slash belongs to a folder: "v1.2/readme" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string::npos;
    return dot;
}

} // namespace

QVPath::QVPath() = default;

// Unusable text leaves the path empty without a report; Set returns an error for the same input.
QVPath::QVPath(const char* text)
{
    if (Usable(text))
        m_text = new (std::nothrow) std::string(Slashed(text));
}

QVPath::QVPath(const std::string& text) : QVPath(text.c_str()) {}

QVPath::QVPath(const QVPath& other)
{
    if (other.m_text)
        m_text = new (std::nothrow) std::string(*other.m_text);
}

QVPath::QVPath(QVPath&& other) noexcept : m_text(other.m_text) { other.m_text = nullptr; }

QVPath& QVPath::operator=(const QVPath& other)
{
    if (this == &other)
        return *this;
    delete m_text;
    m_text = other.m_text ? new (std::nothrow) std::string(*other.m_text) : nullptr;
    return *this;
}

QVPath& QVPath::operator=(QVPath&& other) noexcept
{
    if (this != &other) {
        delete m_text;
        m_text = other.m_text;
        other.m_text = nullptr;
    }
    return *this;
}

QVPath::~QVPath() { delete m_text; }

QVResult QVPath::Set(const char* text)
{
    if (!Usable(text))
        return QV_E_INVALIDUTF8;
    try {
        // The converted copy is made before m_text changes, so text may point into this path's own
        // string.
        std::string s = Slashed(text);
        if (m_text)
            *m_text = std::move(s);
        else
            m_text = new std::string(std::move(s));
    } catch (const std::bad_alloc&) {
        return QV_E_OUTOFMEMORY;
    }
    return QV_SUCCESS;
}

QVResult QVPath::Set(const std::string& text) { return Set(text.c_str()); }

QVResult QVPath::Set(std::string&& text)
{
    if (text.empty() || !IsValidUTF8(std::string_view(text)))
        return QV_E_INVALIDUTF8;
    ToSlashes(text);
    if (m_text)
        *m_text = std::move(text);
    else
        m_text = new (std::nothrow) std::string(std::move(text));
    return m_text ? QV_SUCCESS : QV_E_OUTOFMEMORY;
}

const char* QVPath::Get() const { return IsEmpty() ? nullptr : m_text->c_str(); }

QVResult QVPath::Get(std::string& out) const
{
    if (IsEmpty()) {
        out.clear();
        return QV_NOTHING;
    }
    out = *m_text;
    return QV_SUCCESS;
}

QVResult QVPath::Move(std::string& out)
{
    if (IsEmpty())
        return QV_NOTHING;
    // Guards against moving the string onto itself and then clearing it, which would lose the
    // text.
    if (&out == m_text)
        return QV_SUCCESS;
    out = std::move(*m_text);
    m_text->clear();
    return QV_SUCCESS;
}

bool QVPath::IsEmpty() const { return !m_text || m_text->empty(); }

QVPath::ePathType QVPath::GetType() const
{
    if (IsEmpty())
        return eEmpty;
    if (FileExists(m_text->c_str()) == QV_YES)
        return eFile;
    if (DirectoryExists(m_text->c_str()) == QV_YES)
        return eDirectory;
    return eNothing;
}

bool QVPath::TargetExists() const
{
    return !IsEmpty() && (FileExists(m_text->c_str()) == QV_YES || DirectoryExists(m_text->c_str()) == QV_YES);
}

bool QVPath::SlashTerminated() const { return !IsEmpty() && m_text->back() == '/'; }

// Joins name with one slash where neither side brings its own: "a" and "b" give "a/b", and so do
// "a/" and "b". An unusable name changes nothing. The result tells what now stands at the path on
// disk, eNothing included.
QVPath::ePathType QVPath::Append(const char* name)
{
    if (!Usable(name))
        return GetType();
    std::string add = Slashed(name);
    if (IsEmpty()) {
        Set(std::move(add));
    } else {
        if (m_text->back() != '/' && add.front() != '/')
            m_text->push_back('/');
        m_text->append(add);
    }
    return GetType();
}

QVPath& QVPath::operator+=(const char* name)
{
    Append(name);
    return *this;
}

QVPath& QVPath::operator+=(const QVPath& other)
{
    if (!other.IsEmpty())
        Append(std::string(*other.m_text).c_str());
    return *this;
}

// Goes into a subfolder of an existing directory. A missing one is made only when create is set,
// and just that one level; otherwise the step is undone and QV_NOTHING returned.
QVResult QVPath::MoveDown(const char* name, bool create)
{
    if (!m_text)
        return QV_E_FAIL;
    if (m_text->empty() || DirectoryExists(m_text->c_str()) != QV_YES)
        return QV_E_NOTADIRECTORY;
    if (IsDirectoryName(name) != QV_YES)
        return QV_E_BADDIRNAME;
    Append(name);
    if (DirectoryExists(m_text->c_str()) == QV_YES)
        return QV_SUCCESS;
    if (!create) {
        // IsDirectoryName lets no slash through, so the last slash is the one in front of the
        // name: "/data/x" goes back to "/data".
        std::size_t slash = m_text->find_last_of('/');
        if (slash != std::string::npos)
            m_text->resize(slash);
        return QV_NOTHING;
    }
    return ::mkdir(m_text->c_str(), 0777) == 0 ? QV_SUCCESS : QV_E_FAIL;
}

// Cuts the path at its slashes from the right and counts a level only where the shorter path is an
// existing directory. With levels 2, "/a/b" becomes "/a" and then "/". If the slashes run out
// first, the result is QV_NOTHING, but the path keeps the cuts already made.
QVResult QVPath::MoveUp(std::uint32_t levels)
{
    if (levels == 0)
        return QV_NOTHING;
    if (!m_text)
        return QV_E_FAIL;
    if (DirectoryExists(m_text->c_str()) != QV_YES)
        return QV_E_NOTADIRECTORY;
    std::uint32_t done = 0;
    for (std::size_t i = m_text->size(); i-- > 0;) {
        if ((*m_text)[i] != '/')
            continue;
        // The index stays valid after a cut, because the loop goes on only with positions below i.
        std::string head = m_text->substr(0, i);
        if (head.empty())
            head = "/"; // the root of an absolute path
        if (DirectoryExists(head.c_str()) == QV_YES) {
            *m_text = head;
            if (++done == levels)
                return QV_SUCCESS;
        }
    }
    return QV_NOTHING;
}

// Joins name as a new component or, when it has no dot and the base has an extension, puts it in
// front of that extension: "img/a.png" and "_small" give "img/a_small.png", while "img" and
// "a.png" give "img/a.png".
QVResult AppendToPath(const char* base, const char* name, std::string& out)
{
    if (!IsValidUTF8(base) || !IsValidUTF8(name))
        return QV_E_INVALIDUTF8;
    if (!*base) {
        if (!*name) {
            out.clear();
            return QV_NOTHING;
        }
        out = Slashed(name);
        return QV_SUCCESS;
    }
    out = Slashed(base);
    if (!*name)
        return QV_SUCCESS;
    std::string add = Slashed(name);
    if (add.find('.') == std::string::npos) {
        std::size_t dot = ExtensionDot(out);
        // The dot must follow a real character of the name; those in "dir/.conf" or ".." begin no
        // extension here, so name is joined with a slash.
        if (dot != std::string::npos && dot > 0 && out[dot - 1] != '/' && out[dot - 1] != '.') {
            out.insert(dot, add);
            return QV_SUCCESS;
        }
    }
    if (out.back() != '/')
        out.push_back('/');
    out += add;
    return QV_SUCCESS;
}

// Replaces an extension that is already there: "a/b.txt" with "md" or ".md" gives "a/b.md". An
// empty extension just removes the old one, giving "a/b".
QVResult AppendExtensionToPath(const char* base, const char* extension, std::string& out)
{
    if (!IsValidUTF8(base) || !IsValidUTF8(extension))
        return QV_E_INVALIDUTF8;
    if (!*base) {
        out.clear();
        return QV_NOTHING;
    }
    out = Slashed(base);
    std::size_t dot = ExtensionDot(out);
    if (dot != std::string::npos)
        out.resize(dot);
    if (!*extension)
        return QV_SUCCESS;
    if (extension[0] != '.')
        out.push_back('.');
    out += extension;
    return QV_SUCCESS;
}

// Splits at the last separator of either kind and the last dot behind it: "d/a.tar.gz" gives "d/",
// "a.tar" and "gz". The folder keeps its separator, the extension loses its dot, and each output
// may be null.
QVResult SplitPath(const char* path, std::string* dir, std::string* name, std::string* ext)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    for (std::string* s : {dir, name, ext})
        if (s)
            s->clear();
    if (!*path)
        return QV_NOTHING;
    std::string p(path);
    std::size_t sep = p.find_last_of("/\\");
    std::size_t dot = p.find_last_of('.');
    std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
    if (dir && sep != std::string::npos)
        *dir = p.substr(0, sep + 1);
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) {
        if (name)
            *name = p.substr(nameStart, dot - nameStart);
        if (ext)
            *ext = p.substr(dot + 1);
    } else if (name) {
        *name = p.substr(nameStart);
    }
    return QV_SUCCESS;
}

QVResult IsDirectoryName(const char* text)
{
    if (!text)
        return QV_NOTHING;
    if (!IsValidUTF8(text))
        return QV_E_INVALIDUTF8;
    std::size_t n = std::strlen(text);
    // Refusing a final dot also rules out "." and "..", so MoveDown cannot be used to go up.
    if (n == 0 || std::strpbrk(text, "<>:\"/\\|?*") || text[n - 1] == ' ' || text[n - 1] == '.')
        return QV_NOTHING;
    return QV_YES;
}

} // namespace qv::core
