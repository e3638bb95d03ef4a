#include "platform/keyboard/keyboard_indicators.h"

#include <QGuiApplication>

#if defined(FERLAN_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace platform {

TKeyboardIndicators ReadKeyboardIndicators()
{
    TKeyboardIndicators r;
#if defined(FERLAN_HAVE_X11) && QT_CONFIG(xcb)
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return r;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return r;
    // The indicators by name: their bit numbers depend on the keyboard map.
    const auto named = [display](const char* name, bool& on) {
        const Atom atom = XInternAtom(display, name, True);
        Bool state = False;
        if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr))
            return false;
        on = state != False;
        return true;
    };
    const bool caps = named("Caps Lock", r.capsLock);
    const bool num = named("Num Lock", r.numLock);
    r.known = caps || num;
#endif
    return r;
}

} // namespace platform
