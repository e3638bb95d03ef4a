#pragma once
// The names manufacturers are shown and printed under: a costing tool's
// names when one is linked (none is on this platform: its answer hook stays
// empty), then the translations of "ManufacturerNames.ini" in the
// configuration folder (section: a language code, key: a name); and the
// status image of each cable manufacturer in the selection lists.
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <functional>

namespace fer {

class TProjectDocument;

// The cable family of the tool.
inline constexpr int kCableFamily = 5001;

// A linked tool's answer for a family: "key;value|key;value..." (empty: no
// tool, or nothing known). No tool is linked by default.
extern std::function<QString(const TProjectDocument* doc, int family)> ManufacturerToolAnswer;

// The answer as name=value lines ("a;b|c;d" → "a=b", "c=d").
QStringList ToolAnswerLines(const QString& answer);
// Replaces each line of `text` that the tool's answer names by its value;
// true when a line changed (then `text` is rewritten, each line ended by a
// line break).
bool ReplaceByToolNames(const TProjectDocument* doc, int family, QString& text);
// `names` (one a line) with the tool's names, then for lines the tool left
// alone the translation of the print language's section, else of its first
// two letters' section, of "ManufacturerNames.ini" (`iniFile`: that file in
// the configuration folder when empty).
QString TranslateManufacturerNames(const TProjectDocument* doc, const QString& names,
                                   const QString& iniFile = QString(), const QString& printLanguage = QString());
// The name a cable manufacturer's code is shown and printed under: the
// translated name of that code among the cable manufacturers of `doc`'s
// catalogue (the active project window's when `doc` is null, else the
// program's cable database); the code itself when none is listed or named;
// empty for an empty code.
QString DefaultConstructeurCableGetText(const QString& code, const TProjectDocument* doc = nullptr);
// The tool's answer for a family as name=value lines; empty without tool.
QString GetFamilyManufacturers(const TProjectDocument* doc, int family);
// The values of name=value lines, each followed by a carriage return.
QString ValuesToLines(const QStringList& list);

// The image number of each cable manufacturer line ("CODE=flag"): 1 for one
// taken over from old projects, 2 for one the tool knows, else 0.
QVector<int> ManufacturerImageNumbers(const QString& manufacturerLines, const QStringList& toolLines);
// One image per cable manufacturer of the project's cable database, taken
// from `source` by its image number (none without a project).
QList<QPixmap> BuildManufacturerImages(const TProjectDocument* doc, const QList<QPixmap>& source);

} // namespace fer
