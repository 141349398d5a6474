#include "tests/support/DesktopSession.h"

#include <X11/Xlib.h>

// The tests' virtual screen has no window manager, so atoms that the
// framework expects one to have created (WM_PROTOCOLS, WM_STATE, ...) do not
// exist, and its window code sends requests naming atom 0. Xlib's default
// handler ends the process on the first such error. Host applications install
// their own handler, as the framework's standalone applications do with one
// that drops the error; the tests act as a host and do the same. The handler
// is process-wide, so it covers a loaded bundle's own copy of the framework
// too.
namespace
{
    int dropProtocolError (Display*, XErrorEvent*)
    {
        return 0;
    }
}

void prepareDesktopSession()
{
    XSetErrorHandler (dropProtocolError);
}
