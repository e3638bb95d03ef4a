/*
 * Isolates a style test from the real configuration and from dialogs that would wait for a user.
 * SetUp saves the CFG folder, points it at a temporary one and then installs a dialog handler that
 * answers and keeps the text in a list; TearDown undoes both. A derived fixture that overrides
 * TearDown must call this one, or later tests would inherit a deleted folder and a handler bound
 * to a dead object. Records are handled as raw memory images, so expected files can be put
 * together from the header and record bytes.
 */
#pragma once
// A configuration folder holding the style library "Pravelo.sty" (header
// only), set as the program's CFG folder, with helpers that make style
// records and style files, and a record of the messages shown.
#include "records/style_record.h"
#include "circuits/style_file.h"
#include "services/folders.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>

namespace fer::styletest {

// The record is zeroed first so that its unused bytes are defined and whole files can be compared.
// Without a name, the identifier serves as both.
inline std::unique_ptr<TStyle> UserStyle(uint8_t kind, const QString& ident, const QString& name = {})
{
    auto s = std::make_unique<TStyle>();
    std::memset(s.get(), 0, sizeof(TStyle));
    s->BaseStd = kind;
    s->StyleIdent.setText(ident);
    s->StyleName.setText(name.isEmpty() ? ident : name);
    return s;
}

inline QByteArray Bytes(const TStyle& s) { return QByteArray(reinterpret_cast<const char*>(&s), sizeof s); }

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed assertion here leaves just this function; the calling test is marked failed but goes
// on.
inline void WriteAll(const QString& file, const QByteArray& data)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

class StyleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        savedCfg = Folders().Folder(QStringLiteral("CFG"));
        // The folder is given with a trailing slash, which QTemporaryDir's path lacks.
        Folders().SetFolder(QStringLiteral("CFG"), dir.path() + QLatin1Char('/'));
        WriteAll(Library(), StyleFileHeader());
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            // The instruction, if there is one, goes on a line above the content, so one message
            // makes one entry.
            shown << (s.instruction.isEmpty() ? s.content : s.instruction + QStringLiteral("\n") + s.content);
            return platform::DialogAnswer{1, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        Folders().SetFolder(QStringLiteral("CFG"), savedCfg);
    }
    QString Library() const { return dir.filePath(QStringLiteral("Pravelo.sty")); }
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A version-16 file holding the records in order.
    void WriteStyles(const QString& file, std::initializer_list<const TStyle*> styles)
    {
        QByteArray data = StyleFileHeader();
        for (const TStyle* s : styles)
            data += Bytes(*s);
        WriteAll(file, data);
    }
    bool Shown(const QString& text) const
    {
        for (const QString& s : shown)
            if (s.contains(text))
                return true;
        return false;
    }

    QTemporaryDir dir;
    QString savedCfg;
    QStringList shown;
};

} // namespace fer::styletest
