#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// What a window shows on the screen, read back from its device context as
// 0x00RRGGBB pixels, top row first.
class WindowCapture
{
public:
    explicit WindowCapture (HWND window);

    int width() const { return columns; }
    int height() const { return rows; }

    // 0 outside the capture.
    std::uint32_t pixelAt (int x, int y) const;

private:
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> pixels;
};
