#pragma once
// TIniReadScope: while one lives on a thread, an INI file opened again whose
// bytes are still those of its last opening is given the text parsed then,
// instead of being decoded and parsed anew (the file is read every time, so an
// edit is always seen). The parsed texts go with the outermost scope.
#include "platform/rtl/ini_document.h"
#include "platform/rtl/text_encoding.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace platform {

class TIniReadScope {
public:
    TIniReadScope();
    ~TIniReadScope();
    TIniReadScope(const TIniReadScope&) = delete;
    TIniReadScope& operator=(const TIniReadScope&) = delete;

    // The parsed text of `fileName` and its encoding, read and parsed here when
    // no scope holds it as it is on the disk; false when the file cannot be read.
    static bool Read(const QString& fileName, TIniDocument& doc, TextEncoding& encoding);
private:
    struct Parsed {
        QByteArray bytes;
        TIniDocument doc;
        TextEncoding encoding = TextEncoding::Cp1252;
    };
    QHash<QString, Parsed> m_files;
    bool m_outermost = false;
};

} // namespace platform
