#pragma once
// The mark a project document carries while the busy state of its close
// question ends with the close accepted: what re-enables the windows then
// leaves the window that is going away as it is.
#include <QObject>
#include <QVariant>

namespace fer {

inline constexpr char kCloseAcceptedProperty[] = "fer.closeAccepted";

inline void SetCloseAccepted(QObject& document, bool accepted)
{
    document.setProperty(kCloseAcceptedProperty, accepted ? QVariant(true) : QVariant());
}

inline bool CloseAccepted(const QObject* document)
{
    return document && document->property(kCloseAcceptedProperty).toBool();
}

} // namespace fer
