#pragma once
// The splash window shown while the program starts: the application's title
// and, for some default standards, the reference logo ("Référencé par").
#include <QString>

namespace fer {

class TSplashBox {
public:
    // Creates and shows the splash once (nothing without a display).
    static void ShowSplash();
    // A splash made from now on is shown but never painted nor laid out (nobody sees it).
    static void SetUnpainted(bool unpainted);
    // The reference logo of that name, shown by Complete.
    static void LoadOMRA(const QString& name);
    static void Complete();
    // The status line of the splash (an empty text clears it); nothing without a splash.
    static void SetStatus(const QString& text);
    static QString Status();
    static void FreeSplash();
    static bool Exists();
    static const QString& LogoName();
};

} // namespace fer
