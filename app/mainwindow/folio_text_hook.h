#pragma once
// The hook that the drawing of diagram images and folio templates calls for
// every text it plays: it decides whether the text is played unchanged, drawn
// with its field references expanded, or suppressed. Installed once at start-up.
#include <QString>
#include <functional>

namespace fer {

// Expands the field references ("@DIC12") of a text; Handled set when the
// text is dealt with (it is then not drawn).
using TImageTextExpander = std::function<QString(const QString& text, bool& handled)>;

struct TFolioTextDecision {
    bool dealtWith = false; // false: the text is played unchanged
    QString drawn;          // the text drawn in its place (empty: nothing drawn)
};

// The decision for one text: an empty text is played unchanged; an expansion
// that dealt with the text, or whose result still holds a reference, draws
// nothing; any other result is drawn in place of the text. Without an
// expander the text stays as it is.
TFolioTextDecision DecideFolioText(const QString& text, const TImageTextExpander& expander);

using TFolioTextHook = std::function<TFolioTextDecision(const QString& text)>;
// Installs the program's hook, expanding through Expander (none: texts stay
// as they are until the expansion of field references is installed), as the
// text hook of the symbols' metafiles: a text it suppresses is not drawn, one
// it changes is drawn in its place at the record's point with its options.
// A board diagram puts its own expansion in front while it draws a column.
void InstallFolioTextHook(TImageTextExpander expander = {});
// The installed hook; empty before the start-up installs it.
const TFolioTextHook& FolioTextHook();
void ResetFolioTextHook();

} // namespace fer
