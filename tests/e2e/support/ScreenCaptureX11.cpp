/*
 * Finds the window a host has embedded a plug-in view into, and reads back what the X server shows
 * in a screen area. innermostWindowIn starts at the host's top-level window and follows each
 * window's first child down until a window has none. It then reports that window's size and its
 * origin translated into root-window coordinates. capture grabs the area from the root window and
 * rebuilds each pixel as an opaque juce colour. Each call opens its own display connection and
 * closes it on return, so calls share no state and need no order.
 */
#include "tests/e2e/support/ScreenCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace
{
    // A connection of the test's own to the display the host's windows are
    // on; windows belong to the server, so any client may look at them.
    struct DisplayConnection
    {
        // XOpenDisplay with a null name uses the DISPLAY environment variable. It yields null when
        // no server can be reached, and both public functions check for that before doing anything
        // else.
        DisplayConnection() : display (XOpenDisplay (nullptr)) {}
        ~DisplayConnection()
        {
            if (display != nullptr)
                XCloseDisplay (display);
        }

        Display* display;
    };

    // Translates the window's (0, 0) into its root window's coordinates, so the origin is on the
    // screen and not relative to the parent. The size comes from the window's attributes. If the
    // attributes cannot be read, for example because the window has gone, there is no result.
    std::optional<juce::Rectangle<int>> boundsOnScreen (Display* display, Window window)
    {
        XWindowAttributes attributes {};

        if (XGetWindowAttributes (display, window, &attributes) == 0)
            return std::nullopt;

        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates (display, window, attributes.root, 0, 0, &x, &y, &child);
        return juce::Rectangle<int> (x, y, attributes.width, attributes.height);
    }

    // XQueryTree lists children in stacking order, bottom-most first. The first entry is copied
    // out before the list is freed, and a window with no children or a failed query gives nullopt.
    std::optional<Window> firstChildOf (Display* display, Window window)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;

        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return std::nullopt;

        const auto first = count > 0 ? std::optional<Window> (children[0]) : std::nullopt;

        if (children != nullptr)
            XFree (children);

        return first;
    }
}

namespace ScreenCapture
{
    std::optional<WindowOnScreen> innermostWindowIn (void* topLevelWindow)
    {
        DisplayConnection connection;

        if (connection.display == nullptr || topLevelWindow == nullptr)
            return std::nullopt;

        // The native handle carries the X window id as a pointer-sized integer; it is cast back to
        // a Window here.
        auto window = (Window) reinterpret_cast<juce::pointer_sized_uint> (topLevelWindow);

        // Only first children are followed and siblings are never looked at. The loop stops at the
        // first window that has no children or cannot be queried.
        while (const auto child = firstChildOf (connection.display, window))
            window = *child;

        const auto bounds = boundsOnScreen (connection.display, window);

        if (! bounds.has_value())
            return std::nullopt;

        return WindowOnScreen { (unsigned long) window, *bounds };
    }

    juce::Image capture (juce::Rectangle<int> areaOnScreen)
    {
        DisplayConnection connection;

        if (connection.display == nullptr || areaOnScreen.isEmpty())
            return {};

        const auto root = DefaultRootWindow (connection.display);
        // The deleter hands the image back to XDestroyImage, so the grab is freed on every return
        // path.
        const auto destroy = [] (XImage* image) { XDestroyImage (image); };
        std::unique_ptr<XImage, decltype (destroy)> shot (
            XGetImage (connection.display, root, areaOnScreen.getX(), areaOnScreen.getY(),
                       (unsigned int) areaOnScreen.getWidth(), (unsigned int) areaOnScreen.getHeight(),
                       AllPlanes, ZPixmap),
            destroy);

        if (shot == nullptr)
            return {};

        // The virtual screen is true colour; the masks say where each
        // channel sits in a pixel.
        const auto channel = [] (unsigned long pixel, unsigned long mask)
        {
            // Shifts the mask down to its lowest set bit, then scales the channel to 0..255.
            // Example: mask 0xff00 gives shift 8 and mask 0xff, so pixel 0x12ab34 becomes 0xab *
            // 255 / 255 = 171. A 5-bit mask 0x1f scales 31 to 255. A zero mask gives 0, because
            // the divisor falls back to 1.
            int shift = 0;
            while (mask != 0 && (mask & 1) == 0)
            {
                mask >>= 1;
                ++shift;
            }

            return (juce::uint8) (((pixel >> shift) & mask) * 255 / (mask != 0 ? mask : 1));
        };

        // The RGB format has no alpha channel, which is why the returned image is opaque.
        juce::Image image (juce::Image::RGB, areaOnScreen.getWidth(), areaOnScreen.getHeight(), false);

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                // XGetPixel takes coordinates inside the grabbed image, so (0, 0) is the area's
                // top-left and not the screen's.
                const auto pixel = XGetPixel (shot.get(), x, y);
                image.setPixelAt (x, y, juce::Colour (channel (pixel, shot->red_mask),
                                                      channel (pixel, shot->green_mask),
                                                      channel (pixel, shot->blue_mask)));
            }
        }

        return image;
    }
}
