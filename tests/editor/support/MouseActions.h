#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Mouse gestures delivered straight to a component, as the framework
// delivers them from a real pointer, so that tests need not move the
// screen's pointer or show a window.
namespace MouseActions
{
    inline juce::MouseEvent eventAt (juce::Component& component, juce::Point<float> position,
                                     juce::Point<float> downPosition, bool wasDragged)
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), position, juce::ModifierKeys::leftButtonModifier,
                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY, &component, &component, now, downPosition, now, 1, wasDragged };
    }

    // Press and release over the component's centre.
    inline void click (juce::Component& component)
    {
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        component.mouseDown (eventAt (component, centre, centre, false));
        component.mouseUp (eventAt (component, centre, centre, false));
    }

    // Press at the centre, move up by the given number of pixels (down when
    // negative), release.
    inline void dragUp (juce::Component& component, float pixels)
    {
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        const auto end = centre.translated (0.0f, -pixels);
        component.mouseDown (eventAt (component, centre, centre, false));
        component.mouseDrag (eventAt (component, end, centre, true));
        component.mouseUp (eventAt (component, end, centre, true));
    }
}
