/*
 * Lists the languages labels can be printed in, and supplies the current print language, its
 * locale and its numeric key. GetFieldListLanguages reads the rows, settles each name, then sorts
 * and looks up the selection. The other functions read the shared print module or the two
 * replaceable locale hooks, and fall back to French when the module is absent.
 */
#include "catalogues/print_languages.h"

#include "catalogues/print_module.h"
#include "platform/rtl/format_settings.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QStringList>
#include <algorithm>

namespace fer {

namespace {

// The name up to its first blank; empty when it has none.
QString beforeBlank(const QString& name)
{
    const int blank = int(name.indexOf(QLatin1Char(' ')));
    return blank < 0 ? QString() : name.left(blank);
}

bool unknownName(const QString& name) { return name.isEmpty() || name == QLatin1String("<inconnu>"); }

QLocale defaultLocaleOf(int lcid)
{
    // The low ten bits hold the primary language, so regional variants fall together: 1033 and
    // 2057 both give 9, English as in the United Kingdom, and 1036 gives 12, which takes the
    // French default.
    switch (lcid & 0x3ff) {
    case 0x09: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 0x07: return QLocale(QLocale::German, QLocale::Germany);
    case 0x0a: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 0x10: return QLocale(QLocale::Italian, QLocale::Italy);
    default: return QLocale(QLocale::French, QLocale::France);
    }
}

} // namespace

std::optional<TFieldListLanguages> GetFieldListLanguages(platform::SqlConnection& c, bool languagesTable,
                                                         int languageId, const TLanguageNaming& naming)
{
    // 1.
    TFieldListLanguages result;
    // A negative id stands for the current language, while 0 selects nothing, because the match
    // below needs an id above 0.
    if (languageId < 0)
        languageId = naming.currentLcid;
    // 2.
    platform::SqlRecordset rows = c.select(
        languagesTable ? QStringLiteral("SELECT DISTINCT KeyLanguage, [Language] FROM LanguagesTable ORDER BY KeyLanguage")
                       : QStringLiteral("SELECT DISTINCT KeyLanguage, [Language] FROM FieldList_Users ORDER BY [Language]"));
    if (rows.isEmpty())
        return std::nullopt;
    QString wanted;
    for (; !rows.eof(); rows.next()) {
        const int key = rows.value(QStringLiteral("KeyLanguage")).toInt();
        const QString code = rows.value(QStringLiteral("Language")).toString();
        QString name = naming.nameOf ? naming.nameOf(key) : QString();
        // 3.
        if (!unknownName(name)) {
            if (languagesTable) {
                // A language without labels under its exact code may still be served by codes that
                // share its first two letters: "ENU" looks for "EN%".
                const bool hasLabels =
                    !c.select(QStringLiteral("SELECT FieldName FROM FieldList_Users WHERE [Language]=? LIMIT 1"), {code})
                         .isEmpty();
                if (!hasLabels) {
                    platform::SqlRecordset alike =
                        c.select(QStringLiteral("SELECT DISTINCT KeyLanguage, [Language] FROM FieldList_Users WHERE "
                                                "[Language] LIKE ?"),
                                 {code.left(2) + QLatin1Char('%')});
                    bool sameKey = false;
                    int count = 0;
                    for (; !alike.eof(); alike.next(), ++count)
                        sameKey = sameKey || alike.value(QStringLiteral("KeyLanguage")).toInt() == key;
                    // No related code drops the language. A single one, or several without this
                    // key, cut the name to its first word; several including this key leave it
                    // whole. A name without a blank is cut to nothing and so dropped too.
                    if (count == 0)
                        name.clear();
                    else if (count == 1 || !sameKey)
                        name = beforeBlank(name);
                }
            }
            if (!name.isEmpty()) {
                // Shortened names can coincide; the first in query order stays, with its key.
                const bool known = std::any_of(result.languages.cbegin(), result.languages.cend(),
                                               [&](const TPrintLanguage& l) {
                                                   return l.name.compare(name, Qt::CaseInsensitive) == 0;
                                               });
                if (!known)
                    result.languages << TPrintLanguage{name, key};
            }
        }
        // 4.
        const int width = (naming.textWidth ? naming.textWidth(name) : int(name.size())) + 5;
        result.maxWidth = std::max(result.maxWidth, width);
        // Remembered after any shortening, so that it can match the name in the list.
        if (languageId > 0 && key == languageId)
            wanted = name;
    }
    std::sort(result.languages.begin(), result.languages.end(), [](const TPrintLanguage& a, const TPrintLanguage& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    // 5.
    const auto find = [&](const QString& name) {
        for (int i = 0; i < result.languages.size(); ++i)
            if (!name.isEmpty() && result.languages[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    // Looked up only now, because sorting moves the entries. A full name that is not listed is
    // tried again by its first word, and -1 means no selection.
    result.index = find(wanted);
    if (result.index < 0)
        result.index = find(beforeBlank(wanted));
    return result;
}

QString GetPrintLanguage()
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return QStringLiteral("FRA");
    // Export is tested before printing, so its language wins when both flags are set.
    if (module->InImportExport)
        return module->FLangueExport;
    if (module->InPrinting && !module->PrinterLanguage.isEmpty())
        return module->PrinterLanguage;
    return module->FCurrentLanguage;
}

std::function<QLocale(int)> PrintLocaleOfLanguageID = defaultLocaleOf;
std::function<int()> UserDefaultLanguageID = [] { return 0; };

QLocale LanguageLocale(int lcid)
{
    // 0 means the user's language is not known, and the system locale is then not used.
    const int own = UserDefaultLanguageID ? UserDefaultLanguageID() : 0;
    if (own != 0 && lcid == own)
        return QLocale::system();
    return PrintLocaleOfLanguageID ? PrintLocaleOfLanguageID(lcid) : defaultLocaleOf(lcid);
}

void SetLanguageLocale(int lcid) { platform::SetThreadLocale(LanguageLocale(lcid)); }

void ApplyLanguageLocale(int lcid)
{
    SetLanguageLocale(lcid);
    platform::ReinitFormatSettings(LanguageLocale(lcid));
}

int InterfaceLanguageKey()
{
    TPrintModule1* module = PrintModule1();
    // Every failure ends in 1036: no module, a closed database, an exception, no row, or a key
    // that is not positive.
    if (!module || !module->TranslateDataBase.isOpen())
        return 1036;
    try {
        platform::SqlRecordset rs = module->TranslateDataBase.select(
            QStringLiteral("SELECT KeyLanguage FROM FieldList_Users WHERE Language = ? LIMIT 1"),
            {module->TransposeLanguage(module->FCurrentLanguage)});
        if (!rs.isEmpty() && rs.asInteger(QStringLiteral("KeyLanguage")) > 0)
            return int(rs.asInteger(QStringLiteral("KeyLanguage")));
    } catch (const std::exception&) {
    }
    return 1036;
}

} // namespace fer
