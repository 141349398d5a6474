#pragma once

// Gets the process ready to open windows the way a host application is when
// it loads a plug-in. Call once, before the framework starts.
void prepareDesktopSession();
