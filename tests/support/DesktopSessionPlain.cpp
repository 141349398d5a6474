#include "tests/support/DesktopSession.h"

// Desktops other than X11 need nothing before windows open.
void prepareDesktopSession()
{
}
