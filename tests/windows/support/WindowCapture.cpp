/*
 * Copies a window's client area into a 32-bit top-down bitmap through a memory device context. The
 * pixels are kept with their top byte cleared, so that only colour is compared. pixelAt then reads
 * them by column and row.
 */
#include "tests/windows/support/WindowCapture.h"

#include <algorithm>

WindowCapture::WindowCapture (HWND window)
{
    RECT area {};
    GetClientRect (window, &area);
    const auto width = area.right - area.left, height = area.bottom - area.top;

    // A client area with no width or height leaves no pixels, and nothing is created or released.
    if (width <= 0 || height <= 0)
        return;

    auto* windowContext = GetDC (window);
    auto* memoryContext = CreateCompatibleDC (windowContext);

    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (format.bmiHeader);
    format.bmiHeader.biWidth = width;
    // A negative height asks for a top-down bitmap, so row 0 is the top row and a pixel sits at y
    // times width plus x.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    void* bits = nullptr;
    auto* bitmap = CreateDIBSection (memoryContext, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    if (bitmap != nullptr)
    {
        auto* previous = SelectObject (memoryContext, bitmap);
        BitBlt (memoryContext, 0, 0, width, height, windowContext, 0, 0, SRCCOPY);
        // GdiFlush makes sure the copy has reached the bitmap's bits before they are read.
        GdiFlush();

        const auto* first = static_cast<const std::uint32_t*> (bits);
        pixels.assign (first, first + width * height);
        // The mask keeps the low three bytes; the top byte of a 32-bit BI_RGB pixel carries no
        // colour.
        std::transform (pixels.begin(), pixels.end(), pixels.begin(), [] (std::uint32_t p) { return p & 0x00ffffffu; });
        columns = (int) width;
        rows = (int) height;

        SelectObject (memoryContext, previous);
        DeleteObject (bitmap);
    }

    DeleteDC (memoryContext);
    ReleaseDC (window, windowContext);
}

std::uint32_t WindowCapture::pixelAt (int x, int y) const
{
    // A position outside the capture reads as 0, which cannot be told apart from a black pixel.
    if (x < 0 || y < 0 || x >= columns || y >= rows)
        return 0;

    return pixels[(size_t) y * (size_t) columns + (size_t) x];
}
