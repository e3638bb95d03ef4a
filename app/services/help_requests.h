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

} // namespace fer
