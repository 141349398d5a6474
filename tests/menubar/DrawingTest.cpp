/*
 * Pins down how the menu bar's custom drawing looks by painting into images and probing pixels. It
 * covers the icon button's pill, hover circle and gear, the popup menu's background, items,
 * separators and headers, and the dialog look and feel's button layout and fonts. render paints a
 * callback into a cleared ARGB image. The helpers compare images pixel for pixel, test a region
 * for any non-transparent pixel, or compare a colour within a small tolerance. Icon buttons are
 * painted by calling paintButton directly, and dialog parts through real components with the look
 * and feel attached.
 */
#include "menubar/DialogLookAndFeel.h"
#include "menubar/IconButton.h"
#include "menubar/MenuBarLookAndFeel.h"
#include "tests/support/PixelProbes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    using Paint = std::function<void (juce::Graphics&)>;

    juce::Image render (int width, int height, const Paint& paint)
    {
        // The image starts cleared to transparent, so any pixel with alpha above zero was put
        // there by paint.
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        paint (g);
        return image;
    }

    bool sameImages (const juce::Image& a, const juce::Image& b)
    {
        // Images count as the same only with zero differing pixels; there is no tolerance.
        return PixelProbes::countDifferingPixels (a, b) == 0;
    }

    bool blankWithin (const juce::Image& image, juce::Rectangle<int> area)
    {
        // An area is blank only when none of its pixels has any alpha, so even faint antialiasing
        // counts as drawn.
        return PixelProbes::countPixels (image, area, [] (juce::Colour colour) { return colour.getAlpha() != 0; }) == 0;
    }

    // Colours compared on a transparent image, where the renderer keeps
    // them premultiplied and gives them back rounded.
    void expectColourNear (juce::Colour actual, juce::Colour expected)
    {
        // Alpha may be off by 2 and each colour channel by 4, which absorbs that rounding. The
        // display string names the actual colour on failure.
        EXPECT_NEAR (actual.getAlpha(), expected.getAlpha(), 2) << actual.toDisplayString (true);
        EXPECT_NEAR (actual.getRed(), expected.getRed(), 4) << actual.toDisplayString (true);
        EXPECT_NEAR (actual.getGreen(), expected.getGreen(), 4) << actual.toDisplayString (true);
        EXPECT_NEAR (actual.getBlue(), expected.getBlue(), 4) << actual.toDisplayString (true);
    }

    juce::Image renderButton (IconButton& button, bool highlighted, bool down)
    {
        // Calls paintButton straight into the image, so the highlighted and down flags are set
        // directly rather than by mouse movement.
        return render (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g) { button.paintButton (g, highlighted, down); });
    }
}

TEST (IconButtonDrawing, ATextPillIsFilledByTheButtonsState)
{
    IconButton button ("Save");
    button.setDisplayText ("Save");
    button.setSize (126, 46);

    // Normal, hovered and pressed states, each with the fill expected inside the pill.
    const std::tuple<bool, bool, juce::uint32> states[] {
        { false, false, 0xff181e24 }, { true, false, 0xff30363b }, { true, true, 0xff3b4045 },
    };

    for (const auto& [highlighted, down, fill] : states)
    {
        const auto image = renderButton (button, highlighted, down);
        // (4, 23) lies on the vertical middle of the 46-pixel-high pill, just inside its left end.
        EXPECT_EQ (image.getPixelAt (4, 23), juce::Colour (fill)) << "highlighted " << highlighted << ", down " << down;

        // The 1-pixel outline is centred on the half-pixel edge of the pill.
        const auto edge = image.getPixelAt (60, 0);
        EXPECT_GT (edge.getAlpha(), 0);
        // The edge pixel is only partly covered, so its alpha varies. Forcing the alpha to 255
        // compares just the outline's colour.
        expectColourNear (edge.withAlpha ((juce::uint8) 255), juce::Colour (0xff384452));
    }
}

