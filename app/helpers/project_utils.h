#pragma once
// Small project-wide routines: a sort of pointer arrays, the parameter tag of
// a folio template text, the size of a file, the question asked when
// calculation options changed and the user name of the installation.
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace fer {

// Sorts Items[L..R] in place (the classic partition sort); Compare answers
// negative, 0 or positive.
void QuickSortPtr(void** items, int l, int r, const std::function<int(void*, void*)>& compare);

// The parameter tag of a folio template text ("@LargCol 3", "@x 3 |rest"), or empty.
QString ExtractAtTag(const QString& text);

// The size of a file in bytes; -1 for a folder or a missing file.
int64_t GetFileSize64(const QString& fileName);

// Asks what to do after calculation options changed: 100 for Button1, 101 for
// Button2, 102 for Button3 (an empty caption leaves its button out; 0 when
// closed without a choice). HelpTopic above 0 adds its help text.
int AskCalcOptionsAction(QWidget* parent, const QString& button1, int helpTopic, const QString& button3,
                         const QString& button2);

// The "UserName" value of the program's key in the local machine's registry;
// Name unchanged when the key cannot be opened.
void GetRegisteredUserName(QString& name);

} // namespace fer
