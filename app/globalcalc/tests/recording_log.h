#pragma once
// The warnings of a calculation, by the reference they are written against.
#include "projectwindow/log_dial.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace fer::test {

struct RecordingLog : TLogDial {
    QMap<QString, QStringList> byRef;
    bool Warning(const QString& ref, const QString& msg, int, TMsgDlgType) override
    {
        byRef[ref.trimmed()] << msg;
        return true;
    }
};

} // namespace fer::test