TEST (IconButtonDrawing, AnIconButtonWithoutIconIsTransparentUntilHoveredOrHeld)
{
    IconButton button ("Settings");
    button.setSize (56, 56);

    // With no icon and neither flag set, nothing is drawn anywhere in the 56 by 56 button.
    EXPECT_TRUE (blankWithin (renderButton (button, false, false), button.getLocalBounds()));

    // The hover circle's inside, clear of its outline and of any icon.
    expectColourNear (renderButton (button, true, false).getPixelAt (28, 10), juce::Colour (0x28ffffff));
    // Held draws a stronger white than hover: alpha 0x3c against 0x28.
    expectColourNear (renderButton (button, true, true).getPixelAt (28, 10), juce::Colour (0x3cffffff));
}

TEST (IconButtonDrawing, TheGearIsCentredAndItsBoxLimitedByTheButtonAndTheSmallerCustomSide)
{
    IconButton gear ("Settings");
    gear.setIconType (IconButton::gearIcon);
    gear.setSize (56, 56);
    gear.setCustomIconSize (28.0f, 28.0f);

    const auto image = renderButton (gear, false, false);
    // The centre pixel holds the opaque hub colour, so the gear is centred in the button.
    EXPECT_EQ (image.getPixelAt (28, 28), juce::Colour (0xffdce6f0)) << "the hub";
    // With a 28-pixel box, the top 8 rows stay empty.
    EXPECT_TRUE (blankWithin (image, { 0, 0, 56, 8 })) << "nothing beyond the spokes";

    // Each call changes the gear's custom size and repaints it, so each call sees the gear under a
    // new box.
    const auto drawnWith = [&] (float width, float height)
    {
        gear.setCustomIconSize (width, height);
        return renderButton (gear, false, false);
    };

    // The inner area is 52.64 pixels wide: a larger box is cut to it, and a
    // box of unequal sides draws the ring by the smaller one.
    EXPECT_TRUE (sameImages (drawnWith (1000.0f, 1000.0f), drawnWith (52.64f, 52.64f)));
    // A 20 by 40 box draws the same as 20 by 20, because the smaller side decides.
    EXPECT_TRUE (sameImages (drawnWith (20.0f, 40.0f), drawnWith (20.0f, 20.0f)));
    // The box still changes the drawing: 20 and 28 give different gears.
    EXPECT_FALSE (sameImages (drawnWith (20.0f, 20.0f), drawnWith (28.0f, 28.0f)));
}

TEST (PopupMenuDrawing, TheBackgroundHasTwoFramesAroundADarkFill)
{
    MenuBarLookAndFeel look;
    const auto image = render (200, 100, [&] (juce::Graphics& g) { look.drawPopupMenuBackground (g, 200, 100); });

    // One pixel in from the left edge lies the outer frame, fully opaque.
    EXPECT_EQ (image.getPixelAt (1, 50), juce::Colour (0xff384452));
    // The centre holds the even mix of the two fill colours.
    EXPECT_EQ (image.getPixelAt (100, 50), juce::Colour (0xff101112).interpolatedWith (juce::Colour (0xff0f1011), 0.5f))
        << image.getPixelAt (100, 50).toDisplayString (true);
    // Two pixels further in, a translucent inner frame lies over the fill colour.
    EXPECT_EQ (image.getPixelAt (3, 50), juce::Colour (0xff101112).overlaidWith (juce::Colour (0xb44e4f51)))
        << image.getPixelAt (3, 50).toDisplayString (true);
}

