#pragma once

// Keys: a focused terminal takes every key but the application's own shortcuts. A focused input
// or editor consumes editing keys, Enter and Escape (Escape unfocuses, and sends the field's own
// Escape message when it has one); Tab
// and Ctrl shortcuts that are not editing chords pass to the keyboard filter even while typing;
// keys no widget used reach the filter as ignored.

#include "ui/event.hpp"

class QKeyEvent;
class QWidget;

namespace varnolith::ui::qt {

class Surface;

Key to_key(const QKeyEvent& e);
Modifiers to_modifiers(const QKeyEvent& e);

class KeyRouter {
public:
    explicit KeyRouter(Surface& surface) : surface_(surface) {}
    // True when the event is used up here and must not reach `watched`.
    bool filter(QWidget* watched, QKeyEvent* e);

private:
    Surface& surface_;
};

}  // namespace varnolith::ui::qt
