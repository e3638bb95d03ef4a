#pragma once
// The single-instance check of the program: a second start of the same
// program version hands its command line to the running instance and ends.
// The running instance is told by InstanceMessage (a signal of
// InstanceNotifier) and takes the text with GetInstanceCmdLine, then empties
// it with ClearInstanceCmdLine.
#include "platform/rtl/string_list.h"

#include <QObject>
#include <QStringList>

namespace fer {

// Set by CheckOtherInstance: this process is a second start and must end.
extern bool OtherInstanceRunning;

class InstanceNotifier : public QObject {
    Q_OBJECT
signals:
    void InstanceMessage();
};
InstanceNotifier& instanceNotifier();

// The block's name: the program's file name followed by VersionKey.
QString InstanceBlockName();
// The whole command line as one text: the program path in quotes, then each
// argument; an argument holding a blank, a comma or a quote is quoted (a quote
// doubled), so that the comma-text reading gives the arguments back.
QString BuildCommandLine(const QStringList& arguments);

// True in a second start (the command line `arguments`, program path first,
// has been handed over); false in the first instance.
bool CheckOtherInstance(const QStringList& arguments);
// Fills List with the forwarded text read as comma text; nothing when null.
void GetInstanceCmdLine(platform::TStringList* list);
void ClearInstanceCmdLine();
void CloseInstanceCheck();

} // namespace fer
