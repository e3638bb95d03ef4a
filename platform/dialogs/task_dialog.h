#pragma once
// The task dialog behind every message box of the program: a title, a main
// instruction, a text, an icon, common buttons, custom buttons (shown as
// command links on request), an expandable text, a verification box and a
// help topic. Execute returns the chosen button's result code.
#include <QString>
#include <utility>
#include <QStringList>

class QWidget;

namespace platform {

enum class TTaskDialogIcon { tiBlank, tiWarning, tiQuestion, tiError, tiInformation, tiShield };

// Common buttons (bit set) and their result codes.
enum TCommonButton : unsigned {
    cbOK = 1u << 0,     // result 1
    cbYes = 1u << 1,    // result 6
    cbNo = 1u << 2,     // result 7
    cbCancel = 1u << 3, // result 2
    cbRetry = 1u << 4,  // result 4
    cbClose = 1u << 5,  // result 8
};

enum TTaskDialogOption : unsigned {
    doCommandLinks = 1u << 0,
    doAllowDialogCancel = 1u << 1,
};

inline constexpr int kTaskDialogFirstCustomResult = 100;

// A command link's text split at its first line break (CR LF, CR or LF):
// the caption, then the explanation shown under it (its lines' leading
// blanks dropped, lines joined by line feeds); no break: no explanation.
std::pair<QString, QString> CommandLinkParts(const QString& text);

class TTaskDialog {
public:
    QString Title;
    QString Instruction;
    QString Content;
    TTaskDialogIcon Icon = TTaskDialogIcon::tiBlank;
    unsigned CommonButtons = 0;
    QStringList CustomButtons; // results 100, 101, ...
    unsigned Options = 0;
    QString ExpandedText;
    QString ExpandControlText;  // caption while the text is shown
    QString CollapsControlText; // caption while it is hidden
    QString VerifyText;         // empty: no verification box
    bool VerifyResult = false;
    QString HelpTopic;
    QWidget* ModalParent = nullptr;

    // Shows the dialog modally (or asks the test hook) and returns the result;
    // 0 when it was closed without a choice. VerifyResult holds the box's state.
    int Execute();

    // The program's title of a message of that kind: "Attention", "Erreur",
    // "Information", "Confirmation" (a question); empty for the others. A dialog
    // whose Title is empty shows it, else the application's name.
    static QString StandardTitle(TTaskDialogIcon icon);

    static int resultOf(TCommonButton button);
    static QString captionOf(TCommonButton button);
    // The text its button shows: the standard button's, in the language of Qt's
    // catalogue (captionOf names it for the test hook whatever the language).
    static QString shownCaptionOf(TCommonButton button);
};

} // namespace platform
