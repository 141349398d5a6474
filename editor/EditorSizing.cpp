/*
 * Sizes the editor from the product constants and the display's user area. widthLimits turns the
 * minimum and maximum widths into whole pixels capped by the display, and the opening size and the
 * resize limits both derive heights from those widths through aspectRatio. Window sizes never fall
 * below one pixel.
 */
#include "editor/EditorSizing.h"

#include <algorithm>
#include <cmath>

namespace EditorSizing
{
    namespace
    {
        struct WidthLimits
        {
            int minimum, maximum;
        };

        WidthLimits widthLimits (const ProductInfo& info, juce::Rectangle<int> userArea)
        {
            const auto maximum = std::max (1, std::min (userArea.getWidth(), (int) std::roundf (info.maximumWidth)));
            // The minimum is capped by the maximum first, so it never exceeds the maximum, even
            // when the display is narrower than the minimum width.
            const auto minimum = std::max (1, std::min (maximum, (int) std::roundf (info.minimumWidth)));
            return { minimum, maximum };
        }
    }

    double aspectRatio (const ProductInfo& info)
    {
        // The floor of 0.1 keeps the divisions by the aspect below away from zero and from
        // negative values.
        return std::max ((double) info.aspectRatio, 0.1);
    }

    juce::Rectangle<int> defaultBounds (const ProductInfo& info, juce::Rectangle<int> userArea)
    {
        const auto heightFraction = juce::jlimit (0.1f, 1.0f, info.defaultHeightFraction);
        const auto aspect = aspectRatio (info);
        const auto limits = widthLimits (info, userArea);

        const auto openingHeight = std::max (1, (int) std::roundf ((float) userArea.getHeight() * heightFraction));
        const auto openingWidth = std::max (1, (int) std::round (openingHeight * aspect));

        // This holds the width between the limits. For example, a 1000-pixel-tall display at a
        // fraction of 0.7 opens 700 pixels high and about 1127 wide before the limits apply.
        auto width = openingWidth < limits.minimum ? limits.minimum : std::min (limits.maximum, openingWidth);
        auto height = std::max (1, (int) std::round (width / aspect));

        // The minimum width can make the window taller than the display; then
        // the display's height wins, even below the resize limits.
        if (height > userArea.getHeight())
        {
            // A display that reports no height at all still gets a window.
            height = std::max (1, userArea.getHeight());
            width = std::max (1, std::min (userArea.getWidth(), (int) std::round (height * aspect)));
        }

        return { 0, 0, width, height };
    }

    ResizeLimits resizeLimits (const ProductInfo& info, juce::Rectangle<int> userArea)
    {
        const auto aspect = aspectRatio (info);
        const auto widths = widthLimits (info, userArea);
        const auto minimumHeight = std::max (1, (int) std::round (widths.minimum / aspect));
        const auto maximumHeight = std::max (minimumHeight, (int) std::round (widths.maximum / aspect));
        return { widths.minimum, minimumHeight, widths.maximum, maximumHeight };
    }

    int menuBarHeight (const ProductInfo& info, int editorHeight)
    {
        // roundf sends an exact half away from zero. With a fraction of 0.05, a 700-pixel editor
        // gets a 35-pixel bar.
        return (int) std::roundf ((float) editorHeight * info.menuBarHeightFraction);
    }
}
