#pragma once
// The texts of the main window's commands: caption (with its mnemonic), hint
// and keyboard shortcut, by command name. The items of the ribbon groups that
// are no commands (folio fields, galleries, combos) have their captions here
// too.
#include <QString>

namespace fer {

struct TCommandText {
    const char* name;
    const char* caption; // UTF-8, '&' marks the mnemonic
    const char* hint;    // UTF-8, empty: the caption without mnemonic
};

// The caption of a command; empty when the command has none.
QString CommandCaption(const QString& name);
// The hint of a command: its own, else its caption without mnemonic and
// without a trailing ellipsis; empty when the command has no caption.
QString CommandHint(const QString& name);
// The keyboard shortcut of a command in portable text ("Ctrl+F", "F8"), empty when none.
QString CommandShortcut(const QString& name);
// A caption without its mnemonic marks ("&&" stays one '&') and trailing dots.
QString PlainCaption(const QString& caption);

} // namespace fer
