#include "tests/windows/support/PluginInstance.h"
#include "tests/windows/support/SmokeTestEnvironment.h"
#include "tests/windows/support/WindowCapture.h"

#include <pluginterfaces/gui/iplugview.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

// The editor opens the way a Windows host shows it: a view attached to a
// plain Win32 window of the host's, on the test command's virtual screen.

using namespace Steinberg;

namespace
{
    // A host's top-level window, made from a window class of its own, with
    // room inside for a view of the given size.
    class HostWindow
    {
    public:
        HostWindow (int viewWidth, int viewHeight)
        {
            WNDCLASSEXW windowClass {};
            windowClass.cbSize = sizeof (windowClass);
            windowClass.lpfnWndProc = DefWindowProcW;
            windowClass.hInstance = GetModuleHandleW (nullptr);
            windowClass.lpszClassName = className;
            RegisterClassExW (&windowClass);

            constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
            RECT frame { 0, 0, viewWidth, viewHeight };
            AdjustWindowRectEx (&frame, style, FALSE, 0);

            handle = CreateWindowExW (0, className, L"Vellicor smoke test", style, 0, 0,
                                      frame.right - frame.left, frame.bottom - frame.top,
                                      nullptr, nullptr, GetModuleHandleW (nullptr), nullptr);
        }

        ~HostWindow()
        {
            if (handle != nullptr)
                DestroyWindow (handle);

            UnregisterClassW (className, GetModuleHandleW (nullptr));
        }

        HWND handle = nullptr;

    private:
        static constexpr const wchar_t* className = L"VellicorSmokeTestHostWindow";
    };

    // Dispatches the thread's messages, which is what lets the framework
    // inside the module run, until the condition holds or five seconds pass.
    template <typename Condition>
    bool dispatchMessagesUntil (Condition condition)
    {
        const auto deadline = GetTickCount64() + 5000;

        while (! condition())
        {
            if (GetTickCount64() > deadline)
                return false;

            MSG message;
            while (PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE))
            {
                TranslateMessage (&message);
                DispatchMessageW (&message);
            }

            MsgWaitForMultipleObjects (0, nullptr, FALSE, 10, QS_ALLINPUT);
        }

        return true;
    }

    int red (std::uint32_t pixel) { return (int) (pixel >> 16) & 0xff; }
    int green (std::uint32_t pixel) { return (int) (pixel >> 8) & 0xff; }
    int blue (std::uint32_t pixel) { return (int) pixel & 0xff; }

    // A spot of solid colour on the editor and what it must show there; the
    // text is drawn by GDI on Windows, so no spot lies on any.
    struct PixelProbe
    {
        const char* what;
        int x, y;
        bool (*shows) (std::uint32_t pixel);
    };
}

TEST (WindowsModule, OpensItsEditorInAHostWindowPaintsItAndClosesItAgain)
{
    PluginInstance plugin (SmokeTestEnvironment::module());
    ASSERT_TRUE (plugin.isValid());

    auto* view = plugin.controller->createView (Vst::ViewType::kEditor);
    ASSERT_NE (view, nullptr);
    EXPECT_EQ (view->isPlatformTypeSupported (kPlatformTypeHWND), kResultTrue);

    // A host asks for the size first, to make its window fit. On the test
    // command's 1920 x 1080 screen the sizing rule gives 0.75 of 1080, 810,
    // and 810 x 1.61 = 1304.1.
    ViewRect size {};
    EXPECT_EQ (view->getSize (&size), kResultTrue);
    ASSERT_EQ (size.getWidth(), 1304) << "expects the 1920 x 1080 virtual screen that scripts/test.sh provides";
    ASSERT_EQ (size.getHeight(), 810);

    HostWindow host (size.getWidth(), size.getHeight());
    ASSERT_NE (host.handle, nullptr);
    ASSERT_EQ (view->attached (host.handle, kPlatformTypeHWND), kResultTrue);

    // The menu bar is 810 x 0.09 = 72.9, so 73 pixels high, and the panel
    // below it 1304 x 737, at scale min (737 / 760, 1304 / 1100) = 0.97. In
    // the editor's pixels:
    // - the bar left of the preset button, which starts at x 402;
    // - the plate, which starts 0.012 x 1304 = 15.6 in from the left, where
    //   the knob rows' backdrops start only at 60.4;
    // - the button of the default mode, Rock, at (425, 709, 319, 48): lit
    //   once the panel's first refresh has run, while the power is on;
    // - the power button at (1200, 97, 52, 52) (the header's right end
    //   1267.5 - 70 x 0.97, its top 22.1 + 1.5, plus the bar; 54 x 0.97
    //   square): its ring, lit while the power is on, is centred 26 pixels
    //   in with radius 0.24 x 50 = 12 and a stroke of 2 x 0.97, so it
    //   almost fills rows 134 and 135 around its lowest point (1226, 135).
    const PixelProbe probes[] {
        { "the menu bar", 10, 36, [] (std::uint32_t pixel) { return pixel == 0x0a0b0c; } },
        { "the plate", 26, 473, [] (std::uint32_t pixel) { return pixel == 0x14110e; } },
        { "Rock's lit button", 470, 733, [] (std::uint32_t pixel) { return red (pixel) > 120 && blue (pixel) < 60; } },
        { "the power button's lit ring", 1225, 134, [] (std::uint32_t pixel)
          {
              return std::abs (red (pixel) - 0xff) <= 12 && std::abs (green (pixel) - 0xeb) <= 12
                  && std::abs (blue (pixel) - 0xaa) <= 12;
          } },
    };

    // The framework hands its repaints to the window at the display's
    // vertical blank, and under Wine on the virtual screen none comes: the
    // window is invalidated each time, as uncovering it would, so that it
    // paints the panel as it stands.
    auto* editorWindow = GetWindow (host.handle, GW_CHILD);
    EXPECT_NE (editorWindow, nullptr);
    if (editorWindow != nullptr)
    {
        std::optional<WindowCapture> shot;
        const auto showsEveryProbe = [&]
        {
            InvalidateRect (editorWindow, nullptr, FALSE);
            shot.emplace (editorWindow);
            return std::all_of (std::begin (probes), std::end (probes),
                                [&] (const PixelProbe& probe) { return probe.shows (shot->pixelAt (probe.x, probe.y)); });
        };

        if (! dispatchMessagesUntil (showsEveryProbe))
        {
            for (const auto& probe : probes)
            {
                const auto pixel = shot->pixelAt (probe.x, probe.y);
                EXPECT_TRUE (probe.shows (pixel)) << probe.what << " at (" << probe.x << ", " << probe.y << ") shows 0x"
                                                  << std::hex << pixel;
            }
        }
    }

    EXPECT_EQ (view->removed(), kResultTrue);
    EXPECT_EQ (GetWindow (host.handle, GW_CHILD), nullptr) << "the editor's window outlived its removal";
    view->release();

    // Whatever the editor left queued runs without it.
    MSG pending;
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! PeekMessageW (&pending, nullptr, 0, 0, PM_NOREMOVE); }));
}
