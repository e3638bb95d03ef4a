#pragma once
// The presentation options of one page printed from a file (a text, a
// picture, a cabinet front view, terminal blocks), without the dialog's
// widgets: which tab a kind shows, the front-view kinds offered, the
// terminal-block templates of the drawing editor's configuration, the option
// flags and the font height between the stored 96 dots per inch and the
// screen's.
#include <QString>
#include <QStringList>
#include <QVector>

namespace fer {

enum class TPageFileOptionsTab { Text, Picture, FrontView, TerminalBlocks };

// Kind 11: the text; 26: the front view; 27: the terminal blocks; any other: the picture.
TPageFileOptionsTab PageFileOptionsTab(int modelType);

// The 25 front-view kinds, in the order of their values.
const QStringList& FrontViewKindNames();
// The values offered for a front view: all but 0 to 3, 19 and 20.
QVector<int> FrontViewKindsOffered();

struct TTerminalBlockTemplate {
    QString Code;
    QString Description;
};
// The templates listed in section "FERLAN-BT" of an INI file ("Number", then
// "Template1" ...): code before the first tab, description up to the second;
// empty values skipped. A missing or unreadable file gives none.
QVector<TTerminalBlockTemplate> ReadTerminalBlockTemplates(const QString& iniFile);
// The INI file of the templates in the drawing editor's data folder.
QString TerminalBlockTemplatesFile(const QString& editorDataFolder);

// Option flags: 2 and 4 centre a picture (either one), 8 spaces a text proportionally.
inline constexpr int kFlagCentreH = 2, kFlagCentreV = 4, kFlagProportional = 8;
inline bool FlagsCentred(int flags) { return (flags & (kFlagCentreH | kFlagCentreV)) != 0; }
int WithCentred(int flags, bool centred);
int WithProportional(int flags, bool proportional);

// A font height stored for 96 dots per inch as shown on a screen of `dpi`
// (rounded as the system's integer scaling does), and back.
int ScreenFontHeight(int storedHeight, int dpi);
int StoredFontHeight(int screenHeight, int dpi);

} // namespace fer
