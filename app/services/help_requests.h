#pragma once
// The program's help, asked for by context number: dialogs ask, the main
// window installs what shows the topic.
#include <QString>
#include <functional>

namespace fer {

// The help command that shows the topic of a context number.
constexpr int kHelpDisplayContext = 15;
// The dynamic property of a widget that holds its help context (none: 0).
constexpr const char* kHelpContextProperty = "helpContext";

using THelpHandler = std::function<void(int command, int context)>;
void SetHelpHandler(THelpHandler handler);
// Shows the topic of `context` (0: the contents); nothing without a handler.
void ShowHelpContext(int context);

// The page of a context in a help folder: "<context>.html", else the
// contents "index.html"; empty when neither exists.
QString HelpPageFile(const QString& folder, int context);

// What a help request asks for, by its command number and data.
struct THelpAction {
    enum TKind { NotHandled, Contents, Topic, Popup, Keyword, PopupPosition };
    TKind kind = NotHandled;
    int number = 0;           // the topic or popup text number
    int x = 0, y = 0;         // the popup position given (PopupPosition)
};
// Commands 1 and 15 (context: below 1 the contents, above 999 the topic, else
// the popup text), 8 and 14 (popup text), 3 (contents), 13 (the popup's
// position: x the data's low 16 bits, y its high 16 bits, both signed), 16,
// 17 and 257 (a topic by keyword number); any other: not handled.
THelpAction HelpActionFor(int command, qint64 data);
// The text of popup `number` in a text-popup file (".topic <n>" lines, each
// followed by its text); empty when the file or the topic is missing.
QString PopupHelpText(const QString& fileName, int number);

} // namespace fer
