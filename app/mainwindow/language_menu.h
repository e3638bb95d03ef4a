#pragma once
// The "Choix de la langue" list of the tools menu: the interface languages
// that are both available (built in or as translation modules beside the
// program) and configured (the translation database names them and their
// product key exists), sorted by name; the running language is checked.
#include "mainwindow/languages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

struct TLanguageMenuEntry {
    QString name;
    int lcid = 0;
    bool chooseCountry = false; // choosing the entry asks for the country
};

struct TLanguageMenu {
    QList<TLanguageMenuEntry> entries; // menu order, at most kMaxEntries
    int selected = -1;                 // the running language's entry, -1 when absent
    QString selectedName;
    int lcidErrone = 0; // the running language's locale number as found in the table (0: not found)
    static constexpr int kMaxEntries = 20;
};

// The entries for `available` (three-letter extensions, or two-letter ones
// meaning every language of the table that starts with them) over the
// language table, whose rows before `firstOffered` are never offered; only
// names in `known` are listed. `current`: the running language's extension.
TLanguageMenu BuildLanguageMenu(const QStringList& available, const TLanguageList& table, const QStringList& known,
                                const QString& current, int firstOffered = 1);

// The country variants of the language of extension `abbrev` (its first two
// letters, without regard to case) among the table's rows from
// `firstOffered` on, each name once, in table order.
TLanguageList CountryVariants(const TLanguageList& table, const QString& abbrev, int firstOffered = 1);

// A row of the translation database: a locale number and its language code.
struct TLanguageRow {
    int lcid = 0;
    QString code;
};

// The names (over `table`) of the rows whose code is configured; a failing
// row is told through `rowFailed` and the next one is read.
QStringList ConfiguredLanguageNames(const QList<TLanguageRow>& rows, const std::function<bool(const QString&)>& configured,
                                    const std::function<void(const QString&)>& rowFailed,
                                    const TLanguageList& table = SystemLanguages());

// A language is configured when its key under the version key exists for the
// whole machine, or for the user with a configuration folder whose field-label
// database is valid and a valid catalogue base folder.
bool IsLanguageConfigured(const QString& versionKey, const QString& code,
                          const std::function<bool(const QString& fbtFile)>& fbtValid);

} // namespace fer
