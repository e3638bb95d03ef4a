/*
 * Keeps four Boolean words in one static object whose texts the two loaders overwrite in place, so
 * a reference obtained earlier shows the new text afterwards.
 */
#include "helpers/localized_texts.h"

#include <QCoreApplication>

namespace fer {

namespace {
struct Texts {
    QString falseText = QStringLiteral("False");
    QString trueText = QStringLiteral("True");
    QString non = QStringLiteral("Non");
    QString oui = QStringLiteral("Oui");
};
Texts& texts()
{
    static Texts t;
    return t;
}
} // namespace

const QString& LocalizedFalse() { return texts().falseText; }
const QString& LocalizedTrue() { return texts().trueText; }
const QString& LocalizedNon() { return texts().non; }
const QString& LocalizedOui() { return texts().oui; }

void LoadLocalizedBooleans()
{
    // translate() returns the source text when no translator knows it, which keeps the built-in
    // word. The context "fer" is part of the lookup.
    texts().falseText = QCoreApplication::translate("fer", "False");
    texts().trueText = QCoreApplication::translate("fer", "True");
}

void LoadLocalizedYesNo()
{
    texts().non = QCoreApplication::translate("fer", "Non");
    texts().oui = QCoreApplication::translate("fer", "Oui");
}

} // namespace fer
