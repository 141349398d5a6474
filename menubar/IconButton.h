#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The menu bar's button: a rounded text pill while it has a display text, an
// icon (none, or a gear) while the text is empty. Clicks are the framework's;
// the owner sets onClick. The framework's own button text is never drawn.
class IconButton : public juce::Button
{
public:
    enum IconType
    {
        noIcon = 0,
        gearIcon = 1
    };

    explicit IconButton (const juce::String& buttonName);

    // Each setter repaints the whole button, also when nothing changed.
    void setDisplayText (const juce::String& newText);
    void setIconType (int newIconType);
    void setCustomIconSize (float width, float height);

    const juce::String& getDisplayText() const noexcept { return displayText; }
    int getIconType() const noexcept { return iconType; }
    bool hasCustomIconSize() const noexcept { return useCustomIconSize; }
    float getCustomIconWidth() const noexcept { return customIconWidth; }
    float getCustomIconHeight() const noexcept { return customIconHeight; }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    void paintTextPill (juce::Graphics& g, bool highlighted, bool down);
    void paintIcon (juce::Graphics& g, bool highlighted, bool down);
    void paintGear (juce::Graphics& g, juce::Rectangle<float> iconArea);

    juce::String displayText;
    int iconType = noIcon;
    bool useCustomIconSize = false;
    float customIconWidth = 0.0f;
    float customIconHeight = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};