TEST (PopupMenuDrawing, ItemsShowTicksByBoldTextAloneAndLookTheSameEnabledOrNot)
{
    MenuBarLookAndFeel look;
    // A bar height of 70 sets the menu sizes the items below are drawn with.
    look.setSizesFromHeight (70.0f);
    const juce::Rectangle<int> area (0, 0, 240, 23);

    // Paints one 240 by 23 item with the given flags. The text, the shortcut and the null icons
    // stay the same on every call.
    const auto item = [&] (bool active, bool highlighted, bool ticked, bool hasSubMenu)
    {
        return render (240, 23, [&] (juce::Graphics& g)
        {
            look.drawPopupMenuItem (g, area, false, active, highlighted, ticked, hasSubMenu,
                                    "Rock Stack", "Ctrl+R", nullptr, nullptr);
        });
    };

    // Enabled and disabled items draw identically, and ticking changes only the text weight.
    EXPECT_TRUE (sameImages (item (true, false, false, false), item (false, false, false, false)));
    EXPECT_FALSE (sameImages (item (true, false, true, false), item (true, false, false, false))) << "bold when ticked";
    EXPECT_TRUE (blankWithin (item (true, false, true, false), { 0, 0, 16, 23 })) << "no tick mark";
    // The shortcut text that is passed in is never drawn in the right 60 pixels.
    EXPECT_TRUE (blankWithin (item (true, false, false, false), { 180, 0, 60, 23 })) << "no shortcut text";

    const auto highlighted = item (true, true, true, true);
    // The highlight is the same translucent white as the icon button's hover circle.
    expectColourNear (highlighted.getPixelAt (6, 3), juce::Colour (0x28ffffff));
    // Only an item with a sub-menu draws anything in this small area near the right end.
    EXPECT_FALSE (blankWithin (item (true, false, false, true), { 215, 5, 10, 13 })) << "the sub-menu chevron";
}

