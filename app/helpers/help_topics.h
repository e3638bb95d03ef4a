#pragma once
// The help-topics file: ".Topic ... <number>" lines open a topic; the topic's
// text is the lines that follow, up to the next ".Topic" line.
#include <QString>
#include <QStringList>

class QWidget;

namespace fer {

// Loads the file once (a missing file leaves the store empty).
void LoadHelpTopics(QWidget* mainWindow, const QString& fileName);
// The first line of the topic stands alone; the next lines flow together
// separated by blanks; a line starting with "-" or a bullet starts a new
// indented line. Empty when no file is loaded or the topic is unknown.
QString GetHelpTopicText(int n);
// The number formed by the digits that end a line; 0 when the line does not
// end with a digit or is made of digits only.
int TopicNumberOfLine(const QString& line);
// Drops the loaded topics.
void ClearHelpTopics();

} // namespace fer
