/*
 * Loads an INI file into a document, directly or, while a scope lives on the thread, through that
 * scope's parsed copies. The first scope registers itself in t_scope; nested ones leave it alone
 * and share its copies.
 */
#include "platform/files/open_file.h"
#include "platform/rtl/ini_read_scope.h"

#include <QFile>

namespace platform {

namespace {

thread_local TIniReadScope* t_scope = nullptr;

} // namespace

TIniReadScope::TIniReadScope()
{
    if (!t_scope) {
        t_scope = this;
        m_outermost = true;
    }
}

TIniReadScope::~TIniReadScope()
{
    if (m_outermost)
        t_scope = nullptr;
}

bool TIniReadScope::Read(const QString& fileName, TIniDocument& doc, TextEncoding& encoding)
{
    if (!t_scope) {
        QString text;
        if (!readTextFile(fileName, text, &encoding))
            return false;
        doc.parse(text);
        return true;
    }
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    Parsed& p = t_scope->m_files[fileName];
    // A null array marks an entry just created; without that test an empty file would compare
    // equal to it and never be parsed.
    if (p.bytes.isNull() || p.bytes != bytes) {
        p.doc.parse(decodeText(bytes, &p.encoding));
        p.bytes = std::move(bytes);
    }
    doc = p.doc;
    encoding = p.encoding;
    return true;
}

} // namespace platform