TEST (PopupMenuDrawing, ASeparatorDrawsOneLineOnlyWhenThereIsRoomForIt)
{
    MenuBarLookAndFeel look;

    const auto separator = [&] (int width)
    {
        return render (width, 6, [&] (juce::Graphics& g)
        {
            // The first true flag asks for a separator, and the text and shortcut are empty.
            look.drawPopupMenuItem (g, { 0, 0, width, 6 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
        });
    };

    // At 16 pixels wide, no line is drawn at all.
    EXPECT_TRUE (blankWithin (separator (16), { 0, 0, 16, 6 }));

    const auto line = separator (100);
    // At 100 pixels wide, a single line lies on row 3 of the 6-pixel item, with the rows above and
    // below left empty.
    EXPECT_EQ (line.getPixelAt (50, 3), juce::Colour (0xff2a333d));
    EXPECT_TRUE (blankWithin (line, { 0, 0, 100, 3 }));
    EXPECT_TRUE (blankWithin (line, { 0, 4, 100, 2 }));
    // The left 8 pixels stay empty, so the line is inset from the edge.
    EXPECT_TRUE (blankWithin (line, { 0, 0, 8, 6 }));
}

TEST (PopupMenuDrawing, SectionNamesAreDrawnInCapitals)
{
    MenuBarLookAndFeel look;

    const auto header = [&] (const juce::String& name)
    {
        return render (240, 30, [&] (juce::Graphics& g) { look.drawPopupMenuSectionHeader (g, { 0, 0, 240, 30 }, name); });
    };

    // Mixed case and capitals render the same, so the name is upper-cased before it is drawn.
    EXPECT_TRUE (sameImages (header ("Factory Presets"), header ("FACTORY PRESETS")));
    EXPECT_FALSE (blankWithin (header ("Factory Presets"), { 10, 0, 220, 30 }));
}

TEST (PopupMenuDrawing, ItemsAreAsHighAsTheBarSaysAndSeparatorsSixPixels)
{
    MenuBarLookAndFeel look;
    look.setSizesFromHeight (70.0f);

    // The standard height passed by the caller, including 0, never changes the item height.
    for (const auto standardHeight : { 0, 23, 40 })
    {
        int width = 0, height = 0;
        look.getIdealPopupMenuItemSize ("Rock Stack", false, standardHeight, width, height);
        EXPECT_EQ (height, 23);
        EXPECT_GT (width, 0);

        look.getIdealPopupMenuItemSize ({}, true, standardHeight, width, height);
        EXPECT_EQ (height, 6);
    }

    // The font height also follows from the bar height of 70 set above.
    EXPECT_EQ (look.getPopupMenuFont().getHeight(), 19.6f);
}

TEST (DialogDrawing, TheFirstTwoButtonsArePlacedSideBySideInTheLowerPart)
{
    DialogLookAndFeel look;

    const auto placedButtons = [&] (std::initializer_list<const char*> names)
    {
        // A real 400 by 200 AlertWindow with the dialog look and feel, with buttons added in the
        // given order.
        juce::AlertWindow window ("Title", "Message", juce::MessageBoxIconType::WarningIcon, nullptr);
        window.setLookAndFeel (&look);

        for (const auto* name : names)
            window.addButton (name, 0);

        window.setSize (400, 200);
        window.createComponentSnapshot (window.getLocalBounds());

        std::vector<juce::Rectangle<int>> bounds;

        // Only TextButton children are collected, so the message and other parts are ignored.
        for (auto* child : window.getChildren())
            if (dynamic_cast<juce::TextButton*> (child) != nullptr)
                bounds.push_back (child->getBounds());

        // The look and feel is detached before the window is destroyed at the end of the lambda.
        window.setLookAndFeel (nullptr);
        return bounds;
    };

    // Two 120-pixel buttons with a 12-pixel gap span 252 pixels and are centred: (400 - 252) / 2 =
    // 74, and the second starts at 74 + 120 + 12 = 206. Both sit 20 pixels above the bottom.
    EXPECT_EQ (placedButtons ({ "Delete", "Cancel" }),
               (std::vector<juce::Rectangle<int>> { { 74, 144, 120, 36 }, { 206, 144, 120, 36 } }));
    // A single button is 136 wide and centred the same way: (400 - 136) / 2 = 132.
    EXPECT_EQ (placedButtons ({ "OK" }), (std::vector<juce::Rectangle<int>> { { 132, 144, 136, 36 } }));
}

TEST (DialogDrawing, ButtonsWearTheTextPillWhateverColourTheyAreGiven)
{
    DialogLookAndFeel look;
    juce::TextButton plain ("OK"), coloured ("OK");

    for (auto* button : { &plain, &coloured })
    {
        button->setLookAndFeel (&look);
        button->setSize (120, 36);
    }

    // Only one button gets a red buttonColourId, and the drawing must ignore it.
    coloured.setColour (juce::TextButton::buttonColourId, juce::Colours::red);

    const auto drawn = [] (juce::TextButton& button)
    {
        return button.createComponentSnapshot (button.getLocalBounds());
    };

    EXPECT_TRUE (sameImages (drawn (plain), drawn (coloured)));
    // Inside the pill, the fill is the same normal-state colour as the icon button's text pill.
    EXPECT_EQ (drawn (plain).getPixelAt (4, 18), juce::Colour (0xff181e24));

    // Both buttons are detached from the look and feel before it goes out of scope.
    for (auto* button : { &plain, &coloured })
        button->setLookAndFeel (nullptr);
}

TEST (DialogDrawing, FontsAreBoldTitlesPlainMessagesAndButtonTextsUpTo16Pixels)
{
    DialogLookAndFeel look;
    juce::TextButton button;

    // A 10-pixel button gets a 9-pixel font, while 20- and 40-pixel buttons both stop at 16.
    const std::pair<int, float> heights[] { { 20, 16.0f }, { 10, 9.0f }, { 40, 16.0f } };

    for (const auto& [buttonHeight, fontHeight] : heights)
    {
        const auto font = look.getTextButtonFont (button, buttonHeight);
        EXPECT_FLOAT_EQ (font.getHeight(), fontHeight);
        EXPECT_TRUE (font.isBold());
    }

    // Titles are bold at 20 pixels, and messages plain at 16.
    EXPECT_EQ (look.getAlertWindowTitleFont().getHeight(), 20.0f);
    EXPECT_TRUE (look.getAlertWindowTitleFont().isBold());
    EXPECT_EQ (look.getAlertWindowMessageFont().getHeight(), 16.0f);
    EXPECT_FALSE (look.getAlertWindowMessageFont().isBold());
}
