#include <X11/Xlib.h>

// A desktop host installs an X error handler of its own, and the framework,
// living inside a plug-in, leaves that to the host. Without one, the first
// harmless error ends the process: asking for a window-manager property on a
// screen that has no window manager, as the virtual test screen has none.
// These tests are the host here, so they ignore X errors the way the
// framework's own applications do.
namespace
{
    int ignoreXError (Display*, XErrorEvent*)
    {
        return 0;
    }

    [[maybe_unused]] const auto previousHandler = XSetErrorHandler (ignoreXError);
}
