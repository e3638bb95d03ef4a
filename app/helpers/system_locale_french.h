#pragma once
// The program speaks French whatever the account's locale: the texts Qt takes
// from the system (the dates and file sizes of the file dialogs, the kinds of
// files, the operating system's error messages) are made French too, by
// giving the process French messages and dates before the application object
// exists, and by the few texts of Qt's own dialogs that its French catalogue
// lacks.
#include <QByteArray>
#include <QTranslator>
#include <QList>
#include <functional>
#include <optional>
#include <utility>

namespace fer {

// The name of the French locale the process takes.
inline constexpr const char* kFrenchSystemLocale = "fr_FR.UTF-8";

// One environment change: the variable and its new value (none: removed).
using TEnvironmentChange = std::pair<QByteArray, std::optional<QByteArray>>;

// The changes that give messages and dates in French while every other
// category keeps the account's choice; none when they are French already, or
// when the system has no French locale (a locale it does not have would
// leave the process in the "C" locale for everything). `variable` reads the
// environment.
QList<TEnvironmentChange> FrenchSystemLocaleChanges(const std::function<QByteArray(const char*)>& variable,
                                                    bool frenchInstalled);

// Applies those changes to this process; call it before the application object is made.
void UseFrenchSystemLocale();

// The texts of Qt's own dialogs that its French catalogue does not translate.
class TQtFrenchSupplement : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace fer
