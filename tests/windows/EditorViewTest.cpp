#include "tests/windows/support/PluginInstance.h"
#include "tests/windows/support/SmokeTestEnvironment.h"

#include <pluginterfaces/gui/iplugview.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

// The editor opens the way a Windows host shows it: a view attached to a
// plain Win32 window of the host's, on the test command's virtual screen.

using namespace Steinberg;

namespace
{
    // A host's top-level window, made from a window class of its own.
    class HostWindow
    {
    public:
        HostWindow()
        {
            WNDCLASSEXW windowClass {};
            windowClass.cbSize = sizeof (windowClass);
            windowClass.lpfnWndProc = DefWindowProcW;
            windowClass.hInstance = GetModuleHandleW (nullptr);
            windowClass.lpszClassName = className;
            RegisterClassExW (&windowClass);

            handle = CreateWindowExW (0, className, L"Vellicor smoke test", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      0, 0, 1200, 800, nullptr, nullptr, GetModuleHandleW (nullptr), nullptr);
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

    // How many different colours the window shows, read back from its
    // device context.
    size_t coloursShownBy (HWND window)
    {
        RECT area {};
        GetClientRect (window, &area);
        const auto width = area.right - area.left, height = area.bottom - area.top;

        if (width <= 0 || height <= 0)
            return 0;

        auto* windowContext = GetDC (window);
        auto* memoryContext = CreateCompatibleDC (windowContext);

        BITMAPINFO format {};
        format.bmiHeader.biSize = sizeof (format.bmiHeader);
        format.bmiHeader.biWidth = width;
        format.bmiHeader.biHeight = -height;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;

        void* pixels = nullptr;
        auto* bitmap = CreateDIBSection (memoryContext, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
        auto* previous = SelectObject (memoryContext, bitmap);
        BitBlt (memoryContext, 0, 0, width, height, windowContext, 0, 0, SRCCOPY);
        GdiFlush();

        std::set<std::uint32_t> colours;
        const auto* pixel = static_cast<const std::uint32_t*> (pixels);
        for (LONG i = 0; i < width * height && colours.size() < 16; ++i)
            colours.insert (pixel[i] & 0x00ffffffu);

        SelectObject (memoryContext, previous);
        DeleteObject (bitmap);
        DeleteDC (memoryContext);
        ReleaseDC (window, windowContext);
        return colours.size();
    }
}

TEST (WindowsModule, OpensItsEditorInAHostWindowPaintsItAndClosesItAgain)
{
    PluginInstance plugin (SmokeTestEnvironment::module());
    ASSERT_TRUE (plugin.isValid());

    auto* view = plugin.controller->createView (Vst::ViewType::kEditor);
    ASSERT_NE (view, nullptr);
    EXPECT_EQ (view->isPlatformTypeSupported (kPlatformTypeHWND), kResultTrue);

    HostWindow host;
    ASSERT_NE (host.handle, nullptr);
    ASSERT_EQ (view->attached (host.handle, kPlatformTypeHWND), kResultTrue);

    ViewRect size {};
    EXPECT_EQ (view->getSize (&size), kResultTrue);
    EXPECT_GT (size.getWidth(), 0);
    EXPECT_GT (size.getHeight(), 0);

    // The editor lives in a child window of the host's and draws into it:
    // more than one colour means it painted more than a background.
    auto* editorWindow = GetWindow (host.handle, GW_CHILD);
    EXPECT_NE (editorWindow, nullptr);
    if (editorWindow != nullptr)
    {
        EXPECT_TRUE (dispatchMessagesUntil ([&] { return coloursShownBy (editorWindow) > 1; }))
            << "the editor showed no more than a single colour";
    }

    EXPECT_EQ (view->removed(), kResultTrue);
    EXPECT_EQ (GetWindow (host.handle, GW_CHILD), nullptr) << "the editor's window outlived its removal";
    view->release();

    // Whatever the editor left queued runs without it.
    MSG pending;
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! PeekMessageW (&pending, nullptr, 0, 0, PM_NOREMOVE); }));
}
