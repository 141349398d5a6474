#pragma once

#include "editor/KnobGeometry.h"
#include "processor/VellicorAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// The control panel below the editor's menu bar: the title, nine knobs with
// typed-value labels under them, the mode and power buttons, the IN and OUT
// meters and the clip lamp. The knobs and the power button are bound to their
// parameters through the framework's attachments; the mode buttons write
// "mode" themselves. Every 33 ms the panel copies the mode onto its buttons,
// rewrites the value labels and repaints in full, which is what moves the
// meters.
class VellicorGUI : public juce::Component,
                    private juce::Timer
{
public:
    // Draws the nine knobs.
    class RotaryLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        explicit RotaryLookAndFeel (VellicorGUI& panel) : owner (panel) {}

        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

        // A knob's parts from the bottom up, each drawn whole within the
        // current clip; drawRotarySlider narrows the clip for the shadow and
        // the body to where they can show.
        static void drawShadow (juce::Graphics&, const KnobGeometry::Knob&);
        static void drawBody (juce::Graphics&, const KnobGeometry::Knob&);
        // The inner disc, the track, the value arc and the pointer.
        void drawFace (juce::Graphics&, const KnobGeometry::Knob&) const;

    private:
        VellicorGUI& owner;
    };

    // Draws CLEAN, ROCK and MODERN. A button shows as selected only while the
    // power is on.
    class ModeButtonLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        explicit ModeButtonLookAndFeel (VellicorGUI& panel) : owner (panel) {}

        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
        void drawButtonText (juce::Graphics&, juce::TextButton&,
                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    private:
        bool isSelected (const juce::Button&) const;

        VellicorGUI& owner;
    };

    // The switch in the header. A click does not toggle it: the click handler
    // flips "power", and the attachment brings the toggle state along.
    class PowerButton : public juce::Button
    {
    public:
        explicit PowerButton (VellicorGUI& panel) : juce::Button ("Power"), owner (panel) {}

        void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

        // True while the button announces a new toggle state rather than a
        // click. The attachment sets the state with a click notification,
        // so the click handler runs then too; flipping "power" there would
        // undo every change that reaches the button through the attachment.
        bool isAnnouncingToggleChange() const { return getToggleState() != settledToggleState; }

    private:
        // Runs when a toggle change has been announced, and on every hover
        // or press change.
        void buttonStateChanged() override { settledToggleState = getToggleState(); }

        VellicorGUI& owner;
        bool settledToggleState = false;
    };

    // A label that opens an in-place editor on a click and hands the committed
    // text on.
    class EditableValueLabel : public juce::Label
    {
    public:
        std::function<void (const juce::String&)> onTextCommitted;

    protected:
        juce::TextEditor* createEditorComponent() override;
        void textWasEdited() override;
    };

    explicit VellicorGUI (VellicorAudioProcessor& processor);
    ~VellicorGUI() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    //==============================================================================
    // Layout. The scale factor is formed afresh from the current size wherever
    // it is needed, never stored.
    float getUiScale() const;
    static juce::Rectangle<float> getKnobBoundsInCell (juce::Rectangle<float> cell, bool compact);

    //==============================================================================
    // Painting, one step each. paint draws the background and the plate,
    // then the header, the three backdrop panels, the meters (each meter,
    // then the clip box) and the knob captions.
    void drawHeader (juce::Graphics&);
    void drawPanel (juce::Graphics&, juce::Rectangle<float> area, float cornerSize);
    void drawMeters (juce::Graphics&);
    void drawMeter (juce::Graphics&, juce::Rectangle<float> area, float level, const juce::String& caption);
    void drawClip (juce::Graphics&, float clipLevel);
    void drawKnobCaptions (juce::Graphics&);
    void drawKnobCaption (juce::Graphics&, juce::Rectangle<float> cell, const juce::String& caption, const juce::String& hint);

    //==============================================================================
    // Value texts: +3.0 dB, -0.0 dB, 120%, 25.37%.
    static juce::String formatDecibels (double value);
    static juce::String formatPercent (double value);
    // Cuts a typed text at the first "dB", then at the first "%", and removes
    // every blank and tab.
    static juce::String parseValueText (juce::String text);
    // The value a typed text asks for, clamped to the range; nothing for a
    // text that is empty once parsed or that reads as not-a-number.
    static std::optional<double> typedValue (const juce::String& text, double minimum, double maximum);

    // Applies a typed text to a knob, then shows every knob's current value.
    void commitValueText (juce::Slider& knob, const juce::String& text);

private:
    void timerCallback() override;

    void modeButtonClicked (int mode);
    void powerButtonClicked();

    void layoutValueLabel (juce::Label& label, juce::Rectangle<float> cell, bool compact);
    void configureValueLabel (EditableValueLabel& label, std::function<void (const juce::String&)> onCommit);
    void updateValueLabels();
    void setValueLabelText (EditableValueLabel& label, const juce::String& text);

    // One row of the knob table: the parameter, its knob, its label and its
    // attachment, in the order tight .. air, width .. output.
    struct KnobRow
    {
        const char* parameterId;
        juce::Slider& knob;
        EditableValueLabel& valueLabel;
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>& attachment;
        bool showsDecibels;
    };

    std::array<KnobRow, 9> knobRows();
    std::array<juce::TextButton*, 3> modeButtons();

    VellicorAudioProcessor& audioProcessor;

    RotaryLookAndFeel rotaryLookAndFeel { *this };
    ModeButtonLookAndFeel modeButtonLookAndFeel { *this };

public:
    // The controls, in the order they are built; tests drive them as a user
    // would.
    PowerButton powerButton { *this };
    juce::Slider tightSlider, bodySlider, biteSlider, fizzSlider, airSlider,
                 widthSlider, roomSlider, mixSlider, outputSlider;
    juce::TextButton cleanButton, rockButton, modernButton;
    EditableValueLabel tightValueLabel, bodyValueLabel, biteValueLabel, fizzValueLabel, airValueLabel,
                       widthValueLabel, roomValueLabel, mixValueLabel, outputValueLabel;

private:
    // Declared after the controls, so each attachment goes before the control
    // it binds.
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>
        tightAttachment, bodyAttachment, biteAttachment, fizzAttachment, airAttachment,
        widthAttachment, roomAttachment, mixAttachment, outputAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;

    // Set by resized, read by paint.
    juce::Rectangle<float> headerArea, lowerRowArea, modeStripArea;
    std::array<juce::Rectangle<float>, 5> upperKnobCells;
    std::array<juce::Rectangle<float>, 4> lowerKnobCells;
    std::array<juce::Rectangle<float>, 2> meterAreas;
    juce::Rectangle<float> clipArea;
    std::array<juce::Rectangle<float>, 3> panelAreas;

public:
    // The display-resolution mode: 0 automatic, 1 low, 2 medium, 3 high. Only
    // the editor writes it; all four modes draw alike.
    int graphicsMode = 3;

    const juce::Colour accentColour { 0xffff911a };
    const juce::Colour accentDarkColour { 0xffff5c10 };
    const juce::Colour accentBrightColour { 0xffffc03a };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellicorGUI)
};
